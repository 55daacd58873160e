/*
 * Checks the arithmetic behind the chart axes: a round scale from an extent, the same axis in a
 * second unit, grid subdivisions, minor ticks and label decimals. A scale is start, end, step and
 * number of divisions, and the expected ones all satisfy start + step × divisions = end.
 */
#include "charts/escala.h"

#include <gtest/gtest.h>

namespace zirn {
namespace {

struct CasoEscala {
    // The extent may fall anywhere; the expected scale covers it with no more than maxDivisoes
    // divisions.
    double minimo, maximo;
    int maxDivisoes;
    EscalaEixo esperada;
};

TEST(EscalarEixo, FindsRoundStartsStepsAndDivisions)
{
    const CasoEscala casos[]{
        {0, 33, 16, {0, 36, 3, 12}},
        {12.3, 48.7, 16, {12, 51, 3, 13}},
        {20, 30, 16, {19, 31, 1, 12}}, // a start on a whole base step goes one step lower
        {0, 7, 16, {0, 8, 1, 8}},      // 7 itself is not past the end
        {0, 100, 16, {0, 120, 8, 15}}, // the awkward 7 becomes 8, the divisions stay
        {0, 112, 16, {0, 128, 8, 16}},
        {5, 33, 16, {4, 34, 2, 15}},
        {1.23, 4.56, 10, {1.2, 4.8, 0.4, 9}},
        {1.23, 4.56, 16, {1.2, 4.8, 0.3, 12}},
        {0, 5, 10, {0, 6, 1, 6}},
        {0, 10.4, 10, {0, 12, 2, 6}},
        {0, 78.4, 10, {0, 80, 8, 10}},
        {20.3, 60, 10, {20, 60, 4, 10}},
        {0, 352.24, 10, {0, 360, 36, 10}},
        {0, 262.48, 16, {0, 288, 18, 16}},
        {0, 113.8, 16, {0, 120, 8, 15}},
    };
    for (const CasoEscala& caso : casos)
        EXPECT_EQ(escalarEixo(caso.minimo, caso.maximo, caso.maxDivisoes), caso.esperada)
            << caso.minimo << " to " << caso.maximo;
}

TEST(EscalarEixo, PowerKeepsThreeAndFourDecimals)
{
    // The last argument sets the decimals kept, so that small powers still get a usable scale, as
    // 0.021 to 0.0693 does below.
    EXPECT_EQ(escalarEixo(0.347, 1.1234, 10, {3, 4}), (EscalaEixo{0.3, 1.2, 0.1, 9}));
    EXPECT_EQ(escalarEixo(0, 3.2, 10, {3, 4}), (EscalaEixo{0, 3.6, 0.4, 9}));
    EXPECT_EQ(escalarEixo(0.021, 0.0693, 10, {3, 4}), (EscalaEixo{0.02, 0.07, 0.01, 5}));
    // kW of the first: 0.2208 to 0.8832.
    const EscalaUnidade kw = escalarEixoUnidade({0.3, 1.2, 0.1, 9}, 0.736, 10, 4);
    EXPECT_EQ(kw.escala, (EscalaEixo{0.2, 0.9, 0.1, 7}));
}

TEST(EscalarEixo, ValuesOnADivisionAreNotMissedByBinaryFractions)
{
    // 0.1 + 0.2 is not 0.3 in doubles; in decimal steps 0 to 0.3 ends past 0.3.
    EXPECT_EQ(escalarEixo(0, 0.3, 10), (EscalaEixo{0, 0.4, 0.1, 4}));
    // 0.5 lies on a whole base step of 0.01, so the start moves one lower, as 20 moves to 19
    // above.
    EXPECT_EQ(escalarEixo(0.5, 0.58, 16), (EscalaEixo{0.49, 0.59, 0.01, 10}));
}

TEST(EscalarEixo, AFlatOrInvertedExtentIsWidenedByOneBaseStep)
{
    // A single value gets room on both sides, here 0.1 below and 0.2 above; 75 gets 1 and 2. Zero
    // gets room only above, so the axis does not turn negative.
    EXPECT_EQ(escalarEixo(3, 3, 10), (EscalaEixo{2.9, 3.2, 0.1, 3}));
    EXPECT_EQ(escalarEixo(75, 75, 10), (EscalaEixo{74, 77, 1, 3}));
    EXPECT_EQ(escalarEixo(0, 0, 10), (EscalaEixo{0, 2, 1, 2}));
    // The two ends may come in either order.
    EXPECT_EQ(escalarEixo(33, 0, 16), escalarEixo(0, 33, 16));
}

TEST(EscalarEixoUnidade, MapsTheAxisEndsExactly)
{
    const EscalaUnidade galMin = escalarEixoUnidade({0, 80, 5, 16}, 4.403, 10);
    EXPECT_EQ(galMin.escala, (EscalaEixo{0, 360, 36, 10}));
    // 80 × 4.403. This exact end, not the rounded 360, is what positions are measured against;
    // otherwise the second unit would drift from the first.
    EXPECT_DOUBLE_EQ(galMin.maximo, 352.24);
    const EscalaUnidade psi = escalarEixoUnidade({1.5, 2.0, 0.05, 10}, 1.42248, 10);
    // 1.75 is the middle of 1.5 to 2.0, so its PSI value must fall at half the axis.
    EXPECT_NEAR(psi.fracao(1.42248 * 1.75), 0.5, 1e-12);
}

TEST(SubdivisoesGrade, RangesThenWholeSteps)
{
    // Whole steps are cut into whole parts: 22 into 11 of 2, 80 into 20 of 4. Steps of 7 and 100
    // stay undivided.
    const std::pair<double, int> casos[]{{0.025, 2}, {0.5, 5}, {22, 11}, {7, 1},    {100, 1}, {0.3, 1},
                                         {16.2, 4},  {20, 5},  {0.2, 2}, {0.05, 5}, {80, 20}, {1, 1}};
    for (const auto& [passo, subdivisoes] : casos)
        EXPECT_EQ(subdivisoesGrade(passo), subdivisoes) << passo;
}

// Keeps the marks before the given end. The small margin also drops one that rounding has left
// just short of it.
std::vector<double> dentro(std::vector<double> marcas, double ate)
{
    std::erase_if(marcas, [&](double marca) { return marca >= ate - 1e-9; });
    return marcas;
}

TEST(MarcasMenores, WalkOnAcrossTheMajorTicks)
{
    // The marks include 20, itself a major tick, since the walk does not stop there.
    EXPECT_EQ(dentro(marcasMenores(20, 2, 0, 0, false), 40),
              (std::vector<double>{5, 10, 15, 20, 25, 30, 35}));
    EXPECT_EQ(dentro(marcasMenores(4, 1, 0, 0, false), 4), (std::vector<double>{1, 2, 3}));
    const auto meio = dentro(marcasMenores(1, 1, 0, 0, false), 1);
    ASSERT_EQ(meio.size(), 1u);
    EXPECT_DOUBLE_EQ(meio[0], 0.5);
    const auto quartos = dentro(marcasMenores(0.5, 1, 0, 0, false), 0.5);
    ASSERT_EQ(quartos.size(), 1u);
    EXPECT_DOUBLE_EQ(quartos[0], 0.25);
    EXPECT_TRUE(marcasMenores(0.05, 4, 0, 0, false).empty());
    // The last argument admits the small step that gave no marks above.
    const auto extendida = dentro(marcasMenores(0.05, 1, 0, 0, true), 0.05);
    ASSERT_EQ(extendida.size(), 1u);
    EXPECT_NEAR(extendida[0], 0.025, 1e-12);
    EXPECT_TRUE(marcasMenores(0.15, 4, 0, 0, false).empty());
}

// Trailing zeros are not counted: 5 needs none, while 0.25 and 0.02 need two.
TEST(CasasDoPasso, AsManyDecimalsAsTheStepNeeds)
{
    EXPECT_EQ(casasDoPasso(0.25), 2);
    EXPECT_EQ(casasDoPasso(2.5), 1);
    EXPECT_EQ(casasDoPasso(5), 0);
    EXPECT_EQ(casasDoPasso(0.02), 2);
    EXPECT_EQ(casasDoPasso(0.015, 5), 3);
}

} // namespace
} // namespace zirn
