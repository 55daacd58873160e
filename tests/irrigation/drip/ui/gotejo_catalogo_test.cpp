#include "irrigation/drip/ui/gotejo.h"
#include "support/program.h"
#include "support/user.h"

#include <gtest/gtest.h>

namespace zirn::irrigation::gotejo {
namespace {

using namespace test;

TEST(CatalogoGotejo, ANewDripperIsChosenWithItsPressureAndACancelledEditKeepsTheModel)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    turnTab(janela, "TabSecundario", 3);
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    Dialogs dialogs;
    dialogs.expect("Gravar_GOT", [](QWidget& d) {
        type(d, "V_Modelo_GOT", "Gota");
        type(d, "V_VazaoGOT", "2");
        type(d, "V_PressaoGOT", "12.5");
        click(d, "cmdGravar");
    });
    click(janela, "Novo_GOT");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(janela, "Gotejador"), "Gota (Usuário)");
    EXPECT_EQ(textOf(janela, "Pressao_SERV"), "12,5");
    screenshot(janela, "gotejo_catalogo_novo");

    dialogs.expect("Gravar_EDIT_GOT", [](QWidget& d) {
        EXPECT_EQ(cellsOf(d, "Grade_GOT_EXT").size(), 1);
        click(d, "SSCommand2");
    });
    click(janela, "Editar_GOT");
    EXPECT_EQ(textOf(janela, "Gotejador"), "Gota (Usuário)");
}

TEST(CatalogoGotejo, NoDripperModelChosenOpensNoEditor)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    turnTab(janela, "TabSecundario", 3);
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    ASSERT_EQ(textOf(janela, "Gotejador"), "");
    Dialogs dialogs;
    click(janela, "Editar_GOT"); // any editor that opened would be unexpected
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_FALSE(janela.entradas().externo);
}

TEST(CatalogoGotejo, AnEditedTubeIsListedAgainUnderItsNewName)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    turnTab(janela, "TabSecundario", 3);
    choose(janela, "ASPERSOR", "Linha 16/2");
    const QString pressao = textOf(janela, "Pressao_SERV");
    clickCell(janela, "GradeAspersor", 0, 1);
    Dialogs dialogs;
    dialogs.expect("Gravar_Tubo_GOT_Edit", [](QWidget& d) {
        EXPECT_EQ(textOf(d, "V_Modelo_GOT"), "Linha 16/2");
        click(d, "cmdGravar");
    });
    click(janela, "Editar_Tubo_GOT");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(janela, "ASPERSOR"), "Linha 16/2 (Usuário)");
    EXPECT_EQ(textOf(janela, "Pressao_SERV"), pressao);
    EXPECT_EQ(cellsOf(janela, "GradeAspersor").size(), 1);
}

TEST(CatalogoGotejo, AnAddedCropIsChosenInTheWindow)
{
    Program program(Idioma::Espanhol);
    Gotejo janela(program.estado);
    show(janela);
    turnTab(janela, "TabSecundario", 1);
    Dialogs dialogs;
    dialogs.expect("Gravar_CULTURA", [](QWidget& d) {
        type(d, "V_TCE", "Pitaya");
        type(d, "V_ESPEP", "2.5");
        click(d, "cmdGravar");
    });
    click(janela, "Cultura_Novo");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(janela, "Cultura"), "Pitaya");
    EXPECT_DOUBLE_EQ(janela.entradas().cultura.espacamentoPlantas, 2.5);
}

} // namespace
} // namespace zirn::irrigation::gotejo
