#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// Pages as data. A report is a pure function from a plain record to a `Document`; only the painter
// (painting.h) turns one into paper, a PDF file or a picture. Lengths are twips (1/1440 inch) from the
// paper's top left corner, x to the right and y downwards.

namespace zirn {

namespace a4 {
inline constexpr double width = 11906; ///< portrait
inline constexpr double height = 16838;
inline constexpr double left = 1000;   ///< every band of a report runs from here...
inline constexpr double right = 11600; ///< ...to here
inline constexpr double middle = 6300;
} // namespace a4

/// The box from (x1, y1) to (x2, y2).
inline QRectF box(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

/// The grey of label cells and bands.
inline const QColor reportGrey{237, 237, 233};

struct Font {
    double points = 8;
    bool bold = false;

    bool operator==(const Font&) const = default;
};

inline constexpr Font bold(double points)
{
    return {points, true};
}

enum class Align { Left, Centre, Right };

/// A rectangle that may be filled, outlined and carry one line of text. The text's top is at `top`;
/// it starts at `box.left() + inset`, is centred on the box, or ends at `box.right() - inset`. Text is
/// never clipped; the reports set a long one smaller where it would reach the rules of its cell
/// (`textosEntreRegras`, painting.h).
struct Cell {
    QRectF box;
    QString text;
    Font font;
    Align align = Align::Left;
    double top = 0;
    double inset = 50;
    QColor colour = Qt::black;
    std::optional<QColor> fill;
    bool outlined = false;
};

/// Connected straight lines. Widths are printer pixels at 600 dpi, as the forms give them.
struct Polyline {
    std::vector<QPointF> points;
    double width = 1;
    QColor colour = Qt::black;
};

/// A picture drawn into its box, which the builder has already fitted, proportions kept.
struct Figure {
    QRectF box;
    QImage image;
};

using PageItem = std::variant<Cell, Polyline, Figure>;

/// What one cell of a table row holds; see `Page::row`.
struct Content {
    QString text;
    Align align = Align::Left;
    bool grey = false;
    Font font;
    QColor colour = Qt::black;
};

/// A grey cell with a label, a white one with a value.
Content labelCell(const QString& text, Font font = {});
Content valueCell(const QString& text, Font font = {});

class Page {
public:
    const std::vector<PageItem>& items() const { return m_items; }
    void add(PageItem item) { m_items.push_back(std::move(item)); }

    /// A text whose top is at `y`, from `x`.
    void text(double x, double y, const QString& text, Font font = {}, QColor colour = Qt::black);
    /// A text whose top is at `y`, centred on [x1, x2].
    void centre(double x1, double x2, double y, const QString& text, Font font = {},
                QColor colour = Qt::black);
    /// A text whose top is at `y`, ending at `x`.
    void rightAligned(double x, double y, const QString& text, Font font = {}, QColor colour = Qt::black);

    void line(double x1, double y1, double x2, double y2, double width = 1, QColor colour = Qt::black);
    void polyline(std::vector<QPointF> points, double width = 1, QColor colour = Qt::black);
    void outline(const QRectF& box, double width = 1);
    /// Filled, then outlined in black.
    void greyBox(const QRectF& box, QColor fill = reportGrey);

    /// One table row from `y`, `height` high: the cells lie between consecutive `edges` (one more edge
    /// than cells), each outlined, grey ones filled first. Texts start `textTop` below `y`.
    void row(double y, double height, const std::vector<double>& edges, const std::vector<Content>& cells,
             double textTop = 40);

    /// `image` at its own size (96 dpi) with its top left corner at `corner`, shrunk to fit `limit` when
    /// it is larger; a null picture prints `missing` centred in `limit` instead, its top at `missingTop`.
    void picture(QPointF corner, const QImage& image, const QRectF& limit, double missingTop,
                 const QString& missing = "-");

    /// The same page with every item moved by `offset`.
    Page moved(QPointF offset) const;

    /// Every text of the page, in the order they were added: what tests read.
    QStringList texts() const;
    /// The cells whose text is `text`.
    std::vector<Cell> cellsWith(const QString& text) const;

private:
    void placed(double x1, double x2, double y, const QString& text, Font font, QColor colour, Align align);

    std::vector<PageItem> m_items;
};

using Document = std::vector<Page>;

} // namespace zirn
