/*
 * Locates the user's working folder and the data folder inside it, and fills the latter from a
 * sample when it does not exist yet. Relative names go through one resolver that matches each part
 * against what is on disk, ignoring case where the exact spelling is absent. The data folder's own
 * path is resolved that way too, on every call, so a folder spelled differently is found and not
 * installed again.
 */
#include "platform/folders.h"

#include "base/file_failure.h"
#include "base/line_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace zirn {

namespace {

constexpr auto dataFolderName = "BombaV5";

constexpr Texto pastaNaoCriada{"Não foi possível criar a pasta.", "No fue posible crear la carpeta."};
constexpr Texto naoCopiado{"Não foi possível copiar o arquivo.", "No fue posible copiar el archivo."};

QString entryNamed(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + '/' + name))
        return name;
    // Hidden entries are not listed, so they match only by exact spelling. With no match the name
    // comes back as asked, which lets a caller build the path of a file yet to be created.
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

/// Copies one file of the tree, without syncing it: the tree is synced once, whole, before it takes its name.
bool copyUnsynced(const QString& source, const QString& target)
{
    QFile from(source);
    QFile to(target);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    constexpr qint64 chunk = 1 << 16; // bytes
    QByteArray buffer(chunk, Qt::Uninitialized);
    // Zero ends the file and a negative count is a read error; a short write also counts as
    // failure.
    for (qint64 read; (read = from.read(buffer.data(), chunk)) != 0;)
        if (read < 0 || to.write(buffer.constData(), read) != read)
            return false;
    // Flushing here brings a late write error into the result, where the destructor would lose it.
    return to.flush();
}

// Folders are made only as files need them, so empty ones are not reproduced. A source that yields
// no files leaves `to` unmade, and opening it for the sync then fails.
Status copyTree(const QDir& from, const QDir& to)
{
    QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to.filePath(from.relativeFilePath(source));
        // Cleared so that a failure that sets no errno is not reported with the code of some
        // earlier call.
        errno = 0;
        if (!to.mkpath(QFileInfo(target).path()))
            return fileFailure(naoCopiado, QFileInfo(target).path(), FileAccess::CreateFolder, errno);
        // The source may be a read-only installation; the copy is the user's to change.
        errno = 0;
        if (!copyUnsynced(source, target) ||
            !QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner))
            return fileFailure(naoCopiado, target, FileAccess::Write, errno);
    }
    // One sync of the file system that holds the copy, in place of one a file: on a slow disk a first start
    // would otherwise wait for some five hundred of them.
    errno = 0;
    const int folder = ::open(QFile::encodeName(to.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && ::syncfs(folder) == 0;
    // Saved before close, which may overwrite errno.
    const int syncError = errno;
    if (folder >= 0)
        ::close(folder);
    if (!synced)
        return fileFailure(naoCopiado, to.path(), FileAccess::Write, syncError);
    return {};
}

} // namespace

// Made absolute once, so that a later change of the current directory does not move the folder.
Folders::Folders(const QString& pastaTrabalho) : m_pastaTrabalho(QDir(pastaTrabalho).absolutePath()) {}

Folders Folders::ofUser()
{
    // A variable set to nothing counts as unset.
    const QString chosen = qEnvironmentVariable("VARNHOLT_PASTA");
    if (!chosen.isEmpty())
        return Folders(chosen);
    return Folders(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Varnholt5");
}

QString Folders::pastaDados() const
{
    return workingFile(dataFolderName);
}

QString Folders::workingFile(const QString& relative) const
{
    return resolvePath(m_pastaTrabalho, relative);
}

QString Folders::dataFile(const QString& relative) const
{
    return resolvePath(pastaDados(), relative);
}

Status Folders::install(const QString& sample) const
{
    errno = 0;
    if (!QDir().mkpath(m_pastaTrabalho))
        return fileFailure(pastaNaoCriada, m_pastaTrabalho, FileAccess::CreateFolder, errno);
    // An existing data folder is left untouched and a missing sample is no error, so calling this
    // again is harmless to the data.
    if (QFileInfo::exists(pastaDados()) || !QFileInfo(sample).isDir())
        return {};

    // Copied under another name first: an interrupted copy must not pass for a data folder.
    errno = 0;
    // Staged beside its destination, so that the rename stays within one file system. The
    // destructor removes the staging folder on every return; after a successful rename the copy
    // has already left it.
    const QTemporaryDir staging(pastaDados() + "-XXXXXX");
    if (!staging.isValid())
        return fileFailure(pastaNaoCriada, pastaDados(), FileAccess::CreateFolder, errno);
    const QString copy = staging.filePath(dataFolderName);
    if (Status copied = copyTree(QDir(sample), QDir(copy)); !copied)
        return copied;
    errno = 0;
    if (!QDir().rename(copy, pastaDados()))
        return fileFailure(pastaNaoCriada, pastaDados(), FileAccess::CreateFolder, errno);
    return {};
}

QString resolvePath(const QString& folder, const QString& relative)
{
    // With "Sub\A.txt" and a folder /d that holds "sub", which holds "a.txt", the result is
    // /d/sub/a.txt. A leading slash is dropped, so "/x" also lands under `folder`, and an empty
    // name gives `folder` itself. A part that is ".." or contains a null character makes the whole
    // result empty, which callers must expect.
    QString path = folder;
    for (const QString& name : QString(relative).replace('\\', '/').split('/', Qt::SkipEmptyParts)) {
        if (name == ".." || name.contains(QChar(0)))
            return {};
        path += '/' + entryNamed(path, name);
    }
    return path;
}

bool isBareFileName(const QString& name)
{
    // Both separators are refused because `resolvePath` splits at either.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}

bool isReadableFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isReadable();
}

Status copyFile(const QString& from, const QString& to)
{
    QFile source(from);
    errno = 0;
    const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    // The error is tested, not the bytes, since an empty file is a valid source. A failed read
    // returns before `to` is touched.
    if (source.error() != QFile::NoError)
        return fileFailure(naoCopiado, from, FileAccess::Read, errno);
    return writeFile(to, bytes);
}

QString sampleDataFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    if (program.exists(dataFolderName))
        return program.filePath(dataFolderName);
    // From /usr/bin this gives /usr/share/ZIRN_08/BombaV5. Its existence is not checked here;
    // `Folders::install` accepts a sample that is absent.
    return QDir::cleanPath(program.filePath(QString("../share/ZIRN_08/") + dataFolderName));
}

} // namespace zirn
