#pragma once

#include "frame/estado_programa.h"
#include "irrigation/common/ajustes.h"

#include <functional>

class QMenu;
class QPushButton;

namespace zirn::irrigation {

/// The service mode's menu of a design's Calculate button: three settings of the pump choice, each asked in
/// a box and followed by `recalcular` when it changed, and the calculation memory.
class MenuServico {
public:
    MenuServico(QWidget* janela, const EstadoPrograma& estado, ParametrosSelecao& parametros,
                QString arquivoMemoria, std::function<bool()> haBombasAceitas,
                std::function<void()> recalcular);

    /// The window's Calculate button: a click runs `recalcular`, a right click pops the menu up.
    QPushButton* botaoCalcular();

    /// Pops the menu up at `posicao`, in service mode only.
    void abrir(const QPoint& posicao);

    /// Asks for one setting, as its entry does.
    void ajustar(Ajuste ajuste);

private:
    QWidget* m_janela;
    const EstadoPrograma& m_estado;
    ParametrosSelecao& m_parametros;
    QString m_arquivoMemoria;
    std::function<bool()> m_haBombasAceitas;
    std::function<void()> m_recalcular;
};

} // namespace zirn::irrigation
