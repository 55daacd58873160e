/*
 * Checks how a pump's head, NPSH, power and efficiency polynomials become sampled points, axis
 * scales and single readings, against figures worked out by hand. A ModeloBomba is wrapped in a
 * CurvasBomba, which may be rescaled to another speed and is then asked for a reading by head or
 * by flow. For an ordinary pump the answer is an optional variant, a Leitura or a ForaDaFaixa, so
 * std::get doubles as an assertion: the wrong alternative throws and fails the test. Jet pumps
 * hold one cubic per depth instead, and their queries take the ticked depths as a Profundidades.
 */
#include "curves/curvas_bomba.h"
#include "curves/ponto.h"

#include "support/sample_data.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zirn {
namespace {

/// H = 50 − 0.01 Q² from 2 to 14 m³/h, with NPSH, power and efficiency curves.
ModeloBomba quadratica(double vazaoMin = 2, double vazaoMax = 14)
{
    ModeloBomba bomba{.tipo = "FAM01", .rotacao = "3500", .equacao = Equacao::Quadratica};
    // The order is least flow, greatest flow, least head, greatest head. The head falls as the
    // flow rises, so vazaoMax gives the least head: the defaults give 48.04 to 49.96 m.
    bomba.limitesB1 = {vazaoMin, vazaoMax, 50 - 0.01 * vazaoMax * vazaoMax, 50 - 0.01 * vazaoMin * vazaoMin};
    // Coefficients run from the highest power down to the constant: the NPSH below is 0.01 Q² + 1,
    // the power 0.1 Q + 1 and the efficiency 5 Q.
    bomba.quadratica = {-0.01, 0, 50};
    bomba.npsh = {0.01, 0, 1};
    bomba.potenciaEixo = {0, 0, 0.1, 1};
    bomba.rendimento = {0, 0, 0, 5, 0};
    return bomba;
}

TEST(Amostragem, TwentySamplesPerStepClampedIntoTheCurvesRange)
{
    const CurvasBomba curvas(quadratica(5, 33));
    // The axis takes 15 divisions of 2 around the range 5 to 33, and a twentieth of a division is
    // the sampling step of 0.1.
    EXPECT_EQ(curvas.escalas().vazao, (EscalaEixo{4, 34, 2, 15}));
    const auto pontos = curvas.pontos();
    ASSERT_EQ(pontos.size(), 310u) << "4 to 35 in steps of 0.1, by repeated addition";
    EXPECT_EQ(pontos.front().vazao, 5);
    // Samples 0 to 9, at 4.0 to 4.9 on the axis, are moved up to 5; sample 10 is the one whose own
    // place is 5.
    EXPECT_EQ(pontos[10].vazao, 5) << "clamped samples pile up at the ends";
    EXPECT_EQ(pontos.back().vazao, 33);
    // Head and NPSH belong to the clamped flow of 33, not to the axis position past 34 that the
    // last sample came from.
    EXPECT_DOUBLE_EQ(pontos.back().altura, 50 - 0.01 * 33 * 33);
    EXPECT_DOUBLE_EQ(pontos.back().npsh, 0.01 * 33 * 33 + 1);
}

TEST(Amostragem, EndsPastTheAxisOrAtNineHundredPoints)
{
    EXPECT_EQ(CurvasBomba(quadratica(0, 31)).pontos().size(), 330u)
        << "the last at 32.9, as 33 + a rounding step";
    // A range 0.08 wide runs into the cap on points. The last point must still lie at the range's
    // end, or the curve would stop short of 0.58.
    const CurvasBomba estreita(quadratica(0.5, 0.58));
    ASSERT_EQ(estreita.pontos().size(), maxPontosCurva);
    EXPECT_EQ(estreita.pontos().back().vazao, 0.58);
}

TEST(Amostragem, ThreeSegmentsGiveTheLaterSegmentOnASharedFlow)
{
    ModeloBomba bomba{.tipo = "FAM01", .equacao = Equacao::TresSegmentos};
    // Each segment is level, at 45, 35 and 25 m, so the head read tells which segment answered. A
    // flow of 10 belongs to both the first and the second.
    bomba.segmentos = {
        {{{0, 10, 40, 45}, {0, 0, 45}}, {{10, 20, 30, 40}, {0, 0, 35}}, {{20, 30, 20, 30}, {0, 0, 25}}}};
    const CurvasBomba curvas(bomba);
    EXPECT_EQ(curvas.escalas().altura, escalarEixo(20, 45, 16)) << "from the last segment's least head";
    for (const PontoCurva& ponto : curvas.pontos()) {
        if (ponto.vazao == 10) {
            EXPECT_EQ(ponto.altura, 35);
        }
    }
    // The single reading must follow the same rule as the samples, or a probe at 10 m³/h would
    // show 45 m where the curve is drawn at 35 m.
    const auto leitura = std::get<Leitura>(*pontoPorVazao(curvas, 10));
    EXPECT_EQ(leitura.altura, 35);
}

TEST(Reescala, FlowsByKdHeadsByItsSquarePowerByItsCube)
{
    CurvasBomba curvas(quadratica());
    curvas.reescalar(0.5, 1);
    for (std::size_t i = 0; i < curvas.pontos().size(); ++i) {
        const PontoCurva& ponto = curvas.pontos()[i];
        // pontosPadrao still holds the points as they were before the rescale, matched index by
        // index with pontos.
        const PontoCurva& padrao = curvas.pontosPadrao()[i];
        EXPECT_DOUBLE_EQ(ponto.vazao, padrao.vazao / 2);
        EXPECT_DOUBLE_EQ(ponto.altura, padrao.altura / 4);
        EXPECT_DOUBLE_EQ(ponto.potencia, padrao.potencia / 8);
        EXPECT_EQ(ponto.npsh, padrao.npsh);
        EXPECT_EQ(ponto.rendimento, padrao.rendimento);
    }
    // The axis is worked out afresh for the rescaled range, 0.5 × 2 to 0.5 × 14.
    EXPECT_EQ(curvas.escalas().vazao, escalarEixo(1, 7, 16));
    const FaixaRotacao faixa = faixaRotacao(3500);
    // The three speeds are 50 %, 120 % and 80 % of the standard 3500 rpm.
    EXPECT_EQ(faixa.minimo, 1750);
    EXPECT_EQ(faixa.maximo, 4200);
    EXPECT_EQ(faixa.alerta, 2800);
}

TEST(Reescala, AJetPumpRescalesEveryDepth)
{
    ModeloBomba bomba{.tipo = "FAM03"};
    // H = 40 − 2z − Q, so each further index lies 2 m lower.
    for (std::size_t z = 0; z < bomba.injetor.size(); ++z)
        bomba.injetor[z] = {{1, 6, 10, 40}, {0, 0, -1, 40 - 2.0 * z}};
    CurvasBomba curvas(bomba);
    EXPECT_FALSE(curvas.temNpsh());
    EXPECT_TRUE(curvas.pontos().empty());
    curvas.reescalar(0.8, 1);
    EXPECT_DOUBLE_EQ(curvas.injetor(4).back().x(), 0.8 * 6);
    // Index 4 ends at 6 m³/h and 26 m; at 0.8 of the speed that becomes 4.8 m³/h and 0.64 × 26 =
    // 16.64 m. It is the last depth, so a rescale that missed some of them would show here.
    EXPECT_DOUBLE_EQ(curvas.injetor(4).back().y(), 0.64 * (32 - 6));
}

TEST(PontoPorAltura, QuadraticRootOnTheFallingBranch)
{
    CurvasBomba curvas(quadratica(0, 60));
    // 50 − 0.01 Q² = 41 gives Q² = 900, and the positive root, 30, is the flow.
    const auto leitura = std::get<Leitura>(*pontoPorAltura(curvas, 41));
    EXPECT_DOUBLE_EQ(leitura.vazao, 30);
    const auto textos = textosLeitura(leitura);
    EXPECT_EQ(textos[0], "30");
    EXPECT_EQ(textos[1], "132,09");
    EXPECT_EQ(textos[6], "10,00");
    curvas.reescalar(1.1, 1);
    // Taken back to the standard speed, 49.61 / 1.21 = 41 m, which gives 30 m³/h, and 30 × 1.1 =
    // 33.
    EXPECT_NEAR(std::get<Leitura>(*pontoPorAltura(curvas, 49.61)).vazao, 33, 1e-9);
}

/// Each read-out in its own unit, by hand: 23,47 m³/h × 4,403 = 103,338 gal/min; 41,386 m × 3,281 = 135,787
/// ft, × 1,42248 = 58,871 PSI (58,851 with the pressures' shorter 1,422), × 0,1 = 4,139 kgf/cm²; the NPSH's
/// 23,127 m the same, 75,880 ft, 32,898 PSI (32,887 with 1,422), 2,313 kgf/cm²; 7,4125 cv × 0,736 = 5,4556
/// kW. Halves go up: 7,4125 cv and 68,735 %.
TEST(TextosLeitura, EveryReadoutTakesItsOwnUnitsFactor)
{
    const Leitura leitura{
        .vazao = 23.47, .altura = 41.386, .npsh = 23.127, .potencia = 7.4125, .rendimento = 68.735};
    // The places are fixed: 0 and 1 the flow, 2 to 5 the head, 6 to 9 the NPSH, 10 and 11 the
    // power, 12 the efficiency. Other tests here index into this order.
    EXPECT_EQ(textosLeitura(leitura),
              (std::array<QString, 13>{"23,47", "103,34", "41,39", "135,79", "58,87", "4,14", "23,13",
                                       "75,88", "32,90", "2,31", "7,413", "5,456", "68,74"}));
    // NPSH, power and efficiency are optional. Left unset they give empty texts, not zeros.
    const Leitura semCurvas{.vazao = 23.47, .altura = 41.386};
    const auto textos = textosLeitura(semCurvas);
    for (std::size_t i = 6; i < textos.size(); ++i)
        EXPECT_TRUE(textos[i].isEmpty()) << i;
}

TEST(PontoPorAltura, ALevelCurveIsSolvedAsALineAndAnUnreachableHeadRefused)
{
    ModeloBomba bomba = quadratica();
    // With no Q² term the quadratic formula would divide by zero; the line −2 Q + 50 = 30 gives Q
    // = 10.
    bomba.quadratica = {0, -2, 50};
    bomba.limitesB1 = {2, 14, 10, 50};
    EXPECT_DOUBLE_EQ(std::get<Leitura>(*pontoPorAltura(CurvasBomba(bomba), 30)).vazao, 10);
    bomba.quadratica = {-0.01, 0, 50};
    bomba.limitesB1 = {2, 14, 10, 60}; // the catalogue's head range reaches above the curve's top
    // 55 m passes the head limits, yet 50 − 0.01 Q² = 55 would need Q² = −500. With no real root
    // the answer must be a refusal, not a reading.
    const auto fora = std::get<ForaDaFaixa>(*pontoPorAltura(CurvasBomba(bomba), 55));
    EXPECT_EQ(fora.grandeza, ForaDaFaixa::Grandeza::Altura);
}

TEST(PontoPorAltura, ThreeSegmentsTakeTheLowerFlowSegmentOnASharedHead)
{
    ModeloBomba bomba{.tipo = "FAM01", .equacao = Equacao::TresSegmentos};
    bomba.segmentos = {
        {{{0, 5, 30, 45}, {0, -3, 45}}, {{5, 10, 20, 30}, {0, -2, 40}}, {{10, 20, 10, 20}, {0, -1, 30}}}};
    const CurvasBomba curvas(bomba);
    EXPECT_DOUBLE_EQ(std::get<Leitura>(*pontoPorAltura(curvas, 20)).vazao, 10) << "B's, not C's";
    EXPECT_DOUBLE_EQ(std::get<Leitura>(*pontoPorAltura(curvas, 30)).vazao, 5) << "A's";
    // The range quoted joins the last segment's least head to the first segment's greatest.
    const auto fora = std::get<ForaDaFaixa>(*pontoPorAltura(curvas, 9));
    EXPECT_EQ(fora.minimo, 10);
    EXPECT_EQ(fora.maximo, 45);
}

TEST(PontoPorAltura, CubicsSearchTheSampledCurve)
{
    ModeloBomba bomba{.tipo = "FAM01", .equacao = Equacao::Cubica};
    bomba.limitesB1 = {10, 14, 35, 40};
    bomba.cubica = {0, -0.125, 1.75, 35}; // 40, 38 and 35 m at 10, 12 and 14 m³/h
    // The expected flow at 37 m is the midpoint of the two bracketing samples, (12.725 + 12.75) /
    // 2 = 12.7375. Interpolating between them would give about 12.7446, so the tight tolerance
    // tells the two methods apart.
    const CurvasBomba curvas(bomba);
    // The samples bracketing 37 m lie at 12.725 and 12.75; the curve meets it at 12.7446.
    EXPECT_NEAR(std::get<Leitura>(*pontoPorAltura(curvas, 37)).vazao, 12.7375, 1e-9);
    EXPECT_EQ(std::get<Leitura>(*pontoPorAltura(curvas, 40)).vazao, 10);
}

TEST(PontoPorAltura, TheQuotedLimitsGiveTheCurvesEndsThoughTheCatalogueRoundsThem)
{
    // The curve's end heads are 39.9964 and 35.0036 m; the catalogue gives them to the centimetre.
    ModeloBomba bomba{.tipo = "FAM01", .rotacao = "3500", .equacao = Equacao::Cubica};
    bomba.limitesB1 = {10, 14, 35, 40};
    bomba.cubica = {0, 0, -1.2482, 52.4784};
    // Gives the flow alone; a refusal throws out of std::get and fails the test.
    const auto vazao = [](const CurvasBomba& curvas, double altura) {
        return std::get<Leitura>(*pontoPorAltura(curvas, altura)).vazao;
    };
    CurvasBomba curvas(bomba);
    // 40 m lies above the curve's own top of 39.9964 m, so a strict search would find no crossing.
    // A gap this small is taken as the curve's end.
    EXPECT_EQ(vazao(curvas, 40), 10);
    EXPECT_EQ(vazao(curvas, 35), 14);
    curvas.reescalar(0.9, 1);
    EXPECT_DOUBLE_EQ(vazao(curvas, 32.4), 9) << "0.81 × 40, as the message quotes it";
    EXPECT_DOUBLE_EQ(vazao(curvas, 28.35), 12.6);

    bomba.limitesB1.alturaMax = 40.5; // beyond the curve's top by more than the rounding
    EXPECT_TRUE(std::holds_alternative<ForaDaFaixa>(*pontoPorAltura(CurvasBomba(bomba), 40.5)));

    ModeloBomba jato{.tipo = "FAM17", .rotacao = "3450"};
    for (auto& injetor : jato.injetor)
        injetor = {{1, 6, 34, 39}, {0, 0, -1, 39.9964}}; // 38.9964 m at 1 m³/h
    Profundidades dois;
    dois.marcadas[0] = true;
    // The jet pump's query has the same allowance: 39 m against a top of 38.9964 m gives the end
    // flow.
    const RespostaInjetor resposta = pontoPorAlturaInjetor(CurvasBomba(jato), 39, dois);
    ASSERT_TRUE(resposta.leitura);
    EXPECT_EQ(resposta.leitura->vazao, 1);
}

TEST(PontoPorVazao, RangeAtTheCurrentSpeedAndItsMessage)
{
    CurvasBomba curvas(quadratica());
    // At 0.8 of the speed the range 2 to 14 m³/h becomes 1.6 to 11.2, so 12 is refused although
    // the standard range holds it.
    curvas.reescalar(0.8, 1);
    const auto fora = std::get<ForaDaFaixa>(*pontoPorVazao(curvas, 12));
    EXPECT_EQ(
        fora.mensagem(Idioma::Portugues),
        "O Valor da Vazão está fora da faixa de operação para o modelo selecionado. O valor permitido está "
        "entre 1,6 e 11,2 m3/h (7,04 e 49,31 gal/min).");
    EXPECT_EQ(fora.titulo(Idioma::Espanhol), "Aviso caudal fuera del rango de operación");
    EXPECT_EQ(fora.aviso(Idioma::Espanhol), " El caudal está fuera del rango de operación. El rango está "
                                            "entre 1,6 y 11,2 m3/h (7,04 y 49,31 gal/min).");
    // 11.2 / 0.8 is 14 m³/h at the standard speed; the head and power found there are scaled by
    // 0.8² and 0.8³.
    const auto leitura = std::get<Leitura>(*pontoPorVazao(curvas, 11.2));
    EXPECT_DOUBLE_EQ(leitura.altura, 0.64 * (50 - 0.01 * 14 * 14));
    EXPECT_DOUBLE_EQ(*leitura.potencia, 0.512 * (0.1 * 14 + 1));
    EXPECT_DOUBLE_EQ(*leitura.npsh, 0.01 * 14 * 14 + 1) << "not rescaled";
    EXPECT_TRUE(std::holds_alternative<Leitura>(*pontoPorVazao(curvas, 11.2004))) << "the quoted end is in";
}

TEST(PontoPorVazao, TheHeadMessageQuotesEveryUnit)
{
    // The PSI figures come from the longer factor: 10 × 1.42248 = 14.2248, shown as 14,225, where
    // 1.422 would give 14,22.
    const ForaDaFaixa fora{ForaDaFaixa::Grandeza::Altura, 10, 40};
    EXPECT_EQ(
        fora.mensagem(Idioma::Portugues),
        "O Valor da Altura está fora da faixa de operação para o modelo selecionado. O valor permitido está "
        "entre 10 e 40 m c.a. <=> (32,81 e 131,24 ft) <=> (14,225 e 56,899 PSI) <=> (1 e 4 kgf/cm²).");
    EXPECT_EQ(fora.titulo(Idioma::Espanhol), "Aviso");
}

/// The sample's CM 05-100 of 0,75 cv at 60 Hz, by hand at 5,8301 m³/h (Q² = 33,990066):
/// head −0,2350617 × 33,990066 + 21,76 = 13,7702 m, × 3,281 = 45,180 ft, × 1,42248 = 19,588 PSI, × 0,1 =
/// 1,377 kgf/cm²; NPSH 0,0506405 × 33,990066 − 0,0759608 × 5,8301 + 1,0254701 = 2,303885 m, × 3,281 =
/// 7,5590 ft, × 1,42248 = 3,2772 PSI, × 0,1 = 0,2304 kgf/cm² (the 2,30 m shown would give 7,55 ft and
/// 3,27 PSI); power −0,000325841 × 198,16 + 0,0659828 × 5,8301 + 0,2276407 = 0,54776 cv, × 0,736 =
/// 0,40315 kW; efficiency 54,286 %; flow × 4,403 = 25,670 gal/min.
TEST(PontoPorVazao, EveryUnitOfAProbeConvertsTheUnroundedFigure)
{
    const auto& bombas = test::sampleCatalogue().bombas;
    const auto bomba = std::ranges::find_if(bombas, [](const ModeloBomba& b) {
        return b.modelo == "CM 05-100" && b.textoPotencia == "0.75" && b.frequenciaHz == 60;
    });
    // Stops the test if the row is missing, since the iterator is dereferenced next.
    ASSERT_NE(bomba, bombas.end());
    const CurvasBomba curvas(*bomba);
    // The depths matter to jet pumps; this pump gives a reading with none ticked.
    const Profundidades nenhuma;
    const auto sonda = std::get<Leitura>(*valoresNaVazao(curvas, 5.8301, nenhuma));
    EXPECT_EQ(textosLeitura(sonda),
              (std::array<QString, 13>{"5,83", "25,67", "13,77", "45,18", "19,59", "1,38", "2,30", "7,56",
                                       "3,28", "0,23", "0,548", "0,403", "54,29"}));

    // 2,346 m: 7,697 ft and 3,3371 PSI, not the 7,71 ft of 2,35 m.
    ModeloBomba constante = quadratica();
    constante.npsh = {0, 0, 2.346};
    const auto leitura = std::get<Leitura>(*valoresNaVazao(CurvasBomba(constante), 5, nenhuma));
    EXPECT_EQ(textosLeitura(leitura)[6], "2,35");
    EXPECT_EQ(textosLeitura(leitura)[7], "7,70");
    EXPECT_EQ(textosLeitura(leitura)[8], "3,34");
}

TEST(PontoPorVazao, AGapBetweenSegmentsIsOutOfRange)
{
    ModeloBomba bomba{.tipo = "FAM01", .equacao = Equacao::TresSegmentos};
    bomba.segmentos = {
        {{{0, 5, 30, 45}, {0, -3, 45}}, {{6, 10, 20, 30}, {0, -2, 40}}, {{10, 20, 10, 20}, {0, -1, 30}}}};
    // 5.5 lies within the overall 0 to 20 m³/h but between the first segment's end at 5 and the
    // second's start at 6, so passing the outer limits is not enough.
    EXPECT_TRUE(std::holds_alternative<ForaDaFaixa>(*pontoPorVazao(CurvasBomba(bomba), 5.5)));
}

/// Every depth: H = −0.2 Q³ − Q² − 2 Q + 40 − 2z from 1 to 6 m³/h.
ModeloBomba injetora()
{
    ModeloBomba bomba{.tipo = "FAM17", .rotacao = "3450"};
    // The least flow climbs with the index, from 1 at index 0 to 5 at index 4, so one flow can
    // suit a shallow depth and not a deep one.
    for (std::size_t z = 0; z < bomba.injetor.size(); ++z)
        bomba.injetor[z] = {{1 + double(z), 6, 5, 40}, {-0.2, -1, -2, 40 - 2.0 * z}};
    return bomba;
}

TEST(Injetor, TheHeadIsSolvedOnTheFullCubic)
{
    Profundidades profundidades;
    profundidades.marcadas[0] = true;
    // At 3 m³/h the head is −0.2 × 27 − 9 − 6 + 40 = 19.6 m. Without the Q³ term the same head
    // would give about 3.63 m³/h.
    const RespostaInjetor resposta = pontoPorAlturaInjetor(CurvasBomba(injetora()), 19.6, profundidades);
    ASSERT_TRUE(resposta.leitura);
    EXPECT_NEAR(resposta.leitura->vazao, 3, 1e-9);
    EXPECT_FALSE(resposta.leitura->npsh);
    EXPECT_TRUE(resposta.recusas.empty());
}

TEST(Injetor, EachDepthOutOfRangeIsRefusedAndTheLastInRangeStands)
{
    Profundidades profundidades;
    profundidades.marcadas[0] = profundidades.marcadas[4] = true;
    const CurvasBomba curvas(injetora());
    // A refusal at one depth does not stop the others: index 4 goes into recusas while index 0
    // still gives its reading, 30.4 m.
    const RespostaInjetor resposta = pontoPorVazaoInjetor(curvas, 2, profundidades);
    ASSERT_EQ(resposta.recusas.size(), 1u) << "2 m³/h is below the 10 m depth's range";
    EXPECT_EQ(resposta.recusas[0].minimo, 5);
    ASSERT_TRUE(resposta.leitura);
    EXPECT_DOUBLE_EQ(resposta.leitura->altura, -0.2 * 8 - 4 - 4 + 40);
    // The probe: the deepest chosen depth alone decides.
    const auto sonda = valoresNaVazao(curvas, 5.5, profundidades);
    EXPECT_DOUBLE_EQ(std::get<Leitura>(*sonda).altura, -0.2 * 166.375 - 30.25 - 11 + 32);
    // 2 m³/h suits index 0, but index 4 is the deepest ticked and starts at 5; the shallower depth
    // is not tried in its place.
    EXPECT_TRUE(std::holds_alternative<ForaDaFaixa>(*valoresNaVazao(curvas, 2, profundidades)));
    // With no depth ticked the optional itself is empty, which is distinct from a refusal.
    EXPECT_FALSE(valoresNaVazao(curvas, 2, {}));
}

} // namespace
} // namespace zirn
