#pragma once

#include "base/units.h"
#include "charts/desenho.h"
#include "charts/escala.h"
#include "charts/grafico.h"

// What the screen and paper layouts of a chart share.

namespace zirn::tracado {

/// Measures of the window font (8.25 pt) by which the charts space their texts, in twips.
inline constexpr double alturaZero = 195;  ///< a line of text
inline constexpr double larguraPonto = 46; ///< "."

/// A value of an axis as its label shows it: with as many decimals as the axis step needs.
QString rotulo(double valor, double passo, int maximoCasas = 4);

/// The second units of a chart's value axis.
struct Unidades {
    EscalaUnidade pes;
    EscalaUnidade psi;
    EscalaUnidade kw;
};
Unidades unidadesDoValor(const Grafico& grafico);

inline EscalaUnidade galoesPorMinuto(const EscalaEixo& vazao)
{
    return escalarEixoUnidade(vazao, units::galMinPorM3h, divisoesSecundarias);
}

/// Whether the chart's own value axis uses the longer minor-tick table.
inline bool tabelaEstendida(TipoGrafico tipo)
{
    return tipo == TipoGrafico::Potencia;
}

} // namespace zirn::tracado
