/*
 * Checks the pure sizing rules of a pump's pipework with no window open. The length corrections
 * return an empty optional when the pipe is long enough, otherwise the new length with its
 * message. The bore rules work in two steps, a suggestion from the flow and then its application
 * to the stretches, which reports whether anything changed.
 */
#include "selection/comprimentos.h"
#include "selection/sugestao_bitolas.h"

#include <gtest/gtest.h>

namespace zirn {
namespace {

using enum Conexao;
constexpr auto PVC = TipoMaterial::PVC;
constexpr auto Metal = TipoMaterial::Metal;

TEST(Comprimentos, PipeCoversTheHeights)
{
    EXPECT_EQ(corrigirComprimentoSuccao(4, 6)->comprimento, 6);
    // The sign of the height is dropped: 6 m below asks for the same pipe as 6 m above.
    EXPECT_EQ(corrigirComprimentoSuccao(4, -6)->comprimento, 6);
    // A length equal to the height is enough, so nothing is corrected.
    EXPECT_FALSE(corrigirComprimentoSuccao(6, 6));

    // The stretch at the given index takes what the other two leave of the height: 20 - 5 - 0 = 15
    // for index 1, 20 - 3 - 0 = 17 for index 0.
    const std::array<double, 3> comprimentos{5, 3, 0};
    EXPECT_EQ(corrigirComprimentoRecalque(comprimentos, 1, 20, false)->comprimento, 15);
    EXPECT_EQ(corrigirComprimentoRecalque(comprimentos, 0, 20, false)->comprimento, 17);
    EXPECT_EQ(corrigirComprimentoRecalque(comprimentos, 2, 20, true)->comprimento, 12);
    // The last argument changes the message's wording, not the arithmetic: 20 - 5 - 3 = 12 still.
    EXPECT_TRUE(corrigirComprimentoRecalque(comprimentos, 2, 20, true)->mensagem.pt.find("Nível") !=
                std::string_view::npos);
    EXPECT_FALSE(corrigirComprimentoRecalque(comprimentos, 0, 8, false));
    // The three stretches together, 10 + 5 + 5 m, reach 18 m; 7 + 5 + 5 m fall a metre short.
    EXPECT_FALSE(corrigirComprimentoRecalque({10, 5, 5}, 0, 18, false));
    EXPECT_EQ(corrigirComprimentoRecalque({7, 5, 5}, 0, 18, false)->comprimento, 8);
}

TEST(Comprimentos, EmptyStretchEmptiesThoseAfterIt)
{
    // A zero empties what follows it and leaves what precedes it. The later rows take their type
    // from the first, which has to spell out the pair.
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
    // A band includes its upper limit, so 1 gives Mm25 and 1.0005 already Mm32. The smallest bore
    // allowed is a floor, raising 0.5 to Mm60. Suction is one size larger, except at 100.5, where
    // both are Mm140.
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
    // The bores already match the suggestion, so the change reported is the typed 21.6 being
    // cleared; a second call finds nothing to do.
    EXPECT_TRUE(aplicarBitolasSugeridas(sugestao, &succao, recalque));
    EXPECT_FALSE(recalque[0].temDiametroDigitado());
    EXPECT_FALSE(aplicarBitolasSugeridas(sugestao, &succao, recalque));
    // A null suction is skipped and only the discharge changes, hence the Mm32 still expected
    // below.
    EXPECT_TRUE(aplicarBitolasSugeridas({Bitola::Mm40, Bitola::Mm50}, nullptr, recalque));
    EXPECT_EQ(succao.bitola, Bitola::Mm32);
    for (const Trecho& trecho : recalque)
        EXPECT_EQ(trecho.bitola, Bitola::Mm40);
    // The suction takes the size above the discharge's.
    EXPECT_TRUE(aplicarBitolasSugeridas({Bitola::Mm50, Bitola::Mm60}, &succao, recalque));
    EXPECT_EQ(succao.bitola, Bitola::Mm60);
}

} // namespace
} // namespace zirn
