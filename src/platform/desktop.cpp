/*
 * Asks which programs handle a file type and starts other programs, mostly through child
 * processes. The handler lookups block while a helper tool answers. Programs started detached
 * report only that the process began, so true does not mean that a window appeared.
 */
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace zirn {

namespace {

constexpr int queryTimeoutMs = 2000;

/// The desktop entry that handles `mimeType`; empty when there is none.
QString handlerOf(const QString& mimeType)
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", mimeType});
    // A missing tool or one that runs past the limit also gives an empty string, so callers see it
    // as having no handler.
    return query.waitForFinished(queryTimeoutMs) ? QString::fromUtf8(query.readAllStandardOutput()).trimmed()
                                                 : QString();
}

bool startFirstOf(const QStringList& programs)
{
    // The first program found decides: if it is installed but does not start, the later names are
    // not tried.
    for (const QString& program : programs)
        if (const QString path = QStandardPaths::findExecutable(program); !path.isEmpty())
            return QProcess::startDetached(path, {});
    return false;
}

} // namespace

bool SystemDesktop::hasBrowser() const
{
    return !handlerOf("text/html").isEmpty();
}

bool SystemDesktop::hasPdfReader() const
{
    return !handlerOf("application/pdf").isEmpty();
}

bool SystemDesktop::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool SystemDesktop::start(const QString& path)
{
    const QFileInfo program(path);
    return program.isFile() && program.isExecutable() && QProcess::startDetached(path, {}, program.path());
}

bool SystemDesktop::install(const QString& path)
{
    const QFileInfo program(path);
    if (!program.isFile() || !program.isExecutable())
        return false;
    QProcess installer;
    installer.setWorkingDirectory(program.path());
    installer.start(path, {});
    // Waits without limit, blocking the calling thread. The exit code means something only after a
    // normal exit, so a crash is ruled out first.
    return installer.waitForFinished(-1) && installer.exitStatus() == QProcess::NormalExit &&
           installer.exitCode() == 0;
}

bool SystemDesktop::startPdfReader()
{
    const QString entry = handlerOf("application/pdf");
    return !entry.isEmpty() && QProcess::startDetached("gtk-launch", {entry});
}

bool SystemDesktop::startCalculator()
{
    return startFirstOf({"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"});
}

bool SystemDesktop::startSystemInformation()
{
    return startFirstOf({"kinfocenter", "hardinfo", "gnome-system-monitor", "mate-system-monitor"});
}

} // namespace zirn
