#pragma once

#include "catalogue/modelo_bomba.h"

#include <QDir>

namespace zirn::sample {

/// One curve sheet per family and frequency, as the catalogue's curve sheets are filed.
Status writeCurveSheets(const std::vector<ModeloBomba>& bombas, const QDir& target);

} // namespace zirn::sample
