/*
 * Tests the database layer on real SQLite files in temporary folders: how values are read, what a
 * failed transaction leaves, what the user is told in Portuguese and Spanish, and when an opened
 * file is let go. The larger tests are tables of cases, each provoking one failure and stating the
 * text or behaviour expected after it. Steps that have to succeed go through must, which keeps
 * them apart from the one step whose failure is under test.
 */
#include "support/sample_data.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace zirn::test {

struct DatabaseTest : ::testing::Test {
    // The table name holds a space and a double quote, which SQL writes doubled, so each operation
    // on it also tests the quoting of names. The number column has no declared type and takes text
    // as well as numbers.
    DatabaseTest() { must(database.execute(R"sql(CREATE TABLE "a ""b" ("Vazão (m)", nome TEXT))sql")); }

    Result<std::vector<double>> flows() const
    {
        // The field is asked for in capitals though it was created as "Vazão (m)". SQLite folds
        // case for ASCII letters only, so the match of Ã with ã has to come from the row lookup.
        return database.read(table, [](const Row& row) { return row.number("VAZÃO (M)"); });
    }

    const QString table = "a \"b";
    // Declared before the database, whose initialiser asks it for a path. Members are destroyed in
    // reverse order, so the connection goes before its folder is removed.
    QTemporaryDir root;
    Database database = must(Database::create(root.filePath("test.sqlite")));
};

TEST_F(DatabaseTest, AFieldThatIsNoNumberFailsTheWholeRead)
{
    // Text with a decimal comma counts as a number: "2,5" is read as 2.5.
    must(database.insert(table, {{"Vazão (m)", "2,5"}}));
    // The quote and the statement inside nome must be stored as plain text. The key, 2 for this
    // second row, is kept for the updates below.
    const qint64 key = must(database.insert(table, {{"Vazão (m)", 1}, {"nome", "'); DROP TABLE x; --"}}));
    EXPECT_EQ(must(flows()), (std::vector{2.5, 1.0}));

    // Null and text are put in turn into the second row. The first row still reads as 2.5, yet the
    // read must give an error and not a shorter list.
    for (const QVariant& bad : {QVariant(), QVariant("x")}) {
        must(database.update(table, key, {{"Vazão (m)", bad}}));
        ASSERT_FALSE(flows());
        // The detail names the file, then the table, the key of the row in brackets and the field
        // as the caller spelt it, not as the table declares it.
        EXPECT_EQ(flows().error().detail, root.filePath("test.sqlite") + "\na \"b (2): VAZÃO (M)");
    }
}

TEST_F(DatabaseTest, AFailedTransactionLeavesNothing)
{
    // The insert succeeds and the removal of a key that does not exist then fails. The error
    // returned by the body must undo the insert too, so the table ends empty.
    EXPECT_FALSE(database.transaction([&] {
        must(database.insert(table, {{"Vazão (m)", 1}}));
        return database.remove(table, 99);
    }));
    EXPECT_TRUE(must(flows()).empty());
}

/// An insert's outcome without its key.
Status semChave(const Result<qint64>& inserted)
{
    // Transaction bodies here return a Status, while an insert gives a key on success. Only the
    // key is dropped; the error goes on as it came.
    if (!inserted)
        return inserted.error();
    return {};
}

TEST(DatabaseFailure, SaysInTheUsersLanguageWhatHappenedAndKeepsTheCode)
{
    QTemporaryDir root;
    // ReadWrite keeps the bytes around the patch, where WriteOnly alone would empty the file, and
    // creates a file that does not exist, which the "not a database" case relies on. The file is
    // closed on return, so the bytes are written before the database is opened.
    const auto overwrite = [](const QString& path, qint64 at, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(at);
        file.write(bytes);
    };
    const struct {
        const char* failure;
        std::function<Status(const QString& path)> run;
        const char* pt;
        const char* es;
        const char* code;
        const char* remedyPt = "";
        const char* remedyEs = "";
    } cases[]{
        {"read-only",
         [](const QString& path) {
             Database database = must(Database::create(path));
             must(database.execute("CREATE TABLE t (x)"));
             // A setting of the connection holds for the one operation that makes it.
             return database.transaction([&] {
                 // SQLite then refuses writes with code 8 although the file itself stays writable,
                 // so the case does not depend on file permissions.
                 must(database.execute("PRAGMA query_only = 1"));
                 return semChave(database.insert("t", {{"x", 1}}));
             });
         },
         "somente para leitura", "solo de lectura", "SQLite 8", "Dê ao usuário permissão de gravação",
         "Dé al usuario permiso de grabación"},
        // Another program holds the file: the user can close it and try again.
        {"in use",
         [](const QString& path) {
             Database database = must(Database::create(path));
             must(database.execute("CREATE TABLE t (x)"));
             Database other = must(Database::open(path));
             // The first connection has written and its transaction is still open, so it holds the
             // write lock while the second one tries. The inner error is also the result of the
             // outer body.
             return database.transaction([&] {
                 must(database.insert("t", {{"x", 1}}));
                 return other.transaction([&] {
                     // With no timeout the second connection gives up at once with code 5 and does
                     // not wait for a lock that this same thread holds.
                     must(other.execute("PRAGMA busy_timeout = 0"));
                     return semChave(other.insert("t", {{"x", 2}}));
                 });
             });
         },
         "O Banco de Dados está em uso por outro programa.",
         "El Banco de Datos está en uso por otro programa.", "SQLite 5",
         "Feche o outro programa, ou a outra janela deste, e tente outra vez.",
         "Cierre el otro programa, o la otra ventana de este, e intente otra vez."},
        {"full",
         [](const QString& path) {
             Database database = must(Database::create(path));
             must(database.execute("CREATE TABLE t (x)"));
             return database.transaction([&] {
                 // The schema and the empty table already take two pages. With pages of 4096 bytes
                 // the value of 65536 needs about 16 more, so the insert fails with code 13
                 // without filling a disk.
                 must(database.execute("PRAGMA max_page_count = 2"));
                 return semChave(database.insert("t", {{"x", QByteArray(64 * 1024, 'x')}}));
             });
         },
         "disco está cheio", "disco está lleno", "SQLite 13", "Libere espaço no disco",
         "Libere espacio en el disco"},
        {"damaged",
         [&](const QString& path) {
             {
                 // The inner scope closes the connection before the bytes are changed. The 50 rows
                 // of 500 bytes, some 25000 in all, spread the table over several pages.
                 Database database = must(Database::create(path));
                 must(database.execute("CREATE TABLE t (x)"));
                 for (int i = 0; i < 50; ++i)
                     must(database.insert("t", {{"x", QByteArray(500, 'x')}}));
             }
             // Page 1, with the file header and the schema, stays whole, so the file still opens
             // and the table is found. The offset of 8 leaves the start of the page's own header
             // and spoils the pointers that follow it.
             overwrite(path, 4096 + 8, QByteArray(64, '\xff')); // the table's first page
             return must(Database::open(path)).forEach("t", [](const Row&) {});
         },
         "está danificado", "está dañado", "SQLite 11", "Ponha no lugar dele o Banco de Dados do programa",
         "Ponga en su lugar el Banco de Datos del programa"},
        {"not a database",
         [&](const QString& path) {
             // No file exists yet, so this makes one of plain text. Opening it must still succeed:
             // SQLite looks at the header at the first access, and the error comes from the read.
             overwrite(path, 0, QByteArray(4096, 'x'));
             return must(Database::open(path)).forEach("t", [](const Row&) {});
         },
         "não é um Banco de Dados", "no es un Banco de Datos", "SQLite 26",
         "Ponha no lugar dele o Banco de Dados do programa",
         "Ponga en su lugar el Banco de Datos del programa"},
        {"a failure of no known cause",
         [](const QString& path) { return must(Database::create(path)).execute("SELECT x FROM"); }, "", "",
         "SQLite 1"},
    };
    for (const auto& c : cases) {
        // Each case has a file of its own, so that damage or a lock in one cannot reach the next.
        const QString path = root.filePath(QString(c.failure) + ".sqlite");
        const Status status = c.run(path);
        ASSERT_FALSE(status) << c.failure;
        for (const auto& [idioma, message, cause, remedy] :
             {std::tuple{Idioma::Portugues, "Erro ao acessar o Banco de Dados.", c.pt, c.remedyPt},
              std::tuple{Idioma::Espanhol, "Error al acceder al Banco de Datos.", c.es, c.remedyEs}}) {
            const QString text = status.error().text(idioma);
            EXPECT_TRUE(text.startsWith(message)) << text.toStdString();
            EXPECT_TRUE(text.contains(cause)) << text.toStdString();
            EXPECT_TRUE(text.contains(remedy)) << text.toStdString();
            EXPECT_TRUE(text.endsWith(c.code)) << text.toStdString();
            // The file is named, that the user knows which one to look at; a missing table names the table.
            if (QString(c.code).startsWith("SQLite")) {
                EXPECT_TRUE(text.contains("\n\n" + path + "\n" + c.code)) << text.toStdString();
            }
            // No English from the library may reach the user. The path is taken out first, as the
            // file of one case is itself called "not a database.sqlite"; remove changes the string
            // in place, hence the copy.
            EXPECT_FALSE(QString(text).remove(path).contains(
                QRegularExpression("database|disk|attempt|no such|syntax|near|input")))
                << text.toStdString();
        }
    }
}

TEST(DatabaseFailure, NamesTheFileAndWhatToDoWhereTheLibrarySaysNoCause)
{
    QTemporaryDir root;
    const QString banco = root.filePath("banco.sqlite");
    {
        // Closed at the end of the scope, before the cases open the file again. The row gets key 1
        // and a text in x, which the case of the field that is no number reports as "t (1): x".
        Database database = must(Database::create(banco));
        must(database.execute("CREATE TABLE t (x)"));
        must(database.insert("t", {{"x", "abc"}}));
    }
    const Texto naoAberto{"Não foi possível abrir o Banco de Dados.",
                          "No fue posible abrir el Banco de Datos."};
    const Texto falhou{"Erro ao acessar o Banco de Dados.", "Error al acceder al Banco de Datos."};
    const Texto recuperar{"Ponha no lugar dele o Banco de Dados do programa, ou mude o nome da pasta de "
                          "dados e abra o programa "
                          "de novo: ele cria outra com os dados de exemplo.",
                          "Ponga en su lugar el Banco de Datos del programa, o cambie el nombre de la "
                          "carpeta de datos y abra el "
                          "programa de nuevo: este crea otra con los datos de ejemplo."};
    // A new connection for each case, so that none starts from the state that an earlier failure
    // left.
    const auto aberto = [&] { return must(Database::open(banco)); };
    // The failures happen while this array is built, from top to bottom; the loop below only
    // renders the stored errors. One Error must therefore carry enough to give its text in either
    // language.
    const struct {
        const char* failure;
        Error error;
        Texto message;
        Texto cause;
        Texto remedy;
        QString detail;
    } cases[]{
        {"no file",
         Database::open(root.filePath("nada.sqlite")).error(),
         naoAberto,
         {"O arquivo do Banco de Dados não existe.", "El archivo del Banco de Datos no existe."},
         recuperar,
         root.filePath("nada.sqlite")},
        {"no folder",
         Database::open(root.filePath("nada/banco.sqlite")).error(),
         naoAberto,
         {"A pasta do Banco de Dados não existe.", "La carpeta del Banco de Datos no existe."},
         {"Abra o programa de novo: ele cria a pasta de dados com os dados de exemplo.",
          "Abra el programa de nuevo: este crea la carpeta de datos con los datos de ejemplo."},
         root.filePath("nada/banco.sqlite")},
        {"a folder",
         Database::open(root.path()).error(),
         naoAberto,
         {"O nome do Banco de Dados é de uma pasta, não de um arquivo.",
          "El nombre del Banco de Datos es de una carpeta, no de un archivo."},
         recuperar,
         root.path()},
        // The library would name the missing table in English; the table's own name is kept.
        {"no such table",
         aberto().forEach("CADASTRO USUARIO", [](const Row&) {}).error(),
         falhou,
         {"Falta no Banco de Dados uma tabela que o programa lê.",
          "Falta en el Banco de Datos una tabla que el programa lee."},
         recuperar,
         banco + "\nCADASTRO USUARIO"},
        {"a field that is no number",
         aberto().forEach("t", [](const Row& row) { (void)row.number("x"); }).error(),
         {"Um campo do Banco de Dados está ausente, vazio ou inválido.",
          "Un campo del Banco de Datos está ausente, vacío o no es válido."},
         {"", ""},
         {"Corrija o registro no editor da sua tabela, ou ponha no lugar do Banco de Dados o do programa.",
          "Corrija el registro en el editor de su tabla, o ponga en lugar del Banco de Datos el del "
          "programa."},
         banco + "\nt (1): x"},
        {"a row gone",
         aberto().remove("t", 99).error(),
         {"O registro não existe mais no Banco de Dados.", "El registro ya no existe en el Banco de Datos."},
         {"", ""},
         {"Outra janela ou outro programa o apagou: feche o editor e abra-o de novo para ver os registros "
          "que "
          "ficaram.",
          "Otra ventana u otro programa lo borró: cierre el editor y ábralo de nuevo para ver los registros "
          "que quedaron."},
         banco},
    };
    for (const auto& c : cases)
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
            // The cause and the remedy share a paragraph, with a space between them. Where a case
            // has no cause, as with the row gone, the remedy must start the paragraph with no
            // space before it.
            const QString cause = c.cause(idioma).isEmpty() ? QString() : c.cause(idioma) + " ";
            // The whole text is compared, so a change to a word, a blank line or the order of the
            // parts fails here.
            EXPECT_EQ(c.error.text(idioma),
                      c.message(idioma) + "\n\n" + cause + c.remedy(idioma) + "\n\n" + c.detail)
                << c.failure;
        }
}

} // namespace zirn::test

namespace zirn::test {

/// The operations of one command share one opening of the file, which is let go once the program waits for
/// the user again; after a failed operation it is let go at once, so that the next command, with no wait
/// between, finds the file that is in place by then (here another program's copy, put over the first).
TEST(DatabaseUse, AFailedCommandLetsTheFileGoAtOnce)
{
    const struct {
        const char* failure;
        std::function<Status(Database&)> command;
    } cases[]{
        {"a table the file lacks", [](Database& d) { return d.forEach("nada", [](const Row&) {}); }},
        {"a field that is no number",
         [](Database& d) { return d.forEach("t", [](const Row& row) { (void)row.number("nome"); }); }},
        {"a row gone", [](Database& d) { return d.remove("t", 99); }},
        {"a statement the library refuses",
         [](Database& d) { return d.execute("INSERT INTO t (y) VALUES (1)"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        // Made anew for each case, since the files in it are removed and renamed.
        QTemporaryDir root;
        const QString banco = root.filePath("banco.sqlite");
        const QString copia = root.filePath("copia.sqlite");
        // Both files have the same table and differ only in x, so the number read tells which file
        // is open: 1 for the first, 2 for the copy.
        for (const auto& [path, x] : {std::pair{banco, 1}, {copia, 2}}) {
            Database made = must(Database::create(path));
            must(made.execute("CREATE TABLE t (x, nome TEXT)"));
            must(made.insert("t", {{"x", x}, {"nome", "abc"}}));
        }
        Database database = must(Database::open(banco));
        const auto xs = [&database] {
            return database.read("t", [](const Row& row) { return row.number("x"); });
        };
        // This read leaves the file open, which the steps below depend on.
        ASSERT_EQ(must(xs()), std::vector{1.0});
        // QFile::rename does not replace an existing file, so the first one has to go before the
        // copy takes its name. On a POSIX system the open connection can still read the removed
        // file.
        ASSERT_TRUE(QFile::remove(banco));
        ASSERT_TRUE(QFile::rename(copia, banco));
        // Within the command, the opening is still the first file's.
        ASSERT_EQ(must(xs()), std::vector{1.0});
        EXPECT_FALSE(c.command(database));
        // No event loop runs between the failed command and this read, so only the failure itself
        // can have let the first file go.
        const Result<std::vector<double>> depois = xs();
        ASSERT_TRUE(depois) << depois.error().text(Idioma::Portugues).toStdString();
        // A result of 1 would mean that the removed file was still being read.
        EXPECT_EQ(*depois, std::vector{2.0});
    }
}

} // namespace zirn::test
