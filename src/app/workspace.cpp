/*
 * Keeps the tool windows under their names and shows them either as MDI subwindows or as dialogs
 * floating over the area. Both ways look the name up first and call make() only when no open
 * window has it. The map holds QPointers, which turn null when Qt deletes a window, so closing one
 * needs no clean-up here. The background picture is painted on the viewport, beneath the
 * subwindows.
 */
#include "app/workspace.h"

#include "frame/picture.h"

#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QPainter>

namespace zirn {

// Only a reference to the state is kept, so the state must outlive the workspace.
Workspace::Workspace(const EstadoPrograma& estado, QWidget* parent) : QMdiArea(parent), m_estado(estado)
{
    setActivationOrder(ActivationHistoryOrder);
    connect(this, &QMdiArea::subWindowActivated, this, &Workspace::currentChanged);
    reloadBackground();
}

void Workspace::showInside(const QString& name, const std::function<ToolWindow*()>& make)
{
    // The cast is unchecked: a name used here must not also be used with showBeside(), which
    // stores other widgets in the same map.
    auto* frame = static_cast<QMdiSubWindow*>(find(name));
    if (!frame) {
        ToolWindow* window = make();
        connect(window, &ToolWindow::statusChanged, this, &Workspace::currentChanged);
        frame = addSubWindow(window);
        frame->setWindowIcon(windowIcon());
        m_frames[name] = frame;
    }
    // A new or minimized window is maximized; one already in view keeps the size the user gave it.
    if (!frame->isVisible() || frame->isMinimized())
        frame->showMaximized();
    setActiveSubWindow(frame);
}

void Workspace::showBeside(const QString& name, const std::function<QWidget*()>& make)
{
    QWidget* window = find(name);
    if (!window) {
        window = make();
        // The Dialog flag makes it a window of its own although the workspace owns it. setParent()
        // also hides it, so the show call must come later.
        window->setParent(this, Qt::Dialog);
        window->setAttribute(Qt::WA_DeleteOnClose);
        m_frames[name] = window;
    }
    window->showNormal();
    window->raise();
    window->activateWindow();
}

bool Workspace::closeWindow(const QString& name)
{
    QWidget* frame = find(name);
    if (auto* inside = qobject_cast<QMdiSubWindow*>(frame))
        setActiveSubWindow(inside); // so that the user sees which project a question is about
    // A name with no open window counts as closed.
    return !frame || frame->close();
}

ToolWindow* Workspace::current() const
{
    const QMdiSubWindow* frame = currentSubWindow();
    return frame && !frame->isHidden() ? qobject_cast<ToolWindow*>(frame->widget()) : nullptr;
}

void Workspace::reloadBackground()
{
    m_background = loadPicture(m_estado.backgroundFile());
    viewport()->update();
    // findChildren() searches the whole tree, so it also reaches the tool windows inside their
    // subwindow frames.
    for (ToolWindow* window : findChildren<ToolWindow*>())
        window->reloadBackground();
}

void Workspace::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().window());
    paintCovering(painter, viewport()->rect(), m_background);
}

void Workspace::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu belongs to the bare background: over a subwindow childAt() finds a widget and
    // nothing is emitted.
    if (!viewport()->childAt(event->pos()))
        emit menuRequested(event->globalPos());
}

QWidget* Workspace::find(const QString& name) const
{
    // A closed window lingers, hidden, until the event loop deletes it.
    QWidget* frame = m_frames.value(name);
    return frame && !frame->isHidden() ? frame : nullptr;
}

} // namespace zirn
