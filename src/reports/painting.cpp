#include "reports/painting.h"

#include "reports/texts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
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

/// The faces of one page, measured once each, and the widths of the texts set in them: a page of tables
/// sets thousands of texts, most of them more than once, in two or three faces.
class Faces {
public:
    explicit Faces(QPaintDevice* device) : m_device(device) {}

    struct Face {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, double> widths;

        double width(const QString& text)
        {
            const auto found = widths.constFind(text);
            return found != widths.cend() ? *found : *widths.insert(text, metrics.horizontalAdvance(text));
        }
    };

    Face& of(Font font)
    {
        for (auto& [key, face] : m_faces)
            if (key == font)
                return face;
        const QFont face = reportFont(font);
        return m_faces.emplace_back(font, Face{face, QFontMetricsF(face, m_device), {}}).second;
    }

private:
    QPaintDevice* m_device;
    std::vector<std::pair<Font, Face>> m_faces;
};

void paintCell(QPainter& painter, const Cell& cell, Faces& faces)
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
    Faces::Face& face = faces.of(cell.font);
    painter.setFont(face.font);
    painter.setPen(cell.colour);
    const double width = face.width(cell.text);
    double x = cell.box.left() + cell.inset;
    if (cell.align == Align::Centre)
        x = cell.box.center().x() - width / 2;
    else if (cell.align == Align::Right)
        x = cell.box.right() - cell.inset - width;
    painter.drawText(QPointF(x, cell.top + face.metrics.ascent()), cell.text);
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
    Faces faces(painter.device());
    for (const PageItem& item : page.items()) {
        if (const auto* cell = std::get_if<Cell>(&item))
            paintCell(painter, *cell, faces);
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
