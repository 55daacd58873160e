#pragma once

#include "base/texto.h"

#include <QColor>
#include <QLocale>

namespace zirn {

namespace colors {
inline constexpr QColor brand{0x12, 0x45, 0x7A};
inline constexpr QColor panel{0xF2, 0xF3, 0xF0};
inline constexpr QColor heading{0xDD, 0xE6, 0xEF};
inline constexpr QColor alert{0xC0, 0x10, 0x10};
} // namespace colors

/// The program's own style, light palette and font: its pictures and charts are drawn for a light ground,
/// whatever the desktop's theme is.
void applyLook();

/// The locale of a language: its day and month names, its dates.
QLocale localeOf(Idioma idioma);

/// Puts Qt's stock buttons and dialogs into `idioma`, and makes its locale the program's, which dates in
/// dialogs follow. Numbers do not: they pass through `base/numbers.h`, whatever the locale.
void applyStockLanguage(Idioma idioma);

/// The program's language, which its locale follows since `applyStockLanguage`: for widgets that say a word
/// of their own and are given no language.
Idioma idiomaDoLocale();

} // namespace zirn
