#include "reports/painting.h"

#include "reports/texts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace zirn {

namespace {

constexpr double twipsPerInch = 1440;
constexpr double twipsPerPoint = 20;
/// Widths in the forms are pixels of a 600 dpi printer.
constexpr double twipsPerPrinterPixel = twipsPerInch / 600;

QPen penOf(double width, const QColor& colour)
{
    QPen pen(colour, width * twipsPerPrinterPixel);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void paintCell(QPainter& painter, const Cell& cell)
{
    if (cell.fill)
        painter.fillRect(cell.box, *cell.fill);
    if (cell.outlined) {
        painter.setPen(penOf(1, Qt::black));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.box);
    }
    if (cell.text.isEmpty())
        return;
    const QFont font = reportFont(cell.font);
    painter.setFont(font);
    painter.setPen(cell.colour);
    const QFontMetricsF metrics(font, painter.device());
    const double width = metrics.horizontalAdvance(cell.text);
    double x = cell.box.left() + cell.inset;
    if (cell.align == Align::Centre)
        x = cell.box.center().x() - width / 2;
    else if (cell.align == Align::Right)
        x = cell.box.right() - cell.inset - width;
    painter.drawText(QPointF(x, cell.top + metrics.ascent()), cell.text);
}

void paintPolyline(QPainter& painter, const Polyline& polyline)
{
    painter.setPen(penOf(polyline.width, polyline.colour));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(polyline.points.data(), static_cast<int>(polyline.points.size()));
}

} // namespace

QFont reportFont(Font font)
{
    QFont face("Liberation Sans");
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(qRound(font.points * twipsPerPoint));
    face.setBold(font.bold);
    face.setKerning(false);
    return face;
}

void paintPage(QPainter& painter, const Page& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem& item : page.items()) {
        if (const auto* cell = std::get_if<Cell>(&item))
            paintCell(painter, *cell);
        else if (const auto* polyline = std::get_if<Polyline>(&item))
            paintPolyline(painter, *polyline);
        else if (const auto* picture = std::get_if<Figure>(&item))
            painter.drawImage(picture->box, picture->image);
    }
    painter.restore();
}

Result<QByteArray> pdfOf(const Document& document, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(static_cast<int>(twipsPerInch));
    writer.setTitle(title);

    QPainter painter;
    if (!painter.begin(&writer))
        return Error{naoFoiPossivelGerarPdf, {}};
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (i > 0 && !writer.newPage())
            return Error{naoFoiPossivelGerarPdf, {}};
        paintPage(painter, document[i]);
    }
    if (document.empty())
        painter.fillRect(QRectF(0, 0, 1, 1), Qt::white); // a page with nothing on it is still a page
    if (!painter.end())
        return Error{naoFoiPossivelGerarPdf, {}};
    return bytes;
}

QImage pictureOf(const Page& page, int dpi)
{
    const double scale = dpi / twipsPerInch;
    QImage image(qCeil(a4::width * scale), qCeil(a4::height * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPage(painter, page);
    return image;
}

} // namespace zirn
