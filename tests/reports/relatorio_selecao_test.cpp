/*
 * Checks the pump selection report, for a surface installation and for a well, mostly by where
 * each text lands on the page. The record from superficie is adjusted per test and handed to
 * relatorioSelecao; cells are then found by their text, through only, or by their exact edges. The
 * expected coordinates are literal, so moving a column or row in the layout means updating them
 * here. The well test also writes both variants to PDF, and the last test calls textoPotenciaMotor
 * directly, without a page.
 */
#include "base/line_file.h"
#include "reports/painting.h"
#include "reports/relatorio_selecao.h"
#include "rotulos.h"
#include "support/pdf.h"
#include "support/sample_data.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zirn::test {

namespace {

// Kind and material form the inner pair of braces and the quantity stands beside them, so two
// entries may share kind and material and still be separate items to add up.
ItemConexao item(Conexao tipo, TipoMaterial material, double quantidade)
{
    return {{tipo, material}, quantidade};
}

// Returns a surface installation with a cover, so the report proper is the second page. The four
// pipe slots are filled to reach different cases: repeated fittings in the first two, a foot valve
// (VPC) and a pipe exit (SC) on both the suction and the discharge side, a length of 0 in the
// third, and a negative length with no diameter in the fourth.
RelatorioSelecao superficie(Idioma idioma = Idioma::Portugues)
{
    RelatorioSelecao r{
        .moldura = {.layout = LayoutMoldura::Selecao,
                    .idioma = idioma,
                    .projeto = {"PROJETO 0001", "GENÉRICO", "(00) 0000-0000"},
                    .tecnico = {"Ana Lima", "(11) 4444-0000"}},
        .capa = true,
        .textoModo = "Calculada",
        .tipoAgua = "Água Limpa",
        .solidos = "até 5",
        .cidade = "Campinas",
        .altitude = "680,00",
        .unidadeAltitude = "m",
        .temperatura = "35,50",
        .vazao = "12,50",
        .unidadeVazao = "m³/h",
        .frequencia = "60 Hz",
        .alturaManometrica = 25.4,
        .unidadeAltura = "metros",
        .unidadeAlturaRecalque = "metros",
        .alturaSuccao = "3,20",
        .alturaRecalque1 = "20",
        .pressao1 = "2,5",
        .unidadePressao1 = "kgf/cm²",
        .tubos = {{{"PVC",
                    "50",
                    "6,00",
                    {item(Conexao::C90, TipoMaterial::PVC, 2), item(Conexao::C90, TipoMaterial::PVC, 1),
                     item(Conexao::C90, TipoMaterial::Metal, 1), item(Conexao::VPC, TipoMaterial::Metal, 1),
                     item(Conexao::SC, TipoMaterial::PVC, 1)}},
                   {"METAL",
                    "40",
                    "25,50",
                    {item(Conexao::SC, TipoMaterial::Metal, 3), item(Conexao::SC, TipoMaterial::Metal, 4),
                     item(Conexao::VPC, TipoMaterial::Metal, 1)}},
                   {"PVC", "32", "0", {}},
                   {"PVC", "", "-5", {}}}},
    };
    // The last value is the photo; its pixels start uninitialised, so it is filled before use.
    r.bombas[0] = {"BC-21 R 1/2", "3", "1 1/4", "1", "-", "X", QImage(120, 90, QImage::Format_RGB32)};
    r.bombas[0].foto.fill(Qt::blue);
    return r;
}

// Finds a text that must occur once on the page. The count check does not stop the test: with no
// match an empty cell is returned, so the caller's own comparison runs on defaults instead of
// reading the front of an empty list; with several, the first is returned after the failure is
// recorded.
Cell only(const Page& page, const QString& text)
{
    const auto cells = page.cellsWith(text);
    EXPECT_EQ(cells.size(), 1u) << text.toStdString();
    return cells.empty() ? Cell{} : cells.front();
}

} // namespace

TEST(RelatorioSelecao, TheSurfaceReportPrintsTheInstallationAsTyped)
{
    const Document document = relatorioSelecao(superficie());
    // Ends the test if a page is missing, since both are indexed below.
    ASSERT_EQ(document.size(), 2u);
    EXPECT_EQ(only(document[0], "SELEÇÃO DE MOTOBOMBAS VARNHOLT").top, 8500);
    const Page& page = document[1];
    EXPECT_EQ(only(page, "INFORMAÇÕES TÉCNICAS DAS INSTALAÇÕES ( SELEÇÃO CALCULADA )").top, 1900);
    // Typed as "680,00" and looked up as "680": the lookup by text checks the trimming, the centre
    // checks the column.
    EXPECT_EQ(only(page, "680").box.center().x(), 8000);
    EXPECT_EQ(only(page, "35,5").box.center().x(), 11175);
    const Cell vazao = only(page, "12,5");
    EXPECT_EQ(vazao.box.center().x(), 5490); // one open cell without service mode
    EXPECT_TRUE(vazao.font.bold);
    // Typed as "60 Hz"; only the number goes into the cell, the unit stands in the label.
    EXPECT_EQ(only(page, "60").top, 2820);
    EXPECT_EQ(only(page, "3,2").box.center().x(), 3300); // the suction height, trimmed
    EXPECT_EQ(only(page, "Pressão Disponível  [kgf/cm²]").top, 3420);
    EXPECT_EQ(only(page, "25,5").box.center().x(), 6415);
    // Stretch 2 has a length of 0, stretch 3 a negative one, which the rule lets through.
    EXPECT_EQ(only(page, "-5").box.center().x(), 11175);
    EXPECT_TRUE(page.texts().contains("Atenção: Estas informações são meramente teórico orientativas."));
    // The total head belongs to service mode, which this record leaves off;
    // ServiceModeAddsTheTotalHead covers the other case.
    EXPECT_TRUE(page.cellsWith("A.M.T.  [metros]").empty());
}

TEST(RelatorioSelecao, FittingsAddUpByKindMaterialAndSide)
{
    const Page page = relatorioSelecao(superficie())[1];
    // Looks a cell up by its exact left, right and top, because figures such as "1" or "-" repeat
    // all over the lists. With no such cell it returns "?", which no expectation matches. Both
    // returns have to be QString for the lambda's type to be deduced.
    const auto at = [&](double x1, double x2, double y) {
        for (const PageItem& item : page.items())
            if (const auto* cell = std::get_if<Cell>(&item);
                cell && cell->top == y && cell->box.left() == x1 && cell->box.right() == x2)
                return cell->text;
        return QString("?");
    };
    // Suction row 2, the 90° bend: its diameter, 3 in PVC, 1 in metal.
    EXPECT_EQ(at(2790, 3300, 6120), "50");
    // Two separate entries, 2 and 1, add up to 3; the metal bend is kept apart in the next column.
    // Rows start at 5820 and are 300 apart, so row 2 is at 6120 and row 13 at 5820 + 12 × 300 =
    // 9420.
    EXPECT_EQ(at(3300, 3875, 6120), "3");
    EXPECT_EQ(at(3875, 4450, 6120), "1");
    // Row 13, the foot valve, counts on the suction side only; the pipe exit only on the discharge side.
    EXPECT_EQ(at(3875, 4450, 9420), "1");
    // Pipe exits in metal on the discharge side, 3 + 4 = 7, in row 9: 5820 + 8 × 300 = 8220.
    EXPECT_EQ(at(7450, 8030, 8220), "7");
    EXPECT_EQ(at(6250, 6850, 8220), "40");
    // The second pipe does hold a foot valve, yet on the discharge side its row shows a dash, even
    // for the diameter.
    EXPECT_EQ(at(6250, 6850, 9420), "-");
    // A fitting that was not entered keeps its row and prints a dash.
    EXPECT_EQ(at(2790, 3300, 5820), "-");
    EXPECT_EQ(only(page, "Válvula de pé com crivo").box.left(), 1050);
    EXPECT_EQ(only(page, "Saída de Canalização").top, 8220);
}

/// The installation, site, duty and height rows: each label on its grey box, its figure in the white cell
/// beside it, level with it.
TEST(RelatorioSelecao, EachFigureOfTheInstallationStandsBesideItsLabel)
{
    const Page page = relatorioSelecao(superficie()).at(1);
    // Number-like values appear trimmed, "35,50" as "35,5", while "até 5" passes through as text.
    // The blanks inside and after the labels are part of them.
    const std::pair<const char*, const char*> linhas[]{
        {"Tipo de Líquido", "Água Limpa"},
        {"Diâmetro dos Sólidos [mm] ", "até 5"},
        {"Cidade", "Campinas"},
        {"Altitude em Relação ao Nível do Mar [m]", "680"},
        {"Maior Temperatura da Água [°C]", "35,5"},
        {"Vazão   [m³/h]", "12,5"},
        {"Frequência [Hz]", "60"},
        {"Pressão Disponível  [kgf/cm²]", "2,5"},
    };
    for (const auto& [rotulo, valor] : linhas)
        impressoNaLinha(page, QString::fromUtf8(rotulo), QString::fromUtf8(valor), false);
}

/// Each figure of the pipes table, and each row of the fittings lists, name and figures, stands in a cell of
/// its own: ruled above and below, a row's height (300) apart, and at both sides of its column, as does the
/// pump's row below them, in the surface report and in the well report.
TEST(RelatorioSelecao, EveryRowOfThePipesFittingsAndPumpsStandsInRuledCells)
{
    for (const SistemaRelatorio sistema : {SistemaRelatorio::Horizontal, SistemaRelatorio::Submersa}) {
        SCOPED_TRACE(static_cast<int>(sistema));
        RelatorioSelecao r = superficie();
        r.sistema = sistema;
        const Page page = relatorioSelecao(r).at(1);
        // Counts the cells examined, so the loop cannot pass merely because its filter matched too
        // few.
        int textos = 0;
        for (const PageItem& item : page.items())
            if (const auto* cell = std::get_if<Cell>(&item);
                cell && !cell->text.isEmpty() &&
                (cell->top == 4320 || (cell->top > 5750 && cell->top < 10250))) {
                ++textos;
                EXPECT_TRUE(fechadaPorRegras(page, *cell, 300 + 1))
                    << cell->text.toStdString() << " at " << cell->box.left() << ", " << cell->top;
            }
        // Three figures of each of the four pipes, but the last one's diameter, left empty; 15 rows of three
        // figures in each of the four lists, and the names of the suction's and the discharge's 15 rows.
        EXPECT_EQ(textos, 4 * 3 - 1 + 4 * 15 * 3 + 2 * 15) << "every text counted";
        // The pump's row below them, framed alike.
        for (const char* texto : {"BC-21 R 1/2", "3", "1 1/4", "X"}) {
            // One enclosed match is enough: "3", for instance, also stands in the fittings lists,
            // so only cells below 10350 are considered.
            bool fechada = false;
            for (const Cell& cell : page.cellsWith(texto))
                fechada |= cell.top > 10350 && fechadaPorRegras(page, cell, 1500);
            EXPECT_TRUE(fechada) << texto;
        }
    }
}

// The head is multiplied by the factor for its unit, 10 × 3.281 = 32.81. The flow's cell moves
// left, its centre going from 5490 to 3525, to make room for it.
TEST(RelatorioSelecao, ServiceModeAddsTheTotalHead)
{
    RelatorioSelecao r = superficie();
    r.modoServico = true;
    r.fatorAltura = 3.281;
    r.alturaManometrica = 10;
    const Page page = relatorioSelecao(r)[1];
    EXPECT_EQ(only(page, "32,81").box.center().x(), 7190);
    EXPECT_EQ(only(page, "12,5").box.center().x(), 3525);
}

// Without a cover the report is the only page. The well's own figures are added below the
// fittings, at 10320, which pushes the pump section's title down to 11020; the city, still set in
// the record, is not printed.
TEST(RelatorioSelecao, TheWellReportAddsTheWellAndLowersThePumps)
{
    RelatorioSelecao r = superficie(Idioma::Espanhol);
    r.capa = false;
    r.sistema = SistemaRelatorio::Submersa;
    r.vazaoPoco = "15,0";
    r.diametroPoco = "150";
    r.profundidadePoco = "80,0";
    r.nivelEstatico = "10";
    r.nivelDinamico = "30";
    r.profundidadeBomba = "45";
    r.unidadeNivel = "metros";
    // The photo is left out, so this slot has a null image, while the first keeps its photo from
    // superficie.
    r.bombas[1] = {"BHS-E3E12", "7,5", "-", "2", "-", "X"};
    const Document document = relatorioSelecao(r);
    ASSERT_EQ(document.size(), 1u);
    const Page& page = document[0];
    EXPECT_EQ(only(page, "15").box.center().x(), 7605);
    EXPECT_EQ(only(page, "Caudal del Pozo  [m³/h]").top, 2820);
    EXPECT_EQ(only(page, "80").top, 10320);
    EXPECT_EQ(only(page, "Profundidad de la Bomba   [metros]").box.left(), 8350);
    EXPECT_EQ(only(page, "ESPECIFICACIÓN DE LA MOTOBOMBA VARNHOLT PARA EL SISTEMA PROPUESTO").top, 11020);
    EXPECT_EQ(only(page, "Dentro Pozo").font, bold(6));
    EXPECT_EQ(only(page, "Dentro del Pozo").top, 4920);
    EXPECT_EQ(only(page, "BHS-E3E12").top, 14300);
    EXPECT_EQ(only(page, "7,5").top, 14300);
    EXPECT_EQ(only(page, "Estas informaciones son meramente teórico-orientadoras.").colour,
              QColor(255, 0, 0));
    EXPECT_TRUE(page.cellsWith("Campinas").empty());
    // Takes the first figure on the page, or an empty one if there is none, so that a missing
    // photo fails the comparison below instead of ending in a bad read.
    const Figure foto = [&] {
        for (const PageItem& item : page.items())
            if (const auto* figure = std::get_if<Figure>(&item))
                return *figure;
        return Figure{};
    }();
    EXPECT_EQ(foto.box.topLeft(), QPointF(9500, 12000));
    // Slot 2 has no photo: "-" in its picture cell.
    EXPECT_EQ(page.cellsWith("-").back().box.center().x(), 10415);

    QTemporaryDir dir;
    const QString path = dir.filePath("poco.pdf");
    must(writeFile(path, must(pdfOf(document, "poco"))));
    keepPdf(path, "selecao_poco");
    // Reuses the path, so the well's PDF has to be kept before this write replaces it. The text
    // check that follows therefore reads the surface report.
    must(writeFile(path, must(pdfOf(relatorioSelecao(superficie()), "superficie"))));
    keepPdf(path, "selecao_superficie");
    EXPECT_TRUE(textOfPdf(path).contains("CONEXÕES - SUCÇÃO"));
}

TEST(RelatorioSelecao, MotorPowersPrintAsNominalSizes)
{
    // Pairs of typed power and printed text. A decimal point or comma is accepted and printed as a
    // comma, sizes below 1 become fractions, and an empty power becomes a dash. The fractions also
    // match rounded input: 1/6 is 0.1667, typed as "0,17", and 1/3 is typed as "0,33".
    const std::pair<QString, QString> cases[]{{"0,5", "1/2"},
                                              {"0.5", "1/2"},
                                              {"1.5", "1,5"},
                                              {"7,5", "7,5"},
                                              {"0,17", "1/6"},
                                              {"50", "50"},
                                              {"2,5", "2,5"},
                                              {"60", "60"},
                                              {"6", "6"},
                                              {"0,50", "1/2"},
                                              {"", "-"},
                                              {"-", "-"},
                                              // Every nominal size.
                                              {"0,25", "1/4"},
                                              {"0,33", "1/3"},
                                              {"0,75", "3/4"},
                                              {"1", "1"},
                                              {"2", "2"},
                                              {"3", "3"},
                                              {"4", "4"},
                                              {"5", "5"},
                                              {"10", "10"},
                                              {"12,5", "12,5"},
                                              {"15", "15"},
                                              {"20", "20"},
                                              {"25", "25"},
                                              {"30", "30"},
                                              {"40", "40"}};
    for (const auto& [potencia, texto] : cases)
        EXPECT_EQ(textoPotenciaMotor(potencia), texto) << potencia.toStdString();
}

} // namespace zirn::test
