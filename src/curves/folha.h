#pragma once

#include "curves/sessao.h"
#include "reports/folha_curvas.h"
#include "reports/page.h"

#include <array>
#include <vector>

// The printed curve sheet of a curves session, as the curves window prints it and the sample data folder
// ships it.

namespace zirn {

/// The sheet's charts, in its order.
inline constexpr std::array tiposFolha{TipoGrafico::Altura, TipoGrafico::Npsh, TipoGrafico::Potencia,
                                       TipoGrafico::Rendimento};

/// Which of the sheet's charts the pump has.
std::array<bool, tiposFolha.size()> graficosDaFolha(const CurvasBomba& curvas);

/// The pump's rows of the sheet's header; the project and the impeller are the caller's.
DadosFolhaCurvas dadosDaFolha(const SessaoCurvas& sessao);

/// The charts at the session's speed and impeller, each drawn into its frame; an empty frame prints none.
std::vector<Page> paginasDaFolha(const SessaoCurvas& sessao, const QuadrosFolha& quadros);

} // namespace zirn
