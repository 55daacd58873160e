/*
 * Keeps the state of one pump under study and changes it on typed values, mouse probes and fine
 * steps. Typed values pass through `efeitoDe` and `aplicar`, probes and steps through `lerSonda`;
 * both routes update the working point and return an Efeito for the caller to act on. A new speed
 * or impeller rescales the curves and drops the point and its line. Charts are built from that
 * state on request: `base` makes the common part, and the screen and paper versions add theirs.
 */
#include "curves/sessao.h"

#include "base/rounding.h"
#include "charts/desenhar.h"

namespace zirn {

namespace {

constexpr int corDigitado = 12;
constexpr int corSondado = 13;
constexpr int corCurvaAltura = 9;
constexpr int corCurvaNpsh = 4;

/// The flow text of a fine step: three decimals from 3 m³/h up, four below, and four for the first step
/// that comes up from below.
int casasAposAjuste(const PontoTrabalho& antes, double vazao)
{
    // The old flow is rounded as it was shown. A step from 2.98 to 3.05 gets four decimals, the
    // next one from 3.05 to 3.12 gets three, and a step back down to 2.95 gets four.
    const bool antesAcima = roundTo(antes.leitura.vazao, antes.casasVazao) >= 3;
    return antesAcima && roundTo(vazao, 3) >= 3 ? 3 : 4;
}

std::optional<double> valorDe(const Leitura& leitura, TipoGrafico tipo)
{
    switch (tipo) {
    case TipoGrafico::Altura:
        return leitura.altura;
    case TipoGrafico::Npsh:
        return leitura.npsh;
    case TipoGrafico::Potencia:
        return leitura.potencia;
    case TipoGrafico::Rendimento:
        return leitura.rendimento;
    }
    return std::nullopt;
}

} // namespace

QColor corMarca(OrigemPonto origem)
{
    return corPaleta(origem == OrigemPonto::Digitado ? corDigitado : corSondado);
}

// The speed and diameter are read from `m_curvas`, since `bomba` has been moved from by then;
// `m_curvas` must therefore be declared before them. A diameter of 0 marks an impeller that cannot
// be changed.
SessaoCurvas::SessaoCurvas(ModeloBomba bomba)
    : m_curvas(std::move(bomba)), m_rotacao(m_curvas.rotacaoPadrao()),
      m_diametro(m_curvas.rotorAjustavel() ? m_curvas.bomba().diametroRotor : 0)
{
}

void SessaoCurvas::setRotacao(int rotacao)
{
    // A speed of zero or less is ignored, but the rescaling below still runs and clears the point.
    if (m_curvas.rotacaoPadrao() > 0 && rotacao > 0)
        m_rotacao = rotacao;
    reescalar();
}

void SessaoCurvas::setDiametro(double diametro)
{
    if (m_curvas.rotorAjustavel() && diametro > 0)
        m_diametro = diametro;
    reescalar();
}

QString SessaoCurvas::textoRotor() const
{
    return QString::number(toInteger(m_diametro));
}

void SessaoCurvas::reescalar()
{
    // Both ratios are taken against the catalogue, not the previous setting, so repeated changes
    // do not build up: 1750 rpm on a 3500 rpm pump gives 0.5 each time. Without a catalogue value
    // the ratio is 1, which also avoids a division by zero.
    const double k = m_curvas.rotacaoPadrao() > 0 ? double(m_rotacao) / m_curvas.rotacaoPadrao() : 1;
    const double d = m_curvas.rotorAjustavel() ? m_diametro / m_curvas.bomba().diametroRotor : 1;
    m_curvas.reescalar(k, d);
    // Both were read at the old ratios and would no longer lie on the curves.
    m_ponto.reset();
    m_vazaoCruz.reset();
}

void SessaoCurvas::aplicar(const Resposta& resposta, Efeito& efeito)
{
    // A refusal adds its message and leaves the previous point and line in place.
    if (const auto* fora = std::get_if<ForaDaFaixa>(&resposta)) {
        efeito.mensagens.push_back(*fora);
        return;
    }
    m_ponto = PontoTrabalho{std::get<Leitura>(resposta), OrigemPonto::Digitado};
    // The line takes the very flow of the reading, because `grafico` compares the two with ==
    // before it adds the horizontal line.
    m_vazaoCruz = m_ponto->leitura.vazao;
    efeito.leu = true;
}

Efeito SessaoCurvas::efeitoDe(const RespostaInjetor& resposta)
{
    Efeito efeito;
    // A jet pump's answer may hold refusals and a reading at once, so messages and `leu` can come
    // together.
    for (const ForaDaFaixa& recusa : resposta.recusas)
        aplicar(recusa, efeito);
    if (resposta.leitura)
        aplicar(*resposta.leitura, efeito);
    return efeito;
}

Efeito SessaoCurvas::efeitoDe(const std::optional<Resposta>& resposta)
{
    Efeito efeito;
    if (resposta)
        aplicar(*resposta, efeito);
    return efeito;
}

Efeito SessaoCurvas::confirmarAltura(double altura)
{
    if (altura <= 0)
        return {};
    return m_curvas.jato() ? efeitoDe(pontoPorAlturaInjetor(m_curvas, altura, m_profundidades))
                           : efeitoDe(pontoPorAltura(m_curvas, altura));
}

Efeito SessaoCurvas::confirmarVazao(double vazao)
{
    if (vazao <= 0)
        return {};
    return m_curvas.jato() ? efeitoDe(pontoPorVazaoInjetor(m_curvas, vazao, m_profundidades))
                           : efeitoDe(pontoPorVazao(m_curvas, vazao));
}

Efeito SessaoCurvas::lerSonda(double vazao, std::optional<OrigemPonto> origem, int casasVazao)
{
    Efeito efeito;
    const auto resposta = valoresNaVazao(m_curvas, vazao, m_profundidades);
    if (!resposta)
        return efeito;
    if (const auto* fora = std::get_if<ForaDaFaixa>(&*resposta)) {
        // Must come before the notice is set: the first refused probe beeps, and further ones stay
        // silent while the notice stands.
        efeito.bipe = !m_aviso;
        m_aviso = *fora;
        m_ponto.reset();
        return efeito;
    }
    m_aviso.reset();
    m_ponto = PontoTrabalho{std::get<Leitura>(*resposta), origem.value_or(OrigemPonto::Sondado), casasVazao};
    return efeito;
}

Efeito SessaoCurvas::sondar(TipoGrafico tipo, double x, QSizeF tamanho, bool cruz)
{
    if (!m_curvas.temGrafico(tipo))
        return {};
    // Asked once for each press, not at every move of the drag that follows.
    if (tipo == TipoGrafico::Altura && m_curvas.jato() && m_profundidades.todas)
        return {.escolherProfundidade = !cruz};
    const double vazao =
        vazaoNaPosicao(areaGraficoTela(tamanho), m_curvas.escalas().vazao, x, fatorLarguraMouse);
    Efeito efeito = lerSonda(vazao, std::nullopt, 2);
    // The line follows the mouse even where the probe was refused; with no point there, the mark
    // has no horizontal line.
    if (cruz)
        m_vazaoCruz = vazao;
    else
        m_vazaoCruz.reset();
    return efeito;
}

Efeito SessaoCurvas::ajusteFino(int sentido, double fator, QSizeF tamanho)
{
    if (!m_ponto)
        return {};
    const QRectF area = areaGraficoTela(tamanho);
    const EscalaEixo& escala = m_curvas.escalas().vazao;
    double x = posicaoDaVazao(area, escala, m_ponto->leitura.vazao);
    // The step is a share of the position: at x 200 and a factor of 0.01, x becomes 202 or 198. A
    // direction of 0 counts as forward.
    x += (sentido < 0 ? -1 : 1) * x * fator;
    const double vazao = vazaoNaPosicao(area, escala, x);
    const PontoTrabalho antes = *m_ponto;
    // Passing on the old origin keeps the mark's colour. A step out of range drops the point, and
    // further steps then do nothing until a new one is read.
    Efeito efeito = lerSonda(vazao, antes.origem, casasAposAjuste(antes, vazao));
    m_vazaoCruz = vazao;
    return efeito;
}

Grafico SessaoCurvas::base(TipoGrafico tipo) const
{
    const EscalasCurvas& escalas = m_curvas.escalas();
    Grafico grafico{
        .tipo = tipo, .vazao = escalas.vazao, .jato = m_curvas.jato() && tipo == TipoGrafico::Altura};
    const auto pontos = m_curvas.pontos();
    const auto serie = [&](double PontoCurva::*valor, int cor) {
        Serie serie{.cor = corPaleta(cor)};
        serie.pontos.reserve(pontos.size());
        for (const PontoCurva& ponto : pontos)
            serie.pontos.emplace_back(ponto.vazao, ponto.*valor);
        grafico.series.push_back(std::move(serie));
    };
    switch (tipo) {
    case TipoGrafico::Altura:
        grafico.valor = escalas.altura;
        // A jet pump's head chart leaves here without series; `grafico` and `graficoPapel` add one
        // per depth.
        if (!m_curvas.jato())
            serie(&PontoCurva::altura, corCurvaAltura);
        break;
    case TipoGrafico::Npsh:
        grafico.valor = escalas.npsh;
        serie(&PontoCurva::npsh, corCurvaNpsh);
        break;
    case TipoGrafico::Potencia:
        grafico.valor = escalas.potencia;
        serie(&PontoCurva::potencia, corCurvaAltura);
        break;
    case TipoGrafico::Rendimento:
        grafico.valor = escalas.rendimento;
        serie(&PontoCurva::rendimento, corCurvaAltura);
        break;
    }
    if (!m_curvas.temGrafico(tipo))
        grafico.series.clear();
    return grafico;
}

Grafico SessaoCurvas::grafico(TipoGrafico tipo, Idioma idioma) const
{
    Grafico grafico = base(tipo);
    grafico.idioma = idioma;
    if (grafico.jato)
        for (int z = 0; z < numeroProfundidades; ++z) {
            if (!m_profundidades.desenha(z))
                continue;
            const auto pontos = m_curvas.injetor(z);
            grafico.series.push_back(
                {{pontos.begin(), pontos.end()},
                 corCurva(z + 1),
                 QString("(Sub %1m)").arg(profundidadesInjetor[static_cast<std::size_t>(z)]),
                 std::nullopt,
                 z});
        }
    if (m_vazaoCruz && m_curvas.temGrafico(tipo)) {
        // After a refused probe a line can stand without a point, and it then takes the probe's
        // colour.
        const OrigemPonto origem = m_ponto ? m_ponto->origem : OrigemPonto::Sondado;
        Marca marca{*m_vazaoCruz, std::nullopt, corMarca(origem)};
        // The horizontal line belongs to a point read at the line's flow.
        if (m_ponto && m_ponto->leitura.vazao == *m_vazaoCruz)
            marca.valor = valorDe(m_ponto->leitura, tipo);
        grafico.marca = marca;
    }
    return grafico;
}

Grafico SessaoCurvas::graficoPapel(TipoGrafico tipo) const
{
    Grafico grafico = base(tipo);
    if (grafico.jato) {
        const double kd = m_curvas.k() * m_curvas.d();
        for (int z = 0; z < numeroProfundidades; ++z) {
            const auto pontos = m_curvas.injetor(z);
            // The points are already at the current speed, but these limits are the catalogue's
            // and are scaled below, by kd for flow and its square for head. Every depth goes on
            // paper, whichever are marked.
            const Limites& limites = m_curvas.bomba().injetor[static_cast<std::size_t>(z)].limites;
            grafico.series.push_back({{pontos.begin(), pontos.end()},
                                      corCurva(z + 1),
                                      {},
                                      FaixaSerie{kd * limites.vazaoMin, kd * limites.vazaoMax,
                                                 kd * kd * limites.alturaMin, kd * kd * limites.alturaMax}});
        }
    }
    return grafico;
}

} // namespace zirn
