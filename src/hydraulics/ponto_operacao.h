#pragma once

#include "hydraulics/curva_bomba.h"

#include <functional>

namespace zirn {

/// The march comes in two forms, and which pumps a design lists depends on their details.
enum class RegrasBusca {
    /// Compares rounded heads. Shrinks the step near the curve's end, so a pump that stays above the system
    /// is kept, at about its greatest flow.
    Selecao,
    /// Compares heads as they are. Tries the curve's end once, and drops a pump that is still above there.
    Irrigacao,
};

/// Where the march stands: m³/h and m.
struct Tentativa {
    int numero = 0; ///< from 1
    double vazao = 0;
    double vazaoAnterior = 0; ///< the last flow at which the pump was above the system
    double passo = 0;
    double alturaBomba = 0;
    double alturaSistema = 0;

    double diferenca() const { return alturaBomba - alturaSistema; }
};

/// What the march tells the calculation memory. After a step, `vazao` is the next trial flow.
enum class EventoBusca {
    Inicio,        ///< first flow and step are set
    AlturaBomba,   ///< a trial has its pump head; the system head is asked next
    AlturaSistema, ///< it has both heads
    Encontrado,
    Avanco,        ///< a step forward
    Recuo,         ///< the crossing is passed: half a step from the previous flow
    PassoLimitado, ///< after either, once the step is held to the curve's end
    PassoEsgotado, ///< after a `Recuo`: the step is too small to go on
    ForaDaFaixa,
};

struct Busca {
    RegrasBusca regras = RegrasBusca::Selecao;
    double tolerancia = 0; ///< m
    /// The head that the system needs at a flow, with the design's own roundings and safety factor.
    std::function<double(double vazao)> alturaSistema;
    std::function<void(EventoBusca, const Tentativa&)> trace; ///< may be empty
};

/// Marches up the curve in thirds of its range and halves the step past the crossing. Gives the trial at
/// which pump and system meet, or none.
std::optional<Tentativa> resolverPontoEquilibrio(const CurvaAltura& curva, const Busca& busca);

} // namespace zirn
