#pragma once

#include "base/texto.h"

#include <algorithm>
#include <iterator>

// The base units are m³/h, metres (of water column for a pressure), cv and °C. A factor turns the base
// unit into the other one. The factors are the catalogue's own, rounded as its printed tables are.

namespace zirn::units {

inline constexpr double galMinPorM3h = 4.403;
inline constexpr double litrosHoraPorM3h = 1000;
inline constexpr double litrosMinutoPorM3h = 16.667;
inline constexpr double litrosSegundoPorM3h = 0.2778;
inline constexpr double m3sPorM3h = 0.0002778;

inline constexpr double pesPorMetro = 3.281;
inline constexpr double polegadasPorMm = 0.03937;

inline constexpr double psiPorMca = 1.42248;
/// The shorter figure that the city table, the typed pressures and the emitter tables use.
inline constexpr double psiPorMcaCurto = 1.422;
inline constexpr double kgfCm2PorMca = 0.1;

inline constexpr double kwPorCv = 0.736;

constexpr double fahrenheit(double celsius)
{
    return celsius * 1.8 + 32;
}

constexpr double celsius(double fahrenheit)
{
    return (fahrenheit - 32) / 1.8;
}

} // namespace zirn::units

namespace zirn {

/// One entry of a unit list.
template <class T>
struct Unit {
    T value;
    Texto name;
    double factor; ///< units per base unit
};

/// `fator` over the smallest factor of the unit list `tabela`; without it, the largest over the smallest, for
/// a line whose unit the file gives after it: how much larger than the figures typed in that unit a figure
/// converted into it may be.
template <class Tabela>
double vezesAMenor(const Tabela& tabela, double fator = 0)
{
    double menor = std::begin(tabela)->factor;
    double maior = menor;
    for (const auto& linha : tabela) {
        menor = std::min(menor, linha.factor);
        maior = std::max(maior, linha.factor);
    }
    return (fator > 0 ? fator : maior) / menor;
}

enum class UnidadeTemperatura { Celsius, Fahrenheit };

/// Project files store these texts, spelling included.
inline constexpr Named<UnidadeTemperatura> unidadesTemperatura[]{
    {UnidadeTemperatura::Celsius, same("°Celsius")},
    {UnidadeTemperatura::Fahrenheit, same("°Farenhait")},
};

constexpr double temperaturaNaUnidade(double celsius, UnidadeTemperatura unidade)
{
    return unidade == UnidadeTemperatura::Celsius ? celsius : units::fahrenheit(celsius);
}

constexpr double temperaturaEmCelsius(double shown, UnidadeTemperatura unidade)
{
    return unidade == UnidadeTemperatura::Celsius ? shown : units::celsius(shown);
}

} // namespace zirn
