#include "base/file_failure.h"

#include <QFileInfo>

#include <cerrno>

namespace zirn {

namespace {

/// A cause that the state of the path tells, and what the user can do about it.
struct Causa {
    Texto cause;
    std::optional<Texto> remedy;
};

constexpr Causa pastaAusente{{"A pasta do arquivo não existe.", "La carpeta del archivo no existe."},
                             Texto{"Confira o caminho, ou escolha uma pasta que exista.",
                                   "Revise la ruta, o elija una carpeta que exista."}};
constexpr Causa arquivoNoCaminho{
    {"Há um arquivo no lugar de uma das pastas do caminho.",
     "Hay un archivo en el lugar de una de las carpetas de la ruta."},
    Texto{"Confira o caminho, ou escolha outra pasta.", "Revise la ruta, o elija otra carpeta."}};
constexpr Causa ehPasta{
    {"O nome é de uma pasta, não de um arquivo.", "El nombre es de una carpeta, no de un archivo."},
    Texto{"Escolha um arquivo, ou dê outro nome.", "Elija un archivo, o dé otro nombre."}};
constexpr Causa arquivoAusente{
    {"O arquivo não existe.", "El archivo no existe."},
    Texto{"Confira o nome e a pasta do arquivo.", "Revise el nombre y la carpeta del archivo."}};
constexpr Causa semLeitura{
    {"O usuário não tem permissão para ler o arquivo.", "El usuario no tiene permiso para leer el archivo."},
    Texto{"Dê ao usuário permissão de leitura no arquivo e tente outra vez.",
          "Dé al usuario permiso de lectura en el archivo e intente otra vez."}};
constexpr Causa arquivoSomenteLeitura{
    {"O arquivo é somente para leitura.", "El archivo es solo de lectura."},
    Texto{"Grave com outro nome, ou tire do arquivo a marca de somente leitura.",
          "Grabe con otro nombre, o quite del archivo la marca de solo lectura."}};
constexpr Causa pastaSomenteLeitura{
    {"A pasta não permite gravação: é somente para leitura ou o usuário não tem permissão.",
     "La carpeta no permite grabación: es solo de lectura o el usuario no tiene permiso."},
    Texto{"Use outra pasta, ou dê ao usuário permissão de gravação nela.",
          "Use otra carpeta, o dé al usuario permiso de grabación en ella."}};

/// A folder that exists and that the system, whatever it says of its rights, lets no file be made in.
constexpr Causa pastaSemArquivos{
    {"A pasta não aceita arquivos novos.", "La carpeta no acepta archivos nuevos."},
    Texto{"Use outra pasta.", "Use otra carpeta."}};
/// Where the system gave an error of no cause known here.
constexpr Causa semCausa{{"O sistema recusou a operação.", "El sistema rechazó la operación."}};

constexpr Causa discoCheio{
    {"O disco está cheio.", "El disco está lleno."},
    Texto{"Libere espaço no disco ou use outro disco.", "Libere espacio en el disco o use otro disco."}};

/// The error numbers that tell the cause whatever the path looks like, and what the user can do.
constexpr struct {
    int value;
    const char* name;
    Causa causa;
} causas[]{
    {ENOSPC, "ENOSPC", discoCheio},
    {EDQUOT, "EDQUOT", discoCheio},
    {EFBIG,
     "EFBIG",
     {{"O arquivo excede o tamanho que o disco ou o sistema permite.",
       "El archivo excede el tamaño que el disco o el sistema permite."},
      Texto{"Use um disco que aceite arquivos maiores.", "Use un disco que acepte archivos más grandes."}}},
    {EROFS,
     "EROFS",
     {{"O disco é somente para leitura.", "El disco es solo de lectura."},
      Texto{"Use outro disco.", "Use otro disco."}}},
    {EIO,
     "EIO",
     {{"Houve uma falha de leitura ou gravação no disco.",
       "Hubo una falla de lectura o grabación en el disco."},
      Texto{"Verifique o disco e tente outra vez.", "Verifique el disco e intente otra vez."}}},
    {ENAMETOOLONG,
     "ENAMETOOLONG",
     {{"O nome do arquivo é longo demais.", "El nombre del archivo es demasiado largo."},
      Texto{"Use um nome mais curto.", "Use un nombre más corto."}}},
    {EBUSY,
     "EBUSY",
     {{"O arquivo está em uso por outro programa.", "El archivo está en uso por otro programa."},
      Texto{"Feche o outro programa e tente outra vez.", "Cierre el otro programa e intente otra vez."}}},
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
Causa missingFolder(const QString& folder)
{
    return nearestExisting(folder).isDir() ? pastaAusente : arquivoNoCaminho;
}

std::optional<Causa> stateCause(const QFileInfo& file, FileAccess access)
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
    const auto withName = [&](const Causa& causa) {
        return Error{message, path + "\n" + nameOf(systemError), causa.cause, causa.remedy};
    };
    for (const auto& causa : causas)
        if (causa.value == systemError)
            return withName(causa.causa);
    if (const std::optional<Causa> causa = stateCause(QFileInfo(path), access))
        return Error{message, path, causa->cause, causa->remedy};
    if (deniedBySystem(systemError))
        return withName(access == FileAccess::Read ? semLeitura : pastaSomenteLeitura);
    // The folder is there and says it may be written, but the system makes nothing in it (a folder of the
    // system's own, such as /proc, or one of a disk of its own rules).
    if (systemError == ENOENT && access != FileAccess::Read)
        return withName(pastaSemArquivos);
    return systemError == 0 ? Error{message, path} : withName(semCausa);
}

} // namespace zirn
