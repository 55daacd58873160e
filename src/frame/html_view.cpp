/*
 * Answers a text browser's requests for pages and pictures from local files. `showFile` sets the
 * source, the browser then asks `loadResource`, and that resolves the address, reads the file and
 * puts the fields from `setCampos` into a page's text. Fields must therefore be set before the
 * page is shown.
 */
#include "frame/html_view.h"

#include "base/line_file.h"
#include "platform/folders.h"

#include <QDir>
#include <QStringDecoder>

namespace zirn {

namespace {
constexpr Texto paginaAusente{"Página não encontrada:", "Página no encontrada:"};
}

HtmlView::HtmlView(const QString& name, Idioma idioma, QWidget* parent)
    : QTextBrowser(parent), m_idioma(idioma)
{
    setObjectName(name);
    document()->setDocumentMargin(10);
}

void HtmlView::showFile(const QString& path)
{
    setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
}

QVariant HtmlView::loadResource(int type, const QUrl& name)
{
    const QString path = localFileOf(name.isRelative() ? source().resolved(name) : name);
    QFile file(path);
    const bool found = isReadableFile(path) && file.open(QIODevice::ReadOnly);
    if (type == QTextDocument::ImageResource)
        return found ? QVariant(file.readAll()) : QVariant();
    if (!found)
        return "<p>" + paginaAusente(m_idioma) + " " + name.fileName().toHtmlEscaped() + "</p>";

    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = decodeWindows1252(bytes);
    // The fields are replaced in their order, so a name that is part of a longer one must come
    // after it.
    for (const auto& [nome, valor] : m_campos)
        text.replace(nome, valor.toHtmlEscaped());
    return text;
}

void HtmlView::setCampos(const CamposPagina& campos)
{
    m_campos = campos;
}

QString localFileOf(const QUrl& url)
{
    return resolvePath("", QDir::cleanPath(url.toLocalFile().replace('\\', '/')));
}

} // namespace zirn
