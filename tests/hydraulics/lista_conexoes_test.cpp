/*
 * Checks how a list of pipe fittings is edited by clicks. MarcacaoConexoes remembers only a row
 * and whether one piece or the whole row is marked; the list stays with the caller, who passes its
 * size to clicar and the list itself to excluir. A mark can therefore outlive its row when the
 * list is regrouped in between.
 */
#include "hydraulics/lista_conexoes.h"

#include <gtest/gtest.h>

namespace zirn {
namespace {

using enum Conexao;
using Marca = MarcacaoConexoes::Marca;
constexpr auto PVC = TipoMaterial::PVC;
constexpr auto Metal = TipoMaterial::Metal;

TEST(MarcacaoConexoes, ClicksCycleThroughPieceRowAndNone)
{
    MarcacaoConexoes marcas;
    std::vector<Marca> vistas;
    for (int clique = 0; clique < 4; ++clique) {
        marcas.clicar(1, 4);
        vistas.push_back(marcas.marca());
    }
    EXPECT_EQ(vistas, (std::vector{Marca::Peca, Marca::Linha, Marca::Nenhuma, Marca::Peca}));

    // This fifth click on row 1 marks the whole row. The click on row 2 then starts again at one
    // piece instead of carrying the cycle on to none.
    marcas.clicar(1, 4); // T on row 2
    marcas.clicar(2, 4);
    EXPECT_EQ(marcas.marca(), Marca::Peca);
    EXPECT_EQ(marcas.linha(), 2u);

    // Row 5 does not exist in a list of 4, so no row stays marked.
    marcas.clicar(5, 4);
    EXPECT_EQ(marcas.linha(), std::nullopt);
}

TEST(MarcacaoConexoes, DeleteTakesOnePieceOrTheWholeRow)
{
    const std::vector<ItemConexao> inicial{
        {{C90, PVC}, 3}, {{RGL, Metal}, 1}, {{ULF, PVC}, 0.5}, {{J45, PVC}, 5}};
    struct Caso {
        std::size_t linha;
        int cliques;
        std::vector<double> quantidades;
    };
    // One click takes one piece: 3 becomes 2, while rows holding 1 or 0.5 vanish rather than stay
    // at zero or below. Two clicks take the row whole, here all 5 pieces.
    for (const Caso& caso : {Caso{0, 1, {2, 1, 0.5, 5}}, Caso{1, 1, {3, 0.5, 5}}, Caso{2, 1, {3, 1, 5}},
                             Caso{3, 2, {3, 1, 0.5}}}) {
        std::vector<ItemConexao> lista = inicial;
        MarcacaoConexoes marcas;
        for (int i = 0; i < caso.cliques; ++i)
            marcas.clicar(caso.linha, lista.size());
        EXPECT_TRUE(marcas.excluir(lista));
        std::vector<double> quantidades;
        for (const ItemConexao& item : lista)
            quantidades.push_back(item.quantidade);
        EXPECT_EQ(quantidades, caso.quantidades) << caso.linha;
        // The mark is used up: another piece wants another click.
        EXPECT_EQ(marcas.marca(), Marca::Nenhuma);
        EXPECT_FALSE(marcas.excluir(lista));
    }
}

TEST(MarcacaoConexoes, GroupingMergesEqualPiecesInOrderOfFirstEntry)
{
    std::vector<ItemConexao> lista{{{C90, PVC}, 2}, {{RGL, Metal}, 1}, {{C90, PVC}, 3},
                                   {{ULF, PVC}, 1}, {{RGL, Metal}, 4}, {{C90, Metal}, 1}};
    MarcacaoConexoes marcas;
    // Row 4 exists among the six entries but not among the four left after grouping, which the
    // last checks rely on.
    marcas.clicar(4, lista.size());
    EXPECT_TRUE(agruparConexoes(lista));
    // Piece and material must both match, so the metal C90 stays apart from the PVC one.
    EXPECT_EQ(lista, (std::vector<ItemConexao>{
                         {{C90, PVC}, 5}, {{RGL, Metal}, 5}, {{ULF, PVC}, 1}, {{C90, Metal}, 1}}));
    EXPECT_FALSE(agruparConexoes(lista));
    std::vector<ItemConexao> muitas{{{C90, PVC}, 9000}, {{C90, PVC}, 999}, {{C90, PVC}, 1}};
    EXPECT_TRUE(agruparConexoes(muitas));
    // A row holds at most 9999: 9000 + 999 just fits, and the remaining 1 keeps a row of its own.
    EXPECT_EQ(muitas, (std::vector<ItemConexao>{{{C90, PVC}, 9999}, {{C90, PVC}, 1}}));
    // The mark outlived its row.
    EXPECT_FALSE(marcas.excluir(lista));
    EXPECT_EQ(lista.size(), 4u);
}

TEST(MarcacaoConexoes, ListHoldsThirtyRows)
{
    std::vector<ItemConexao> lista(29, {{C90, PVC}, 1});
    // A quantity of 0 still takes up the thirtieth row. The next entry is refused although its
    // piece is already listed, since adding does not merge.
    EXPECT_TRUE(incluirConexao(lista, {{C45, PVC}, 0}));
    EXPECT_FALSE(incluirConexao(lista, {{C45, PVC}, 1}));
    EXPECT_EQ(lista.size(), 30u);
}

} // namespace
} // namespace zirn
