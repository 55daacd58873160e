#pragma once

#include "catalogue/modelo_bomba.h"
#include "sources.h"

namespace zirn::sample {

/// What the catalogue page says of each series, from the finished pump table at 60 Hz and with engines:
/// `familia:NAME` (the family code), `modelos:NAME` (how many rows), `potencias:NAME` ("0,33 – 3" cv),
/// `vazao:NAME` and `altura:NAME` (the greatest flow, m³/h, and head, m, that its head curves reach).
Parameters resumoSeries(const std::vector<ModeloBomba>& bombas);

} // namespace zirn::sample
