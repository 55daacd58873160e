/*
 * Keeps three settings in files of one line each, all read through firstField() and written
 * through writeField(), which must agree on the quoting. A file that cannot be read gives an empty
 * field, from which each reader falls back to a default instead of failing. Only lerIdioma() can
 * return an error, when its missing file cannot be created.
 */
#include "app/working_files.h"

#include "base/line_file.h"
#include "base/numbers.h"

#include <QDir>

namespace zirn {

namespace {

constexpr auto arquivoIdioma = "IDIKVOR5.txt";
constexpr auto arquivoPapelParede = "Color5.txt";
constexpr auto arquivoCodigoServico = "IV324.DLL";
constexpr auto papelPadrao = "Papel_P0 (1024x768 pixel).jpg";

/// The first field of a file ends at a comma, unless it stands in double quotes.
QString firstField(const Result<QStringList>& lines)
{
    const QString line = lines ? lines->value(0).trimmed() : QString();
    // The line a,b gives a, while "a,b",c in quotes gives a,b.
    return line.startsWith('"') ? line.section('"', 1, 1) : line.section(',', 0, 0);
}

Status writeField(const QString& path, const QString& value)
{
    // Without quotes, reading would cut the value at its comma or trim its outer spaces.
    const bool needsQuotes = value.contains(',') || value != value.trimmed();
    return writeLines(path, {needsQuotes ? '"' + value + '"' : value});
}

} // namespace

Result<Idioma> lerIdioma(const Folders& folders)
{
    const QString path = folders.workingFile(arquivoIdioma);
    if (!QFileInfo::exists(path))
        if (const Status created = writeField(path, "1"); !created)
            return created.error();
    // Every value but the Spanish one counts as Portuguese, so a damaged file still gives a
    // language.
    const bool espanhol = leadingNumber(firstField(readLines(path))) == static_cast<int>(Idioma::Espanhol);
    return espanhol ? Idioma::Espanhol : Idioma::Portugues;
}

QString garantirPapelParede(const Folders& folders)
{
    QString name = firstField(readLines(folders.workingFile(arquivoPapelParede)));
    if (isBareFileName(name) && isReadableFile(folders.dataFile("parede/" + name)))
        return name;

    // The program can run without a background, so a repair that fails does not stop the start.
    const QString picture = folders.dataFile(QString("parede/") + papelPadrao);
    // mkpath() makes all missing folders above its target. The check of the data folder keeps it
    // from creating that folder too when it is not there.
    if (!isReadableFile(picture) && QDir(folders.pastaDados()).exists() &&
        QDir().mkpath(folders.dataFile("parede")))
        (void)copyFile(folders.dataFile(QString("0GERAL/") + papelPadrao), picture);
    (void)gravarPapelParede(folders, papelPadrao);
    // The default name is returned even when the copy or the write failed, so it does not prove
    // that the picture exists.
    return papelPadrao;
}

Status gravarPapelParede(const Folders& folders, const QString& name)
{
    return writeField(folders.workingFile(arquivoPapelParede), name);
}

QString lerCodigoServico(const Folders& folders)
{
    const QString path = folders.workingFile(arquivoCodigoServico);
    // The copy from the data folder is tried only while the working folder has no such file, so a
    // code saved later is not overwritten.
    if (!QFileInfo::exists(path))
        (void)copyFile(folders.dataFile(arquivoCodigoServico), path);
    return firstField(readLines(path));
}

Status gravarCodigoServico(const Folders& folders, const QString& codigo)
{
    return writeField(folders.workingFile(arquivoCodigoServico), codigo);
}

} // namespace zirn
