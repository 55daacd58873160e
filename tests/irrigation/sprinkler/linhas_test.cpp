#include "irrigation/sprinkler/entradas.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using enum TipoLinha;

const PerdaConexao tabela[]{
    {.abr = "C90", .bitola = "2", .bitolaMm = "60", .perdaPvc = 0.333, .perdaMetal = 1.1, .codigo = 1},
    {.abr = "C90", .bitola = "PN 80/DN 50", .bitolaMm = "60", .perdaPvc = 0.5, .perdaMetal = 2, .codigo = 2},
    {.abr = "VPC", .bitola = "2", .bitolaMm = "60", .perdaPvc = 7, .perdaMetal = 9, .codigo = 1},
    {.abr = "VPC", .bitola = "2", .bitolaMm = "60", .perdaPvc = 7, .perdaMetal = 9, .codigo = 1},
    {.abr = "MB", .bitola = "2", .bitolaMm = "60", .perdaPvc = 5, .perdaMetal = 5, .codigo = 1},
};

const Tubo branco{MaterialTubo::PVCBranco, Bitola::Mm60};
const Tubo azul{};

TEST(ComprimentoEquivalente, TheCodeNotThePipeChoosesTheColumn)
{
    // Two pieces of 0.333 m give 0.67 m; a metal fitting on a plastic line loses by the metal column.
    const auto soma = somarComprimentosEquivalentes(
        {branco, {{"C90P", "60", 2}, {"C90M", "60", 1}, {"C90P", "3/4", 5}}}, Adutora, tabela, 1.5);
    EXPECT_EQ(soma, (ComprimentosEquivalentes{0.67, 1.1}));
}

TEST(ComprimentoEquivalente, BluePipeIsLookedUpByClassAndDN)
{
    EXPECT_EQ(somarComprimentosEquivalentes({azul, {{"C90P", "PN 80/DN 50", 1}, {"C90M", "60", 1}}},
                                            Principal, tabela, 1.5),
              (ComprimentosEquivalentes{0.5, 0}));
}

TEST(ComprimentoEquivalente, RowsThatAddOrSkipOnlyOnSomeLines)
{
    // A repeated table row counts twice, but on the lateral a plastic fitting takes the first one only.
    const Linha valvula{branco, {{"VPCP", "60", 1}}};
    EXPECT_EQ(somarComprimentosEquivalentes(valvula, Principal, tabela, 0).pvc, 14);
    EXPECT_EQ(somarComprimentosEquivalentes(valvula, Lateral, tabela, 0).pvc, 7);
    // The riser counts its height once, whatever the quantity; the suction's pump and the micro pipe row
    // nothing.
    EXPECT_EQ(somarComprimentosEquivalentes({branco, {{"TSLFP", "60", 12}}}, Lateral, tabela, 1.26).pvc, 1.3);
    EXPECT_EQ(comprimentoEquivalente({"TSLFP", "60", 12}, Lateral, branco, tabela, 1.26), 1.3);
    // Only the riser of the lateral is as long as the sprinkler stands high: another piece of the lateral,
    // or a riser row on another line, takes the table's length.
    EXPECT_EQ(comprimentoEquivalente({"C90P", "60", 2}, Lateral, branco, tabela, 1.26), 0.67);
    EXPECT_EQ(comprimentoEquivalente({"TSLFP", "60", 12}, Principal, branco, tabela, 1.26), 0);
    EXPECT_EQ(somarComprimentosEquivalentes({branco, {{"MB", "60", 1}}}, Succao, tabela, 0),
              ComprimentosEquivalentes{});
    EXPECT_EQ(somarComprimentosEquivalentes({branco, {{"TPPNFP", "60", 40}}}, Adutora, tabela, 0),
              ComprimentosEquivalentes{});
}

TEST(EntradasAspersao, PipeRowsFollowTheLayout)
{
    EntradasAspersao entradas;
    entradas.area = {.largura = 100, .comprimento = 200, .comprimentoAdutora = 30, .comprimentoSuccao = 6};
    EXPECT_EQ(entradas.comprimentoTubo(Succao), 6);
    EXPECT_EQ(entradas.comprimentoTubo(Adutora), 30);
    EXPECT_EQ(entradas.comprimentoTubo(Principal), 200);
    EXPECT_EQ(entradas.comprimentoTubo(Lateral), 50);
    entradas.caracteristica = Caracteristica::Portatil;
    EXPECT_EQ(entradas.comprimentoTubo(Lateral), 100);
    entradas.caracteristica = Caracteristica::Fixo;
    entradas.sistema = Sistema::Microaspersao;
    EXPECT_EQ(entradas.comprimentoTubo(Lateral), 100);
}

TEST(EntradasAspersao, TypedLateralsAreAWholeNumberOfOneAtLeast)
{
    // Rounded half to even, and never fewer than one.
    for (const auto& [digitados, admitidos] :
         {std::pair{0.0, 1}, {0.4, 1}, {0.6, 1}, {1.0, 1}, {2.5, 2}, {3.5, 4}, {1e9, lateraisMaximos}})
        EXPECT_EQ(lateraisAdmitidos(digitados), admitidos) << digitados;
}

TEST(EntradasAspersao, CodesOfTheCharacteristics)
{
    using enum Caracteristica;
    for (const auto& [caracteristica, codigo, kit] :
         {std::tuple{Fixo, 1, 3}, {SemiPortatil, 2, 2}, {SemiFixo, 3, 4}, {Portatil, 4, 1}}) {
        EXPECT_EQ(codigoCaracteristica(caracteristica), codigo);
        EXPECT_EQ(tipoKit(caracteristica), kit);
    }
    EXPECT_EQ(EntradasAspersao{}.linha(Succao).tubo.material, MaterialTubo::PVCMarrom);
    EXPECT_EQ(EntradasAspersao{}.linha(Lateral).tubo.textoDiametro(), "PN 80/DN 50");
}

TEST(EntradasAspersao, AvailablePressureIsStoredInMetres)
{
    using enum UnidadePressao;
    EXPECT_DOUBLE_EQ(pressaoEmMetros(2, KgfCm2), 20);
    EXPECT_DOUBLE_EQ(pressaoEmMetros(2, Bar), 20);
    EXPECT_DOUBLE_EQ(pressaoEmMetros(14.22, Psi), 10);
    EXPECT_DOUBLE_EQ(pressaoEmMetros(32.81, Pes), 10);
    EXPECT_DOUBLE_EQ(pressaoEmMetros(7, MetrosColuna), 7);
}

} // namespace
} // namespace zirn::irrigation
