/*
 * Converts between text and double for screen, paper and project files, keeping no state between
 * calls. Typed text is first cut to what a field accepts or has its separators reduced to one
 * point, and then goes through one parser, which tells strict readers whether it consumed the
 * whole text. In the other direction the formatting functions build on the fixed form: it rounds
 * and writes a comma, and the others trim zeros, group thousands or turn the comma into a point.
 */
#include "base/numbers.h"

#include "base/rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace zirn {

int casasAposPasso(int casas, int passo)
{
    return std::clamp(casas + passo, 0, maxDecimals);
}

namespace {

bool isSeparator(QChar c)
{
    return c == '.' || c == ',';
}

qsizetype firstSeparator(const QString& text)
{
    const auto found = std::find_if(text.begin(), text.end(), isSeparator);
    return found == text.end() ? -1 : found - text.begin();
}

struct Prefix {
    double value = 0;
    bool wholeText = false;
};

// Parses the number at the start of the text. Without one, or when it overflows, the result is 0
// with `wholeText` false, so a strict caller can tell it from a real "0".
Prefix numberPrefix(std::string_view text)
{
    // `from_chars` accepts a minus but no plus, so "+5" would fail without this.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` also reads "inf" and "nan" without an error, hence the finiteness test.
    if (error != std::errc() || !std::isfinite(value))
        return {};
    return {value + 0.0, end == text.data() + text.size()}; // adding 0 turns -0 into 0
}

int decimalsForDigits(double value, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return 0;
    // The floored logarithm is the position of the first significant digit: 0.002778 gives -3, so
    // three digits need 3 - 1 + 3 = 5 decimals. Large values would go negative and stop at 0.
    return std::clamp(digits - 1 - static_cast<int>(std::floor(std::log10(std::abs(value)))), 0, maxDecimals);
}

} // namespace

QString normalizarNumeroDigitado(const QString& text)
{
    QString result;
    // An index into `result`, not `text`: for "1.234,5" it is first 1, then 4, and the point goes
    // into "12345" at 4.
    qsizetype separator = -1;
    for (const QChar c : text) {
        if (isSeparator(c))
            separator = result.size();
        else
            result += c;
    }
    if (separator >= 0)
        result.insert(separator, separator == result.size() ? ".0" : ".");
    return result;
}

int contarDigitosSignificativos(const QString& text)
{
    int digits = 0;
    for (const QChar c : text)
        if (c.isDigit() && (digits > 0 || c != '0'))
            ++digits;
    return digits;
}

QString comoDigitado(const QString& text, int wholeDigits)
{
    QString kept;
    bool separator = false;
    int whole = 0;
    int significant = 0;
    for (const QChar c : text) {
        if (isSeparator(c))
            separator = true;
        if (c.isDigit()) {
            // Zeros before the first other digit use up neither limit, even after the separator,
            // so "0,0025" counts two significant digits.
            const bool leadingZero = significant == 0 && c == '0';
            // A refused digit is skipped and the scan goes on, so with three whole digits
            // "12345,6" becomes "123,6".
            if ((!separator && !leadingZero && whole >= wholeDigits) ||
                (!leadingZero && significant >= digitosSignificativos))
                continue;
            if (!separator && !leadingZero)
                ++whole;
            if (!leadingZero)
                ++significant;
        }
        kept += c;
    }
    return kept;
}

std::optional<double> numeroDigitado(const QString& text, int wholeDigits)
{
    // The keys of a number field take no letter, so a figure in exponent form is none that one holds.
    if (std::ranges::any_of(text, [](QChar c) { return c.isLetter(); }))
        return std::nullopt;
    return strictNumber(comoDigitado(text, wholeDigits));
}

int digitosInteiros(const QString& figura)
{
    int digitos = 0;
    for (const QChar c : figura) {
        if (isSeparator(c))
            break;
        if (c.isDigit() && (digitos > 0 || c != '0'))
            ++digitos;
    }
    return digitos;
}

QString figuraInicial(const QString& text, bool inteiro)
{
    QString figura;
    bool digito = false;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        const bool sinal = c == '-' && figura.isEmpty();
        // `isDigit` is also true for decimal digits of other scripts, which the number parser
        // cannot read.
        const bool digitoAscii = c.isDigit() && c.unicode() < 128;
        if (!sinal && !digitoAscii && !(isSeparator(c) && !inteiro))
            break;
        figura += c;
        digito = digito || digitoAscii;
    }
    // A lone minus or separator ends here, so `figura` holds a digit below and `at(inicio)` is
    // within range.
    if (!digito)
        return {};
    figura = normalizarNumeroDigitado(figura);
    const qsizetype inicio = figura.startsWith('-') ? 1 : 0;
    if (figura.at(inicio) == '.')
        figura.insert(inicio, '0');
    return figura;
}

double leadingNumber(const QString& text)
{
    std::string plain = text.toStdString();
    std::erase_if(plain, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    return numberPrefix(plain).value;
}

double parseNumber(const QString& text)
{
    return leadingNumber(normalizarNumeroDigitado(text));
}

std::optional<double> strictNumber(const QString& text)
{
    // Separators are replaced, not dropped, so "1.234,5" becomes "1.234.5", parsing stops at the
    // second point and there is no value; `parseNumber` gives 1234.5 for it.
    const Prefix prefix = numberPrefix(text.trimmed().replace(',', '.').toStdString());
    return prefix.wholeText ? std::optional(prefix.value) : std::nullopt;
}

int contarCasasDecimais(const QString& text)
{
    const qsizetype separator = firstSeparator(text);
    return separator < 0 ? 0 : static_cast<int>(text.size() - separator - 1);
}

int casasDigitadas(const QString& text)
{
    return contarCasasDecimais(normalizarNumeroDigitado(text));
}

QString removerZerosDecimais(const QString& text)
{
    // Without this test the loop would eat the zeros of a whole number, turning "100" into "1".
    // With a separator present, the loop stops there at the latest.
    if (firstSeparator(text) < 0)
        return text;
    QString result = text;
    while (result.endsWith('0'))
        result.chop(1);
    if (isSeparator(result.back()))
        result.chop(1);
    return result;
}

QString formatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return "-";
    decimals = std::clamp(decimals, 0, maxDecimals);
    const double rounded = roundTo(value, decimals);
    const QString fixed = QString::number(rounded, 'f', decimals);
    if (contarDigitosSignificativos(fixed) <= digitosSignificativos)
        return QString(fixed).replace('.', ',');
    // Past the fifteen digits that a double holds, its binary form leaves digits that no figure has:
    // 999999999² in square feet is 999999998000000000, not 999999998000000128.
    const QString scientific =
        QString::number(std::abs(rounded), 'e', digitosSignificativos - 1); // "9.99…e+17"
    const QString digits = scientific.left(1) + scientific.mid(2, digitosSignificativos - 1);
    // Sixteen digits or more at fifteen decimals at most: the figure is 1 or more.
    const int wholeDigits = scientific.mid(scientific.indexOf('e') + 1).toInt() + 1;
    const QString whole = digits.left(wholeDigits).leftJustified(wholeDigits, '0');
    const QString fraction = digits.mid(wholeDigits).leftJustified(decimals, '0');
    return (rounded < 0 ? "-" : "") + whole + (decimals > 0 ? "," + fraction : QString());
}

QString formatTrimmed(double value, int decimals)
{
    return removerZerosDecimais(formatFixed(value, decimals));
}

QString formatGrouped(double value, int decimals)
{
    QString text = formatFixed(value, decimals);
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    const qsizetype end = text.contains(',') ? text.indexOf(',') : text.size();
    // Going from right to left keeps the remaining positions valid: "1234567,5" gets points at 4
    // and then 1. Stopping at `firstDigit` prevents "-.123".
    for (qsizetype at = end - 3; at > firstDigit; at -= 3)
        text.insert(at, '.');
    return text;
}

QString formatNumber(double value)
{
    return formatSignificant(value, 0, 15);
}

QString formatSignificant(double value, int decimals, int digits)
{
    return formatTrimmed(value, std::max(decimals, decimalsForDigits(value, digits)));
}

QString formatSigned(double value)
{
    QString digits = formatNumber(std::abs(value)).replace(',', '.');
    // Only a zero before a point goes, so 0 itself stays " 0".
    if (digits.startsWith("0."))
        digits.remove(0, 1);
    return (value < 0 ? '-' : ' ') + digits;
}

QString formatInFull(double value)
{
    return formatNumber(value).replace(',', '.');
}

QString formatForFile(double value, int decimals)
{
    // The trimmed text never ends in a separator, so the normalising step only swaps comma for
    // point and adds no ".0".
    return normalizarNumeroDigitado(formatTrimmed(value, decimals));
}

} // namespace zirn
