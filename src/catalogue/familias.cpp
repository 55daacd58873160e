/*
 * Holds what each pump family code decides, as a constant table, and gives a family by its code.
 * The stage rule in that family then tells `numeroEstagios` where a model's name writes its
 * stages, so a caller looks the family up first and passes it on with the name.
 */
#include "catalogue/familias.h"

namespace zirn {
namespace {

using enum TipoBomba;
using enum RegraEstagios;

// clang-format off
constexpr Familia familias[]{
    // code   type                  jet    power  effic. electric stages
    {"FAM01", Monoestagio,          false, true,  true,  true,    Nenhuma},
    {"FAM02", Autoaspirantes,       false, false, false, true,    Nenhuma},
    {"FAM03", Injetoras,            true,  false, false, true,    Nenhuma},
    {"FAM04", Monoestagio,          false, true,  true,  true,    Nenhuma},
    {"FAM05", Multiestagios,        false, true,  true,  true,    OitavoENono},
    {"FAM06", Multiestagios,        false, true,  true,  true,    Oitavo},
    {"FAM07", Multiestagios,        false, true,  true,  true,    Oitavo},
    {"FAM08", Submersiveis,         false, true,  true,  true,    Nenhuma},
    {"FAM09", Especiais,            false, true,  true,  true,    Nenhuma},
    {"FAM10", Submersas,            false, false, true,  true,    AposUltimoE},
    {"FAM11", MotoresEstacionarios, false, false, false, false,   Nenhuma},
    {"FAM12", MotoresEstacionarios, false, false, false, false,   DecimoPrimeiro},
    {"FAM13", MotoresEstacionarios, false, false, false, false,   DecimoPrimeiro},
    {"FAM14", MotoresEstacionarios, false, false, false, false,   DecimoPrimeiro},
    {"FAM15", MotoresEstacionarios, false, false, false, false,   Nenhuma},
    {"FAM16", EquipamentoVeicular,  false, false, false, false,   Nenhuma},
    {"FAM17", MotoresEstacionarios, true,  false, false, false,   Nenhuma},
};
// clang-format on

constexpr Familia desconhecida{};

} // namespace

// The whole code must match, case included: "fam05" gives the family without a type. The reference
// is to a constant and stays valid for the program's life.
const Familia& familiaDe(const QString& codigo)
{
    for (const Familia& familia : familias)
        if (codigo == QLatin1String(familia.codigo.data(), std::ssize(familia.codigo)))
            return familia;
    return desconhecida;
}

QString numeroEstagios(const Familia& familia, const QString& modelo)
{
    // A name that is too short gives its last character.
    switch (familia.estagios) {
    case Nenhuma:
        break;
    case OitavoENono:
        // In "ABCDEFG12HI", of 11 characters, the 8th and 9th give "12"; at any other length the
        // 8th alone counts.
        if (modelo.size() == 11)
            return modelo.left(9).right(2);
        [[fallthrough]];
    case Oitavo:
        return modelo.left(8).right(1);
    case AposUltimoE:
        // With no "E" the search gives -1 and the whole name comes back; "ABE12" gives "12".
        return modelo.mid(modelo.lastIndexOf('E') + 1);
    case DecimoPrimeiro:
        return modelo.left(11).right(1);
    }
    return {};
}

} // namespace zirn
