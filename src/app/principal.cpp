/*
 * Runs the main window: opens and closes the tool windows, and keeps the menu bar, status bar and
 * title in step with the one in front. Choices arrive in `abrir` as a `Destino`; for a tool window
 * it gives the workspace a name and a function that makes the window. The same names serve to
 * close the windows at exit and before a language switch, and a window that refuses to close stops
 * either. The tools share the program state by reference, so the language changes after the listed
 * tools have closed.
 */
#include "app/principal.h"

#include "app/background_chooser.h"
#include "app/calendario.h"
#include "app/small_dialogs.h"
#include "app/texts.h"
#include "app/working_files.h"
#include "curves/ui/graficos_p.h"
#include "frame/cut_text.h"
#include "frame/look.h"
#include "frame/messages.h"
#include "frame/opener.h"
#include "frame/widgets.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "selection/ui/selecao_sr.h"
#include "tools/ui/calc_perdas.h"
#include "tools/ui/conversor.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

namespace zirn {

namespace {

constexpr Texto tituloIdioma{"Alterar Idioma", "Cambiar Idioma"};
constexpr Texto perguntaIdioma{
    "Atenção, ao mudar o idioma todos os aplicativos serão fechados. Deseja continuar?",
    "Atención, al cambiar el Idioma todos los aplicativos serán cerrados. ¿Desea continuar?"};

constexpr auto curvas = "GraficosP";
constexpr auto janelaSelecao = "SelecaoSR";
constexpr auto aspersao = "Irrigacao";
constexpr auto gotejo = "Gotejo";
constexpr auto conversor = "Conversor";
constexpr auto perdas = "Calc_Perdas";
constexpr auto calendario = "Calendario";

// The loss calculator and the calendar are not in this list, so they stay open through a language
// switch.
constexpr std::array closedByLanguageSwitch{curvas, janelaSelecao, aspersao, gotejo, conversor};
// Windows close in this order, and the first refusal ends the round, so those after it are left
// open.
constexpr std::array closedAtExit{janelaSelecao, aspersao, gotejo, curvas, conversor, perdas, calendario};

constexpr auto papelPadrao = "Painel1.jpg";
// With two ticks for each second shown, a slightly late tick does not make the title skip one.
constexpr std::chrono::milliseconds clockInterval{500};

} // namespace

// Keeps the default printer found at the start, which `closeEvent` sets again when the program
// ends.
Principal::Principal(EstadoPrograma& estado)
    : m_estado(estado), m_impressoraPadraoOriginal(estado.printers.impressoraPadrao()),
      m_workspace(new Workspace(estado)), m_toolbar(new QToolBar)
{
    setObjectName("Principal");
    setCentralWidget(m_workspace);
    // Without this, a right click would bring up Qt's own menu, with which the user could hide the
    // toolbar.
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(1024, 740);

    m_toolbar->setObjectName("Toolbar2");
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(m_toolbar);

    statusBar()->setObjectName("StatusBar1");
    auto* panels = new QHBoxLayout;
    panels->setContentsMargins(0, 0, 0, 0);
    for (QLabel*& panel : m_statusPanels) {
        panel = label({});
        panel->setMinimumWidth(1); // a long text must not widen the window
        // Its share of the bar is its stretch alone, which `showCurrentWindow` sets: its text does not move
        // it.
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        panel->setIndent(4);
        panels->addWidget(panel, 1);
    }
    statusBar()->addPermanentWidget(zirn::panel(panels), 1);

    // Needs the status panels made above, because it ends in `showCurrentWindow`. It also fills
    // `m_menus`, whose first menu, the one from `buildArquivo`, is what the popup handler below
    // shows.
    aplicarLegendasPrincipal();
    connect(m_workspace, &Workspace::currentChanged, this, &Principal::showCurrentWindow);
    connect(m_workspace, &Workspace::menuRequested, this,
            [this](const QPoint& at) { m_menus.first()->popup(at); });

    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &Principal::atualizarRelogio);
    clock->start(clockInterval);
    // Sets the title now instead of at the first tick.
    atualizarRelogio();
}

Principal::~Principal()
{
    // The windows inside go after this one: none may bring its menus to a bar that is being taken down.
    disconnect(m_workspace, nullptr, this, nullptr);
}

// When a window refuses to close, the exit is called off and the printer setting stays as it is,
// though the windows earlier in the list have closed by then.
void Principal::closeEvent(QCloseEvent* event)
{
    event->setAccepted(
        std::ranges::all_of(closedAtExit, [this](auto name) { return m_workspace->closeWindow(name); }));
    if (event->isAccepted())
        m_estado.printers.definirImpressoraPadrao(m_impressoraPadraoOriginal);
}

// Called when the workspace's current window changes and after the menus are rebuilt. With no
// window in front the status panels are emptied.
void Principal::showCurrentWindow()
{
    const ToolWindow* window = m_workspace->current();
    QList<QAction*> entries;
    for (const QMenu* menu : window ? window->menus() : QList<QMenu*>())
        entries << menu->menuAction();
    // A window without menus of its own leaves the main window's entries in the bar.
    if (entries.isEmpty())
        entries = m_barEntries;
    // The bar is refilled when its entries differ, and left untouched when a switch brings the
    // same ones.
    if (menuBar()->actions() != entries) {
        menuBar()->clear();
        menuBar()->addActions(entries);
    }

    for (std::size_t i = 0; i < m_statusPanels.size(); ++i) {
        const ToolWindow::StatusPanel panel = window ? window->statusPanels()[i] : ToolWindow::StatusPanel{};
        m_statusPanels[i]->setText(panel.text);
        m_statusPanels[i]->setToolTip(panel.toolTip);
    }
    // Each panel gets room for its text while the bar has it, and a share by its text's width when not: by
    // the widest text it may show, where the window says which, so that the panels stand still.
    auto* panels = static_cast<QBoxLayout*>(m_statusPanels.front()->parentWidget()->layout());
    for (std::size_t i = 0; i < m_statusPanels.size(); ++i) {
        const QLabel& label = *m_statusPanels[i];
        MeasuredTexts measure(label); // the room's texts stay the same as the panels' texts change
        int width = measure(label.text()).advance;
        for (const QString& text : window ? window->statusPanels()[i].room : QStringList())
            width = std::max(width, measure(text).advance);
        // With the indent of 4, a text 100 pixels wide gives a stretch of 1 + 8 + 100 = 109, and a
        // width of 0 gives 9. The two panels then share the bar's width as 109 to 9.
        panels->setStretch(int(i), 1 + 2 * label.indent() + width);
    }
}

// Runs at each clock tick, so a window that is maximised, renamed or brought to the front shows up
// in the title within about half a second.
void Principal::atualizarRelogio()
{
    QString title = words::tituloPrograma(m_estado.idioma) +
                    "   -   Hora: " + QTime::currentTime().toString("HH:mm:ss") + "   ";
    // A window that fills the area has no title bar of its own for its project's name.
    if (const ToolWindow* window = m_workspace->current(); window && window->parentWidget()->isMaximized())
        title += "- [" + window->windowTitle() + ']';
    setWindowTitle(title);
}

// The question is put only when a tool that has to close is open. Both its title and its text are
// still in the old language.
void Principal::mudarIdioma(Idioma idioma)
{
    const bool toolsOpen =
        std::ranges::any_of(closedByLanguageSwitch, [this](auto name) { return m_workspace->isOpen(name); });
    // The tools close first: their projects are saved in the language they were made in.
    const bool agreed =
        !toolsOpen || askYesNo(this, tituloIdioma(m_estado.idioma), perguntaIdioma(m_estado.idioma));
    // A window that refuses to close keeps the old language in force, even when others before it
    // have already closed.
    if (agreed && std::ranges::all_of(closedByLanguageSwitch,
                                      [this](auto name) { return m_workspace->closeWindow(name); })) {
        m_estado.idioma = idioma;
        applyStockLanguage(idioma);
    }
    // Needed after a refusal too: the click has already toggled the entry's check mark, and the
    // rebuilt menu marks the language that is really in force.
    aplicarLegendasPrincipal();
}

// The choice is written to disk first. When that fails, the state and the picture on screen stay
// as they were, and the caller gets false.
bool Principal::aplicarPapelParede(const QString& name)
{
    if (!succeeded(this, m_estado.idioma, gravarPapelParede(m_estado.folders, name)))
        return false;
    m_estado.papelParede = name;
    m_workspace->reloadBackground();
    return true;
}

void Principal::restaurarPapelParede()
{
    aplicarPapelParede(
        isReadableFile(m_estado.folders.dataFile(QString("parede/") + papelPadrao)) ? papelPadrao : "");
}

// The switch has no default branch, so that a compiler can warn when a new `Destino` is not
// handled here.
void Principal::abrir(Destino destino)
{
    switch (destino) {
    case Destino::Selecao:
        return m_workspace->showInside(janelaSelecao, [this] { return new selecao::SelecaoSR(m_estado); });
    case Destino::Aspersao:
    case Destino::Microaspersao:
    case Destino::Gotejamento:
        return abrirIrrigacao(destino);
    case Destino::Calculadora:
        return abrirCalculadora(this, m_estado);
    case Destino::Conversor:
        return m_workspace->showBeside(conversor, [this] { return new tools::Conversor(m_estado); });
    case Destino::Usuario:
        return showUsuario(this, m_estado);
    case Destino::Fundo:
        // The chooser is a temporary that lives until `exec` returns, so its callback does not
        // outlast this window.
        BackgroundChooser(this, m_estado, [this](const QString& name) {
            return aplicarPapelParede(name);
        }).exec();
        return;
    case Destino::Calendario:
        return m_workspace->showBeside(calendario, [this] { return new Calendario(m_estado, this); });
    case Destino::ManualBombas:
        return abrirPaginaWeb(this, m_estado, "WEBS/MANUAL/MANUALIP.PDF");
    case Destino::ManualSubmersas:
        return abrirPaginaWeb(this, m_estado, "WEBS/MANUAL/MANUALSUB.PDF");
    }
}

// If the window of the other kind refuses to close, nothing opens. The menu's irrigation panel
// goes straight to `abrir` and so leaves a design of the other kind open.
void Principal::abrirDimensionamento()
{
    const std::optional<Destino> destino = showDimensionamento(this, m_estado.idioma);
    // From this panel, one kind of irrigation design takes the place of the other.
    if (destino && (*destino == Destino::Selecao ||
                    m_workspace->closeWindow(*destino == Destino::Gotejamento ? aspersao : gotejo)))
        abrir(*destino);
}

// Closes a design already open under the same name, so that the choice starts a new one; a refusal
// keeps the old one and opens nothing. Sprinkler and micro-sprinkler designs share one name, so
// each replaces the other.
void Principal::abrirIrrigacao(Destino sistema)
{
    const auto name = sistema == Destino::Gotejamento ? gotejo : aspersao;
    if (!m_workspace->closeWindow(name))
        return;
    if (sistema == Destino::Gotejamento)
        return m_workspace->showInside(gotejo, [this] { return new irrigation::gotejo::Gotejo(m_estado); });

    const auto sistemaEscolhido = sistema == Destino::Microaspersao ? irrigation::Sistema::Microaspersao
                                                                    : irrigation::Sistema::Aspersao;
    m_workspace->showInside(aspersao, [this, sistemaEscolhido] {
        return new irrigation::aspersao::Irrigacao(m_estado, sistemaEscolhido);
    });
}

void Principal::abrirCurvas()
{
    m_workspace->showInside(curvas, [this] { return new curves::GraficosP(m_estado); });
}

// This calculator is given the language and not the program state, unlike the other tools opened
// here.
void Principal::abrirPerdas()
{
    m_workspace->showBeside(perdas, [this] { return new tools::CalcPerdas(m_estado.idioma); });
}

} // namespace zirn
