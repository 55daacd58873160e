/*
 * Checks the pages of the curves windows as lists of drawn items, without printing them: the point
 * sheet, the capture page and the curve sheet's header. Each test fills a plain data struct or a
 * chart, has a page built from it and compares boxes, tops and fonts in twips. Crowding is judged
 * by cabeEntreRegras, which measures the texts in a band of the page against the rules around
 * them. The last test follows a screen chart as paginaDe scales it into the capture's picture.
 */
#include "reports/folha_pontos.h"

#include "charts/desenhar.h"
#include "reports/desenho_pagina.h"
#include "reports/folha_curvas.h"
#include "reports/painting.h"

#include "regras.h"
#include "support/sample_data.h"
#include "tabelas_ponto.h"

#include <gtest/gtest.h>

namespace zirn::test {

namespace {

// Finds the cell with this whole text and records a failure unless there is exactly one. The
// failure does not stop the test: with no match an empty Cell comes back, so later checks read
// defaults instead of a missing element.
Cell only(const Page& page, const QString& text)
{
    const auto cells = page.cellsWith(text);
    EXPECT_EQ(cells.size(), 1u) << text.toStdString();
    return cells.empty() ? Cell{} : cells.front();
}

} // namespace

TEST(FolhaPontos, EveryHeaderTextOfTheCurvesWindowsSheetsFitsItsCellForEveryPump)
{
    // The capture's strip, on the screen and on the paper; the point sheet's title; the curve sheet's
    // header, which is the same in both languages.
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
        for (const ModeloBomba& bomba : sampleCatalogue().bombas) {
            // The copy is needed because replace works in place and the pump is const; a text such
            // as 7.5 becomes 7,5.
            const QString potencia = QString(bomba.textoPotencia).replace('.', ',');
            const std::string onde = bomba.familia.toStdString() + " " + bomba.modelo.toStdString() +
                                     (idioma == Idioma::Portugues ? " pt" : " es");
            const DadosCaptura captura{.idioma = idioma,
                                       .rotuloSerie = idioma == Idioma::Portugues ? "Série" : "Serie",
                                       .rotuloModelo = "Modelo",
                                       .rotuloPotencia =
                                           idioma == Idioma::Portugues ? "Potência (cv)" : "Potencia (cv)",
                                       .serie = bomba.familia,
                                       .modelo = bomba.modelo,
                                       .potencia = potencia,
                                       .rotor = bomba.textoDiametroRotor};
            // The strip's band moves with the origin, so both bounds are offsets from its y.
            // cabeEntreRegras also fails when the band holds fewer than two texts, so a misplaced
            // band cannot pass unnoticed.
            for (const QPointF origem : {QPointF(0, 0), origemCaptura})
                cabeEntreRegras(folhaCaptura(captura, origem), origem.y() + 1080, origem.y() + 1575,
                                onde + " capture");
            const QString pontos = idioma == Idioma::Portugues ? "Pontos da Curva" : "Puntos de la Curva";
            cabeEntreRegras(folhaPontos({bomba.modelo, potencia, pontos, tabelas()}), 360, 975,
                            onde + " point sheet");
            if (idioma == Idioma::Portugues) {
                const DadosFolhaCurvas folha{.familia = bomba.tipo,
                                             .modelo = bomba.modelo,
                                             .frequencia = QString::number(bomba.frequenciaHz) + " Hz",
                                             .rotacao = bomba.rotacao,
                                             .codigoProduto = bomba.codigoProduto,
                                             .data = QDate(2026, 12, 29)};
                cabeEntreRegras(folhaCurvas(folha, {}), 350, 1200, onde + " curve sheet");
            }
        }
}

TEST(FolhaPontos, EachValueSitsInItsTableRow)
{
    const Page page = folhaPontos({"BC-21 R 1/2", "3", "Pontos da Curva", tabelas()});
    const Cell modelo = only(page, "BC-21 R 1/2  -  3 cv");
    // QRectF takes a width and a height, so this box runs from 1440 to 5175 across and from 360 to
    // 615 down.
    EXPECT_EQ(modelo.box, QRectF(1440, 360, 3735, 255));
    EXPECT_EQ(modelo.colour, QColor(255, 0, 0));
    EXPECT_EQ(only(page, "Pontos da Curva").box.top(), 720);

    struct Expected {
        QString text;
        double left, top;
    };
    // Every text here has to be unique on the page, because only() rejects a second match; PSI
    // stands there twice and is checked apart, below. Names and values start at 1560, units at
    // 3720.
    const Expected cells[]{{"Rotação", 1560, 1200}, {"rpm", 3720, 1680}, {"55,04", 1560, 3000},
                           {"0,21", 1560, 7080},    {"kW", 3720, 8400},  {"Eficiência", 1560, 8880},
                           {"56,7", 1560, 9360}};
    for (const auto& [text, left, top] : cells) {
        const Cell cell = only(page, text);
        EXPECT_EQ(cell.box.left(), left) << text.toStdString();
        EXPECT_EQ(cell.box.top(), top) << text.toStdString();
        EXPECT_EQ(cell.align, Align::Centre);
    }
    // The head's and the NPSH's
    ASSERT_EQ(page.cellsWith("PSI").size(), 2u);
    // Indexing relies on the size assertion before it, which ends the test otherwise. The second
    // unit is expected 2040 twips under the first, in the same column.
    EXPECT_EQ(page.cellsWith("PSI")[0].box.topLeft(), QPointF(3720, 4680));
    EXPECT_EQ(page.cellsWith("PSI")[1].box.topLeft(), QPointF(3720, 6720));
}

TEST(FolhaPontos, TheCaptureIsPrintedFromItsOriginWithTheHeadChart)
{
    DadosCaptura dados{.idioma = Idioma::Espanhol,
                       .rotuloSerie = "Serie",
                       .serie = "BC-21",
                       .modelo = "BC-21 R 1/2",
                       .potencia = "3",
                       .rotor = "118",
                       .tabelas = tabelas()};
    dados.grafico.line(quadroCaptura.left(), quadroCaptura.top(), quadroCaptura.right(),
                       quadroCaptura.bottom());
    const Page page = folhaCaptura(dados);
    EXPECT_EQ(only(page, "CATÁLOGO DE PRODUCTOS VARNHOLT 5.0").box.top(), 1000);
    EXPECT_EQ(only(page, "Curvas Características").box.top(), 1480);
    EXPECT_EQ(only(page, "Rotor (mm)").box.left(), 8960);
    EXPECT_EQ(only(page, "3500").box.topLeft(), QPointF(320, 3280));
    // The chart has to be the last thing drawn: std::get throws if the final item is not a
    // Polyline. Its first point is the diagonal's starting corner, the picture's top left as it
    // lands on the paper.
    const auto& last = std::get<Polyline>(page.items().back());
    EXPECT_EQ(last.points.front(), QPointF(2480, 2800));
}

TEST(FolhaPontos, ALongSeriesNameMovesTheModelsCaptionAndBoxAndPrintsAtTheStripsSize)
{
    const Font faixa{9.75};
    const DadosCaptura dados{.idioma = Idioma::Portugues,
                             .rotuloSerie = "Série",
                             .rotuloModelo = "Modelo",
                             .rotuloPotencia = "Potência (cv)",
                             .serie = "MT Multiestágio Turbodiesel",
                             .modelo = "MT-60 TD E4",
                             .potencia = "100",
                             .rotor = "0"};
    // Too long for its own cell of 1575 twips, short enough for the room the model's name leaves.
    ASSERT_GT(textWidth(dados.serie, faixa) + 60, 1575);
    for (const QPointF origem : {QPointF(0, 0), origemCaptura}) {
        const Page page = folhaCaptura(dados, origem);
        const Cell serie = only(page, dados.serie);
        const Cell modelo = only(page, dados.modelo);
        EXPECT_EQ(serie.font.points, faixa.points);
        EXPECT_EQ(modelo.font.points, faixa.points);
        // The caption's grey box, which starts at the rule after the series' name.
        const Cell legenda = only(page, "Modelo");
        // The box is found by geometry, as it has no text of its own: a filled, empty cell around
        // the caption's centre. It stays unset when none matches, and the assertion after the loop
        // stops the test before it is read.
        std::optional<QRectF> cinza;
        for (const PageItem& item : page.items())
            if (const auto* caixa = std::get_if<Cell>(&item); caixa && caixa->fill && caixa->text.isEmpty())
                if (caixa->box.contains(legenda.box.center()))
                    cinza = caixa->box;
        ASSERT_TRUE(cinza);
        EXPECT_GE(legenda.box.left(), cinza->left());
        EXPECT_LE(legenda.box.right(), cinza->right());
        // The series' name may run on past its own cell but must end 30 twips or more before the
        // grey box; the model's name starts at the box's right edge or beyond.
        EXPECT_LE(serie.box.left() + serie.inset + textWidth(dados.serie, faixa) + 30, cinza->left());
        EXPECT_GE(modelo.box.left() + modelo.inset, cinza->right());
        cabeEntreRegras(page, origem.y() + 1080, origem.y() + 1575, "capture");
    }
}

TEST(FolhaPontos, TheCapturesHeadChartIsShrunkIntoItsPicture)
{
    // A screen chart is laid out at least 10000 twips wide, wider than the capture's picture.
    Grafico grafico{.vazao = {0, 10, 1, 10}, .valor = {0, 40, 5, 8}};
    grafico.series.push_back({{{1, 38}, {5, 30}, {9, 12}}, QColor(0, 0, 255), {}, {}});
    const Desenho tela = desenharTela(grafico, quadroCaptura.size());
    ASSERT_GT(tela.area.width(), quadroCaptura.width());

    const Page page = paginaDe(tela, quadroCaptura);
    // The plot keeps its proportions: the scale is the same across and down.
    const double escala = quadroCaptura.width() / tela.area.width();
    EXPECT_NEAR(quadroCaptura.height() / tela.area.height(), escala, 1e-9);
    const QRectF dentro = quadroCaptura.adjusted(-0.5, -0.5, 0.5, 0.5);
    int linhas = 0;
    std::size_t textos = 0;
    for (const PageItem& item : page.items()) {
        if (const auto* linha = std::get_if<Polyline>(&item)) {
            ++linhas;
            for (const QPointF& ponto : linha->points)
                EXPECT_TRUE(dentro.contains(ponto)) << ponto.x() << ", " << ponto.y();
        } else if (const auto* texto = std::get_if<Cell>(&item)) {
            EXPECT_TRUE(dentro.contains(texto->box.topLeft())) << texto->text.toStdString();
            // Cells are paired with the chart's labels by order, the nth with the nth, so paginaDe
            // has to keep that order. The assertion guards the index; together with the final
            // count it shows that no label is added or lost.
            ASSERT_LT(textos, tela.rotulos.size());
            EXPECT_DOUBLE_EQ(texto->font.points, tela.rotulos[textos++].pontos * escala);
        }
    }
    EXPECT_GT(linhas, 10);
    EXPECT_EQ(textos, tela.rotulos.size());
}

} // namespace zirn::test
