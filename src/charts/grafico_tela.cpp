/*
 * Lays a chart out for the screen as boxes, lines and labels measured in twips; nothing is painted
 * here. desenharTela enlarges a picture that is too small, then a Tela adds the frame and grid,
 * the flow axes, the value axes, the curves and the marker to one Desenho and hands it over.
 * Positions come from the Plano it inherits, with y growing downwards, so that grid, axes and
 * curves agree on where a value stands. The last two functions convert a flow to its x in the plot
 * and back.
 */
#include "charts/desenhar.h"
#include "charts/metricas.h"
#include "charts/tracado.h"

#include <algorithm>
#include <cmath>

// The screen charts: the plot fills the right two thirds of the picture, the value axes of every unit
// stand 750 twips apart to its left, and the gal/min axis 680 twips below the m³/h axis.

namespace zirn {

namespace {

using namespace tracado;

const QColor cinzaGrade(192, 192, 192);
constexpr double marcaMaior = 120;
constexpr double marcaMenor = 60;
// Not in twips like the tick lengths above: pintar uses a cosmetic pen, whose width the scaling of
// the drawing leaves alone.
constexpr double larguraCurva = 2;
constexpr double distanciaGalMin = 680;
constexpr double tamanhoNumeros = 8.5; ///< 0.85 of 10 points
constexpr double tamanhoUnidades = 9;
constexpr double tamanhoTitulo = 11;
constexpr double tamanhoRotuloCurva = 10;

const Texto tituloPotencia{"Potência", "Potencia"};
const Texto tituloRendimento{"Eficiência", "Eficiencia"};

/// When a label or tick of a unit axis is kept, by the y of its text's top or of the tick.
enum class Limite { Sempre, AbaixoDoTopo, Dentro };

// Both comparisons are strict, so a tick exactly on the plot's top edge is refused by either limit
// that tests it.
bool aceita(Limite limite, double y, const QRectF& area)
{
    switch (limite) {
    case Limite::Sempre:
        return true;
    case Limite::AbaixoDoTopo:
        return y > area.top();
    case Limite::Dentro:
        return y > area.top() && y < area.bottom();
    }
    return true;
}

// Plano keeps a reference to the chart, not a copy, so the chart must outlive this object.
// desenharTela uses it as a temporary within one call.
class Tela : Plano {
public:
    Tela(const Grafico& grafico, QSizeF tamanho)
        : Plano{grafico, areaGraficoTela(tamanho)}, m_unidades(unidadesDoValor(grafico))
    {
        m_desenho.area = QRectF(QPointF(0, 0), tamanho);
    }

    // Call it once per object: the drawing is moved out of the member, and a second call would add
    // to whatever the move left there. Without std::move a member would be copied on return.
    Desenho desenhar()
    {
        moldura();
        eixosVazao();
        eixosValor();
        curvas();
        marca();
        return std::move(m_desenho);
    }

private:
    // The y of `ancora` is the top of the text, or its middle with `centrado`, and `alinhamento`
    // says which part of the text its x marks. pintar applies both with the measures of the font
    // it has.
    void texto(QPointF ancora, const QString& texto, double pontos,
               Alinhamento alinhamento = Alinhamento::Esquerda, bool centrado = false, bool negrito = false,
               QColor cor = Qt::black)
    {
        m_desenho.rotulos.push_back({ancora, texto, pontos, negrito, cor, alinhamento, centrado});
    }

    void moldura()
    {
        m_desenho.caixas.push_back({area});
        grade(m_desenho, cinzaGrade);
    }

    void eixosVazao()
    {
        const double base = area.bottom();
        const double linhaGal = base + distanciaGalMin;
        m_desenho.linha({area.left(), base}, {area.left(), linhaGal});
        m_desenho.linha({area.left(), linhaGal}, {area.right(), linhaGal});

        marcasVazao(m_desenho, marcaMaior, marcaMenor);
        const EscalaEixo& vazao = grafico.vazao;
        // Numbering starts at 1, so the axis start has a tick but no number. The texts begin 195 /
        // 2 - 30 = 67.5 twips below the axis, and the gal/min numbers further down keep the same
        // gap: 650 + 97.5 - 680 = 67.5.
        for (int i = 1; i <= vazao.divisoes; ++i)
            texto({area.left() + i * larguraDivisao(), base + alturaZero / 2 - 30},
                  rotulo(vazao.inicio + i * vazao.passo, vazao.passo), tamanhoNumeros, Alinhamento::Centro);

        const EscalaUnidade gal = galoesPorMinuto(vazao);
        const auto xGal = [&](double u) { return xUnidade(gal, u); };
        // This scale has its own start, step and divisions, so its ticks need not fall on the
        // grid; those on or beyond either edge of the plot are dropped.
        for (int i = 0; i <= gal.escala.divisoes; ++i) {
            const double xi = xGal(gal.escala.inicio + i * gal.escala.passo);
            if (xi > area.left() && xi < area.right())
                m_desenho.linha({xi, linhaGal}, {xi, linhaGal - marcaMaior});
        }
        for (const double menor : marcasMenores(gal.escala.passo, gal.escala.divisoes, 0, 0, false)) {
            const double xi = xGal(gal.escala.inicio + menor);
            if (xi > area.left() && xi < area.right())
                m_desenho.linha({xi, linhaGal}, {xi, linhaGal - marcaMenor});
        }
        // A number may stand past the axis's end, as long as it starts before it and ends inside the
        // picture: one that the picture's edge would cut is left out.
        for (int i = 1; i <= gal.escala.divisoes; ++i) {
            const double valor = gal.escala.inicio + i * gal.escala.passo;
            const QString numero = rotulo(valor, gal.escala.passo, 2);
            const double xi = xGal(valor);
            // An estimate from Arial's widths: "1500" takes 4 * 556 / 1000 * 8.5 * 20, about 378
            // twips. In a picture 10000 twips wide the plot ends at 9750, and that number is kept
            // while its centre is no further right than 10000 - 189 = 9811.
            const double meiaLargura = larguraTexto(numero, tamanhoNumeros) / 2;
            if (xi - meiaLargura <= area.right() && xi + meiaLargura <= m_desenho.area.right())
                texto({xi, base + 650 + alturaZero / 2}, numero, tamanhoNumeros, Alinhamento::Centro);
        }
        texto({area.right() - 580, base + 930}, "gal/min", tamanhoUnidades);
        texto({area.right() - 380, base + 250}, "m³/h", tamanhoUnidades);
        texto({area.right() - 4600, base + 940}, "Q", tamanhoTitulo, Alinhamento::Esquerda, false, true);
    }

    /// The ticks and numbers of one vertical axis at `xLinha`; `posicao` maps a value of its unit to y.
    template <class Posicao>
    void eixoVertical(double xLinha, const EscalaEixo& escala, double deslocamento, int primeira,
                      Posicao posicao, Limite marcas, bool estendida, double xNumeros, Limite numeros,
                      int maximoCasas = 4, double divisor = 1)
    {
        // `primeira` is the first division with a major tick: 0 includes the start of the scale, 1
        // leaves it out.
        for (int i = primeira; i <= escala.divisoes; ++i) {
            const double yi = posicao(escala.inicio + i * escala.passo);
            if (aceita(marcas, yi, area))
                m_desenho.linha({xLinha, yi}, {xLinha + marcaMaior, yi});
        }
        for (const double menor :
             marcasMenores(escala.passo, escala.divisoes, primeira, deslocamento, estendida)) {
            // The second units pass escala.inicio - minimo as `deslocamento`, which makes their
            // minor ticks count from the minimum: a start of 20 and a minimum of 16.4 give 20 -
            // 3.6 = 16.4. The chart's own scale passes 0 and counts from its start.
            const double yi = posicao(escala.inicio - deslocamento + menor);
            if (aceita(marcas, yi, area))
                m_desenho.linha({xLinha, yi}, {xLinha + marcaMenor, yi});
        }
        for (int i = 1; i <= escala.divisoes; ++i) {
            const double valor = escala.inicio + i * escala.passo;
            const double yi = posicao(valor);
            // The text is centred on its tick, so its top lies half a line, 97.5 twips, above yi.
            // A number level with the plot's top is therefore kept only by Limite::Sempre.
            if (aceita(numeros, yi - alturaZero / 2, area))
                texto({xNumeros, yi}, rotulo(valor / divisor, escala.passo / divisor, maximoCasas),
                      tamanhoNumeros, Alinhamento::Direita, true);
        }
    }

    void eixosValor()
    {
        const double x1 = area.left();
        const double base = area.bottom();
        const TipoGrafico tipo = grafico.tipo;
        const bool metros = tipo == TipoGrafico::Altura || tipo == TipoGrafico::Npsh;
        const auto propria = [&](double v) { return y(v); };

        // Head and NPSH show four axes, in m c.a., ft, PSI and kgf/cm² from the plot outwards.
        // Power shows cv and kW, and efficiency has just the left side of the plot.
        if (metros) {
            for (const double d : {750, 1500, 2250})
                m_desenho.linha({x1 - d, area.top()}, {x1 - d, base});
            m_desenho.linha({x1, base}, {x1 - 2250, base});
        } else if (tipo == TipoGrafico::Potencia) {
            m_desenho.linha({x1 - 750, area.top()}, {x1 - 750, base});
            m_desenho.linha({x1, base}, {x1 - 750, base});
        }

        // The one axis whose numbers are all kept, the top one included; the others drop a number
        // that would rise above the plot.
        eixoVertical(x1, grafico.valor, 0, 0, propria, Limite::AbaixoDoTopo, tabelaEstendida(tipo),
                     x1 - larguraPonto - 30, Limite::Sempre);
        if (metros) {
            const bool altura = tipo == TipoGrafico::Altura;
            // The mapping returned refers to the scale itself, not to a copy, so it must not be
            // given a temporary. Both scales used here are members and outlive the calls.
            const auto unidade = [&](const EscalaUnidade& u) {
                return [&](double v) { return yUnidade(u, v); };
            };
            const EscalaUnidade& pes = m_unidades.pes;
            const EscalaUnidade& psi = m_unidades.psi;
            // The numbers end 20 twips and the width of a dot to the left of their axis, here 750
            // + 20 + 46 = 816 twips from the plot.
            eixoVertical(x1 - 750, pes.escala, pes.escala.inicio - pes.minimo, 0, unidade(pes),
                         Limite::Dentro, false, x1 - 770 - larguraPonto,
                         altura ? Limite::Dentro : Limite::AbaixoDoTopo);
            eixoVertical(x1 - 1500, psi.escala, psi.escala.inicio - psi.minimo, 0, unidade(psi),
                         Limite::Dentro, false, x1 - 1520 - larguraPonto,
                         altura ? Limite::AbaixoDoTopo : Limite::Dentro);
            // This axis reuses the chart's own scale, so its major ticks keep the heights of the m
            // c.a. ones and the numbers alone are converted. Dividing by the reciprocal multiplies
            // by the factor; the step is converted too, so that the decimals suit the smaller
            // numbers. Ten metres of water are about 1 kgf/cm².
            eixoVertical(x1 - 2250, grafico.valor, 0, 0, propria, Limite::Dentro, true,
                         x1 - 2270 - larguraPonto, Limite::AbaixoDoTopo, 5, 1 / units::kgfCm2PorMca);
            texto({x1 - 2770, 30}, "kgf/cm²", tamanhoUnidades);
            texto({x1 - 1800, 30}, "PSI", tamanhoUnidades);
            texto({x1 - 900, 30}, "ft", tamanhoUnidades);
            texto({x1 - 380, 30}, "m c.a.", tamanhoUnidades);
            titulo(altura ? "H" : "NPSH");
        } else if (tipo == TipoGrafico::Potencia) {
            const EscalaUnidade& kw = m_unidades.kw;
            eixoVertical(
                x1 - 750, kw.escala, kw.escala.inicio - kw.minimo, 1,
                [&](double v) { return yUnidade(kw, v); }, Limite::Dentro, true, x1 - 770 - larguraPonto,
                Limite::AbaixoDoTopo);
            texto({x1 - 1100, 30}, "kW", tamanhoUnidades);
            texto({x1 - 250, 30}, "cv", tamanhoUnidades);
            titulo(tituloPotencia(grafico.idioma));
        } else {
            texto({x1 - 250, 30}, " %", tamanhoUnidades);
            titulo(tituloRendimento(grafico.idioma));
        }
    }

    void titulo(const QString& titulo)
    {
        texto({area.left() + 300, 50}, titulo, tamanhoTitulo, Alinhamento::Esquerda, false, true);
    }

    void curvas()
    {
        // Each label has a fixed slot: casaRotulo 2 starts 800 + 2 * 950 = 2700 twips from the
        // plot's left. The first 800 leave room for the title, which starts at 300.
        constexpr double passoRotulo = 950;
        for (const Serie& serie : grafico.series) {
            bool desenhou = false;
            // Written as i + 1 < size() because size() - 1 would wrap round for an empty series.
            for (std::size_t i = 0; i + 1 < serie.pontos.size(); ++i) {
                const QPointF de = serie.pontos[i];
                // The start of the segment alone is tested: a segment leaving a point at zero or
                // below is skipped, one arriving there is drawn.
                if (de.x() <= 0 || de.y() <= 0)
                    continue;
                const QPointF ate = serie.pontos[i + 1];
                m_desenho.linha({x(de.x()), y(de.y())}, {x(ate.x()), y(ate.y())}, serie.cor, larguraCurva);
                desenhou = true;
            }
            // A series with no segment drawn still shows its name, but in plain black instead of
            // bold in its colour.
            if (!serie.rotulo.isEmpty())
                texto({area.left() + 800 + passoRotulo * serie.casaRotulo, 50}, serie.rotulo,
                      tamanhoRotuloCurva, Alinhamento::Esquerda, false, desenhou,
                      desenhou ? serie.cor : QColor(Qt::black));
        }
    }

    void marca()
    {
        if (!grafico.marca)
            return;
        const Marca& marca = *grafico.marca;
        const QRectF& tudo = m_desenho.area;
        const double xm = posicaoDaVazao(area, grafico.vazao, marca.vazao);
        m_desenho.linha({xm, tudo.top()}, {xm, tudo.bottom()}, marca.cor);
        // A marker without a value gets the vertical line alone. Both lines cross the whole
        // picture, margins included.
        if (marca.valor) {
            const double ym = std::floor(area.bottom()) -
                              (*marca.valor - grafico.valor.inicio) / grafico.valor.passo * alturaDivisao();
            m_desenho.linha({tudo.left(), ym}, {tudo.right(), ym}, marca.cor);
        }
    }

    Unidades m_unidades;
    Desenho m_desenho;
};

} // namespace

QRectF areaGraficoTela(QSizeF tamanho)
{
    // The plot spans 0.33 to 0.975 of the width and 0.05 to 0.82 of the height. A picture of 10000
    // by 6500 has its plot from (3300, 325) to (9750, 5330), which leaves 1050 twips to the left
    // of the outermost value axis.
    const double w = tamanho.width();
    const double h = tamanho.height();
    return QRectF(QPointF(w - 0.67 * w, h - 0.95 * h), QPointF(w - 0.025 * w, h - 0.18 * h));
}

Desenho desenharTela(const Grafico& grafico, QSizeF tamanho)
{
    // The flow axes' titles stand 930 twips below the plot, which leaves the bottom 18 % of the picture.
    constexpr QSizeF minimo(10000, 6500);
    // The axis distances are fixed while the margins are fractions, so a small picture is laid out
    // larger and shrunk when painted. One factor for both sides keeps the proportions: 5000 by
    // 5000 is doubled, as the width needs 2 and the height 1.3. The test also avoids dividing by a
    // zero side.
    if (!tamanho.isEmpty())
        tamanho *= std::max({1.0, minimo.width() / tamanho.width(), minimo.height() / tamanho.height()});
    return Tela(grafico, tamanho).desenhar();
}

// Counts from the plot's left edge rounded down, so the result can lie up to a twip left of
// Plano::x. With a scale from 0 in 10 steps of 10 and a plot from 3300 to 9750, a flow of 50
// stands at 3300 + 5 * 645 = 6525.
double posicaoDaVazao(const QRectF& area, const EscalaEixo& vazao, double q)
{
    return std::floor(area.left()) + (q - vazao.inicio) / vazao.passo * (area.width() / vazao.divisoes);
}

// Undoes posicaoDaVazao when `fatorLargura` is 1, which is why both round the edge alike: 6525
// gives 3225 * 10 / 645 = 50 again. A larger factor widens the divisions by which x is read.
// Nothing is clamped, so an x left of the plot gives a flow below the axis start.
double vazaoNaPosicao(const QRectF& area, const EscalaEixo& vazao, double x, double fatorLargura)
{
    const double largura = area.width() / vazao.divisoes * fatorLargura;
    return vazao.inicio + (x - std::floor(area.left())) * vazao.passo / largura;
}

} // namespace zirn
