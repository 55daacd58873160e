#include "selection/arquivo.h"
#include "selection/ui/selecao_sr.h"
#include "support/program.h"
#include "support/user.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zirn::test {

using selecao::SelecaoSR;

TEST(SelecaoSR, OpensAsANewCalculation)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    EXPECT_EQ(window.windowTitle(), "Sistemas Convencionais (Arquivo_Novo.sp5)");
    EXPECT_EQ(textOf(window, "Selecao"), "Calculada");
    EXPECT_EQ(textOf(window, "Sistema"), "Bomba Horizontal");
    EXPECT_EQ(textOf(window, "cmbUnidades"), "metros³/hora");
    EXPECT_EQ(textOf(window, "cmbUnidadeAltura"), "metros");
    EXPECT_EQ(textOf(window, "V_Estado"), "GENÉRICO");
    EXPECT_EQ(textOf(window, "V_Municipio"), "GENÉRICA");
    EXPECT_EQ(window.statusPanels()[1].text, "Seleção Calculada / Bomba Horizontal");
    screenshot(window, "selecao_configuracao");
    for (int aba = 1; aba < 3; ++aba) {
        turnTab(window, "SSTab1", aba);
        screenshot(window, QString("selecao_aba%1").arg(aba));
    }
}

TEST(SelecaoSR, DirectModeListsPumps)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "Selecao", "Direta");
    EXPECT_EQ(entriesOf(window, "Sistema").size(), 2);
    type(window, "Vazao", "20");
    type(window, "A_M_T", "30");
    turnTab(window, "SSTab1", 3);
    EXPECT_EQ(textOf(window, "Aviso_Modelo"), "5");
    screenshot(window, "selecao_resultado");
}

} // namespace zirn::test
