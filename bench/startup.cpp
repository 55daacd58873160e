#include "catalogue/tecnico.h"
#include "platform/folders.h"
#include "support/sample_data.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace zirn {

namespace {

constexpr int fullCatalogue = 900; // the most pumps that the program takes

/// The sample's pumps, repeated in stored order until the table is full.
void fillPumpTable(Database& database, std::size_t sampled)
{
    const QString table = QString("\"%1\"").arg(tabelaBombas);
    for (auto missing = fullCatalogue - static_cast<int>(sampled); missing > 0;
         missing -= static_cast<int>(sampled))
        (void)database.execute(QString("INSERT INTO %1 SELECT * FROM %1 ORDER BY rowid LIMIT %2")
                                   .arg(table)
                                   .arg(std::min(missing, static_cast<int>(sampled))));
}

} // namespace

/// Everything that the start-up reads from the database: the technician and every start-up table.
static void loadStartupTables(benchmark::State& state)
{
    test::SampleData sample;
    fillPumpTable(sample.database, test::sampleCatalogue().bombas.size());
    std::size_t pumps = 0;
    for (auto _ : state) {
        const Result<Database> database = Database::open(sample.databasePath());
        benchmark::DoNotOptimize(carregarTecnico(*database));
        const Result<Catalogo> catalogo = carregarTabelas(*database);
        pumps = catalogo ? catalogo->bombas.size() : 0;
    }
    state.counters["pumps"] = static_cast<double>(pumps);
}
BENCHMARK(loadStartupTables);

/// A first start's copy of the sample data folder into an empty working folder, synced before it is named.
static void installSampleFolder(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir pasta;
        state.ResumeTiming();
        if (!Folders(pasta.path()).install(test::builtSampleFolder()))
            state.SkipWithError("the copy failed");
        state.PauseTiming();
        pasta.remove();
        state.ResumeTiming();
    }
}
BENCHMARK(installSampleFolder)->Unit(benchmark::kMillisecond);

} // namespace zirn
