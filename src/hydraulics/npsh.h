#pragma once

#include "catalogue/cidades.h"
#include "hydraulics/curva_bomba.h"

#include <algorithm>

// The suction head that a site leaves to a pump. All heads are metres of water column.

namespace zirn {

/// By how much the available NPSH must exceed the required one.
inline constexpr double margemNPSH = 0.6;

/// `altitude` in m. The fields hold it to `altitudeMaxima`, past which the fit would rise again.
constexpr double pressaoAtmosferica(double altitude)
{
    constexpr std::array fit{7.3609e-08, -0.001265704778, 10.333564875917};
    return polinomio(fit, std::min(altitude, altitudeMaxima));
}

/// `temperatura` of the water in °C. The fields hold it to `temperaturaMinima`, below which the fit would
/// turn negative.
constexpr double tensaoVapor(double temperatura)
{
    constexpr std::array fit{4.87181e-13,          4.23397696e-10,      1.3022778578e-08,  3.453961202382e-06,
                             0.000130236458744548, 0.00464825426661264, 0.0620514174588607};
    return polinomio(fit, std::max(temperatura, temperaturaMinima));
}

/// `alturaSuccao` is negative for a pump below the water level.
constexpr double npshDisponivel(double altitude, double temperatura, double alturaSuccao, double perdaSuccao)
{
    return pressaoAtmosferica(altitude) - tensaoVapor(temperatura) - alturaSuccao - perdaSuccao;
}

constexpr bool npshAtende(double disponivel, double requerido)
{
    return disponivel > requerido + margemNPSH;
}

} // namespace zirn
