#pragma once

#include "base/numbers.h"
#include "catalogue/emissores.h"
#include "irrigation/common/entradas.h"
#include "irrigation/sprinkler/linhas.h"

// What a sprinkler or micro-sprinkler design is made of, in base units: m, m³/h, °C; an emitter's flow as its
// catalogue row holds it. The window shows and edits this record; the calculation reads nothing else.

namespace zirn::irrigation {

enum class Sistema { Aspersao, Microaspersao };

inline constexpr Named<Sistema> sistemas[]{
    {Sistema::Aspersao, {"Aspersão", "Aspersión"}},
    {Sistema::Microaspersao, {"Microaspersão", "Microaspersión"}},
};

/// How the laterals are laid. The numbers are the codes that project files store.
enum class Caracteristica { Fixo = 1, SemiPortatil = 2, SemiFixo = 3, Portatil = 4 };

/// In the order of the list.
inline constexpr Named<Caracteristica> caracteristicas[]{
    {Caracteristica::Portatil, {"Portátil (Móvel)", "Portátil"}},
    {Caracteristica::SemiPortatil, {"Semi-Portátil", "Semi Portátil"}},
    {Caracteristica::Fixo, {"Fixo", "Fijo"}},
    {Caracteristica::SemiFixo, {"Semi-Fixo", "Semi Fijo"}},
};

constexpr int codigoCaracteristica(Caracteristica caracteristica)
{
    return static_cast<int>(caracteristica);
}

/// The kit tables number the characteristics by their place in the list.
constexpr int tipoKit(Caracteristica caracteristica)
{
    for (int i = 0; i < static_cast<int>(std::size(caracteristicas)); ++i)
        if (caracteristicas[i].value == caracteristica)
            return i + 1;
    return 0;
}

/// Laterals leave the main line to both sides, so each carries half the width.
constexpr bool lateraisNosDoisLados(Caracteristica caracteristica)
{
    return caracteristica == Caracteristica::Fixo || caracteristica == Caracteristica::SemiPortatil;
}

/// Every lateral position has its own lateral, so the number of laterals at once is not asked.
constexpr bool caracteristicaFixa(Caracteristica caracteristica)
{
    return caracteristica == Caracteristica::Fixo || caracteristica == Caracteristica::SemiFixo;
}

enum class TipoEmissor { Aspersor, Canhao, MiniCanhao, Microaspersor };

inline constexpr Named<TipoEmissor> tiposEmissor[]{
    {TipoEmissor::Aspersor, same("Aspersor")},
    {TipoEmissor::Canhao, {"Canhão", "Cañón"}},
    {TipoEmissor::MiniCanhao, {"Mini-Canhão", "Mini Cañón"}},
    {TipoEmissor::Microaspersor, {"Microaspersor", "Micro Aspersor"}},
};

/// The units in which the available pressure may be typed.
enum class UnidadePressao { MetrosColuna, KgfCm2, Psi, Pes, Bar };

struct LinhaUnidadePressao {
    UnidadePressao value;
    Texto name;
    double factor; ///< units per metre of water column
};

inline constexpr LinhaUnidadePressao unidadesPressao[]{
    {UnidadePressao::MetrosColuna, same("m c.a."), 1},
    {UnidadePressao::KgfCm2, same("kgf/cm²"), units::kgfCm2PorMca},
    {UnidadePressao::Psi, {"lb/pol²(PSI)", "lb/pulg²(PSI)"}, units::psiPorMcaCurto},
    {UnidadePressao::Pes, {"pés", "pies"}, units::pesPorMetro},
    {UnidadePressao::Bar, same("bar"), units::kgfCm2PorMca},
};

inline constexpr double alturaAspersorPadrao = 1.5; ///< m
inline constexpr double horasPorDiaPadrao = 10;

/// The emitter model that the window lists, with the maker shown beside it and, for a sprinkler, the nozzle
/// and layout options whose rows are listed; an empty model when none is chosen. It stands whether or not a
/// row of it is marked: a design saved before its row was marked reopens on the same rows, none marked.
struct EmissorListado {
    QString modelo;
    QString marca;
    Bocal bocal = Bocal::Anel;
    Montagem montagem = Montagem::Quadrado;

    bool operator==(const EmissorListado&) const = default;
};

/// One design of the sprinkler window, with the values of a new one.
struct EntradasAspersao {
    Unidades unidades{};
    UnidadePressao unidadePressao = UnidadePressao::MetrosColuna;

    Sistema sistema = Sistema::Aspersao;
    Caracteristica caracteristica = Caracteristica::SemiPortatil;
    TipoEmissor tipoEmissor = TipoEmissor::Aspersor;
    /// Laterals (micro: distribution lines) working at once, as typed; read only by the portable
    /// characteristics. The calculation caps it at the number of positions.
    int lateraisDigitadas = 1;

    Local local{};
    DadosCultura cultura{};
    DadosSolo solo{};
    Area area{};

    double alturaAspersor = alturaAspersorPadrao; ///< riser of the emitter above the ground, m
    double horasPorDia = horasPorDiaPadrao;       ///< of operation
    double distanciaMicroaspersores = 0;          ///< along a distribution line, m; micro only
    double distanciaEntreLinhas = 0;              ///< between distribution lines, m; micro only
    double pressaoDisponivel = 0;                 ///< m c.a., ADDED to the head

    /// The chosen catalogue row of the system's kind; none until the user marks one.
    std::optional<Aspersor> aspersor{};
    std::optional<MicroAspersor> microaspersor{};
    /// What the emitter list shows, as the window last showed it.
    EmissorListado listado{};

    /// Suction, adductor, main and lateral (micro: distribution) line, in the order of `TipoLinha`.
    std::array<Linha, 4> linhas = linhasPadrao();

    const Linha& linha(TipoLinha trecho) const { return linhas[static_cast<std::size_t>(trecho)]; }
    Linha& linha(TipoLinha trecho) { return linhas[static_cast<std::size_t>(trecho)]; }

    bool micro() const { return sistema == Sistema::Microaspersao; }
    /// Whether the crop and the soil allow the agronomic design; a generic one skips only that.
    bool comAgronomia() const { return !cultura.generica && !solo.generico; }

    /// The pipe length that each line's pipe row carries, m. The conventional lateral row is half the
    /// width when laterals leave to both sides; the conventional lateral loss takes its own length.
    double comprimentoTubo(TipoLinha trecho) const;

    bool operator==(const EntradasAspersao&) const = default;
};

/// The laterals working at once as their field takes them, typed or read: a whole number, of which none
/// is one and at most `lateraisMaximos`, the most that the field's whole digits write, which it refuses
/// past as they are typed.
inline constexpr int lateraisMaximos = 999'999'999;
static_assert(digitosInteirosCampo == 9, "the most laterals have as many digits as the field takes");
int lateraisAdmitidos(double digitados);

/// The typed available pressure in metres of water column.
double pressaoEmMetros(double digitada, UnidadePressao unidade);

} // namespace zirn::irrigation
