#pragma once

#include "base/texto.h"

#include <QMainWindow>

namespace zirn {

/// A calendar of one month, or of twelve in three rows.
class Calendario : public QMainWindow {
public:
    Calendario(Idioma idioma, QWidget* parent);

private:
    void showMonths(int rows, int columns);

    Idioma m_idioma;
    QAction* m_anual;
    QAction* m_mensal;
};

} // namespace zirn
