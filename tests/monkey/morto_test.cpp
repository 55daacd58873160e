// The program killed while it writes: a project file, a report and a catalogue table are each found as they
// were or as they were to become, never in between.

#include "base/line_file.h"
#include "editors/descricoes.h"
#include "reports/painting.h"
#include "reports/tabela_curvas.h"
#include "support/sample_data.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace zirn::test {

namespace {

/// MONKEY_KILLS overrides the number of kills of each test.
int kills()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("MONKEY_KILLS", &ok);
    return ok ? count : 25;
}

/// Runs `work` in a child process, which calls `done` after each whole step, and kills it with SIGKILL a
/// random moment after its first step. The child never returns to the test.
void killDuring(const std::function<void(const std::function<void()>& done)>& work, std::mt19937& random)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        try {
            work([out = pipe[1]] {
                const char step = 1;
                (void)!::write(out, &step, 1);
            });
        } catch (...) {
        }
        _exit(1);
    }
    ::close(pipe[1]);
    char step = 0;
    const bool stepped = ::read(pipe[0], &step, 1) == 1;
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe[0]);
    ASSERT_TRUE(stepped) << "the child ended before its first step";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

/// Writes one version and then the other, again and again, as the program saves.
void writeInTurn(const QString& path, const std::array<QByteArray, 2>& versions,
                 const std::function<void()>& done)
{
    for (int i = 0;; ++i) {
        if (!writeFile(path, versions[i % 2]))
            return;
        done();
    }
}

void expectOneOf(const QString& path, const std::array<QByteArray, 2>& versions, int kill)
{
    const QByteArray found = contents(path);
    EXPECT_TRUE(found == versions[0] || found == versions[1])
        << "after kill " << kill << ", " << path.toStdString() << " holds " << found.size()
        << " bytes, which are neither version (" << versions[0].size() << ", " << versions[1].size() << ")";
}

QByteArray curveTables(int points)
{
    DadosTabelaCurvas dados{.capa = true, .modelo = "BC-21 R 1/2", .frequencia = "60 Hz", .rotacao = "3500"};
    for (int i = 0; i < points; ++i)
        dados.pontos.push_back(
            {.vazao = 0.5 * i, .altura = 30 - 0.01 * i, .potencia = 2, .npsh = 1.5, .rendimento = 50});
    return must(pdfOf(tabelaCurvas(dados), "BC-21"));
}

/// Every row of the table in stored order, key aside.
QList<QStringList> rowsOf(const Database& database, const QString& table)
{
    const QStringList names = must(database.fieldNames(table));
    QList<QStringList> rows;
    must(database.forEach(table, [&](const Row& row) {
        QStringList values;
        for (const QString& name : names)
            if (!sameText(name, "ID"))
                values << row.value(name.toStdString()).toString();
        rows << values;
    }));
    return rows;
}

} // namespace

TEST(Killed, WhileSavingAProjectTheFileIsTheOldOrTheNewOneWhole)
{
    std::mt19937 random(1);
    const QTemporaryDir folder;
    for (const auto& [kind, extension] :
         {std::pair{"selecao", "sp5"}, {"aspersao", "ip5"}, {"gotejo", "gp5"}}) {
        // The same project in each language: two files of different lengths and lines.
        const QString seeds = sourceFolder() + "/fuzz/sementes/" + kind + '/';
        const std::array versions{encodeLines(must(readLines(seeds + "portugues"))),
                                  encodeLines(must(readLines(seeds + "espanhol")))};
        ASSERT_NE(versions[0], versions[1]);
        const QString path = folder.filePath(QString("projeto.") + extension);
        must(writeLines(path, decodeLines(versions[0])));
        for (int kill = 0; kill < kills(); ++kill) {
            killDuring([&](const auto& done) { writeInTurn(path, versions, done); }, random);
            expectOneOf(path, versions, kill);
        }
    }
}

TEST(Killed, WhileSavingAReportThePdfIsTheOldOrTheNewOneWhole)
{
    std::mt19937 random(2);
    const QTemporaryDir folder;
    const std::array versions{curveTables(900), curveTables(300)};
    const QString path = folder.filePath("tabela.pdf");
    must(writeFile(path, versions[0]));
    for (int kill = 0; kill < kills(); ++kill) {
        killDuring([&](const auto& done) { writeInTurn(path, versions, done); }, random);
        expectOneOf(path, versions, kill);
    }
}

TEST(Killed, WhileRestoringATableItHoldsTheOldOrTheFactoryRows)
{
    std::mt19937 random(3);
    const SampleData sample;
    const QString path = sample.path("catalogo.sqlite");
    ASSERT_TRUE(QFile::copy(sample.databasePath(), path));
    const QString table = "Tabela ASPERSORES";
    const QList<QStringList> factory = rowsOf(sample.database, table + " ORIGINAL");
    ASSERT_GT(factory.size(), 10);
    const auto& tabela = editores::descricao<Aspersor>();
    const Aspersor extra = must(tabela.carregar(sample.database)).front();
    constexpr int extraRows = 300;

    for (int kill = 0; kill < kills(); ++kill) {
        killDuring(
            [&](const auto& done) {
                Database database = must(Database::open(path));
                for (;;) {
                    // The restore that the editors' restore notice runs, then a user's rows in one go.
                    must(tabela.restaurar(database));
                    done();
                    must(database.transaction([&]() -> Status {
                        for (int i = 0; i < extraRows; ++i)
                            if (const auto written = tabela.inserir(database, extra); !written)
                                return written.error();
                        return {};
                    }));
                    done();
                }
            },
            random);
        // The next connection finds the killed one's journal and rolls its work back.
        const QList<QStringList> rows = rowsOf(must(Database::open(path)), table);
        EXPECT_TRUE(rows.size() == factory.size() || rows.size() == factory.size() + extraRows)
            << "after kill " << kill << " the table has " << rows.size() << " rows";
        EXPECT_EQ(rows.mid(0, factory.size()), factory) << "after kill " << kill;
        EXPECT_EQ(QSet(rows.begin() + factory.size(), rows.end()).size(),
                  rows.size() > factory.size() ? 1 : 0);
    }
}

} // namespace zirn::test
