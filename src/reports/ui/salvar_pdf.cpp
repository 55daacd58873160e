#include "reports/ui/salvar_pdf.h"

#include "base/line_file.h"
#include "frame/file_dialog.h"
#include "frame/messages.h"
#include "frame/opener.h"
#include "reports/impressora_pdf.h"
#include "reports/painting.h"
#include "reports/ui/texts.h"

#include <QDir>

namespace zirn {

namespace {

/// The project's name as a file name that every file system takes, in the folder proposed: each letter that
/// one of them refuses in a name, which a save refuses (`letraRecusadaEmNome`), and a folder's bar become
/// "_", blanks and points at its end go, and a name left with nothing else is the report's. A name too long
/// for a file keeps its start.
QString nomeArquivoPdf(const QString& nome)
{
    QString arquivo;
    for (const QChar letra : nome)
        arquivo += letra == '/' || letraRecusadaEmNome(letra) ? QChar('_') : letra;
    while (!arquivo.isEmpty() && (arquivo.back().isSpace() || arquivo.back() == '.'))
        arquivo.chop(1);
    arquivo = arquivo.trimmed();
    if (arquivo.isEmpty())
        return "relatorio.pdf";
    constexpr qsizetype maiorNome = 255 - 4; // bytes, less ".pdf"
    while (arquivo.toUtf8().size() > maiorNome)
        arquivo.chop(1);
    return arquivo + ".pdf";
}

QString escolherArquivo(QWidget* parent, Idioma idioma, const QString& pasta, const QString& nome)
{
    FileDialog dialog(parent, idioma, texts::salvarComo(idioma), pasta, texts::filtroPdf(idioma));
    dialog.setObjectName("dlgSalvarPdf");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(nomeArquivoPdf(nome));
    return dialog.choose();
}

} // namespace

bool prepararImpressoraPdf(QWidget* parent, EstadoPrograma& estado)
{
    if (usarImpressoraPdf(estado.printers))
        return true;
    if (askYesNo(parent, texts::avisoImpressao(estado.idioma), texts::instalarPdf(estado.idioma)))
        instalarImpressoraPDF(parent, estado);
    return false;
}

QString imprimirPdf(QWidget* parent, EstadoPrograma& estado, const Document& document, const QString& pasta,
                    const QString& nome)
{
    QString path = escolherArquivo(parent, estado.idioma, pasta, nome);
    if (path.isEmpty())
        return {};
    const auto bytes = pdfOf(document, nome);
    if (!succeeded(parent, estado.idioma, bytes))
        return {};
    if (const Status written = writeFile(path, *bytes); !written) {
        showError(parent, estado.idioma, written.error());
        return {};
    }
    return path;
}

} // namespace zirn
