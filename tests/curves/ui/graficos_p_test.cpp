#include "curves/ui/graficos_p.h"

#include "support/program.h"
#include "support/user.h"

#include <QPdfView>
#include <QTest>

#include <gtest/gtest.h>

namespace zirn::test {

using curves::GraficosP;

QString status(const GraficosP& window, int panel)
{
    return window.statusPanels()[static_cast<std::size_t>(panel - 1)].text;
}

void typeKeys(QWidget* target, const QString& keys)
{
    for (const QChar c : keys)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

TEST(GraficosP, CatalogueSideShowsTheSheetOfTheChosenModel)
{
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
    EXPECT_FALSE(child(window, "cmbPotenciaP")->isEnabled());
    EXPECT_TRUE(child<QPdfView>(window, "Arquivos_PDF")->isVisible());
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
    EXPECT_EQ(textOf(window, "cmbPotenciaP"), "3,00  -  3600");
    EXPECT_EQ(status(window, 4), "3600 rpm");

    // The frequency menu reaches 50 Hz, which the box does not list.
    trigger(window, "mnu50");
    EXPECT_EQ(child<QComboBox>(window, "FrequenciaP")->placeholderText(), "50 Hz");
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

    {
        Dialogs dialogs;
        dialogs.expectMessage("Es necesario inicialmente rellenar los campos de la Selección.");
        turnTab(window, "SSTab1", 1);
        EXPECT_TRUE(dialogs.allSeen());
    }
    EXPECT_EQ(child<QTabWidget>(window, "SSTab1")->currentIndex(), 0);

    choose(window, "cmbTipoS", "Autocebantes");
    EXPECT_EQ(textOf(window, "cmbSerieS"), ""); // this side never chooses a series itself
    choose(window, "cmbSerieS", "AE Autoescorvante");
    choose(window, "cmbModeloS", "AE-05");
    EXPECT_EQ(entriesOf(window, "cmbPotenciaS"), (QStringList{"0,75", "1", "1,5"}));
    EXPECT_EQ(window.bomba(), nullptr);
    choose(window, "cmbPotenciaS", "1,5");
    ASSERT_NE(window.bomba(), nullptr);
    EXPECT_EQ(window.bomba()->modelo, "AE-05");
    EXPECT_EQ(window.bomba()->textoPotencia, "1.5");
    EXPECT_EQ(window.windowTitle(), "Curvas Características - Modelo: AE-05 - Potencia (cv): 1,5");
    EXPECT_EQ(status(window, 4), "3500 rpm");
    EXPECT_EQ(status(window, 5), "COD: " + window.bomba()->codigoProduto);
    EXPECT_EQ(cellsOf(window, "Grade_Rotacao"), (QList<QStringList>{{"3500", "rpm"}}));
    turnTab(window, "SSTab1", 1);
    EXPECT_EQ(child<QTabWidget>(window, "SSTab1")->currentIndex(), 1);
    // Outside service mode the impeller diameter stays covered.
    EXPECT_FALSE(child(window, "Rolagem_Rotor")->isVisible());
    screenshot(window, "curvas-controle");

    // Another model returns to no pump.
    turnTab(window, "SSTab1", 0);
    choose(window, "cmbModeloS", "AE-11");
    EXPECT_EQ(window.bomba(), nullptr);
    EXPECT_EQ(window.windowTitle(), "Curvas Características");
}

TEST(GraficosP, ValueCellsTakeDigitsAndOneSeparator)
{
    Program program;
    GraficosP window(program.estado);
    show(window);
    turnTab(window, "SSTab2", 1);
    auto* vazao = child<QTableWidget>(window, "Grade_Vazao");
    clickCell(window, "Grade_Vazao", 0);
    typeKeys(vazao, ",12a,5.");
    EXPECT_EQ(vazao->item(0, 0)->text(), "12.5");
    QTest::keyClick(vazao, Qt::Key_Backspace);
    EXPECT_EQ(vazao->item(0, 0)->text(), "12.");
    QTest::keyClick(vazao, Qt::Key_Delete);
    EXPECT_EQ(vazao->item(0, 0)->text(), "");
    // The unit names cannot be typed over.
    clickCell(window, "Grade_Vazao", 1, 1);
    typeKeys(vazao, "7");
    EXPECT_EQ(cellsOf(window, "Grade_Vazao"), (QList<QStringList>{{"", "m³/h"}, {"", "gal/min"}}));
    EXPECT_EQ(child<QTableWidget>(window, "Grade_Altura")->horizontalHeaderItem(1)->text(), "Unidade");
}

} // namespace zirn::test
