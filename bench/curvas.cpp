#include "curves/ui/graficos_p.h"
#include "support/program.h"
#include "support/user.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace zirn {

/// Choosing a power in the curves window, as large as a 1920 x 1080 screen leaves it, and painting its
/// head chart: what the user waits for.
static void escolherBombaEPintarGrafico(benchmark::State& state)
{
    test::Program program;
    curves::GraficosP window(program.estado);
    test::show(window, {1916, 960});
    test::turnTab(window, "SSTab2", 1);
    test::choose(window, "cmbTipoS", "Monoestágio");
    test::choose(window, "cmbSerieS", "CM Monobloco");
    test::choose(window, "cmbModeloS", "CM 05-100");
    auto* potencia = test::child<QComboBox>(window, "cmbPotenciaS");
    QWidget* grafico = test::child(window, "Picture1");
    QImage image(grafico->size(), QImage::Format_ARGB32_Premultiplied);
    int entrada = 0;
    for (auto _ : state) {
        entrada = (entrada + 1) % potencia->count();
        potencia->setCurrentIndex(entrada);
        emit potencia->activated(entrada);
        QPainter painter(&image);
        grafico->render(&painter);
    }
    state.counters["width"] = grafico->width();
    state.counters["height"] = grafico->height();
}
BENCHMARK(escolherBombaEPintarGrafico);

} // namespace zirn
