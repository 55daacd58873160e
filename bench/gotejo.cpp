/*
 * Times the drip calculation on input written out by hand, with agronomic tables cut down to the
 * single rows that this design needs and the pumps of the sample catalogue. The questions that the
 * calculation puts to the user are answered by fixed callbacks, so it runs through without a
 * window.
 */
#include "irrigation/drip/calculo.h"
#include "support/sample_data.h"

#include <benchmark/benchmark.h>

namespace zirn {

using namespace irrigation::gotejo;

/// A 100 m × 200 m orchard on a drip tube, from the input check through the sector trials to the pumps.
static void calcularProjetoGotejo(benchmark::State& state)
{
    // Both texts go into the table's only row and again into the soil of `e`, so that the two
    // agree; change them here and not in one place alone.
    const Bilingue textura{"Média", "Media"};
    const Bilingue estratificacao{"Homogêneo", "Homogéneo"};
    TabelasAgronomicas agronomia;
    agronomia.faixasMolhadas = {{0.75, textura, estratificacao, 0.9, 1.1}};
    agronomia.grupos = {{3, 4, 0.5}};

    Entradas e;
    Cultura cultura;
    // The same group number that opens the only row of `agronomia.grupos`.
    cultura.grupo = 3;
    e.cultura.escolhida = cultura;
    e.cultura.fatorFRC = 0.8;
    e.cultura.profundidadeRaizes = 60;
    e.cultura.espacamentoPlantas = 2;
    e.cultura.espacamentoRuas = 4;
    e.cultura.diametroSombra = 2;
    e.solo.escolhido = Solo{};
    e.solo.capacidadeCampo = 30;
    e.solo.pontoMurcha = 15;
    e.solo.densidadeAparente = 1.3;
    e.solo.evapotranspiracao = 5;
    e.solo.textura = textura;
    e.solo.estratificacao = estratificacao;
    e.area = {100, 200, 50, 5, 10, 2};
    e.tubo = TuboGotejador{.diametroNominal = 16,
                           .diametroInterno = 13.8,
                           .vazao = 2.3,
                           .espacamento = 0.5,
                           .pressao = 10,
                           .comprimentoMaximo = 100};
    e.intervalo = 2;
    e.horasPorDia = 20;

    const Catalogo& catalogo = test::sampleCatalogue();
    // Keeps the wetting as it is and accepts the sector arrangement already preselected, so each
    // pass takes the same path.
    const Perguntas perguntas{
        [](const AvisoMolhamento&) { return RespostaMolhamento::Manter; },
        [](const std::vector<Setores>&, std::size_t preselecionada) { return preselecionada; }};
    for (auto _ : state) {
        // Made anew in each pass, so that none starts from what the one before left in it.
        Estado estado;
        benchmark::DoNotOptimize(calcular(e, {catalogo, agronomia}, perguntas, estado));
    }
    state.counters["pumps"] = static_cast<double>(catalogo.bombas.size());
}
BENCHMARK(calcularProjetoGotejo)->Unit(benchmark::kMillisecond);

} // namespace zirn
