#pragma once

#include "selection/demanda.h"

// The described installation's pipes as the selection asks for them: losses at any trial flow, and the
// lengths that the summaries show.

namespace zirn::selecao {

/// The stretches keep their own fittings' lengths, taken from `tabela` once; the losses are computed
/// at each call. The result holds a copy of the stretches, not a reference to `entradas`.
Hidraulica montarHidraulica(const Entradas& entradas, std::span<const PerdaConexao> tabela);

} // namespace zirn::selecao
