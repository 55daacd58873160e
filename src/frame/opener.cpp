#include "frame/opener.h"

#include "base/line_file.h"
#include "frame/icons.h"
#include "frame/messages.h"
#include "frame/texts.h"
#include "frame/viewer.h"
#include "frame/widgets.h"

#include <QRadioButton>

namespace zirn {

namespace {

constexpr Texto arquivoAusente{"Arquivo não encontrado.", "Archivo no encontrado."};
constexpr Texto programaAusente{"Este programa não está instalado ou não pôde ser iniciado.",
                                "Este programa no está instalado o no pudo ser iniciado."};
constexpr Texto semNavegador{"Não foi possível abrir o navegador. O endereço é:",
                             "No fue posible abrir el navegador. La dirección es:"};

constexpr Texto desejaInstalar{"Para acessar informações do Catálogo 5.0 é necessário instalar o programa "
                               "Adobe Acrobat Reader. Deseja instalar?",
                               "Para accesar informaciones del Catálogo 5.0 es necesario instalar el "
                               "programa Adobe Acrobat Reader. Desea instalar?"};
constexpr Texto tituloInstalar{"Aviso de Instalação", "Aviso de Instalación"};

constexpr auto instaladorLeitor = "Aplicativos/AdbeRdr812_pt_BR.exe";
constexpr auto calculadora = "calc.exe";

void showReaderInstaller(QWidget* parent, const EstadoPrograma& estado)
{
    Dialog dialog("INSTALAR_ADOBE", parent);
    auto* option = new QRadioButton("Adobe Acrobat Reader 8.0 (21.800 kb)");
    option->setObjectName("Adobe8");
    option->setChecked(true);
    const auto install = [&] {
        if (executarPrograma(&dialog, estado, instaladorLeitor))
            dialog.accept();
    };
    dialog.setLayout(
        column({heading("Instalar Adobe Acrobat Reader", "Label1"),
                row({iconLabel(Icon::Document, 48, "Image1"), {group({}, column({option}), "SSPanel1"), 1}}),
                row({spare, button("cmdInstalar", "&Instalar", install),
                     button("cmdCancelar", words::cancelar(estado.idioma), [&] { dialog.reject(); })})}));
    dialog.exec();
}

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

    if (isPdfFile(path))
        perguntarInstalarAcrobat(parent, estado);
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

void perguntarInstalarAcrobat(QWidget* parent, const EstadoPrograma& estado)
{
    if (isReadableFile(estado.folders.dataFile(instaladorLeitor)) && !estado.desktop.hasPdfReader() &&
        askYesNo(parent, tituloInstalar(estado.idioma), desejaInstalar(estado.idioma)))
        showReaderInstaller(parent, estado);
}

void abrirCalculadora(QWidget* parent, const EstadoPrograma& estado)
{
    const QString path = estado.folders.dataFile(calculadora);
    if (!(isReadableFile(path) && estado.desktop.start(path)) && !estado.desktop.startCalculator())
        showError(parent, estado.idioma, {programaAusente, path});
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
