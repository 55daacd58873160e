#pragma once

#include "base/result.h"
#include "catalogue/catalogo.h"
#include "irrigation/common/recusa.h"
#include "irrigation/sprinkler/entradas.h"

// From soil, crop, climate, layout and the chosen emitter to depths, interval, positions, emitter and lateral
// counts and the design flow. Lengths m, flows m³/h.

namespace zirn::irrigation {

/// The title of every message about the design's inputs.
inline constexpr Texto tituloEntrada{"Aviso Entrada de Dados", "Aviso entrada de datos"};

struct Agronomia {
    double laminaLiquida = 0;   ///< mm
    double laminaBruta = 0;     ///< mm
    double turnoRega = 0;       ///< days, one decimal
    double horasPorPosicao = 0; ///< conventional: one decimal
    double posicoesPorDia = 0;
    double diasParaIrrigar = 0; ///< conventional: one decimal
    double volumeDiario = 0;    ///< of one micro-sprinkler, l/day

    /// Conventional: sprinklers on one lateral. Micro: micro-sprinklers on one distribution line.
    long long emissoresPorLateral = 0;
    long long emissoresOperando = 0; ///< micro
    long long numeroTotalLinhas = 0; ///< lateral positions; micro: distribution lines
    long long lateraisSimultaneas = 0;

    double vazaoLateral = 0; ///< of one lateral or distribution line
    double vazaoSistema = 0; ///< the design flow: what the pumps must give

    bool operator==(const Agronomia&) const = default;
};

/// The application efficiency of the system, %: of the last row for the sprinkler and the semi-portable
/// layout, or for the micro-sprinkler whatever its layout; 0 without one. The window looks it up only when
/// the system is chosen, so the layout and type chosen later do not change it.
double eficienciaSistema(std::span<const SistemaAspersao> sistemas, Sistema sistema);

/// Whether the days needed to water the whole area exceed the irrigation interval (`avisos::rega`).
bool excedeTurnoRega(const Agronomia& agronomia);

struct TabelasAgronomia {
    std::span<const SistemaAspersao> sistemas;
    const TabelasAgronomicas* agronomicas = nullptr; ///< for the crop-group factor
};

/// The emitter and lateral counts and the flows that the layout and the chosen emitter give alone, without
/// the crop, the soil or the system's efficiency; the depths, hours, positions and days stay 0. Sprinklers:
/// on a lateral, lateral positions and laterals at once; micro-sprinklers: distribution lines, lines at once,
/// on a line and at work. It takes the positive lengths and spacings that the input checks ask for, and
/// refuses a sprinkler without flow, precipitation or spacings, or a wind factor of 0.
Result<Agronomia, Recusa> contarEmissores(const EntradasAspersao& entradas);

/// Writes back a portable layout's laterals (micro: lines) at once as the counts took them: the typed number
/// capped at the positions of the design, so the field and the file show what the design uses.
void limitarLaterais(EntradasAspersao& entradas, const Agronomia& agronomia);

/// Runs the design of the inputs' system. A generic crop or soil skips the depths, hours, positions and days,
/// which stay 0. Refuses, with the field to mend, a missing input and what would divide by zero or give a
/// negative depth.
Result<Agronomia, Recusa> calcularAgronomia(const EntradasAspersao& entradas,
                                            const TabelasAgronomia& tabelas);

} // namespace zirn::irrigation
