#pragma once

#include "irrigation/drip/calculo.h"

class QWidget;

namespace zirn::irrigation::gotejo {

/// `SelecaoSetores`: the user picks one of the feasible counts of sectors. Closing the window keeps the
/// line shown, so the answer is always one of the candidates.
std::size_t escolherSetores(QWidget* parent, Idioma idioma, const Unidades& unidades,
                            const std::vector<Setores>& candidatos, std::size_t preselecionada);

/// The texts of the window's sector fields: " 10" and "64  x 32", in the length unit.
QString textoNumeroSetores(const Setores& setores);
QString textoDimensoesSetores(const Setores& setores, const Unidades& unidades);

} // namespace zirn::irrigation::gotejo
