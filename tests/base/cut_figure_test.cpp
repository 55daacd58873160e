#include "base/cut_figure.h"

#include <gtest/gtest.h>

namespace zirn {
namespace {

TEST(CutFigure, AFigureLosesDecimalsFirstThenShowsItsWholePartThenTellsHowManyDigitsItHas)
{
    // Each character one unit wide.
    const auto largura = [](const QString& texto) { return static_cast<double>(texto.size()); };
    struct Caso {
        const char* texto;
        double sala;
        std::optional<QString> esperado;
    };
    const Caso casos[]{
        {"12345,678", 9, "12345,678"},
        {" 12345,678 ", 8, "12345,6…"},
        {"12345,678", 7, "12345,…"},
        {"12345,678", 6, "12345"}, // its whole part fits: no count of its digits
        {"-2358973273185750,000000", 17, "-2358973273185750"},
        {"12345,678", 4, "123…"},
        {"-20621101940000000000", 20, "-20621… (20 dígitos)"},
        {"-20621101940000000000", 16, "-2… (20 dígitos)"}, // down to one digit
        {"1.234.567.890.123,5", 17, "1.234.567.890.123"},
        {"2062110194000", 8, "2062110…"}, // no room for the count
        {"Vila Nova", 4, std::nullopt},
        {"1,2,3", 3, std::nullopt},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(cutFigure(caso.texto, caso.sala, largura), caso.esperado) << caso.texto;
}

} // namespace
} // namespace zirn
