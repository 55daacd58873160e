#pragma once

#include <QStringList>
#include <QtGlobal>

namespace zirn::test {

/// Collects what the toolkit writes on the console while it lives, such as a file opened with no name,
/// and passes each line on to the handler it replaced.
class ConsoleLines {
public:
    ConsoleLines() : m_previous(qInstallMessageHandler(&ConsoleLines::collect)) { current() = this; }
    ~ConsoleLines()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;

    /// The lines that contain `text`.
    QStringList containing(const QString& text) const { return m_lines.filter(text); }

private:
    static ConsoleLines*& current()
    {
        static ConsoleLines* lines = nullptr;
        return lines;
    }
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        ConsoleLines* lines = current();
        if (!lines)
            return;
        lines->m_lines << message;
        if (lines->m_previous)
            lines->m_previous(type, context, message);
    }

    QtMessageHandler m_previous;
    QStringList m_lines;
};

} // namespace zirn::test
