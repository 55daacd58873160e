/*
 * Checks, in temporary directories, how Folders resolves data file names against the disk and when
 * it installs the sample.
 */
#include "base/line_file.h"
#include "support/sample_data.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zirn::test {

TEST(Folders, NamesAreFoundInAnyCaseAndStayInside)
{
    const QTemporaryDir root;
    QDir(root.path()).mkpath("bombav5/0Geral");
    must(writeLines(root.filePath("bombav5/0Geral/Logo_P.JPG"), {}));
    const Folders folders(root.path());

    EXPECT_EQ(folders.dataFile("0GERAL\\logo_p.jpg"), root.filePath("bombav5/0Geral/Logo_P.JPG"));
    // New.txt does not exist: its folder still takes the case found on disk, while the missing
    // name stays as asked.
    EXPECT_EQ(folders.dataFile("/0GERAL/New.txt"), root.filePath("bombav5/0Geral/New.txt"));
    // The two ".." climb from 0Geral past bombav5, so the name leaves the data folder and yields
    // an empty path.
    EXPECT_EQ(folders.dataFile("0GERAL\\..\\..\\secret"), "");
}

TEST(Folders, TheSampleIsCopiedOnlyWhereThereIsNoDataFolder)
{
    const QTemporaryDir root;
    QDir(root.path()).mkpath("sample/sub");
    must(writeLines(root.filePath("sample/sub/a.txt"), {"a"}));
    const Folders folders(root.filePath("work"));

    must(folders.install(root.filePath("sample")));
    EXPECT_EQ(QDir(folders.pastaTrabalho()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"BombaV5"});
    // With this file gone, a second copy would show by bringing it back.
    ASSERT_TRUE(QFile::remove(folders.dataFile("sub/a.txt")));

    must(folders.install(root.filePath("sample")));
    EXPECT_FALSE(isReadableFile(folders.dataFile("sub/a.txt")));
}

} // namespace zirn::test
