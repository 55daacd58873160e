#pragma once

#include "irrigation/sprinkler/agronomia.h"

#include <span>

// The choice of system kind, characteristic and emitter type, and what each choice resets in a design.

namespace zirn::irrigation {

/// The types that the type list offers with a system kind.
std::span<const Named<TipoEmissor>> tiposDoSistema(Sistema sistema);

/// A new system kind: the semi-portable layout with one lateral, the kind's first type, no emitter and the
/// default pipes. The window then loads the kind's fitting kits and empties its results.
void selecionarSistema(EntradasAspersao& entradas, Sistema sistema);

/// Another layout keeps the type but drops the emitter; a portable layout starts with one lateral. The main
/// line of a sprinkler design takes the layout's tees or couplings; the other kits stay as they are.
void selecionarCaracteristica(EntradasAspersao& entradas, Caracteristica caracteristica);

/// Drops the emitter. A type that the system does not offer changes nothing else.
void selecionarTipoEmissor(EntradasAspersao& entradas, TipoEmissor tipo);

/// After no pump gave the design flow: a fixed layout becomes its movable twin, keeping the emitter, and the
/// number of laterals at once is offered for change, starting from the count that the design used.
void aplicarFalhaVazao(EntradasAspersao& entradas, const Agronomia& agronomia);

/// The main line's kit of a layout takes tees with lateral valves, or lateral couplings on the fixed one.
enum class KitPrincipal { TSBLF, CRLF };
constexpr KitPrincipal kitPrincipal(Caracteristica caracteristica)
{
    return caracteristica == Caracteristica::Fixo ? KitPrincipal::CRLF : KitPrincipal::TSBLF;
}

/// "Aspersão / Aspersor / Semi-Portátil", for the main window's status bar.
QString textoStatusSistema(const EntradasAspersao& entradas, Idioma idioma);

/// What the window shows for each system kind. Pictures are files of "0GERAL".
struct AparenciaSistema {
    std::array<const char*, 3> figuras; ///< `Image7`, `Image13`, `Image1`
    Texto dadosEmissor;                 ///< `L_DADOS_ASPERSOR`
    Texto alturaEmissor;                ///< `P_AAS`
    Texto tabelaEmissores;              ///< the first tab of `Tab_ASP`
    Texto novoEmissor;                  ///< the tip of `Novo_ASP`
    Texto confirmado;                   ///< once an emitter is accepted
    std::array<Texto, 2> abasLinhas;    ///< tabs 1 and 2 of `Tab_LAPL`
};

const AparenciaSistema& aparenciaSistema(Sistema sistema);

} // namespace zirn::irrigation
