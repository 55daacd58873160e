/*
 * Builds the pump selection report as a Document: an optional cover and one densely ruled page.
 * paginaRelatorio draws the grey cells and rules of each block and then calls the function that
 * writes its texts, so cells and texts are tied only by equal coordinates. The pump system shapes
 * the page: Submersa, the well report, gets two more rows and a lower, shorter pump block. The
 * fittings tables print sums that totaisConexoes makes by type and material. Installation, height
 * and pipe values that do not apply print as a dash.
 */
#include "reports/relatorio_selecao.h"

#include "base/numbers.h"
#include "reports/painting.h"
#include "reports/texts.h"

namespace zirn {

namespace {

constexpr Font f6{6}, f7{7}, f8{8};
const QColor vermelho(255, 0, 0);

/// A grey cell, outlined.
void cinza(Page& page, double x1, double x2, double y1, double y2)
{
    // The parameters come as both x and then both y, while box takes them corner by corner, so the
    // middle two change places here.
    page.greyBox(box(x1, y1, x2, y2));
}

// Without x limits the rule crosses the whole page width; the fittings header passes its own
// limits to stay clear of the component columns.
void regua(Page& page, double y, double x1 = a4::left, double x2 = a4::right)
{
    page.line(x1, y, x2, y);
}

void verticais(Page& page, std::initializer_list<double> xs, double y1, double y2)
{
    for (double x : xs)
        page.line(x, y1, x, y2);
}

// A filled black cell serving as a thick rule between pipe groups. As in cinza, both x limits come
// before the y limits.
void barra(Page& page, double x1, double x2, double y1, double y2)
{
    page.add(Cell{.box = box(x1, y1, x2, y2), .fill = QColor(Qt::black), .outlined = true});
}

/// "Vazão" + "   [" + unit + "]"
QString comUnidade(const QString& rotulo, const QString& separador, const QString& unidade)
{
    return rotulo + separador + unidade + "]";
}

// ---- The fittings tables.

using enum Conexao;
// These lists set which fittings get a row and in what order. Each has 15 entries, matching the 15
// rows of 300 ruled between 5750 and 10250. They differ in one entry: the suction side has the
// foot valve VPC and the discharge side has the pipe outlet SC.
constexpr Conexao linhasSuccao[]{C45, C90, J45, J90, LRS, RAA, RGL, RGA, TPD, TSL, TSB, ULF, VPC, VRH, VRV};
constexpr Conexao linhasRecalque[]{C45, C90, J45, J90, LRS, RAA, RGL, RGA, SC, TPD, TSL, TSB, ULF, VRH, VRV};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new Conexao that still needs a name here.
Texto rotuloLinha(Conexao tipo)
{
    switch (tipo) {
    case C45:
        return {"Curva 45 graus", "Curva 45 grados"};
    case C90:
        return {"Curva 90 graus", "Curva 90 grados"};
    case J45:
        return {"Joelho 45 graus", "Codo 45 grados"};
    case J90:
        return {"Joelho 90 graus", "Codo 90 grados"};
    case LRS:
        return {"Luva de Redução", "Guante de Reducción"};
    case RAA:
        return {"Registro de Ângulo", "Registro de Ángulo"};
    case RGL:
        return {"Registro Gaveta", "Registro Cajón"};
    case RGA:
        return same("Registro Globo");
    case SC:
        return {"Saída de Canalização", "Salida de Canalización"};
    case TPD:
        return {"T passagem direta", "T pasaje directo"};
    case TSB:
        return {"T saída bilateral", "T salida bilateral"};
    case TSL:
        return {"T saída lateral", "T salida lateral"};
    case ULF:
        return {"União", "Unión"};
    case VPC:
        return {"Válvula de pé com crivo", "Válvula de pie con criba"};
    case VRH:
        return {"Válvula de Retenção Horizontal", "Válvula de Retención Horizontal"};
    case VRV:
        return {"Válvula de Retenção Vertical", "Válvula de Retención Vertical"};
    }
    // Reached only by a value with no case above; its row label would be blank.
    return same("");
}

/// One column group of the fittings block: diameter, PVC and metal.
struct GrupoConexoes {
    // The left edges of the three columns, then the right end of the group. In the first group the
    // PVC figures are centred between 3300 and 3875 and the metal ones between 3875 and 4450.
    double d, pvc, metal, fim;
};
/// The pump's depth in the well row, twips: its label, and its figure, which has room for nine whole digits
/// and a comma on a line.
constexpr double inicioProfundidadeBomba = 8300;
// paginaRelatorio ends the grey label cell here and secaoPoco centres the figure from here to
// 11600, a width of 900.
constexpr double valorProfundidadeBomba = 10700;

// Indexed like r.tubos: 0 is the suction pipe, 1 to 3 are the discharge stretches. The three
// discharge groups touch each other, while the spaces before 2790 and between 4450 and 6250 hold
// the component names.
constexpr GrupoConexoes gruposConexoes[]{{2790, 3300, 3875, 4450},
                                         {6250, 6850, 7450, 8030},
                                         {8030, 8630, 9230, 9810},
                                         {9810, 10410, 11010, 11600}};

// A total of zero prints as a dash, so the fittings in use stand out in the table.
QString quantidade(double total)
{
    return total > 0 ? formatNumber(total) : QString("-");
}

// Writes the headings and the 15 rows of one pipe. The component names are printed only for pipes
// 0 and 1: pipe 0 names the suction rows, and the names written with pipe 1 serve all three
// discharge groups, which is why those share one row list.
void tabelaConexoes(Page& page, Idioma idioma, std::size_t tubo, const TuboRelatorio& dados,
                    const Texto& titulo)
{
    const GrupoConexoes& g = gruposConexoes[tubo];
    // The side decides which fittings totaisConexoes lets into the sums.
    const LadoTrecho lado = tubo == 0 ? LadoTrecho::Succao : LadoTrecho::Recalque;
    const auto totais = totaisConexoes(dados.conexoes, lado);
    if (tubo <= 1) {
        const double rotulo = tubo == 0 ? a4::left : 4450;
        page.centre(rotulo, g.d, 5220, "Componentes", f6);
    }
    page.centre(g.d, g.fim, 4920, titulo(idioma), bold(6));
    page.centre(g.d, g.pvc, 5220, "D", f6);
    page.centre(g.pvc, g.fim, 5220, Texto{"Quantidade", "Cantidad"}(idioma), f6);
    page.centre(g.d, g.pvc, 5520, "(mm)", f6);
    page.centre(g.pvc, g.metal, 5520, "PVC", f6);
    page.centre(g.metal, g.fim, 5520, "Metal", f6);
    // Both lists must have the same length. Arrays of different sizes would decay to a pointer in
    // this conditional, and std::size would no longer compile.
    const auto& linhas = tubo == 0 ? linhasSuccao : linhasRecalque;
    for (std::size_t k = 0; k < std::size(linhas); ++k) {
        // Row 0 stands at 5820, 70 below the top of its cell, and row 14 at 10020, inside the last
        // cell, which starts at 9950.
        const double y = 5820 + 300 * double(k);
        // The totals are indexed by the fitting type, not by the row, so rows can be reordered in
        // the lists without touching the sums.
        const TotalConexao total = totais[std::size_t(linhas[k])];
        if (tubo <= 1)
            page.text(tubo == 0 ? 1050 : 4500, y, rotuloLinha(linhas[k])(idioma), f6);
        // The diameter shows only on rows where the pipe has a fitting of that type, in PVC or
        // metal; the others show a dash.
        page.centre(g.d, g.pvc, y, total.pvc > 0 || total.metal > 0 ? dados.diametro : QString("-"), f6);
        page.centre(g.pvc, g.metal, y, quantidade(total.pvc), f6);
        page.centre(g.metal, g.fim, y, quantidade(total.metal), f6);
    }
}

// ---- The sections.

void secaoInstalacao(Page& page, const RelatorioSelecao& r, Idioma idioma)
{
    // The selection mode is added in capitals: a textoModo of "calculada" ends the Portuguese
    // title with " ( SELEÇÃO CALCULADA )".
    page.centre(
        a4::left, a4::right, 1900,
        Texto{"INFORMAÇÕES TÉCNICAS DAS INSTALAÇÕES", "INFORMACIONES TÉCNICAS DE LAS INSTALACIONES"}(idioma) +
            Texto{" ( SELEÇÃO ", " ( SELECCIÓN "}(idioma) + r.textoModo.toUpper() + " )",
        bold(9));
    page.text(1050, 2220, same("Tipo de Líquido")(idioma), f7);
    page.centre(2600, 6000, 2220, r.tipoAgua, f7);
    page.text(6050, 2220, Texto{"Diâmetro dos Sólidos [mm] ", "Diámetro de los Sólidos [mm] "}(idioma), f7);
    page.centre(8380, 11600, 2220, r.solidos, f7);

    // City and altitude are printed only for the horizontal system, and the temperature for the
    // horizontal and the well systems. A Submersivel report has dashes in all three.
    const bool horizontal = r.sistema == SistemaRelatorio::Horizontal;
    const bool poco = r.sistema == SistemaRelatorio::Submersa;
    page.text(1050, 2520, Texto{"Cidade", "Ciudad"}(idioma), f7);
    page.centre(1700, 4450, 2520, horizontal ? r.cidade : "-", f7);
    page.text(4500, 2520,
              comUnidade(Texto{"Altitude em Relação ao Nível do Mar",
                               "Altitud con Relación al Nivel del Mar"}(idioma),
                         " [", r.unidadeAltitude),
              f7);
    page.centre(7620, 8380, 2520, horizontal ? removerZerosDecimais(r.altitude) : "-", f7);
    page.text(8430, 2520,
              comUnidade(Texto{"Maior Temperatura da Água", "Mayor Temperatura del Agua"}(idioma), " [",
                         r.celsius ? "°C" : "°F"),
              f7);
    page.centre(10750, 11600, 2520, horizontal || poco ? removerZerosDecimais(r.temperatura) : "-", f7);
}

void secaoVazao(Page& page, const RelatorioSelecao& r, Idioma idioma)
{
    const bool poco = r.sistema == SistemaRelatorio::Submersa;
    // The middle of this row takes one of three forms: the well's flow for the well system, the
    // total head in service mode for the others, or nothing. paginaRelatorio picks its grey cells
    // by the same two conditions, and the two must stay alike.
    const bool amt = !poco && r.modoServico;
    page.text(1050, 2820, comUnidade(Texto{"Vazão", "Caudal"}(idioma), "   [", r.unidadeVazao), f7);
    // With nothing in the middle, the flow figure is centred over the free width up to 8380
    // instead of stopping at 4450.
    page.centre(2600, poco || amt ? 4450 : 8380, 2820, removerZerosDecimais(r.vazao), bold(8));
    if (amt) {
        page.text(4500, 2820, comUnidade(Texto{"A.M.T.", "A.D.T."}(idioma), "  [", r.unidadeAltura), f7);
        // The head is multiplied by fatorAltura, put into text with two decimals and then stripped
        // of ending zeros, so a product of 30 prints without decimals.
        page.centre(6000, 8380, 2820,
                    removerZerosDecimais(formatFixed(r.alturaManometrica * r.fatorAltura, 2)), f7);
    } else if (poco) {
        page.text(4500, 2820,
                  comUnidade(Texto{"Vazão do Poço", "Caudal del Pozo"}(idioma), "  [", r.unidadeVazao), f7);
        page.centre(6830, 8380, 2820, removerZerosDecimais(r.vazaoPoco), bold(8));
    }
    page.text(8430, 2820, Texto{"Frequência [Hz]", "Frecuencia [Hz]"}(idioma), f7);
    // The label already carries the unit, so only the first two characters are kept: "60 Hz"
    // prints as "60". A shorter text prints whole.
    page.centre(10000, 11600, 2820, r.frequencia.left(2), f7);
}

void secaoAlturas(Page& page, const RelatorioSelecao& r, Idioma idioma)
{
    page.centre(1000, 4500, 3100, Texto{"SUCÇÃO", "SUCCIÓN"}(idioma), bold(9));
    page.centre(4500, 11600, 3100, Texto{"RECALQUE", "DESCARGA"}(idioma), bold(9));

    // Two choices combine here. The suction height exists only for the horizontal system, where
    // the mode picks between the entered and the manometric field. The discharge height and the
    // pressure exist only in calculated mode, where Submersivel reads the fields ending in 2 and
    // the other systems those ending in 1. Whatever is not set below keeps its dash.
    const bool calculada = r.modo == ModoRelatorio::Calculada;
    const bool submersivel = r.sistema == SistemaRelatorio::Submersivel;
    QString succao = "-", recalque = "-", pressao = "-";
    if (r.sistema == SistemaRelatorio::Horizontal)
        succao = removerZerosDecimais(calculada ? r.alturaSuccao : r.alturaManometricaSuccao);
    if (calculada) {
        recalque = removerZerosDecimais(submersivel ? r.alturaRecalque2 : r.alturaRecalque1);
        pressao = removerZerosDecimais(submersivel ? r.pressao2 : r.pressao1);
    }
    page.text(1050, 3420, comUnidade("Altura", " [", r.unidadeAltura), f7);
    page.centre(2150, 4450, 3420, succao, f7);
    page.text(4500, 3420, comUnidade("Altura", " [", r.unidadeAlturaRecalque), f7);
    page.centre(6000, 8380, 3420, recalque, f7);
    // The pressure unit follows the same choice of fields as the value, and is printed even when
    // the value is a dash.
    page.text(8430, 3420,
              comUnidade(Texto{"Pressão Disponível", "Presión Disponible"}(idioma), "  [",
                         submersivel ? r.unidadePressao2 : r.unidadePressao1),
              f7);
    page.centre(10750, 11600, 3420, pressao, f7);
}

void tabelaTubos(Page& page, const RelatorioSelecao& r, Idioma idioma)
{
    const bool poco = r.sistema == SistemaRelatorio::Submersa;
    struct Grupo {
        // The four edges of the group's three columns: material, diameter and length.
        double x[4];
        Texto rotulo;
        bool maiorQueZero; ///< else, any length but 0
    };
    // Group i describes r.tubos[i], so the order here is that of the pipes: suction first, then
    // the three stretches. For the well system the stretches are named by whether they lie inside
    // or outside the well.
    const Grupo grupos[]{
        {{1000, 2150, 3300, 4450}, {"Tubo", "Tubería"}, true},
        {{4450, 5240, 6000, 6830}, poco ? Texto{"Dentro Poço", "Dentro Pozo"} : same("Trecho 1"), true},
        {{6830, 7620, 8380, 9210}, poco ? Texto{"Fora Poço 1", "Fuera Pozo 1"} : same("Trecho 2"), false},
        {{9210, 10000, 10750, 11600}, poco ? Texto{"Fora Poço 2", "Fuera Pozo 2"} : same("Trecho 3"), false},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const Grupo& g = grupos[i];
        const TuboRelatorio& tubo = r.tubos[i];
        // The length is typed text, so it is normalised before its number is read. That number
        // only decides whether the pipe is shown; the cell below prints the text itself, without
        // its ending zeros.
        const double v = leadingNumber(normalizarNumeroDigitado(tubo.comprimento));
        const bool mostra = g.maiorQueZero ? v > 0 : v != 0;
        // Headings are printed for all four pipes. One that is not shown has dashes under
        // material, diameter and length alike.
        page.centre(g.x[0], g.x[1], 3720, "Material", f6);
        page.centre(g.x[0], g.x[1], 4020, g.rotulo(idioma), i == 0 ? f6 : bold(6));
        page.centre(g.x[0], g.x[1], 4320, mostra ? tubo.material : "-", f6);
        page.centre(g.x[1], g.x[2], 3720, Texto{"Diâmetro", "Diámetro"}(idioma), f6);
        page.centre(g.x[1], g.x[2], 4020, "( mm )", f6);
        page.centre(g.x[1], g.x[2], 4320, mostra ? tubo.diametro : "-", f6);
        page.centre(g.x[2], g.x[3], 3720, Texto{"Comprimento", "Largo"}(idioma), f6);
        page.centre(g.x[2], g.x[3], 4020, "( " + r.unidadeAltura + " )", f6);
        page.centre(g.x[2], g.x[3], 4320, mostra ? removerZerosDecimais(tubo.comprimento) : "-", f6);
    }
    // These two titles belong to the band from 4550 to 4850, which opens the fittings block just
    // below the pipe table.
    page.centre(1000, 4500, 4620, Texto{"CONEXÕES - SUCÇÃO", "CONEXIONES - SUCCIÓN"}(idioma), bold(8));
    page.centre(4500, 11600, 4620, Texto{"CONEXÕES - RECALQUE", "CONEXIONES - DESCARGA"}(idioma), bold(8));
}

void secaoPoco(Page& page, const RelatorioSelecao& r, Idioma idioma)
{
    // The positions in this section lie in the two rows between 10250 and 10850, which
    // paginaRelatorio rules only for the well system; on other pages the pump block starts at
    // 10350.
    page.text(1050, 10320, Texto{"Diâmetro Interno do Poço  [mm]", "Diámetro Interno del Pozo  [mm]"}(idioma),
              f7);
    page.centre(3300, 6250, 10320, removerZerosDecimais(r.diametroPoco), f7);
    page.text(6300, 10320,
              comUnidade(Texto{"Profundidade do Poço", "Profundidad del Pozo"}(idioma), "  [",
                         r.unidadeAlturaRecalque),
              f7);
    page.centre(8630, 11600, 10320, removerZerosDecimais(r.profundidadePoco), f7);

    page.text(1050, 10620,
              comUnidade(Texto{"Nível Estático", "Nivel Estático"}(idioma), "   [", r.unidadeNivel), f7);
    page.centre(2790, 4450, 10620, removerZerosDecimais(r.nivelEstatico), f7);
    page.text(4500, 10620,
              comUnidade(Texto{"Nível Dinâmico", "Nivel Dinámico"}(idioma), "   [", r.unidadeNivel), f7);
    page.centre(6250, inicioProfundidadeBomba, 10620, removerZerosDecimais(r.nivelDinamico), f7);
    page.text(
        inicioProfundidadeBomba + 50, 10620,
        comUnidade(Texto{"Profundidade da Bomba", "Profundidad de la Bomba"}(idioma), "   [", r.unidadeNivel),
        f7);
    page.centre(valorProfundidadeBomba, 11600, 10620, removerZerosDecimais(r.profundidadeBomba), f7);
}

/// The ruled frame and every text of the report page.
Page paginaRelatorio(const RelatorioSelecao& r)
{
    const Idioma idioma = r.moldura.idioma;
    const bool poco = r.sistema == SistemaRelatorio::Submersa;
    // The shift equals the two well rows of 300 each: the upper frame ends at 10850 instead of
    // 10250, and the pump block starts at 10950 instead of 10350, which keeps the gap of 100
    // between them.
    const double d = poco ? 600 : 0; // the pump block of the well report lies lower
    Page page;
    desenharMoldura(page, r.moldura);
    desenharFaixaRodape(page);
    imprimirRodapeTecnico(page, idioma, r.moldura.tecnico);
    page.outline(box(1000, 1850, 11600, poco ? 10850 : 10250));
    // The lower edge does not shift, so the well report has a pump block 600 shorter, 4410 high
    // against 5010.
    page.outline(box(1000, 10350 + d, 11600, 15360));
    page.outline(box(1000, 15460, 11600, 16060));

    // Installation, liquid and site.
    cinza(page, 1000, 11600, 1850, 2150);
    cinza(page, 1000, 2600, 2150, 2450);
    cinza(page, 6000, 8380, 2150, 2450);
    regua(page, 2450);
    verticais(page, {2600, 6000, 8380}, 2150, 2450);
    cinza(page, 1000, 1700, 2450, 2750);
    cinza(page, 4450, 7620, 2450, 2750);
    cinza(page, 8380, 10750, 2450, 2750);
    regua(page, 2750);
    verticais(page, {1700, 7620, 10750, 4450, 8380}, 2450, 2750);
    secaoInstalacao(page, r, idioma);

    // Duty.
    cinza(page, 1000, 2600, 2750, 3050);
    // The grey label cell must end where secaoVazao starts centring the value: 6830 for the well's
    // flow, 6000 for the total head.
    if (poco)
        cinza(page, 4450, 6830, 2750, 3050);
    else if (r.modoServico)
        cinza(page, 4450, 6000, 2750, 3050);
    cinza(page, 8380, 10000, 2750, 3050);
    regua(page, 3050);
    verticais(page, {8380, 10000}, 2750, 3050);
    if (!poco && !r.modoServico)
        verticais(page, {2600}, 2750, 3050);
    secaoVazao(page, r, idioma);

    // Sides, heights and pressure.
    cinza(page, 1000, 11600, 3050, 3350);
    verticais(page, {4450}, 3050, 3350);
    cinza(page, 1000, 2150, 3350, 3650);
    cinza(page, 4450, 6000, 3350, 3650);
    cinza(page, 8380, 10750, 3350, 3650);
    regua(page, 3650);
    verticais(page, {2150, 6000, 10750, 4450, 8380}, 3350, 3650);
    secaoAlturas(page, r, idioma);

    // Pipes: the well report's bars are thinner and lie left of their rules.
    cinza(page, 1000, 11600, 3650, 4250);
    regua(page, 4550);
    regua(page, 4250);
    verticais(page, {4450, 2150, 3300, 6830, 5240, 6000, 9210, 7620, 8380, 10000, 10750}, 3650, 4550);
    if (poco) {
        barra(page, 6820, 6830, 3650, 4550);
        barra(page, 9200, 9210, 3650, 4550);
    } else {
        barra(page, 6830, 6860, 3650, 4550);
        barra(page, 9210, 9240, 3650, 4550);
    }
    cinza(page, 1000, 11600, 4550, 4850);
    verticais(page, {4450}, 4550, 4850);
    tabelaTubos(page, r, idioma);

    // Fittings.
    cinza(page, 1000, 11600, 4850, 5750);
    cinza(page, 1000, 2790, 5750, 10250);
    cinza(page, 4450, 6250, 5750, 10250);
    // The three sets of vertical rules start lower and lower, following the header. From 4850 they
    // part the groups, from 5150 the diameter from the quantities, and from 5450 PVC from metal. A
    // group title therefore spans its three columns, and the quantity heading spans two.
    verticais(page, {2790, 4450, 6250, 8030, 9810}, 4850, 10250);
    verticais(page, {3300, 6850, 8630, 10410}, 5150, 10250);
    verticais(page, {3875, 7450, 9230, 11010}, 5450, 10250);
    // The header rules skip the component columns, so the cell with the word "Componentes" stays
    // undivided.
    for (double y : {5150, 5450}) {
        regua(page, y, 2790, 4450);
        regua(page, y, 6250, 11600);
    }
    // Fourteen rules make the fifteen rows. The last is at 9950, and the bottom of row 15, at
    // 10250, is closed by the outer frame or, in the well report, by the rule drawn below.
    for (int k = 1; k < 15; ++k)
        regua(page, 5750 + 300 * k);
    const Texto titulos[]{{"Tubo", "Tubería"},
                          poco ? Texto{"Dentro do Poço", "Dentro del Pozo"} : same("Trecho 1"),
                          poco ? Texto{"Fora do Poço 1", "Fuera del Pozo 1"} : same("Trecho 2"),
                          poco ? Texto{"Fora do Poço 2", "Fuera del Pozo 2"} : same("Trecho 3")};
    // The same index selects the pipe, its title and its column group, so all three follow the
    // order of r.tubos.
    for (std::size_t tubo = 0; tubo < 4; ++tubo)
        tabelaConexoes(page, idioma, tubo, r.tubos[tubo], titulos[tubo]);

    if (poco) {
        regua(page, 10250);
        regua(page, 10550);
        cinza(page, 1000, 3300, 10250, 10550);
        cinza(page, 6250, 8630, 10250, 10550);
        cinza(page, 1000, 2790, 10550, 10850);
        cinza(page, 4450, 6250, 10550, 10850);
        cinza(page, inicioProfundidadeBomba, valorProfundidadeBomba, 10550, 10850);
        secaoPoco(page, r, idioma);
    }

    // Pumps.
    const double divisao = poco ? 13500 : 13155;
    // The pump header is 900 high: 300 for the title and 600 for the column headings, which end at
    // 11250 plus the shift.
    cinza(page, 1000, 11600, 10350 + d, 11250 + d);
    regua(page, 10650 + d);
    regua(page, 11250 + d);
    verticais(page, {2530, 3750, 6690, 7960, 9230}, 10650 + d, 15360);
    // The column from 3750 to 6690 has an upper heading over two narrower columns, so their
    // dividing rule starts 300 below the others, at the short horizontal rule drawn next.
    verticais(page, {5120}, 10950 + d, 15360);
    regua(page, 10950 + d, 3750, 6690);
    regua(page, divisao);
    page.centre(a4::left, a4::right, 10420 + d,
                Texto{"ESPECIFICAÇÃO DA MOTOBOMBA VARNHOLT PARA O SISTEMA PROPOSTO",
                      "ESPECIFICACIÓN DE LA MOTOBOMBA VARNHOLT PARA EL SISTEMA PROPUESTO"}(idioma),
                bold(9));
    const double esquerdaFoto = r.sistema == SistemaRelatorio::Horizontal ? 9400 : 9500;
    // The header places shift by d, but the two pump rows have figures of their own, because they
    // are squeezed between a lower header and a fixed bottom edge. In the well report the first
    // row's line drops by 600, from 12100 to 12700, and the second's by only 195, from 14105 to
    // 14300. Both photo cells meet at divisao, the rule between the pumps.
    const LayoutTabelaBombas layout{
        .cabecalho = 10900 + d,
        .cabecalhoSuperior = 10720 + d,
        .cabecalhoInferior = 11020 + d,
        .linhas = {poco ? 12700.0 : 12100.0, poco ? 14300.0 : 14105.0},
        .topoFotos = {poco ? 12000.0 : 11600.0, poco ? 13800.0 : 13550.0},
        .esquerdaFoto = esquerdaFoto,
        .celulasFoto = {box(9230, 11250 + d, 11600, divisao), box(9230, divisao, 11600, 15360)}};
    imprimirTabelaBombas(page, idioma, layout, r.bombas);

    page.centre(a4::left, a4::right, 15550,
                Texto{"Atenção: Estas informações são meramente teórico orientativas.",
                      "Estas informaciones son meramente teórico-orientadoras."}(idioma),
                f8, vermelho);
    page.centre(a4::left, a4::right, 15800, confirmacaoPorTecnico(idioma), f8, vermelho);
    return page;
}

} // namespace

// Sums the quantities of one pipe's fittings by type and material, for the side the pipe is on.
// Repeated items add up: two PVC entries of an admitted type with 2 and 3 give 5. An empty list
// leaves every total at its initial value. The result is indexed by the Conexao value, so
// tiposConexao must have one entry per type, in the order of the enumeration.
std::array<TotalConexao, std::size(tiposConexao)> totaisConexoes(const std::vector<ItemConexao>& lista,
                                                                 LadoTrecho lado)
{
    std::array<TotalConexao, std::size(tiposConexao)> totais{};
    for (const ItemConexao& item : lista) {
        // There are only two columns to fill, so every material other than PVC is counted as
        // metal.
        const bool pvc = item.peca.material == TipoMaterial::PVC;
        // An item is left out when its type is not admitted on this side, or when it is PVC and
        // its type has no PVC version in tiposConexao. It is dropped, not moved to the metal
        // column.
        if (!admiteConexao(lado, item.peca.tipo) || (pvc && !tiposConexao[std::size_t(item.peca.tipo)].pvc))
            continue;
        TotalConexao& total = totais[std::size_t(item.peca.tipo)];
        (pvc ? total.pvc : total.metal) += item.quantidade;
    }
    return totais;
}

// Puts the cover before the report page, each only if its flag is set; with neither, the document
// stays empty.
Document relatorioSelecao(const RelatorioSelecao& relatorio)
{
    Document document;
    if (relatorio.capa)
        document.push_back(capa(relatorio.moldura, {tituloSelecao(relatorio.moldura.idioma)}));
    if (relatorio.relatorio)
        document.push_back(paginaRelatorio(relatorio));
    // No text of a page runs into the rules of its cell.
    return textosEntreRegras(std::move(document));
}

} // namespace zirn
