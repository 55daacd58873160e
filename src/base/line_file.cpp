/*
 * Converts between Windows-1252 files and lists of lines, and reads checked values from such a
 * list. LineReader takes one line per call and moves m_next on. A bad line does not stop it: the
 * first error is kept, a value within the limits is returned, and the caller can read on and ask
 * status() once at the end. Writing goes through encodeLines() and writeFile(), reading through
 * readLines() and decodeLines().
 */
#include "base/line_file.h"

#include "base/file_failure.h"
#include "base/numbers.h"
#include "base/rounding.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace zirn {

namespace {

constexpr Texto naoLido{"Não foi possível ler o arquivo.", "No fue posible leer el archivo."};
constexpr Texto naoGravado{"Não foi possível gravar o arquivo.", "No fue posible grabar el archivo."};
constexpr Texto grandeDemais{"O arquivo é grande demais para ser deste programa.",
                             "El archivo es demasiado grande para ser de este programa."};
constexpr Texto incompleto{"O arquivo está incompleto.", "El archivo está incompleto."};
constexpr Texto linhaInvalida{"O arquivo está danificado ou é de outro tipo. Linha com valor inválido:",
                              "El archivo está dañado o es de otro tipo. Línea con valor no válido:"};

// This is 4,194,304 bytes.
constexpr qint64 maxFileBytes = 4 << 20;

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F.
constexpr std::u16string_view highBytes = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// The position in the table is the byte less 0x80: '€' at 0 is byte 0x80. One entry too few or too
// many would shift the letters after it.
static_assert(highBytes.size() == 32);

char encode(char16_t c)
{
    // A line break inside a text would split it in two and shift every line that follows in the
    // file.
    if (c == '\r' || c == '\n')
        return ' ';
    if (const std::size_t index = highBytes.find(c); index != std::u16string_view::npos)
        return static_cast<char>(0x80 + index);
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? static_cast<char>(c) : '?';
}

} // namespace

QString letrasCompostas(const QString& text)
{
    // An "e" followed by a combining accent becomes the single letter "é", which has a byte of its
    // own. Left apart, the accent would be written as '?'.
    return text.normalized(QString::NormalizationForm_C);
}

QString foraDoArquivo(const QString& text)
{
    QString outside;
    for (const char32_t c : letrasCompostas(text).toUcs4()) {
        // encode() answers '?' for a letter it cannot hold, so a real '?' must be let through
        // first. Letters above 0xFFFF are tested before the cast, which would cut them down to
        // another letter. For "a?Ж" the result is "Ж".
        if (c == '?' || c == '\r' || c == '\n' || (c <= 0xFFFF && encode(static_cast<char16_t>(c)) != '?'))
            continue;
        if (const QString letter = QString::fromUcs4(&c, 1); !outside.contains(letter))
            outside += letter;
    }
    return outside;
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        // The loop goes by UTF-16 units, so a character above 0xFFFF is written as two question
        // marks.
        for (const QChar c : letrasCompostas(line))
            bytes += encode(c.unicode());
        bytes += "\r\n";
    }
    return bytes;
}

QString decodeWindows1252(const QByteArray& bytes)
{
    // Latin-1 turns each byte into the character of the same number, so only 0x80 to 0x9F need the
    // table afterwards.
    QString text = QString::fromLatin1(bytes.data(), bytes.size());
    for (QChar& c : text)
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = highBytes[c.unicode() - 0x80U];
    return text;
}

QStringList decodeLines(const QByteArray& bytes)
{
    // A text editor that saved the file again as UTF-8 may have put its byte-order mark first: the mark is
    // no part of the first line, and the letters are that code's.
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    QString text =
        bytes.startsWith(utf8Mark) ? QString::fromUtf8(bytes.mid(utf8Mark.size())) : decodeWindows1252(bytes);
    QStringList lines = text.replace("\r\n", "\n").split('\n');
    // The break that ends the last line leaves an empty piece behind it. Only that one is dropped,
    // so a blank last line survives, and an empty file gives no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

Result<QStringList> readLines(const QString& path)
{
    QFile file(path);
    errno = 0;
    // One byte more than the limit is asked for, which tells a file of exactly the limit from a
    // larger one without reading all of it.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(maxFileBytes + 1) : QByteArray();
    if (file.error() != QFile::NoError)
        return fileFailure(naoLido, path, FileAccess::Read, errno);
    if (bytes.size() > maxFileBytes)
        return Error{grandeDemais, path};
    return decodeLines(bytes);
}

Status writeLines(const QString& path, const QStringList& lines)
{
    return writeFile(path, encodeLines(lines));
}

Status writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failure
    // before that leaves the old file as it was.
    QSaveFile file(path);
    errno = 0;
    // The flush is checked here because commit() does not notice that it failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        return fileFailure(naoGravado, path, FileAccess::Write, errno);
    return {};
}

QString integerLine(int value)
{
    return formatSigned(value) + ' ';
}

QString comZerosMostrados(const QString& numero, int casas)
{
    const int proprias = contarCasasDecimais(numero);
    // Zeros put after an exponent would change the number, so such a figure is returned as it is.
    if (casas <= proprias || numero.contains('e', Qt::CaseInsensitive))
        return numero;
    // With casas 3, "12.5" becomes "12.500"; with casas 2, "12" becomes "12.00".
    return numero + (proprias == 0 ? "." : "") + QString(casas - proprias, '0');
}

CasasMostradas casasDe(const FigurasLidas& lidas)
{
    CasasMostradas casas;
    for (const auto& [campo, lida] : lidas.asKeyValueRange())
        casas.insert(campo, lida.casas);
    return casas;
}

double LineReader::figureRead() const
{
    // The two positions are equal only while the line last taken was read by number(). Its result,
    // already rounded or replaced, is then returned; a line taken as text is parsed now.
    return m_numberLine == m_next ? m_lastNumber : numeroDigitado(lastLine()).value_or(0);
}

int LineReader::decimalsRead() const
{
    // Decimals that number() rounded away are not counted: four typed in a field of two give 2.
    return std::min(contarCasasDecimais(lastLine().trimmed()),
                    m_numberLine == m_next ? m_casasNumero : casasCampo);
}

QString LineReader::text()
{
    // Past the end m_next stays where it is and every call returns an empty text, so reading on is
    // harmless. An earlier error is not replaced.
    if (m_next >= m_lines.size()) {
        if (!m_error)
            m_error = Error{incompleto};
        return {};
    }
    return valueOf(m_lines[m_next++]);
}

QString LineReader::following() const
{
    // Looks one line beyond the next unread one without moving. Past the end, value() gives an
    // empty text.
    return valueOf(m_lines.value(m_next + 1));
}

QString LineReader::valueOf(const QString& line) const
{
    switch (m_blanks) {
    case Blanks::Kept:
        break;
    case Blanks::Around:
        return line.trimmed();
    }
    return line;
}

std::optional<double> figuraDaLinha(const QString& line, const FormaCampo& forma)
{
    const QString figura = line.trimmed();
    if (figura.isEmpty() || (!forma.sinal && figura.contains('-')))
        return std::nullopt;
    std::optional<double> value = numeroDigitado(figura);
    const int inteiros = digitosInteiros(figura);
    // Too many digits for the field are refused only when the value also reaches its limit, but
    // more than digitosSignificativos are always refused.
    if (value && (inteiros > digitosSignificativos ||
                  (inteiros > forma.inteiros && std::abs(*value) >= forma.alcance)))
        return std::nullopt;
    // Rounding comes before the range check in number(): with two decimals and a maximum of 10,
    // 10.004 becomes 10 and passes.
    if (value && forma.casas != FormaCampo::casasTodas)
        value = roundTo(*value, forma.casas);
    return value;
}

double LineReader::number(double min, double max, FormaCampo forma)
{
    const std::optional<double> value = figuraDaLinha(text(), forma);
    // This must follow text(), which moves m_next; figureRead() and decimalsRead() compare the
    // two.
    m_numberLine = m_next;
    m_casasNumero = forma.casas == FormaCampo::casasTodas ? casasCampo : std::min(forma.casas, casasCampo);
    if (value && *value >= min && *value <= max)
        return m_lastNumber = *value;
    reject();
    // A rejected line yields the allowed value nearest to zero: 1 for a range of 1 to 50, 0 for -5
    // to 5. min must not exceed max.
    return m_lastNumber = std::clamp(0.0, min, max);
}

double LineReader::wholeNumber(double min, double max, FormaCampo forma)
{
    // The range is checked before this rounding, and figureRead() still gives the figure with its
    // decimals.
    return roundEven(number(min, max, forma));
}

int LineReader::integer(int min, int max)
{
    // A count or a code has a sign only where it may be below zero.
    const double value = number(min, max, {digitosSignificativos, FormaCampo::casasTodas, 0, min < 0});
    // A fraction is reported rather than rounded silently. The cast fits, since number() keeps the
    // value between two ints.
    if (value != std::floor(value))
        reject();
    return static_cast<int>(value);
}

bool LineReader::atEnd() const
{
    // Blank lines at the end do not count as content.
    return std::all_of(m_lines.begin() + std::min(m_next, m_lines.size()), m_lines.end(),
                       [](const QString& line) { return line.trimmed().isEmpty(); });
}

void LineReader::rejectWhatFollows(const Texto& why)
{
    if (atEnd())
        return;
    // The loop ends because atEnd() has just found a line that is not blank.
    while (m_lines.value(m_next).trimmed().isEmpty())
        ++m_next;
    // The offending line counts as taken before the error is made, as it does when number()
    // rejects one.
    ++m_next;
    reject(why);
}

void LineReader::reject()
{
    reject(linhaInvalida);
}

void LineReader::reject(const Texto& why)
{
    // Later errors are often only a result of the first, so the first is the one kept.
    if (!m_error)
        m_error = errorAtLine(why);
}

QString FileLine::named() const
{
    // At most 60 characters of the line are quoted, so that a long one does not fill the message.
    return QString("%1: \"%2\"").arg(number).arg(text.left(60));
}

QString FileLine::named(const QString& held) const
{
    return named() + QString::fromUtf8(" → ") + held;
}

QString FileLine::named(double held) const
{
    return named(formatNumber(held));
}

Status LineReader::status() const
{
    return m_error ? Status(*m_error) : Status();
}

} // namespace zirn
