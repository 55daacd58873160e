#pragma once

#include "base/result.h"
#include "reports/page.h"

#include <QImage>

class QPainter;

// The one painter of pages: PDF files, previews on screen and pictures for tests all come from here.
// Arial and Helvetica print as Liberation Sans, which has their metrics.

namespace zirn {

/// The face in which every report prints.
QFont reportFont(Font font);

/// The width of `text` in twips, as the painter sets it.
double textWidth(const QString& text, Font font);
/// `font`, shrunk by tenths of a point where `text` would run past `width` twips.
Font fittedFont(const QString& text, double width, Font font = {});

/// Room a text keeps between it and a rule, in twips: a fortieth of an inch.
inline constexpr double folgaRegra = 36;

/// The smallest size to which a report sets a text that is too long for its cell, points.
inline constexpr double menorLegivel = 6;

/// `page` with every text kept clear of the rules beside it: a text that would come closer than
/// `folgaRegra` to the nearest vertical rule that crosses its line, on either side of where it is placed
/// (its start, centre or end), is set smaller by tenths of a point, down to `menorLegivel`, and stays
/// level with its neighbours; one still too long there takes two lines about the middle of its own, where
/// the rules across above and below leave them `folgaRegra`, and else one line at the smallest size, cut as
/// the screen cuts it (a text in the middle, a figure by `cutFigure`). Texts that fit are left as they are.
Page textosEntreRegras(const Page& page);
/// Every page of `document` through `textosEntreRegras`.
Document textosEntreRegras(Document document);

/// Paints `page` on a painter whose coordinates are twips.
void paintPage(QPainter& painter, const Page& page);

/// The PDF file of `document`, one A4 page for each page, with real text.
Result<QByteArray> pdfOf(const Document& document, const QString& title);

/// `page` as a white picture, `dpi` dots per inch.
QImage pictureOf(const Page& page, int dpi);

} // namespace zirn
