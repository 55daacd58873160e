// The file dialogs of the whole program: a save writes the name typed or refuses it, and the dialogs keep
// their state in the working folder.

#include "app/running_program.h"
#include "reports/ui/navegador_pdf.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>

namespace zirn::test {

namespace {

using Arquivos = RunningProgram;

constexpr auto recusadoPt =
    "Um nome de arquivo não pode conter nenhum dos caracteres a seguir:\n\\ : * ? \" < > |";
constexpr auto recusadoEs =
    "Un nombre de archivo no puede contener ninguno de los caracteres siguientes:\n\\ : * ? \" < > |";

} // namespace

TEST_F(Arquivos, ASaveWritesTheNameTypedOrRefusesItWithTheDialogStillOpen)
{
    const struct Caso {
        const char* janela;
        std::function<QWidget&(Arquivos&)> abrir;
        std::function<void(Arquivos&, QWidget&)> salvar;
        Idioma idioma;
        QString recusado, aceito;
        const char* pergunta = nullptr; ///< answered Yes before the dialog
    } casos[]{
        {"SelecaoSR",
         [](Arquivos& t) -> QWidget& {
             trigger(t.principal(), "mnuSelecao");
             return t.window("SelecaoSR");
         },
         [](Arquivos&, QWidget& janela) { click(janela, "cmdSalvar"); }, Idioma::Portugues, "sel \"v2\".sp5",
         "sel v2.sp5"},
        {"Irrigacao", [](Arquivos& t) -> QWidget& { return t.openDesign("SSCommand2", "Irrigacao"); },
         [](Arquivos&, QWidget& janela) { click(janela, "cmdSalvar"); }, Idioma::Portugues, "asp \"v2\".ip5",
         "asp v2.ip5"},
        {"Gotejo", [](Arquivos& t) -> QWidget& { return t.openDesign("SSCommand3", "Gotejo"); },
         [](Arquivos&, QWidget& janela) { click(janela, "cmdSalvar"); }, Idioma::Portugues,
         "pro \"x\":y|z*.gp5", "pro x.gp5"},
        // The close question's Yes saves through the same dialog: a refused name leaves the window open.
        {"Gotejo",
         [](Arquivos& t) -> QWidget& {
             t.speak(Idioma::Espanhol);
             return t.openDesign("SSCommand3", "Gotejo");
         },
         [](Arquivos&, QWidget& janela) {
             turnTabsTo(janela, "V_Largura");
             type(janela, "V_Largura", "120");
             click(janela, "cmdFechar");
         },
         Idioma::Espanhol, "pro \"x\":y|z*.ge5", "pro x.ge5", "Desea salvar el cálculo corriente"},
    };
    for (const Caso& caso : casos) {
        ASSERT_TRUE(start());
        QWidget& janela = caso.abrir(*this);
        bool abertoDepois = false;
        if (caso.pergunta)
            dialogs.expectMessage(caso.pergunta, QMessageBox::Yes);
        dialogs.expect("cmdDialog1", [&](QWidget& dialogo) {
            static_cast<QFileDialog&>(dialogo).setDirectory(root.path());
            dialogs.expectMessage(caso.idioma == Idioma::Portugues ? recusadoPt : recusadoEs);
            typeFileName(dialogo, caso.recusado);
            abertoDepois = dialogo.isVisible();
            EXPECT_EQ(child<QLineEdit>(dialogo, "fileNameEdit")->text(), caso.recusado) << caso.janela;
            typeFileName(dialogo, caso.aceito);
        });
        const QStringList antes = QDir(root.path()).entryList(QDir::Files);
        caso.salvar(*this, janela);
        EXPECT_TRUE(dialogs.allSeen()) << caso.janela;
        EXPECT_TRUE(abertoDepois) << caso.janela << ": the refusal closed the dialog";
        QStringList escritos = QDir(root.path()).entryList(QDir::Files);
        escritos.removeIf(
            [&](const QString& nome) { return antes.contains(nome) || nome == "QtProject.conf"; });
        EXPECT_EQ(escritos, QStringList{caso.aceito}) << caso.janela;
        ASSERT_TRUE(QFile::remove(path(caso.aceito)));
        if (caso.pergunta) {
            // Saved as the close question asked, the window closes.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(principal().findChild<QWidget*>(caso.janela), nullptr);
        }
    }
}

/// A new design's save proposes its name in the window's language: after a design worked in Portuguese,
/// the language switched, a new drip design proposes the name that its title shows.
TEST_F(Arquivos, ANewDesignsSaveProposesItsNameInTheWindowsLanguage)
{
    ASSERT_TRUE(start());
    QWidget& aspersao = openDesign("SSCommand2", "Irrigacao");
    turnTabsTo(aspersao, "V_Largura");
    type(aspersao, "V_Largura", "120");
    dialogs.expectMessage("Deseja continuar?", QMessageBox::Yes);
    dialogs.expectMessage("Deseja salvar o cálculo corrente (Arquivo_Novo.ip5) ?", QMessageBox::No);
    speak(Idioma::Espanhol);
    ASSERT_TRUE(dialogs.allSeen());
    QWidget& gotejo = openDesign("SSCommand3", "Gotejo");
    EXPECT_TRUE(gotejo.windowTitle().contains("Archivo_Nuevo.ge5")) << gotejo.windowTitle().toStdString();
    QString proposto;
    dialogs.expect("cmdDialog1", [&](QWidget& dialogo) {
        proposto = child<QLineEdit>(dialogo, "fileNameEdit")->text();
        static_cast<QFileDialog&>(dialogo).reject();
    });
    click(gotejo, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(proposto, "Archivo_Nuevo.ge5");
}

/// A file dialog opens where the last one of its kind of file left off, saved, opened or cancelled; the
/// first of a kind, at every start, in the working folder, whatever folder the program was started from.
/// The toolkit keeps its own state in the working folder.
TEST_F(Arquivos, AFileDialogOpensWhereTheLastOneOfItsKindLeftOff)
{
    QTemporaryDir outra, terceira;
    const QString trabalho = QDir(path("")).absolutePath();
    for (const bool reiniciado : {false, true}) {
        QFile::remove(path("sel1.sp5"));
        QFile::remove(terceira.filePath("sel2.sp5"));
        ASSERT_TRUE(start());
        trigger(principal(), "mnuSelecao");
        QWidget& selecao = window("SelecaoSR");
        // Where the dialog opens; then it takes `arquivo`, or is cancelled in `cancelarEm`.
        const auto pastaDoDialogo = [&](const char* botao, const QString& arquivo,
                                        const QString& cancelarEm = {}) {
            QString pasta;
            dialogs.expect("cmdDialog1", [&](QWidget& dialogo) {
                auto& escolha = static_cast<QFileDialog&>(dialogo);
                pasta = escolha.directory().absolutePath();
                if (!arquivo.isEmpty())
                    return typeFileName(dialogo, arquivo);
                escolha.setDirectory(cancelarEm);
                escolha.reject();
            });
            click(selecao, botao);
            EXPECT_TRUE(dialogs.allSeen()) << botao;
            return pasta;
        };
        EXPECT_EQ(pastaDoDialogo("cmdSalvar", path("sel1.sp5")), trabalho) << reiniciado;
        EXPECT_EQ(pastaDoDialogo("cmdAbrir", {}, outra.path()), trabalho);
        EXPECT_EQ(pastaDoDialogo("cmdAbrir", {}, outra.path()), outra.path());
        EXPECT_EQ(pastaDoDialogo("cmdSalvar", terceira.filePath("sel2.sp5")), outra.path());
        EXPECT_TRUE(QFile::exists(terceira.filePath("sel2.sp5")));
        EXPECT_EQ(pastaDoDialogo("cmdAbrir", {}, terceira.path()), terceira.path());

        // A sprinkler design is another kind of file: its first dialog opens in the working folder.
        dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, "SSCommand2"); });
        trigger(principal(), "mnuIrrigacao");
        QString pasta;
        dialogs.expect("cmdDialog1", [&](QWidget& dialogo) {
            pasta = static_cast<QFileDialog&>(dialogo).directory().absolutePath();
            static_cast<QFileDialog&>(dialogo).reject();
        });
        click(window("Irrigacao"), "cmdAbrir");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(pasta, trabalho);
        aplicacao.reset();
    }
    EXPECT_TRUE(QFile::exists(path("QtProject.conf")));
}

/// The print dialogs' list of PDF files starts in the working folder, and after a save shows the folder the
/// report went to, the report in it; a dialog that remembers its folder opens there the next time.
TEST_F(Arquivos, ThePrintDialogsListThePdfsWhereTheReportsWent)
{
    ASSERT_TRUE(start());
    const QString trabalho = QDir(path("")).absolutePath();
    trigger(principal(), "mnuSelecao");
    QWidget& selecao = window("SelecaoSR");
    choose(selecao, "Selecao", entriesOf(selecao, "Selecao").value(1)); // the direct mode
    type(selecao, "Vazao", "20");
    type(selecao, "A_M_T", "30");
    turnTab(selecao, "SSTab1", 3);
    QTemporaryDir outra;
    const auto listados = [](QWidget& dialogo) {
        QStringList nomes;
        const auto* lista = child<QListWidget>(dialogo, "File1");
        for (int i = 0; i < lista->count(); ++i)
            nomes << lista->item(i)->text();
        return nomes;
    };
    dialogs.expect("Print_Selecao", [&](QWidget& dialogo) {
        EXPECT_EQ(child<NavegadorPdf>(dialogo, "QI")->pasta(), trabalho);
        dialogs.expectFile(outra.filePath("bombas.pdf"));
        click(dialogo, "SSCommand1");
        EXPECT_TRUE(QFile::exists(outra.filePath("bombas.pdf")));
        EXPECT_EQ(child<NavegadorPdf>(dialogo, "QI")->pasta(), outra.path());
        EXPECT_EQ(listados(dialogo), QStringList{"bombas.pdf"});
    });
    click(selecao, "cmdRelatorio");
    EXPECT_TRUE(dialogs.allSeen());
}

/// A dialog opened and accepted by a program whose home and configuration folders are empty ones of its own
/// writes nothing under either, with the configuration folder named or not. The test runs itself in such a
/// process, where the toolkit's test folders are turned off.
TEST_F(Arquivos, AFileDialogWritesNothingInTheUsersConfigurationFolder)
{
    if (qEnvironmentVariableIsSet("ZIRN_DIALOGO_A_PARTE")) {
        QStandardPaths::setTestModeEnabled(false);
        ASSERT_TRUE(start());
        trigger(principal(), "mnuSelecao");
        dialogs.expectFile(path("selecao.sp5"));
        click(window("SelecaoSR"), "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_TRUE(QFile::exists(path("selecao.sp5")));
        EXPECT_TRUE(QFile::exists(path("QtProject.conf")));
        return;
    }
    const QString nome =
        QString("%1.%2").arg(testing::UnitTest::GetInstance()->current_test_info()->test_suite_name(),
                             testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const bool comPasta : {true, false}) {
        QTemporaryDir usuario;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("ZIRN_DIALOGO_A_PARTE", "1");
        ambiente.insert("HOME", usuario.filePath("casa"));
        if (comPasta)
            ambiente.insert("XDG_CONFIG_HOME", usuario.filePath("configuracao"));
        else
            ambiente.remove("XDG_CONFIG_HOME");
        QProcess programa;
        programa.setProcessEnvironment(ambiente);
        programa.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + nome});
        ASSERT_TRUE(programa.waitForFinished(120'000));
        EXPECT_EQ(programa.exitCode(), 0) << programa.readAllStandardOutput().toStdString();
        QStringList escritos;
        for (QDirIterator arquivos(usuario.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             arquivos.hasNext();)
            escritos << arquivos.next();
        EXPECT_FALSE(escritos.join(' ').contains("QtProject")) << comPasta << ": " << escritos.join(' ');
    }
}

} // namespace zirn::test
