#include "curves/ui/graficos_p.h"

#include "base/numbers.h"
#include "base/rounding.h"
#include "base/units.h"
#include "catalogue/modelos.h"
#include "charts/desenhar.h"
#include "curves/texts.h"
#include "curves/ui/grafico_tela.h"
#include "curves/ui/impressao_curvas.h"
#include "curves/ui/textos.h"
#include "frame/messages.h"
#include "frame/opener.h"
#include "frame/picture.h"
#include "frame/widgets.h"
#include "reports/ui/folhas_curvas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

namespace zirn::curves {

namespace {

constexpr int paginaCatalogo = 0;
constexpr int paginaSimulador = 1;
constexpr int paginaControle = 1;

constexpr std::array frequencias{0, 50, 60};
constexpr std::array nomesGraficos{"A", "N", "P", "R"};
constexpr std::array tiposGrafico{TipoGrafico::Altura, TipoGrafico::Npsh, TipoGrafico::Potencia,
                                  TipoGrafico::Rendimento};
/// The charts are laid out in twips, as the pictures of the printed sheet are.
constexpr double twipsPorPixel = 15;

QSizeF emTwips(QSize pixels)
{
    return QSizeF(pixels) * twipsPorPixel;
}
constexpr std::array profundidades{"S2", "S4", "S6", "S8", "S10", "ST"};
constexpr std::array fatoresAjuste{"0.1", "0.01", "0.001", "0.0001", "0.00001"};

constexpr Texto filmeGrafico{"DCG.exe", "DCGE.exe"};
constexpr Texto filmeAltura{"DCA.exe", "DCAE.exe"};
constexpr Texto filmeRotacao{"DCR.exe", "DCRE.exe"};
constexpr Texto filmeSelecao{"DSB.exe", "DSBE.exe"};
constexpr Texto filmeVazao{"DCV.exe", "DCVE.exe"};
constexpr Texto filmeImpressao{"DSBI.exe", "DSBIE.exe"};
constexpr Texto filmeCatalogo{"DCI.exe", "DCIE.exe"};
constexpr Texto paginaAjuda{"WEBS/AJUDA/BRASIL/HTML/P_CURVAS.HTM", "WEBS/CATALOGO/BRASIL/INDEX3.HTM"};

QString textoHz(int hz)
{
    return QString("%1 Hz").arg(hz);
}

/// Fills a list box in the order the user reads, whatever the case; gives the number of entries.
qsizetype preencher(Choice<QString>* box, QStringList entries)
{
    std::ranges::sort(entries, [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    box->reset();
    for (const QString& entry : entries)
        box->add(entry, entry);
    // The box shows nothing until an entry is chosen.
    box->setCurrentIndex(-1);
    return entries.size();
}

/// Keeps the whole first page of a PDF view in sight, whatever the view's size.
class PaginaInteira : public QObject {
public:
    PaginaInteira(QPdfView* view, QPdfDocument* document) : QObject(view), m_view(view), m_document(document)
    {
        view->viewport()->installEventFilter(this);
        connect(document, &QPdfDocument::statusChanged, this, [this] { ajustar(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ajustar();
        return QObject::eventFilter(watched, event);
    }

private:
    void ajustar()
    {
        const QSizeF pagina = m_document->pagePointSize(0);
        if (pagina.isEmpty())
            return;
        const double pixelsPorPonto = m_view->logicalDpiX() / 72.0;
        const QSize area = m_view->viewport()->size() - QSize(2 * 10, 2 * 10);
        m_view->setZoomFactor(std::min(area.width() / (pagina.width() * pixelsPorPonto),
                                       area.height() / (pagina.height() * pixelsPorPonto)));
    }

    QPdfView* m_view;
    QPdfDocument* m_document;
};

/// Typing into a choice box changes nothing; Enter still moves on.
class SemDigitacao : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->text().isEmpty() && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
                key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

/// The speed shows green from 80 % of the standard speed up, and red below.
QString estiloRotacao(int rpm, int padrao)
{
    return rpm < faixaRotacao(padrao).alerta ? "color: rgb(255, 0, 0);" : "color: rgb(0, 192, 0);";
}

QLabel* legenda(const QString& text, const QString& name)
{
    QLabel* made = label(text, name);
    made->setMinimumWidth(90);
    return made;
}

QPushButton* smallButton(const QString& name, const QString& text, const QString& toolTip, Command command)
{
    QPushButton* made = button(name, text, std::move(command));
    made->setToolTip(toolTip);
    made->setAutoDefault(false);
    return made;
}

} // namespace

GraficosP::GraficosP(EstadoPrograma& estado, QWidget* parent) : ToolWindow("GraficosP", estado, parent)
{
    setWindowTitle(text(textos::curvasCaracteristicas));
    m_grades = GradesPonto::criar(idioma());

    m_lados = new QTabWidget;
    m_lados->setObjectName("SSTab2");
    m_lados->addTab(construirCatalogo(), text(textos::abaPadrao));
    m_lados->addTab(construirSimulador(), text(textos::abaSimulacao));
    m_lados->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_lados, &QWidget::customContextMenuRequested, this, [this](const QPoint& posicao) {
        if (auto* janela = findChild<QMenu*>("mnuJanela"))
            janela->popup(m_lados->mapToGlobal(posicao));
    });
    connect(m_lados, &QTabWidget::currentChanged, this, [this](int lado) { trocarLado(lado); });
    setLayout(column({{m_lados, 1}}));
    layout()->setContentsMargins(6, 6, 6, 6);
    construirMenus();

    preencherTipos(m_catalogo);
    preencherTipos(m_simulador);
    reiniciarSimulador();
    atualizarStatus();
    setFocusProxy(m_catalogo.frequencia);
}

GraficosP::~GraficosP()
{
    // A grid that loses the focus while the window's children go would call back into a window that is
    // no longer whole.
    for (GradePonto* grade : {m_grades.vazao, m_grades.altura})
        grade->disconnect(this);
}

void GraficosP::mousePressEvent(QMouseEvent* event)
{
    // Clicks that the controls leave unhandled come here too: only the bare background counts.
    if (childAt(event->position().toPoint()))
        return;
    if (auto* janela = findChild<QMenu*>("mnuJanela"))
        janela->popup(event->globalPosition().toPoint());
}

const std::vector<ModeloBomba>& GraficosP::bombas() const
{
    return estado().catalogo.bombas;
}

QWidget* GraficosP::construirCascata(Cascata& cascata, const QString& sufixo, bool com50Hz)
{
    cascata.frequencia = new Choice<int>("Frequencia" + sufixo);
    for (const int hz : frequencias)
        if (hz != 50 || com50Hz)
            cascata.frequencia->add(textoHz(hz), hz);
    cascata.frequencia->setValue(60);
    cascata.tipo = new Choice<TipoBomba>("cmbTipo" + sufixo);
    cascata.serie = new Choice<QString>("cmbSerie" + sufixo);
    cascata.modelo = new Choice<QString>("cmbModelo" + sufixo);
    cascata.potencia = new Choice<std::size_t>("cmbPotencia" + sufixo);
    cascata.legendaPotencia = legenda(text(textos::potenciaCv), "P_Potencia" + sufixo);

    auto* grid = new QGridLayout;
    const auto add = [&](int row, QLabel* caption, QComboBox* box) {
        box->installEventFilter(new SemDigitacao(box));
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(12);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
    };
    add(0, legenda(text(textos::frequencia), "P_Frequencia" + sufixo), cascata.frequencia);
    add(1, legenda(text(textos::tipo), "P_Tipo" + sufixo), cascata.tipo);
    add(2, legenda(text(textos::serie), "P_Serie" + sufixo), cascata.serie);
    add(3, legenda(text(textos::modeloCaption), "P_Modelo" + sufixo), cascata.modelo);
    add(4, cascata.legendaPotencia, cascata.potencia);
    grid->setColumnStretch(1, 1);
    chainEnter({cascata.frequencia, cascata.tipo, cascata.serie, cascata.modelo, cascata.potencia,
                cascata.frequencia});
    return panel(grid);
}

QWidget* GraficosP::construirCatalogo()
{
    auto* logo = new Picture("Image1_0", {220, 60});
    logo->setFile(estado().generalFile("Logo_M.jpg"));
    QWidget* escolha = construirCascata(m_catalogo, "P", false);
    auto* selecao = new QTabWidget;
    selecao->setObjectName("SSTab3");
    QPushButton* filme = smallButton("SSCommand1", "Demo", {}, [this] { abrirFilme(filmeCatalogo); });
    selecao->addTab(panel(column({logo, escolha, row({spare, filme}), spare})), text(textos::abaSelecao));

    m_catalogo.frequencia->onChosen([this](int hz) { escolherFrequenciaCatalogo(hz); });
    m_catalogo.tipo->onChosen([this](TipoBomba) { escolherTipoCatalogo(); });
    m_catalogo.serie->onChosen([this](const QString&) { escolherSerieCatalogo(); });
    m_catalogo.modelo->onChosen([this](const QString&) { escolherModeloCatalogo(); });
    m_catalogo.potencia->onChosen([this](std::size_t linha) { mostrarFolha(linha); });

    m_documento = new QPdfDocument(this);
    m_pdf = new QPdfView;
    m_pdf->setObjectName("Arquivos_PDF");
    m_pdf->setDocument(m_documento);
    m_pdf->setPageMode(QPdfView::PageMode::SinglePage);
    m_pdf->setZoomMode(QPdfView::ZoomMode::Custom);
    new PaginaInteira(m_pdf, m_documento);
    m_pdf->hide();
    m_painelFolha = group(text(textos::selecioneCurva), column({{m_pdf, 1}}), "Painel_Padrao");

    QLabel* resolucao = label(text(textos::resolucao), "Lbl_Resolucao");
    resolucao->setWordWrap(true);
    QWidget* esquerda = panel(column({heading(text(textos::painel), "SSPanel3"), {selecao, 1}, resolucao}));
    esquerda->setFixedWidth(300);
    return panel(row({esquerda, {m_painelFolha, 1}}));
}

QWidget* GraficosP::construirSimulador()
{
    m_abasSimulador = new QTabWidget;
    m_abasSimulador->setObjectName("SSTab1");
    m_abasSimulador->addTab(construirSelecaoSimulador(), text(textos::abaSelecao));
    m_abasSimulador->addTab(construirControle(), text(textos::abaControle));
    connect(m_abasSimulador, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == paginaControle && !m_sessao) {
            inform(this, text(textos::avisoPontos), text(textos::preenchaSelecao));
            m_abasSimulador->setCurrentIndex(0);
        }
    });

    m_graficos = new QTabWidget;
    m_graficos->setObjectName("Painel_Opcoes");
    const std::array paginas{textos::abaAltura, textos::abaNpsh, textos::abaPotencia, textos::abaEficiencia};
    for (int pagina = 0; pagina < 4; ++pagina)
        m_graficos->addTab(construirPaginaGrafico(pagina), text(paginas[static_cast<std::size_t>(pagina)]));
    connect(m_graficos, &QTabWidget::currentChanged, this, [this](int pagina) { trocarGrafico(pagina); });
    // The printed sheets go under the charts, where the width is.
    QPushButton* demoImpressao =
        smallButton("Demo_Print", "Demo", {}, [this] { abrirFilme(filmeImpressao); });
    m_avisoSimulacao =
        group(text(textos::selecioneCurva),
              column({{m_graficos, 1}, row({spare, demoImpressao, m_impressao})}), "Painel_Aviso_Simulacao");

    QLabel* resolucao = label(text(textos::resolucao), "Lbl_Resolucao1");
    resolucao->setWordWrap(true);
    QWidget* esquerda = panel(column(
        {heading(text(textos::painel), "S_Painel"), m_abasSimulador, construirPontos(), spare, resolucao}));
    esquerda->setFixedWidth(340);
    return panel(row({esquerda, {m_avisoSimulacao, 1}}));
}

QWidget* GraficosP::construirSelecaoSimulador()
{
    auto* logo = new Picture("Image1_1", {220, 50});
    logo->setFile(estado().generalFile("Logo_M.jpg"));
    QWidget* escolha = construirCascata(m_simulador, "S", true);
    m_simulador.frequencia->onChosen([this](int hz) { escolherFrequenciaSimulador(hz); });
    m_simulador.tipo->onChosen([this](TipoBomba) { escolherTipoSimulador(); });
    m_simulador.serie->onChosen([this](const QString&) { escolherSerieSimulador(); });
    m_simulador.modelo->onChosen([this](const QString&) { escolherModeloSimulador(); });
    m_simulador.potencia->onChosen([this](std::size_t) { escolherPotenciaSimulador(); });

    m_restaurar = smallButton("cmdRestaurar", Texto{"Restaurar", "Restaurar"}(idioma()),
                              text(textos::dicaRestaurar), [this] { escolherPotenciaSimulador(); });
    m_painelB = panel(row({m_restaurar, spare}), "Painel_B");
    QPushButton* leitor =
        smallButton("B_Imprimir", "PDF", "Adobe Acrobat Reader", [this] { abrirPdf(this, estado()); });
    QPushButton* ajuda = helpButton("cmdAjuda", [this] { abrirAjuda(); });
    QPushButton* filme = smallButton("Demo_Sel", "Demo", {}, [this] { abrirFilme(filmeSelecao); });
    m_impressao = new BotoesImpressaoCurvas(estado(), m_grades, [this] {
        return ContextoImpressao{.sessao = sessao(),
                                 .serie = m_simulador.serie->currentText(),
                                 .potencia = m_simulador.potencia->currentText()};
    });
    for (const auto& [nome, dica] :
         {std::pair{"Registrar", textos::dicaGerar}, std::pair{"B_Tabular", textos::dicaTabular},
          std::pair{"cmdImprimirPontos", textos::dicaImprimirPontos}})
        if (auto* botao = m_impressao->findChild<QPushButton*>(nome))
            botao->setToolTip(text(dica));
    return panel(column({logo, escolha, row({m_painelB, spare, filme, leitor, ajuda}), spare}));
}

QWidget* GraficosP::construirControle()
{
    m_rolagemRotacao = new QScrollBar(Qt::Horizontal);
    m_rolagemRotacao->setObjectName("Rolagem_Rotacao");
    m_rotacao = label(" 0", "L_ROT");
    m_rotacao->setAlignment(Qt::AlignCenter);
    m_limitesRotacao = {label({}, "R_Min"), label({}, "R_20"), label({}, "R_Max")};
    m_limitesRotacao[1]->setAlignment(Qt::AlignCenter);
    m_limitesRotacao[2]->setAlignment(Qt::AlignRight);
    m_rotacaoPadrao = smallButton("Rotacao_padrao", "rpm", text(textos::dicaRotacaoPadrao),
                                  [this] { escolherPotenciaSimulador(); });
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

QWidget* GraficosP::construirPontos()
{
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

QWidget* GraficosP::construirPaginaGrafico(int pagina)
{
    const std::size_t i = static_cast<std::size_t>(pagina);
    const QString letra = nomesGraficos[i];
    const TipoGrafico tipo = tiposGrafico[i];
    auto* tela = new GraficoTela(QString("Picture%1").arg(pagina + 1));
    tela->setToolTip(text(textos::dicaGrafico));
    tela->setPintor([this, tipo](QPainter& painter, QSize tamanho) {
        if (m_sessao && m_sessao->curvas().temGrafico(tipo))
            pintar(painter, desenharTela(m_sessao->grafico(tipo, idioma()), emTwips(tamanho)),
                   QRectF(QPointF(0, 0), QSizeF(tamanho)));
    });
    connect(tela, &GraficoTela::sondado, this, [this, tipo](QPointF posicao, QSize tamanho, bool inicio) {
        sondar(tipo, posicao, tamanho, inicio);
    });
    connect(tela, &GraficoTela::solto, this, [this] {
        if (m_sessao) {
            m_sessao->soltar();
            mostrarSessao();
        }
    });
    m_telas[i] = tela;

    m_ajustes[2 * i] = smallButton("AjusteMenor" + letra, "<", {}, [this, tipo] { ajustar(tipo, -1); });
    m_ajustes[2 * i + 1] = smallButton("AjusteMaior" + letra, ">", {}, [this, tipo] { ajustar(tipo, 1); });
    for (QPushButton* ajuste : {m_ajustes[2 * i], m_ajustes[2 * i + 1]})
        ajuste->setFixedWidth(28);
    m_vazoes[i] = readout(pagina == 0 ? QString("L_VAZAO") : "L_Vazao" + letra);
    m_vazoes[i]->setMinimumWidth(80);
    QLabel* simulador = label(text(textos::painelSimulador), "Aviso_Painel_Simulador_" + letra);
    QLabel* foraFaixa = label({}, "Aviso_Fora_Faixa_" + letra);
    foraFaixa->setStyleSheet("color: rgb(255, 0, 0);");
    foraFaixa->hide();

    auto* linha = new QHBoxLayout;
    auto* profundidadesLinha = new QHBoxLayout;
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(m_ajustes[2 * i]);
    faixa->addWidget(m_vazoes[i]);
    faixa->addWidget(m_ajustes[2 * i + 1]);
    if (pagina == 0) {
        m_caixaAjuste = new QComboBox;
        m_caixaAjuste->setObjectName("L_Ajuste");
        fitToContent(m_caixaAjuste);
        m_caixaAjuste->setEditable(true);
        // Digits and one separator, as in every number field.
        m_caixaAjuste->setValidator(
            new QRegularExpressionValidator(QRegularExpression("[0-9]*[.,]?[0-9]*"), m_caixaAjuste));
        for (const char* fator : fatoresAjuste)
            m_caixaAjuste->addItem(fator);
        m_caixaAjuste->setCurrentText("0.0001");
        m_caixaAjuste->setToolTip(text(textos::fatorAjusteFino));
        m_caixaAjuste->hide();
        connect(m_caixaAjuste->lineEdit(), &QLineEdit::editingFinished, this, [this] { lerFatorAjuste(); });
        connect(m_caixaAjuste, &QComboBox::activated, this, [this] { lerFatorAjuste(); });
        m_botaoAjuste = smallButton("B_Ajuste", "+", text(textos::dicaAjusteFino), [this] {
            m_caixaAjuste->setVisible(!m_caixaAjuste->isVisible());
            m_botaoAjuste->setText(m_caixaAjuste->isVisible() ? "-" : "+");
        });
        m_botaoAjuste->setFixedWidth(28);
        faixa->addWidget(m_botaoAjuste);
        faixa->addWidget(m_caixaAjuste);
        faixa->addWidget(smallButton("Ajuda_GRAF", "Demo", {}, [this] { abrirFilme(filmeGrafico); }));
        for (std::size_t p = 0; p < profundidades.size(); ++p) {
            auto* caixa =
                new QCheckBox(p + 1 < profundidades.size() ? QString("%1 m").arg(profundidadesInjetor[p])
                                                           : Texto{"Todas", "Todas"}(idioma()));
            caixa->setObjectName(profundidades[p]);
            caixa->hide();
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
    profundidadesLinha->addStretch(1);
    return panel(column({{tela, 1}, linha, profundidadesLinha}));
}

void GraficosP::construirMenus()
{
    QMenu* arquivo = addMenu("mnuArquivo", text(textos::menuArquivo));
    m_menuTabular = addCommand(
        arquivo, "mnuTabular", text(textos::menuTabular), [this] { m_impressao->imprimirTabelas(); },
        QKeySequence("Ctrl+C"));
    m_menuGerar = addCommand(
        arquivo, "mnuGerar", text(textos::menuGerar), [this] { m_impressao->imprimirFolha(); },
        QKeySequence("Ctrl+G"));
    arquivo->addSeparator();
    addCommand(arquivo, "mnuFecharCurvas", text(textos::menuFechar), [this] { closeByCommand(); });

    QMenu* editar = addMenu("mnuEditar", text(textos::menuEditar));
    m_menuFrequencia = addSubmenu(editar, "mnuFreqencia", text(textos::menuFrequencia));
    for (std::size_t i = 0; i < frequencias.size(); ++i) {
        const int hz = frequencias[i];
        m_menuHz[i] = addCommand(m_menuFrequencia, QString("mnu%1").arg(hz), textoHz(hz),
                                 [this, hz] { escolherFrequenciaMenu(hz); });
        m_menuHz[i]->setCheckable(true);
    }
    marcarFrequencia(60);

    addWindowMenu();
    // Help is a command of the menu bar by itself.
    QMenu* ajuda = addMenu("mnuAjuda", text(textos::menuAjuda));
    connect(ajuda, &QMenu::aboutToShow, this, [this, ajuda] {
        QTimer::singleShot(0, this, [this, ajuda] {
            ajuda->close();
            abrirAjuda();
        });
    });
}

// The catalogue side ------------------------------------------------------------------------------

void GraficosP::preencherTipos(Cascata& c)
{
    c.tipo->reset();
    c.serie->reset();
    c.modelo->reset();
    c.potencia->reset();
    std::vector<TipoBomba> tipos = tiposNaFrequencia(bombas(), c.hz);
    const auto nome = [this](TipoBomba tipo) { return entryOf(tabelaTiposBomba, tipo).name(idioma()); };
    std::ranges::sort(tipos, [&](TipoBomba a, TipoBomba b) {
        return QString::compare(nome(a), nome(b), Qt::CaseInsensitive) < 0;
    });
    for (const TipoBomba tipo : tipos)
        c.tipo->add(nome(tipo), tipo);
    // A single type shows, but runs nothing.
    c.tipo->setCurrentIndex(tipos.size() == 1 ? 0 : -1);
}

void GraficosP::escolherFrequenciaCatalogo(int hz)
{
    m_catalogo.hz = hz;
    m_catalogo.frequencia->setPlaceholderText(textoHz(hz));
    m_catalogo.frequencia->setValue(hz);
    marcarFrequencia(hz);
    preencherTipos(m_catalogo);
    m_catalogo.serie->reset();
    escolherTipoCatalogo();
    atualizarTitulo();
    atualizarStatus();
}

void GraficosP::escolherTipoCatalogo()
{
    Cascata& c = m_catalogo;
    c.serie->reset();
    c.modelo->reset();
    c.potencia->reset();
    esconderFolha();
    if (const std::optional<TipoBomba> tipo = c.tipo->value()) {
        // A single series is chosen at once on this side.
        if (preencher(c.serie, seriesDoTipo(bombas(), c.hz, *tipo)) == 1) {
            c.serie->setCurrentIndex(0);
            escolherSerieCatalogo();
        }
    }
    atualizarStatus();
}

void GraficosP::escolherSerieCatalogo()
{
    Cascata& c = m_catalogo;
    c.modelo->reset();
    esconderFolha();
    if (const std::optional<QString> serie = c.serie->value()) {
        const qsizetype modelos = preencher(c.modelo, modelosDaSerie(bombas(), c.hz, *serie, Lado::Catalogo));
        if (modelos == 0)
            return atualizarStatus();
        if (modelos == 1) {
            c.modelo->setCurrentIndex(0);
            return escolherModeloCatalogo();
        }
    }
    c.potencia->reset();
    atualizarStatus();
}

void GraficosP::escolherModeloCatalogo()
{
    Cascata& c = m_catalogo;
    c.potencia->reset();
    esconderFolha();
    if (const std::optional<QString> modelo = c.modelo->value()) {
        const std::vector<EntradaPotencia> potencias =
            potenciasDoModelo(bombas(), c.hz, *modelo, Lado::Catalogo);
        for (const EntradaPotencia& entrada : potencias)
            c.potencia->add(entrada.texto, entrada.linha);
        // The lowest power shows its sheet; the box only tells which power that is.
        if (!potencias.empty()) {
            c.potencia->setCurrentIndex(0);
            mostrarFolha(potencias.front().linha);
        }
        c.potencia->setEnabled(false);
    }
    atualizarStatus();
}

void GraficosP::esconderFolha()
{
    m_pdf->hide();
    m_documento->close();
    atualizarTitulo();
}

void GraficosP::mostrarFolha(std::size_t linha)
{
    const ModeloBomba& bomba = bombas().at(linha);
    m_codigoFolha = bomba.codigoFamilia;
    m_rotacaoFolha = bomba.rotacao;
    perguntarInstalarAcrobat(this, estado());
    const QString arquivo = estado().folders.dataFile(arquivoFolhaCurva(bomba));
    atualizarStatus();
    if (!isReadableFile(arquivo) || m_documento->load(arquivo) != QPdfDocument::Error::None)
        return warn(this, text(textos::curvasCaracteristicas), text(textos::folhaAusente) + "\n" + arquivo);
    m_pdf->show();
    atualizarTitulo();
}

// The simulator side ------------------------------------------------------------------------------

void GraficosP::reiniciarSimulador()
{
    m_sessao.reset();
    m_confirmarVazao->setEnabled(false);
    m_confirmarAltura->setEnabled(false);
    limparGrades();
    m_graficos->setCurrentIndex(0);
    m_avisoSimulacao->show();
    m_restaurar->setEnabled(false);
    m_painelB->hide();
    for (GraficoTela* tela : m_telas)
        tela->update();
    for (QCheckBox* caixa : m_profundidades)
        caixa->hide();
    m_rotacao->setText(" 0");
    m_rotacao->setStyleSheet({});
    m_rolagemRotacao->setEnabled(false);
    m_rotacaoPadrao->setEnabled(false);
    for (QLabel* limite : m_limitesRotacao)
        limite->clear();
    m_rotor->setText(" 0");
    m_rolagemRotor->setEnabled(false);
    m_rotorPadrao->setEnabled(false);
    m_grades.rotacao->limpar();
    m_abasSimulador->setCurrentIndex(0);
    m_impressao->atualizar(nullptr);
    atualizarMenus();
    atualizarTitulo();
    atualizarStatus();
}

void GraficosP::escolherFrequenciaSimulador(int hz)
{
    m_simulador.hz = hz;
    m_simulador.frequencia->setValue(hz);
    marcarFrequencia(hz);
    preencherTipos(m_simulador);
    escolherTipoSimulador();
}

void GraficosP::escolherTipoSimulador()
{
    Cascata& c = m_simulador;
    reiniciarSimulador();
    const std::optional<TipoBomba> tipo = c.tipo->value();
    m_telas[1]->setEnabled(tipo != TipoBomba::Injetoras);
    c.serie->reset();
    c.modelo->reset();
    c.potencia->reset();
    if (tipo) {
        preencher(c.serie, seriesDoTipo(bombas(), c.hz, *tipo));
    }
    atualizarStatus();
}

void GraficosP::escolherSerieSimulador()
{
    Cascata& c = m_simulador;
    reiniciarSimulador();
    c.modelo->reset();
    c.potencia->reset();
    const std::optional<QString> serie = c.serie->value();
    if (!serie)
        return;
    if (preencher(c.modelo, modelosDaSerie(bombas(), c.hz, *serie, Lado::Simulador)) == 1) {
        c.modelo->setCurrentIndex(0);
        escolherModeloSimulador();
    }
}

void GraficosP::escolherModeloSimulador()
{
    Cascata& c = m_simulador;
    reiniciarSimulador();
    c.potencia->reset();
    const std::optional<QString> modelo = c.modelo->value();
    if (!modelo)
        return;
    const std::vector<EntradaPotencia> potencias =
        potenciasDoModelo(bombas(), c.hz, *modelo, Lado::Simulador);
    for (const EntradaPotencia& entrada : potencias)
        c.potencia->add(entrada.texto, entrada.linha);
    c.potencia->setCurrentIndex(-1);
    if (potencias.size() == 1) {
        c.potencia->setCurrentIndex(0);
        escolherPotenciaSimulador();
    }
}

void GraficosP::escolherPotenciaSimulador()
{
    const std::optional<std::size_t> linha = m_simulador.potencia->value();
    if (!linha)
        return;
    // The window keeps its own copy: other windows never change the pump it shows.
    carregar(bombas().at(*linha));
}

void GraficosP::carregar(ModeloBomba escolhida)
{
    m_sessao.emplace(std::move(escolhida));
    const CurvasBomba& curvas = m_sessao->curvas();
    const ModeloBomba& bomba = curvas.bomba();
    Profundidades profundidades;
    for (std::size_t p = 0; p + 1 < m_profundidades.size(); ++p)
        profundidades.marcadas[p] = m_profundidades[p]->isChecked();
    profundidades.todas = m_profundidades.back()->isChecked();
    m_sessao->setProfundidades(profundidades);

    m_graficos->setCurrentIndex(0);
    trocarGrafico(0);
    m_confirmarVazao->setEnabled(false);
    m_confirmarAltura->setEnabled(false);
    m_vazaoDigitada = 0;
    m_alturaDigitada = 0;
    m_restaurar->setEnabled(true);
    m_painelB->show();

    const int padrao = curvas.rotacaoPadrao();
    const FaixaRotacao faixa = faixaRotacao(padrao);
    {
        const QSignalBlocker blocker(m_rolagemRotacao);
        m_rolagemRotacao->setRange(faixa.minimo, faixa.maximo);
        m_rolagemRotacao->setValue(padrao);
    }
    m_limitesRotacao[0]->setText(padrao > 0 ? formatNumber(padrao - 0.5 * padrao) : QString());
    m_limitesRotacao[1]->setText(padrao > 0 ? formatNumber(padrao - 0.2 * padrao) : QString());
    m_limitesRotacao[2]->setText(padrao > 0 ? formatNumber(1.2 * padrao) : QString());
    m_rolagemRotacao->setEnabled(padrao > 0);
    m_rotacaoPadrao->setEnabled(padrao > 0);
    m_rotacao->setText(bomba.rotacao);
    m_rotacao->setStyleSheet(padrao > 0 ? estiloRotacao(padrao, padrao) : QString());

    // A pump whose standard diameter lies outside its range, or has none, runs at its catalogued one.
    const bool ajustavel = curvas.rotorAjustavel();
    const int diametro = toInteger(bomba.diametroRotor);
    {
        const QSignalBlocker blocker(m_rolagemRotor);
        m_rolagemRotor->setRange(ajustavel ? toInteger(bomba.diametroRotorMin) : 0,
                                 ajustavel ? toInteger(bomba.diametroRotorMax) : 0);
        m_rolagemRotor->setValue(ajustavel ? diametro : 0);
    }
    m_rotor->setText(ajustavel ? m_sessao->textoRotor() : QString(" 0"));
    m_rolagemRotor->setEnabled(ajustavel);
    m_rotorPadrao->setEnabled(ajustavel);

    for (QCheckBox* caixa : m_profundidades)
        caixa->setVisible(curvas.jato());
    m_grades.rotacao->setValor(0, bomba.rotacao, corDigitado);
    mostrarSessao();
    atualizarTitulo();
    atualizarStatus();
}

// Both sides --------------------------------------------------------------------------------------

void GraficosP::escolherFrequenciaMenu(int hz)
{
    if (m_lados->currentIndex() == paginaCatalogo)
        escolherFrequenciaCatalogo(hz);
    else
        escolherFrequenciaSimulador(hz);
}

void GraficosP::marcarFrequencia(int hz)
{
    for (std::size_t i = 0; i < frequencias.size(); ++i)
        m_menuHz[i]->setChecked(frequencias[i] == hz);
}

void GraficosP::trocarLado(int lado)
{
    marcarFrequencia(lado == paginaCatalogo ? m_catalogo.hz : m_simulador.hz);
    atualizarTitulo();
    atualizarStatus();
    atualizarMenus();
}

void GraficosP::atualizarMenus()
{
    if (!m_menuTabular)
        return;
    const bool carregada = m_sessao && m_lados->currentIndex() == paginaSimulador;
    m_menuTabular->setEnabled(carregada);
    m_menuGerar->setEnabled(carregada);
}

void GraficosP::atualizarTitulo()
{
    QString titulo = text(textos::curvasCaracteristicas);
    if (m_lados->currentIndex() == paginaCatalogo) {
        if (!m_pdf->isHidden())
            titulo += text(textos::modelo) + m_catalogo.modelo->currentText();
    } else if (m_sessao) {
        titulo += text(textos::modelo) + m_simulador.modelo->currentText() + " - " +
                  m_simulador.legendaPotencia->text() + ": " + m_simulador.potencia->currentText();
    }
    setWindowTitle(titulo);
}

void GraficosP::atualizarStatus()
{
    const bool catalogo = m_lados->currentIndex() == paginaCatalogo;
    const Cascata& c = catalogo ? m_catalogo : m_simulador;
    setStatus(1, text(textos::curvasCaracteristicas));
    const QString pagina = m_lados->tabText(m_lados->currentIndex());
    setStatus(2, c.tipo->currentText().isEmpty() ? pagina : pagina + " / " + c.tipo->currentText());
    setStatus(3, textoHz(c.hz), text(textos::frequencia));
    const QString frame = text(textos::rotacaoReferencia);
    if (catalogo) {
        const bool escolhido = !m_catalogo.modelo->currentText().isEmpty() && !m_codigoFolha.isEmpty();
        setStatus(4, escolhido ? m_rotacaoFolha + " rpm" : QString(), escolhido ? frame : QString());
        setStatus(5, escolhido ? "COD: " + m_codigoFolha : QString());
        setStatus(6, {});
    } else {
        const bool carregada = m_sessao.has_value();
        setStatus(4, carregada ? m_rotacao->text() + " rpm" : QString(), carregada ? frame : QString());
        setStatus(5, carregada ? "COD: " + bomba()->codigoProduto : QString());
        setStatus(6, carregada ? m_rotor->text().trimmed() + " mm" : QString(),
                  carregada ? QString("Rotor") : QString());
    }
    setStatus(7, {});
}

// The duty point ----------------------------------------------------------------------------------

bool GraficosP::todasProfundidades() const
{
    return m_sessao && m_sessao->curvas().jato() && m_sessao->profundidades().todas;
}

void GraficosP::limparGrades()
{
    m_vazaoDigitada = 0;
    m_alturaDigitada = 0;
    limparGradesValores();
}

void GraficosP::limparGradesValores()
{
    for (QPushButton* ajuste : m_ajustes)
        ajuste->setEnabled(false);
    for (GradePonto* grade :
         {m_grades.vazao, m_grades.altura, m_grades.npsh, m_grades.potencia, m_grades.rendimento})
        grade->limpar();
    for (QLabel* vazao : m_vazoes)
        vazao->clear();
}

void GraficosP::mostrarLeituras(const LeiturasPonto& leituras, bool digitado)
{
    const QColor& cor = digitado ? corDigitado : corSondado;
    const QString vazao = removerZerosDecimais(leituras[0]);
    m_grades.vazao->setValor(0, vazao, cor);
    m_grades.vazao->setValor(1, leituras[1], cor);
    for (QLabel* caixa : m_vazoes)
        caixa->setText(vazao);
    for (int i = 0; i < 4; ++i) {
        m_grades.altura->setValor(i, leituras[2 + static_cast<std::size_t>(i)], cor);
        m_grades.npsh->setValor(i, leituras[6 + static_cast<std::size_t>(i)], cor);
    }
    const Familia& familia = familiaDe(bomba() ? bomba()->tipo : QString());
    if (familia.graficoPotencia) {
        m_grades.potencia->setValor(0, leituras[10], cor);
        m_grades.potencia->setValor(1, leituras[11], cor);
    }
    if (familia.graficoRendimento)
        m_grades.rendimento->setValor(0, leituras[12], cor);
}

void GraficosP::ajustarBotoesConfirmar(bool vazao, bool altura)
{
    m_confirmarVazao->setEnabled(vazao && !todasProfundidades());
    m_confirmarAltura->setEnabled(altura && !todasProfundidades());
}

void GraficosP::entrarGrade(GradePonto* grade, bool limpar)
{
    if (limpar) {
        limparGrades();
        if (m_sessao) {
            m_sessao->limparPonto();
            for (GraficoTela* tela : m_telas)
                tela->update();
        }
    }
    if (!m_sessao)
        return;
    if (grade == m_grades.altura)
        ajustarBotoesConfirmar(false, true);
    else
        ajustarBotoesConfirmar(true, m_confirmarAltura->isEnabled());
}

void GraficosP::sairGrade(GradePonto* grade)
{
    const std::optional<double> valor = grade->valorDigitado();
    if (!valor)
        return;
    m_vazaoDigitada = grade == m_grades.vazao ? *valor : 0;
    m_alturaDigitada = grade == m_grades.altura ? *valor : 0;
}

void GraficosP::confirmar(bool porVazao)
{
    if (!m_sessao)
        return;
    const double valor = porVazao ? m_vazaoDigitada : m_alturaDigitada;
    if (valor <= 0)
        return;
    tratar(porVazao ? m_sessao->confirmarVazao(valor) : m_sessao->confirmarAltura(valor), true);
}

void GraficosP::sondar(TipoGrafico tipo, QPointF posicao, QSize tamanho, bool inicio)
{
    if (!m_sessao)
        return;
    const double x = posicao.x() * twipsPorPixel;
    const QSizeF twips = emTwips(tamanho);
    tratar(inicio ? m_sessao->pressionar(tipo, x, twips) : m_sessao->arrastar(tipo, x, twips), inicio);
}

void GraficosP::ajustar(TipoGrafico tipo, int sentido)
{
    if (!m_sessao)
        return;
    lerFatorAjuste();
    const QSize tamanho = m_telas[static_cast<std::size_t>(tipo)]->size();
    tratar(m_sessao->ajusteFino(sentido, m_fatorAjuste, emTwips(tamanho)), true);
}

void GraficosP::lerFatorAjuste()
{
    const QString texto = m_caixaAjuste->currentText().trimmed();
    // An emptied box goes back to the factor the window starts with.
    if (texto.isEmpty())
        m_fatorAjuste = 0.0001;
    else if (const std::optional<double> fator = strictNumber(texto); fator && *fator > 0)
        m_fatorAjuste = *fator;
    m_caixaAjuste->setCurrentText(formatNumber(m_fatorAjuste).replace(',', '.'));
}

void GraficosP::tratar(const Efeito& efeito, bool pressao)
{
    // A refused value stays in its grid beside what the grids showed, for the user to correct it.
    mostrarSessao(!efeito.recusado());
    for (const ForaDaFaixa& fora : efeito.mensagens)
        warn(this, fora.titulo(idioma()), fora.mensagem(idioma()));
    if (efeito.bipe)
        QApplication::beep();
    // With every depth drawn, a probe cannot tell which to read: say so once for each press.
    if (efeito.escolherProfundidade && pressao)
        inform(this, text(texts::tituloSubmergencia), text(texts::escolherSubmergencia));
}

void GraficosP::mostrarSessao(bool grades)
{
    m_impressao->atualizar(sessao());
    atualizarMenus();
    for (GraficoTela* tela : m_telas)
        tela->update();
    const std::optional<ForaDaFaixa> aviso = m_sessao ? m_sessao->aviso() : std::nullopt;
    for (const char* letra : nomesGraficos)
        if (auto* rotulo = findChild<QLabel*>(QString("Aviso_Fora_Faixa_") + letra)) {
            rotulo->setText(aviso ? aviso->aviso(idioma()) : QString());
            rotulo->setVisible(aviso.has_value());
        }
    m_faixaAjuste->setVisible(!aviso);
    if (m_sessao && m_sessao->curvas().jato())
        for (QCheckBox* caixa : m_profundidades)
            caixa->setVisible(!aviso);
    if (!grades)
        return;
    const PontoTrabalho* ponto = m_sessao && m_sessao->ponto() ? &*m_sessao->ponto() : nullptr;
    if (!ponto)
        return limparGradesValores();
    mostrarLeituras(ponto->textos(), ponto->origem == OrigemPonto::Digitado);
    for (std::size_t i = 0; i < tiposGrafico.size(); ++i) {
        const bool existe = m_sessao->curvas().temGrafico(tiposGrafico[i]);
        m_ajustes[2 * i]->setEnabled(existe);
        m_ajustes[2 * i + 1]->setEnabled(existe);
    }
}

void GraficosP::trocarGrafico(int pagina)
{
    const bool altura = pagina == 0;
    m_grades.altura->setEnabled(altura);
    QPalette palette = m_grades.altura->palette();
    palette.setColor(QPalette::Base, altura ? QColor(Qt::white) : fundoSomenteLeitura);
    m_grades.altura->setPalette(palette);
    if (m_sessao)
        ajustarBotoesConfirmar(altura, altura);
}

void GraficosP::abrirAjuda()
{
    abrirPaginaWeb(this, estado(), paginaAjuda(idioma()));
}

void GraficosP::abrirFilme(const Texto& filme)
{
    executarDemo(this, estado(), filme);
}

} // namespace zirn::curves
