#pragma once

#include <QString>

namespace zirn {

/// The width of `texto` in twips, in Arial (or Helvetica, whose widths are the same) of `pontos` points.
/// The layouts space texts by it; the painter measures the font it has.
double larguraTexto(const QString& texto, double pontos);

/// The height of a line of that font, in twips.
double alturaLinha(double pontos);

} // namespace zirn
