/*
 * Pins down how corrigirCampo replaces a field that breaks its limit, and which solids range
 * applies to a set of inputs. A test fills an Entradas, names one field, and lets the call change
 * the same object in place; the returned optional is set when the change must be reported. Since
 * state stays in the object, expectations read it after the call, and later steps of a test build
 * on the earlier ones. Limits are checked as metres and as the figures shown in feet or PSI, where
 * rounding decides which side a value falls on.
 */
#include "selection/correcoes.h"

#include "base/numbers.h"

#include <gtest/gtest.h>

namespace zirn::selecao {
namespace {

// One row of the table: antes fills fresh inputs, campo names the field to correct, and valor
// reads back what esperado is compared with. The value read may belong to another field than
// campo, as when a height lengthens a pipe.
struct Caso {
    const char* nome;
    std::string_view campo;
    // May do nothing: the "well diameter" row leaves the inputs as constructed and still expects a
    // reported change to 101.6.
    std::function<void(Entradas&)> antes;
    std::function<double(const Entradas&)> valor;
    double esperado;
    // True when a correction is returned. Lengthening a pipe changes the inputs but expects false
    // here, so a changed value alone does not imply a report.
    bool avisa;
};

TEST(Correcoes, ReplaceValuesBeyondTheirLimits)
{
    // Reads the head as the selection takes it, to 0.1 m, while digitada below reads the stored
    // field. With 2.345 typed, this gives 2.3 and the field keeps 2.345.
    const auto succao = [](const Entradas& e) { return e.succaoManometrica(); };
    const auto digitada = [](const Entradas& e) { return e.alturaManometricaSuccao; };
    // The limit for clean suction height excludes 8 itself: 7.999 stands, but 8 becomes 7.9 and
    // not the nearest value below 8.
    const auto alturaS = [](const Entradas& e) { return e.alturaSuccao; };
    const Caso casos[]{
        {"8 m of suction head stay", "A_M_S", [](Entradas& e) { e.alturaManometricaSuccao = 8; }, succao, 8,
         false},
        {"8.04 m round to 8.0", "A_M_S", [](Entradas& e) { e.alturaManometricaSuccao = 8.04; }, succao, 8,
         false},
        {"8.06 m round to 8.1, above 8", "A_M_S", [](Entradas& e) { e.alturaManometricaSuccao = 8.06; },
         succao, 8, true},
        {"a suction head keeps the decimals typed", "A_M_S",
         [](Entradas& e) { e.alturaManometricaSuccao = 2.345; }, digitada, 2.345, false},
        {"and is taken at 0.1 m", "A_M_S", [](Entradas& e) { e.alturaManometricaSuccao = 2.345; }, succao,
         2.3, false},
        {"26.5 ft become the 8 m shown as 26.25 ft", "A_M_S",
         [](Entradas& e) {
             e.unidades.altura = UnidadeAltura::Pes;
             // 26.5 / 3.281 is about 8.077 m. The 8 m limit is 26.248 ft, shown as 26.25, so the
             // field receives 26.25 / 3.281, about 8.0006 m.
             e.alturaManometricaSuccao = 26.5 / 3.281;
         },
         digitada, 26.25 / 3.281, true},
        {"26.4 ft are 8.05 m, above 8", "A_M_S",
         [](Entradas& e) {
             e.unidades.altura = UnidadeAltura::Pes;
             // About 8.046 m, which would pass as 8.0 if rounded to 0.1 m as in the metre rows. In
             // feet it is the displayed limit of 26.25 that counts, so 26.4 is replaced.
             e.alturaManometricaSuccao = 26.4 / 3.281;
         },
         digitada, 26.25 / 3.281, true},
        {"26.2481 ft lie below the 26.25 ft that the limit names", "A_M_S",
         [](Entradas& e) {
             e.unidades.altura = UnidadeAltura::Pes;
             // Slightly more than 8 m, since 8 m is 26.248 ft, yet accepted because the user sees
             // 26.25 ft as the limit.
             e.alturaManometricaSuccao = 26.2481 / 3.281;
         },
         digitada, 26.2481 / 3.281, false},
        {"a leachate head of 10 ft is 3.048 m, above 3", "A_M_S",
         [](Entradas& e) {
             e.unidades.altura = UnidadeAltura::Pes;
             e.tipoAgua = aguaChorume;
             // Here the displayed limit rounds down: 3 m is 9.843 ft, shown as 9.84, so the value
             // put in place is a little under 3 m.
             e.alturaManometricaSuccao = 10 / 3.281;
         },
         digitada, 9.84 / 3.281, true},
        {"and 4.27 PSI, 3.0018 m, are its limit as shown", "A_M_S",
         [](Entradas& e) {
             e.unidades.altura = UnidadeAltura::PSI;
             e.tipoAgua = aguaChorume;
             // 3 m is 4.26744 PSI, shown as 4.27. Typing the very figure shown must not trigger a
             // correction, though it is slightly over 3 m.
             e.alturaManometricaSuccao = 4.27 / 1.42248;
         },
         digitada, 4.27 / 1.42248, false},
        {"leachate suction head", "A_M_S",
         [](Entradas& e) {
             e.tipoAgua = aguaChorume;
             e.alturaManometricaSuccao = 3.5;
         },
         succao, 3, true},
        {"total below the suction head", "A_M_T",
         [](Entradas& e) {
             e.alturaManometricaSuccao = 4;
             e.alturaManometricaTotal = 3;
         },
         [](const Entradas& e) { return e.alturaManometricaTotal; }, 4, true},
        {"8 m of suction height", "AlturaS", [](Entradas& e) { e.alturaSuccao = 8; }, alturaS, 7.9, true},
        {"leachate suction height", "AlturaS",
         [](Entradas& e) {
             e.tipoAgua = aguaChorume;
             e.alturaSuccao = 3.5;
         },
         alturaS, 3, true},
        {"a pump below the water lengthens its suction", "AlturaS",
         [](Entradas& e) {
             // The pipe must be at least as long as the height's absolute value, so 3 m grows to 5
             // m while the height stays negative.
             e.alturaSuccao = -5;
             e.succao.comprimento = 3;
         },
         [](const Entradas& e) { return e.succao.comprimento; }, 5, false},
        // The length field shows at most 99999 in its unit: a deeper pump lengthens its suction that far.
        {"a pump far below the water lengthens its suction to what the field shows", "AlturaS",
         [](Entradas& e) {
             e.alturaSuccao = -203669706;
             e.succao.comprimento = 99999;
         },
         [](const Entradas& e) { return e.succao.comprimento; }, 99999, false},
        {"and so in feet", "AlturaS",
         [](Entradas& e) {
             e.unidades.altura = UnidadeAltura::Pes;
             // 40000 m is 131240 ft, so the cap of 99999 applies to the figure in feet, not to the
             // metres stored.
             e.alturaSuccao = -40000;
         },
         [](const Entradas& e) { return e.succao.comprimento * 3.281; }, 99999, false},
        // The length follows the height as typed, not as the selection takes it at 0.001 m (0,914 m).
        {"3 ft of suction height lengthen the pipe to 3 ft", "AlturaS",
         [](Entradas& e) {
             e.unidades.altura = UnidadeAltura::Pes;
             // 3 / 3.281 is about 0.91436 m. A length taken from 0.914 m would read back as 2.9988
             // ft instead of 3.
             e.alturaSuccao = 3 / 3.281;
         },
         [](const Entradas& e) { return e.succao.comprimento * 3.281; }, 3, false},
        {"the discharge height lengthens stretch 1", "AlturaRecalque1",
         [](Entradas& e) {
             e.alturaRecalque = 30;
             // Only the first stretch takes up the difference: 30 less the other two of 5 each
             // leaves 20, so it grows from 10.
             e.recalque[0].comprimento = 10;
             e.recalque[1].comprimento = 5;
             e.recalque[2].comprimento = 5;
         },
         [](const Entradas& e) { return e.recalque[0].comprimento; }, 20, false},
        {"well diameter", "V_DIP", [](Entradas&) {}, [](const Entradas& e) { return e.poco.diametro; }, 101.6,
         true},
        {"well shallower than the pump", "V_PP",
         [](Entradas& e) {
             // The well must reach 3 m below the pump: 18 + 3 = 21, more than the 20 given. The
             // field named decides which side moves, so V_PP deepens the well and V_PB raises the
             // pump.
             e.poco.profundidadeBomba = 18;
             e.poco.profundidade = 20;
         },
         [](const Entradas& e) { return e.poco.profundidade; }, 21, true},
        {"well deep enough", "V_PP",
         [](Entradas& e) {
             e.poco.profundidadeBomba = 17;
             e.poco.profundidade = 20;
         },
         [](const Entradas& e) { return e.poco.profundidade; }, 20, false},
        {"pump depth before any well depth", "V_PB", [](Entradas& e) { e.poco.profundidadeBomba = 12; },
         [](const Entradas& e) { return e.poco.profundidadeBomba; }, 12, false},
        {"hot water for a submersible pump", "V_MTADA",
         [](Entradas& e) {
             // The 40 °C limit depends on the system: the surface pump row keeps 45 without a
             // report.
             e.sistema = Sistema::Submersivel;
             e.local.temperatura = 45;
         },
         [](const Entradas& e) { return e.local.temperatura; }, 40, true},
        {"40 °C are the submersible pump's limit", "V_MTADA",
         [](Entradas& e) {
             e.sistema = Sistema::Submersivel;
             e.local.temperatura = 40;
         },
         [](const Entradas& e) { return e.local.temperatura; }, 40, false},
        {"40.1 °C are above it", "V_MTADA",
         [](Entradas& e) {
             e.sistema = Sistema::Submersivel;
             e.local.temperatura = 40.1;
         },
         [](const Entradas& e) { return e.local.temperatura; }, 40, true},
        {"a well of 4 in, 101.6 mm, stands", "V_DIP", [](Entradas& e) { e.poco.diametro = 101.6; },
         [](const Entradas& e) { return e.poco.diametro; }, 101.6, false},
        {"and one of 101.5 mm is widened to it", "V_DIP", [](Entradas& e) { e.poco.diametro = 101.5; },
         [](const Entradas& e) { return e.poco.diametro; }, 101.6, true},
        {"a pump 3 m above the well's bottom stands", "V_PB",
         [](Entradas& e) {
             e.poco.profundidade = 20;
             e.poco.profundidadeBomba = 17;
         },
         [](const Entradas& e) { return e.poco.profundidadeBomba; }, 17, false},
        {"and 17.01 m deep is raised to 17", "V_PB",
         [](Entradas& e) {
             e.poco.profundidade = 20;
             e.poco.profundidadeBomba = 17.01;
         },
         [](const Entradas& e) { return e.poco.profundidadeBomba; }, 17, true},
        {"a flow equal to the well's stands", "Vazao_Poco",
         [](Entradas& e) {
             e.sistema = Sistema::Submersa;
             e.vazao = 9;
             e.poco.vazao = 9;
         },
         [](const Entradas& e) { return e.vazao; }, 9, false},
        {"7.999 m of suction height stay", "AlturaS", [](Entradas& e) { e.alturaSuccao = 7.999; }, alturaS,
         7.999, false},
        {"hot water for a surface pump", "V_MTADA", [](Entradas& e) { e.local.temperatura = 45; },
         [](const Entradas& e) { return e.local.temperatura; }, 45, false},
        {"a well that gives less than asked", "Vazao_Poco",
         [](Entradas& e) {
             e.sistema = Sistema::Submersa;
             e.vazao = 12;
             e.poco.vazao = 9;
         },
         [](const Entradas& e) { return e.vazao; }, 9, true},
    };
    for (const Caso& caso : casos) {
        // A new object for each row keeps one row's corrections from reaching the next.
        Entradas e;
        caso.antes(e);
        const std::optional<Correcao> correcao = corrigirCampo(caso.campo, e, Idioma::Portugues);
        EXPECT_DOUBLE_EQ(caso.valor(e), caso.esperado) << caso.nome;
        EXPECT_EQ(correcao.has_value(), caso.avisa) << caso.nome;
    }
}

TEST(Correcoes, MessagesQuoteTheLimitInTheUnitShown)
{
    Entradas e;
    e.unidades.altura = UnidadeAltura::Pes;
    e.poco.profundidadeBomba = 18;
    e.poco.profundidade = 20;
    const std::optional<Correcao> correcao = corrigirCampo("V_PP", e, Idioma::Portugues);
    ASSERT_TRUE(correcao);
    // The 3 m margin is 9.843 ft, quoted with one decimal and a decimal comma.
    EXPECT_EQ(correcao->complemento, " 9,8 pés.");

    e.alturaSuccao = 8;
    // This call also changes e: the two expectations after it read the height it put in place.
    EXPECT_TRUE(corrigirCampo("AlturaS", e, Idioma::Espanhol)->mensagem.es.find("26,25 pies") !=
                std::string_view::npos);
    // The field shows 7,9 m as 25,920 feet, and the selection takes the 7,9 m back from that figure.
    EXPECT_DOUBLE_EQ(e.alturaSuccao * 3.281, 25.92);
    // 25.92 / 3.281 is about 7.90003 m, which returns to 7.9 when taken at 0.001 m.
    EXPECT_DOUBLE_EQ(e.succaoVertical(), 7.9);
}

/// A well typed in feet with one decimal: the pump is held 3 m (9,843 ft) above its bottom, and the figure
/// put in place shows as many decimals, on the side of the limit that it holds to. 230,5 ft less 9,843 ft are
/// 220,657 ft, held as 220,6 ft; 200 ft and 9,843 ft are 209,843 ft, held as 209,9 ft.
TEST(Correcoes, AWellsFiguresInFeetKeepTheirLimitToTheDecimalsTyped)
{
    const double pe = 3.281;
    Entradas e;
    e.unidades.altura = UnidadeAltura::Pes;
    e.poco.profundidade = 230.5 / pe;
    e.poco.profundidadeBomba = 225 / pe;
    // The last argument is the number of decimals typed. Rounding to the nearest would give 220.7
    // ft, past the 220.657 ft limit, so a pump's depth is rounded down.
    ASSERT_TRUE(corrigirCampo("V_PB", e, Idioma::Portugues, 1));
    EXPECT_NEAR(e.poco.profundidadeBomba * pe, 220.6, 1e-9);

    // Both depths are set again because the previous call moved the pump. This time the well is
    // corrected, and its depth is rounded up.
    e.poco.profundidadeBomba = 200 / pe;
    e.poco.profundidade = 205 / pe;
    ASSERT_TRUE(corrigirCampo("V_PP", e, Idioma::Portugues, 1));
    EXPECT_NEAR(e.poco.profundidade * pe, 209.9, 1e-9);

    // Written to a file's fifteen digits and read back, the figures put in place pass their rules again.
    const auto lido = [](const Entradas& escrito) {
        // Copies everything and passes just the two depths through text, whose rounding can shift
        // a metre value derived from feet by a tiny amount.
        Entradas e = escrito;
        e.poco.profundidade = parseNumber(formatNumber(escrito.poco.profundidade));
        e.poco.profundidadeBomba = parseNumber(formatNumber(escrito.poco.profundidadeBomba));
        return e;
    };
    // Pump and well start at the same depth, so the 3 m margin is broken for each figure. For 99.9
    // ft the pump goes to 90.0 (limit 90.057) and the well to 109.8 (limit 109.743).
    for (const double poco : {230.5, 1234.5, 3280.9, 99.9}) {
        Entradas bomba;
        bomba.unidades.altura = UnidadeAltura::Pes;
        bomba.poco.profundidade = poco / pe;
        bomba.poco.profundidadeBomba = poco / pe;
        // Requires a first correction, so that the check on the reread copy concerns a figure that
        // was put in place.
        ASSERT_TRUE(corrigirCampo("V_PB", bomba, Idioma::Portugues, 1)) << poco;
        Entradas relido = lido(bomba);
        EXPECT_FALSE(corrigirCampo("V_PB", relido, Idioma::Portugues, 1)) << poco;
        Entradas fundo;
        fundo.unidades.altura = UnidadeAltura::Pes;
        fundo.poco.profundidadeBomba = poco / pe;
        fundo.poco.profundidade = poco / pe;
        ASSERT_TRUE(corrigirCampo("V_PP", fundo, Idioma::Portugues, 1)) << poco;
        relido = lido(fundo);
        EXPECT_FALSE(corrigirCampo("V_PP", relido, Idioma::Portugues, 1)) << poco;
    }
}

TEST(Correcoes, SolidsRangesHoldTheirLimits)
{
    Entradas e;
    e.tipoAgua = aguaChorume;
    e.solidos = 5;
    const FaixaSolidos* faixa = faixaSolidos(e);
    // A null pointer means that no range applies, so this must hold before the fields are read.
    ASSERT_TRUE(faixa);
    EXPECT_TRUE(faixa->chorume);
    // The upper limit belongs to the range: 100 passes and 100.1 does not. At the lower end 10.5
    // passes and 10.4 fails.
    for (const auto& [vazao, dentro] : {std::pair{10.5, true}, {10.4, false}, {100.0, true}, {100.1, false}})
        EXPECT_EQ(dentroDaFaixa(*faixa, vazao), dentro) << vazao;
    EXPECT_NE(faixa->recusaMaximo.pt.find("inferiores a 100"), std::string_view::npos);

    e.modo = Modo::Direta;
    EXPECT_FALSE(faixaSolidos(e)) << "the leachate check belongs to the calculated mode";
    // The mode is still Direta, so finding a range here shows that water with particles is checked
    // in that mode too, unlike leachate.
    e.tipoAgua = aguaParticulas;
    e.solidos = 10;
    ASSERT_TRUE(faixaSolidos(e));
    EXPECT_EQ(faixaSolidos(e)->minimo, 19);
    EXPECT_FALSE(avisoVazaoMaxima(UnidadeVazao::LitrosSegundo));
}

} // namespace
} // namespace zirn::selecao
