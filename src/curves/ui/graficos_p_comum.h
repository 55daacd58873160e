#pragma once

// What the files of the curves window (`graficos_p*.cpp`) share, and nothing else includes.

#include "charts/grafico.h"
#include "curves/curvas_bomba.h"
#include "frame/widgets.h"

#include <QSizeF>

#include <array>

namespace zirn::curves {

inline constexpr std::array frequencias{0, 50, 60};
inline constexpr std::array nomesGraficos{"A", "N", "P", "R"};
inline constexpr std::array tiposGrafico{TipoGrafico::Altura, TipoGrafico::Npsh, TipoGrafico::Potencia,
                                         TipoGrafico::Rendimento};
/// The charts are laid out in twips, as the pictures of the printed sheet are.
inline constexpr double twipsPorPixel = 15;

inline QSizeF emTwips(QSize pixels)
{
    return QSizeF(pixels) * twipsPorPixel;
}

inline QString textoHz(int hz)
{
    return QString("%1 Hz").arg(hz);
}

/// The speed shows green from 80 % of the standard speed up, and red below.
inline QString estiloRotacao(int rpm, int padrao)
{
    return rpm < faixaRotacao(padrao).alerta ? "color: rgb(255, 0, 0);" : "color: rgb(0, 192, 0);";
}

inline QPushButton* smallButton(const QString& name, const QString& text, const QString& toolTip,
                                Command command)
{
    QPushButton* made = button(name, text, std::move(command));
    made->setToolTip(toolTip);
    made->setAutoDefault(false);
    return made;
}

} // namespace zirn::curves
