/*
 * Computes the head loss per metre of pipe by a formula chosen from the pipe's material, and
 * traces each formula when a memory is given. The checks at the top are separate from the
 * formulas, which would divide by a zero bore or give NaN for some negative flows without
 * complaint. The functions lower down choose among the formulas, and blue PVC is tried before the
 * general plastic one.
 */
#include "hydraulics/perda_carga.h"

#include <algorithm>
#include <cmath>

namespace zirn {

namespace {

constexpr Texto vazaoNegativa{"A vazão não pode ser negativa.", "El caudal no puede ser negativo."};
constexpr Texto diametroInvalido{"O diâmetro interno do tubo deve ser maior que zero.",
                                 "El diámetro interno del tubo debe ser mayor que cero."};
constexpr Texto tuboInexistente{"Não há tubo de PVC Azul com esta classe e este diâmetro.",
                                "No hay tubo de PVC Azul con esta clase y este diámetro."};

constexpr double segundosPorHora = 3600;
constexpr double pi = 3.14; // as in the printed loss tables
constexpr double coeficienteFlamant = 0.00054;
constexpr double coeficienteHazenWilliams = 125;

bool isGotejo(const Memoria& memoria)
{
    return memoria.projeto() == Memoria::Projeto::Gotejo;
}

// Writes one formula's inputs and result. The drip design indents its lines and puts an empty one
// after each, while the others keep them together; the decimals of the diameter also differ there,
// four for PVC and three for iron.
void traceFormula(Memoria& memoria, TipoMaterial material, double q, double diametro, double perda)
{
    const bool pvc = material == TipoMaterial::PVC;
    if (isGotejo(memoria)) {
        const QString indent(pvc ? 7 : 5, ' ');
        memoria.value(indent + "VAZÃO (m3/s) = ", q, 5).blank();
        memoria.value(indent + "DIÂMETRO (m) = ", diametro, pvc ? 4 : 3).blank();
        memoria.value(pvc ? "       PERCENTUAL DE PERDA DE CARGA PVC = "
                          : "     PERCENTUAL DE PERDA DE CARGA FERRO (%) = ",
                      perda, 4);
    } else {
        memoria.value("VAZÃO (m3/s) = ", q, 5).value("DIÂMETRO (m) = ", diametro, 3);
        memoria.value(pvc ? "COEFICIENTE DE PERDA DE CARGA PVC = " : "COEFICIENTE DE PERDA DE CARGA FERRO = ",
                      perda, 4);
    }
    memoria.blank();
}

double perdaPlastico(const Tubo& tubo, double vazao, Memoria* memoria)
{
    // A blue size missing from its class falls through to Flamant with the pipe's own bore;
    // `verificarTubo` refuses such a pipe beforehand.
    const TuboAzul* azul = tubo.azul() ? findTuboAzul(tubo.classe, tubo.dn) : nullptr;
    return azul ? perdaCargaPVCAzul(*azul, vazao, memoria)
                : perdaCargaFlamant(vazao, tubo.diametro(), memoria);
}

} // namespace

Status verificarTrecho(double vazao, double diametro)
{
    // Written as a negated comparison so that NaN is refused too, which `vazao < 0` would let
    // through. Zero flow is accepted.
    if (!(vazao >= 0))
        return Error{vazaoNegativa};
    if (!(diametro > 0))
        return Error{diametroInvalido};
    return {};
}

Status verificarTubo(const Tubo& tubo, double vazao)
{
    // The lookup comes before the bore check, so that an unknown size is reported as such, with
    // its text, and not as a bad bore.
    if (tubo.azul() && !findTuboAzul(tubo.classe, tubo.dn))
        return Error{tuboInexistente, tubo.textoDiametro()};
    return verificarTrecho(vazao, tubo.diametro());
}

double perdaCargaFlamant(double vazao, double diametro, Memoria* memoria)
{
    const double q = vazao / segundosPorHora;
    // Velocity in m/s, the flow over the circular area pi·d²/4.
    const double v = q * 4 / (diametro * diametro * pi);
    const double v7 = v * v * v * v * v * v * v;
    // Two square roots make the fourth root, so this is 0.00054 · v^1.75 / d^1.25. For 3.6 m³/h in
    // a bore of 0.05 m, q is 0.001, v about 0.51 and the loss about 0.0070 m per m.
    const double perda = std::sqrt(std::sqrt(v7 / diametro)) * coeficienteFlamant / diametro;
    if (memoria)
        traceFormula(*memoria, TipoMaterial::PVC, q, diametro, perda);
    return perda;
}

double perdaCargaHazenWilliams(double vazao, double diametro, Memoria* memoria)
{
    const double q = vazao / segundosPorHora;
    // The same 3.6 m³/h in 0.05 m gives about 0.0086 m per m here. A negative flow would make
    // `pow` return NaN, as the exponent is not whole.
    const double perda =
        std::pow(q, 1.85) * 10.643 / (std::pow(coeficienteHazenWilliams, 1.85) * std::pow(diametro, 4.87));
    if (memoria)
        traceFormula(*memoria, TipoMaterial::Metal, q, diametro, perda);
    return perda;
}

double perdaCargaPVCAzul(const TuboAzul& tubo, double vazao, Memoria* memoria)
{
    // The fit takes m³/h directly, not m³/s like the other formulas, and gives metres per 100 m.
    // The memory shows that figure and the caller gets it divided by 100: 2.5 becomes 0.025.
    const double por100m = std::max(0.0, vazao * vazao * tubo.a + vazao * tubo.b - tubo.c);
    if (memoria) {
        const QString indent(isGotejo(*memoria) ? 5 : 0, ' ');
        memoria->value(indent + "COEFICIENTE DE PERDA DE CARGA PARA TUBOS m/100m = ", por100m, 4).blank();
    }
    return por100m / 100;
}

double perdaCargaPEBD(double vazao, double diametroMm, Memoria* memoria)
{
    const double q = vazao / segundosPorHora;
    // A 16 mm lateral enters the formula as 0.016 m; the result is already a percentage, so it
    // must be divided by 100 before it multiplies a length.
    const double diametro = diametroMm / 1000;
    const double percentual = 0.0733 * std::pow(q, 1.75) * std::pow(diametro, -4.75);
    if (memoria) {
        memoria->line(
            "       ------------------- COEFICIENTE DE PERDA LINHA LATERAL -----------------------");
        memoria->blank().value("       VAZÃO (m3/s) = ", q, 7);
        memoria->blank().value("       DIÂMETRO (m) = ", diametro, 5);
        memoria->blank().value("       PERCENTUAL DE PERDA DE CARGA LINHA LATERAL - PEBD (%) = ", percentual,
                               4);
        memoria->blank().rule(78, 7).blank();
    }
    return percentual;
}

double perdaCarga(TipoMaterial material, double vazao, double diametro, Memoria* memoria)
{
    // Knows only the bore, not the class, so the blue-PVC fit is never used from here.
    return material == TipoMaterial::Metal ? perdaCargaHazenWilliams(vazao, diametro, memoria)
                                           : perdaCargaFlamant(vazao, diametro, memoria);
}

double coeficientePerdaTubo(const Tubo& tubo, double vazao, Memoria* memoria)
{
    return tipoMaterial(tubo.material) == TipoMaterial::Metal
               ? perdaCargaHazenWilliams(vazao, tubo.diametro(), memoria)
               : perdaPlastico(tubo, vazao, memoria);
}

PerdasUnitarias coeficientesPerdaConexoes(const Tubo& tubo, double vazao, Memoria* memoria)
{
    // A braced list is evaluated from left to right, so the memory gets the plastic trace before
    // the metal one.
    return {perdaPlastico(tubo, vazao, memoria), perdaCargaHazenWilliams(vazao, tubo.diametro(), memoria)};
}

double fatorMultisaidas(std::span<const FatorMultisaidas> tabela, double saidas)
{
    double fator = 0;
    // The scan runs to the end and the last match wins, so the table must rise by number of
    // outlets. With rows for 1, 2 and 5 outlets, 4 outlets take the factor of 2.
    for (const FatorMultisaidas& linha : tabela)
        if (linha.numeroSaidas <= saidas)
            fator = linha.fator;
    return fator;
}

} // namespace zirn
