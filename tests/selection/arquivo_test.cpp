#include "selection/arquivo.h"
#include "support/editor_endings.h"

#include "base/numbers.h"
#include "base/units.h"

#include <gtest/gtest.h>

namespace zirn::selecao {
namespace {

Catalogo tiposAgua()
{
    Catalogo catalogo;
    catalogo.tiposAguaNormal = {{"Água sem partículas sólidas", "Agua sin partículas sólidas"},
                                {"Água com partículas sólidas", "Agua con partículas sólidas"},
                                {"Chorume", "Abono/Agua con estiércol"}};
    catalogo.tiposAguaSubmersivel = {{"Água com partículas sólidas", "Agua con partículas sólidas"}};
    return catalogo;
}

const Catalogo catalogo = tiposAgua();

ItemConexao item(Conexao tipo, TipoMaterial material, double quantidade)
{
    return {{tipo, material}, quantidade};
}

Entradas horizontal()
{
    Entradas e;
    e.vazao = 10;
    e.succao = {
        .bitola = Bitola::Mm60, .comprimento = 6, .conexoes = {item(Conexao::VPC, TipoMaterial::Metal, 1)}};
    e.alturaSuccao = 3;
    e.recalque[0] = {
        .material = TipoMaterial::Metal,
        .bitola = Bitola::Mm50,
        .comprimento = 40,
        .conexoes = {item(Conexao::C90, TipoMaterial::PVC, 2), item(Conexao::RGA, TipoMaterial::Metal, 1)}};
    e.alturaRecalque = 30;
    return e;
}

TEST(ArquivoSelecao, WritesTheSurfaceLayoutItemByItem)
{
    const QStringList esperadas{
        " 60 ", "metros³/hora", "metros", "Calculada", "Bomba Horizontal", "Água sem partículas sólidas",
        "GENÉRICO", "GENÉRICA", "25", "°Celsius", "0", "metros", " 10", "0", "0", "0",
        // suction
        "2", "0", "6", "PVC", " 3", " 1 ", "Válvula de Pé com Crivo (METAL)", "1",
        // heights and pressures
        "30", "30", "0", "0", "m c.a.", "m c.a.",
        // the three discharge stretches
        "1 1/2", "0", "3/4", "0", "3/4", "0", "METAL", "PVC", "PVC", "40", "0", "0", " 2 ",
        "Curva de 90 Graus (PVC)", "2", "Registro Globo (METAL)", "1", " 0 ", " 0 "};
    EXPECT_EQ(linhasArquivo(horizontal(), catalogo, Idioma::Portugues), esperadas);

    const Result<Entradas> lidas = lerArquivo(esperadas, catalogo);
    ASSERT_TRUE(lidas) << lidas.error().text(Idioma::Portugues).toStdString();
    EXPECT_EQ(*lidas, horizontal());
}

Entradas poco()
{
    Entradas e = escolherSistema({}, Modo::Calculada, Sistema::Submersa);
    e.unidades = {UnidadeVazao::GaloesMinuto, UnidadeAltura::Pes, UnidadeTemperatura::Fahrenheit};
    e.unidadePressao = UnidadePressao::PSI;
    e.local.temperatura = 30;
    e.vazao = 8;
    e.poco = {.vazao = 9,
              .diametro = 152.4,
              .profundidade = 60,
              .nivelEstatico = 12,
              .nivelDinamico = 25,
              .profundidadeBomba = 40};
    e.alturaRecalque = 45;
    e.pressaoRequerida = 15;
    e.recalque[0].comprimento = 41;
    e.recalque[0].conexoes = {item(Conexao::VRV, TipoMaterial::Metal, 1)};
    e.recalque[1] = {.bitola = Bitola::Mm50, .diametroDigitado = 44.2, .comprimento = 20};
    return e;
}

void expectSame(const Entradas& lidas, const Entradas& escritas)
{
    // Values pass through the shown units: compare them as the file does, and the rest exactly.
    EXPECT_EQ(linhasArquivo(lidas, catalogo, Idioma::Espanhol),
              linhasArquivo(escritas, catalogo, Idioma::Espanhol));
    EXPECT_NEAR(lidas.vazao, escritas.vazao, 1e-9);
    EXPECT_NEAR(lidas.local.temperatura, escritas.local.temperatura, 1e-9);
    EXPECT_NEAR(lidas.pressaoRequerida, escritas.pressaoRequerida, 1e-9);
    EXPECT_NEAR(lidas.poco.nivelDinamico, escritas.poco.nivelDinamico, 1e-9);
    EXPECT_EQ(lidas.unidades, escritas.unidades);
    EXPECT_EQ(lidas.unidadePressao, escritas.unidadePressao);
    EXPECT_EQ(lidas.recalque[0].conexoes, escritas.recalque[0].conexoes);
    EXPECT_EQ(lidas.recalque[0].material, TipoMaterial::Metal);
    EXPECT_EQ(lidas.recalque[1].diametroDigitado, 44.2);
}

TEST(ArquivoSelecao, WellLayoutComesBackInFeetFahrenheitAndPsi)
{
    const QStringList linhas = linhasArquivo(poco(), catalogo, Idioma::Espanhol);
    EXPECT_EQ(linhas.size(), 34 + 2); // two more lines for the one fitting
    EXPECT_EQ(linhas[4], "Motobomba Submergible");
    EXPECT_EQ(linhas[6], "86");
    EXPECT_EQ(linhas[7], "°Farenhait");
    EXPECT_EQ(linhas[13], "lb/pulg²(PSI)");
    const Result<Entradas> lidas = lerArquivo(linhas, catalogo);
    ASSERT_TRUE(lidas) << lidas.error().text(Idioma::Espanhol).toStdString();
    expectSame(*lidas, poco());
}

/// A surface selection typed in gal/min, feet, °F and PSI at a site above the sea, with a fitting on every
/// stretch but the third and a typed bore on the second: each figure as the window shows it.
Entradas emPes()
{
    using enum TipoMaterial;
    Entradas e;
    e.frequencia = 50;
    e.unidades = {UnidadeVazao::GaloesMinuto, UnidadeAltura::Pes, UnidadeTemperatura::Fahrenheit};
    e.unidadePressao = UnidadePressao::PSI;
    e.local.altitude = 731;   // 2398,411 ft
    e.local.temperatura = 31; // 87,8 °F
    e.vazao = 61.3 / 4.403;   // gal/min
    e.succao = {.bitola = Bitola::Mm75,
                .comprimento = 19.7 / 3.281,
                .conexoes = {item(Conexao::VPC, Metal, 1), item(Conexao::C90, PVC, 2)}};
    e.alturaSuccao = 3; // 9,843 ft
    e.recalque = {zirn::Trecho{.bitola = Bitola::Mm60,
                               .comprimento = 162.7 / 3.281,
                               .conexoes = {item(Conexao::C90, Metal, 3)}},
                  zirn::Trecho{.material = Metal,
                               .bitola = Bitola::Mm60,
                               .diametroDigitado = 52.5,
                               .comprimento = 48.9 / 3.281,
                               .conexoes = {item(Conexao::RGL, PVC, 2)}},
                  zirn::Trecho{.bitola = Bitola::Mm50, .comprimento = 12.35 / 3.281}};
    e.alturaRecalque = 61.45 / 3.281;
    e.pressaoRequerida = 7.25 / 1.422; // lb/pol², as the pressure's list takes it
    return e;
}

/// Line by line as the layout lists its items, so that two like lines written and read the other way
/// round are seen: the temperature and the altitude, the suction length and height, the two stretches'
/// gauges, materials, lengths and fittings.
TEST(ArquivoSelecao, WritesASurfaceSelectionInFeetAndPSILineByLine)
{
    const QStringList esperadas{
        " 50 ", "galões/minuto", "pés", "Calculada", "Bomba Horizontal", "Água sem partículas sólidas",
        "GENÉRICO", "GENÉRICA", "87.8", "°Farenhait", "2398.411", "pés", " 61.3", "0", "0", "0",
        // suction: gauge, typed bore, length, material, height, fittings
        "2 1/2", "0", "19.7", "PVC", " 9.843", " 2 ", "Válvula de Pé com Crivo (METAL)", "1",
        "Curva de 90 Graus (PVC)", "2",
        // the discharge height and the required pressure, each twice, and the pressure's units
        "61.45", "61.45", "7.25", "7.25", "lb/pol²(PSI)", "lb/pol²(PSI)",
        // the three stretches: gauges and typed bores, materials, lengths, fittings
        "2", "0", "", "52.5", "1 1/2", "0", "PVC", "METAL", "PVC", "162.7", "48.9", "12.35", " 1 ",
        "Curva de 90 Graus (METAL)", "3", " 1 ", "Registro Gaveta (PVC)", "2", " 0 "};
    const QStringList escritas = linhasArquivo(emPes(), catalogo, Idioma::Portugues);
    ASSERT_EQ(escritas.size(), esperadas.size());
    for (qsizetype i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(escritas[i].toStdString(), esperadas[i].toStdString()) << "line " << i + 1;

    const Result<Entradas> lidas = lerArquivo(esperadas, catalogo);
    ASSERT_TRUE(lidas) << lidas.error().text(Idioma::Portugues).toStdString();
    EXPECT_NEAR(lidas->local.altitude, 731, 1e-9);
    EXPECT_NEAR(lidas->local.temperatura, 31, 1e-9);
    EXPECT_NEAR(lidas->succao.comprimento, 19.7 / 3.281, 1e-9);
    EXPECT_NEAR(lidas->alturaSuccao, 3, 1e-9);
    EXPECT_NEAR(lidas->alturaRecalque, 61.45 / 3.281, 1e-9);
    EXPECT_NEAR(lidas->pressaoRequerida, 7.25 / 1.422, 1e-9);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(lidas->recalque[i].comprimento, emPes().recalque[i].comprimento, 1e-9) << i;
        if (i != 1) { // a typed bore's stretch has no gauge
            EXPECT_EQ(lidas->recalque[i].bitola, emPes().recalque[i].bitola) << i;
        }
        EXPECT_EQ(lidas->recalque[i].material, emPes().recalque[i].material) << i;
        EXPECT_EQ(lidas->recalque[i].diametroDigitado, emPes().recalque[i].diametroDigitado) << i;
        EXPECT_EQ(lidas->recalque[i].conexoes, emPes().recalque[i].conexoes) << i;
    }
    EXPECT_EQ(lidas->succao.conexoes, emPes().succao.conexoes);
    EXPECT_EQ(linhasArquivo(*lidas, catalogo, Idioma::Portugues).join('|').toStdString(),
              esperadas.join('|').toStdString());

    // 850,5 m shows as 2790,4905 ft, whose quotient by 3,281 falls just under 850,5: the reader takes the
    // altitude shown to the metre it stands for, as the field does for the same figure typed.
    QStringList acima = esperadas;
    acima[10] = "2790.4905";
    const Result<Entradas> acimaLidas = lerArquivo(acima, catalogo);
    ASSERT_TRUE(acimaLidas) << acimaLidas.error().text(Idioma::Portugues).toStdString();
    EXPECT_EQ(acimaLidas->local.altitude, 850.5);
}

/// A well in litres a second and PSI, in Spanish: the well's flow before the flow, its five figures in the
/// order of the layout, each a figure of its own.
TEST(ArquivoSelecao, WritesAWellInPSILineByLine)
{
    using enum TipoMaterial;
    Entradas e = escolherSistema({}, Modo::Calculada, Sistema::Submersa);
    e.unidades = {UnidadeVazao::LitrosSegundo, UnidadeAltura::PSI, UnidadeTemperatura::Celsius};
    e.unidadePressao = UnidadePressao::PSI;
    e.local.temperatura = 27.5;
    const double ls = units::litrosSegundoPorM3h;
    const double psi = units::psiPorMca;
    e.poco = {.vazao = 2.5 / ls,
              .diametro = 152.4,
              .profundidade = 99.6 / psi,
              .nivelEstatico = 21.3 / psi,
              .nivelDinamico = 52.7 / psi,
              .profundidadeBomba = 64.4 / psi};
    e.vazao = 2.125 / ls;
    e.alturaRecalque = 38.6 / psi;
    e.pressaoRequerida = 11.4 / 1.422;
    e.recalque = {zirn::Trecho{.material = Metal,
                               .bitola = Bitola::Mm60,
                               .comprimento = 71.3 / psi,
                               .conexoes = {item(Conexao::VRV, Metal, 1)}},
                  zirn::Trecho{.bitola = Bitola::Mm75,
                               .comprimento = 45.15 / psi,
                               .conexoes = {item(Conexao::C90, PVC, 2)}},
                  zirn::Trecho{.diametroDigitado = 61.2, .comprimento = 9.6 / psi}};
    const QStringList esperadas{
        " 60 ", "litros/segundo", "PSI", "Calculada", "Motobomba Submergible", "Agua sin partículas sólidas",
        // temperature and its unit, well flow, flow, solids, discharge height, pressure and its unit
        "27.5", "°Celsius", " 2.5", " 2.125", "0", "38.6", "11.4", "lb/pulg²(PSI)",
        // the three stretches: gauges and typed bores, materials, lengths, fittings
        "2", "0", "2 1/2", "0", "", "61.2", "HIERRO", "PVC", "PVC", "71.3", "45.15", "9.6", " 1 ",
        "Válvula de Retención Vertical (HIERRO)", "1", " 1 ", "Curva de 90 Grados (PVC)", "2", " 0 ",
        // the well: bore, depth, static level, dynamic level, pump depth
        "152.4", "99.6", "21.3", "52.7", "64.4"};
    const QStringList escritas = linhasArquivo(e, catalogo, Idioma::Espanhol);
    ASSERT_EQ(escritas.size(), esperadas.size());
    for (qsizetype i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(escritas[i].toStdString(), esperadas[i].toStdString()) << "line " << i + 1;

    const Result<Entradas> lidas = lerArquivo(esperadas, catalogo);
    ASSERT_TRUE(lidas) << lidas.error().text(Idioma::Espanhol).toStdString();
    EXPECT_NEAR(lidas->poco.vazao, e.poco.vazao, 1e-9);
    EXPECT_NEAR(lidas->vazao, e.vazao, 1e-9);
    EXPECT_NEAR(lidas->local.temperatura, 27.5, 1e-9);
    EXPECT_NEAR(lidas->alturaRecalque, e.alturaRecalque, 1e-9);
    EXPECT_NEAR(lidas->pressaoRequerida, e.pressaoRequerida, 1e-9);
    EXPECT_EQ(lidas->poco.diametro, 152.4);
    EXPECT_NEAR(lidas->poco.profundidade, e.poco.profundidade, 1e-9);
    EXPECT_NEAR(lidas->poco.nivelEstatico, e.poco.nivelEstatico, 1e-9);
    EXPECT_NEAR(lidas->poco.nivelDinamico, e.poco.nivelDinamico, 1e-9);
    EXPECT_NEAR(lidas->poco.profundidadeBomba, e.poco.profundidadeBomba, 1e-9);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(lidas->recalque[i].comprimento, e.recalque[i].comprimento, 1e-9) << i;
        EXPECT_EQ(lidas->recalque[i].material, e.recalque[i].material) << i;
        EXPECT_EQ(lidas->recalque[i].diametroDigitado, e.recalque[i].diametroDigitado) << i;
        EXPECT_EQ(lidas->recalque[i].conexoes, e.recalque[i].conexoes) << i;
    }
    EXPECT_EQ(linhasArquivo(*lidas, catalogo, Idioma::Espanhol).join('|').toStdString(),
              esperadas.join('|').toStdString());
}

/// Every list entry of the surface layout in the window's language, each from the window's own lists: a
/// Spanish file of the submersible pump in gal/min, feet and °F with a pressure in feet, and a direct one of
/// the surface pump with a metal suction, fittings of both materials and a pressure in PSI; then the same
/// direct selection in Portuguese.
TEST(ArquivoSelecao, WritesEveryListEntryOfTheSurfaceLayoutInTheWindowsLanguage)
{
    using enum TipoMaterial;
    Entradas submersivel = escolherSistema({}, Modo::Calculada, Sistema::Submersivel);
    submersivel.unidades = {UnidadeVazao::GaloesMinuto, UnidadeAltura::Pes, UnidadeTemperatura::Fahrenheit};
    submersivel.unidadePressao = UnidadePressao::Pes;
    submersivel.solidos = 20;
    submersivel.recalque[0] = {.material = Metal,
                               .bitola = Bitola::Mm60,
                               .comprimento = 12.2,
                               .conexoes = {item(Conexao::RGL, PVC, 1), item(Conexao::VRV, Metal, 1)}};
    Entradas direta = escolherSistema({}, Modo::Direta, Sistema::Horizontal);
    direta.unidadePressao = UnidadePressao::PSI;
    direta.succao = {.material = Metal,
                     .bitola = Bitola::Mm60,
                     .comprimento = 6,
                     .conexoes = {item(Conexao::VPC, Metal, 1), item(Conexao::C90, PVC, 2)}};
    direta.recalque[0].conexoes = {item(Conexao::TPD, Metal, 1), item(Conexao::ULF, PVC, 1)};
    // The items 2 to 6, 10, 12, 16, 20, 27, 28, 35 to 37 and the fittings' names: 0-based lines.
    const struct {
        const Entradas& entradas;
        Idioma idioma;
        std::vector<std::pair<int, QString>> entradasDeLista;
    } casos[]{
        {submersivel,
         Idioma::Espanhol,
         {{1, "galones/minuto"},
          {2, "pies"},
          {3, "Calculada"},
          {4, "Bomba Sumergible"},
          {5, "Agua con partículas sólidas"},
          {9, "°Farenhait"},
          {11, "pies"},
          {15, "hasta 20"},
          {19, "PVC"},
          {26, "pies"},
          {27, "pies"},
          {34, "HIERRO"},
          {35, "PVC"},
          {36, "PVC"},
          {41, "Registro Cajón (PVC)"},
          {43, "Válvula de Retención Vertical (HIERRO)"}}},
        {direta,
         Idioma::Espanhol,
         {{1, "metros³/hora"},
          {2, "metros"},
          {3, "Directa"},
          {4, "Bomba Horizontal"},
          {5, "Agua sin partículas sólidas"},
          {9, "°Celsius"},
          {11, "metros"},
          {19, "HIERRO"},
          {22, "Válvula de Pie con Criba (HIERRO)"},
          {24, "Curva de 90 Grados (PVC)"},
          {30, "lb/pulg²(PSI)"},
          {31, "lb/pulg²(PSI)"},
          {38, "PVC"},
          {45, "T Pasaje Directo (HIERRO)"},
          {47, "Unión (PVC)"}}},
        {direta,
         Idioma::Portugues,
         {{3, "Direta"},
          {5, "Água sem partículas sólidas"},
          {19, "METAL"},
          {22, "Válvula de Pé com Crivo (METAL)"},
          {24, "Curva de 90 Graus (PVC)"},
          {30, "lb/pol²(PSI)"},
          {45, "T Passagem Direta (METAL)"},
          {47, "União (PVC)"}}},
    };
    for (const auto& caso : casos) {
        const QStringList linhas = linhasArquivo(caso.entradas, catalogo, caso.idioma);
        for (const auto& [linha, texto] : caso.entradasDeLista)
            EXPECT_EQ(linhas.value(linha).toStdString(), texto.toStdString())
                << (caso.idioma == Idioma::Espanhol ? "es" : "pt") << " line " << linha + 1;
        const Result<Entradas> lidas = lerArquivo(linhas, catalogo);
        ASSERT_TRUE(lidas) << lidas.error().text(caso.idioma).toStdString();
        EXPECT_EQ(linhasArquivo(*lidas, catalogo, caso.idioma), linhas);
    }
}

TEST(ArquivoSelecao, ReadsEitherLanguage)
{
    const Result<Entradas> lidas =
        lerArquivo(linhasArquivo(horizontal(), catalogo, Idioma::Espanhol), catalogo);
    ASSERT_TRUE(lidas);
    EXPECT_EQ(*lidas, horizontal());
}

TEST(ArquivoSelecao, KeepsACityWithACommaAndTheSolidsClassOfTheDirectMode)
{
    Entradas e = escolherSistema({}, Modo::Direta, Sistema::Horizontal);
    e.local = {.estado = "Exterior", .municipio = "Asunción, Central", .altitude = 43, .temperatura = 31};
    escolherAgua(e, aguaParticulas);
    e.solidos = 10;
    e.vazao = 30;
    e.alturaManometricaTotal = 20;
    const Result<Entradas> lidas = lerArquivo(linhasArquivo(e, catalogo, Idioma::Espanhol), catalogo);
    ASSERT_TRUE(lidas);
    EXPECT_EQ(*lidas, e);
}

TEST(ArquivoSelecao, AnItemThatTheModeOrSystemDoesNotUseComesBackAsTheFileHoldsIt)
{
    Entradas direta = escolherSistema({}, Modo::Direta, Sistema::Horizontal);
    direta.vazao = 20;
    direta.alturaManometricaSuccao = 2.345;
    direta.alturaManometricaTotal = 30;
    direta.succao.comprimento = 55; // a suction length that a direct selection does not take
    // The submersible pump has no suction side, but its gauge follows the flow as the others do.
    Entradas submersivel = escolherSistema({}, Modo::Calculada, Sistema::Submersivel);
    submersivel.vazao = 5;
    submersivel.succao.bitola = Bitola::Mm75;
    submersivel.alturaRecalque = 5;
    submersivel.recalque[0].comprimento = 10;
    for (const Entradas& e : {direta, submersivel}) {
        const QStringList linhas = linhasArquivo(e, catalogo, Idioma::Portugues);
        const Result<Entradas> lidas = lerArquivo(linhas, catalogo);
        ASSERT_TRUE(lidas);
        EXPECT_EQ(*lidas, e);
        EXPECT_EQ(linhasArquivo(*lidas, catalogo, Idioma::Portugues), linhas);
    }
    EXPECT_EQ(linhasArquivo(direta, catalogo, Idioma::Portugues)[13], "2.345");
    EXPECT_EQ(linhasArquivo(submersivel, catalogo, Idioma::Portugues)[16], "2 1/2");
}

TEST(ArquivoSelecao, AStretchBeyondAnEmptyOneComesBackEmpty)
{
    Entradas e = horizontal();
    e.recalque[2].comprimento = 300;
    e.recalque[2].conexoes = {item(Conexao::C90, TipoMaterial::PVC, 1)};
    const Result<Entradas> lidas = lerArquivo(linhasArquivo(e, catalogo, Idioma::Portugues), catalogo);
    ASSERT_TRUE(lidas);
    EXPECT_EQ(lidas->recalque[0].comprimento, 40);
    EXPECT_EQ(lidas->recalque[2].comprimento, 0);
    EXPECT_EQ(lidas->recalque[2].conexoes, e.recalque[2].conexoes); // as typing leaves them
}

/// The largest figure a field takes (nine digits) comes back, also where the file holds it in feet; its
/// decimals are rounded as the field rounds those typed.
TEST(ArquivoSelecao, AFigureAsLargeAsAFieldTakesComesBack)
{
    for (const UnidadeAltura unidade : {UnidadeAltura::Metros, UnidadeAltura::Pes}) {
        Entradas e;
        e.modo = Modo::Direta;
        e.unidades.altura = unidade;
        e.vazao = 10;
        const double fator = e.unidades.deAltura().factor;
        e.alturaManometricaTotal = 999'999'999.99 / fator; // as the field shows it
        QStringList linhas = linhasArquivo(e, catalogo, Idioma::Portugues);
        const Result<Entradas> lidas = lerArquivo(linhas, catalogo);
        ASSERT_TRUE(lidas) << lidas.error().text(Idioma::Portugues).toStdString();
        EXPECT_NEAR(lidas->alturaManometricaTotal * fator, 999'999'999.99, 1e-3);

        linhas[14] = "0123456789.5";
        linhas[12] = " 12.123456789012";
        const Result<Entradas> longas = lerArquivo(linhas, catalogo);
        ASSERT_TRUE(longas) << longas.error().text(Idioma::Portugues).toStdString();
        EXPECT_EQ(longas->alturaManometricaTotal * fator, 123'456'789.5);
        EXPECT_EQ(longas->vazao, 12.123456789);
    }
}

/// Earlier versions held the suction pipe to the millimetre and wrote that millimetre back in the unit shown:
/// 8,9 PSI as 6,257 m × 1,42248 = 8.90045736, 20,7 ft as 6,309 m × 3,281 = 20.699829. They showed it at three
/// decimals, and such a file opens so; a figure typed with more decimals, which is no whole millimetre in
/// that unit, or any figure in metres, opens as typed.
TEST(ArquivoSelecao, ASuctionLengthOfAnEarlierVersionOpensAsThatVersionShowedIt)
{
    const struct {
        UnidadeAltura unidade;
        const char *linha, *mostrada;
    } casos[]{
        {UnidadeAltura::PSI, "8.90045736", "8.9"},      {UnidadeAltura::Pes, "20.699829", "20.7"},
        {UnidadeAltura::Pes, "33.298869", "33.299"},    {UnidadeAltura::Pes, "12.3456", "12.3456"},
        {UnidadeAltura::PSI, "8.9004573", "8.9004573"}, {UnidadeAltura::Metros, "6.2566812", "6.2566812"},
        {UnidadeAltura::Pes, "20.7", "20.7"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        Entradas e = horizontal();
        e.unidades.altura = caso.unidade;
        QStringList linhas = linhasArquivo(e, catalogo, Idioma::Portugues);
        linhas[18] = caso.linha;
        FigurasLidas casas;
        const Result<Entradas> lidas = lerArquivo(linhas, catalogo, nullptr, Idioma::Portugues, &casas);
        ASSERT_TRUE(lidas) << lidas.error().text(Idioma::Portugues).toStdString();
        const QStringList escritas = linhasArquivo(*lidas, catalogo, Idioma::Portugues, casasDe(casas));
        EXPECT_EQ(escritas[18], QString(caso.mostrada));
        EXPECT_EQ(casas.value("CompCanalizacao_S").casas, contarCasasDecimais(QString(caso.mostrada)));
    }
}

/// A suction length typed with the very digits of an earlier version's residue, as metres converted by the
/// program's own factors give them, reopens as typed and is saved so again: its line has a zero more, which
/// those versions never wrote.
TEST(ArquivoSelecao, ASuctionLengthTypedAsAWholeMillimetreInFeetOrPSIOpensAsTyped)
{
    const struct {
        UnidadeAltura unidade;
        const char *digitada, *linha;
    } casos[]{
        {UnidadeAltura::Pes, "1.6405", "1.64050"},   {UnidadeAltura::Pes, "16.4050", "16.4050"},
        {UnidadeAltura::Pes, "8.2025", "8.20250"},   {UnidadeAltura::Pes, "8.20250", "8.202500"},
        {UnidadeAltura::PSI, "14.2248", "14.22480"}, {UnidadeAltura::PSI, "7.1124", "7.11240"},
        {UnidadeAltura::PSI, "2.84496", "2.844960"}, {UnidadeAltura::PSI, "28.4496", "28.44960"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitada);
        Entradas e = horizontal();
        e.unidades.altura = caso.unidade;
        const double fator = caso.unidade == UnidadeAltura::Pes ? 3.281 : 1.42248;
        e.succao.comprimento = QString(caso.digitada).toDouble() / fator;
        e.alturaSuccao = 0; // which no pipe falls short of
        const CasasMostradas digitadas{{"CompCanalizacao_S", contarCasasDecimais(caso.digitada)}};
        const QStringList linhas = linhasArquivo(e, catalogo, Idioma::Portugues, digitadas);
        EXPECT_EQ(linhas[18], QString(caso.linha));
        FigurasLidas casas;
        const Result<Entradas> lidas = lerArquivo(linhas, catalogo, nullptr, Idioma::Portugues, &casas);
        ASSERT_TRUE(lidas) << lidas.error().text(Idioma::Portugues).toStdString();
        EXPECT_EQ(lidas->succao.comprimento * fator, QString(caso.digitada).toDouble());
        EXPECT_EQ(casas.value("CompCanalizacao_S").casas, contarCasasDecimais(caso.digitada));
        EXPECT_EQ(linhasArquivo(*lidas, catalogo, Idioma::Portugues, casasDe(casas)), linhas);
    }
}

TEST(ArquivoSelecao, ATypedBoreEndsAsItsFieldWouldTakeIt)
{
    // Four whole digits and five decimals: more decimals are rounded off; a larger bore, which an earlier
    // version took, is more than the field holds, and refused at its line.
    Entradas e = poco();
    for (const auto& [digitado, tomado] : {std::pair{44.2123456, 44.21235}, {9999.5, 9999.5}}) {
        e.recalque[1].diametroDigitado = digitado;
        const Result<Entradas> lidas = lerArquivo(linhasArquivo(e, catalogo, Idioma::Portugues), catalogo);
        ASSERT_TRUE(lidas) << lidas.error().text(Idioma::Portugues).toStdString();
        EXPECT_EQ(lidas->recalque[1].diametroDigitado, tomado);
    }
    for (const double digitado : {12345.0, 10000.5}) {
        e.recalque[1].diametroDigitado = digitado;
        const Result<Entradas> lidas = lerArquivo(linhasArquivo(e, catalogo, Idioma::Portugues), catalogo);
        ASSERT_FALSE(lidas) << digitado;
        EXPECT_EQ(lidas.error().detail, "18: \"" + formatInFull(digitado) + '"');
    }
}

/// What a text editor leaves after the last line, and blanks before a value, are nothing.
TEST(ArquivoSelecao, AFileThatATextEditorTouchedReadsAsWritten)
{
    Entradas e = horizontal();
    e.local.estado = "AC";
    e.local.municipio = "Rio Branco";
    const QStringList boas = linhasArquivo(e, catalogo, Idioma::Portugues);
    for (const auto& [final, lido] : test::finaisDeEditor) {
        const Result<Entradas> r = lerArquivo(test::comFinal(boas, final), catalogo);
        EXPECT_EQ(bool(r), lido) << '"' << final << '"';
        if (r && lido) {
            EXPECT_EQ(linhasArquivo(*r, catalogo, Idioma::Portugues), boas) << '"' << final << '"';
        }
    }
    QStringList brancos = boas;
    for (QString& linha : brancos)
        linha = " " + linha + " \t"; // a list's entry included: a state, a city, a soil, a model
    const Result<Entradas> lidas = lerArquivo(brancos, catalogo);
    ASSERT_TRUE(lidas) << lidas.error().text(Idioma::Portugues).toStdString();
    EXPECT_EQ(linhasArquivo(*lidas, catalogo, Idioma::Portugues), boas);
}

/// A pipe's or a fitting's line that its field would refuse refuses the file, and the refusal names the line;
/// nothing is read as a silent zero.
TEST(ArquivoSelecao, APipeOrFittingLineThatItsFieldRefusesNamesItsLine)
{
    const QStringList boas = linhasArquivo(horizontal(), catalogo, Idioma::Portugues);
    // 0-based: the suction's gauge, typed bore and length, its fittings' count, name and quantity, and the
    // first discharge stretch's gauge, typed bore, length and fittings.
    for (const int linha : {16, 17, 18, 21, 22, 23, 30, 31, 39, 42, 43, 44, 45, 46})
        for (const char* texto : {"xx", "-1", "NaN", "1e308"}) {
            SCOPED_TRACE(std::to_string(linha + 1) + ": " + texto);
            QStringList linhas = boas;
            linhas[linha] = texto;
            std::vector<Correcao> correcoes;
            const Result<Entradas> lidas = lerArquivo(linhas, catalogo, &correcoes);
            if (lidas) {
                // Only what typing the figure gives may stand: a bore or length without the minus that their
                // keys refuse.
                const bool medida = linha == 17 || linha == 31 || linha == 18 || linha == 39;
                EXPECT_TRUE(QString(texto) == "-1" && medida);
                // A bore beside a gauge, and a suction pipe shorter than its height, are replaced, and
                // the opening names the line it replaced.
                for (const Correcao& correcao : correcoes)
                    EXPECT_TRUE(correcao.complemento.endsWith(QString("\n\n%1: \"-1\"").arg(linha + 1)))
                        << correcao.complemento.toStdString();
                EXPECT_EQ(correcoes.size(), linha == 39 ? 0U : 1U);
                continue;
            }
            EXPECT_TRUE(lidas.error().text(Idioma::Portugues).contains(QString("%1: \"").arg(linha + 1)))
                << lidas.error().text(Idioma::Portugues).toStdString();
        }
}

/// A fitting's count is a whole number, as its dialog rounds one typed: halves to the even neighbour.
TEST(ArquivoSelecao, AFittingsCountWithAFractionReadsAsItsDialogRoundsIt)
{
    const QStringList boas = linhasArquivo(horizontal(), catalogo, Idioma::Portugues);
    ASSERT_EQ(boas.value(23).trimmed(), "1"); // the suction's foot valve
    for (const auto& [texto, pecas] : {std::pair{"2.5", 2.0}, {"3.5", 4.0}, {"0.5", 0.0}, {"2,7", 3.0}}) {
        QStringList linhas = boas;
        linhas[23] = texto;
        const Result<Entradas> lidas = lerArquivo(linhas, catalogo);
        ASSERT_TRUE(lidas) << texto;
        ASSERT_EQ(lidas->succao.conexoes.size(), 1u);
        EXPECT_EQ(lidas->succao.conexoes[0].quantidade, pecas) << texto;
    }
}

TEST(ArquivoSelecao, RefusesADamagedFileWhole)
{
    const QStringList boas = linhasArquivo(horizontal(), catalogo, Idioma::Portugues);
    const auto com = [&](qsizetype linha, const QString& texto) {
        QStringList linhas = boas;
        linhas[linha] = texto;
        return linhas;
    };
    const std::pair<const char*, QStringList> casos[]{
        {"cut", boas.mid(0, boas.size() - 1)},
        {"empty", {}},
        {"a line too many", boas + QStringList{"x"}},
        {"frequency", com(0, " 55 ")},
        {"unit", com(1, "pés cúbicos")},
        {"mode", com(3, "Manual")},
        {"water", com(5, "Água salgada")},
        {"number", com(18, "6,5,1")},
        {"gauge", com(16, "7/8")},
        {"count", com(21, " 31 ")},
        {"fitting", com(22, "Cano de Ouro (PVC)")},
        {"metal-only fitting in PVC", com(45, "Registro Globo (PVC)")},
        {"foot valve on the discharge", com(43, "Válvula de Pé com Crivo (PVC)")},
        {"solids class of another water", com(15, "até 5")},
        {"well pump in the direct mode",
         [&] {
             QStringList linhas = linhasArquivo(poco(), catalogo, Idioma::Portugues);
             linhas[3] = "Direta";
             return linhas;
         }()},
    };
    for (const auto& [caso, linhas] : casos)
        EXPECT_FALSE(lerArquivo(linhas, catalogo)) << caso;
    // A line past the last fitting is named, after any blank ones.
    for (const auto& [depois, linha] : {std::pair{QStringList{"x"}, boas.size() + 1},
                                        std::pair{QStringList{" ", "", "x", "y"}, boas.size() + 3}}) {
        const Result<Entradas> lidas = lerArquivo(boas + depois, catalogo);
        ASSERT_FALSE(lidas);
        const QString texto = QString("\n\n%1: \"x\"").arg(linha);
        EXPECT_EQ(lidas.error().text(Idioma::Portugues),
                  "O arquivo continua depois da última conexão: não é um arquivo de seleção." + texto);
        EXPECT_EQ(lidas.error().text(Idioma::Espanhol),
                  "El archivo continúa después de la última conexión: no es un archivo de selección." +
                      texto);
    }
}

/// A line is not a keystroke: a minus where the field's keys take none, more whole digits than the field
/// shows in any unit of its list, and an empty line are refused as a letter is, naming the line, in every
/// number line of both layouts. Only the suction height takes a sign.
TEST(ArquivoSelecao, ANumberLineThatItsFieldCannotHoldIsRefusedAtItsLine)
{
    Entradas superficie;
    superficie.vazao = 10;
    const QStringList a = linhasArquivo(superficie, catalogo, Idioma::Portugues);
    Entradas submersa = poco();
    for (zirn::Trecho& trecho : submersa.recalque)
        trecho.conexoes.clear();
    const QStringList b = linhasArquivo(submersa, catalogo, Idioma::Portugues);
    // The frequency comes first; each layout's fittings counts, which are whole numbers, put its other number
    // lines in their place.
    ASSERT_EQ(a.value(0), " 60 ");
    for (const qsizetype contagem : {21, 40, 41, 42})
        ASSERT_EQ(a.value(contagem), " 0 ") << contagem;
    for (const qsizetype contagem : {26, 27, 28})
        ASSERT_EQ(b.value(contagem), " 0 ") << contagem;
    const struct {
        const QStringList& arquivo;
        std::vector<qsizetype> linhas; // 0-based
    } layouts[]{
        {a, {0, 8, 10, 12, 13, 14, 17, 18, 20, 21, 22, 23, 24, 25, 29, 31, 33, 37, 38, 39, 40}},
        {b, {0, 6, 8, 9, 11, 12, 15, 17, 19, 23, 24, 25, 26, 29, 30, 31, 32, 33}},
    };
    for (const auto& [arquivo, linhas] : layouts)
        for (const qsizetype linha : linhas)
            for (const char* texto : {"-5", "123456789012345", "", "-0", "1-2"}) {
                const bool sinal = &arquivo == &a && linha == 20;
                QStringList l = arquivo;
                l[linha] = texto;
                const Result<Entradas> lidas = lerArquivo(l, catalogo);
                if (sinal && QString(texto).startsWith('-')) {
                    ASSERT_TRUE(lidas) << texto;
                    EXPECT_EQ(lidas->alturaSuccao, parseNumber(texto));
                    continue;
                }
                ASSERT_FALSE(lidas) << linha << " \"" << texto << '"';
                const QString nomeada = QString("\n\n%1: \"%2\"").arg(linha + 1).arg(texto);
                EXPECT_EQ(lidas.error().text(Idioma::Portugues),
                          "O arquivo está danificado ou é de outro tipo. Linha com valor inválido:" + nomeada)
                    << linha;
                EXPECT_EQ(lidas.error().text(Idioma::Espanhol),
                          "El archivo está dañado o es de otro tipo. Línea con valor no válido:" + nomeada)
                    << linha;
            }
    // A fitting's quantity.
    QStringList quantidade = linhasArquivo(horizontal(), catalogo, Idioma::Portugues);
    ASSERT_EQ(quantidade.value(23), "1");
    for (const char* texto : {"-1", "", "123456789012345"}) {
        quantidade[23] = texto;
        ASSERT_FALSE(lerArquivo(quantidade, catalogo)) << texto;
        EXPECT_EQ(lerArquivo(quantidade, catalogo).error().detail, QString("24: \"%1\"").arg(texto));
    }
    // The flow, and a well's static level of twelve digits, which no unit shows.
    QStringList vazao = a;
    vazao[12] = "-5";
    EXPECT_FALSE(lerArquivo(vazao, catalogo));
    QStringList nivel = b;
    nivel[31] = "123456789012";
    ASSERT_FALSE(lerArquivo(nivel, catalogo));
    EXPECT_EQ(lerArquivo(nivel, catalogo).error().detail, "32: \"123456789012\"");
}

/// A field's keys take no letter, so a figure in exponent form is no figure that typing gives: "1e308" typed
/// into the discharge height would be 1308. The file is refused at that line, in either language.
TEST(ArquivoSelecao, AFigureInExponentFormRefusesTheFileAtItsLine)
{
    Entradas e = horizontal();
    e.alturaRecalque = 31.7;
    const QStringList boas = linhasArquivo(e, catalogo, Idioma::Portugues);
    const qsizetype altura = boas.indexOf("31.7");
    ASSERT_GE(altura, 0);
    for (const char* texto : {"1e308", "3.17E1", "1e2"}) {
        QStringList linhas = boas;
        linhas[altura] = texto;
        const Result<Entradas> lidas = lerArquivo(linhas, catalogo);
        ASSERT_FALSE(lidas) << texto;
        const QString linha = QString("\n\n%1: \"%2\"").arg(altura + 1).arg(texto);
        EXPECT_EQ(lidas.error().text(Idioma::Portugues),
                  "O arquivo está danificado ou é de outro tipo. Linha com valor inválido:" + linha);
        EXPECT_EQ(lidas.error().text(Idioma::Espanhol),
                  "El archivo está dañado o es de otro tipo. Línea con valor no válido:" + linha);
    }
}

} // namespace
} // namespace zirn::selecao

namespace zirn::selecao {
namespace {

// A figure that its field would not take when typed is corrected as it is read, by the field's own rule, and
// the reader says so in the window's language; the file's other figures stay as they are.
TEST(ArquivoSelecao, AFigureThatItsFieldRefusesIsCorrectedAsItIsRead)
{
    const QStringList superficie = linhasArquivo(horizontal(), catalogo, Idioma::Portugues);
    const QStringList submersa = linhasArquivo(poco(), catalogo, Idioma::Espanhol);
    const struct Caso {
        const char* nome;
        const QStringList& arquivo;
        std::vector<std::pair<int, QString>> linhas; ///< 0-based, with their new texts
        double (*valor)(const Entradas&);
        double esperado;
        const char* mensagem;
        const char* nomeada;   ///< the line replaced, as the message names it, and the figure now held
        std::size_t ditas = 1; ///< what the opening says
    } casos[]{
        {"altitude in metres",
         superficie,
         {{10, "999999999"}},
         [](const Entradas& e) { return e.local.altitude; },
         6000,
         "acima de qualquer local habitado",
         "11: \"999999999\" → 6000"},
        // 35 000 ft is 10 668 m, past the atmosphere's fit
        {"altitude in feet",
         superficie,
         {{2, "pés"}, {10, "35000"}, {11, "pés"}},
         [](const Entradas& e) { return e.local.altitude; },
         6000,
         "19686 pés",
         "11: \"35000\" → 19686"},
        {"a suction height of 8 m or more",
         superficie,
         {{20, " 9"}},
         [](const Entradas& e) { return e.alturaSuccao; },
         7.9,
         "A ALTURA DE SUCÇÃO informada",
         "21: \" 9\" → 7,900",
         2}, // and the suction pipe lengthened to 7,9 m
        // 101,6 mm at least
        {"the well's bore",
         submersa,
         {{31, "50"}},
         [](const Entradas& e) { return e.poco.diametro; },
         101.6,
         "diâmetro interno do poço",
         "32: \"50\" → 101,6"},
        // a pipe longer than its field takes, in the unit it shows, keeps a new selection's length, which the
        // heights read after it or before it raise, as typing the heights does: 3 m, and 45 ft
        {"a suction pipe of 100000 m",
         superficie,
         {{18, "100000"}},
         [](const Entradas& e) { return e.succao.comprimento; },
         3,
         "entre 0 e 99999 metros.",
         "19: \"100000\" → 3"}, // the height's raise of a new selection's length is no line's, and is not
                                // told
        {"a discharge pipe of 100000 ft",
         submersa,
         {{23, "100000"}},
         [](const Entradas& e) { return e.recalque[0].comprimento; },
         45,
         "entre 0 e 99999 pés.",
         "24: \"100000\" → 147,645"},
        // the pump at 190 ft (57,9 m) in a well of 60 m, 196,86 ft: 3 m, 9,843 ft, above its bottom at most,
        // 187,017 ft, which a figure typed with no decimal shows with one, on the side of the limit that it
        // holds to: 187,0 ft, 56,99482 m
        {"the pump's depth",
         submersa,
         {{35, "190"}},
         [](const Entradas& e) { return e.poco.profundidadeBomba; },
         187.0 / 3.281,
         "profundidade da bomba",
         "36: \"190\" → 187,0"},
    };
    for (const Caso& caso : casos) {
        QStringList linhas = caso.arquivo;
        for (const auto& [indice, texto] : caso.linhas)
            linhas[indice] = texto;
        std::vector<Correcao> correcoes;
        const Result<Entradas> lidas = lerArquivo(linhas, catalogo, &correcoes, Idioma::Portugues);
        ASSERT_TRUE(lidas) << caso.nome;
        EXPECT_NEAR(caso.valor(*lidas), caso.esperado, 1e-3) << caso.nome;
        ASSERT_EQ(correcoes.size(), caso.ditas) << caso.nome;
        const QString dito = correcoes[0].mensagem(Idioma::Portugues) + correcoes[0].complemento;
        EXPECT_TRUE(dito.contains(QString::fromUtf8(caso.mensagem)))
            << caso.nome << ": " << dito.toStdString();
        EXPECT_TRUE(dito.endsWith("\n\n" + QString::fromUtf8(caso.nomeada)))
            << caso.nome << ": " << dito.toStdString();
    }
    // A file whose figures its fields take is read without a word.
    std::vector<Correcao> nenhuma;
    ASSERT_TRUE(lerArquivo(superficie, catalogo, &nenhuma));
    ASSERT_TRUE(lerArquivo(submersa, catalogo, &nenhuma));
    EXPECT_TRUE(nenhuma.empty());
    // A typed bore of 0, as typing it does, gives the stretch back a gauge.
    QStringList semDiametro = superficie;
    semDiametro[16] = "";
    semDiametro[17] = "0";
    std::vector<Correcao> bitolaDada;
    const Result<Entradas> comBitola = lerArquivo(semDiametro, catalogo, &bitolaDada);
    ASSERT_TRUE(comBitola);
    EXPECT_FALSE(comBitola->succao.temDiametroDigitado());
    ASSERT_EQ(bitolaDada.size(), 1U) << "the gauge that the file does not give is told";
    EXPECT_TRUE(bitolaDada[0].complemento.endsWith("\n\n17: \"\" → 3/4"))
        << bitolaDada[0].complemento.toStdString();
    // The direct mode shows the pipes without checking them, as the window does.
    QStringList direta = superficie;
    direta[3] = "Direta";
    direta[18] = "100000";
    const Result<Entradas> lida = lerArquivo(direta, catalogo, &nenhuma);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->succao.comprimento, 100000);
    EXPECT_TRUE(nenhuma.empty());
}

/// What typing leaves reopens as it was saved, with no field's message: a field never visited holds a new
/// selection's figure, which its rule never saw, and the well's flow is checked before the flow is read.
TEST(ArquivoSelecao, AStateThatTypingReachesIsReadAsItStands)
{
    Entradas vazao = escolherSistema({}, Modo::Calculada, Sistema::Submersa);
    vazao.vazao = 20; // and nothing else
    Entradas poucoPoco = poco();
    poucoPoco.vazao = 20; // typed after the well's flow, the discharge tab not turned to
    Entradas semProfundidade = poco();
    semProfundidade.poco.profundidade = 0; // the pump's depth typed, the well's not
    semProfundidade.poco.diametro = 0;
    Entradas pes = escolherSistema({}, Modo::Calculada, Sistema::Submersa);
    pes.unidades.altura = UnidadeAltura::Pes;
    pes.poco.diametro = 150;
    pes.poco.nivelDinamico = 98.43 / 3.281;
    // A corrected figure, written and read back, passes its rule: the pump 3 m above the bottom of a well
    // typed in feet, and a total head that became the suction head typed.
    Entradas bomba = poco();
    bomba.poco.profundidade = 60.1234567 / 3.281;
    bomba.poco.profundidadeBomba = bomba.poco.profundidade - 3;
    Entradas total = escolherSistema({}, Modo::Direta, Sistema::Horizontal);
    total.vazao = 10;
    total.alturaManometricaSuccao = 2.36;
    total.alturaManometricaTotal = 2.36;
    for (const Entradas& e : {vazao, poucoPoco, semProfundidade, pes, bomba, total}) {
        const QStringList linhas = linhasArquivo(e, catalogo, Idioma::Espanhol);
        std::vector<Correcao> correcoes;
        const Result<Entradas> lidas = lerArquivo(linhas, catalogo, &correcoes, Idioma::Espanhol);
        ASSERT_TRUE(lidas);
        EXPECT_EQ(linhasArquivo(*lidas, catalogo, Idioma::Espanhol), linhas);
        EXPECT_TRUE(correcoes.empty()) << linhas.join('|').toStdString() << ": "
                                       << correcoes.front().mensagem(Idioma::Espanhol).toStdString();
    }
}

} // namespace
} // namespace zirn::selecao
