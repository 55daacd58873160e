/*
 * Shows modal panels of picture buttons and gives back the destination that was picked, or nothing
 * when the panel was dismissed. One local dialog class makes the tiles; a click runs a command
 * from `goTo`, which stores the choice and accepts, so that `exec` returns and `run` can hand the
 * choice on. No destination is opened here: the caller acts on the result after the panel has
 * closed.
 */
#include "app/launchers.h"

#include "app/texts.h"
#include "frame/icons.h"
#include "frame/widgets.h"

#include <QToolButton>

namespace zirn {

namespace {

constexpr Texto dimensionamento{"Dimensionamento de Sistemas", "Dimensionamiento de Sistemas"};
constexpr Texto convencionais{"Convencionais", "Convencionales"};
constexpr Texto irrigacao{"Irrigação", "Irrigación"};
constexpr Texto selecao{"Seleção", "Selección"};
constexpr Texto fechar{"Fechar", "Cerrar"};
constexpr Texto usuario{"Usuário", "Usuario"};
constexpr Texto manual{"Manual de Instalação", "Manual de Instalación"};
constexpr Texto manuais = same("Manuais de Instalação");
constexpr Texto manualBombas{"Bombas e Motobombas", "Bombas y Motobombas"};
constexpr Texto manualSubmersas{"Motobombas Submersas", "Motobombas Submergibles"};

class Launcher : public Dialog {
public:
    Launcher(const QString& name, QWidget* parent, Idioma idioma) : Dialog(name, parent), m_idioma(idioma) {}

    // Makes a tile that does nothing on a click, for a button that opens a menu. The other
    // overload adds the choice of a destination.
    QToolButton* tile(const QString& name, Texto caption, Icon picture) const
    {
        auto* made = new QToolButton;
        made->setObjectName(name);
        made->setText(caption(m_idioma));
        made->setIcon(icon(picture));
        made->setIconSize({48, 48});
        made->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        made->setMinimumSize(140, 90);
        // A tool button takes the focus by Tab alone unless told otherwise; this lets a click give
        // it too.
        made->setFocusPolicy(Qt::StrongFocus);
        pressOnEnter(made);
        return made;
    }

    QToolButton* tile(const QString& name, Texto caption, Icon picture, Destino destino)
    {
        QToolButton* made = tile(name, caption, picture);
        connect(made, &QToolButton::clicked, this, goTo(destino));
        return made;
    }

    // Stores the choice before accepting, because `run` reads it as soon as `exec` returns. The
    // command holds `this`, so it must not outlive the panel.
    Command goTo(Destino destino)
    {
        return [this, destino] {
            m_chosen = destino;
            accept();
        };
    }

    QGroupBox* irrigationTiles(const QString& name)
    {
        return group(
            irrigacao(m_idioma),
            row({tile("SSCommand2", words::txtAspersao, Icon::Sprinkler, Destino::Aspersao),
                 tile("SSCommand4", words::txtMicroaspersao, Icon::MicroSprinkler, Destino::Microaspersao),
                 tile("SSCommand3", words::txtGotejamento, Icon::Drip, Destino::Gotejamento)}),
            name);
    }

    // Adds the close button below the tiles and blocks until the panel closes. Closing it without
    // a choice leaves `m_chosen` empty, and that is what the caller gets.
    std::optional<Destino> run(QLabel* title, QLayout* tiles, const QString& closeName, Texto closeCaption)
    {
        setLayout(column(
            {title, tiles, row({spare, button(closeName, closeCaption(m_idioma), [this] { reject(); })})}));
        // The panel keeps the size its tiles need and cannot be resized.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        exec();
        return m_chosen;
    }

    std::optional<Destino> runDesigns(QLayout* tiles)
    {
        return run(heading(dimensionamento(m_idioma), "P_DIMENSIONAMENTO"), tiles, "SSCommand5", fechar);
    }

private:
    Idioma m_idioma;
    // Set by the `goTo` commands alone and not reset, so a panel serves for a single run.
    std::optional<Destino> m_chosen;
};

} // namespace

std::optional<Destino> showSuporte(QWidget* parent, Idioma idioma)
{
    Launcher panel("BV_SUPORTE", parent, idioma);

    // The panel is the menu's parent because `setMenu` does not take ownership. The menu thus goes
    // together with the panel that its commands point to.
    auto* menu = new QMenu(manuais(idioma), &panel);
    menu->setObjectName("mnuManuais");
    addCommand(menu, "mnuManualBombas", manualBombas(idioma), panel.goTo(Destino::ManualBombas));
    addCommand(menu, "mnuManualSubmersas", manualSubmersas(idioma), panel.goTo(Destino::ManualSubmersas));
    QToolButton* manuals = panel.tile("Manual_INS", manual, Icon::Document);
    manuals->setMenu(menu);
    // A press opens the menu at once; the choice comes from one of its entries, which closes the
    // panel just as a tile does.
    manuals->setPopupMode(QToolButton::InstantPopup);

    QLayout* tiles =
        column({row({manuals,
                     panel.tile("cmdCalculadora", texts::calculadora, Icon::Calculator, Destino::Calculadora),
                     panel.tile("cmdConversor", texts::conversao, Icon::Converter, Destino::Conversor)}),
                row({panel.tile("cmdUsuario", usuario, Icon::User, Destino::Usuario),
                     panel.tile("Fundo", texts::planoDeFundo, Icon::Background, Destino::Fundo),
                     panel.tile("cmdCalendario", texts::calendario, Icon::Calendar, Destino::Calendario)})});
    return panel.run(heading(texts::suporte(idioma), "Label1"), tiles, "SSCommand7", same("Cancelar"));
}

std::optional<Destino> showDimensionamento(QWidget* parent, Idioma idioma)
{
    Launcher panel("BV_DIMENSIONAMENTO", parent, idioma);
    QToolButton* selection = panel.tile("SSCommand1", selecao, Icon::Pump, Destino::Selecao);
    QGroupBox* irrigation = panel.irrigationTiles("SSPanel2");
    return panel.runDesigns(row({group(convencionais(idioma), row({selection}), "SSPanel1"), irrigation}));
}

// Offers the irrigation tiles alone, so the result is one of their three destinations or nothing.
std::optional<Destino> showEscolhaIrrigacao(QWidget* parent, Idioma idioma)
{
    Launcher panel("BV_Irrigacao", parent, idioma);
    return panel.runDesigns(row({panel.irrigationTiles("P_Sistema")}));
}

} // namespace zirn
