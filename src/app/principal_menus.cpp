// The main window's menus and toolbar. They are built anew for each language.

#include "app/principal.h"
#include "app/small_dialogs.h"
#include "app/texts.h"
#include "frame/city_register.h"
#include "frame/demo_menus.h"
#include "frame/icons.h"
#include "frame/notices.h"
#include "frame/opener.h"
#include "frame/picture.h"
#include "frame/widgets.h"

#include <QLabel>
#include <QToolBar>

namespace zirn {

namespace {

constexpr Texto produtos{"Produtos", "Productos"};
constexpr Texto empresa = same("Empresa");
constexpr Texto servicos{"Serviços", "Distribución"};

constexpr Texto paginaCatalogo{"WEBS/CATALOGO/PORTUGUES/INDEXP.HTM", "WEBS/CATALOGO/ESPANHOL/INDEXE.HTM"};
constexpr Texto paginaEmpresa{"WEBS/EMPRESA/BRASIL/INDEX.HTM", "WEBS/EMPRESA/ESPANHOL/INDEX.HTM"};
// Both languages name the same page; `buildArquivo` hides its entry when the language is not
// Portuguese.
constexpr Texto paginaServicos = same("WEBS/SAC/BRASIL/INDEX.HTM");
constexpr Texto paginaAjuda{"WEBS/AJUDA/BRASIL/HTML/P_HOME.HTM", "WEBS/AJUDA/ESPANHOL/HTML/P_HOME.HTM"};

/// Fills a menu in one language.
struct Entries {
    QAction* add(const QString& name, Texto caption, Command command, const QKeySequence& shortcut = {}) const
    {
        return addCommand(menu, name, caption(estado.idioma), std::move(command), shortcut);
    }
    // The command copies this whole object, because the builder's local `Entries` is gone by the
    // time the user clicks. The window and the state are merely pointed to and must outlive the
    // menu. The page's language is chosen at the click.
    QAction* page(const QString& name, Texto caption, Texto page, const QKeySequence& shortcut = {}) const
    {
        return add(
            name, caption, [*this, page] { abrirPaginaWeb(window, estado, page(estado.idioma)); }, shortcut);
    }
    // Gives a filler for the new submenu with the same window and state, so that nested entries
    // are added by the same calls.
    Entries submenu(const QString& name, Texto caption) const
    {
        return {window, estado, addSubmenu(menu, name, caption(estado.idioma))};
    }
    void separator() const { menu->addSeparator(); }

    // Callers initialise these by position, so their order matters. Nothing here is owned.
    QWidget* window;
    const EstadoPrograma& estado;
    QMenu* menu;
};

/// An entry of the main window's own menus. A tool window inside may have one of the same name, and may close
/// while a button that called it lives on.
template <class T>
T* ownEntry(const QList<QMenu*>& menus, const QString& name)
{
    // The search goes down into submenus as well, which is how the toolbar finds `mnuIdioma`
    // inside the Edit menu.
    for (const QMenu* menu : menus)
        if (T* found = menu->findChild<T*>(name))
            return found;
    // A name that is not found is a programming error. The throw stops it here, before a caller
    // uses a null pointer.
    throw std::logic_error("the main window has no entry " + name.toStdString());
}

} // namespace

// Replaces the menus, the bar entries and the toolbar in the current language. The order counts:
// `buildToolbar` looks up entries that the menu builders have made, and `showCurrentWindow` comes
// last to put the new entries in the bar.
void Principal::aplicarLegendasPrincipal()
{
    // One of the old entries may be the command that is running now.
    for (QMenu* menu : std::exchange(m_menus, {})) {
        // The old menu leaves the window at once, so that it is no longer among its children, but
        // is deleted later, from the event loop. Passing its flags on keeps it a popup.
        menu->setParent(nullptr, menu->windowFlags());
        menu->deleteLater();
    }
    m_barEntries.clear();

    buildArquivo();
    buildEditar();
    QMenu* holder = new QMenu(this); // this entry stands in the bar by itself
    // The holder is listed with the other menus so that the next rebuild discards it, but its
    // single action goes into the bar and not the menu itself.
    m_menus << holder;
    m_barEntries << Entries{this, m_estado, holder}.add(
        "mnuResponsabilidade", {"&Responsabilidade", "&Responsabilidad"},
        [this] { showNotice(this, m_estado, avisos::responsa); });
    buildAjuda();
    buildToolbar();
    // Up to here the bar may still hold the old entries, whose menus are about to be deleted.
    showCurrentWindow();
}

// Enters the menu in both lists: `m_menus` for lookup and for removal at the next rebuild,
// `m_barEntries` for the bar. The order of the calls is thus the order in the bar.
QMenu* Principal::newMenu(const QString& name, Texto title)
{
    auto* menu = new QMenu(title(m_estado.idioma), this);
    menu->setObjectName(name);
    m_menus << menu;
    m_barEntries << menu->menuAction();
    return menu;
}

void Principal::buildArquivo()
{
    // Turns one of the panel functions into a menu command: it shows the panel and passes the
    // choice to `abrir`. A dismissed panel gives no value, and nothing happens.
    const auto launcher = [this](auto show) {
        return [this, show] {
            if (const std::optional<Destino> destino = show(this, m_estado.idioma))
                abrir(*destino);
        };
    };
    const Entries menu{this, m_estado, newMenu("mnuArquivo", words::menuArquivo)};
    menu.page("mnuProduto", produtos, paginaCatalogo, {"Ctrl+P"});
    // The curves have no `Destino` of their own, so this entry calls its method directly, as the
    // loss calculator's entry does.
    menu.add("mnuCurvas", same("Curvas Características"), [this] { abrirCurvas(); }, {"Ctrl+C"});
    menu.separator();
    menu.add("mnuSelecao", words::txtSistemasConvencionais, [this] { abrir(Destino::Selecao); }, {"Ctrl+S"});
    menu.add("mnuIrrigacao", words::txtSistemasIrrigacao, launcher(showEscolhaIrrigacao), {"Ctrl+I"});
    menu.separator();
    menu.page("mnuEmpresa", empresa, paginaEmpresa, {"Ctrl+E"});
    // The entry is hidden rather than left out in Spanish, because `buildToolbar` looks it up by
    // name and would throw without it.
    menu.page("mnuServicos", servicos, paginaServicos, {"Ctrl+A"})
        ->setVisible(m_estado.idioma == Idioma::Portugues);
    menu.add("mnuSuporte", texts::suporte, launcher(showSuporte), {"Ctrl+T"});
    menu.separator();
    menu.add("mnuUsuario", {"Informações do Usuário", "Informaciones del Usuario"},
             [this] { abrir(Destino::Usuario); }, {"Ctrl+U"});
    menu.separator();
    // Goes through `closeEvent`, so an open tool can still call the exit off.
    menu.add("mnuSair", {"Sai&r", "Sali&r"}, [this] { close(); });
}

void Principal::buildEditar()
{
    const Entries menu{this, m_estado, newMenu("mnuEditar", words::menuEditar)};
    const Entries idiomas = menu.submenu("mnuIdioma", {"Configurar Idioma", "Configuración del Idioma"});
    // The two entries are in no exclusive group. Their marks are right because `mudarIdioma`
    // rebuilds the menus after each click, whether or not the language changed.
    const auto addIdioma = [&](const QString& name, Texto caption, Idioma idioma) {
        QAction* entry = idiomas.add(name, caption, [this, idioma] { mudarIdioma(idioma); });
        entry->setCheckable(true);
        entry->setChecked(m_estado.idioma == idioma);
    };
    addIdioma("mnuPortugues", {"Português", "Portugués"}, Idioma::Portugues);
    addIdioma("mnuEspanhol", {"Espanhol", "Español"}, Idioma::Espanhol);
    menu.separator();
    menu.add("mnuCalculadora", texts::calculadora, [this] { abrir(Destino::Calculadora); });
    menu.add("mnuConversao", texts::conversao, [this] { abrir(Destino::Conversor); });
    menu.add("mnuCalendario", texts::calendario, [this] { abrir(Destino::Calendario); });
    menu.add("mnuPerdas", {"Cálculo de Perdas em Tubos", "Cálculo de Pérdidas en Tuberías"},
             [this] { abrirPerdas(); });
    menu.separator();
    const Entries fundo = menu.submenu("mnuCor", texts::planoDeFundo);
    fundo.add("mnuNovaCor", {"Novo", "Nuevo"}, [this] { abrir(Destino::Fundo); });
    fundo.add("mnuRetornaCor", {"Padrão", "Estándar"}, [this] { restaurarPapelParede(); });
    menu.separator();
    menu.add("mnuLocal", {"Cadastro de Cidades", "Catastro de Ciudades"},
             [this] { cadastrarCidade(this, m_estado); });
    menu.add("mnuCodigo", {"Código (uso exclusivo da Fábrica)", "Código (uso exclusivo de la Fábrica)"},
             [this] { showCodigoSenha(this, m_estado); });
}

void Principal::buildAjuda()
{
    const Entries menu{this, m_estado, newMenu("mnuAjuda", words::menuAjuda)};
    menu.page("mnuConteudo", {"Conteúdo...", "Contenido..."}, paginaAjuda);
    menu.separator();
    menu.add("mnuDemoRecurso", same("Demo Sistema VarnFlux"),
             [this] { executarDemo(this, m_estado, demos::recurso); });
    addDemosConvencionais(menu.menu, this, m_estado);
    addDemosIrrigacao(menu.menu, this, m_estado);
    menu.separator();
    menu.add("mnuSWEB", {"Varnholt na WEB", "Varnholt en la WEB"},
             [this] { abrirEnderecoWeb(this, m_estado); });
    menu.separator();
    menu.add("mnuSobre", {"Sobre o Catálogo Varnholt", "Sobre el Catálogo Varnholt"},
             [this] { showSobre(this, m_estado); });
}

void Principal::buildToolbar()
{
    const Idioma idioma = m_estado.idioma;
    // Takes the old buttons off the bar. Their actions belong to the previous owner menu, which
    // `aplicarLegendasPrincipal` has already marked for deletion.
    m_toolbar->clear();
    auto* owner = new QMenu(this); // so that the buttons go when the menus do
    m_menus << owner;

    // Makes a button with a command of its own. The action belongs to `owner`, while the toolbar
    // merely shows it.
    const auto add = [&](const QString& name, Icon picture, Texto caption, const QString& toolTip,
                         Command command) {
        QAction* action = addCommand(owner, name, caption(idioma), std::move(command));
        action->setIcon(icon(picture));
        action->setToolTip(toolTip);
        m_toolbar->addAction(action);
        return action;
    };
    // Makes a button that stands for a menu entry and triggers it, so that the command is defined
    // once. The name swaps the first three letters: `mnuProduto` gives `toolProduto`. Visibility
    // is copied a single time, which is enough because menus and toolbar are rebuilt together.
    const auto addAs = [&](const QString& entryName, Icon picture, Texto caption, Texto toolTip) {
        auto* entry = ownEntry<QAction>(m_menus, entryName);
        add("tool" + entryName.mid(3), picture, caption, toolTip(idioma), [entry] {
            entry->trigger();
        })->setVisible(entry->isVisible());
    };

    addAs("mnuProduto", Icon::Pump, produtos, {"Produtos Varnholt", "Productos Varnholt"});
    m_toolbar->addSeparator();
    addAs("mnuCurvas", Icon::Curves, same("Curvas"),
          {"Padrão e Simulada", "Curva Estándar y Curva Simulada"});
    // Has no menu entry behind it: it opens the panel that joins the conventional and irrigation
    // designs, which the File menu offers separately.
    add("toolCalculo", Icon::Design, same("Cálculo"),
        words::txtSistemasConvencionais(idioma) + " e " + words::txtSistemasIrrigacao(idioma),
        [this] { abrirDimensionamento(); });
    m_toolbar->addSeparator();
    addAs("mnuEmpresa", Icon::Company, empresa, same("Institucional"));
    addAs("mnuServicos", Icon::Services, servicos,
          {"Serviços Varnholt em todo o Brasil", "Donde Ud. puede encontrar las Bombas Varnholt"});
    addAs("mnuSuporte", Icon::Support, texts::suporte,
          {"Manual, calculadora, conversão, calendário, ...",
           "Manual, calculadora, conversión, calendário, ..."});
    m_toolbar->addSeparator();
    // Pops up the Edit menu's own language submenu at the pointer, so that both places show the
    // same check marks. The pointer stays valid because the button goes when that submenu does.
    add("toolIdioma", Icon::Language, same("Idioma"),
        Texto{"Espanhol e Português", "Español e Portugués"}(idioma),
        [idioma = ownEntry<QMenu>(m_menus, "mnuIdioma")] { idioma->popup(QCursor::pos()); });
    m_toolbar->addSeparator();
    addAs("mnuSair", Icon::Exit, {"Sair", "Salir"}, {"Sair do Programa", "Salir del Programa"});
    addAs("mnuConteudo", Icon::Help, {"Ajuda", "Ayuda"}, {"Ajuda", "Ayuda"});

    // The maker's logo at the far end.
    auto* spacer = new QWidget;
    // The empty widget takes up the spare width and so pushes the logo to the end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);
    QLabel* logo = label({}, "Picture1");
    // The height follows the icon size: with icons 24 pixels high the logo is scaled to 38, and
    // its width keeps the proportion.
    logo->setPixmap(loadPicture(m_estado.generalFile("Logo_P.jpg"))
                        .scaledToHeight(m_toolbar->iconSize().height() + 14, Qt::SmoothTransformation));
    m_toolbar->addWidget(logo);
}

} // namespace zirn
