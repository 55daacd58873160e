/*
 * Picks gauges for the discharge and suction stretches from the flow and writes them into the
 * stretches, telling whether anything really changed.
 */
#include "selection/sugestao_bitolas.h"

#include <algorithm>

namespace zirn {

namespace {

bool aplicar(Trecho& trecho, Bitola bitola)
{
    if (trecho.bitola == bitola && !trecho.temDiametroDigitado())
        return false;
    trecho.bitola = bitola;
    trecho.diametroDigitado = 0;
    return true;
}

} // namespace

BitolasSugeridas sugerirBitolas(double vazao, Bitola menorRecalque)
{
    const Bitola recalque = std::max(bitolaPorVazao(vazao), menorRecalque);
    return {recalque, bitolaAcima(recalque)};
}

bool aplicarBitolasSugeridas(const BitolasSugeridas& sugestao, Trecho* succao, std::span<Trecho> recalque)
{
    bool changed = succao && aplicar(*succao, sugestao.succao);
    // The call stands left of `||`, so a change already found does not short-circuit it and leave
    // later stretches unset.
    for (Trecho& trecho : recalque)
        changed = aplicar(trecho, sugestao.recalque) || changed;
    return changed;
}

} // namespace zirn
