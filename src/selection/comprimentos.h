#pragma once

#include "hydraulics/trecho.h"

#include <array>

// The pipe must at least cover the heights it climbs: a shorter length is raised, and the user is told.

namespace zirn {

inline constexpr Texto tituloComprimento{"Informações de Comprimento", "Informaciones del Largo de Tubería"};

/// The longest pipe that a length field takes, in the unit that it shows; a longer one is refused. The
/// message names the unit after its last word.
inline constexpr double comprimentoMaximoMostrado = 99999;
inline constexpr Texto comprimentoForaDoLimite{"O comprimento do tubo deve estar entre 0 e 99999",
                                               "El largo de la tubería debe estar entre 0 y 99999"};

inline constexpr Texto comprimentoMenorQueSuccao{
    "O Comprimento do Tubo é MENOR QUE a Altura de Sucção. Verifique.",
    "El largo de la tubería es MENOR que la Altura de Succión. Verifique."};

struct CorrecaoComprimento {
    double comprimento; ///< m
    Texto mensagem;
};

/// A suction pipe shorter than the suction height, whichever its sign, takes that height.
std::optional<CorrecaoComprimento> corrigirComprimentoSuccao(double comprimento, double alturaSuccao);

/// The discharge stretches together must cover the discharge height; stretch `editado` (0 to 2), which the
/// user has just left, takes what the others leave. `submersivel` words the message for the pump in the
/// water.
std::optional<CorrecaoComprimento> corrigirComprimentoRecalque(const std::array<double, 3>& comprimentos,
                                                               std::size_t editado, double alturaRecalque,
                                                               bool submersivel);

/// Water reaches a stretch only through those before it: emptying one empties those after it.
void encadearRecalque(std::span<Trecho> recalque);

} // namespace zirn
