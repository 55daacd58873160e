#include "irrigation/common/ui/resultado_bombas.h"

#include "support/program.h"
#include "support/user.h"

#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using namespace zirn::test;

std::vector<BombaAceita> bombas(const Catalogo& catalogo, int quantas)
{
    std::vector<BombaAceita> lista;
    for (int i = 0; i < quantas; ++i)
        lista.push_back({.bomba = &catalogo.bombas.at(static_cast<std::size_t>(i)),
                         .vazaoReal = 10.0 + i,
                         .alturaReal = 40,
                         .rendimento = 60.0 - i});
    return lista;
}

QStringList marcas(const QWidget& janela)
{
    QStringList coluna;
    for (const QStringList& linha : cellsOf(janela, "Grade_Selecao"))
        coluna << linha.value(0);
    return coluna;
}

TEST(ResultadoBombas, ClicksChooseTwoPumpsAndAThirdStartsAgain)
{
    Program programa;
    ResultadoBombas resultado(programa.estado, Projeto::Aspersao, "ANUNCIOAP.jpg");
    show(resultado);
    resultado.mostrar(bombas(programa.estado.catalogo, 5), {});
    clickCell(resultado, "Grade_Selecao", 1);
    clickCell(resultado, "Grade_Selecao", 3);
    EXPECT_EQ(marcas(resultado), (QStringList{" ", " X", " ", " X", " "}));
    ASSERT_EQ(resultado.escolhidas().size(), 2u);
    EXPECT_EQ(resultado.escolhidas()[1].vazaoReal, 13);

    clickCell(resultado, "Grade_Selecao", 0);
    EXPECT_EQ(marcas(resultado), (QStringList{" X", " ", " ", " ", " "}));
    EXPECT_EQ(resultado.escolhidas().size(), 1u);

    // The same pump may fill both slots.
    clickCell(resultado, "Grade_Selecao", 0);
    EXPECT_EQ(resultado.escolhidas().size(), 2u);
}

TEST(ResultadoBombas, AReportWithNothingChosenTakesTheFirstTwo)
{
    Program programa;
    ResultadoBombas resultado(programa.estado, Projeto::Aspersao, "ANUNCIOAP.jpg");
    for (const auto& [listadas, escolhidas] : {std::pair{1, 1u}, {5, 2u}}) {
        resultado.mostrar(bombas(programa.estado.catalogo, listadas), {});
        resultado.garantirEscolha();
        EXPECT_EQ(resultado.escolhidas().size(), escolhidas);
        EXPECT_EQ(marcas(resultado).value(0), "  X");
    }
    // A new calculation forgets the choice.
    resultado.mostrar(bombas(programa.estado.catalogo, 3), {});
    EXPECT_TRUE(resultado.escolhidas().empty());
}

TEST(ResultadoBombas, GridsFollowTheUnitsAndOnlyTheServiceModeSeesThePoints)
{
    Program programa;
    ResultadoBombas resultado(programa.estado, Projeto::Aspersao, "ANUNCIOAP.jpg");
    show(resultado);
    resultado.mostrar(bombas(programa.estado.catalogo, 2),
                      {.vazao = UnidadeVazao::GaloesMinuto, .altura = UnidadeAltura::Pes});
    const QStringList primeira = cellsOf(resultado, "Grade_Resumo_Total").value(0);
    EXPECT_EQ(primeira.value(2), "44,03");  // 10 m³/h at 4.403
    EXPECT_EQ(primeira.value(3), "131,24"); // 40 m at 3.281
    EXPECT_EQ(cellsOf(resultado, "Grade_Selecao").value(1).value(8), "59,0");

    auto* stack = child<QStackedWidget>(resultado, "Pontos_Operacao");
    QTest::mouseDClick(child<QWidget>(resultado, "Painel_Resumo"), Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 0);
    programa.enterServiceMode();
    QTest::mouseDClick(child<QWidget>(resultado, "Painel_Resumo"), Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 1);
}

} // namespace
} // namespace zirn::irrigation
