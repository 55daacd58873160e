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
#include "irrigation/sprinkler/arquivo.h"
#include "irrigation/sprinkler/calculo.h"
#include "irrigation/sprinkler/resumo.h"

class QAbstractButton;
class QTabWidget;

namespace zirn {
class Grid;
class Picture;
} // namespace zirn

namespace zirn::irrigation {
class AbasLinhas;
class EscolhaSistema;
class PainelEmissor;
} // namespace zirn::irrigation

namespace zirn::irrigation::aspersao {

/// The sprinkler and micro-sprinkler design window. It owns one `EntradasAspersao` value: every widget shows
/// it and edits it, the calculation reads it, and the project file writes it.
class Irrigacao : public ProjectWindow {
    Q_OBJECT

public:
    Irrigacao(EstadoPrograma& estado, Sistema sistema, QWidget* parent = nullptr);

    const EntradasAspersao& entradas() const { return m_entradas; }
    const std::optional<CalculoAspersao>& calculo() const { return m_calculo; }
    /// The inputs of the last whole run, whose results are on show.
    const std::optional<EntradasAspersao>& calculadas() const { return m_calculadas; }

protected:
    QStringList projectLines() const override;
    Result<bool> loadProject(const QStringList& lines) override;
    void projectOpened() override;
    void resetProject() override;
    void printReport() override;
    void beforeSave() override;

private:
    /// The opening's reading, while the line grids wait for its end.
    Result<bool> lerProjeto(const QStringList& lines);

    // Building, a tab at a time.
    QWidget* abaSistema();
    QWidget* abaCulturaSolo();
    QWidget* abaArea();
    QWidget* abaEmissores();
    QWidget* abaTubulacao();
    void construirMenus();
    void ligarCampos();
    Status carregarCatalogo();

    /// Shows the whole design again, after a reset, an open or a change of units.
    void mostrarTudo();
    void mostrarSistema();
    void mostrarCultura();
    void mostrarEmissor();
    void mostrarTubulacao();
    void mostrarResultado();
    void mostrarResumo();

    // What the user does.
    void escolherSistema(Sistema sistema);
    void escolherCaracteristica(Caracteristica caracteristica);
    void escolherTipo(TipoEmissor tipo);
    /// A new flow or length unit starts the design again in it, keeping what says what the design is.
    void escolherUnidades(Unidades unidades);
    /// The defaults of a design, whose emitter panel keeps the model it shows.
    void iniciarValoresPadrao();
    /// Checks the emitter row that the user double-clicked against the design, and marks it or drops it.
    void avaliarEmissor();
    /// Sizes the lines by the flows of the design's emitter, unless they are locked.
    void trocarDiametros();
    void trocarAba(int aba);
    /// One more or one fewer decimal in the total flow of the lines.
    void alterarCasasVazao(int passo);
    /// The inputs changed what the results were made of.
    void descartarResultado();

    /// Runs the design and presents its end.
    void calcular();
    bool temEmissor() const;

    EntradasAspersao& e() { return m_entradas; }
    const Unidades& unidades() const { return m_entradas.unidades; }
    double fatorAltura() const { return m_entradas.unidades.deAltura().factor; }

    EntradasAspersao m_entradas;
    Sistema m_sistemaInicial;
    ParametrosSelecao m_parametros;
    /// The inputs of the last calculation, and its end.
    std::optional<EntradasAspersao> m_calculadas;
    std::optional<CalculoAspersao> m_calculo;
    TextosCampos m_textosCalculados; ///< what the fields of those inputs showed
    /// The fittings rows of the file last opened, told once its first run has shown its lines.
    std::vector<ConexaoLida> m_conexoesLidas;

    TabelasAgronomicas m_agronomia;
    TabelasConexoes m_conexoes;
    int m_casasVazao = 2; ///< decimals of the total flow of the lines

    QTabWidget* m_abas = nullptr;
    AbaSelecao* m_abaSelecao = nullptr;
    std::unique_ptr<MenuServico> m_menuServico;
    EscolhaSistema* m_escolha = nullptr;
    Choice<int>* m_frequencia;
    Choice<UnidadeTemperatura>* m_temperatura;
    Choice<UnidadeVazao>* m_unidadeVazao;
    Choice<UnidadeAltura>* m_unidadeAltura;
    QList<QAbstractButton*> m_montagens; ///< in the order of the layout codes 1 to 4
    NumberField* m_nll;
    Picture* m_figuraSistema = nullptr;

    PainelLocal* m_painelLocal = nullptr;
    PainelSolo* m_painelSolo = nullptr;
    PainelArea* m_painelArea = nullptr;

    PainelCultura* m_painelCultura = nullptr;
    NumberField* m_diamCopa;
    NumberField* m_distanciaLinhas;
    QWidget* m_painelMicro = nullptr;
    QList<QLabel*> m_rotulosUnidade; ///< of the micro-sprinkler distances and the emitter height

    PainelEmissor* m_painelEmissor = nullptr;
    NumberField* m_alturaAspersor;
    NumberField* m_horas;

    AbasLinhas* m_abasLinhas = nullptr;
    QLabel* m_vazaoTubo;
    QLabel* m_rotuloVazaoTubo;
};

} // namespace zirn::irrigation::aspersao
