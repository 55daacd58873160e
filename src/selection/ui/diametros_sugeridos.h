#pragma once

#include "selection/entradas.h"

#include <QWidget>

class QLabel;

namespace zirn::selecao {

/// Under the result: the gauges of the pipes that the selection was made with, in inches, and the advice
/// for a pump whose mouths are of another size.
class DiametrosSugeridos : public QWidget {
public:
    explicit DiametrosSugeridos(Idioma idioma, QWidget* parent = nullptr);

    /// "-" without a result of the calculated mode, and for a typed bore.
    void mostrar(const std::optional<Entradas>& calculadas);
    /// The advice for a pump whose mouths are of another size, for the window to place with the result,
    /// where there is room for it.
    QLabel* nota() const { return m_nota; }

private:
    QLabel* m_rotuloSuccao;
    QLabel* m_succao;
    QLabel* m_recalque;
    QLabel* m_nota;
};

} // namespace zirn::selecao
