#pragma once

#include "catalogue/emissores.h"
#include "hydraulics/tubos.h"
#include "irrigation/common/entradas.h"

#include <array>

// What the user gives a drip design, in base units: lengths m, flows l/h for an emitter, pressures m of
// water column, depths cm.

namespace zirn::irrigation::gotejo {

/// Along which side of the sector the laterals run.
enum class Orientacao {
    Horizontal, ///< along the sector's length
    Vertical,   ///< along its width
};

/// Where the control head stands; the project file stores the letter.
enum class PosicaoCabecal { C, B, M, D, E };

enum class TipoEmissor {
    Interno, ///< a drip tube with its emitters built in
    Externo, ///< drippers on a plain lateral tube
};

/// Project files store these words in both languages; the window lists them in this order.
inline constexpr Named<TipoEmissor> tiposEmissor[]{
    {TipoEmissor::Externo, same("Externo")},
    {TipoEmissor::Interno, same("Interno")},
};

/// The five lines of a drip design, in the order of every list and grid.
enum class Linha { Succao, Adutora, Principal, Derivacao, Lateral };

inline constexpr Named<Linha> linhas[]{
    {Linha::Succao, {"Sucção", "Succión"}},
    {Linha::Adutora, {"Adutora", "Aductora"}},
    {Linha::Principal, {"Linha Principal", "Línea Principal"}},
    {Linha::Derivacao, {"Linha Derivação", "Línea Derivación"}},
    {Linha::Lateral, {"Linha Lateral", "Línea Lateral"}},
};

/// The lateral is always polyethylene.
inline constexpr Texto materialLateral = same("PEBD");

/// The pipes of the four lines before the laterals, in `Linha` order, and the lateral's nominal size.
struct Tubulacao {
    std::array<Tubo, 4> tubos{};
    double diametroLateral = 0; ///< nominal, mm

    const Tubo& tubo(Linha linha) const { return tubos.at(static_cast<std::size_t>(linha)); }
    Tubo& tubo(Linha linha) { return tubos.at(static_cast<std::size_t>(linha)); }

    bool operator==(const Tubulacao&) const = default;
};

/// The six values of the chosen emitter that the calculation uses.
struct EmissorGotejo {
    double diametroNominal = 0;   ///< of the lateral, mm
    double diametroInterno = 0;   ///< of the lateral, mm
    double vazao = 0;             ///< of one emitter, l/h
    double espacamento = 0;       ///< between emitters, m
    double pressao = 0;           ///< of service, m
    double comprimentoMaximo = 0; ///< recommended for a lateral, m

    bool completo() const;
};

/// The on-line choice: a dripper at one of its pressures, and the tube it sits on.
struct EscolhaExterna {
    Gotejador gotejador; ///< the catalogue row of the chosen pressure
    TuboLateral tubo;

    bool operator==(const EscolhaExterna&) const = default;
};

/// The window's inputs. Defaults are those of a new design.
struct Entradas {
    Unidades unidades{};
    Local local{};
    DadosCultura cultura{};
    DadosSolo solo{};
    Area area{};

    Orientacao orientacao = Orientacao::Horizontal;
    PosicaoCabecal cabecal = PosicaoCabecal::C;
    bool doisBlocos = false; ///< each sector is fed from its middle

    TipoEmissor tipoEmissor = TipoEmissor::Interno;
    std::optional<TuboGotejador> tubo{};        ///< the in-line choice
    std::optional<EscolhaExterna> externo{};    ///< the on-line choice
    double espacamentoGotejadores = 1;          ///< typed for on-line drippers, m
    int linhasPorFileira = 1;                   ///< laterals per plant row: 1 or 2
    int intervalo = 4;                          ///< days between irrigations
    double horasPorDia = 10;                    ///< of operation
    int percentualConexoes = 10;                ///< of the total head, for fittings
    std::optional<Tubulacao> tubulacaoManual{}; ///< set and locked by the user; else sized by flow

    ParametrosSelecao parametros{}; ///< tuned in service mode only

    /// The chosen emitter of the current kind, if any.
    std::optional<EmissorGotejo> emissor() const;

    bool operator==(const Entradas&) const = default;
};

inline constexpr int percentuaisConexoes[]{5, 10, 15, 20, 25, 30};

} // namespace zirn::irrigation::gotejo
