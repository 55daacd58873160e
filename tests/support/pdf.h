#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace zirn::test {

/// The text of a PDF file, as a reader would copy it out, page after page.
inline QString textOfPdf(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

/// The number of pages of a PDF file.
inline int pagesOfPdf(const QString& path)
{
    return textOfPdf(path).count('\f');
}

/// Keeps a copy of a PDF file as `$ZIRN_SCREENSHOTS/<name>.pdf`, when that folder is set, to be looked at.
inline void keepPdf(const QString& path, const QString& name)
{
    const QString folder = QProcessEnvironment::systemEnvironment().value("ZIRN_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QFile::remove(folder + "/" + name + ".pdf");
        QFile::copy(path, folder + "/" + name + ".pdf");
    }
}

} // namespace zirn::test
