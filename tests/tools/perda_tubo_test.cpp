#include "tools/perda_tubo.h"

#include <gtest/gtest.h>

namespace zirn::tools {

/// The loss of a pipe is its length times the loss of one metre, for any length above nothing, however
/// short; a length of nothing, or below, is asked for. Flamant for 10 m³/h through a bore of 50 mm:
/// v = 4 × (10 / 3600) / (3,14 × 0,05²) = 1,415428 m/s, J = 0,00054 × v^1,75 / D^1,25 = 0,0419503 m/m.
TEST(PerdaTubo, TheLossIsTheLengthTimesTheLossOfAMetreForAnyLengthAboveNothing)
{
    EntradasPerda e{.material = MaterialTubo::PVCBranco, .diametroEspecial = 0.05, .vazao = 10};
    for (const double comprimento : {0.01, 0.5, 1.0, 1.5, 100.0}) {
        e.comprimento = comprimento;
        const Result<double, Falta> perda = calcularPerdaCarga(e);
        ASSERT_TRUE(perda) << comprimento;
        EXPECT_NEAR(*perda, comprimento * 0.0419503, comprimento * 1e-6) << comprimento;
    }
    for (const double comprimento : {0.0, -1.0}) {
        e.comprimento = comprimento;
        const Result<double, Falta> perda = calcularPerdaCarga(e);
        ASSERT_FALSE(perda) << comprimento;
        EXPECT_EQ(perda.error(), Falta::Comprimento);
    }
}

} // namespace zirn::tools
