#include "base/line_file.h"

#include "base/file_failure.h"
#include "base/numbers.h"

#include <QFile>
#include <QSaveFile>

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

constexpr qint64 maxFileBytes = 4 << 20;

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F.
constexpr std::u16string_view highBytes = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(highBytes.size() == 32);

char encode(char16_t c)
{
    if (c == '\r' || c == '\n')
        return ' ';
    if (const std::size_t index = highBytes.find(c); index != std::u16string_view::npos)
        return static_cast<char>(0x80 + index);
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? static_cast<char>(c) : '?';
}

} // namespace

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        for (const QChar c : line)
            bytes += encode(c.unicode());
        bytes += "\r\n";
    }
    return bytes;
}

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes.data(), bytes.size());
    for (QChar& c : text)
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = highBytes[c.unicode() - 0x80U];
    return text;
}

QStringList decodeLines(const QByteArray& bytes)
{
    QStringList lines = decodeWindows1252(bytes).replace("\r\n", "\n").split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

Result<QStringList> readLines(const QString& path)
{
    QFile file(path);
    errno = 0;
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

QString LineReader::text()
{
    if (!atEnd())
        return m_lines[m_next++];
    if (!m_error)
        m_error = Error{incompleto};
    return {};
}

double LineReader::number(double min, double max, int wholeDigits)
{
    const QString line = text();
    const std::optional<double> value =
        line.trimmed().isEmpty() ? 0 : strictNumber(comoDigitado(line, wholeDigits));
    if (value && *value >= min && *value <= max)
        return *value;
    reject();
    return std::clamp(0.0, min, max);
}

int LineReader::integer(int min, int max)
{
    const double value = number(min, max);
    if (value != std::floor(value))
        reject();
    return static_cast<int>(value);
}

void LineReader::reject()
{
    if (!m_error)
        m_error =
            Error{linhaInvalida, QString("%1: \"%2\"").arg(m_next).arg(m_lines.value(m_next - 1).left(60))};
}

Status LineReader::status() const
{
    return m_error ? Status(*m_error) : Status();
}

} // namespace zirn
