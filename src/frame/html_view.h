#pragma once

#include "base/texto.h"

#include <QTextBrowser>

namespace zirn {

/// Shows the data folder's pages. Their links and pictures are found in any case, and a page that is not
/// UTF-8 is read as Windows-1252.
class HtmlView : public QTextBrowser {
public:
    HtmlView(const QString& name, Idioma idioma, QWidget* parent = nullptr);

    /// A page that is missing shows as a sentence that says so.
    void showFile(const QString& path);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    Idioma m_idioma;
};

/// The file that a page means by `url`, in the case that the disk has.
QString localFileOf(const QUrl& url);

} // namespace zirn
