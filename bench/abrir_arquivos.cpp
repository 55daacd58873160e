#include "base/line_file.h"
#include "hydraulics/tipos_conexao.h"
#include "irrigation/drip/arquivo.h"
#include "irrigation/drip/fixture.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/arquivo.h"
#include "irrigation/sprinkler/milho.h"
#include "irrigation/sprinkler/tubulacao.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "janelas.h"
#include "selection/arquivo.h"
#include "selection/ui/selecao_sr.h"
#include "support/program.h"
#include "support/sample_data.h"
#include "support/user.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

// A design file of each kind, at the most rows its lists hold, opened in its window as the user opens it:
// from the Open button to the window showing the design, painted whole. The window is made and shown first.

namespace zirn::bench {

namespace {

using test::must;

using Relogio = std::chrono::steady_clock;

/// A selection with as many fittings as a stretch holds, in the suction and in the discharge.
selecao::Entradas selecaoCheia()
{
    using namespace selecao;
    Entradas e;
    // A wide suction at a small flow, so that its fittings leave the pumps the suction they need.
    e.vazao = 3;
    e.succao = {.bitola = Bitola::Mm140, .comprimento = 6};
    e.alturaSuccao = 1;
    e.recalque[0] = {.material = TipoMaterial::Metal, .bitola = Bitola::Mm50, .comprimento = 40};
    e.alturaRecalque = 30;
    for (Trecho* trecho : {&e.succao, &e.recalque[0]}) {
        const bool succao = trecho == &e.succao;
        for (int quantidade = 1; trecho->conexoes.size() < maximoConexoes; ++quantidade)
            for (const DescricaoConexao& tipo : tiposConexao)
                for (const TipoMaterial material : {TipoMaterial::Metal, TipoMaterial::PVC})
                    if ((succao ? tipo.succao : tipo.recalque) &&
                        (tipo.pvc || material == TipoMaterial::Metal) &&
                        trecho->conexoes.size() < maximoConexoes)
                        trecho->conexoes.push_back({{tipo.value, material}, static_cast<double>(quantidade)});
    }
    return e;
}

/// The corn design on the sample's first sprinkler or micro-sprinkler, each line holding as many fittings
/// rows as a line holds: after its kit's rows, the pick list's fittings of its material again and again.
irrigation::EntradasAspersao aspersaoCheia(const test::SampleData& sample, irrigation::Sistema sistema,
                                           const TabelasAgronomicas& agronomia,
                                           const TabelasConexoes& conexoes)
{
    using namespace irrigation;
    EntradasAspersao e;
    e.sistema = sistema;
    test::plantarMilho(e, agronomia);
    if (sistema == Sistema::Aspersao) {
        e.aspersor = must(TabelaCatalogo<Aspersor>::carregar(sample.database)).at(0);
    } else {
        e.tipoEmissor = TipoEmissor::Microaspersor;
        e.microaspersor = must(TabelaCatalogo<MicroAspersor>::carregar(sample.database)).at(0);
        e.distanciaMicroaspersores = 4;
        e.distanciaEntreLinhas = 5;
    }
    e.linhas = linhasDoSistema(e.sistema, e.caracteristica, conexoes);
    for (Linha& linha : e.linhas) {
        if (linha.conexoes.empty())
            continue;
        // The fittings of the pick list in the line's material, at the gauge of its first row.
        const QString bitola = linha.conexoes.front().bitola;
        const QChar material = linha.conexoes.front().codigo.back();
        std::vector<QString> codigos;
        for (const TipoConexao& tipo : conexoes.catalogo)
            if (tipo.oferecida && tipo.abr.endsWith(material))
                codigos.push_back(tipo.abr);
        for (std::size_t i = 0; !codigos.empty() && linha.conexoes.size() < maximoConexoesLinha; ++i)
            linha.conexoes.push_back({codigos[i % codigos.size()], bitola, 1});
    }
    return e;
}

struct Arquivo {
    const char* nome;
    std::function<QString(const test::SampleData&, const QDir&)> escrever; ///< gives the file's path
    std::function<QWidget*(EstadoPrograma&)> criar;
};

const std::vector<Arquivo>& arquivos()
{
    using irrigation::Sistema;
    const auto aspersao = [](Sistema sistema, const char* nome) {
        return [sistema, nome](const test::SampleData& sample, const QDir& pasta) {
            const TabelasAgronomicas agronomia = must(carregarTabelasAgronomicas(sample.database));
            const TabelasConexoes conexoes = must(carregarTabelasConexoes(sample.database));
            const QString caminho = pasta.filePath(QString(nome) + ".ip5");
            must(writeLines(caminho, irrigation::aspersao::linhasArquivo(
                                         aspersaoCheia(sample, sistema, agronomia, conexoes),
                                         {agronomia, conexoes}, Idioma::Portugues)));
            return caminho;
        };
    };
    static const std::vector<Arquivo> lista{
        {"SelecaoSR",
         [](const test::SampleData&, const QDir& pasta) {
             const QString caminho = pasta.filePath("selecao.sp5");
             must(writeLines(caminho, selecao::linhasArquivo(selecaoCheia(), test::sampleCatalogue(),
                                                             Idioma::Portugues)));
             return caminho;
         },
         [](EstadoPrograma& e) { return new selecao::SelecaoSR(e); }},
        {"Irrigacao", aspersao(Sistema::Aspersao, "aspersao"),
         [](EstadoPrograma& e) { return new irrigation::aspersao::Irrigacao(e, Sistema::Aspersao); }},
        {"Irrigacao (micro)", aspersao(Sistema::Microaspersao, "micro"),
         [](EstadoPrograma& e) { return new irrigation::aspersao::Irrigacao(e, Sistema::Microaspersao); }},
        {"Gotejo",
         [](const test::SampleData& sample, const QDir& pasta) {
             const TabelasAgronomicas agronomia = must(carregarTabelasAgronomicas(sample.database));
             irrigation::gotejo::DadosProjeto p;
             test::plantarPomar(p.entradas, agronomia);
             p.entradas.tubo = must(TabelaCatalogo<TuboGotejador>::carregar(sample.database)).at(0);
             p.entradas.horasPorDia = 18;
             const QString caminho = pasta.filePath("gotejo.gp5");
             must(writeLines(caminho, irrigation::gotejo::linhasArquivo(p, Idioma::Portugues)));
             return caminho;
         },
         [](EstadoPrograma& e) { return new irrigation::gotejo::Gotejo(e); }},
    };
    return lista;
}

/// Opens `caminho` in `janela` through its Open button, and returns once the opened design is painted. A
/// function of its own, not inlined, that a profiler may count the opening alone.
[[gnu::noinline]] void abrirPeloBotao(QWidget& janela, const QString& caminho)
{
    test::Dialogs dialogs;
    dialogs.expectFile(caminho);
    // A notice that the opened design's run raises is read and closed.
    dialogs.otherwise([](QWidget&) {});
    test::click(janela, "cmdAbrir");
    QApplication::processEvents();
    janela.repaint();
}

void abrirArquivoNaJanela(benchmark::State& state, const Arquivo& arquivo)
{
    test::Program program;
    const QString caminho = arquivo.escrever(program, QDir(program.path("")));
    double primeira = -1;
    for (auto _ : state) {
        const std::unique_ptr<QWidget> janela(arquivo.criar(program.estado));
        janela->resize(areaGrande);
        if (!mostrar(*janela)) {
            state.SkipWithError("the window was never painted");
            return;
        }
        const auto inicio = Relogio::now();
        abrirPeloBotao(*janela, caminho);
        const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
        if (!janela->windowTitle().contains(caminho)) {
            state.SkipWithError("the file did not open");
            return;
        }
        state.SetIterationTime(segundos);
        if (primeira < 0)
            primeira = segundos * 1000;
    }
    state.counters["primeira"] = primeira;
}

[[maybe_unused]] const bool registrados = [] {
    for (const Arquivo& arquivo : arquivos())
        benchmark::RegisterBenchmark((std::string("abrirArquivo/") + arquivo.nome).c_str(),
                                     abrirArquivoNaJanela, arquivo)
            ->UseManualTime();
    return true;
}();

} // namespace

} // namespace zirn::bench
