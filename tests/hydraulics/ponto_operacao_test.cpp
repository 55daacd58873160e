/*
 * Checks the search for the flow at which a pump's head meets the system's, on straight lines
 * whose crossing can be worked out by hand, and the ordering of pumps by efficiency. The two
 * search rules, Selecao and Irrigacao, run on the same curves where their results differ.
 */
#include "hydraulics/ordenacao.h"
#include "hydraulics/ponto_operacao.h"

#include <gtest/gtest.h>

namespace zirn {
namespace {

using enum RegrasBusca;

/// H = 50 − Q.
CurvaAltura reta(double vazaoMin, double vazaoMax)
{
    // Coefficients run from the highest power down, so a cubic with two leading zeros is a
    // straight line.
    return CurvaAltura(TrechoCurva<3>{{vazaoMin, vazaoMax}, {0, 0, -1, 50}});
}

std::optional<Tentativa> buscar(const CurvaAltura& curva, RegrasBusca regras, double altura,
                                double tolerancia)
{
    // The system's head ignores the flow, so the crossing lies at 50 − altura.
    return resolverPontoEquilibrio(curva, {regras, tolerancia, [=](double) { return altura; }});
}

TEST(CurvaAltura, LastSegmentThatHoldsTheFlowWins)
{
    ModeloBomba bomba{.equacao = Equacao::TresSegmentos};
    bomba.segmentos = {{{{0, 10}, {0, 0, 30}}, {{20, 40}, {0, 0, 20}}, {{35, 50}, {0, 0, 10}}}};
    const CurvaAltura curva(bomba);
    // Both the second and the third segment hold 36, and the third gives the head. The end at 50
    // has a little slack, which takes in 50.1 but not 50.2.
    EXPECT_EQ(curva.altura(36), 10);
    EXPECT_EQ(curva.altura(50.1), 10);
    EXPECT_FALSE(curva.altura(50.2));
    EXPECT_FALSE(curva.altura(15));
    EXPECT_FALSE(buscar(curva, Selecao, 20, 0.2)) << "the first trial, 16.67, lies in the gap";
}

TEST(PontoOperacao, MarchesInThirdsAndHalvesPastTheCrossing)
{
    std::vector<double> trials;
    const auto sistema = [&](double vazao) {
        trials.push_back(vazao);
        return 22.5;
    };
    const auto ponto = resolverPontoEquilibrio(reta(10, 40), {Selecao, 0.2, sistema});
    ASSERT_TRUE(ponto);
    EXPECT_EQ(ponto->vazao, 27.5);
    // A third of the range is 10. At 30 the pump gives 20, below 22.5, so the search returns to 20
    // and goes on by 5; 30 fails again, and 2.5 from 25 lands on the crossing.
    EXPECT_EQ(trials, (std::vector<double>{20, 30, 25, 30, 27.5}));
}

TEST(PontoOperacao, OnlyTheSelectionKeepsAPumpThatStaysAboveTheSystem)
{
    // At its last flow, 40, the pump still gives 10 against a system of 5, so the lines never meet
    // and the selection settles for the end of the curve.
    const auto ponto = buscar(reta(10, 40), Selecao, 5, 0.05);
    ASSERT_TRUE(ponto);
    EXPECT_NEAR(ponto->vazao, 40, 0.04);
    EXPECT_FALSE(buscar(reta(10, 40), Irrigacao, 5, 0.05));
}

TEST(PontoOperacao, APumpBelowTheSystemHasNoPoint)
{
    for (const RegrasBusca regras : {Selecao, Irrigacao})
        EXPECT_FALSE(buscar(reta(10, 40), regras, 45, 0.45));
}

TEST(PontoOperacao, IrrigationFindsACrossingThatTheRoundedStepJumpsOver)
{
    // A third of 5 rounds to 1.67, so the trials are 2.67, 4.34 and 6.01, past the end at 6, with
    // the crossing at 5.5 still ahead.
    const auto ponto = buscar(reta(1, 6), Irrigacao, 44.5, 0.05); // the third trial would be 6.01
    ASSERT_TRUE(ponto);
    EXPECT_NEAR(ponto->vazao, 5.5, 0.05);
}

TEST(Ordenacao, TiesFollowTheExchangePasses)
{
    using Bomba = std::pair<double, double>; // cv, %
    using Bombas = std::vector<Bomba>;
    const auto ordenar = [](Bombas bombas, OrdemPotencia ordem) {
        ordenarPorRendimento(
            bombas, ordem, [](Bomba b) { return b.first; }, [](Bomba b) { return b.second; });
        return bombas;
    };
    // The tied pair comes out with 7.5 before 10 even in decreasing order. Neither a stable sort
    // by efficiency nor a sort on both keys gives this result, so replacing the passes would
    // change it.
    EXPECT_EQ(ordenar({{5, 70}, {10, 60}, {7.5, 60}}, OrdemPotencia::Decrescente),
              (Bombas{{5, 70}, {7.5, 60}, {10, 60}}));
    EXPECT_EQ(ordenar({{5, 60}, {10, 60}}, OrdemPotencia::Decrescente), (Bombas{{10, 60}, {5, 60}}));
    EXPECT_EQ(ordenar({{10, 60}, {5, 60}}, OrdemPotencia::Crescente), (Bombas{{5, 60}, {10, 60}}));
}

} // namespace
} // namespace zirn
