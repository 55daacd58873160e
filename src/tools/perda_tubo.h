#pragma once

#include "base/result.h"
#include "hydraulics/tubos.h"

// The head-loss calculator's one straight pipe.

namespace zirn::tools {

struct EntradasPerda {
    std::optional<MaterialTubo> material;
    std::optional<ClassePressao> classe; ///< class and DN size blue PVC
    std::optional<DN> dn;
    std::optional<Bitola> bitola; ///< a gauge, or else a typed bore, sizes the other materials
    double diametroEspecial = 0;  ///< m
    double vazao = 0;             ///< m³/h
    double comprimento = 0;       ///< m

    bool operator==(const EntradasPerda&) const = default;
};

/// The first input that is missing.
enum class Falta { Material, ClasseDN, Diametro, Vazao, Comprimento };

/// The friction loss of the whole pipe, m.
Result<double, Falta> calcularPerdaCarga(const EntradasPerda& entradas);

} // namespace zirn::tools
