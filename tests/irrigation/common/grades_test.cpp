#include "irrigation/common/grades.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

/// The two summary grids of the pumps accepted, by hand: in metres and m³/h as computed, and in feet and
/// gal/min × 3,281 and × 4,403, each to two decimals. A pump of 10 m³/h at 30 m, 5,25 cv, NPSH 8 m
/// available and 3,5 m asked, 2 m above the water with 0,5 m lost in the suction and 1,5 m in the delivery.
TEST(GradesIrrigacao, TheSummaryGridsShowEachPumpInTheUnitsChosen)
{
    ModeloBomba modelo;
    modelo.modelo = "X-1";
    BombaAceita bomba{.bomba = &modelo,
                      .vazaoReal = 10,
                      .alturaReal = 30,
                      .potenciaNecessaria = 5.25,
                      .npshDisponivel = 8,
                      .npshRequerido = 3.5,
                      .alturaSuccao = 2};
    bomba.perdas.succao = 0.5;
    bomba.perdas.recalque = 1.5;
    const std::vector<BombaAceita> bombas{bomba};
    const Unidades metros{};
    const Unidades pes{.vazao = UnidadeVazao::GaloesMinuto, .altura = UnidadeAltura::Pes};
    EXPECT_EQ(gradeResumoTotal(bombas, Projeto::Aspersao, metros, Idioma::Portugues).linhas.value(0),
              (QStringList{"X-1", "5,25", "10,00", "30,00", "8,00", "3,50"}));
    EXPECT_EQ(gradeResumoTotal(bombas, Projeto::Gotejo, pes, Idioma::Portugues).linhas.value(0),
              (QStringList{"X-1", "5,25", "44,03", "98,43", "26,25", "11,48"}));
    // The suction's 2 + 0,5 m, its 0,5 m of loss, the delivery's 30 − 2,5 m and its 1,5 m of loss.
    EXPECT_EQ(gradeResumoSR(bombas, metros, Idioma::Portugues).linhas.value(0),
              (QStringList{"X-1", "2,50", "0,50", "27,50", "1,50"}));
    EXPECT_EQ(gradeResumoSR(bombas, pes, Idioma::Portugues).linhas.value(0),
              (QStringList{"X-1", "8,20", "1,64", "90,23", "4,92"}));
    // The drip grid names the flow by its symbol, the sprinkler grid in words.
    EXPECT_TRUE(gradeResumoTotal(bombas, Projeto::Gotejo, pes, Idioma::Portugues)
                    .titulos.value(2)
                    .endsWith("(gal/min)"));
    EXPECT_FALSE(gradeResumoTotal(bombas, Projeto::Aspersao, pes, Idioma::Portugues)
                     .titulos.value(2)
                     .endsWith("(gal/min)"));
}

} // namespace
} // namespace zirn::irrigation
