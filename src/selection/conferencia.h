#pragma once

#include "selection/selecao.h"

namespace zirn::selecao {

/// The first value that the mode and the system need and the duty lacks: where to enter it, and why.
/// A value of 0 or less is missing, except the suction height, which may be negative.
std::optional<Passo> valorFaltante(const Demanda& demanda);

} // namespace zirn::selecao
