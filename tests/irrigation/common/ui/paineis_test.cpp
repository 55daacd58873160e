/*
 * Exercises the input panels for soil, crop, area and site as a user would, by typing, choosing
 * and pressing keys. A panel works on data owned by the test: an edit changes that data and emits
 * a signal, and the test, standing in for the design window, answers by asking the panel to show
 * itself again. The checks then compare the stored figures, kept in fixed units, with the text on
 * screen, which follows the chosen unit and language. Data changed directly, without an edit,
 * needs an explicit call to show it.
 */
#include "irrigation/common/ui/painel_area.h"
#include "irrigation/common/ui/painel_cultura.h"
#include "irrigation/common/ui/painel_local.h"
#include "irrigation/common/ui/painel_solo.h"

#include "base/numbers.h"
#include "support/program.h"
#include "support/user.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using namespace zirn::test;

/// A sandy soil, the generic soil, and one city's evapotranspiration.
TabelasAgronomicas tabelas()
{
    // The order matters: a test below takes the generic soil as `solos[1]`, and the lists are
    // expected to show entries in this order.
    TabelasAgronomicas t;
    // Three figures a property: the typical one, then the least and the most. Infiltration is
    // typically 5 and may run from 2.5 to 25.
    t.solos.push_back({.nome = {"ARENOSO", "ARENOSO"},
                       .vib = {5, 2.5, 25},
                       .da = {1.65, 1.55, 1.8},
                       .cc = {9, 6, 12},
                       .pm = {4, 2, 6},
                       .faixaCC = "6 - 12",
                       .faixaPM = "2 - 6"});
    // The generic soil carries no figures or ranges of its own, so there is nothing to hold a
    // typed value to.
    t.solos.push_back({.nome = {"GENÉRICO", "GENÉRICO"}});
    t.evapotranspiracao.push_back({"Campinas", 5.1});
    return t;
}

TEST(PainelSolo, ATypedEvapotranspirationOutsideTwoToTenMmADayFallsBackToTheStandard)
{
    // A null `aviso` means that the value is taken or replaced without a message.
    struct Caso {
        Idioma idioma;
        const char* digitado;
        double esperado; ///< mm/day
        const char* aviso;
    };
    // The pairs of results to keep apart are zero, which takes the standard 4.43 in silence, and
    // 1,9 or 10,1, which take it with a message. The Spanish message writes the limits without
    // decimals.
    const Caso casos[]{
        {Idioma::Portugues, "7,5", 7.5, nullptr},
        {Idioma::Portugues, "0", 4.43, nullptr},
        {Idioma::Portugues, "1,9", 4.43, "MENOR que 2,00000 ou MAIOR que 10,00000."},
        {Idioma::Portugues, "10,1", 4.43, "MENOR que 2,00000 ou MAIOR que 10,00000."},
        {Idioma::Espanhol, "12", 4.43, "MENOR que 2 o MAYOR que 10."},
    };
    const TabelasAgronomicas t = tabelas();
    for (const Caso& caso : casos) {
        Program programa(caso.idioma);
        DadosSolo solo;
        // Starts from a city, so that typing can be seen to take the city's name away.
        solo.cidadeEvapotranspiracao = "Campinas";
        PainelSolo painel(programa.estado, solo, t, {.nota = same("")});
        // The panel does not redraw itself after an edit; the window does it on this signal.
        // Without the connection the list would go on showing the old city.
        QObject::connect(&painel, &PainelSolo::alterado, &painel, [&painel] { painel.mostrar(); });
        show(painel);
        painel.mostrar();
        EXPECT_EQ(textOf(painel, "cmdEvapo"), "Campinas");
        Dialogs dialogs;
        if (caso.aviso)
            dialogs.expectMessage(caso.aviso);
        type(painel, "Evapotranspiracao", caso.digitado);
        EXPECT_TRUE(dialogs.allSeen()) << caso.digitado;
        EXPECT_DOUBLE_EQ(solo.evapotranspiracao, caso.esperado) << caso.digitado;
        // A typed value is nobody's city, and the list says so, as the project file does.
        EXPECT_TRUE(outros.matches(solo.cidadeEvapotranspiracao)) << caso.digitado;
        EXPECT_EQ(textOf(painel, "cmdEvapo"), "Outros") << caso.digitado;
    }
}

// "VALOR PADRÃO" and "Outros" say where the figure came from; they are no figure to choose, so the list shows
// them and the user cannot pick them, by the mouse or by the keys.
TEST(PainelSolo, TheEvapotranspirationListShowsTheStandardAndOthersButOffersOnlyCities)
{
    Program programa;
    const TabelasAgronomicas t = tabelas();
    DadosSolo solo;
    PainelSolo painel(programa.estado, solo, t, {.nota = same("")});
    QObject::connect(&painel, &PainelSolo::alterado, &painel, [&painel] { painel.mostrar(); });
    show(painel);
    painel.mostrar();
    EXPECT_EQ(textOf(painel, "cmdEvapo"), "VALOR PADRÃO");
    auto* lista = child<QComboBox>(painel, "cmdEvapo");
    // Reads the enabled flag from the list's model. A disabled entry can still be displayed as the
    // current one, but the user cannot select it.
    const auto escolhivel = [lista](int i) {
        return lista->model()->index(i, lista->modelColumn()).flags().testFlag(Qt::ItemIsEnabled);
    };
    // The two labels come before the cities, and the indexes 0, 1 and 2 below rely on that.
    EXPECT_EQ(entriesOf(painel, "cmdEvapo"), QStringList({"VALOR PADRÃO", "Outros", "Campinas"}));
    EXPECT_FALSE(escolhivel(0));
    EXPECT_FALSE(escolhivel(1));
    EXPECT_TRUE(escolhivel(2));

    choose(painel, "cmdEvapo", "Campinas");
    EXPECT_DOUBLE_EQ(solo.evapotranspiracao, 5.1);
    // A file may name the city beside another figure: the city chosen again puts its own back.
    solo.evapotranspiracao = 6;
    // The figure was changed behind the panel's back, so no signal came and the panel has to be
    // shown by hand.
    painel.mostrar();
    ASSERT_EQ(textOf(painel, "cmdEvapo"), "Campinas");
    // The entry is already the current one, so its index does not change. The panel has to react
    // to the act of choosing; a handler for index changes alone would miss it.
    choose(painel, "cmdEvapo", "Campinas");
    EXPECT_DOUBLE_EQ(solo.evapotranspiracao, 5.1);
    EXPECT_EQ(textOf(painel, "Evapotranspiracao"), "5,10");
    // Up from the first city finds nothing else to choose.
    lista->setFocus();
    // The entries above are disabled, and the combo box skips those when moving by key, so the
    // selection stays.
    QTest::keyClick(lista, Qt::Key_Up);
    EXPECT_EQ(textOf(painel, "cmdEvapo"), "Campinas");
    EXPECT_EQ(solo.cidadeEvapotranspiracao, "Campinas");
}

TEST(PainelSolo, ASoilBringsItsTypicalValuesAndHoldsTypedOnesToItsRanges)
{
    Program programa;
    const TabelasAgronomicas t = tabelas();
    // Runs the same steps for a design that can do without a soil and for one that requires it.
    for (bool pedeSolo : {false, true}) {
        DadosSolo solo;
        // Begins with the generic soil in the data, the case in which the two designs show
        // different things.
        solo.selecionarSolo(&t.solos[1]);
        PainelSolo painel(
            programa.estado, solo, t,
            {.pedido = pedeSolo ? std::optional(selecioneSolo) : std::nullopt, .nota = same("")});
        show(painel);
        painel.mostrar();
        // A design that needs a soil asks for one and does not offer the generic soil.
        EXPECT_EQ(entriesOf(painel, "Solo"), pedeSolo
                                                 ? QStringList({"Selecione o tipo de solo ...", "ARENOSO"})
                                                 : QStringList({"ARENOSO", "GENÉRICO"}));
        // The data is the same in both runs. Where a soil is required, the generic one counts as
        // no choice and the request is shown instead.
        EXPECT_EQ(textOf(painel, "Solo"), QString(pedeSolo ? "Selecione o tipo de solo ..." : "GENÉRICO"));
        // The soil's fields stay closed while no particular soil is chosen.
        EXPECT_FALSE(child(painel, "VIB")->isEnabled());

        QObject::connect(&painel, &PainelSolo::alterado, &painel, [&painel] { painel.mostrar(); });
        choose(painel, "Solo", "ARENOSO");
        // The ranges' ends are written with the comma of the fields beside them.
        EXPECT_EQ(textOf(painel, "FAIXA_VIB"), "2,5 - 25");
        EXPECT_EQ(textOf(painel, "FAIXA_DA"), "1,55 - 1,8");
        EXPECT_EQ(textOf(painel, "DA"), "1,65");
        // 30 is above the range's 25 and stops there; the wilting point of 1 is below its least,
        // 2, and is raised to it.
        type(painel, "VIB", "30");
        type(painel, "PM", "1");
        EXPECT_DOUBLE_EQ(solo.velocidadeInfiltracao, 25);
        EXPECT_DOUBLE_EQ(solo.pontoMurcha, 2);
        // The field itself must be rewritten with the corrected figure, or the screen and the data
        // would disagree.
        EXPECT_EQ(textOf(painel, "VIB"), "25");

        choose(painel, "cmdEvapo", "Campinas");
        EXPECT_DOUBLE_EQ(solo.evapotranspiracao, 5.1);
        EXPECT_EQ(solo.cidadeEvapotranspiracao, "Campinas");
        EXPECT_EQ(textOf(painel, "Evapotranspiracao"), "5,10") << "a city's figure, with its two decimals";
        type(painel, "Evapotranspiracao", "5,1");
        // The same number as the city's, but now a typed one, so it is shown without the second
        // decimal.
        EXPECT_EQ(textOf(painel, "Evapotranspiracao"), "5,1");
    }
}

TEST(PainelCultura, ACropShowsItsFactorsRangeWithACommaAndItsDepthsInTheUnitChosen)
{
    Program programa;
    // Built here because the shared tables contain no crops.
    TabelasAgronomicas t;
    t.culturas.push_back({.nome = {"MILHO", "MAIZ"},
                          .kc1 = 0.4,
                          .kc2 = 1.15,
                          .profundidadeInicial = 20,
                          .profundidadeFinal = 40,
                          .faixaProfundidade = "20 - 40"});
    DadosCultura cultura;
    PainelCultura painel(programa.estado, cultura, t, {});
    show(painel);
    QObject::connect(&painel, &PainelCultura::alterado, &painel, [&painel] { painel.mostrar(); });
    painel.mostrar();
    choose(painel, "Cultura", "MILHO");
    // A crop just chosen starts at the lower of its two coefficients, 0.4, and the two labels
    // below give both ends.
    EXPECT_EQ(textOf(painel, "FRC"), "0,4");
    EXPECT_EQ(textOf(painel, "FAIXA_FRC1"), "0,4");
    EXPECT_EQ(textOf(painel, "FAIXA_FRC2"), "1,15");
    EXPECT_EQ(textOf(painel, "FAIXA_PSR"), "20 - 40");
    // Each depth times the unit's factor, to four decimals: 20 x 0.03281, 20 / 2.54, 20 x 10.
    const std::pair<const char*, const char*> unidades[]{
        {"pés", "0,6562 - 1,3124"}, {"pol", "7,874 - 15,748"}, {"mm", "200 - 400"}};
    for (const auto& [unidade, faixa] : unidades) {
        // The units are chosen one after another on the same panel. The results stay exact because
        // each is worked from the stored centimetres and not from the range last shown: 40 gives
        // 1,3124 feet, 15,748 inches and 400 mm.
        choose(painel, "CmdUN_PSR", unidade);
        EXPECT_EQ(textOf(painel, "FAIXA_PSR"), faixa) << unidade;
    }

    // A crop that the editor wrote in inches keeps its range text as the catalogue stores it, in
    // centimetres, with the window's comma; its depths are read as whole centimetres.
    t.culturas.push_back({.nome = {"PITAIA", "PITAYA"},
                          .profundidadeInicial = 25,
                          .profundidadeFinal = 51,
                          .faixaProfundidade = " 25.4 -  50.8"});
    PainelCultura outro(programa.estado, cultura, t, {});
    show(outro);
    QObject::connect(&outro, &PainelCultura::alterado, &outro, [&outro] { outro.mostrar(); });
    outro.mostrar();
    choose(outro, "Cultura", "PITAIA");
    // The odd spacing of the stored text is kept; just the decimal mark changes.
    EXPECT_EQ(textOf(outro, "FAIXA_PSR"), " 25,4 -  50,8");
    choose(outro, "CmdUN_PSR", "mm");
    // Once another unit is chosen the stored text no longer serves, and the range comes from the
    // whole depths: 25 × 10 and 51 × 10, not 254 and 508.
    EXPECT_EQ(textOf(outro, "FAIXA_PSR"), "250 - 510");
}

/// The caption of the crop's range of depths is written as either language spells it.
TEST(PainelCultura, TheRangeOfDepthsIsCaptionedWithItsAccents)
{
    for (const auto& [idioma, legenda] : {std::pair{Idioma::Portugues, "Profundidade das raízes"},
                                          std::pair{Idioma::Espanhol, "Profundidad de las raíces"}}) {
        Program programa(idioma);
        // Empty tables are enough, since the caption does not depend on any crop.
        TabelasAgronomicas t;
        DadosCultura cultura;
        PainelCultura painel(programa.estado, cultura, t, {});
        show(painel);
        EXPECT_EQ(textOf(painel, "P_PR"), QString::fromUtf8(legenda));
    }
}

TEST(PainelArea, TheWidthChangesByItselfOrByATypedAreaAndHeightsStopAtTheirLimits)
{
    Program programa;
    Area area;
    // The default units are metres, which is why the limits below are told in metres.
    const Unidades unidades;
    PainelArea painel(programa.estado, area, unidades, {.esquema = same("F_IR_BRA"), .ajuda = "AJ"});
    show(painel);
    // Two signals are watched: one for changes of width alone, the other for any edit.
    QSignalSpy largura(&painel, &PainelArea::larguraAlterada);
    QSignalSpy alterado(&painel, &PainelArea::alterado);
    // A typed total is taken as a square: 400 gives sides of 20. That changes the width too, so it
    // counts as the first width signal.
    type(painel, "V_AreaTotal", "400");
    EXPECT_DOUBLE_EQ(area.comprimento, 20);
    type(painel, "V_Comprimento", "30");
    // Still one: the new length left the width alone.
    EXPECT_EQ(largura.count(), 1);
    type(painel, "V_Largura", "25");
    EXPECT_EQ(largura.count(), 2);
    // The sides typed separately replace the square, 25 × 30 = 750.
    EXPECT_DOUBLE_EQ(area.total(), 750);

    Dialogs dialogs;
    // The messages are listed in the order of the typing below, suction height first.
    dialogs.expectMessage("SUPERIOR a 8,000 metros.");
    dialogs.expectMessage("SUPERIOR a 200,000 metros.");
    type(painel, "V_Cota_Min", "8,5");
    type(painel, "V_Cota_Max", "250");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_DOUBLE_EQ(area.alturaSuccao, 8);
    EXPECT_DOUBLE_EQ(area.alturaRecalque, 200);
    // Five fields were typed and five signals came, so a height cut to its limit is announced
    // once, like any other edit.
    EXPECT_EQ(alterado.count(), 5);

    // The area typed again as it stands is no new square: the sides stay.
    painel.mostrar();
    // Taken as a new total, 750 would make a square with sides of about 27.39 and lose the 25 by
    // 30.
    type(painel, "V_AreaTotal", "750");
    EXPECT_DOUBLE_EQ(area.largura, 25);
    EXPECT_DOUBLE_EQ(area.comprimento, 30);
}

TEST(PainelArea, TheAreaHelpStandsBesideTheFieldWithTheFocusAndMovesNothingElse)
{
    Program programa;
    Area area;
    const Unidades unidades;
    // The fields sit differently in one column and in two, and the help has to find its place in
    // both.
    for (const int colunas : {1, 2}) {
        PainelArea painel(programa.estado, area, unidades,
                          {.colunas = colunas, .esquema = same("F_IR_BRA"), .ajuda = "AJ"});
        show(painel);
        const QStringList campos{"V_AreaTotal",   "V_Largura",
                                 "V_Comprimento", "V_Distancia_Bomba_Area",
                                 "V_Cota_Max",    "V_Distancia_Bomba_Captacao",
                                 "V_Cota_Min"};
        // Takes the place and size of every listed field in the panel's own coordinates. Fields
        // may have different parents, so their own positions could not be compared directly.
        const auto lugares = [&] {
            QList<QRect> r;
            for (const QString& nome : campos)
                r << QRect(child<QWidget>(painel, nome)->mapTo(&painel, QPoint()),
                           child<QWidget>(painel, nome)->size());
            return r;
        };
        // Measured before any field has been given the focus, as the reference for all the steps
        // below.
        const QList<QRect> antes = lugares();
        // The first field is visited again at the end, so that the help is also seen to come back
        // from the last one.
        for (const QString& nome : campos + QStringList{campos.first()}) {
            auto* campo = child<QWidget>(painel, nome);
            campo->setFocus();
            // Lets pending layout and focus events run, so that the rectangles measured next are
            // settled.
            QApplication::processEvents();
            auto* ajuda = child<QWidget>(painel, "Ajuda_Area");
            const QRect botao(ajuda->mapTo(&painel, QPoint()), ajuda->size());
            const QRect lugar(campo->mapTo(&painel, QPoint()), campo->size());
            EXPECT_TRUE(ajuda->isVisible()) << nome.toStdString();
            // Beside the field means starting past its right edge, less than 200 pixels away, with
            // the field's middle line within the button's height.
            EXPECT_GT(botao.left(), lugar.right()) << nome.toStdString() << ": at its right";
            EXPECT_LT(botao.left() - lugar.right(), 200) << nome.toStdString() << ": beside it";
            EXPECT_TRUE(botao.top() <= lugar.center().y() && lugar.center().y() <= botao.bottom())
                << nome.toStdString() << ": on its line";
            EXPECT_EQ(lugares(), antes) << nome.toStdString() << ": the fields stay where they were";
        }
    }
}

TEST(PainelLocal, ACityBringsItsAltitudeAndTemperatureInTheDesignsUnits)
{
    Program programa;
    Local local;
    // Units other than metres and Celsius make a missed conversion visible: the data and the
    // screen hold different numbers.
    Unidades unidades{.altura = UnidadeAltura::Pes, .temperatura = UnidadeTemperatura::Fahrenheit};
    const TabelasAgronomicas t = tabelas();
    // The window supplies the captions through this function, which is given the units; the first
    // of the two becomes the altitude group's title.
    PainelLocal painel(programa.estado, local, unidades, t, [](const Unidades& u) {
        return PainelLocal::Legendas{u.altura == UnidadeAltura::Pes ? "pés" : "metros", "graus"};
    });
    show(painel);
    QObject::connect(&painel, &PainelLocal::alterado, &painel, [&painel] { painel.mostrar(); });
    painel.mostrar();
    EXPECT_EQ(child<QGroupBox>(painel, "P_Altitude")->title(), "pés");

    const QString estado = entriesOf(painel, "V_EstadoIR").value(1);
    choose(painel, "V_EstadoIR", estado);
    // Choosing the state is enough to have a city: none was picked by hand, yet the site already
    // has its name and figures.
    const std::optional<Cidade> cidade = painel.sitio().cidade();
    // An ASSERT because the city is dereferenced from here on.
    ASSERT_TRUE(cidade);
    EXPECT_EQ(local.estado, estado);
    EXPECT_EQ(local.municipio, cidade->municipio);
    EXPECT_DOUBLE_EQ(local.altitude, cidade->altitude);
    // The data keeps metres; just the text is converted to feet, with at most five decimals and no
    // trailing zeros.
    EXPECT_EQ(textOf(painel, "C_Altitude"), formatTrimmed(cidade->altitude * units::pesPorMetro, 5));
    // A typed temperature is in the unit shown.
    type(painel, "C_Temperatura", "86");
    // (86 − 32) × 5 / 9 = 30, stored in Celsius. The conversion may leave a rounding error, hence
    // the tolerance.
    EXPECT_NEAR(local.temperatura, 30, 1e-9);

    // The city chosen again puts its figures back over typed ones.
    type(painel, "C_Altitude", "3000");
    // Makes sure that the typed altitude really displaced the city's. Otherwise the checks after
    // the next choice would pass without proving anything.
    ASSERT_NE(local.altitude, cidade->altitude);
    choose(painel, "V_MunicipioIR", cidade->municipio);
    EXPECT_DOUBLE_EQ(local.altitude, cidade->altitude);
    EXPECT_DOUBLE_EQ(local.temperatura, cidade->maiorTemperatura);
    EXPECT_EQ(textOf(painel, "C_Altitude"), formatTrimmed(cidade->altitude * units::pesPorMetro, 5));

    // With its figures shown, it changes nothing: the window is not told, so its results and marks stay.
    int avisos = 0;
    // Connected this late so that the signals of the earlier edits are not counted.
    QObject::connect(&painel, &PainelLocal::alterado, &painel, [&avisos] { ++avisos; });
    choose(painel, "V_MunicipioIR", cidade->municipio);
    EXPECT_EQ(avisos, 0);
}

TEST(PainelLocal, TheSiteListsAreOnlyPickedAndEnterWalksTheSiteInARing)
{
    Program programa;
    Local local;
    const Unidades unidades;
    const TabelasAgronomicas t = tabelas();
    PainelLocal painel(programa.estado, local, unidades, t,
                       [](const Unidades&) { return PainelLocal::Legendas{}; });
    show(painel);
    QObject::connect(&painel, &PainelLocal::alterado, &painel, [&painel] { painel.mostrar(); });
    painel.mostrar();
    // A combo box normally jumps to an entry that begins with a typed letter. These lists must
    // ignore that, or a stray key would change the site unnoticed.
    for (const char* lista : {"Agua", "TipoFonte", "Ventos", "V_EstadoIR"}) {
        const QString antes = textOf(painel, lista);
        auto* combo = child<QWidget>(painel, lista);
        combo->setFocus();
        QTest::keyClicks(combo, "cpla");
        EXPECT_EQ(textOf(painel, lista), antes) << lista;
    }
    // The data is checked as well as the text, since a changed value need not have been redrawn.
    EXPECT_EQ(local.agua, Agua::Neutra);
    EXPECT_EQ(local.fonte, TipoFonte::Rio);

    // The first name is repeated at the end to close the ring: Enter on the source type must lead
    // back to the water.
    const QStringList ordem{"Agua",          "V_EstadoIR", "V_MunicipioIR", "C_Altitude",
                            "C_Temperatura", "Ventos",     "TipoFonte",     "Agua"};
    child<QWidget>(painel, ordem.front())->setFocus();
    for (qsizetype i = 1; i < ordem.size(); ++i) {
        // The key goes to whatever has the focus now, so each step starts where the one before
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusOf(painel), ordem[i]) << "after " << ordem[i - 1].toStdString();
    }
}

TEST(PainelLocal, EachWaterShowsItsNotice)
{
    // The kinds of water of a project file too, which the list does not offer.
    const std::pair<Agua, const char*> casos[]{
        {Agua::SalinidadeAlta, "Selo Mecânico ESPECIAL."}, {Agua::SalinidadeBaixa, "Selo Mecânico ESPECIAL."},
        {Agua::SalinidadeMedia, "da  Bomba: NORMAL."},     {Agua::SodioMedio, "da  Bomba: NORMAL."},
        {Agua::SodioBaixo, "Consultar a FÁBRICA"},         {Agua::Neutra, "Bomba: NORMAIS."},
    };
    Program programa;
    const Unidades unidades;
    const TabelasAgronomicas t = tabelas();
    for (const auto& [agua, aviso] : casos) {
        // The water is set in the data before the panel exists, which also reaches the kinds the
        // list cannot select. Declared ahead of the panel, the data outlives it.
        Local local{.agua = agua};
        PainelLocal painel(programa.estado, local, unidades, t,
                           [](const Unidades&) { return PainelLocal::Legendas{}; });
        painel.mostrar();
        // Matches a fragment of the notice. The two spaces in "da  Bomba" belong to the expected
        // text.
        EXPECT_TRUE(child<QPlainTextEdit>(painel, "AvisoCA")->toPlainText().contains(aviso)) << aviso;
    }

    // Each statement stands on a line of its own, under the heading, in both languages.
    const struct {
        // Unlike the fragments above, these cases give the whole notice, including its leading
        // space and line breaks.
        Idioma idioma;
        Agua agua;
        QString aviso;
    } linhas[]{
        {Idioma::Portugues, Agua::Neutra,
         " ATENÇÃO:\nValor Aceitável: 7\nCaracterísticas da Bomba: NORMAIS."},
        {Idioma::Espanhol, Agua::Neutra,
         " ATENCIÓN:\nValor Aceptable: 7\nCaracterísticas de la Bomba: NORMALES."},
        {Idioma::Portugues, Agua::Acida,
         " ATENÇÃO:\nValores Aceitáveis: 5 a 7.\nCaracterísticas da Bomba: com Rotores em BR/FE e Selo "
         "Mecânico ESPECIAL."},
        {Idioma::Espanhol, Agua::Alcalina,
         " ATENCIÓN:\nValores Aceptables: 5 a 7.\nCaracterísticas de la Bomba: con Impulsores en Bronce o "
         "Hierro y Sello Mecánico ESPECIAL."},
    };
    for (const auto& c : linhas) {
        // The notice takes its language from the program handed to the panel, so each case starts
        // one in its own language.
        Program emIdioma(c.idioma);
        Local local{.agua = c.agua};
        PainelLocal painel(emIdioma.estado, local, unidades, t,
                           [](const Unidades&) { return PainelLocal::Legendas{}; });
        painel.mostrar();
        EXPECT_EQ(child<QPlainTextEdit>(painel, "AvisoCA")->toPlainText(), c.aviso);
    }
}

} // namespace
} // namespace zirn::irrigation
