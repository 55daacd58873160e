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
    return {escalarEixoUnidade(grafico.valor, units::pesPorMetro, limite),
            escalarEixoUnidade(grafico.valor, units::psiPorMca, limite),
            escalarEixoUnidade(grafico.valor, units::kwPorCv, divisoesSecundarias, 4)};
}

} // namespace zirn::tracado
