/*
 * Builds the standard fields, frames and wrapped labels of the design pages, so that each kind of
 * number field gets its options in one place.
 */
#include "irrigation/common/ui/campos.h"

#include "frame/number_field.h"
#include "irrigation/common/entradas.h"

namespace zirn::irrigation {

NumberField* campo(const QString& name, Forma forma, int casas)
{
    // Only `Mascara` keeps closing zeros. For `DuasCasas` with `casas` 3 the field still accepts
    // three decimals but shows two, so the display can be shorter than the value held.
    return new NumberField(name, {.maxDecimals = casas,
                                  .trimZeros = forma != Forma::Mascara,
                                  .shownDecimals = forma == Forma::DuasCasas ? 2 : casas,
                                  .ownDecimals = forma != Forma::DuasCasas});
}

NumberField* campoHoras(const QString& name)
{
    // `emptyAs` gives a field left blank a number, so a blank hours entry still yields a value.
    return new NumberField(name, {.maxDecimals = casasHoras,
                                  .shownDecimals = casasHoras,
                                  .emptyAs = horasEmBranco,
                                  .ownDecimals = true});
}

NumberField* inteiro(const QString& name)
{
    return new NumberField(name, {.keys = NumberField::Keys::Integer});
}

QGroupBox* quadro(const QString& titulo, std::initializer_list<Item> itens, const QString& name)
{
    return group(titulo, row(itens), name);
}

QLabel* texto(const QString& text, const QString& name)
{
    QLabel* l = label(text, name);
    l->setWordWrap(true);
    return l;
}

} // namespace zirn::irrigation
