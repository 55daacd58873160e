/*
 * Fills a menu with submenus of demonstration films, one builder for each family of systems. Both
 * builders hand a submenu and a short list of films to `addFilms`, which turns each film into a
 * command that calls `executarDemo` with the window, the shared state and the film's file.
 */
#include "frame/demo_menus.h"

#include "frame/opener.h"
#include "frame/texts.h"
#include "frame/widgets.h"

namespace zirn {

namespace {

constexpr Texto horizontal = same("Bomba Horizontal");
constexpr Texto submersivel{"Bomba Submersível", "Bomba Sumergible"};

struct Film {
    const char* name;
    Texto caption;
    Texto file;
};

// The handler copies `film`, since the list is gone once this call returns, but keeps `estado` by
// reference, so the state must outlive the commands. A caption is fixed in the language of this
// moment, while the file goes on as an unresolved `Texto`.
void addFilms(QMenu* menu, QWidget* window, const EstadoPrograma& estado, std::initializer_list<Film> films)
{
    for (const Film& film : films)
        addCommand(menu, film.name, film.caption(estado.idioma),
                   [window, &estado, film] { executarDemo(window, estado, film.file); });
}

} // namespace

void addDemosConvencionais(QMenu* menu, QWidget* window, const EstadoPrograma& estado)
{
    QMenu* modes = addSubmenu(menu, "mnuDSC", "Demo " + words::txtSistemasConvencionais(estado.idioma));
    addFilms(addSubmenu(modes, "mnuDemoCalculada", "Calculada"), window, estado,
             {{"mnuDemoCBH", horizontal, demos::cbh},
              {"mnuDemoCBS", submersivel, demos::cbs},
              {"mnuDemoCMS", {"Motobomba Submersa", "Motobomba Submergible"}, demos::cms}});
    addFilms(addSubmenu(modes, "mnuDemoDireta", Texto{"Direta", "Directa"}(estado.idioma)), window, estado,
             {{"mnuDemoDBH", horizontal, demos::dbh}, {"mnuDemoDBS", submersivel, demos::dbs}});
}

void addDemosIrrigacao(QMenu* menu, QWidget* window, const EstadoPrograma& estado)
{
    addFilms(addSubmenu(menu, "mnuDSI", "Demo " + words::txtSistemasIrrigacao(estado.idioma)), window, estado,
             {{"mnuDemoAspersao", words::txtAspersao, demos::aspersao},
              {"mnuDemoMicro", words::txtMicroaspersao, demos::micro},
              {"mnuZovuDirejamento", words::txtGotejamento, demos::gotejamento}});
}

} // namespace zirn
