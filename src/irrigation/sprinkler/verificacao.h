#pragma once

#include "irrigation/sprinkler/agronomia.h"

// Whether a design has every input it needs, and whether its emitter fits the plot.

namespace zirn::irrigation {

enum class Verificacao {
    Calculo,     ///< before a calculation: it asks for a chosen emitter among the inputs
    Reavaliacao, ///< before an emitter is marked: its messages say so
};

/// The first missing input, in the order of the design's system, with its tab and field.
std::optional<Recusa> verificarEntradas(const EntradasAspersao& entradas, Verificacao verificacao);

/// Whether the chosen emitter's reach (micro: wetted diameter) fits the lateral: half the width when laterals
/// leave to both sides.
bool alcanceCompativel(const EntradasAspersao& entradas);

/// What the window does before it marks the chosen emitter: the inputs, the emitter's presence and reach;
/// then for a sprinkler design the agronomy and, with a crop and a soil, the days against the irrigation
/// interval (`avisos::rega`); for a micro-sprinkler design only its lines and flow (`contarMicro`). Any
/// refusal drops the emitter.
Result<Agronomia, Recusa> reavaliarEmissor(const EntradasAspersao& entradas, const TabelasAgronomia& tabelas);

/// The counts and flows of the design as it stands with its chosen emitter (`contarEmissores`), once its
/// inputs are all there: what the pipe tab and the diameter change take between calculations.
Result<Agronomia, Recusa> contarProjeto(const EntradasAspersao& entradas);

} // namespace zirn::irrigation
