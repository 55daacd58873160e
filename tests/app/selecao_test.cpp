/*
 * Drives the running program through its selection window, from opening it to reading the text of
 * the printed report. Each test calls start() first, since that builds the Aplicacao whose main
 * window the other helpers reach. The answer to a dialog is queued on `dialogs` before the action
 * that raises it, and allSeen() tells afterwards whether the queued ones came. A closed window
 * goes by deferred deletion, so the tests send those events before they count windows or look for
 * one again.
 */
#include "app/running_program.h"

#include <QLabel>
#include <QRegularExpression>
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
    // Counts by object name, so a second window opened by the toolbar's route would make this 2.
    EXPECT_EQ(principal().findChildren<QWidget*>("SelecaoSR").size(), 1);
    QWidget& selecao = window("SelecaoSR");
    QStringList status;
    for (const QLabel* panel : principal().statusBar()->findChildren<QLabel*>())
        status << panel->text();
    EXPECT_TRUE(status.contains("Seleção Calculada / Bomba Horizontal")) << status.join('|').toStdString();
    screenshot(principal(), "principal-selecao");

    // Typing a value gives the selection work to lose. Without it the window closes unasked, as
    // the end of this test shows.
    type(selecao, "Vazao", "12");
    // Both questions are expected in Portuguese although the switch is to Spanish: they come while
    // the old language still holds.
    dialogs.expectMessage("Deseja continuar?", QMessageBox::Yes);
    dialogs.expectMessage("Deseja salvar o cálculo corrente (Arquivo_Novo.sp5) ?", QMessageBox::No);
    trigger(principal(), "mnuEspanhol");
    // From here on `selecao` refers to a deleted window, so the lines below look the window up
    // anew.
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

namespace zirn::test {

TEST_F(SelecaoTest, ADutyTypedInEitherLanguageEndsInAReportOfTheMarkedPump)
{
    // `direta` is the entry as the list shows it in that language. It also goes into the PDF's
    // name, which keeps the two reports apart in the one folder that both passes share.
    const struct {
        Idioma idioma;
        const char* direta;
        const char* titulo;
    } casos[]{{Idioma::Portugues, "Direta", "( SELEÇÃO DIRETA )"},
              {Idioma::Espanhol, "Directa", "( SELECCIÓN DIRECTA )"}};
    for (const auto& caso : casos) {
        ASSERT_TRUE(start());
        speak(caso.idioma);
        QWidget& selecao = openDesign("SSCommand1", "SelecaoSR");
        choose(selecao, "Selecao", caso.direta);
        type(selecao, "Vazao", "20");
        type(selecao, "A_M_T", "30");
        click(selecao, "cmdSelecionar");
        const QList<QStringList> bombas = cellsOf(selecao, "Grade_Selecao");
        // Three rows at least: row 2 gets marked and row 0 serves as the pump left unmarked.
        ASSERT_GE(bombas.size(), 3);
        // Rows count from 0, so this is the third pump. The mark shows as an X in column 0, while
        // column 1 holds the text looked for in the report.
        doubleClickCell(selecao, "Grade_Selecao", 2, 1);
        ASSERT_EQ(cellsOf(selecao, "Grade_Selecao")[2][0].trimmed(), "X");

        const QString texto = printPdf("Print_Selecao", QString("selecao_") + caso.direta,
                                       [&] { click(selecao, "cmdRelatorio"); });
        EXPECT_TRUE(texto.contains(caso.titulo)) << texto;
        EXPECT_TRUE(texto.contains(bombas[2][1])) << "the marked pump, " << bombas[2][1];
        EXPECT_FALSE(texto.contains(bombas[0][1])) << "a pump that was not marked, " << bombas[0][1];
        ASSERT_TRUE(dialogs.allSeen());
    }
}

} // namespace zirn::test

namespace zirn::test {

TEST_F(SelecaoTest, ACalculatedDutySavedAndReopenedByKeysReportsTheHeadOfItsPipes)
{
    ASSERT_TRUE(start());
    // With the factory's code the report prints the system's total head too.
    dialogs.expect("CodigoSenha", [](QWidget& dialog) { type(dialog, "Codigo", "8162"); });
    trigger(principal(), "mnuCodigo");
    // The same keys do two things: in the main window Ctrl+S opens the selection, and in the
    // selection it saves.
    press(principal(), "Ctrl+S");
    // A pointer, because the window is closed and opened again below and the variable must then
    // follow the new one.
    QWidget* selecao = &window("SelecaoSR");
    type(*selecao, "Vazao", "20");
    turnTab(*selecao, "SSTab1", 1);
    type(*selecao, "AlturaS", "2");
    type(*selecao, "CompCanalizacao_S", "6");
    turnTab(*selecao, "SSTab1", 2);
    type(*selecao, "AlturaRecalque1", "20");
    type(*selecao, "CompCanalizacao_R1", "50");
    // The diameters were not typed. The head worked out below holds for these two sizes only, so
    // other values end the test here.
    ASSERT_EQ(textOf(*selecao, "Diam_Succao"), "3");
    ASSERT_EQ(textOf(*selecao, "Diam_Recalque"), "2 1/2");
    click(*selecao, "cmdSelecionar");
    const QList<QStringList> bombas = cellsOf(*selecao, "Grade_Selecao");
    ASSERT_FALSE(bombas.isEmpty());

    // Saved, closed and opened again by keys, the selection lists the same pumps.
    const QString arquivo = path("recalque.sp5");
    dialogs.expectFile(arquivo);
    press(*selecao, "Ctrl+S");
    // No question is queued for this close, as the work has just been saved.
    trigger(*selecao, "mnuFechar");
    ASSERT_TRUE(dialogs.allSeen());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old window must be gone before the keys open another, or the lookup after them could
    // find the old one.
    ASSERT_EQ(principal().findChild<QWidget*>("SelecaoSR"), nullptr);
    press(principal(), "Ctrl+S");
    selecao = &window("SelecaoSR");
    dialogs.expectFile(arquivo);
    press(*selecao, "Ctrl+A");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(selecao->windowTitle().contains("recalque.sp5"));
    turnTab(*selecao, "SSTab1", 3);
    EXPECT_EQ(cellsOf(*selecao, "Grade_Selecao"), bombas);

    // 20 m³/h in PVC, by Flamant (J = 0.00054 V^1.75 / D^1.25, V = 4q / (3.14 D²)): 6 m of 3" (78.7 mm
    // bore) lose 0.098 m, 50 m of 2 1/2" (66.1 mm) lose 1.874 m. With the 22 m of height, and 5 % more for
    // the fittings not given: (2.098 + 21.874) × 1.05 = 25.17 m.
    const QString texto = printPdf("Print_Selecao", "calculada", [&] { click(*selecao, "cmdRelatorio"); });
    EXPECT_TRUE(texto.contains(QRegularExpression(R"(A\.M\.T\. \[metros\]\s+25,17\s)"))) << texto;
    // The 6 and the 50 are the pipe lengths typed above, suction first and then discharge.
    EXPECT_TRUE(texto.contains(QRegularExpression(R"(PVC\s+85\s+6\s+PVC\s+75\s+50\s)")));
    EXPECT_TRUE(dialogs.allSeen());
}

} // namespace zirn::test
