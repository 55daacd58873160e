#include "hydraulics/lista_conexoes.h"

namespace zirn {

namespace {

constexpr Texto listaCheia{
    "Este trecho já tem 30 linhas de conexões. Agrupe ou exclua alguma antes de incluir outra.",
    "Este tramo ya tiene 30 líneas de conexiones. Agrupe o excluya alguna antes de incluir otra."};

} // namespace

void MarcacaoConexoes::clicar(std::size_t linha, std::size_t entradas)
{
    if (linha >= entradas) {
        m_marca = Marca::Nenhuma;
        return;
    }
    // Another row always starts with one piece; the same row turns to the whole row, then to none.
    if (linha != m_linha)
        m_marca = Marca::Nenhuma;
    m_linha = linha;
    switch (m_marca) {
    case Marca::Nenhuma:
        m_marca = Marca::Peca;
        break;
    case Marca::Peca:
        m_marca = Marca::Linha;
        break;
    case Marca::Linha:
        m_marca = Marca::Nenhuma;
        break;
    }
}

std::optional<std::size_t> MarcacaoConexoes::linha() const
{
    return m_marca == Marca::Nenhuma ? std::nullopt : std::optional(m_linha);
}

std::optional<std::size_t> MarcacaoConexoes::usar(std::size_t entradas)
{
    m_usada = std::exchange(m_marca, Marca::Nenhuma);
    // A grouping may have shortened the list under the mark.
    if (m_usada == Marca::Nenhuma || m_linha >= entradas)
        return std::nullopt;
    return m_linha;
}

bool agruparConexoes(std::vector<ItemConexao>& lista)
{
    bool merged = false;
    for (std::size_t i = 0; i < lista.size(); ++i)
        for (std::size_t j = i + 1; j < lista.size();)
            // A row that would pass the largest quantity stays apart.
            if (lista[j].peca == lista[i].peca &&
                lista[i].quantidade + lista[j].quantidade <= quantidadeMaximaConexao) {
                lista[i].quantidade += lista[j].quantidade;
                lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            } else {
                ++j;
            }
    return merged;
}

Status incluirConexao(std::vector<ItemConexao>& lista, const ItemConexao& item)
{
    if (lista.size() >= maximoConexoes)
        return Error{listaCheia};
    lista.push_back(item);
    return {};
}

} // namespace zirn
