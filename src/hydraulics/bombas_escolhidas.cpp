#include "hydraulics/bombas_escolhidas.h"

#include <algorithm>

namespace zirn {

void BombasEscolhidas::escolher(std::size_t posicao)
{
    if (m_posicoes.size() == lugares)
        m_posicoes.clear();
    m_posicoes.push_back(posicao);
}

void BombasEscolhidas::garantir(std::size_t listadas)
{
    if (!m_posicoes.empty())
        return;
    for (std::size_t posicao = 0; posicao < std::min(listadas, lugares); ++posicao)
        m_posicoes.push_back(posicao);
}

bool BombasEscolhidas::escolhida(std::size_t posicao) const
{
    return std::ranges::find(m_posicoes, posicao) != m_posicoes.end();
}

} // namespace zirn
