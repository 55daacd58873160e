/*
 * Runs importJetFile on a real Jet file and on damaged bytes, then checks what it leaves on disk.
 * SetUp reads the sample into memory, import writes the bytes it is given into the test's own
 * temporary directory and converts them, and the tests read the resulting database or list the
 * directory.
 */
#include "base/line_file.h"
#include "platform/jet_import.h"
#include "support/sample_data.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zirn::test {

struct JetImport : ::testing::Test {
    void SetUp() override
    {
        // It lies beside the repository, which may be a worktree further down.
        QDir folder(sourceFolder());
        QFile file;
        // At the file system's root cdUp fails and ends the search; the open below then fails too,
        // and the test is skipped.
        do
            file.setFileName(folder.filePath("../shared/data/jet4-small.mdb"));
        while (!file.exists() && folder.cdUp());
        if (!file.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "no Jet file to test with: " << file.fileName();
        intact = file.readAll();
    }

    Status import(const QByteArray& bytes)
    {
        must(writeFile(root.filePath("in.mdb"), bytes));
        return importJetFile(root.filePath("in.mdb"), root.filePath("out.sqlite"),
                             [](Database&) { return Status(); });
    }

    QByteArray intact;
    QTemporaryDir root;
};

TEST_F(JetImport, KeepsOrderAccentsNullsAndNumberTypes)
{
    must(import(intact));
    const Database database = must(Database::open(root.filePath("out.sqlite")));

    const auto saidas = database.read("Tabela8 - Fator de Multisaidas(F)",
                                      [](const Row& row) { return row.integer("Numero de saidas"); });
    // Neither sorted nor reversed, so any reordering of the rows would show.
    EXPECT_EQ(must(saidas), (std::vector{3, 1, 2}));

    const auto rows = must(database.read("Tipos de Campo é Ação", [](const Row& row) {
        return QVariantList{row.value("Altura_Máxima_Sucção"), row.value("POTENCIA-CV"), row.value("Codigo"),
                            row.value("OBS")};
    }));
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_TRUE(rows[0] == (QVariantList{7.5, "1,5", 100000, "Sucção afogada"}));
    EXPECT_TRUE(std::ranges::all_of(rows[1], &QVariant::isNull));
    // Zero and empty text must stay distinct from the nulls of the row before.
    EXPECT_TRUE(std::ranges::none_of(rows[2], &QVariant::isNull));
    EXPECT_TRUE(rows[2] == (QVariantList{0, "", -1, ""}));
}

TEST_F(JetImport, ADamagedFileLeavesNoDatabase)
{
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray(20000, 'x'), intact.left(5000), intact.left(intact.size() / 2)}) {
        EXPECT_FALSE(import(bytes)) << bytes.size();
        // All passes share one directory, so a partial out.sqlite or side file would show here.
        EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"in.mdb"});
    }
}

} // namespace zirn::test
