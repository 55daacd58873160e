#include "frame/choice.h"
#include "support/user.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace zirn {

/// Filling a shown list, kept to its content's width, with a state's cities one by one: a real city table
/// holds some 650 for the largest state.
static void preencherListaDeCidades(benchmark::State& state)
{
    QWidget janela;
    auto* lista = new Choice<int>("cboMunicipio");
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(lista);
    layout->addStretch();
    test::show(janela);
    const int cidades = static_cast<int>(state.range(0));
    for (auto _ : state) {
        lista->reset();
        for (int i = 0; i < cidades; ++i)
            lista->add(QString("Município de exemplo %1").arg(i), i);
        QCoreApplication::processEvents();
    }
    state.counters["cities"] = cidades;
}
BENCHMARK(preencherListaDeCidades)->Arg(650)->Unit(benchmark::kMillisecond);

} // namespace zirn
