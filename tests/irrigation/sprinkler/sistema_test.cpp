/*
 * Checks the functions that change a sprinkler design when the user picks another system, emitter
 * type or layout, or when a run fails on flow. Each test starts from the conventional fixture,
 * changes the design in place and compares what was reset with what stayed. Choosing a system
 * resets the most, while a flow failure keeps the emitter.
 */
#include "irrigation/sprinkler/sistema.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

TEST(Sistema, AKindChosenAgainStartsTheDesignAnew)
{
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        // The three values set next differ from the expected defaults, so a reset that missed one
        // would show.
        EntradasAspersao e = test::convencional();
        e.caracteristica = Caracteristica::Fixo;
        e.tipoEmissor = TipoEmissor::Canhao;
        e.lateraisDigitadas = 7;
        selecionarSistema(e, sistema);
        EXPECT_EQ(e.sistema, sistema);
        EXPECT_EQ(e.caracteristica, Caracteristica::SemiPortatil);
        EXPECT_EQ(e.lateraisDigitadas, 1);
        EXPECT_EQ(e.tipoEmissor,
                  sistema == Sistema::Aspersao ? TipoEmissor::Aspersor : TipoEmissor::Microaspersor);
        EXPECT_FALSE(e.aspersor || e.microaspersor);
        EXPECT_EQ(e.linhas, linhasPadrao());
        // The site, crop, soil and plot stay.
        EXPECT_EQ(e.area, test::convencional().area);
    }
}

TEST(Sistema, ALayoutKeepsTheTypeButNotTheEmitter)
{
    EntradasAspersao e = test::convencional();
    selecionarTipoEmissor(e, TipoEmissor::Canhao);
    // Put back after the type is chosen, so that the layout change has an emitter to clear.
    e.aspersor = test::convencional().aspersor;
    selecionarCaracteristica(e, Caracteristica::Fixo);
    EXPECT_EQ(e.tipoEmissor, TipoEmissor::Canhao);
    EXPECT_FALSE(e.aspersor);
    EXPECT_EQ(kitPrincipal(e.caracteristica), KitPrincipal::CRLF);
    EXPECT_EQ(textoStatusSistema(e, Idioma::Espanhol), "Aspersión / Cañón / Fijo");
    // A micro design offers its one type only.
    selecionarSistema(e, Sistema::Microaspersao);
    selecionarTipoEmissor(e, TipoEmissor::Canhao);
    EXPECT_EQ(e.tipoEmissor, TipoEmissor::Microaspersor);
    // The layout reads Semi-Portátil because choosing the system also reset the Fixo set above.
    EXPECT_EQ(textoStatusSistema(e, Idioma::Portugues), "Microaspersão / Microaspersor / Semi-Portátil");
}

TEST(Sistema, AFlowFailureMovesAFixedLayoutToItsMovableTwin)
{
    using enum Caracteristica;
    for (const auto& [antes, depois] : {std::pair{Fixo, SemiPortatil},
                                        {SemiFixo, Portatil},
                                        {SemiPortatil, SemiPortatil},
                                        {Portatil, Portatil}}) {
        EntradasAspersao e = test::convencional();
        e.caracteristica = antes;
        aplicarFalhaVazao(e, {.lateraisSimultaneas = 12});
        EXPECT_EQ(e.caracteristica, depois);
        EXPECT_EQ(e.lateraisDigitadas, 12);
        // Unlike selecionarCaracteristica, this layout change keeps the chosen emitter.
        EXPECT_TRUE(e.aspersor);
    }
    // The laterals that the run puts in the field are those that the field could take, so that a file
    // reopens to them: no more than `lateraisMaximos`.
    EntradasAspersao e = test::convencional();
    // Five billion exceeds a 32-bit integer, so the cap must come before any narrowing.
    aplicarFalhaVazao(e, {.lateraisSimultaneas = 5'000'000'000});
    EXPECT_EQ(e.lateraisDigitadas, lateraisMaximos);
    // The stored count passes through the field's own rounding and limits unchanged.
    EXPECT_EQ(lateraisAdmitidos(e.lateraisDigitadas), e.lateraisDigitadas);
}

} // namespace
} // namespace zirn::irrigation
