#pragma once

#include "app/launchers.h"
#include "app/workspace.h"

#include <QMainWindow>

class QLabel;

namespace zirn {

/// The main window. It alone knows every tool window, and opens and closes them.
class Principal : public QMainWindow {
public:
    explicit Principal(EstadoPrograma& estado);
    ~Principal() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // principal_menus.cpp
    void aplicarLegendasPrincipal();
    QMenu* newMenu(const QString& name, Texto title);
    void buildArquivo();
    void buildEditar();
    void buildAjuda();
    void buildToolbar();

    // principal.cpp
    void showCurrentWindow();
    void atualizarRelogio();
    void mudarIdioma(Idioma idioma);
    bool aplicarPapelParede(const QString& name);
    void restaurarPapelParede();
    void abrir(Destino destino);
    void abrirDimensionamento();
    void abrirIrrigacao(Destino sistema);
    void abrirCurvas();
    void abrirPerdas();

    EstadoPrograma& m_estado;
    QString m_impressoraPadraoOriginal;
    Workspace* m_workspace;
    QToolBar* m_toolbar;
    QList<QMenu*> m_menus;
    QList<QAction*> m_barEntries; ///< the menu bar while no tool window is in front
    std::array<QLabel*, ToolWindow::statusPanelCount> m_statusPanels{};
};

} // namespace zirn
