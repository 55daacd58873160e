/*
 * Checks the head loss of one pipe stretch from its data to the printed memory. A Trecho gives the
 * bore and the fittings, comprimentosConexoes turns the fittings into equivalent lengths from the
 * table, and perdaTrecho multiplies the lengths in each material by that material's coefficient.
 * The tracar functions then write the result into a Memoria. Most expected figures follow by hand
 * from the small table and the stretch of length 10 built here.
 */
#include "hydraulics/trecho.h"

#include <gtest/gtest.h>

namespace zirn {
namespace {

using enum Conexao;
constexpr auto PVC = TipoMaterial::PVC;
constexpr auto Metal = TipoMaterial::Metal;

// A few rows as the catalogue holds them, with a later duplicate and a row known only by millimetres.
const std::vector<PerdaConexao> tabela{
    {"C90", "2", "60", 1.3, 0.6},     {"C90", "2", "60", 1.7, 0.9}, {"VPC", "2", "60", 23.7, 14.0},
    {"SC", "2", "60", 1.0, 1.5},      {"ULF", "1", "32", 0.1, 0.4}, {"TPD", "", "32", 0.5, 0.7},
    {"C90", "1 1/4", "40", 0.7, 0.4},
};

Trecho trecho(std::vector<ItemConexao> conexoes, Bitola bitola = Bitola::Mm60)
{
    return {.material = PVC, .bitola = bitola, .comprimento = 10, .conexoes = std::move(conexoes)};
}

TEST(Trecho, BoreFollowsItsOwnGaugeAndMaterial)
{
    // The same gauge has a different bore in metal and in PVC. A typed bore replaces both; it is
    // given in millimetres and returned in metres.
    EXPECT_DOUBLE_EQ((Trecho{.material = Metal, .bitola = Bitola::Mm60}.diametroInterno()), 0.0528);
    EXPECT_DOUBLE_EQ((Trecho{.material = PVC, .bitola = Bitola::Mm60}.diametroInterno()), 0.0506);
    EXPECT_DOUBLE_EQ((Trecho{.bitola = Bitola::Mm60, .diametroDigitado = 21.6}.diametroInterno()), 0.0216);
    // A typed bore looks its fittings up by the next nominal size.
    for (const auto& [digitado, esperada] : {std::pair{25.0, Bitola::Mm25},
                                             {25.5, Bitola::Mm32},
                                             {110, Bitola::Mm110},
                                             {110.1, Bitola::Mm140},
                                             {200, Bitola::Mm140}})
        EXPECT_EQ((Trecho{.diametroDigitado = digitado}.bitolaConexoes()), esperada) << digitado;
}

TEST(Trecho, FittingLengthIsTheLastMatchingRow)
{
    // C90 at 60 mm is listed twice, with 1.3 and then 1.7, and the later row wins. The fourth
    // number of a row is the PVC length and the fifth the metal one.
    EXPECT_EQ(comprimentoConexao(tabela, {C90, PVC}, Bitola::Mm60, false), 1.7);
    EXPECT_EQ(comprimentoConexao(tabela, {C90, Metal}, Bitola::Mm60, true), 0.9);
    // The last argument picks the column that the gauge is matched in: true for millimetres, false
    // for inches. The TPD row has no inches, so it is found only by millimetres.
    EXPECT_EQ(comprimentoConexao(tabela, {TPD, Metal}, Bitola::Mm32, true), 0.7);
    EXPECT_EQ(comprimentoConexao(tabela, {TPD, Metal}, Bitola::Mm32, false), std::nullopt);
    EXPECT_EQ(comprimentoConexao(tabela, {C45, PVC}, Bitola::Mm60, false), std::nullopt);
    EXPECT_EQ(comprimentoConexao({}, {C90, PVC}, Bitola::Mm60, false), std::nullopt);
}

TEST(Trecho, FittingsAddTheirRoundedLengthsByMaterial)
{
    const Trecho s =
        trecho({{{C90, PVC}, 3}, {{C90, Metal}, 2}, {{SC, PVC}, 1}, {{C45, PVC}, 1}, {{VPC, Metal}, 1}});
    const ComprimentosConexoes succao = comprimentosConexoes(s, LadoTrecho::Succao, tabela);
    // Each length is quantity times table value: 3 × 1.7, 2 × 0.9 and 1 × 14.0. Fittings that do
    // not count keep a 0, so positions still match the stretch's list, and naoContados holds those
    // positions.
    EXPECT_EQ(succao.itens, (std::vector{5.1, 1.8, 0.0, 0.0, 14.0}));
    EXPECT_DOUBLE_EQ(succao.pvc, 5.1);
    EXPECT_DOUBLE_EQ(succao.metal, 15.8);
    // The pipe outlet belongs to the discharge, and the table has no 45° bend.
    EXPECT_EQ(succao.naoContados, (std::vector<std::size_t>{2, 3}));

    const ComprimentosConexoes recalque = comprimentosConexoes(s, LadoTrecho::Recalque, tabela);
    // On the discharge the roles swap: SC now counts with 1.0, and VPC joins the missing C45 among
    // those left out.
    EXPECT_EQ(recalque.itens, (std::vector{5.1, 1.8, 1.0, 0.0, 0.0}));
    EXPECT_EQ(recalque.naoContados, (std::vector<std::size_t>{3, 4}));

    // The typed 26.2 leads to the 32 mm rows, whatever the nominal 140 says, and the lookup goes
    // by millimetres, which is how TPD is found. The lengths are 0.5 × 0.4 and 2 × 0.5.
    Trecho digitado = trecho({{{ULF, Metal}, 0.5}, {{TPD, PVC}, 2}}, Bitola::Mm140);
    digitado.diametroDigitado = 26.2;
    const ComprimentosConexoes porMm = comprimentosConexoes(digitado, LadoTrecho::Recalque, tabela);
    EXPECT_EQ(porMm.itens, (std::vector{0.2, 1.0}));
    EXPECT_TRUE(porMm.naoContados.empty());

    EXPECT_EQ(comprimentosConexoes(trecho({}), LadoTrecho::Succao, tabela).total(), 0);
}

TEST(Trecho, PipeLosesByItsMaterialAndFittingsByTheirs)
{
    Trecho pvc = trecho({{{C90, Metal}, 1}});
    pvc.diametroDigitado = 100;
    // The fitting lengths are set by hand, so this test does not depend on the table.
    const ComprimentosConexoes conexoes{.itens = {2}, .metal = 2};
    const PerdaTrecho perda = perdaTrecho(pvc, conexoes, 36);
    EXPECT_NEAR(perda.coeficientePvc, 0.0146680, 5e-8);
    EXPECT_NEAR(perda.coeficienteMetal, 0.0207865, 5e-8);
    // 10 of PVC pipe at 0.0146680 plus 2 of metal fittings at 0.0207865.
    EXPECT_NEAR(perda.total(), 0.1882532, 5e-7);

    pvc.material = Metal;
    // With a metal pipe all 12 of length lose at the metal coefficient.
    EXPECT_NEAR(perdaTrecho(pvc, conexoes, 36).total(), 12 * 0.0207865, 5e-7);
    EXPECT_EQ(perdaTrecho(pvc, conexoes, 0).total(), 0);
}

TEST(Trecho, RefusesWhatCannotBeComputed)
{
    EXPECT_TRUE(verificarTrecho(trecho({}), 10));
    EXPECT_FALSE(verificarTrecho(trecho({}), -1));
    // The limits are those of the fittings list: 30 rows pass and 31 do not, and a quantity of
    // 10000 is one too many.
    EXPECT_FALSE(verificarTrecho(trecho(std::vector<ItemConexao>(31, {{C90, PVC}, 1})), 10));
    EXPECT_TRUE(verificarTrecho(trecho(std::vector<ItemConexao>(30, {{C90, PVC}, 1})), 10));
    EXPECT_FALSE(verificarTrecho(trecho({{{C90, PVC}, 10000}}), 10));
    EXPECT_FALSE(verificarTrecho(trecho({{{C90, PVC}, -1}}), 10));
    Trecho longo = trecho({});
    longo.comprimento = 1e40;
    EXPECT_FALSE(verificarTrecho(longo, 10));
    // Comparisons with NaN are false, so a mere test against an upper limit would let it through.
    longo.comprimento = std::nan("");
    EXPECT_FALSE(verificarTrecho(longo, 10));
}

TEST(Trecho, DischargeChainEndsAtTheFirstEmptyStretch)
{
    // Only the unbroken run from the first stretch counts. In 5, 0, 2 the third has a length but
    // follows an empty one, so just one is in use.
    for (const auto& [comprimentos, emUso] :
         {std::pair{std::array{5.0, 3.0, 2.0}, 3u}, {{5, 3, 0}, 2u}, {{5, 0, 2}, 1u}, {{0, 3, 2}, 0u}}) {
        std::array<Trecho, 3> recalque;
        for (std::size_t i = 0; i < 3; ++i)
            recalque[i].comprimento = comprimentos[i];
        EXPECT_EQ(trechosEmUso(recalque), emUso);
    }
}

TEST(Trecho, MemoryLinesNameEachStretch)
{
    const PerdaTrecho perda{.comprimentoPvc = 10, .coeficientePvc = 0.05, .coeficienteMetal = 0.07};
    // Each unit is a factor and a name. Lengths and losses are multiplied by it, the coefficient
    // is not: 10 becomes 32,81 and 10 × 0.05 = 0.5 becomes 1,64.
    Memoria memoria(Memoria::Projeto::Selecao, {3.281, "pés"}, {1, "m³/h"});
    tracarPerdaRecalque(memoria, 2, perda);
    // The blank lines are part of the output, and the metal block is printed even with no length
    // in metal.
    const QStringList esperadas{
        "",
        "COMPRIMENTO EQUIVALENTE TOTAL (CONEXÕES + TUBO) DO TUBO 2 EM PVC = 32,81 pés",
        "COEFICIENTE PERDA DO TUBO 2 EM PVC = 0,0500",
        "",
        "PERDA DE RECALQUE NO TUBO 2 EM PVC = 1,64 pés",
        "",
        "",
        "COMPRIMENTO EQUIVALENTE TOTAL (CONEXÕES + TUBO) DO TUBO 2 EM FERRO = 0,00 pés",
        "COEFICIENTE PERDA DO TUBO 2 EM FERRO = 0,0700",
        "",
        "PERDA DE RECALQUE NO TUBO 2 EM FERRO = 0,00 pés",
        "",
        "",
        "PERDA TOTAL NO TUBO 2  = 1,64 pés",
        ""};
    EXPECT_EQ(memoria.lines(), esperadas);

    Memoria primeiro(Memoria::Projeto::Selecao, {1, "metros"}, {1, "m³/h"});
    tracarPerdaRecalque(primeiro, 1, perda);
    // The first stretch opens with a heading and its coefficient line leaves out the number, so
    // that line stands at index 4 instead of 2.
    EXPECT_EQ(primeiro.lines()[1],
              QString("----------- PERDAS NO RECALQUE (CONEXÕES + TUBO) DE PVC --------"));
    EXPECT_EQ(primeiro.lines()[4], "COEFICIENTE PERDA DO TUBO EM PVC = 0,0500");

    Memoria succao(Memoria::Projeto::Selecao, {1, "metros"}, {1, "m³/h"});
    tracarPerdaSuccao(succao, perda);
    // The total is the last line but one, so a line added or dropped earlier fails here.
    EXPECT_EQ(succao.lines().size(), 19);
    EXPECT_EQ(succao.lines()[17], QString("PERDA TOTAL DE SUCÇÃO  = 0,50 metros"));
}

} // namespace
} // namespace zirn
