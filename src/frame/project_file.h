#pragma once

#include "base/result.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace zirn {

struct EstadoPrograma;

/// The file that a design window's project belongs to, and the dialogs and questions around it. The
/// window supplies and parses the lines; whether there is anything to save is its own comparison.
class ProjectFile {
public:
    /// `extension` without its dot, which names the kind of file for the dialogs.
    ProjectFile(QWidget* window, EstadoPrograma& estado, Texto extension);

    /// The path last saved or opened; before that, the name of a new project.
    QString name() const;
    bool hasPath() const { return !m_path.isEmpty(); }

    /// Back to a new project's name.
    void forget() { m_path.clear(); }

    /// Asks where, and writes. False, with nothing changed, when it was cancelled or failed.
    bool save(const QStringList& lines);

    /// Asks which file and hands its lines to `load`, which either takes the whole project (true), leaves
    /// the window as it was because the user said so (false), or names the fault. Faults are reported here.
    bool open(const std::function<Result<bool>(const QStringList&)>& load);

    /// The question before unsaved work is dropped, with Cancel among its buttons when `offerCancel`; without
    /// it, Escape still cancels. True when the window may go on: the answer was No, or it was Yes and
    /// `saveProject` succeeded.
    bool askToSave(bool offerCancel, const std::function<bool()>& saveProject);

private:
    QString choose(bool forSaving);

    QWidget* m_window;
    EstadoPrograma& m_estado;
    Idioma m_idioma;
    Texto m_extension;
    QString m_path;
};

} // namespace zirn
