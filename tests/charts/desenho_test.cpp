/*
 * Lays out charts for paper and for the screen and inspects the resulting Desenho, a list of
 * boxes, strokes and labels, without painting it; only the last test renders one to an image.
 * Positions are in the drawing's own units with y growing downwards, so a larger value has a
 * smaller y. The helpers pick strokes by colour and labels by text or height, and some checks also
 * rely on the order in which items were added.
 */
#include "charts/desenhar.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirn {
namespace {

// Counts the strokes of the given colour that are upright, or those that are not. The direction is
// judged by the first two points, so a stroke of this colour needs at least two.
int linhasCinzas(const Desenho& desenho, QColor cinza, bool verticais)
{
    int count = 0;
    for (const Traco& traco : desenho.tracos)
        if (traco.cor == cinza && (traco.pontos[0].x() == traco.pontos[1].x()) == verticais)
            ++count;
    return count;
}

bool temRotulo(const Desenho& desenho, const QString& texto)
{
    return std::ranges::any_of(desenho.rotulos, [&](const Rotulo& rotulo) { return rotulo.texto == texto; });
}

TEST(Papel, PlotAreaAndGridInsideTheSheetsRectangle)
{
    const Grafico grafico{.vazao = {0, 10, 1, 10}, .valor = {0, 8, 1, 8}};
    const Desenho desenho = desenharPapel(grafico, QRectF(QPointF(1000, 2150), QPointF(11600, 6880)));
    // The plot area is read from the second box, so there must be two.
    ASSERT_GE(desenho.caixas.size(), 2u);
    // The margins inside the sheet's rectangle are 3000 on the left, 120 on the right, 370 above
    // and 800 below.
    EXPECT_EQ(desenho.caixas[1].retangulo, QRectF(QPointF(4000, 2520), QPointF(11480, 6080)));
    const QColor cinza(133, 133, 133);
    // Ten divisions have nine inner lines and eight have seven; the edges of the plot are not
    // drawn in the grid's grey.
    EXPECT_EQ(linhasCinzas(desenho, cinza, true), 9);
    EXPECT_EQ(linhasCinzas(desenho, cinza, false), 7);
    const auto primeira =
        std::ranges::find_if(desenho.tracos, [&](const Traco& t) { return t.cor == cinza; });
    // One division is 7480 / 10 = 748, so the first line stands at 4000 + 748.
    EXPECT_DOUBLE_EQ(primeira->pontos[0].x(), 4748);
    EXPECT_EQ(desenho.dpiLarguras, 600);
    // No number at either end of a scale, and a kgf/cm² column at a tenth of the metres.
    EXPECT_TRUE(temRotulo(desenho, "0,7"));
    EXPECT_FALSE(temRotulo(desenho, "0,8"));
    EXPECT_TRUE(temRotulo(desenho, "H"));
}

TEST(Papel, AJetHeadChartReadsMetresAndFeetAndDrawsDepthsInTheirRanges)
{
    // The series runs over flows 1 to 4, but its range admits only 2 to 3. A piece is drawn when
    // its start is in the range, which leaves two of the three.
    Grafico grafico{.vazao = {0, 10, 1, 10}, .valor = {0, 40, 5, 8}, .jato = true};
    grafico.series.push_back(
        {{{1, 30}, {2, 29}, {3, 28}, {4, 27}}, corCurva(2), {}, FaixaSerie{2, 3, 0, 40}});
    const Desenho desenho = desenharPapel(grafico, QRectF(QPointF(1000, 2150), QPointF(11600, 6880)));
    EXPECT_FALSE(temRotulo(desenho, "PSI"));
    EXPECT_TRUE(temRotulo(desenho, "ft"));
    EXPECT_TRUE(temRotulo(desenho, "J")) << "the depth title, letter by letter";
    const auto curvas = std::ranges::count_if(desenho.tracos, [](const Traco& t) { return t.largura == 8; });
    EXPECT_EQ(curvas, 2) << "from 2 and 3 m³/h only; the one from 3 ends outside the range";
}

// Gives the labels anchored in a band of heights, both ends included, in the order they were
// drawn. Callers depend on that order when they look at the first or the last text.
std::vector<QString> textos(const Desenho& desenho, double yMin, double yMax)
{
    std::vector<QString> achados;
    for (const Rotulo& rotulo : desenho.rotulos)
        if (rotulo.ancora.y() >= yMin && rotulo.ancora.y() <= yMax)
            achados.push_back(rotulo.texto);
    return achados;
}

TEST(Papel, FlowNumbersStandBetweenTheEndsOfTheScale)
{
    const Grafico grafico{.tipo = TipoGrafico::Rendimento, .vazao = {0, 50, 10, 5}, .valor = {0, 80, 8, 10}};
    const QRectF quadro(QPointF(1000, 2150), QPointF(11600, 6880));
    const Desenho desenho = desenharPapel(grafico, quadro);
    // The bottom edge of the plot, 6080: the m³/h numbers stand just below it and the gal/min ones
    // further down.
    const double base = quadro.bottom() - 800;
    const auto m3h = textos(desenho, base + 1, base + 100);
    EXPECT_EQ(m3h, (std::vector<QString>{"10", "20", "30", "40", "m³/h"}));
    // 0 to 220.15 gal/min in steps of 24: 24 to 216 between the plot's edges.
    const auto gal = textos(desenho, base + 300, base + 500);
    ASSERT_FALSE(gal.empty());
    // This unit is drawn before its numbers, whereas m³/h comes after them.
    EXPECT_EQ(gal.front(), "GPM");
    EXPECT_EQ(gal[1], "24");
}

TEST(Papel, TitlesStandInThreeColumnsOfUprightLetters)
{
    const Grafico grafico{.tipo = TipoGrafico::Potencia, .vazao = {0, 50, 10, 5}, .valor = {0, 2, 0.2, 10}};
    const Desenho desenho = desenharPapel(grafico, QRectF(QPointF(1000, 2150), QPointF(11600, 6880)));
    QString colunas[3];
    // The x of the three title columns, counted from the plot's left edge at 4000: 1310, 1710 and
    // 2060. They are whole numbers, so comparing them exactly is sound.
    const double linhas[3]{4000 - 2800 + 110, 4000 - 2400 + 110, 4000 - 2050 + 110};
    // Each letter is a label of its own. Joining them in drawing order gives the title back,
    // without the space between its words.
    for (const Rotulo& rotulo : desenho.rotulos)
        for (int i = 0; i < 3; ++i)
            if (rotulo.ancora.x() == linhas[i] && rotulo.alinhamento == Alinhamento::Centro)
                colunas[i] += rotulo.texto;
    EXPECT_EQ(colunas[0], "POTÊNCIAEIXO");
    EXPECT_EQ(colunas[1], "POTENCIAEJE");
    EXPECT_EQ(colunas[2], "SHAFTPOWER");
    EXPECT_TRUE(temRotulo(desenho, "kW"));
    EXPECT_TRUE(temRotulo(desenho, "1,8"));
    // The axis ends at 2 × 0.736 = 1.472 kW, so 1,4 is the last number that still fits.
    EXPECT_TRUE(temRotulo(desenho, "1,4")) << "of 0 to 1.6 kW in steps of 0.2";
}

TEST(Tela, LabelsHaveTheDecimalsOfTheirStep)
{
    // The steps 0.05 and 0.2 need two decimals and one. In kgf/cm² the second becomes 0.02, so
    // that column needs two.
    const Grafico grafico{.vazao = {0, 0.8, 0.05, 16}, .valor = {10, 13.2, 0.2, 16}};
    const Desenho desenho = desenharTela(grafico, {13500, 7500});
    EXPECT_TRUE(temRotulo(desenho, "0,15"));
    EXPECT_TRUE(temRotulo(desenho, "1,02")) << "kgf/cm² of 10.2 m";
    EXPECT_TRUE(temRotulo(desenho, "10,2"));
    EXPECT_TRUE(temRotulo(desenho, "H"));
}

TEST(Tela, SecondUnitsStandAtTheHeightOfTheirValueInMetres)
{
    const Grafico grafico{.vazao = {0, 14, 1, 14}, .valor = {0, 80, 5, 16}};
    const QSizeF tamanho(12000, 8000);
    const QRectF area = areaGraficoTela(tamanho);
    const Desenho desenho = desenharTela(grafico, tamanho);
    // 0 to 262.48 ft in steps of 18, and 0 to 113.8 PSI in steps of 8.
    const auto alturaDe = [&](const QString& texto, double x) -> std::optional<double> {
        // The x is compared as well, because the same number may stand in the columns of several
        // units.
        for (const Rotulo& rotulo : desenho.rotulos)
            if (rotulo.texto == texto && rotulo.ancora.x() == x)
                return rotulo.ancora.y();
        return std::nullopt;
    };
    const auto pes = alturaDe("18", area.left() - 770 - 46);
    ASSERT_TRUE(pes);
    // The label goes where its value in metres belongs: 18 ft is about 5.49 m, some 6.9 % of the
    // way up an axis of 80 m.
    EXPECT_NEAR(*pes, area.bottom() - 18 / 3.281 / 80 * area.height(), 1e-9);
    const auto psi = alturaDe("96", area.left() - 1520 - 46);
    ASSERT_TRUE(psi);
    EXPECT_NEAR(*psi, area.bottom() - 96 / 1.42248 / 80 * area.height(), 1e-9);
    // 270 ft is 82.3 m. The scale in feet runs on to 288, but numbers past the 80 m end are left
    // out.
    EXPECT_FALSE(alturaDe("270", area.left() - 770 - 46)) << "above the plot";
    EXPECT_TRUE(alturaDe("7,5", area.left() - 2270 - 46)) << "kgf/cm² of 75 m";
}

TEST(Tela, TheCrossStandsAtTheDrawnFlowAndTheMouseReadsWiderDivisions)
{
    const QRectF area = areaGraficoTela({9000, 6000});
    EXPECT_EQ(area, QRectF(QPointF(2970, 300), QPointF(8775, 4920)));
    const EscalaEixo vazao{0, 14, 1, 14};
    const double divisao = 5805.0 / 14;
    EXPECT_DOUBLE_EQ(posicaoDaVazao(area, vazao, 3), 2970 + 3 * divisao);
    EXPECT_DOUBLE_EQ(vazaoNaPosicao(area, vazao, 2970 + 3 * divisao), 3);
    // With the mouse's factor a division counts as 1.0017 times as wide, so a point one drawn
    // division from the edge reads slightly less than 1. Without it the two functions are inverses
    // of each other.
    EXPECT_DOUBLE_EQ(vazaoNaPosicao(area, vazao, 2970 + divisao, fatorLarguraMouse), 1 / 1.0017);

    Grafico grafico{.vazao = vazao, .valor = {0, 8, 1, 8}};
    grafico.marca = Marca{3, 4, QColor(255, 0, 0)};
    const Desenho desenho = desenharTela(grafico, {12000, 8000});
    const auto vermelhas =
        std::ranges::count_if(desenho.tracos, [](const Traco& t) { return t.cor == QColor(255, 0, 0); });
    EXPECT_EQ(vermelhas, 2);
    // The cross is drawn last and ends with its horizontal line, which starts at x = 0, left of
    // the plot. The plot spans 400 to 6560, so value 4 of 8 lies at 3480.
    EXPECT_EQ(desenho.tracos.back().pontos[0], QPointF(0, 6560 - 4 * 6160.0 / 8));
    // The height is raised to 6500 and the width grows with it, keeping the 5 to 3 proportion.
    EXPECT_EQ(desenharTela(grafico, {5000, 3000}).area, QRectF(0, 0, 6500 * 5.0 / 3, 6500))
        << "too small, laid out larger";
}

TEST(Pintor, DrawsTheDrawingScaledIntoTheTarget)
{
    Desenho desenho;
    desenho.area = QRectF(0, 0, 1500, 1500);
    desenho.linha({0, 750}, {1500, 750}, QColor(0, 0, 255), 3);
    QImage image(100, 100, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the last check needs a known background.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The scale is 100 / 1500, which brings the line from y = 750 to pixel row 50.
    pintar(painter, desenho, QRectF(0, 0, 100, 100));
    painter.end();
    EXPECT_EQ(image.pixelColor(50, 50), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::white));
}

} // namespace
} // namespace zirn
