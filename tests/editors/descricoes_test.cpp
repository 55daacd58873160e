#include "editors/descricoes.h"

#include "base/rounding.h"

#include <gtest/gtest.h>

namespace zirn::editores {
namespace {

TEST(Descricoes, TheUserSuffixIsAddedOnceInEitherLanguage)
{
    EXPECT_EQ(comSufixoUsuario("ABC", Idioma::Portugues), "ABC (Usuário)");
    EXPECT_EQ(comSufixoUsuario("ABC", Idioma::Espanhol), "ABC (Usuario)");
    EXPECT_EQ(comSufixoUsuario("ABC (Usuário)", Idioma::Espanhol), "ABC (Usuário)");
    EXPECT_EQ(comSufixoUsuario("ABC (Usuario)", Idioma::Portugues), "ABC (Usuario)");
    EXPECT_EQ(nomeDigitado("a,b \"x\"; DROP", "GENÉRICO"), "a.b \"x\"; DROP");
    EXPECT_EQ(nomeDigitado("  ", "GENÉRICO"), "GENÉRICO");
}

/// The unit of `nome` in the field `campo` of the table of `R`.
template <class R>
UnidadeCampo unidade(const char* campo, const QString& nome, Modo modo = Modo::Novo)
{
    for (const Controle<R>& controle : descricao<R>().controles)
        if (const auto* numero = std::get_if<CampoNumero<R>>(&controle);
            numero && QString(numero->nome) == campo)
            for (const UnidadeCampo& u : numero->unidadesDe(modo))
                if (u.nome(Idioma::Portugues) == nome)
                    return u;
    throw std::runtime_error("no such unit");
}

TEST(Descricoes, TypedNumbersComeToTheBaseUnitsOfTheirColumns)
{
    struct Caso {
        double digitado;
        UnidadeCampo unidade;
        int casas;
        double base;
    };
    // Expected by hand from the catalogue's factors.
    const Caso casos[]{
        {2, unidade<Aspersor>("Pressao_Asper", "Pressão (bar)"), 1, 20},
        {30, unidade<Aspersor>("Pressao_Asper", "Pressão (Lb/pol²(PSI))"), 1, 21.1},
        {10, unidade<Aspersor>("Vazao_Asper", "Vazão (gal/min)"), 3, 2.271},
        {500, unidade<Aspersor>("Vazao_Asper", "Vazão (l/h)"), 3, 0.5},
        {40, unidade<Aspersor>("Espaca_Asper", "Espaçamento entre Aspersores (A) (pés)"), 0, 12},
        {100, unidade<Aspersor>("Area_Asper", "Área Irrigada (pés²)"), 0, 9},
        {50, unidade<Aspersor>("Alcance_Asper", "Alcance ou Raio (pés)"), 2, 15.24},
        {1, unidade<MicroAspersor>("Vazao_Asper", "Vazão (gal/min)"), 2, 227.13},
        {0.05, unidade<MicroAspersor>("Diametro_Asper", "Diâmetro do Bocal (pol)"), 1, 1.3},
        {0.002, unidade<MicroAspersor>("Diametro_Asper", "Diâmetro do Bocal (m)"), 1, 2},
        {20, unidade<MicroAspersor>("Diametro_Mol_Asper", "Diâmetro Molhado (pés)"), 1, 6.1},
        {1, unidade<Gotejador>("V_VazaoGOT", "Vazão (gal/min)"), 4, 227.1333},
        {10, unidade<Gotejador>("V_PressaoGOT", "Pressão (bar)"), 1, 100},
        {1, unidade<TuboGotejador>("V_Diametro_DN", "Diâmetro (DN) (pol)"), 2, 25.4},
        {0.63, unidade<TuboGotejador>("V_Diametro_DN", "Diâmetro (DN) (pol)"), 2, 16},
        {1, unidade<TuboGotejador>("V_Espacamento", "Espaçamento (Se) (pés)"), 2, 0.30},
        {328.1, unidade<TuboGotejador>("V_Comprimento", "Comprimento Máximo Recomendado (pés)"), 2, 100},
        {0.5, unidade<TuboGotejador>("V_VAZAO", "Vazão (gal/min)"), 4, 113.5667},
        {10, unidade<TuboLateral>("V_PressaoMinTGOT", "Pressão Mínima (Lb/pol²(PSI))"), 1, 7},
        {300, unidade<Cultura>("V_PSRMN", "mm"), 1, 30},
        {1, unidade<Cultura>("V_PSRMN", "pés"), 1, 30.5},
        {10, unidade<Cultura>("V_PSRMX", "pol"), 1, 25.4},
    };
    for (const Caso& caso : casos)
        EXPECT_DOUBLE_EQ(roundTo(caso.digitado / caso.unidade.fator, caso.casas), caso.base)
            << caso.unidade.nome(Idioma::Portugues).toStdString();
}

TEST(Descricoes, OnlyANewMicroSprinklerOffersNozzleMetres)
{
    EXPECT_THROW(unidade<MicroAspersor>("Diametro_Asper", "Diâmetro do Bocal (m)", Modo::Edicao),
                 std::runtime_error);
}

} // namespace
} // namespace zirn::editores
