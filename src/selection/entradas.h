#pragma once

#include "base/rounding.h"
#include "catalogue/catalogo.h"
#include "catalogue/cidades.h"
#include "hydraulics/trecho.h"
#include "selection/unidades.h"

#include <array>
#include <span>
#include <vector>

// What the user tells the pump selection, in base units and enums: m³/h, metres, m c.a., °C and mm for
// the bores. The window shows it and edits it, the selection file stores it, and the selection is
// computed from it alone. Texts appear only on the screen and in the file.

namespace zirn::selecao {

/// Where the duty comes from.
enum class Modo {
    Calculada, ///< from the pumping system, described pipe by pipe
    Direta,    ///< total head and suction head typed
};

inline constexpr Named<Modo> modos[]{
    {Modo::Calculada, same("Calculada")},
    {Modo::Direta, {"Direta", "Directa"}},
};

/// The kind of installation.
enum class Sistema {
    Horizontal,  ///< a surface pump with a suction pipe
    Submersivel, ///< a submersible pump: no suction side
    Submersa,    ///< a submersible motor pump in a well
};

inline constexpr Named<Sistema> sistemas[]{
    {Sistema::Horizontal, same("Bomba Horizontal")},
    {Sistema::Submersivel, {"Bomba Submersível", "Bomba Sumergible"}},
    {Sistema::Submersa, {"Motobomba Submersa", "Motobomba Submergible"}},
};

/// The tabs of the window, in their order.
enum class Aba { Configuracao, Succao, Recalque, Selecao };

/// The largest solid that the pump must pass, mm; the class "0" is clean water.
inline constexpr Named<double> classesSolidos[]{
    {0, same("0")},
    {1, {"até 1", "hasta 1"}},
    {2.5, {"até 2.5", "hasta 2.5"}},
    {4, {"até 4", "hasta 4"}},
    {5, {"até 5", "hasta 5"}},
    {10, {"até 10", "hasta 10"}},
    {15, {"até 15", "hasta 15"}},
    {20, {"até 20", "hasta 20"}},
    {50, {"até 50", "hasta 50"}},
};

/// A water kind's code is its position in the system's list, from 1: for the surface pump the rows of the
/// catalogue's surface table, for the submersible pump its own table, whose first row is the water with
/// solids; the submerged motor pump takes clean water only.
inline constexpr int aguaLimpa = 1;
inline constexpr int aguaParticulas = 2; ///< of the surface pump
inline constexpr int aguaChorume = 3;    ///< of the surface pump: leachate

inline constexpr Texto aguaSemParticulas{"Água sem partículas sólidas", "Agua sin partículas sólidas"};

/// The water kinds that a system's list offers, in its order. The surface pump's are the first rows of the
/// catalogue's surface table, the submersible pump's the first of its own; the well takes clean water.
std::vector<int> tiposAguaOferecidos(const Catalogo& catalogo, Sistema sistema);
/// As the list shows it.
QString nomeAgua(const Catalogo& catalogo, Sistema sistema, int tipo, Idioma idioma);
/// The kind that a system's list names so, in either language.
std::optional<int> tipoAguaNomeado(const Catalogo& catalogo, Sistema sistema, const QString& nome);

/// The well of a submerged motor pump; depths and levels from the well's top.
struct Poco {
    double vazao = 0;             ///< that the well yields, m³/h
    double diametro = 0;          ///< internal, mm
    double profundidade = 0;      ///< m
    double nivelEstatico = 0;     ///< m
    double nivelDinamico = 0;     ///< m
    double profundidadeBomba = 0; ///< m

    bool operator==(const Poco&) const = default;
};

/// The site, which gives the atmospheric pressure and the vapour pressure of the water.
struct Local {
    QString estado = cidadeGenerica().estado; ///< or country; empty where the system takes no site
    QString municipio = cidadeGenerica().municipio;
    double altitude = cidadeGenerica().altitude;            ///< m
    double temperatura = cidadeGenerica().maiorTemperatura; ///< highest of the water, °C

    void aplicarCidade(const Cidade& cidade);

    bool operator==(const Local&) const = default;
};

struct Entradas {
    int frequencia = 60; ///< Hz, one of `frequencias`
    Unidades unidades;
    Modo modo = Modo::Calculada;
    Sistema sistema = Sistema::Horizontal;
    int tipoAgua = aguaLimpa; ///< code of the water kind
    double solidos = 0;       ///< the class, mm
    Local local;
    double vazao = 0; ///< requested, m³/h

    // The direct mode.
    double alturaManometricaSuccao = 0; ///< m, as typed: the selection takes it as `succaoManometrica` says
    double alturaManometricaTotal = 0;  ///< m

    // The calculated mode.
    zirn::Trecho succao;
    double alturaSuccao = 0;              ///< m, as typed; negative for a pump below the water level
    std::array<zirn::Trecho, 3> recalque; ///< for the submerged motor pump: inside the well, then two outside
    double alturaRecalque = 0;            ///< m; for the well, from its top
    double pressaoRequerida = 0;          ///< at the end of the discharge, m c.a.
    UnidadePressao unidadePressao = UnidadePressao::Mca; ///< in which it is shown and typed
    Poco poco;

    bool calculada() const { return modo == Modo::Calculada; }
    /// The typed suction head as the selection takes it, m: at a tenth of a metre where it is typed in
    /// metres, and as typed in feet or PSI, where a tenth of a metre is not a figure the field shows.
    double succaoManometrica() const
    {
        return unidades.altura == UnidadeAltura::Metros ? roundTo(alturaManometricaSuccao, 1)
                                                        : alturaManometricaSuccao;
    }
    /// The typed suction head as its limits are compared, every one a whole number of metres: the figure
    /// that the selection takes, in feet or PSI brought down to the whole metre below where it lies no
    /// higher than that metre as a field shows it with two decimals, so that the 26,25 ft that the 8 m
    /// limit's message names pass it, and 26,4 ft (8,05 m) do not.
    double succaoManometricaNosLimites() const;
    /// The typed suction height as the selection takes it, m.
    double succaoVertical() const { return roundTo(alturaSuccao, 3); }
    /// The typed suction pipe as the selection takes it: its length to the millimetre.
    zirn::Trecho succaoTomada() const
    {
        zirn::Trecho tomada = succao;
        tomada.comprimento = roundTo(succao.comprimento, 3);
        return tomada;
    }
    /// Only the horizontal pump of the calculated mode has a suction pipe.
    bool temSuccao() const { return calculada() && sistema == Sistema::Horizontal; }
    /// Only the horizontal pump takes a site; the other systems leave it empty.
    bool temLocal() const { return sistema == Sistema::Horizontal; }

    bool operator==(const Entradas&) const = default;
};

/// The solids classes offered for a water kind, in the order of the list; the first is chosen with the
/// kind. Clean water offers only "0", and the list is then locked.
std::vector<double> classesOferecidas(Sistema sistema, int tipoAgua, int frequencia);

/// Chooses a water kind and the first class offered for it.
void escolherAgua(Entradas& entradas, int tipoAgua);

/// What the service mode may tune; no file stores it, and every reset of the window restores it.
struct Parametros {
    double acrescimoVazao = 30; ///< % above the requested flow up to which a pump is listed
    double acrescimoAMT = 10;   ///< % above the total head up to which a pump is listed
    int numeroModelos = 5;
    double tolerancia = 1; ///< % of the total head within which pump and system count as met

    bool operator==(const Parametros&) const = default;
};

/// Never more models than the result grid has rows for.
inline constexpr int maximoModelos = 57;

/// The gauges that a stretch of a system admits, smallest first: 0 is the suction, 1 to 3 the discharge.
std::span<const Bitola> bitolasAdmitidas(Sistema sistema, int trecho);

/// The reset of the window: the frequency, the units, the mode, the system and the site stay; every other
/// input is as new, each stretch PVC of the smallest gauge its system admits, the well's first stretch metal,
/// and the required pressure shown in the unit of the heights.
Entradas restaurarPadroes(const Entradas& atuais);

/// A choice of mode or system, which resets the inputs too. The horizontal pump takes the generic site,
/// the submersible pump none; the well keeps its site, at the generic temperature. The direct mode has no
/// submerged motor pump, and takes the horizontal pump in its place.
Entradas escolherSistema(const Entradas& atuais, Modo modo, Sistema sistema);

} // namespace zirn::selecao
