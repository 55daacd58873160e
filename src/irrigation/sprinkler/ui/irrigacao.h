#pragma once

#include "frame/choice.h"
#include "frame/number_field.h"
#include "frame/project_window.h"
#include "frame/site_picker.h"
#include "irrigation/common/ui/aba_selecao.h"
#include "irrigation/common/ui/menu_servico.h"
#include "irrigation/sprinkler/arquivo.h"
#include "irrigation/sprinkler/calculo.h"

class QAbstractButton;
class QPlainTextEdit;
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

protected:
    bool hasUnsavedChanges() const override;
    void markSaved() override;
    QStringList projectLines() const override;
    Result<bool> loadProject(const QStringList& lines) override;
    void projectOpened() override;
    void resetProject() override;
    void printReport() override;
    void beforeSave() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
    void mostrarLocal();
    void mostrarCultura();
    void listarCulturas();
    void mostrarSolo();
    void mostrarArea();
    void mostrarEmissor();
    void mostrarTubulacao();
    void mostrarResultado();

    // What the user does.
    void escolherSistema(Sistema sistema);
    void escolherCaracteristica(Caracteristica caracteristica);
    void escolherTipo(TipoEmissor tipo);
    /// A new flow or length unit starts the design again in it, keeping what says what the design is.
    void escolherUnidades(Unidades unidades);
    void escolherCultura(const QString& nome);
    /// Adds a crop through its editor, and chooses it.
    void novaCultura();
    void escolherSolo(const QString& nome);
    /// Checks the emitter row that the user double-clicked against the design, and marks it or drops it.
    void avaliarEmissor();
    /// Sizes the lines by the flows of the design's emitter, unless they are locked.
    void trocarDiametros();
    void trocarAba(int aba);
    /// Shows the sketch of one area field: 0 the whole area, then the sides and lines in their order.
    void mostrarEsquema(int campo);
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
    QStringList m_salvo; ///< the lines last saved, opened or started
    /// The inputs of the last calculation, and its end.
    std::optional<EntradasAspersao> m_calculadas;
    std::optional<CalculoAspersao> m_calculo;

    TabelasAgronomicas m_agronomia;
    TabelasConexoes m_conexoes;
    int m_campoAreaAtivo = 0;             ///< which field of the area the sketch and its help explain
    int m_casasVazao = 2;                 ///< decimals of the total flow of the lines
    std::optional<double> m_areaDigitada; ///< m², while the area shows what was typed rather than its sides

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

    SitePicker* m_local = nullptr;
    NumberField* m_altitude;
    NumberField* m_temperaturaAgua;
    Choice<QString>* m_ventos;
    Choice<TipoFonte>* m_fonte;
    Choice<Agua>* m_agua;
    QPlainTextEdit* m_avisoAgua = nullptr;

    Choice<QString>* m_cultura;
    NumberField* m_psr;
    Choice<UnidadeProfundidade>* m_unidadePsr;
    QLabel* m_faixaPsr;
    NumberField* m_frc;
    QLabel* m_faixaFrc1;
    QLabel* m_faixaFrc2;
    NumberField* m_diamCopa;
    NumberField* m_distanciaLinhas;
    QWidget* m_painelMicro = nullptr;
    Choice<QString>* m_solo;
    NumberField* m_evapotranspiracao;
    Choice<QString>* m_fonteEvapo;
    NumberField* m_vib;
    NumberField* m_da;
    NumberField* m_cc;
    NumberField* m_pm;
    QLabel* m_faixaVib;
    QLabel* m_faixaDa;
    QLabel* m_faixaCc;
    QLabel* m_faixaPm;

    NumberField* m_areaTotal;
    NumberField* m_largura;
    NumberField* m_comprimento;
    NumberField* m_adutora;
    NumberField* m_alturaRecalque;
    NumberField* m_succao;
    NumberField* m_alturaSuccao;
    Picture* m_esquemaArea = nullptr;
    QList<QLabel*> m_rotulosUnidade;

    PainelEmissor* m_painelEmissor = nullptr;
    NumberField* m_alturaAspersor;
    NumberField* m_horas;

    AbasLinhas* m_abasLinhas = nullptr;
    QLabel* m_vazaoTubo;
    QLabel* m_rotuloVazaoTubo;
};

} // namespace zirn::irrigation::aspersao
