/*
 * Checks the conversion table against sizes worked from the units' definitions. For each unit of
 * each quantity it takes the targets the tools list, converts 50 there and back, and compares the
 * way out with the ratio of the two sizes. The counts at the end keep an emptied list from passing
 * unnoticed.
 */
#include "tools/conversao.h"

#include <gtest/gtest.h>

#include <map>

namespace zirn::tools {

TEST(Conversao, EveryPairAgreesWithTheDefinitionsOfItsUnits)
{
    // Flows are sized in litres an hour and speeds in metres an hour. A pressure in kilopascals
    // divided by g is metres of water, so an atmosphere is 101.325 / 9.80665 = 10.332.
    constexpr double foot = 0.3048, mile = 1609.344, gallon = 3.785411784, cubicFoot = 28.316846592,
                     pound = 0.45359237, g = 9.80665;
    // In any one unit of the same kind. A foot of pressure is a foot of water, so pressures are in m.
    const std::map<std::string_view, double> size{
        {"Alqueire do Norte", 27225},
        {"Alqueire Mineiro", 48400},
        {"Alqueire Paulista", 24200},
        {"Ares", 100},
        {"Hectares", 1e4},
        {"Quadra Quadrada", 132 * 132},
        {"Milha Quadrada", mile * mile},
        {"Metros Quadrados", 1},
        {"Quilômetros Quadrados", 1e6},
        {"Metros", 1},
        {"Quadra", 132},
        {"Pés", foot},
        {"Polegadas", 0.0254},
        {"Milímetros", 1e-3},
        {"Quilômetros", 1e3},
        {"Milhas", mile},
        {"Libras", pound},
        {"Quilogramas", 1},
        {"Cavalo Vapor", 75 * g},
        {"Quilowatts", 1e3},
        {"Megawatts", 1e6},
        {"Horse Power", 745.69987},
        {"Watts", 1},
        {"Quilowatts Hora", 3.6e6},
        {"BTU", 1055.056},
        {"Atmosferas", 101.325 / g},
        {"Quilogramas por Centímetro Quadrado", 10},
        {"Metros Coluna d'Água", 1},
        {"Libras por Polegada Quadrada", 6.894757 / g},
        {"Bar", 100 / g},
        {"Mega Pascal", 1000 / g},
        {"Litros por Segundo", 3600},
        {"Litros por Hora", 1},
        {"Litros por Minuto", 60},
        {"Pés Cúbicos por Minuto", 60 * cubicFoot},
        {"Galões por Minuto", 60 * gallon},
        {"Metros Cúbicos por Hora", 1000},
        {"Metros por Segundo", 3600},
        {"Pés por Segundo", 3600 * foot},
        {"Quilômetros por Hora", 1000},
        {"Metros por Minuto", 60},
        {"Milhas por Hora", mile},
        {"Litros", 1},
        {"Galões Americanos", gallon},
        {"Pés Cúbicos", cubicFoot},
        {"Metros Cúbicos", 1000},
    };

    int unidades = 0;
    int pares = 0;
    for (const LinhaGrandeza& grandeza : grandezas)
        for (const UnidadeConversor& de : unidadesDe(grandeza.value)) {
            ++unidades;
            for (const UnidadeConversor& para : listarUnidadesDestino(de)) {
                ++pares;
                SCOPED_TRACE(std::string(de.nome.pt) + " > " + std::string(para.nome.pt));
                const double ida = converterUnidade(50, de, para).value();
                EXPECT_NEAR(converterUnidade(ida, para, de).value(), 50, 0.001);
                // Temperatures convert with an offset, so no ratio of sizes holds for them; they
                // have no entry in the map, and at() would throw.
                if (grandeza.value == Grandeza::Temperatura)
                    continue;
                // A bar is 100 / 9.80665 = 10.197 m by definition, so 10 m falls 1.9 % short:
                // within 0.02, but not within 0.003.
                const double tolerance =
                    de.simbolo == "Bar" || para.simbolo == "Bar" ? 0.02 : 0.003; // the trade's 10 m a bar
                EXPECT_NEAR(ida / (50 * size.at(de.nome.pt) / size.at(para.nome.pt)), 1, tolerance);
            }
        }
    // The 46 sizes, four temperatures, and Metros and Pés a second time, as each stands under two
    // quantities.
    EXPECT_EQ(unidades, 52);
    EXPECT_EQ(pares, 96);
}

} // namespace zirn::tools
