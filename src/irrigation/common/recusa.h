#pragma once

#include "catalogue/avisos.h"

#include <optional>

namespace zirn::irrigation {

/// The tabs of both design windows, in their order.
enum class Aba { Sistema, CulturaSolo, Area, Emissores, Tubulacao, Selecao };

/// Why a calculation stopped, and where the user can do something about it.
struct Recusa {
    std::optional<Texto> texto{}; ///< of a message box
    Texto titulo = same("Aviso");
    std::optional<Aviso> aviso{}; ///< a notice window, shown before any message
    std::optional<Aba> aba{};
    std::string_view campo{}; ///< the name of the control to focus; may be empty

    bool operator==(const Recusa&) const = default;
};

} // namespace zirn::irrigation
