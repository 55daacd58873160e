#pragma once

#include <cmath>

// The NPSH available of an irrigation pump worked by hand, for the tests of both designs.

namespace zirn::test {

/// The atmosphere's head at `altitude` m, and the vapour's of water at `temperatura` °C, in metres.
inline double pressaoAtmosferica(double altitude)
{
    return 10.333564875917 - 0.001265704778 * altitude + 7.3609e-8 * altitude * altitude;
}

inline double tensaoVapor(double t)
{
    return 4.87181e-13 * std::pow(t, 6) + 4.23397696e-10 * std::pow(t, 5) + 1.3022778578e-8 * std::pow(t, 4) +
           3.453961202382e-6 * std::pow(t, 3) + 0.000130236458744548 * t * t + 0.00464825426661264 * t +
           0.0620514174588607;
}

/// The loss of `comprimento` m of plastic pipe of bore `diametro` m at `vazao` m³/h, by Flamant: the speed
/// v = 4 q / (3,14 D²) of q = Q / 3600 m³/s, and J = 0,00054 v^1,75 / D^1,25 a metre.
inline double perdaFlamant(double vazao, double diametro, double comprimento)
{
    const double v = 4 * (vazao / 3600) / (3.14 * diametro * diametro);
    return comprimento * 0.00054 * std::pow(v, 1.75) / std::pow(diametro, 1.25);
}

/// The NPSH available of a pump that delivers `vazao` m³/h through that suction, `alturaSuccao` m above the
/// water: the atmosphere less the vapour, the height and the suction's loss at the pump's own flow.
inline double npshAMao(double altitude, double temperatura, double alturaSuccao, double vazao,
                       double diametro, double comprimento)
{
    return pressaoAtmosferica(altitude) - tensaoVapor(temperatura) - alturaSuccao -
           perdaFlamant(vazao, diametro, comprimento);
}

} // namespace zirn::test
