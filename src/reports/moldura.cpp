/*
 * Builds the shared parts of a report page by appending boxes, rules and texts at fixed twip
 * coordinates to a Page. One lookup by layout supplies the positions of the title band, title and
 * project box, so the drawing functions and fimCabecalho agree on where the top part ends.
 * desenharMoldura draws that top part alone; capa then adds the cover box, the report title and
 * the footer. Items are painted in the order they are added, so grey fills must go in before the
 * text that lies over them.
 */
#include "reports/moldura.h"

#include "reports/painting.h"
#include "reports/texts.h"

namespace zirn {

namespace {

constexpr double faixaTituloTopo = 350;
constexpr double rodapeTopo = 16110;
constexpr double rodapeBase = 16360;
constexpr double rodapeTexto = 16150;
constexpr double corpoBase = 16060; ///< the lowest body box ends here
constexpr double colunaRotulo = 1900;

constexpr Font titulo{12};
// The project text starts at 1950 and the grey client cell at 3500, which leaves 1550; change it
// together with those two positions.
constexpr double larguraProjetoGotejo = 1550; ///< from the text's start to the next grey cell
constexpr Font tituloCapaFonte{14};

/// Where each layout puts its top part.
struct Geometria {
    double faixaTituloBase;
    double tituloY;
    double projetoTopo; ///< three rows of 250 from here, or one row in the low layout
    // Tops of the three texts, stored rather than computed because they do not sit evenly: in
    // Tabela they lie 20, 40 and 40 below their rows, in Selecao 40 each.
    double textosProjeto[3];
};

Geometria geometria(LayoutMoldura layout)
{
    switch (layout) {
    case LayoutMoldura::Selecao:
        return {900, 490, 1000, {1040, 1290, 1540}};
    case LayoutMoldura::Tabela:
        return {1200, 640, 1300, {1320, 1590, 1840}};
    case LayoutMoldura::Gotejo:
        // Gotejo leaves the switch for the return below, which therefore also serves a value
        // outside the enum.
        break;
    }
    return {800, 430, 900, {940, 940, 940}};
}

constexpr double alturaLinhaProjeto = 250;

} // namespace

// Project top plus the project rows: 1000 + 750 = 1750 for Selecao, 1300 + 750 = 2050 for Tabela,
// 900 + 250 = 1150 for Gotejo.
double fimCabecalho(LayoutMoldura layout)
{
    const Geometria g = geometria(layout);
    return g.projetoTopo + (layout == LayoutMoldura::Gotejo ? 1 : 3) * alturaLinhaProjeto;
}

void imprimirTituloCatalogo(Page& page, LayoutMoldura layout, Idioma idioma, bool negrito)
{
    page.centre(a4::left, a4::right, geometria(layout).tituloY, tituloCapa(idioma),
                Font{titulo.points, negrito});
}

// The Gotejo branch draws its own outer box and returns early; the three-row branch draws only the
// inner rules and fills, and relies on the caller for the outline.
void imprimirQuadroProjeto(Page& page, LayoutMoldura layout, Idioma idioma, const DadosProjeto& projeto)
{
    const Geometria g = geometria(layout);
    const double y = g.projetoTopo;
    if (layout == LayoutMoldura::Gotejo) {
        const double base = y + alturaLinhaProjeto;
        const double texto = g.textosProjeto[0];
        page.greyBox(QRectF(QPointF(1000, y), QPointF(1900, base)));
        page.outline(QRectF(QPointF(1000, y), QPointF(11600, base)));
        page.greyBox(QRectF(QPointF(3500, y), QPointF(4300, base)));
        page.outline(QRectF(QPointF(3500, y), QPointF(11600, base)));
        page.greyBox(QRectF(QPointF(9000, y), QPointF(9600, base)));
        page.outline(QRectF(QPointF(3500, y), QPointF(11600, base)));
        page.text(1050, texto, rotuloProjeto(idioma));
        // The project's cell is narrow: a long name is set smaller rather than hidden by the next cell.
        page.text(1950, texto, projeto.projeto, fittedFont(projeto.projeto, larguraProjetoGotejo));
        page.text(3550, texto, rotuloCliente(idioma));
        page.text(4350, texto, projeto.cliente);
        page.text(9050, texto, rotuloFone(idioma));
        page.text(9650, texto, projeto.telefone);
        return;
    }
    const double base = y + 3 * alturaLinhaProjeto;
    page.line(colunaRotulo, y, colunaRotulo, base);
    page.line(a4::left, y + alturaLinhaProjeto, a4::right, y + alturaLinhaProjeto);
    page.line(a4::left, y + 2 * alturaLinhaProjeto, a4::right, y + 2 * alturaLinhaProjeto);
    // Labels are kept as functions and called with the language in the loop; both arrays must stay
    // in the same order, since one index pairs label, value and height.
    const Texto rotulos[]{rotuloProjeto, rotuloCliente, rotuloTelefone};
    const QString valores[]{projeto.projeto, projeto.cliente, projeto.telefone};
    for (int i = 0; i < 3; ++i) {
        const double topo = y + i * alturaLinhaProjeto;
        page.greyBox(QRectF(QPointF(a4::left, topo), QPointF(colunaRotulo, topo + alturaLinhaProjeto)));
    }
    for (int i = 0; i < 3; ++i) {
        page.text(1050, g.textosProjeto[i], rotulos[i](idioma));
        page.text(1950, g.textosProjeto[i], valores[i]);
    }
}

void imprimirTituloRelatorio(Page& page, LayoutMoldura layout, const QStringList& titulo)
{
    // Two lines have the same heights in every layout and entries after the second are ignored; a
    // single line sits at a height that depends on the layout, and an empty list prints nothing.
    if (titulo.size() >= 2) {
        page.centre(a4::left, a4::right, 7700, titulo[0], tituloCapaFonte);
        page.centre(a4::left, a4::right, 8300, titulo[1], tituloCapaFonte);
    } else if (!titulo.isEmpty()) {
        const double y = layout == LayoutMoldura::Selecao ? 8500 : 9100;
        page.centre(a4::left, a4::right, y, titulo[0], tituloCapaFonte);
    }
}

void imprimirRodapeTecnico(Page& page, Idioma idioma, const Tecnico& tecnico, bool espaco)
{
    const QString entre = espaco ? "  " : "";
    page.text(1050, rodapeTexto, rodapeTecnico(idioma) + entre + tecnico.nome);
    page.text(6350, rodapeTexto, rodapeTelefone(idioma) + entre + tecnico.fone);
}

void imprimirNumeroPagina(Page& page, int numero)
{
    // Starts at 6300 on the same height as the technician's phone at 6350, so printing both on one
    // page would overlap them.
    page.text(a4::middle, rodapeTexto, QString("- %1 -").arg(numero));
}

void desenharFaixaRodape(Page& page)
{
    page.outline(QRectF(QPointF(a4::left, rodapeTopo), QPointF(a4::right, rodapeBase)));
    page.line(a4::middle, rodapeTopo, a4::middle, rodapeBase);
}

void desenharMoldura(Page& page, const Moldura& moldura)
{
    const Geometria g = geometria(moldura.layout);
    page.outline(QRectF(QPointF(a4::left, faixaTituloTopo), QPointF(a4::right, g.faixaTituloBase)));
    imprimirTituloCatalogo(page, moldura.layout, moldura.idioma, moldura.tituloNegrito);
    if (moldura.layout != LayoutMoldura::Gotejo)
        page.outline(
            QRectF(QPointF(a4::left, g.projetoTopo), QPointF(a4::right, fimCabecalho(moldura.layout))));
    imprimirQuadroProjeto(page, moldura.layout, moldura.idioma, moldura.projeto);
}

Page capa(const Moldura& moldura, const QStringList& titulo)
{
    Page page;
    desenharMoldura(page, moldura);
    // The cover box starts 100 below the top part, at 1850 for Selecao, and ends 50 above the
    // footer band.
    page.outline(
        QRectF(QPointF(a4::left, fimCabecalho(moldura.layout) + 100), QPointF(a4::right, corpoBase)));
    imprimirTituloRelatorio(page, moldura.layout, titulo);
    desenharFaixaRodape(page);
    imprimirRodapeTecnico(page, moldura.idioma, moldura.tecnico, moldura.espacoRodape);
    return page;
}

} // namespace zirn
