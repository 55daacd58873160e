/*
 * Paints a chart through a callback and turns the left button into reading requests: a press sends
 * `sondado` with `inicio` set, a drag sends it unset, and the release sends `solto`. The widget's
 * size goes with each position so that the receiver can scale it.
 */
#include "curves/ui/grafico_tela.h"

#include <QMouseEvent>
#include <QPainter>

namespace zirn::curves {

GraficoTela::GraficoTela(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    // Qt no longer clears the background first, so `paintEvent` must fill the whole rectangle,
    // even with no painter set.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(360, 260);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraficoTela::setPintor(Pintor pintor)
{
    m_pintor = std::move(pintor);
    update();
}

void GraficoTela::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), isEnabled() ? Qt::white : palette().color(QPalette::Window));
    if (m_pintor && isEnabled()) {
        painter.setRenderHint(QPainter::Antialiasing);
        m_pintor(painter, size());
    }
}

void GraficoTela::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sondado(event->position(), size(), true);
}

void GraficoTela::mouseMoveEvent(QMouseEvent* event)
{
    // Move events name no single button; the held ones are in `buttons()`.
    if (event->buttons() & Qt::LeftButton)
        emit sondado(event->position(), size(), false);
}

void GraficoTela::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit solto();
}

} // namespace zirn::curves
