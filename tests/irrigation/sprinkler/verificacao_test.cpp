/*
 * Checks how irrigation inputs are validated, how an emitter is kept or refused when marked again,
 * and how a design's lines and flow are counted. The tests start from the fixture's complete
 * sprinkler and micro-sprinkler inputs, spoil one or two values in a copy and look at what is
 * refused. verificarEntradas gives an optional refusal, so an empty result is success, while
 * reavaliarEmissor, contarProjeto and calcularAgronomia give either a result or an error, so there
 * a true value is success. Refusals are compared by field, tab, notice or Portuguese text.
 */
#include "irrigation/sprinkler/verificacao.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using namespace test;

// Gives an empty string both when there is no refusal and when the refusal carries no text, so it
// can also be streamed into failure messages. The text is a callable that takes the language,
// hence the extra dereference before the call. A bare Recusa from error() converts to the optional
// parameter.
QString textoDe(const std::optional<Recusa>& recusa)
{
    return recusa && recusa->texto ? (*recusa->texto)(Idioma::Portugues) : QString();
}

TEST(Verificacao, FirstMissingInputInEachOrder)
{
    struct Caso {
        EntradasAspersao entradas;
        Verificacao verificacao;
        const char* mensagem;
        Aba aba;
        std::string_view campo;
    };
    // Two inputs are missing at once, so the case fixes which one is named first: the crop, not
    // the soil.
    EntradasAspersao semCulturaNemSolo = convencional();
    semCulturaNemSolo.cultura = {};
    semCulturaNemSolo.solo = {};
    EntradasAspersao semArea = convencional();
    // A negative width counts as missing just like zero, and the width is named before the length.
    semArea.area.largura = -5;
    semArea.area.comprimento = 0;
    EntradasAspersao microSemArea = micro();
    microSemArea.area.largura = 0;
    // Both sides are zero here too, but for a micro-sprinkler the length is named first, the
    // reverse of the sprinkler order.
    microSemArea.area.comprimento = 0;
    EntradasAspersao semEmissor = convencional();
    semEmissor.aspersor.reset();
    EntradasAspersao microSemHoras = micro();
    microSemHoras.horasPorDia = 0;
    // The order of checks and the wording depend on the emitter kind and on the Verificacao value.
    // The same semArea appears twice to show that only the message changes, not the field. The
    // missing sprinkler has an empty campo: it is picked from a table, so the refusal leads only
    // to the tab.
    const Caso casos[]{
        {semCulturaNemSolo, Verificacao::Calculo, " É preciso informar o Tipo de Cultura.", Aba::CulturaSolo,
         "Cultura"},
        {semArea, Verificacao::Calculo, " É preciso informar a Largura do Terreno.", Aba::Area, "V_Largura"},
        {microSemArea, Verificacao::Calculo, " É preciso informar o Comprimento do Terreno.", Aba::Area,
         "V_Comprimento"},
        {semArea, Verificacao::Reavaliacao,
         " Para MARCAR o Aspersor é preciso informar a Largura da área a ser "
         "irrigada.",
         Aba::Area, "V_Largura"},
        {semEmissor, Verificacao::Calculo,
         " É preciso selecionar, com um clique na tabela, o Aspersor a ser utilizado.", Aba::Emissores, ""},
        {microSemHoras, Verificacao::Reavaliacao,
         " Para MARCAR o Micro-Aspersor é preciso informar a quantidade de horas trabalhadas por dia.",
         Aba::Emissores, "Aspersor_HorasDias"},
    };
    for (const Caso& caso : casos) {
        const auto recusa = verificarEntradas(caso.entradas, caso.verificacao);
        // Must be an ASSERT, since the lines below dereference recusa.
        ASSERT_TRUE(recusa) << caso.mensagem;
        EXPECT_EQ(textoDe(recusa), QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(recusa->aba, caso.aba) << caso.mensagem;
        EXPECT_EQ(recusa->campo, caso.campo) << caso.mensagem;
        EXPECT_EQ(recusa->titulo, tituloEntrada);
    }
    EXPECT_FALSE(verificarEntradas(convencional(), Verificacao::Calculo));
    EXPECT_FALSE(verificarEntradas(micro(), Verificacao::Reavaliacao));
    // A generic crop counts as chosen.
    EntradasAspersao generica = convencional();
    generica.cultura = {.generica = true};
    EXPECT_FALSE(verificarEntradas(generica, Verificacao::Calculo));
}

/// Each length of the area and of the emitters that a design needs: none is 0, and half a metre is one. In
/// both orders, for both emitter kinds.
TEST(Verificacao, ALengthIsMissingAtZeroAndGivenAtHalfAMetre)
{
    // Exactly one of membro and daArea is set in a row, the other being nullptr, because a pointer
    // to a member of EntradasAspersao cannot also address a member of the nested Area.
    struct Caso {
        bool micro;
        double EntradasAspersao::*membro;
        double Area::*daArea;
        std::string_view campo;
    };
    const Caso casos[]{
        {false, nullptr, &Area::largura, "V_Largura"},
        {false, nullptr, &Area::comprimento, "V_Comprimento"},
        {false, nullptr, &Area::comprimentoAdutora, "V_Distancia_Bomba_Area"},
        {false, nullptr, &Area::comprimentoSuccao, "V_Distancia_Bomba_Captacao"},
        {false, &EntradasAspersao::alturaAspersor, nullptr, "Altura_Asper"},
        {true, &EntradasAspersao::distanciaMicroaspersores, nullptr, "Diam_Copa"},
        {true, &EntradasAspersao::distanciaEntreLinhas, nullptr, "DistanciaEntreLinhas"},
        {true, &EntradasAspersao::alturaAspersor, nullptr, "Altura_Asper"},
        {true, nullptr, &Area::comprimentoAdutora, "V_Distancia_Bomba_Area"},
        {true, nullptr, &Area::comprimentoSuccao, "V_Distancia_Bomba_Captacao"},
    };
    for (const Caso& caso : casos)
        for (const Verificacao verificacao : {Verificacao::Calculo, Verificacao::Reavaliacao})
            for (const double valor : {0.0, 0.5}) {
                // A fresh copy for every combination keeps the tested length the only one changed;
                // otherwise an earlier zero could be the one refused. Ten rows, two orders and two
                // values give 40 checks.
                EntradasAspersao e = caso.micro ? micro() : convencional();
                // Must be a reference, so that the assignment below reaches e and not a copy of
                // the number.
                double& figura = caso.membro ? e.*caso.membro : e.area.*caso.daArea;
                figura = valor;
                const auto recusa = verificarEntradas(e, verificacao);
                const std::string onde = std::string(caso.campo) + (caso.micro ? " micro " : " ") +
                                         std::to_string(valor) +
                                         (verificacao == Verificacao::Calculo ? " calc" : " mark");
                if (valor == 0) {
                    ASSERT_TRUE(recusa) << onde;
                    EXPECT_EQ(recusa->campo, caso.campo) << onde;
                } else {
                    EXPECT_FALSE(recusa) << onde << ": " << textoDe(recusa).toStdString();
                }
            }
}

TEST(Verificacao, ReachAgainstTheLateral)
{
    EntradasAspersao e = convencional();
    e.area.largura = 100;
    e.caracteristica = Caracteristica::SemiPortatil;
    // With a width of 100 m the semi-portable limit is 100 / 2 = 50 m, and it is inclusive: 50
    // passes and 50.5 does not.
    e.aspersor->alcance = 50;
    EXPECT_TRUE(alcanceCompativel(e));
    e.aspersor->alcance = 50.5;
    EXPECT_FALSE(alcanceCompativel(e));
    // The same 100 m width now accepts a reach of 60 m, more than half of it, so the limit depends
    // on the kind of installation as well as on the width.
    e.caracteristica = Caracteristica::Portatil;
    e.aspersor->alcance = 60;
    EXPECT_TRUE(alcanceCompativel(e));
    EntradasAspersao m = micro();
    m.caracteristica = Caracteristica::Fixo;
    m.microaspersor->diametroMolhado = 26; // half of 50 m is 25
    EXPECT_FALSE(alcanceCompativel(m));
}

TEST(Verificacao, AnEmitterIsDroppedWhenItDoesNotFitOrNeedsTooManyDays)
{
    // Kept in a named local because tabelas stores its address; it has to outlive every call that
    // uses tabelas.
    const TabelasAgronomicas agronomicasTeste = agronomicas();
    const TabelasAgronomia tabelas{tabelaSistemas, &agronomicasTeste};
    EXPECT_TRUE(reavaliarEmissor(convencional(), tabelas));

    EntradasAspersao longe = convencional();
    longe.aspersor->alcance = 61;
    // Only the start of the message is compared, so its remainder may change without breaking the
    // test.
    EXPECT_TRUE(textoDe(reavaliarEmissor(longe, tabelas).error()).startsWith("O Alcance do Aspersor"));

    // At 1 mm/h a position lasts 39 h: 11.7 days to water the plot, beyond the interval of 7.8.
    EntradasAspersao lento = convencional();
    // With one lateral typed, positions are watered one after another, so a long time at each adds
    // up to too many days.
    lento.lateraisDigitadas = 1;
    lento.aspersor->precipitacao = 1;
    // Despite the name, this holds a result or an error: false means the emitter was refused, and
    // only then may error() be read.
    const auto recusa = reavaliarEmissor(lento, tabelas);
    ASSERT_FALSE(recusa);
    EXPECT_EQ(recusa.error().aviso, avisos::rega);
    // Without a crop there is no interval to break.
    lento.cultura = {.generica = true};
    EXPECT_TRUE(reavaliarEmissor(lento, tabelas));
}

TEST(Verificacao, MarkingAMicroSprinklerRedoesOnlyItsLinesAndFlow)
{
    // 100 m / 4 m = 25 lines, counted twice for laterals on both sides: 50, all 50 at once since 80 were
    // typed; 50 m / 3 m = 16 on a line, 8 on each half: 400 micro-sprinklers of 35 l/h, 14 m³/h.
    EntradasAspersao e = micro();
    e.cultura.fatorFRC = 0; // the calculation refuses a zero daily depth
    const TabelasAgronomicas agronomicasTeste = agronomicas();
    // The second set has no system rows and a null agronomic pointer. Equal figures with both sets
    // show that marking a micro-sprinkler does not depend on the tables.
    for (const TabelasAgronomia& tabelas :
         {TabelasAgronomia{tabelaSistemas, &agronomicasTeste}, TabelasAgronomia{{}, nullptr}}) {
        const auto a = reavaliarEmissor(e, tabelas);
        ASSERT_TRUE(a) << textoDe(a.error()).toStdString();
        EXPECT_EQ(a->numeroTotalLinhas, 50);
        EXPECT_EQ(a->lateraisSimultaneas, 50);
        EXPECT_EQ(a->emissoresPorLateral, 8);
        EXPECT_EQ(a->emissoresOperando, 400);
        EXPECT_DOUBLE_EQ(a->vazaoSistema, 14);
        // One half line carries 8 x 35 l/h = 280 l/h, or 0.28 m³/h, and 50 of them make the 14
        // m³/h of the system.
        EXPECT_DOUBLE_EQ(a->vazaoLateral, 0.28);
        // Depth and time per position stay at zero because this path fills in only the counts and
        // flows.
        EXPECT_EQ(a->laminaBruta, 0);
        EXPECT_EQ(a->horasPorPosicao, 0);
        const auto corrente = contarProjeto(e);
        ASSERT_TRUE(corrente);
        // Compares the whole result, so a field filled in by only one of the two functions would
        // fail here.
        EXPECT_EQ(*corrente, *a);
        // The calculation still refuses: without a system row, its efficiency; then the zero depth.
        EXPECT_FALSE(calcularAgronomia(e, tabelas));
    }
    // The reach is still checked, and a missing input still named.
    e.microaspersor->diametroMolhado = 26;
    EXPECT_TRUE(
        textoDe(reavaliarEmissor(e, {tabelaSistemas, nullptr}).error()).startsWith("O Diâmetro Molhado"));
    // Starting again from the fixture removes the zero factor and the excessive diameter, leaving
    // the line spacing as the only fault.
    e = micro();
    e.distanciaEntreLinhas = 0;
    EXPECT_EQ(reavaliarEmissor(e, {tabelaSistemas, nullptr}).error().campo, "DistanciaEntreLinhas");
    EXPECT_EQ(contarProjeto(e).error().campo, "DistanciaEntreLinhas");
}

TEST(Verificacao, ASprinklerDesignCountsItsFlowWithoutTheDepths)
{
    // 4 sprinklers of 2 m³/h on each of 2 laterals: 16 m³/h, whatever the soil says.
    EntradasAspersao e = convencional();
    // The full calculation refuses this zero, while the count ignores it, which is what separates
    // the two functions.
    e.solo.evapotranspiracao = 0;
    const auto contada = contarProjeto(e);
    ASSERT_TRUE(contada);
    EXPECT_EQ(contada->emissoresPorLateral, 4);
    EXPECT_EQ(contada->lateraisSimultaneas, 2);
    EXPECT_DOUBLE_EQ(contada->vazaoSistema, 16);
    EXPECT_EQ(contada->laminaLiquida, 0);
    const TabelasAgronomicas agronomicasTeste = agronomicas();
    EXPECT_TRUE(textoDe(calcularAgronomia(e, {tabelaSistemas, &agronomicasTeste}).error())
                    .startsWith("A Evapotranspiração deve ser maior que zero."));
    // The sprinkler and the wind are still needed.
    e.local.vento.fator = 0;
    // The evapotranspiration is still zero here, yet the wind is the field named.
    EXPECT_EQ(contarProjeto(e).error().campo, "Ventos");
}

} // namespace
} // namespace zirn::irrigation
