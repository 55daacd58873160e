#pragma once

#include <QStringList>

namespace zirn {

/// The printers that reports can go to. The default belongs to this process: changing it never touches
/// the desktop's.
class Printers {
public:
    /// The program's own printer, which writes PDF files.
    static constexpr auto pdfPrinter = "CUTEPDF WRITER";

    Printers() : Printers(QStringList{pdfPrinter}) {}
    explicit Printers(QStringList installed)
        : m_installed(std::move(installed)), m_default(m_installed.value(0))
    {
    }

    const QStringList& installed() const { return m_installed; }
    const QString& impressoraPadrao() const { return m_default; }

    /// Fails, and keeps the default, when no such printer is installed.
    bool definirImpressoraPadrao(const QString& name)
    {
        if (!m_installed.contains(name))
            return false;
        m_default = name;
        return true;
    }

private:
    QStringList m_installed;
    QString m_default;
};

} // namespace zirn
