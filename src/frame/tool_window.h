#pragma once

#include "frame/estado_programa.h"

#include <QMenu>
#include <QPixmap>
#include <QWidget>

#include <array>

namespace zirn {

/// A window that lives inside the main window. While it is in front, its menus replace the main
/// window's and its status panels fill the status bar. The background picture shows where its layout
/// leaves room. It keeps the language it was opened in.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    struct StatusPanel {
        QString text;
        QString toolTip;
        /// The texts the panel may come to show: it keeps the room of the widest, so that the panels stand
        /// still as their texts change.
        QStringList room = {};
    };
    static constexpr int statusPanelCount = 7;

    const QList<QMenu*>& menus() const { return m_menus; }
    const std::array<StatusPanel, statusPanelCount>& statusPanels() const { return m_status; }

    void reloadBackground();

signals:
    void statusChanged();

protected:
    ToolWindow(const QString& name, EstadoPrograma& estado, QWidget* parent = nullptr);

    EstadoPrograma& estado() const { return m_estado; }
    Idioma idioma() const { return m_idioma; }
    QString text(const Texto& texto) const { return texto(idioma()); }

    QMenu* addMenu(const QString& name, const QString& title);

    /// `mnuJanela`, the list of the open windows.
    QMenu* addWindowMenu();

    /// Panels are numbered from 1.
    void setStatus(int panel, const QString& text, const QString& toolTip = {});
    /// The texts that panel may show, whose widest it keeps the room of.
    void setStatusRoom(int panel, const QStringList& texts);

    /// Closes the window from one of its own commands; `mayClose` is then asked with `byCommand` set.
    void closeByCommand();

    /// The place for the save question. False keeps the window open, and stops an exit or a language switch.
    virtual bool mayClose(bool byCommand);

    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    EstadoPrograma& m_estado;
    Idioma m_idioma;
    QList<QMenu*> m_menus;
    std::array<StatusPanel, statusPanelCount> m_status;
    QPixmap m_background;
    bool m_closingByCommand = false;
};

} // namespace zirn
