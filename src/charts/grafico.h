#pragma once

#include "base/texto.h"
#include "charts/escala.h"

#include <QColor>
#include <QPointF>

#include <optional>
#include <vector>

// What a pump chart shows, in the units of its axes: m³/h along, and m, m, cv or % up. The same model is
// drawn on the screen, on the capture and on the printed curve sheet.

namespace zirn {

enum class TipoGrafico { Altura, Npsh, Potencia, Rendimento };

/// The classic sixteen colours, by which the charts name their pens.
QColor corPaleta(int indice);

/// The colour of curve `indice` of a chart, from 1; and of injector depth 1 (2 m) to 5 (10 m).
QColor corCurva(int indice);

/// Where a curve's data hold, in the chart's units; the printed charts draw nothing outside.
struct FaixaSerie {
    double vazaoMin = 0;
    double vazaoMax = 0;
    double valorMin = 0;
    double valorMax = 0;

    bool contem(QPointF ponto) const
    {
        return ponto.x() >= vazaoMin && ponto.x() <= vazaoMax && ponto.y() >= valorMin &&
               ponto.y() <= valorMax;
    }
};

/// One sampled curve: flow against value, in stored order.
struct Serie {
    std::vector<QPointF> pontos;
    QColor cor;
    QString rotulo; ///< printed above the plot on the screen, such as "(Sub 2m)"; may be empty
    std::optional<FaixaSerie> faixa;
    int casaRotulo = 0; ///< the label's place in the row above the plot: each depth keeps its own
};

/// The duty point: a vertical line at its flow and, when the chart has a value there, a horizontal one.
struct Marca {
    double vazao = 0;
    std::optional<double> valor;
    QColor cor;
};

struct Grafico {
    TipoGrafico tipo = TipoGrafico::Altura;
    EscalaEixo vazao; ///< m³/h
    EscalaEixo valor; ///< m, m, cv or %
    std::vector<Serie> series;
    std::optional<Marca> marca;
    /// A jet pump's head chart: its curves are by injector depth, and on paper it reads only m and ft.
    bool jato = false;
    Idioma idioma = Idioma::Portugues; ///< of the screen titles; paper prints three languages at once
};

} // namespace zirn
