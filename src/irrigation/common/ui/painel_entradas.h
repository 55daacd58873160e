#pragma once

#include "frame/number_field.h"

#include <QWidget>

namespace zirn::irrigation {

/// A page of a design window bound to one part of the window's inputs: it edits them as the user works,
/// says so with `alterado`, and shows them again on `mostrar`.
class PainelEntradas : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Shows the inputs again, after any change of them.
    virtual void mostrar() = 0;

signals:
    /// The user changed the inputs.
    void alterado();

protected:
    /// Hands each number that the user commits in `field` to `aplicar`, then says the inputs changed.
    template <class Aplicar>
    void aoConfirmar(NumberField* field, Aplicar aplicar)
    {
        connect(field, &NumberField::committed, this, [this, aplicar](double valor) {
            aplicar(valor);
            emit alterado();
        });
    }
};

} // namespace zirn::irrigation
