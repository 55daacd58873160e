#pragma once

#include "hydraulics/trecho.h"

// How the user edits a stretch's fittings list in its grid: a click marks a row P (take one piece away),
// a second click on it T (take the whole row away), a third clears it; the delete button then applies the
// mark. Grouping merges the rows of one piece.

namespace zirn {

class MarcacaoConexoes {
public:
    enum class Marca { Nenhuma, Peca, Linha };

    /// A click on row `linha` (from 0) of a list of `entradas` rows. A click past the last row clears.
    void clicar(std::size_t linha, std::size_t entradas);
    /// Applies the mark and clears it. Whether the list changed.
    bool excluir(std::vector<ItemConexao>& lista);
    /// After a turn of the tabs or a new entry.
    void limpar() { m_marca = Marca::Nenhuma; }

    Marca marca() const { return m_marca; }
    /// The marked row, while there is a mark.
    std::optional<std::size_t> linha() const;

private:
    std::size_t m_linha = 0;
    Marca m_marca = Marca::Nenhuma;
};

/// Leaves each piece once, where it first stood, with the quantities of all its rows. Whether anything
/// was merged.
bool agruparConexoes(std::vector<ItemConexao>& lista);

/// Appends a row, unless the list is full.
Status incluirConexao(std::vector<ItemConexao>& lista, const ItemConexao& item);

} // namespace zirn
