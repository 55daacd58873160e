#include "support/watchdog.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

/// Without a display, Qt remarks on every window that it cannot raise or size.
void printMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("ZIRN_TEST_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(printMessage);
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // As the program was started, for a new start of it on the tests that a hang left unrun.
    const std::vector<std::string> arguments(argv, argv + argc);
    const QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // Far under ctest's timeout of ten minutes, and far over the longest step of any test.
    zirn::test::startWatchdog(std::chrono::minutes(2), arguments);
    return zirn::test::resultWithHangs(RUN_ALL_TESTS());
}
