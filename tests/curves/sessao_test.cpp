/*
 * Drives a SessaoCurvas through presses, drags, fine steps, typed values, a speed change and jet
 * pump depths, and checks the point, warning and charts it then holds. The session keeps a current
 * point with its origin, and its input calls return an Efeito that may carry messages, a beep or a
 * request to choose a depth. Order matters: a press sets the point, a drag adds the mark, a fine
 * step needs a point to start from, and a release clears the warning.
 */
#include "charts/desenhar.h"
#include "curves/sessao.h"

#include <gtest/gtest.h>

#include <map>

namespace zirn {
namespace {

/// H = 50 − 0.01 Q² from 2 to 14 m³/h: a flow axis from 1 to 15 in 14 divisions.
ModeloBomba bomba()
{
    ModeloBomba bomba{.tipo = "FAM01", .rotacao = "3500", .equacao = Equacao::Quadratica};
    // The limits are the curve's own end heads: 50 − 0.01 × 14² = 48.04 and 50 − 0.01 × 2² =
    // 49.96.
    bomba.limitesB1 = {2, 14, 48.04, 49.96};
    bomba.quadratica = {-0.01, 0, 50};
    bomba.npsh = {0, 0, 2};
    bomba.potenciaEixo = {0, 0, 0.1, 1};
    bomba.rendimento = {0, 0, 0, 5, 0};
    return bomba;
}

/// A picture of 9000 × 6000 twips puts the plot's left edge at 2970 twips, 5805 / 14 twips a division.
const QSizeF tela(9000, 6000);

TEST(Sessao, APressReadsTheCurvesAndADragAddsTheCross)
{
    SessaoCurvas sessao(bomba());
    ASSERT_EQ(sessao.curvas().escalas().vazao, (EscalaEixo{1, 15, 1, 14}));
    // 2000 twips from the plot's edge are 4.8234 drawn divisions; read with the slightly wider
    // division they are 4.8152, and the axis starts at 1, hence 5.8152 m³/h.
    sessao.pressionar(TipoGrafico::Potencia, 2970 + 2000, tela);
    ASSERT_TRUE(sessao.ponto());
    EXPECT_EQ(sessao.ponto()->origem, OrigemPonto::Sondado);
    EXPECT_NEAR(sessao.ponto()->leitura.vazao, 5.8152421675571855, 1e-12) << "divisions read 0.17 % wider";
    EXPECT_FALSE(sessao.grafico(TipoGrafico::Potencia, Idioma::Portugues).marca);

    sessao.arrastar(TipoGrafico::Potencia, 2970 + 2000, tela);
    const auto marca = sessao.grafico(TipoGrafico::Potencia, Idioma::Portugues).marca;
    ASSERT_TRUE(marca);
    EXPECT_EQ(marca->cor, QColor(255, 0, 255));
    // Both charts mark the same point, each with its own quantity: the power here, the head below.
    EXPECT_DOUBLE_EQ(*marca->valor, *sessao.ponto()->leitura.potencia);
    EXPECT_DOUBLE_EQ(*sessao.grafico(TipoGrafico::Altura, Idioma::Portugues).marca->valor,
                     sessao.ponto()->leitura.altura);
}

TEST(Sessao, AFineStepStartsFromTheLineOfThePointsFlow)
{
    SessaoCurvas sessao(bomba());
    EXPECT_TRUE(sessao.ajusteFino(1, 0.01, tela).mensagens.empty());
    EXPECT_FALSE(sessao.ponto()) << "no point, no step";
    sessao.pressionar(TipoGrafico::Altura, 2970 + 2000, tela);
    // The point's flow is drawn at 2970 + 4.81524 × 5805 / 14 = 4966.61 twips. A hundredth of that
    // position, 49.67 twips, is 0.11978 m³/h at the drawn division, which gives 5.93502.
    sessao.ajusteFino(1, 0.01, tela);
    ASSERT_TRUE(sessao.ponto());
    EXPECT_NEAR(sessao.ponto()->leitura.vazao, 5.9350224962095, 1e-12);
    EXPECT_NEAR(sessao.ponto()->leitura.altura, 49.647755079694875, 1e-12);
    EXPECT_EQ(sessao.ponto()->textos()[0], "5,935") << "three decimals from 3 m³/h up";
    EXPECT_EQ(sessao.ponto()->origem, OrigemPonto::Sondado);
}

TEST(Sessao, TypedPointsAreRedAndKeepTheirColourThroughFineSteps)
{
    SessaoCurvas sessao(bomba());
    // A head of zero passes without a message, while 30 m, below the curve's least head of 48.04
    // m, brings one.
    EXPECT_TRUE(sessao.confirmarAltura(0).mensagens.empty());
    const Efeito fora = sessao.confirmarAltura(30);
    ASSERT_EQ(fora.mensagens.size(), 1u);
    EXPECT_FALSE(sessao.ponto());
    sessao.confirmarVazao(10);
    ASSERT_TRUE(sessao.ponto());
    EXPECT_EQ(sessao.grafico(TipoGrafico::Altura, Idioma::Portugues).marca->cor, QColor(255, 0, 0));
    // The step is a ten-thousandth of the line's position, so the flow drops by only about 0.0016
    // m³/h.
    sessao.ajusteFino(-1, 0.0001, tela);
    EXPECT_EQ(sessao.ponto()->origem, OrigemPonto::Digitado);
    EXPECT_LT(sessao.ponto()->leitura.vazao, 10);
}

TEST(Sessao, LeavingTheRangeBeepsOnceClearsThePointAndKeepsTheLine)
{
    SessaoCurvas sessao(bomba());
    sessao.confirmarVazao(10);
    // 100 twips from the plot's edge read as about 1.24 m³/h, below the least flow of 2.
    const Efeito primeiro = sessao.arrastar(TipoGrafico::Altura, 2970 + 100, tela);
    EXPECT_TRUE(primeiro.bipe);
    ASSERT_TRUE(sessao.aviso());
    EXPECT_EQ(sessao.aviso()->minimo, 2);
    EXPECT_FALSE(sessao.ponto());
    const auto marca = sessao.grafico(TipoGrafico::Altura, Idioma::Portugues).marca;
    ASSERT_TRUE(marca);
    EXPECT_FALSE(marca->valor);
    // The position is still outside, at about 1.22 m³/h, and the warning already stands, so there
    // is no second beep.
    EXPECT_FALSE(sessao.arrastar(TipoGrafico::Altura, 2970 + 90, tela).bipe);
    sessao.soltar();
    EXPECT_FALSE(sessao.aviso());
    // The release ended the warning, so the very same position beeps again.
    EXPECT_TRUE(sessao.arrastar(TipoGrafico::Altura, 2970 + 90, tela).bipe);
}

TEST(Sessao, AnotherSpeedRescalesAndClearsThePoint)
{
    SessaoCurvas sessao(bomba());
    sessao.confirmarVazao(10);
    sessao.setRotacao(1750);
    EXPECT_FALSE(sessao.ponto());
    EXPECT_EQ(sessao.curvas().k(), 0.5);
    EXPECT_EQ(sessao.curvas().d(), 1) << "the row gives no impeller range";
    // Half the speed cuts the range to 1 to 7 m³/h, so 7.5 is refused although the standard range
    // holds it.
    ASSERT_TRUE(std::holds_alternative<ForaDaFaixa>(*pontoPorVazao(sessao.curvas(), 7.5)));
}

TEST(Sessao, AJetPumpWithEveryDepthAsksForOne)
{
    ModeloBomba jato{.tipo = "FAM03", .rotacao = "3450"};
    for (auto& injetor : jato.injetor)
        injetor = {{1, 6, 10, 40}, {0, 0, -1, 40}};
    SessaoCurvas sessao(jato);
    sessao.setProfundidades({.todas = true});
    // With every depth drawn no single curve can answer for the position, so the press asks for a
    // depth.
    EXPECT_TRUE(sessao.pressionar(TipoGrafico::Altura, 5000, tela).escolherProfundidade);
    EXPECT_FALSE(sessao.arrastar(TipoGrafico::Altura, 5100, tela).escolherProfundidade) << "once per press";
    EXPECT_EQ(sessao.grafico(TipoGrafico::Altura, Idioma::Portugues).series.size(), 5u);
    EXPECT_TRUE(sessao.pressionar(TipoGrafico::Npsh, 5000, tela).mensagens.empty());
    EXPECT_FALSE(sessao.ponto()) << "a jet pump has no NPSH chart";

    Profundidades seis;
    // Index 2 is the 6 m depth.
    seis.marcadas[2] = true;
    sessao.setProfundidades(seis);
    sessao.confirmarVazao(3);
    ASSERT_TRUE(sessao.ponto());
    EXPECT_DOUBLE_EQ(sessao.ponto()->leitura.altura, 37);
    // Unticking the depths leaves the typed point in place, and the drag that follows moves no
    // reading. A drag out of range is different: it clears the point.
    sessao.setProfundidades({});
    sessao.arrastar(TipoGrafico::Altura, 6000, tela);
    const auto marca = sessao.grafico(TipoGrafico::Altura, Idioma::Portugues).marca;
    ASSERT_TRUE(marca);
    EXPECT_FALSE(marca->valor) << "no depth read there, so no horizontal line of the old point";
    EXPECT_DOUBLE_EQ(sessao.ponto()->leitura.vazao, 3);
}

} // namespace
} // namespace zirn

namespace zirn {
namespace {

TEST(Sessao, EachDepthsLabelKeepsItsPlaceAboveTheHeadChart)
{
    ModeloBomba jato{.tipo = "FAM03", .rotacao = "3450"};
    for (auto& injetor : jato.injetor)
        injetor = {{1, 6, 10, 40}, {0, 0, -1, 40}};
    SessaoCurvas sessao(jato);
    Profundidades quatroEDez;
    // Indexes 1 and 4 are the 4 m and 10 m depths. With the ones between left out, a label placed
    // by its turn among the drawn depths would land elsewhere.
    quatroEDez.marcadas[1] = true;
    quatroEDez.marcadas[4] = true;
    sessao.setProfundidades(quatroEDez);
    const QSizeF tamanho(13500, 7500);
    const Desenho desenho = desenharTela(sessao.grafico(TipoGrafico::Altura, Idioma::Portugues), tamanho);
    const double x1 = areaGraficoTela(tamanho).left();
    // Keyed by text, so the comparison does not depend on the order in which the labels are drawn.
    std::map<QString, QPointF> rotulos;
    for (const Rotulo& rotulo : desenho.rotulos)
        if (rotulo.texto.startsWith("(Sub"))
            rotulos[rotulo.texto] = rotulo.ancora;
    EXPECT_EQ(rotulos,
              (std::map<QString, QPointF>{{"(Sub 4m)", {x1 + 1750, 50}}, {"(Sub 10m)", {x1 + 4600, 50}}}));
}

TEST(Sessao, APrintedJetPumpDrawsEveryDepthWithinItsRangeAtTheCurrentSpeed)
{
    ModeloBomba jato{.tipo = "FAM03", .rotacao = "3450"};
    // H = 40 − 2z − Q runs from 39 − 2z at 1 m³/h to 34 − 2z at 6, so the limits match the curve's
    // ends exactly.
    for (std::size_t z = 0; z < jato.injetor.size(); ++z)
        jato.injetor[z] = {{1, 6, 34 - 2.0 * z, 39 - 2.0 * z}, {0, 0, -1, 40 - 2.0 * z}};
    SessaoCurvas sessao(jato);
    sessao.setRotacao(2070); // 60 %
    const Grafico grafico = sessao.graficoPapel(TipoGrafico::Altura);
    ASSERT_EQ(grafico.series.size(), 5u) << "whatever the depth boxes say";
    // The band must shrink with the curve. At 60 % the first depth's head tops out at 0.36 × 39 =
    // 14.04 m, so an unscaled least head of 34 m would shut the whole curve out.
    EXPECT_DOUBLE_EQ(grafico.series[0].faixa->vazaoMax, 0.6 * 6);
    EXPECT_DOUBLE_EQ(grafico.series[0].faixa->valorMin, 0.36 * 34);
    const Desenho desenho = desenharPapel(grafico, QRectF(QPointF(1000, 2150), QPointF(11600, 6880)));
    // The curve colours are numbered from 1 where injetor counts from 0. A stroke of width 8 in a
    // depth's colour shows that its curve was really drawn.
    for (int z = 1; z <= 5; ++z)
        EXPECT_TRUE(std::ranges::any_of(
            desenho.tracos, [&](const Traco& t) { return t.largura == 8 && t.cor == corCurva(z); }))
            << "depth " << z;
}

} // namespace
} // namespace zirn
