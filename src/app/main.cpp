/*
 * Starts the program and runs its event loop, or exits with a failure code when the start does not
 * succeed.
 */
#include "app/aplicacao.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setDesktopFileName("ZIRN_08");

    zirn::SystemDesktop desktop;
    zirn::Aplicacao aplicacao;
    const QScreen* screen = QApplication::primaryScreen();
    // Qt counts in device-independent pixels: a width of 1536 at a ratio of 1.25 makes 1920 real
    // ones.
    const int screenWidth = qRound(screen->size().width() * screen->devicePixelRatio());
    if (!aplicacao.start(zirn::Folders::ofUser(), desktop, {.screenWidth = screenWidth}))
        return EXIT_FAILURE;
    return QApplication::exec();
}
