#pragma once

#include "catalogue/modelo_bomba.h"

#include <QDir>

namespace zirn::sample {

/// One data sheet per series, listing its models at each frequency, with the series' picture.
Status writeDataSheets(const std::vector<ModeloBomba>& bombas, const QDir& target);

} // namespace zirn::sample
