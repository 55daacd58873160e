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

/// Every figure of the summary grid, for both emitter kinds, in metres with m³/h, feet with gal/min, feet
/// with l/h and metres with l/h, in both languages, each worked by hand from the fixtures: 3,281 ft a metre,
/// 10,76 ft² a square metre, 4,403 gal/min and 1000 l/h a cubic metre an hour. The emitter's figures with
/// three decimals, the counts with one, the flows of the lines and of the system with two; a typed figure
/// that no field text is given for, as its field shows a figure given to it, with its own decimals.
TEST(ResumoAspersao, EveryFigureOfTheGridInEveryUnitForBothEmitterKinds)
{
    struct Caso {
        const char* nome;
        bool micro;
        Unidades unidades;
        Idioma idioma;
        std::vector<std::pair<int, QString>> linhas; // row, as the grid numbers them, and its figure
    };
    const Unidades metrosCubicos{};
    const Unidades pesGaloes{.vazao = UnidadeVazao::GaloesMinuto, .altura = UnidadeAltura::Pes};
    const Unidades pesLitros{.vazao = UnidadeVazao::LitrosHora, .altura = UnidadeAltura::Pes};
    const Unidades metrosLitros{.vazao = UnidadeVazao::LitrosHora};
    const std::vector<Caso> casos{
        {"sprinkler, m and m³/h",
         false,
         metrosCubicos,
         Idioma::Portugues,
         {{2, "40 cm"},
          {3, "0,8 mm/dia"},
          {6, "1,3  g/cm³"},
          {7, "30 %"},
          {8, "15 %"},
          {9, "100 x 60 metros"},
          {10, "50 metro(s)"},
          {11, "6 metro(s)"},
          {19, "30,000 m c.a."},
          {20, "14,000 metro(s)"},
          {21, "2,000 metros³/hora"},
          {22, "10,000 milímetros/hora"},
          {23, "216,500 metros²"},
          {24, "12,000 x 18,000 metro(s)"},
          {26, "20 horas/dia"},
          {27, "3,900 horas  (234,00 min)"},
          {28, "5,1 por dia"},
          {29, "0,6"},
          {30, "4,0"},
          {31, "2,0"},
          {36, "8,00 metros³/hora"},
          {37, "1,5 metro(s)"},
          {38, "2 metro(s)"},
          {39, "10 metro(s)"},
          {41, "16,00 metros³/hora"}}},
        // 100 m = 328,1 ft, 60 m = 196,86 ft, 50 m = 164,05 ft, 6 m = 19,686 ft; 30 m = 98,43 ft, 14 m =
        // 45,934 ft; 2 m³/h = 8,806 gal/min; 216,5 m² = 2329,54 ft²; 12 and 18 m = 39,372 and 59,058 ft;
        // 8 m³/h = 35,224 gal/min, 16 m³/h = 70,448 gal/min; 1,5 m = 4,9215 ft, 2 m = 6,562 ft, 10 m = 32,81
        // ft.
        {"sprinkler, ft and gal/min",
         false,
         pesGaloes,
         Idioma::Espanhol,
         {{3, "0,8 mm/día"},
          {9, "328,1 x 196,86  pies"},
          {10, "164,05 pie(s)"},
          {11, "19,686 pie(s)"},
          {19, "98,430 pies"},
          {20, "45,934 pie(s)"},
          {21, "8,806 galones/minuto"},
          {22, "10,000 milímetros/hora"},
          {23, "2329,540 pies²"},
          {24, "39,372 x 59,058 pie(s)"},
          {26, "20 horas/día"},
          {27, "3,900 horas  (234,00 min)"},
          {28, "5,1 por día"},
          {29, "0,6"},
          {30, "4,0"},
          {31, "2,0"},
          {36, "35,22 galones/minuto"},
          {37, "4,9215 pie(s)"},
          {38, "6,562 pie(s)"},
          {39, "32,81 pie(s)"},
          {41, "70,45 galones/minuto"}}},
        {"sprinkler, ft and l/h",
         false,
         pesLitros,
         Idioma::Portugues,
         {{9, "328,1 x 196,86  pés"},
          {19, "98,430 pés"},
          {20, "45,934 pé(s)"},
          {21, "2000,000 litros/hora"},
          {23, "2329,540 pés²"},
          {24, "39,372 x 59,058 pé(s)"},
          {36, "8000,00 litros/hora"},
          {41, "16000,00 litros/hora"}}},
        // Micro-sprinklers of 35 l/h at 15 m, 0,8 mm nozzles (0,0315 in), 6 m wetted; 1 m high, on 50 m by
        // 100 m; 0,28 m³/h a line and 14 m³/h in all.
        {"micro-sprinkler, m and m³/h",
         true,
         metrosCubicos,
         Idioma::Portugues,
         {{9, "100 x 50 metros"},
          {19, "0,8 mm"},
          {21, "15,000 m c.a."},
          {22, "0,035 metros³/hora"},
          {23, "6,000 metro(s)"},
          {29, "0,05  (1,22 h)  (72,99 min)"},
          {36, "0,28 metros³/hora"},
          {37, "1 metro(s)"},
          {38, "2 metro(s)"},
          {39, "10 metro(s)"},
          {41, "14,00 metros³/hora"}}},
        // 15 m = 49,215 ft, 6 m = 19,686 ft, 1 m = 3,281 ft; 35 l/h = 0,154 gal/min, 0,28 m³/h = 1,233
        // gal/min, 14 m³/h = 61,642 gal/min.
        {"micro-sprinkler, ft and gal/min",
         true,
         pesGaloes,
         Idioma::Espanhol,
         {{9, "328,1 x 164,05  pies"},
          {19, "0,031 pulg"},
          {21, "49,215 pies"},
          {22, "0,154 galones/minuto"},
          {23, "19,686 pie(s)"},
          {29, "0,05  (1,22 h)  (72,99 min)"},
          {36, "1,23 galones/minuto"},
          {37, "3,281 pie(s)"},
          {38, "6,562 pie(s)"},
          {39, "32,81 pie(s)"},
          {41, "61,64 galones/minuto"}}},
        {"micro-sprinkler, ft and l/h",
         true,
         pesLitros,
         Idioma::Portugues,
         {{21, "49,215 pés"},
          {22, "35,000 litros/hora"},
          {23, "19,686 pé(s)"},
          {36, "280,00 litros/hora"},
          {41, "14000,00 litros/hora"}}},
        {"micro-sprinkler, m and l/h",
         true,
         metrosLitros,
         Idioma::Espanhol,
         {{21, "15,000 m c.a."},
          {22, "35,000 litros/hora"},
          {23, "6,000 metro(s)"},
          {36, "280,00 litros/hora"},
          {41, "14000,00 litros/hora"}}},
    };
    for (const Caso& caso : casos) {
        EntradasAspersao e = caso.micro ? micro() : convencional();
        if (caso.micro)
            e.microaspersor->diametroBocal = 0.8;
        else
            e.aspersor->areaIrrigada = 216.5;
        e.unidades = caso.unidades;
        const Resumo resumo = resumoAspersao(e, calcular(e), caso.idioma);
        ASSERT_EQ(resumo.size(), 44u) << caso.nome;
        for (const auto& [n, valor] : caso.linhas)
            EXPECT_EQ(linha(resumo, n).valor, valor) << caso.nome << ", row " << n;
    }
}

/// The crop, soil, area, hours and heights read as their fields read, whatever their decimals: each row is
/// the field's text and the unit label that follows it, in both languages, for both emitter kinds, in metres
/// and in feet (the area's label with two blanks).
TEST(ResumoAspersao, TypedFiguresReadAsTheirFieldsShowThem)
{
    const TextosCampos campos{
        {"PSR", "40,125"},
        {"FRC", "0,750"},
        {"VIB", "1,2345"},
        {"DA", "1,30"},
        {"CC", "30"},
        {"PM", "15"},
        {"V_Comprimento", "64,6"},
        {"V_Largura", "19,686"},
        {"V_Distancia_Bomba_Area", "164,05"},
        {"V_Distancia_Bomba_Captacao", "19,6860"},
        {"Aspersor_HorasDias", "12,50"},
        {"Altura_Asper", "4,9215"},
        {"V_Cota_Min", "6,562"},
        {"V_Cota_Max", "32,815"},
    };
    for (const bool microaspersao : {false, true})
        for (const UnidadeAltura altura : {UnidadeAltura::Metros, UnidadeAltura::Pes})
            for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
                EntradasAspersao e = microaspersao ? micro() : convencional();
                const CalculoAspersao calculo = calcular(e);
                e.unidades.altura = altura;
                const bool pes = altura == UnidadeAltura::Pes;
                const bool es = idioma == Idioma::Espanhol;
                const QString comprimento = pes ? (es ? " pie(s)" : " pé(s)") : " metro(s)";
                const Resumo resumo = resumoAspersao(e, calculo, idioma, 2, campos);
                const std::pair<int, QString> linhas[]{
                    {2, "40,125 cm"},
                    {3, es ? "0,750 mm/día" : "0,750 mm/dia"},
                    {5, "1,2345 cm/h"},
                    {6, "1,30  g/cm³"},
                    {7, "30 %"},
                    {8, "15 %"},
                    {9, pes ? (es ? "64,6 x 19,686  pies" : "64,6 x 19,686  pés") : "64,6 x 19,686 metros"},
                    {10, "164,05" + comprimento},
                    {11, "19,6860" + comprimento},
                    {26, es ? "12,50 horas/día" : "12,50 horas/dia"},
                    {37, "4,9215" + comprimento},
                    {38, "6,562" + comprimento},
                    {39, "32,815" + comprimento},
                };
                for (const auto& [n, valor] : linhas)
                    EXPECT_EQ(linha(resumo, n).valor, valor)
                        << (microaspersao ? "micro" : "sprinkler") << (pes ? ", ft" : ", m")
                        << (es ? ", es" : ", pt") << ", row " << n;
            }
}

/// Row 2, the root depth, in each unit that its list offers and in both languages, by hand from the
/// centimetres that the design keeps: × 10 in millimetres, × 0,03281 in feet, ÷ 2,54
/// in inches; for both emitter kinds. The 1,5 ft is a figure typed in feet, 45,7178 cm.
TEST(ResumoAspersao, TheRootDepthShowsInTheUnitChosen)
{
    const struct {
        UnidadeProfundidade unidade;
        double centimetros;
        const char* pt;
        const char* es;
    } casos[]{
        {UnidadeProfundidade::Centimetros, 40, "40 cm", "40 cm"},
        {UnidadeProfundidade::Milimetros, 40, "400 mm", "400 mm"},
        {UnidadeProfundidade::Pes, 1.5 / 0.03281, "1,5 pés", "1,5 pies"},
        {UnidadeProfundidade::Polegadas, 50.8, "20 pol", "20 pulg"},
    };
    for (const bool microaspersao : {false, true}) {
        const EntradasAspersao calculada = microaspersao ? micro() : convencional();
        const CalculoAspersao calculo = calcular(calculada);
        for (const auto& c : casos) {
            EntradasAspersao e = calculada;
            e.cultura.profundidadeRaizes = c.centimetros;
            e.cultura.unidadeProfundidade = c.unidade;
            for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
                const bool pt = idioma == Idioma::Portugues;
                const LinhaResumo l = linha(resumoAspersao(e, calculo, idioma), 2);
                EXPECT_EQ(l.rotulo + " | " + l.valor, QString(pt ? "Profundidade do Sistema Radicular (h)"
                                                                 : "Profundidad del Sistema Radicular (h)") +
                                                          " | " + QString::fromUtf8(pt ? c.pt : c.es))
                    << c.pt << (microaspersao ? ", micro" : "") << (pt ? " pt" : " es");
            }
        }
    }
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
