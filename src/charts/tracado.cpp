/*
 * Derives the second-unit scales of a chart from its own axes and adds the grid and flow ticks
 * that both layouts share. The drawing methods add to the Desenho they are given and keep nothing
 * themselves.
 */
#include "charts/tracado.h"

#include "base/numbers.h"

namespace zirn::tracado {

QString rotulo(double valor, double passo, int maximoCasas)
{
    return formatTrimmed(valor, casasDoPasso(passo, maximoCasas));
}

Unidades unidadesDoValor(const Grafico& grafico)
{
    const bool altura = grafico.tipo == TipoGrafico::Altura;
    const int limite = altura ? divisoesPrincipais : divisoesSecundarias;
    // All three scales are worked out whatever the chart's type, and the layout picks those that
    // suit it.
    return {escalarEixoUnidade(grafico.valor, units::pesPorMetro, limite),
            escalarEixoUnidade(grafico.valor, units::psiPorMca, limite),
            escalarEixoUnidade(grafico.valor, units::kwPorCv, divisoesSecundarias, 4)};
}

void Plano::grade(Desenho& desenho, QColor cor) const
{
    // The outer edges are left to the plot's frame, so ten divisions give nine lines.
    for (int i = 1; i < grafico.vazao.divisoes; ++i) {
        const double xi = area.left() + i * larguraDivisao();
        desenho.linha({xi, area.top()}, {xi, area.bottom()}, cor);
    }
    for (int j = 1; j < grafico.valor.divisoes; ++j) {
        const double yj = area.top() + j * alturaDivisao();
        desenho.linha({area.left(), yj}, {area.right(), yj}, cor);
    }
}

void Plano::marcasVazao(Desenho& desenho, double maior, double menor) const
{
    const EscalaEixo& vazao = grafico.vazao;
    const double base = area.bottom();
    for (int i = 0; i <= vazao.divisoes; ++i) {
        const double xi = x(vazao.inicio + i * vazao.passo);
        // The tick of the last division would fall on the right edge and is dropped; the one at
        // the axis start is kept.
        if (xi < area.right())
            desenho.linha({xi, base}, {xi, base - maior});
    }
    for (const double passo : marcasMenores(vazao.passo, vazao.divisoes, 0, 0, false)) {
        const double xi = x(vazao.inicio + passo);
        if (xi < area.right())
            desenho.linha({xi, base}, {xi, base - menor});
    }
}

} // namespace zirn::tracado
