/*
 * Drives the selection window as a user would, prints its report to a PDF, and checks the text and
 * the number of pages that came out. The tests build a Program and a window on its estado, type a
 * design, and turn SSTab1 to its page 3, which runs the selection. imprimir answers the print
 * dialog, selecionarPoco types the well design that three tests share, and contemOsCampos compares
 * the PDF with the fields still open in the window. Numbers are typed as text with a decimal
 * comma, so the form of a figure is tested as well as its value.
 */
#include "base/numbers.h"
#include "selection/ui/paleta_conexoes.h"
#include "selection/ui/resultado_selecao.h"
#include "selection/ui/selecao_sr.h"
#include "support/console.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/user.h"

#include <QCheckBox>

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zirn::test {

using selecao::SelecaoSR;

namespace {

// Prints the report of the design in `window` to `path`. The print dialog and the file dialog that
// follows it must both have been met by the time the click on cmdRelatorio returns, so a caller
// can read the PDF straight after.
void imprimir(Dialogs& dialogs, SelecaoSR& window, const QString& path, bool capa)
{
    // The answer is registered before the click that opens the dialog. `path` and `capa` are
    // captured by value, `dialogs` by reference, because the handler adds a further expectation to
    // it.
    dialogs.expect("Print_Selecao", [&dialogs, path, capa](QWidget& dialog) {
        screenshot(dialog, "Print_Selecao_janela");
        child<QCheckBox>(dialog, "Check1")->setChecked(capa);
        // The file answer has to be in place before SSCommand1 is clicked, since that click is
        // what asks for the file.
        dialogs.expectFile(path);
        click(dialog, "SSCommand1");
    });
    click(window, "cmdRelatorio");
    EXPECT_TRUE(dialogs.allSeen());
}

/// What the user types for a well pump in feet, with a valve among the discharge's fittings.
struct Poco {
    // The fields are strings, typed as they stand, so a test can choose how many decimals each one
    // carries. The default depths agree with one another: the pump at 150 hangs below the dynamic
    // level at 90 and above the bottom of the well, which selecionarPoco puts at 200.
    QString vazaoPoco = "9";
    QString recalque = "150";
    QString comprimento = "160";
    QString pressao = "20";
    QString bomba = "150"; ///< depth of the pump
    QString dinamico = "90";
};

/// A well selection of 8 m³/h typed tab by tab, ending on the results.
void selecionarPoco(SelecaoSR& window, Dialogs& dialogs, const Poco& poco)
{
    choose(window, "Sistema", "Motobomba Submergible");
    // The height unit goes in before any number, because changing it starts the inputs anew and
    // would clear a flow already typed.
    choose(window, "cmbUnidadeAltura", "pies");
    // The yield must not be less than the flow of 8 typed next: a flow above it is lowered to the
    // yield with a message that this helper does not expect.
    type(window, "Vazao_Poco", poco.vazaoPoco);
    type(window, "Vazao", "8");
    turnTab(window, "SSTab1", 2);
    type(window, "AlturaRecalque1", poco.recalque);
    type(window, "CompCanalizacao_R1", poco.comprimento);
    dialogs.expect("Preenche_CON", [](QWidget& dialogo) {
        type(dialogo, "V_Quantidade", "2");
        click(dialogo, "B_OK");
    });
    // The signal is emitted directly in place of a click on the palette. The fitting goes to the
    // stretch being filled in, here the first, so this has to come before SSTab2 turns to the
    // second.
    emit child<selecao::PaletaConexoes>(window, {})->escolhida({Conexao::VRV, TipoMaterial::Metal});
    turnTab(window, "SSTab2", 1);
    type(window, "CompCanalizacao_R2", "30");
    turnTab(window, "P_Altura_R", 1);
    type(window, "Pressao_Requerida", poco.pressao);
    type(window, "V_PP", "200");
    type(window, "V_PB", poco.bomba);
    type(window, "V_NE", "60");
    type(window, "V_ND", poco.dinamico);
    type(window, "V_DIP", "152,4");
    // Turning to the results page runs the selection. Nothing is checked here, so the callers
    // assert that the fitting's dialog was met and that pumps were listed.
    turnTab(window, "SSTab1", 3);
}

/// The report's text holds each field's text as it stands, without the zeros that end its decimals: on
/// one line, or, a figure too long for its cell at the smallest size, parted on two.
void contemOsCampos(SelecaoSR& window, const QString& texto, std::initializer_list<const char*> campos)
{
    for (const char* campo : campos) {
        // The expected text is read from the field and not from what the test typed, so a field
        // that gives its number another form is followed. A field showing 3,250 is looked for as
        // 3,25.
        const QString valor = removerZerosDecimais(textOf(window, campo));
        // An empty field has no figure to look for. A failed ASSERT returns from this helper
        // alone: the remaining fields go unchecked, while the calling test carries on.
        ASSERT_FALSE(valor.isEmpty()) << campo;
        EXPECT_TRUE(printsFigure(texto, valor)) << campo << " " << valor.toStdString() << "\n"
                                                << texto.toStdString();
    }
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
    // The cover takes a page of its own: two pages with it here, one without it in the second
    // print.
    EXPECT_EQ(pagesOfPdf(primeiro), 2);
    const QString texto = textOfPdf(primeiro);
    EXPECT_TRUE(texto.contains("DIRETA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("SELEÇÃO DE MOTOBOMBAS VARNHOLT"));
    // The altitude and flow labels carry the units as the window's label and list name them.
    EXPECT_TRUE(texto.contains("Altitude em Relação ao Nível do Mar [metros]")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("[metros³/hora]"));
    keepPdf(primeiro, "janela_selecao");

    // A changed flow is selected again before it is reported.
    turnTab(window, "SSTab1", 0);
    // 12,5 replaces 20 on the first page and the results page is not visited again, so the run
    // behind the second report has to come from the report command itself.
    type(window, "Vazao", "12,5");
    const QString segundo = program.path("segundo.pdf");
    imprimir(dialogs, window, segundo, false);
    EXPECT_EQ(pagesOfPdf(segundo), 1);
    EXPECT_TRUE(textOfPdf(segundo).contains("12,5"));
    // Equal inputs show that the last run was made for the flow of 12,5 and that the report did
    // not reuse the run at 20.
    EXPECT_EQ(window.calculadas(), window.entradas());
}

TEST(RelatorioSR, AWellReportInSpanishHasTheWellsBandsAndFittings)
{
    Program program(Idioma::Espanhol);
    SelecaoSR window(program.estado);
    show(window);
    Dialogs dialogs;
    selecionarPoco(window, dialogs, {});
    ASSERT_TRUE(dialogs.allSeen());
    ASSERT_FALSE(child<selecao::ResultadoSelecaoView>(window, {})->listadas().empty());

    const QString path = program.path("pozo.pdf");
    imprimir(dialogs, window, path, false);
    keepPdf(path, "janela_selecao_poco");
    const QString texto = textOfPdf(path);
    EXPECT_TRUE(texto.contains("Caudal del Pozo")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("152,4"));
    EXPECT_TRUE(texto.contains("Dentro del Pozo"));
    // The unit in brackets follows the height unit that selecionarPoco chose.
    EXPECT_TRUE(texto.contains("Profundidad del Pozo [pies]"));
    EXPECT_TRUE(texto.contains("ESPECIFICACIÓN DE LA MOTOBOMBA VARNHOLT PARA EL SISTEMA PROPUESTO"));
}

TEST(RelatorioSR, WithOnePumpMarkedTheDialogAsksForNoSecondPicture)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Program program(idioma);
        SelecaoSR window(program.estado);
        show(window);
        choose(window, "Selecao", idioma == Idioma::Portugues ? "Direta" : "Directa");
        type(window, "Vazao", "20");
        type(window, "A_M_T", "30");
        turnTab(window, "SSTab1", 3);
        // One double click marks one row, so the second entry of marcadas stays without a picture.
        // The print dialog is opened in that state.
        doubleClickCell(window, "Grade_Selecao", 0);
        ASSERT_EQ(child<selecao::ResultadoSelecaoView>(window, {})->marcadas()[1].foto, QString());
        Dialogs dialogs;
        // Constructed before the dialog opens, so that the lines printed while it is up can be
        // searched afterwards.
        const ConsoleLines console;
        // The dialog is left through SSCommand2 and not through the SSCommand1 that imprimir
        // presses, so no file answer is prepared.
        dialogs.expect("Print_Selecao", [](QWidget& dialog) { click(dialog, "SSCommand2"); });
        click(window, "cmdRelatorio");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(console.containing("No file name"), QStringList{});
    }
}

TEST(RelatorioSR, TheReportPrintsTheValuesWithTheDecimalsTheFieldsShow)
{
    Program program(Idioma::Espanhol);
    SelecaoSR window(program.estado);
    show(window);
    Dialogs dialogs;
    selecionarPoco(window, dialogs,
                   {.vazaoPoco = "9,125",
                    .recalque = "150,125",
                    .comprimento = "160,375",
                    .pressao = "20,625",
                    .bomba = "150,875",
                    .dinamico = "90,5"});
    ASSERT_TRUE(dialogs.allSeen());
    ASSERT_FALSE(child<selecao::ResultadoSelecaoView>(window, {})->listadas().empty());

    const QString path = program.path("decimais.pdf");
    imprimir(dialogs, window, path, false);
    const QString texto = textOfPdf(path);
    // These are the typed literals and not the field texts that contemOsCampos would use, so a
    // field that rounded its number would fail here too.
    for (const char* valor : {"9,125", "150,125", "160,375", "20,625", "150,875", "90,5"})
        EXPECT_TRUE(texto.contains(valor)) << valor << "\n" << texto.toStdString();
}

TEST(RelatorioSR, EveryNumberPrintsAsItsFieldHoldsItWithAllItsTypedDecimals)
{
    {
        // The direct mode: flows in gallons and in cubic metres, and the suction head.
        struct Caso {
            const char* unidade;
            const char* vazao;
        };
        // At 4,403 gallons per minute to one m³/h, 88,0612345678 is about 20,00028 m³/h and
        // 22,0150541569 about 5,0000123. Neither converts to a round flow, so a figure rebuilt
        // from a rounded one would differ from the text typed.
        for (const Caso& caso :
             {Caso{"galões/minuto", "88,0612345678"}, Caso{"galões/minuto", "22,0150541569"},
              Caso{"metros³/hora", "20,000280659"}}) {
            Program program;
            SelecaoSR window(program.estado);
            show(window);
            choose(window, "Selecao", "Direta");
            // The unit comes before the flow: changing it later would keep the number shown and
            // alter the flow that it means.
            choose(window, "cmbUnidades", caso.unidade);
            type(window, "Vazao", caso.vazao);
            type(window, "A_M_S", "3,250"); // a field that keeps the decimals typed
            type(window, "A_M_T", "30");
            turnTab(window, "SSTab1", 3);
            ASSERT_FALSE(child<selecao::ResultadoSelecaoView>(window, {})->listadas().empty()) << caso.vazao;
            Dialogs dialogs;
            const QString path = program.path("direta.pdf");
            imprimir(dialogs, window, path, false);
            const QString texto = textOfPdf(path);
            EXPECT_EQ(textOf(window, "Vazao"), caso.vazao);
            contemOsCampos(window, texto, {"Vazao", "A_M_S"});
            EXPECT_EQ(textOf(window, "A_M_S"), "3,250");
            // The text 3,250 contains 3,25, so the absence of the longer form is checked
            // separately from the search for the shorter one.
            EXPECT_FALSE(texto.contains("3,250")) << "the zeros that end the decimals are dropped";
        }
    }
    {
        // A surface pump in the calculated mode: the site, heights, pressure and both pipes' lengths.
        Program program;
        SelecaoSR window(program.estado);
        show(window);
        // No mode or system is chosen, because a new window opens in the calculated mode with the
        // horizontal pump.
        type(window, "V_ARAM", "850,123456");
        type(window, "Vazao", "20,0002806");
        turnTab(window, "SSTab1", 1);
        type(window, "AlturaS", "2,0123456");
        type(window, "CompCanalizacao_S", "6,0987654");
        turnTab(window, "SSTab1", 2);
        type(window, "AlturaRecalque1", "20,0198765");
        type(window, "CompCanalizacao_R1", "50,0123457");
        turnTab(window, "P_Altura_R", 1);
        type(window, "Pressao_Requerida", "5,1234567");
        turnTab(window, "SSTab1", 3);
        ASSERT_FALSE(child<selecao::ResultadoSelecaoView>(window, {})->listadas().empty());
        Dialogs dialogs;
        const QString path = program.path("calculada.pdf");
        imprimir(dialogs, window, path, false);
        contemOsCampos(window, textOfPdf(path),
                       {"V_ARAM", "Vazao", "AlturaS", "CompCanalizacao_S", "AlturaRecalque1",
                        "CompCanalizacao_R1", "Pressao_Requerida"});
        // The heights, lengths and pressure are held as typed, and the fields keep them so.
        for (const auto& [campo, digitado] : {std::pair{"AlturaS", "2,0123456"},
                                              {"AlturaRecalque1", "20,0198765"},
                                              {"CompCanalizacao_R1", "50,0123457"},
                                              {"Pressao_Requerida", "5,1234567"}})
            EXPECT_EQ(textOf(window, campo), digitado);
    }
    // The well pump, every field typed with more decimals than the fields' own form gives.
    Program program(Idioma::Espanhol);
    SelecaoSR window(program.estado);
    show(window);
    Dialogs dialogs;
    choose(window, "cmbUnidades", "galones/minuto");
    selecionarPoco(window, dialogs,
                   {.vazaoPoco = "40,0123456789",
                    .recalque = "150,1234567",
                    .comprimento = "160,7654321",
                    .pressao = "20,6251",
                    .bomba = "150,8754321",
                    .dinamico = "90,50001"});
    ASSERT_TRUE(dialogs.allSeen());
    turnTab(window, "SSTab1", 0);
    // Replaces the plain 8 of selecionarPoco by a flow with ten decimals. 35,22 stays below the
    // well's yield of 40,01, so the flow is not lowered and the field keeps the typed figure.
    type(window, "Vazao", "35,2212345678");
    type(window, "V_MTADA", "25,123456");
    // The flow and the temperature changed after the run that selecionarPoco ended on, so the
    // results page is visited again to select for them.
    turnTab(window, "SSTab1", 3);
    ASSERT_FALSE(child<selecao::ResultadoSelecaoView>(window, {})->listadas().empty());
    const QString path = program.path("pozo_decimales.pdf");
    imprimir(dialogs, window, path, false);
    contemOsCampos(window, textOfPdf(path),
                   {"Vazao", "Vazao_Poco", "V_MTADA", "AlturaRecalque1", "Pressao_Requerida",
                    "CompCanalizacao_R1", "CompCanalizacao_R2", "V_DIP", "V_PP", "V_NE", "V_ND", "V_PB"});
}

/// A typed bore prints in the pipe table as its field shows it, as every typed number does.
TEST(RelatorioSR, ATypedBorePrintsAsItsFieldShowsIt)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    type(window, "Vazao", "20");
    turnTab(window, "SSTab1", 1);
    type(window, "AlturaS", "2");
    type(window, "CompCanalizacao_S", "6");
    // The bore's field keeps five decimals and 77,12345 uses them all, so a rounding in the pipe
    // table would show.
    type(window, "Bitola_SMMD", "77,12345");
    turnTab(window, "SSTab1", 2);
    type(window, "AlturaRecalque1", "20");
    type(window, "CompCanalizacao_R1", "50");
    // A bore with one decimal covers the opposite case: zeros that the field may add to fill its
    // form are dropped before the comparison, which leaves 52,5 to be found.
    type(window, "Bitola_RMMD1", "52,5");
    turnTab(window, "SSTab1", 3);
    ASSERT_FALSE(child<selecao::ResultadoSelecaoView>(window, {})->listadas().empty());
    Dialogs dialogs;
    const QString path = program.path("diametros.pdf");
    imprimir(dialogs, window, path, false);
    contemOsCampos(window, textOfPdf(path), {"Bitola_SMMD", "Bitola_RMMD1"});
}

} // namespace zirn::test
