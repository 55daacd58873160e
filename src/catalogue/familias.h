#pragma once

#include "base/texto.h"

namespace zirn {

enum class TipoBomba {
    Monoestagio,
    Multiestagios,
    Autoaspirantes,
    Submersiveis,
    Injetoras,
    Especiais,
    MotoresEstacionarios,
    EquipamentoVeicular,
    Submersas,
};

inline constexpr Named<TipoBomba> tabelaTiposBomba[]{
    {TipoBomba::Monoestagio, {"Monoestágio", "Monoetapa"}},
    {TipoBomba::Multiestagios, {"Multiestágios", "Multietapas"}},
    {TipoBomba::Autoaspirantes, {"Autoaspirantes", "Autocebantes"}},
    {TipoBomba::Submersiveis, {"Submersíveis", "Sumergibles"}},
    {TipoBomba::Injetoras, {"Injetoras", "Inyectoras"}},
    {TipoBomba::Especiais, {"Especiais", "Especiales"}},
    {TipoBomba::MotoresEstacionarios, {"Motores Estacionários", "Motores Estacionarios"}},
    {TipoBomba::EquipamentoVeicular, {"Equipamento Veicular", "Equipo Vehicular"}},
    {TipoBomba::Submersas, {"Submersas", "Submergibles"}},
};

/// Where a model's name gives its number of stages.
enum class RegraEstagios {
    Nenhuma,
    Oitavo,         ///< the 8th character
    OitavoENono,    ///< the 8th, and the 9th too in a name of 11 characters
    AposUltimoE,    ///< all after the last "E"
    DecimoPrimeiro, ///< the 11th character
};

/// What the family code of a pump (`ModeloBomba::tipo`) decides.
struct Familia {
    std::string_view codigo;
    std::optional<TipoBomba> tipo; ///< none for a code that is not in the table
    /// Has a head curve for each injector depth, and no other curve.
    bool jato = false;
    bool graficoPotencia = false;
    bool graficoRendimento = false;
    /// Driven by an electric motor: its curve sheet shows the frequency and has the full chart layouts.
    bool eletrica = false;
    RegraEstagios estagios = RegraEstagios::Nenhuma;
};

/// An unknown code gives a family without a type or any trait.
const Familia& familiaDe(const QString& codigo);

/// The number of stages as the model's name writes it; empty for a family without stages.
QString numeroEstagios(const Familia& familia, const QString& modelo);

} // namespace zirn
