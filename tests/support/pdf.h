#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace zirn::test {

/// The text of a PDF file, as a reader would copy it out, page after page.
inline QString textOfPdf(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

/// Whether a report's `texto` prints `figura`: on one line, or, a figure too long for its cell at the
/// smallest size, parted on two.
inline bool printsFigure(const QString& texto, const QString& figura)
{
    if (texto.contains(figura))
        return true;
    const QStringList palavras = texto.split(QRegularExpression("\\s+"));
    for (qsizetype k = 1; k < figura.size(); ++k)
        if (palavras.contains(figura.left(k)) && palavras.contains(figura.mid(k)))
            return true;
    return false;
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
