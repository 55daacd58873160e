/*
 * Turns a head or a flow at the current speed and impeller into a reading, or into the range that
 * refused it. The value is checked against the catalogue limits, scaled by kd for flow and kd² for
 * head, then divided back to the catalogue's curve and solved there, and the result is scaled
 * again. An ordinary pump also gets NPSH, power and efficiency; a jet pump is solved depth by
 * depth and gets flow and head alone. Nothing is stored between calls, and neither ratio may be
 * zero.
 */
#include "curves/ponto.h"

#include "base/numbers.h"
#include "base/units.h"
#include "curves/texts.h"

#include <cmath>

namespace zirn {

namespace {

/// A value this close to an end of the range belongs to it: the message quotes the ends to three
/// decimals, and a user who types a quoted end must get a point.
constexpr double folgaLimite = 0.0005;

/// The catalogue gives a curve's head limits to the centimetre, so that a limit may pass the head at the
/// curve's end by up to half a centimetre (and a little for binary fractions).
constexpr double arredondamentoAlturas = 0.0051;

// The slack is in the units of the value as typed, so callers compare at the current speed, before
// any division: with a minimum of 10, a typed 9.9996 passes and 9.999 does not.
bool dentro(double valor, double minimo, double maximo)
{
    return valor >= minimo - folgaLimite && valor <= maximo + folgaLimite;
}

// Goes with `dentro`, which lets a value pass slightly outside: 9.9996 against a minimum of 10
// becomes 10, so that the curve is not asked for a head or flow beyond its limits.
double limitar(double valor, double minimo, double maximo)
{
    return std::min(std::max(valor, minimo), maximo);
}

/// The flow at the end of a falling curve (flow against head) that `altura` passes by no more than the
/// catalogue's rounding, or none.
std::optional<double> pontaDaCurva(double altura, QPointF inicio, QPointF fim)
{
    // On a curve that starts at 50 m, a head of 50.004 takes the starting flow, while 50.01 is too
    // far off and gives none.
    if (altura > inicio.y() && altura - inicio.y() <= arredondamentoAlturas)
        return inicio.x();
    if (altura < fim.y() && fim.y() - altura <= arredondamentoAlturas)
        return fim.x();
    return std::nullopt;
}

/// The flow at which a quadratic gives `altura`: the root on the falling branch, or the straight line's.
std::optional<double> raizQuadratica(const SegmentoCurva& segmento, double altura)
{
    const double a = segmento.coeficientes[2];
    const double b = segmento.coeficientes[3];
    const double c = segmento.coeficientes[4];
    // Without a squared term the formula below would divide by zero, so the straight line is
    // solved instead; a level line has no single flow for a head and gives none.
    if (a == 0)
        return b == 0 ? std::nullopt : std::optional((altura - c) / b);
    const double discriminante = b * b - 4 * a * (c - altura);
    if (discriminante < 0)
        return std::nullopt;
    // The minus sign picks the falling branch whichever way the parabola opens. For 9 - q² at a
    // head of 5, a is -1 and the discriminant 16, so the result is -4 / -2 = 2, not the rising
    // branch's -2.
    return (-b - std::sqrt(discriminante)) / (2 * a);
}

/// The flow in the segment's range at which the falling curve gives `altura`, or the end that it passes.
std::optional<double> raizDescendente(const SegmentoCurva& segmento, double altura)
{
    constexpr int intervalos = 256;
    constexpr int bissecoes = 60;
    const double de = segmento.limites.vazaoMin;
    const double passo = (segmento.limites.vazaoMax - de) / intervalos;
    // Bisection needs a crossing between its ends, and the curve may rise before it falls, so the
    // scan first finds the lowest falling step that brackets the head. Over a range of 25.6 m³/h
    // each step is 0.1 wide.
    for (int i = 0; i < intervalos; ++i) {
        double lo = de + i * passo;
        double hi = lo + passo;
        if (!(segmento.altura(lo) >= altura && segmento.altura(hi) <= altura &&
              segmento.altura(lo) > segmento.altura(hi)))
            continue;
        // `lo` keeps a head at or above the target and `hi` one at or below it, so the crossing
        // stays between them.
        for (int n = 0; n < bissecoes; ++n) {
            const double meio = (lo + hi) / 2;
            (segmento.altura(meio) >= altura ? lo : hi) = meio;
        }
        return (lo + hi) / 2;
    }
    // No step brackets a head that lies just past an end; the flow of that end then answers.
    const auto ponta = [&](double vazao) { return QPointF(vazao, segmento.altura(vazao)); };
    return pontaDaCurva(altura, ponta(segmento.limites.vazaoMin), ponta(segmento.limites.vazaoMax));
}

/// The sampled curve at the catalogue's speed: the middle of the first pair of samples that brackets the
/// head from above, so that a rising pair never does; or the end that the head passes.
std::optional<double> buscaAmostrada(std::span<const PontoCurva> pontos, double altura)
{
    // The test is i + 1 < size() because size() - 1 would wrap round to a huge count on an empty
    // span. With samples of 30.2 m at 4.0 m³/h and 29.8 m at 4.1, a head of 30 gives 4.05.
    for (std::size_t i = 0; i + 1 < pontos.size(); ++i)
        if (pontos[i + 1].altura <= altura && altura <= pontos[i].altura)
            return (pontos[i].vazao + pontos[i + 1].vazao) / 2;
    if (pontos.empty())
        return std::nullopt;
    const auto ponta = [](const PontoCurva& ponto) { return QPointF(ponto.vazao, ponto.altura); };
    return pontaDaCurva(altura, ponta(pontos.front()), ponta(pontos.back()));
}

// The limits are scaled just as in the checks, so that a refusal quotes the range that refused: at
// k 0.9 and d 1, limits of 10 to 50 m become 8.1 to 40.5.
ForaDaFaixa faixaAltura(const Limites& limites, double k2d2)
{
    return {ForaDaFaixa::Grandeza::Altura, k2d2 * limites.alturaMin, k2d2 * limites.alturaMax};
}

ForaDaFaixa faixaVazao(const Limites& limites, double kd)
{
    return {ForaDaFaixa::Grandeza::Vazao, kd * limites.vazaoMin, kd * limites.vazaoMax};
}

/// NPSH, power and efficiency at the flow `referida` of the catalogue's curves, unrounded: each unit's
/// read-out rounds the figure converted, not the metres rounded first.
void curvasSecundarias(const CurvasBomba& curvas, double referida, Leitura& leitura)
{
    const double kd = curvas.k() * curvas.d();
    // NPSH is read at the catalogue flow and not scaled. A missing curve leaves its optional
    // empty, which `textosLeitura` turns into empty texts.
    if (curvas.temNpsh())
        leitura.npsh = npshRequerido(curvas.bomba(), referida);
    if (curvas.temPotencia()) {
        // Power goes with the cube of the ratio: at kd 0.9, a catalogue 10 cv becomes 7.29 cv.
        // Efficiency keeps the value it has at the catalogue flow.
        leitura.potencia = kd * kd * kd * potenciaEixo(curvas.bomba(), referida);
        leitura.rendimento = rendimentoCatalogo(curvas.bomba(), referida);
    }
}

QString numero(double valor, int casas)
{
    return formatTrimmed(valor, casas);
}

QString par(double minimo, double maximo, int casas, Idioma idioma)
{
    return numero(minimo, casas) + texts::e(idioma) + numero(maximo, casas);
}

QString faixaVazaoTexto(double minimo, double maximo, Idioma idioma)
{
    return par(minimo, maximo, 3, idioma) + " m3/h (" +
           par(units::galMinPorM3h * minimo, units::galMinPorM3h * maximo, 2, idioma) + " gal/min).";
}

} // namespace

std::array<QString, 13> textosLeitura(const Leitura& leitura, int casasVazao)
{
    std::array<QString, 13> textos;
    textos[0] = formatTrimmed(leitura.vazao, casasVazao);
    textos[1] = formatFixed(units::galMinPorM3h * leitura.vazao, 2);
    // Fills four texts in a row from `primeiro` on, so the head takes 2 to 5 and the NPSH 6 to 9;
    // the power and efficiency indices below start after them.
    const auto alturas = [&](std::size_t primeiro, double metros) {
        textos[primeiro] = formatFixed(metros, 2);
        textos[primeiro + 1] = formatFixed(units::pesPorMetro * metros, 2);
        textos[primeiro + 2] = formatFixed(units::psiPorMca * metros, 2);
        textos[primeiro + 3] = formatFixed(units::kgfCm2PorMca * metros, 2);
    };
    alturas(2, leitura.altura);
    if (leitura.npsh)
        alturas(6, *leitura.npsh);
    if (leitura.potencia) {
        textos[10] = formatFixed(*leitura.potencia, 3);
        textos[11] = formatFixed(units::kwPorCv * *leitura.potencia, 3);
    }
    if (leitura.rendimento)
        textos[12] = formatFixed(*leitura.rendimento, 2);
    return textos;
}

QString ForaDaFaixa::mensagem(Idioma idioma) const
{
    if (grandeza == Grandeza::Vazao)
        return texts::vazaoFora(idioma) + faixaVazaoTexto(minimo, maximo, idioma);
    return texts::alturaFora(idioma) + par(minimo, maximo, 3, idioma) + " m c.a. <=> (" +
           par(units::pesPorMetro * minimo, units::pesPorMetro * maximo, 3, idioma) + " ft) <=> (" +
           par(units::psiPorMca * minimo, units::psiPorMca * maximo, 3, idioma) + " PSI) <=> (" +
           par(units::kgfCm2PorMca * minimo, units::kgfCm2PorMca * maximo, 3, idioma) + " kgf/cm²).";
}

QString ForaDaFaixa::titulo(Idioma idioma) const
{
    return (grandeza == Grandeza::Vazao ? texts::tituloVazaoFora : texts::tituloAlturaFora)(idioma);
}

QString ForaDaFaixa::aviso(Idioma idioma) const
{
    return texts::vazaoForaFaixa(idioma) + faixaVazaoTexto(minimo, maximo, idioma);
}

std::optional<Resposta> pontoPorAltura(const CurvasBomba& curvas, double altura)
{
    const auto segmentos = curvas.curva().segmentos();
    // A jet pump has one curve per depth and its own functions, so here it gives nothing, like a
    // pump without a head curve.
    if (segmentos.empty() || curvas.jato())
        return std::nullopt;
    const double kd = curvas.k() * curvas.d();
    const double k2d2 = kd * kd;
    const Limites limites = curvas.curva().limites();
    if (!dentro(altura, k2d2 * limites.alturaMin, k2d2 * limites.alturaMax))
        return faixaAltura(limites, k2d2);
    // The search runs on the catalogue's curve: at kd 0.5 a typed 5 m looks up 20 m, and a flow of
    // 8 m³/h found there is reported as 4.
    const double referida = limitar(altura / k2d2, limites.alturaMin, limites.alturaMax);

    std::optional<double> vazao;
    switch (curvas.bomba().equacao) {
    case Equacao::Quadratica:
        vazao = raizQuadratica(segmentos.front(), referida);
        break;
    case Equacao::TresSegmentos:
        // On a head shared by two segments, the one of lower flow holds it.
        for (const SegmentoCurva& segmento : segmentos)
            if (dentro(altura, k2d2 * segmento.limites.alturaMin, k2d2 * segmento.limites.alturaMax)) {
                vazao = raizQuadratica(segmento, referida);
                break;
            }
        break;
    default:
        // The samples at the catalogue's speed are searched, not those at the current speed,
        // because `referida` is a catalogue head.
        vazao = buscaAmostrada(curvas.pontosPadrao(), referida);
        break;
    }
    // Even a head within the limits can end without a flow, as when a parabola never reaches it or
    // no pair of samples brackets it; the answer is then a refusal too.
    if (!vazao)
        return faixaAltura(limites, k2d2);
    // The reading shows the head as typed, not the limited value that was looked up.
    Leitura leitura{.vazao = kd * *vazao, .altura = altura};
    curvasSecundarias(curvas, *vazao, leitura);
    return leitura;
}

std::optional<Resposta> pontoPorVazao(const CurvasBomba& curvas, double vazao)
{
    const auto segmentos = curvas.curva().segmentos();
    if (segmentos.empty() || curvas.jato())
        return std::nullopt;
    const double kd = curvas.k() * curvas.d();
    const Limites limites = curvas.curva().limites();
    if (!dentro(vazao, kd * limites.vazaoMin, kd * limites.vazaoMax))
        return faixaVazao(limites, kd);
    const double referida = limitar(vazao / kd, limites.vazaoMin, limites.vazaoMax);
    std::optional<double> altura;
    // The loop does not stop at the first match: on a flow that two segments share, the later one
    // in the list gives the head.
    for (const SegmentoCurva& segmento : segmentos)
        if (segmento.contemVazao(referida))
            altura = segmento.altura(referida);
    if (!altura)
        return faixaVazao(limites, kd);
    Leitura leitura{.vazao = vazao, .altura = kd * kd * *altura};
    curvasSecundarias(curvas, referida, leitura);
    return leitura;
}

namespace {

Resposta alturaInjetor(const CurvasBomba& curvas, int profundidade, double altura)
{
    const double kd = curvas.k() * curvas.d();
    const double k2d2 = kd * kd;
    // The first segment stands for the depth's whole curve, so the curve must have at least one.
    const SegmentoCurva& curva = curvas.curvaInjetor(profundidade).segmentos().front();
    if (!dentro(altura, k2d2 * curva.limites.alturaMin, k2d2 * curva.limites.alturaMax))
        return faixaAltura(curva.limites, k2d2);
    const auto vazao =
        raizDescendente(curva, limitar(altura / k2d2, curva.limites.alturaMin, curva.limites.alturaMax));
    if (!vazao)
        return faixaAltura(curva.limites, k2d2);
    return Leitura{.vazao = kd * *vazao, .altura = altura};
}

Resposta vazaoInjetor(const CurvasBomba& curvas, int profundidade, double vazao)
{
    const double kd = curvas.k() * curvas.d();
    const SegmentoCurva& curva = curvas.curvaInjetor(profundidade).segmentos().front();
    if (!dentro(vazao, kd * curva.limites.vazaoMin, kd * curva.limites.vazaoMax))
        return faixaVazao(curva.limites, kd);
    // No search is needed in this direction: the curve gives the head from the flow, so the range
    // check above is the one cause of refusal.
    const double referida = limitar(vazao / kd, curva.limites.vazaoMin, curva.limites.vazaoMax);
    return Leitura{.vazao = vazao, .altura = kd * kd * curva.altura(referida)};
}

template <class Calcular>
RespostaInjetor porProfundidade(const Profundidades& profundidades, Calcular calcular)
{
    RespostaInjetor resposta;
    // Only the marks count, so `todas` without a mark gives an empty answer. A later depth
    // overwrites the reading while refusals add up: with 2 m and 10 m marked and a value that only
    // 2 m holds, the answer has the 2 m reading and one refusal.
    for (int z = 0; z < numeroProfundidades; ++z) {
        if (!profundidades.marcadas[static_cast<std::size_t>(z)])
            continue;
        Resposta uma = calcular(z);
        if (auto* leitura = std::get_if<Leitura>(&uma))
            resposta.leitura = *leitura;
        else
            resposta.recusas.push_back(std::get<ForaDaFaixa>(uma));
    }
    return resposta;
}

} // namespace

RespostaInjetor pontoPorAlturaInjetor(const CurvasBomba& curvas, double altura,
                                      const Profundidades& profundidades)
{
    return porProfundidade(profundidades, [&](int z) { return alturaInjetor(curvas, z, altura); });
}

RespostaInjetor pontoPorVazaoInjetor(const CurvasBomba& curvas, double vazao,
                                     const Profundidades& profundidades)
{
    return porProfundidade(profundidades, [&](int z) { return vazaoInjetor(curvas, z, vazao); });
}

std::optional<Resposta> valoresNaVazaoInjetor(const CurvasBomba& curvas, double vazao,
                                              const Profundidades& profundidades)
{
    // The condition tests before it decrements, so z runs from the last index down to 0. The first
    // marked depth found returns its answer even when that is a refusal, with no fallback to a
    // shallower one.
    for (int z = numeroProfundidades; z-- > 0;)
        if (profundidades.marcadas[static_cast<std::size_t>(z)])
            return vazaoInjetor(curvas, z, vazao);
    return std::nullopt;
}

std::optional<Resposta> valoresNaVazao(const CurvasBomba& curvas, double vazao,
                                       const Profundidades& profundidades)
{
    return curvas.jato() ? valoresNaVazaoInjetor(curvas, vazao, profundidades) : pontoPorVazao(curvas, vazao);
}

} // namespace zirn
