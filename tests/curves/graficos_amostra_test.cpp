#include "base/rounding.h"
#include "charts/desenhar.h"
#include "charts/metricas.h"
#include "curves/sessao.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn {
namespace {

constexpr TipoGrafico tipos[]{TipoGrafico::Altura, TipoGrafico::Npsh, TipoGrafico::Potencia,
                              TipoGrafico::Rendimento};

QRectF caixaDoTexto(const Rotulo& rotulo)
{
    const double largura = larguraTexto(rotulo.texto.trimmed(), rotulo.pontos);
    const double altura = alturaLinha(rotulo.pontos) * 0.8; // the letters, not the line's leading
    QPointF canto = rotulo.ancora;
    if (rotulo.alinhamento == Alinhamento::Centro)
        canto.rx() -= largura / 2;
    else if (rotulo.alinhamento == Alinhamento::Direita)
        canto.rx() -= largura;
    if (rotulo.centradoVertical)
        canto.ry() -= altura / 2;
    return QRectF(canto, QSizeF(largura, altura));
}

/// The texts that overlap another, and the curve points outside the plot, as one line each.
std::vector<std::string> defeitos(const Desenho& desenho, const QRectF& area, double larguraCurva)
{
    std::vector<std::string> achados;
    for (std::size_t i = 0; i < desenho.rotulos.size(); ++i)
        for (std::size_t j = i + 1; j < desenho.rotulos.size(); ++j)
            if (caixaDoTexto(desenho.rotulos[i]).intersects(caixaDoTexto(desenho.rotulos[j])))
                achados.push_back("'" + desenho.rotulos[i].texto.toStdString() + "' on '" +
                                  desenho.rotulos[j].texto.toStdString() + "'");
    const QRectF folga = area.adjusted(-1, -1, 1, 1);
    for (const Traco& traco : desenho.tracos)
        if (traco.largura == larguraCurva)
            for (const QPointF ponto : traco.pontos)
                if (!folga.contains(ponto)) {
                    achados.push_back("a curve point outside the plot");
                    break;
                }
    return achados;
}

TEST(GraficosAmostra, EverySamplePumpDrawsInsideItsFramesWithoutCollidingTexts)
{
    // A chart of the window at 1920 × 1080, and a small one.
    const QSizeF telas[]{QSizeF(900, 500) * 15, QSizeF(360, 260) * 15};
    const QRectF quadros[]{QRectF(QPointF(1000, 2150), QPointF(11600, 6880)),
                           QRectF(QPointF(1000, 6980), QPointF(11600, 9960)),
                           QRectF(QPointF(1000, 10060), QPointF(11600, 13040)),
                           QRectF(QPointF(1000, 13140), QPointF(11600, 16060))};
    Desenho colidindo;
    colidindo.rotulos = {{{100, 100}, "kW", 9}, {{120, 105}, "0,3", 6.8}};
    ASSERT_EQ(defeitos(colidindo, {}, 2).size(), 1u);

    int linha = 0;
    int falhas = 0;
    for (const ModeloBomba& bomba : test::sampleCatalogue().bombas) {
        ++linha;
        SessaoCurvas sessao(bomba);
        sessao.setProfundidades({.todas = true});
        for (std::size_t i = 0; i < std::size(tipos); ++i) {
            if (!sessao.curvas().temGrafico(tipos[i]))
                continue;
            for (const QSizeF tela : telas) {
                const Desenho desenho = desenharTela(sessao.grafico(tipos[i], Idioma::Espanhol), tela);
                for (const auto& achado : defeitos(desenho, areaGraficoTela(desenho.area.size()), 2))
                    if (falhas++ < 20)
                        ADD_FAILURE() << "row " << linha << " " << bomba.tipo << " chart " << i
                                      << " screen: " << achado;
            }
            const Desenho papel = desenharPapel(sessao.graficoPapel(tipos[i]), quadros[i]);
            const QRectF areaPapel = papel.caixas[1].retangulo;
            for (const auto& achado : defeitos(papel, areaPapel, 8))
                if (falhas++ < 20)
                    ADD_FAILURE() << "row " << linha << " " << bomba.tipo << " chart " << i
                                  << " paper: " << achado;
        }
    }
    EXPECT_EQ(falhas, 0);
}

/// Every text of a chart lies whole inside its drawing, for every sample pump at speeds across its scroll
/// bar's range and at the ends of its impeller range, on the screen at the window's sizes and on paper.
TEST(GraficosAmostra, EveryTextStaysWholeInsideItsDrawingAtEverySpeedAndImpeller)
{
    // The head chart's picture of the window at 1024 × 660, 1280 × 800 and 1920 × 1000, and a picture of a
    // shrunk window, short for its width, which is laid out at the least height.
    const QSizeF telas[]{QSizeF(640, 501) * 15, QSizeF(896, 641) * 15, QSizeF(1536, 841) * 15,
                         QSizeF(700, 300) * 15};
    const QRectF quadro(QPointF(1000, 2150), QPointF(11600, 6880));
    int falhas = 0;
    int linha = 0;
    const auto conferir = [&](const Desenho& desenho, const ModeloBomba& bomba, int rpm, double mm) {
        for (const Rotulo& rotulo : desenho.rotulos)
            if (!desenho.area.contains(caixaDoTexto(rotulo)) && falhas++ < 2000)
                ADD_FAILURE() << "row " << linha << " " << bomba.modelo << " at " << rpm << " rpm, " << mm
                              << " mm: '" << rotulo.texto << "' leaves its drawing of "
                              << desenho.area.width() << " x " << desenho.area.height();
    };
    for (const ModeloBomba& bomba : test::sampleCatalogue().bombas) {
        ++linha;
        SessaoCurvas sessao(bomba);
        sessao.setProfundidades({.todas = true});
        const int padrao = sessao.curvas().rotacaoPadrao();
        const FaixaRotacao faixa = faixaRotacao(padrao);
        // The scroll bar's ends, the speed its middle label names (80 %), and the standard one.
        std::vector<int> rotacoes{padrao};
        if (padrao > 0)
            rotacoes.insert(rotacoes.end(), {faixa.minimo, toInteger(faixa.alerta), faixa.maximo});
        std::vector<double> diametros{sessao.diametro()};
        if (sessao.curvas().rotorAjustavel())
            diametros = {bomba.diametroRotorMin, bomba.diametroRotor, bomba.diametroRotorMax};
        for (const double mm : diametros) {
            sessao.setDiametro(mm);
            for (const int rpm : rotacoes) {
                sessao.setRotacao(rpm);
                for (const TipoGrafico tipo : tipos) {
                    if (!sessao.curvas().temGrafico(tipo))
                        continue;
                    for (const QSizeF tela : telas)
                        conferir(desenharTela(sessao.grafico(tipo, Idioma::Portugues), tela), bomba, rpm, mm);
                    conferir(desenharPapel(sessao.graficoPapel(tipo), quadro), bomba, rpm, mm);
                }
            }
        }
    }
    EXPECT_EQ(falhas, 0);
}

} // namespace
} // namespace zirn

namespace zirn {
namespace {

/// A typed head gives a flow at which the curve gives that head back: for every sample pump, and every
/// depth of a jet pump, at the middle of its head range and at a lower speed.
TEST(GraficosAmostra, EveryHeadInRangeGivesAFlowWhereTheCurveMeetsIt)
{
    int falhas = 0;
    int linha = 0;
    for (const ModeloBomba& bomba : test::sampleCatalogue().bombas) {
        ++linha;
        CurvasBomba curvas(bomba);
        for (const double k : {1.0, 0.8}) {
            curvas.reescalar(k, 1);
            if (curvas.jato()) {
                for (int z = 0; z < numeroProfundidades; ++z) {
                    const Limites& limites = bomba.injetor[static_cast<std::size_t>(z)].limites;
                    const double altura = k * k * (limites.alturaMin + limites.alturaMax) / 2;
                    Profundidades uma;
                    uma.marcadas[static_cast<std::size_t>(z)] = true;
                    const RespostaInjetor resposta = pontoPorAlturaInjetor(curvas, altura, uma);
                    if (!resposta.leitura) {
                        if (falhas++ < 10)
                            ADD_FAILURE() << "row " << linha << " depth " << z << ": no flow for " << altura;
                        continue;
                    }
                    const RespostaInjetor volta = pontoPorVazaoInjetor(curvas, resposta.leitura->vazao, uma);
                    if (!volta.leitura || std::abs(volta.leitura->altura - altura) > 1e-6)
                        if (falhas++ < 10)
                            ADD_FAILURE()
                                << "row " << linha << " depth " << z << ": the flow does not give " << altura;
                }
                continue;
            }
            if (curvas.curva().segmentos().empty())
                continue;
            const Limites limites = curvas.curva().limites();
            const double altura = k * k * (limites.alturaMin + limites.alturaMax) / 2;
            const auto resposta = pontoPorAltura(curvas, altura);
            const auto* leitura = resposta ? std::get_if<Leitura>(&*resposta) : nullptr;
            if (!leitura) {
                if (falhas++ < 10)
                    ADD_FAILURE() << "row " << linha << " " << bomba.modelo << ": no flow for " << altura;
                continue;
            }
            const auto volta = pontoPorVazao(curvas, leitura->vazao);
            const auto* lida = volta ? std::get_if<Leitura>(&*volta) : nullptr;
            // The cubic and quartic forms search the samples, a twentieth of a flow division apart.
            const double tolerancia =
                bomba.equacao == Equacao::Cubica || bomba.equacao == Equacao::Quartica ? 0.01 * altura : 1e-6;
            if (!lida || std::abs(lida->altura - altura) > tolerancia)
                if (falhas++ < 10)
                    ADD_FAILURE() << "row " << linha << " " << bomba.modelo << ": the flow " << leitura->vazao
                                  << " does not give " << altura;
        }
    }
    EXPECT_EQ(falhas, 0);
}

} // namespace
} // namespace zirn
