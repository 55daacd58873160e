#pragma once

#include "base/result.h"

// The system describes a failed file operation in English. What it means to the user is said here in the
// user's language, once for every read, write, copy, removal and new folder of the program.

namespace zirn {

enum class FileAccess {
    Read,
    Write,        ///< creating or replacing a file, or its copy
    Remove,       ///< removing a file
    CreateFolder, ///< creating a folder, with the folders above it that are missing
};

/// The failure of `access` to `path`, with `message` as its first sentence. The cause is told from the
/// system's error number `systemError` (errno, taken right after the failing call and cleared before it)
/// and from the state of the path and its folder, since Qt's own checks fail without an error number.
/// The detail is the path, and the error number's name where it told the cause or nothing else did.
Error fileFailure(Texto message, const QString& path, FileAccess access, int systemError);

} // namespace zirn
