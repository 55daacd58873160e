/*
 * Shows a file in a modal dialog, with the view chosen by the ending of its name: PDF, plain text,
 * or a page for the rest. `showInViewer` makes the dialog and calls one of its show methods, which
 * builds the view and hands it to `run`; that call returns when the dialog closes. A PDF or text
 * that cannot be read is told over the parent window, and the dialog does not open. A page's link
 * to a local PDF opens a second viewer over the first.
 */
#include "frame/viewer.h"

#include "base/line_file.h"
#include "frame/html_view.h"
#include "frame/messages.h"
#include "frame/texts.h"
#include "frame/widgets.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfView>
#include <QPlainTextEdit>

namespace zirn {

namespace {

constexpr Texto voltar{"&Voltar", "&Volver"};
constexpr Texto pdfIlegivel{"Não foi possível ler o arquivo PDF.", "No fue posible leer el archivo PDF."};

class Viewer : public Dialog {
public:
    Viewer(QWidget* parent, Idioma idioma, const QString& path)
        : Dialog("Visualizador", parent), m_idioma(idioma)
    {
        setWindowTitle(QFileInfo(path).fileName());
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        resize(900, 680);
        // The row is kept in a member because `showPage` adds its Back button to it, left of the
        // spare room.
        m_buttons = row({spare, button("cmdFechar", words::fechar(idioma), [this] { accept(); })});
        m_layout = column({m_buttons});
        setLayout(m_layout);
    }

    void showPdf(const QString& path)
    {
        // View and document are children of the dialog, so the early return on a failed load
        // leaves nothing behind.
        auto* view = new QPdfView(this);
        auto* document = new QPdfDocument(this);
        if (document->load(path) != QPdfDocument::Error::None)
            return showError(parentWidget(), m_idioma, {pdfIlegivel, path});
        view->setDocument(document);
        view->setPageMode(QPdfView::PageMode::MultiPage);
        view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        run(view);
    }

    void showText(const QString& path)
    {
        const Result<QStringList> lines = readLines(path);
        if (!succeeded(parentWidget(), m_idioma, lines))
            return;
        // The view has no parent until `run` puts it in the dialog's layout, which makes the
        // dialog its owner.
        auto* view = new QPlainTextEdit(lines->join('\n'));
        view->setReadOnly(true);
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        view->setFont(QFont("Liberation Mono", 9));
        run(view);
    }

    void showPage(const QString& path)
    {
        auto* view = new HtmlView("WebBrowser1", m_idioma);
        // The browser must not follow links itself, or a PDF would be loaded as a page;
        // `anchorClicked` is still emitted.
        view->setOpenLinks(false);
        view->showFile(path);
        connect(view, &QTextBrowser::anchorClicked, this, [this, view](const QUrl& link) {
            const QUrl target = view->source().resolved(link);
            if (target.isLocalFile() && isPdfFile(target.path()))
                showInViewer(this, m_idioma, localFileOf(target));
            else if (target.isLocalFile())
                view->setSource(target, QTextDocument::HtmlResource);
        });
        // The title bar tells the page shown by its own title, as a browser does, or else the program.
        const auto titulo = [this, view] {
            const QString proprio = view->documentTitle().trimmed();
            setWindowTitle(proprio.isEmpty() ? words::tituloPrograma(m_idioma) : proprio);
        };
        // The first page was loaded before the connection below, so its title is set by hand.
        titulo();
        connect(view, &QTextBrowser::sourceChanged, this, titulo);
        QPushButton* back = button("cmdVoltar", voltar(m_idioma), [view] { view->backward(); });
        // There is no page to go back to yet; `backwardAvailable` switches the button from here
        // on.
        back->setEnabled(false);
        connect(view, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        m_buttons->insertWidget(0, back);
        run(view);
    }

private:
    void run(QWidget* view)
    {
        // Index 0 puts the view above the buttons, and the stretch of 1 gives it the height left
        // over.
        m_layout->insertWidget(0, view, 1);
        exec();
    }

    Idioma m_idioma;
    QHBoxLayout* m_buttons;
    QVBoxLayout* m_layout;
};

} // namespace

void showInViewer(QWidget* parent, Idioma idioma, const QString& path)
{
    Viewer viewer(parent, idioma, path);
    if (isPdfFile(path))
        viewer.showPdf(path);
    else if (path.endsWith(".txt", Qt::CaseInsensitive))
        viewer.showText(path);
    else
        viewer.showPage(path);
}

bool isPdfFile(const QString& path)
{
    // Case is ignored, so "MANUAL.PDF" counts; the content is not looked at.
    return path.endsWith(".pdf", Qt::CaseInsensitive);
}

} // namespace zirn
