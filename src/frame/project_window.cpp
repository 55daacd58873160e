#include "frame/project_window.h"

#include "frame/icons.h"
#include "frame/messages.h"
#include "frame/texts.h"

#include "base/line_file.h"

#include <QContextMenuEvent>

namespace zirn {

namespace {

/// A file's lines as every project reader takes them: the blanks around a value and the blank lines at the
/// end say nothing, so that a file that a text editor touched so holds the same design.
QStringList asRead(QStringList lines)
{
    for (QString& line : lines)
        line = line.trimmed();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

/// The lines of `file` whose value the design, written as `before`, writes as `after` otherwise: each told
/// with its line, its text and what the window now holds, written with the window's comma. Lines that do not
/// stand for the file's own, one for one, are not compared.
std::vector<Error> changedLines(const QStringList& file, const QStringList& before, const QStringList& after)
{
    std::vector<Error> changed;
    if (before.size() != after.size() || before.size() > file.size())
        return changed;
    for (qsizetype i = 0; i < after.size(); ++i)
        if (before[i].trimmed() != after[i].trimmed())
            changed.push_back({words::firstRunChanged,
                               FileLine{i + 1, file[i]}.named(after[i].trimmed().replace('.', ','))});
    return changed;
}

} // namespace

ProjectWindow::ProjectWindow(const QString& name, EstadoPrograma& estado, Texto title, Texto extension,
                             QWidget* parent, Caption caption)
    : ToolWindow(name, estado, parent), m_title(title), m_caption(caption), m_file(this, estado, extension)
{
    showCaption();
}

void ProjectWindow::showCaption(bool saved)
{
    if (m_caption == Caption::NameFirstWhenNew && !m_file.hasPath())
        setWindowTitle(m_file.name() + " (" + text(m_title) + ')');
    else
        setWindowTitle(text(saved ? m_savedTitle.value_or(m_title) : m_title) + " (" + m_file.name() + ')');
}

QMenu* ProjectWindow::addFileMenu(Texto closeCaption, const char* newKey, Command printCommand)
{
    m_fileMenu = addMenu("mnuArquivo", text(words::menuArquivo));
    addCommand(m_fileMenu, "mnuNovo", text(words::novoCalculo), [this] { newProject(); }, {newKey});
    addCommand(m_fileMenu, "mnuAbrir", text(words::abrirCalculo), [this] { openProject(); }, {"Ctrl+A"});
    addCommand(m_fileMenu, "mnuSalvar", text(words::salvarCalculo), [this] { saveProject(); }, {"Ctrl+S"});
    m_fileMenu->addSeparator();
    if (!printCommand)
        printCommand = [this] { printReport(); };
    addCommand(m_fileMenu, "mnuImprimir", text({"Imprimir Relatório", "Imprimir Informe"}),
               std::move(printCommand), {"Ctrl+P"});
    m_fileMenu->addSeparator();
    addCommand(m_fileMenu, "mnuFechar", text(closeCaption), [this] { closeByCommand(); });
    return m_fileMenu;
}

QLayout* ProjectWindow::commandRow(QWidget* leading, Texto closeToolTip)
{
    const auto command = [this](const QString& name, Icon picture, Texto caption, Texto toolTip,
                                Command run) {
        return commandButton(name, picture, text(caption), text(toolTip), std::move(run));
    };
    return row({leading,
                command("cmdRelatorio", Icon::Print, {"Relatório", "Informe"},
                        {"Visualizar e Imprimir Relatório", "Visualizar e Imprimir Informe"},
                        [this] { printReport(); }),
                spare,
                command("cmdNovo", Icon::New, {"Novo", "Nuevo"}, {"Novo Projeto", "Nuevo Proyecto"},
                        [this] { newProject(); }),
                command("cmdAbrir", Icon::Open, same("Abrir"),
                        {"Abrir Projeto Existente", "Abrir Proyecto Existente"}, [this] { openProject(); }),
                command("cmdSalvar", Icon::Save, same("Salvar"), {"Salvar Projeto", "Salvar Proyecto"},
                        [this] { saveProject(); }),
                command("cmdFechar", Icon::Close, {"Fechar", "Cerrar"}, closeToolTip,
                        [this] { closeByCommand(); })});
}

void ProjectWindow::newProject()
{
    if (!mayDropProject(false))
        return;
    m_correctedOnOpening = false;
    startOver();
}

void ProjectWindow::correctedOnOpening(const std::vector<Error>& lines)
{
    for (const Error& line : lines)
        showError(this, idioma(), line);
    if (!lines.empty())
        correctedOnOpening();
}

void ProjectWindow::startOver()
{
    resetProject();
    m_file.forget();
    m_fileLines.clear();
    adopt();
}

void ProjectWindow::openProject()
{
    if (!mayDropProject(true))
        return;
    m_correctedOnOpening = false;
    QStringList read;
    if (!m_file.open([&](const QStringList& lines) {
            read = lines;
            return loadProject(lines);
        }))
        return;
    showCaption();
    m_fileLines = asRead(read);
    markSaved();
    // What the first run changes of the design read (a figure that it corrects) is a change, as a figure that
    // a field's check corrected on reading is, and each line it changed is told once.
    const QStringList asOpened = m_unchanged;
    projectOpened();
    if (tellsWhatTheFirstRunChanges())
        correctedOnOpening(changedLines(read, asOpened, projectLines()));
}

bool ProjectWindow::saveProject()
{
    beforeSave();
    QStringList lines = projectLines();
    if (!m_file.save(lines))
        return false;
    m_correctedOnOpening = false;
    m_fileLines = asRead(std::move(lines));
    adopt(true);
    return true;
}

bool ProjectWindow::hasUnsavedChanges() const
{
    if (m_correctedOnOpening)
        return true;
    const QStringList lines = projectLines();
    return lines != m_unchanged && (m_fileLines.isEmpty() || asRead(lines) != m_fileLines);
}

bool ProjectWindow::mayClose(bool byCommand)
{
    return mayDropProject(byCommand);
}

void ProjectWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_fileMenu && !childAt(event->pos()))
        m_fileMenu->popup(event->globalPos());
}

bool ProjectWindow::mayDropProject(bool offerCancel)
{
    return !hasUnsavedChanges() || m_file.askToSave(offerCancel, [this] { return saveProject(); });
}

void ProjectWindow::adopt(bool saved)
{
    markSaved();
    showCaption(saved);
}

} // namespace zirn
