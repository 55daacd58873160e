// A damaged catalogue database: cut short, overwritten, without a table or a column. The program says so in
// the user's language, keeps running where it can, and leaves the file as it found it.

#include "app/running_program.h"
#include "base/line_file.h"
#include "curves/ui/graficos_p.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "selection/ui/selecao_sr.h"
#include "support/program.h"
#include "support/user.h"
#include "tools/ui/calc_perdas.h"
#include "tools/ui/conversor.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <random>

namespace zirn::test {

namespace {

using DamagedDatabase = RunningProgram;

// A file that cannot be opened gives an empty array, the same result as a file of zero bytes, so
// callers comparing two readings see no difference between the two.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content, whatever its length: Truncate drops the old bytes first, so a
// shorter text leaves no tail of the old file, and an empty array leaves a file of zero bytes.
void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT returns from this helper only; the test records the failure and the caller
    // goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes may still sit in QFile's buffer here; they reach the file when `file` is closed as
    // it goes out of scope, before the caller reads it back.
    file.write(bytes);
}

// Damage done in SQL leaves a well-formed database that lacks a table or a column, unlike the byte
// damage of `overwrite`. The connection is local, so it does not outlive the call.
void execute(const QString& path, const QString& sql)
{
    Database database = must(Database::open(path));
    must(database.execute(sql));
}

/// A database of some other program, holding one table of its own.
void anotherDatabase(const QString& path)
{
    // The catalogue is removed first, so that the new file holds `clientes` and none of the
    // program's tables. It is a valid SQLite file: what gives it away is its tables, not its
    // format.
    ASSERT_TRUE(QFile::remove(path));
    Database database = must(Database::create(path));
    must(database.execute("CREATE TABLE clientes (nome TEXT)"));
    must(database.insert("clientes", {{"nome", "Ana"}}));
}

} // namespace

// A first good start provides the database whose bytes serve as the model. Each case then restores
// that model, damages it, stores a language, starts again and compares the file with the bytes it
// had just before the start.
TEST_F(DamagedDatabase, StopsTheStartWithAMessageInTheStoredLanguageAndLeavesTheFileAlone)
{
    ASSERT_TRUE(start());
    // The running program is let go before its file is read as the model and rewritten beneath it.
    aplicacao.reset();
    const QString path = folders.dataFile("COEF_ABC.sqlite");
    const QByteArray whole = contents(path);
    // The fixed seed gives the same noise on every run, so a failure can be repeated. The noise
    // has the model's length but not SQLite's header, hence code 26 (not a database). The half
    // file keeps its header and is recognised, hence code 11 (corrupt).
    std::mt19937 random(7);
    QByteArray noise(whole.size(), 0);
    for (char& byte : noise)
        byte = static_cast<char>(random());

    const struct {
        const char* damage;
        // Runs in the loop below, not while the table is built; the captures by reference stay
        // good because `path`, `whole` and `noise` outlive the table.
        std::function<void()> apply;
        // In these rows "1" goes with Portuguese messages and "3" with Spanish ones.
        const char* language; ///< as stored in the working folder
        // Rows that end in the path, a code or a table name check those details too; the shorter
        // rows check only the words they spell out.
        QString message;
    } cases[]{
        {"cut in half", [&] { overwrite(path, whole.left(whole.size() / 2)); }, "1",
         "Erro ao acessar o Banco de Dados.\n\nO arquivo do Banco de Dados está danificado. Ponha no lugar "
         "dele o "
         "Banco de Dados do programa, ou mude o nome da pasta de dados e abra o programa de novo: ele cria "
         "outra com os dados de exemplo.\n\n" +
             path + "\nSQLite 11"},
        {"random bytes", [&] { overwrite(path, noise); }, "3",
         "Error al acceder al Banco de Datos.\n\nEl archivo no es un Banco de Datos. Ponga en su lugar el "
         "Banco "
         "de Datos del programa, o cambie el nombre de la carpeta de datos y abra el programa de nuevo: este "
         "crea otra con los datos de ejemplo.\n\n" +
             path + "\nSQLite 26"},
        {"empty", [&] { overwrite(path, {}); }, "1",
         "O arquivo do Banco de Dados está vazio.\n\nPonha no lugar dele o Banco de Dados do programa, ou "
         "mude o "
         "nome da pasta de dados e abra o programa de novo: ele cria outra com os dados de exemplo.\n\n" +
             path},
        {"empty", [&] { overwrite(path, {}); }, "3",
         "El archivo del Banco de Datos está vacío.\n\nPonga en su lugar el Banco de Datos del programa, o "
         "cambie el nombre de la carpeta de datos y abra el programa de nuevo: este crea otra con los datos "
         "de "
         "ejemplo.\n\n" +
             path},
        {"another program's", [&] { anotherDatabase(path); }, "1",
         "O arquivo do Banco de Dados não tem as tabelas do programa: é outro Banco de Dados.\n\nPonha no "
         "lugar"},
        {"another program's", [&] { anotherDatabase(path); }, "3",
         "El archivo del Banco de Datos no tiene las tablas del programa: es otro Banco de Datos.\n\nPonga "
         "en "
         "su lugar"},
        // Without one of its tables the database is still the program's: the start names the table.
        {"no user table", [&] { execute(path, R"(DROP TABLE "CADASTRO USUARIO")"); }, "3",
         "Error al acceder al Banco de Datos.\n\nFalta en el Banco de Datos una tabla que el programa "
         "lee. Ponga en su lugar el Banco de Datos del programa, o cambie el nombre de la carpeta de datos y "
         "abra el programa de nuevo: este crea otra con los datos de ejemplo.\n\n" +
             path + "\nCADASTRO USUARIO"},
        {"no pump table", [&] { execute(path, R"(DROP TABLE "TABELA NOVOS COEFICIENTES")"); }, "3",
         "Error al acceder al Banco de Datos."},
        {"a column renamed",
         [&] {
             // The table stays and only a field is gone, so the message speaks of a field and not
             // of a missing table.
             execute(
                 path,
                 R"(ALTER TABLE "TIPO AGUA X FAMILIA BOMBAS NORMAL" RENAME COLUMN "Tipo_AguaE" TO "Outro")");
         },
         "1", "Um campo do Banco de Dados está ausente, vazio ou inválido."},
    };
    for (const auto& c : cases) {
        // Undoes the previous case; without it the damage would pile up, and the SQL cases would
        // be run on a file that is no longer a database.
        overwrite(path, whole);
        c.apply();
        // Read after the damage and before the start. The SQL cases leave bytes that no constant
        // here could give, so the comparison needs this reading.
        const QByteArray damaged = contents(path);
        must(writeLines(this->path("IDIKVOR5.txt"), {c.language}));
        // Queued before `start`, since the message appears while `start` is still running.
        dialogs.expectMessage(c.message);
        EXPECT_FALSE(start()) << c.damage;
        EXPECT_TRUE(dialogs.allSeen()) << c.damage;
        // Lets go of what the failed start left, before the file is compared and the next case
        // overwrites it.
        aplicacao.reset();
        EXPECT_EQ(contents(path), damaged) << c.damage;
    }
}

TEST_F(DamagedDatabase, TheCityRegisterOverAFileThatIsNoDatabaseSaysSoOnceAndThenOpens)
{
    ASSERT_TRUE(start());
    trigger(principal(), "mnuSelecao");
    QWidget& selecao = window("SelecaoSR");
    // The window is opened and its tab turned while the file is still good, so that the damage
    // first matters when the register is asked for.
    turnTabsTo(selecao, "Cadastrar");
    overwrite(folders.dataFile("COEF_ABC.sqlite"), QByteArray(4096, 'x'));
    // From the main window's menu and from the selection window's button alike: one message, then the
    // register, whose cancel leaves nothing more to say.
    for (const std::function<void()>& abrir : std::initializer_list<std::function<void()>>{
             [&] { trigger(principal(), "mnuLocal"); }, [&] { click(selecao, "Cadastrar"); }}) {
        // Queued anew for each way in: the second opening has to report the failure again, not
        // rely on the first having done so.
        dialogs.expectMessage("O arquivo não é um Banco de Dados.");
        dialogs.expect("SALOCAL", [](QWidget& registro) { click(registro, "Command2"); });
        abrir();
        EXPECT_TRUE(dialogs.allSeen());
    }
}

TEST(DamagedDatabaseWindow, ADesignWindowThatCannotReadItsTablesSaysSoAndStillOpens)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Program program(idioma);
        // One database carries two kinds of damage: the missing table is met by the sprinkler
        // window, the renamed column by the drip window, and each gives its own message. A new
        // Program for each language starts from undamaged tables.
        must(program.database.execute(R"(DROP TABLE "Tabela ASPERSORES")"));
        must(program.database.execute(
            R"(ALTER TABLE "TABELA DE TUBOS GOTEJADORES" RENAME COLUMN "Modelo" TO "Outro")"));
        const QString message = idioma == Idioma::Portugues ? "Erro ao acessar o Banco de Dados."
                                                            : "Error al acceder al Banco de Datos.";
        Dialogs dialogs;
        // The message comes up inside the constructor below, so it is queued first.
        dialogs.expectMessage(message);
        irrigation::aspersao::Irrigacao aspersao(program.estado, irrigation::Sistema::Aspersao);
        dialogs.expectMessage(idioma == Idioma::Portugues
                                  ? "Um campo do Banco de Dados está ausente, vazio ou inválido."
                                  : "Un campo del Banco de Datos está ausente, vacío o no es válido.");
        irrigation::gotejo::Gotejo gotejo(program.estado);
        EXPECT_TRUE(dialogs.allSeen());
    }
}

// Crosses three kinds of damage with six windows, 18 openings in all, and collects the messages
// instead of queuing them, so that a repeated one shows up as a duplicate.
TEST(DamagedDatabaseWindow, AWindowOverADamagedFileSaysAFailureOnceAsItOpensWhateverTablesItReads)
{
    const struct {
        const char* damage;
        std::function<QByteArray(const QByteArray&)> apply;
    } damages[]{
        {"no database", [](const QByteArray&) { return QByteArray(4096, 'x'); }},
        {"cut short", [](const QByteArray& whole) { return whole.left(whole.size() / 3); }},
        {"empty", [](const QByteArray&) { return QByteArray(); }},
    };
    const struct {
        const char* window;
        std::function<std::unique_ptr<QWidget>(EstadoPrograma&)> open;
        // Rows that leave this out get true; the three windows marked false are expected to open
        // without a message.
        bool readsTables = true; ///< so that the damage shows
    } windows[]{
        {"SelecaoSR", [](EstadoPrograma& e) { return std::make_unique<selecao::SelecaoSR>(e); }},
        {"Irrigacao",
         [](EstadoPrograma& e) {
             return std::make_unique<irrigation::aspersao::Irrigacao>(e, irrigation::Sistema::Aspersao);
         }},
        {"Gotejo", [](EstadoPrograma& e) { return std::make_unique<irrigation::gotejo::Gotejo>(e); }},
        {"GraficosP", [](EstadoPrograma& e) { return std::make_unique<curves::GraficosP>(e); }, false},
        {"Conversor", [](EstadoPrograma& e) { return std::make_unique<tools::Conversor>(e); }, false},
        {"Calc_Perdas", [](EstadoPrograma& e) { return std::make_unique<tools::CalcPerdas>(e.idioma); },
         false},
    };
    // The selection and the design windows read several tables, the site picker's among them; the curves
    // and the tools read none as they open.
    for (const auto& damage : damages) {
        for (const auto& w : windows) {
            const QString where = QString("%1 over a file %2").arg(w.window, damage.damage);
            Program program;
            // The argument is worked out before the call, so the good bytes are read before
            // `overwrite` truncates the same file.
            overwrite(program.databasePath(), damage.apply(contents(program.databasePath())));
            // Declared before `dialogs`, whose handler holds a reference to it, so that it is
            // destroyed after it.
            QStringList said;
            Dialogs dialogs;
            dialogs.otherwise([&](QWidget& dialog) {
                if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                    said << box->text();
            });
            const std::unique_ptr<QWidget> opened = w.open(program.estado);
            // A set drops repeats: two equal texts give 2 against 1 and fail, two different ones
            // give 2 against 2 and pass, and silence gives 0 against 0.
            EXPECT_EQ(said.size(), QSet<QString>(said.begin(), said.end()).size())
                << qPrintable(where) << ":\n"
                << qPrintable(said.join("\n--\n"));
            // Compares only the first line of the first message, as the cause below it varies with
            // the damage. The empty case is tested first because `front` needs an element.
            EXPECT_EQ(said.isEmpty() ? QString() : said.front().section('\n', 0, 0),
                      w.readsTables ? QString("Erro ao acessar o Banco de Dados.") : QString())
                << qPrintable(where);
        }
    }
}

} // namespace zirn::test
