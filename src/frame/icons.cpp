/*
 * Draws icons from SVG path data compiled into the program. `icon` picks a drawing, sets its two
 * paths in a small SVG document and has `svgPicture` render that to a square pixmap; `iconLabel`
 * puts the result in a label. Nothing is cached here, so each call renders anew, and pixmaps need
 * the running application.
 */
#include "frame/icons.h"

#include "frame/look.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace zirn {

namespace {

// In pixels, so one unit of the 24 x 24 grid becomes 4. Smaller sizes are scaled down from this
// one picture, while an icon does not enlarge it for bigger ones.
constexpr int renderedSize = 96;

/// SVG path data on a 24 x 24 grid.
struct Drawing {
    Icon value;
    // Lies under `lines`, and is stroked as well as filled, since both paths inherit the group's
    // stroke.
    const char* filled;
    // May be empty. A segment as short as `h.1` shows as a dot, thanks to the round line caps.
    const char* lines;
};

// clang-format off
constexpr Drawing drawings[]{
    {Icon::Pump, "M12 9h10v9H12z M2 13.5a5 5 0 1 0 10 0a5 5 0 1 0-10 0", "M5 9V4h4v5M4 4h6M15 11v5M18.5 11v5M3 21h19M7 18.5V21M17 18v3M7 13.5h.1"},
    {Icon::Curves, "M4 6c7 0 12 4 16 14H4z", "M4 3v17h18M4 16c4-6 9-8 16-7"},
    {Icon::Design, "M3 3v18h18z", "M7 13v4h4zM12 4l8 8 2-2-8-8z"},
    {Icon::Company, "M3 21V10l5 3v-3l5 3v-3l4 2V3h4v18z", "M7 17h1M11 17h1M15 17h1"},
    {Icon::Services, "M12 22c-5-6-7-9-7-13a7 7 0 0 1 14 0c0 4-2 7-7 13z", "M9.5 9a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 0-5 0"},
    {Icon::Support, "M2 8h20v12H2z", "M8 8V4h8v4M2 13h20M7 12v3M17 12v3"},
    {Icon::Language, "M3 12a9 9 0 1 0 18 0a9 9 0 1 0-18 0", "M3 12h18M12 3c-5 5-5 13 0 18c5-5 5-13 0-18"},
    {Icon::Exit, "M4 3h10v18H4z", "M10 12h12M18 8l4 4-4 4"},
    {Icon::Help, "M3 12a9 9 0 1 0 18 0a9 9 0 1 0-18 0", "M9 9.5c0-4 6-4 6 0c0 2-3 2-3 4.5M12 17v.2"},
    {Icon::Document, "M5 2h10l4 4v16H5z", "M8 10h8M8 14h8M8 18h5"},
    {Icon::Calculator, "M5 2h14v20H5z", "M8 5h8v4H8zM8 13h.5M12 13h.5M15.5 13h.5M8 18h.5M12 18h.5M15.5 18h.5"},
    {Icon::Converter, "M3 6h13V3l5 4.5-5 4.5V9H3zM21 15H8v-3l-5 4.5L8 21v-3h13z", ""},
    {Icon::User, "M8 7a4 4 0 1 0 8 0a4 4 0 1 0-8 0M4 21c0-9 16-9 16 0z", ""},
    {Icon::Background, "M2 4h20v16H2z", "M2 18l6-7 5 5 3-3 6 5M16.5 8.5h.2"},
    {Icon::Calendar, "M3 5h18v16H3z", "M3 10h18M8 3v4M16 3v4M7 14h1M11.5 14h1M16 14h1M7 17.5h1M11.5 17.5h1"},
    {Icon::Sprinkler, "M10 9h4v4h-4z", "M12 13v9M4 22h16M10 8C7 2 3 4 2 11M14 8c3-6 7-4 8 3M5 14v1M19 14v1"},
    {Icon::MicroSprinkler, "M9 14h6l-3 4z", "M12 18v4M6 22h12M12 11V7M9 12L6 9M15 12l3-3M7 14H4M17 14h3"},
    {Icon::Drip, "M2 4h20v4H2zM12 12c-2 3-3 4-3 6a3 3 0 0 0 6 0c0-2-1-3-3-6z", "M12 8v2M5 8v2M19 8v2"},
    {Icon::New, "M5 2h10l4 4v16H5z", "M12 10v7M8.5 13.5h7"},
    {Icon::Open, "M2 20l4-10h16l-3 10z", "M2 20V4h6l2 3h9v3"},
    {Icon::Save, "M3 3h15l3 3v15H3z", "M7 3v5h9V3M7 21v-8h10v8"},
    {Icon::Print, "M2 9h20v9h-4v-4H6v4H2z", "M6 9V3h12v6M6 18v4h12v-4M9 18h6"},
    {Icon::Close, "M3 12a9 9 0 1 0 18 0a9 9 0 1 0-18 0", "M8.5 8.5l7 7M15.5 8.5l-7 7"},
    {Icon::Run, "M3 12a9 9 0 1 0 18 0a9 9 0 1 0-18 0", "M7.5 12.5l3 3 6-7"},
};
// clang-format on

} // namespace

QIcon icon(Icon which)
{
    const Drawing& drawing = entryOf(drawings, which);
    const QString svg =
        QString("<svg viewBox='0 0 24 24'><g stroke='%1' stroke-width='1.4' stroke-linecap='round' "
                "stroke-linejoin='round'><path fill='#BBD8F2' d='%2'/><path fill='none' d='%3'/></g></svg>")
            .arg(colors::brand.name(), drawing.filled, drawing.lines);
    return svgPicture(svg, renderedSize);
}

QLabel* iconLabel(Icon which, int size, const QString& name)
{
    // Made without a parent, so the caller owns it until a layout or a parent takes it.
    auto* made = new QLabel;
    made->setObjectName(name);
    made->setPixmap(icon(which).pixmap(size));
    return made;
}

QPixmap svgPicture(const QString& svg, int side, double margin, const QColor& background)
{
    QPixmap picture(side, side);
    // A new pixmap holds undefined pixels, so the ground is laid even when it is transparent.
    picture.fill(background);
    QPainter painter(&picture);
    // A side of 96 and a margin of 6 leave a square of 84 from (6, 6). A drawing that is not
    // square is stretched to it.
    QSvgRenderer(svg.toUtf8()).render(&painter, QRectF(margin, margin, side - 2 * margin, side - 2 * margin));
    painter.end();
    return picture;
}

} // namespace zirn
