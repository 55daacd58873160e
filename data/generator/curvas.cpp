/*
 * Turns a pump's best-efficiency point into the polynomials and limits that a ModeloBomba stores.
 * Dimensionless head and power curves are scaled by the point, and interpolar() fits a polynomial
 * of the required degree to them between limits rounded to hundredths. Coefficients are stored
 * with the highest power first. The caller must set bomba.equacao before the head, power and
 * efficiency are drawn.
 */
#include "curvas.h"

#include <cmath>
#include <numbers>

namespace zirn::sample {

namespace {

/// The published stretch of a curve, as shares of the best-efficiency flow.
constexpr double inicioCurva = 0.3;
// Also the flow at which potenciaMaxima() takes the power.
constexpr double fimCurva = 1.45;

/// m³/h times m of water in one cv.
constexpr double vazaoVezesAlturaPorCv = 270;

// Limits are rounded before the fit, so the polynomials are exact at the very flows that are
// stored.
double centesimos(double value)
{
    return std::round(value * 100) / 100;
}

// Each form equals 1 at x = 1, for example 1.28 - 0.28, so the curve passes through the nominal
// head whichever form is chosen. The nominal flow must not be zero.
double altura(Equacao equacao, const PontoNominal& ponto, double vazao)
{
    const double x = vazao / ponto.vazao;
    if (equacao == Equacao::Quadratica)
        return ponto.altura * (1.28 - 0.28 * x * x);
    if (equacao == Equacao::Quartica)
        return ponto.altura * (1.32 - x * (0.12 + x * (0.10 + x * (0.08 + x * 0.02))));
    return ponto.altura * (1.29 - x * (0.05 + x * (0.18 + x * 0.06)));
}

// The factor is 1 at the nominal flow and keeps rising up to x = 1.8, beyond the end of the curve.
// For 10 m³/h at 30 m and 60 % the nominal power is 300 / 162 = 1.85 cv.
double potencia(const PontoNominal& ponto, double vazao)
{
    const double x = vazao / ponto.vazao;
    const double nominal = ponto.vazao * ponto.altura / (vazaoVezesAlturaPorCv * ponto.rendimento / 100);
    return nominal * (0.46 + 0.60 * x - 0.06 * x * x * x);
}

/// The polynomial that meets `curve` at Chebyshev points. Both ends are among them, so segments join.
template <std::size_t Degree>
Coeficientes<Degree> interpolar(const std::function<double(double)>& curve, const Limites& limites)
{
    std::array<double, Degree + 1> x{}, differences{};
    for (std::size_t i = 0; i <= Degree; ++i) {
        // Runs from 0 to 1, closer together towards the ends; degree 2 gives 0, 0.5 and 1.
        const double share = (1 - std::cos(std::numbers::pi * static_cast<double>(i) / Degree)) / 2;
        x[i] = std::lerp(limites.vazaoMin, limites.vazaoMax, share);
        differences[i] = curve(x[i]);
    }
    // Divided differences, computed in place. Going down from the last entry keeps differences[i -
    // 1] at the previous order until it has been used. The flows must differ, or the divisor is
    // zero.
    for (std::size_t order = 1; order <= Degree; ++order)
        for (std::size_t i = Degree; i >= order; --i)
            differences[i] = (differences[i] - differences[i - 1]) / (x[i] - x[i - order]);

    // Newton's form, multiplied out from its innermost factor.
    Coeficientes<Degree> coeficientes{differences[Degree]};
    // After each pass the first done + 1 entries hold a polynomial of degree done, multiplied by
    // one more (q - x) factor. The inner loop also runs downwards, because it needs the old value
    // of its left neighbour.
    for (std::size_t done = 1; done <= Degree; ++done) {
        coeficientes[done] = differences[Degree - done];
        for (std::size_t i = done; i > 0; --i)
            coeficientes[i] -= x[Degree - done] * coeficientes[i - 1];
    }
    return coeficientes;
}

// Head falls with flow, so the largest flow gives the smallest head. For 10 m³/h at 30 m, a
// quadratic curve from 0.3 to 1.45 has flows of 3 to 14.5 and heads of 20.74 to 37.64.
Limites limitesEntre(Equacao equacao, const PontoNominal& ponto, double inicio, double fim)
{
    const double vazaoMin = centesimos(inicio * ponto.vazao);
    const double vazaoMax = centesimos(fim * ponto.vazao);
    return {vazaoMin, vazaoMax, centesimos(altura(equacao, ponto, vazaoMax)),
            centesimos(altura(equacao, ponto, vazaoMin))};
}

Limites curvaInteira(Equacao equacao, const PontoNominal& ponto)
{
    return limitesEntre(equacao, ponto, inicioCurva, fimCurva);
}

} // namespace

void tracarAltura(ModeloBomba& bomba, const PontoNominal& ponto)
{
    const auto curva = [&](double vazao) { return altura(bomba.equacao, ponto, vazao); };
    if (bomba.equacao == Equacao::TresSegmentos) {
        // Four joints bound three segments. Neighbours round the same joint to the same flow and
        // meet there.
        constexpr std::array juntas{inicioCurva, 0.7, 1.1, fimCurva};
        for (std::size_t i = 0; i < bomba.segmentos.size(); ++i) {
            const Limites limites = limitesEntre(bomba.equacao, ponto, juntas[i], juntas[i + 1]);
            bomba.segmentos[i] = {limites, interpolar<2>(curva, limites)};
        }
        return;
    }
    // The limits come first, as the fits below read them.
    bomba.limitesB1 = curvaInteira(bomba.equacao, ponto);
    if (bomba.equacao == Equacao::Quadratica)
        bomba.quadratica = interpolar<2>(curva, bomba.limitesB1);
    else if (bomba.equacao == Equacao::Cubica)
        bomba.cubica = interpolar<3>(curva, bomba.limitesB1);
    else
        bomba.quartica = interpolar<4>(curva, bomba.limitesB1);
}

void tracarPotenciaERendimento(ModeloBomba& bomba, const PontoNominal& ponto)
{
    const Limites limites = curvaInteira(bomba.equacao, ponto);
    bomba.potenciaEixo = interpolar<3>([&](double vazao) { return potencia(ponto, vazao); }, limites);
    // Power is itself a cubic, so this fit reproduces it. Efficiency is a quotient of two curves,
    // and its quartic matches it exactly just at the five chosen flows.
    bomba.rendimento = interpolar<4>(
        [&](double vazao) {
            return 100 * vazao * altura(bomba.equacao, ponto, vazao) /
                   (vazaoVezesAlturaPorCv * potencia(ponto, vazao));
        },
        limites);
}

void tracarNpsh(ModeloBomba& bomba, const PontoNominal& ponto)
{
    // Highest power first: 0.6 - 0.2 + 0.6 gives the nominal NPSH at the nominal flow. The minimum
    // lies at a sixth of that flow, so the value rises along the whole drawn stretch.
    bomba.npsh = {0.6 * ponto.npsh / (ponto.vazao * ponto.vazao), -0.2 * ponto.npsh / ponto.vazao,
                  0.6 * ponto.npsh};
}

void tracarInjetor(ModeloBomba& bomba, const PontoNominal& ponto)
{
    constexpr double ganhoPorMetro = 0.035;
    for (std::size_t i = 0; i < bomba.injetor.size(); ++i) {
        // Relative to the first depth, which has a gain of 1. Ten metres deeper gives 1.35 times
        // the head and, by its square root, 1.16 times the flow. These curves are cubic whatever
        // the form of bomba.equacao.
        const double ganho = 1 + ganhoPorMetro * (profundidadesInjetor[i] - profundidadesInjetor[0]);
        PontoNominal submerso = ponto;
        submerso.vazao *= std::sqrt(ganho);
        submerso.altura *= ganho;
        const Limites limites = curvaInteira(Equacao::Cubica, submerso);
        const auto curva = [&](double vazao) { return altura(Equacao::Cubica, submerso, vazao); };
        bomba.injetor[i] = {limites, interpolar<3>(curva, limites)};
    }
}

double alturaMaxima(Equacao equacao, const PontoNominal& ponto)
{
    return curvaInteira(equacao, ponto).alturaMax;
}

// The power curve rises over the whole stretch, so its end is the maximum, about 1.147 times the
// nominal power.
double potenciaMaxima(const PontoNominal& ponto)
{
    return potencia(ponto, fimCurva * ponto.vazao);
}

} // namespace zirn::sample
