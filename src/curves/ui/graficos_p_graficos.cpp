// Building the simulator's speed and impeller controls, its duty point panel and its four chart pages.

#include "curves/ui/graficos_p.h"

#include "charts/desenhar.h"
#include "curves/ui/grafico_tela.h"
#include "curves/ui/graficos_p_comum.h"
#include "curves/ui/textos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace zirn::curves {

namespace {

// Object names of the depth boxes, in the order of m_profundidades: the five depths, then the box
// for all. The loop that builds the boxes uses one index for both arrays, so their sizes must
// agree.
constexpr std::array profundidades{"S2", "S4", "S6", "S8", "S10", "ST"};
/// The fine adjustment's factors, written with the window's comma.
constexpr std::array fatoresAjuste{"0,1", "0,01", "0,001", "0,0001", "0,00001"};

// Each pair holds one film per language, in the order that Texto uses.
constexpr Texto filmeGrafico{"DCG.exe", "DCGE.exe"};
constexpr Texto filmeAltura{"DCA.exe", "DCAE.exe"};
constexpr Texto filmeRotacao{"DCR.exe", "DCRE.exe"};
constexpr Texto filmeVazao{"DCV.exe", "DCVE.exe"};

} // namespace

// Builds the controls with placeholder texts and no range; carregar gives them the pump's values,
// and reiniciarSimulador disables them when it goes.
QWidget* GraficosP::construirControle()
{
    m_rolagemRotacao = new QScrollBar(Qt::Horizontal);
    m_rolagemRotacao->setObjectName("Rolagem_Rotacao");
    m_rotacao = label(" 0", "L_ROT");
    m_rotacao->setAlignment(Qt::AlignCenter);
    m_limitesRotacao = {label({}, "R_Min"), label({}, "R_20"), label({}, "R_Max")};
    m_limitesRotacao[1]->setAlignment(Qt::AlignCenter);
    m_limitesRotacao[2]->setAlignment(Qt::AlignRight);
    // Loads the pump again instead of just moving the bar, so the impeller diameter returns to
    // standard too and the typed flow and head are forgotten.
    m_rotacaoPadrao = smallButton("Rotacao_padrao", "rpm", text(textos::dicaRotacaoPadrao),
                                  [this] { escolherPotenciaSimulador(); });
    // The session takes the speed first, because the refresh below draws the curves and duty point
    // from it. Without a pump the handler does nothing.
    connect(m_rolagemRotacao, &QScrollBar::valueChanged, this, [this](int rpm) {
        if (!m_sessao)
            return;
        m_sessao->setRotacao(rpm);
        m_rotacao->setText(QString::number(rpm));
        m_rotacao->setStyleSheet(estiloRotacao(rpm, m_sessao->curvas().rotacaoPadrao()));
        m_grades.rotacao->setValor(0, QString::number(rpm), corDigitado);
        mostrarSessao();
        atualizarStatus();
    });
    QPushButton* filme = smallButton("Demo_Rotacao", "Demo", {}, [this] { abrirFilme(filmeRotacao); });
    QWidget* velocidade =
        group(text(textos::rotacaoReferencia),
              column({m_rotacao, m_rolagemRotacao,
                      row({m_limitesRotacao[0], {m_limitesRotacao[1], 1}, m_limitesRotacao[2]}),
                      row({filme, spare, m_rotacaoPadrao})}),
              "SSFrame1");

    m_rolagemRotor = new QScrollBar(Qt::Horizontal);
    m_rolagemRotor->setObjectName("Rolagem_Rotor");
    m_rotor = label(" 0", "L_Rotor");
    m_rotor->setAlignment(Qt::AlignCenter);
    m_rotorPadrao = smallButton("Rotor_Padrao", "mm", text(textos::dicaRotorPadrao),
                                [this] { escolherPotenciaSimulador(); });
    // The text is read back from the session after the change, not made from the bar's value, so
    // the label follows what the session holds.
    connect(m_rolagemRotor, &QScrollBar::valueChanged, this, [this](int mm) {
        if (!m_sessao)
            return;
        m_sessao->setDiametro(mm);
        m_rotor->setText(m_sessao->textoRotor());
        mostrarSessao();
        atualizarStatus();
    });
    QWidget* rotor = group(text(textos::rotor),
                           column({m_rotor, m_rolagemRotor, row({spare, m_rotorPadrao})}), "L_RotorS");
    QLabel* coberto = label(text(textos::obsRotacao), "OBS_Controle1");
    coberto->setWordWrap(true);
    QWidget* cobertura = panel(column({coberto}), "Painel_Esconde_Rotor");
    QLabel* observacao = label(text(textos::obsRotacaoRotor), "OBS_Controle2");
    observacao->setWordWrap(true);
    // Only service mode uncovers the impeller diameter.
    const bool servico = estado().modoServico();
    cobertura->setVisible(!servico);
    rotor->setVisible(servico);
    observacao->setVisible(servico);
    return panel(column({velocidade, cobertura, rotor, observacao, spare}));
}

// The grids must exist before this runs, since they are connected and placed here. Entry, leaving
// and Enter are wired for flow and head alone; the other grids are just laid out.
QWidget* GraficosP::construirPontos()
{
    // Both buttons share one handler, and the flag tells it whether the point is confirmed by flow
    // or by head.
    m_confirmarVazao =
        smallButton("Confirmar_Vazao", text(textos::confirmar), {}, [this] { confirmar(true); });
    m_confirmarAltura =
        smallButton("Confirmar_Altura", text(textos::confirmar), {}, [this] { confirmar(false); });
    for (GradePonto* grade : {m_grades.vazao, m_grades.altura}) {
        connect(grade, &GradePonto::entrada, this,
                [this, grade](bool limpar) { entrarGrade(grade, limpar); });
        connect(grade, &GradePonto::saida, this, [this, grade] { sairGrade(grade); });
    }
    connect(m_grades.vazao, &GradePonto::enter, this, [this] { m_confirmarVazao->setFocus(); });
    // Entering a grid clears the point, so the point sheet's button is off here: Enter goes to confirm.
    connect(m_grades.altura, &GradePonto::enter, this, [this] { m_confirmarAltura->setFocus(); });

    QPushButton* demoVazao = smallButton("Demo_Vazao", "Demo", {}, [this] { abrirFilme(filmeVazao); });
    QPushButton* demoAltura = smallButton("Demo_Altura", "Demo", {}, [this] { abrirFilme(filmeAltura); });
    auto* legendas = new QVBoxLayout;
    // The legends take the same colour constants as the values in the grids, so the two cannot
    // drift apart.
    for (const auto& [nome, texto, cor] : {std::tuple{"L_VA", textos::valoresAceitaveis, corDigitado},
                                           std::tuple{"L_VAP", textos::valoresAproximados, corSondado}}) {
        QLabel* legenda = label(text(texto), nome);
        legenda->setStyleSheet(QString("color: %1;").arg(cor.name()));
        legenda->setAlignment(Qt::AlignCenter);
        legendas->addWidget(legenda);
    }
    QVBoxLayout* esquerda = column({m_grades.vazao, row({m_confirmarVazao, demoVazao}), m_grades.altura,
                                    row({m_confirmarAltura, demoAltura}), m_grades.rotacao, spare});
    QVBoxLayout* direita =
        column({m_grades.npsh, spare, legendas, spare, m_grades.potencia, m_grades.rendimento, spare});
    return group(text(textos::pontosCurva), row({esquerda, direita}), "Painel_Pontos");
}

// The page number indexes the parallel arrays of letters, chart types, canvases and buttons. Page
// 2, for example, is the power chart, with the letter P, the canvas Picture3 and the buttons 4 and
// 5.
QWidget* GraficosP::construirPaginaGrafico(int pagina)
{
    const std::size_t i = static_cast<std::size_t>(pagina);
    const QString letra = nomesGraficos[i];
    const TipoGrafico tipo = tiposGrafico[i];
    auto* tela = new GraficoTela(QString("Picture%1").arg(pagina + 1));
    tela->setToolTip(text(textos::dicaGrafico));
    // The painter reads the session at each repaint, so a change of pump or speed needs just an
    // update() of the canvas. Without a pump, or without this curve, nothing is drawn.
    tela->setPintor([this, tipo](QPainter& painter, QSize tamanho) {
        // The drawing is laid out in twips and painted into the canvas in pixels: 400 by 300
        // pixels are laid out as 6000 by 4500 twips.
        if (m_sessao && m_sessao->curvas().temGrafico(tipo))
            pintar(painter, desenharTela(m_sessao->grafico(tipo, idioma()), emTwips(tamanho)),
                   QRectF(QPointF(0, 0), QSizeF(tamanho)));
    });
    connect(tela, &GraficoTela::sondado, this, [this, tipo](QPointF posicao, QSize tamanho, bool inicio) {
        sondar(tipo, posicao, tamanho, inicio);
    });
    // The end of a probe is passed to the session before the refresh, so the grids show the point
    // as the session leaves it. The pump may be gone by then, hence the test.
    connect(tela, &GraficoTela::solto, this, [this] {
        if (m_sessao) {
            m_sessao->soltar();
            mostrarSessao();
        }
    });
    m_telas[i] = tela;

    // The sign gives the direction of the step. The type is captured by value, because the handler
    // outlives this call.
    m_ajustes[2 * i] = smallButton("AjusteMenor" + letra, "<", {}, [this, tipo] { ajustar(tipo, -1); });
    m_ajustes[2 * i + 1] = smallButton("AjusteMaior" + letra, ">", {}, [this, tipo] { ajustar(tipo, 1); });
    for (QPushButton* ajuste : {m_ajustes[2 * i], m_ajustes[2 * i + 1]})
        ajuste->setFixedWidth(28);
    // The first page's readout has a name of its own; the others add their letter.
    m_vazoes[i] = readout(pagina == 0 ? QString("L_VAZAO") : "L_Vazao" + letra);
    m_vazoes[i]->setMinimumWidth(80);
    QLabel* simulador = label(text(textos::painelSimulador), "Aviso_Painel_Simulador_" + letra);
    // Empty and hidden until mostrarSessao finds this label by name and gives it the session's
    // out-of-range notice.
    QLabel* foraFaixa = label({}, "Aviso_Fora_Faixa_" + letra);
    foraFaixa->setStyleSheet("color: rgb(255, 0, 0);");
    foraFaixa->hide();
    // Over the empty chart of a model that the catalogue gives no such curve.
    QLabel* semCurva = label(text(textos::semCurva[i]), "Aviso_Sem_Curva_" + letra);
    semCurva->setStyleSheet("color: rgb(255, 0, 0);");
    semCurva->setWordWrap(true);
    semCurva->hide();

    auto* linha = new QHBoxLayout;
    auto* profundidadesLinha = new QHBoxLayout;
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(m_ajustes[2 * i]);
    faixa->addWidget(m_vazoes[i]);
    faixa->addWidget(m_ajustes[2 * i + 1]);
    // The factor box, its button, the film and the depth boxes exist once, on the head page, so
    // the members that point to them are set for this page alone.
    if (pagina == 0) {
        m_caixaAjuste = new QComboBox;
        m_caixaAjuste->setObjectName("L_Ajuste");
        fitToContent(m_caixaAjuste);
        // The user may type a factor that is not listed. Each part of the pattern below is
        // optional, so an empty text or a lone separator also passes, and lerFatorAjuste may
        // receive either.
        m_caixaAjuste->setEditable(true);
        // Digits and one separator, as in every number field.
        m_caixaAjuste->setValidator(
            new QRegularExpressionValidator(QRegularExpression("[0-9]*[.,]?[0-9]*"), m_caixaAjuste));
        for (const char* fator : fatoresAjuste)
            m_caixaAjuste->addItem(fator);
        // Entry 3 is 0,0001, the starting value of m_fatorAjuste. Setting the text here runs no
        // handler, so the two must be kept equal by hand.
        m_caixaAjuste->setCurrentText(fatoresAjuste[3]);
        m_caixaAjuste->setToolTip(text(textos::fatorAjusteFino));
        m_caixaAjuste->hide();
        // Two signals are needed: this one reports a typed factor when editing ends, the next one
        // a factor picked from the list.
        connect(m_caixaAjuste->lineEdit(), &QLineEdit::editingFinished, this, [this] { lerFatorAjuste(); });
        connect(m_caixaAjuste, &QComboBox::activated, this, [this] { lerFatorAjuste(); });
        // The sign is set after the box is toggled, so it tells what the next click does: minus
        // hides the box, plus shows it.
        m_botaoAjuste = smallButton("B_Ajuste", "+", text(textos::dicaAjusteFino), [this] {
            m_caixaAjuste->setVisible(!m_caixaAjuste->isVisible());
            m_botaoAjuste->setText(m_caixaAjuste->isVisible() ? "-" : "+");
        });
        m_botaoAjuste->setFixedWidth(28);
        faixa->addWidget(m_botaoAjuste);
        faixa->addWidget(m_caixaAjuste);
        faixa->addWidget(smallButton("Ajuda_GRAF", "Demo", {}, [this] { abrirFilme(filmeGrafico); }));
        // The first five boxes are labelled with their depths. The test on the index also keeps
        // the last one, which stands for all, from reading past the depths.
        for (std::size_t p = 0; p < profundidades.size(); ++p) {
            auto* caixa =
                new QCheckBox(p + 1 < profundidades.size() ? QString("%1 m").arg(profundidadesInjetor[p])
                                                           : Texto{"Todas", "Todas"}(idioma()));
            caixa->setObjectName(profundidades[p]);
            caixa->hide();
            // The signal is clicked, which a change made by code does not send. New depths take
            // effect by loading the same pump again, since carregar reads the boxes; speed and
            // diameter return to standard with it.
            connect(caixa, &QCheckBox::clicked, this, [this] {
                if (m_sessao)
                    carregar(m_sessao->curvas().bomba());
            });
            m_profundidades[p] = caixa;
            profundidadesLinha->addWidget(caixa);
        }
    }
    QWidget* tira = panel(faixa);
    linha->addWidget(tira);
    // The head page's strip gives way to the notice while the probed flow is out of range.
    if (pagina == 0)
        m_faixaAjuste = tira;
    linha->addStretch(1);
    linha->addWidget(foraFaixa);
    linha->addWidget(simulador);
    // The stretch keeps the boxes to the left. The row is added on each page but stays empty
    // outside the first.
    profundidadesLinha->addStretch(1);
    return panel(column({semCurva, {tela, 1}, linha, profundidadesLinha}));
}
} // namespace zirn::curves
