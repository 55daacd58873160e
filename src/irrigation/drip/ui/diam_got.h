#pragma once

#include "irrigation/drip/entradas.h"

class QWidget;

namespace zirn::irrigation::gotejo {

/// `Diam_GOT`: the user sets the pipe of each line by hand, a page a line, opening on `primeira`. OK gives
/// the pipes as confirmed line by line; Cancel gives nothing and changes nothing.
std::optional<Tubulacao> editarTubulacao(QWidget* parent, Idioma idioma, const Tubulacao& atual,
                                         std::optional<Linha> primeira);

} // namespace zirn::irrigation::gotejo
