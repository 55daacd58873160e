#pragma once

#include "base/result.h"

namespace zirn {

/// The working folder, and the data folder inside it.
///
/// Data folders come from CDs mastered on Windows, so a relative name may use backslashes and any case.
class Folders {
public:
    explicit Folders(const QString& pastaTrabalho);

    /// `$VARNHOLT_PASTA`, else "Varnholt5" in the user's data location.
    static Folders ofUser();

    const QString& pastaTrabalho() const { return m_pastaTrabalho; }
    QString pastaDados() const;

    QString workingFile(const QString& relative) const;
    QString dataFile(const QString& relative) const;

    /// Creates the working folder and, when it has no data folder at all, copies `sample` there whole.
    Status install(const QString& sample) const;

private:
    QString m_pastaTrabalho;
};

/// The path of `relative` under `folder`, in the case that the disk has; what does not exist yet keeps
/// its spelling. Empty when the name would lead out of `folder`.
QString resolvePath(const QString& folder, const QString& relative);

/// A name with no folder in it.
bool isBareFileName(const QString& name);

bool isReadableFile(const QString& path);

/// Replaces `to` whole, or leaves it as it was.
Status copyFile(const QString& from, const QString& to);

/// The sample data folder that comes with the program, built or installed.
QString sampleDataFolder();

} // namespace zirn
