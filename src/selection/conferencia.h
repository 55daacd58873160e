#pragma once

#include "selection/selecao.h"

namespace zirn::selecao {

/// The first value that the mode and the system need and the inputs lack: where to enter it, and why.
/// A value of 0 or less is missing; the suction height, which may be negative, is not asked.
std::optional<Passo> valorFaltante(const Entradas& entradas);

} // namespace zirn::selecao
