/*
 * Records drawing calls as a list of cells, polylines and figures, in call order, which is also
 * the order they are painted in. Plain texts all pass through placed, and lines and outlines
 * through polyline, while greyBox, row and picture add their own items. No text is measured here:
 * a cell keeps its anchor and alignment, and its width matters only to the painter. The query
 * methods and moved leave the page itself unchanged.
 */
#include "reports/page.h"

#include <algorithm>

namespace zirn {

namespace {

// 15 twips to a pixel, so an image 400 pixels wide takes 6000 twips.
constexpr double twipsPerScreenPixel = 1440.0 / 96;

/// A box with no height for a text that is placed by its top alone.
QRectF textBox(double x1, double x2, double y)
{
    return QRectF(QPointF(x1, y), QPointF(x2, y));
}

} // namespace

Content labelCell(const QString& text, Font font)
{
    return {.text = text, .grey = true, .font = font};
}

Content valueCell(const QString& text, Font font)
{
    return {.text = text, .font = font};
}

void Page::text(double x, double y, const QString& text, Font font, QColor colour)
{
    placed(x, x, y, text, font, colour, Align::Left);
}

void Page::centre(double x1, double x2, double y, const QString& text, Font font, QColor colour)
{
    placed(x1, x2, y, text, font, colour, Align::Centre);
}

void Page::rightAligned(double x, double y, const QString& text, Font font, QColor colour)
{
    placed(x, x, y, text, font, colour, Align::Right);
}

// The inset is set to 0 because the default of 50 would push left and right aligned texts off
// their x. Those two pass the same x twice, so either edge of the box is the anchor.
void Page::placed(double x1, double x2, double y, const QString& text, Font font, QColor colour, Align align)
{
    m_items.push_back(Cell{.box = textBox(x1, x2, y),
                           .text = text,
                           .font = font,
                           .align = align,
                           .top = y,
                           .inset = 0,
                           .colour = colour});
}

void Page::line(double x1, double y1, double x2, double y2, double width, QColor colour)
{
    polyline({{x1, y1}, {x2, y2}}, width, colour);
}

void Page::polyline(std::vector<QPointF> points, double width, QColor colour)
{
    auto& polyline = std::get<Polyline>(m_items.emplace_back(std::in_place_type<Polyline>));
    polyline.points = std::move(points);
    polyline.width = width;
    polyline.colour = colour;
}

void Page::outline(const QRectF& box, double width)
{
    // The first corner is repeated at the end because a polyline joins only consecutive points and
    // would otherwise leave the left side open.
    polyline({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(), box.topLeft()}, width,
             Qt::black);
}

void Page::greyBox(const QRectF& box, QColor fill)
{
    m_items.push_back(Cell{.box = box, .fill = fill, .outlined = true});
}

void Page::row(double y, double height, const std::vector<double>& edges, const std::vector<Content>& cells,
               double textTop)
{
    // Stops at the shorter of the two lists, so surplus cells or edges are ignored. Writing i + 1
    // on the left keeps an empty edge list from wrapping the unsigned size.
    for (std::size_t i = 0; i < cells.size() && i + 1 < edges.size(); ++i) {
        const Content& content = cells[i];
        m_items.push_back(Cell{.box = QRectF(QPointF(edges[i], y), QPointF(edges[i + 1], y + height)),
                               .text = content.text,
                               .font = content.font,
                               .align = content.align,
                               .top = y + textTop,
                               .colour = content.colour,
                               .fill = content.grey ? std::optional(reportGrey) : std::nullopt,
                               .outlined = true});
    }
}

void Page::picture(QPointF corner, const QImage& image, const QRectF& limit, double missingTop,
                   const QString& missing)
{
    if (image.isNull()) {
        centre(limit.left(), limit.right(), missingTop, missing);
        return;
    }
    const QSizeF own = QSizeF(image.size()) * twipsPerScreenPixel;
    // Room is counted from the corner, not from the limit's own top left. With 3000 by 3000 twips
    // free, an image of 6000 by 3000 becomes 3000 by 1500.
    const QSizeF room(limit.right() - corner.x(), limit.bottom() - corner.y());
    // A corner beyond the limit gives a negative room, which expandedTo raises to zero before
    // scaling.
    const QSizeF size = own.width() <= room.width() && own.height() <= room.height()
                            ? own
                            : own.scaled(room.expandedTo({0, 0}), Qt::KeepAspectRatio);
    m_items.push_back(Figure{.box = QRectF(corner, size), .image = image});
}

Page Page::moved(QPointF offset) const
{
    Page page;
    // Each item is copied by value, so the shifts below never reach this page.
    for (PageItem item : m_items) {
        if (auto* cell = std::get_if<Cell>(&item)) {
            cell->box.translate(offset);
            // The text's top is an absolute height apart from the box, so it has to move too, or
            // the text would stay behind its cell.
            cell->top += offset.y();
        } else if (auto* polyline = std::get_if<Polyline>(&item)) {
            for (QPointF& point : polyline->points)
                point += offset;
        } else if (auto* figure = std::get_if<Figure>(&item)) {
            figure->box.translate(offset);
        }
        page.m_items.push_back(std::move(item));
    }
    return page;
}

QStringList Page::texts() const
{
    QStringList found;
    for (const PageItem& item : m_items)
        if (const auto* cell = std::get_if<Cell>(&item); cell && !cell->text.isEmpty())
            found << cell->text;
    return found;
}

std::vector<Cell> Page::cellsWith(const QString& text) const
{
    std::vector<Cell> found;
    // The match is exact, including case and blanks, and the cells returned are copies.
    for (const PageItem& item : m_items)
        if (const auto* cell = std::get_if<Cell>(&item); cell && cell->text == text)
            found.push_back(*cell);
    return found;
}

} // namespace zirn
