#include "catalogue/familias.h"

#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn {

TEST(Familias, StagesAreCutFromTheModelName)
{
    const struct {
        const char *familia, *modelo, *estagios;
    } cases[]{
        {"FAM05", "ABC-12314 X", "14"}, {"FAM05", "ABC-1234 X", "4"}, {"FAM06", "ABC-12314 X", "1"},
        {"FAM10", "SE4-10E12", "12"},   {"FAM10", "S4e9", "S4e9"},    {"FAM12", "ABCDEFGHIJ3K", "3"},
        {"FAM13", "AB2", "2"},          {"FAM01", "ABC-12314 X", ""}, {"fam05", "ABC-12314 X", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeroEstagios(familiaDe(c.familia), c.modelo), c.estagios) << c.familia << c.modelo;
}

} // namespace zirn
