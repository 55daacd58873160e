#pragma once

#include "curves/escolha.h"
#include "curves/sessao.h"
#include "curves/ui/grades_ponto.h"
#include "frame/choice.h"
#include "frame/tool_window.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QTabWidget;
class QComboBox;

namespace zirn::curves {

class BotoesImpressaoCurvas;
class GraficoTela;

/// The curves window: the maker's curve sheet of a model on one side, and on the other the chosen
/// pump's curves with a duty point read in every unit. The window owns the pump it shows.
class GraficosP : public ToolWindow {
    Q_OBJECT

public:
    explicit GraficosP(EstadoPrograma& estado, QWidget* parent = nullptr);
    ~GraficosP() override;

    /// The pump loaded on the simulator side; none while no power is chosen.
    const ModeloBomba* bomba() const { return m_sessao ? &m_sessao->curvas().bomba() : nullptr; }
    const SessaoCurvas* sessao() const { return m_sessao ? &*m_sessao : nullptr; }

protected:
    /// A click on the window's background opens the window list.
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// The five boxes of one side.
    struct Cascata {
        Choice<int>* frequencia = nullptr;
        Choice<TipoBomba>* tipo = nullptr;
        Choice<QString>* serie = nullptr;
        Choice<QString>* modelo = nullptr;
        Choice<std::size_t>* potencia = nullptr;
        QLabel* legendaPotencia = nullptr;
        int hz = 60;
    };

    QWidget* construirCatalogo();
    QWidget* construirSimulador();
    QWidget* construirSelecaoSimulador();
    QWidget* construirControle();
    QWidget* construirPontos();
    QWidget* construirPaginaGrafico(int pagina);
    QWidget* construirCascata(Cascata& cascata, const QString& sufixo, bool com50Hz);
    void construirMenus();

    const std::vector<ModeloBomba>& bombas() const;

    // The catalogue side.
    void escolherFrequenciaCatalogo(int hz);
    void preencherTipos(Cascata& cascata);
    /// The lists of both cascades keep from the start the room of every entry that they may come to show.
    void reservarLarguras();
    void escolherTipoCatalogo();
    void escolherSerieCatalogo();
    void escolherModeloCatalogo();
    void mostrarFolha(std::size_t linha);
    void esconderFolha();

    // The simulator side.
    void escolherFrequenciaSimulador(int hz);
    void escolherTipoSimulador();
    void escolherSerieSimulador();
    void escolherModeloSimulador();
    void escolherPotenciaSimulador();
    void reiniciarSimulador();

    void escolherFrequenciaMenu(int hz);
    void marcarFrequencia(int hz);
    void trocarLado(int lado);
    void atualizarTitulo();
    /// Each status panel keeps the room of the widest text it may show.
    void reservarStatus();
    void atualizarStatus();
    /// The printing entries serve the simulator side's pump alone.
    void atualizarMenus();

    // The duty point.
    void limparGrades();
    void limparGradesValores();
    void mostrarLeituras(const LeiturasPonto& leituras, bool digitado);
    void entrarGrade(GradePonto* grade, bool limpar);
    void sairGrade(GradePonto* grade);
    void trocarGrafico(int pagina);
    void confirmar(bool porVazao);
    void sondar(TipoGrafico tipo, QPointF posicao, QSize tamanho, bool inicio);
    void ajustar(TipoGrafico tipo, int sentido);
    void lerFatorAjuste();
    void tratar(const Efeito& efeito, bool pressao);
    void carregar(ModeloBomba bomba);
    /// Shows the pump and its duty point; with `grades` false the point's grids keep what they show.
    void mostrarSessao(bool grades = true);
    void ajustarBotoesConfirmar(bool vazao, bool altura);
    bool todasProfundidades() const;

    void abrirAjuda();
    void abrirFilme(const Texto& filme);

    std::optional<SessaoCurvas> m_sessao;
    double m_vazaoDigitada = 0;  ///< m³/h
    double m_alturaDigitada = 0; ///< m
    double m_fatorAjuste = 0.0001;
    Cascata m_catalogo;
    Cascata m_simulador;
    QString m_codigoFolha;
    QString m_rotacaoFolha;

    QTabWidget* m_lados = nullptr;
    QTabWidget* m_abasSimulador = nullptr;
    QTabWidget* m_graficos = nullptr;
    QWidget* m_painelFolha = nullptr;
    QPdfView* m_pdf = nullptr;
    QPdfDocument* m_documento = nullptr;
    QWidget* m_painelB = nullptr;
    QWidget* m_avisoSimulacao = nullptr;
    std::array<GraficoTela*, 4> m_telas{};
    std::array<QLabel*, 4> m_vazoes{};
    std::array<QPushButton*, 8> m_ajustes{};
    std::array<QCheckBox*, 6> m_profundidades{}; ///< 2, 4, 6, 8 and 10 m, then all
    QComboBox* m_caixaAjuste = nullptr;
    QPushButton* m_botaoAjuste = nullptr;
    QWidget* m_faixaAjuste = nullptr; ///< the head page's fine steps, flow, factor and film
    QPushButton* m_restaurar = nullptr;
    QPushButton* m_confirmarVazao = nullptr;
    QPushButton* m_confirmarAltura = nullptr;
    GradesPonto m_grades{};

    QScrollBar* m_rolagemRotacao = nullptr;
    QLabel* m_rotacao = nullptr;
    std::array<QLabel*, 3> m_limitesRotacao{}; ///< the least, 80 % and the most
    QPushButton* m_rotacaoPadrao = nullptr;
    QScrollBar* m_rolagemRotor = nullptr;
    QLabel* m_rotor = nullptr;
    QPushButton* m_rotorPadrao = nullptr;

    BotoesImpressaoCurvas* m_impressao = nullptr;

    QAction* m_menuTabular = nullptr;
    QAction* m_menuGerar = nullptr;
    QMenu* m_menuFrequencia = nullptr;
    std::array<QAction*, 3> m_menuHz{}; ///< 0, 50 and 60 Hz
};

} // namespace zirn::curves
