#pragma once

#include "base/texto.h"

#include <QTextBrowser>

#include <utility>
#include <vector>

namespace zirn {

using CamposPagina = std::vector<std::pair<QString, QString>>;

/// Shows the data folder's pages. Their links and pictures are found in any case, and a page that is not
/// UTF-8 is read as Windows-1252.
class HtmlView : public QTextBrowser {
public:
    HtmlView(const QString& name, Idioma idioma, QWidget* parent = nullptr);

    /// A page that is missing shows as a sentence that says so.
    void showFile(const QString& path);

    /// Each name, as a page writes it ("%ALCANCE_60%"), is read as its text in the pages shown from now on:
    /// the figures that a page states of the catalogue in memory.
    void setCampos(const CamposPagina& campos);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    Idioma m_idioma;
    CamposPagina m_campos;
};

/// The file that a page means by `url`, in the case that the disk has.
QString localFileOf(const QUrl& url);

} // namespace zirn
