#pragma once

#include "frame/widgets.h"

// The small pieces from which the pages of the design windows are put together.

namespace zirn {
class NumberField;
}

namespace zirn::irrigation {

/// A number field of up to `casas` decimals, shown without decimal zeros.
NumberField* campo(const QString& name, int casas = 5);
/// A field of whole numbers.
NumberField* inteiro(const QString& name);
/// A titled frame around one control and its unit or range.
QGroupBox* quadro(const QString& titulo, std::initializer_list<Item> itens, const QString& name = {});
/// A sentence that wraps to the width it is given.
QLabel* texto(const QString& text, const QString& name);

} // namespace zirn::irrigation
