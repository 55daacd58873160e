#include "irrigation/common/entradas.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

/// A city chosen gives the site all four of its figures: its state, its name, its altitude and its water's
/// highest temperature.
TEST(Local, ACityGivesTheSiteAllItsFigures)
{
    Local local;
    local.aplicarDadosCidade({"MG", "Três Casas (novo)", 28.125, 1234.567, true});
    EXPECT_EQ(local.estado, "MG");
    EXPECT_EQ(local.municipio, "Três Casas (novo)");
    EXPECT_EQ(local.altitude, 1234.567);
    EXPECT_EQ(local.temperatura, 28.125);
}

} // namespace
} // namespace zirn::irrigation
