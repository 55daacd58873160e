/*
 * Samples a pump's catalogue curves and rescales them for another speed or impeller. The
 * constructor fits the flow axis first, samples along it, and then fits the remaining axes to the
 * samples. The standard samples are kept apart from the current ones, and reescalar derives the
 * latter from them by the affinity laws. Jet pumps take a separate path through all of this, with
 * one list of flow and head points for each injector curve.
 */
#include "curves/curvas_bomba.h"

#include "base/numbers.h"
#include "base/rounding.h"

#include <algorithm>
#include <ranges>

namespace zirn {

namespace {

/// Every major step of the flow axis holds this many samples.
constexpr int amostrasPorDivisao = 20;
/// The samples run this far past the flow axis's end, m³/h.
constexpr double alemDoEixo = 1;

template <std::size_t Size>
bool algumCoeficiente(const std::array<double, Size>& coeficientes)
{
    return std::ranges::any_of(coeficientes, [](double c) { return c != 0; });
}

/// The flows of the samples: from the axis start in twentieths of its step, by repeated addition.
template <class Visit>
void percorrerVazoes(const EscalaEixo& vazao, Visit visit)
{
    // A step of 10 gives samples 0.5 apart, so an axis from 0 to 100 is walked up to 101 in 203
    // samples unless maxPontosCurva comes first. That cap also ends the loop if the step is zero
    // and q never advances.
    const double incremento = vazao.passo / amostrasPorDivisao;
    std::size_t count = 0;
    for (double q = vazao.inicio; q <= vazao.fim + alemDoEixo && count < maxPontosCurva;
         q += incremento, ++count)
        visit(q);
}

double limitar(double q, const Limites& limites)
{
    // Samples outside the curve's range repeat its end point instead of extrapolating: with limits
    // of 12 and 95, a flow of 0 becomes 12 and one of 101 becomes 95.
    return std::min(std::max(q, limites.vazaoMin), limites.vazaoMax);
}

template <class Column>
std::pair<double, double> extensao(const std::vector<PontoCurva>& pontos, Column column)
{
    // std::ranges::minmax needs at least one element, so an empty list is answered here.
    if (pontos.empty())
        return {0, 0};
    const auto [min, max] = std::ranges::minmax(pontos | std::views::transform(column));
    return {min, max};
}

} // namespace

FaixaRotacao faixaRotacao(int rotacaoPadrao)
{
    const double s = rotacaoPadrao;
    // For 3500 this gives 1750 and 4200, half and 1.2 times the speed, and 2800 as the third
    // value, which is not rounded.
    return {static_cast<int>(roundEven(s - 0.5 * s)), static_cast<int>(roundEven(1.2 * s)), s - 0.2 * s};
}

// `bomba` is moved from first, so the other initialisers read m_bomba. Members are initialised in
// the order of their declaration, hence m_bomba must be declared ahead of them.
CurvasBomba::CurvasBomba(ModeloBomba bomba)
    : m_bomba(std::move(bomba)), m_familia(&familiaDe(m_bomba.tipo)),
      m_curva(m_bomba), m_curvasInjetor{CurvaAltura(m_bomba.injetor[0]), CurvaAltura(m_bomba.injetor[1]),
                                        CurvaAltura(m_bomba.injetor[2]), CurvaAltura(m_bomba.injetor[3]),
                                        CurvaAltura(m_bomba.injetor[4])}
{
    m_temNpsh = !jato() && algumCoeficiente(m_bomba.npsh);
    m_temPotencia = algumCoeficiente(m_bomba.potenciaEixo);
    // The speed is parsed from the model's text, and a negative result becomes 0.
    m_rotacaoPadrao = std::max(toInteger(parseNumber(m_bomba.rotacao)), 0);

    if (jato()) {
        // Relies on the order of the injector curves: the first supplies the lowest flow and head,
        // the last the highest.
        const auto& injetor = m_bomba.injetor;
        escalarVazaoEAltura({injetor.front().limites.vazaoMin, injetor.back().limites.vazaoMax,
                             injetor.front().limites.alturaMin, injetor.back().limites.alturaMax});
    } else {
        escalarVazaoEAltura(m_curva.limites());
    }
    // Sampling walks m_escalas.vazao, so the flow axis must be scaled before this, and
    // escalarValores reads m_pontos, so it must come after the copy.
    amostrarCurva();
    m_pontos = m_pontosPadrao;
    m_injetor = m_injetorPadrao;
    escalarValores();
}

bool CurvasBomba::temGrafico(TipoGrafico tipo) const
{
    switch (tipo) {
    case TipoGrafico::Altura:
        return true;
    case TipoGrafico::Npsh:
        return m_temNpsh;
    case TipoGrafico::Potencia:
        return m_familia->graficoPotencia && m_temPotencia;
    // Efficiency depends on the power coefficients too, because amostrarCurva computes it only
    // when they exist.
    case TipoGrafico::Rendimento:
        return m_familia->graficoRendimento && m_temPotencia;
    }
    return false;
}

bool CurvasBomba::rotorAjustavel() const
{
    // The bounds are inclusive, and a maximum below 1 or a diameter of 0 means that the impeller
    // cannot be adjusted.
    return m_bomba.diametroRotorMax >= 1 && m_bomba.diametroRotor > 0 &&
           m_bomba.diametroRotor >= m_bomba.diametroRotorMin &&
           m_bomba.diametroRotor <= m_bomba.diametroRotorMax;
}

void CurvasBomba::amostrarCurva()
{
    if (jato()) {
        for (std::size_t z = 0; z < m_curvasInjetor.size(); ++z) {
            const SegmentoCurva& curva = m_curvasInjetor[z].segmentos().front();
            percorrerVazoes(m_escalas.vazao, [&](double q) {
                const double vazao = limitar(q, curva.limites);
                m_injetorPadrao[z].emplace_back(vazao, curva.altura(vazao));
            });
        }
        return;
    }
    const auto segmentos = m_curva.segmentos();
    if (segmentos.empty())
        return;
    const Limites faixa = m_curva.limites();
    // Kept outside the lambda so that it carries over from sample to sample; the starting value
    // serves samples that come before any segment contains one.
    double altura = segmentos.front().altura(faixa.vazaoMin);
    percorrerVazoes(m_escalas.vazao, [&](double q) {
        PontoCurva ponto;
        ponto.vazao = limitar(q, faixa);
        // Where two segments meet, the later one's head stands; in a gap the head stays level.
        for (const SegmentoCurva& segmento : segmentos)
            if (segmento.contemVazao(ponto.vazao))
                altura = segmento.altura(ponto.vazao);
        ponto.altura = altura;
        ponto.npsh = npshRequerido(m_bomba, ponto.vazao);
        if (m_temPotencia) {
            ponto.potencia = potenciaEixo(m_bomba, ponto.vazao);
            ponto.rendimento = rendimentoCatalogo(m_bomba, ponto.vazao);
        }
        m_pontosPadrao.push_back(ponto);
    });
}

void CurvasBomba::escalarVazaoEAltura(Limites extensao)
{
    m_escalas.vazao = escalarEixo(extensao.vazaoMin, extensao.vazaoMax, divisoesPrincipais);
    m_escalas.altura = escalarEixo(extensao.alturaMin, extensao.alturaMax, divisoesPrincipais);
}

void CurvasBomba::escalarValores()
{
    // An axis without data keeps the scale it had. The extents come from the current points, so
    // after reescalar the power axis follows the new curve.
    if (m_temNpsh) {
        const auto [min, max] = extensao(m_pontos, &PontoCurva::npsh);
        m_escalas.npsh = escalarEixo(min, max, divisoesSecundarias);
    }
    if (m_temPotencia) {
        const auto [minP, maxP] = extensao(m_pontos, &PontoCurva::potencia);
        m_escalas.potencia = escalarEixo(minP, maxP, divisoesSecundarias, {3, 4});
        const auto [minR, maxR] = extensao(m_pontos, &PontoCurva::rendimento);
        m_escalas.rendimento = escalarEixo(minR, maxR, divisoesSecundarias);
    }
}

// Flow goes with k * d, head with its square and power with its cube: at k = 0.5 and d = 1, a flow
// of 100, a head of 40 and a power of 8 become 50, 10 and 1. Each call starts from the standard
// samples, so calls do not add up and reescalar(1, 1) restores the catalogue curve.
void CurvasBomba::reescalar(double k, double d)
{
    m_k = k;
    m_d = d;
    const double kd = k * d;
    if (jato()) {
        // Starts inside out, so that the first point replaces all four bounds.
        Limites extremos{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                         std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
        for (std::size_t z = 0; z < m_injetor.size(); ++z)
            for (std::size_t i = 0; i < m_injetor[z].size(); ++i) {
                const QPointF padrao = m_injetorPadrao[z][i];
                const QPointF ponto(kd * padrao.x(), kd * kd * padrao.y());
                m_injetor[z][i] = ponto;
                extremos = {std::min(extremos.vazaoMin, ponto.x()), std::max(extremos.vazaoMax, ponto.x()),
                            std::min(extremos.alturaMin, ponto.y()), std::max(extremos.alturaMax, ponto.y())};
            }
        // Without samples the bounds would still be inside out, so the axes are left alone.
        if (!m_injetor.front().empty())
            escalarVazaoEAltura(extremos);
        return;
    }
    // NPSH and efficiency keep their standard values and merely move along with the flow of their
    // sample.
    for (std::size_t i = 0; i < m_pontos.size(); ++i) {
        const PontoCurva& padrao = m_pontosPadrao[i];
        PontoCurva& ponto = m_pontos[i];
        ponto.vazao = kd * padrao.vazao;
        ponto.altura = kd * kd * padrao.altura;
        if (m_temPotencia)
            ponto.potencia = kd * kd * kd * padrao.potencia;
    }
    if (m_pontos.empty())
        return;
    const auto [minQ, maxQ] = extensao(m_pontos, &PontoCurva::vazao);
    const auto [minH, maxH] = extensao(m_pontos, &PontoCurva::altura);
    escalarVazaoEAltura({minQ, maxQ, minH, maxH});
    escalarValores();
}

} // namespace zirn
