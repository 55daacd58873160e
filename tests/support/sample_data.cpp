/*
 * Lays out a temporary working folder for a test, opens its database, and keeps one catalogue
 * loaded for the whole run.
 */
#include "support/sample_data.h"

#include <QDir>

namespace zirn::test {

namespace {

Folders layOut(const QString& root)
{
    const Folders folders(root);
    const QDir data(folders.pastaDados());
    data.mkpath("parede");
    for (const QFileInfo& entry :
         QDir(builtSampleFolder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // "parede" is skipped here because its pictures are copied one by one below.
        if (entry.isFile())
            QFile::copy(entry.filePath(), data.filePath(entry.fileName()));
        else if (entry.fileName() != "parede")
            QFile::link(entry.filePath(), data.filePath(entry.fileName()));
    }
    for (const QFileInfo& picture : QDir(builtSampleFolder() + "/parede").entryInfoList(QDir::Files))
        QFile::copy(picture.filePath(), data.filePath("parede/" + picture.fileName()));
    return folders;
}

} // namespace

QString builtSampleFolder()
{
    return SAMPLE_DATA;
}

QString sourceFolder()
{
    return SOURCE_DIR;
}

const Catalogo& sampleCatalogue()
{
    // The temporary folder is deleted when this statement ends; the catalogue outlives it.
    static const Catalogo catalogo = must(carregarTabelas(SampleData().database));
    return catalogo;
}

// Member order matters: the root comes before the folders, which databasePath() reads.
SampleData::SampleData() : folders(layOut(m_root.path())), database(must(Database::open(databasePath()))) {}

} // namespace zirn::test
