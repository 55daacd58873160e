/*
 * Drives the curves window by object name, as a user would, and reads back what it shows in the
 * status panels, the grids and the printed sheet. Most tests run the whole program and restart it
 * for each language, opening the window from the main menu. The last one builds the curves and
 * selection windows directly over one shared state, to catch what a selection might change in the
 * other. Duty points are always typed, ended with Return and then confirmed, before any grid is
 * read.
 */
#include "app/running_program.h"
#include "curves/ui/graficos_p.h"
#include "selection/ui/resultado_selecao.h"
#include "selection/ui/selecao_sr.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

namespace zirn::test {

namespace {

using CurvasTest = RunningProgram;

// Hidden panels are included too, and the order is that of the child search, so callers look for a
// whole text in the list rather than at a position.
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
    // Several actions may share this name. Those not owned by the mnuArquivo menu fire while the
    // window is already open, so a handler that built a second window would raise the count below
    // to 2.
    for (QAction* entry : principal().findChildren<QAction*>("mnuCurvas"))
        if (entry->parent() != principal().findChild<QMenu*>("mnuArquivo"))
            entry->trigger();
    EXPECT_EQ(principal().findChildren<QWidget*>("GraficosP").size(), 1);

    QStringList menus;
    for (const QAction* entry : principal().menuBar()->actions())
        menus << entry->text();
    // The whole list is compared, so a menu left over, missing or out of order fails.
    EXPECT_EQ(menus, (QStringList{"&Arquivo", "&Editar", "&Janela", "Aj&uda"}));
    EXPECT_TRUE(statusTexts(principal()).contains("Curvas Características"));

    QWidget& curvas = window("GraficosP");
    choose(curvas, "cmbTipoP", "Autoaspirantes");
    choose(curvas, "cmbModeloP", "AE-11");
    EXPECT_TRUE(statusTexts(principal()).contains("COD: AE-11"));

    trigger(curvas, "mnuFecharCurvas");
    // A deletion put off with deleteLater waits for its event; until that is delivered the closed
    // window would still be found as a child.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal().findChildren<QWidget*>("GraficosP").size(), 0);
}

/// The status panels of the curves window keep the room of the widest text each may show: choosing a
/// type, a model, the other side or a frequency moves none of them, and each shows its text whole.
TEST_F(CurvasTest, TheStatusPanelsStandStillAsTheirTextsChange)
{
    for (const auto& [idioma, tamanho] :
         {std::pair{Idioma::Portugues, QSize{1024, 720}}, std::pair{Idioma::Espanhol, QSize{1920, 1050}}}) {
        ASSERT_TRUE(start());
        speak(idioma);
        show(principal(), tamanho);
        trigger(principal(), "mnuCurvas");
        QWidget& curvas = window("GraficosP");
        const QList<QLabel*> paineis = principal().statusBar()->findChildren<QLabel*>();
        // Returns the panels' left edges in the main window's coordinates, once pending layout
        // work is done, and checks on the way that each text fits: 80 px of text with an indent of
        // 4 needs a panel of at least 88.
        const auto lugares = [&] {
            QApplication::processEvents();
            QList<int> xs;
            for (const QLabel* painel : paineis) {
                xs << painel->mapTo(&principal(), QPoint()).x();
                EXPECT_LE(painel->fontMetrics().horizontalAdvance(painel->text()) + 2 * painel->indent(),
                          painel->width())
                    << painel->text().toStdString();
            }
            return xs;
        };
        const QList<int> inicio = lugares();
        choose(curvas, "cmbTipoP", idioma == Idioma::Portugues ? "Autoaspirantes" : "Autocebantes");
        choose(curvas, "cmbModeloP", "AE-11");
        // Without this, panels that never took the model's text would stand still and prove
        // nothing.
        ASSERT_TRUE(statusTexts(principal()).contains("COD: AE-11"));
        EXPECT_EQ(lugares(), inicio) << "a model";
        trigger(curvas, "mnu50");
        EXPECT_EQ(lugares(), inicio) << "50 Hz";
        turnTab(curvas, "SSTab2", 1);
        EXPECT_EQ(lugares(), inicio) << "the simulator";
        screenshot(principal(), QString("curvas_status_%1").arg(tamanho.width()));
        trigger(curvas, "mnuFecharCurvas");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CurvasTest, AModelAndADutyChosenFromTheMenuPrintTheCurveSheetInEitherLanguage)
{
    for (const auto& [idioma, monoestagio] :
         {std::pair{Idioma::Portugues, "Monoestágio"}, {Idioma::Espanhol, "Monoetapa"}}) {
        ASSERT_TRUE(start());
        speak(idioma);
        trigger(principal(), "mnuCurvas");
        QWidget& curvas = window("GraficosP");
        turnTab(curvas, "SSTab2", 1);
        choose(curvas, "cmbTipoS", monoestagio);
        choose(curvas, "cmbSerieS", "CM Monobloco");
        choose(curvas, "cmbModeloS", "CM 05-100");
        choose(curvas, "cmbPotenciaS", "0,75");
        clickCell(curvas, "Grade_Vazao", 0);
        QTest::keyClicks(child(curvas, "Grade_Vazao"), "4");
        // Return ends the edit, so the typed value is in the cell before the button is clicked.
        QTest::keyClick(child(curvas, "Grade_Vazao"), Qt::Key_Return);
        click(curvas, "Confirmar_Vazao");
        EXPECT_EQ(cellsOf(curvas, "Grade_Vazao")[1][0], "17,61"); // 4 m³/h × 4.403 gal/min per m³/h
        ASSERT_FALSE(cellsOf(curvas, "Grade_Altura")[0][0].isEmpty());

        // The stage name also goes into the PDF's name, so the two languages write separate
        // sheets.
        const QString folha =
            printPdf("Print_Grafico", QString("curvas_") + monoestagio, [&] { click(curvas, "Registrar"); });
        EXPECT_TRUE(folha.contains("CM 05-100")) << folha;
        EXPECT_TRUE(folha.contains("3500 rpm"));
    }
}

TEST(CurvasESelecao, ASelectionInFeetLeavesTheCurvesWindowsPumpAndUnits)
{
    // Declared first, so that it is destroyed last, after the windows built on its state.
    Program program;
    Dialogs dialogs; // fails the test on any unexpected message
    curves::GraficosP curvas(program.estado);
    show(curvas, {1280, 800});
    turnTab(curvas, "SSTab2", 1);
    choose(curvas, "cmbTipoS", "Monoestágio");
    choose(curvas, "cmbSerieS", "CM Monobloco");
    choose(curvas, "cmbModeloS", "CM 05-100");
    choose(curvas, "cmbPotenciaS", "0,75");
    // This cell takes gal/min: 17.612 / 4.403 = 4 m³/h, the same point that cell 0 reaches with 4.
    clickCell(curvas, "Grade_Vazao", 1);
    QTest::keyClicks(child(curvas, "Grade_Vazao"), "17.612"); // gal/min: 4 m³/h
    QTest::keyClick(child(curvas, "Grade_Vazao"), Qt::Key_Return);
    click(curvas, "Confirmar_Vazao");
    const QList<QStringList> antes = cellsOf(curvas, "Grade_Altura");
    // Two empty grids would compare equal later on.
    ASSERT_FALSE(antes[0][0].isEmpty());

    selecao::SelecaoSR selecao(program.estado);
    show(selecao);
    choose(selecao, "cmbUnidadeAltura", "pés");
    choose(selecao, "cmbUnidades", "galões/minuto");
    choose(selecao, "Selecao", "Direta");
    // 88 gal/min / 4.403 is about 20 m³/h, and 98 feet are about 30 m.
    type(selecao, "Vazao", "88");
    type(selecao, "A_M_T", "98");
    turnTab(selecao, "SSTab1", 3);
    // A non-empty list shows that the selection really ran before the curves window is compared.
    EXPECT_FALSE(child<selecao::ResultadoSelecaoView>(selecao, {})->listadas().empty());

    show(curvas, {1280, 800});
    EXPECT_EQ(cellsOf(curvas, "Grade_Altura"), antes);
    EXPECT_EQ(curvas.bomba()->modelo, "CM 05-100");
    // The same typed flow reads the same point again, in the curves window's own units.
    clickCell(curvas, "Grade_Vazao", 0);
    QTest::keyClicks(child(curvas, "Grade_Vazao"), "4");
    QTest::keyClick(child(curvas, "Grade_Vazao"), Qt::Key_Return);
    click(curvas, "Confirmar_Vazao");
    // Had the selection's units leaked into the shared state, 4 could be read as gal/min or the
    // heads come out in feet.
    EXPECT_EQ(cellsOf(curvas, "Grade_Altura"), antes);
    EXPECT_EQ(cellsOf(curvas, "Grade_Vazao")[1][0], "17,61");
}

} // namespace zirn::test
