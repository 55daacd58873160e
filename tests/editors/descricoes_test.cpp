#include "editors/descricoes.h"

#include "base/numbers.h"
#include "base/rounding.h"

#include <gtest/gtest.h>

namespace zirn::editores {
namespace {

constexpr double pesPorMetroEditor = 3.281; ///< the editors' own figure

TEST(Descricoes, TheUserSuffixIsAddedOnceInEitherLanguage)
{
    EXPECT_EQ(comSufixoUsuario("ABC", Idioma::Portugues), "ABC (Usuário)");
    EXPECT_EQ(comSufixoUsuario("ABC", Idioma::Espanhol), "ABC (Usuario)");
    EXPECT_EQ(comSufixoUsuario("ABC (Usuário)", Idioma::Espanhol), "ABC (Usuário)");
    EXPECT_EQ(comSufixoUsuario("ABC (Usuario)", Idioma::Portugues), "ABC (Usuario)");
    EXPECT_EQ(nomeDigitado("a,b \"x\"; DROP", "GENÉRICO"), "a.b \"x\"; DROP");
    EXPECT_EQ(nomeDigitado("  ", "GENÉRICO"), "GENÉRICO");
}

TEST(Descricoes, ATypedNameIsStoredWithoutTheBlanksAroundIt)
{
    // A project file gives a name back without them: stored so, the opening finds its row again.
    const struct {
        const char* digitado;
        const char* guardado;
    } casos[] = {
        {"A-1 ", "A-1"}, {" A-1", "A-1"}, {"\t 3x2 , 1 \t", "3x2 . 1"}, {"Marca  Dois", "Marca  Dois"}};
    for (const auto& caso : casos)
        EXPECT_EQ(nomeDigitado(caso.digitado, "GENÉRICO"), caso.guardado) << caso.digitado;
}

/// The number field `campo` of the table of `R`.
template <class R>
const CampoNumero<R>& campoNumero(const char* campo)
{
    for (const Controle<R>& controle : descricao<R>().controles)
        if (const auto* numero = std::get_if<CampoNumero<R>>(&controle);
            numero && QString(numero->nome) == campo)
            return *numero;
    throw std::runtime_error("no such field");
}

/// The unit of `nome` in the field `campo` of the table of `R`.
template <class R>
UnidadeCampo unidade(const char* campo, const QString& nome, Modo modo = Modo::Novo)
{
    for (const UnidadeCampo& u : campoNumero<R>(campo).unidadesDe(modo))
        if (u.nome(Idioma::Portugues) == nome)
            return u;
    throw std::runtime_error("no such unit");
}

/// A number typed in that unit, as the window of `modo` keeps it in the base unit of its column.
template <class R>
double guardado(const char* campo, const QString& nome, Modo modo, double digitado)
{
    return roundTo(digitado / unidade<R>(campo, nome, modo).fator, campoNumero<R>(campo).casas(modo));
}

/// A stored number, as the window of `modo` shows it in that unit.
template <class R>
QString mostrado(const char* campo, const QString& nome, Modo modo, double base)
{
    return formatTrimmed(base * unidade<R>(campo, nome, modo).fator, campoNumero<R>(campo).casasVisiveis);
}

TEST(Descricoes, TypedNumbersComeToTheBaseUnitsOfTheirColumns)
{
    constexpr Modo novo = Modo::Novo;
    constexpr Modo edicao = Modo::Edicao;
    struct Caso {
        double guardado;
        double esperado;
    };
    // Expected by hand from the catalogue's factors, which differ between some windows of one table.
    const Caso casos[]{
        {guardado<Aspersor>("Pressao_Asper", "Pressão (bar)", novo, 2), 20},
        {guardado<Aspersor>("Pressao_Asper", "Pressão (Lb/pol²(PSI))", novo, 30), 21.1},
        {guardado<Aspersor>("Vazao_Asper", "Vazão (gal/min)", novo, 10), 2.271},
        {guardado<Aspersor>("Vazao_Asper", "Vazão (gal/min)", edicao, 10), 2.27},
        {guardado<Aspersor>("Vazao_Asper", "Vazão (l/h)", novo, 500), 0.5},
        {guardado<Aspersor>("Espaca_Asper", "Espaçamento entre Aspersores (A) (pés)", novo, 40), 12},
        {guardado<Aspersor>("Area_Asper", "Área Irrigada (pés²)", novo, 100), 9},
        {guardado<Aspersor>("Alcance_Asper", "Alcance ou Raio (pés)", novo, 50), 15.24},
        {guardado<MicroAspersor>("Vazao_Asper", "Vazão (gal/min)", novo, 1), 227.13},
        {guardado<MicroAspersor>("Diametro_Asper", "Diâmetro do Bocal (pol)", novo, 0.05), 1.3},
        {guardado<MicroAspersor>("Diametro_Asper", "Diâmetro do Bocal (pol)", edicao, 10), 254},
        {guardado<MicroAspersor>("Diametro_Asper", "Diâmetro do Bocal (pol)", edicao, 0.04), 1.016},
        {guardado<MicroAspersor>("Diametro_Asper", "Diâmetro do Bocal (m)", novo, 0.002), 2},
        {guardado<MicroAspersor>("Diametro_Mol_Asper", "Diâmetro Molhado (pés)", novo, 20), 6.1},
        {guardado<Gotejador>("V_VazaoGOT", "Vazão (gal/min)", novo, 1), 227.1333},
        {guardado<Gotejador>("V_PressaoGOT", "Pressão (bar)", novo, 10), 100},
        {guardado<TuboGotejador>("V_Diametro_DN", "Diâmetro (DN) (pol)", novo, 1), 25.4},
        {guardado<TuboGotejador>("V_Diametro_DN", "Diâmetro (DN) (pol)", novo, 0.63), 16},
        {guardado<TuboGotejador>("V_Diametro_DN", "Diâmetro (DN) (pol)", edicao, 0.63), 16},
        {guardado<TuboGotejador>("V_Diametro_DN", "Diâmetro (DN) (pol)", novo, 100), 2540.01},
        {guardado<TuboGotejador>("V_Diametro_DN", "Diâmetro (DN) (pol)", edicao, 100), 2540},
        {guardado<TuboGotejador>("V_Diametro_IN", "Diâmetro Interno (pol)", edicao, 100), 2540},
        {guardado<TuboGotejador>("V_Espacamento", "Espaçamento (Se) (pés)", novo, 1), 0.30},
        {guardado<TuboGotejador>("V_Comprimento", "Comprimento Máximo Recomendado (pés)", novo, 328.1), 100},
        {guardado<TuboGotejador>("V_VAZAO", "Vazão (gal/min)", novo, 0.5), 113.5667},
        {guardado<TuboLateral>("V_PressaoMinTGOT", "Pressão Mínima (Lb/pol²(PSI))", novo, 10), 7},
        {guardado<TuboLateral>("V_Diametro_DN", "Diâmetro (DN) (pol)", edicao, 100), 2540.01},
        {guardado<Cultura>("V_PSRMN", "mm", novo, 300), 30},
        {guardado<Cultura>("V_PSRMN", "pés", novo, 1), 30.5},
        {guardado<Cultura>("V_PSRMX", "pol", novo, 10), 25.4},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_DOUBLE_EQ(casos[i].guardado, casos[i].esperado) << "case " << i;

    // An edit window shows a stored diameter in inches by the factor with which it reads one.
    EXPECT_EQ(mostrado<MicroAspersor>("Diametro_Asper", "Diâmetro do Bocal (pol)", edicao, 254),
              QString("10"));
    EXPECT_EQ(mostrado<TuboGotejador>("V_Diametro_DN", "Diâmetro (DN) (pol)", edicao, 254), QString("10"));
}

/// The decimals to which a new record's editor rounds each figure in its column's unit: the sprinkler's
/// pressure to 1, flow to 3, spacings whole, application rate and throw to 2, irrigated area whole; a drip
/// lateral's diameters to 2, flow to 4, pressures to 1.
TEST(Descricoes, EachNewRecordsFigureIsKeptToItsColumnsDecimals)
{
    const std::pair<const char*, int> aspersor[]{
        {"Pressao_Asper", 1}, {"Vazao_Asper", 3},   {"Espaca_Asper", 0}, {"Espaca_Asper_L", 0},
        {"Precipitacao", 2},  {"Alcance_Asper", 2}, {"Area_Asper", 0}};
    for (const auto& [campo, casas] : aspersor)
        EXPECT_EQ(campoNumero<Aspersor>(campo).casas(Modo::Novo), casas) << campo;
    const std::pair<const char*, int> lateral[]{{"V_Diametro_DN", 2},    {"V_Diametro_IN", 2},
                                                {"V_VazaoTGOT", 4},      {"V_PressaoPSTGOT", 1},
                                                {"V_PressaoMinTGOT", 1}, {"V_PressaoMaxTGOT", 1}};
    for (const auto& [campo, casas] : lateral)
        EXPECT_EQ(campoNumero<TuboLateral>(campo).casas(Modo::Novo), casas) << campo;
}

/// A field shows the figure its row stores where the unit shown says it exactly in the decimals typed, and
/// else the figure as typed, which stores it too: never another figure that only stores the same.
TEST(Descricoes, AFieldShowsTheFigureItStoresOrTheOneTypedThatStoresIt)
{
    struct Caso {
        double guardado;
        double fator;
        int casas;
        int casasVisiveis;
        const char* digitado;
        const char* mostrado;
    };
    const Caso casos[]{
        {25.6, 1, 1, 5, "25,55", "25,6"},    // m c.a. kept to one decimal: 25,6 is the row's figure
        {0.33, 1, 2, 2, "0,33", "0,33"},     // a tube's Se typed 0,333, which the field rounds to 0,33
        {0, 1, 1, 5, "0,0001", "0"},         //
        {20, 0.1, 1, 5, "2", "2"},           // 2 bar = 20 m c.a.
        {25.4, 1 / 2.54, 1, 5, "10", "10"},  // 10 in of root = 25,4 cm
        {9, 10.76, 0, 2, "100,46", "96,84"}, // 100,46 ft² / 10.76 = 9.34 m², kept 9 m² = 96,84 ft² exactly
        {7.8, pesPorMetroEditor, 1, 5, "25,55", "25,55"}, // 25,55 ft = 7.787 m, kept 7.8 m = 25.5918 ft
        {76.36, pesPorMetroEditor, 2, 2, "250,55",
         "250,55"}, // 250,55 ft = 76.364 m, kept 76.36 m = 250.537 ft
        {76.4, pesPorMetroEditor, 1, 5, "250,55", "250,55"}, // a pressure: 76.4 m = 250.6684 ft
        {12, pesPorMetroEditor, 0, 0, "40", "40"},           // 40 ft = 12.19 m, kept 12 m = 39.372 ft
        {12.19, pesPorMetroEditor, 2, 2, "40", "40"},        // 12.19 m = 39.99539 ft
        {25.6, 1.422, 1, 5, "36,4", "36,4"},                 // 36,4 PSI = 25.598 m, kept 25.6 m = 36.4032 PSI
        {2.271, 4.4027, 3, 5, "10", "10"}, // 10 gal/min = 2.27133 m³/h, kept 2.271 = 9.99853
        {30.5, 0.03281, 1, 5, "1", "1"},   // 1 ft of root = 30.4785 cm, kept 30.5 = 1.0007 ft
        // A figure typed that stores another (a unit changed under it) gives way to the stored one, to the
        // fewest decimals that store it again: 7.8 m = 25.59 ft; 26 ft would be 7.92 m, 25.6 ft is 7.80 m.
        {7.8, pesPorMetroEditor, 1, 5, "30", "25,6"},
        // Below a factor of 1 a shown figure needs more decimals than the stored one, but no more than those
        // that store it again (a unit changed under a figure typed):
        {0.34, pesPorMetroEditor, 2, 2, "5", "1,1"}, // 0.34 m = 1.1155 ft; 1 ft = 0.30 m, 1,1 ft = 0.335 m
        {14.2, 0.03937, 1, 5, "9", "0,56"},          // 0.559054 in; 0,6 in = 15.24 mm, 0,56 in = 14.2235 mm
        {100, 0.03281, 1, 5, "5", "3,28"},  // 1 m of root, 3.281 ft; 3,3 ft = 100.579 cm, 3,28 = 99.9695 cm
        {14.3, 0.03937, 1, 2, "9", "0,56"}, // 0.562991 in: none to one decimal stores it, the field shows two
    };
    for (const Caso& c : casos)
        EXPECT_EQ(figuraGuardada(c.guardado, c.fator, c.casas, c.casasVisiveis, c.digitado),
                  QString(c.mostrado))
            << c.digitado << " kept as " << c.guardado << " at " << c.fator;
}

TEST(Descricoes, TheLargestFigureOfAFieldComesEvenPastTheDigitsThatADoubleHolds)
{
    EXPECT_DOUBLE_EQ(maiorFigura(1, 1), 999999999.9);
    EXPECT_DOUBLE_EQ(maiorFigura(1, 0), 999999999);
    // A step of 1e-10 is below the last digit that a double holds near 1e9: the figure is the double below.
    for (const int casas : {8, 10, 12, 15})
        for (const double fator : {1.0, pesPorMetroEditor, 0.001, 4.4027}) {
            const double maior = maiorFigura(fator, casas);
            EXPECT_LT(maior, 1e9) << casas << ' ' << fator;
            EXPECT_GT(maior, 1e9 - 1) << casas << ' ' << fator;
        }
}

TEST(Descricoes, OnlyANewMicroSprinklerOffersNozzleMetres)
{
    EXPECT_THROW(unidade<MicroAspersor>("Diametro_Asper", "Diâmetro do Bocal (m)", Modo::Edicao),
                 std::runtime_error);
}

} // namespace
} // namespace zirn::editores
