/*
 * Holds the list of windows and the means of waiting until one is painted. `mostrar` and
 * `abrirModal` both put a Pintura filter in place before the window appears, then let an event
 * loop run until the filter reports a paint or the time limit passes. They differ in whose loop
 * that is: `mostrar` runs one of its own, while a modal window brings its own and has to be
 * cancelled to end it. In both, the result is the filter's `pintada` flag, not the way the loop
 * ended.
 */
#include "janelas.h"

#include "app/calendario.h"
#include "curves/ui/graficos_p.h"
#include "editors/ui/editores.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "reports/relatorio_selecao.h"
#include "reports/ui/folhas_curvas.h"
#include "selection/ui/selecao_sr.h"
#include "tools/ui/calc_perdas.h"
#include "tools/ui/conversor.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QTimer>

namespace zirn::bench {

namespace {

constexpr int limite = 10000; // ms that a window may take before it counts as never painted

/// Runs `depois` once a widget that `conta` picks has been painted. Its whole window is painted in that
/// same pass, so `depois` runs when the window is on the screen.
class Pintura : public QObject {
public:
    Pintura(std::function<bool(QObject*)> conta, std::function<void(QWidget& janela)> depois)
        : m_conta(std::move(conta)), m_depois(std::move(depois))
    {
    }

    bool pintada = false;

protected:
    // A filter sees the event before the widget does, so nothing is drawn yet at this point. The
    // zero timer puts `m_depois` off until control is back in the event loop, after the paint, and
    // returning false lets that paint go ahead. `pintada` is set at once, so later paints do not
    // run `m_depois` again. With `janela` as the timer's context, the call is dropped if the
    // window is destroyed first.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!pintada && event->type() == QEvent::Paint && m_conta(watched)) {
            pintada = true;
            // The cast relies on `m_conta` accepting widgets only.
            QWidget* janela = static_cast<QWidget*>(watched)->window();
            QTimer::singleShot(0, janela, [this, janela] { m_depois(*janela); });
        }
        return false;
    }

private:
    std::function<bool(QObject*)> m_conta;
    std::function<void(QWidget&)> m_depois;
};

// Finds the dialog by object name, since `Modal::abrir` makes it and gives no pointer back. With
// no dialog of that name it does nothing.
void rejeitar(const QString& nome)
{
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(janela); dialog && dialog->objectName() == nome)
            dialog->reject();
}

} // namespace

std::span<const Janela> janelas()
{
    using irrigation::Sistema;
    // Static, as the span returned refers to it for the rest of the run.
    static const Janela lista[]{
        {"SelecaoSR", areaGrande, [](EstadoPrograma& e) { return new selecao::SelecaoSR(e); }},
        {"GraficosP", areaGrande, [](EstadoPrograma& e) { return new curves::GraficosP(e); }},
        {"Irrigacao", areaGrande,
         [](EstadoPrograma& e) { return new irrigation::aspersao::Irrigacao(e, Sistema::Aspersao); }},
        {"Irrigacao (micro)", areaGrande,
         [](EstadoPrograma& e) { return new irrigation::aspersao::Irrigacao(e, Sistema::Microaspersao); }},
        {"Gotejo", areaGrande, [](EstadoPrograma& e) { return new irrigation::gotejo::Gotejo(e); }},
        {"Conversor", {}, [](EstadoPrograma& e) { return new tools::Conversor(e); }, false},
        {"Calc_Perdas", {}, [](EstadoPrograma& e) { return new tools::CalcPerdas(e.idioma); }, false},
        {"Calendario", {}, [](EstadoPrograma& e) { return new Calendario(e, nullptr); }, false},
    };
    return lista;
}

const Modal& editor()
{
    static const Modal modal{"Gravar_ASP", [](QWidget* parent, EstadoPrograma& e) {
                                 editores::novoRegistro<Aspersor>(parent, e);
                             }};
    return modal;
}

const Modal& dialogoImpressao()
{
    static const Modal modal{"Print_Selecao", [](QWidget* parent, EstadoPrograma& e) {
                                 mostrarDialogoSelecao(parent, e, RelatorioSelecao{}, {});
                             }};
    return modal;
}

bool mostrar(QWidget& janela, const std::function<void()>& como)
{
    QEventLoop loop;
    // Installed before the window is shown, or its first paint could be missed.
    Pintura pintura([&janela](QObject* o) { return o == &janela; }, [&loop](QWidget&) { loop.quit(); });
    janela.installEventFilter(&pintura);
    // The loop is the timer's context, so a timeout still pending when this function returns goes
    // with it.
    QTimer::singleShot(limite, &loop, &QEventLoop::quit);
    if (como)
        como();
    else
        janela.show();
    loop.exec();
    janela.removeEventFilter(&pintura);
    return pintura.pintada;
}

bool abrirModal(const Modal& modal, QWidget* parent, EstadoPrograma& estado,
                const std::function<void()>& aberta)
{
    // The window runs its own loop until it is cancelled, once painted or once too late.
    const QString nome = modal.nome;
    // The dialog does not exist yet, so the filter goes on the whole application and knows it by
    // name. The widget check keeps other objects away from the cast in Pintura.
    Pintura pintura([nome](QObject* o) { return o->isWidgetType() && o->objectName() == nome; },
                    [&aberta, nome](QWidget&) {
                        // `aberta` runs with the dialog still open and may open another modal
                        // inside it; that one is closed before this one is cancelled.
                        aberta();
                        rejeitar(nome);
                    });
    qApp->installEventFilter(&pintura);
    // Without it, a dialog that is never painted would keep `abrir` from returning. Being local,
    // the timer stops on return and cannot cancel a later dialog of the same name.
    QTimer tarde;
    tarde.setSingleShot(true);
    QObject::connect(&tarde, &QTimer::timeout, [nome] { rejeitar(nome); });
    tarde.start(limite);
    modal.abrir(parent, estado);
    qApp->removeEventFilter(&pintura);
    return pintura.pintada;
}

UsoMemoria usoMemoria()
{
    QFile status("/proc/self/status");
    UsoMemoria m;
    // Where the file cannot be opened, both figures stay 0.
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& linha : status.readAll().split('\n')) {
        // Takes the second field, in kB, and turns it into MB: "VmRSS:   153600 kB" becomes
        // "VmRSS: 153600 kB" once simplified, and 153600 / 1024 gives 150.
        const auto kb = [&linha] { return linha.simplified().split(' ').value(1).toDouble() / 1024; };
        if (linha.startsWith("VmRSS:"))
            m.residente = kb();
        else if (linha.startsWith("VmHWM:"))
            m.pico = kb();
    }
    return m;
}

} // namespace zirn::bench
