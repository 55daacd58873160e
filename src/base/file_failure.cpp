#include "base/file_failure.h"

#include <QFileInfo>

#include <cerrno>

namespace zirn {

namespace {

constexpr Texto pastaAusente{"A pasta do arquivo não existe.", "La carpeta del archivo no existe."};
constexpr Texto arquivoNoCaminho{"Há um arquivo no lugar de uma das pastas do caminho.",
                                 "Hay un archivo en el lugar de una de las carpetas de la ruta."};
constexpr Texto ehPasta{"O nome é de uma pasta, não de um arquivo.",
                        "El nombre es de una carpeta, no de un archivo."};
constexpr Texto arquivoAusente{"O arquivo não existe.", "El archivo no existe."};
constexpr Texto semLeitura{"O usuário não tem permissão para ler o arquivo.",
                           "El usuario no tiene permiso para leer el archivo."};
constexpr Texto arquivoSomenteLeitura{"O arquivo é somente para leitura.", "El archivo es solo de lectura."};
constexpr Texto pastaSomenteLeitura{
    "A pasta não permite gravação: é somente para leitura ou o usuário não tem permissão.",
    "La carpeta no permite grabación: es solo de lectura o el usuario no tiene permiso."};

/// The error numbers that tell the cause whatever the path looks like.
constexpr struct {
    int value;
    const char* name;
    Texto cause;
} causas[]{
    {ENOSPC, "ENOSPC", {"O disco está cheio.", "El disco está lleno."}},
    {EDQUOT, "EDQUOT", {"O disco está cheio.", "El disco está lleno."}},
    {EFBIG,
     "EFBIG",
     {"O arquivo excede o tamanho que o disco ou o sistema permite.",
      "El archivo excede el tamaño que el disco o el sistema permite."}},
    {EROFS, "EROFS", {"O disco é somente para leitura.", "El disco es solo de lectura."}},
    {EIO,
     "EIO",
     {"Houve uma falha de leitura ou gravação no disco.",
      "Hubo una falla de lectura o grabación en el disco."}},
    {ENAMETOOLONG,
     "ENAMETOOLONG",
     {"O nome do arquivo é longo demais.", "El nombre del archivo es demasiado largo."}},
    {EBUSY,
     "EBUSY",
     {"O arquivo está em uso por outro programa.", "El archivo está en uso por otro programa."}},
};

constexpr struct {
    int value;
    const char* name;
} nomes[]{{EACCES, "EACCES"}, {EPERM, "EPERM"}, {ENOENT, "ENOENT"}, {ENOTDIR, "ENOTDIR"}, {EISDIR, "EISDIR"}};

QString nameOf(int systemError)
{
    for (const auto& causa : causas)
        if (causa.value == systemError)
            return causa.name;
    for (const auto& nome : nomes)
        if (nome.value == systemError)
            return nome.name;
    return QString("errno %1").arg(systemError);
}

bool deniedBySystem(int systemError)
{
    return systemError == EACCES || systemError == EPERM;
}

/// The nearest of `path` and the folders above it that exists.
QFileInfo nearestExisting(const QString& path)
{
    QFileInfo info(path);
    while (!info.exists() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
        info = QFileInfo(info.absolutePath());
    return info;
}

/// Why `folder`, which is not a folder, cannot hold a file: it is missing, or a file stands on its path.
Texto missingFolder(const QString& folder)
{
    return nearestExisting(folder).isDir() ? pastaAusente : arquivoNoCaminho;
}

std::optional<Texto> stateCause(const QFileInfo& file, FileAccess access)
{
    const QFileInfo folder(file.absolutePath());
    switch (access) {
    case FileAccess::Read:
        if (file.isDir())
            return ehPasta;
        if (!file.exists())
            return folder.isDir() ? arquivoAusente : missingFolder(folder.filePath());
        return file.isReadable() ? std::nullopt : std::optional(semLeitura);
    case FileAccess::Write:
        if (file.isDir())
            return ehPasta;
        if (!folder.isDir())
            return missingFolder(folder.filePath());
        if (file.exists() && !file.isWritable())
            return arquivoSomenteLeitura;
        return folder.isWritable() ? std::nullopt : std::optional(pastaSomenteLeitura);
    case FileAccess::Remove:
        if (!file.exists() && !file.isSymLink())
            return arquivoAusente;
        return folder.isWritable() ? std::nullopt : std::optional(pastaSomenteLeitura);
    case FileAccess::CreateFolder: {
        // The folders above it that are missing are made with it: the nearest one that exists must take them.
        const QFileInfo existing = nearestExisting(file.absoluteFilePath());
        if (!existing.isDir())
            return arquivoNoCaminho;
        return existing.isWritable() ? std::nullopt : std::optional(pastaSomenteLeitura);
    }
    }
    return std::nullopt;
}

} // namespace

Error fileFailure(Texto message, const QString& path, FileAccess access, int systemError)
{
    const auto withName = [&](std::optional<Texto> cause) {
        return Error{message, path + "\n" + nameOf(systemError), cause};
    };
    for (const auto& causa : causas)
        if (causa.value == systemError)
            return withName(causa.cause);
    if (const std::optional<Texto> cause = stateCause(QFileInfo(path), access))
        return Error{message, path, cause};
    if (deniedBySystem(systemError))
        return withName(access == FileAccess::Read ? semLeitura : pastaSomenteLeitura);
    return systemError == 0 ? Error{message, path} : withName(std::nullopt);
}

} // namespace zirn
