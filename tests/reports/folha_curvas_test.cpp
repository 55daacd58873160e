/*
 * Checks the printed curve sheet in three steps: where the chart frames go, what the header and
 * technical data say for each family, and what text survives in a finished PDF. Most tests build a
 * sheet from one shared sample record with no charts, vary the family or a few fields, and look
 * cells up by their text to compare position, font or colour. Only the last test joins the steps,
 * drawing charts in the frames, writing the PDF to a temporary folder and reading it back.
 * Positions are in page units measured from the top left, so a larger top is lower on the sheet.
 */
#include "base/line_file.h"
#include "reports/folha_curvas.h"
#include "reports/painting.h"
#include "support/pdf.h"
#include "support/sample_data.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zirn::test {

namespace {

using Faixas = std::array<std::array<double, 2>, 4>;

// Reduces each frame to its top and bottom, after checking that all share the same left and right
// edges. An absent frame stays {0, 0}, which is how the expected tables write a chart that is not
// printed.
Faixas faixas(const QuadrosFolha& quadros)
{
    Faixas result{};
    for (std::size_t i = 0; i < quadros.size(); ++i)
        if (quadros[i]) {
            EXPECT_EQ(quadros[i]->left(), 1000);
            EXPECT_EQ(quadros[i]->right(), 11600);
            result[i] = {quadros[i]->top(), quadros[i]->bottom()};
        }
    return result;
}

// The nozzle, power and speed texts differ from one another so that a lookup by text finds one
// cell. A new value that repeats another printed text would make `only` fail.
DadosFolhaCurvas dados(const QString& familia, const QString& modelo = "BC-21 R 1/2")
{
    return {.familia = familia,
            .projeto = "Projeto 001",
            .modelo = modelo,
            .frequencia = "60 Hz",
            .rotacao = "3100",
            .codigoProduto = "30211",
            .data = QDate(2026, 12, 28),
            .bocalSuccao = "1",
            .bocalRecalque = "3/4",
            .bocalRetorno = "1/2",
            .potencia = "0,37(0,5)",
            .rotor = "118"};
}

Cell only(const Page& page, const QString& text)
{
    const auto cells = page.cellsWith(text);
    // This does not stop the test: with no match an empty cell goes back and the caller's own
    // checks fail too, with several the first is used.
    EXPECT_EQ(cells.size(), 1u) << text.toStdString();
    return cells.empty() ? Cell{} : cells.front();
}

} // namespace

TEST(FolhaCurvas, EachSetOfChartsHasItsFrames)
{
    struct Case {
        std::array<bool, 4> graficos;
        const char* familia;
        bool potencia;
        // In the order of `graficos`, {0, 0} where no chart is ticked.
        Faixas esperadas;
    };
    // Frames in use lie 100 apart and the last ends at 16060 or 15460. FAM04 and FAM02 tick the
    // same two charts: without power the sheet ends 600 higher, and the first frame gives up all
    // of it (9900 to 9300) while the second keeps its height of 6060.
    const Case cases[]{
        {{1, 1, 1, 1}, "FAM01", true, {{{2150, 6880}, {6980, 9960}, {10060, 13040}, {13140, 16060}}}},
        {{1, 1, 0, 0}, "FAM04", true, {{{2150, 9900}, {10000, 16060}, {}, {}}}},
        {{1, 1, 0, 0}, "FAM02", false, {{{2150, 9300}, {9400, 15460}, {}, {}}}},
        {{0, 0, 0, 1}, "FAM10", true, {{{}, {}, {}, {2150, 16060}}}},
        {{1, 0, 1, 1}, "FAM05", true, {{{2150, 8900}, {}, {9000, 12480}, {12580, 16060}}}},
        {{1, 0, 0, 0}, "FAM11", false, {{{2150, 15460}, {}, {}, {}}}},
        {{1, 1, 1, 0}, "FAM17", true, {{{2150, 8900}, {9000, 12180}, {12280, 15460}, {}}}},
        // A set that the short table lacks prints just what was ticked.
        {{0, 1, 0, 0}, "FAM12", false, {{{}, {2150, 15460}, {}, {}}}},
        {{0, 0, 0, 0}, "FAM01", true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(faixas(disporQuadrosFolha(c.graficos, c.familia, c.potencia)), c.esperadas) << c.familia;
}

TEST(FolhaCurvas, TheHeaderShowsFrequencyOnlyForElectricPumps)
{
    const Page eletrica = folhaCurvas(dados("FAM01"), {});
    EXPECT_EQ(only(eletrica, "60 Hz").top, 450);
    EXPECT_EQ(only(eletrica, "3100 rpm").top, 860);
    EXPECT_EQ(only(eletrica, "Projeto 001").font, bold(18));
    EXPECT_EQ(only(eletrica, "28/12/2026").font, Font{6});
    EXPECT_EQ(only(eletrica, "MODELO  ").top, 450);

    const Page motor = folhaCurvas(dados("FAM11"), {});
    EXPECT_TRUE(motor.cellsWith("60 Hz").empty());
    // With no frequency line above it, the speed moves up from 860 to 640.
    EXPECT_EQ(only(motor, "3100 rpm").top, 640);
}

TEST(FolhaCurvas, TheTechnicalDataAndRemarksFollowTheFamily)
{
    const QString remark = "Obs:  -Curvas características conforme ISO 9906 anexo \"A\".";
    struct Case {
        const char* familia;
        const char* modelo;
        // Empty means not checked, not that the row must be absent.
        QString terceiraLinha; ///< the title of the third row, if any
        QString estagios;
        // Also tells whether the family is known: at 0 the nozzle title, the power and the remark
        // must all be missing. The others lie 50 below the last frame's end, 16060 or 15460.
        double observacoes; ///< 0 for none
    };
    // The stages come out of the model text: "B4TL-220-05" gives 5, without its leading zero, and
    // "BHS-E3E12" gives 12. Both FAM05 results match the eighth and ninth characters, the blank
    // dropped: "41" in "BMCX-20412A", "R" in "BMC-24 R 1".
    const Case cases[]{
        {"FAM01", "BC-21 R 1/2", "", "", 16110},
        {"FAM05", "BMCX-20412A", "Estágios / Etapas / Stages", "41", 16110},
        {"FAM05", "BMC-24 R 1", "Estágios / Etapas / Stages", "R", 16110},
        {"FAM10", "BHS-E3E12", "Estágios / Etapas / Stages", "12", 16110},
        {"FAM12", "B4T-L 22 3", "Estágios / Etapas / Stages", "3", 15510},
        {"FAM14", "B4TL-220-05", "Estágios / Etapas / Stages", "5", 15510},
        {"FAM15", "BM 5", "", "", 15510},
        {"FAM17", "BIE-9", "Submergência / Inmersión / Depth [m]", "", 15510},
        {"FAM99", "X", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.familia);
        const Page page = folhaCurvas(dados(c.familia, c.modelo), {});
        const QStringList texts = page.texts();
        const bool known = c.observacoes > 0;
        EXPECT_EQ(texts.contains("Sucção / Succión / Suction"), known);
        EXPECT_EQ(texts.contains("0,37(0,5)"), known);
        if (!c.terceiraLinha.isEmpty()) {
            EXPECT_EQ(only(page, c.terceiraLinha).top, 1840);
        }
        if (!c.estagios.isEmpty()) {
            const Cell estagios = only(page, c.estagios);
            EXPECT_EQ(estagios.top, 1840);
            EXPECT_EQ(estagios.colour, QColor(0, 0, 255));
        }
        if (known) {
            EXPECT_EQ(only(page, remark).top, c.observacoes);
        } else {
            EXPECT_TRUE(page.cellsWith(remark).empty());
        }
    }
}

TEST(FolhaCurvas, AJetPumpListsItsDepthsInTheirCurvesColours)
{
    const Page page = folhaCurvas(dados("FAM03"), {});
    const QString rotulos[]{"10", "8", "6", "4", "2"};
    const DadosFolhaCurvas d = dados("FAM03");
    for (int coluna = 0; coluna < 5; ++coluna) {
        const Cell cell = only(page, rotulos[coluna]);
        EXPECT_EQ(cell.box.center().x(), 7550 + 900 * coluna);
        // Labels run from deepest to shallowest but colours the other way: "10" is centred at 7550
        // with colour 4, "2" at 11150 with colour 0.
        EXPECT_EQ(cell.colour, d.coresProfundidade[4 - coluna]);
        EXPECT_TRUE(cell.font.bold);
    }
    // Each nozzle in its own row beside its name, in the outlined box of the technical data.
    for (const auto& [nome, bocal, topo] : {std::tuple{"Sucção / Succión / Suction", "1 ''", 1320.0},
                                            {"Recalque / Descarga / Discharge", "3/4 ''", 1590.0},
                                            {"Retorno / Retorno / Return", "1/2 ''", 1840.0}}) {
        EXPECT_EQ(only(page, QString::fromUtf8(nome)).top, topo) << nome;
        EXPECT_EQ(only(page, QString::fromUtf8(bocal)).top, topo) << bocal;
        EXPECT_EQ(only(page, QString::fromUtf8(bocal)).box.left(), 3710) << bocal;
    }
    // A rectangle's outline is a closed line of five points, the last back on the first, so points
    // 0 and 2 are opposite corners. Normalizing makes the starting corner irrelevant.
    bool contorno = false;
    for (const PageItem& item : page.items())
        if (const auto* linha = std::get_if<Polyline>(&item); linha && linha->points.size() == 5)
            contorno |= QRectF(linha->points[0], linha->points[2]).normalized() ==
                        QRectF(QPointF(1000, 1300), QPointF(11600, 2050));
    EXPECT_TRUE(contorno);
}

TEST(FolhaCurvas, ALoneDashForSuctionHasNoInchMark)
{
    DadosFolhaCurvas semSuccao = dados("FAM08");
    semSuccao.bocalSuccao = "-";
    semSuccao.bocalRecalque = "-";
    const Page page = folhaCurvas(semSuccao, {});
    // Suction alone drops the mark, and its bare dash starts 140 further right; the discharge dash
    // keeps both mark and place.
    EXPECT_EQ(only(page, "-").box.left(), 3850);
    EXPECT_EQ(only(page, "- ''").box.left(), 3710);
}

TEST(FolhaCurvas, TheSheetPrintsItsTextsAndCharts)
{
    Page grafico;
    const auto quadros = disporQuadrosFolha({1, 1, 1, 1}, "FAM01", true);
    for (const auto& quadro : quadros)
        if (quadro) {
            grafico.outline(*quadro);
            grafico.line(quadro->left() + 3000, quadro->bottom() - 800, quadro->right() - 120,
                         quadro->top() + 370, 4, QColor(0, 0, 255));
        }
    QTemporaryDir dir;
    const QString path = dir.filePath("folha.pdf");
    must(writeFile(path, must(pdfOf({folhaCurvas(dados("FAM05", "BMC-204 R 1"), {grafico})}, "folha"))));
    // Must come before the test ends, as the temporary folder is deleted with `dir`.
    keepPdf(path, "folha_curvas");
    const QString text = textOfPdf(path);
    EXPECT_TRUE(text.contains("Estágios / Etapas / Stages"));
    EXPECT_TRUE(text.contains("BMC-204 R 1"));
    EXPECT_TRUE(text.contains("Hidraulic performance according to ISO 9906 anex-A."));
}

} // namespace zirn::test
