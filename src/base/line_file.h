#pragma once

#include "base/numbers.h"
#include "base/result.h"

#include <QStringList>

// Text files of one value a line: Windows-1252, CR LF. Project files, the small settings files and the
// calculation memories are all of this kind.

namespace zirn {

/// A character outside the code page becomes "?", a line break inside a value a blank.
QByteArray encodeLines(const QStringList& lines);
QStringList decodeLines(const QByteArray& bytes);
QString decodeWindows1252(const QByteArray& bytes);

Result<QStringList> readLines(const QString& path);

/// Writes the whole file or leaves the old one.
Status writeLines(const QString& path, const QStringList& lines);
Status writeFile(const QString& path, const QByteArray& bytes);

/// How project files hold a count or a code: " 60 ".
QString integerLine(int value);

/// Reads the lines of a project file in order. The first fault sticks and later reads give harmless
/// values, so a parser runs straight through and asks for `status()` once, at its end.
class LineReader {
public:
    explicit LineReader(QStringList lines) : m_lines(std::move(lines)) {}

    QString text();

    /// With either separator; an empty line is 0. The line is taken as a number field takes it typed, with
    /// at most `wholeDigits` digits before the separator and fifteen significant digits: the further
    /// digits are dropped, as typing them would be refused.
    double number(double min = 0, double max = 1e12, int wholeDigits = digitosSignificativos);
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

    /// Marks the line last read as wrong.
    void reject();

    bool atEnd() const { return m_next >= m_lines.size(); }
    Status status() const;

private:
    QStringList m_lines;
    qsizetype m_next = 0;
    std::optional<Error> m_error;
};

} // namespace zirn
