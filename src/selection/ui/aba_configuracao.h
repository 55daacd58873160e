#pragma once

#include "frame/choice.h"
#include "frame/number_field.h"
#include "frame/site_picker.h"
#include "selection/ui/editor_entradas.h"

#include <QWidget>

#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace zirn::selecao {

/// The first tab, "Configuração": mode and system, liquid and solids, the site, the units, the flow and,
/// in the direct mode, the typed heads.
class AbaConfiguracao : public QWidget {
    Q_OBJECT

public:
    explicit AbaConfiguracao(EditorEntradas& editor, QWidget* parent = nullptr);

    void mostrar(const Entradas& e);

    const SitePicker& local() const { return *m_local; }
    NumberField* campoVazao() const { return m_vazao; }
    /// The flow lowered to the well's yield shows the figure it holds, as an opening shows it.
    void mostrarVazaoDoPoco();

    /// As a choice in the lists; the menus of the window come here too.
    void escolherModo(Modo modo);
    void escolherSistema(Sistema sistema);
    void escolherFrequencia(int hz);
    /// A new or an opened selection may ask again whether the suction head is zero. A new one's temperature
    /// is its generic city's; an opened one's shows as the file gives it.
    void reiniciar(bool aberta);

signals:
    /// The user chose a flow or height unit, or typed a flow: the window reacts beyond the inputs.
    void vazaoDigitada();
    void unidadeAlturaEscolhida();
    /// A choice of mode passes through the horizontal pump.
    void sistemaEscolhido();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildEscolhas();
    QWidget* buildLocal();
    QWidget* buildUnidades();
    QWidget* buildVazao();
    void connectInputs();
    void connectEnter();
    QString texto(const Texto& t) const { return t(m_editor.idiomaJanela()); }

    void escolherAgua(int tipo);
    void escolherUnidadeVazao(UnidadeVazao unidade);
    /// Asks whether the suction head is zero, where it is to be asked: the answer, none where it was not.
    std::optional<bool> perguntarSuccaoZero();
    void escolherUnidadeTemperatura(UnidadeTemperatura unidade);

    EditorEntradas& m_editor;
    Choice<Modo>* m_modo;
    Choice<Sistema>* m_sistema;
    Choice<int>* m_agua;
    Choice<double>* m_solidos;
    SitePicker* m_local;
    QPushButton* m_cadastrar;
    QPushButton* m_excluirCidade;
    NumberField* m_altitude;
    QLabel* m_unidadeAltitude;
    NumberField* m_temperatura;
    QLabel* m_unidadeTemperatura;
    Choice<UnidadeTemperatura>* m_listaTemperatura;
    Choice<int>* m_frequencia;
    Choice<UnidadeVazao>* m_unidadeVazao;
    Choice<UnidadeAltura>* m_unidadeAltura;
    NumberField* m_vazao;
    QLabel* m_rotuloVazao;
    NumberField* m_vazaoPoco;
    QLabel* m_rotuloVazaoPoco;
    QWidget* m_painelVazaoPoco;
    NumberField* m_succao;
    NumberField* m_total;
    QWidget* m_painelSuccao;
    QWidget* m_painelTotal;
    QPushButton* m_selecionarDireta;
    QLabel* m_captionSuccao;
    QLabel* m_captionTotal;
    QWidget* m_painelLocal;
    QHBoxLayout* m_linhaLocal;
    QWidget* m_painelAltitude;
    QWidget* m_painelTemperatura;
    bool m_perguntouSuccaoZero = false;
    /// The total head took the focus last from an opening, a save or a command, not from the user: the
    /// user's first click or key in it is their entry.
    bool m_totalSemEntrada = false;
    /// The site's temperature is the one the chosen city put there, not a typed one.
    bool m_temperaturaDaCidade = true;
};

} // namespace zirn::selecao
