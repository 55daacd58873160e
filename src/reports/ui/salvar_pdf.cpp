#include "reports/ui/salvar_pdf.h"

#include "base/line_file.h"
#include "frame/file_dialog.h"
#include "frame/messages.h"
#include "frame/opener.h"
#include "reports/impressora_pdf.h"
#include "reports/painting.h"
#include "reports/ui/texts.h"

#include <QDir>
#include <QFileDialog>

namespace zirn {

namespace {

QString escolherArquivo(QWidget* parent, Idioma idioma, const QString& pasta, const QString& nome)
{
    QFileDialog dialog(parent, texts::salvarComo(idioma), pasta, texts::filtroPdf(idioma));
    dialog.setObjectName("dlgSalvarPdf");
    localizeFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(nome.trimmed().isEmpty() ? QString("relatorio.pdf") : nome.trimmed() + ".pdf");
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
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
