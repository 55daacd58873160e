#pragma once

#include "hydraulics/memoria.h"
#include "selection/entradas.h"

#include <array>
#include <functional>

// What a pump selection asks of the described installation, in base units: m³/h and metres.

namespace zirn::selecao {

/// What the selection asks of the described installation's pipes (calculated mode). Each loss takes a flow
/// and gives metres; given a memory, it writes its own lines there. A loss left empty is 0.
struct Hidraulica {
    /// The suction pipe with its fittings.
    std::function<double(double vazao, Memoria* memoria)> perdaSuccao;
    /// The discharge stretches in use, added.
    std::function<double(double vazao, Memoria* memoria)> perdaRecalque;
    /// Some fitting gives the suction, or any discharge stretch, a length.
    bool conexoesSuccao = false;
    bool conexoesRecalque = false;
    /// Whether the heads of a system allow 5 % more for fittings left unlisted: the total head, the system
    /// head of the search and the operating head alike, so that the point shown lies on the pump's curve.
    /// A surface pump's when its suction or its discharge lists none; a well pump has no suction pipe,
    /// so its discharge alone decides.
    bool semConexoesListadas(Sistema sistema) const
    {
        if (sistema == Sistema::Horizontal)
            return !conexoesSuccao || !conexoesRecalque;
        return !conexoesRecalque;
    }
    /// Pipe plus fittings, m: the suction, and the discharge stretches added.
    double comprimentoEquivalenteSuccao = 0;
    double comprimentoEquivalenteRecalque = 0;
    /// Internal diameters of the suction and the three discharge stretches, m; for the memory's head.
    std::array<double, 4> diametros{};
};

} // namespace zirn::selecao
