/*
 * Lists the converter's units and converts a value between two of them by table lookup. The units
 * of a quantity come from unidadesDe, one of them given to listarUnidadesDestino yields its
 * targets, and the two go to converterUnidade. A unit is known by its quantity and its Portuguese
 * name, which the tables unidades and pares must spell alike for a pair to be found. The tables
 * are constant and the functions keep no state, so calls may come in any order.
 */
#include "tools/conversao.h"

#include <algorithm>

namespace zirn::tools {

namespace {

using enum Grandeza;

// The name, not the symbol, tells the units of one quantity apart: several area units share "-",
// and both Celsius units share "ºC". Names repeat across quantities, as "Pés" does in length and
// pressure, so a name needs its quantity beside it. The two Celsius entries carry the constant of
// their conversion in the name and lead to different targets, Fahrenheit and Kelvin. Row order is
// the order of the list that unidadesDe returns.
constexpr UnidadeConversor unidades[]{
    {Area, same("Alqueire do Norte"), "-"},
    {Area, same("Alqueire Mineiro"), "-"},
    {Area, same("Alqueire Paulista"), "-"},
    {Area, same("Ares"), "a"},
    {Area, {"Hectares", "Héctarea"}, "ha"},
    {Area, {"Quadra Quadrada", "Cuadra Cuadrada"}, "-"},
    {Area, {"Milha Quadrada", "Milla Cuadrada"}, "miles²"},
    {Area, same("Metros"), "m"},
    {Area, {"Metros Quadrados", "Metros Cuadrados"}, "m²"},
    {Area, {"Quadra", "Cuadra"}, "-"},
    {Area, {"Quilômetros Quadrados", "Kilómetros Cuadrados"}, "Km²"},

    {Comprimento, same("Metros"), "m"},
    {Comprimento, {"Pés", "Pies"}, "ft"},
    {Comprimento, {"Polegadas", "Pulgadas"}, "''"},
    {Comprimento, same("Milímetros"), "mm"},
    {Comprimento, {"Quilômetros", "Kilómetros"}, "Km"},
    {Comprimento, {"Milhas", "Millas"}, "mile"},

    {Peso, same("Libras"), "Lb"},
    {Peso, {"Quilogramas", "Kilogramos"}, "Kg"},

    {Potencia, {"Cavalo Vapor", "Caballo Vapor"}, "cv"},
    {Potencia, {"Quilowatts", "Kilowatts"}, "KW"},
    {Potencia, same("Megawatts"), "MW"},
    {Potencia, same("Horse Power"), "HP"},
    {Potencia, same("Watts"), "W"},
    {Potencia, {"Quilowatts Hora", "Kilowatts Hora"}, "KWh"},
    {Potencia, same("BTU"), "BTU"},

    {Pressao, {"Atmosferas", "Atmósfera"}, "atm"},
    {Pressao, {"Quilogramas por Centímetro Quadrado", "Kilogramos por Centímetro Cuadrado"}, "Kg/cm²"},
    {Pressao, same("Metros Coluna d'Água"), "mca"},
    {Pressao, {"Pés", "Pies"}, "ft"},
    {Pressao, {"Libras por Polegada Quadrada", "Libras por Pulgada Cuadrada"}, "Lb/Pol²"},
    {Pressao, same("Bar"), "Bar"},
    {Pressao, same("Mega Pascal"), "MPa"},

    {Temperatura, {"Graus Celsius + 17,78", "Grados Celsius + 17,78"}, "ºC"},
    {Temperatura, {"Graus Farenheit", "Grados Farenheit"}, "ºF"},
    {Temperatura, {"Graus Celsius + 273", "Grados Celsius + 273"}, "ºC"},
    {Temperatura, {"Graus Kelvin", "Grados Kelvin"}, "ºK"},

    {Vazao, same("Litros por Segundo"), "L/s"},
    {Vazao, same("Litros por Hora"), "L/h"},
    {Vazao, same("Litros por Minuto"), "L/min"},
    {Vazao, {"Pés Cúbicos por Minuto", "Pies Cúbicos por Minuto"}, "ft/cu/min"},
    {Vazao, {"Galões por Minuto", "Galones por Minuto"}, "gal/min"},
    {Vazao, same("Metros Cúbicos por Hora"), "m³/h"},

    {Velocidade, same("Metros por Segundo"), "m/s"},
    {Velocidade, {"Pés por Segundo", "Pies por Segundo"}, "ft/sec"},
    {Velocidade, {"Quilômetros por Hora", "Kilómetros por Hora"}, "Km/h"},
    {Velocidade, same("Metros por Minuto"), "m/min"},
    {Velocidade, {"Milhas por Hora", "Millas por Hora"}, "mile/h"},

    {Volume, same("Litros"), "L"},
    {Volume, {"Galões Americanos", "Galones US"}, "US/gal"},
    {Volume, {"Pés Cúbicos", "Pies Cúbicos"}, "ft/cu"},
    {Volume, same("Metros Cúbicos"), "m³"},
};

/// One arithmetic step. A division stays a division, so that results are those of the printed tables.
struct Passo {
    // The three defaults together leave a value as it is, x * 1 / 1 + 0, so each helper below sets
    // just one of them.
    double vezes = 1;
    // Must not be zero, because every step divides by it, even one that only adds.
    double sobre = 1;
    double mais = 0;

    // The sum comes last, so one step can scale and then shift; to shift and then scale takes two
    // steps.
    double operator()(double valor) const { return valor * vezes / sobre + mais; }
};

constexpr Passo vezes(double fator)
{
    return {.vezes = fator};
}
constexpr Passo sobre(double divisor)
{
    return {.sobre = divisor};
}
constexpr Passo mais(double parcela)
{
    return {.mais = parcela};
}
constexpr Passo menos(double parcela)
{
    return {.mais = -parcela};
}

/// Units go by their Portuguese names here. The factors are rounded each in its own way, so a pair and
/// its reverse need not be reciprocal.
struct ParConversao {
    Grandeza grandeza;
    // Both names must match a nome.pt in unidades letter for letter, accents included; a pair
    // whose target has no such row is left out of listarUnidadesDestino without any error.
    std::string_view de;
    std::string_view para;
    Passo primeiro;
    // Applied to the result of primeiro. Left out, it changes nothing; only the conversions
    // between Celsius and Fahrenheit set it.
    Passo segundo{};

    bool parteDe(const UnidadeConversor& unidade) const
    {
        return grandeza == unidade.grandeza && de == unidade.nome.pt;
    }
};

// Each row works in one direction, so a two-way conversion needs two rows. Rows are not chained:
// "Ares" and "Hectares" both convert to square metres, yet asking for one from the other gives
// nothing. Rounding shows on the way back: 10 m/s gives 36 km/h, but 36 km/h * 0.27778 gives
// 10.00008 m/s. Fahrenheit needs both steps: 100 °C becomes 117.78, then 212.004 °F. Row order
// sets the order in which a unit's targets are listed.
constexpr ParConversao pares[]{
    {Area, "Alqueire do Norte", "Metros Quadrados", vezes(27255)},
    {Area, "Alqueire Mineiro", "Metros Quadrados", vezes(48400)},
    {Area, "Alqueire Paulista", "Metros Quadrados", vezes(24200)},
    {Area, "Ares", "Metros Quadrados", vezes(100)},
    {Area, "Hectares", "Metros Quadrados", vezes(10000)},
    {Area, "Quadra Quadrada", "Metros Quadrados", vezes(17424)},
    {Area, "Milha Quadrada", "Quilômetros Quadrados", sobre(0.3861)},
    {Area, "Metros", "Quadra", sobre(132)},
    {Area, "Metros Quadrados", "Alqueire do Norte", sobre(27255)},
    {Area, "Metros Quadrados", "Alqueire Mineiro", sobre(48400)},
    {Area, "Metros Quadrados", "Alqueire Paulista", sobre(24200)},
    {Area, "Metros Quadrados", "Ares", sobre(100)},
    {Area, "Metros Quadrados", "Hectares", sobre(10000)},
    {Area, "Metros Quadrados", "Quadra Quadrada", sobre(17424)},
    {Area, "Quadra", "Metros", vezes(132)},
    {Area, "Quilômetros Quadrados", "Milha Quadrada", vezes(0.3861)},

    {Comprimento, "Metros", "Pés", vezes(3.281)},
    {Comprimento, "Pés", "Metros", sobre(3.281)},
    {Comprimento, "Polegadas", "Milímetros", vezes(25.4)},
    {Comprimento, "Milímetros", "Polegadas", sobre(25.4)},
    {Comprimento, "Quilômetros", "Milhas", vezes(0.6214)},
    {Comprimento, "Milhas", "Quilômetros", sobre(0.6214)},

    {Peso, "Libras", "Quilogramas", vezes(0.4536)},
    {Peso, "Quilogramas", "Libras", sobre(0.4536)},

    {Potencia, "Cavalo Vapor", "Quilowatts", vezes(0.7355)},
    {Potencia, "Cavalo Vapor", "Horse Power", vezes(0.9863)},
    {Potencia, "Cavalo Vapor", "Watts", vezes(735.5)},
    {Potencia, "Quilowatts", "Cavalo Vapor", sobre(0.7355)},
    {Potencia, "Quilowatts", "Horse Power", vezes(1.341)},
    {Potencia, "Quilowatts", "Watts", vezes(1000)},
    {Potencia, "Megawatts", "Watts", vezes(1000000)},
    {Potencia, "Horse Power", "Cavalo Vapor", sobre(0.9863)},
    {Potencia, "Horse Power", "Quilowatts", sobre(1.341)},
    {Potencia, "Watts", "Cavalo Vapor", sobre(735.5)},
    {Potencia, "Watts", "Quilowatts", sobre(1000)},
    {Potencia, "Watts", "Megawatts", sobre(1000000)},
    {Potencia, "Quilowatts Hora", "BTU", vezes(3412.98)},
    {Potencia, "BTU", "Quilowatts Hora", sobre(3412.98)},

    {Pressao, "Atmosferas", "Quilogramas por Centímetro Quadrado", vezes(1.033)},
    {Pressao, "Quilogramas por Centímetro Quadrado", "Atmosferas", sobre(1.033)},
    {Pressao, "Quilogramas por Centímetro Quadrado", "Metros Coluna d'Água", sobre(0.1)},
    {Pressao, "Quilogramas por Centímetro Quadrado", "Libras por Polegada Quadrada", vezes(14.22)},
    {Pressao, "Quilogramas por Centímetro Quadrado", "Mega Pascal", sobre(10.1971)},
    {Pressao, "Metros Coluna d'Água", "Quilogramas por Centímetro Quadrado", vezes(0.1)},
    {Pressao, "Metros Coluna d'Água", "Pés", vezes(3.281)},
    {Pressao, "Metros Coluna d'Água", "Libras por Polegada Quadrada", sobre(0.703)},
    {Pressao, "Metros Coluna d'Água", "Bar", sobre(10)},
    {Pressao, "Metros Coluna d'Água", "Mega Pascal", sobre(101.9716)},
    {Pressao, "Pés", "Metros Coluna d'Água", sobre(3.281)},
    {Pressao, "Libras por Polegada Quadrada", "Quilogramas por Centímetro Quadrado", sobre(14.22)},
    {Pressao, "Libras por Polegada Quadrada", "Metros Coluna d'Água", vezes(0.703)},
    {Pressao, "Bar", "Metros Coluna d'Água", vezes(10)},
    {Pressao, "Bar", "Mega Pascal", sobre(10)},
    {Pressao, "Mega Pascal", "Quilogramas por Centímetro Quadrado", vezes(10.1971)},
    {Pressao, "Mega Pascal", "Metros Coluna d'Água", vezes(101.9716)},
    {Pressao, "Mega Pascal", "Bar", vezes(10)},

    {Temperatura, "Graus Celsius + 17,78", "Graus Farenheit", mais(17.78), vezes(1.8)},
    {Temperatura, "Graus Farenheit", "Graus Celsius + 17,78", sobre(1.8), menos(17.78)},
    {Temperatura, "Graus Celsius + 273", "Graus Kelvin", mais(273)},
    {Temperatura, "Graus Kelvin", "Graus Celsius + 273", menos(273)},

    {Vazao, "Litros por Segundo", "Litros por Hora", vezes(3600)},
    {Vazao, "Litros por Segundo", "Galões por Minuto", vezes(15.85)},
    {Vazao, "Litros por Hora", "Litros por Segundo", sobre(3600)},
    {Vazao, "Litros por Hora", "Pés Cúbicos por Minuto", vezes(0.00059)},
    {Vazao, "Litros por Hora", "Galões por Minuto", vezes(0.0044027)},
    {Vazao, "Litros por Hora", "Metros Cúbicos por Hora", sobre(1000)},
    {Vazao, "Litros por Minuto", "Pés Cúbicos por Minuto", vezes(0.0353)},
    {Vazao, "Litros por Minuto", "Galões por Minuto", vezes(0.264)},
    {Vazao, "Pés Cúbicos por Minuto", "Litros por Hora", sobre(0.00059)},
    {Vazao, "Pés Cúbicos por Minuto", "Litros por Minuto", sobre(0.0353)},
    {Vazao, "Pés Cúbicos por Minuto", "Metros Cúbicos por Hora", sobre(0.59)},
    {Vazao, "Galões por Minuto", "Litros por Segundo", sobre(15.85)},
    {Vazao, "Galões por Minuto", "Litros por Hora", sobre(0.0044027)},
    {Vazao, "Galões por Minuto", "Litros por Minuto", sobre(0.264)},
    {Vazao, "Galões por Minuto", "Metros Cúbicos por Hora", sobre(4.403)},
    {Vazao, "Metros Cúbicos por Hora", "Litros por Hora", vezes(1000)},
    {Vazao, "Metros Cúbicos por Hora", "Pés Cúbicos por Minuto", vezes(0.59)},
    {Vazao, "Metros Cúbicos por Hora", "Galões por Minuto", vezes(4.403)},

    {Velocidade, "Metros por Segundo", "Pés por Segundo", vezes(3.281)},
    {Velocidade, "Metros por Segundo", "Quilômetros por Hora", vezes(3.6)},
    {Velocidade, "Pés por Segundo", "Metros por Segundo", sobre(3.281)},
    {Velocidade, "Pés por Segundo", "Quilômetros por Hora", sobre(0.91134)},
    {Velocidade, "Quilômetros por Hora", "Metros por Segundo", vezes(0.27778)},
    {Velocidade, "Quilômetros por Hora", "Pés por Segundo", vezes(0.91134)},
    {Velocidade, "Metros por Minuto", "Milhas por Hora", vezes(0.03728)},
    {Velocidade, "Milhas por Hora", "Metros por Minuto", sobre(0.03728)},

    {Volume, "Litros", "Galões Americanos", vezes(0.264)},
    {Volume, "Litros", "Pés Cúbicos", vezes(0.0353)},
    {Volume, "Litros", "Metros Cúbicos", sobre(1000)},
    {Volume, "Galões Americanos", "Litros", sobre(0.264)},
    {Volume, "Galões Americanos", "Metros Cúbicos", sobre(264)},
    {Volume, "Pés Cúbicos", "Litros", sobre(0.0353)},
    {Volume, "Pés Cúbicos", "Metros Cúbicos", sobre(35.31)},
    {Volume, "Metros Cúbicos", "Litros", vezes(1000)},
    {Volume, "Metros Cúbicos", "Galões Americanos", vezes(264)},
    {Volume, "Metros Cúbicos", "Pés Cúbicos", vezes(35.31)},
};

} // namespace

// Copies the matching rows in table order. A quantity without rows in unidades gives an empty
// list.
std::vector<UnidadeConversor> unidadesDe(Grandeza grandeza)
{
    std::vector<UnidadeConversor> lista;
    std::ranges::copy_if(unidades, std::back_inserter(lista),
                         [&](const auto& unidade) { return unidade.grandeza == grandeza; });
    return lista;
}

// Looks up the full unit for each target name, so that the result carries both languages and the
// symbol and can be passed on to converterUnidade. For "Hectares" it yields "Metros Quadrados"
// alone; a unit that starts no pair yields an empty list.
std::vector<UnidadeConversor> listarUnidadesDestino(const UnidadeConversor& origem)
{
    std::vector<UnidadeConversor> lista;
    // The quantity is compared on the target too, or "Pés" as a pressure target would also bring
    // in the length unit of that name. Names are unique within a quantity, so a pair adds at most
    // one unit, while a pair entered twice would add its target twice.
    for (const ParConversao& par : pares)
        for (const UnidadeConversor& unidade : unidades)
            if (par.parteDe(origem) && unidade.grandeza == par.grandeza && unidade.nome.pt == par.para)
                lista.push_back(unidade);
    return lista;
}

// Takes the first pair that fits both units and runs its two steps in order. The value is neither
// checked nor rounded: -40 °F gives about -40.002 °C. Converting a unit to itself gives nothing,
// as no such pair exists.
std::optional<double> converterUnidade(double valor, const UnidadeConversor& de, const UnidadeConversor& para)
{
    // The source settles the quantity, so the target is matched by name alone; one returned by
    // listarUnidadesDestino(de) is sure to be found.
    for (const ParConversao& par : pares)
        if (par.parteDe(de) && par.para == para.nome.pt)
            return par.segundo(par.primeiro(valor));
    return std::nullopt;
}

// The order of the arguments matters: litres per hour beside gallons per minute show "l/h", while
// gallons per minute beside litres per hour keep "gal/min". Beside another unit, such as m³/h,
// litres per hour keep the "L/h" of the table.
QString simboloNoPar(const UnidadeConversor& unidade, const UnidadeConversor& outra)
{
    return unidade.simbolo == "L/h" && outra.simbolo == "gal/min" ? "l/h" : toQString(unidade.simbolo);
}

} // namespace zirn::tools
