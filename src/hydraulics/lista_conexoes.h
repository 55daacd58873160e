#pragma once

#include "hydraulics/trecho.h"

// How the user edits a stretch's fittings list in its grid: a click marks a row P (take one piece away),
// a second click on it T (take the whole row away), a third clears it; the delete button then applies the
// mark. Grouping merges the rows of one piece.

namespace zirn {

/// The marks serve any fittings list; the selection's is a list of `ItemConexao`.
class MarcacaoConexoes {
public:
    enum class Marca { Nenhuma, Peca, Linha };

    /// A click on row `linha` (from 0) of a list of `entradas` rows. A click past the last row clears.
    void clicar(std::size_t linha, std::size_t entradas);
    /// Applies the mark to a list of rows with a `quantidade`, and clears it: a row marked P loses `pecas`
    /// pieces, and goes when it has no more. Whether the list changed.
    template <class Item>
    bool excluir(std::vector<Item>& lista, double pecas = 1)
    {
        const std::optional<std::size_t> marcada = usar(lista.size());
        if (!marcada)
            return false;
        if (m_usada == Marca::Peca && lista[*marcada].quantidade > 1 && pecas < lista[*marcada].quantidade)
            lista[*marcada].quantidade -= pecas;
        else
            lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(*marcada));
        return true;
    }
    /// After a turn of the tabs or a new entry.
    void limpar() { m_marca = Marca::Nenhuma; }

    Marca marca() const { return m_marca; }
    /// The marked row, while there is a mark.
    std::optional<std::size_t> linha() const;

private:
    /// Ends the mark; the row it stood on, when the list still has it.
    std::optional<std::size_t> usar(std::size_t entradas);

    std::size_t m_linha = 0;
    Marca m_marca = Marca::Nenhuma;
    Marca m_usada = Marca::Nenhuma; ///< the mark that `usar` ended
};

/// Leaves each piece once, where it first stood, with the quantities of all its rows. Whether anything
/// was merged.
bool agruparConexoes(std::vector<ItemConexao>& lista);

/// Appends a row, unless the list is full.
Status incluirConexao(std::vector<ItemConexao>& lista, const ItemConexao& item);

} // namespace zirn
