#pragma once

#include "platform/database.h"

namespace zirn::sample {

/// Creates the pump table and fills it with the range of `series()`.
Status writePumps(Database& database);

} // namespace zirn::sample
