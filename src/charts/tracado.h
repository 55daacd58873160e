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

/// A chart's plot area and where its values stand in it. The screen and the paper layouts differ in
/// what they draw round it, not in this.
struct Plano {
    const Grafico& grafico;
    QRectF area;

    double larguraDivisao() const { return area.width() / grafico.vazao.divisoes; }
    double alturaDivisao() const { return area.height() / grafico.valor.divisoes; }
    /// Of a flow, in m³/h.
    double x(double q) const
    {
        return area.left() + (q - grafico.vazao.inicio) / grafico.vazao.passo * larguraDivisao();
    }
    /// Of a value of the chart's own axis.
    double y(double v) const
    {
        return area.bottom() - (v - grafico.valor.inicio) / grafico.valor.passo * alturaDivisao();
    }
    /// Of a flow in a second unit, such as gal/min, and of a value in one.
    double xUnidade(const EscalaUnidade& unidade, double valor) const
    {
        return area.left() + unidade.fracao(valor) * area.width();
    }
    double yUnidade(const EscalaUnidade& unidade, double valor) const
    {
        return area.bottom() - unidade.fracao(valor) * area.height();
    }

    /// A line of `cor` at each inner division of both axes.
    void grade(Desenho& desenho, QColor cor) const;
    /// The major and minor ticks of the m³/h axis, upwards from the plot's bottom, short of its right end.
    void marcasVazao(Desenho& desenho, double maior, double menor) const;
};

/// Whether the chart's own value axis uses the longer minor-tick table.
inline bool tabelaEstendida(TipoGrafico tipo)
{
    return tipo == TipoGrafico::Potencia;
}

} // namespace zirn::tracado
