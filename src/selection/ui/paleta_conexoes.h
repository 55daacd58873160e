#pragma once

#include "hydraulics/trecho.h"

#include <QWidget>

class QLineEdit;
class QMenu;
class QToolButton;

namespace zirn::selecao {

/// The picture palette `Toolbar1` of the sixteen fittings, with the name box `Nome_Conex`. A click on a
/// button asks for the material in the pop-up `mnuMaterial` and reports the piece; the stretch of the
/// window's tab then asks for the quantity.
class PaletaConexoes : public QWidget {
    Q_OBJECT

public:
    explicit PaletaConexoes(Idioma idioma, QWidget* parent = nullptr);

    /// Enables the buttons of the kinds that the side takes; none without a side.
    void habilitar(std::optional<LadoTrecho> lado);

signals:
    void escolhida(zirn::Peca peca);

private:
    void clicar(Conexao tipo);
    void repousar();

    Idioma m_idioma;
    std::vector<QToolButton*> m_botoes;
    QLineEdit* m_nome;
    QMenu* m_menu;
    QAction* m_pvc;
    QAction* m_metal;
};

/// The palette's picture of a kind of fitting, 32 pixels square; `pressionada` for the pressed face.
QPixmap figuraConexao(Conexao tipo, bool pressionada);

} // namespace zirn::selecao
