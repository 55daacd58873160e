/*
 * Checks the rules for changing a selection setting: how a typed answer is read and accepted, when
 * a setting may be changed, and what its prompt says in Portuguese and Spanish. Answers go through
 * a table of cases that compares the whole set of parameters afterwards.
 */
#include "irrigation/common/ajustes.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using enum Ajuste;
constexpr Idioma pt = Idioma::Portugues;
constexpr Idioma es = Idioma::Espanhol;

TEST(Ajustes, EachSettingHasItsOwnRule)
{
    // An empty optional stands for a cancelled prompt, which is not the same as an empty string.
    // Comparing all of `depois` also shows that no other setting moved.
    struct Caso {
        Ajuste ajuste;
        Idioma idioma;
        std::optional<QString> resposta;
        bool aceita;
        ParametrosSelecao depois;
    };
    const ParametrosSelecao padrao;
    // Zero increase is refused in Portuguese and taken in Spanish. Both decimal marks are read,
    // and halves go to the even number: 2.5 gives 2 and 3,5 gives 4. An answer of 0.4 models is
    // refused.
    const Caso casos[]{
        {AcrescimoVazao, pt, "0", false, padrao},
        {AcrescimoVazao, pt, "", false, padrao},
        {AcrescimoVazao, pt, "45", true, {.acrescimoVazao = 45}},
        {AcrescimoVazao, es, "0", true, {.acrescimoVazao = 0}},
        {AcrescimoVazao, es, std::nullopt, false, padrao}, // Cancel changes nothing
        {NumeroModelos, pt, "2.5", true, {.numeroModelos = 2}},
        {NumeroModelos, es, "3,5", true, {.numeroModelos = 4}},
        {NumeroModelos, pt, "0.4", false, padrao},
        {NumeroModelos, pt, "-3", false, padrao},
        {NumeroModelos, pt, "80", true, {.numeroModelos = 80}},
        {Tolerancia, es, "0.5", true, {.tolerancia = 0.5}},
        {Tolerancia, pt, "0", false, padrao},
    };
    for (const Caso& caso : casos) {
        // Fresh defaults for each case keep an accepted answer from leaking into the next.
        ParametrosSelecao parametros;
        EXPECT_EQ(aplicarAjuste(caso.ajuste, caso.resposta, caso.idioma, parametros), caso.aceita)
            << caso.resposta.value_or("(cancel)").toStdString();
        EXPECT_EQ(parametros, caso.depois) << caso.resposta.value_or("(cancel)").toStdString();
    }
}

TEST(Ajustes, OnlyTheToleranceWaitsForNoCalculation)
{
    EXPECT_TRUE(ajusteDisponivel(Tolerancia, false));
    EXPECT_FALSE(ajusteDisponivel(NumeroModelos, false));
    EXPECT_FALSE(ajusteDisponivel(AcrescimoVazao, false));
    EXPECT_TRUE(ajusteDisponivel(AcrescimoVazao, true));
}

TEST(Ajustes, PromptsByLanguage)
{
    const PerguntaAjuste acrescimo = perguntaAjuste(AcrescimoVazao, {}, es);
    EXPECT_EQ(acrescimo.titulo, " Selección de Bombas");
    EXPECT_EQ(acrescimo.prompt, "Cambiar el percentual de Caudal." + QString(10, ' ') + "( padrón = 30% )" +
                                    QString(60, ' ') +
                                    "(electrobombas en orden decrecente del rendimiento).");
    EXPECT_EQ(acrescimo.padrao, "30");
    EXPECT_TRUE(perguntaAjuste(Tolerancia, {}, es).prompt.startsWith("Mudar o Percentual de Tolerância"));
    EXPECT_EQ(perguntaAjuste(NumeroModelos, {}, pt).titulo, " Projeto Irrigação");
}

} // namespace
} // namespace zirn::irrigation
