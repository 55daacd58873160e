/*
 * Carries edits from the drip window's controls into the project's single Entradas value, and
 * carries that value back to the controls. The handlers that ligarCampos connects write through
 * e(); many then call mostrarTudo or, for layout buttons, mostrarLayout, which read the inputs
 * afresh so that a corrected or converted figure replaces what was typed. Some edits also clear
 * areaMolhadaAceita in the calculation state, so an earlier acceptance does not outlive the
 * figures it was given for. Changing the height unit is the one edit here that resets the project
 * first.
 */
#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/picture.h"
#include "irrigation/drip/correcoes.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/drip/ui/texts.h"

#include <QAbstractButton>
#include <QTabWidget>

#include <algorithm>

// What the drip window's controls do: each edit changes the inputs and shows them again.

namespace zirn::irrigation::gotejo {

namespace tj = texts_janela;

QString Gotejo::unidadeAltura() const
{
    return unidades().deAltura().name(idioma());
}

// Needs the widgets already built: it dereferences them directly and indexes two direction
// buttons, five head buttons and two block buttons.
void Gotejo::ligarCampos()
{
    // Wires a number field so that a committed value is applied first and the whole window is
    // shown afterwards. The order matters: applying may correct the value, and the refresh then
    // shows what was kept.
    const auto ao = [this](NumberField* field, auto aplicar) {
        connect(field, &NumberField::committed, this, [this, aplicar](double valor) {
            aplicar(valor);
            mostrarTudo();
        });
    };
    m_frequencia->onChosen([this](int hz) { e().local.frequencia = hz; });
    // The local panel restarts its temperature before the refresh, so that mostrarTudo shows the
    // panel in its restarted state.
    m_temperatura->onChosen([this](UnidadeTemperatura unidade) {
        e().unidades.temperatura = unidade;
        m_painelLocal->recomecarTemperatura();
        mostrarTudo();
    });
    m_unidadeVazao->onChosen([this](UnidadeVazao unidade) {
        e().unidades.vazao = unidade;
        mostrarTudo();
    });
    m_unidadeAltura->onChosen([this](UnidadeAltura unidade) { escolherUnidadeAltura(unidade); });
    connect(m_painelLocal, &PainelLocal::alterado, this, [this] { mostrarTudo(); });

    connect(m_painelCultura, &PainelCultura::culturaEscolhida, this, [this] {
        e().cultura.aplicarEspacamentos(unidades().deAltura().factor);
        m_estadoCalculo.areaMolhadaAceita = false;
    });
    connect(m_painelCultura, &PainelCultura::alterado, this, [this] { mostrarTudo(); });
    // Stores the value and then corrects it in place, by the units in force. The destination is a
    // reference into the project's inputs, so no copy has to be written back.
    const auto medida = [this](double& destino, double v) {
        destino = v;
        corrigirEspacamento(destino, unidades());
    };
    // Plant and row spacing use this variant, which also withdraws the accepted wetted area; the
    // shade diameter and the dripper spacing use plain medida and leave it standing.
    const auto espacamento = [this, medida](double& destino, double v) {
        medida(destino, v);
        m_estadoCalculo.areaMolhadaAceita = false;
    };
    ao(m_espPlantas, [this, espacamento](double v) { espacamento(e().cultura.espacamentoPlantas, v); });
    ao(m_espRuas, [this, espacamento](double v) { espacamento(e().cultura.espacamentoRuas, v); });
    ao(m_diamSombra, [this, medida](double v) { medida(e().cultura.diametroSombra, v); });
    m_eficiencia->onChosen([this](int v) { e().cultura.eficiencia = v; });

    connect(m_painelSolo, &PainelSolo::alterado, this, [this] { mostrarTudo(); });
    connect(m_painelArea, &PainelArea::alterado, this, [this] { mostrarTudo(); });

    // A change of direction puts the head back to C, so a head picked for the other direction is
    // not carried over. A click on the direction already chosen does the same.
    connect(m_direcoes[0], &QAbstractButton::clicked, this, [this] {
        e().orientacao = Orientacao::Horizontal;
        e().cabecal = PosicaoCabecal::C;
        mostrarLayout();
    });
    connect(m_direcoes[1], &QAbstractButton::clicked, this, [this] {
        e().orientacao = Orientacao::Vertical;
        e().cabecal = PosicaoCabecal::C;
        mostrarLayout();
    });
    // The order here is that of the head buttons and must agree with botaoDoCodigo in
    // mostrarLayout: button 3 stores D, whose code must lead back to button 3.
    constexpr PosicaoCabecal codigos[]{PosicaoCabecal::C, PosicaoCabecal::B, PosicaoCabecal::M,
                                       PosicaoCabecal::D, PosicaoCabecal::E};
    for (int i = 0; i < 5; ++i)
        connect(m_cabecais[i], &QAbstractButton::clicked, this, [this, codigo = codigos[i]] {
            e().cabecal = codigo;
            mostrarLayout();
        });
    for (int i = 0; i < 2; ++i)
        connect(m_blocos[i], &QAbstractButton::clicked, this, [this, i] {
            e().doisBlocos = i == 1;
            mostrarLayout();
        });

    m_tipoEmissor->onChosen([this](TipoEmissor tipo) { escolherTipoEmissor(tipo); });
    m_modeloTubo->onChosen([this](const QString& modelo) { escolherModeloTubo(modelo); });
    m_modeloGotejador->onChosen([this](const QString& modelo) { escolherModeloGotejador(modelo); });
    // The handler ignores the value passed and only lists rows again; an emitter row is taken by a
    // double click in the grid.
    m_pressao->onChosen([this](double) { listarEmissores(); });
    ao(m_espacamentoGotejadores, [this, medida](double v) { medida(e().espacamentoGotejadores, v); });
    connect(m_gradeEmissores, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { escolherLinhaEmissor(linha); });
    m_linhasPorFileira->onChosen([this](int n) {
        e().linhasPorFileira = n;
        m_estadoCalculo.areaMolhadaAceita = false;
    });
    // A returned correction is announced before the refresh, which then shows the interval held in
    // the inputs.
    ao(m_intervalo, [this](double v) {
        if (const std::optional<Correcao> correcao = corrigirIntervalo(v, e().intervalo, idioma()))
            warn(this, correcao->titulo, correcao->mensagem);
    });
    ao(m_horas, [this](double v) { e().horasPorDia = v; });

    // The clamp keeps the cast within rows 0 to 4: a row 6 would edit row 4.
    connect(m_gradeTubulacao, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { editarTubulacao(static_cast<Linha>(std::clamp(linha, 0, 4))); });
    m_perdasConexoes->onChosen([this](int v) { e().percentualConexoes = v; });
    // Qt emits this signal for the user's click only, and before the page changes, so pending
    // typing reaches the inputs before trocarAba runs.
    connect(m_abas, &QTabWidget::tabBarClicked, this, [this] {
        NumberField::commitAll(this);
        m_abaSelecao->mostrarBombas();
    });
    // Any change of page, the user's or a stop's, runs what the new page needs.
    connect(m_abas, &QTabWidget::currentChanged, this, [this](int aba) { trocarAba(aba); });
}

void Gotejo::escolherUnidadeAltura(UnidadeAltura unidade)
{
    // A new length unit starts the project again, in that unit.
    const Unidades mantidas{
        .vazao = unidades().vazao, .altura = unidade, .temperatura = unidades().temperatura};
    // Frequency and units are copied before the reset because both live in m_projeto; they are
    // written back after it, and the rest of the project starts again.
    const int frequencia = e().local.frequencia;
    resetProject();
    e().unidades = mantidas;
    e().local.frequencia = frequencia;
    mostrarTudo();
}

void Gotejo::mostrarTudo()
{
    mostrarUnidades();
    m_painelCultura->mostrar();
    mostrarCultura();
    m_painelSolo->mostrar();
    m_painelArea->mostrar();
    mostrarLayout();
    mostrarEmissor();
    mostrarTubulacao();
    mostrarResultado();
    // The status texts come from the choices, so they must follow mostrarUnidades, which sets the
    // frequency and unit choices.
    setStatus(1, text(tj::sistemaIrrigacao));
    setStatus(2, text(tj::gotejamento) + " / " + text(tj::gotejador));
    setStatus(3, m_frequencia->currentText());
    setStatus(4, m_temperatura->currentText());
    setStatus(5, m_unidadeVazao->currentText());
    setStatus(6, m_unidadeAltura->currentText());
    setStatus(7, text(tj::gotejador) + " " + m_tipoEmissor->currentText());
}

void Gotejo::mostrarUnidades()
{
    const Entradas& x = entradas();
    m_frequencia->setValue(x.local.frequencia);
    m_temperatura->setValue(x.unidades.temperatura);
    m_unidadeVazao->setValue(x.unidades.vazao);
    m_unidadeAltura->setValue(x.unidades.altura);
    m_painelLocal->mostrar();
}

void Gotejo::mostrarCultura()
{
    const DadosCultura& c = entradas().cultura;
    // The factor is set before the values so that they are shown in the current height unit.
    const double h = unidades().deAltura().factor;
    for (NumberField* field : {m_espPlantas, m_espRuas, m_diamSombra})
        field->setFactor(h);
    m_espPlantas->setValue(c.espacamentoPlantas);
    m_espRuas->setValue(c.espacamentoRuas);
    m_diamSombra->setValue(c.diametroSombra);
    m_eficiencia->setValue(c.eficiencia);
    // The spacings can be edited only once a crop is chosen; the shade diameter is not restricted
    // here.
    for (QWidget* w : std::initializer_list<QWidget*>{m_espPlantas, m_espRuas})
        w->setEnabled(c.escolhida.has_value());
}

// The buttons are wired to clicked, which setChecked does not emit, so showing the layout does not
// run their handlers and cannot reset the head to C.
void Gotejo::mostrarLayout()
{
    const Entradas& x = entradas();
    const bool horizontal = x.orientacao == Orientacao::Horizontal;
    m_direcoes[horizontal ? 0 : 1]->setChecked(true);
    const int cabecal = static_cast<int>(x.cabecal);
    constexpr int botaoDoCodigo[]{0, 1, 2, 3, 4}; // C top, B bottom, M centre, D right, E left
    m_cabecais[botaoDoCodigo[cabecal]]->setChecked(true);
    m_blocos[x.doisBlocos ? 1 : 0]->setChecked(true);
    // The twenty pictures by direction, then head (by code C, B, M, D, E), then type; the first
    // horizontal ones are numbered out of turn.
    constexpr int figuras[2][5][2]{{{4, 1}, {2, 3}, {9, 10}, {7, 8}, {5, 6}},
                                   {{11, 12}, {13, 14}, {19, 20}, {17, 18}, {15, 16}}};
    // Vertical, head D (code 3) and two blocks read figuras[1][3][1], which is 18, and so load
    // E_SETOR_18.jpg.
    const int figura = figuras[horizontal ? 0 : 1][cabecal][x.doisBlocos ? 1 : 0];
    m_esquemaMontagem->setFile(estado().generalFile(QString("E_SETOR_%1.jpg").arg(figura)));
    m_linhasPorFileira->setValue(x.linhasPorFileira);
    m_intervalo->setValue(x.intervalo);
    m_horas->setValue(x.horasPorDia);
    m_perdasConexoes->setValue(x.percentualConexoes);
}

} // namespace zirn::irrigation::gotejo
