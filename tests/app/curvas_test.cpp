#include "app/running_program.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace zirn::test {

namespace {

using CurvasTest = RunningProgram;

QStringList statusTexts(Principal& principal)
{
    QStringList texts;
    for (const QLabel* panel : principal.statusBar()->findChildren<QLabel*>())
        texts << panel->text();
    return texts;
}

} // namespace

TEST_F(CurvasTest, TheCurvesWindowOpensOnceFromMenuAndToolbarAndLendsItsMenusAndStatus)
{
    ASSERT_TRUE(start());
    trigger(principal(), "mnuCurvas");
    for (QAction* entry : principal().findChildren<QAction*>("mnuCurvas"))
        if (entry->parent() != principal().findChild<QMenu*>("mnuArquivo"))
            entry->trigger();
    EXPECT_EQ(principal().findChildren<QWidget*>("GraficosP").size(), 1);

    QStringList menus;
    for (const QAction* entry : principal().menuBar()->actions())
        menus << entry->text();
    EXPECT_EQ(menus, (QStringList{"&Arquivo", "&Editar", "&Janela", "Aj&uda"}));
    EXPECT_TRUE(statusTexts(principal()).contains("Curvas Características"));

    QWidget& curvas = window("GraficosP");
    choose(curvas, "cmbTipoP", "Autoaspirantes");
    choose(curvas, "cmbModeloP", "AE-11");
    EXPECT_TRUE(statusTexts(principal()).contains("COD: AE-11"));

    trigger(curvas, "mnuFecharCurvas");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal().findChildren<QWidget*>("GraficosP").size(), 0);
}

} // namespace zirn::test
