/*
 * Makes one pass through the windows in a single process and holds the figures against a time and
 * a memory budget. One program state and one main window serve the whole pass, so a window's time
 * also depends on what the earlier ones left loaded. The two modal dialogs are nested through
 * callbacks, and memory is read in the innermost one, while both are still open. The exit status
 * tells only whether every window was painted: a figure over budget is printed as such and leaves
 * the status at 0.
 */
#include "app/abertura.h"
#include "app/principal.h"
#include "frame/tool_window.h"
#include "janelas.h"
#include "support/program.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>

// Opens the start-up window, the main window and then every other window inside it, as a user would, each
// left open; prints how long each took to appear and how much memory the process holds with all of them open.

namespace zirn::bench {
namespace {

constexpr double prazoJanela = 150;  // ms
constexpr double prazoMemoria = 150; // MB

using Relogio = std::chrono::steady_clock;

double msDesde(Relogio::time_point inicio)
{
    return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void linha(const QString& janela, double ms)
{
    // The comparison uses the unrounded time: 150.04 ms prints as 150.0 and still counts as over.
    std::printf("| %-20s | %7.1f ms | %s |\n", qPrintable(janela), ms,
                ms <= prazoJanela ? "≤ 150 ms" : "OVER 150 ms");
}

int abrirTodas()
{
    std::printf("Platform: %s, screen %dx%d\n\n", qPrintable(QGuiApplication::platformName()),
                QGuiApplication::primaryScreen()->size().width(),
                QGuiApplication::primaryScreen()->size().height());
    std::printf("| %-20s | %10s | budget |\n|---|---|---|\n", "window (first open)", "time");
    test::Program program;
    EstadoPrograma& estado = program.estado;
    bool todas = true;

    auto inicio = Relogio::now();
    {
        // The block destroys the start-up window before the main one is made, so it is not among
        // the windows weighed at the end.
        Abertura abertura(estado);
        // `&=` does not short-circuit, so after a window that was not painted the rest are still
        // opened and timed.
        todas &= mostrar(abertura);
        linha("Abertura", msDesde(inicio));
    }

    inicio = Relogio::now();
    Principal principal(estado);
    principal.setGeometry(principal.screen()->availableGeometry());
    todas &= mostrar(principal, [&principal] { principal.showMaximized(); });
    linha("Principal", msDesde(inicio));

    auto* area = principal.findChild<Workspace*>();
    for (const Janela& modelo : janelas()) {
        inicio = Relogio::now();
        // Made ahead of `mostrar`, which needs the widget to watch; the factories given to the
        // workspace below only hand it over. The clock is already running, so construction counts.
        QWidget* janela = modelo.criar(estado);
        todas &= mostrar(*janela, [&] {
            // The cast is unchecked: `dentro` may be true only for a window that derives from
            // ToolWindow.
            if (modelo.dentro)
                area->showInside(modelo.nome, [janela] { return static_cast<ToolWindow*>(janela); });
            else
                area->showBeside(modelo.nome, [janela] { return janela; });
        });
        linha(modelo.nome, msDesde(inicio));
    }

    // The print dialog over them all, and an editor over the print dialog: both modal.
    UsoMemoria todasAbertas;
    inicio = Relogio::now();
    todas &= abrirModal(dialogoImpressao(), &principal, estado, [&] {
        linha(dialogoImpressao().nome, msDesde(inicio));
        // The clock restarts here, inside the print dialog's callback, so the editor's time leaves
        // out the dialog beneath it. That dialog is cancelled only when this callback returns.
        inicio = Relogio::now();
        todas &= abrirModal(editor(), &principal, estado, [&] {
            linha(editor().nome, msDesde(inicio));
            todasAbertas = usoMemoria();
        });
    });

    std::printf("\n| memory, all windows open | figure | budget |\n|---|---|---|\n");
    std::printf("| resident (VmRSS) | %.0f MB | %s |\n", todasAbertas.residente,
                todasAbertas.residente <= prazoMemoria ? "< 150 MB" : "OVER 150 MB");
    std::printf("| peak (VmHWM) | %.0f MB | %s |\n", todasAbertas.pico,
                todasAbertas.pico <= prazoMemoria ? "< 150 MB" : "OVER 150 MB");
    if (!todas)
        std::printf("\nA window was never painted.\n");
    return todas ? 0 : 1;
}

} // namespace
} // namespace zirn::bench

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is made, so this must come before it. A
    // platform or display set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    const QApplication application(argc, argv);
    return zirn::bench::abrirTodas();
}
