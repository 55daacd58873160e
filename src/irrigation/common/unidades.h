#pragma once

#include "base/units.h"

// The units of an irrigation design. Project files store the names of these lists.

namespace zirn::irrigation {

enum class UnidadeVazao { MetrosCubicosHora, GaloesMinuto, LitrosHora };

struct LinhaUnidadeVazao {
    UnidadeVazao value;
    Texto name;
    double factor;       ///< units per m³/h
    double porLitroHora; ///< units per l/h, for the flow of one small emitter
    Texto simbolo;
};

inline constexpr LinhaUnidadeVazao unidadesVazao[]{
    {UnidadeVazao::GaloesMinuto,
     {"galões/minuto", "galones/minuto"},
     units::galMinPorM3h,
     0.0044027,
     same("gal/min")},
    {UnidadeVazao::LitrosHora, same("litros/hora"), units::litrosHoraPorM3h, 1, same("l/h")},
    {UnidadeVazao::MetrosCubicosHora, same("metros³/hora"), 1, 0.001, same("m³/h")},
};

/// Of heights, lengths and emitter pressures; diameters and areas follow it.
enum class UnidadeAltura { Metros, Pes };

struct LinhaUnidadeAltura {
    UnidadeAltura value;
    Texto name;
    double factor;        ///< units per metre
    double fatorDiametro; ///< per mm
    double fatorArea;     ///< per m²
    Texto simbolo;
    Texto pressao;
    Texto diametro;
    Texto area;
};

inline constexpr LinhaUnidadeAltura unidadesAltura[]{
    {UnidadeAltura::Metros, same("metros"), 1, 1, 1, same("m"), same("m c.a."), same("mm"), same("m²")},
    {UnidadeAltura::Pes,
     {"pés", "pies"},
     units::pesPorMetro,
     units::polegadasPorMm,
     10.76,
     {"pés", "pies"},
     {"pés", "pies"},
     {"pol", "pulg"},
     {"pés²", "pies²"}},
};

enum class UnidadeProfundidade { Centimetros, Milimetros, Pes, Polegadas };

struct LinhaUnidadeProfundidade {
    UnidadeProfundidade value;
    Texto name;
    double factor; ///< units per cm
};

inline constexpr LinhaUnidadeProfundidade unidadesProfundidade[]{
    {UnidadeProfundidade::Centimetros, same("cm"), 1},
    {UnidadeProfundidade::Milimetros, same("mm"), 10},
    {UnidadeProfundidade::Pes, {"pés", "pies"}, 0.03281},
    {UnidadeProfundidade::Polegadas, {"pol", "pulg"}, 1 / 2.54},
};

/// The root-depth unit goes with the crop, in `DadosCultura`.
struct Unidades {
    UnidadeVazao vazao = UnidadeVazao::MetrosCubicosHora;
    UnidadeAltura altura = UnidadeAltura::Metros;
    UnidadeTemperatura temperatura = UnidadeTemperatura::Celsius;

    const LinhaUnidadeVazao& deVazao() const { return entryOf(unidadesVazao, vazao); }
    const LinhaUnidadeAltura& deAltura() const { return entryOf(unidadesAltura, altura); }

    bool operator==(const Unidades&) const = default;
};

} // namespace zirn::irrigation
