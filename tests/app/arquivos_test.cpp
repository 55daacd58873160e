// The file dialogs of the whole program: a save writes the name typed or refuses it, and the dialogs keep
// their state in the working folder.

#include "app/running_program.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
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

TEST_F(Arquivos, TheFileDialogsKeepTheirLastFolderInTheWorkingFolderForTheNextStart)
{
    ASSERT_TRUE(start());
    trigger(principal(), "mnuSelecao");
    QTemporaryDir outra;
    dialogs.expect("cmdDialog1", [&](QWidget& dialogo) {
        static_cast<QFileDialog&>(dialogo).setDirectory(outra.path());
        typeFileName(dialogo, "selecao.sp5");
    });
    click(window("SelecaoSR"), "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    ASSERT_TRUE(QFile::exists(outra.filePath("selecao.sp5")));
    QFile guardado(path("QtProject.conf"));
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(guardado.readAll());
    EXPECT_TRUE(texto.contains("lastVisited=file://" + outra.path())) << texto;

    aplicacao.reset();
    ASSERT_TRUE(start());
    trigger(principal(), "mnuSelecao");
    QString pasta;
    dialogs.expect("cmdDialog1",
                   [&](QWidget& dialogo) { pasta = static_cast<QFileDialog&>(dialogo).directory().path(); });
    click(window("SelecaoSR"), "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(pasta, outra.path());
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
