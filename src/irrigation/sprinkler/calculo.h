#pragma once

#include "irrigation/common/escolha_bombas.h"
#include "irrigation/sprinkler/perdas.h"
#include "irrigation/sprinkler/verificacao.h"

#include <functional>

// The Calculate command of a sprinkler design: inputs, agronomy, line losses, total head and NPSH, then the
// pump choice. A pure function of the inputs and the tables.

namespace zirn::irrigation {

/// The safety factor on the head of a sprinkler design.
inline constexpr double fatorSegurancaAltura = 1.05;

struct TabelasAspersao {
    std::span<const ModeloBomba> bombas{};
    std::span<const FatorMultisaidas> fatoresMultisaidas{};
    TabelasAgronomia agronomia{};
    std::span<const PerdaConexao> perdasConexoes{};
    /// Gives the lines with the quantities of their assembly fittings made to follow the counts of emitters
    /// and laterals; empty keeps the lists as the inputs hold them.
    std::function<std::array<Linha, 4>(const EntradasAspersao&, const Agronomia&)> ajustarConexoes{};
};

/// The tables of the program's catalogue and database, which outlive the design.
TabelasAspersao tabelasAspersao(const Catalogo& catalogo, const TabelasAgronomicas& agronomicas,
                                const TabelasConexoes& conexoes);

/// What the design asks of its pump.
struct ProjetoAspersao {
    Agronomia agronomia{};
    std::array<Linha, 4> linhas{}; ///< as the losses took them
    std::array<ComprimentosEquivalentes, 4> equivalentes{};
    PerdasProjeto perdas{};
    /// Both heights, the riser, the emitter's pressure and the available pressure.
    double alturaEstatica = 0;
    double alturaManometrica = 0; ///< with the safety factor
    double npshDisponivel = 0;    ///< of the installation at the design flow

    double vazaoProjeto() const { return agronomia.vazaoSistema; }
};

struct CalculoAspersao {
    ProjetoAspersao projeto;
    /// The ranked pumps, or why there are none (`recusaDe`).
    Result<SelecaoBombas, FalhaSelecao> bombas;
    /// A blue-PVC adductor whose class the first listed pump's head exceeds, shown as the grids fill.
    std::optional<Aviso> avisoClasse{};
};

/// The head of a pump whose design loses `perdas`: the plain sum for sprinklers, with the safety factor for
/// micro-sprinklers.
double alturaReal(const EntradasAspersao& entradas, const ProjetoAspersao& projeto, const Perdas& perdas);

/// Stops at the first missing or unusable input. Writes the whole calculation memory when given one.
Result<CalculoAspersao, Recusa> calcularProjetoAspersao(const EntradasAspersao& entradas,
                                                        const TabelasAspersao& tabelas,
                                                        const ParametrosSelecao& parametros,
                                                        Memoria* memoria = nullptr);

} // namespace zirn::irrigation
