/*
 * Checks calcularAgronomia against figures worked by hand, starting from the conventional
 * sprinkler design of convencional() and the micro-sprinkler design of micro(). A test builds one
 * of these, changes the inputs under study and compares depths, times, counts and flows, or the
 * tab, field and text of a refusal. Designs expected to succeed go through calcular, which turns a
 * refusal into a test failure; expected refusals are read from calcularAgronomia itself. The
 * calculations share the constant tables declared below, except where a test passes a shortened
 * one.
 */
#include "fixture.h"

#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using namespace test;
using enum Caracteristica;

const TabelasAgronomicas tabelasAgronomicas = agronomicas();
// Holds the address of tabelasAgronomicas, so that object has to be declared first and live as
// long as this one.
const TabelasAgronomia tabelas{tabelaSistemas, &tabelasAgronomicas};

// Unwraps a result that should succeed. A refusal is recorded with its Portuguese text, and a
// default Agronomia is returned so that the caller's remaining checks still run. The failure stays
// on record even where the caller expects zeros.
Agronomia calcular(const EntradasAspersao& entradas)
{
    auto agronomia = calcularAgronomia(entradas, tabelas);
    if (!agronomia)
        ADD_FAILURE() << agronomia.error().texto.value()(Idioma::Portugues);
    return agronomia ? *agronomia : Agronomia{};
}

TEST(Agronomia, DepthsIntervalAndPositionsOfTheWorkedExample)
{
    const Agronomia a = calcular(convencional());
    EXPECT_DOUBLE_EQ(a.laminaLiquida, 39); // 15 × 1.3 × 40 × 0.5 / 10
    EXPECT_DOUBLE_EQ(a.laminaBruta, 52);   // at 75 %, the later of two rows
    EXPECT_DOUBLE_EQ(a.turnoRega, 7.8);
    // The time follows from the net depth, not the gross one: 39 mm at 10 mm an hour is 3.9 hours.
    EXPECT_DOUBLE_EQ(a.horasPorPosicao, 3.9);
    EXPECT_DOUBLE_EQ(a.posicoesPorDia, 20 / 3.9);
    // The quotient is 0.585, so the expected 0.6 also pins the rounding to a tenth.
    EXPECT_DOUBLE_EQ(a.diasParaIrrigar, 0.6); // 6 / (2 × 5.128)
    EXPECT_DOUBLE_EQ(a.vazaoLateral, 8);
    EXPECT_DOUBLE_EQ(a.vazaoSistema, 16);
    // The 0.6 days of irrigation fit well within the interval of 7.8 days.
    EXPECT_FALSE(excedeTurnoRega(a));

    // Typed with halves, the difference is rounded once, half to even: 30.5 - 15.5 gives 15, where 30 - 16
    // would give 14.
    EntradasAspersao meios = convencional();
    meios.solo.capacidadeCampo = 30.5;
    meios.solo.pontoMurcha = 15.5;
    EXPECT_DOUBLE_EQ(calcular(meios).laminaLiquida, 39);   // 15 × 1.3 × 40 × 0.5 / 10
    meios.solo.pontoMurcha = 15.0;                         // 15.5 rounds to 16
    EXPECT_DOUBLE_EQ(calcular(meios).laminaLiquida, 41.6); // 16 × 1.3 × 40 × 0.5 / 10
}

TEST(Agronomia, IntervalAndTimePerPositionRoundToTheNearestTenth)
{
    // Root depths and precipitations whose quotients are no exact tenth: each rounds to the nearest tenth,
    // a half away from zero. The net depth is 15 × 1.3 × PSR × 0.5 / 10, the interval takes 5 mm a day.
    struct Caso {
        double raizes, precipitacao, turno, horas;
    } casos[]{
        {43, 7, 8.4, 6.0},   // 41.925 mm: 41.925 / 5 = 8.385; 41.925 / 7 = 5.989
        {37, 7.3, 7.2, 4.9}, // 36.075 mm: 7.215; 36.075 / 7.3 = 4.942
        {40, 12, 7.8, 3.3},  // 39 mm: 7.8; 39 / 12 = 3.25, a half
        {47, 6.9, 9.2, 6.6}, // 45.825 mm: 9.165; 45.825 / 6.9 = 6.641
    };
    for (const Caso& c : casos) {
        // A new design for each row, so that no change carries over to the next.
        EntradasAspersao e = convencional();
        e.cultura.profundidadeRaizes = c.raizes;
        e.aspersor->precipitacao = c.precipitacao;
        const Agronomia a = calcular(e);
        EXPECT_DOUBLE_EQ(a.turnoRega, c.turno) << c.raizes;
        // The 3.25 of the third row tells the two ways of rounding apart: away from zero gives
        // 3.3, half to even would give 3.2.
        EXPECT_DOUBLE_EQ(a.horasPorPosicao, c.horas) << c.raizes;
        // The division takes the hours already rounded: 20 / 3.3 = 6.06 positions, where 20 / 3.25
        // would give 6.15.
        EXPECT_DOUBLE_EQ(a.posicoesPorDia, 20 / c.horas) << c.raizes; // 20 hours a day, unrounded
    }
}

TEST(Agronomia, EmittersAndLateralsByCharacteristic)
{
    // Lateral 60 m, spacing 12 m; main line 100 m, spacing 18 m: six positions.
    struct Caso {
        Caracteristica caracteristica;
        int digitadas, emissores, posicoes, laterais;
    };
    // Fixo and SemiPortatil count a lateral on each side of the main line, with half the
    // sprinklers: 2 × 12 and 4 × 6 both make 24. The typed laterals matter only to the two
    // portable kinds: SemiPortatil's 20 are cut to the 12 there are, Portatil's 2 stand, while
    // Fixo and SemiFixo run them all whatever was typed.
    for (const auto& c : {Caso{Fixo, 1, 2, 12, 12}, Caso{SemiFixo, 1, 4, 6, 6},
                          Caso{SemiPortatil, 20, 2, 12, 12}, Caso{Portatil, 2, 4, 6, 2}}) {
        EntradasAspersao e = convencional();
        e.caracteristica = c.caracteristica;
        e.lateraisDigitadas = c.digitadas;
        const Agronomia a = calcular(e);
        EXPECT_EQ(a.emissoresPorLateral, c.emissores) << c.digitadas;
        EXPECT_EQ(a.numeroTotalLinhas, c.posicoes) << c.digitadas;
        EXPECT_EQ(a.lateraisSimultaneas, c.laterais) << c.digitadas;
        // Each sprinkler gives 2 m³/h: the Portatil row makes 2 × 4 × 2 = 16, the flow of the
        // worked example.
        EXPECT_DOUBLE_EQ(a.vazaoSistema, 2.0 * c.emissores * c.laterais);
    }
}

TEST(Agronomia, CountsNeverFallBelowOne)
{
    EntradasAspersao e = convencional();
    // Half to even takes 0.5 down to 0, and the count is then raised to 1.
    e.area.largura = 36; // RoundEven(0.5) sprinklers on each side
    e.caracteristica = SemiPortatil;
    EXPECT_EQ(calcular(e).emissoresPorLateral, 1);
    // A main line of 5 m behind a spacing of 16.2 m: the last lateral stands beyond it.
    e.area.comprimento = 5;
    e.aspersor->espacamentoL = 16.2;
    for (const Caracteristica caracteristica : {Fixo, SemiPortatil, SemiFixo, Portatil}) {
        e.caracteristica = caracteristica;
        const Agronomia a = calcular(e);
        EXPECT_GE(a.numeroTotalLinhas, 1);
        EXPECT_GE(a.lateraisSimultaneas, 1);
        // The days divide the positions by the laterals times the positions a day, so a count of 0
        // in either place would spoil them.
        EXPECT_GT(a.diasParaIrrigar, 0);
    }
}

TEST(Agronomia, GenericCropOrSoilSkipsOnlyTheAgronomy)
{
    // The first pass makes the crop generic and keeps the soil, the second does the reverse:
    // either one alone is enough to skip the agronomy.
    for (const bool cultura : {true, false}) {
        EntradasAspersao e = convencional();
        e.cultura.generica = cultura;
        e.solo.generico = !cultura;
        if (cultura)
            e.cultura.escolhida.reset();
        else
            e.solo.escolhido.reset();
        const Agronomia a = calcular(e);
        EXPECT_EQ(a.laminaLiquida, 0);
        EXPECT_EQ(a.horasPorPosicao, 0);
        EXPECT_EQ(a.diasParaIrrigar, 0);
        // Counts and flow need neither crop nor soil, so the flow is still that of the worked
        // example.
        EXPECT_DOUBLE_EQ(a.vazaoSistema, 16);

        EntradasAspersao m = micro();
        // Here the flag alone is set, and the chosen record is left as micro() gives it.
        m.cultura.generica = cultura;
        m.solo.generico = !cultura;
        const Agronomia b = calcular(m);
        EXPECT_EQ(b.horasPorPosicao, 0);
        EXPECT_EQ(b.posicoesPorDia, 0);
        EXPECT_EQ(b.diasParaIrrigar, 0);
        EXPECT_DOUBLE_EQ(b.vazaoSistema, 14);
    }
}

TEST(Agronomia, MicroSprinklerWorkedExample)
{
    const Agronomia a = calcular(micro());
    EXPECT_EQ(a.numeroTotalLinhas, 50);
    EXPECT_EQ(a.lateraisSimultaneas, 50); // 80 typed, capped
    EXPECT_EQ(a.emissoresPorLateral, 8);  // 16 on a line, counted on both sides
    // 50 laterals of 8 emitters. At 35 l/h each they give the 14 m³/h of the system, and 8 of them
    // the 0.28 m³/h of one lateral.
    EXPECT_EQ(a.emissoresOperando, 400);
    EXPECT_DOUBLE_EQ(a.vazaoSistema, 14);
    EXPECT_NEAR(a.vazaoLateral, 0.28, 1e-12);
    // Ratio 3 gives the area factor 1.13: 9 × 0.785 × 1.13 m² at 0.8 × 5 mm and 90 %.
    EXPECT_NEAR(a.volumeDiario, 35.482, 1e-9);
    // The daily volume over one emitter's flow: 35.482 l / 35 l/h. Unlike the sprinkler's hours,
    // these are not rounded to a tenth, and the positions and days that follow from them keep
    // their decimals too.
    EXPECT_NEAR(a.horasPorPosicao, 1.013771, 1e-6);
    EXPECT_NEAR(a.posicoesPorDia, 19.728313, 1e-6);
    // All 50 lines run at once, so one position is enough: 1 / 19.728313 of a day.
    EXPECT_NEAR(a.diasParaIrrigar, 0.050689, 1e-6);
}

TEST(Agronomia, MicroLinesByCharacteristic)
{
    struct Caso {
        Caracteristica caracteristica;
        double distancia;
        int digitadas, linhas, laterais;
    };
    // At the same 4 m, Fixo has twice the lines of SemiFixo, and both ignore the 3 laterals typed.
    // Portatil takes its 5 out of 12 lines, and a typed 0 is raised to one lateral.
    for (const auto& c : {Caso{SemiFixo, 4, 3, 25, 25}, Caso{Fixo, 4, 3, 50, 50}, Caso{Portatil, 8, 5, 12, 5},
                          Caso{Portatil, 40, 0, 1, 1}, Caso{SemiFixo, 40, 0, 2, 2}}) {
        EntradasAspersao e = micro();
        e.caracteristica = c.caracteristica;
        e.distanciaEntreLinhas = c.distancia;
        e.lateraisDigitadas = c.digitadas;
        const Agronomia a = calcular(e);
        EXPECT_EQ(a.numeroTotalLinhas, c.linhas) << c.distancia;
        EXPECT_EQ(a.lateraisSimultaneas, c.laterais) << c.distancia;
    }
}

TEST(Agronomia, RefusesWhatWouldDivideByZero)
{
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas of the table capture nothing.
        void (*mudar)(EntradasAspersao&);
        Aba aba;
        std::string_view campo;
    };
    // Each row spoils one input of a design that otherwise works. In the last one, 39 mm at 1000
    // mm an hour take 0.039 hours, which round to 0.0, and the positions a day would divide 20 by
    // that.
    const Caso casos[]{
        {"CC below PM", [](EntradasAspersao& e) { e.solo.pontoMurcha = 31; }, Aba::CulturaSolo, "CC"},
        {"no group row", [](EntradasAspersao& e) { e.solo.evapotranspiracao = 7; }, Aba::CulturaSolo,
         "Cultura"},
        {"no wind factor", [](EntradasAspersao& e) { e.local.vento.fator = 0; }, Aba::Sistema, "Ventos"},
        {"no precipitation", [](EntradasAspersao& e) { e.aspersor->precipitacao = 0; }, Aba::Emissores, ""},
        {"too short a position", [](EntradasAspersao& e) { e.aspersor->precipitacao = 1000; }, Aba::Emissores,
         ""},
    };
    for (const Caso& caso : casos) {
        EntradasAspersao e = convencional();
        caso.mudar(e);
        const auto agronomia = calcularAgronomia(e, tabelas);
        // Stops the test here when the design is accepted, since there is then no error for the
        // next lines to read.
        ASSERT_FALSE(agronomia) << caso.nome;
        EXPECT_EQ(agronomia.error().aba, caso.aba) << caso.nome;
        EXPECT_EQ(agronomia.error().campo, caso.campo) << caso.nome;
        EXPECT_EQ(agronomia.error().titulo, tituloEntrada);
    }
    EntradasAspersao e = micro();
    e.distanciaMicroaspersores = 60; // wider than the plot
    EXPECT_EQ(calcularAgronomia(e, tabelas).error().campo, "Diam_Copa");
    // Starts again from a good design, so that the refusal below comes from the shortened table
    // and not from the spacing of 60.
    e = micro();
    EXPECT_FALSE(
        calcularAgronomia(e, {std::span<const SistemaAspersao>(tabelaSistemas, 3), &tabelasAgronomicas}));
}

/// A crop that the catalogue holds with figures of 0 (its editor once wrote one) stops the design at the
/// crop's figure, not at the sprinkler that the zero depth would seem too much for.
TEST(Agronomia, ACropOfZerosIsNamedAsTheCause)
{
    // Zeroes the ends of the crop's ranges together with the values in use, so that no value
    // within the range could put the design right. That is what brings the advice to choose
    // another crop.
    const auto zerada = [](EntradasAspersao& e) {
        e.cultura.escolhida->kc1 = e.cultura.escolhida->kc2 = 0;
        e.cultura.escolhida->profundidadeInicial = e.cultura.escolhida->profundidadeFinal = 0;
        e.cultura.fatorFRC = 0;
        e.cultura.profundidadeRaizes = 0;
    };
    EntradasAspersao e = convencional();
    zerada(e);
    const auto aspersao = calcularAgronomia(e, tabelas);
    ASSERT_FALSE(aspersao);
    EXPECT_EQ(aspersao.error().aba, Aba::CulturaSolo);
    // The crop factor is 0 as well, but for the sprinkler the root depth is the field named.
    EXPECT_EQ(aspersao.error().campo, "PSR");
    // The field is held to the crop's range of 0 to 0: the advice is what the crop panel lets the user do.
    EXPECT_EQ(
        aspersao.error().texto.value()(Idioma::Portugues),
        "A cultura escolhida tem Profundidade do Sistema Radicular 0 no catálogo, e a profundidade não "
        "sai da faixa da cultura: escolha outra cultura, ou cadastre esta de novo, com uma profundidade "
        "maior que zero, pelo botão \"Novo\" ao lado da lista de culturas.");
    EXPECT_EQ(aspersao.error().texto.value()(Idioma::Espanhol),
              "La plantación elegida tiene Profundidad del Sistema Radicular 0 en el catálogo, y la "
              "profundidad no sale del rango de la plantación: elija otra plantación, o regístrela de nuevo, "
              "con una profundidad mayor que cero, con el botón \"Nuevo\" junto a la lista de plantaciones.");
    // The micro-sprinkler's daily volume takes the crop factor, and names it.
    e = micro();
    zerada(e);
    const auto microaspersao = calcularAgronomia(e, tabelas);
    ASSERT_FALSE(microaspersao);
    EXPECT_EQ(microaspersao.error().campo, "FRC");
    EXPECT_EQ(
        microaspersao.error().texto.value()(Idioma::Portugues),
        "A cultura escolhida tem Fator de Resistência Cultural (Kc) 0 no catálogo, e o fator não sai da "
        "faixa da cultura: escolha outra cultura, ou cadastre esta de novo, com um Kc maior que zero, "
        "pelo botão \"Novo\" ao lado da lista de culturas.");
    EXPECT_EQ(
        microaspersao.error().texto.value()(Idioma::Espanhol),
        "La plantación elegida tiene Factor de Resistencia Cultural (Kc) 0 en el catálogo, y el factor no "
        "sale del rango de la plantación: elija otra plantación, o regístrela de nuevo, con un Kc mayor "
        "que cero, con el botón \"Nuevo\" junto a la lista de plantaciones.");
    // A crop whose range reaches above 0 lets the user type a depth into it.
    e = convencional();
    // Only the value in use is 0 now, and the range runs from 0 to 60, so the text asks for a
    // depth before it suggests another crop.
    e.cultura.escolhida->profundidadeInicial = 0;
    e.cultura.escolhida->profundidadeFinal = 60;
    e.cultura.profundidadeRaizes = 0;
    const auto naFaixa = calcularAgronomia(e, tabelas);
    ASSERT_FALSE(naFaixa);
    EXPECT_EQ(
        naFaixa.error().texto.value()(Idioma::Portugues),
        "A Profundidade do Sistema Radicular deve ser maior que zero: informe-a, na faixa da cultura, ou "
        "escolha outra cultura.");
}

TEST(Agronomia, HugePlotsKeepTheirCountsPositive)
{
    EntradasAspersao e = micro();
    e.caracteristica = Fixo;
    e.area.comprimento = 1e7;
    e.distanciaEntreLinhas = 0.001; // more lines than a 32-bit count holds, then doubled
    const Agronomia a = calcular(e);
    // 1e7 / 0.001 is 1e10 lines, and Fixo doubles them to 2e10. Wrapped to 32 bits that would be
    // 2,820,130,816, or a negative number if signed, and either fails this check.
    EXPECT_GT(a.numeroTotalLinhas, 4'000'000'000LL);
    EXPECT_EQ(a.lateraisSimultaneas, a.numeroTotalLinhas);
    EXPECT_GT(a.vazaoSistema, 0);
}

TEST(Agronomia, EfficiencyIsThatOfTheDefaultTypeAndLayout)
{
    EXPECT_EQ(eficienciaSistema(tabelaSistemas, Sistema::Aspersao), 75);
    EXPECT_EQ(eficienciaSistema(tabelaSistemas, Sistema::Microaspersao), 90);
    // A table without a row for the system gives 0 instead of failing, so the caller has to refuse
    // that figure before dividing by it.
    EXPECT_EQ(eficienciaSistema({}, Sistema::Aspersao), 0);
}

} // namespace
} // namespace zirn::irrigation
