#pragma once

#include "base/result.h"
#include "catalogue/modelo_bomba.h"
#include "hydraulics/memoria.h"
#include "hydraulics/tubos.h"
#include "irrigation/common/entradas.h"
#include "irrigation/common/recusa.h"

#include <span>

// The pump choice that ends every irrigation design. Flows are m³/h, heads m.

namespace zirn::irrigation {

enum class Projeto { Aspersao, Gotejo };

/// The head lost in a design's lines at one flow.
struct Perdas {
    double succao = 0;
    double recalque = 0;
};

/// What a design asks of its pump.
struct Demanda {
    Projeto projeto = Projeto::Aspersao;
    double vazao = 0;
    double alturaManometrica = 0; ///< of the design, with its safety factor
    double alturaEstatica = 0;    ///< all that does not change with the flow: both heights, riser, pressures
    double alturaSuccao = 0;
    double baseTolerancia = 0; ///< the head of which `ParametrosSelecao::tolerancia` is a percentage

    /// Asked at every trial flow; it writes its own lines to the calculation memory.
    std::function<Perdas(double vazao)> perdas{};
    /// The total head shown for a pump with these losses, and used for its efficiency; writes its own lines.
    std::function<double(const Perdas&)> alturaReal{};
    /// Told how many models the screening kept, before any operating point; writes the design's own lines.
    std::function<void(std::size_t)> triagem{};
};

/// A pump at its operating point.
struct BombaAceita {
    const ModeloBomba* bomba = nullptr; ///< a row of the catalogue, which outlives every design
    double vazaoReal = 0;
    double alturaReal = 0;
    double potenciaNecessaria = 0; ///< cv
    double rendimento = 0;         ///< %
    double npshDisponivel = 0;
    double npshRequerido = 0;
    double alturaSuccao = 0;
    Perdas perdas{};
};

struct SelecaoBombas {
    std::vector<BombaAceita> aceitas; ///< best efficiency first; never empty after a calculation
    /// Those that the grids show. The design checks its pressure class against the first one's head.
    std::vector<BombaAceita> listadas;
    /// No pump is within the flow margin, so all may be listed; `avisos::vazsup` is due.
    bool acimaDaMargem = false;
};

enum class FalhaSelecao {
    SemBomba, ///< no pump covers the duty, or none of those meets the system curve
    NPSH,     ///< every pump that meets it would cavitate
    Vazao,    ///< the rest give less than 95 % of the flow
};

/// Screens the catalogue, finds each candidate's operating point, and ranks those that serve. Writes the
/// memory's lines from the screening to the verdicts, each candidate's NPSH included.
Result<SelecaoBombas, FalhaSelecao> escolherBombas(std::span<const ModeloBomba> catalogo,
                                                   const Demanda& demanda, const Local& local,
                                                   const ParametrosSelecao& parametros,
                                                   Memoria* memoria = nullptr);

/// The first pumps of `aceitas` within the flow margin; without any, the first of all.
SelecaoBombas listarBombas(std::vector<BombaAceita> aceitas, double vazaoProjeto,
                           const ParametrosSelecao& parametros);

/// The notice for a blue-PVC pipe of `classe` under a head of `altura` m that the class does not take; none
/// when it holds. The designs check the first listed pump against their adductor.
std::optional<Aviso> avisoClassePressao(ClassePressao classe, double altura);

/// The notice for a failure, and where it sends the user. After `FalhaSelecao::Vazao` the sprinkler window
/// also changes to a movable layout.
Recusa recusaDe(FalhaSelecao falha, Projeto projeto);

/// An empty calculation memory in the design's units.
Memoria novaMemoria(Projeto projeto, const Unidades& unidades, Idioma idioma);

/// Its file in the working folder.
QString arquivoMemoria(Projeto projeto);

} // namespace zirn::irrigation
