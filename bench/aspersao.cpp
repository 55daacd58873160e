/*
 * Times the sprinkler calculation alone, for two designs that share one benchmark body and differ
 * in the function that gives their input. Tables and input are made once, ahead of the loop, and
 * the size of the catalogue is reported beside the time, since the work depends on it.
 */
#include "irrigation/sprinkler/calculo.h"
#include "irrigation/sprinkler/fixture.h"
#include "support/sample_data.h"

#include <benchmark/benchmark.h>

namespace zirn {

using namespace irrigation;
namespace exemplo = irrigation::test;

/// A sprinkler or a micro-sprinkler design from the input check to the ranked pumps of the whole catalogue.
static void calcularProjetoAspersao(benchmark::State& state, EntradasAspersao (*entradas)())
{
    // A named local, because `tabelas` keeps a pointer to it through the whole loop.
    const TabelasAgronomicas agronomicas = exemplo::agronomicas();
    const Catalogo& catalogo = zirn::test::sampleCatalogue();
    const TabelasAspersao tabelas{.bombas = catalogo.bombas,
                                  .fatoresMultisaidas = exemplo::tabelaFatores,
                                  .agronomia = {exemplo::tabelaSistemas, &agronomicas},
                                  .perdasConexoes = exemplo::perdasConexoes};
    const EntradasAspersao e = entradas();
    for (auto _ : state)
        benchmark::DoNotOptimize(calcularProjetoAspersao(e, tabelas, {}));
    state.counters["pumps"] = static_cast<double>(catalogo.bombas.size());
}
// The last argument is passed on as `entradas`, the middle one only names the case.
BENCHMARK_CAPTURE(calcularProjetoAspersao, aspersao, exemplo::convencional)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calcularProjetoAspersao, microaspersao, exemplo::micro)->Unit(benchmark::kMillisecond);

} // namespace zirn
