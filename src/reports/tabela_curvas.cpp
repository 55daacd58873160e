/*
 * Turns sampled curve points into paged tables of thirteen columns. Each run of points is first
 * formatted into rows of text, then its opening page gets the pump's data and the table header,
 * and tabelas fills that page and adds continuation pages as needed. An ordinary pump makes one
 * run; a jet pump makes one for each depth. The page number is passed by reference through the
 * runs, so numbering continues from one to the next.
 */
#include "reports/tabela_curvas.h"

#include "base/numbers.h"
#include "reports/texts.h"

namespace zirn {

namespace {

constexpr double galoesPorM3h = 4.403;
constexpr double pesPorMetro = 3.281;
constexpr double psiPorMetro = 1.42248;
constexpr double kgfCm2PorMetro = 0.1;
constexpr double kwPorCv = 0.736;

constexpr double altoLinha = 300;
constexpr double fimTabela = 16060;
// The title band moves from 3450 to 350 and the first row from 4370 to 1270.
constexpr double deslocamentoContinuacao = 3100; ///< a continuation page starts this much higher
constexpr int linhasPrimeira = 39;
// The 3100 gained holds ten more rows of 300, hence 49 after 39; the last one ends at 15970, above
// fimTabela.
constexpr int linhasSeguintes = 49;

// Fourteen bounds for thirteen columns: column c lies between bordas[c] and bordas[c + 1].
constexpr double bordas[]{1000, 1815, 2630, 3445, 4260, 5075,  5890,
                          6690, 7490, 8290, 9090, 9890, 10690, 11600};
// Each value has to equal an entry of bordas exactly, since cabecalhoTabela compares them with ==.
constexpr double bordasGrupo[]{2630, 5890, 7490, 10690};
constexpr double larguraGrupo = 8; ///< printer pixels

constexpr Texto grupos[]{{"Vazão", "Caudal"},
                         same("Altura"),
                         {"Potência", "Potencia"},
                         same("NPSH"),
                         {"Eficiência", "Eficiencia"}};
// The groups span 2, 4, 2, 4 and 1 columns; the order of unidades and of the cells in Linha
// follows them.
constexpr double limitesGrupos[]{1000, 2630, 5890, 7490, 10690, 11600};
const QString unidades[]{"m3/h", "gal/min", "m c.a.", "ft",  "PSI",     "kgf/cm2", "cv",
                         "kW",   "m c.a.",  "ft",     "PSI", "kgf/cm2", "%"};

using Linha = std::array<QString, 13>;

std::vector<Linha> linhas(const std::vector<PontoCurva>& pontos, bool jato, bool comPotencia, bool comNpsh)
{
    std::vector<Linha> result;
    double anterior = 0; // a first point at flow 0 is left out, as the charts leave it
    for (const PontoCurva& p : pontos) {
        // Besides a first point at zero flow, this drops a point whose flow repeats the one just
        // before it. Only neighbours are compared, so the points are expected in order of flow.
        if (p.vazao == anterior)
            continue;
        anterior = p.vazao;
        const int casas = jato ? 3 : 2;
        const auto f = [casas](double v) { return formatFixed(v, casas); };
        Linha linha{f(p.vazao),
                    f(p.vazao * galoesPorM3h),
                    f(p.altura),
                    f(p.altura * pesPorMetro),
                    f(p.altura * psiPorMetro),
                    f(p.altura * kgfCm2PorMetro)};
        if (jato) {
            // A jet pump's row has figures for flow and head only; power, NPSH and efficiency get
            // dashes whatever the two flags say.
            std::fill(linha.begin() + 6, linha.end(), "-");
        } else {
            linha[6] = comPotencia ? f(p.potencia) : "-";
            linha[7] = comPotencia ? f(p.potencia * kwPorCv) : "-";
            // A model without an NPSH curve has no required NPSH: a zero there would read as a figure.
            linha[8] = comNpsh ? f(p.npsh) : "-";
            linha[9] = comNpsh ? f(p.npsh * pesPorMetro) : "-";
            linha[10] = comNpsh ? f(p.npsh * psiPorMetro) : "-";
            linha[11] = comNpsh ? f(p.npsh * kgfCm2PorMetro) : "-";
            // Efficiency has no flag of its own and is shown or dashed together with power.
            linha[12] = comPotencia ? f(p.rendimento) : "-";
        }
        result.push_back(linha);
    }
    return result;
}

/// The pump's model, data and nozzle rows above the first table of a run.
void identificacao(Page& page, const DadosTabelaCurvas& d, Idioma idioma, const QString& submergencia)
{
    page.outline(QRectF(QPointF(1000, 2150), QPointF(11600, 2400)));
    page.greyBox(QRectF(QPointF(1000, 2150), QPointF(1900, 2400)));
    page.text(1050, 2190, same("Modelo")(idioma));
    page.text(1950, 2190, d.modelo, bold(8));

    struct Coluna {
        double rotulo, valor, fim;
    };
    // Each of the four fields has a grey label cell from rotulo to valor and a white value cell
    // from valor to fim.
    constexpr Coluna colunas[]{
        {1000, 2300, 3650}, {3650, 4950, 6300}, {6300, 7600, 8950}, {8950, 10400, 11600}};
    const auto fileira = [&](double topo, const std::array<Texto, 4>& rotulos,
                             const std::array<QString, 4>& valores) {
        page.outline(QRectF(QPointF(1000, topo), QPointF(11600, topo + 250)));
        const double texto = topo + (topo == 2850 ? 50 : 40);
        for (int i = 0; i < 4; ++i) {
            page.greyBox(QRectF(QPointF(colunas[i].rotulo, topo), QPointF(colunas[i].valor, topo + 250)));
            page.text(colunas[i].rotulo + 50, texto, rotulos[i](idioma));
            page.centre(colunas[i].valor, colunas[i].fim, texto, removerZerosDecimais(valores[i]));
        }
    };
    // The label already carries the unit, so only the first two characters of the frequency are
    // kept: "60 Hz" gives "60".
    fileira(2500,
            {Texto{"Frequência  [Hz]", "Frecuencia  [Hz]"}, Texto{"Rotação [rpm]", "Rotación [rpm]"},
             Texto{"Potência [cv]", "Potencia [cv]"}, Texto{"Rotor [mm]", "Impulsor [mm]"}},
            {d.frequencia.left(2), d.rotacao, d.potencia, d.rotor});
    fileira(2850,
            {Texto{"Sucção [pol]", "Succión [pulg]"}, Texto{"Recalque [pol]", "Descarga [pulg]"},
             Texto{"Retorno [pol]", "Retorno [pulg]"}, Texto{"Submergência [m]", "Inmersión [m]"}},
            {d.bocalSuccao, d.bocalRecalque, d.bocalRetorno, submergencia});
    // Between the nozzle row (to 3100) and the table's title band (from 3450).
    if (!d.temCurvaNpsh && d.profundidades.empty())
        page.centre(a4::left, a4::right, 3190, catalogoSemCurvaNpsh(idioma), bold(8));
}

/// Title, column heads and column rules of a table page whose title band starts at `topo`.
void cabecalhoTabela(Page& page, double topo, Idioma idioma)
{
    // The header is 920 high, so a band at 3450 puts the first row at 4370, the base that tabelas
    // uses. Changing either height means changing the other.
    page.outline(QRectF(QPointF(a4::left, topo), QPointF(a4::right, fimTabela)));
    page.greyBox(QRectF(QPointF(a4::left, topo), QPointF(a4::right, topo + 350)));
    page.greyBox(QRectF(QPointF(a4::left, topo + 350), QPointF(a4::right, topo + 920)));
    page.centre(a4::left, a4::right, topo + 60, tituloTabela(idioma), Font{10});
    page.line(a4::left, topo + 620, a4::right, topo + 620);
    for (int g = 0; g < 5; ++g)
        page.centre(limitesGrupos[g], limitesGrupos[g + 1], topo + 370, grupos[g](idioma), Font{9});
    for (int c = 0; c < 13; ++c)
        page.centre(bordas[c], bordas[c + 1], topo + 670, unidades[c], Font{9});
    // The two outer bounds are skipped because the outline draws them. A group's rule starts at
    // the group headings, the others at the unit line, so that a group heading isn't cut by its
    // inner columns.
    for (std::size_t c = 1; c + 1 < std::size(bordas); ++c) {
        const bool grupo =
            std::find(std::begin(bordasGrupo), std::end(bordasGrupo), bordas[c]) != std::end(bordasGrupo);
        page.line(bordas[c], grupo ? topo + 350 : topo + 620, bordas[c], fimTabela, grupo ? larguraGrupo : 1);
    }
}

/// The rows of one run, from its first page on; the pages are numbered from `numero`.
void tabelas(Document& document, Page primeira, const std::vector<Linha>& linhas, Idioma idioma, int& numero)
{
    Page page = std::move(primeira);
    double base = 4370;
    int linha = 1;
    int ultima = linhasPrimeira;
    // Closes the current page and opens a continuation, which repeats the table header but not the
    // pump's data or the frame. The position, row count and row limit have to change together, as
    // the next row's place is worked out from them.
    const auto quebrar = [&] {
        imprimirNumeroPagina(page, numero++);
        document.push_back(std::move(page));
        page = Page{};
        cabecalhoTabela(page, 3450 - deslocamentoContinuacao, idioma);
        base = 4370 - deslocamentoContinuacao;
        linha = 1;
        ultima = linhasSeguintes;
    };
    for (const Linha& valores : linhas) {
        // A full continuation page is closed only when another row arrives: 88 rows fill 39 and 49
        // and don't open a third page.
        if (linha > ultima)
            quebrar();
        const double topo = base + altoLinha * (linha - 1);
        // The row count restarts on each page, so the shading begins again with the fourth row
        // there.
        if (linha < ultima && linha % 4 == 0)
            page.greyBox(QRectF(QPointF(a4::left, topo), QPointF(a4::right, topo + altoLinha)));
        for (int c = 0; c < 13; ++c)
            page.centre(bordas[c], bordas[c + 1], topo + 50, valores[c], Font{9});
        // The last row needs no rule, as the frame closes it. On the first page the rule would
        // fall at 16070, just below the frame's end at 16060.
        if (linha < ultima)
            page.line(a4::left, topo + altoLinha, a4::right, topo + altoLinha);
        ++linha;
        // The first page is closed as soon as it is full, whether more rows follow or not.
        if (ultima == linhasPrimeira && linha > ultima)
            quebrar();
    }
    // The page still open is numbered and added here, so a run without points still yields its
    // header page.
    imprimirNumeroPagina(page, numero++);
    document.push_back(std::move(page));
}

} // namespace

Document tabelaCurvas(const DadosTabelaCurvas& dados)
{
    Document document;
    const Idioma idioma = dados.moldura.idioma;
    // The document's first page prints the catalogue title bold; the cover's project box ends the bold.
    Moldura primeiraPagina = dados.moldura;
    primeiraPagina.tituloNegrito = true;
    if (dados.capa)
        document.push_back(capa(primeiraPagina, {tituloCurvas(idioma)}));
    // With the tables switched off, the document holds just the cover, or nothing if that is off
    // too.
    if (!dados.tabelas)
        return document;

    // The cover isn't counted: the first table page is number 1.
    int numero = 1;
    // The depth curves alone decide that this is a jet pump; dados.pontos is then not read.
    const bool jato = !dados.profundidades.empty();
    const std::size_t corridas = jato ? dados.profundidades.size() : 1;
    for (std::size_t k = 0; k < corridas; ++k) {
        Page primeira;
        // Only the first page of the first run gets the frame, with the bold title only if no
        // cover has used it already.
        if (k == 0)
            desenharMoldura(primeira, dados.capa ? dados.moldura : primeiraPagina);
        // The depth follows from the position in the list: index 0 is 2 m, index 4 is 10 m. The
        // curves therefore have to be in rising order with no depth left out.
        identificacao(primeira, dados, idioma, jato ? QString::number(2 * (k + 1)) : dados.submergencia);
        cabecalhoTabela(primeira, 3450, idioma);
        tabelas(document, std::move(primeira),
                linhas(jato ? dados.profundidades[k] : dados.pontos, jato, dados.temCurvaPotencia,
                       dados.temCurvaNpsh),
                idioma, numero);
    }
    return document;
}

} // namespace zirn
