#include "base/line_file.h"
#include "reports/painting.h"
#include "reports/tabela_curvas.h"
#include "support/pdf.h"
#include "support/sample_data.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zirn::test {

namespace {

/// Flows 0, 0.5, 1, ... with a repeated one at 2.
std::vector<PontoCurva> pontos(int quantos)
{
    std::vector<PontoCurva> result;
    for (int i = 0; i < quantos; ++i)
        result.push_back(
            {.vazao = 0.5 * i, .altura = 30 - 0.1 * i, .potencia = 2, .npsh = 1.5, .rendimento = 50});
    result.insert(result.begin() + 5, result[4]);
    return result;
}

DadosTabelaCurvas dados()
{
    return {.moldura = {.layout = LayoutMoldura::Tabela,
                        .projeto = {"Projeto 001", "GENÉRICO", "(00) 0000-0000"},
                        .tecnico = {"Ana Lima", "(11) 4444-0000"},
                        .espacoRodape = false},
            .capa = true,
            .modelo = "BC-21 R 1/2",
            .frequencia = "60 Hz",
            .rotacao = "3500",
            .potencia = "3,00",
            .rotor = "118,50",
            .bocalSuccao = "1",
            .bocalRecalque = "3/4",
            .bocalRetorno = "-"};
}

} // namespace

TEST(TabelaCurvas, RowsRunOverNumberedPagesWithEveryFourthGrey)
{
    DadosTabelaCurvas d = dados();
    d.pontos = pontos(101); // the first at flow 0 and the repeat are left out: 100 rows
    const Document document = tabelaCurvas(d);
    ASSERT_EQ(document.size(), 4u); // the cover, then 39 + 49 + 12 rows
    EXPECT_TRUE(document[0].texts().contains("CURVAS CARACTERÍSTICAS"));
    EXPECT_TRUE(document[0].texts().contains("Técnico:Ana Lima"));
    EXPECT_FALSE(document[0].texts().contains("- 1 -"));
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(document[page].cellsWith(QString("- %1 -").arg(page)).size(), 1u);

    // The catalogue title is bold on the document's first page only, here the cover.
    const QString titulo = "DIMENSIONAMENTO ATRAVÉS DO CATÁLOGO VARNHOLT 5.0";
    ASSERT_EQ(document[0].cellsWith(titulo).size(), 1u);
    EXPECT_EQ(document[0].cellsWith(titulo).front().font, bold(12));
    const Page& primeira = document[1];
    ASSERT_EQ(primeira.cellsWith(titulo).size(), 1u);
    EXPECT_EQ(primeira.cellsWith(titulo).front().font, Font{12});
    // The model's row: its label on the grey box, the model beside it.
    ASSERT_EQ(primeira.cellsWith("Modelo").size(), 1u);
    EXPECT_EQ(primeira.cellsWith("Modelo").front().top, primeira.cellsWith("BC-21 R 1/2").front().top);
    EXPECT_EQ(primeira.cellsWith("60").size(), 1u);
    EXPECT_EQ(primeira.cellsWith("118,5").size(), 1u);
    EXPECT_EQ(primeira.cellsWith("3").size(), 1u);
    const Cell first = primeira.cellsWith("0,50").front(); // 0.5 m³/h, the first row
    EXPECT_EQ(first.top, 4420);
    EXPECT_EQ(first.box.center().x(), 1407.5);
    EXPECT_EQ(primeira.cellsWith("2,20").size(), 1u);      // 0.5 × 4.403
    EXPECT_EQ(primeira.cellsWith("2,00").size(), 39u + 1); // the power of every row, and the flow 2 once
    EXPECT_EQ(primeira.cellsWith("1,47").size(), 39u);     // 2 cv in kW

    const auto greys = [](const Page& page) {
        std::vector<double> tops;
        for (const PageItem& item : page.items())
            if (const auto* cell = std::get_if<Cell>(&item); cell && cell->fill && cell->box.height() == 300)
                tops.push_back(cell->box.top());
        return tops;
    };
    EXPECT_EQ(greys(primeira).front(), 4370 + 900);
    EXPECT_EQ(greys(primeira).size(), 9u);     // rows 4 to 36
    EXPECT_EQ(greys(document[2]).size(), 12u); // rows 4 to 48
    EXPECT_EQ(greys(document[2]).front(), 1270 + 900);
    EXPECT_TRUE(document[2].cellsWith("DIMENSIONAMENTO ATRAVÉS DO CATÁLOGO VARNHOLT 5.0").empty());
    EXPECT_EQ(document[2].cellsWith("REPRESENTAÇÃO NUMÉRICA DAS CURVAS").front().top, 410);
}

/// Every column of a row in its own unit, by hand: flow × 4.403 gal/min; head and NPSH × 3.281 ft,
/// × 1.42248 PSI, × 0.1 kgf/cm²; power × 0.736 kW; two decimals, three for a jet pump, whose run prints no
/// power, NPSH or efficiency.
TEST(TabelaCurvas, EachColumnOfARowPrintsItsFigureInItsUnit)
{
    /// The texts of the first row of the first table page, left to right.
    const auto primeiraLinha = [](const Page& page) {
        std::vector<Cell> cells;
        for (const PageItem& item : page.items())
            if (const auto* cell = std::get_if<Cell>(&item); cell && cell->top == 4420)
                cells.push_back(*cell);
        std::ranges::sort(cells, {}, [](const Cell& c) { return c.box.center().x(); });
        QStringList texts;
        for (const Cell& c : cells)
            texts << c.text;
        return texts;
    };
    DadosTabelaCurvas d = dados();
    d.capa = false;
    d.pontos = {{.vazao = 3.5, .altura = 31.7, .potencia = 2.6, .npsh = 4.3, .rendimento = 61.4}};
    EXPECT_EQ(primeiraLinha(tabelaCurvas(d).at(0)),
              (QStringList{"3,50",   // m³/h
                           "15,41",  // 15.4105 gal/min
                           "31,70",  // m
                           "104,01", // 104.0077 ft
                           "45,09",  // 45.092616 PSI
                           "3,17",   // kgf/cm²
                           "2,60",   // cv
                           "1,91",   // 1.9136 kW
                           "4,30",   // NPSH, m
                           "14,11",  // 14.1083 ft
                           "6,12",   // 6.116664 PSI
                           "0,43",   // kgf/cm²
                           "61,40"}));
    d.pontos.clear();
    d.profundidades = {{{.vazao = 1.3, .altura = 12.4}}};
    EXPECT_EQ(primeiraLinha(tabelaCurvas(d).at(0)),
              (QStringList{"1,300", "5,724",   // 5.7239 gal/min
                           "12,400", "40,684", // 40.6844 ft
                           "17,639",           // 17.638752 PSI
                           "1,240", "-", "-", "-", "-", "-", "-", "-"}));
}

TEST(TabelaCurvas, APumpWithoutPowerCurvesPrintsDashes)
{
    DadosTabelaCurvas d = dados();
    d.capa = false;
    d.temCurvaPotencia = false;
    d.pontos = {{.vazao = 1, .altura = 20}};
    const Document document = tabelaCurvas(d);
    ASSERT_EQ(document.size(), 1u);
    // Without a cover, the first table page is the document's first: its catalogue title is bold.
    ASSERT_EQ(document[0].cellsWith("DIMENSIONAMENTO ATRAVÉS DO CATÁLOGO VARNHOLT 5.0").size(), 1u);
    EXPECT_EQ(document[0].cellsWith("DIMENSIONAMENTO ATRAVÉS DO CATÁLOGO VARNHOLT 5.0").front().font,
              bold(12));
    EXPECT_EQ(document[0].cellsWith("-").size(), 3u + 1); // columns 7, 8, 13, and the return nozzle
}

TEST(TabelaCurvas, AModelWithoutAnNpshCurvePrintsNoNpshAndSaysWhyAboveTheTable)
{
    struct Caso {
        Idioma idioma;
        QString aviso;
    };
    const Caso casos[]{{Idioma::Portugues, "O catálogo não traz a curva de NPSH deste modelo."},
                       {Idioma::Espanhol, "El catálogo no trae la curva de NPSH de este modelo."}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.aviso.toStdString());
        DadosTabelaCurvas d = dados();
        d.capa = false;
        d.moldura.idioma = caso.idioma;
        d.temCurvaNpsh = false;
        // The sampling leaves a required NPSH of 0 where the catalogue gives no curve; 45 rows, two pages.
        d.pontos = pontos(46);
        for (PontoCurva& p : d.pontos)
            p.npsh = 0;
        const Document document = tabelaCurvas(d);
        ASSERT_EQ(document.size(), 2u);
        for (const Page& page : document) {
            EXPECT_TRUE(page.cellsWith("0,00").empty());
            for (const Cell& cell : page.cellsWith("2,00")) // each row's power, in 7490..10690 nowhere
                EXPECT_LT(cell.box.center().x(), 7490);
        }
        // Four dashes in a row's NPSH columns, one in the return nozzle's cell: 39 rows, then 6.
        EXPECT_EQ(document[0].cellsWith("-").size(), 4u * 39 + 1);
        EXPECT_EQ(document[1].cellsWith("-").size(), 4u * 6);
        for (const Cell& dash : document[1].cellsWith("-")) {
            EXPECT_GT(dash.box.center().x(), 7490);
            EXPECT_LT(dash.box.center().x(), 10690);
        }
        // The window's words, once, between the nozzle row (to 3100) and the title band (from 3450).
        const std::vector<Cell> avisos = document[0].cellsWith(caso.aviso);
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_GT(avisos.front().box.top(), 3100);
        EXPECT_LT(avisos.front().box.bottom(), 3450);
        EXPECT_GE(avisos.front().box.left(), 1000);
        EXPECT_LE(avisos.front().box.right(), 11600);
        EXPECT_TRUE(document[1].cellsWith(caso.aviso).empty());
    }
}

TEST(TabelaCurvas, ARepeatedFlowIsLeftOutAndOneARoundingApartPrints)
{
    // A flow equal to the row before it is left out, and a first flow of 0 with it; one that differs only
    // past the decimals printed makes a row of its own, with the same text: 1,35 and 1,3500004 m³/h both
    // print "1,35", 0,004 prints "0,00". A jet pump's flows print three decimals: 1,2346 and 1,23461 both
    // "1,235".
    struct Caso {
        bool jato;
        std::vector<double> vazoes;
        std::vector<QString> linhas; ///< the flow column, in order
    };
    const Caso casos[]{{false, {0, 0.004, 1.35, 1.35, 1.3500004, 1.6, 1.6}, {"0,00", "1,35", "1,35", "1,60"}},
                       {false, {0.004, 0.006, 0.0061, 0.0061}, {"0,00", "0,01", "0,01"}},
                       {true, {1.2344, 1.2346, 1.23461, 1.23461}, {"1,234", "1,235", "1,235"}}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linhas.front().toStdString());
        DadosTabelaCurvas d = dados();
        d.capa = false;
        std::vector<PontoCurva> pontos;
        for (double q : caso.vazoes)
            pontos.push_back({.vazao = q, .altura = 33.76, .potencia = 0.75, .npsh = 1, .rendimento = 40});
        if (caso.jato)
            d.profundidades.push_back(pontos);
        else
            d.pontos = pontos;
        const Document document = tabelaCurvas(d);
        ASSERT_EQ(document.size(), 1u);
        std::vector<QString> primeiraColuna;
        for (const Cell& cell : document[0].cellsWith(caso.jato ? "33,760" : "33,76"))
            if (cell.box.center().x() < 3445) // the head in m c.a., column 3: one a row
                for (const PageItem& item : document[0].items())
                    if (const auto* c = std::get_if<Cell>(&item);
                        c && c->top == cell.top && c->box.center().x() < 1815)
                        primeiraColuna.push_back(c->text);
        EXPECT_EQ(primeiraColuna, caso.linhas);
    }
}

TEST(TabelaCurvas, AJetPumpGetsARunForEachDepth)
{
    DadosTabelaCurvas d = dados();
    d.capa = false;
    d.moldura.idioma = Idioma::Espanhol;
    for (int k = 1; k <= 5; ++k)
        d.profundidades.push_back({{.vazao = 1.2345, .altura = 10.0 * k}});
    const Document document = tabelaCurvas(d);
    ASSERT_EQ(document.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(document[k].cellsWith(QString::number(2 * (k + 1))).size(), 1u);
        EXPECT_EQ(document[k].cellsWith(QString("- %1 -").arg(k + 1)).size(), 1u);
        EXPECT_EQ(document[k].cellsWith("-").size(), 7u + 1);
        EXPECT_EQ(document[k].cellsWith("1,235").size(), 1u);
        EXPECT_EQ(document[k].cellsWith("Caudal").size(), 1u);
    }
    EXPECT_EQ(document[0].cellsWith("DIMENSIONAMIENTO A TRAVÉS DEL CATÁLOGO VARNHOLT 5.0").size(), 1u);
    EXPECT_TRUE(document[1].cellsWith("DIMENSIONAMIENTO A TRAVÉS DEL CATÁLOGO VARNHOLT 5.0").empty());

    QTemporaryDir dir;
    const QString path = dir.filePath("tabelas.pdf");
    d.pontos = pontos(60);
    d.profundidades.clear();
    d.capa = true;
    must(writeFile(path, must(pdfOf(tabelaCurvas(d), "tabelas"))));
    keepPdf(path, "tabelas");
    EXPECT_EQ(pagesOfPdf(path), 3);
    EXPECT_TRUE(textOfPdf(path).contains("REPRESENTACIÓN NUMÉRICA DE LAS CURVAS"));
}

} // namespace zirn::test
