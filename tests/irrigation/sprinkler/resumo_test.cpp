#include "irrigation/sprinkler/resumo.h"

#include "fixture.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using namespace test;

const TabelasAgronomicas tabelasAgronomicas = agronomicas();

CalculoAspersao calcular(const EntradasAspersao& entradas)
{
    auto calculo = calcularProjetoAspersao(entradas,
                                           {.bombas = zirn::test::sampleCatalogue().bombas,
                                            .fatoresMultisaidas = tabelaFatores,
                                            .agronomia = {tabelaSistemas, &tabelasAgronomicas},
                                            .perdasConexoes = perdasConexoes},
                                           {});
    if (!calculo)
        throw std::runtime_error("refused");
    return std::move(*calculo);
}

/// Row n as the summary numbers them, from 1.
const LinhaResumo& linha(const Resumo& resumo, int n)
{
    return resumo.at(static_cast<std::size_t>(n - 1));
}

TEST(ResumoAspersao, SprinklerRowsInMetres)
{
    const EntradasAspersao e = convencional();
    const CalculoAspersao calculo = calcular(e);
    const Resumo resumo = resumoAspersao(e, calculo, Idioma::Portugues);
    ASSERT_EQ(resumo.size(), 44u);
    EXPECT_EQ(linha(resumo, 1), (LinhaResumo{"Tipo de Cultura", "Milho"}));
    EXPECT_EQ(linha(resumo, 9).valor, "100 x 60 metros");
    EXPECT_EQ(linha(resumo, 14).valor, "Portátil (Móvel)");
    EXPECT_EQ(linha(resumo, 16), LinhaResumo{});
    EXPECT_EQ(linha(resumo, 19).valor, "30,000 m c.a.");
    EXPECT_EQ(linha(resumo, 21).valor, "2,000 metros³/hora");
    EXPECT_EQ(linha(resumo, 24).valor, "12,000 x 18,000 metro(s)");
    EXPECT_EQ(linha(resumo, 27).valor, "3,900 horas  (234,00 min)");
    EXPECT_EQ(linha(resumo, 28).valor, "5,1 por dia");
    EXPECT_EQ(linha(resumo, 29).valor, "0,6");
    EXPECT_EQ(linha(resumo, 30).valor, "4,0");
    EXPECT_EQ(linha(resumo, 31).valor, "2,0");
    EXPECT_EQ(linha(resumo, 32).valor, "85 mm");
    EXPECT_EQ(linha(resumo, 34).valor, "60 mm");
    EXPECT_EQ(linha(resumo, 36).valor, "8,00 metros³/hora");
    EXPECT_EQ(linha(resumo, 41), (LinhaResumo{"Vazão Requerida", "16,00 metros³/hora"}));
    ASSERT_TRUE(calculo.bombas);
    EXPECT_EQ(linha(resumo, 43).valor, calculo.bombas->listadas.front().bomba->modelo);
    EXPECT_TRUE(linha(resumo, 44).valor.endsWith(" CV"));
}

TEST(ResumoAspersao, FeetGallonsAndSpanish)
{
    EntradasAspersao e = convencional();
    e.unidades = {.vazao = UnidadeVazao::GaloesMinuto, .altura = UnidadeAltura::Pes};
    e.linha(TipoLinha::Adutora).tubo = Tubo{};
    const Resumo resumo = resumoAspersao(e, calcular(e), Idioma::Espanhol);
    EXPECT_EQ(linha(resumo, 1).rotulo, "Tipo de Plantación");
    EXPECT_TRUE(linha(resumo, 3).valor.endsWith(" mm/día"));
    EXPECT_EQ(linha(resumo, 9).valor, "328,1 x 196,86  pies");
    EXPECT_EQ(linha(resumo, 19).valor, "98,430 pies");
    EXPECT_EQ(linha(resumo, 21).valor, "8,806 galones/minuto");
    EXPECT_EQ(linha(resumo, 22).valor, "10,000 milímetros/hora");
    EXPECT_EQ(linha(resumo, 26).valor, "20 horas/día");
    EXPECT_EQ(linha(resumo, 32).valor, "PN 80/DN 50");
}

TEST(ResumoAspersao, MicroSprinklerRowsFollowTheUnitsTheyName)
{
    const EntradasAspersao e = micro();
    const Resumo resumo = resumoAspersao(e, calcular(e), Idioma::Portugues);
    ASSERT_EQ(resumo.size(), 44u);
    EXPECT_EQ(linha(resumo, 17), LinhaResumo{});
    EXPECT_EQ(linha(resumo, 18), (LinhaResumo{"Tipo de Micro-Aspersor", "M-1"}));
    EXPECT_EQ(linha(resumo, 22).valor, "0,035 metros³/hora");
    EXPECT_EQ(linha(resumo, 29).valor, "0,05  (1,22 h)  (72,99 min)");
    EXPECT_EQ(linha(resumo, 30).rotulo, "Número de Micro-Aspersores por Ramal");
    EXPECT_EQ(linha(resumo, 33).rotulo, "Diâmetro do Ramal");
    EXPECT_EQ(linha(resumo, 34).rotulo, "Diâmetro da Linha Distribuidora");
    EXPECT_EQ(linha(resumo, 36).valor, "0,28 metros³/hora");
    EXPECT_EQ(linha(resumo, 41).valor, "14,00 metros³/hora");
}

/// The report's emitter figures in feet and gallons a minute, by hand: 30 m and 15 m × 3.281, a range of
/// 14 m × 3.281, 2 m³/h × 4.403 and 35 l/h × 0.004403.
TEST(ResumoAspersao, TheReportsEmitterFiguresFollowTheUnitsOfBothKinds)
{
    for (const bool microaspersao : {false, true}) {
        EntradasAspersao e = microaspersao ? micro() : convencional();
        e.unidades = {.vazao = UnidadeVazao::GaloesMinuto, .altura = UnidadeAltura::Pes};
        const TextosResumoAspersao t = textosResumo(e, calcular(e).projeto, 2);
        EXPECT_EQ(t.pressaoEmissor, microaspersao ? "49,215" : "98,430") << microaspersao;
        EXPECT_EQ(t.vazaoEmissor, microaspersao ? "0,154" : "8,806") << microaspersao;
        if (!microaspersao) {
            EXPECT_EQ(t.alcance, "45,934");
        }
    }
}

TEST(ResumoAspersao, AMicroSprinklersNozzleInInchesShowsTheDecimalsThatTellTheCataloguesNozzlesApart)
{
    // 0,8, 0,9 and 1,0 mm are 0,0315, 0,0354 and 0,0394 in: two decimals made the last two one nozzle.
    struct Caso {
        double milimetros;
        const char* mostrado;
    };
    for (const Caso& c : {Caso{0.8, "0,031 pol"}, Caso{0.9, "0,035 pol"}, Caso{1.0, "0,039 pol"}}) {
        EntradasAspersao e = micro();
        e.microaspersor->diametroBocal = c.milimetros;
        e.unidades.altura = UnidadeAltura::Pes;
        const Resumo resumo = resumoAspersao(e, calcular(e), Idioma::Portugues);
        EXPECT_EQ(linha(resumo, 19).rotulo, "Diâmetro do Bocal");
        EXPECT_EQ(linha(resumo, 19).valor, c.mostrado) << c.milimetros;
    }
    EntradasAspersao e = micro();
    e.microaspersor->diametroBocal = 0.8;
    EXPECT_EQ(linha(resumoAspersao(e, calcular(e), Idioma::Portugues), 19).valor, "0,8 mm");
}

TEST(ResumoAspersao, EmptyFormHasOnlyDescriptions)
{
    const Resumo resumo = resumoAspersaoVazio(Idioma::Portugues);
    ASSERT_EQ(resumo.size(), 38u);
    EXPECT_EQ(linha(resumo, 29).rotulo, "Número de Aspersores por Ramal");
    EXPECT_EQ(linha(resumo, 38).rotulo, "Desnível de Recalque");
    for (const LinhaResumo& l : resumo)
        EXPECT_TRUE(l.valor.isEmpty());
}

} // namespace
} // namespace zirn::irrigation
