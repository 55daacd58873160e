#pragma once

#include "frame/estado_programa.h"

#include <QPixmap>
#include <QWidget>

namespace zirn {

/// The start-up window: the maker's name over the background, and a blinking wait message.
class Abertura : public QWidget {
public:
    explicit Abertura(const EstadoPrograma& estado);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
};

} // namespace zirn
