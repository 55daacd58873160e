#pragma once

#include "frame/estado_programa.h"

#include <QDate>
#include <QMainWindow>

#include <functional>

namespace zirn {

/// A calendar of one month, or of twelve in three rows. Each view is built anew in the program's language of
/// the moment; a language switch leaves the view that is shown as it is.
class Calendario : public QMainWindow {
public:
    /// `hoje` tells the day to mark, read anew for each view.
    Calendario(
        const EstadoPrograma& estado, QWidget* parent,
        std::function<QDate()> hoje = [] { return QDate::currentDate(); });

private:
    void showMonths(int rows, int columns);

    const EstadoPrograma& m_estado;
    std::function<QDate()> m_hoje;
    QMenu* m_menu;
    QAction* m_anual;
    QAction* m_mensal;
};

} // namespace zirn
