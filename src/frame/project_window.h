#pragma once

#include "frame/project_file.h"
#include "frame/tool_window.h"
#include "frame/widgets.h"

#include <optional>
#include <vector>

namespace zirn {

/// A design window that keeps its project in a file: New, Open, Save and Close with their questions, the
/// file's name in the title, and the menu and the row of buttons for them.
class ProjectWindow : public ToolWindow {
protected:
    /// How the window's title joins its own `title` and the file's name.
    enum class Caption {
        NameLast,        ///< "title (file)", always
        NameFirstWhenNew ///< "file (title)" while the design has no file yet, else "title (file)"
    };

    ProjectWindow(const QString& name, EstadoPrograma& estado, Texto title, Texto extension,
                  QWidget* parent = nullptr, Caption caption = Caption::NameLast);

    /// The lines that a save writes now. Whatever a save would write otherwise than the file last saved or
    /// opened, and otherwise than the design that its opening came to, is a change that closing or leaving
    /// the design asks about, so that no control can be left out of the comparison. The file is taken as its
    /// reader takes it, without the blanks around its values and at its end; and a file of the other
    /// language, whose list entries a save writes in the window's, opens as a design that holds no change.
    virtual QStringList projectLines() const = 0;
    /// Parses the whole file before it changes anything, and names a fault with the window as it was. Once
    /// the file is sound it may `startOver` and read the design into the new project; false, or a fault
    /// after that, leaves the window holding what was read so far, as an unsaved new project.
    virtual Result<bool> loadProject(const QStringList& lines) = 0;
    /// Runs once an opened project has its name: the place to calculate it. Whatever it changes of the lines
    /// that a save writes (a figure that the first run corrects, another count of sectors) makes the opened
    /// design unsaved, as a figure that a field's check corrected on reading does.
    virtual void projectOpened() {}
    /// Whether each line that `projectOpened` changes is told, with the line as the file holds it and what
    /// the window then holds. A window whose first run asks the user a choice that the file keeps (the
    /// drip's count of sectors) tells none: the change is the user's.
    virtual bool tellsWhatTheFirstRunChanges() const { return true; }
    virtual void resetProject() = 0;
    virtual void printReport() = 0;
    /// Runs at the start of every save, before the file is chosen; the save goes on whatever it does.
    virtual void beforeSave() {}

    /// `mnuArquivo`, whole; it also pops up at a right click on the background. `newKey` is the shortcut of
    /// `mnuNovo`, which differs between windows; `printCommand`, when given, is what `mnuImprimir` does in
    /// place of the report button's `printReport`.
    QMenu* addFileMenu(Texto closeCaption, const char* newKey = "Ctrl+O", Command printCommand = {});

    /// The row under the tabs: `leading`, then Report, New, Open, Save and Close.
    QLayout* commandRow(QWidget* leading, Texto closeToolTip);

    void newProject();
    void openProject();
    /// A new project, without the question: for `loadProject`, once the file it reads is sound.
    void startOver();
    /// For `loadProject` and `projectOpened`: a field's check changed a figure of the file, or the user chose
    /// otherwise than the file as the design opened, so that the file no longer holds the design opened.
    /// Until it is saved, closing or leaving it asks to save it.
    void correctedOnOpening() { m_correctedOnOpening = true; }
    /// The same for the lines whose figure the design opened takes otherwise than the file holds them: each
    /// is told, with its line, and any makes the design unsaved.
    void correctedOnOpening(const std::vector<Error>& lines);
    bool saveProject();

    bool mayClose(bool byCommand) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    /// Takes the design shown as the one that holds no change: at the end of the window's construction.
    void markSaved() { m_unchanged = projectLines(); }
    bool hasUnsavedChanges() const;

    /// The title that a save puts before the file's name, where it is written otherwise than `title`.
    void setSavedTitle(Texto title) { m_savedTitle = title; }

private:
    bool mayDropProject(bool offerCancel);
    void adopt(bool saved = false);
    void showCaption(bool saved = false);

    Texto m_title;
    std::optional<Texto> m_savedTitle;
    Caption m_caption;
    ProjectFile m_file;
    QMenu* m_fileMenu = nullptr;
    bool m_correctedOnOpening = false;
    QStringList m_unchanged; ///< the lines of the design as started, saved or opened
    QStringList m_fileLines; ///< the file last saved or opened, as read; none for a new project
};

} // namespace zirn
