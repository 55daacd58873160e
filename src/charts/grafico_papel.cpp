#include "charts/desenhar.h"
#include "charts/metricas.h"
#include "charts/tracado.h"

// The charts of the printed curve sheet. The plot stands 3000 twips inside the chart's rectangle on the
// left, where one boxed column for each unit of the value axis reads it, and 800 above its bottom, where
// a band of two rows holds the flow in m³/h and gal/min. The titles print in three languages at once.

namespace zirn {

namespace {

using namespace tracado;

const QColor cinzaGrade(133, 133, 133);
constexpr double dpiPapel = 600;
constexpr double larguraCurva = 8;     ///< dots at 600 dpi
constexpr double tamanhoNumeros = 6.8; ///< 0.85 of 8 points
constexpr double larguraXJanela = 110; ///< "X" in the 8.25-point window font, twips
constexpr double tamanhoFonteJanela = 8.25;
constexpr double alturaLinhaCaptions = 270;
constexpr double alturaFaixaVazao = 700;

/// A title printed as upright columns of letters, one per language, farthest from the plot first.
struct TituloVertical {
    std::array<QString, 3> textos;
    double pontos;
    std::array<double, 3> distancias;
    std::array<double, 3> fatores;
};

const TituloVertical tituloInjetor{
    {"PROFUNDIDADE ATÉ O INJETOR", "PROFUNDIDAD HASTA EL INYECTOR", "DEPTH UNTIL THE INJECTOR"},
    6.5,
    {2600, 2250, 1900},
    {0.69, 0.69, 0.69}};
const TituloVertical tituloPotencia{
    {"POTÊNCIA EIXO", "POTENCIA EJE", "SHAFT POWER"}, 7.2, {2800, 2400, 2050}, {0.75, 0.75, 0.6}};
const TituloVertical tituloRendimento{
    {"RENDIMENTO BOMBA", "EFICIENCIA BOMBA", "PUMP EFFICIENCY"}, 7.2, {2800, 2400, 2050}, {0.73, 0.8, 0.8}};

/// A unit column of the value-axis band: its ticks, numbers and how they are kept.
struct Coluna {
    double xMarcas; ///< where the ticks start, running right
    double maior;   ///< tick lengths
    double menor;
    bool estendida;   ///< the longer minor-tick table
    double folga;     ///< between the numbers' right edge and the plot, less the width of "."
    double fatorBase; ///< a number is kept above this share of the plot's bottom y
    bool estrita;     ///< ticks only strictly inside the plot; else below its top
};

class Papel : Plano {
public:
    Papel(const Grafico& grafico, const QRectF& quadro)
        : Plano{grafico, QRectF(QPointF(quadro.left() + 3000, quadro.top() + 370),
                                QPointF(quadro.right() - 120, quadro.bottom() - 800))},
          m_quadro(quadro), m_unidades(unidadesDoValor(grafico))
    {
        m_desenho.area = quadro;
        m_desenho.dpiLarguras = dpiPapel;
    }

    Desenho desenhar()
    {
        m_desenho.caixas.push_back({m_quadro});
        moldura();
        faixaEixosValor();
        faixaVazao();
        eixosValor();
        eixosVazao();
        curvas();
        return std::move(m_desenho);
    }

private:
    /// The head chart of a jet pump reads only m c.a. and ft.
    bool todasUnidades() const { return !grafico.jato; }
    void texto(QPointF ancora, const QString& texto, double pontos, bool negrito,
               Alinhamento alinhamento = Alinhamento::Esquerda, bool centrado = false, QColor cor = Qt::black)
    {
        m_desenho.rotulos.push_back({ancora, texto, pontos, negrito, cor, alinhamento, centrado});
    }

    void moldura()
    {
        grade(m_desenho, cinzaGrade);
        m_desenho.caixas.push_back({area});
    }

    std::vector<double> colunas() const
    {
        switch (grafico.tipo) {
        case TipoGrafico::Altura:
        case TipoGrafico::Npsh:
            if (todasUnidades())
                return {570, 1150, 1730, 2510};
            return {570, 1150};
        case TipoGrafico::Potencia:
            return {570, 1150};
        case TipoGrafico::Rendimento:
            return {1150};
        }
        return {};
    }

    void faixaEixosValor()
    {
        const double l = area.left();
        const double t = area.top();
        const double b = area.bottom();
        const std::vector<double> distancias = colunas();
        const double largura = distancias.back();
        for (const double d : distancias)
            m_desenho.linha({l - d, t}, {l - d, b});
        m_desenho.linha({l, b}, {l - largura, b});
        m_desenho.linha({l, t}, {l - largura, t});
        m_desenho.linha({l, t - alturaLinhaCaptions}, {l - largura, t - alturaLinhaCaptions});
        m_desenho.linha({l, t - alturaLinhaCaptions}, {l, t});
        for (const double d : distancias)
            m_desenho.linha({l - d, t - alturaLinhaCaptions}, {l - d, t});
    }

    void faixaVazao()
    {
        const double l = area.left();
        const double r = area.right();
        const double b = area.bottom();
        for (const double xi : {l, l - 1150, r})
            m_desenho.linha({xi, b}, {xi, b + alturaFaixaVazao});
        m_desenho.linha({l - 570, b + alturaFaixaVazao / 2}, {r, b + alturaFaixaVazao / 2});
        m_desenho.linha({l - 1150, b + alturaFaixaVazao}, {r, b + alturaFaixaVazao});
        m_desenho.linha({l - 570, b}, {l - 570, b + alturaFaixaVazao});
    }

    /// A number at a tick of height `yMarca`, right-aligned in its column, if it stands inside the plot.
    void numero(const Coluna& coluna, double yMarca, const QString& texto)
    {
        const double topo = yMarca - alturaZero / 2;
        if (topo > area.top() && topo < coluna.fatorBase * area.bottom())
            this->texto({area.left() - larguraPonto - coluna.folga, yMarca}, texto, tamanhoNumeros, false,
                        Alinhamento::Direita, true);
    }

    bool aceitaMarca(const Coluna& coluna, double yi) const
    {
        return coluna.estrita ? yi > area.top() && yi < area.bottom() : yi > area.top();
    }

    /// A column on the chart's own scale, whose values are divided by `divisor` in the numbers.
    void colunaPropria(const Coluna& coluna, double divisor)
    {
        const EscalaEixo& escala = grafico.valor;
        for (int i = 0; i <= escala.divisoes; ++i) {
            const double yi = y(escala.inicio + i * escala.passo);
            if (aceitaMarca(coluna, yi))
                m_desenho.linha({coluna.xMarcas, yi}, {coluna.xMarcas + coluna.maior, yi});
        }
        for (const double menor : marcasMenores(escala.passo, escala.divisoes, 0, 0, coluna.estendida)) {
            const double yi = y(escala.inicio + menor);
            if (aceitaMarca(coluna, yi))
                m_desenho.linha({coluna.xMarcas, yi}, {coluna.xMarcas + coluna.menor, yi});
        }
        for (int i = 1; i < escala.divisoes; ++i) {
            const double valor = escala.inicio + i * escala.passo;
            numero(coluna, y(valor), rotulo(valor / divisor, escala.passo / divisor, 5));
        }
    }

    /// A column of a second unit, placed by the exact mapping of the unit onto the chart's axis.
    void colunaUnidade(const Coluna& coluna, const EscalaUnidade& unidade)
    {
        const EscalaEixo& escala = unidade.escala;
        for (int i = 1; i <= escala.divisoes; ++i) {
            const double yi = yUnidade(unidade, escala.inicio + i * escala.passo);
            if (aceitaMarca(coluna, yi))
                m_desenho.linha({coluna.xMarcas, yi}, {coluna.xMarcas + coluna.maior, yi});
        }
        const double deslocamento = escala.inicio - unidade.minimo;
        for (const double menor :
             marcasMenores(escala.passo, escala.divisoes, 1, deslocamento, coluna.estendida)) {
            const double yi = yUnidade(unidade, unidade.minimo + menor);
            if (aceitaMarca(coluna, yi))
                m_desenho.linha({coluna.xMarcas, yi}, {coluna.xMarcas + coluna.menor, yi});
        }
        for (int i = 1; i < escala.divisoes; ++i) {
            const double valor = escala.inicio + i * escala.passo;
            numero(coluna, yUnidade(unidade, valor), rotulo(valor, escala.passo));
        }
    }

    void eixosValor()
    {
        const double l = area.left();
        const double t = area.top();
        const double b = area.bottom();
        const auto legenda = [&](const char* texto, double dx, double dy, double pontos) {
            this->texto({l - dx, t - dy}, QString::fromUtf8(texto), pontos, true);
        };
        switch (grafico.tipo) {
        case TipoGrafico::Altura:
            colunaPropria({l, 100, 40, false, 1, 0.985, false}, 1);
            colunaUnidade({l - 570, 100, 40, false, 570, 0.985, true}, m_unidades.pes);
            if (todasUnidades()) {
                colunaUnidade({l - 1150, 120, 60, false, 1150, 0.985, true}, m_unidades.psi);
                colunaPropria({l - 1730, 120, 60, true, 1750, 0.985, true}, 1 / units::kgfCm2PorMca);
                legenda("kgf/cm²", 2380, 220, 7);
                legenda("PSI", 1560, 220, 7);
            }
            legenda("ft", 900, 220, 7);
            legenda("m c.a.", 480, 220, 7);
            if (grafico.jato)
                titulo(tituloInjetor);
            else
                texto({l - 2800, (t + b) / 2}, "H", 7, true);
            break;
        case TipoGrafico::Npsh:
            colunaPropria({l, 100, 40, false, 30, 0.985, false}, 1);
            colunaPropria({l - 1730, 100, 40, true, 1770, 0.985, true}, 1 / units::kgfCm2PorMca);
            colunaUnidade({l - 570, 100, 40, false, 570, 0.98, true}, m_unidades.pes);
            colunaUnidade({l - 1150, 100, 40, false, 1150, 0.985, true}, m_unidades.psi);
            legenda("kgf/cm²", 2450, 240, 9);
            legenda("PSI", 1610, 240, 9);
            legenda("ft", 930, 240, 9);
            legenda("m c.a.", 533, 240, 9);
            colunaDeLetras("NPSH", l - 2850 + larguraXJanela, t + (b - t) / 3, 9);
            break;
        case TipoGrafico::Potencia:
            colunaPropria({l, 100, 40, true, 30, 0.985, false}, 1);
            colunaUnidade({l - 570, 100, 40, true, 570, 0.985, true}, m_unidades.kw);
            legenda("kW", 990, 240, 9);
            legenda("cv", 390, 240, 9);
            titulo(tituloPotencia);
            break;
        case TipoGrafico::Rendimento:
            colunaPropria({l, 100, 40, false, 30, 0.985, false}, 1);
            legenda(" %", 720, 240, 10);
            titulo(tituloRendimento);
            break;
        }
    }

    /// Upright letters from `topo` down, each centred on the line `xCentro`.
    void colunaDeLetras(const QString& texto, double xCentro, double topo, double pontos)
    {
        for (const QChar letra : texto) {
            if (letra != ' ')
                this->texto({xCentro, topo}, QString(letra), pontos, true, Alinhamento::Centro);
            topo += alturaLinha(pontos);
        }
    }

    /// Each column stands about the plot's middle, kept inside the chart's rectangle when it is short.
    void titulo(const TituloVertical& titulo)
    {
        constexpr double margem = 60;
        const double meio = (area.top() + area.bottom()) / 2;
        for (std::size_t i = 0; i < titulo.textos.size(); ++i) {
            const QString& texto = titulo.textos[i];
            const double altura = texto.size() * alturaLinha(titulo.pontos);
            double topo = meio - titulo.fatores[i] * larguraTexto(texto, tamanhoFonteJanela);
            topo = std::min(topo, m_quadro.bottom() - margem - altura);
            topo = std::max(topo, m_quadro.top() + margem);
            colunaDeLetras(texto, area.left() - titulo.distancias[i] + larguraXJanela, topo, titulo.pontos);
        }
    }

    /// A flow number centred at `xCentro` is kept inside the plot, clear of its right end.
    void numeroVazao(double xCentro, double topo, const QString& texto)
    {
        const double esquerda = xCentro - larguraTexto(texto, tamanhoNumeros) / 2;
        if (esquerda > area.left() && esquerda < 0.985 * area.right())
            this->texto({xCentro, topo}, texto, tamanhoNumeros, false, Alinhamento::Centro);
    }

    void eixosVazao()
    {
        const bool altura = grafico.tipo == TipoGrafico::Altura;
        const double maior = altura ? 120 : 100;
        const double menor = altura ? 60 : 40;
        const double l = area.left();
        const double r = area.right();
        const double b = area.bottom();
        const EscalaEixo& vazao = grafico.vazao;
        marcasVazao(m_desenho, maior, menor);

        const bool galLongas = altura || grafico.tipo == TipoGrafico::Rendimento;
        const double maiorGal = galLongas ? 120 : 100;
        const double menorGal = galLongas ? 60 : 40;
        const double linhaGal = b + alturaFaixaVazao / 2;
        const EscalaUnidade gal = galoesPorMinuto(vazao);
        const auto xGal = [&](double u) { return xUnidade(gal, u); };
        for (int i = 0; i <= gal.escala.divisoes; ++i) {
            const double xi = xGal(gal.escala.inicio + i * gal.escala.passo);
            if (xi > l && xi < r)
                m_desenho.linha({xi, linhaGal}, {xi, linhaGal - maiorGal});
        }
        const double deslocamento = gal.escala.inicio - gal.minimo;
        for (const double passo :
             marcasMenores(gal.escala.passo, gal.escala.divisoes, 0, deslocamento, false)) {
            const double xi = xGal(gal.minimo + passo);
            if (xi > l && xi < r)
                m_desenho.linha({xi, linhaGal}, {xi, linhaGal - menorGal});
        }

        for (int i = 1; i < vazao.divisoes; ++i)
            numeroVazao(l + i * larguraDivisao(), b + alturaZero / 2 - 70,
                        rotulo(vazao.inicio + i * vazao.passo, vazao.passo));
        texto({l - 490, b + 400}, "GPM", 9, true);
        texto({l - 470, b + 50}, QString::fromUtf8("m³/h"), 9, true);
        texto({l - 950, b + 230}, "Q", 9, true);
        for (int i = 1; i < gal.escala.divisoes; ++i) {
            const double valor = gal.escala.inicio + i * gal.escala.passo;
            numeroVazao(xGal(valor), b + 320 + alturaZero / 2, rotulo(valor, gal.escala.passo, 2));
        }
    }

    void curvas()
    {
        for (const Serie& serie : grafico.series)
            for (std::size_t i = 0; i + 1 < serie.pontos.size(); ++i) {
                const QPointF de = serie.pontos[i];
                if (de.x() <= 0 || de.y() <= 0 || (serie.faixa && !serie.faixa->contem(de)))
                    continue;
                const QPointF ate = serie.pontos[i + 1];
                m_desenho.linha({x(de.x()), y(de.y())}, {x(ate.x()), y(ate.y())}, serie.cor, larguraCurva);
            }
    }

    QRectF m_quadro;
    Unidades m_unidades;
    Desenho m_desenho;
};

} // namespace

Desenho desenharPapel(const Grafico& grafico, const QRectF& quadro)
{
    return Papel(grafico, quadro).desenhar();
}

} // namespace zirn
