#pragma once

#include "hydraulics/trecho.h"

// The gauges that the requested flow suggests. They are offered until the user sets a gauge by hand.

namespace zirn {

struct BitolasSugeridas {
    Bitola recalque; ///< for each discharge stretch
    Bitola succao;   ///< one size larger
};

/// By the flow's band, m³/h, never below `menorRecalque`, the smallest that the system admits.
BitolasSugeridas sugerirBitolas(double vazao, Bitola menorRecalque);

/// Gives the stretches the suggested gauges, in place of a typed bore; `succao` may be null. Whether any
/// stretch changed.
bool aplicarBitolasSugeridas(const BitolasSugeridas& sugestao, Trecho* succao, std::span<Trecho> recalque);

} // namespace zirn
