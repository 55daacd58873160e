#pragma once

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

// A chart laid out: lines, texts and boxes in twips, y downwards, ready for a painter or a page.

namespace zirn {

struct Traco {
    QPolygonF pontos;
    QColor cor = Qt::black;
    double largura = 1; ///< pixels: of the screen, or dots of `Desenho::dpiLarguras`
};

/// How a text stands at its anchor.
enum class Alinhamento { Esquerda, Centro, Direita };

/// A text placed by its anchor: the anchor's x is its left edge, centre or right edge, and the anchor's y
/// its top, or its middle when `centradoVertical`. Its size is in points.
struct Rotulo {
    QPointF ancora;
    QString texto;
    double pontos = 8;
    bool negrito = false;
    QColor cor = Qt::black;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool centradoVertical = false;
};

struct Caixa {
    QRectF retangulo;
    QColor contorno = Qt::black;
    double largura = 1;
};

/// Painted in this order: boxes, lines in their order, texts.
struct Desenho {
    QRectF area;
    /// The resolution in which the line widths are given: 600 dots per inch on paper; 0 on the screen,
    /// whose widths are the device's pixels.
    double dpiLarguras = 0;
    std::vector<Caixa> caixas;
    std::vector<Traco> tracos;
    std::vector<Rotulo> rotulos;

    void linha(QPointF de, QPointF ate, QColor cor = Qt::black, double largura = 1)
    {
        tracos.push_back({QPolygonF{de, ate}, cor, largura});
    }
};

} // namespace zirn
