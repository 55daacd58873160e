#pragma once

#include "charts/desenho.h"
#include "reports/page.h"

namespace zirn {

/// Adds a laid-out chart to a page: its boxes and lines as polylines, its texts as cells.
void adicionarDesenho(Page& page, const Desenho& desenho);

/// A chart alone on a page of its own.
Page paginaDe(const Desenho& desenho);

/// A chart alone on a page, shrunk or grown into `alvo` as a painter draws it there: keeping its
/// proportions, with its texts scaled alike and its lines as wide as they were.
Page paginaDe(const Desenho& desenho, const QRectF& alvo);

} // namespace zirn
