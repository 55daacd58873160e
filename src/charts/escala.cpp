/*
 * Finds round axis scales for the charts and the positions of their minor ticks. An extent is
 * turned into whole ten-thousandths, given a base step by its width, and widened step by step
 * until the allowed divisions cover it; only the result goes back to doubles. A second unit runs
 * its converted ends through the same scaling. Minor ticks depend on the major step alone, through
 * fixed tables, so changing how steps are chosen also changes which ticks appear.
 */
#include "charts/escala.h"

#include "base/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace zirn {

namespace {

/// Scales are worked in ten-thousandths, the finest rounding of an extent.
constexpr double unidadesPorValor = 10000;
constexpr std::int64_t um = 10000;

// Rounds in decimals first, then to an integer, so that binary residue cannot push a value across
// a grid line: 12.34 becomes 123400.
std::int64_t emUnidades(double valor, int casas)
{
    return std::llround(roundTo(valor, casas) * unidadesPorValor);
}

double emValor(std::int64_t unidades)
{
    return static_cast<double>(unidades) / unidadesPorValor;
}

/// The base step of a range, which must be above 0.
std::int64_t passoBaseEixo(std::int64_t faixa)
{
    if (faixa < 100)
        return 10;
    if (faixa < 1000)
        return 100;
    if (faixa < 3000)
        return 500;
    if (faixa < 35000)
        return 1000;
    if (faixa < 50000)
        return 5000;
    return um;
}

/// Whole steps that make awkward numbers along an axis, and are passed over for the next base step.
constexpr std::array passosIrregulares{7,  9,  11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 34, 37, 39,
                                       41, 43, 44, 47, 51, 53, 55, 57, 59, 61, 63, 67, 69, 71, 73, 75, 79};

// Only whole steps are looked up; a fractional step such as 2.5 passes unchanged.
std::int64_t evitarPassoIrregular(std::int64_t passo, std::int64_t base)
{
    if (passo % um == 0 && std::ranges::find(passosIrregulares, passo / um) != passosIrregulares.end())
        return passo + base;
    return passo;
}

struct FaixaSubdivisao {
    double de;
    double ate;
    int subdivisoes;
};

// clang-format off
constexpr FaixaSubdivisao faixasSubdivisao[]{
    {0.02, 0.0251, 2}, {0.04, 0.0455, 4}, {0.05, 0.0555, 5}, {0.06, 0.0655, 6}, {0.07, 0.0755, 7},
    {0.08, 0.0855, 8}, {0.09, 0.0955, 9}, {0.2, 0.255, 2},   {0.4, 0.455, 4},   {0.5, 0.555, 5},
    {0.6, 0.655, 6},   {0.7, 0.755, 7},   {16, 16.5, 4},
};

struct PassoInteiro {
    int passo;
    int subdivisoes;
};

constexpr PassoInteiro passosInteiros[]{
    {6, 2},   {8, 2},   {10, 2},  {12, 3},  {14, 7},  {18, 6},  {20, 5},  {22, 11}, {24, 6},  {30, 6},
    {26, 13}, {28, 7},  {35, 7},  {42, 7},  {49, 7},  {56, 7},  {32, 8},  {48, 8},  {34, 17}, {68, 17},
    {36, 9},  {45, 9},  {54, 9},  {38, 19}, {76, 19}, {40, 10}, {50, 10}, {60, 10}, {44, 11}, {52, 13},
    {65, 13}, {58, 29}, {62, 31}, {64, 16}, {70, 14}, {72, 18}, {74, 37}, {78, 39}, {80, 20},
};
// clang-format on

/// The minor walk: up to `fim` in increments of `incremento` for each major division.
struct PassoMenor {
    double fim = 0;
    double incremento = 0;
};

PassoMenor passoMenor(double q, bool estendida)
{
    PassoMenor passo{q, 0};
    struct Faixa {
        double de, ate, fim, incremento;
    };
    constexpr Faixa faixas[]{
        {0.1, 0.11, 2, 0.05}, {0.2, 0.21, 2, 0.1}, {0.3, 0.31, 3, 0.1}, {0.4, 0.41, 4, 0.1},
        {0.5, 0.51, 5, 0.1},  {0.6, 0.61, 6, 0.1}, {0.7, 0.71, 7, 0.1},
    };
    constexpr Faixa extras[]{{0.01, 0.011, 2, 0.005}, {0.05, 0.051, 5, 0.01}};
    if (q > 1)
        passo.incremento = 1;
    else if (q == 1)
        passo = {2, 0.5};
    for (const Faixa& faixa : faixas)
        if (q >= faixa.de && q < faixa.ate)
            passo = {faixa.fim, faixa.incremento};
    if (estendida)
        for (const Faixa& faixa : extras)
            if (q >= faixa.de && q < faixa.ate)
                passo = {faixa.fim, faixa.incremento};
    return passo;
}

/// The whole number of base steps in `valor`, toward zero.
std::int64_t truncarInicioEixo(std::int64_t valor, std::int64_t base)
{
    return valor / base * base;
}

} // namespace

EscalaEixo escalarEixo(double minimo, double maximo, int maxDivisoes, ArredondamentoExtremos casas)
{
    std::int64_t lo = emUnidades(minimo, casas.minimo);
    std::int64_t hi = emUnidades(maximo, casas.maximo);
    if (hi < lo)
        std::swap(lo, hi);
    // With 0 divisions the search for a step below would never reach `hi` and never end.
    maxDivisoes = std::max(maxDivisoes, 1);
    std::int64_t base = passoBaseEixo(hi - lo);
    // The base step of a zero width means nothing, so the value's own size chooses it: 2 to 2 gets
    // base 0.1 and becomes 2 to 2.1.
    if (hi == lo) {
        base = lo > 0 ? passoBaseEixo(lo) : um;
        hi = lo + base;
    }

    std::int64_t inicio = truncarInicioEixo(lo, base);
    // A minimum already on a base step gets one more step beneath it, so the data do not begin on
    // the axis edge; at 0 the clamp below undoes this.
    if (inicio == lo)
        inicio -= base;
    inicio = std::max<std::int64_t>(inicio, 0);

    std::int64_t passo = base;
    while (inicio + maxDivisoes * passo < hi)
        passo += base;
    int divisoes = 1;
    // The `<=` gives a maximum that falls on a grid line one further division, while the limit
    // allows it.
    while (divisoes < maxDivisoes && inicio + divisoes * passo <= hi)
        ++divisoes;
    // The division count stays as found with the old step, so a wider step only moves the end
    // outward. For 0 to 100 in 16 divisions, step 7 gives 15 divisions; it then becomes 8 and the
    // axis ends at 120.
    passo = evitarPassoIrregular(passo, base);
    return {emValor(inicio), emValor(inicio + divisoes * passo), emValor(passo), divisoes};
}

// The exact ends are kept beside the rounded scale because they place the unit on the plot; the
// scale's own start and end may lie outside them.
EscalaUnidade escalarEixoUnidade(const EscalaEixo& eixo, double fator, int maxDivisoes, int casas)
{
    const double minimo = fator * eixo.inicio;
    const double maximo = fator * eixo.fim;
    return {minimo, maximo,
            escalarEixo(roundTo(minimo, casas), roundTo(maximo, casas), maxDivisoes, {casas, casas})};
}

int subdivisoesGrade(double passo)
{
    for (const FaixaSubdivisao& faixa : faixasSubdivisao)
        if (passo >= faixa.de && passo <= faixa.ate)
            return faixa.subdivisoes;
    for (const PassoInteiro& inteiro : passosInteiros)
        if (passo == inteiro.passo)
            return inteiro.subdivisoes;
    return 1;
}

// The table's number multiplies the walk's increment. Step 10 has 2 subdivisions, so the walk
// makes 10 / 2 = 5 moves of 1 × 2, with ticks at 2, 4, 6, 8 and 10.
std::vector<double> marcasMenores(double passo, int divisoes, int primeira, double deslocamento,
                                  bool estendida)
{
    const int subdivisoes = subdivisoesGrade(passo);
    const PassoMenor menor = passoMenor(passo / subdivisoes, estendida);
    std::vector<double> marcas;
    // No walk fits this quotient, as with step 0.25: 0.25 / 2 = 0.125 lies between the table's
    // ranges.
    if (menor.incremento <= 0)
        return marcas;
    double posicao = deslocamento;
    // `divisoes` is included, so starting from 0 walks one division more than the axis has, and
    // callers must clip the ticks to the plot.
    for (int i = primeira; i <= divisoes; ++i)
        for (double j = 1; j <= menor.fim; j += menor.incremento) {
            posicao += menor.incremento * subdivisoes;
            marcas.push_back(posicao);
        }
    return marcas;
}

int casasDoPasso(double passo, int maximo)
{
    // Scaled to an integer, the step loses one decimal for each trailing zero: 0.25 gives 2500,
    // then 25, leaving 2.
    auto digitos = std::llround(std::abs(passo) * std::pow(10.0, maximo));
    int casas = maximo;
    while (casas > 0 && digitos % 10 == 0) {
        digitos /= 10;
        --casas;
    }
    return casas;
}

} // namespace zirn
