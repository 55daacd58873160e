// A damaged catalogue database: cut short, overwritten, without a table or a column. The program says so in
// the user's language, keeps running where it can, and leaves the file as it found it.

#include "app/running_program.h"
#include "base/line_file.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "support/program.h"
#include "support/user.h"

#include <gtest/gtest.h>

#include <random>

namespace zirn::test {

namespace {

using DamagedDatabase = RunningProgram;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void execute(const QString& path, const QString& sql)
{
    Database database = must(Database::open(path));
    must(database.execute(sql));
}

} // namespace

TEST_F(DamagedDatabase, StopsTheStartWithAMessageInTheStoredLanguageAndLeavesTheFileAlone)
{
    ASSERT_TRUE(start());
    aplicacao.reset();
    const QString path = folders.dataFile("COEF_ABC.sqlite");
    const QByteArray whole = contents(path);
    std::mt19937 random(7);
    QByteArray noise(whole.size(), 0);
    for (char& byte : noise)
        byte = static_cast<char>(random());

    const struct {
        const char* damage;
        std::function<void()> apply;
        const char* language; ///< as stored in the working folder
        const char* message;
    } cases[]{
        {"cut in half", [&] { overwrite(path, whole.left(whole.size() / 2)); }, "1",
         "Erro ao acessar o Banco de Dados.\n\nO arquivo do Banco de Dados está danificado.\n\nSQLite 11"},
        {"random bytes", [&] { overwrite(path, noise); }, "3",
         "Error al acceder al Banco de Datos.\n\nEl archivo no es un Banco de Datos.\n\nSQLite 26"},
        {"empty", [&] { overwrite(path, {}); }, "1", "Erro ao acessar o Banco de Dados."},
        {"no pump table", [&] { execute(path, R"(DROP TABLE "TABELA NOVOS COEFICIENTES")"); }, "3",
         "Error al acceder al Banco de Datos."},
        {"a column renamed",
         [&] {
             execute(
                 path,
                 R"(ALTER TABLE "TIPO AGUA X FAMILIA BOMBAS NORMAL" RENAME COLUMN "Tipo_AguaE" TO "Outro")");
         },
         "1", "Um campo do Banco de Dados está ausente, vazio ou inválido."},
    };
    for (const auto& c : cases) {
        overwrite(path, whole);
        c.apply();
        const QByteArray damaged = contents(path);
        must(writeLines(this->path("IDIKVOR5.txt"), {c.language}));
        dialogs.expectMessage(c.message);
        EXPECT_FALSE(start()) << c.damage;
        EXPECT_TRUE(dialogs.allSeen()) << c.damage;
        aplicacao.reset();
        EXPECT_EQ(contents(path), damaged) << c.damage;
    }
}

TEST_F(DamagedDatabase, TheCityRegisterOverAFileThatIsNoDatabaseSaysSoOnceAndThenOpens)
{
    ASSERT_TRUE(start());
    trigger(principal(), "mnuSelecao");
    QWidget& selecao = window("SelecaoSR");
    turnTabsTo(selecao, "Cadastrar");
    overwrite(folders.dataFile("COEF_ABC.sqlite"), QByteArray(4096, 'x'));
    // From the main window's menu and from the selection window's button alike: one message, then the
    // register, whose cancel leaves nothing more to say.
    for (const std::function<void()>& abrir : std::initializer_list<std::function<void()>>{
             [&] { trigger(principal(), "mnuLocal"); }, [&] { click(selecao, "Cadastrar"); }}) {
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
        must(program.database.execute(R"(DROP TABLE "Tabela ASPERSORES")"));
        must(program.database.execute(
            R"(ALTER TABLE "TABELA DE TUBOS GOTEJADORES" RENAME COLUMN "Modelo" TO "Outro")"));
        const QString message = idioma == Idioma::Portugues ? "Erro ao acessar o Banco de Dados."
                                                            : "Error al acceder al Banco de Datos.";
        Dialogs dialogs;
        dialogs.expectMessage(message);
        irrigation::aspersao::Irrigacao aspersao(program.estado, irrigation::Sistema::Aspersao);
        dialogs.expectMessage(idioma == Idioma::Portugues
                                  ? "Um campo do Banco de Dados está ausente, vazio ou inválido."
                                  : "Un campo del Banco de Datos está ausente, vacío o no es válido.");
        irrigation::gotejo::Gotejo gotejo(program.estado);
        EXPECT_TRUE(dialogs.allSeen());
    }
}

} // namespace zirn::test
