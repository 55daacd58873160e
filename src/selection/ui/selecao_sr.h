#pragma once

#include "catalogue/conexoes.h"
#include "frame/project_window.h"
#include "selection/selecao.h"
#include "selection/ui/editor_entradas.h"

class QMenu;
class QTabWidget;

namespace zirn::selecao {

class AbaConfiguracao;
class AbaSuccao;
class AbaRecalque;
class ResultadoSelecaoView;
class DiametrosSugeridos;
class TubulacaoSelecao;

/// The pump selection window: the user describes a duty or a pumping system on three tabs, and the fourth
/// lists the pumps that meet it. The window holds one `Entradas`; what was saved and what was calculated
/// are copies of it, so that "unsaved" and "stale" are comparisons.
class SelecaoSR : public ProjectWindow, private EditorEntradas {
    Q_OBJECT

public:
    explicit SelecaoSR(EstadoPrograma& estado, QWidget* parent = nullptr);
    ~SelecaoSR() override;

    const Entradas& entradas() const override { return m_entradas; }
    const Parametros& parametros() const { return m_parametros; }
    /// The inputs of the result shown, when there is one.
    const std::optional<Entradas>& calculadas() const { return m_calculadas; }

protected:
    /// Lists change only by a choice: a typed character would pick another entry.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// A left click on the background offers the list of windows.
    void mouseReleaseEvent(QMouseEvent* event) override;
    QStringList projectLines() const override;
    Result<bool> loadProject(const QStringList& lines) override;
    void projectOpened() override;
    void restaurarCampos();
    void resetProject() override;
    void printReport() override;

private:
    void editar(std::string_view campo, const std::function<void(Entradas&)>& mudanca) override;
    EstadoPrograma& estadoPrograma() const override { return estado(); }
    Idioma idiomaJanela() const override { return idioma(); }
    void mostrarAba(Aba aba) override;
    /// Shows a figure that a field's rule copied into another field as the field it came from shows it: the
    /// total head raised to the suction head, and the suction pipe lengthened to the suction height.
    void mostrarCopiados(bool total, bool comprimentoSuccao);

    void buildMenus();
    QMenu* buildMenuAlterar();
    void mostrar();
    void mostrarStatus();

    void abaMudou(int indice);
    /// The select button's full check of the inputs and the selection, which always runs.
    void selecionarBombas();
    bool vazaoRecusada();
    bool conferirVazaoPoco();
    void conferirVazaoMaxima();
    bool conferirSolidos();
    void executarSelecao();
    void alterarParametro(QAction* entrada);

    Entradas m_entradas;
    std::optional<Entradas> m_calculadas;
    double m_alturaManometrica = 0; ///< m, of the last run
    Parametros m_parametros;
    std::vector<PerdaConexao> m_perdasConexoes;
    /// The user would not take the leachate family's flow: the other tabs stay closed while it is out of
    /// range.
    bool m_chorumeRecusado = false;
    Aba m_ultimaAba = Aba::Configuracao;
    bool m_mudandoAba = false;

    TubulacaoSelecao* m_tubulacao;
    QTabWidget* m_abas;
    AbaConfiguracao* m_configuracao;
    AbaSuccao* m_succao;
    AbaRecalque* m_recalque;
    ResultadoSelecaoView* m_resultado;
    DiametrosSugeridos* m_diametros;
    std::array<QAction*, 2> m_modos{};
    std::array<QAction*, 3> m_sistemas{};
    std::array<QAction*, 3> m_frequencias{};
    QMenu* m_alterar;
    QMenu* m_janelas = nullptr;
};

} // namespace zirn::selecao
