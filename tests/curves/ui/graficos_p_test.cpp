/*
 * Drives the curves window by its widget names, as a user would, and compares what its lists,
 * grids, labels, title and status bar show with what the window's pump and session hold. Each test
 * builds its own Program and a window on that program's state, so no choice carries over from one
 * test to the next. On the simulation side the order matters: type, series, model and power load a
 * pump, a typed value goes through its grid and then its confirm button, and only then is there a
 * point to check. The last tests go below the display and recompute the figures from the
 * catalogue's polynomials.
 */
#include "curves/ui/graficos_p.h"

#include "escolher_bomba.h"

#include "base/numbers.h"
#include "catalogue/familias.h"
#include "platform/database.h"

#include "support/program.h"
#include "support/user.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPdfView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace zirn::test {

using curves::GraficosP;

// Reads a status bar panel by its number counted from 1, while the container counts from 0: panel
// 2 is index 1. Passing 0 would turn into a huge unsigned index, so the number has to start at 1.
QString status(const GraficosP& window, int panel)
{
    return window.statusPanels()[static_cast<std::size_t>(panel - 1)].text;
}

// Sends each character as the text of a key event whose key code is unknown. A widget that handles
// these events has to read the text and not the code, which lets letters, commas and points go
// through the same path.
void typeKeys(QWidget* target, const QString& keys)
{
    for (const QChar c : keys)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

TEST(GraficosP, CatalogueSideShowsTheSheetOfTheChosenModel)
{
    // Declared before the window, so that it is destroyed after it: the window is built on this
    // program's state.
    Program program;
    GraficosP window(program.estado);
    show(window);
    EXPECT_EQ(window.windowTitle(), "Curvas Características");
    EXPECT_EQ(status(window, 2), "Padrão");

    // A single series is chosen at once, and the lowest power shows its sheet.
    choose(window, "cmbTipoP", "Autoaspirantes");
    EXPECT_EQ(textOf(window, "cmbSerieP"), "AE Autoescorvante");
    choose(window, "cmbModeloP", "AE-05");
    EXPECT_EQ(entriesOf(window, "cmbPotenciaP"), (QStringList{"0,75", "1,00", "1,50"}));
    EXPECT_EQ(textOf(window, "cmbPotenciaP"), "0,75");
    // The catalogue side shows the power but does not let it be chosen: the box lists three powers
    // and stays disabled on the lowest.
    EXPECT_FALSE(child(window, "cmbPotenciaP")->isEnabled());
    EXPECT_TRUE(child<QPdfView>(window, "Arquivos_PDF")->isVisible());
    // The title on this side carries the model alone; the simulation side adds the power to it.
    EXPECT_EQ(window.windowTitle(), "Curvas Características - Modelo: AE-05");
    EXPECT_EQ(status(window, 2), "Padrão / Autoaspirantes");
    EXPECT_EQ(status(window, 4), "3500 rpm");
    EXPECT_EQ(status(window, 5), "COD: AE-05");
    QTest::qWait(300); // the page renders in the background
    screenshot(window, "curvas-catalogo");

    // Engines run at their own speed, which the status bar now tells.
    choose(window, "FrequenciaP", "0 Hz");
    choose(window, "cmbTipoP", "Motores Estacionários");
    choose(window, "cmbSerieP", "GC Gasolina");
    choose(window, "cmbModeloP", "GC-12");
    // The entry joins power and speed with two spaces on each side of the dash. The 3600 in it is
    // the speed that the status bar has to repeat.
    EXPECT_EQ(textOf(window, "cmbPotenciaP"), "3,00  -  3600");
    EXPECT_EQ(status(window, 4), "3600 rpm");

    // The frequency menu reaches 50 Hz, which the box does not list.
    trigger(window, "mnu50");
    // A combo box shows its placeholder only while no entry is current, so a frequency outside the
    // list can be displayed without being added to it.
    EXPECT_EQ(child<QComboBox>(window, "FrequenciaP")->placeholderText(), "50 Hz");
    // The new frequency also takes away the sheet of the engine chosen before it.
    EXPECT_FALSE(child<QPdfView>(window, "Arquivos_PDF")->isVisible());
    EXPECT_TRUE(child<QAction>(window, "mnu50")->isChecked());
    EXPECT_FALSE(child<QAction>(window, "mnu60")->isChecked());
}

TEST(GraficosP, SimulatorLoadsAPumpOnlyWhenAPowerIsChosen)
{
    Program program(Idioma::Espanhol);
    GraficosP window(program.estado);
    show(window);
    turnTab(window, "SSTab2", 1);
    EXPECT_EQ(status(window, 2), "Simulación");
    EXPECT_EQ(textOf(window, "Lbl_Resolucao1"), "Resolución adecuada de pantalla : 1024 x 768 pixels");

    {
        Dialogs dialogs;
        // The message is registered before the tab is turned, because the turn itself raises it.
        // With no pump loaded the turn is refused, and the tab stays at index 0.
        dialogs.expectMessage("Es necesario inicialmente rellenar los campos de la Selección.");
        turnTab(window, "SSTab1", 1);
        EXPECT_TRUE(dialogs.allSeen());
    }
    EXPECT_EQ(child<QTabWidget>(window, "SSTab1")->currentIndex(), 0);

    // Type names follow the language, so the Spanish window lists Autocebantes where the
    // Portuguese one lists Autoaspirantes. Series and model names are the same in both.
    choose(window, "cmbTipoS", "Autocebantes");
    // Typing into a list changes nothing; Enter moves on to the next list.
    auto* tipo = child(window, "cmbTipoS");
    tipo->setFocus();
    // A plain combo box jumps to an entry that starts with the typed letters. Here the choice has
    // to stay, since a changed type would restart the selection below it.
    QTest::keyClicks(tipo, "Mon");
    EXPECT_EQ(textOf(window, "cmbTipoS"), "Autocebantes");
    QTest::keyClick(tipo, Qt::Key_Return);
    EXPECT_EQ(focusOf(window), "cmbSerieS");
    EXPECT_EQ(textOf(window, "cmbSerieS"), ""); // this side never chooses a series itself
    choose(window, "cmbSerieS", "AE Autoescorvante");
    choose(window, "cmbModeloS", "AE-05");
    // The same three powers are written without closing zeros here, 1 and 1,5, where the catalogue
    // side writes 1,00 and 1,50.
    EXPECT_EQ(entriesOf(window, "cmbPotenciaS"), (QStringList{"0,75", "1", "1,5"}));
    EXPECT_EQ(textOf(window, "cmbPotenciaS"), ""); // nothing chosen yet
    EXPECT_EQ(window.bomba(), nullptr);
    choose(window, "cmbPotenciaS", "1,5");
    ASSERT_NE(window.bomba(), nullptr);
    EXPECT_EQ(window.bomba()->modelo, "AE-05");
    // The pump keeps its power with a point, and the lists and the title show it with a comma.
    EXPECT_EQ(window.bomba()->textoPotencia, "1.5");
    EXPECT_EQ(window.windowTitle(), "Curvas Características - Modelo: AE-05 - Potencia (cv): 1,5");
    EXPECT_EQ(status(window, 4), "3500 rpm");
    EXPECT_EQ(status(window, 5), "COD: " + window.bomba()->codigoProduto);
    EXPECT_EQ(cellsOf(window, "Grade_Rotacao"), (QList<QStringList>{{"3500", "rpm"}}));
    EXPECT_TRUE(child<QAction>(window, "mnuGerar")->isEnabled());
    // The pump stays loaded while the catalogue side is in front; only the command is switched
    // off, and it comes back with the simulation side.
    turnTab(window, "SSTab2", 0);
    EXPECT_FALSE(child<QAction>(window, "mnuTabular")->isEnabled());
    turnTab(window, "SSTab2", 1);
    EXPECT_TRUE(child<QAction>(window, "mnuTabular")->isEnabled());
    {
        Dialogs dialogs;
        dialogs.expect("Print_Grafico_DG", [](QWidget&) {});
        trigger(window, "mnuTabular");
        EXPECT_TRUE(dialogs.allSeen());
    }
    // The same turn that was refused without a pump is accepted now that one is loaded.
    turnTab(window, "SSTab1", 1);
    EXPECT_EQ(child<QTabWidget>(window, "SSTab1")->currentIndex(), 1);
    // Outside service mode the impeller diameter stays covered.
    EXPECT_FALSE(child(window, "Rolagem_Rotor")->isVisible());
    screenshot(window, "curvas-controle");

    // Another model returns to no pump.
    turnTab(window, "SSTab1", 0);
    // A new model leaves the power unchosen again, so the pump, the title's model and the commands
    // that need a pump all go together.
    choose(window, "cmbModeloS", "AE-11");
    EXPECT_EQ(window.bomba(), nullptr);
    EXPECT_EQ(window.windowTitle(), "Curvas Características");
    EXPECT_FALSE(child<QAction>(window, "mnuGerar")->isEnabled());
}

TEST(GraficosP, ValueCellsTakeDigitsAndOneSeparator)
{
    Program program;
    GraficosP window(program.estado);
    show(window);
    turnTab(window, "SSTab2", 1);
    auto* vazao = child<QTableWidget>(window, "Grade_Vazao");
    clickCell(window, "Grade_Vazao", 0);
    // Key by key: the leading comma is dropped, 1 and 2 are kept, the letter is dropped, the next
    // comma is stored as a point, 5 is kept and the last point is dropped as a second separator.
    // That leaves 12.5.
    typeKeys(vazao, ",12a,5.");
    EXPECT_EQ(vazao->item(0, 0)->text(), "12.5");
    // Backspace takes off one character and may leave a closing separator, while Delete empties
    // the whole cell.
    QTest::keyClick(vazao, Qt::Key_Backspace);
    EXPECT_EQ(vazao->item(0, 0)->text(), "12.");
    QTest::keyClick(vazao, Qt::Key_Delete);
    EXPECT_EQ(vazao->item(0, 0)->text(), "");
    // The unit names cannot be typed over.
    clickCell(window, "Grade_Vazao", 1, 1);
    // The key sent to the unit column is lost altogether: it changes neither the unit nor the
    // empty value beside it.
    typeKeys(vazao, "7");
    EXPECT_EQ(cellsOf(window, "Grade_Vazao"), (QList<QStringList>{{"", "m³/h"}, {"", "gal/min"}}));
    EXPECT_EQ(child<QTableWidget>(window, "Grade_Altura")->horizontalHeaderItem(1)->text(), "Unidade");
}

} // namespace zirn::test

namespace zirn::test {

// Types a value into a row of a grid and presses Enter, which moves the focus to the grid's
// confirm button without confirming. A caller that wants a point still has to click that button.
void typeValue(GraficosP& window, const QString& grid, int row, const QString& value)
{
    auto* table = child<QTableWidget>(window, grid);
    clickCell(window, grid, row);
    typeKeys(table, value);
    QTest::keyClick(table, Qt::Key_Return);
}

TEST(GraficosP, ATypedFlowIsReadInRedAndAProbeInBlue)
{
    Program program;
    GraficosP window(program.estado);
    show(window, {1280, 800});
    choosePump(window, "Autoaspirantes", "AE Autoescorvante", "AE-05", "1,5");
    // Held by reference, so that the checks below see the session's current point after each step.
    // This test chooses no other pump while it holds it.
    const SessaoCurvas& sessao = *window.sessao();

    // The second row takes gal/min, at 4,403 gal/min per m³/h: 13,209 / 4,403 = 3. After the
    // confirmation both rows are rewritten from the point, so the typed 13,209 comes back with two
    // decimals as 13,21, and 3 has no closing zeros.
    typeValue(window, "Grade_Vazao", 1, "13,209"); // gal/min: 3 m³/h
    EXPECT_EQ(focusOf(window), "Confirmar_Vazao");
    click(window, "Confirmar_Vazao");
    ASSERT_TRUE(sessao.ponto());
    EXPECT_NEAR(sessao.ponto()->leitura.vazao, 3, 1e-9);
    const auto textos = sessao.ponto()->textos();
    const QList<QStringList> vazao = cellsOf(window, "Grade_Vazao");
    EXPECT_EQ(vazao[0][0], "3");
    EXPECT_EQ(vazao[1][0], "13,21");
    EXPECT_EQ(cellsOf(window, "Grade_Altura")[0][0], textos[2]);
    EXPECT_EQ(textOf(window, "L_VazaoP"), "3");
    // Red marks figures that come from a typed point; blue, further down, marks those of a probe.
    EXPECT_EQ(child<QTableWidget>(window, "Grade_Altura")->item(0, 0)->foreground().color(),
              QColor(255, 0, 0));
    EXPECT_TRUE(child(window, "AjusteMaiorA")->isEnabled());
    turnTab(window, "Painel_Opcoes", 0);
    screenshot(window, "curvas-altura");
    // Coming back into the flow grid drops the point, to type another.
    clickCell(window, "Grade_Vazao", 0);
    // Only clicking the cell is enough to drop the point. The figures derived from it and the fine
    // adjustment go with it, so no old head stands beside a new flow.
    EXPECT_FALSE(sessao.ponto());
    EXPECT_FALSE(child(window, "AjusteMaiorA")->isEnabled());
    EXPECT_EQ(cellsOf(window, "Grade_Altura")[0][0], "");
    typeValue(window, "Grade_Vazao", 0, "3");
    click(window, "Confirmar_Vazao");
    ASSERT_TRUE(sessao.ponto());
    // A fine step moves the typed point by the chosen factor of its place on the chart.
    click(window, "B_Ajuste");
    auto* fator = child<QComboBox>(window, "L_Ajuste");
    choose(window, "L_Ajuste", "0,001");
    fator->setCurrentText("");
    // Setting the text from code does not emit editingFinished, so it is emitted by hand, as
    // leaving the field would do. The factor then returns to 0,0001, the one the box starts with,
    // and not to the 0,001 chosen just before.
    emit fator->lineEdit()->editingFinished();
    EXPECT_EQ(fator->currentText(), "0,0001") << "an emptied factor goes back to the first one";
    choose(window, "L_Ajuste", "0,01");
    click(window, "AjusteMaiorA");
    ASSERT_TRUE(sessao.ponto());
    // The bounds are wide because the step is taken from the point's place on the chart and not
    // from the flow of 3 itself. They still prove that the point moved up, and by a small amount.
    EXPECT_GT(sessao.ponto()->leitura.vazao, 3.01);
    EXPECT_LT(sessao.ponto()->leitura.vazao, 3.2);
    // A nudged point still counts as typed.
    EXPECT_EQ(sessao.ponto()->origem, OrigemPonto::Digitado);
    EXPECT_EQ(textOf(window, "L_VAZAO"), removerZerosDecimais(sessao.ponto()->textos()[0]));

    // A self-priming pump has no power chart: a press there reads nothing.
    turnTab(window, "Painel_Opcoes", 2);
    QWidget* potencia = child(window, "Picture3");
    // Kept to be compared exactly: a press that reads nothing must leave the very same value, not
    // one recalculated close to it.
    const double nudged = sessao.ponto()->leitura.vazao;
    QTest::mouseClick(potencia, Qt::LeftButton, {},
                      QPoint(potencia->width() * 2 / 3, potencia->height() / 2));
    EXPECT_EQ(sessao.ponto()->leitura.vazao, nudged);
    EXPECT_FALSE(child(window, "Grade_Altura")->isEnabled());

    turnTab(window, "Painel_Opcoes", 0);
    QWidget* altura = child(window, "Picture1");
    // The button is pressed and not released, since the probe follows the mouse while it is held.
    // The release comes only after the move beyond the curve.
    QTest::mousePress(altura, Qt::LeftButton, {}, QPoint(altura->width() * 2 / 3, altura->height() / 2));
    QTest::mouseMove(altura, QPoint(altura->width() * 2 / 3 + 5, altura->height() / 2));
    ASSERT_TRUE(sessao.ponto());
    EXPECT_EQ(sessao.ponto()->origem, OrigemPonto::Sondado);
    EXPECT_EQ(child<QTableWidget>(window, "Grade_Altura")->item(0, 0)->foreground().color(),
              QColor(0, 0, 255));
    screenshot(window, "curvas-sonda");
    // Beyond the curve's end the probe says so, once, and reads nothing.
    QTest::mouseMove(altura, QPoint(altura->width() - 2, altura->height() / 2));
    EXPECT_FALSE(sessao.ponto());
    EXPECT_TRUE(child(window, "Aviso_Fora_Faixa_A")->isVisible());
    EXPECT_TRUE(textOf(window, "Aviso_Fora_Faixa_A").contains("A Vazão está fora da faixa de operação"));
    EXPECT_FALSE(child(window, "AjusteMaiorA")->isVisible()) << "the notice takes the strip's place";
    EXPECT_FALSE(child(window, "Ajuda_GRAF")->isVisible());
    QTest::mouseRelease(altura, Qt::LeftButton, {},
                        QPoint(altura->width() * 2 / 3 + 5, altura->height() / 2));
    EXPECT_FALSE(child(window, "Aviso_Fora_Faixa_A")->isVisible());
    EXPECT_TRUE(child(window, "AjusteMaiorA")->isVisible());

    // A lower speed clears the point.
    turnTab(window, "SSTab1", 1);
    auto* rotacao = child<QScrollBar>(window, "Rolagem_Rotacao");
    EXPECT_TRUE(child(window, "L_ROT")->styleSheet().contains("0, 192, 0")) << "green at the standard speed";
    rotacao->setValue(2800);
    // The limit belongs to the green side: 80 % of 3500 rpm is 2800, so 2800 is still green and
    // 2799 is the first red speed.
    EXPECT_TRUE(child(window, "L_ROT")->styleSheet().contains("0, 192, 0")) << "green at 80 %";
    rotacao->setValue(2799);
    EXPECT_TRUE(child(window, "L_ROT")->styleSheet().contains("255, 0, 0")) << "red below";
    rotacao->setValue(2500);
    EXPECT_FALSE(sessao.ponto());
    EXPECT_EQ(textOf(window, "L_ROT"), "2500");
    EXPECT_TRUE(child(window, "L_ROT")->styleSheet().contains("255, 0, 0")); // below 80 %
    EXPECT_EQ(cellsOf(window, "Grade_Rotacao")[0][0], "2500");
    // The flow grid is emptied along with the point, as its figures held for the former speed.
    EXPECT_EQ(cellsOf(window, "Grade_Vazao")[0][0], "");
    click(window, "Rotacao_padrao");
    EXPECT_EQ(textOf(window, "L_ROT"), "3500");
}

TEST(GraficosP, JetPumpsDrawTheDepthsThatAreTicked)
{
    Program program;
    GraficosP window(program.estado);
    show(window, {1280, 800});
    choosePump(window, "Injetoras", "JT Injetora", "JT 01-115", "1");
    ASSERT_TRUE(window.sessao());
    EXPECT_FALSE(child(window, "Picture2")->isEnabled());
    click(window, "S4");
    click(window, "S10");
    // The numbers in the widget names are not what desenha takes: the two clicks turn on 1 and 4,
    // and 0, which was not clicked, stays off.
    EXPECT_TRUE(window.sessao()->profundidades().desenha(1));
    EXPECT_TRUE(window.sessao()->profundidades().desenha(4));
    EXPECT_FALSE(window.sessao()->profundidades().desenha(0));
    screenshot(window, "curvas-injetora");
    {
        // Beyond the range the depth boxes give way to the notice, and come back at the release.
        QWidget* altura = child(window, "Picture1");
        QTest::mousePress(altura, Qt::LeftButton, {}, QPoint(altura->width() / 2, altura->height() / 2));
        QTest::mouseMove(altura, QPoint(altura->width() - 2, altura->height() / 2));
        EXPECT_TRUE(child(window, "Aviso_Fora_Faixa_A")->isVisible());
        EXPECT_FALSE(child(window, "S4")->isVisible());
        EXPECT_FALSE(child(window, "ST")->isVisible());
        // The release happens at the same spot beyond the range, which shows that letting go of
        // the button removes the notice, not coming back to the curve.
        QTest::mouseRelease(altura, Qt::LeftButton, {}, QPoint(altura->width() - 2, altura->height() / 2));
        EXPECT_TRUE(child(window, "S4")->isVisible());
        EXPECT_TRUE(child(window, "ST")->isVisible());
    }

    // With every depth drawn, neither a typed point nor a probe can be read.
    click(window, "ST");
    clickCell(window, "Grade_Vazao", 0);
    EXPECT_FALSE(child(window, "Confirmar_Vazao")->isEnabled());
    Dialogs dialogs;
    // Registered before the click, which raises the message instead of reading a point.
    dialogs.expectMessage("Selecione uma das submergências");
    QWidget* altura = child(window, "Picture1");
    QTest::mouseClick(altura, Qt::LeftButton, {}, QPoint(altura->width() / 2, altura->height() / 2));
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(GraficosP, HelpAndFilmsOpenOrSayWhyNot)
{
    Program program(Idioma::Espanhol);
    GraficosP window(program.estado);
    show(window);
    {
        // The catalogue side has its own film, in the user's language.
        Dialogs dialogs;
        dialogs.expectMessage("Demo/DCIE.exe");
        click(window, "SSCommand1");
        EXPECT_TRUE(dialogs.allSeen());
    }
    turnTab(window, "SSTab2", 1);
    click(window, "cmdAjuda");
    // An ASSERT and not an EXPECT, because the next line takes the first element and an empty list
    // has none.
    ASSERT_EQ(program.desktop.opened.size(), 1);
    EXPECT_TRUE(program.desktop.opened[0].endsWith("INDEX3.HTM")) << program.desktop.opened[0];

    Dialogs dialogs;
    dialogs.expectMessage("Este programa no está instalado");
    click(window, "Demo_Vazao");
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(GraficosP, ThePdfButtonStartsTheReaderOrSaysThereIsNone)
{
    for (const auto& [idioma, aviso] :
         {std::pair{Idioma::Portugues, "Não foi possível iniciar o leitor de PDF."},
          std::pair{Idioma::Espanhol, "No fue posible iniciar el lector de PDF."}}) {
        // A new program for each language: the list of opened items starts empty, and the reader
        // switched off at the end of one round is back for the next.
        Program program(idioma);
        GraficosP window(program.estado);
        show(window);
        turnTab(window, "SSTab2", 1);
        click(window, "B_Imprimir");
        // Comparing the whole list also shows that one click starts the reader just once.
        EXPECT_EQ(program.desktop.opened, QStringList{"pdf reader"});
        // No reader on the desktop and no installer in the data folder.
        program.desktop.pdfReader = false;
        Dialogs dialogs;
        dialogs.expectMessage(aviso);
        click(window, "B_Imprimir");
        EXPECT_TRUE(dialogs.allSeen());
    }
}

TEST(GraficosP, ServiceModeUncoversTheImpellerOfPumpsThatHaveARange)
{
    Program program;
    // Service mode is entered before the window is built on the program.
    program.enterServiceMode();
    GraficosP window(program.estado);
    show(window, {1280, 800});
    choosePump(window, "Autoaspirantes", "AE Autoescorvante", "AE-05", "1,5");
    turnTab(window, "SSTab1", 1);
    auto* rotor = child<QScrollBar>(window, "Rolagem_Rotor");
    ASSERT_TRUE(rotor->isVisible());
    ASSERT_TRUE(rotor->isEnabled());
    // The scroll bar counts in whole millimetres, so its value is the diameter itself: 120 on the
    // bar is 120 in the session and 120 mm in the status bar. The upper end, 140, is also where
    // the standard button returns.
    EXPECT_EQ(rotor->minimum(), 106);
    EXPECT_EQ(rotor->maximum(), 140);
    rotor->setValue(120);
    EXPECT_EQ(textOf(window, "L_Rotor"), "120");
    EXPECT_DOUBLE_EQ(window.sessao()->diametro(), 120);
    EXPECT_EQ(status(window, 6), "120 mm");
    click(window, "Rotor_Padrao");
    EXPECT_EQ(textOf(window, "L_Rotor"), "140");

    // A jet pump gives no range: it runs at its catalogued impeller.
    turnTab(window, "SSTab1", 0);
    choosePump(window, "Injetoras", "JT Injetora", "JT 01-115", "1");
    EXPECT_FALSE(child(window, "Rolagem_Rotor")->isEnabled());
    EXPECT_FALSE(child(window, "Rotor_Padrao")->isEnabled());
    // The label keeps a leading space before the zero, and the comparison is exact.
    EXPECT_EQ(textOf(window, "L_Rotor"), " 0");
}

TEST(GraficosP, AHeadOutOfRangeIsRefusedWithItsRangeAndLeavesNoPoint)
{
    Program program;
    GraficosP window(program.estado);
    show(window, {1280, 800});
    choosePump(window, "Autoaspirantes", "AE Autoescorvante", "AE-05", "1,5");
    // At 1,42248 PSI per metre, 300 / 1,42248 is about 210,9 m, far above what this pump can
    // reach.
    typeValue(window, "Grade_Altura", 2, "300"); // PSI: about 211 m
    // Enter in the head grid leaves the grid for the button.
    EXPECT_EQ(focusOf(window), "Confirmar_Altura");
    Dialogs dialogs;
    dialogs.expectMessage("O Valor da Altura está fora da faixa de operação para o modelo selecionado.");
    click(window, "Confirmar_Altura");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_FALSE(window.sessao()->ponto());
    EXPECT_FALSE(child(window, "AjusteMenorA")->isEnabled());
}

/// A figure of the simulator is written with the window's comma in both languages: a typed one holds its
/// point while it is typed, as a number field does, and shows the comma once the grid is left, before it is
/// confirmed; the fine adjustment's factors, listed, typed or read back.
TEST(GraficosP, AFigureOfTheSimulatorShowsTheWindowsComma)
{
    for (const auto& [idioma, tipo] :
         {std::pair{Idioma::Portugues, "Autoaspirantes"}, std::pair{Idioma::Espanhol, "Autocebantes"}}) {
        SCOPED_TRACE(static_cast<int>(idioma));
        Program program(idioma);
        GraficosP window(program.estado);
        show(window, {1280, 800});
        choosePump(window, tipo, "AE Autoescorvante", "AE-05", "1,5");
        auto* vazao = child<QTableWidget>(window, "Grade_Vazao");
        clickCell(window, "Grade_Vazao", 1);
        typeKeys(vazao, "54,96");
        // The cell holds a point during typing whichever separator was pressed. The comma appears
        // once Enter has moved the focus away, before any confirmation.
        EXPECT_EQ(vazao->item(1, 0)->text(), "54.96") << "while it is typed";
        QTest::keyClick(vazao, Qt::Key_Return);
        EXPECT_EQ(focusOf(window), "Confirmar_Vazao");
        EXPECT_EQ(cellsOf(window, "Grade_Vazao")[1][0], "54,96") << "left, not yet confirmed";
        // A separator left at the end is the figure's first decimal.
        typeValue(window, "Grade_Altura", 3, "1.");
        EXPECT_EQ(cellsOf(window, "Grade_Altura")[3][0], "1,0");

        click(window, "B_Ajuste");
        EXPECT_EQ(entriesOf(window, "L_Ajuste"), (QStringList{"0,1", "0,01", "0,001", "0,0001", "0,00001"}));
        auto* fator = child<QComboBox>(window, "L_Ajuste");
        // The starting factor is the fourth entry of the list, not its first.
        EXPECT_EQ(fator->currentText(), "0,0001");
        fator->setCurrentText("0.05");
        // A factor that is not listed is accepted too; finishing the edit only rewrites its point
        // as a comma. The signal is emitted by hand because setting the text from code does not
        // send it.
        emit fator->lineEdit()->editingFinished();
        EXPECT_EQ(fator->currentText(), "0,05");
    }
}

TEST(GraficosP, ARefusedHeadOrFlowStaysInItsGridToBeCorrected)
{
    // One round per language. The two message fields hold just the opening words, since
    // expectMessage is satisfied by part of a message; the test of a head out of range gives the
    // longer Portuguese wording.
    struct Caso {
        Idioma idioma;
        QString tipo, serie, alturaFora, vazaoFora;
    };
    for (const Caso& caso : {Caso{Idioma::Portugues, "Autoaspirantes", "AE Autoescorvante",
                                  "O Valor da Altura está fora", "O Valor da Vazão está fora"},
                             Caso{Idioma::Espanhol, "Autocebantes", "AE Autoescorvante",
                                  "El valor de la altura está fuera", "El valor del caudal está fuera"}}) {
        Program program(caso.idioma);
        GraficosP window(program.estado);
        show(window, {1280, 800});
        choosePump(window, caso.tipo, caso.serie, "AE-05", "1,5");
        Dialogs dialogs;
        // The decimal is there on purpose: the refused value must come back as 300,5, with its
        // comma and without being converted or rounded.
        typeValue(window, "Grade_Altura", 2, "300,5"); // PSI, far above the curve
        dialogs.expectMessage(caso.alturaFora);
        click(window, "Confirmar_Altura");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_FALSE(window.sessao()->ponto());
        EXPECT_EQ(cellsOf(window, "Grade_Altura")[2][0], "300,5");

        // The flow is typed with the refused head still in its own grid, and the message must now
        // be the one for the flow.
        typeValue(window, "Grade_Vazao", 0, "500");
        dialogs.expectMessage(caso.vazaoFora);
        click(window, "Confirmar_Vazao");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(cellsOf(window, "Grade_Vazao")[0][0], "500");
        // The value is still there to be confirmed again, and is refused again.
        dialogs.expectMessage(caso.vazaoFora);
        click(window, "Confirmar_Vazao");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(cellsOf(window, "Grade_Vazao")[0][0], "500");
    }
}

} // namespace zirn::test

namespace zirn::test {

TEST(GraficosP, AChartPageSaysWhenTheCatalogueGivesTheModelNoSuchCurve)
{
    // The sample's drainage pump DR5-06 of 0,25 cv has no NPSH curve; AE-05 has one.
    Program program;
    GraficosP window(program.estado);
    show(window);
    choosePump(window, "Submersíveis", "DR Drenagem", "DR5-06", "0,25");
    ASSERT_NE(window.bomba(), nullptr);
    // The page has to be in front before the notice is checked, since a label on a hidden tab page
    // reports itself as not visible whatever its state. Choosing the second pump does not turn
    // this page.
    turnTab(window, "Painel_Opcoes", 1);
    // The pointer is taken once and used again after the pump changes, so it is the same label
    // that has to disappear.
    const auto* aviso = child<QLabel>(window, "Aviso_Sem_Curva_N");
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(), "O catálogo não traz a curva de NPSH deste modelo.");
    screenshot(window, "curvas-sem-npsh");
    choosePump(window, "Autoaspirantes", "AE Autoescorvante", "AE-05", "1,5");
    ASSERT_NE(window.bomba(), nullptr);
    EXPECT_FALSE(aviso->isVisible());
}

} // namespace zirn::test

namespace zirn::test {

using curves::GraficosP;

TEST(GraficosP, ASeriesWithNoModelOnTheCatalogueSideSaysSo)
{
    // The rows that the catalogue side leaves out, all of a series: its model list stays empty.
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Program program(idioma);
        // A copy, so that recoding the series leaves the program's own catalogue as it was.
        Catalogo catalogo = program.estado.catalogo;
        for (ModeloBomba& bomba : catalogo.bombas)
            if (bomba.familia == "IN Incêndio")
                bomba.codigoSelecao = "6";
        const auto incendio =
            std::ranges::find(catalogo.bombas, QString("IN Incêndio"), &ModeloBomba::familia);
        ASSERT_NE(incendio, catalogo.bombas.end());
        // Read before the catalogue is moved into the state below, after which the iterator should
        // no longer be used through this variable's container.
        const std::optional<TipoBomba> tipo = familiaDe(incendio->tipo).tipo;
        // The window needs a state with the altered catalogue. The rest is taken from the program,
        // and the state is declared before the window so that it outlives it.
        EstadoPrograma estado{.folders = program.folders,
                              .database = program.database,
                              .catalogo = std::move(catalogo),
                              .desktop = program.desktop,
                              .idioma = idioma,
                              .tecnico = program.estado.tecnico};
        GraficosP window(estado);
        show(window);
        ASSERT_TRUE(tipo);
        Dialogs dialogs;
        // Registered before the type is chosen, because the message may come at either of two
        // steps: a type with a single series chooses it at once, and otherwise the series is
        // chosen by hand just after.
        dialogs.expectMessage(idioma == Idioma::Portugues ? "nenhum modelo desta série"
                                                          : "ningún modelo de esta serie",
                              QMessageBox::Ok, QMessageBox::Warning);
        choose(window, "cmbTipoP", entryOf(tabelaTiposBomba, *tipo).name(idioma));
        if (textOf(window, "cmbSerieP").isEmpty())
            choose(window, "cmbSerieP", "IN Incêndio");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_TRUE(entriesOf(window, "cmbModeloP").isEmpty());
    }
}

} // namespace zirn::test

namespace zirn::test {

/// The efficiency polynomial of the first catalogue row of a model, power and frequency, read from the
/// table itself, highest power first; and that of the row stored after it.
struct RendimentoDaTabela {
    // Index 0 multiplies Q⁴ and index 4 is the constant term.
    std::array<double, 5> daLinha{};
    std::array<double, 5> daSeguinte{};
};

// Scans the table in stored order and keeps two rows: the first that matches and the one right
// after it, whatever model that one belongs to. The power is compared as the table's text, with a
// point, so 0.5 here is the 0,5 chosen in the window.
RendimentoDaTabela rendimentoDaTabela(const Database& database, const QString& modelo,
                                      const QString& potencia)
{
    RendimentoDaTabela lido;
    // Counts the rows taken: 0 while searching, 1 when the next row is wanted, 2 when done.
    int achada = 0;
    const auto coeficientes = [](const Row& row) {
        std::array<double, 5> c{};
        const char* campos[]{"COEF QxRB A", "COEF QxRB B", "COEF QxRB C", "COEF QxRB D", "COEF QxRB E"};
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = row.number(campos[i]);
        return c;
    };
    const Status status = database.forEach("TABELA NOVOS COEFICIENTES", [&](const Row& row) {
        // Tested before the match, so that the following row is taken even if it is of the same
        // model. Once the count is 2, neither branch applies and the remaining rows pass without
        // effect.
        if (achada == 1) {
            lido.daSeguinte = coeficientes(row);
            achada = 2;
        } else if (achada == 0 && row.text("Modelo") == modelo && row.text("POTENCIA-CV") == potencia &&
                   row.number("FREQUENCIA-HZ") == 60) {
            lido.daLinha = coeficientes(row);
            achada = 1;
        }
    });
    // EXPECT is used because an ASSERT returns without a value and cannot stand in a function that
    // returns one. A matching row at the very end of the table would leave the count at 1 and fail
    // the next check.
    EXPECT_TRUE(status);
    EXPECT_EQ(achada, 2);
    return lido;
}

// Evaluates the fourth-degree polynomial by nested multiplication, highest power first. With
// coefficients 1, 0, 0, 0, 5 and q = 2 the steps give 2, 4, 8 and then 16 + 5 = 21.
double polinomio(const std::array<double, 5>& c, double q)
{
    return (((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4];
}

TEST(GraficosP, TheEfficiencyGridReadsTheChosenRowsOwnCurve)
{
    Program program;
    const RendimentoDaTabela tabela = rendimentoDaTabela(program.database, "CM 02-100", "0.5");
    // At 2 m³/h, inside the curve's 0,72 to 3,48 m³/h.
    const double esperado = polinomio(tabela.daLinha, 2);
    // Guards the test itself: the grid shows two decimals, so if the two rows gave nearly the same
    // efficiency, reading the wrong one would go unnoticed. A gap above 0,05 is sure to show.
    ASSERT_GT(std::abs(polinomio(tabela.daSeguinte, 2) - esperado), 0.05)
        << "the next row must read otherwise";

    GraficosP window(program.estado);
    show(window, {1280, 800});
    choosePump(window, "Monoestágio", "CM Monobloco", "CM 02-100", "0,5");
    typeValue(window, "Grade_Vazao", 0, "2");
    click(window, "Confirmar_Vazao");
    ASSERT_TRUE(window.sessao()->ponto());
    EXPECT_EQ(cellsOf(window, "Grade_Rendimento"), (QList<QStringList>{{formatFixed(esperado, 2), "%"}}));

    // A probe on the efficiency chart reads the same curve at the flow it lands on.
    turnTab(window, "Painel_Opcoes", 3);
    QWidget* grafico = child(window, "Picture4");
    QTest::mouseClick(grafico, Qt::LeftButton, {}, QPoint(grafico->width() / 2, grafico->height() / 2));
    ASSERT_TRUE(window.sessao()->ponto());
    // The flow comes from the session and not from the grid, whose figure is rounded.
    const double vazao = window.sessao()->ponto()->leitura.vazao;
    EXPECT_EQ(cellsOf(window, "Grade_Rendimento")[0][0], formatFixed(polinomio(tabela.daLinha, vazao), 2));
}

/// Every read-out of a probe, in every unit, against the sample's CM 05-100 of 0,75 cv at 60 Hz worked by
/// hand at the probed flow Q: head −0,23506172839506 Q² + 21,76 m; NPSH 0,05064050022 Q² − 0,07596075033 Q
/// + 1,02547012947 m; power −0,000325841045 Q³ + 0,0659828117 Q + 0,2276407004 cv; efficiency −0,0286992170
/// Q⁴ + 0,5663818107 Q³ − 6,0102541443 Q² + 30,3736710895 Q + 2,4125722456 %. Each unit's figure is the
/// unrounded one times 4,403 gal/min per m³/h; 3,281 ft, 1,42248 PSI and 0,1 kgf/cm² per m; 0,736 kW per
/// cv; with two decimals, the power three, and the m³/h without its closing zeros.
TEST(GraficosP, EveryProbedFigureIsItsUnitsConversionOfTheCurveUnrounded)
{
    Program program;
    GraficosP window(program.estado);
    show(window, {1280, 800});
    choosePump(window, "Monoestágio", "CM Monobloco", "CM 05-100", "0,75");
    turnTab(window, "Painel_Opcoes", 0);
    QWidget* grafico = child(window, "Picture1");
    // Formats on its own, with fixed decimals and a comma, so that the expected texts do not
    // depend on the program's formatting.
    const auto fixo = [](double valor, int casas) {
        return QString::number(valor, 'f', casas).replace('.', ',');
    };
    // Both counters keep the sweep from passing for nothing: one counts the clicks that read a
    // point, the other those where rounding too early would show.
    int lidas = 0;
    int arredondadasDiferem = 0;
    // Clicks every third pixel along the middle height of the chart. A click outside the curve's
    // range leaves no point and is skipped.
    for (int x = 0; x < grafico->width(); x += 3) {
        QTest::mouseClick(grafico, Qt::LeftButton, {}, QPoint(x, grafico->height() / 2));
        if (!window.sessao()->ponto())
            continue;
        ++lidas;
        const double q = window.sessao()->ponto()->leitura.vazao;
        const double altura = -0.23506172839506198 * q * q + 21.759999999999994;
        const double npsh = 0.05064050022086857 * q * q - 0.07596075033130285 * q + 1.0254701294725885;
        const double potencia =
            -0.00032584104548490875 * q * q * q + 0.06598281171069349 * q + 0.22764070040189283;
        const double rendimento =
            (((-0.028699216994370745 * q + 0.5663818107045411) * q - 6.010254144287901) * q +
             30.373671089451477) *
                q +
            2.412572245635193;
        const auto metros = [&](double m) {
            return QStringList{fixo(m, 2), fixo(m * 3.281, 2), fixo(m * 1.42248, 2), fixo(m * 0.1, 2)};
        };
        // Takes the first cell of each row, the value, and leaves the unit beside it.
        const auto coluna = [&](const char* grade) {
            QStringList valores;
            for (const QStringList& linha : cellsOf(window, grade))
                valores << linha[0];
            return valores;
        };
        SCOPED_TRACE(QString("x %1, %2 m³/h").arg(x).arg(q, 0, 'f', 6).toStdString());
        QString vazao = fixo(q, 2);
        // Takes off closing zeros and then the comma: 3,00 becomes 3, and 2,50 becomes 2,5. Asking
        // for a comma first stops the loop in time, or 10,00 would go on from 10 to 1.
        while (vazao.contains(',') && (vazao.endsWith('0') || vazao.endsWith(',')))
            vazao.chop(1);
        EXPECT_EQ(coluna("Grade_Vazao"), (QStringList{vazao, fixo(q * 4.403, 2)}));
        EXPECT_EQ(coluna("Grade_Altura"), metros(altura));
        EXPECT_EQ(coluna("Grade_NPSH"), metros(npsh));
        EXPECT_EQ(coluna("Grade_Potencia"), (QStringList{fixo(potencia, 3), fixo(potencia * 0.736, 3)}));
        EXPECT_EQ(coluna("Grade_Rendimento"), QStringList{fixo(rendimento, 2)});
        // Works out what the other units would show if the metres were rounded first. An NPSH of
        // 1,02547 m gives 3,36 ft directly, but rounded to 1,03 m it would give 3,38 ft. The
        // comparison adds 1 for each point where any unit differs.
        const double npshMostrado = fixo(npsh, 2).replace(',', '.').toDouble();
        arredondadasDiferem += metros(npsh) != metros(npshMostrado);
    }
    EXPECT_GT(lidas, 50);
    EXPECT_GT(arredondadasDiferem, 0)
        << "the sweep must reach figures that the metres rounded first would move";
}

} // namespace zirn::test
