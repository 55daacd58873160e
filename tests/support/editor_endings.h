#pragma once

#include "base/line_file.h"

#include <utility>

namespace zirn::test {

/// What a text editor may leave after a file's last line, and whether the file still reads as written:
/// blank lines and blanks say nothing, anything else is more than the file holds.
inline const std::pair<const char*, bool> finaisDeEditor[]{
    {"\r\n", true}, {"  \r\n", true}, {"\r\n\r\n\t \r\n", true}, {" ", true},
    {"\n", true},   {"x\r\n", false}, {"\r\n\r\n0", false},
};

/// The lines of `lines` written to a file, `ending` put after them, and the file read again.
inline QStringList comFinal(const QStringList& lines, const char* ending)
{
    return decodeLines(encodeLines(lines) + ending);
}

} // namespace zirn::test
