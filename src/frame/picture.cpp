/*
 * Loads pictures by their content and draws them undistorted, either covering an area or fitted
 * inside a widget. `Picture` keeps the loaded original beside a scaled copy, which `setFile`
 * discards and `paintEvent` rebuilds when the fitted size changes.
 */
#include "frame/picture.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace zirn {

QPixmap loadPicture(const QString& path)
{
    // No name is no picture: an empty slot, such as a second pump that is not marked, asks for no file.
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return QPixmap(path); // an icon file is known only by its extension
    return QPixmap::fromImageReader(&reader);
}

void paintCovering(QPainter& painter, const QRect& area, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    // The largest part of the picture with the area's proportions: for an area of 200x100 and a
    // picture of 400x400 it is 400x200, centred, so 100 rows are lost above and below.
    QRect source({}, area.size().scaled(picture.size(), Qt::KeepAspectRatio));
    source.moveCenter(picture.rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area, picture, source);
}

Picture::Picture(const QString& name, QSize size, QWidget* parent) : QWidget(parent), m_size(size)
{
    setObjectName(name);
}

void Picture::setFile(const QString& path)
{
    if (path == m_file)
        return;
    m_file = path;
    m_picture = loadPicture(path);
    m_fitted = {};
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (isBlank())
        return;
    // `boundedTo` prevents enlargement: a 600x200 picture in a 300x300 widget is bounded to
    // 300x200 and fitted as 300x100.
    const QSize fit = m_picture.size().scaled(size().boundedTo(m_picture.size()), Qt::KeepAspectRatio);
    if (m_fitted.size() != fit)
        m_fitted = m_picture.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter(this).drawPixmap((width() - fit.width()) / 2, (height() - fit.height()) / 2, m_fitted);
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

void Picture::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

} // namespace zirn
