#include "support/layout.h"
#include "support/program.h"
#include "support/user.h"
#include "tools/ui/calc_perdas.h"
#include "tools/ui/conversor.h"

#include "frame/widgets.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace zirn::test {

TEST(Conversor, ConvertsATypedValueAndDropsTheResultWithItsUnit)
{
    Program program(Idioma::Espanhol);
    tools::Conversor window(program.estado);
    show(window);

    trigger(window, "mnuTemperatura");
    type(window, "ValorAC", "212");
    choose(window, "cmdUnidadeDE", "Grados Farenheit");
    choose(window, "cmdUnidadePARA", "Grados Celsius + 17,78");
    EXPECT_EQ(textOf(window, "ValorC"), "99,998");
    click(window, "SSCommand3");
    screenshot(window, "conversor");
    for (const QString shown : {"100,00", "100,0", "100", "100"}) {
        click(window, "SSCommand2");
        EXPECT_EQ(textOf(window, "ValorC"), shown);
    }

    choose(window, "cmdUnidadeDE", "Grados Kelvin");
    EXPECT_EQ(textOf(window, "ValorC"), "0");
    EXPECT_EQ(textOf(window, "SimboloC"), QString("Símbolo"));
}

TEST(Conversor, KeypadBuildsANumberAndConvertsOnOk)
{
    Program program;
    tools::Conversor window(program.estado);
    show(window);
    turnTab(window, "SSTab1", 1);
    click(window, "Esquerda");
    choose(window, "cmdUnidadeDE", "Metros Cúbicos");
    choose(window, "cmdUnidadePARA", "Litros");

    const struct {
        QStringList keys;
        QString value;
        QString result;
    } steps[]{
        {{"01", "Ponto", "05", "Ponto"}, "1,5", "0"},
        {{"Enter"}, "1,5", "1500,000"},
        {{"00", "00"}, "0,0", "0"},
        {{"C", "01", "02", "Back"}, "1", "0"},
        {{"Back", "07", "Enter"}, "7,0", "7000,000"},
        {QStringList(60, "09"), "999999999", "0"},
    };
    for (const auto& step : steps) {
        for (const QString& key : step.keys)
            click(window, "Botao_" + key);
        EXPECT_EQ(textOf(window, "ValorAC"), step.value);
        EXPECT_EQ(textOf(window, "ValorC"), step.result);
    }
    screenshot(window, "conversor_teclado");
}

TEST(Conversor, EscapeClosesItFromTheValueBoxTheListsAndTheKeypad)
{
    Program program;
    for (const QString focus : {"ValorAC", "cmdUnidadeDE", "Botao_07"}) {
        tools::Conversor window(program.estado);
        show(window);
        if (focus == "Botao_07") {
            turnTab(window, "SSTab1", 1);
            click(window, "Botao_07");
        } else {
            type(window, "ValorAC", "12,5");
        }
        child<QWidget>(window, focus)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << focus.toStdString();
    }
}

TEST(Conversor, TheConvertedValueKeepsItsSizeWhateverItsDecimals)
{
    Program program;
    tools::Conversor window(program.estado);
    show(window);
    const QLabel& valor = *child<QLabel>(window, "ValorC");
    const int largura = valor.width();
    turnTab(window, "SSTab1", 1);
    click(window, "Esquerda");
    choose(window, "cmdUnidadeDE", "Metros Cúbicos");
    choose(window, "cmdUnidadePARA", "Litros");
    for (const QString key : {"05", "01", "07", "03", "02", "01", "06", "Ponto", "05", "Enter"})
        click(window, "Botao_" + key);
    for (int casas = 0; casas < 8; ++casas)
        click(window, "SSCommand1");
    QApplication::processEvents();
    EXPECT_EQ(textOf(window, "ValorC"), "5173216500,00000000000");
    EXPECT_EQ(valor.width(), largura);
    // Too long for the room of sixteen digits, it loses decimals.
    EXPECT_TRUE(shownText(valor).startsWith("5173216500,")) << shownText(valor).toStdString();
    EXPECT_TRUE(shownText(valor).endsWith(u'…')) << shownText(valor).toStdString();
}

struct CalcPerdasTest : ::testing::Test {
    CalcPerdasTest() { show(window); }

    QString perdas() const
    {
        return textOf(window, "V_Perdas_M") + ' ' + textOf(window, "V_Perdas_P") + ' ' +
               textOf(window, "V_Perdas_PSI");
    }
    QString calcular()
    {
        click(window, "cmdCalcular");
        return perdas();
    }
    void expectRefusal(const QString& message, const QString& focus)
    {
        dialogs.expectMessage(message);
        EXPECT_EQ(calcular(), "0 0 0");
        EXPECT_EQ(focusOf(window), focus);
    }

    Program program;
    Dialogs dialogs;
    tools::CalcPerdas window{Idioma::Portugues};
};

TEST_F(CalcPerdasTest, AsksForEachInputAndThenGivesTheLossOfEachFormula)
{
    expectRefusal("tipo de material", "Material");
    choose(window, "Material", "PVC Branco");
    expectRefusal("diâmetro", "V_DCP");
    choose(window, "V_DCP", "2");
    EXPECT_EQ(textOf(window, "V_DCM"), "60");
    expectRefusal("vazão", "V_VAZAO");
    type(window, "V_VAZAO", "10");
    expectRefusal("comprimento", "V_COMP");
    type(window, "V_COMP", "100");
    EXPECT_EQ(calcular(), "3,96 13,01 5,64");

    choose(window, "Material", "Ferro Fundido");
    type(window, "V_DE", "52,8");
    EXPECT_EQ(calcular(), "4,36 14,30 6,20");

    choose(window, "Material", "PVC Azul");
    choose(window, "PN", "PN 40");
    expectRefusal("PN e DN", "PN");
    choose(window, "DN", "DN 50");
    EXPECT_EQ(calcular(), "5,79 19,00 8,24");
    screenshot(window, "calc_perdas");
    choose(window, "NCD", "0");
    EXPECT_EQ(perdas(), "6 19 8");
}

TEST_F(CalcPerdasTest, NeverShowsAStaleOrNegativeLoss)
{
    choose(window, "Material", "PVC Azul");
    choose(window, "PN", "PN 40");
    choose(window, "DN", "DN 125");
    type(window, "V_VAZAO", "1");
    type(window, "V_COMP", "100");
    EXPECT_EQ(calcular(), "0,00 0,00 0,00");

    // Entering the flow or the length takes the loss away until it is calculated again.
    for (const char* campo : {"V_VAZAO", "V_COMP"}) {
        child<QWidget>(window, campo)->setFocus();
        EXPECT_EQ(perdas(), "0 0 0") << campo;
        EXPECT_EQ(calcular(), "0,00 0,00 0,00");
    }
    type(window, "V_VAZAO", "60");
    choose(window, "NCD", "3");
    EXPECT_EQ(perdas(), "0 0 0");

    choose(window, "Vazao", "litros/segundo");
    expectRefusal("vazão", "V_VAZAO");
}

TEST_F(CalcPerdasTest, ALongLossKeepsItsReadoutsSizeAndShowsItsWholePartWhereThatFits)
{
    QList<const QLabel*> leituras;
    QList<int> larguras;
    for (const char* nome : {"V_Perdas_M", "V_Perdas_P", "V_Perdas_PSI"}) {
        leituras << child<QLabel>(window, nome);
        larguras << leituras.last()->width();
    }
    // 99999 m³/h through 99999 m of a 5 mm bore: V = 4q / (3.14 D²) = 1.41545e6 m/s, and Flamant's
    // 0.00054 V^1.75 / D^1.25 over that length is 2.35897e15 m, sixteen digits before the comma.
    choose(window, "Material", "PVC Branco");
    type(window, "V_DE", "5");
    type(window, "V_VAZAO", "99999");
    type(window, "V_COMP", "99999");
    click(window, "cmdCalcular");
    for (const QString casas : {"6", "4", "0", "2"}) {
        choose(window, "NCD", casas);
        QApplication::processEvents();
        for (qsizetype i = 0; i < leituras.size(); ++i) {
            const QString inteira = textOf(window, leituras[i]->objectName()).section(',', 0, 0);
            EXPECT_EQ(inteira.size(), 16) << inteira.toStdString();
            EXPECT_EQ(shownText(*leituras[i]), inteira) << casas.toStdString();
            EXPECT_EQ(leituras[i]->width(), larguras[i]) << casas.toStdString();
        }
    }
    EXPECT_TRUE(textOf(window, "V_Perdas_M").startsWith("2358973273185"));
    EXPECT_TRUE(textOf(window, "V_Perdas_P").startsWith("7739791309322"));
    EXPECT_TRUE(textOf(window, "V_Perdas_PSI").startsWith("3355592301641"));
}

TEST_F(CalcPerdasTest, AnyLossLeavesTheWindowWithinTheScreenAndEscapeClosesIt)
{
    // 999999999 m³/h through 999999999 m of a 0,0001 mm bore: V = 4q / (3.14 D²) = 3.5386e19 m/s, and
    // Flamant's 0.00054 V^1.75 / D^1.25 over that length is 4.92995e48 m, 49 digits before the comma.
    choose(window, "Material", "PVC Branco");
    type(window, "V_DE", "0,0001");
    type(window, "V_VAZAO", "999999999");
    type(window, "V_COMP", "999999999");
    QApplication::processEvents();
    const QSize tamanho = window.size();
    click(window, "cmdCalcular");
    const QString metros = textOf(window, "V_Perdas_M");
    EXPECT_TRUE(QRegularExpression("^4929\\d{45},00$").match(metros).hasMatch()) << metros.toStdString();
    // The read-outs keep their room, and the window its size.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), tamanho);
    EXPECT_EQ(layoutFaults(window, {1024, 768}), QStringList());
    screenshot(window, "calc_perdas_extrema");
    // Too long for its box, the figure shows its first digits and its size, and whole in its tool tip.
    const auto& perda = *child<QLabel>(window, "V_Perdas_M");
    const QString mostrada = shownText(perda);
    EXPECT_TRUE(QRegularExpression("^4929\\d*… \\(49 dígitos\\)$").match(mostrada).hasMatch())
        << mostrada.toStdString();
    QHelpEvent dica(QEvent::ToolTip, perda.rect().center(), perda.mapToGlobal(perda.rect().center()));
    QApplication::sendEvent(child<QLabel>(window, "V_Perdas_M"), &dica);
    EXPECT_EQ(QToolTip::text().remove('\n'), metros);
    QToolTip::hideText();

    QTest::keyClick(child<QWidget>(window, "V_COMP"), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(CalcPerdas, EveryMaterialOfEitherLanguageGivesItsFormulasLoss)
{
    // 10 m³/h through 100 m of 2": Flamant in a 50.6 mm bore, Hazen-Williams with C = 125 in 52.8 mm.
    const struct {
        Idioma idioma;
        const char* material;
        const char* perdas;
    } cases[]{
        {Idioma::Portugues, "PVC Branco", "3,96 13,01 5,64"},
        {Idioma::Portugues, "PVC Marrom", "3,96 13,01 5,64"},
        {Idioma::Portugues, "Mangueira Preta", "3,96 13,01 5,64"},
        {Idioma::Portugues, "Ferro Fundido", "4,36 14,30 6,20"},
        {Idioma::Portugues, "Aço Galvanizado", "4,36 14,30 6,20"},
        {Idioma::Espanhol, "PVC Blanco", "3,96 13,01 5,64"},
        {Idioma::Espanhol, "PVC Marrón", "3,96 13,01 5,64"},
        {Idioma::Espanhol, "Manguera Negra", "3,96 13,01 5,64"},
        {Idioma::Espanhol, "Hierro Fundido", "4,36 14,30 6,20"},
    };
    for (const auto& c : cases) {
        tools::CalcPerdas window{c.idioma};
        show(window);
        choose(window, "Material", c.material);
        choose(window, "V_DCP", "2");
        type(window, "V_VAZAO", "10");
        type(window, "V_COMP", "100");
        click(window, "cmdCalcular");
        EXPECT_EQ(textOf(window, "V_Perdas_M") + ' ' + textOf(window, "V_Perdas_P") + ' ' +
                      textOf(window, "V_Perdas_PSI"),
                  c.perdas)
            << c.material;
    }
    tools::CalcPerdas espanhol{Idioma::Espanhol};
    EXPECT_EQ(entriesOf(espanhol, "Material").size(), 5);
}

} // namespace zirn::test
