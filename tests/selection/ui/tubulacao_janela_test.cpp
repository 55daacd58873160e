#include "selection/ui/paleta_conexoes.h"
#include "selection/ui/selecao_sr.h"
#include "support/program.h"
#include "support/user.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zirn::test {
namespace {

using selecao::SelecaoSR;

void incluir(SelecaoSR& window, Peca peca, const QString& quantidade)
{
    Dialogs dialogs;
    dialogs.expect("Preenche_CON", [&](QWidget& dialogo) {
        type(dialogo, "V_Quantidade", quantidade);
        click(dialogo, "B_OK");
    });
    emit child<selecao::PaletaConexoes>(window, {})->escolhida(peca);
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(TubulacaoJanela, FlowSuggestsTheGaugesAndFittingsCountInTheirUnit)
{
    Program program(Idioma::Espanhol);
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "cmbUnidadeAltura", "pies");
    type(window, "Vazao", "10");
    turnTab(window, "SSTab1", 1);
    child<QWidget>(window, "CompCanalizacao_S")->setFocus();
    QTest::keyClick(child<QWidget>(window, "CompCanalizacao_S"), Qt::Key_Return);
    EXPECT_EQ(focusOf(window), "AlturaS");
    EXPECT_EQ(textOf(window, "Bitola_S"), "2 1/2");
    EXPECT_EQ(textOf(window, "Bitola_SMM"), "75");
    EXPECT_TRUE(child<QWidget>(window, "Conexao_VPC")->isEnabled());
    EXPECT_FALSE(child<QWidget>(window, "Conexao_SC")->isEnabled());

    incluir(window, {Conexao::VPC, TipoMaterial::Metal}, "1");
    // 17 m of a 2 1/2" metal foot valve, in feet.
    EXPECT_EQ(cellsOf(window, "Grade_S")[0],
              (QStringList{"  ", QString("Válvula de Pie con Criba (HIERRO)"), "75", "1", "55,78"}));
    EXPECT_EQ(textOf(window, "CEC_SUC"), "Largo Equivalente de las Conexiones =  55,78  pies");
    EXPECT_EQ(window.entradas().succao.conexoes.size(), 1u);

    // A gauge chosen by hand stays when the flow changes.
    choose(window, "Bitola_S", "3");
    EXPECT_FALSE(child<QWidget>(window, "Aviso_Bloqueio_S")->isHidden());
    turnTab(window, "SSTab1", 0);
    type(window, "Vazao", "40");
    turnTab(window, "SSTab1", 2);
    EXPECT_EQ(textOf(window, "Bitola_R1"), "2");
    child<QWidget>(window, "CompCanalizacao_R1")->setFocus();
    QTest::keyClick(child<QWidget>(window, "CompCanalizacao_R1"), Qt::Key_Return);
    EXPECT_EQ(focusOf(window), "AlturaRecalque1");
    EXPECT_EQ(window.entradas().succao.bitola, Bitola::Mm85);
    EXPECT_FALSE(child<QWidget>(window, "Conexao_SC")->isEnabled() &&
                 child<QWidget>(window, "Conexao_VPC")->isEnabled());
    screenshot(window, "tubulacao_recalque_es");

    turnTab(window, "SSTab1", 0);
    EXPECT_FALSE(child<QWidget>(window, "Conexao_C90")->isEnabled());
}

} // namespace
} // namespace zirn::test
