/*
 * Gives a window inside the main window its menus, numbered status panels, background picture and
 * way of closing. Changes to the panels are stored first and then announced by `statusChanged`, so
 * a listener reads the new state. Closing goes through `closeEvent`, where `mayClose` decides,
 * whether it starts from the frame or from `closeByCommand`.
 */
#include "frame/tool_window.h"

#include "frame/number_field.h"
#include "frame/picture.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

namespace zirn {

ToolWindow::ToolWindow(const QString& name, EstadoPrograma& estado, QWidget* parent)
    : QWidget(parent), m_estado(estado), m_idioma(estado.idioma)
{
    setObjectName(name);
    reloadBackground();
}

void ToolWindow::reloadBackground()
{
    m_background = loadPicture(m_estado.backgroundFile());
    update();
}

QMenu* ToolWindow::addMenu(const QString& name, const QString& title)
{
    auto* menu = new QMenu(title, this);
    menu->setObjectName(name);
    m_menus << menu;
    return menu;
}

QMenu* ToolWindow::addWindowMenu()
{
    QMenu* menu = addMenu("mnuJanela", text({"&Janela", "&Ventana"}));
    // The entries are rebuilt at each opening, so windows opened, closed or renamed since then
    // show rightly. Outside an MDI frame the list stays empty.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const auto* own = qobject_cast<QMdiSubWindow*>(parentWidget());
        for (QMdiSubWindow* frame : own ? own->mdiArea()->subWindowList() : QList<QMdiSubWindow*>()) {
            QAction* entry = menu->addAction(frame->windowTitle(), frame,
                                             [frame] { frame->mdiArea()->setActiveSubWindow(frame); });
            entry->setCheckable(true);
            entry->setChecked(frame == own);
        }
    });
    return menu;
}

void ToolWindow::setStatus(int panel, const QString& text, const QString& toolTip)
{
    // Panel 1 is index 0; `at` throws for a number outside 1 to 7.
    StatusPanel& status = m_status.at(static_cast<std::size_t>(panel - 1));
    status.text = text;
    status.toolTip = toolTip;
    emit statusChanged();
}

void ToolWindow::setStatusRoom(int panel, const QStringList& texts)
{
    m_status.at(static_cast<std::size_t>(panel - 1)).room = texts;
    emit statusChanged();
}

void ToolWindow::closeByCommand()
{
    m_closingByCommand = true;
    // Within an MDI area the frame must be closed, as it passes the close on to this widget;
    // closing the widget alone would leave the frame to itself.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    frame->close();
    m_closingByCommand = false;
}

bool ToolWindow::mayClose(bool)
{
    return true;
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    // Figures still being typed are committed first, so that `mayClose` judges them too.
    NumberField::commitAll(this);
    event->setAccepted(mayClose(m_closingByCommand));
}

void ToolWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCovering(painter, rect(), m_background);
}

} // namespace zirn
