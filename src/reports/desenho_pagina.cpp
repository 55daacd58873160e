/*
 * Turns a laid-out chart into page items. adicionarDesenho adds the boxes and strokes first and
 * the labels after them; both paginaDe overloads end there, the one with a target after scaling a
 * copy of the chart.
 */
#include "reports/desenho_pagina.h"

#include "reports/painting.h"

#include <QFontMetricsF>

#include <algorithm>

namespace zirn {

namespace {

/// Screen pixels of a chart drawn for the screen, printed at their own size.
constexpr double pixelsImpressoraPorPixelTela = 600.0 / 96;

// Converts a line width to 600 dpi printer pixels: a width of 2 at 300 dpi gives 4, and with no
// dpi set a screen pixel gives 6.25.
double largura(const Desenho& desenho, double pixels)
{
    return desenho.dpiLarguras > 0 ? pixels * 600 / desenho.dpiLarguras
                                   : pixels * pixelsImpressoraPorPixelTela;
}

Align alinhamento(Alinhamento a)
{
    switch (a) {
    case Alinhamento::Esquerda:
        break;
    case Alinhamento::Centro:
        return Align::Centre;
    case Alinhamento::Direita:
        return Align::Right;
    }
    return Align::Left;
}

} // namespace

void adicionarDesenho(Page& page, const Desenho& desenho)
{
    for (const Caixa& caixa : desenho.caixas) {
        const QRectF& r = caixa.retangulo;
        // The first corner is repeated to close the outline.
        page.polyline({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()},
                      largura(desenho, caixa.largura), caixa.contorno);
    }
    for (const Traco& traco : desenho.tracos)
        page.polyline(std::vector<QPointF>(traco.pontos.begin(), traco.pontos.end()),
                      largura(desenho, traco.largura), traco.cor);
    for (const Rotulo& rotulo : desenho.rotulos) {
        const Font fonte{rotulo.pontos, rotulo.negrito};
        double topo = rotulo.ancora.y();
        // Moves the top up by half the line height: an anchor at 1000 and a height of 130 give
        // 935.
        if (rotulo.centradoVertical)
            topo -= QFontMetricsF(reportFont(fonte)).height() / 2;
        // The box is a single point, so the text is aligned on the anchor itself, with no inset to
        // shift it.
        page.add(Cell{.box = QRectF(rotulo.ancora, rotulo.ancora),
                      .text = rotulo.texto,
                      .font = fonte,
                      .align = alinhamento(rotulo.alinhamento),
                      .top = topo,
                      .inset = 0,
                      .colour = rotulo.cor});
    }
}

Page paginaDe(const Desenho& desenho)
{
    Page page;
    adicionarDesenho(page, desenho);
    return page;
}

Page paginaDe(const Desenho& desenho, const QRectF& alvo)
{
    // An empty area would make the scale divide by zero; the result is an empty page.
    if (desenho.area.isEmpty() || alvo.isEmpty())
        return {};
    // The tighter direction decides: 400 x 200 into 800 x 300 takes 1.5, not 2, and fills 600 x
    // 300 from the target's top left corner, not centred.
    const double escala =
        std::min(alvo.width() / desenho.area.width(), alvo.height() / desenho.area.height());
    const auto mapear = [&](QPointF p) { return alvo.topLeft() + (p - desenho.area.topLeft()) * escala; };
    Desenho ajustado = desenho;
    ajustado.area = QRectF(alvo.topLeft(), desenho.area.size() * escala);
    for (Caixa& caixa : ajustado.caixas)
        caixa.retangulo = QRectF(mapear(caixa.retangulo.topLeft()), mapear(caixa.retangulo.bottomRight()));
    for (Traco& traco : ajustado.tracos)
        for (QPointF& ponto : traco.pontos)
            ponto = mapear(ponto);
    for (Rotulo& rotulo : ajustado.rotulos) {
        rotulo.ancora = mapear(rotulo.ancora);
        // The line widths are left out of the scaling on purpose; only positions and text sizes
        // change.
        rotulo.pontos *= escala;
    }
    return paginaDe(ajustado);
}

} // namespace zirn
