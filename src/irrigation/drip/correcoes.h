#pragma once

#include "irrigation/common/correcoes.h"
#include "irrigation/drip/entradas.h"

// The checks of the drip window's own figures. As those that both design windows share, each is its field's
// one rule: the field runs it on a figure typed, and the window on the figure that a project file gives.

namespace zirn::irrigation::gotejo {

/// A spacing or a shade diameter of nothing takes 1 in the unit shown; `metros` is in metres.
void corrigirEspacamento(double& metros, const Unidades& unidades);

/// The days between irrigations: a whole number, halves to the even one; none takes `intervaloPadrao`, and
/// more than `intervaloMaximo` becomes it, with a message.
inline constexpr int intervaloPadrao = 4;
inline constexpr int intervaloMaximo = 366;
std::optional<Correcao> corrigirIntervalo(double dias, int& intervalo, Idioma idioma);

/// Runs the checks of every figure of a design just read, the shared ones first: what they said, in order.
std::vector<Correcao> conferirLidos(Entradas& entradas, Idioma idioma);

} // namespace zirn::irrigation::gotejo
