#pragma once

#include "platform/database.h"

namespace zirn {

/// Copies every table of a Jet file into a new SQLite file, in stored order, and lets `finish` add to it.
/// The Jet file is only read; the new file appears whole or not at all.
Status importJetFile(const QString& jetPath, const QString& sqlitePath,
                     const std::function<Status(Database&)>& finish);

} // namespace zirn
