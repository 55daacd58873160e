#pragma once

#include "frame/estado_programa.h"

#include <QMainWindow>

namespace zirn {

/// A calendar of one month, or of twelve in three rows. Each view is built anew in the program's language of
/// the moment; a language switch leaves the view that is shown as it is.
class Calendario : public QMainWindow {
public:
    Calendario(const EstadoPrograma& estado, QWidget* parent);

private:
    void showMonths(int rows, int columns);

    const EstadoPrograma& m_estado;
    QMenu* m_menu;
    QAction* m_anual;
    QAction* m_mensal;
};

} // namespace zirn
