/*
 * Registers one benchmark for each window, all timed by hand. The program state is built once per
 * benchmark call and a new window is made in each iteration, so loading the program's data is left
 * out of the times. Ordinary windows go through `medir`, which owns the window while the clock is
 * read; modal ones run their own loop and are timed from within it. A window that is not painted
 * in time ends its benchmark with an error instead of a figure.
 */
#include "app/abertura.h"
#include "app/principal.h"
#include "janelas.h"
#include "support/program.h"

#include <benchmark/benchmark.h>

#include <chrono>

// From the moment the user asks for a window to the moment it is on the screen, painted whole: made, laid
// out, filled and drawn. Each counter "primeira" is its first opening in the run, before Qt's caches warm.

namespace zirn::bench {

namespace {

using Relogio = std::chrono::steady_clock;

double segundosDesde(Relogio::time_point inicio)
{
    return std::chrono::duration<double>(Relogio::now() - inicio).count();
}

/// Times the opening of the window that `abrir` makes and shows; it gives the window to close afterwards.
void medir(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& abrir)
{
    // Negative until the first iteration ends. The counter is in milliseconds while the iteration
    // time is in seconds: 0.12 s is stored as 120.
    double primeira = -1;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        const std::unique_ptr<QWidget> janela = abrir();
        // Null is how `abrir` reports that `mostrar` gave up. The loop must be left after
        // SkipWithError, as no time is set for this iteration.
        if (!janela) {
            state.SkipWithError("the window was never painted");
            return;
        }
        // Read while `janela` is still alive; its destruction, at the end of the loop body, is not
        // timed.
        const double segundos = segundosDesde(inicio);
        state.SetIterationTime(segundos);
        if (primeira < 0)
            primeira = segundos * 1000;
    }
    state.counters["primeira"] = primeira;
}

void abrirAbertura(benchmark::State& state)
{
    test::Program program;
    medir(state, [&program]() -> std::unique_ptr<QWidget> {
        auto janela = std::make_unique<Abertura>(program.estado);
        // When it was not painted, the window stays with the local pointer and is destroyed on
        // return.
        return mostrar(*janela) ? std::move(janela) : nullptr;
    });
}

void abrirPrincipal(benchmark::State& state)
{
    test::Program program;
    medir(state, [&program]() -> std::unique_ptr<QWidget> {
        auto janela = std::make_unique<Principal>(program.estado);
        janela->resize(1920, 1080);
        return mostrar(*janela) ? std::move(janela) : nullptr;
    });
}

void abrirJanela(benchmark::State& state, const Janela& modelo)
{
    test::Program program;
    medir(state, [&]() -> std::unique_ptr<QWidget> {
        std::unique_ptr<QWidget> janela(modelo.criar(program.estado));
        // A default QSize is -1 x -1, hence not valid: such a window keeps the size it gives
        // itself.
        if (modelo.tamanho.isValid())
            janela->resize(modelo.tamanho);
        return mostrar(*janela) ? std::move(janela) : nullptr;
    });
}

void abrirJanelaModal(benchmark::State& state, const Modal& modal)
{
    test::Program program;
    double primeira = -1;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        double segundos = 0;
        // The time is taken in the callback, since `abrirModal` returns only after the dialog has
        // been cancelled and closed.
        if (!abrirModal(modal, nullptr, program.estado, [&] { segundos = segundosDesde(inicio); })) {
            state.SkipWithError("the window was never painted");
            return;
        }
        state.SetIterationTime(segundos);
        if (primeira < 0)
            primeira = segundos * 1000;
    }
    state.counters["primeira"] = primeira;
}

// Runs during static initialisation, before `main` starts the benchmarks; the bool exists only to
// have an initialiser. `janelas()` and the modals are function-local statics, so they are ready
// here whatever the order in which the source files are initialised.
[[maybe_unused]] const bool registradas = [] {
    benchmark::RegisterBenchmark("abrirJanela/Abertura", abrirAbertura)->UseManualTime();
    benchmark::RegisterBenchmark("abrirJanela/Principal", abrirPrincipal)->UseManualTime();
    for (const Janela& janela : janelas())
        benchmark::RegisterBenchmark((std::string("abrirJanela/") + janela.nome).c_str(), abrirJanela, janela)
            ->UseManualTime();
    for (const Modal* modal : {&editor(), &dialogoImpressao()})
        benchmark::RegisterBenchmark((std::string("abrirJanela/") + modal->nome).c_str(), abrirJanelaModal,
                                     *modal)
            ->UseManualTime();
    return true;
}();

} // namespace

} // namespace zirn::bench
