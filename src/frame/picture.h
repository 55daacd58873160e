#pragma once

#include <QPixmap>
#include <QWidget>

namespace zirn {

/// The picture in a file, whatever its extension says; a null one when it cannot be read or has no name.
QPixmap loadPicture(const QString& path);

/// Fills `area` with `picture`, undistorted, cutting off what is left over.
void paintCovering(QPainter& painter, const QRect& area, const QPixmap& picture);

/// Shows a picture as large as fits, undistorted and never beyond its own size. A missing file shows blank.
class Picture : public QWidget {
    Q_OBJECT

public:
    /// `size` is what it asks the layout for; it can do with a third of that.
    Picture(const QString& name, QSize size, QWidget* parent = nullptr);

    void setFile(const QString& path);
    const QString& file() const { return m_file; }
    bool isBlank() const { return m_picture.isNull(); }

    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size / 3; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSize m_size;
    QString m_file;
    QPixmap m_picture;
    QPixmap m_fitted;
};

} // namespace zirn
