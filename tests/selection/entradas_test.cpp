/*
 * Pins the rules that give a selection its starting values. A stretch of pipe takes its bore from
 * gauge and material unless a diameter is typed. Choosing a mode and system through
 * escolherSistema fills in gauges, site and solids class, and restaurarPadroes has to arrive at
 * the same values, so the two are compared with each other.
 */
#include "selection/entradas.h"

#include <gtest/gtest.h>

namespace zirn::selecao {
namespace {

TEST(Trecho, BoreComesFromItsOwnGaugeAndMaterial)
{
    zirn::Trecho metal{.material = TipoMaterial::Metal, .bitola = Bitola::Mm60};
    const zirn::Trecho pvc{.material = TipoMaterial::PVC, .bitola = Bitola::Mm60};
    EXPECT_DOUBLE_EQ(metal.diametroInterno(), 0.0528);
    EXPECT_DOUBLE_EQ(pvc.diametroInterno(), 0.0506);

    // Typed in millimetres, read back in metres: 45.5 becomes 0.0455. It overrides the 52.8 mm of
    // the 60 mm metal gauge, and the fittings move to the 50 mm gauge with it.
    metal.diametroDigitado = 45.5;
    EXPECT_DOUBLE_EQ(metal.diametroInterno(), 0.0455);
    EXPECT_EQ(metal.bitolaConexoes(), Bitola::Mm50);
}

TEST(Entradas, ResetKeepsUnitsModeSystemAndSiteOnly)
{
    Entradas atuais;
    atuais.frequencia = 50;
    atuais.unidades.altura = UnidadeAltura::Pes;
    atuais.local.aplicarCidade({"SP", "Campinas", 30, 680});
    atuais.vazao = 12;
    atuais.tipoAgua = aguaChorume;
    atuais.succao = {.material = TipoMaterial::Metal,
                     .bitola = Bitola::Mm50,
                     .diametroDigitado = 40,
                     .comprimento = 5,
                     .conexoes = {{{Conexao::C90, TipoMaterial::PVC}, 2}}};
    atuais.pressaoRequerida = 20;

    const Entradas padrao = restaurarPadroes(atuais);
    EXPECT_EQ(padrao.frequencia, 50);
    EXPECT_EQ(padrao.unidades, atuais.unidades);
    EXPECT_EQ(padrao.local, atuais.local);
    EXPECT_EQ(padrao.vazao, 0);
    EXPECT_EQ(padrao.tipoAgua, aguaLimpa);
    EXPECT_EQ(padrao.succao, zirn::Trecho{});
    EXPECT_EQ(padrao.pressaoRequerida, 0);
    // Nothing above sets this unit, whose default is metres; the reset makes it follow the height
    // unit it keeps, here feet.
    EXPECT_EQ(padrao.unidadePressao, UnidadePressao::Pes);
}

TEST(Entradas, EachSystemStartsWithTheGaugesItAdmits)
{
    // The system asked for and the one obtained differ in the last row alone: the direct mode has
    // no submerged motor pump and falls back to the surface pump.
    struct Caso {
        Modo modo;
        Sistema pedido;
        Sistema sistema;
        Bitola succao, r1, r2;
        TipoMaterial materialR1;
    };
    for (const Caso& caso : {
             Caso{Modo::Calculada, Sistema::Horizontal, Sistema::Horizontal, Bitola::Mm25, Bitola::Mm25,
                  Bitola::Mm25, TipoMaterial::PVC},
             Caso{Modo::Calculada, Sistema::Submersivel, Sistema::Submersivel, Bitola::Mm60, Bitola::Mm60,
                  Bitola::Mm60, TipoMaterial::PVC},
             Caso{Modo::Calculada, Sistema::Submersa, Sistema::Submersa, Bitola::Mm25, Bitola::Mm40,
                  Bitola::Mm25, TipoMaterial::Metal},
             Caso{Modo::Direta, Sistema::Submersa, Sistema::Horizontal, Bitola::Mm25, Bitola::Mm25,
                  Bitola::Mm25, TipoMaterial::PVC},
         }) {
        const Entradas e = escolherSistema({}, caso.modo, caso.pedido);
        EXPECT_EQ(e.sistema, caso.sistema);
        EXPECT_EQ(e.succao.bitola, caso.succao);
        EXPECT_EQ(e.recalque[0].bitola, caso.r1);
        EXPECT_EQ(e.recalque[1].bitola, caso.r2);
        EXPECT_EQ(e.recalque[0].material, caso.materialR1);
        EXPECT_EQ(e, restaurarPadroes(e)) << "a reset of a fresh selection changes nothing";
    }
}

TEST(Entradas, SystemChoiceSetsTheSite)
{
    Entradas atuais;
    atuais.local.aplicarCidade({"SP", "Campinas", 30, 680});

    EXPECT_EQ(escolherSistema(atuais, Modo::Calculada, Sistema::Horizontal).local, Local{});
    EXPECT_TRUE(escolherSistema(atuais, Modo::Calculada, Sistema::Submersivel).local.municipio.isEmpty());
    // The well keeps the city's name and its 680 m, but its water is taken at 25 °C instead of the
    // 30 passed with the city.
    const Local poco = escolherSistema(atuais, Modo::Calculada, Sistema::Submersa).local;
    EXPECT_EQ(poco.municipio, "Campinas");
    EXPECT_EQ(poco.altitude, 680);
    EXPECT_EQ(poco.temperatura, 25);
}

TEST(Entradas, SolidsClassesFollowSystemKindAndFrequency)
{
    using V = std::vector<double>;
    EXPECT_EQ(classesOferecidas(Sistema::Horizontal, aguaLimpa, 60), V{0});
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside the braces. At 50 Hz the same water is left with the 2.5 class alone.
    EXPECT_EQ(classesOferecidas(Sistema::Horizontal, aguaParticulas, 60), (V{2.5, 4, 5, 10}));
    EXPECT_EQ(classesOferecidas(Sistema::Horizontal, aguaParticulas, 50), V{2.5});
    EXPECT_EQ(classesOferecidas(Sistema::Horizontal, aguaChorume, 0), (V{5, 10}));
    EXPECT_EQ(classesOferecidas(Sistema::Submersivel, aguaLimpa, 50), (V{5, 20, 50}));

    const Entradas poco = escolherSistema({}, Modo::Calculada, Sistema::Submersivel);
    EXPECT_EQ(poco.tipoAgua, aguaLimpa);
    // A fresh submersible selection starts at the lowest class offered for clean water, not at the
    // 0 of the surface pump.
    EXPECT_EQ(poco.solidos, 5);
}

} // namespace
} // namespace zirn::selecao
