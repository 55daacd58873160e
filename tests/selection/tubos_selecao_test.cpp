#include "selection/comprimentos.h"
#include "selection/lista_conexoes.h"
#include "selection/sugestao_bitolas.h"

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

    marcas.clicar(1, 4); // T on row 2
    marcas.clicar(2, 4);
    EXPECT_EQ(marcas.marca(), Marca::Peca);
    EXPECT_EQ(marcas.linha(), 2u);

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
    marcas.clicar(4, lista.size());
    EXPECT_TRUE(agruparConexoes(lista));
    EXPECT_EQ(lista, (std::vector<ItemConexao>{
                         {{C90, PVC}, 5}, {{RGL, Metal}, 5}, {{ULF, PVC}, 1}, {{C90, Metal}, 1}}));
    EXPECT_FALSE(agruparConexoes(lista));
    std::vector<ItemConexao> muitas{{{C90, PVC}, 9000}, {{C90, PVC}, 999}, {{C90, PVC}, 1}};
    EXPECT_TRUE(agruparConexoes(muitas));
    EXPECT_EQ(muitas, (std::vector<ItemConexao>{{{C90, PVC}, 9999}, {{C90, PVC}, 1}}));
    // The mark outlived its row.
    EXPECT_FALSE(marcas.excluir(lista));
    EXPECT_EQ(lista.size(), 4u);
}

TEST(MarcacaoConexoes, ListHoldsThirtyRows)
{
    std::vector<ItemConexao> lista(29, {{C90, PVC}, 1});
    EXPECT_TRUE(incluirConexao(lista, {{C45, PVC}, 0}));
    EXPECT_FALSE(incluirConexao(lista, {{C45, PVC}, 1}));
    EXPECT_EQ(lista.size(), 30u);
}

TEST(Comprimentos, PipeCoversTheHeights)
{
    EXPECT_EQ(corrigirComprimentoSuccao(4, 6)->comprimento, 6);
    EXPECT_EQ(corrigirComprimentoSuccao(4, -6)->comprimento, 6);
    EXPECT_FALSE(corrigirComprimentoSuccao(6, 6));

    const std::array<double, 3> comprimentos{5, 3, 0};
    EXPECT_EQ(corrigirComprimentoRecalque(comprimentos, 1, 20, false)->comprimento, 15);
    EXPECT_EQ(corrigirComprimentoRecalque(comprimentos, 0, 20, false)->comprimento, 17);
    EXPECT_EQ(corrigirComprimentoRecalque(comprimentos, 2, 20, true)->comprimento, 12);
    EXPECT_TRUE(corrigirComprimentoRecalque(comprimentos, 2, 20, true)->mensagem.pt.find("Nível") !=
                std::string_view::npos);
    EXPECT_FALSE(corrigirComprimentoRecalque(comprimentos, 0, 8, false));
}

TEST(Comprimentos, EmptyStretchEmptiesThoseAfterIt)
{
    for (const auto& [antes, depois] : {std::pair{std::array{5.0, 0.0, 2.0}, std::array{5.0, 0.0, 0.0}},
                                        {{0, 3, 2}, {0, 0, 0}},
                                        {{5, 3, 2}, {5, 3, 2}}}) {
        std::array<Trecho, 3> recalque;
        for (std::size_t i = 0; i < 3; ++i)
            recalque[i].comprimento = antes[i];
        encadearRecalque(recalque);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(recalque[i].comprimento, depois[i]);
    }
}

TEST(SugestaoBitolas, BandsBySystem)
{
    struct Caso {
        double vazao;
        Bitola menor, recalque, succao;
    };
    using enum Bitola;
    for (const Caso& caso : {Caso{1, Mm25, Mm25, Mm32},
                             {1.0005, Mm25, Mm32, Mm40},
                             {20, Mm25, Mm75, Mm85},
                             {100, Mm25, Mm110, Mm140},
                             {100.5, Mm25, Mm140, Mm140},
                             {0, Mm25, Mm25, Mm32},
                             {0.5, Mm60, Mm60, Mm75},
                             {20, Mm60, Mm75, Mm85},
                             {6, Mm40, Mm50, Mm60},
                             {0, Mm40, Mm40, Mm50}}) {
        const BitolasSugeridas sugestao = sugerirBitolas(caso.vazao, caso.menor);
        EXPECT_EQ(sugestao.recalque, caso.recalque) << caso.vazao;
        EXPECT_EQ(sugestao.succao, caso.succao) << caso.vazao;
    }
}

TEST(SugestaoBitolas, ReplaceTypedBores)
{
    Trecho succao{.bitola = Bitola::Mm32};
    std::array<Trecho, 3> recalque{Trecho{.bitola = Bitola::Mm25, .diametroDigitado = 21.6},
                                   Trecho{.bitola = Bitola::Mm25}, Trecho{.bitola = Bitola::Mm25}};
    const BitolasSugeridas sugestao{Bitola::Mm25, Bitola::Mm32};
    EXPECT_TRUE(aplicarBitolasSugeridas(sugestao, &succao, recalque));
    EXPECT_FALSE(recalque[0].temDiametroDigitado());
    EXPECT_FALSE(aplicarBitolasSugeridas(sugestao, &succao, recalque));
    EXPECT_TRUE(aplicarBitolasSugeridas({Bitola::Mm40, Bitola::Mm50}, nullptr, recalque));
    EXPECT_EQ(succao.bitola, Bitola::Mm32);
}

} // namespace
} // namespace zirn
