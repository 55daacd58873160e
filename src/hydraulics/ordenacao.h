#pragma once

#include <utility>
#include <vector>

namespace zirn {

/// The order by motor power that pumps are put in before they are ranked. It decides between pumps of equal
/// efficiency, which are common: one wet end is sold with several motors.
enum class OrdemPotencia {
    Decrescente, ///< selection
    Crescente,   ///< irrigation
};

/// Best efficiency first. Two exchange passes, not a library sort: the order of ties is what they leave.
/// `potencia` and `rendimento` give an item's keys.
template <class T, class Potencia, class Rendimento>
void ordenarPorRendimento(std::vector<T>& items, OrdemPotencia ordem, Potencia potencia,
                          Rendimento rendimento)
{
    std::vector<std::pair<double, std::size_t>> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i].second = i;

    const auto pass = [&](auto key, bool fromStart) {
        for (auto& [value, index] : order)
            value = key(items[index]);
        for (auto a = order.begin(); a != order.end(); ++a)
            for (auto b = fromStart ? order.begin() : a + 1; b != order.end(); ++b)
                if (a->first < b->first)
                    std::iter_swap(a, b);
    };
    pass(potencia, ordem == OrdemPotencia::Crescente);
    pass(rendimento, false);

    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& entry : order)
        sorted.push_back(std::move(items[entry.second]));
    items = std::move(sorted);
}

} // namespace zirn
