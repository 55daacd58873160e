#pragma once

#include "irrigation/common/resumo.h"
#include "irrigation/drip/arquivo.h"

namespace zirn::irrigation::gotejo {

/// The project summary: every input and result of the design, each with its unit, as the window shows
/// them. Rows are grouped by gaps, and an in-line tube and an on-line dripper have blocks of their own.
/// `casasVazao` are the decimals with which the window shows the required flow; `casas`, those that its
/// fields showed past their figures' own (`casasMostradas`), which the fields that keep their zeros show.
Resumo resumoProjeto(const DadosProjeto& projeto, const Resultado& resultado, Idioma idioma,
                     int casasVazao = 2, const CasasMostradas& casas = {});

} // namespace zirn::irrigation::gotejo
