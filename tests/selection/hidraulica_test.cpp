/*
 * Checks how montarHidraulica turns pipes and a table of fittings into loss functions of the flow,
 * equivalent lengths and bores. Pipe and fittings are charged by their own materials, and an
 * optional Memoria receives the trace.
 */
#include "selection/hidraulica.h"

#include <gtest/gtest.h>

namespace zirn::selecao {
namespace {

// One elbow of the 2" gauge is worth 1.3 m of pipe in PVC and 0.6 m in metal.
const std::vector<PerdaConexao> tabela{{"C90", "2", "60", 1.3, 0.6}};

TEST(Hidraulica, LosesInTheSuctionAndTheDischargeStretchesInUse)
{
    Entradas entradas;
    entradas.succao = {
        .bitola = Bitola::Mm60, .comprimento = 10, .conexoes = {{{Conexao::C90, TipoMaterial::Metal}, 2}}};
    entradas.recalque = {
        zirn::Trecho{.bitola = Bitola::Mm60, .comprimento = 20},
        zirn::Trecho{.bitola = Bitola::Mm60, .conexoes = {{{Conexao::C90, TipoMaterial::PVC}, 1}}},
        zirn::Trecho{.material = TipoMaterial::Metal, .bitola = Bitola::Mm60, .comprimento = 5}};
    const Hidraulica hidraulica = montarHidraulica(entradas, tabela);

    // Flamant and Hazen-Williams at 10 m³/h in a 50.6 mm bore: 0.0396394 and 0.0536300 m/m.
    EXPECT_NEAR(hidraulica.perdaSuccao(10, nullptr), 0.4607504, 5e-7);
    // The second stretch has no length, so the third carries nothing either.
    EXPECT_NEAR(hidraulica.perdaRecalque(10, nullptr), 0.7927888, 5e-7);
    EXPECT_EQ(hidraulica.perdaRecalque(0, nullptr), 0);
    EXPECT_TRUE(hidraulica.conexoesSuccao);
    EXPECT_TRUE(hidraulica.conexoesRecalque);
    EXPECT_DOUBLE_EQ(hidraulica.comprimentoEquivalenteSuccao, 11.2);
    // Unlike the loss, this length counts all three stretches: 20 + 1.3 + 5 m.
    EXPECT_DOUBLE_EQ(hidraulica.comprimentoEquivalenteRecalque, 26.3);
    EXPECT_EQ(hidraulica.diametros, (std::array{0.0506, 0.0506, 0.0506, 0.0528}));

    Memoria memoria(Memoria::Projeto::Selecao, {1, "metros"}, {1, "m³/h"});
    hidraulica.perdaRecalque(10, &memoria);
    EXPECT_TRUE(memoria.lines().contains("PERDA TOTAL NO TUBO 1  = 0,79 metros"));
    EXPECT_FALSE(memoria.lines().join('\n').contains("TUBO 2"));
}

TEST(Hidraulica, WithoutFittingsTheHeadsAreRaised)
{
    // Both flags stay false without fittings; the selection then adds 5 % for the unlisted ones.
    const Hidraulica hidraulica = montarHidraulica(Entradas{}, tabela);
    EXPECT_FALSE(hidraulica.conexoesSuccao);
    EXPECT_FALSE(hidraulica.conexoesRecalque);
}

} // namespace
} // namespace zirn::selecao
