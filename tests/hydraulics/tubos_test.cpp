/*
 * Holds the hydraulic functions to fixed figures: head loss in pipes, pipe size from flow,
 * fittings read from their names, and the suction head available to a pump. The tests call free
 * functions with literal values and share no state, so they can run in any order.
 */
#include "hydraulics/npsh.h"
#include "hydraulics/perda_carga.h"
#include "hydraulics/tipos_conexao.h"

#include <gtest/gtest.h>

namespace zirn {
namespace {

using enum ClassePressao;

TEST(PerdaCarga, MatchesWorkedExamples)
{
    EXPECT_NEAR(perdaCargaFlamant(36, 0.1), 0.0146680, 5e-8);
    EXPECT_NEAR(perdaCargaHazenWilliams(36, 0.1), 0.0207865, 5e-8);
    EXPECT_NEAR(perdaCargaPEBD(0.2, 16), 0.888806, 5e-7);
    EXPECT_NEAR(coeficientePerdaTubo({.classe = PN40, .dn = DN::DN50}, 10), 0.057901349, 1e-10);
    // Six times the coefficient makes 0.327, so the coefficient itself is about 0.0545.
    EXPECT_NEAR(6 * coeficientePerdaTubo({MaterialTubo::PVCMarrom, Bitola::Mm60}, 12), 0.327, 5e-4);
}

TEST(PerdaCarga, BluePipeNeverGainsHead)
{
    // Exact equality is meant: the loss here is zero itself, not a tiny negative number.
    EXPECT_EQ(coeficientePerdaTubo({.classe = PN125, .dn = DN::DN100}, 3), 0);
}

TEST(PerdaCarga, RefusesWhatTheFormulasCannotTake)
{
    // Zero passes as the first argument but not as the second.
    EXPECT_TRUE(verificarTrecho(0, 0.05));
    EXPECT_FALSE(verificarTrecho(-1, 0.05));
    EXPECT_FALSE(verificarTrecho(1, 0));
    EXPECT_FALSE(verificarTubo({.classe = PN125, .dn = DN::DN50}, 10));
}

TEST(PerdaCarga, OutletFactorIsAStepLookup)
{
    const FatorMultisaidas tabela[]{{2, 0.64}, {5, 0.46}};
    // The last row at or below the outlets wins, with no interpolation: 4.9 still gives the 0.64
    // of row 2, where a straight line would give 0.466. Below the first row the factor is 0.
    for (const auto& [saidas, fator] : {std::pair{1.0, 0.0}, {2, 0.64}, {4.9, 0.64}, {90, 0.46}})
        EXPECT_EQ(fatorMultisaidas(tabela, saidas), fator) << saidas;
}

TEST(Tubos, BandsIncludeTheirUpperBound)
{
    EXPECT_EQ(bitolaPorVazao(1), Bitola::Mm25);
    EXPECT_EQ(bitolaPorVazao(1.0005), Bitola::Mm32);
    EXPECT_EQ(bitolaAcima(bitolaPorVazao(100.5)), Bitola::Mm140);
    EXPECT_EQ(bitolaNominalMilimetros(25), Bitola::Mm25);
    EXPECT_EQ(bitolaNominalMilimetros(200), Bitola::Mm140);
    EXPECT_EQ(dnPorVazao(PN40, 9.36), DN::DN35);
    EXPECT_EQ(dnPorVazao(PN40, 9.37), DN::DN50);
    EXPECT_EQ(dnPorVazao(PN80, 66.7), std::nullopt);
    EXPECT_EQ(dnPorVazao(PN125, 17.9), std::nullopt);
}

TEST(Conexoes, AreRecognisedInEitherLanguage)
{
    EXPECT_EQ(reconhecerPeca("codo de 45 grados (hierro)"), (Peca{Conexao::J45, TipoMaterial::Metal}));
    EXPECT_EQ(reconhecerPeca("União (PVC)"), (Peca{Conexao::ULF, TipoMaterial::PVC}));
    EXPECT_FALSE(reconhecerPeca("Registro Globo (PVC)"));
    // Without a material in brackets even a known fitting is refused.
    EXPECT_FALSE(reconhecerPeca("União"));
}

TEST(Npsh, MatchesWorkedExample)
{
    EXPECT_NEAR(pressaoAtmosferica(1000), 9.141469097917, 1e-11);
    // 10.3336 of atmosphere − 0.3230 of vapour − 3 − 0.5 = 6.5106 m.
    EXPECT_NEAR(npshDisponivel(0, 25, 3, 0.5), 6.5106, 5e-5);
    // At freezing the vapour pressure is the fit's constant, 0.062 m; no colder water leaves a pump more
    // suction head than the atmosphere gives.
    EXPECT_DOUBLE_EQ(tensaoVapor(0), 0.0620514174588607);
    EXPECT_DOUBLE_EQ(tensaoVapor(-100), tensaoVapor(0));
    EXPECT_LT(npshDisponivel(0, -100, 0, 0), pressaoAtmosferica(0));
}

} // namespace
} // namespace zirn
