#include "selection/ui/resultado_selecao.h"
#include "selection/ui/selecao_sr.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/user.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace zirn::test {

using selecao::SelecaoSR;

namespace {

void imprimir(Dialogs& dialogs, SelecaoSR& window, const QString& path, bool capa)
{
    dialogs.expect("Print_Selecao", [&dialogs, path, capa](QWidget& dialog) {
        screenshot(dialog, "Print_Selecao_janela");
        child<QCheckBox>(dialog, "Check1")->setChecked(capa);
        dialogs.expectFile(path);
        click(dialog, "SSCommand1");
    });
    click(window, "cmdRelatorio");
    EXPECT_TRUE(dialogs.allSeen());
}

} // namespace

TEST(RelatorioSR, TheReportDescribesTheInputsInForce)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "Selecao", "Direta");
    type(window, "Vazao", "20");
    type(window, "A_M_T", "30");
    turnTab(window, "SSTab1", 3);
    ASSERT_FALSE(child<selecao::ResultadoSelecaoView>(window, {})->listadas().empty());

    Dialogs dialogs;
    const QString primeiro = program.path("primeiro.pdf");
    imprimir(dialogs, window, primeiro, true);
    EXPECT_EQ(pagesOfPdf(primeiro), 2);
    const QString texto = textOfPdf(primeiro);
    EXPECT_TRUE(texto.contains("DIRETA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("SELEÇÃO DE MOTOBOMBAS VARNHOLT"));
    keepPdf(primeiro, "janela_selecao");

    // A changed flow is selected again before it is reported.
    turnTab(window, "SSTab1", 0);
    type(window, "Vazao", "12,5");
    const QString segundo = program.path("segundo.pdf");
    imprimir(dialogs, window, segundo, false);
    EXPECT_EQ(pagesOfPdf(segundo), 1);
    EXPECT_TRUE(textOfPdf(segundo).contains("12,5"));
    EXPECT_EQ(window.calculadas(), window.entradas());
}

} // namespace zirn::test
