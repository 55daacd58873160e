#include "frame/opener.h"

#include "base/line_file.h"
#include "frame/messages.h"
#include "frame/viewer.h"

namespace zirn {

namespace {

constexpr Texto arquivoAusente{"Arquivo não encontrado.", "Archivo no encontrado."};
constexpr Texto programaAusente{"Este programa não está instalado ou não pôde ser iniciado.",
                                "Este programa no está instalado o no pudo ser iniciado."};
constexpr Texto semNavegador{"Não foi possível abrir o navegador. O endereço é:",
                             "No fue posible abrir el navegador. La dirección es:"};

/// The shortcut only records the last target, so a failure to write it does not stop the opening.
void writeShortcut(const Folders& folders, const QString& target)
{
    (void)writeLines(folders.workingFile("TEMP.URL"), {"[InternetShortcut]", "URL=" + target});
}

} // namespace

void abrirPaginaWeb(QWidget* parent, const EstadoPrograma& estado, const QString& pagina)
{
    abrirArquivo(parent, estado, estado.folders.dataFile(pagina));
}

void abrirArquivo(QWidget* parent, const EstadoPrograma& estado, const QString& path)
{
    if (!isReadableFile(path))
        return showError(parent, estado.idioma, {arquivoAusente, path});
    writeShortcut(estado.folders, path);

    const bool isText = path.endsWith(".txt", Qt::CaseInsensitive);
    const bool desktopCan =
        isPdfFile(path) ? estado.desktop.hasPdfReader() : !isText && estado.desktop.hasBrowser();
    if (!desktopCan || !estado.desktop.open(QUrl::fromLocalFile(path)))
        showInViewer(parent, estado.idioma, path);
}

void abrirEnderecoWeb(QWidget* parent, const EstadoPrograma& estado)
{
    const QString& address = estado.settings.enderecoWeb;
    writeShortcut(estado.folders, address);
    if (!estado.desktop.hasBrowser() || !estado.desktop.open(QUrl::fromUserInput(address)))
        showError(parent, estado.idioma, {semNavegador, address});
}

bool executarPrograma(QWidget* parent, const EstadoPrograma& estado, const QString& relative)
{
    const QString path = estado.folders.dataFile(relative);
    const bool started = isReadableFile(path) && estado.desktop.start(path);
    if (!started)
        showError(parent, estado.idioma, {programaAusente, path});
    return started;
}

void executarDemo(QWidget* parent, const EstadoPrograma& estado, Texto film)
{
    executarPrograma(parent, estado, "Demo/" + film(estado.idioma));
}

} // namespace zirn
