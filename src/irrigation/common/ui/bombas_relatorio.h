#pragma once

#include "irrigation/common/escolha_bombas.h"
#include "platform/folders.h"
#include "reports/tabela_bombas.h"

// The one or two pumps that an irrigation report proposes, as its pump table prints them.

namespace zirn::irrigation {

/// The chosen pumps in their slots; a missing second one is an empty slot.
std::array<BombaRelatorio, 2> bombasRelatorio(const std::vector<BombaAceita>& escolhidas);

/// The report pictures of the chosen pumps; empty for a model without one.
QStringList fotosRelatorio(const std::vector<BombaAceita>& escolhidas, const Folders& folders);

} // namespace zirn::irrigation
