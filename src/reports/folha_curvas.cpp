/*
 * Builds the printed curve sheet in two steps. disporQuadrosFolha first gives the frames for the
 * ticked charts, from a table of layouts or by stacking; the caller draws the charts into them and
 * passes the pages to folhaCurvas, which adds header, remarks and technical data and then the
 * charts. The flags of the pump's family choose the layout table, the rows of the data block and
 * the place of the remarks, so both steps must be given the same family. Positions are fixed page
 * coordinates, and the blocks fit together only through these numbers.
 */
#include "reports/folha_curvas.h"

#include "catalogue/familias.h"

#include <algorithm>
#include <span>

namespace zirn {

namespace {

// The data block reaches down to 2050 at most, which leaves 100 above the first chart.
constexpr double topoGraficos = 2150;
// The remarks start 50 below the last chart, at 16110 for electric pumps and 15510 for the others.
// A change to either base must be matched in observacoesDe and in the tables below.
constexpr double baseCompleta = 16060;
constexpr double baseCurta = 15460;
constexpr double intervalo = 100;

// One row of a layout table. `graficos` and `quadros` share the order of GraficoFolha, and the row
// applies when its four ticks match exactly.
struct Disposicao {
    std::array<bool, 4> graficos;
    std::optional<bool> temCurvaPotencia; ///< when the row depends on it
    /// Top and bottom of each chart; 0, 0 for one that is not printed.
    std::array<std::array<double, 2>, 4> quadros;
};

// clang-format off
/// Electric pumps: every set of charts has its own layout.
constexpr Disposicao completas[]{
    {{1, 1, 1, 1}, {},    {{{2150, 6880}, {6980, 9960}, {10060, 13040}, {13140, 16060}}}},
    {{1, 1, 1, 0}, {},    {{{2150, 8900}, {9000, 12480}, {12580, 16060}, {}}}},
    {{1, 0, 0, 0}, {},    {{{2150, 16060}, {}, {}, {}}}},
    {{1, 1, 0, 0}, true,  {{{2150, 9900}, {10000, 16060}, {}, {}}}},
    {{1, 1, 0, 0}, false, {{{2150, 9300}, {9400, 15460}, {}, {}}}},
    {{1, 0, 1, 0}, {},    {{{2150, 9900}, {}, {10000, 16060}, {}}}},
    {{1, 0, 0, 1}, {},    {{{2150, 9900}, {}, {}, {10000, 16060}}}},
    {{1, 1, 0, 1}, {},    {{{2150, 8900}, {9000, 12480}, {}, {12580, 16060}}}},
    {{0, 1, 1, 1}, {},    {{{}, {2150, 6720}, {6820, 11390}, {11490, 16060}}}},
    {{0, 1, 0, 0}, {},    {{{}, {2150, 16060}, {}, {}}}},
    {{0, 0, 1, 0}, {},    {{{}, {}, {2150, 16060}, {}}}},
    {{0, 0, 0, 1}, {},    {{{}, {}, {}, {2150, 16060}}}},
    {{0, 1, 0, 1}, {},    {{{}, {2150, 9055}, {}, {9155, 16060}}}},
    {{0, 0, 1, 1}, {},    {{{}, {}, {2150, 9055}, {9155, 16060}}}},
    {{0, 1, 1, 0}, {},    {{{}, {2150, 9055}, {9155, 16060}, {}}}},
    {{1, 0, 1, 1}, {},    {{{2150, 8900}, {}, {9000, 12480}, {12580, 16060}}}},
};

/// Every other family.
constexpr Disposicao curtas[]{
    {{1, 0, 0, 0}, {},    {{{2150, 15460}, {}, {}, {}}}},
    {{1, 1, 1, 0}, {},    {{{2150, 8900}, {9000, 12180}, {12280, 15460}, {}}}},
    {{1, 1, 0, 0}, {},    {{{2150, 9300}, {9400, 15460}, {}, {}}}},
};
// clang-format on

QuadrosFolha quadrosDe(const Disposicao& disposicao)
{
    // Starts with no frames. The ticks decide which are filled in, so the 0, 0 of an absent chart
    // never becomes a rectangle.
    QuadrosFolha quadros;
    for (std::size_t i = 0; i < quadros.size(); ++i)
        if (disposicao.graficos[i])
            quadros[i] = QRectF(QPointF(a4::left, disposicao.quadros[i][0]),
                                QPointF(a4::right, disposicao.quadros[i][1]));
    return quadros;
}

/// The ticked charts one under the other, of equal height, down to `base`.
QuadrosFolha empilhados(const std::array<bool, 4>& graficos, double base)
{
    const auto quantos = std::count(graficos.begin(), graficos.end(), true);
    // Needs at least one ticked chart, or this divides by zero. Two charts down to 15460 get
    // (15460 - 2150 - 100) / 2 = 6605 each: 2150 to 8755 and 8855 to 15460.
    const double altura = (base - topoGraficos - (quantos - 1) * intervalo) / quantos;
    QuadrosFolha quadros;
    double topo = topoGraficos;
    for (std::size_t i = 0; i < graficos.size(); ++i)
        if (graficos[i]) {
            quadros[i] = QRectF(a4::left, topo, a4::right - a4::left, altura);
            topo += altura + intervalo;
        }
    return quadros;
}

// The sheet's fixed texts.
const QString sucao = "Sucção / Succión / Suction";
const QString recalque = "Recalque / Descarga / Discharge";
const QString retorno = "Retorno / Retorno / Return";
const QString potencia = "Potência / Potencia / Power [kW(cv)]";
const QString rotor = "Rotor / Impulsor / Impeller [mm]";
const QString estagios = "Estágios / Etapas / Stages";
const QString submergencia = "Submergência / Inmersión / Depth [m]";
const QString observacoes[]{"Curvas características conforme ISO 9906 anexo \"A\".",
                            "Desenpeño hidráulico de acuerdo a la ISO 9906 anexo \"A\".",
                            "Hidraulic performance according to ISO 9906 anex-A."};

const QColor azulLegenda(0, 0, 255);
constexpr Font texto{8};
constexpr Font legenda = bold(8);

QString polegadas(const QString& bocal)
{
    return bocal + " ''";
}

void cabecalho(Page& page, const DadosFolhaCurvas& dados, const Familia& familia)
{
    page.outline(QRectF(QPointF(1000, 350), QPointF(11600, 1200)));
    // These rules cut the header into five cells: project, captions, model, speed and product
    // code.
    for (double x : {4300, 5400, 9200, 10400})
        page.line(x, 350, x, 1200);
    // Splits just the caption cell, halfway between 350 and 1200.
    page.line(4300, 775, 5400, 775);
    page.centre(1000, 4300, 640, dados.projeto, bold(18));
    page.text(4400, 450, "MODELO  ", bold(10));
    page.text(4400, 860, "MODEL  ", bold(10));
    page.centre(5400, 9200, 640, dados.modelo, bold(11));
    const QString rotacao = dados.rotacao + " rpm";
    // Electric pumps show the frequency above the speed; for the others the speed stands alone at
    // mid-height.
    if (familia.eletrica) {
        page.centre(9200, 10400, 450, dados.frequencia, bold(11));
        page.centre(9200, 10400, 860, rotacao, bold(11));
    } else {
        page.centre(9200, 10400, 640, rotacao, bold(11));
    }
    page.centre(10400, 11600, 640, dados.codigoProduto, bold(12));
    page.centre(10400, 11600, 1020, dados.data.toString("dd/MM/yyyy"), Font{6});
}

void observacoesDe(Page& page, const Familia& familia)
{
    // A family without a type gets neither remarks nor, in dadosTecnicos, a technical block.
    if (!familia.tipo)
        return;
    const double y = familia.eletrica ? 16110 : 15510;
    page.text(1000, y, "Obs:  -" + observacoes[0], Font{6});
    page.text(1000, y + 200, "          -" + observacoes[1], Font{6});
    page.text(1000, y + 400, "          -" + observacoes[2], Font{6});
}

// Writes the values beside the captions that dadosTecnicos prints, so the heights 1320, 1590 and
// 1840 must stay the same in both.
void legendas(Page& page, const DadosFolhaCurvas& dados, const Familia& familia)
{
    page.centre(7150, 11600, 1320, dados.potencia, legenda, azulLegenda);
    page.centre(7150, 11600, 1590, dados.rotor, legenda, azulLegenda);
    if (familia.jato) {
        const QString rotulos[]{"2", "4", "6", "8", "10"};
        for (int coluna = 0; coluna < 5; ++coluna) {
            // Label and colour share this index. Column 0 takes curve 4, "10", from 7100 to 8000;
            // column 4 takes curve 0, "2", from 10700 to 11600.
            const int curva = 4 - coluna; // the deepest on the left
            const double esquerda = 7100 + 900 * coluna;
            const QColor& cor = dados.coresProfundidade[curva];
            page.centre(esquerda, esquerda + 900, 1840, rotulos[curva], legenda, cor);
            page.line(esquerda + 900, 1800, esquerda + 900, 2050, 1, cor);
        }
        // The depths fill the jet pump's third row, so the stages and the closing rule below do
        // not apply.
        return;
    }
    const bool comEstagios = familia.estagios != RegraEstagios::Nenhuma;
    if (comEstagios)
        page.centre(7150, 11600, 1840, numeroEstagios(familia, dados.modelo), legenda, azulLegenda);
    // Closes the right edge for electric pumps in the legend's blue: beside the stages row when
    // there is one, otherwise along the two rows above it.
    if (familia.eletrica)
        page.line(11600, comEstagios ? 1800 : 1300, 11600, comEstagios ? 2050 : 1800, 1, azulLegenda);
}

void dadosTecnicos(Page& page, const DadosFolhaCurvas& dados, const Familia& familia)
{
    if (!familia.tipo)
        return;
    // Jet pumps have a third nozzle, the return, so their frame goes down to 2050; the others stop
    // at 1800 with two rows.
    if (familia.jato) {
        page.outline(QRectF(QPointF(1000, 1300), QPointF(11600, 2050)));
        page.line(4300, 1300, 4300, 2050);
        page.line(1000, 1550, 4300, 1550);
        page.line(1000, 1800, 4300, 1800);
        page.line(3500, 1300, 3500, 2050);
        page.text(1050, 1320, sucao, texto);
        page.text(3710, 1320, polegadas(dados.bocalSuccao), texto);
        page.text(1050, 1590, recalque, texto);
        page.text(3710, 1590, polegadas(dados.bocalRecalque), texto);
        page.text(1050, 1840, retorno, texto);
        page.text(3710, 1840, polegadas(dados.bocalRetorno), texto);
    } else {
        page.outline(QRectF(QPointF(1000, 1300), QPointF(11600, 1800)));
        page.line(4300, 1300, 4300, 1800);
        page.line(1000, 1550, 4300, 1550);
        page.line(3500, 1300, 3500, 1800);
        page.text(1050, 1320, sucao, texto);
        // A pump without a suction nozzle shows the bare dash, without the inch mark and nearer
        // the middle of its cell.
        if (dados.bocalSuccao == "-")
            page.text(3850, 1320, "-", texto);
        else
            page.text(3710, 1320, polegadas(dados.bocalSuccao), texto);
        page.text(1050, 1590, recalque, texto);
        page.text(3710, 1590, polegadas(dados.bocalRecalque), texto);
    }

    // The right half needs a third row for the jet pump's depth or for the stages of a family that
    // has them.
    const bool tresLinhas = familia.jato || familia.estagios != RegraEstagios::Nenhuma;
    page.line(4300, 1800, familia.jato ? 7000 : 6800, 1800);
    page.line(7150, 1300, 7150, tresLinhas ? 2050 : 1800);
    page.line(4300, 1550, 7150, 1550);
    page.text(4360, 1320, potencia, texto);
    page.text(4360, 1590, rotor, texto);
    if (familia.jato) {
        page.text(4360, 1840, submergencia, texto);
    } else if (tresLinhas) {
        // The frame above ended at 1800, so the stages row gets its left, bottom and right edges
        // here. The jet pump's frame already encloses its third row.
        page.line(4300, 1300, 4300, 2050);
        page.line(4300, 2050, 11600, 2050);
        page.line(11600, 1300, 11600, 2050);
        page.text(4360, 1840, estagios, texto);
    }

    // Carries the rule at 1800 on from the part drawn above, to the right edge.
    page.line(6800, 1800, 11600, 1800);
    legendas(page, dados, familia);
    page.line(6800, 1550, 11600, 1550);
}

} // namespace

QuadrosFolha disporQuadrosFolha(const std::array<bool, 4>& graficos, const QString& codigo,
                                bool temCurvaPotencia)
{
    // Also keeps the stacking below from dividing by zero.
    if (std::none_of(graficos.begin(), graficos.end(), [](bool ticked) { return ticked; }))
        return {};
    const bool completa = familiaDe(codigo).eletrica;
    // The two tables differ in length, so each becomes a span to give the loop one type. The first
    // match wins. The power curve matters just where a row names it: head and NPSH of an electric
    // pump end at 16060 with it and at 15460 without.
    for (const Disposicao& disposicao :
         completa ? std::span<const Disposicao>(completas) : std::span<const Disposicao>(curtas))
        if (disposicao.graficos == graficos &&
            (!disposicao.temCurvaPotencia || *disposicao.temCurvaPotencia == temCurvaPotencia))
            return quadrosDe(disposicao);
    return empilhados(graficos, completa ? baseCompleta : baseCurta);
}

Page folhaCurvas(const DadosFolhaCurvas& dados, const std::vector<Page>& graficos)
{
    const Familia& familia = familiaDe(dados.familia);
    Page page;
    cabecalho(page, dados, familia);
    observacoesDe(page, familia);
    dadosTecnicos(page, dados, familia);
    // The charts were drawn into their frames in page coordinates, so their items are added
    // without being moved.
    for (const Page& grafico : graficos)
        for (const PageItem& item : grafico.items())
            page.add(item);
    return page;
}

} // namespace zirn
