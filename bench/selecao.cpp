#include "selection/selecao.h"
#include "selection/hidraulica.h"
#include "support/sample_data.h"

#include <benchmark/benchmark.h>

namespace zirn {

using namespace selecao;

namespace {

/// A surface pump lifting 20 m³/h by 20 m through 10 m of suction and 100 m of discharge pipe.
Entradas instalacao()
{
    Entradas e;
    e.vazao = 20;
    e.alturaSuccao = 3;
    e.alturaRecalque = 20;
    e.succao = {.material = TipoMaterial::PVC, .bitola = Bitola::Mm60, .comprimento = 10};
    e.recalque[0] = {.material = TipoMaterial::PVC, .bitola = Bitola::Mm50, .comprimento = 100};
    return e;
}

/// The sample catalogue, repeated up to the 900 rows that the catalogue may hold.
std::vector<ModeloBomba> novecentas(std::span<const ModeloBomba> origem)
{
    std::vector<ModeloBomba> bombas;
    while (bombas.size() < 900)
        bombas.push_back(origem[bombas.size() % origem.size()]);
    return bombas;
}

void selecionarCalculada(benchmark::State& state, const std::vector<ModeloBomba>& bombas)
{
    const Entradas e = instalacao();
    const Hidraulica hidraulica = montarHidraulica(e, {});
    std::size_t listadas = 0;
    for (auto _ : state) {
        const ResultadoSelecao resultado = selecionar(bombas, e, {}, hidraulica);
        listadas = resultado.listadas.size();
        benchmark::DoNotOptimize(resultado);
    }
    state.counters["pumps"] = static_cast<double>(bombas.size());
    state.counters["listed"] = static_cast<double>(listadas);
}

} // namespace

/// The whole catalogue, most of which the screening turns away.
static void selecionarCatalogo(benchmark::State& state)
{
    selecionarCalculada(state, novecentas(test::sampleCatalogue().bombas));
}
BENCHMARK(selecionarCatalogo)->Unit(benchmark::kMillisecond);

/// Every row passes the screening and is searched for its operating point.
static void selecionarTodasTriadas(benchmark::State& state)
{
    const auto& catalogo = test::sampleCatalogue().bombas;
    const Entradas e = instalacao();
    std::vector<ModeloBomba> triadas;
    for (const ModeloBomba& bomba : catalogo) {
        std::vector<ModeloBomba> uma{bomba};
        if (!selecionar(uma, e, {}, montarHidraulica(e, {})).candidatas.empty())
            triadas.push_back(bomba);
    }
    // Each copy starts its curve 0.01 m³/h lower, so that no two search the same flows.
    std::vector<ModeloBomba> bombas = novecentas(triadas);
    for (std::size_t i = 0; i < bombas.size(); ++i) {
        const double menos = 0.01 * static_cast<double>(i / triadas.size());
        bombas[i].limitesB1.vazaoMin -= menos;
        bombas[i].segmentos[0].limites.vazaoMin -= menos;
    }
    selecionarCalculada(state, bombas);
}
BENCHMARK(selecionarTodasTriadas)->Unit(benchmark::kMillisecond);

} // namespace zirn
