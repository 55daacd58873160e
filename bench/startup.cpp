#include "support/sample_data.h"

#include <benchmark/benchmark.h>

namespace zirn {

static void loadStartupTables(benchmark::State& state)
{
    const test::SampleData sample;
    for (auto _ : state)
        benchmark::DoNotOptimize(carregarTabelas(*Database::open(sample.databasePath())));
    state.counters["pumps"] = static_cast<double>(test::sampleCatalogue().bombas.size());
}
BENCHMARK(loadStartupTables);

} // namespace zirn
