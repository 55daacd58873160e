#pragma once

#include "charts/desenho.h"
#include "charts/grafico.h"

#include <QSizeF>

class QPainter;

namespace zirn {

/// The plot area of a screen chart whose picture is `tamanho` twips: the left third holds the value axes,
/// the bottom fifth the flow axes.
QRectF areaGraficoTela(QSizeF tamanho);

/// The whole chart for a picture of `tamanho` twips: frame, grid, every unit axis with its ticks and
/// numbers, titles, curves and the duty point's cross. A picture too small for the axes' fixed spacing
/// is laid out larger, in proportion, so that its drawing paints smaller; the plot keeps its place.
Desenho desenharTela(const Grafico& grafico, QSizeF tamanho);

/// The chart as the curve sheet prints it in the rectangle `quadro` of the page, in twips.
Desenho desenharPapel(const Grafico& grafico, const QRectF& quadro);

/// Where the duty point's vertical line stands on a screen chart, in twips of the picture.
double posicaoDaVazao(const QRectF& area, const EscalaEixo& vazao, double q);

/// The flow at `x` twips of a screen chart. The mouse reads the divisions 0.17 % wider than they are
/// drawn; a fine step reads them as drawn.
inline constexpr double fatorLarguraMouse = 1.0017;
double vazaoNaPosicao(const QRectF& area, const EscalaEixo& vazao, double x, double fatorLargura = 1);

/// Paints `desenho` into `alvo`, in the painter's coordinates, keeping its proportions.
void pintar(QPainter& painter, const Desenho& desenho, const QRectF& alvo);

} // namespace zirn
