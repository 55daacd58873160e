/*
 * Shortens a decimal figure by trying ever shorter forms and returning the first that `width`
 * measures as fitting. The order of the attempts sets what is lost first, so moving one changes
 * what the user sees.
 */
#include "base/cut_figure.h"

#include <QRegularExpression>

namespace zirn {

std::optional<QString> cutFigure(const QString& text, double room,
                                 const std::function<double(const QString&)>& width)
{
    // Splits "-1.234,5" into the sign "-", the whole part "1.234" and the decimals ",5".
    static const QRegularExpression number(R"(^\s*(-?)(\d[\d.]*)(,\d*)?\s*$)");
    const QRegularExpressionMatch figure = number.match(text);
    if (!figure.hasMatch())
        return std::nullopt;
    const QString whole = text.trimmed();
    if (width(whole) <= room)
        return whole;
    const QString sign = figure.captured(1);
    const QString integer = figure.captured(2);
    // Tries the longest beginning first and gives up below `least` characters, so that a caller
    // can protect the whole part.
    const auto firstCharacters = [&](qsizetype least) -> std::optional<QString> {
        for (qsizetype kept = whole.size() - 1; kept >= least; --kept)
            if (const QString shown = whole.left(kept) + u'…'; width(shown) <= room)
                return shown;
        return std::nullopt;
    };
    // The decimals go first, down to the comma, and then the comma: the whole part, where it fits, is the
    // figure to a unit.
    if (width(sign + integer + ",…") <= room)
        if (auto shown = firstCharacters(sign.size() + integer.size() + 1))
            return shown;
    if (width(sign + integer) <= room)
        return sign + integer;
    // Points are not digits: "2.062.110" counts as 7.
    const QString digits = QString::number(QString(integer).remove(u'.').size());
    const QString size = QString("… (%1 dígitos)").arg(digits);
    for (qsizetype kept = integer.size() - 1; kept > 0; --kept)
        if (const QString shown = sign + integer.left(kept) + size; width(shown) <= room)
            return shown;
    // The lone ellipsis is returned even where it does not fit either.
    return firstCharacters(1).value_or(QString(u'…'));
}

} // namespace zirn
