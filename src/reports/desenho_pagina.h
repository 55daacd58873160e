#pragma once

#include "charts/desenho.h"
#include "reports/page.h"

namespace zirn {

/// Adds a laid-out chart to a page: its boxes and lines as polylines, its texts as cells.
void adicionarDesenho(Page& page, const Desenho& desenho);

/// A chart alone on a page of its own.
Page paginaDe(const Desenho& desenho);

} // namespace zirn
