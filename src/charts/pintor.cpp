/*
 * Paints a finished Desenho with a QPainter. pintar fits the drawing's twips into the target at
 * one scale, then paints boxes, lines and labels in that order, so that labels lie on top. Text
 * shrinks and grows with the picture, while line widths stay in device pixels.
 */
#include "charts/desenhar.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace zirn {

namespace {

constexpr double twipsPorPonto = 20;
constexpr double pontosPorPolegada = 72;

/// A font whose points are the drawing's points once the painter maps twips onto the device.
QFont fonte(const Rotulo& rotulo, const QPaintDevice* device)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    const double dpi = device ? device->logicalDpiY() : 96;
    // Qt makes a font of p points p * dpi / 72 units high, and here a unit is a twip. Ten points
    // at 96 dpi become 150, and 150 * 96 / 72 = 200 twips, which is ten points.
    font.setPointSizeF(rotulo.pontos * twipsPorPonto * pontosPorPolegada / dpi);
    font.setBold(rotulo.negrito);
    return font;
}

} // namespace

void pintar(QPainter& painter, const Desenho& desenho, const QRectF& alvo)
{
    if (desenho.area.isEmpty() || alvo.isEmpty())
        return;
    // The smaller ratio fits both sides; the space left over stays at the right or the bottom.
    const double escala =
        std::min(alvo.width() / desenho.area.width(), alvo.height() / desenho.area.height());
    painter.save();
    painter.translate(alvo.topLeft());
    painter.scale(escala, escala);
    painter.translate(-desenho.area.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Widths meant for 96 dpi grow by 600 / 96 = 6.25 on a 600 dpi device, so 2 becomes 12.5.
    // Without a resolution in the drawing they stay as given.
    const double fatorLargura = desenho.dpiLarguras > 0 && painter.device()
                                    ? painter.device()->logicalDpiX() / desenho.dpiLarguras
                                    : 1;
    const auto caneta = [&](QColor cor, double largura) {
        QPen pen(cor, std::max(largura * fatorLargura, 1.0));
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    };
    painter.setBrush(Qt::NoBrush);
    for (const Caixa& caixa : desenho.caixas) {
        painter.setPen(caneta(caixa.contorno, caixa.largura));
        painter.drawRect(caixa.retangulo);
    }
    for (const Traco& traco : desenho.tracos) {
        painter.setPen(caneta(traco.cor, traco.largura));
        painter.drawPolyline(traco.pontos);
    }
    for (const Rotulo& rotulo : desenho.rotulos) {
        const QFont font = fonte(rotulo, painter.device());
        const QFontMetricsF metricas(font, painter.device());
        QPointF canto = rotulo.ancora;
        const double largura = metricas.horizontalAdvance(rotulo.texto);
        if (rotulo.alinhamento == Alinhamento::Centro)
            canto.rx() -= largura / 2;
        else if (rotulo.alinhamento == Alinhamento::Direita)
            canto.rx() -= largura;
        if (rotulo.centradoVertical)
            canto.ry() -= metricas.height() / 2;
        painter.setFont(font);
        painter.setPen(rotulo.cor);
        // drawText takes the baseline, whereas the anchor gives the top of the text.
        painter.drawText(QPointF(canto.x(), canto.y() + metricas.ascent()), rotulo.texto);
    }
    painter.restore();
}

} // namespace zirn
