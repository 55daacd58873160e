/*
 * Builds the fixed-size splash window and draws it in two layers: `paintEvent` lays the background
 * and a pale veil, and the child labels stand on top. A timer owned by the window blinks the wait
 * message, so it ends with the window.
 */
#include "app/abertura.h"

#include "frame/look.h"
#include "frame/picture.h"
#include "frame/widgets.h"

#include <QPainter>
#include <QTimer>

namespace zirn {

namespace {

constexpr Texto benvindo = same("Benvindo ao Catálogo de Produtos Varnholt");
constexpr Texto catalogo{"Catálogo de Produtos", "Catálogo de Productos"};
constexpr Texto aguarde = same("Aguarde...Carregando Tabelas.");

constexpr std::chrono::milliseconds blinkInterval{350};

QLabel* banner(const QString& text, int pixels, const QString& name = {})
{
    QLabel* made = label(text, name);
    made->setAlignment(Qt::AlignCenter);
    made->setStyleSheet(QString("color: %1; font: bold %2px;").arg(colors::brand.name()).arg(pixels));
    return made;
}

} // namespace

Abertura::Abertura(const EstadoPrograma& estado) : m_background(loadPicture(estado.backgroundFile()))
{
    setObjectName("Abertura");
    setWindowTitle(benvindo(estado.idioma));
    setWindowFlag(Qt::SplashScreen);
    setFixedSize(560, 340);

    // The message keeps its place while hidden; otherwise the centred texts would shift at each
    // blink.
    QLabel* message = keepingRoomWhenHidden(banner(aguarde(estado.idioma), 13, "LER_MENSSAGEM"));
    setLayout(column({spare, banner("VARNHOLT", 54), banner(catalogo(estado.idioma), 26, "Label1"),
                      banner("5.0", 18), spare, message}));

    auto* blink = new QTimer(this);
    // Each timeout flips the message, so a full blink takes 2 x 350 = 700 ms.
    connect(blink, &QTimer::timeout, message, [message] { message->setVisible(message->isHidden()); });
    blink->start(blinkInterval);
}

void Abertura::paintEvent(QPaintEvent*)
{
    constexpr QColor veil{255, 255, 255, 150}; // keeps the texts readable over any picture
    QPainter painter(this);
    paintCovering(painter, rect(), m_background);
    painter.setPen(colors::brand);
    painter.setBrush(veil);
    // A one-pixel outline falls one pixel beyond the rectangle's width and height, so 559 x 339
    // keeps the right and bottom edges inside the 560 x 340 window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zirn
