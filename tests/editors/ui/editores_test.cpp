/*
 * Runs the catalogue editors against a test database, through their real windows. The templates
 * take names of windows, buttons and fields from `descricao<R>()`, so one test body serves several
 * tables. Every test follows the same path: it registers a handler in `Dialogs`, calls
 * `novoRegistro`, `editarRegistro` or a sibling, the handler types and clicks while that call is
 * still running, and the call then returns how the window ended. The result is checked three ways:
 * the outcome, the returned row and the table read back. An expectation must therefore be
 * registered before the call or the click that raises its window or message.
 */
#include "editors/ui/editores.h"

#include "frame/number_field.h"
#include "support/layout.h"
#include "support/program.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

namespace zirn::editores {
namespace {

using test::must;

// Reads the rows from the database at each call, so a vector taken before an edit keeps the old
// state for a later comparison.
template <class R>
std::vector<R> tabela(test::Program& program)
{
    return must(descricao<R>().carregar(program.estado.database));
}

/// Opens the new-record window of the table, its restore notice and its edit window, and cancels each.
template <class R>
void abrirTodas(test::Program& program, const QString& sufixo)
{
    const Descricao<R>& d = descricao<R>();
    test::Dialogs dialogs;
    // Registers one look at a window, which is measured, photographed and cancelled. The handler
    // runs after this lambda has returned, so it copies the two names and the suffix instead of
    // referring to them.
    const auto olhar = [&](const char* janela, const char* cancelar) {
        dialogs.expect(janela, [janela, cancelar, sufixo](QWidget& w) {
            // The window takes the size it asks for before its layout is checked against a screen
            // of 1024 x 768.
            test::show(w, w.sizeHint());
            EXPECT_EQ(test::layoutFaults(w, {1024, 768}), QStringList()) << janela;
            test::screenshot(w, janela + sufixo);
            test::click(w, cancelar);
        });
    };
    olhar(d.janelaNovo, d.botaoCancelarNovo);
    EXPECT_EQ(novoRegistro<R>(nullptr, program.estado).fim, Fim::Nada);
    // Two windows open in turn here: the first handler presses only Recuperar, and the second
    // cancels the notice that this raises. The call still has to report that nothing was done.
    if (d.restauracao) {
        dialogs.expect(d.janelaNovo, [](QWidget& w) { test::click(w, "Recuperar"); });
        const QString aviso = toQString(d.restauracao->name);
        dialogs.expect(aviso, [aviso, sufixo](QWidget& w) {
            EXPECT_EQ(test::layoutFaults(w, {1024, 768}), QStringList()) << aviso.toStdString();
            test::screenshot(w, aviso + sufixo);
            test::click(w, "cmdCancelar");
        });
        EXPECT_EQ(novoRegistro<R>(nullptr, program.estado).fim, Fim::Nada);
    }
    // The check is made by the compiler: for a row type without an `id` the block is not built, as
    // there would be nothing to name the row to edit.
    if constexpr (requires(R r) { r.id; }) {
        olhar(d.janelaEdicao, d.botaoCancelarEdicao);
        const qint64 id = tabela<R>(program).front().id;
        // The drippers' edit window is opened by model name and lists that model's rows in a grid,
        // so it has a function of its own; the other tables are opened by the row's id.
        if constexpr (std::is_same_v<R, Gotejador>)
            EXPECT_EQ(editarGotejadores(nullptr, program.estado, tabela<R>(program).front().modelo).fim,
                      Fim::Nada);
        else
            EXPECT_EQ(editarRegistro<R>(nullptr, program.estado, id, {.pes = true}).fim, Fim::Nada);
    }
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(Editores, EveryWindowOpensInBothLanguagesAndCancelsWithoutAWrite)
{
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        test::Program program(idioma);
        // The suffix keeps the screenshots of the two languages in separate files.
        const QString sufixo = idioma == Idioma::Portugues ? "_pt" : "_es";
        abrirTodas<Aspersor>(program, sufixo);
        abrirTodas<MicroAspersor>(program, sufixo);
        abrirTodas<Gotejador>(program, sufixo);
        abrirTodas<TuboGotejador>(program, sufixo);
        abrirTodas<TuboLateral>(program, sufixo);
        abrirTodas<Cultura>(program, sufixo);
    }
}

/// The sprinkler's edit window titles its panel "Editar Dados do Aspersor", its new-record window "Dados do
/// Aspersor".
TEST(Editores, TheSprinklersEditWindowSaysSoInItsTitle)
{
    test::Program program;
    const Descricao<Aspersor>& d = descricao<Aspersor>();
    test::Dialogs dialogs;
    // Both handlers are registered before either window opens; each waits for the window of its
    // own name, and the two calls below open them one after the other.
    for (const auto& [janela, cancelar, titulo] :
         {std::tuple{d.janelaNovo, d.botaoCancelarNovo, "Dados do Aspersor"},
          {d.janelaEdicao, d.botaoCancelarEdicao, "Editar Dados do Aspersor"}})
        dialogs.expect(janela, [=](QWidget& w) {
            EXPECT_EQ(test::textOf(w, d.painel).toStdString(), titulo);
            test::click(w, cancelar);
        });
    (void)novoRegistro<Aspersor>(nullptr, program.estado);
    (void)editarRegistro<Aspersor>(nullptr, program.estado, tabela<Aspersor>(program).front().id, {});
    EXPECT_TRUE(dialogs.allSeen());
}

/// The edit window of the table's first record asks before it deletes; a No keeps the window and the row.
template <class R>
void perguntaAntesDeExcluir(test::Program& program)
{
    const Descricao<R>& d = descricao<R>();
    // The whole table is kept, not only the first row, so that a delete or a change of any other
    // row would also show.
    const auto antes = tabela<R>(program);
    const QString pergunta = program.estado.idioma == Idioma::Portugues
                                 ? "Os dados serão perdidos. Deseja continuar?"
                                 : "Los datos serán perdidos. ¿Desea continuar?";
    test::Dialogs dialogs;
    dialogs.expect(d.janelaEdicao, [&](QWidget& w) {
        // The question is expected from inside the handler, just before the click that raises it.
        // The test answers No and also requires that the message box has no icon.
        dialogs.expectMessage(pergunta, QMessageBox::No, QMessageBox::NoIcon);
        test::click(w, d.botaoExcluir);
        EXPECT_TRUE(w.isVisible()) << d.janelaEdicao;
        test::click(w, d.botaoCancelarEdicao);
    });
    // Starts as an outcome that the test rejects, so only a result from one of the two calls can
    // satisfy it.
    Fim fim = Fim::Gravado;
    if constexpr (std::is_same_v<R, Gotejador>)
        fim = editarGotejadores(nullptr, program.estado, antes.front().modelo).fim;
    else
        fim = editarRegistro<R>(nullptr, program.estado, antes.front().id).fim;
    EXPECT_EQ(fim, Fim::Nada) << d.janelaEdicao;
    EXPECT_EQ(tabela<R>(program), antes) << d.janelaEdicao;
    EXPECT_TRUE(dialogs.allSeen()) << d.janelaEdicao;
}

/// Every text that a catalogue row keeps, and a project file writes, takes only the letters the files hold.
TEST(Editores, EveryTextFieldTakesOnlyTheLettersThatTheFilesHold)
{
    test::Program program;
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        program.estado.idioma = idioma;
        test::Dialogs dialogs;
        // Counts the fields that were really tested. If the filter below matched nothing, every
        // window would pass without a single check, and the count at the end guards against that:
        // six windows with two names each give 12.
        int campos = 0;
        // The row type appears in no argument, so the compiler cannot deduce it. That is why the
        // calls below spell out `template operator()` with the type.
        const auto olhar = [&]<class R>() {
            const Descricao<R>& d = descricao<R>();
            dialogs.expect(d.janelaNovo, [&, d = &d](QWidget& w) {
                // Number fields have rules of their own, and read-only or unnamed line edits are
                // not text that the user gives to a row, so all three are passed over.
                for (const QLineEdit* linha : w.findChildren<QLineEdit*>())
                    if (!qobject_cast<const NumberField*>(linha) && !linha->isReadOnly() &&
                        !linha->objectName().isEmpty()) {
                        test::expectOnlyFileLetters(w, linha->objectName(), idioma,
                                                    GuardaTexto::BancoDeDados);
                        ++campos;
                    }
                test::click(w, d->botaoCancelarNovo);
            });
            EXPECT_EQ(novoRegistro<R>(nullptr, program.estado).fim, Fim::Nada);
        };
        olhar.template operator()<Aspersor>();
        olhar.template operator()<MicroAspersor>();
        olhar.template operator()<Gotejador>();
        olhar.template operator()<TuboGotejador>();
        olhar.template operator()<TuboLateral>();
        olhar.template operator()<Cultura>();
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_GE(campos, 12); // a model and a maker in each window
    }
}

// Runs over the tables whose edit window has a delete button to press. The question comes in the
// program's language, hence the two rounds.
TEST(Editores, EveryEditWindowAsksBeforeADeleteWithNoIcon)
{
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        test::Program program(idioma);
        perguntaAntesDeExcluir<Aspersor>(program);
        perguntaAntesDeExcluir<MicroAspersor>(program);
        perguntaAntesDeExcluir<Gotejador>(program);
        perguntaAntesDeExcluir<TuboGotejador>(program);
        perguntaAntesDeExcluir<TuboLateral>(program);
    }
}

TEST(Editores, APastedNegativeNumberIsRefused)
{
    test::Program program;
    const auto antes = tabela<MicroAspersor>(program);
    test::Dialogs dialogs;
    dialogs.expect("Gravar_MIC", [&](QWidget& w) {
        auto* vazao = test::child<NumberField>(w, "Vazao_Asper");
        vazao->setFocus();
        // With the whole text selected the paste replaces it, so what remains afterwards comes
        // from the field's refusal and not from a mixture with the old figure.
        vazao->selectAll();
        QGuiApplication::clipboard()->setText("-35");
        // The shortcut takes the same way as a user's paste. Setting the text from code would not
        // test it.
        QTest::keyClick(vazao, Qt::Key_V, Qt::ControlModifier);
        // The minus sign is not simply dropped: the field falls to 0, neither -35 nor 35.
        EXPECT_EQ(vazao->text(), "0");
        // A tip's text counts only while the tip is on the screen; a hidden one is compared as an
        // empty text and fails.
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
                  "Este campo não aceita números negativos.");
        test::type(w, "Vazao_Asper", "0.035");
        test::type(w, "Pressao_Asper", "20");
        test::click(w, "cmdGravar");
    });
    const auto fim = novoRegistro<MicroAspersor>(nullptr, program.estado);
    ASSERT_EQ(fim.fim, Fim::Gravado);
    // The column is in litres per hour: 0.035 m³/h × 1000 = 35 l/h.
    EXPECT_DOUBLE_EQ(fim.registro->vazao, 35); // the window starts on m³/h
    // The handler leaves the nozzle colour alone, and the new row is expected to carry the same
    // one as the first row of the table.
    EXPECT_EQ(fim.registro->corBocal, antes.front().corBocal);
    EXPECT_EQ(tabela<MicroAspersor>(program).size(), antes.size() + 1);
}

TEST(Editores, ADripperTypedInGallonsIsStoredInLitresAndSavedTwiceUnchanged)
{
    test::Program program;
    test::Dialogs dialogs;
    dialogs.expect("Gravar_GOT", [](QWidget& w) {
        // The name carries a comma, quotes and a piece of SQL. The comma is stored as a point, and
        // the rest has to arrive in the row as plain text.
        test::type(w, "V_Modelo_GOT", "Gota, \"X\"; DROP TABLE x");
        // The units are chosen before the figures, so each 1 is read in the unit just chosen: 1
        // gal/min is stored as 227.1333 l/h and 1 bar as 10 m c.a.
        test::choose(w, "U_Vazao", "Vazão (gal/min)");
        test::type(w, "V_VazaoGOT", "1");
        test::choose(w, "U_Pressao", "Pressão (bar)");
        test::type(w, "V_PressaoGOT", "1");
        test::screenshot(w, "Gravar_GOT");
        test::click(w, "cmdGravar");
    });
    const Desfecho<Gotejador> novo = novoRegistro<Gotejador>(nullptr, program.estado);
    ASSERT_TRUE(dialogs.allSeen());
    ASSERT_EQ(novo.fim, Fim::Gravado);
    EXPECT_EQ(novo.registro->modelo, "Gota. \"X\"; DROP TABLE x (Usuário)");
    EXPECT_DOUBLE_EQ(novo.registro->vazao, 227.1333);
    EXPECT_DOUBLE_EQ(novo.registro->pressao, 10);
    // The trace writes its numbers as the system's regional format does, whatever the program's language.
    QFile arquivo(program.estado.folders.workingFile("GOTEJADOR.TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString rastro = QString::fromLocal8Bit(arquivo.readAll());
    EXPECT_TRUE(rastro.contains("G_VAZAO_GOT! =  " + QLocale::system().toString(227.1333) + " \r\n"))
        << rastro.toStdString();

    // The design window works in m³/h and feet: the record shows so and comes back unchanged.
    program.estado.idioma = Idioma::Espanhol;
    dialogs.expect("Gravar_EDIT_GOT", [](QWidget& w) {
        EXPECT_EQ(test::textOf(w, "U_Vazao"), "Caudal (m³/h)");
        // 227.1333 l/h is 0.2271333 m³/h, of which the field shows five decimals. The unit is the
        // one asked for in the call below, not the one the dripper was typed in.
        EXPECT_EQ(test::textOf(w, "V_VazaoGOT"), "0,22713");
        // The model's grid shows each row's figures as its fields do: 227,1333 l/h in m³/h, 10 m in feet.
        EXPECT_EQ(
            test::cellsOf(w, "Grade_GOT_EXT"),
            QList<QStringList>({{"GENÉRICO", "Gota. \"X\"; DROP TABLE x (Usuário)", "0,22713", "32,81"}}));
        test::screenshot(w, "Gravar_EDIT_GOT");
        // Nothing was typed, so the row has to come back with its stored figures. Reading the
        // field again would turn 0,22713 m³/h into 227.13 l/h and lose the last decimals.
        test::click(w, "cmdGravar");
    });
    const Desfecho<Gotejador> salvo =
        editarGotejadores(nullptr, program.estado, novo.registro->modelo,
                          {.pes = true, .vazao = VazaoInicial::MetrosCubicosHora});
    ASSERT_TRUE(dialogs.allSeen());
    ASSERT_EQ(salvo.fim, Fim::Gravado);
    // The name already ends in the user's suffix in Portuguese, and saving in Spanish must not add
    // a second one, so the row is expected exactly as it was.
    Gotejador esperado = *novo.registro;
    EXPECT_EQ(*salvo.registro, esperado);
    EXPECT_EQ(tabela<Gotejador>(program).back(), esperado);
}

TEST(Editores, AnEditDuplicatesAndDeletesOnlyItsRowAndAFailedWriteKeepsTheWindowOpen)
{
    test::Program program;
    const TuboGotejador escolhido = tabela<TuboGotejador>(program).front();
    const auto antes = tabela<TuboGotejador>(program);
    test::Dialogs dialogs;
    dialogs.expect("Gravar_Tubo_GOT_Edit", [](QWidget& w) { test::click(w, "cmdDuplicar"); });
    const Desfecho<TuboGotejador> copia =
        editarRegistro<TuboGotejador>(nullptr, program.estado, escolhido.id, {.pes = true});
    ASSERT_EQ(copia.fim, Fim::Gravado);
    auto depois = tabela<TuboGotejador>(program);
    ASSERT_EQ(depois.size(), antes.size() + 1);
    EXPECT_EQ(depois.front(), escolhido);
    // The copy may differ from its source in two things only, the id that the database gave it and
    // the suffix on its model. Any other field that the window altered would fail the comparison.
    TuboGotejador esperado = escolhido;
    esperado.id = copia.registro->id;
    esperado.modelo += " (Usuário)";
    EXPECT_EQ(depois.back(), esperado);

    // The trigger makes every delete on this table fail while leaving its rows readable, which
    // gives a refused write without any damage to the data.
    must(program.estado.database.execute(R"(CREATE TRIGGER nao BEFORE DELETE ON "TABELA DE TUBOS GOTEJADORES"
                                            BEGIN SELECT RAISE(ABORT, 'locked'); END)"));
    dialogs.expect("Gravar_Tubo_GOT_Edit", [&](QWidget& w) {
        // One click raises both messages, first the question and then the database's refusal, so
        // both are expected before it.
        dialogs.expectMessage("Os dados serão perdidos. Deseja continuar?", QMessageBox::Yes);
        dialogs.expectMessage(""); // the refusal of the database
        test::click(w, "SSCommand1");
        // After a failed delete the window has to stay open, and it is the handler that closes it.
        // The call then reports that nothing was done.
        EXPECT_TRUE(w.isVisible());
        test::click(w, "SSCommand4");
    });
    EXPECT_EQ(editarRegistro<TuboGotejador>(nullptr, program.estado, escolhido.id).fim, Fim::Nada);
    EXPECT_EQ(tabela<TuboGotejador>(program), depois);

    dialogs.expectMessage("não está mais no catálogo");
    // No row has this id, so only a message is expected and no handler waits for a window.
    EXPECT_EQ(editarRegistro<TuboGotejador>(nullptr, program.estado, 999999).fim, Fim::Nada);
}

/// Saves the window again and again: each figure that a design cannot do without is asked for in turn,
/// in its order, the focus in its box, until the last is typed and the row is written.
template <class R>
void pedeCadaFiguraExigida(test::Program& program, const char* janela, std::optional<qint64> editado,
                           const std::vector<std::pair<QString, QString>>& exigidos)
{
    // The row count is taken first: a new record must raise it by one, while an edit must leave it
    // as it is.
    const std::size_t antes = tabela<R>(program).size();
    test::Dialogs dialogs;
    dialogs.expect(janela, [&](QWidget& w) {
        // Each round presses Gravar and expects the message for the first figure still missing,
        // then fills that field in. The order of `exigidos` is thus part of the test. For a
        // dripper, the first save asks for the flow, the second for the pressure, and the third
        // writes the row.
        for (const auto& [campo, pedido] : exigidos) {
            dialogs.expectMessage(pedido, QMessageBox::Ok, QMessageBox::Information);
            test::click(w, "cmdGravar");
            // Checked in every round, so that a message that failed to come is reported under its
            // own field and not at the end.
            EXPECT_TRUE(dialogs.allSeen()) << campo.toStdString();
            EXPECT_TRUE(w.isVisible());
            // The focus has to be in the field that the message named, so that the user can type
            // the figure at once.
            EXPECT_EQ(test::focusOf(w), campo);
            test::type(w, campo, "2");
        }
        test::click(w, "cmdGravar");
    });
    // With an id the edit window is opened, and without one the new-record window; the steps
    // inside are the same for both.
    const Desfecho<R> fim = editado ? editarRegistro<R>(nullptr, program.estado, *editado)
                                    : novoRegistro<R>(nullptr, program.estado);
    EXPECT_TRUE(dialogs.allSeen()) << janela;
    EXPECT_EQ(fim.fim, Fim::Gravado) << janela;
    EXPECT_EQ(tabela<R>(program).size(), antes + (editado ? 0 : 1)) << janela;
}

TEST(Editores, AZeroThatADesignCannotUseIsAskedForBeforeTheRowIsWritten)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        test::Program program(idioma);
        // Picks one of the two wordings for the language of the round. Both begin with a blank,
        // which is part of the expected message.
        const auto pedido = [idioma](const Texto& t) { return t(idioma); };
        const QString diametro =
            pedido({" É preciso informar o Diâmetro Interno.", " Es preciso informar el Diámetro Interno."});
        const QString vazao = pedido({" É preciso informar a Vazão.", " Es preciso informar el Caudal."});
        const QString pressao =
            pedido({" É preciso informar a Pressão.", " Es preciso informar la Presión."});
        // An empty id means a new record.
        pedeCadaFiguraExigida<Gotejador>(program, "Gravar_GOT", {},
                                         {{"V_VazaoGOT", vazao}, {"V_PressaoGOT", pressao}});
        // The design spaces a tube's emitters by its Se.
        const QString se = pedido(
            {" É preciso informar o Espaçamento (Se).", " Es preciso informar el Espaciamiento (Se)."});
        pedeCadaFiguraExigida<TuboGotejador>(
            program, "Gravar_Tubo_GOT", {},
            {{"V_Diametro_IN", diametro}, {"V_VAZAO", vazao}, {"V_Espacamento", se}, {"V_Pressao", pressao}});
        // A sprinkler design divides by a sprinkler's flow, precipitation and spacings, a micro-sprinkler
        // design by its flow; without the emitter's pressure either would offer pumps that do not supply it.
        pedeCadaFiguraExigida<Aspersor>(
            program, "Gravar_ASP", {},
            {{"Pressao_Asper", pressao},
             {"Vazao_Asper", vazao},
             {"Espaca_Asper", pedido({" É preciso informar o Espaçamento entre Aspersores (A).",
                                      " Es preciso informar el Espacio entre Aspersores (A)."})},
             {"Espaca_Asper_L", pedido({" É preciso informar o Espaçamento entre Linhas (L).",
                                        " Es preciso informar el Espacio entre Líneas (L)."})},
             {"Precipitacao",
              pedido({" É preciso informar a Precipitação.", " Es preciso informar la Precipitación."})}});
        pedeCadaFiguraExigida<MicroAspersor>(program, "Gravar_MIC", {},
                                             {{"Vazao_Asper", vazao}, {"Pressao_Asper", pressao}});
        // A row that holds a pressure of 0 is not written back with it.
        const MicroAspersor micro = tabela<MicroAspersor>(program).front();
        // A window would refuse this zero, so it is written straight to the table. The call takes
        // the new row and the row as it was read, and a false result goes with a write that took
        // place: the edit window below does find the zero.
        MicroAspersor semPressao = micro;
        semPressao.pressao = 0;
        EXPECT_FALSE(must(
            TabelaCatalogo<MicroAspersor>::alterarRegistroPorID(program.estado.database, semPressao, micro)));
        // Only the pressure is listed, since the other figures of the row are in order: one
        // question, one figure typed, and the save goes through.
        pedeCadaFiguraExigida<MicroAspersor>(program, "Gravar_MIC_Edit", semPressao.id,
                                             {{"Pressao_Asper", pressao}});
        // A lateral tube's rated pressure of 0 says that its range holds.
        pedeCadaFiguraExigida<TuboLateral>(program, "Gravar_Tubo_GOT_EXT", {},
                                           {{"V_Diametro_IN", diametro}, {"V_VazaoTGOT", vazao}});
        // A row that already holds a 0 is not written back with it.
        const TuboGotejador tubo = tabela<TuboGotejador>(program).front();
        TuboGotejador semVazao = tubo;
        semVazao.vazao = 0;
        EXPECT_FALSE(must(
            TabelaCatalogo<TuboGotejador>::alterarRegistroPorID(program.estado.database, semVazao, tubo)));
        // The same row is opened by its id, and the flow is the only figure it has to ask for.
        pedeCadaFiguraExigida<TuboGotejador>(program, "Gravar_Tubo_GOT_Edit", semVazao.id,
                                             {{"V_VAZAO", vazao}});
    }
}

TEST(Editores, TheRestoreLeavesOnlyTheFactoryRows)
{
    test::Program program;
    // The number of rows before any change is what the restore has to bring back.
    const std::size_t fabrica = tabela<TuboLateral>(program).size();
    test::Dialogs dialogs;
    dialogs.expect("Gravar_Tubo_GOT_EXT", [](QWidget& w) {
        // Only the two required figures are typed. The model is left as the window offers it and
        // becomes the generic name with the user's suffix.
        test::type(w, "V_Diametro_IN", "14");
        test::type(w, "V_VazaoTGOT", "900");
        test::click(w, "cmdGravar");
    });
    EXPECT_EQ(novoRegistro<TuboLateral>(nullptr, program.estado).registro->modelo, "GENÉRICO (Usuário)");
    EXPECT_EQ(tabela<TuboLateral>(program).size(), fabrica + 1);

    dialogs.expect("Gravar_Tubo_GOT_EXT", [](QWidget& w) { test::click(w, "Recuperar"); });
    dialogs.expect("Aviso_Recuperar_TUBOGOTEXT", [](QWidget& w) {
        test::screenshot(w, "Aviso_Recuperar_TUBOGOTEXT");
        test::click(w, "cmdOK");
    });
    // The restore is started from the new-record window, so the call that opened that window
    // reports it, in place of a written or cancelled record.
    EXPECT_EQ(novoRegistro<TuboLateral>(nullptr, program.estado).fim, Fim::Restaurado);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(tabela<TuboLateral>(program).size(), fabrica);

    // A factory copy that cannot be read: the user is told, and the table stays as it was.
    must(program.estado.database.execute(
        R"(ALTER TABLE "TABELA DE TUBOS GOTEJADORES EXTERNO ORIGINAL" ADD Extra)"));
    // Read after the copy was altered and before the restore is tried. The extra column belongs to
    // the factory copy only, so these rows are still the ones in use.
    const auto antes = tabela<TuboLateral>(program);
    dialogs.expect("Aviso_Recuperar_TUBOGOTEXT", [&](QWidget& w) {
        dialogs.expectMessage("");
        test::click(w, "cmdOK");
        // The notice stays open after the failure and has to be cancelled, which is why the
        // restore then returns false.
        EXPECT_TRUE(w.isVisible());
        test::click(w, "cmdCancelar");
    });
    EXPECT_FALSE(restaurarTabela<TuboLateral>(nullptr, program.estado));
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(tabela<TuboLateral>(program), antes);
}

TEST(Editores, ASprinklerKeepsItsUntouchedFlowAndTermsInBothLanguages)
{
    test::Program program(Idioma::Espanhol);
    // The spacing of 12.5 has a decimal that a new record's spacing field, kept to whole numbers,
    // would drop. It can only survive if a field that nobody touched gives back the stored value.
    Aspersor aspersor{.marca = "Marca",
                      .modelo = "M",
                      .tipo = TipoAspersor::Canhao,
                      .pressao = 30,
                      .vazao = 1.234,
                      .precipitacao = 5.5,
                      .espacamentoA = 12.5,
                      .espacamentoL = 18};
    // The row goes in without a window, which would have rounded its figures and added the suffix.
    aspersor.id = must(TabelaCatalogo<Aspersor>::inserir(program.estado.database, aspersor));
    test::Dialogs dialogs;
    dialogs.expect("Gravar_ASP_Edit", [](QWidget& w) {
        EXPECT_EQ(test::textOf(w, "Tipo_Asp"), "Cañón");
        // The mounting is the only thing changed, so every other difference in the saved row would
        // come from the window itself.
        test::choose(w, "Montagem_Asp", "TRIÁNGULO");
        test::screenshot(w, "Gravar_ASP_Edit");
        test::click(w, "cmdGravar");
    });
    // The flow is shown in litres per hour although the column holds 1.234 m³/h, so an untouched
    // flow has to survive the conversion too.
    const auto salvo =
        editarRegistro<Aspersor>(nullptr, program.estado, aspersor.id, {.vazao = VazaoInicial::LitrosHora});
    ASSERT_EQ(salvo.fim, Fim::Gravado);
    Aspersor esperado = aspersor;
    // Saving adds the suffix in the language of the program, here the Spanish spelling without the
    // accent.
    esperado.modelo = "M (Usuario)";
    esperado.montagem = Montagem::Triangulo;
    EXPECT_EQ(*salvo.registro, esperado);
    const auto lidos = tabela<Aspersor>(program);
    // The row is looked up by its id, so the test does not depend on the order in which the table
    // is read.
    EXPECT_EQ(
        *std::find_if(lidos.begin(), lidos.end(), [&](const Aspersor& a) { return a.id == aspersor.id; }),
        esperado);
}

TEST(Editores, TheEditWindowsOfMicroSprinklersAndDripTubesTakeAnInchAs25Point4Millimetres)
{
    test::Program program;
    MicroAspersor micro{.marca = "Marca", .modelo = "M", .pressao = 15, .vazao = 40, .diametroBocal = 254};
    micro.id = must(TabelaCatalogo<MicroAspersor>::inserir(program.estado.database, micro));
    test::Dialogs dialogs;
    dialogs.expect("Gravar_MIC_Edit", [](QWidget& w) {
        EXPECT_EQ(test::textOf(w, "Diametro_Direto"), "Diâmetro do Bocal (pol)");
        // 254 mm / 25.4 = 10 inches. The window opens in inches because the call asks for feet.
        EXPECT_EQ(test::textOf(w, "Diametro_Asper"), "10");
        test::type(w, "Diametro_Asper", "0.04");
        test::click(w, "cmdGravar");
    });
    const auto microSalvo = editarRegistro<MicroAspersor>(nullptr, program.estado, micro.id, {.pes = true});
    ASSERT_EQ(microSalvo.fim, Fim::Gravado);
    // 0.04 in × 25.4 = 1.016 mm, kept with three decimals. The new-record window, which keeps one
    // decimal here, would have stored 1.
    EXPECT_DOUBLE_EQ(microSalvo.registro->diametroBocal, 1.016);

    program.estado.idioma = Idioma::Espanhol;
    TuboGotejador tubo{.marca = "Marca",
                       .modelo = "T",
                       .diametroNominal = 254,
                       .diametroInterno = 127,
                       .vazao = 2,
                       .espacamento = 0.3,
                       .pressao = 10};
    tubo.id = must(TabelaCatalogo<TuboGotejador>::inserir(program.estado.database, tubo));
    dialogs.expect("Gravar_Tubo_GOT_Edit", [](QWidget& w) {
        EXPECT_EQ(test::textOf(w, "U_Diametro_DN"), "Diámetro (DN) (pulg)");
        EXPECT_EQ(test::textOf(w, "V_Diametro_DN"), "10");
        EXPECT_EQ(test::textOf(w, "V_Diametro_IN"), "5");
        // Only the inner diameter is typed. The nominal one was loaded as 254 mm and shown as 10,
        // and must still be 254 after the save.
        test::type(w, "V_Diametro_IN", "100");
        test::click(w, "cmdGravar");
    });
    const auto tuboSalvo = editarRegistro<TuboGotejador>(nullptr, program.estado, tubo.id, {.pes = true});
    ASSERT_EQ(tuboSalvo.fim, Fim::Gravado);
    EXPECT_DOUBLE_EQ(tuboSalvo.registro->diametroNominal, 254);
    // 100 in × 25.4 = 2540 mm exactly. The factor 0.03937 of the new-record window would give
    // 2540.01.
    EXPECT_DOUBLE_EQ(tuboSalvo.registro->diametroInterno, 2540);
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(Editores, ANewSprinklerOffersTheNamesOfTheDesignsTypeAndItsUnitsInAlphabeticalOrder)
{
    test::Program program;
    // Both names are in small letters on purpose. In alphabetical order they come first, before
    // "CN-180" and "Orvalis", while an order by character code would put them after the capitals.
    must(TabelaCatalogo<Aspersor>::inserir(
        program.estado.database, {.marca = "aguaril", .modelo = "ab-9", .tipo = TipoAspersor::Canhao}));
    test::Dialogs dialogs;
    dialogs.expect("Gravar_ASP", [](QWidget& w) {
        // The sample catalogue's guns, and the one added above.
        EXPECT_EQ(test::entriesOf(w, "V_Modelo_Gen"), QStringList({"ab-9", "CN-180", "CN-220", "CN-280"}));
        EXPECT_EQ(test::entriesOf(w, "V_Marca_Gen"), QStringList({"aguaril", "Orvalis", "Pluvera"}));
        EXPECT_EQ(test::entriesOf(w, "Pressao_Direto"),
                  QStringList({"Pressão (bar)", "Pressão (Kgf/cm²)", "Pressão (Lb/pol²(PSI))",
                               "Pressão (m c.a.)", "Pressão (pés)"}));
        EXPECT_EQ(test::entriesOf(w, "Vazao_Direto"),
                  QStringList({"Vazão (gal/min)", "Vazão (l/h)", "Vazão (m³/h)"}));
        EXPECT_EQ(test::textOf(w, "Pressao_Direto"), "Pressão (pés)");
        EXPECT_EQ(test::textOf(w, "Vazao_Direto"), "Vazão (l/h)");
        test::type(w, "V_Modelo_Gen", "CN-300");
        test::choose(w, "Tipo_Asp", "Canhão");
        // The pressure is typed before its unit is chosen and the flow after. Changing the unit
        // keeps the figure in the field and gives it a new meaning: the 2 becomes 2 bar, stored as
        // 20 m c.a.
        test::type(w, "Pressao_Asper", "2");
        test::choose(w, "Pressao_Direto", "Pressão (bar)");
        test::choose(w, "Vazao_Direto", "Vazão (gal/min)");
        test::type(w, "Vazao_Asper", "10");
        test::type(w, "Espaca_Asper", "40");
        test::type(w, "Espaca_Asper_L", "60");
        test::type(w, "Precipitacao", "4.5");
        test::type(w, "Area_Asper", "100.456");
        EXPECT_EQ(test::textOf(w, "Area_Asper"), "96,84"); // 9 m² = 9 × 10.76 ft²
        test::click(w, "cmdGravar");
    });
    // The condition passed last limits the names on offer to the guns, and the units passed before
    // it are the ones the fields start with: feet and litres per hour.
    const auto fim =
        novoRegistro<Aspersor>(nullptr, program.estado, {.pes = true, .vazao = VazaoInicial::LitrosHora},
                               [](const Aspersor& a) { return a.tipo == TipoAspersor::Canhao; });
    ASSERT_TRUE(dialogs.allSeen());
    ASSERT_EQ(fim.fim, Fim::Gravado);
    EXPECT_EQ(fim.registro->modelo, "CN-300 (Usuário)");
    EXPECT_EQ(fim.registro->tipo, TipoAspersor::Canhao);
    EXPECT_DOUBLE_EQ(fim.registro->pressao, 20);
    EXPECT_DOUBLE_EQ(fim.registro->vazao, 2.271);     // 10 / 4.4027
    EXPECT_DOUBLE_EQ(fim.registro->espacamentoA, 12); // 40 / 3.281 = 12.19
    EXPECT_DOUBLE_EQ(fim.registro->espacamentoL, 18); // 60 / 3.281 = 18.29
    EXPECT_DOUBLE_EQ(fim.registro->areaIrrigada, 9);  // 100.46 / 10.76 = 9.34
}

/// A name longer than its field shows its start once the field is left, typed or loaded.
TEST(Editores, ALongModelShowsItsStartOnceLeft)
{
    // Long enough to be wider than the field, which the first check of `inicioVisivel` confirms; a
    // name that fits would show its start in any case.
    const QString modelo = "Aspersor setorial de impacto com bocal duplo e haste longa";
    test::Program program(Idioma::Espanhol);
    const qint64 id = must(TabelaCatalogo<Aspersor>::inserir(
        program.estado.database, {.marca = "Aguaril", .modelo = modelo, .tipo = TipoAspersor::Aspersor}));
    // A line edit scrolls to keep its cursor in view, so a cursor at position 0 brings the start
    // of the text into sight. The last check asks where the cursor is drawn: within two average
    // letters of the left edge.
    const auto inicioVisivel = [](QWidget& w) {
        const auto* linha = test::child<QLineEdit>(w, "V_Modelo_Gen");
        EXPECT_GT(linha->fontMetrics().horizontalAdvance(linha->text()), linha->width())
            << "a name too short";
        EXPECT_EQ(linha->cursorPosition(), 0);
        EXPECT_LT(linha->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                  linha->fontMetrics().averageCharWidth() * 2);
    };
    test::Dialogs dialogs;
    dialogs.expect("Gravar_ASP", [&](QWidget& w) {
        // Typing leaves the cursor at the end of the name, with the start scrolled away. The Tab
        // below leaves the field, and this has to bring the start back.
        test::type(w, "V_Modelo_Gen", modelo + " e regulador");
        QTest::keyClick(test::child<QLineEdit>(w, "V_Modelo_Gen"), Qt::Key_Tab);
        inicioVisivel(w);
        test::click(w, descricao<Aspersor>().botaoCancelarNovo);
    });
    (void)novoRegistro<Aspersor>(nullptr, program.estado);
    dialogs.expect("Gravar_ASP_Edit", [&](QWidget& w) {
        test::child<QWidget>(w, "Tipo_Asp")->setFocus(); // the first field, which took the focus, left
        inicioVisivel(w);
        test::click(w, descricao<Aspersor>().botaoCancelarEdicao);
    });
    (void)editarRegistro<Aspersor>(nullptr, program.estado, id, {});
    EXPECT_TRUE(dialogs.allSeen());
}

/// A name list offers the catalogue's names and takes any text typed: "MA" is stored as typed, not as the
/// "MA-10" that begins with it, whether the user leaves by Enter, Tab or a click elsewhere, in either
/// language.
TEST(Editores, ANameTypedIntoAListOfNamesIsKeptAsTyped)
{
    enum class Saida { Enter, Tab, Clique };
    const struct {
        const char* janela;
        const char* campo;
        const char* digitado;
        const char* outro; // a field to click
        const char* cancelar;
    } casos[]{
        {"Gravar_MIC", "V_Modelo_Gen", "MA", "Vazao_Asper", "SSCommand2"},
        {"Gravar_Tubo_GOT", "V_Marca_GOT", "Gota", "V_VAZAO", "SSCommand4"},
        {"Gravar_Tubo_GOT", "V_Modelo_GOT", "Lin", "V_VAZAO", "SSCommand4"},
        {"Gravar_GOT", "V_Marca_GOT", "Gota", "V_VazaoGOT", "SSCommand2"},
        {"Gravar_GOT", "V_Modelo_GOT", "Bot", "V_VazaoGOT", "SSCommand2"},
    };
    // Two languages, five fields and three ways of leaving give 30 windows, each with a program of
    // its own so that no case sees what another did.
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
        for (const auto& c : casos)
            for (const Saida saida : {Saida::Enter, Saida::Tab, Saida::Clique}) {
                // Names the window, the field and the way of leaving (0 Enter, 1 Tab, 2 click) in
                // the report of any failure below.
                SCOPED_TRACE(std::string(c.janela) + " " + c.campo + " " + std::to_string(int(saida)));
                test::Program program(idioma);
                test::Dialogs dialogs;
                QString mostrado;
                dialogs.expect(c.janela, [&](QWidget& w) {
                    auto* linha = test::child<QLineEdit>(w, c.campo);
                    linha->setFocus();
                    linha->selectAll();
                    // The field may open with a name already in it, so that name is removed first
                    // and the typed letters stand alone.
                    QTest::keyClick(linha, Qt::Key_Backspace);
                    // The letters arrive one by one as key events, because a list completes a name
                    // in answer to typing; text set from code would not bring the completion into
                    // play.
                    for (const QChar letra : QString(c.digitado))
                        QTest::sendKeyEvent(QTest::Click, linha, Qt::Key_unknown, QString(letra),
                                            Qt::NoModifier);
                    if (saida == Saida::Enter)
                        QTest::keyClick(linha, Qt::Key_Return);
                    else if (saida == Saida::Tab)
                        QTest::keyClick(linha, Qt::Key_Tab);
                    else
                        QTest::mouseClick(test::child<QWidget>(w, c.outro), Qt::LeftButton);
                    // Read after the field was left and before the window closes, since leaving is
                    // the moment at which a completed name could replace the typed one.
                    mostrado = linha->text();
                    test::click(w, c.cancelar);
                });
                // The row type has to be known when the program is built, so the window's name
                // decides between three written calls.
                if (QString(c.janela) == "Gravar_MIC")
                    (void)novoRegistro<MicroAspersor>(nullptr, program.estado);
                else if (QString(c.janela) == "Gravar_GOT")
                    (void)novoRegistro<Gotejador>(nullptr, program.estado);
                else
                    (void)novoRegistro<TuboGotejador>(nullptr, program.estado);
                EXPECT_TRUE(dialogs.allSeen());
                EXPECT_EQ(mostrado, QString(c.digitado));
            }
    // Written as typed, with the user's suffix.
    test::Program program;
    test::Dialogs dialogs;
    dialogs.expect("Gravar_MIC", [](QWidget& w) {
        auto* linha = test::child<QLineEdit>(w, "V_Modelo_Gen");
        linha->setFocus();
        for (const QChar letra : QString("MA"))
            QTest::sendKeyEvent(QTest::Click, linha, Qt::Key_unknown, QString(letra), Qt::NoModifier);
        QTest::keyClick(linha, Qt::Key_Return);
        // The flow and the pressure are required, and without them the save would stop at a
        // question.
        test::type(w, "Vazao_Asper", "40");
        test::type(w, "Pressao_Asper", "20");
        test::click(w, "cmdGravar");
    });
    const auto fim = novoRegistro<MicroAspersor>(nullptr, program.estado);
    ASSERT_EQ(fim.fim, Fim::Gravado);
    EXPECT_EQ(fim.registro->modelo, "MA (Usuário)");
}

/// A value field takes nine whole digits: a tenth typed or pasted is refused and the field says its limit; a
/// figure that its decimals round up past them is refused at Gravar with its limit, and nothing is written.
TEST(Editores, AFigurePastAFieldsNineWholeDigitsIsRefusedWithItsLimit)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        test::Program program(idioma);
        const auto pt = idioma == Idioma::Portugues;
        const QString limite = pt ? "Este campo aceita no máximo 9 algarismos antes da vírgula."
                                  : "Este campo acepta como máximo 9 dígitos antes de la coma.";
        test::Dialogs dialogs;
        dialogs.expect("Gravar_Tubo_GOT", [&](QWidget& w) {
            auto* dn = test::child<QLineEdit>(w, "V_Diametro_DN");
            dn->setFocus();
            dn->selectAll();
            QTest::keyClick(dn, Qt::Key_Backspace);
            // Ten digits are sent and the tenth is refused: the nine already there stay, and the
            // tip has to appear at that moment.
            for (const QChar c : QString("1234567890"))
                QTest::sendKeyEvent(QTest::Click, dn, Qt::Key_unknown, QString(c), Qt::NoModifier);
            EXPECT_EQ(dn->text(), "123456789");
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), limite);
            // The tip stands under the field, over the next one, and a click there reaches that field: what
            // is typed after it goes where the user clicked, not into this field.
            const auto dicas = QApplication::topLevelWidgets();
            // Qt keeps its tip in a window whose class is not public, so it is found by class name
            // among the visible top-level windows.
            const auto dica = std::ranges::find_if(dicas, [](const QWidget* janela) {
                return janela->inherits("QTipLabel") && janela->isVisible();
            });
            ASSERT_NE(dica, dicas.end());
            EXPECT_GE((*dica)->geometry().top(), dn->mapToGlobal(QPoint(0, dn->height())).y());
            ASSERT_NE((*dica)->windowHandle(), nullptr);
            EXPECT_TRUE((*dica)->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
            // The tip is hidden so that the one checked after the paste can only come from the
            // paste.
            QToolTip::hideText();
            // A paste of a longer figure leaves the field as it was.
            dn->selectAll();
            // Fourteen whole digits are too many, and the paste is refused as a whole: it is not
            // cut down to its first nine.
            QGuiApplication::clipboard()->setText("12345678901234.56");
            QTest::keyClick(dn, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(dn->text(), "123456789");
            EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), limite);
            test::click(w, "SSCommand4");
        });
        (void)novoRegistro<TuboGotejador>(nullptr, program.estado);
        EXPECT_TRUE(dialogs.allSeen());

        // 999999999.99 m c.a. kept to one decimal would be written as 1000000000.
        const std::size_t antes = tabela<MicroAspersor>(program).size();
        dialogs.expect("Gravar_MIC", [&](QWidget& w) {
            test::type(w, "Vazao_Asper", "40");
            test::type(w, "Pressao_Asper", "999999999.99");
            // The limit named here includes the decimal that the column keeps, and the message
            // names the field with its unit. It is raised by the save, because the typed figure
            // itself has only nine whole digits.
            dialogs.expectMessage(pt ? "O campo Pressão (m c.a.) aceita no máximo 999999999,9."
                                     : "El campo Presión (m c.a.) acepta como máximo 999999999,9.");
            test::click(w, "cmdGravar");
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(test::focusOf(w), "Pressao_Asper");
            // The largest figure allowed has to go through, which shows that the limit itself is
            // still accepted.
            test::type(w, "Pressao_Asper", "999999999.9");
            test::click(w, "cmdGravar");
        });
        const auto fim = novoRegistro<MicroAspersor>(nullptr, program.estado);
        EXPECT_TRUE(dialogs.allSeen());
        ASSERT_EQ(fim.fim, Fim::Gravado);
        EXPECT_EQ(fim.registro->pressao, 999999999.9);
        // One row more, although Gravar was pressed twice: the refused save wrote nothing.
        EXPECT_EQ(tabela<MicroAspersor>(program).size(), antes + 1);
    }
}

/// The tip that a tenth whole digit raises stands inside the editor, over none of its buttons, whichever
/// field it is typed into, with the editor in the middle of the screen.
template <class R>
void dicasDentro()
{
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    test::Program program;
    test::Dialogs dialogs;
    const char* janela = descricao<R>().janelaNovo;
    dialogs.expect(janela, [&](QWidget& w) {
        test::show(w, w.sizeHint());
        // In the middle of the screen there is room around the window, so the tip is not pushed
        // aside by the edge of the screen.
        w.move(tela.center() - w.rect().center());
        for (NumberField* campo : w.findChildren<NumberField*>()) {
            // Removes the tip of the previous field. Otherwise the search below could find that
            // one and measure it in the wrong place.
            QToolTip::hideText();
            campo->setFocus();
            campo->selectAll();
            QTest::keyClick(campo, Qt::Key_Backspace);
            for (const QChar c : QString("1234567890"))
                QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
            const auto dicas = QApplication::topLevelWidgets();
            const auto dica = std::ranges::find_if(dicas, [](const QWidget* janela) {
                return janela->inherits("QTipLabel") && janela->isVisible();
            });
            ASSERT_NE(dica, dicas.end()) << janela << ' ' << campo->objectName().toStdString();
            const QRect onde = (*dica)->frameGeometry();
            EXPECT_TRUE(w.geometry().contains(onde)) << janela << ' ' << campo->objectName().toStdString();
            // Hidden buttons are left out, as a tip cannot cover them. Tip and buttons are
            // compared in screen coordinates, since the tip is a window of its own.
            for (const QAbstractButton* botao : w.findChildren<QAbstractButton*>()) {
                if (botao->isVisible()) {
                    EXPECT_FALSE(onde.intersects(QRect(botao->mapToGlobal(QPoint()), botao->size())))
                        << janela << ' ' << campo->objectName().toStdString() << " over "
                        << botao->objectName().toStdString();
                }
            }
            // One field is enough for a picture; the width in the file name keeps pictures from
            // different screens apart.
            if (campo->objectName() == "V_ESPER")
                test::screenshotScreen(QString(janela) + "_dica_" + QString::number(tela.width()));
        }
        QToolTip::hideText();
        test::click(w, descricao<R>().botaoCancelarNovo);
    });
    (void)novoRegistro<R>(nullptr, program.estado);
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(Editores, ATipStandsInsideTheEditorAndOverNoneOfItsButtons)
{
    dicasDentro<Cultura>();
    dicasDentro<Aspersor>();
    dicasDentro<MicroAspersor>();
    dicasDentro<Gotejador>();
    dicasDentro<TuboGotejador>();
    dicasDentro<TuboLateral>();
}

/// A figure typed, as its field shows it once left and as the row stores it in the base unit.
struct Digitado {
    const char* campo;
    // Figures may be typed with a decimal point, while the fields show a comma: "25.55" typed in
    // metres shows as "25,6".
    const char* digitado;
    const char* mostrado;
};

/// Types each figure in the new-record window `janela` of `R`, checks what each field shows once left, and
/// saves: the field shows what the row holds, whatever decimals the figure was typed with.
template <class R>
R digitarEGravar(const char* janela, UnidadesIniciais unidades, const std::vector<Digitado>& digitados)
{
    // Each call has a program of its own, so the figures of one call cannot influence the next.
    test::Program program;
    test::Dialogs dialogs;
    dialogs.expect(janela, [&](QWidget& w) {
        // The figures are typed in the order given, and one field may appear twice. Each is
        // checked at once, but the row keeps the last one typed into a field.
        for (const Digitado& d : digitados) {
            test::type(w, d.campo, d.digitado);
            EXPECT_EQ(test::textOf(w, d.campo), d.mostrado) << janela << ' ' << d.campo << ' ' << d.digitado;
        }
        test::click(w, "cmdGravar");
    });
    const Desfecho<R> fim = novoRegistro<R>(nullptr, program.estado, unidades);
    EXPECT_TRUE(dialogs.allSeen()) << janela;
    EXPECT_EQ(fim.fim, Fim::Gravado) << janela;
    // Without a written record an empty row is returned, so the caller's comparisons fail one by
    // one instead of reading a record that is not there.
    return fim.registro.value_or(R{});
}

TEST(Editores, AFieldShowsOnceLeftTheFigureThatItsRowStores)
{
    // In the base units: each field keeps its column's decimals, halves away from zero.
    const Aspersor aspersor = digitarEGravar<Aspersor>("Gravar_ASP", {},
                                                       {{"Pressao_Asper", "25.55", "25,6"},
                                                        {"Vazao_Asper", "1.23456", "1,235"},
                                                        {"Espaca_Asper", "12", "12"},
                                                        {"Espaca_Asper_L", "18", "18"},
                                                        {"Precipitacao", "6.123456", "6,12"},
                                                        {"Alcance_Asper", "14.567", "14,57"},
                                                        {"Area_Asper", "216.7", "217"}});
    EXPECT_DOUBLE_EQ(aspersor.pressao, 25.6);
    EXPECT_DOUBLE_EQ(aspersor.vazao, 1.235);
    EXPECT_DOUBLE_EQ(aspersor.precipitacao, 6.12);
    EXPECT_DOUBLE_EQ(aspersor.alcance, 14.57);
    EXPECT_DOUBLE_EQ(aspersor.areaIrrigada, 217);

    // In feet: the figure stored where feet say it exactly in the decimals typed, else the figure as typed,
    // which stores it too.
    // 25.55 ft / 3.281 = 7.787 m, kept 7.8 m = 25.5918 ft: four decimals, more than typed.
    // 40 ft / 3.281 = 12.19 m, kept 12 m = 39.372 ft; 60 ft = 18.29 m, kept 18 m = 59.058 ft.
    // 100.456 ft², taken as 100,46 (two decimals shown) / 10.76 = 9.34 m², kept 9 m² = 96,84 ft² exactly.
    const Aspersor emPes = digitarEGravar<Aspersor>("Gravar_ASP", {.pes = true},
                                                    {{"Pressao_Asper", "25.55", "25,55"},
                                                     {"Vazao_Asper", "2", "2"},
                                                     {"Espaca_Asper", "40", "40"},
                                                     {"Espaca_Asper_L", "60", "60"},
                                                     {"Precipitacao", "4.5", "4,5"},
                                                     {"Area_Asper", "100.456", "96,84"}});
    EXPECT_DOUBLE_EQ(emPes.pressao, 7.8);
    EXPECT_DOUBLE_EQ(emPes.espacamentoA, 12);
    EXPECT_DOUBLE_EQ(emPes.espacamentoL, 18); // 60 / 3.281 = 18.29; 18 m = 59.06 ft
    EXPECT_DOUBLE_EQ(emPes.areaIrrigada, 9);

    // 16.125 and 10.25 are exact halves even in binary, so they show which way a half goes: to
    // 16,13 and 10,3, where rounding to the even digit would give 16,12 and 10,2.
    const TuboGotejador tubo = digitarEGravar<TuboGotejador>("Gravar_Tubo_GOT", {},
                                                             {{"V_Diametro_DN", "16.125", "16,13"},
                                                              {"V_Diametro_IN", "14", "14"},
                                                              {"V_VAZAO", "2", "2"},
                                                              {"V_Espacamento", "0.333", "0,33"},
                                                              {"V_Pressao", "10.25", "10,3"}});
    EXPECT_DOUBLE_EQ(tubo.diametroNominal, 16.13);
    EXPECT_DOUBLE_EQ(tubo.espacamento, 0.33);
    EXPECT_DOUBLE_EQ(tubo.pressao, 10.3);

    // A drip tube in feet and inches keeps each figure as typed, none of which feet or inches say exactly
    // once kept in metres and millimetres: 250,55 ft / 3.281 = 76.364 m, kept 76.36 m = 250.537 ft;
    // 40 ft = 12.19 m (39.995 ft); 250,55 ft of pressure = 76.4 m (250.668 ft); an inch is 25.4 / 1.00001 mm
    // here (1 / 0.03937), so 0,63 in = 16.002 mm, kept 16 mm = 0.62992 in.
    const TuboGotejador tuboEmPes = digitarEGravar<TuboGotejador>("Gravar_Tubo_GOT", {.pes = true},
                                                                  {{"V_Diametro_DN", "0.63", "0,63"},
                                                                   {"V_Diametro_IN", "0.55", "0,55"},
                                                                   {"V_VAZAO", "2", "2"},
                                                                   {"V_Espacamento", "40", "40"},
                                                                   {"V_Pressao", "250.55", "250,55"},
                                                                   {"V_Comprimento", "250.55", "250,55"}});
    EXPECT_DOUBLE_EQ(tuboEmPes.diametroNominal, 16);
    EXPECT_DOUBLE_EQ(tuboEmPes.diametroInterno, 13.97); // 0,55 / 0.03937 = 13.970
    // 40 ft is kept here as 12.19 m, since a tube's spacing has two decimals. The same 40 ft typed
    // as a sprinkler's spacing is kept as 12 m.
    EXPECT_DOUBLE_EQ(tuboEmPes.espacamento, 12.19);
    EXPECT_DOUBLE_EQ(tuboEmPes.pressao, 76.4);
    EXPECT_DOUBLE_EQ(tuboEmPes.comprimentoMaximo, 76.36);

    // 0,0001 m kept to one decimal is 0.
    const MicroAspersor micro = digitarEGravar<MicroAspersor>("Gravar_MIC", {},
                                                              {{"Vazao_Asper", "0.035", "0,035"},
                                                               {"Pressao_Asper", "20", "20"},
                                                               {"Diametro_Asper", "1.25", "1,3"},
                                                               {"Diametro_Mol_Asper", "5.35", "5,4"},
                                                               {"Diametro_Mol_Asper", "0.0001", "0"}});
    EXPECT_DOUBLE_EQ(micro.vazao, 35);
    EXPECT_DOUBLE_EQ(micro.diametroBocal, 1.3);
    // The wetted diameter was typed twice, 5.35 and then 0.0001, and the second figure is the one
    // stored.
    EXPECT_DOUBLE_EQ(micro.diametroMolhado, 0);
}

// A paste must end like typing. The figure 0,0001 is not zero when pasted but is zero once kept to
// one decimal, and the field has to show that as soon as it is left.
TEST(Editores, APastedFigureShowsWhatItsRowStores)
{
    test::Program program;
    test::Dialogs dialogs;
    dialogs.expect("Gravar_MIC", [&](QWidget& w) {
        test::type(w, "Vazao_Asper", "40");
        auto* pressao = test::child<NumberField>(w, "Pressao_Asper");
        pressao->setFocus();
        pressao->selectAll();
        QGuiApplication::clipboard()->setText("0,0001");
        QTest::keyClick(pressao, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(pressao, Qt::Key_Tab);
        EXPECT_EQ(pressao->text(), "0");
        // The required pressure is judged by what would be stored, so the tiny figure counts as
        // missing and the save asks for it. The window is then cancelled, as it is still open.
        dialogs.expectMessage(" É preciso informar a Pressão.");
        test::click(w, "cmdGravar");
        test::click(w, "SSCommand2");
    });
    (void)novoRegistro<MicroAspersor>(nullptr, program.estado);
    EXPECT_TRUE(dialogs.allSeen());
}

/// Pastes `colado` over the whole of the field `campo` and leaves it.
void colar(QWidget& w, const char* campo, const char* colado)
{
    // The old text is selected so that the paste replaces it, and the final Tab matters as much as
    // the paste: on leaving, the field rewrites its text as the figure it keeps.
    auto* caixa = test::child<NumberField>(w, campo);
    caixa->setFocus();
    caixa->selectAll();
    QGuiApplication::clipboard()->setText(colado);
    QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(caixa, Qt::Key_Tab);
}

/// A pasted text gives the number it begins with, 0 where it begins with none, and the row stores it.
TEST(Editores, APastedTextGivesTheNumberItBeginsWith)
{
    test::Program program;
    test::Dialogs dialogs;
    dialogs.expect("Gravar_CULTURA", [](QWidget& w) {
        test::type(w, "V_TCP", "Pitaia");
        // Gives the field a figure other than 0 first, so that the 0 after pasting "abc" shows
        // that the paste replaced it and not that the field was empty all along.
        test::type(w, "V_FRC2", "1.2");
        // "0.85 (Kc)" stops at the blank and gives 0,85, "abc" begins with no number and gives 0,
        // blanks before a number are skipped, and the unit in "40 cm" is ignored and not
        // converted.
        const Digitado colados[]{{"V_FRC1", "0.85 (Kc)", "0,85"},
                                 {"V_FRC2", "abc", "0"},
                                 {"V_ESPEP", "  0,7  ", "0,7"},
                                 {"V_PSRMX", "40 cm", "40"}};
        for (const Digitado& c : colados) {
            colar(w, c.campo, c.digitado);
            EXPECT_EQ(test::textOf(w, c.campo), c.mostrado) << c.digitado;
        }
        test::click(w, "cmdGravar");
    });
    const std::optional<Cultura> cultura = novaCultura(nullptr, program.estado);
    ASSERT_TRUE(cultura);
    EXPECT_DOUBLE_EQ(cultura->kc1, 0.85);
    // The row takes the 0 of the refused text, not the 1.2 typed earlier.
    EXPECT_DOUBLE_EQ(cultura->kc2, 0);
    EXPECT_DOUBLE_EQ(cultura->espacamentoPlantas, 0.7);
    EXPECT_DOUBLE_EQ(cultura->profundidadeFinal, 40);

    // A sprinkler cannot be saved without these five figures, so they are typed before the paste
    // that is under test.
    dialogs.expect("Gravar_ASP", [](QWidget& w) {
        for (const auto& [campo, figura] : {std::pair{"Pressao_Asper", "30"},
                                            {"Vazao_Asper", "1.5"},
                                            {"Espaca_Asper", "12"},
                                            {"Espaca_Asper_L", "18"},
                                            {"Precipitacao", "5"}})
            test::type(w, campo, figura);
        colar(w, "Alcance_Asper", "12abc");
        EXPECT_EQ(test::textOf(w, "Alcance_Asper"), "12");
        test::click(w, "cmdGravar");
    });
    const auto aspersor = novoRegistro<Aspersor>(nullptr, program.estado);
    EXPECT_TRUE(dialogs.allSeen());
    ASSERT_EQ(aspersor.fim, Fim::Gravado);
    EXPECT_DOUBLE_EQ(aspersor.registro->alcance, 12);
}

TEST(Editores, ACropKeepsTheFactorsAndSpacingsAsTheSampleHoldsThem)
{
    test::Program program;
    test::Dialogs dialogs;
    dialogs.expect("Gravar_CULTURA", [](QWidget& w) {
        test::type(w, "V_TCP", "Pitaia");
        EXPECT_EQ(test::textOf(w, "L_PSR"), "Profundidade das raízes:");
        // The plant spacing comes twice: 0.15 is kept as it is, and 0.1549 is rounded to the same
        // 0,15. The second factor, 0.955, shows a half going up to 0,96.
        const Digitado digitados[]{{"V_FRC1", "0.85", "0,85"},   {"V_FRC2", "0.955", "0,96"},
                                   {"V_PSRMN", "300", "300"},    {"V_PSRMX", "755", "755"},
                                   {"V_ESPEP", "0.15", "0,15"},  {"V_ESPER", "2.25", "2,25"},
                                   {"V_ESPEP", "0.1549", "0,15"}};
        // The unit is set before the depths are typed, so 300 is read as millimetres and stored as
        // 30 cm.
        test::choose(w, "V_PSRUN", "mm");
        for (const Digitado& d : digitados) {
            test::type(w, d.campo, d.digitado);
            EXPECT_EQ(test::textOf(w, d.campo), d.mostrado) << d.campo << ' ' << d.digitado;
        }
        // This button opens a help page and leaves the window as it is; the save that follows has
        // to work all the same.
        test::click(w, "SSCommand1");
        test::click(w, "cmdGravar");
    });
    const std::optional<Cultura> cultura = novaCultura(nullptr, program.estado);
    ASSERT_TRUE(cultura);
    // The test desktop keeps a list of what it was asked to open, so the page can be checked
    // without showing it.
    ASSERT_EQ(program.desktop.opened.size(), 1);
    EXPECT_TRUE(program.desktop.opened.front().endsWith("0GERAL/GRUPOP.htm"));
    const auto culturas = tabela<Cultura>(program);
    const auto lida = std::find_if(culturas.begin(), culturas.end(),
                                   [](const Cultura& c) { return c.nome.pt == "Pitaia"; });
    ASSERT_NE(lida, culturas.end());
    // The window asks for the name in the program's language only. The name in the other language
    // gets the generic word.
    EXPECT_EQ(lida->nome.es, "Genérico");
    EXPECT_DOUBLE_EQ(lida->kc1, 0.85);
    EXPECT_DOUBLE_EQ(lida->kc2, 0.96);
    EXPECT_DOUBLE_EQ(lida->profundidadeInicial, 30); // 300 mm
    // 755 mm: the row holds 75.5 cm, which the designs read as whole centimetres.
    EXPECT_DOUBLE_EQ(cultura->profundidadeFinal, 75.5);
    EXPECT_DOUBLE_EQ(lida->espacamentoPlantas, 0.15);
    EXPECT_DOUBLE_EQ(lida->espacamentoRuas, 2.25);
}

// The table's name in the database, which the tests need to change or drop it behind the editor's
// back. The last branch takes every type not named above it, so a crop, which has another table,
// must not be asked for here.
template <class R>
QString tabelaDe()
{
    if constexpr (std::is_same_v<R, Aspersor>)
        return "Tabela ASPERSORES";
    else if constexpr (std::is_same_v<R, MicroAspersor>)
        return "Tabela MICRO-ASPERSORES";
    else if constexpr (std::is_same_v<R, Gotejador>)
        return "TABELA DE GOTEJADORES EXTERNO";
    else if constexpr (std::is_same_v<R, TuboGotejador>)
        return "TABELA DE TUBOS GOTEJADORES";
    else
        return "TABELA DE TUBOS GOTEJADORES EXTERNO";
}

/// Opens the edit window of the table's first row, as the design window does.
template <class R>
Desfecho<R> editarPrimeiro(test::Program& program, const R& primeiro)
{
    // A dripper is opened by its model and the other rows by their id, as in the program itself.
    if constexpr (std::is_same_v<R, Gotejador>)
        return editarGotejadores(nullptr, program.estado, primeiro.modelo);
    else
        return editarRegistro<R>(nullptr, program.estado, primeiro.id);
}

/// The edit window of the first row types a pressure of 33 m c.a. while another copy of the program, on the
/// same file, writes 99 into another field of that row: the save says so, No keeps the window with the
/// typed figure and the other copy's 99, Yes writes the window's figures over it.
template <class R>
void naoGravaPorCimaDeOutraCopia(test::Program& program, const char* pressao, const char* coluna,
                                 double R::*outro)
{
    const Descricao<R>& d = descricao<R>();
    const R antes = tabela<R>(program).front();
    const bool pt = program.estado.idioma == Idioma::Portugues;
    // The message says what the row is now and which column changed. The other copy leaves the
    // name and maker alone, so the values read at the start still describe the row.
    const QString mudou =
        pt ? "Outra janela ou outro programa alterou este registro no Banco de Dados depois "
             "que o editor o abriu: agora ele é " +
                 antes.modelo + " (" + antes.marca + "), e mudou em " + coluna +
                 ".\n\nGravar os dados desta janela por cima dele?"
           : "Otra ventana u otro programa modificó este registro en el Banco de Datos "
             "después de que el editor lo abrió: ahora es " +
                 antes.modelo + " (" + antes.marca + "), y cambió en " + coluna +
                 ".\n\n¿Grabar los datos de esta ventana sobre él?";
    test::Dialogs dialogs;
    dialogs.expect(d.janelaEdicao, [&](QWidget& w) {
        test::type(w, pressao, "33");
        // A second connection to the same file plays the other copy of the program. It writes
        // after the window has loaded its row and before the save, which is the only moment at
        // which the two can disagree.
        Database outraCopia = must(Database::open(program.databasePath()));
        must(outraCopia.update(tabelaDe<R>(), antes.id, {{coluna, 99}}));
        dialogs.expectMessage(mudou, QMessageBox::No);
        test::click(w, "cmdGravar");
        EXPECT_TRUE(dialogs.allSeen()) << d.janelaEdicao;
        EXPECT_TRUE(w.isVisible()) << d.janelaEdicao;
        EXPECT_EQ(test::textOf(w, pressao), "33") << d.janelaEdicao;
        // Read from the file after the No: the other copy's 99 is there, and the pressure is still
        // the old one, so the refused save wrote no part of the row.
        const R outra = tabela<R>(program).front();
        EXPECT_EQ(outra.*outro, 99) << d.janelaEdicao;
        EXPECT_EQ(outra.pressao, antes.pressao) << d.janelaEdicao;
        // The same message is expected again, since the No changed nothing: the window still holds
        // the row it loaded, and the file still holds the 99.
        dialogs.expectMessage(mudou, QMessageBox::Yes);
        test::click(w, "cmdGravar");
    });
    EXPECT_EQ(editarPrimeiro(program, antes).fim, Fim::Gravado) << d.janelaEdicao;
    EXPECT_TRUE(dialogs.allSeen()) << d.janelaEdicao;
    const R depois = tabela<R>(program).front();
    EXPECT_EQ(depois.pressao, 33) << d.janelaEdicao;
    // After the Yes the whole row is written, not only the typed pressure, so the field with the
    // 99 returns to the value that the window had loaded.
    EXPECT_EQ(depois.*outro, antes.*outro) << d.janelaEdicao;
}

TEST(Editores, AnEditWritesItsRowOnlyWhileItHoldsWhatTheEditorLoaded)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        test::Program program(idioma);
        // The column name and the member must stand for the same value: the first is written
        // through the database, and the second is read back from the row.
        naoGravaPorCimaDeOutraCopia<Aspersor>(program, "Pressao_Asper", "Alcance", &Aspersor::alcance);
        naoGravaPorCimaDeOutraCopia<MicroAspersor>(program, "Pressao_Asper", "D_Molhado",
                                                   &MicroAspersor::diametroMolhado);
        naoGravaPorCimaDeOutraCopia<Gotejador>(program, "V_PressaoGOT", "Vazao", &Gotejador::vazao);
        naoGravaPorCimaDeOutraCopia<TuboGotejador>(program, "V_Pressao", "Compr Max Recomendado",
                                                   &TuboGotejador::comprimentoMaximo);
        naoGravaPorCimaDeOutraCopia<TuboLateral>(program, "V_PressaoPSTGOT", "Vazao", &TuboLateral::vazao);
    }
}

TEST(Editores, AFileReplacedMeanwhileByOneWhoseRowIsAnotherModelIsNeitherWrittenOverNorDeleted)
{
    test::Program program;
    const Aspersor antes = tabela<Aspersor>(program).front();
    const QString copia = program.path("copia.sqlite");
    // The copy is made before the window opens, so apart from the two names changed below it holds
    // the same row under the same id.
    ASSERT_TRUE(QFile::copy(program.databasePath(), copia));
    {
        // The inner block closes this connection before the file is moved, so that the change is
        // complete in the file and nothing holds it open.
        Database outra = must(Database::open(copia));
        must(outra.update("Tabela ASPERSORES", antes.id, {{"Modelo", "OUTRO"}, {"Marca", "Z"}}));
    }
    test::Dialogs dialogs;
    dialogs.expect("Gravar_ASP_Edit", [&](QWidget& w) {
        test::type(w, "Pressao_Asper", "33");
        // The files are exchanged while the window waits. The id still finds a row, but of another
        // model, so the id alone cannot tell that this is not the loaded row.
        ASSERT_TRUE(QFile::remove(program.databasePath()));
        ASSERT_TRUE(QFile::rename(copia, program.databasePath()));
        dialogs.expectMessage("agora ele é OUTRO (Z), e mudou em Modelo, Marca.", QMessageBox::No);
        test::click(w, "cmdGravar");
        // Deleting asks twice: first the usual question, answered Yes, and then whether to delete
        // a row that is now another one. The No to the second keeps the row and the window.
        dialogs.expectMessage("Os dados serão perdidos. Deseja continuar?", QMessageBox::Yes);
        dialogs.expectMessage("agora ele é OUTRO (Z), e mudou em Modelo, Marca.\n\nExcluí-lo assim mesmo? "
                              "Com Não, nada é excluído e o editor continua aberto.",
                              QMessageBox::No);
        test::click(w, "cmdExcluir");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_TRUE(w.isVisible());
        test::click(w, "SSCommand2");
    });
    EXPECT_EQ(editarRegistro<Aspersor>(nullptr, program.estado, antes.id).fim, Fim::Nada);
    // The expected row is the loaded one with the two names of the replaced file. Its pressure
    // shows that the typed 33 was not written, and its presence that nothing was deleted.
    Aspersor outro = antes;
    outro.modelo = "OUTRO";
    outro.marca = "Z";
    EXPECT_EQ(tabela<Aspersor>(program).front(), outro);
}

/// What every operation says of a table that the file lacks, reading or writing.
QString semTabela(const test::Program& program, const QString& nome)
{
    // Both wordings end with the path of the file and the name of the table, each on a line of its
    // own, so the user learns which file lacks what.
    return program.estado.idioma == Idioma::Portugues
               ? "Erro ao acessar o Banco de Dados.\n\nFalta no Banco de Dados uma tabela que o programa lê. "
                 "Ponha no lugar dele o Banco de Dados do programa, ou mude o nome da pasta de dados e abra "
                 "o "
                 "programa de novo: ele cria outra com os dados de exemplo.\n\n" +
                     program.databasePath() + "\n" + nome
               : "Error al acceder al Banco de Datos.\n\nFalta en el Banco de Datos una tabla que el "
                 "programa "
                 "lee. Ponga en su lugar el Banco de Datos del programa, o cambie el nombre de la carpeta de "
                 "datos y abra el programa de nuevo: este crea otra con los datos de ejemplo.\n\n" +
                     program.databasePath() + "\n" + nome;
}

/// A window of the table's editor, the table dropped as it waits; `botao` then names the table and keeps
/// the window open.
template <class R>
void semATabelaAoGravar(Idioma idioma, const QString& nome, Modo modo, const char* botao)
{
    // Every call damages its own database, so the next case starts again with all its tables.
    test::Program program(idioma);
    const Descricao<R>& d = descricao<R>();
    const char* janela = modo == Modo::Novo ? d.janelaNovo : d.janelaEdicao;
    const std::string caso = std::string(janela) + " " + botao;
    test::Dialogs dialogs;
    dialogs.expect(janela, [&](QWidget& w) {
        // The required figures of a new record are filled in first; otherwise the save would stop
        // at a question about a missing figure and not reach the database. Controls that are not
        // number fields are passed over.
        if (modo == Modo::Novo)
            for (const Controle<R>& controle : d.controles)
                if (const auto* numero = std::get_if<CampoNumero<R>>(&controle); numero && numero->exigido)
                    test::type(w, numero->nome, "2");
        // The table goes only once the window is open, since an edit window needs it to load its
        // row. The name is quoted because the tables' names contain blanks.
        must(program.estado.database.execute("DROP TABLE " + Database::quoted(nome)));
        // Compared as text, because comparing the two pointers would compare addresses. Only the
        // delete asks for confirmation before it touches the table, so only then is there a
        // message ahead of the error.
        if (QString(botao) == d.botaoExcluir)
            dialogs.expectMessage(idioma == Idioma::Portugues ? "Os dados serão perdidos."
                                                              : "Los datos serán perdidos.",
                                  QMessageBox::Yes);
        dialogs.expectMessage(semTabela(program, nome));
        test::click(w, botao);
        EXPECT_TRUE(dialogs.allSeen()) << caso;
        EXPECT_TRUE(w.isVisible()) << caso;
        test::click(w, modo == Modo::Novo ? d.botaoCancelarNovo : d.botaoCancelarEdicao);
    });
    Fim fim = Fim::Gravado;
    // As in `abrirTodas`, a row type without an id has only the new-record window. The first row
    // is read here while the table still exists.
    if constexpr (requires(R r) { r.id; })
        fim = modo == Modo::Novo ? novoRegistro<R>(nullptr, program.estado).fim
                                 : editarPrimeiro(program, tabela<R>(program).front()).fim;
    else
        fim = novoRegistro<R>(nullptr, program.estado).fim;
    EXPECT_EQ(fim, Fim::Nada) << caso;
    EXPECT_TRUE(dialogs.allSeen()) << caso;
}

// Tries each button that writes, one in the new-record window and three in the edit window, each
// on a fresh database.
template <class R>
void semATabelaEmCadaBotao(Idioma idioma)
{
    const Descricao<R>& d = descricao<R>();
    const QString nome = tabelaDe<R>();
    semATabelaAoGravar<R>(idioma, nome, Modo::Novo, "cmdGravar");
    for (const char* botao : {"cmdGravar", "cmdDuplicar", d.botaoExcluir})
        semATabelaAoGravar<R>(idioma, nome, Modo::Edicao, botao);
}

TEST(Editores, EveryWriteToATableThatTheFileLacksNamesTheTableAndKeepsTheWindowOpen)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        semATabelaEmCadaBotao<Aspersor>(idioma);
        semATabelaEmCadaBotao<MicroAspersor>(idioma);
        semATabelaEmCadaBotao<Gotejador>(idioma);
        semATabelaEmCadaBotao<TuboGotejador>(idioma);
        semATabelaEmCadaBotao<TuboLateral>(idioma);
        // The crops pass their table's name themselves, as `tabelaDe` does not know it, and are
        // tried in the new-record window only.
        semATabelaAoGravar<Cultura>(idioma, "Tabela15 COEFICIENTE DE CULTURA Kc", Modo::Novo, "cmdGravar");
    }
}

TEST(Editores, ARestoreFromACopyThatLacksATableOrAFieldNamesItAndKeepsTheTable)
{
    const QString campoAusente =
        "Um campo do Banco de Dados está ausente, vazio ou inválido.\n\nCorrija o registro no editor da sua "
        "tabela, ou ponha no lugar do Banco de Dados o do programa.\n\n";
    const struct {
        // A label for the failure messages, not used by the test itself.
        const char* dano;
        const char* sql;
        bool tubos; ///< else sprinklers
        // The table and field that the message must name. Empty stands for the case in which the
        // whole copy is missing, which has a message of its own.
        QString detalhe;
    } casos[]{
        {"a field the copy lacks", R"(ALTER TABLE "Tabela ASPERSORES ORIGINAL" DROP COLUMN "Alcance")", false,
         "Tabela ASPERSORES ORIGINAL: Alcance"},
        // A field that the program never reads comes back all the same.
        {"an unread field the copy lacks",
         R"(ALTER TABLE "TABELA DE TUBOS GOTEJADORES ORIGINAL" DROP COLUMN "Espessura da parede")", true,
         "TABELA DE TUBOS GOTEJADORES ORIGINAL: Espessura da parede"},
        {"a field the table lacks", R"(ALTER TABLE "TABELA DE TUBOS GOTEJADORES ORIGINAL" ADD Extra)", true,
         "TABELA DE TUBOS GOTEJADORES: Extra"},
        {"no copy", R"(DROP TABLE "Tabela ASPERSORES ORIGINAL")", false, {}},
    };
    for (const auto& c : casos) {
        test::Program program;
        // The damage is done to the factory copy only, so the table in use is whole when its
        // restore is asked for.
        must(program.estado.database.execute(c.sql));
        const QString esperado = c.detalhe.isEmpty()
                                     ? semTabela(program, "Tabela ASPERSORES ORIGINAL")
                                     : campoAusente + program.databasePath() + "\n" + c.detalhe;
        // Both tables are read although only one is restored, so that a restore that touched the
        // wrong one would be seen as well.
        const auto aspersores = tabela<Aspersor>(program);
        const auto tubos = tabela<TuboGotejador>(program);
        test::Dialogs dialogs;
        dialogs.expect(c.tubos ? "Aviso_Recuperar_TUBOGOTINT" : "Aviso_Recuperar_ASP", [&](QWidget& w) {
            dialogs.expectMessage(esperado);
            test::click(w, "cmdOK");
            // The notice stays open after the error, and cancelling it makes the restore report
            // false.
            EXPECT_TRUE(w.isVisible()) << c.dano;
            test::click(w, "cmdCancelar");
        });
        EXPECT_FALSE(c.tubos ? restaurarTabela<TuboGotejador>(nullptr, program.estado)
                             : restaurarTabela<Aspersor>(nullptr, program.estado))
            << c.dano;
        EXPECT_TRUE(dialogs.allSeen()) << c.dano;
        // The rows have to be the same as before the attempt, which also rules out a table emptied
        // before the copy turned out to be unusable.
        EXPECT_EQ(tabela<Aspersor>(program), aspersores) << c.dano;
        EXPECT_EQ(tabela<TuboGotejador>(program), tubos) << c.dano;
    }
}

} // namespace
} // namespace zirn::editores
