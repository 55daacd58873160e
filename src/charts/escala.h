#pragma once

#include <vector>

// Chart axes: a start, a major step and a number of major divisions, found from the extent of the data
// so that the numbers at the grid lines are round.

namespace zirn {

/// One chart axis. `fim` = `inicio` + `divisoes` × `passo`; the start is never negative.
struct EscalaEixo {
    double inicio = 0;
    double fim = 1;
    double passo = 1;
    int divisoes = 1;

    bool operator==(const EscalaEixo&) const = default;
};

/// How many decimals the extent keeps before it is scaled.
struct ArredondamentoExtremos {
    int minimo = 2;
    int maximo = 2;
};

inline constexpr int divisoesPrincipais = 16;  ///< flow, head and the head's own unit axes
inline constexpr int divisoesSecundarias = 10; ///< NPSH, power, efficiency and their units, gal/min

/// The smallest multiple of the base step, counted up from it, with which `maxDivisoes` divisions from a
/// round start reach past `maximo`. An extent of no width is widened by one base step; an inverted one is
/// turned round. The arithmetic is on decimal integers, so that a value on a division is never missed.
EscalaEixo escalarEixo(double minimo, double maximo, int maxDivisoes, ArredondamentoExtremos casas = {});

/// A second unit of an axis: the axis's ends in the unit, and a round scale of its own over them.
struct EscalaUnidade {
    double minimo = 0; ///< the axis start in the unit, at the plot's base or left edge
    double maximo = 1; ///< the axis end in the unit
    EscalaEixo escala;

    /// Where `valor` of the unit lies, from 0 at the axis start to 1 at its end.
    double fracao(double valor) const { return (valor - minimo) / (maximo - minimo); }
};

/// `fator` units per unit of `eixo`; the ends are rounded to `casas` decimals.
EscalaUnidade escalarEixoUnidade(const EscalaEixo& eixo, double fator, int maxDivisoes, int casas = 2);

/// The number of minor divisions that a major step gets, at least 1.
int subdivisoesGrade(double passo);

/// Where the minor ticks of an axis fall, in axis units from its start (`deslocamento` is where the
/// scale's own start lies, 0 or below). The walk runs on across the major ticks without being reset, so
/// for some steps the minor ticks do not meet the major ones; and some steps get none. The extended
/// table adds the rows for the very small steps of the kgf/cm², cv and kW axes.
std::vector<double> marcasMenores(double passo, int divisoes, int primeira, double deslocamento,
                                  bool estendida);

/// The decimals that `passo` needs, at most `maximo`: 0.25 needs 2, 2.5 one and 5 none.
int casasDoPasso(double passo, int maximo = 4);

} // namespace zirn
