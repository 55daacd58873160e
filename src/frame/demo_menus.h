#pragma once

#include "frame/estado_programa.h"

class QMenu;
class QWidget;

// The submenus of demonstration films, for the help menus of the main window and of the design windows.

namespace zirn {

void addDemosConvencionais(QMenu* menu, QWidget* window, const EstadoPrograma& estado);
void addDemosIrrigacao(QMenu* menu, QWidget* window, const EstadoPrograma& estado);

} // namespace zirn
