/*
 * Drives the drip-emitter window through its named widgets, as a user would, and checks what the
 * emitter and crop pages show and what entradas() holds. A test builds a Program, opens a Gotejo
 * on its estado, shows it and turns to a tab before it touches the lists and grids there. Editors
 * opened by a click are answered by a handler that must be registered with Dialogs beforehand;
 * allSeen() then tells whether the handlers ran. Most checks concern state that must survive a new
 * listing, a change of emitter kind or a cancelled editor.
 */
#include "irrigation/drip/ui/gotejo.h"
#include "support/program.h"
#include "support/user.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace zirn::irrigation::gotejo {
namespace {

using namespace test;

TEST(CatalogoGotejo, ANewDripperIsChosenWithItsPressureAndACancelledEditKeepsTheModel)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    turnTab(janela, "TabSecundario", 3);
    // The kind decides which editor Novo_GOT opens: with "Externo" it is Gravar_GOT, with
    // "Interno" it would be Gravar_Tubo_GOT and the handler below would wait for the wrong dialog.
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    Dialogs dialogs;
    dialogs.expect("Gravar_GOT", [](QWidget& d) {
        type(d, "V_Modelo_GOT", "Gota");
        type(d, "V_VazaoGOT", "2");
        type(d, "V_PressaoGOT", "12.5");
        click(d, "cmdGravar");
    });
    click(janela, "Novo_GOT");
    ASSERT_TRUE(dialogs.allSeen());
    // Saving both adds the model and chooses it: the list shows it with the " (Usuário)" suffix,
    // and its pressure, typed as 12.5 with a point, appears as "12,5" with the decimal comma.
    EXPECT_EQ(textOf(janela, "Gotejador"), "Gota (Usuário)");
    EXPECT_EQ(textOf(janela, "Pressao_SERV"), "12,5");
    screenshot(janela, "gotejo_catalogo_novo");

    dialogs.expect("Gravar_EDIT_GOT", [](QWidget& d) {
        // The model just added has a single record, so its editor lists one row.
        EXPECT_EQ(cellsOf(d, "Grade_GOT_EXT").size(), 1);
        click(d, "SSCommand2");
    });
    click(janela, "Editar_GOT");
    EXPECT_EQ(textOf(janela, "Gotejador"), "Gota (Usuário)");
}

TEST(CatalogoGotejo, TheDrippersEditButtonServesOnlyAModelWithDrippers)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    turnTab(janela, "TabSecundario", 3);
    // Looks the button up at the moment of the call, so one lambda can be asked before and after a
    // choice.
    const auto usavel = [&] { return child<QPushButton>(janela, "Editar_GOT")->isEnabled(); };
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    // Switching to drippers chooses none by itself. This is a precondition for the next check,
    // hence ASSERT: with a model already chosen, an enabled button would be right.
    ASSERT_EQ(textOf(janela, "Gotejador"), "");
    EXPECT_FALSE(usavel());
    choose(janela, "Gotejador", entriesOf(janela, "Gotejador").front());
    EXPECT_TRUE(usavel());
}

TEST(CatalogoGotejo, OnADripTubeTheDrippersEditButtonIsGreyedWhateverDripperWasShownBefore)
{
    // The dripper list stands at its prompt whenever the window shows drip tubes: the button would edit, and
    // could delete, the rows of a dripper that the window does not show.
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
        for (bool dripperAntes : {false, true}) {
            // A new program and window for each of the four pairs of language and history, so no
            // dripper marked in one round can reach the next.
            Program program(idioma);
            Gotejo janela(program.estado);
            show(janela);
            turnTab(janela, "TabSecundario", 3);
            const auto usavel = [&] { return child<QPushButton>(janela, "Editar_GOT")->isEnabled(); };
            if (dripperAntes) {
                choose(janela, "TIPO_GOTEJADOR", "Externo");
                choose(janela, "Gotejador", "Botão 2");
                // The double click puts the dripper into the design; choosing it in the list alone
                // would only show its rows. That is why it can come back at the end of the round.
                doubleClickCell(janela, "GradeAspersor", 3);
                ASSERT_TRUE(usavel());
            }
            choose(janela, "TIPO_GOTEJADOR", "Interno");
            // Index -1 is Qt's value for a combo box with nothing selected, so this tells an empty
            // choice from an entry that happens to be selected.
            EXPECT_EQ(child<QComboBox>(janela, "Gotejador")->currentIndex(), -1) << dripperAntes;
            EXPECT_FALSE(usavel()) << dripperAntes;
            choose(janela, "ASPERSOR", "Linha 16/2");
            doubleClickCell(janela, "GradeAspersor", 2);
            // Confirms that the double click made the tube part of the design, so the next check
            // covers a marked tube and not just a listed one.
            ASSERT_TRUE(janela.entradas().tubo);
            EXPECT_FALSE(usavel()) << dripperAntes;
            // Back on drippers, the design's own shows again.
            choose(janela, "TIPO_GOTEJADOR", "Externo");
            // Marking a tube does not discard the dripper marked earlier: with dripperAntes the
            // list returns to "Botão 2" and the button works, without it the list is empty and the
            // button stays grey.
            EXPECT_EQ(textOf(janela, "Gotejador"), dripperAntes ? "Botão 2" : "") << dripperAntes;
            EXPECT_EQ(usavel(), dripperAntes);
        }
}

TEST(CatalogoGotejo, TheTubeEditButtonWorksOnTheClickedRowElseOnTheMarkedOneAndIsGreyedWithNeither)
{
    // One emitter kind with the list, model and editor that belong to it, so the same sequence of
    // clicks runs on drip tubes and on drippers.
    struct Caso {
        const char* tipo;
        const char* lista;
        const char* modelo;
        const char* editor;
        const char* campo; ///< a field of the editor that tells the listed rows apart
        int coluna;        ///< the grid's column that shows it
        Idioma idioma;
    };
    const Caso casos[]{
        {"Interno", "ASPERSOR", "Linha 16/2", "Gravar_Tubo_GOT_Edit", "V_Comprimento", 6, Idioma::Portugues},
        {"Externo", "Gotejador", "Botão 2", "Gravar_Tubo_GOT_EXT_Edit", "V_Modelo_TGOT", 2, Idioma::Espanhol},
    };
    for (const Caso& caso : casos) {
        Program program(caso.idioma);
        Gotejo janela(program.estado);
        show(janela);
        turnTab(janela, "TabSecundario", 3);
        choose(janela, "TIPO_GOTEJADOR", caso.tipo);
        choose(janela, caso.lista, caso.modelo);
        // Taken once, before any click, and used by editada to turn a field value back into a row
        // number. The rows must therefore keep their order and differ in caso.coluna, as the first
        // match wins.
        const QList<QStringList> linhas = cellsOf(janela, "GradeAspersor");
        // The steps below use rows 0, 1 and 2.
        ASSERT_GE(linhas.size(), 3) << caso.tipo;
        const auto usavel = [&] { return child<QPushButton>(janela, "Editar_Tubo_GOT")->isEnabled(); };
        // The row whose record the editor opened on, from the field that tells them apart.
        const auto editada = [&] {
            Dialogs dialogs;
            QString visto;
            // The field is read before SSCommand4 cancels the editor. Cancelling leaves the
            // records alone, so the helper can be called repeatedly without changing what the next
            // call finds.
            dialogs.expect(caso.editor, [&](QWidget& d) {
                visto = textOf(d, caso.campo);
                click(d, "SSCommand4");
            });
            click(janela, "Editar_Tubo_GOT");
            EXPECT_TRUE(dialogs.allSeen()) << caso.tipo;
            for (qsizetype i = 0; i < linhas.size(); ++i)
                if (linhas[i].value(caso.coluna) == visto)
                    return static_cast<int>(i);
            // No listed row shows the value; -1 differs from the rows expected below, so the
            // caller's comparison fails.
            return -1;
        };

        // A model's rows, none clicked or marked.
        EXPECT_FALSE(usavel()) << caso.tipo;
        clickCell(janela, "GradeAspersor", 1, 1);
        EXPECT_TRUE(usavel()) << caso.tipo;
        EXPECT_EQ(editada(), 1) << caso.tipo;
        // Marked by a double click, then another row clicked.
        doubleClickCell(janela, "GradeAspersor", 2, 1);
        // Column 0 carries the mark " X" of the row the design uses.
        ASSERT_EQ(cellsOf(janela, "GradeAspersor")[2][0], " X") << caso.tipo;
        EXPECT_TRUE(usavel()) << caso.tipo;
        EXPECT_EQ(editada(), 2) << caso.tipo;
        // The mark stays on row 2 while row 0 is clicked, so the answer 0 shows that a click takes
        // precedence over the mark.
        clickCell(janela, "GradeAspersor", 0, 1);
        EXPECT_EQ(editada(), 0) << caso.tipo;
        // Listed again with the design's emitter marked and no row clicked: the marked row.
        choose(janela, "TIPO_GOTEJADOR", QString(caso.tipo) == "Interno" ? "Externo" : "Interno");
        // Going to the other kind and back lists the rows anew, which drops the click on row 0 but
        // restores the mark on row 2.
        choose(janela, "TIPO_GOTEJADOR", caso.tipo);
        ASSERT_EQ(cellsOf(janela, "GradeAspersor")[2][0], " X") << caso.tipo;
        EXPECT_TRUE(usavel()) << caso.tipo;
        EXPECT_EQ(editada(), 2) << caso.tipo;
        // Another model and then this one again: its rows with none marked.
        const QStringList modelos = entriesOf(janela, caso.lista);
        // Picks a model other than the one under test: entry 1 if the tested model is first,
        // otherwise entry 0.
        choose(janela, caso.lista, modelos.value(modelos.value(0) == caso.modelo ? 1 : 0));
        choose(janela, caso.lista, caso.modelo);
        // Unlike the change of kind above, choosing another model lets go of the mark, so with
        // neither click nor mark the button has no row to work on.
        EXPECT_FALSE(usavel()) << caso.tipo;
    }
}

TEST(CatalogoGotejo, TheMakerOfTheChosenModelShowsFromItsChoiceThroughEveryNewListing)
{
    struct Caso {
        const char* tipo;
        const char* lista;
        const char* modelo;
        const char* editor;
        Idioma idioma;
    };
    // The sample catalogue's drip tube and dripper, both of one maker.
    const Caso casos[]{
        {"Interno", "ASPERSOR", "Linha 16/2", "Gravar_Tubo_GOT_Edit", Idioma::Portugues},
        {"Externo", "Gotejador", "Botão 2", "Gravar_Tubo_GOT_EXT_Edit", Idioma::Espanhol},
    };
    const QString fabricante = "Gotavia";
    for (const Caso& caso : casos) {
        Program program(caso.idioma);
        Gotejo janela(program.estado);
        show(janela);
        turnTab(janela, "TabSecundario", 3);
        choose(janela, "TIPO_GOTEJADOR", caso.tipo);
        // With no model chosen yet there is no maker to show; this also proves that the text
        // checked next comes from the choice.
        EXPECT_EQ(textOf(janela, "Desc_Aspersor"), "") << caso.tipo;
        choose(janela, caso.lista, caso.modelo);
        EXPECT_EQ(textOf(janela, "Desc_Aspersor"), fabricante) << caso.tipo;

        // Another flow unit shows the rows again; another pressure lists others.
        turnTab(janela, "TabSecundario", 0);
        // The unit list is operated from tab 0, so the test leaves the emitter page and returns
        // before reading the maker.
        choose(janela, "cmbUnidades", "metros³/hora");
        turnTab(janela, "TabSecundario", 3);
        EXPECT_EQ(textOf(janela, "Desc_Aspersor"), fabricante) << caso.tipo;
        // The last and first entries are chosen in turn below, so that the second choice lists
        // rows again after one has been marked.
        const QStringList pressoes = entriesOf(janela, "Pressao_SERV");
        choose(janela, "Pressao_SERV", pressoes.back());
        EXPECT_EQ(textOf(janela, "Desc_Aspersor"), fabricante) << caso.tipo;
        // A row marked and then let go by a new listing.
        doubleClickCell(janela, "GradeAspersor", 0, 1);
        choose(janela, "Pressao_SERV", pressoes.front());
        EXPECT_EQ(textOf(janela, "Desc_Aspersor"), fabricante) << caso.tipo;

        // A tube editor that wrote its table: the lists are read and the rows listed again.
        clickCell(janela, "GradeAspersor", 0, 1);
        Dialogs dialogs;
        dialogs.expect(caso.editor, [](QWidget& d) { click(d, "cmdGravar"); });
        click(janela, "Editar_Tubo_GOT");
        ASSERT_TRUE(dialogs.allSeen()) << caso.tipo;
        EXPECT_EQ(textOf(janela, "Desc_Aspersor"), fabricante) << caso.tipo;

        // The other kind shows its own model's maker, none while it has no model.
        choose(janela, "TIPO_GOTEJADOR", QString(caso.tipo) == "Interno" ? "Externo" : "Interno");
        EXPECT_EQ(textOf(janela, "Desc_Aspersor"), "") << caso.tipo;
    }
}

TEST(CatalogoGotejo, AnEditedTubeIsListedAgainUnderItsNewName)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    turnTab(janela, "TabSecundario", 3);
    // The kind is not chosen here: the test relies on the window starting with drip tubes.
    choose(janela, "ASPERSOR", "Linha 16/2");
    const QString pressao = textOf(janela, "Pressao_SERV");
    clickCell(janela, "GradeAspersor", 0, 1);
    Dialogs dialogs;
    dialogs.expect("Gravar_Tubo_GOT_Edit", [](QWidget& d) {
        EXPECT_EQ(textOf(d, "V_Modelo_GOT"), "Linha 16/2");
        click(d, "cmdGravar");
    });
    click(janela, "Editar_Tubo_GOT");
    ASSERT_TRUE(dialogs.allSeen());
    // Saving without changing a field still stores a user's record: "Linha 16/2" comes back as
    // "Linha 16/2 (Usuário)", chosen in the list, at the same pressure and with that one row.
    EXPECT_EQ(textOf(janela, "ASPERSOR"), "Linha 16/2 (Usuário)");
    EXPECT_EQ(textOf(janela, "Pressao_SERV"), pressao);
    EXPECT_EQ(cellsOf(janela, "GradeAspersor").size(), 1);
}

/// What the emitter page shows of the design, and the design itself.
struct Emissor {
    // Held by value, so a snapshot taken before an editor opens does not follow later changes in
    // the window and can be compared field by field with a second one.
    QString tubo, gotejador, pressao;
    QList<QStringList> linhas, escolhido;
    Entradas entradas;

    explicit Emissor(const Gotejo& janela)
        : tubo(textOf(janela, "ASPERSOR")), gotejador(textOf(janela, "Gotejador")),
          pressao(textOf(janela, "Pressao_SERV")), linhas(cellsOf(janela, "GradeAspersor")),
          escolhido(cellsOf(janela, "GradeAspersor_Escolhido")), entradas(janela.entradas())
    {
    }
};

/// Marks the sample emitter of that kind on the emitter page: a drip tube, or a dripper on its lateral tube.
/// Gives the row marked.
int marcarEmissor(Gotejo& janela, bool interno)
{
    // The order matters: the kind selects which list applies, the model fills the grid, and only
    // then is there a row to double-click.
    show(janela);
    turnTab(janela, "TabSecundario", 3);
    choose(janela, "TIPO_GOTEJADOR", interno ? "Interno" : "Externo");
    choose(janela, interno ? "ASPERSOR" : "Gotejador", interno ? "Linha 16/2" : "Botão 2");
    // Row 2 for the tube, row 3 for the dripper. Callers use the returned number to click the same
    // row again and to look for its mark.
    const int marcada = interno ? 2 : 3;
    doubleClickCell(janela, "GradeAspersor", marcada);
    return marcada;
}

TEST(CatalogoGotejo, AnEditorThatLeavesTheDesignsTableAsItWasLeavesTheDesignAndItsSavedState)
{
    // One way to open an editor and leave it. Novo_GOT occurs under both kinds because the kind
    // decides which editor it opens.
    struct Caso {
        const char* tipo;
        const char* botao;
        const char* editor;
        const char* fim; ///< the editor's button that closes it
    };
    // Cancelled, each editor of both kinds.
    const Caso casos[]{
        {"Interno", "Novo_GOT", "Gravar_Tubo_GOT", "SSCommand4"},
        {"Interno", "Editar_Tubo_GOT", "Gravar_Tubo_GOT_Edit", "SSCommand4"},
        {"Externo", "Novo_GOT", "Gravar_GOT", "SSCommand2"},
        {"Externo", "Editar_GOT", "Gravar_EDIT_GOT", "SSCommand2"},
        {"Externo", "Novo_Tubo_GOT", "Gravar_Tubo_GOT_EXT", "SSCommand2"},
        {"Externo", "Editar_Tubo_GOT", "Gravar_Tubo_GOT_EXT_Edit", "SSCommand4"},
    };
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
        for (const auto& [tipo, botao, editor, fim] : casos) {
            const std::string caso = std::string(tipo) + " " + botao + " " + fim;
            Program program(idioma);
            Gotejo janela(program.estado);
            const bool interno = QString(tipo) == "Interno";
            const int marcada = marcarEmissor(janela, interno);
            // Without an emitter in the design, the comparisons below would hold trivially.
            ASSERT_TRUE(interno ? janela.entradas().tubo.has_value() : janela.entradas().externo.has_value());
            Dialogs dialogs;
            // Answers the file dialog of cmdSalvar. The design must be saved before the editor
            // opens, so that a question on closing could only come from a change made afterwards.
            dialogs.expectFile(program.path("gotas"));
            click(janela, "cmdSalvar");
            // Clicked before the snapshot, so that the click itself cannot count as a difference
            // between antes and depois.
            clickCell(janela, "GradeAspersor", marcada, 1);
            const Emissor antes(janela);

            dialogs.expect(editor, [fim](QWidget& d) { click(d, fim); });
            click(janela, botao);
            ASSERT_TRUE(dialogs.allSeen()) << caso;
            const Emissor depois(janela);
            EXPECT_EQ(depois.tubo, antes.tubo) << caso;
            if (QString(fim) != "cmdGravar") {
                EXPECT_EQ(depois.gotejador, antes.gotejador) << caso;
            }
            EXPECT_EQ(depois.pressao, antes.pressao) << caso;
            EXPECT_EQ(depois.linhas, antes.linhas) << caso;
            EXPECT_EQ(depois.linhas.value(marcada).value(0), " X") << caso;
            EXPECT_EQ(depois.escolhido, antes.escolhido) << caso;
            EXPECT_EQ(depois.entradas, antes.entradas) << caso;
            // Closing succeeds without a dialog only if the design still counts as saved, which
            // the comparison of entradas alone would not show.
            EXPECT_TRUE(janela.close()) << caso; // any save question would be unexpected
        }
}

TEST(CatalogoGotejo, ACancelledTubeEditGivesTheFocusBackToTheMarkedRow)
{
    for (const char* tipo : {"Interno", "Externo"}) {
        Program program;
        Gotejo janela(program.estado);
        const bool interno = QString(tipo) == "Interno";
        const int marcada = marcarEmissor(janela, interno);
        // Clicks column 2 on purpose: the focus is expected back in column 0, so a grid that
        // merely kept its current cell would fail.
        clickCell(janela, "GradeAspersor", marcada, 2);
        Dialogs dialogs;
        dialogs.expect(interno ? "Gravar_Tubo_GOT_Edit" : "Gravar_Tubo_GOT_EXT_Edit",
                       [](QWidget& d) { click(d, "SSCommand4"); });
        click(janela, "Editar_Tubo_GOT");
        ASSERT_TRUE(dialogs.allSeen()) << tipo;
        const auto* grade = child<QTableWidget>(janela, "GradeAspersor");
        // QWidget::focusWidget() gives the window's own focus child, so the check does not need
        // the window to be the active one on the desktop.
        EXPECT_EQ(janela.focusWidget(), grade) << tipo;
        EXPECT_EQ(grade->currentRow(), marcada) << tipo;
        EXPECT_EQ(grade->currentColumn(), 0) << tipo;
    }
}

TEST(CatalogoGotejo, AnAddedCropIsChosenInTheWindow)
{
    Program program(Idioma::Espanhol);
    Gotejo janela(program.estado);
    show(janela);
    turnTab(janela, "TabSecundario", 1);
    Dialogs dialogs;
    dialogs.expect("Gravar_CULTURA", [](QWidget& d) {
        type(d, "V_TCE", "Pitaya");
        type(d, "V_ESPEP", "2.5");
        click(d, "cmdGravar");
    });
    click(janela, "Cultura_Novo");
    ASSERT_TRUE(dialogs.allSeen());
    // The crop is checked twice: by name in the window's list, and by its plant spacing of 2.5 in
    // the design's inputs, which shows that the choice reached the data and not just the display.
    EXPECT_EQ(textOf(janela, "Cultura"), "Pitaya");
    EXPECT_DOUBLE_EQ(janela.entradas().cultura.espacamentoPlantas, 2.5);
}

} // namespace
} // namespace zirn::irrigation::gotejo
