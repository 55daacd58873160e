#pragma once

#include "frame/choice.h"
#include "frame/number_field.h"
#include "frame/project_window.h"
#include "irrigation/common/ui/aba_selecao.h"
#include "irrigation/common/ui/menu_servico.h"
#include "irrigation/common/ui/painel_area.h"
#include "irrigation/common/ui/painel_cultura.h"
#include "irrigation/common/ui/painel_local.h"
#include "irrigation/common/ui/painel_solo.h"
#include "irrigation/drip/arquivo.h"

class QAbstractButton;
class QLineEdit;
class QTabWidget;

namespace zirn {
class Grid;
class Picture;
struct RelatorioGotejo;
} // namespace zirn

namespace zirn::irrigation {
class LinhaEditada;
} // namespace zirn::irrigation

namespace zirn::irrigation::gotejo {

/// The model and pressure of the record a catalogue editor wrote; none when it wrote none.
struct EscritoNoEditor {
    std::optional<QString> modelo;
    std::optional<double> pressao;
};

/// The chosen emitter's block of the project report: its model, its figures in the units shown, and their
/// units.
void relatarEmissor(RelatorioGotejo& relatorio, const Entradas& entradas, Idioma idioma);

/// The drip design window. It owns one `Entradas` value: every widget shows it and edits it, the
/// calculation reads it, and the project file writes it.
class Gotejo : public ProjectWindow {
    Q_OBJECT

public:
    explicit Gotejo(EstadoPrograma& estado, QWidget* parent = nullptr);

    const Entradas& entradas() const { return m_projeto.entradas; }
    /// The last whole run: a run that stopped before its pipes leaves that of the run before it.
    const std::optional<Resultado>& resultado() const { return m_resultado; }
    /// Whether the last run stopped, whatever results stay on show.
    bool parou() const { return m_parou; }

protected:
    QStringList projectLines() const override;
    Result<bool> loadProject(const QStringList& lines) override;
    void projectOpened() override;
    /// The first run asks for the count of sectors, which the file keeps: another count is the user's.
    bool tellsWhatTheFirstRunChanges() const override { return false; }
    void resetProject() override;
    void printReport() override;

private:
    // Building, a tab at a time.
    QWidget* abaSistema();
    QWidget* abaCulturaSolo();
    QWidget* abaArea();
    QWidget* abaEmissores();
    QWidget* abaTubulacao();
    QWidget* abaSelecao();
    void construirMenus();
    void ligarCampos();

    /// Shows the whole project again, after a reset, an open or a change of units.
    void mostrarTudo();
    void mostrarUnidades();
    void mostrarCultura();
    void mostrarLayout();
    void mostrarEmissor();
    void mostrarTubulacao();
    /// The pipes of the pipe tab: the user's when locked, else those that the flows of the last run take.
    Tubulacao tubulacaoMostrada() const;
    void mostrarResultado();

    // What the user does.
    void escolherUnidadeAltura(UnidadeAltura unidade);
    void escolherTipoEmissor(TipoEmissor tipo);
    void escolherModeloTubo(const QString& modelo);
    void escolherModeloGotejador(const QString& modelo);
    /// A pressure as the pressure list shows it, to one decimal in the shown unit, back in metres: the value
    /// of its entry.
    double pressaoMostrada(double metros) const;
    /// Lists the pressures of `m_modeloListado`, each shown figure once, the first chosen, and finds the
    /// model's maker.
    void listarPressoes();
    /// Lists the rows of the model whose pressures show as the entry chosen; the chosen emitter stays.
    void listarLinhas();
    /// The dripper whose flow the listed tubes carry: the design's own when it is a row of the listed model
    /// at the pressure shown, else the last such row of the catalogue.
    const Gotejador* gotejadorListado() const;
    /// The drippers' edit button serves only while the model shown has drippers to edit.
    void habilitarEdicao();
    /// Lists the chosen emitter's model, pressure and rows, as after an open or a reset.
    void listarEscolhido();
    /// Lists the rows of the model and pressure shown, with none chosen.
    void listarEmissores();
    void escolherLinhaEmissor(int linha);
    void alterarTrava();
    void editarTubulacao(std::optional<Linha> linha);
    void trocarAba(int aba);
    void alterarCasasVazao(int passo);
    /// The decimals of the tube flow as `V_Vazao_TUB` shows it.
    int casasVazao() const;

    /// Runs the design, asks what it asks, and presents its end. A run to the pipes keeps the pumps of the
    /// last whole run when it comes to the same sectors from the same inputs.
    void calcular(Ate ate);
    /// Whether the listed pumps were chosen for the inputs as they now stand, whatever units show them.
    bool bombasAtuais() const;
    void apresentarParada(const Parada& parada, const Agronomia& agronomia);
    // The catalogue editors, and the lists and choices that follow what they wrote.
    void novoEmissor();
    void editarGotejadores();
    void novoTubo();
    void editarTubo();
    /// Reads the emitter tables and lists their models again; each list keeps the model it showed.
    Status listarModelos();
    void reescolherModelo(bool interno, const QString& modelo, std::optional<double> pressao);
    enum class TabelaEditada { Tubos, Gotejadores, Laterais };
    /// What the window does once an editor of `tabela` has closed: nothing when the table is as it was;
    /// else the lists are read again, and the choices of that table start again from the record
    /// written, at its pressure.
    void seguirEditor(TabelaEditada tabela, bool mudou, const EscritoNoEditor& escrito = {});

    /// Puts the emitter that an opened file names back into the catalogue when the user agrees.
    bool restaurarEmissor(Entradas& entradas);
    /// After an opening stopped at its emitter: the saved model stays listed where the catalogue has it,
    /// at the saved pressure where the model has it, with no row chosen.
    void listarModeloSalvo(const QString& modelo, double pressao);
    /// The model shown with its maker and pressure, when no row of the current kind is marked.
    std::optional<ModeloListado> modeloListado() const;
    Status carregarCatalogo();

    Entradas& e() { return m_projeto.entradas; }
    const Unidades& unidades() const { return m_projeto.entradas.unidades; }
    QString unidadeAltura() const;

    DadosProjeto m_projeto;
    Estado m_estadoCalculo;
    std::optional<Resultado> m_resultado;
    std::optional<Entradas> m_calculadas; ///< the inputs of the run whose pumps `m_resultado` lists
    CasasMostradas m_casasCalculadas;     ///< and the decimals that their fields showed past their own
    bool m_parou = false;                 ///< the last run stopped, and has said why
    TabelasAgronomicas m_agronomia;
    std::vector<TuboGotejador> m_tubos;
    std::vector<Gotejador> m_gotejadores;
    std::vector<TuboLateral> m_laterais;
    /// The rows that the emitter grid lists, in its order: tubes, or lateral tubes for a dripper.
    std::vector<TuboGotejador> m_tubosListados;
    std::vector<TuboLateral> m_lateraisListados;
    QString m_modeloListado; ///< the model whose rows the emitter grid lists
    /// Its maker as its choice finds it: a drip tube's last row at the first pressure listed, a dripper's
    /// last row.
    QString m_marcaListada;
    QString m_formatoVazao = "0.00";

    QTabWidget* m_abas = nullptr;
    AbaSelecao* m_abaSelecao = nullptr;
    std::unique_ptr<MenuServico> m_menuServico;
    Choice<int>* m_frequencia;
    Choice<UnidadeTemperatura>* m_temperatura;
    Choice<UnidadeVazao>* m_unidadeVazao;
    Choice<UnidadeAltura>* m_unidadeAltura;
    PainelLocal* m_painelLocal = nullptr;
    PainelSolo* m_painelSolo = nullptr;
    PainelArea* m_painelArea = nullptr;

    PainelCultura* m_painelCultura = nullptr;
    NumberField* m_espPlantas;
    NumberField* m_espRuas;
    NumberField* m_diamSombra;
    Choice<int>* m_eficiencia;
    Picture* m_esquemaMontagem = nullptr;
    QList<QAbstractButton*> m_direcoes;
    QList<QAbstractButton*> m_cabecais;
    QList<QAbstractButton*> m_blocos;

    Choice<TipoEmissor>* m_tipoEmissor;
    Choice<QString>* m_modeloTubo;
    Choice<QString>* m_modeloGotejador;
    QLabel* m_marca;
    Choice<double>* m_pressao;
    NumberField* m_espacamentoGotejadores;
    QWidget* m_painelEspacamento = nullptr;
    Grid* m_gradeEmissores = nullptr;
    QPushButton* m_editarGotejadores = nullptr;
    QPushButton* m_editarTubo = nullptr;
    LinhaEditada* m_linhaEditada = nullptr;
    Grid* m_gradeEscolhido = nullptr;
    QLabel* m_quadro;
    Choice<int>* m_linhasPorFileira;
    NumberField* m_intervalo;
    NumberField* m_horas;

    Grid* m_gradeTubulacao = nullptr;
    QPushButton* m_trava = nullptr;
    QLabel* m_painelTrava;
    Choice<int>* m_perdasConexoes;
    QLineEdit* m_numSetores = nullptr;
    QLineEdit* m_dimSetores = nullptr;
    QLabel* m_vazaoTubo;
    QLabel* m_rotuloVazaoTubo;
};

} // namespace zirn::irrigation::gotejo
