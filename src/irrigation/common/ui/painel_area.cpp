#include "irrigation/common/ui/painel_area.h"

#include "base/numbers.h"
#include "base/rounding.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/number_field.h"
#include "frame/opener.h"
#include "frame/picture.h"
#include "irrigation/common/correcoes.h"
#include "irrigation/common/ui/campos.h"
#include "irrigation/common/ui/texts.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>

#include <cmath>

namespace zirn::irrigation {

namespace tp = texts_projeto;

namespace {

/// The fields' captions and the ends of their help pages' names, in the order of the sketches.
constexpr std::pair<Texto, const char*> campos[]{{tp::areaTotal, "ATOT"},      {tp::largura, "LARG"},
                                                 {tp::comprimento, "COMP"},    {tp::linhaAdutora, "ADUT"},
                                                 {tp::alturaRecalque, "AREC"}, {tp::linhaSuccao, "LSUC"},
                                                 {tp::alturaSuccao, "ASUC"}};

/// The background of the field being typed.
const QColor fundoCampoAtivo(192, 192, 255);

/// The design window that holds `widget`: its own window, or its frame in the main window's area.
const QWidget* janelaDe(const QWidget* widget)
{
    while (!widget->isWindow() && widget->parentWidget() &&
           !qobject_cast<const QMdiSubWindow*>(widget->parentWidget()))
        widget = widget->parentWidget();
    return widget;
}

bool lado(int indice)
{
    return indice == 1 || indice == 2;
}

constexpr const char* nomesCampos[]{"V_AreaTotal",   "V_Largura",
                                    "V_Comprimento", "V_Distancia_Bomba_Area",
                                    "V_Cota_Max",    "V_Distancia_Bomba_Captacao",
                                    "V_Cota_Min"};

} // namespace

PainelArea::PainelArea(const EstadoPrograma& estado, Area& area, const Unidades& unidades,
                       const Opcoes& opcoes, QWidget* parent)
    : PainelEntradas(parent), m_estado(estado), m_area(area), m_unidades(unidades), m_opcoes(opcoes)
{
    const Idioma idioma = estado.idioma;
    m_esquema = new Picture("Image4", {360, 260});
    auto* medidas = new QGridLayout;
    const int colunas = std::max(1, opcoes.colunas);
    m_ajudaArea = helpButton("Ajuda_Area", [this] {
        const bool espanhol = m_estado.idioma == Idioma::Espanhol;
        abrirPaginaWeb(this, m_estado,
                       QString("0GERAL/%1AREA%2%3.htm")
                           .arg(m_opcoes.ajuda, campos[m_campoAtivo].second, espanhol ? "E" : "P"));
    });
    for (int i = 0; i < 7; ++i) {
        NumberField* field = campo(nomesCampos[i], Forma::Aparada);
        field->installEventFilter(this);
        m_campos[i] = field;
        m_unidadesCampos[i] = label({});
        // Each field keeps the help button's room beside its unit, so that the button moves without
        // moving anything else.
        m_lugaresAjuda[i] = new QWidget;
        m_lugaresAjuda[i]->setFixedSize(m_ajudaArea->sizeHint().expandedTo(m_ajudaArea->minimumSize()));
        auto* lugar = new QHBoxLayout(m_lugaresAjuda[i]);
        lugar->setContentsMargins({});
        medidas->addWidget(quadro(campos[i].first(idioma),
                                  {field, m_unidadesCampos[i], m_lugaresAjuda[i], spare},
                                  QString("Frame%1").arg(i)),
                           i / colunas, i % colunas);
    }
    m_lugaresAjuda[0]->layout()->addWidget(m_ajudaArea);
    QPushButton* ajudaTubos =
        helpButton("SSCommand1", [this] { showNotice(this, m_estado, avisos::tubIrrigacao); });
    auto* layout = row({{column({medidas, texto(tp::avisoArea(idioma), "L_AVISO_AREA"), spare}), 1},
                        column({label(tp::esquema(idioma), "Lab_Esquematico"), m_esquema,
                                row({ajudaTubos, spare}), spare})});
    layout->setContentsMargins({});
    setLayout(layout);
    // The panel takes the height it needs, leaving the rest of its page to what follows it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    aoConfirmar(m_campos[0], [this](double v) {
        // The area that the field showed on entry, typed again, leaves the sides as they are.
        if (v == m_areaAoEntrar)
            return;
        // A square of that area, its side to two decimals of the unit shown; the area stays as typed.
        const double h = m_unidades.deAltura().factor;
        const double lado = inBaseUnit(std::round(std::sqrt(v) * h * 100) / 100, h);
        const bool outraLargura = lado != m_area.largura;
        m_area.largura = lado;
        m_area.comprimento = lado;
        m_areaDigitada = v;
        if (outraLargura)
            emit larguraAlterada();
    });
    // A width left as it stood, the focus only passing through, is no new lateral length.
    aoConfirmar(m_campos[1], [this](double v) {
        const bool outraLargura = v != m_area.largura;
        m_area.largura = v;
        m_areaDigitada.reset();
        if (outraLargura)
            emit larguraAlterada();
    });
    aoConfirmar(m_campos[2], [this](double v) {
        m_area.comprimento = v;
        m_areaDigitada.reset();
    });
    aoConfirmar(m_campos[3], [this](double v) { m_area.comprimentoAdutora = v; });
    aoConfirmar(m_campos[5], [this](double v) { m_area.comprimentoSuccao = v; });
    const auto altura = [this](double& destino, double v, auto corrigir) {
        destino = v;
        if (const std::optional<Correcao> correcao = corrigir(m_area, m_unidades, m_estado.idioma))
            warn(this, correcao->titulo, correcao->mensagem);
    };
    aoConfirmar(m_campos[4],
                [this, altura](double v) { altura(m_area.alturaRecalque, v, corrigirAlturaRecalque); });
    aoConfirmar(m_campos[6],
                [this, altura](double v) { altura(m_area.alturaSuccao, v, corrigirAlturaSuccao); });

    m_focoAplicacao = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* agora) { focoMudou(agora); });

    // Enter goes from the area to the main line, and walks the sides and lines in a ring.
    chainEnter({m_campos[0], m_campos[3]});
    chainEnter({m_campos[1], m_campos[2], m_campos[3], m_campos[4], m_campos[5], m_campos[6], m_campos[1]});
}

PainelArea::~PainelArea()
{
    disconnect(m_focoAplicacao);
}

void PainelArea::mostrar()
{
    const auto& unidade = m_unidades.deAltura();
    for (std::size_t i = 1; i < m_campos.size(); ++i)
        m_campos[i]->setFactor(unidade.factor);
    m_campos[0]->setFactor(unidade.factor * unidade.factor); // the square of the sides as shown
    m_campos[0]->setValue(m_areaDigitada.value_or(m_area.total()));
    m_campos[1]->setValue(m_area.largura);
    m_campos[2]->setValue(m_area.comprimento);
    m_campos[3]->setValue(m_area.comprimentoAdutora);
    m_campos[4]->setValue(m_area.alturaRecalque);
    m_campos[5]->setValue(m_area.comprimentoSuccao);
    m_campos[6]->setValue(m_area.alturaSuccao);
    const Idioma idioma = m_estado.idioma;
    for (std::size_t i = 0; i < m_unidadesCampos.size(); ++i)
        m_unidadesCampos[i]->setText(i == 0 ? unidade.area(idioma) : (unidade.*m_opcoes.unidade)(idioma));
    if (m_campoAtivo == 0 || !isVisible())
        mostrarEsquema(0);
}

void PainelArea::mostrarEsquema(int campo)
{
    if (m_ajudaArea->parentWidget() != m_lugaresAjuda[campo])
        m_lugaresAjuda[campo]->layout()->addWidget(m_ajudaArea);
    const QString base = m_opcoes.esquema(m_estado.idioma);
    m_esquema->setFile(
        m_estado.generalFile(campo == 0 ? base + ".jpg" : QString("%1_%2.jpg").arg(base).arg(campo)));
}

bool PainelArea::eventFilter(QObject* watched, QEvent* event)
{
    const auto campo = std::ranges::find(m_campos, watched);
    if (campo == m_campos.end() || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
        return QWidget::eventFilter(watched, event);
    // A list's pop-up or another window taking the activation leaves the field where it was, and the
    // activation coming back finds it so.
    const Qt::FocusReason razao = static_cast<QFocusEvent*>(event)->reason();
    const bool deFora = razao == Qt::PopupFocusReason || razao == Qt::ActiveWindowFocusReason;
    const int indice = static_cast<int>(campo - m_campos.begin());
    if (event->type() == QEvent::FocusOut) {
        if (!deFora)
            sair(indice);
    } else if (!deFora || m_destacado != indice) {
        // Whichever way the focus came: the window moves it while a message holds the activation, and the
        // field learns of it only as the activation comes back.
        entrar(indice, razao);
    }
    return QWidget::eventFilter(watched, event);
}

void PainelArea::entrar(int indice, Qt::FocusReason razao)
{
    if (m_destacado && *m_destacado != indice)
        sair(*m_destacado);
    m_destacado = indice;
    // The sketch and its help follow the field that is being typed, which stands out.
    m_campoAtivo = indice;
    if (m_campoAtivo == 0)
        m_areaAoEntrar = m_campos[0]->value();
    mostrarEsquema(m_campoAtivo);
    NumberField* field = m_campos[indice];
    QPalette destaque = field->palette();
    destaque.setColor(QPalette::Base, fundoCampoAtivo);
    field->setPalette(destaque);
    // A side that the user enters to type leaves the area empty; leaving it shows the sides' product.
    if (lado(indice) && enteredByUser(razao)) {
        m_areaDigitada.reset();
        m_campos[0]->setText({});
    }
}

void PainelArea::sair(int indice)
{
    if (m_destacado == indice)
        m_destacado.reset();
    m_campos[indice]->setPalette({});
    if (lado(indice) && m_campos[0]->text().isEmpty())
        m_campos[0]->setValue(m_area.total());
}

void PainelArea::focoMudou(QWidget* agora)
{
    // The focus that the window moved elsewhere while a message held the activation leaves the field that
    // stood out once the activation comes back.
    if (m_destacado && agora && agora != m_campos[*m_destacado] && janelaDe(agora) == janelaDe(this))
        sair(*m_destacado);
}

} // namespace zirn::irrigation
