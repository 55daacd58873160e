/*
 * Opens pages, documents, the web address and helper programs, and tells the user when that fails.
 * Names relative to the data folder become full paths through `dataFile`, and a file is checked
 * with `isReadableFile` before anything is done with it. Documents end in `mostrarArquivo`, which
 * chooses between the desktop and the program's viewer; programs are started through
 * `estado.desktop`. The reader's offer, `perguntarInstalarAcrobat`, has to come before
 * `mostrarDocumentos`, which never asks, so that one command makes the offer once. Nothing is
 * remembered between calls: what the desktop has is asked anew each time.
 */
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

constexpr Texto programaAusente{"Este programa não está instalado ou não pôde ser iniciado.",
                                "Este programa no está instalado o no pudo ser iniciado."};
constexpr Texto semNavegador{"Não foi possível abrir o navegador. O endereço é:",
                             "No fue posible abrir el navegador. La dirección es:"};

constexpr Texto desejaInstalar{"Para acessar informações do Catálogo 5.0 é necessário instalar o programa "
                               "Adobe Acrobat Reader. Deseja instalar?",
                               "Para accesar informaciones del Catálogo 5.0 es necesario instalar el "
                               "programa Adobe Acrobat Reader. Desea instalar?"};
constexpr Texto tituloInstalar{"Aviso de Instalação", "Aviso de Instalación"};
constexpr Texto leitorAusente{"Não foi possível iniciar o leitor de PDF.",
                              "No fue posible iniciar el lector de PDF."};

// These paths are relative to the data folder and mean nothing until `dataFile` has completed
// them.
constexpr auto instaladorLeitor = "Aplicativos/AdbeRdr812_pt_BR.exe";
constexpr auto instaladorConversor = "Aplicativos/Converter.exe";
constexpr auto instaladorImpressora = "Aplicativos/CuteWriter.exe";

constexpr Texto senhorUsuario{"Sr. Usuário", "Sr. Usuario"};
constexpr Texto precisaImpressora{
    "Para salvar o arquivo com extensão PDF é preciso instalar a impressora virtual CutePDF Writer.",
    "Para salvar el archivo con extensión PDF es preciso instalar la impresora virtual CutePDF Writer."};
constexpr Texto conversorInstalado{
    "O conversor foi instalado com sucesso. Para instalar a impressora virtual clique o botão 'Continue'.",
    "El conversor fue instalada con éxito. Para instalar la impresora virtual clique el botón 'Continue'."};
constexpr Texto conversorFalhou{
    "O conversor não foi instalado: a impressora virtual não pode ser instalada.",
    "El conversor no fue instalado: la impresora virtual no puede ser instalada."};

/// One step of the printer's installation: two lines over its buttons.
void showPrinterStep(Dialog& dialog, Idioma idioma, Texto line, QLayout* buttons)
{
    dialog.setWindowTitle(words::tituloPrograma(idioma));
    QLabel* second = label(line(idioma), "Linha_2");
    second->setWordWrap(true);
    dialog.setLayout(column({row({iconLabel(Icon::Print, 48, "Image1"),
                                  {column({label(senhorUsuario(idioma), "Linha_1"), second}), 1}}),
                             buttons}));
    dialog.setMinimumWidth(460);
    // Blocks until the dialog closes and hands no result back, so a caller that needs the answer
    // must catch it in its buttons' lambdas, as `agreed` does in `instalarImpressoraPDF`.
    dialog.exec();
}
constexpr auto calculadora = "calc.exe";

// True only when the installer was started: `install` accepts the dialog on that condition alone.
// After a failed start the error appears over this dialog, which stays open for another try or for
// cancelling. The lambdas hold references to locals, which is sound because `exec` returns before
// those go.
bool showReaderInstaller(QWidget* parent, const EstadoPrograma& estado)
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
    return dialog.exec() == QDialog::Accepted;
}

/// The shortcut only records the last target, so a failure to write it does not stop the opening.
void writeShortcut(const Folders& folders, const QString& target)
{
    (void)writeLines(folders.workingFile("TEMP.URL"), {"[InternetShortcut]", "URL=" + target});
}

/// A readable file, in the desktop's program for it, else in the program's viewer.
void mostrarArquivo(QWidget* parent, const EstadoPrograma& estado, const QString& path)
{
    writeShortcut(estado.folders, path);
    const bool isText = path.endsWith(".txt", Qt::CaseInsensitive);
    // A PDF needs a reader, any other file a browser, and text needs neither because it never goes
    // to the desktop: "notas.TXT" gives false here even with a browser present. The viewer below
    // serves both cases, a desktop that lacks the program and one whose `open` fails.
    const bool desktopCan =
        isPdfFile(path) ? estado.desktop.hasPdfReader() : !isText && estado.desktop.hasBrowser();
    if (!desktopCan || !estado.desktop.open(QUrl::fromLocalFile(path)))
        showInViewer(parent, estado.idioma, path);
}

/// Each readable document as `mostrarArquivo` shows it; each missing one is said.
void mostrarDocumentos(QWidget* parent, const EstadoPrograma& estado, const QStringList& documentos)
{
    // A missing document is told and passed over; the ones after it still open.
    for (const QString& documento : documentos) {
        if (!isReadableFile(documento))
            showError(parent, estado.idioma, {words::arquivoAusente, documento});
        else
            mostrarArquivo(parent, estado, documento);
    }
}

} // namespace

void abrirPaginaWeb(QWidget* parent, const EstadoPrograma& estado, const QString& pagina)
{
    abrirArquivo(parent, estado, estado.folders.dataFile(pagina));
}

void abrirArquivo(QWidget* parent, const EstadoPrograma& estado, const QString& path)
{
    if (!isReadableFile(path))
        return showError(parent, estado.idioma, {words::arquivoAusente, path});
    // A PDF takes the way through `abrirPdf` for the sake of the reader's offer; other files need
    // none.
    if (isPdfFile(path))
        return abrirPdf(parent, estado, {path});
    mostrarArquivo(parent, estado, path);
}

void abrirPdf(QWidget* parent, const EstadoPrograma& estado, const QStringList& documentos)
{
    // Asked before the list is looked at, so that the offer is also made when the reader alone is
    // wanted. With documents the answer is not needed: `mostrarArquivo` asks the desktop again
    // whether it has a reader.
    const bool instalando = perguntarInstalarAcrobat(parent, estado);
    if (documentos.isEmpty()) {
        // A reader whose installer has just started is on its way; any other failure is said.
        if (!instalando && !(estado.desktop.hasPdfReader() && estado.desktop.startPdfReader()))
            showError(parent, estado.idioma, {leitorAusente, {}});
        return;
    }
    mostrarDocumentos(parent, estado, documentos);
}

void abrirFolhaModelo(QWidget* parent, const EstadoPrograma& estado, const QString& pagina)
{
    // The answer is dropped, since the sheet is shown either way. Going on through `abrirPdf`
    // instead would repeat the question to a user who has just said no, because the reader would
    // still be absent.
    perguntarInstalarAcrobat(parent, estado);
    mostrarDocumentos(parent, estado, {estado.folders.dataFile(pagina)});
}

void abrirFolhaModelo(QWidget* parent, const EstadoPrograma& estado, const std::optional<QString>& pagina,
                      const Texto& titulo, const Texto& semFolha)
{
    // The other overload makes the offer itself, so this test must stay ahead of the offer below;
    // the other way round, a model with a sheet would be asked about twice.
    if (pagina)
        return abrirFolhaModelo(parent, estado, *pagina);
    perguntarInstalarAcrobat(parent, estado);
    inform(parent, titulo(estado.idioma), semFolha(estado.idioma));
}

void abrirEnderecoWeb(QWidget* parent, const EstadoPrograma& estado)
{
    const QString& address = estado.settings.enderecoWeb;
    writeShortcut(estado.folders, address);
    // `fromUserInput` completes an address typed without its scheme, while the shortcut and the
    // message keep the setting as it was written. The message shows the address so that the user
    // can still reach it by other means.
    if (!estado.desktop.hasBrowser() || !estado.desktop.open(QUrl::fromUserInput(address)))
        showError(parent, estado.idioma, {semNavegador, address});
}

bool perguntarInstalarAcrobat(QWidget* parent, const EstadoPrograma& estado)
{
    // The order matters: both silent checks come before the question, and the installer's dialog
    // only after a Yes. False therefore has several meanings, among them that a reader is already
    // there, and must not be read as "no reader".
    return isReadableFile(estado.folders.dataFile(instaladorLeitor)) && !estado.desktop.hasPdfReader() &&
           askYesNo(parent, tituloInstalar(estado.idioma), desejaInstalar(estado.idioma)) &&
           showReaderInstaller(parent, estado);
}

void instalarImpressoraPDF(QWidget* parent, const EstadoPrograma& estado)
{
    const Idioma idioma = estado.idioma;
    // Stays false unless the install button is pressed, so leaving the first dialog in any other
    // way counts as a refusal.
    bool agreed = false;
    {
        // The block ends this dialog's life before the converter is installed and the second
        // dialog is built.
        Dialog first("Instalar_PDF_1", parent);
        showPrinterStep(first, idioma, precisaImpressora,
                        row({spare,
                             button("SSCommand1", "&Instalar >>",
                                    [&] {
                                        agreed = true;
                                        first.accept();
                                    }),
                             button("SSCommand2", words::cancelar(idioma), [&] { first.reject(); })}));
    }
    if (!agreed)
        return;
    const QString converter = estado.folders.dataFile(instaladorConversor);
    // The converter must be in place before the printer is offered, so a missing file or a failed
    // `install` ends the whole procedure here, with the converter's path in the message.
    if (!isReadableFile(converter) || !estado.desktop.install(converter))
        return showError(parent, idioma, {conversorFalhou, converter});

    Dialog second("Instalar_PDF_2", parent);
    showPrinterStep(second, idioma, conversorInstalado,
                    row({spare, button("SSCommand1", "&Continue >>", [&] {
                             // The dialog closes by this button only once the printer's program
                             // has started; after a failure it remains, and the button can be
                             // pressed again.
                             if (executarPrograma(&second, estado, instaladorImpressora))
                                 second.accept();
                         })}));
}

void abrirCalculadora(QWidget* parent, const EstadoPrograma& estado)
{
    const QString path = estado.folders.dataFile(calculadora);
    // The desktop's calculator is tried when the data folder's is missing or does not start. The
    // error comes only after both have failed, and names the data folder's path.
    if (!(isReadableFile(path) && estado.desktop.start(path)) && !estado.desktop.startCalculator())
        showError(parent, estado.idioma, {programaAusente, path});
}

// A failure has already been told to the user when this returns false, so callers need only decide
// what to do next, such as keeping a dialog open.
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
    // The film's name depends on the language: `demos::cbh` gives "Demo/DEMOCBH.exe" in Portuguese
    // and "Demo/DEMOCBHE.exe" in Spanish. A failed start needs nothing more here, as
    // `executarPrograma` reports it.
    executarPrograma(parent, estado, "Demo/" + film(estado.idioma));
}

} // namespace zirn
