/*
 * Searches for the flow at which a pump's head equals the system's. Each trial reads both heads; a
 * pump above the system moves the base flow forward, one below halves the step from the same base.
 * For a curve from 0 to 30 m³/h the first trial is 10, then 20 if the pump is above, or 5 if not.
 */
#include "hydraulics/ponto_operacao.h"

#include "base/rounding.h"

#include <cmath>

namespace zirn {

namespace {

constexpr int maximoTentativas = 50;
constexpr double folgaFimCurva = 1.001;
constexpr double passoMinimo = 0.01; // m³/h
constexpr int maximoReducoes = 5;

// The divisors 2, 4, 6, 8 and 10 accumulate. From 28 with a step of 10 and an end at 30, the
// trials are 38, 33 and then 29.25, which stands.
void encurtarPasso(Tentativa& t, double vazaoMaxima)
{
    for (int k = 1; k <= maximoReducoes && t.vazao > vazaoMaxima; ++k) {
        t.passo /= 2 * k;
        t.vazao = t.vazaoAnterior + t.passo;
    }
}

/// The rounded step can jump over the curve's end, and with it over a crossing in the last third.
void pararNoFim(Tentativa& t, double vazaoMaxima)
{
    if (t.vazao > folgaFimCurva * vazaoMaxima && t.vazaoAnterior < vazaoMaxima)
        t.vazao = vazaoMaxima;
}

} // namespace

std::optional<Tentativa> resolverPontoEquilibrio(const CurvaAltura& curva, const Busca& busca)
{
    const bool selecao = busca.regras == RegrasBusca::Selecao;
    const auto compared = [selecao](double value) { return selecao ? roundTo(value, 2) : value; };
    const Limites limites = curva.limites();
    const double vazaoMaxima = roundTo(limites.vazaoMax, 2);

    Tentativa t;
    const auto tell = [&](EventoBusca evento) {
        if (busca.trace)
            busca.trace(evento, t);
    };
    t.vazaoAnterior = roundTo(limites.vazaoMin, 2);
    t.passo = roundTo((vazaoMaxima - t.vazaoAnterior) / 3, 2);
    t.vazao = compared(t.vazaoAnterior + t.passo);
    tell(EventoBusca::Inicio);

    while (t.numero < maximoTentativas) {
        ++t.numero;
        const std::optional<double> altura = curva.altura(t.vazao);
        // The margin of 0.1 % keeps a trial at the rounded end of the curve from being refused.
        if (t.vazao > folgaFimCurva * vazaoMaxima || (selecao && !altura && t.numero == 1)) {
            tell(EventoBusca::ForaDaFaixa);
            return std::nullopt;
        }
        // In a gap between segments the head of the trial before stands.
        t.alturaBomba = compared(altura.value_or(t.alturaBomba));
        tell(EventoBusca::AlturaBomba);
        t.alturaSistema = busca.alturaSistema(t.vazao);
        tell(EventoBusca::AlturaSistema);

        if (compared(std::abs(t.diferenca())) <= busca.tolerancia) {
            tell(EventoBusca::Encontrado);
            return t;
        }

        const bool acima = t.diferenca() > 0;
        if (acima)
            t.vazaoAnterior = t.vazao;
        else
            t.passo = roundTo(t.passo / 2, 2);
        t.vazao = t.vazaoAnterior + t.passo;
        if (!selecao)
            pararNoFim(t, vazaoMaxima);
        tell(acima ? EventoBusca::Avanco : EventoBusca::Recuo);
        // Only a step back can exhaust the search; a small step forward still gains flow.
        if (!acima && t.passo <= passoMinimo) {
            tell(EventoBusca::PassoEsgotado);
            return std::nullopt;
        }
        if (selecao)
            encurtarPasso(t, vazaoMaxima);
        tell(EventoBusca::PassoLimitado);
    }
    // After the last allowed trial the selection still keeps the pump, while irrigation drops it.
    return selecao ? std::optional(t) : std::nullopt;
}

} // namespace zirn
