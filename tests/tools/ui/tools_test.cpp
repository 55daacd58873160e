/*
 * Drives the unit converter and the pipe loss calculator as a user would: the tests find controls
 * by object name, choose, type and click, then read the texts back. For a long figure two texts
 * matter: textOf gives the whole of it, shownText what the label has room to draw. The converter's
 * operations and one of the loss formulas are worked again here, to be held against what the
 * windows show. In the calculator a bare "0" with decimals set means that no loss is shown, while
 * "0,00" is a loss that rounds to nothing. Windows keep their state between steps, so the order of
 * steps matters.
 */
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

#include <algorithm>
#include <cmath>

namespace zirn::test {

// 212 ºF is 212 / 1.8 - 17.78 = 99.99778, shown as 99,998 with the three decimals of the start.
// With two decimals or fewer the same figure rounds to 100.
TEST(Conversor, ConvertsATypedValueAndDropsTheResultWithItsUnit)
{
    // The window is built on the program's state, so the program is declared first and outlives
    // it.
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
    // Each click takes one decimal away, from three down to none; a further click at none changes
    // nothing, hence 100 twice.
    for (const QString shown : {"100,00", "100,0", "100", "100"}) {
        click(window, "SSCommand2");
        EXPECT_EQ(textOf(window, "ValorC"), shown);
    }

    // A new source unit brings its own list of targets, so the old target no longer holds: the
    // figure goes back to 0 and the target's symbol to its placeholder.
    choose(window, "cmdUnidadeDE", "Grados Kelvin");
    EXPECT_EQ(textOf(window, "ValorC"), "0");
    EXPECT_EQ(textOf(window, "SimboloC"), QString("Símbolo"));
}

// On the keypad the result stays at 0 until Enter, whereas a value typed in the box is converted
// as soon as both units are chosen.
TEST(Conversor, KeypadBuildsANumberAndConvertsOnOk)
{
    Program program;
    tools::Conversor window(program.estado);
    show(window);
    turnTab(window, "SSTab1", 1);
    click(window, "Esquerda");
    choose(window, "cmdUnidadeDE", "Metros Cúbicos");
    choose(window, "cmdUnidadePARA", "Litros");

    // The steps run one after another in the same window, so each starts from what the last one
    // left. value and result are the texts expected once all the keys of a step are pressed.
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
    // A second Ponto is ignored, so the first step reads 1,5, and Enter gives 1.5 × 1000. The
    // first digit after an Enter starts a new number and clears the result. A zero followed by
    // another zero reads 0,0, as if the comma had been pressed. Back takes the last digit off, a
    // whole 7 reads 7,0 once entered, and sixty nines stop at nine digits.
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
        // Escape closes the window, so each turn builds a new one.
        tools::Conversor window(program.estado);
        show(window);
        if (focus == "Botao_07") {
            // The keypad stands on the second tab, which must be in front before its button can
            // take the focus.
            turnTab(window, "SSTab1", 1);
            click(window, "Botao_07");
        } else {
            type(window, "ValorAC", "12,5");
        }
        // Typing or clicking may have moved the focus, so it is set last.
        child<QWidget>(window, focus)->setFocus();
        // The key goes to the focused control rather than to the window, so the test fails if that
        // control keeps Escape to itself.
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
    // Taken while the label still holds its starting text, to compare with its width under a
    // figure of 21 digits.
    const int largura = valor.width();
    turnTab(window, "SSTab1", 1);
    click(window, "Esquerda");
    choose(window, "cmdUnidadeDE", "Metros Cúbicos");
    choose(window, "cmdUnidadePARA", "Litros");
    for (const QString key : {"05", "01", "07", "03", "02", "01", "06", "Ponto", "05", "Enter"})
        click(window, "Botao_" + key);
    // Three decimals at the start and one more for each of the eight clicks make the eleven zeros
    // expected: 5173216,5 m³ × 1000 = 5173216500 litres.
    for (int casas = 0; casas < 8; ++casas)
        click(window, "SSCommand1");
    // Pending layout changes run here; measured before them, a label about to grow would still
    // have its old width.
    QApplication::processEvents();
    EXPECT_EQ(textOf(window, "ValorC"), "5173216500,00000000000");
    EXPECT_EQ(valor.width(), largura);
    // Too long for the room of sixteen digits, it loses decimals.
    EXPECT_TRUE(shownText(valor).startsWith("5173216500,")) << shownText(valor).toStdString();
    EXPECT_TRUE(shownText(valor).endsWith(u'…')) << shownText(valor).toStdString();
}

/// Every unit of the converter as the window lists it, in either language, and every pair of units with the
/// operation that its table writes, worked here on 37,92 and shown with the three decimals the window starts
/// with: the names, symbols and factors as the tables of units and pairs define them.
TEST(Conversor, EveryPairOfEveryQuantityConvertsByItsOwnOperationInEitherLanguage)
{
    // The Portuguese name is also the key by which the pairs refer to a unit, whichever language
    // the window is in.
    struct Unidade {
        const char* pt;
        const char* es;
        const char* simbolo;
    };
    // MaisVezes adds k and then multiplies by k2; DivididoMenos divides by k and then subtracts
    // k2. So 37.92 ºC gives (37.92 + 17.78) × 1.8 = 100.260 ºF, and 37.92 ºF gives 37.92 / 1.8 -
    // 17.78 = 3.287 ºC. The other four leave k2 unread.
    enum Op { Vezes, Dividido, MaisVezes, DivididoMenos, Mais, Menos };
    struct Par {
        const char* de;
        const char* para;
        Op op;
        double k;
        double k2 = 0;
    };
    // botao is the button that picks the quantity. Units and pairs stand in the order of the
    // window's lists, as those are compared entry by entry.
    struct Caso {
        const char* botao;
        std::vector<Unidade> unidades;
        std::vector<Par> pares;
    };
    // Each direction of a conversion is a row of its own, since the way back need not use the same
    // factor: Metros por Segundo to Quilômetros por Hora multiplies by 3.6, and the reverse
    // multiplies by 0.27778. A pair that is absent must not be offered: Watts leads to Cavalo
    // Vapor, Quilowatts and Megawatts, but not to Horse Power. The area list also holds two
    // lengths, Metros and Quadra, which convert only into each other.
    const std::vector<Caso> casos{
        {"cmdArea",
         {{"Alqueire do Norte", "Alqueire do Norte", "-"},
          {"Alqueire Mineiro", "Alqueire Mineiro", "-"},
          {"Alqueire Paulista", "Alqueire Paulista", "-"},
          {"Ares", "Ares", "a"},
          {"Hectares", "Héctarea", "ha"},
          {"Quadra Quadrada", "Cuadra Cuadrada", "-"},
          {"Milha Quadrada", "Milla Cuadrada", "miles²"},
          {"Metros", "Metros", "m"},
          {"Metros Quadrados", "Metros Cuadrados", "m²"},
          {"Quadra", "Cuadra", "-"},
          {"Quilômetros Quadrados", "Kilómetros Cuadrados", "Km²"}},
         {{"Alqueire do Norte", "Metros Quadrados", Vezes, 27255},
          {"Alqueire Mineiro", "Metros Quadrados", Vezes, 48400},
          {"Alqueire Paulista", "Metros Quadrados", Vezes, 24200},
          {"Ares", "Metros Quadrados", Vezes, 100},
          {"Hectares", "Metros Quadrados", Vezes, 10000},
          {"Quadra Quadrada", "Metros Quadrados", Vezes, 17424},
          {"Milha Quadrada", "Quilômetros Quadrados", Dividido, 0.3861},
          {"Metros", "Quadra", Dividido, 132},
          {"Metros Quadrados", "Alqueire do Norte", Dividido, 27255},
          {"Metros Quadrados", "Alqueire Mineiro", Dividido, 48400},
          {"Metros Quadrados", "Alqueire Paulista", Dividido, 24200},
          {"Metros Quadrados", "Ares", Dividido, 100},
          {"Metros Quadrados", "Hectares", Dividido, 10000},
          {"Metros Quadrados", "Quadra Quadrada", Dividido, 17424},
          {"Quadra", "Metros", Vezes, 132},
          {"Quilômetros Quadrados", "Milha Quadrada", Vezes, 0.3861}}},
        {"cmdComprimento",
         {{"Metros", "Metros", "m"},
          {"Pés", "Pies", "ft"},
          {"Polegadas", "Pulgadas", "''"},
          {"Milímetros", "Milímetros", "mm"},
          {"Quilômetros", "Kilómetros", "Km"},
          {"Milhas", "Millas", "mile"}},
         {{"Metros", "Pés", Vezes, 3.281},
          {"Pés", "Metros", Dividido, 3.281},
          {"Polegadas", "Milímetros", Vezes, 25.4},
          {"Milímetros", "Polegadas", Dividido, 25.4},
          {"Quilômetros", "Milhas", Vezes, 0.6214},
          {"Milhas", "Quilômetros", Dividido, 0.6214}}},
        {"cmdPeso",
         {{"Libras", "Libras", "Lb"}, {"Quilogramas", "Kilogramos", "Kg"}},
         {{"Libras", "Quilogramas", Vezes, 0.4536}, {"Quilogramas", "Libras", Dividido, 0.4536}}},
        {"cmdPotencia",
         {{"Cavalo Vapor", "Caballo Vapor", "cv"},
          {"Quilowatts", "Kilowatts", "KW"},
          {"Megawatts", "Megawatts", "MW"},
          {"Horse Power", "Horse Power", "HP"},
          {"Watts", "Watts", "W"},
          {"Quilowatts Hora", "Kilowatts Hora", "KWh"},
          {"BTU", "BTU", "BTU"}},
         {{"Cavalo Vapor", "Quilowatts", Vezes, 0.7355},
          {"Cavalo Vapor", "Horse Power", Vezes, 0.9863},
          {"Cavalo Vapor", "Watts", Vezes, 735.5},
          {"Quilowatts", "Cavalo Vapor", Dividido, 0.7355},
          {"Quilowatts", "Horse Power", Vezes, 1.341},
          {"Quilowatts", "Watts", Vezes, 1000},
          {"Megawatts", "Watts", Vezes, 1000000},
          {"Horse Power", "Cavalo Vapor", Dividido, 0.9863},
          {"Horse Power", "Quilowatts", Dividido, 1.341},
          {"Watts", "Cavalo Vapor", Dividido, 735.5},
          {"Watts", "Quilowatts", Dividido, 1000},
          {"Watts", "Megawatts", Dividido, 1000000},
          {"Quilowatts Hora", "BTU", Vezes, 3412.98},
          {"BTU", "Quilowatts Hora", Dividido, 3412.98}}},
        {"cmdPressao",
         {{"Atmosferas", "Atmósfera", "atm"},
          {"Quilogramas por Centímetro Quadrado", "Kilogramos por Centímetro Cuadrado", "Kg/cm²"},
          {"Metros Coluna d'Água", "Metros Coluna d'Água", "mca"},
          {"Pés", "Pies", "ft"},
          {"Libras por Polegada Quadrada", "Libras por Pulgada Cuadrada", "Lb/Pol²"},
          {"Bar", "Bar", "Bar"},
          {"Mega Pascal", "Mega Pascal", "MPa"}},
         {{"Atmosferas", "Quilogramas por Centímetro Quadrado", Vezes, 1.033},
          {"Quilogramas por Centímetro Quadrado", "Atmosferas", Dividido, 1.033},
          {"Quilogramas por Centímetro Quadrado", "Metros Coluna d'Água", Dividido, 0.1},
          {"Quilogramas por Centímetro Quadrado", "Libras por Polegada Quadrada", Vezes, 14.22},
          {"Quilogramas por Centímetro Quadrado", "Mega Pascal", Dividido, 10.1971},
          {"Metros Coluna d'Água", "Quilogramas por Centímetro Quadrado", Vezes, 0.1},
          {"Metros Coluna d'Água", "Pés", Vezes, 3.281},
          {"Metros Coluna d'Água", "Libras por Polegada Quadrada", Dividido, 0.703},
          {"Metros Coluna d'Água", "Bar", Dividido, 10},
          {"Metros Coluna d'Água", "Mega Pascal", Dividido, 101.9716},
          {"Pés", "Metros Coluna d'Água", Dividido, 3.281},
          {"Libras por Polegada Quadrada", "Quilogramas por Centímetro Quadrado", Dividido, 14.22},
          {"Libras por Polegada Quadrada", "Metros Coluna d'Água", Vezes, 0.703},
          {"Bar", "Metros Coluna d'Água", Vezes, 10},
          {"Bar", "Mega Pascal", Dividido, 10},
          {"Mega Pascal", "Quilogramas por Centímetro Quadrado", Vezes, 10.1971},
          {"Mega Pascal", "Metros Coluna d'Água", Vezes, 101.9716},
          {"Mega Pascal", "Bar", Vezes, 10}}},
        {"cmdTemperatura",
         {{"Graus Celsius + 17,78", "Grados Celsius + 17,78", "ºC"},
          {"Graus Farenheit", "Grados Farenheit", "ºF"},
          {"Graus Celsius + 273", "Grados Celsius + 273", "ºC"},
          {"Graus Kelvin", "Grados Kelvin", "ºK"}},
         {{"Graus Celsius + 17,78", "Graus Farenheit", MaisVezes, 17.78, 1.8},
          {"Graus Farenheit", "Graus Celsius + 17,78", DivididoMenos, 1.8, 17.78},
          {"Graus Celsius + 273", "Graus Kelvin", Mais, 273},
          {"Graus Kelvin", "Graus Celsius + 273", Menos, 273}}},
        {"cmdVazao",
         {{"Litros por Segundo", "Litros por Segundo", "L/s"},
          {"Litros por Hora", "Litros por Hora", "L/h"},
          {"Litros por Minuto", "Litros por Minuto", "L/min"},
          {"Pés Cúbicos por Minuto", "Pies Cúbicos por Minuto", "ft/cu/min"},
          {"Galões por Minuto", "Galones por Minuto", "gal/min"},
          {"Metros Cúbicos por Hora", "Metros Cúbicos por Hora", "m³/h"}},
         {{"Litros por Segundo", "Litros por Hora", Vezes, 3600},
          {"Litros por Segundo", "Galões por Minuto", Vezes, 15.85},
          {"Litros por Hora", "Litros por Segundo", Dividido, 3600},
          {"Litros por Hora", "Pés Cúbicos por Minuto", Vezes, 0.00059},
          {"Litros por Hora", "Galões por Minuto", Vezes, 0.0044027},
          {"Litros por Hora", "Metros Cúbicos por Hora", Dividido, 1000},
          {"Litros por Minuto", "Pés Cúbicos por Minuto", Vezes, 0.0353},
          {"Litros por Minuto", "Galões por Minuto", Vezes, 0.264},
          {"Pés Cúbicos por Minuto", "Litros por Hora", Dividido, 0.00059},
          {"Pés Cúbicos por Minuto", "Litros por Minuto", Dividido, 0.0353},
          {"Pés Cúbicos por Minuto", "Metros Cúbicos por Hora", Dividido, 0.59},
          {"Galões por Minuto", "Litros por Segundo", Dividido, 15.85},
          {"Galões por Minuto", "Litros por Hora", Dividido, 0.0044027},
          {"Galões por Minuto", "Litros por Minuto", Dividido, 0.264},
          {"Galões por Minuto", "Metros Cúbicos por Hora", Dividido, 4.403},
          {"Metros Cúbicos por Hora", "Litros por Hora", Vezes, 1000},
          {"Metros Cúbicos por Hora", "Pés Cúbicos por Minuto", Vezes, 0.59},
          {"Metros Cúbicos por Hora", "Galões por Minuto", Vezes, 4.403}}},
        {"cmdVelocidade",
         {{"Metros por Segundo", "Metros por Segundo", "m/s"},
          {"Pés por Segundo", "Pies por Segundo", "ft/sec"},
          {"Quilômetros por Hora", "Kilómetros por Hora", "Km/h"},
          {"Metros por Minuto", "Metros por Minuto", "m/min"},
          {"Milhas por Hora", "Millas por Hora", "mile/h"}},
         {{"Metros por Segundo", "Pés por Segundo", Vezes, 3.281},
          {"Metros por Segundo", "Quilômetros por Hora", Vezes, 3.6},
          {"Pés por Segundo", "Metros por Segundo", Dividido, 3.281},
          {"Pés por Segundo", "Quilômetros por Hora", Dividido, 0.91134},
          {"Quilômetros por Hora", "Metros por Segundo", Vezes, 0.27778},
          {"Quilômetros por Hora", "Pés por Segundo", Vezes, 0.91134},
          {"Metros por Minuto", "Milhas por Hora", Vezes, 0.03728},
          {"Milhas por Hora", "Metros por Minuto", Dividido, 0.03728}}},
        {"cmdVolume",
         {{"Litros", "Litros", "L"},
          {"Galões Americanos", "Galones US", "US/gal"},
          {"Pés Cúbicos", "Pies Cúbicos", "ft/cu"},
          {"Metros Cúbicos", "Metros Cúbicos", "m³"}},
         {{"Litros", "Galões Americanos", Vezes, 0.264},
          {"Litros", "Pés Cúbicos", Vezes, 0.0353},
          {"Litros", "Metros Cúbicos", Dividido, 1000},
          {"Galões Americanos", "Litros", Dividido, 0.264},
          {"Galões Americanos", "Metros Cúbicos", Dividido, 264},
          {"Pés Cúbicos", "Litros", Dividido, 0.0353},
          {"Pés Cúbicos", "Metros Cúbicos", Dividido, 35.31},
          {"Metros Cúbicos", "Litros", Vezes, 1000},
          {"Metros Cúbicos", "Galões Americanos", Vezes, 264},
          {"Metros Cúbicos", "Pés Cúbicos", Vezes, 35.31}}},
    };
    constexpr double valor = 37.92;
    const auto aplicar = [](const Par& p) {
        switch (p.op) {
        case Vezes:
            return valor * p.k;
        case Dividido:
            return valor / p.k;
        case MaisVezes:
            return (valor + p.k) * p.k2;
        case DivididoMenos:
            return valor / p.k - p.k2;
        case Mais:
            return valor + p.k;
        case Menos:
            return valor - p.k;
        }
        // None of the six operations gets here; the line gives the function a value on every path.
        return 0.0;
    };
    int unidades = 0;
    int pares = 0;
    Program program;
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        // The language is set before the window is built on the same state, and each language gets
        // a window of its own.
        program.estado.idioma = idioma;
        tools::Conversor window(program.estado);
        show(window);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.botao);
            click(window, caso.botao);
            const auto nome = [&](const char* pt) {
                // Compared as QString, because == on two const char* would compare addresses. The
                // iterator is used unchecked, so each name in a case's pairs must also stand in
                // its units.
                const auto u = std::ranges::find_if(caso.unidades,
                                                    [&](const Unidade& x) { return QString(x.pt) == pt; });
                return QString(idioma == Idioma::Portugues ? u->pt : u->es);
            };
            const auto simbolo = [&](const char* pt) {
                return QString(std::ranges::find_if(caso.unidades, [&](const Unidade& x) {
                                   return QString(x.pt) == pt;
                               })->simbolo);
            };
            QStringList listadas;
            for (const Unidade& u : caso.unidades)
                listadas << (idioma == Idioma::Portugues ? u.pt : u.es);
            EXPECT_EQ(entriesOf(window, "cmdUnidadeDE"), listadas);
            unidades += static_cast<int>(listadas.size());
            // Typed once for the quantity and not again: choosing units must leave the value in
            // place and convert it without a further click.
            type(window, "ValorAC", "37,92");
            for (const Unidade& de : caso.unidades) {
                choose(window, "cmdUnidadeDE", nome(de.pt));
                QStringList destinos;
                // The targets expected are the pairs that start at this unit, in table order.
                for (const Par& p : caso.pares)
                    if (QString(p.de) == de.pt)
                        destinos << nome(p.para);
                EXPECT_EQ(entriesOf(window, "cmdUnidadePARA"), destinos) << de.pt;
                for (const Par& p : caso.pares) {
                    if (QString(p.de) != de.pt)
                        continue;
                    ++pares;
                    SCOPED_TRACE(std::string(p.de) + " > " + p.para);
                    choose(window, "cmdUnidadePARA", nome(p.para));
                    // QString::number writes a point whatever the locale, so it is turned into the
                    // comma the window shows. Tiny results keep three decimals too: 37.92 Watts
                    // are 0,000 Megawatts.
                    EXPECT_EQ(textOf(window, "ValorC"),
                              QString::number(aplicar(p), 'f', 3).replace('.', ','));
                    EXPECT_EQ(textOf(window, "Un_Ext_AC"), nome(p.de));
                    EXPECT_EQ(textOf(window, "Un_Ext_C"), nome(p.para));
                    // Litres an hour beside gallons a minute are written in lower case.
                    const auto comGaloes = [&](const char* u, const char* outra) {
                        return QString(u) == "Litros por Hora" && QString(outra) == "Galões por Minuto"
                                   ? QString("l/h")
                                   : simbolo(u);
                    };
                    // Each side passes its own unit first and its partner second, so the exception
                    // holds in both directions: l/h beside gal/min, or gal/min beside l/h. Beside
                    // any other unit Litros por Hora keeps L/h.
                    EXPECT_EQ(textOf(window, "SimboloAC"), comGaloes(p.de, p.para));
                    EXPECT_EQ(textOf(window, "SimboloC"), comGaloes(p.para, p.de));
                }
            }
        }
    }
    // The nine quantities hold 11 + 6 + 2 + 7 + 7 + 4 + 6 + 5 + 4 = 52 units, gone through once in
    // each language. A unit listed under two quantities, such as Pés, counts twice.
    EXPECT_EQ(unidades, 2 * 52);
    EXPECT_EQ(pares, 2 * 96);
}

// Members are built in the order they are declared, and then the constructor's body shows the
// window. They are destroyed in reverse, so the window goes before the dialogs and the program.
struct CalcPerdasTest : ::testing::Test {
    CalcPerdasTest() { show(window); }

    // The loss in metres, feet and PSI, in that order, so that one string compares all three.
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
    // The message has to be expected before the click, as the click raises it. A refusal must also
    // leave no loss on show and put the focus on the input it asks for.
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

// The inputs are asked for in a fixed order: material, diameter, flow, length. Each refusal is
// answered before the next calculation, so the following one must name the next input missing.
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
    // In the 50.6 mm bore 10 m³/h run at 1.382 m/s and lose 0.03964 m a metre. Over 100 m that is
    // 3.96 m, × 3.281 = 13.01 feet, × 1.42248 = 5.64 PSI.
    EXPECT_EQ(calcular(), "3,96 13,01 5,64");

    // Flow and length stay as typed; the new material brings another formula, and the bore is
    // typed directly.
    choose(window, "Material", "Ferro Fundido");
    type(window, "V_DE", "52,8");
    EXPECT_EQ(calcular(), "4,36 14,30 6,20");

    choose(window, "Material", "PVC Azul");
    choose(window, "PN", "PN 40");
    // This material needs both PN and DN, so PN alone is refused, and the loss shown for the cast
    // iron must go as well.
    expectRefusal("PN e DN", "PN");
    choose(window, "DN", "DN 50");
    EXPECT_EQ(calcular(), "5,79 19,00 8,24");
    screenshot(window, "calc_perdas");
    // A change of decimals rewrites the loss already worked out, without another calculation.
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
    // The loss is too small for two decimals in all three units, yet it counts as calculated and
    // so differs from 0 0 0.
    EXPECT_EQ(calcular(), "0,00 0,00 0,00");

    // Entering the flow or the length takes the loss away until it is calculated again.
    for (const char* campo : {"V_VAZAO", "V_COMP"}) {
        // The focus alone is enough, with nothing typed. Calculating again puts a loss back, so
        // the second field also starts from one on show.
        child<QWidget>(window, campo)->setFocus();
        EXPECT_EQ(perdas(), "0 0 0") << campo;
        EXPECT_EQ(calcular(), "0,00 0,00 0,00");
    }
    type(window, "V_VAZAO", "60");
    // With no loss on show, a change of decimals must neither bring the old one back nor write
    // 0,000.
    choose(window, "NCD", "3");
    EXPECT_EQ(perdas(), "0 0 0");

    // A new flow unit discards the 60 typed under the old one, so the calculation asks for the
    // flow again.
    choose(window, "Vazao", "litros/segundo");
    expectRefusal("vazão", "V_VAZAO");
}

TEST_F(CalcPerdasTest, ALongLossKeepsItsReadoutsSizeAndShowsItsWholePartWhereThatFits)
{
    QList<const QLabel*> leituras;
    QList<int> larguras;
    for (const char* nome : {"V_Perdas_M", "V_Perdas_P", "V_Perdas_PSI"}) {
        leituras << child<QLabel>(window, nome);
        // Noted before the first loss is shown, as the size that the long figures must not change.
        larguras << leituras.last()->width();
    }
    // 99999 m³/h through 99999 m of a 5 mm bore: V = 4q / (3.14 D²) = 1.41545e6 m/s, and Flamant's
    // 0.00054 V^1.75 / D^1.25 over that length is 2.35897e15 m, sixteen digits before the comma.
    choose(window, "Material", "PVC Branco");
    type(window, "V_DE", "5");
    type(window, "V_VAZAO", "99999");
    type(window, "V_COMP", "99999");
    click(window, "cmdCalcular");
    // The decimals go up and down on one and the same loss. Sixteen digits leave no room for any
    // of them, so the text drawn is the whole part at each setting.
    for (const QString casas : {"6", "4", "0", "2"}) {
        choose(window, "NCD", casas);
        QApplication::processEvents();
        for (qsizetype i = 0; i < leituras.size(); ++i) {
            // The part before the comma; with no decimals there is no comma, and it is the entire
            // text.
            const QString inteira = textOf(window, leituras[i]->objectName()).section(',', 0, 0);
            EXPECT_EQ(inteira.size(), 16) << inteira.toStdString();
            EXPECT_EQ(shownText(*leituras[i]), inteira) << casas.toStdString();
            EXPECT_EQ(leituras[i]->width(), larguras[i]) << casas.toStdString();
        }
    }
    // Thirteen of the sixteen digits are compared: a double holds about 15 to 17, and the powers
    // may round the last ones differently.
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
    // Layout set off by showing and typing has to settle first, or a later change of size could
    // not be put down to the loss.
    QApplication::processEvents();
    const QSize tamanho = window.size();
    click(window, "cmdCalcular");
    const QString metros = textOf(window, "V_Perdas_M");
    // Four digits given and 45 left open make 49, followed by the two decimals of the start. A
    // double does not carry that many digits exactly, so the rest are only counted.
    EXPECT_TRUE(QRegularExpression("^4929\\d{45},00$").match(metros).hasMatch()) << metros.toStdString();
    // The read-outs keep their room, and the window its size.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), tamanho);
    EXPECT_EQ(layoutFaults(window, {1024, 768}), QStringList());
    screenshot(window, "calc_perdas_extrema");
    // Too long for its box, the figure shows its first digits and its size, and whole in its tool tip.
    const auto& perda = *child<QLabel>(window, "V_Perdas_M");
    // The number in brackets is the count of digits before the comma, not of those drawn.
    const QString mostrada = shownText(perda);
    EXPECT_TRUE(QRegularExpression("^4929\\d*… \\(49 dígitos\\)$").match(mostrada).hasMatch())
        << mostrada.toStdString();
    // Made by hand in place of a pointer resting on the label; the event takes the same point in
    // the label's own coordinates and in the screen's.
    QHelpEvent dica(QEvent::ToolTip, perda.rect().center(), perda.mapToGlobal(perda.rect().center()));
    // perda is const and sendEvent needs a receiver it may change, so the label is looked up
    // again.
    QApplication::sendEvent(child<QLabel>(window, "V_Perdas_M"), &dica);
    // The tip may break the figure over several lines; joined again, it must equal the full text.
    EXPECT_EQ(QToolTip::text().remove('\n'), metros);
    // The tip belongs to the application rather than to this window, so it is put away before the
    // next step.
    QToolTip::hideText();

    QTest::keyClick(child<QWidget>(window, "V_COMP"), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// A translated name must lead to the same bore and formula as the Portuguese one, so both
// languages expect the same figures.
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
        // A new window for each row, so that no input or loss carries over from the row before.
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
    // Read without showing the window, so the list must be filled on construction. The count
    // catches an entry added or lost that the rows above do not name.
    EXPECT_EQ(entriesOf(espanhol, "Material").size(), 5);
}

/// Every flow and length unit of the calculator, in either language, read by its own factor: the flow
/// typed is divided by 1, 4,403, 16,667, 0,2778, 0,0002778 or 1000 for m³/h, the length by 1, 3,281 or
/// 1,42248 for metres. Flamant in the 50,6 mm bore of 2" white PVC, worked here: v = 4 (Q / 3600) /
/// (3,14 D²), J = 0,00054 v^1,75 / D^1,25, the loss L J in metres, × 3,281 in feet and × 1,42248 in PSI,
/// shown with each of the 0 to 6 decimals of its list.
TEST(CalcPerdas, EveryUnitOfEitherListTakesItsOwnFactorInEitherLanguage)
{
    // The flows typed all come to about 12.37 m³/h: 54.47 / 4.403 = 12.371, 3.437 / 0.2778 =
    // 12.372. They still differ by a little, which six decimals show, so the loss is worked anew
    // from each row's own text.
    const struct {
        const char* pt;
        const char* es;
        double fator;
        const char* digitado;
    } vazoes[]{
        {"metros³/hora", "metros³/hora", 1, "12,37"},
        {"galões/minuto", "galones/minuto", 4.403, "54,47"},
        {"litros/minuto", "litros/minuto", 16.667, "206,2"},
        {"litros/segundo", "litros/segundo", 0.2778, "3,437"},
        {"metros³/segundo", "metros³/segundo", 0.0002778, "0,003437"},
        {"litros/hora", "litros/hora", 1000, "12370"},
    };
    // The same 123,4 is 123.4 m typed as metres, 37.61 m as feet and 86.75 m as PSI.
    const struct {
        const char* pt;
        const char* es;
        double fator;
    } comprimentos[]{{"metros", "metros", 1}, {"pés", "pies", 3.281}, {"PSI", "PSI", 1.42248}};
    // Writes a figure as the window does: fixed decimals, a comma, and no mark between thousands.
    const auto fixo = [](double valor, int casas) {
        return QString::number(valor, 'f', casas).replace('.', ',');
    };
    Program program;
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        const bool pt = idioma == Idioma::Portugues;
        tools::CalcPerdas window{idioma};
        show(window);
        QStringList listaVazoes;
        for (const auto& v : vazoes)
            listaVazoes << (pt ? v.pt : v.es);
        EXPECT_EQ(entriesOf(window, "Vazao"), listaVazoes);
        QStringList listaComprimentos;
        for (const auto& c : comprimentos)
            listaComprimentos << (pt ? c.pt : c.es);
        EXPECT_EQ(entriesOf(window, "Unidade"), listaComprimentos);
        // The extra parentheses keep the macro from taking the commas of the braced list as
        // separators of its own arguments.
        EXPECT_EQ(entriesOf(window, "NCD"), (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
        choose(window, "Material", pt ? "PVC Branco" : "PVC Blanco");
        choose(window, "V_DCP", "2");
        for (const auto& v : vazoes)
            for (const auto& c : comprimentos) {
                SCOPED_TRACE(std::string(v.pt) + ", " + c.pt);
                // The unit comes before the figure, since changing the flow unit drops the flow
                // already typed.
                choose(window, "Vazao", pt ? v.pt : v.es);
                EXPECT_EQ(textOf(window, "L_VM"), pt ? v.pt : v.es);
                type(window, "V_VAZAO", v.digitado);
                choose(window, "Unidade", pt ? c.pt : c.es);
                EXPECT_EQ(textOf(window, "L_CM"), pt ? c.pt : c.es);
                type(window, "V_COMP", "123,4");
                choose(window, "NCD", "6");
                click(window, "cmdCalcular");
                const double q = QString(v.digitado).replace(',', '.').toDouble() / v.fator / 3600;
                constexpr double d = 0.0506;
                const double velocidade = 4 * q / (3.14 * d * d);
                const double metros =
                    123.4 / c.fator * 0.00054 * std::pow(velocidade, 1.75) / std::pow(d, 1.25);
                // One calculation serves all seven settings: each must round the full loss anew,
                // not the text shown before it.
                for (int casas = 6; casas >= 0; --casas) {
                    choose(window, "NCD", QString::number(casas));
                    EXPECT_EQ(textOf(window, "V_Perdas_M") + ' ' + textOf(window, "V_Perdas_P") + ' ' +
                                  textOf(window, "V_Perdas_PSI"),
                              fixo(metros, casas) + ' ' + fixo(metros * 3.281, casas) + ' ' +
                                  fixo(metros * 1.42248, casas))
                        << casas << " decimals";
                }
            }
    }
}

} // namespace zirn::test
