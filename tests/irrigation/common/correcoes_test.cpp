/*
 * Checks that figures loaded into a design are corrected in place and reported as they would be if
 * typed. A fixture holds a crop, a soil and the other inputs; each case spoils one figure, runs
 * the check, then compares the corrected value and the messages returned. A separate test covers
 * the hours allowed in a day.
 */
#include "irrigation/common/correcoes.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

constexpr Idioma pt = Idioma::Portugues;

// The upper ends serve as limits below: a crop coefficient of 1e15 comes back as 1.15, and a root
// depth of 1e15 as 40.
Cultura milho()
{
    return {.nome = {"Milho", "Maíz"},
            .kc1 = 0.4,
            .kc2 = 1.15,
            .profundidadeInicial = 20,
            .profundidadeFinal = 40};
}

// Two maxima are the expected results below: 1.5 for infiltration and 1.4 for density.
Solo argiloso()
{
    return {.nome = {"Argiloso", "Arcilloso"},
            .vib = {.tipico = 0.8, .min = 0.1, .max = 1.5},
            .da = {.tipico = 1.3, .min = 1.2, .max = 1.4},
            .cc = {.tipico = 35, .min = 30, .max = 40},
            .pm = {.tipico = 20, .min = 15, .max = 25}};
}

// The inputs of a design as a file would leave them. Whatever a case does not touch must already
// be acceptable, or the count of messages would be wrong.
struct Lidos {
    Local local;
    DadosCultura cultura;
    DadosSolo solo;
    Area area;
    Unidades unidades;

    // Selecting a crop and a soil gives the check the ranges it holds the figures to.
    Lidos()
    {
        const Cultura c = milho();
        cultura.selecionarCultura(&c);
        const Solo s = argiloso();
        solo.selecionarSolo(&s);
    }

    // Corrects the members themselves and returns what is to be told, so the cases read the
    // corrected values from this same object afterwards. The units and the language shape the
    // messages.
    std::vector<Correcao> conferir() { return conferirLidos(local, cultura, solo, area, unidades, pt); }
};

// What a file gives goes through the rules that typing goes through: the same limits, the same words.
TEST(CorrecoesIrrigacao, AFigureReadPastItsFieldsLimitIsCorrectedAndTold)
{
    // The lambdas capture nothing, which is what lets them convert to these plain function
    // pointers.
    struct Caso {
        const char* nome;
        void (*ler)(Lidos&);
        double (*valor)(const Lidos&);
        double esperado;
        const char* mensagem; ///< none: corrected without a word, as when it is typed
    };
    // There are two kinds of correction. A figure past a limit stops at that limit, as altitude
    // does at 6000, while an evapotranspiration outside 2 to 10 is replaced by the standard 4.43.
    // Figures exactly on a limit stay as they are and bring no message; a zero evapotranspiration
    // takes the standard silently.
    const Caso casos[]{
        {"altitude", [](Lidos& l) { l.local.altitude = 999999999; },
         [](const Lidos& l) { return l.local.altitude; }, 6000, "6000 metros (19686 pés)"},
        {"altitude at the limit", [](Lidos& l) { l.local.altitude = 6000; },
         [](const Lidos& l) { return l.local.altitude; }, 6000, nullptr},
        {"water below freezing", [](Lidos& l) { l.local.temperatura = -100; },
         [](const Lidos& l) { return l.local.temperatura; }, 0, "O valor mínimo admitido é de 0 °C (32 °F)."},
        {"water at freezing", [](Lidos& l) { l.local.temperatura = 0; },
         [](const Lidos& l) { return l.local.temperatura; }, 0, nullptr},
        {"root depth", [](Lidos& l) { l.cultura.profundidadeRaizes = 1e15; },
         [](const Lidos& l) { return l.cultura.profundidadeRaizes; }, 40, nullptr},
        {"crop coefficient", [](Lidos& l) { l.cultura.fatorFRC = 1e15; },
         [](const Lidos& l) { return l.cultura.fatorFRC; }, 1.15, nullptr},
        {"soil density", [](Lidos& l) { l.solo.densidadeAparente = 1e15; },
         [](const Lidos& l) { return l.solo.densidadeAparente; }, 1.4, nullptr},
        {"infiltration", [](Lidos& l) { l.solo.velocidadeInfiltracao = 1e15; },
         [](const Lidos& l) { return l.solo.velocidadeInfiltracao; }, 1.5, nullptr},
        {"evapotranspiration", [](Lidos& l) { l.solo.evapotranspiracao = 12; },
         [](const Lidos& l) { return l.solo.evapotranspiracao; }, 4.43,
         "MENOR que 2,00000 ou MAIOR que 10,00000"},
        {"evapotranspiration at its least", [](Lidos& l) { l.solo.evapotranspiracao = 2; },
         [](const Lidos& l) { return l.solo.evapotranspiracao; }, 2, nullptr},
        {"evapotranspiration at its most", [](Lidos& l) { l.solo.evapotranspiracao = 10; },
         [](const Lidos& l) { return l.solo.evapotranspiracao; }, 10, nullptr},
        {"no evapotranspiration", [](Lidos& l) { l.solo.evapotranspiracao = 0; },
         [](const Lidos& l) { return l.solo.evapotranspiracao; }, 4.43, nullptr},
        // A city's figure is the table's, which its field never checked: the file keeps it.
        {"a city's evapotranspiration",
         [](Lidos& l) {
             l.solo.evapotranspiracao = 1.5;
             l.solo.cidadeEvapotranspiracao = "Aracaju";
         },
         [](const Lidos& l) { return l.solo.evapotranspiracao; }, 1.5, nullptr},
        {"a typed evapotranspiration",
         [](Lidos& l) {
             // The same 1.5 as in the case before, but "Outros" marks it as typed, so the range
             // applies and 4.43 replaces it.
             l.solo.evapotranspiracao = 1.5;
             l.solo.cidadeEvapotranspiracao = "Outros";
         },
         [](const Lidos& l) { return l.solo.evapotranspiracao; }, 4.43, "MENOR que 2,00000"},
        {"discharge height", [](Lidos& l) { l.area.alturaRecalque = 250; },
         [](const Lidos& l) { return l.area.alturaRecalque; }, 200, "SUPERIOR a 200,000 metros."},
        {"discharge height at its limit", [](Lidos& l) { l.area.alturaRecalque = 200; },
         [](const Lidos& l) { return l.area.alturaRecalque; }, 200, nullptr},
        // 26,248 feet read back in metres: 8 m, the limit itself.
        {"suction height at its limit in feet",
         [](Lidos& l) {
             l.unidades.altura = UnidadeAltura::Pes;
             // The quotient is 8 to within floating-point rounding, so the check must not take a
             // stray last digit for an excess.
             l.area.alturaSuccao = 26.248 / 3.281;
         },
         [](const Lidos& l) { return l.area.alturaSuccao; }, 8, nullptr},
        {"suction height in feet",
         [](Lidos& l) {
             // The unit changes the message and not the stored figure: 9 is in metres, becomes 8,
             // and is told as 8 × 3.281 = 26,248 feet.
             l.unidades.altura = UnidadeAltura::Pes;
             l.area.alturaSuccao = 9;
         },
         [](const Lidos& l) { return l.area.alturaSuccao; }, 8, "SUPERIOR a 26,248 pés."},
    };
    for (const Caso& caso : casos) {
        // A new object per case, since the check alters what it is given.
        Lidos lidos;
        caso.ler(lidos);
        const std::vector<Correcao> ditas = lidos.conferir();
        EXPECT_NEAR(caso.valor(lidos), caso.esperado, 1e-9) << caso.nome;
        // Must be an ASSERT: it leaves the test before `ditas[0]` could be read from an empty
        // vector.
        ASSERT_EQ(ditas.size(), caso.mensagem ? 1U : 0U) << caso.nome;
        if (caso.mensagem) {
            EXPECT_TRUE(ditas[0].mensagem.contains(QString::fromUtf8(caso.mensagem)))
                << caso.nome << ": " << ditas[0].mensagem.toStdString();
        }
    }
}

TEST(CorrecoesIrrigacao, ADayHoldsSomeHoursAndNoMoreThanItHas)
{
    // The range is open at zero and closed at 24.
    EXPECT_FALSE(horasAdmitidas(0));
    EXPECT_TRUE(horasAdmitidas(0.00001));
    EXPECT_TRUE(horasAdmitidas(24));
    EXPECT_FALSE(horasAdmitidas(24.00001));
    EXPECT_FALSE(horasAdmitidas(999999999));
}

} // namespace
} // namespace zirn::irrigation
