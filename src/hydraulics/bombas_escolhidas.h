#pragma once

#include <cstddef>
#include <vector>

namespace zirn {

/// The report's two slots, as positions in the list of pumps that a design shows. One pump may fill both.
class BombasEscolhidas {
public:
    static constexpr std::size_t lugares = 2;

    /// Fills the next slot; a third choice starts again.
    void escolher(std::size_t posicao);
    /// With nothing chosen, chooses the first two of `listadas` pumps.
    void garantir(std::size_t listadas);
    void limpar() { m_posicoes.clear(); }

    const std::vector<std::size_t>& posicoes() const { return m_posicoes; }
    bool escolhida(std::size_t posicao) const;

private:
    std::vector<std::size_t> m_posicoes;
};

} // namespace zirn
