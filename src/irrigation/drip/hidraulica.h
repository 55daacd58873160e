#pragma once

#include "irrigation/drip/calculo.h"

// The pipe step of the drip design, shared by the run and by every trial of the sector choice.

namespace zirn::irrigation::gotejo {

/// The lengths, counts and flows of the five lines for a sector.
Linhas linhasDoSetor(const Entradas& entradas, const EmissorGotejo& emissor, const Setores& setores);

/// Multiple-outlet factors, bores, unit losses at the design flows, allowed variations and line losses.
/// The lateral's bore is always the chosen tube's.
Hidraulica hidraulicaDasLinhas(const Linhas& linhas, const Tubulacao& tubulacao, const EmissorGotejo& emissor,
                               std::span<const FatorMultisaidas> fatores, Memoria* memoria = nullptr);

/// The losses of the lines when the system carries `vazao` m³/h, with the design's factors and bores.
Perdas perdasNaVazao(const Linhas& linhas, const Tubulacao& tubulacao, const Hidraulica& hidraulica,
                     double vazao, Memoria* memoria = nullptr);

/// Adds the fittings and the total head to `hidraulica`.
void alturaManometrica(Hidraulica& hidraulica, const Entradas& entradas, const EmissorGotejo& emissor);

/// The loss of the control head, m.
inline constexpr double perdaCabecalControle = 10;

} // namespace zirn::irrigation::gotejo
