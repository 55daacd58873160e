#include "irrigation/drip/correcoes.h"

#include <gtest/gtest.h>

namespace zirn::irrigation::gotejo {

// The interval as its field takes it: whole days, none as the standard four, a year at most.
TEST(Intervalo, TakesWholeDaysUpToAYear)
{
    struct Caso {
        double dias;
        int intervalo;
        bool mensagem;
    };
    constexpr Caso casos[]{{0, 4, false},     {0.4, 4, false},     {1, 1, false},    {2.5, 2, false},
                           {366, 366, false}, {366.4, 366, false}, {367, 366, true}, {1e15, 366, true}};
    for (const Caso& caso : casos) {
        int intervalo = 9;
        const auto correcao = corrigirIntervalo(caso.dias, intervalo, Idioma::Espanhol);
        EXPECT_EQ(intervalo, caso.intervalo) << caso.dias;
        EXPECT_EQ(correcao.has_value(), caso.mensagem) << caso.dias;
        if (correcao) {
            EXPECT_TRUE(correcao->mensagem.contains("MAYOR que 366")) << correcao->mensagem.toStdString();
        }
    }
}

// A spacing of nothing is one of the unit shown: a metre, or a foot.
TEST(Espacamento, NoneIsOneOfTheUnitShown)
{
    double metros = 0;
    corrigirEspacamento(metros, {});
    EXPECT_EQ(metros, 1);
    metros = 0;
    corrigirEspacamento(metros, {.altura = UnidadeAltura::Pes});
    EXPECT_NEAR(metros, 0.3048, 1e-4);
    metros = 0.25;
    corrigirEspacamento(metros, {.altura = UnidadeAltura::Pes});
    EXPECT_EQ(metros, 0.25);
}

} // namespace zirn::irrigation::gotejo
