/*
 * Runs the curves window, whose catalogue and simulator tabs each keep their own pump choice and
 * frequency. The constructor builds the tabs, then the menus, then fills the choices and the
 * status bar. After that the current tab decides what the shared frequency menu acts on and what
 * the title and status bar show. `m_sessao` exists once the simulator has a pump loaded, and the
 * print commands and the simulator's texts depend on it.
 */
#include "curves/ui/graficos_p.h"

#include "curves/ui/graficos_p_comum.h"
#include "curves/ui/impressao_curvas.h"
#include "curves/ui/textos.h"
#include "frame/opener.h"

#include <QMouseEvent>
#include <QPdfView>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace zirn::curves {

namespace {

// These must match the order of the `addTab` calls in the constructor, because they are compared
// with `currentIndex()`.
constexpr int paginaCatalogo = 0;
constexpr int paginaSimulador = 1;

constexpr Texto paginaAjuda{"WEBS/AJUDA/BRASIL/HTML/P_CURVAS.HTM", "WEBS/CATALOGO/BRASIL/INDEX3.HTM"};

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
    // The menu is looked up at each click, since the menus are built only further down in the
    // constructor.
    connect(m_lados, &QWidget::customContextMenuRequested, this, [this](const QPoint& posicao) {
        if (auto* janela = findChild<QMenu*>("mnuJanela"))
            janela->popup(m_lados->mapToGlobal(posicao));
    });
    // Connected after both tabs are added: the first `addTab` already emits `currentChanged`, and
    // `trocarLado` would then reach for menu actions that do not exist yet.
    connect(m_lados, &QTabWidget::currentChanged, this, [this](int lado) { trocarLado(lado); });
    setLayout(column({{m_lados, 1}}));
    layout()->setContentsMargins(6, 6, 6, 6);
    construirMenus();

    preencherTipos(m_catalogo);
    preencherTipos(m_simulador);
    reservarLarguras();
    reiniciarSimulador();
    reservarStatus();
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

void GraficosP::construirMenus()
{
    QMenu* arquivo = addMenu("mnuArquivo", text(textos::menuArquivo));
    // `m_impressao` is read when the command is chosen, not here. `atualizarMenus` enables this
    // command and the next just while a session is loaded and the simulator tab is in front.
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
        // Copied for the lambda, so each command keeps its own frequency after the loop moves on.
        const int hz = frequencias[i];
        m_menuHz[i] = addCommand(m_menuFrequencia, QString("mnu%1").arg(hz), textoHz(hz),
                                 [this, hz] { escolherFrequenciaMenu(hz); });
        // Qt toggles a checkable action when it is chosen, and no exclusive group is set here, so
        // `marcarFrequencia` sets the mark of each action anew.
        m_menuHz[i]->setCheckable(true);
    }
    marcarFrequencia(60);

    addWindowMenu();
    // Help is a command of the menu bar by itself.
    QMenu* ajuda = addMenu("mnuAjuda", text(textos::menuAjuda));
    connect(ajuda, &QMenu::aboutToShow, this, [this, ajuda] {
        // `aboutToShow` comes before the menu is on screen, so closing it there would not stop it
        // from opening. The zero timer waits for the event loop, then closes the menu and opens
        // the help.
        QTimer::singleShot(0, this, [this, ajuda] {
            ajuda->close();
            abrirAjuda();
        });
    });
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
    // The frequency menu is shared but each side remembers its own choice, so the check mark has
    // to move with the tab.
    marcarFrequencia(lado == paginaCatalogo ? m_catalogo.hz : m_simulador.hz);
    atualizarTitulo();
    atualizarStatus();
    atualizarMenus();
}

void GraficosP::atualizarMenus()
{
    // Before `construirMenus` there are no commands to switch. Both are created there together, so
    // one test covers the two.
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
        // `isHidden()` tells whether the sheet itself was hidden; `isVisible()` would also be
        // false while the window or its tab is not on screen.
        if (!m_pdf->isHidden())
            titulo += text(textos::modelo) + m_catalogo.modelo->currentText();
    } else if (m_sessao) {
        titulo += text(textos::modelo) + m_simulador.modelo->currentText() + " - " +
                  m_simulador.legendaPotencia->text() + ": " + m_simulador.potencia->currentText();
    }
    setWindowTitle(titulo);
}

void GraficosP::reservarStatus()
{
    // Gathers the forms that `atualizarStatus` gives field 2: the tab name alone, and the tab name
    // with each pump type. A new form there needs adding here too.
    QStringList paginas;
    for (int lado = 0; lado < m_lados->count(); ++lado) {
        paginas << m_lados->tabText(lado);
        for (const auto& tipo : tabelaTiposBomba)
            paginas << m_lados->tabText(lado) + " / " + text(tipo.name);
    }
    setStatusRoom(2, paginas);
    QStringList hz;
    for (const int f : frequencias)
        hz << textoHz(f);
    setStatusRoom(3, hz);
    // Speeds of four digits and impellers of three; the codes are the catalogue's.
    setStatusRoom(4, {"0000 rpm"});
    // The codes are capitals, digits and dashes of like widths, so the widest is among the longest: only
    // those of the catalogue's many codes are measured.
    qsizetype letras = 0;
    for (const ModeloBomba& bomba : bombas())
        letras = std::max({letras, bomba.codigoProduto.size(), bomba.codigoFamilia.size()});
    // With a longest code of 9 characters, those of 7 to 9 are measured and shorter ones skipped.
    // A code equal to the widest so far is not measured again. An empty catalogue leaves the code
    // empty, and field 5 gets room for the prefix alone.
    QString codigo;
    int largura = 0;
    for (const ModeloBomba& bomba : bombas())
        for (const QString* c : {&bomba.codigoProduto, &bomba.codigoFamilia})
            if (c->size() + 2 >= letras && *c != codigo)
                if (const int l = fontMetrics().horizontalAdvance(*c); l > largura)
                    codigo = *c, largura = l;
    setStatusRoom(5, {"COD: " + codigo});
    setStatusRoom(6, {"000 mm"});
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
        // Needs both a chosen model and a sheet code; lacking either, the speed and code fields
        // are blanked so that nothing stays from the previous pump.
        const bool escolhido = !m_catalogo.modelo->currentText().isEmpty() && !m_codigoFolha.isEmpty();
        setStatus(4, escolhido ? m_rotacaoFolha + " rpm" : QString(), escolhido ? frame : QString());
        setStatus(5, escolhido ? "COD: " + m_codigoFolha : QString());
        setStatus(6, {});
    } else {
        // `bomba()` is dereferenced below only when this holds, so the test must come first. The
        // speed and impeller are taken from the window's own fields, so the status bar repeats
        // what they show.
        const bool carregada = m_sessao.has_value();
        setStatus(4, carregada ? m_rotacao->text() + " rpm" : QString(), carregada ? frame : QString());
        setStatus(5, carregada ? "COD: " + bomba()->codigoProduto : QString());
        setStatus(6, carregada ? m_rotor->text().trimmed() + " mm" : QString(),
                  carregada ? QString("Rotor") : QString());
    }
    setStatus(7, {});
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
