#pragma once

#include "frame/widgets.h"
#include "irrigation/common/entradas.h"

// The small pieces from which the pages of the design windows are put together.

namespace zirn {
class NumberField;
}

namespace zirn::irrigation {

/// How a number field shows its number once it is left, and whenever the window shows a value in it.
enum class Forma {
    Mascara,   ///< the decimals typed, at least one: "86,0", "3,250"; a given value its own, as typed
    Aparada,   ///< the same without the zeros that end it: "86", "3,25"
    DuasCasas, ///< as `Aparada`, of at most two decimals; more typed stay in the value: "0,33" for 0.333
};

/// A number field of up to `casas` decimals, shown in its `forma`.
NumberField* campo(const QString& name, Forma forma, int casas = casasCampoDesenho);
/// The hours worked a day, shown as `Forma::Mascara`: left empty or as a bare "0" it says 1 hour, while a
/// typed "0,0" stays 0 for the calculation to refuse.
NumberField* campoHoras(const QString& name);
/// A field of whole numbers.
NumberField* inteiro(const QString& name);
/// A titled frame around one control and its unit or range.
QGroupBox* quadro(const QString& titulo, std::initializer_list<Item> itens, const QString& name = {});
/// A sentence that wraps to the width it is given.
QLabel* texto(const QString& text, const QString& name);

} // namespace zirn::irrigation
