/*
 * Draws the six small tables of operating points, either alone on a page (folhaPontos) or as the
 * left column of the captured window (folhaCaptura), which adds a title, a strip of names and the
 * chart. Both hand a fixed Geometria to tabelas, which pairs its blocks with the data by index and
 * draws through Desenho. Desenho adds the origin to each position, so the geometries hold plain
 * window coordinates. Positions are in twips, 1440 to the inch, while line widths are given in
 * window pixels.
 */
#include "reports/folha_pontos.h"

#include "reports/painting.h"

#include <cmath>

namespace zirn {

namespace {

const QColor cinzaJanela(224, 224, 224);
constexpr double alturaRotulo = 255;
constexpr double recuo = 30;         ///< of a label's text from its left edge
constexpr double twipsPorPixel = 15; ///< the window's pixels, printed at their own size
// 15 * 600 / 1440 = 6.25, the width of a one-pixel rule.
constexpr double larguraPixel = twipsPorPixel * 600 / 1440; ///< one of them in printer pixels

// One table: the outer frame's top and height, the height of its grey strip, and the top of the
// header labels. `linhas` holds the top of each row's labels and `divisores` the rules between
// rows, each 120 above the next row, so there is one fewer of them. The last two are the ends of
// the vertical rule.
struct Bloco {
    double topo, altura, faixa, topoCabecalho;
    std::vector<double> linhas;
    std::vector<double> divisores;
    double divisorDe, divisorAte;
};

/// Where a layout puts its six tables.
struct Geometria {
    double x, largura;             ///< the frames
    double xTitulo, larguraTitulo; ///< the left column of labels
    double xUnidade, larguraUnidade;
    double xDivisor, fimDivisores;
    double bordaQuadro; ///< in window pixels
    Font fonte;
    std::array<Bloco, 6> blocos;
};

// The values are matched to the fields of Geometria by position, so a field added or moved there
// must be changed in both tables. The row rules end at 5160, one window pixel inside the frame's
// right edge at 1440 + 3735 = 5175.
const Geometria geometriaPontos{
    1440,
    3735,
    1560,
    1935,
    3720,
    1335,
    3600,
    5160,
    1,
    Font{9},
    {{{1080, 855, 495, 1200, {1680}, {}, 1080, 1920},
      {2040, 1215, 495, 2160, {2640, 3000}, {2880}, 2040, 3240},
      {3360, 1935, 495, 3480, {3960, 4320, 4680, 5040}, {4200, 4560, 4920}, 3360, 5280},
      {5400, 1935, 495, 5520, {6000, 6360, 6720, 7080}, {6240, 6600, 6960}, 5400, 7320},
      {7440, 1215, 495, 7560, {8040, 8400}, {8280}, 7440, 8640},
      {8760, 855, 495, 8880, {9360}, {}, 8640, 9600}}}};

// Starts at x = 0 because folhaCaptura supplies the origin; the frames are narrower and their
// borders two pixels wide.
const Geometria geometriaCaptura{
    0,
    2175,
    120,
    855,
    1200,
    855,
    1080,
    2160,
    2,
    Font{9},
    {{{1800, 735, 375, 1890, {2280}, {}, 1800, 2520},
      {2640, 1095, 375, 2730, {3120, 3480}, {3360}, 2640, 3720},
      {3840, 1815, 375, 3930, {4320, 4680, 5040, 5400}, {4560, 4920, 5280}, 3840, 5640},
      {5760, 1815, 375, 5850, {6240, 6600, 6960, 7320}, {6480, 6840, 7200}, 5760, 7560},
      {7680, 1095, 375, 7770, {8160, 8520}, {8400}, 7680, 8760},
      {8880, 855, 495, 9000, {9480}, {}, 8880, 9720}}}};

/// Draws on a page whose origin is moved to `origem`.
class Desenho {
public:
    // Keeps a reference to the page, which must outlive this object.
    Desenho(Page& page, QPointF origem) : m_page(page), m_origem(origem) {}

    QRectF caixa(double x, double y, double largura, double altura) const
    {
        return QRectF(m_origem + QPointF(x, y), QSizeF(largura, altura));
    }

    void rotulo(double x, double y, double largura, const QString& texto, Font fonte, Align alinhamento,
                std::optional<QColor> fundo = {}, QColor cor = Qt::black, bool moldura = false)
    {
        // `caixa` adds the origin to the box, but `top` is an absolute position, so the origin is
        // added by hand. The text starts 20 below the top of its box.
        m_page.add(Cell{.box = caixa(x, y, largura, alturaRotulo),
                        .text = texto,
                        .font = fonte,
                        .align = alinhamento,
                        .top = m_origem.y() + y + 20,
                        .inset = recuo,
                        .colour = cor,
                        .fill = fundo,
                        .outlined = moldura});
    }

    void linha(double x1, double y1, double x2, double y2, double pixels = 1)
    {
        m_page.line(m_origem.x() + x1, m_origem.y() + y1, m_origem.x() + x2, m_origem.y() + y2,
                    pixels * larguraPixel);
    }

    // Drawn as four rules so that the border's width goes through `linha`: 2 pixels become 12.5
    // printer pixels.
    void quadro(double x, double y, double largura, double altura, double pixels)
    {
        linha(x, y, x + largura, y, pixels);
        linha(x + largura, y, x + largura, y + altura, pixels);
        linha(x + largura, y + altura, x, y + altura, pixels);
        linha(x, y + altura, x, y, pixels);
    }

    void faixa(double x, double y, double largura, double altura)
    {
        m_page.add(Cell{.box = caixa(x, y, largura, altura), .fill = cinzaJanela});
    }

    Page& page() { return m_page; }

private:
    Page& m_page;
    QPointF m_origem;
};

void tabelas(Desenho& d, const Geometria& g, const TabelasPonto& tabelas)
{
    // `tabelas` may not hold more entries than the six blocks, since the same index is used for
    // both.
    for (std::size_t i = 0; i < tabelas.size(); ++i) {
        const Bloco& b = g.blocos[i];
        const TabelaPonto& t = tabelas[i];
        // The grey strip is added ahead of the frames, rules and labels that share its area.
        d.faixa(g.x, b.topo, g.largura, b.faixa);
        d.quadro(g.x, b.topo, g.largura, b.faixa, 1);
        d.quadro(g.x, b.topo, g.largura, b.altura, g.bordaQuadro);
        d.linha(g.xDivisor, b.divisorDe, g.xDivisor, b.divisorAte);
        for (double y : b.divisores)
            d.linha(g.x, y, g.fimDivisores, y);
        d.rotulo(g.xTitulo, b.topoCabecalho, g.larguraTitulo, t.titulo, g.fonte, Align::Centre, cinzaJanela);
        d.rotulo(g.xUnidade, b.topoCabecalho, g.larguraUnidade, t.unidade, g.fonte, Align::Centre,
                 cinzaJanela);
        // The shorter list ends the loop: a table with too few rows leaves blank space, and rows
        // beyond the block's places are not printed. The first block has one place, so a second
        // row there would be dropped.
        for (std::size_t k = 0; k < b.linhas.size() && k < t.linhas.size(); ++k) {
            d.rotulo(g.xTitulo, b.linhas[k], g.larguraTitulo, t.linhas[k].first, g.fonte, Align::Centre);
            d.rotulo(g.xUnidade, b.linhas[k], g.larguraUnidade, t.linhas[k].second, g.fonte, Align::Centre);
        }
    }
}

} // namespace

Page folhaPontos(const DadosPontos& dados)
{
    Page page;
    // This geometry already holds page positions, so the origin stays at zero.
    Desenho d(page, {0, 0});
    const Font cabecalho{9.75};
    d.rotulo(1440, 360, 3735, dados.modelo + "  -  " + dados.potencia + " cv", cabecalho, Align::Centre,
             cinzaJanela, QColor(255, 0, 0), true);
    d.rotulo(1440, 720, 3735, dados.tituloPontos, cabecalho, Align::Centre, cinzaJanela, Qt::black, true);
    tabelas(d, geometriaPontos, dados.tabelas);
    return page;
}

Page folhaCaptura(const DadosCaptura& dados, QPointF origem)
{
    Page page;
    Desenho d(page, origem);
    const Font titulo = bold(12);
    const Font faixa{9.75};
    d.page().add(Cell{.box = d.caixa(0, 0, 11295, 375),
                      .text = dados.idioma == Idioma::Portugues ? "CATÁLOGO DE PRODUTOS VARNHOLT 5.0"
                                                                : "CATÁLOGO DE PRODUCTOS VARNHOLT 5.0",
                      .font = titulo,
                      .align = Align::Centre,
                      .top = origem.y() + 40});
    d.page().add(Cell{.box = d.caixa(0, 480, 11295, 375),
                      .text = "Curvas Características",
                      .font = titulo,
                      .align = Align::Centre,
                      .top = origem.y() + 520,
                      .outlined = true});
    // The strip of the pump's names. A series name too long for its cell moves the model's caption, with its
    // grey box and rules, to the right, by whole screen pixels and no farther than the model's name leaves
    // room: both names print whole at the strip's size. A text that still does not fit is set smaller.
    const double sobraModelo = 2295 - 2 * recuo - textWidth(dados.modelo, faixa);
    // How much the series name lacks in its cell of 1575, margins included: a text 1700 wide lacks
    // 1700 + 60 - 1575 = 185.
    const double faltaSerie = textWidth(dados.serie, faixa) + 2 * recuo - 1575;
    // The need is rounded up and the room down to whole pixels. Lacking 185 asks for 13 pixels; a
    // model name 2000 wide leaves 235, room for 15, so the shift is 13 * 15 = 195. A name 2200
    // wide leaves 35 and allows 30. Nothing lacking or no room gives 0.
    const double avanco = std::max(0.0, std::min(std::ceil(faltaSerie / twipsPorPixel),
                                                 std::floor(sobraModelo / twipsPorPixel))) *
                          twipsPorPixel;
    // Left edge and width of the grey caption boxes; the model's is the one that moves.
    const double cinzas[][2]{{0, 855}, {2640 + avanco, 975}, {6240, 1455}, {8640, 1335}};
    for (const auto& [x, largura] : cinzas)
        d.faixa(x, 1080, largura, 495);
    d.quadro(0, 1080, 11295, 495, 2);
    // The rules on both sides of the model's caption move with it, the others stay.
    for (double x : {840.0, 2640 + avanco, 3600 + avanco, 6240.0, 7680.0, 8640.0, 9960.0})
        d.linha(x, 1080, x, 1560, 2);
    // The font is fitted to the cell less both margins, which covers whatever the shift could not.
    const auto celula = [&](double x, double largura, const QString& texto, Align alinhamento) {
        d.rotulo(x, 1200, largura, texto, fittedFont(texto, largura - 2 * recuo, faixa), alinhamento);
    };
    celula(120, 615, dados.rotuloSerie, Align::Centre);
    celula(960, 1575 + avanco, dados.serie, Align::Left);
    celula(2760 + avanco, 735, dados.rotuloModelo, Align::Centre);
    // What the series cell gains is taken off here, so the right edge stays at 3720 + 2295 = 6015,
    // before the rule at 6240.
    celula(3720 + avanco, 2295 - avanco, dados.modelo, Align::Left);
    celula(6360, 1215, dados.rotuloPotencia, Align::Centre);
    celula(7800, 735, dados.potencia, Align::Left);
    celula(8760, 1095, "Rotor (mm)", Align::Centre);
    celula(10080, 1095, dados.rotor, Align::Left);
    tabelas(d, geometriaCaptura, dados.tabelas);

    // The chart was drawn at the capture's own origin.
    const Page grafico = dados.grafico.moved(origem);
    for (const PageItem& item : grafico.items())
        page.add(item);
    return page;
}

} // namespace zirn
