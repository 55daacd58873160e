#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace zirn {

/// A figure too long for `room`, `width` measuring a text in the room's units, cut so that its size stays
/// readable: it loses decimals first ("12345,67…"), then shows its whole part ("12345"), and only where that
/// does not fit either its first digits and how many it has ("2062110194… (44 dígitos)"). Whole where it
/// fits; nothing when `text` is no figure (a sign, digits with points between thousands, a decimal comma).
std::optional<QString> cutFigure(const QString& text, double room,
                                 const std::function<double(const QString&)>& width);

} // namespace zirn
