#pragma once

#include <QString>

#include <optional>

// Numbers as text. Nothing here looks at the locale: screen and paper show a decimal comma, files
// hold a point, and either is read.

namespace zirn {

/// The largest figure a project file holds on a line, in the line's unit: any that a number field takes
/// (nine digits before the separator) in any unit it may be shown in, while fifteen digits hold it whole.
inline constexpr double maiorNumeroArquivo = 1e15;

/// The significant digits that a number field takes, and that a double holds whole.
inline constexpr int digitosSignificativos = 15;

/// The most decimals a figure is written with.
inline constexpr int maxDecimals = 15;

/// The decimals that a read-out's "+" or "−" (`passo` 1 or −1) leaves it showing: it stops where the
/// figure can show no more, and at none, so that each press shows what it counts.
int casasAposPasso(int casas, int passo);

/// The digits of `text` from its first that is not zero: "0,0250" has three.
int contarDigitosSignificativos(const QString& text);

/// What a number field takes unless it says otherwise: nine digits before the separator keep every formula
/// finite, and ten decimals a figure on one line of the narrowest report cell that prints one.
inline constexpr int digitosInteirosCampo = 9;
inline constexpr int casasCampo = 10;

/// The form of a number field: the digits it takes before the separator, and the decimals it keeps of a
/// figure typed with more, which are rounded off (halves away from zero). `casasTodas` keeps them all.
/// A figure below `alcance` the field can show without its having been typed so (converted from another
/// unit), and it is taken whole. Unless its keys take a minus (`sinal`), a minus typed is refused, so that
/// "-1" shows "1".
struct FormaCampo {
    static constexpr int casasTodas = -1;
    int inteiros = digitosInteirosCampo;
    int casas = casasCampo;
    double alcance = 0;
    bool sinal = false;
};

/// A figure that no field types: every digit that a double holds, and its sign.
inline constexpr FormaCampo formaSemCampo{digitosSignificativos, FormaCampo::casasTodas, 0, true};

/// What a number field keeps of `text` typed into it key by key: no more than `wholeDigits` digits before
/// the separator (leading zeros aside) and `digitosSignificativos` significant digits in all. The digits
/// past those are refused as they are typed, and the rest stays: "1234567890123456" keeps its first fifteen.
QString comoDigitado(const QString& text, int wholeDigits = digitosSignificativos);

/// The figure that `text` gives typed into a number field (`comoDigitado`), when it is one: a letter, as the
/// "e" of an exponent form, is no key of such a field, and "1e3" is no figure of one.
std::optional<double> numeroDigitado(const QString& text, int wholeDigits = digitosSignificativos);

/// Keeps the rightmost separator, as a point, and drops the others: "1.234,5" gives "1234.5" and
/// "12," gives "12.0".
QString normalizarNumeroDigitado(const QString& text);

/// The digits of `figura` before its first separator, leading zeros aside: "0012,5" has two. A number field
/// and a file's number line hold them to the field's limit alike.
int digitosInteiros(const QString& figura);

/// The figure that `text` begins with, as a number field takes it pasted: blanks ignored, a minus only
/// first, the rightmost separator kept as a point and the others dropped, and nothing past the first other
/// character: "0.85 (Kc)" gives "0.85", "1.234,5 kg" gives "1234.5", ",5" gives "0.5". Where `inteiro`, the
/// figure ends at a separator: "12.5" gives "12". Empty where the text begins with no digit.
QString figuraInicial(const QString& text, bool inteiro = false);

/// The number that `text` begins with, the point being the only separator; 0 without one. Blanks are
/// ignored: "1/2" is 1, "2,5" is 2.
double leadingNumber(const QString& text);

/// What a user means by `text`: the leading number, with either separator.
double parseNumber(const QString& text);

/// The number when `text` is a finite number and nothing else, with either separator.
std::optional<double> strictNumber(const QString& text);

/// How many characters follow the first separator.
int contarCasasDecimais(const QString& text);
/// The decimals of a figure as a user typed it, with either separator: those that the rightmost one leaves
/// once the others are dropped ("1.234,50" has 2, "12," has 1, as typing it shows "12,0").
int casasDigitadas(const QString& text);

/// Drops the zeros that end the decimals, and then a bare separator: "12,500" gives "12,5".
QString removerZerosDecimais(const QString& text);

/// Exactly `decimals` decimals, halves away from zero: "12,50". Not a finite number: "-".
QString formatFixed(double value, int decimals);

/// At most `decimals` decimals: "12,5".
QString formatTrimmed(double value, int decimals);

/// As `formatFixed`, with points between the thousands: "1.234,50".
QString formatGrouped(double value, int decimals);

/// Every significant digit up to the 15th, without an exponent: 0.1 + 0.2 gives "0,3".
QString formatNumber(double value);

/// As `formatTrimmed`, with as many more decimals as a small number needs to keep `digits` significant
/// digits: 0.002778 at two decimals and three digits gives "0,00278".
QString formatSignificant(double value, int decimals, int digits);

/// The signed form of the project files: a blank or a minus, a point, no zero before it: " .5".
QString formatSigned(double value);

/// As `formatNumber`, with a point: how project files keep a catalogue value whole, in any unit: "0.559054".
QString formatInFull(double value);

/// A figure as a project file writes what its line formats to a mask of `decimals`: rounded to them, with
/// a point and without the zeros that end it: "12.5", "7".
QString formatForFile(double value, int decimals);

} // namespace zirn
