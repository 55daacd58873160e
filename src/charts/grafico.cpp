/*
 * Gives the charts their pen colours: a curve number picks an entry of the sixteen-colour palette
 * through a fixed order.
 */
#include "charts/grafico.h"

#include <array>

namespace zirn {

QColor corPaleta(int indice)
{
    static constexpr std::array<QRgb, 16> paleta{
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    // The unsigned remainder keeps any index inside the palette: 16 wraps to 0 and -1 to 15.
    return QColor(paleta[static_cast<std::size_t>(indice) % paleta.size()]);
}

QColor corCurva(int indice)
{
    static constexpr std::array<int, 9> cores{0, 6, 2, 3, 5, 9, 8, 1, 10};
    // Curves count from 1; numbers outside 1 to 9 are drawn black.
    if (indice < 1 || indice > static_cast<int>(cores.size()))
        return corPaleta(0);
    return corPaleta(cores[static_cast<std::size_t>(indice - 1)]);
}

} // namespace zirn
