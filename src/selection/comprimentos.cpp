/*
 * Raises pipe lengths that fall short of the heights they climb, and empties the discharge
 * stretches that water cannot reach. The two corrections change nothing themselves: they return
 * the new length with its message, or nothing when the length suffices, and storing it is left to
 * the caller. encadearRecalque writes to the stretches directly.
 */
#include "selection/comprimentos.h"

#include <cmath>

namespace zirn {

namespace {

constexpr Texto curtoRecalque{
    "A soma dos Comprimentos dos Tubos é MENOR QUE a Altura de Recalque. Verifique.",
    "La suma de los largos de las Tuberías es MENOR que la Altura Dinámica. Verifique."};
constexpr Texto curtoRecalqueNivel{
    "A soma dos Comprimentos dos Tubos é MENOR QUE a (Altura de Recalque + Nível Dinâmico). Verifique.",
    "La suma de los Largos de las Tuberías es MENOR que la (Altura Dinámica + Nivel Dinámico). Verifique."};

} // namespace

std::optional<CorrecaoComprimento> corrigirComprimentoSuccao(double comprimento, double alturaSuccao)
{
    const double altura = std::abs(alturaSuccao);
    if (!(altura > comprimento))
        return std::nullopt;
    return CorrecaoComprimento{altura, comprimentoMenorQueSuccao};
}

std::optional<CorrecaoComprimento> corrigirComprimentoRecalque(const std::array<double, 3>& comprimentos,
                                                               std::size_t editado, double alturaRecalque,
                                                               bool submersivel)
{
    const double soma = comprimentos[0] + comprimentos[1] + comprimentos[2];
    if (!(alturaRecalque > soma))
        return std::nullopt;
    // With a height of 30 and stretches of 10, 5 and 8, editing the middle one gives 30 - 10 - 8 =
    // 12, which brings the sum to 30.
    double resto = alturaRecalque;
    for (std::size_t i = 0; i < comprimentos.size(); ++i)
        if (i != editado)
            resto -= comprimentos[i];
    // The submersible pump's message names the dynamic level, which the installation does not raise:
    // both compare the discharge height alone.
    return CorrecaoComprimento{resto, submersivel ? curtoRecalqueNivel : curtoRecalque};
}

void encadearRecalque(std::span<Trecho> recalque)
{
    // The count of stretches in use is also the first index to clear.
    for (std::size_t i = trechosEmUso(recalque); i < recalque.size(); ++i)
        recalque[i].comprimento = 0;
}

} // namespace zirn
