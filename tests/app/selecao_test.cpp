#include "app/running_program.h"

#include <QLabel>
#include <QStatusBar>

namespace zirn::test {

namespace {

using SelecaoTest = RunningProgram;

} // namespace

TEST_F(SelecaoTest, OpensOnceFromMenuAndPanelAndAsksBeforeALanguageSwitchDropsItsWork)
{
    ASSERT_TRUE(start());
    trigger(principal(), "mnuSelecao");
    dialogs.expect("BV_DIMENSIONAMENTO", [](QWidget& panel) { click(panel, "SSCommand1"); });
    trigger(principal(), "toolCalculo");
    EXPECT_EQ(principal().findChildren<QWidget*>("SelecaoSR").size(), 1);
    QWidget& selecao = window("SelecaoSR");
    QStringList status;
    for (const QLabel* panel : principal().statusBar()->findChildren<QLabel*>())
        status << panel->text();
    EXPECT_TRUE(status.contains("Seleção Calculada / Bomba Horizontal")) << status.join('|').toStdString();
    screenshot(principal(), "principal-selecao");

    type(selecao, "Vazao", "12");
    dialogs.expectMessage("Deseja continuar?", QMessageBox::Yes);
    dialogs.expectMessage("Deseja salvar o cálculo corrente (Arquivo_Novo.sp5) ?", QMessageBox::No);
    trigger(principal(), "mnuEspanhol");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal().findChildren<QWidget*>("SelecaoSR").size(), 0);
    EXPECT_TRUE(dialogs.allSeen());

    trigger(principal(), "mnuSelecao");
    EXPECT_EQ(window("SelecaoSR").windowTitle(), "Sistemas Convencionales (Archivo_Nuevo.se5)");
    trigger(window("SelecaoSR"), "mnuFechar");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal().findChildren<QWidget*>("SelecaoSR").size(), 0)
        << "an untouched selection closes unasked";
}

} // namespace zirn::test
