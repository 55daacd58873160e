#include "charts/desenhar.h"
#include "curves/sessao.h"
#include "reports/desenho_pagina.h"
#include "reports/folha_curvas.h"
#include "reports/painting.h"
#include "reports/relatorio_selecao.h"
#include "reports/tabela_curvas.h"
#include "support/program.h"

#include <benchmark/benchmark.h>

// Each report from its record to the bytes of its PDF file: what a save waits for before the disk.

namespace zirn {

static const ModeloBomba& bombaCom(const test::Program& program, const QString& familia)
{
    for (const ModeloBomba& bomba : program.estado.catalogo.bombas)
        if (bomba.tipo == familia)
            return bomba;
    return program.estado.catalogo.bombas.front();
}

/// A sheet with all four charts of a pump that has them.
static void folhaCurvasComQuatroGraficos(benchmark::State& state)
{
    test::Program program;
    const SessaoCurvas sessao(bombaCom(program, "FAM01"));
    const ModeloBomba& bomba = sessao.curvas().bomba();
    const DadosFolhaCurvas dados{.familia = bomba.tipo, .projeto = "Projeto 001", .modelo = bomba.modelo};
    constexpr std::array tipos{TipoGrafico::Altura, TipoGrafico::Npsh, TipoGrafico::Potencia,
                               TipoGrafico::Rendimento};
    for (auto _ : state) {
        const QuadrosFolha quadros = disporQuadrosFolha({true, true, true, true}, dados.familia, true);
        std::vector<Page> graficos;
        for (std::size_t i = 0; i < tipos.size(); ++i)
            graficos.push_back(paginaDe(desenharPapel(sessao.graficoPapel(tipos[i]), *quadros[i])));
        benchmark::DoNotOptimize(pdfOf({folhaCurvas(dados, graficos)}, "folha"));
    }
}
BENCHMARK(folhaCurvasComQuatroGraficos)->Unit(benchmark::kMillisecond);

/// The most points the sampling gives, with a cover: 19 pages.
static void tabelasDeNovecentosPontos(benchmark::State& state)
{
    DadosTabelaCurvas dados{.capa = true, .modelo = "BC-21 R 1/2"};
    for (int i = 1; i <= 900; ++i)
        dados.pontos.push_back(
            {.vazao = 0.05 * i, .altura = 40 - 0.03 * i, .potencia = 2, .npsh = 1.5, .rendimento = 50});
    for (auto _ : state)
        benchmark::DoNotOptimize(pdfOf(tabelaCurvas(dados), "tabelas"));
}
BENCHMARK(tabelasDeNovecentosPontos)->Unit(benchmark::kMillisecond);

/// Cover and report page of a well, with fittings in every pipe and two pumps with photos.
static void relatorioSelecaoPoco(benchmark::State& state)
{
    RelatorioSelecao r{
        .capa = true, .sistema = SistemaRelatorio::Submersa, .vazao = "12,5", .vazaoPoco = "15"};
    for (TuboRelatorio& tubo : r.tubos)
        tubo = {"PVC",
                "50",
                "12",
                {{{Conexao::C90, TipoMaterial::PVC}, 2}, {{Conexao::RGL, TipoMaterial::Metal}, 1}}};
    QImage foto(160, 120, QImage::Format_RGB32);
    foto.fill(Qt::gray);
    r.bombas[0] = {"BHS-E3E12", "7,5", "-", "2", "-", "X", foto};
    r.bombas[1] = {"BHS-E4E10", "10", "-", "2", "-", "X", foto};
    for (auto _ : state)
        benchmark::DoNotOptimize(pdfOf(relatorioSelecao(r), "selecao"));
}
BENCHMARK(relatorioSelecaoPoco)->Unit(benchmark::kMillisecond);

} // namespace zirn
