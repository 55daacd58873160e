#pragma once

#include "frame/tool_window.h"

#include <QHash>
#include <QMdiArea>
#include <QPointer>

namespace zirn {

/// The main window's client area: the background picture and the tool windows, each open at most once.
class Workspace : public QMdiArea {
    Q_OBJECT

public:
    explicit Workspace(const EstadoPrograma& estado, QWidget* parent = nullptr);

    /// Brings the window of that name to the front, making it first when it is not open. A large window
    /// fills the area.
    void showInside(const QString& name, const std::function<ToolWindow*()>& make);
    /// The same for a small window, which floats over the main one.
    void showBeside(const QString& name, const std::function<QWidget*()>& make);

    bool isOpen(const QString& name) const { return find(name) != nullptr; }

    /// False when the window stays open because its work could not be saved.
    bool closeWindow(const QString& name);

    /// The window in front inside the area, or null.
    ToolWindow* current() const;

    void reloadBackground();

signals:
    /// Another window came to the front, or the one in front wrote to the status bar.
    void currentChanged();
    void menuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* find(const QString& name) const;

    const EstadoPrograma& m_estado;
    QPixmap m_background;
    QHash<QString, QPointer<QWidget>> m_frames;
};

} // namespace zirn
