#pragma once

#include "irrigation/common/recusa.h"
#include "irrigation/common/ui/quadro_resumo.h"
#include "irrigation/common/ui/resultado_bombas.h"

#include <QTabWidget>

namespace zirn::irrigation {

/// The result area of an irrigation design: its pumps, and its summary on the second page.
class AbaSelecao : public QTabWidget {
    Q_OBJECT

public:
    AbaSelecao(const EstadoPrograma& estado, Projeto projeto, const QString& anuncio,
               QWidget* parent = nullptr);

    ResultadoBombas& resultado() { return *m_resultado; }
    QuadroResumo& resumo() { return *m_resumo; }

    /// Shows the pumps' page, as a new calculation does.
    void mostrarBombas() { setCurrentIndex(0); }
    void retranslate();

signals:
    /// The user turned to the summary, which the window fills when its design allows.
    void resumoPedido();

private:
    const EstadoPrograma& m_estado;
    ResultadoBombas* m_resultado;
    QuadroResumo* m_resumo;
};

/// Shows how a design's pump choice ended: on a failure its notice and the tab to mend; else the listed
/// pumps, then the notices of a blue-PVC class that the first one's head exceeds and of pumps all above the
/// flow margin. The window fills the summary after it. Gives whether pumps were listed.
bool apresentarSelecao(QWidget* janela, const EstadoPrograma& estado, AbaSelecao& aba, QTabWidget* abas,
                       Projeto projeto, const Result<SelecaoBombas, FalhaSelecao>& selecao,
                       const std::optional<Aviso>& avisoClasse, const Unidades& unidades);

/// Whether a design's report may be printed: it needs the pumps of a calculation of the inputs as they now
/// stand. Otherwise the user is told to calculate, or to calculate again.
bool relatorioPronto(QWidget* janela, Idioma idioma, bool temBombas, bool calculoAtual = true);

/// Writes the service mode's calculation memory of a design to its file in the working folder, and tells
/// the user when it cannot.
void gravarMemoria(QWidget* janela, const EstadoPrograma& estado, Projeto projeto, const Memoria& memoria);

/// Presents a refusal of a design: its notice, then its message, then the tab and field where the user can
/// mend it. `abas` holds the design's tabs in the order of `Aba`.
void apresentarRecusa(QWidget* janela, const EstadoPrograma& estado, const Recusa& recusa, QTabWidget* abas);

} // namespace zirn::irrigation
