#pragma once

#include <QWidget>

#include <functional>

namespace zirn::curves {

/// One screen chart of the curves window. What it shows is painted by `pintar`, at the widget's
/// own size; the left button pressed or dragged over it asks for a reading at the pointer.
class GraficoTela : public QWidget {
    Q_OBJECT

public:
    using Pintor = std::function<void(QPainter&, QSize)>;

    explicit GraficoTela(const QString& name, QWidget* parent = nullptr);

    /// An empty painter leaves the chart blank.
    void setPintor(Pintor pintor);

signals:
    /// `inicio` is set for the press that starts a drag.
    void sondado(QPointF posicao, QSize tamanho, bool inicio);
    void solto();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Pintor m_pintor;
};

} // namespace zirn::curves
