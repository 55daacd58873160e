#pragma once

#include "base/units.h"

// The units of the pump selection. Values are held in m³/h, metres, m c.a. and °C; only the fields and
// the grids show them in these units. Selection files store the names of these lists.

namespace zirn::selecao {

enum class UnidadeVazao {
    MetrosCubicosHora,
    GaloesMinuto,
    LitrosMinuto,
    LitrosSegundo,
    MetrosCubicosSegundo,
    LitrosHora
};

struct LinhaUnidadeVazao {
    UnidadeVazao value;
    Texto name;
    double factor; ///< units per m³/h
    Texto simbolo;
    int decimais; ///< that keep 0.1 m³/h visible
};

/// In the order of the list.
inline constexpr LinhaUnidadeVazao unidadesVazao[]{
    {UnidadeVazao::MetrosCubicosHora, same("metros³/hora"), 1, same("m³/h"), 2},
    {UnidadeVazao::GaloesMinuto,
     {"galões/minuto", "galones/minuto"},
     units::galMinPorM3h,
     same("gal/min"),
     2},
    {UnidadeVazao::LitrosMinuto, same("litros/minuto"), units::litrosMinutoPorM3h, same("l/min"), 2},
    {UnidadeVazao::LitrosSegundo, same("litros/segundo"), units::litrosSegundoPorM3h, same("l/s"), 3},
    {UnidadeVazao::MetrosCubicosSegundo, same("metros³/segundo"), units::m3sPorM3h, same("m³/s"), 6},
    {UnidadeVazao::LitrosHora, same("litros/hora"), units::litrosHoraPorM3h, same("l/h"), 0},
};

/// Of heights, lengths, levels and the altitude.
enum class UnidadeAltura { Metros, Pes, PSI };

struct LinhaUnidadeAltura {
    UnidadeAltura value;
    Texto name;
    double factor;     ///< units per metre
    Texto coluna;      ///< of a head in a header: "m c.a."
    Texto comprimento; ///< of a length in a header: "m"
};

inline constexpr LinhaUnidadeAltura unidadesAltura[]{
    {UnidadeAltura::Metros, same("metros"), 1, same("m c.a."), same("m")},
    {UnidadeAltura::Pes, {"pés", "pies"}, units::pesPorMetro, {"pés", "pies"}, {"pés", "pies"}},
    {UnidadeAltura::PSI, same("PSI"), units::psiPorMca, same("PSI"), same("PSI")},
};

/// Of the pressure required at the end of the discharge.
enum class UnidadePressao { Mca, KgfCm2, PSI, Pes, Bar };

struct LinhaUnidadePressao {
    UnidadePressao value;
    Texto name;
    double factor;   ///< units per m c.a.
    Texto cabecalho; ///< of the available-pressure column
};

inline constexpr LinhaUnidadePressao unidadesPressao[]{
    {UnidadePressao::Mca,
     same("m c.a."),
     1,
     {" Pressão Disponível (m c.a.)", " Presión Disponible (metros)"}},
    {UnidadePressao::KgfCm2,
     same("kgf/cm²"),
     units::kgfCm2PorMca,
     {" Pressão Disponível (Kgf/cm²)", " Presión Disponible (Kgf/cm²)"}},
    {UnidadePressao::PSI,
     {"lb/pol²(PSI)", "lb/pulg²(PSI)"},
     units::psiPorMcaCurto,
     {" Pressão Disponível (lb/pol²(PSI))", " Presión Disponible (lb/pol²(PSI))"}},
    {UnidadePressao::Pes,
     {"pés", "pies"},
     units::pesPorMetro,
     {" Pressão Disponível (pés)", " Presión Disponible (pies)"}},
    {UnidadePressao::Bar,
     same("bar"),
     units::kgfCm2PorMca,
     {" Pressão Disponível (bar)", " Presión Disponible (bar)"}},
};

/// The pressure unit that a height unit brings with it.
constexpr UnidadePressao pressaoDaAltura(UnidadeAltura altura)
{
    switch (altura) {
    case UnidadeAltura::Pes:
        return UnidadePressao::Pes;
    case UnidadeAltura::PSI:
        return UnidadePressao::PSI;
    case UnidadeAltura::Metros:
        break;
    }
    return UnidadePressao::Mca;
}

/// Mains frequencies, Hz; 0 lists the pumps that are sold for none.
inline constexpr Named<int> frequencias[]{{0, same("0 Hz")}, {50, same("50 Hz")}, {60, same("60 Hz")}};

struct Unidades {
    UnidadeVazao vazao = UnidadeVazao::MetrosCubicosHora;
    UnidadeAltura altura = UnidadeAltura::Metros;
    UnidadeTemperatura temperatura = UnidadeTemperatura::Celsius;

    const LinhaUnidadeVazao& deVazao() const { return entryOf(unidadesVazao, vazao); }
    const LinhaUnidadeAltura& deAltura() const { return entryOf(unidadesAltura, altura); }

    bool operator==(const Unidades&) const = default;
};

} // namespace zirn::selecao
