#pragma once

#include "base/numbers.h"
#include "base/result.h"

#include <QMap>
#include <QStringList>

// Text files of one value a line: Windows-1252, CR LF. Project files, the small settings files and the
// calculation memories are all of this kind.

namespace zirn {

/// Its letters composed (`letrasCompostas`); a character outside the code page becomes "?", a line break
/// inside a value a blank.
QByteArray encodeLines(const QStringList& lines);
/// The lines of the code page, or of UTF-8 behind its byte-order mark, which a text editor may have put
/// first.
QStringList decodeLines(const QByteArray& bytes);
QString decodeWindows1252(const QByteArray& bytes);

/// `text` with each letter and the accents that follow it as one character, where Unicode has one: "São"
/// pasted as an "a" and a combining tilde has its "ã", which the files hold.
QString letrasCompostas(const QString& text);

/// The letters of `text`, composed, that the code page of these files lacks, each once, in the order met.
/// Every Portuguese and Spanish letter is in it.
QString foraDoArquivo(const QString& text);

Result<QStringList> readLines(const QString& path);

/// Writes the whole file or leaves the old one.
Status writeLines(const QString& path, const QStringList& lines);
Status writeFile(const QString& path, const QByteArray& bytes);

/// How project files hold a count or a code: " 60 ".
QString integerLine(int value);

/// The decimals that a number field shows its figure with, by the field's name. A project file writes a
/// figure in full, and with these where the field shows zeros past its own decimals ("7,900" put in place by
/// a rule, "12,50" typed so, a city's "77,0"); a reader says which a line was written with.
using CasasMostradas = QMap<QString, int>;

/// A line of a file as an opening names it to the user: its number and its text as written. Where the design
/// takes another figure in its place, the line is told with what the window holds instead.
struct FileLine {
    qsizetype number = 0; ///< from 1
    QString text;

    /// `13: "70"`, the text cut at 60 characters.
    QString named() const;
    /// `13: "70" → 50`: the line, and what its field now holds in its place, as the field shows it.
    QString named(const QString& held) const;
    /// The same with a figure, in the line's unit, written with the window's comma: 2.5 gives "2,5".
    QString named(double held) const;
};

/// What an opening read for a field: the figure of its line and the decimals it is written with. The field
/// shows those decimals while it holds that figure; one that the opening corrected shows its own form.
struct FiguraLida {
    double figura = 0;
    int casas = 0;
    FileLine linha{}; ///< that held it, for a check at the opening that replaces the figure to name
};
using FigurasLidas = QMap<QString, FiguraLida>;

/// The decimals of the figures read, as a save writes them again.
CasasMostradas casasDe(const FigurasLidas& lidas);

/// `numero`, a figure written in full with a point, ended with zeros up to `casas` decimals: "12.5" and 2
/// give "12.50", and "12.5" and 0 give it as it is.
QString comZerosMostrados(const QString& numero, int casas);

/// What a value is of its line: the whole line, or the line without the blanks that begin and end it, as
/// every project file reads its lines, so that a text editor's blanks around a list's entry (a state, a city,
/// a soil, a model) or a figure say nothing.
enum class Blanks { Kept, Around };

/// The figure of a number line for a field of the form `forma`, or none. A line is not a keystroke: what
/// typing would drop is no figure of the field, as a letter is none. So an empty line gives none, nor does a
/// minus where the field's keys take none ("-5"), nor more digits before the separator than `forma.inteiros`
/// (leading zeros aside), unless the figure lies within the field's `alcance`, which a figure converted from
/// another unit may reach ("123456789012" in a field of nine). The decimals are rounded to those that the
/// field keeps, as it rounds a figure typed with more; digits past the fifteen that a double holds are
/// dropped.
std::optional<double> figuraDaLinha(const QString& line, const FormaCampo& forma);

/// Reads the lines of a project file in order. The first fault sticks and later reads give harmless
/// values, so a parser runs straight through and asks for `status()` once, at its end.
class LineReader {
public:
    explicit LineReader(QStringList lines, Blanks blanks = Blanks::Kept)
        : m_lines(std::move(lines)), m_blanks(blanks)
    {
    }

    /// The value of the next line, without the blanks that the reader drops.
    QString text();
    /// The value of the line after the next, which stays unread: the unit that follows a number line, in
    /// which the number is taken.
    QString following() const;

    /// With either separator, as `figuraDaLinha` takes it for a field of the form `forma`; a line that gives
    /// none, or a figure outside `min` to `max`, is refused.
    double number(double min = 0, double max = 1e12, FormaCampo forma = formaSemCampo);
    /// A figure of a whole-number field (a count, a percentage), rounded as the field rounds one typed:
    /// halves to the even neighbour. A code or a list's entry is an `integer`, which a fraction fails.
    double wholeNumber(double min = 0, double max = 1e12, FormaCampo forma = formaSemCampo);
    int integer(int min, int max);

    /// The entry of a `Named` or `Unit` table that the line names, in either language.
    template <class Table>
    auto choice(const Table& table)
    {
        const auto value = valueNamed(table, text());
        if (!value)
            reject();
        return value.value_or(std::begin(table)->value);
    }

    /// The decimals that the line last read is written with, as many as a field keeps: what `CasasMostradas`
    /// gives its field.
    int decimalsRead() const;
    /// Puts the figure last read and its decimals into `lidas` under `field`, when it is given.
    void keepDecimals(FigurasLidas* lidas, const QString& field) const
    {
        if (lidas)
            lidas->insert(field, {figureRead(), decimalsRead(), lineRead()});
    }
    /// The figure of the line last read: the one that `number` took of it, or that `took` gives, else the
    /// line's own.
    double figureRead() const;
    /// Says that `figure` is what a reader of its own took of the line last read, as its field takes it
    /// typed; returns it.
    double took(double figure)
    {
        m_numberLine = m_next;
        m_casasNumero = casasCampo;
        return m_lastNumber = figure;
    }

    /// Marks the line last read as wrong.
    void reject();
    /// The same, saying why: the file asks for what its field does not take.
    void reject(const Texto& why);
    /// Refuses the file with `error`, which `errorAtLine` gave of a line already read.
    void reject(const Error& error)
    {
        if (!m_error)
            m_error = error;
    }
    /// The refusal that `reject(why)` would give, naming the line last read and its text, for a line that
    /// the file is read past and the user is told of.
    Error errorAtLine(const Texto& why) const { return {why, lineRead().named()}; }
    /// What an opening tells of the line last read, whose figure the design replaced by `held` (in the
    /// line's unit, or a list's entry as it shows): the line, its text and what the window holds.
    Error errorAtLine(const Texto& why, double held) const { return {why, lineRead().named(held)}; }
    Error errorAtLine(const Texto& why, const QString& held) const { return {why, lineRead().named(held)}; }
    /// The line last read, to be told once the figure that the design takes of it is known.
    FileLine lineRead() const { return {m_next, lastLine()}; }
    /// The line last read, as the file holds it.
    QString lastLine() const
    {
        return m_next > 0 && m_next <= m_lines.size() ? m_lines[m_next - 1] : QString();
    }

    /// Nothing but blank lines follows the line last read: a text editor may leave them at the end of a
    /// file, and they say nothing.
    bool atEnd() const;
    /// Unless the file is `atEnd`, refuses it for `why` at the first line past the last value that is not
    /// blank, which the refusal names.
    void rejectWhatFollows(const Texto& why);
    Status status() const;

private:
    QString valueOf(const QString& line) const;

    QStringList m_lines;
    Blanks m_blanks;
    qsizetype m_next = 0;
    double m_lastNumber = 0;        ///< the figure that `number` or `took` took last
    qsizetype m_numberLine = -1;    ///< of the line after that one
    int m_casasNumero = casasCampo; ///< the decimals that the field of `number`'s line last read keeps
    std::optional<Error> m_error;
};

} // namespace zirn
