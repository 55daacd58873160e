// A working folder that cannot be written and a disk that is full: every write is refused with a message in
// the user's language, and what was there before stays whole.

#include "app/running_program.h"
#include "base/line_file.h"
#include "catalogue/cidades.h"
#include "editors/ui/editores.h"
#include "reports/tabela_curvas.h"
#include "reports/ui/salvar_pdf.h"
#include "selection/ui/selecao_sr.h"
#include "support/program.h"
#include "support/user.h"

#include <QDirIterator>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zirn::test {

namespace {

constexpr uid_t nobody = 65534;
constexpr auto asUserVariable = "ZIRN_TEST_AS_USER";

/// Root writes through any permission. Under root the test runs again in a child process, which gives its
/// rights up before the fixture makes its folders; this base comes first so that it does so in time.
struct OrdinaryUser {
    OrdinaryUser()
    {
        if (geteuid() == 0 && qEnvironmentVariableIsSet(asUserVariable) &&
            (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
             setresuid(nobody, nobody, nobody) != 0))
            throw std::runtime_error("the rights could not be given up");
    }

    /// False in the parent, which has had the child run the test.
    static bool here()
    {
        if (geteuid() != 0)
            return true;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(asUserVariable, "1");
        environment.insert("HOME", QDir::tempPath());
        environment.insert("XDG_RUNTIME_DIR", QDir::tempPath());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        EXPECT_TRUE(child.waitForFinished(300000));
        const QString output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output;
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output;
        return false;
    }
};

void setPermissions(const QString& folder, bool writable)
{
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    QStringList folders{folder};
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (entry.isDir())
            folders << entry.filePath();
        else
            QFile::setPermissions(entry.filePath(),
                                  QFile::ReadOwner | QFile::ReadOther |
                                      (writable ? QFile::WriteOwner : QFile::Permissions()));
    }
    for (const QString& path : folders)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                        (writable ? QFile::WriteOwner : QFile::Permissions()));
}

/// A folder that cannot be written while this lives; then it can again, and goes with its temporary folder.
struct ReadOnly {
    explicit ReadOnly(QString folder) : folder(std::move(folder)) { setPermissions(this->folder, false); }
    ~ReadOnly() { setPermissions(folder, true); }
    const QString folder;
};

/// A full disk for this process: no file may grow past `bytes` while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // The kernel would end the process with a signal; ignored, the write fails as on a full disk.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Saves the selection window's design at `path`, which exists, answering `messages` after the question to
/// replace it.
void saveOver(selecao::SelecaoSR& window, const QString& path, const QStringList& messages)
{
    Dialogs dialogs;
    dialogs.expectFile(path);
    dialogs.expectMessage("já existe", QMessageBox::Yes);
    for (const QString& message : messages)
        dialogs.expectMessage(message);
    trigger(window, "mnuSalvar");
    EXPECT_TRUE(dialogs.allSeen());
}

/// A selection design saved at `path`, in a window left open for the next save.
std::unique_ptr<selecao::SelecaoSR> savedDesign(Program& program, const QString& path)
{
    auto window = std::make_unique<selecao::SelecaoSR>(program.estado);
    show(*window);
    type(*window, "Vazao", "12");
    Dialogs dialogs;
    dialogs.expectFile(path);
    trigger(*window, "mnuSalvar");
    EXPECT_TRUE(dialogs.allSeen());
    type(*window, "Vazao", "15");
    return window;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

/// The factory restore of the sprinklers, run from its notice, which must fail with `message`.
void restoreSprinklers(Program& program, const QString& message)
{
    Dialogs dialogs;
    dialogs.expect("Aviso_Recuperar_ASP", [&](QWidget& notice) {
        dialogs.expectMessage(message);
        click(notice, "cmdOK");
    });
    EXPECT_FALSE(editores::restaurarTabela<Aspersor>(nullptr, program.estado));
    EXPECT_TRUE(dialogs.allSeen());
}

/// Gravar in the sprinkler editor's edit window of the table's first row, which must fail with `message`
/// and leave the window open.
void saveSprinklerInItsEditor(Program& program, const QString& message)
{
    const qint64 id = must(editores::descricao<Aspersor>().carregar(program.estado.database)).front().id;
    Dialogs dialogs;
    dialogs.expect("Gravar_ASP_Edit", [&](QWidget& editor) {
        dialogs.expectMessage(message);
        click(editor, "cmdGravar");
        EXPECT_TRUE(editor.isVisible());
        click(editor, editores::descricao<Aspersor>().botaoCancelarEdicao);
    });
    EXPECT_EQ(editores::editarRegistro<Aspersor>(nullptr, program.estado, id, {}).fim, editores::Fim::Nada);
    EXPECT_TRUE(dialogs.allSeen());
}

std::vector<Aspersor> sprinklers(const Database& database)
{
    return must(editores::descricao<Aspersor>().carregar(database));
}

Document curveTables()
{
    DadosTabelaCurvas dados{.capa = true, .modelo = "BC-21 R 1/2", .frequencia = "60 Hz"};
    for (int i = 0; i < 200; ++i)
        dados.pontos.push_back({.vazao = 0.5 * i, .altura = 30 - 0.1 * i, .potencia = 2, .rendimento = 50});
    return tabelaCurvas(dados);
}

using FullDiskStart = RunningProgram;

constexpr auto pastaSomenteLeitura =
    "\n\nA pasta não permite gravação: é somente para leitura ou o usuário não tem permissão. Use outra "
    "pasta, ou dê ao usuário permissão de gravação nela.\n\n";
constexpr auto excedeTamanho =
    "\n\nO arquivo excede o tamanho que o disco ou o sistema permite. Use um disco "
    "que aceite arquivos maiores.\n\n";

} // namespace

TEST(ReadOnlyFolder, ProjectsAndTablesAreReadAndEveryWriteIsRefusedWithAMessage)
{
    const OrdinaryUser user;
    if (!OrdinaryUser::here())
        return;
    Program program;
    const QString path = program.path("velho.sp5");
    const auto window = savedDesign(program, path);
    const QByteArray before = contents(path);
    const std::vector<Aspersor> rows = sprinklers(program.database);
    const QStringList files = filesIn(program.path(""));
    const ReadOnly readOnly(program.path(""));
    // The connection that the program opens after the folder has become read-only.
    program.estado.database = must(Database::open(program.databasePath()));

    saveOver(*window, path,
             {"Não foi possível gravar o arquivo.\n\nO arquivo é somente para leitura. Grave com outro nome, "
              "ou tire do arquivo a marca de somente leitura.\n\n" +
              path});
    EXPECT_EQ(contents(path), before);
    {
        program.estado.idioma = Idioma::Espanhol;
        Dialogs dialogs;
        dialogs.expectFile(program.path("tabela.pdf"));
        dialogs.expectMessage(
            "No fue posible grabar el archivo.\n\nLa carpeta no permite grabación: es solo de "
            "lectura o el usuario no tiene permiso. Use otra carpeta, o dé al usuario permiso de grabación "
            "en ella.\n\n" +
            program.path("tabela.pdf"));
        EXPECT_EQ(imprimirPdf(nullptr, program.estado, curveTables(), program.path(""), "tabela"), QString());
        EXPECT_TRUE(dialogs.allSeen());
        program.estado.idioma = Idioma::Portugues;
    }
    EXPECT_EQ(filesIn(program.path("")), files);

    restoreSprinklers(
        program, "Erro ao acessar o Banco de Dados.\n\nO arquivo do Banco de Dados é somente para leitura. "
                 "Tire do arquivo a marca de somente leitura, ou dê ao usuário permissão de gravação nele, "
                 "e tente outra vez.\n\n" +
                     program.databasePath() + "\nSQLite 8");
    EXPECT_EQ(sprinklers(program.estado.database).size(), rows.size());
}

TEST(ReadOnlyFolder, ADatabaseWriteSaysWhetherItsFileOrItsFolderRefusesIt)
{
    const OrdinaryUser user;
    if (!OrdinaryUser::here())
        return;
    const QFile::Permissions leitura = QFile::ReadOwner | QFile::ReadOther;
    const QFile::Permissions pasta = leitura | QFile::ExeOwner | QFile::ExeOther;
    const struct {
        const char* refuses;
        Idioma idioma;
        bool pastaGravavel, arquivoGravavel;
        QString cause;
    } cases[]{
        // The library cannot make its journal beside the file, and says that it cannot open a file.
        {"the folder", Idioma::Portugues, false, true,
         "A pasta do Banco de Dados não permite gravação, e cada alteração do Banco de Dados grava nela um "
         "arquivo de apoio. Dê ao usuário permissão de gravação na pasta e tente outra vez."},
        {"the folder", Idioma::Espanhol, false, true,
         "La carpeta del Banco de Datos no permite grabación, y cada modificación del Banco de Datos graba "
         "en ella un archivo de apoyo. Dé al usuario permiso de grabación en la carpeta e intente otra vez."},
        {"the file", Idioma::Espanhol, true, false,
         "El archivo del Banco de Datos es solo de lectura. Quite del archivo la marca de solo lectura, o dé "
         "al usuario permiso de grabación en él, e intente otra vez."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refuses);
        Program program(c.idioma);
        const std::vector<Aspersor> rows = sprinklers(program.database);
        const QString folder = QFileInfo(program.databasePath()).absolutePath();
        QFile::setPermissions(program.databasePath(),
                              leitura | (c.arquivoGravavel ? QFile::WriteOwner : QFile::Permissions()));
        QFile::setPermissions(folder, pasta | (c.pastaGravavel ? QFile::WriteOwner : QFile::Permissions()));
        // A connection opened before keeps writing its file whatever its rights became.
        if (!c.arquivoGravavel)
            program.estado.database = must(Database::open(program.databasePath()));
        const QString message = (c.idioma == Idioma::Portugues ? "Erro ao acessar o Banco de Dados.\n\n"
                                                               : "Error al acceder al Banco de Datos.\n\n") +
                                c.cause + "\n\n" + program.databasePath() + "\nSQLite ";
        // At an editor's Gravar, and at the factory restore.
        saveSprinklerInItsEditor(program, message);
        restoreSprinklers(program, message);
        QFile::setPermissions(folder, pasta | QFile::WriteOwner);
        QFile::setPermissions(program.databasePath(), leitura | QFile::WriteOwner);
        EXPECT_EQ(sprinklers(program.estado.database).size(), rows.size());
    }
}

struct ReadOnlyEmptyFolder : OrdinaryUser, RunningProgram {};

TEST_F(ReadOnlyEmptyFolder, StopsTheStartWithAMessageAndCopiesNothing)
{
    if (!OrdinaryUser::here())
        return;
    const ReadOnly readOnly(root.path());
    dialogs.expectMessage(QString("Não foi possível criar a pasta.") + pastaSomenteLeitura +
                          folders.pastaDados());
    EXPECT_FALSE(start());
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

struct ReadOnlyDatabasePutRight : OrdinaryUser, RunningProgram {};

/// The city register's Salvar, tried again in one run after each cause of its failure is put right: the file
/// made read-only, then its folder, then the file moved away and a copy of it put back that holds the city.
TEST_F(ReadOnlyDatabasePutRight, TheNextSaveAfterTheCauseIsPutRightWritesAndEachMessageSaysTheCauseThatHolds)
{
    if (!OrdinaryUser::here())
        return;
    ASSERT_TRUE(start());
    const QString banco = folders.dataFile("COEF_ABC.sqlite");
    const QString pasta = QFileInfo(banco).absolutePath();
    const QString guardado = path("guardado.sqlite");
    const QFile::Permissions leitura = QFile::ReadOwner | QFile::ReadOther;
    const QFile::Permissions pastaLida = leitura | QFile::ExeOwner | QFile::ExeOther;
    const auto cidades = [](const QString& arquivo) {
        return must(carregarTabelaCidades(must(Database::open(arquivo)), Idioma::Portugues));
    };
    const QString falhou = "Erro ao acessar o Banco de Dados.\n\n";
    dialogs.expect("SALOCAL", [&](QWidget& registro) {
        choose(registro, "G_ESTADO", "SP");
        type(registro, "G_Municipio", "Vila Sete");
        type(registro, "G_Altitude", "693");
        type(registro, "G_Temperatura", "27,5");
        const auto salvar = [&](const QString& mensagem) {
            dialogs.expectMessage(mensagem);
            click(registro, "Command1");
            EXPECT_TRUE(dialogs.allSeen()) << mensagem.toStdString();
            EXPECT_TRUE(registro.isVisible());
        };
        QFile::setPermissions(banco, leitura);
        salvar(falhou + "O arquivo do Banco de Dados é somente para leitura.");
        QFile::setPermissions(banco, leitura | QFile::WriteOwner);
        QFile::setPermissions(pasta, pastaLida);
        salvar(falhou + "A pasta do Banco de Dados não permite gravação");
        QFile::setPermissions(pasta, pastaLida | QFile::WriteOwner);
        ASSERT_TRUE(QFile::rename(banco, guardado));
        salvar("Não foi possível abrir o Banco de Dados.\n\nO arquivo do Banco de Dados não existe.");
        EXPECT_FALSE(QFile::exists(banco)) << "no empty file made in its place";

        // The copy put back holds the city already: the register reads it there, and asks.
        Database copia = must(Database::open(guardado));
        must(gravarCidade(copia, {"SP", "Vila Sete (novo)", 20, 100, true}, Idioma::Portugues));
        ASSERT_TRUE(QFile::copy(guardado, banco));
        dialogs.expectMessage("Cidade já existe. Deseja substituir os dados?", QMessageBox::Yes);
        click(registro, "Command1");
        EXPECT_FALSE(registro.isVisible());
    });
    trigger(principal(), "mnuLocal");
    EXPECT_TRUE(dialogs.allSeen());
    const std::vector<Cidade> noLugar = cidades(banco);
    const Cidade* gravada = findCidade(noLugar, "SP", "Vila Sete (novo)");
    ASSERT_NE(gravada, nullptr);
    EXPECT_EQ(gravada->altitude, 693);
    const std::vector<Cidade> naCopia = cidades(guardado);
    ASSERT_NE(findCidade(naCopia, "SP", "Vila Sete (novo)"), nullptr);
    EXPECT_EQ(findCidade(naCopia, "SP", "Vila Sete (novo)")->altitude, 100);
}

TEST(FullDisk, ASaveAReportAndARestoreFailWithAMessageAndKeepWhatWasThere)
{
    Program program;
    Program espanhol(Idioma::Espanhol);
    const QString path = program.path("velho.sp5");
    const auto window = savedDesign(program, path);
    const QByteArray project = contents(path);
    const QString pdf = program.path("tabela.pdf");
    ASSERT_TRUE(writeFile(pdf, "%PDF-1.4 an older report"));
    const std::vector<Aspersor> rows = sprinklers(espanhol.database);
    const QStringList files = filesIn(program.path(""));
    {
        const FileSizeLimit full(200);
        saveOver(*window, path,
                 {QString("Não foi possível gravar o arquivo.") + excedeTamanho + path + "\nEFBIG"});

        {
            Dialogs dialogs;
            dialogs.expectFile(pdf);
            dialogs.expectMessage("tabela.pdf", QMessageBox::Yes); // the file dialog's question to replace it
            dialogs.expectMessage(
                "No fue posible grabar el archivo.\n\nEl archivo excede el tamaño que el disco o el "
                "sistema permite. Use un disco que acepte archivos más grandes.\n\n" +
                pdf + "\nEFBIG");
            EXPECT_EQ(imprimirPdf(nullptr, espanhol.estado, curveTables(), program.path(""), "tabela"),
                      QString());
            EXPECT_TRUE(dialogs.allSeen());
        }

        // A file past its size limit fails as a write, where a disk that is full would say so.
        restoreSprinklers(espanhol,
                          "Error al acceder al Banco de Datos.\n\nHubo una falla de lectura o grabación "
                          "en el disco. Verifique el disco e intente otra vez.\n\n" +
                              espanhol.databasePath() + "\nSQLite 778");
    }
    EXPECT_EQ(contents(path), project);
    EXPECT_EQ(contents(pdf), "%PDF-1.4 an older report");
    EXPECT_EQ(sprinklers(espanhol.database).size(), rows.size());
    EXPECT_EQ(filesIn(program.path("")), files);
}

TEST_F(FullDiskStart, AFullDiskStopsTheFirstStartWithAMessageAndLeavesNoHalfDataFolder)
{
    {
        const FileSizeLimit full(64 * 1024);
        dialogs.expectMessage(QString("Não foi possível copiar o arquivo.") + excedeTamanho);
        EXPECT_FALSE(start());
        EXPECT_TRUE(dialogs.allSeen());
    }
    EXPECT_FALSE(QFileInfo::exists(folders.pastaDados()));
    EXPECT_TRUE(start());
}

} // namespace zirn::test
