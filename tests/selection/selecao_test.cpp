#include "selection/selecao.h"

#include "selection/conferencia.h"
#include "selection/hidraulica.h"

#include "support/sample_data.h"

#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zirn::selecao {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The expected figures of the sample catalogue come from a separate computation of the written rules.

struct Esperada {
    int linha; ///< in the catalogue, from 1
    double vazao;
    double altura;
    double rendimento;
};

std::vector<Esperada> obtidas(const ResultadoSelecao& resultado, std::span<const ModeloBomba> catalogo)
{
    std::vector<Esperada> linhas;
    for (const PontoOperacao& ponto : resultado.listadas)
        linhas.push_back({static_cast<int>(ponto.bomba - catalogo.data()) + 1, ponto.vazao, ponto.altura,
                          ponto.rendimento});
    return linhas;
}

void expectList(const ResultadoSelecao& resultado, const std::vector<Esperada>& esperadas)
{
    const auto& bombas = test::sampleCatalogue().bombas;
    const auto linhas = obtidas(resultado, bombas);
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(bombas[static_cast<std::size_t>(linhas[i].linha - 1)].modelo.toStdString());
        EXPECT_EQ(linhas[i].linha, esperadas[i].linha);
        EXPECT_NEAR(linhas[i].vazao, esperadas[i].vazao, 1e-9);
        EXPECT_NEAR(linhas[i].altura, esperadas[i].altura, 1e-6);
        EXPECT_NEAR(linhas[i].rendimento, esperadas[i].rendimento, 1e-5);
    }
}

Entradas direta(double vazao, double altura, double succao)
{
    Entradas entradas;
    entradas.modo = Modo::Direta;
    entradas.vazao = vazao;
    entradas.alturaManometricaTotal = altura;
    entradas.alturaManometricaSuccao = succao;
    entradas.local.altitude = 0;
    entradas.local.temperatura = 25;
    return entradas;
}

/// A calculated selection of 10 m³/h whose heights, with the 5 % of unlisted fittings and no losses,
/// make 43.1 m.
Entradas calculada()
{
    Entradas entradas;
    entradas.vazao = 10;
    entradas.succao.comprimento = 5;
    entradas.recalque[0].comprimento = 20;
    entradas.alturaRecalque = 43.1 / 1.05 - 2;
    entradas.alturaSuccao = 2;
    return entradas;
}

TEST(Selecao, DirectModeRanksTheSampleCatalogue)
{
    const auto& bombas = test::sampleCatalogue().bombas;
    const ResultadoSelecao resultado = selecionar(bombas, direta(20, 30, 2), {}, {});
    EXPECT_NEAR(resultado.sistema.npshDisponivel, 8.010600464609404, 1e-9);
    EXPECT_EQ(resultado.candidatas.size(), 34u);
    EXPECT_TRUE(resultado.somenteNaMargem) << "7 of them work below 26 m³/h";
    EXPECT_TRUE(resultado.passos.empty());
    expectList(resultado, {{63, 22.90, 30.07, 69.678818},
                           {230, 24.52, 29.83, 66.130411},
                           {237, 20.61, 30.20, 62.866190},
                           {254, 25.13, 29.95, 59.303928},
                           {260, 25.20, 29.85, 57.523209}});

    // A deeper suction leaves less NPSH, and the open impeller of row 237 lifts at most 6 m.
    const ResultadoSelecao funda = selecionar(bombas, direta(20, 30, 6.5), {}, {});
    EXPECT_EQ(funda.candidatas.size(), 11u);
    EXPECT_TRUE(funda.somenteNaMargem);
    expectList(funda, {{63, 22.90, 30.07, 69.678818},
                       {230, 24.52, 29.83, 66.130411},
                       {254, 25.13, 29.95, 59.303928},
                       {260, 25.20, 29.85, 57.523209}});
}

/// The direct mode takes the suction head at a tenth of a metre where it is typed in metres, and in feet or
/// PSI as typed: 7,7 ft are 7,7 ft in the summary and in the NPSH, not the 2,3 m of 7,55 ft. At 0 m and
/// 25 °C the atmosphere less the vapour leaves 10,333564875917 − 0,322964411308 = 10,010600464609 m.
TEST(Selecao, TheDirectModeTakesTheSuctionHeadAsTypedInTheUnitShown)
{
    const struct {
        UnidadeAltura unidade;
        double fator, digitada, succaoMostrada, npshMostrado;
    } casos[]{
        {UnidadeAltura::Metros, 1, 2.345, 2.3, 7.71},   // 10,0106 − 2,3
        {UnidadeAltura::Metros, 1, 2.375, 2.4, 7.61},   // 10,0106 − 2,4: to the nearest tenth
        {UnidadeAltura::Pes, 3.281, 7.7, 7.7, 25.14},   // (10,0106 − 7,7 / 3,281) × 3,281 = 25,1448
        {UnidadeAltura::PSI, 1.42248, 3.3, 3.3, 10.94}, // (10,0106 − 3,3 / 1,42248) × 1,42248 = 10,9399
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitada);
        Entradas entradas = direta(20, 30, caso.digitada / caso.fator);
        entradas.unidades.altura = caso.unidade;
        const ResultadoSelecao resultado = selecionar(test::sampleCatalogue().bombas, entradas, {}, {});
        EXPECT_NEAR(resultado.sistema.alturaSuccao * caso.fator, caso.succaoMostrada, 1e-9);
        EXPECT_NEAR(resultado.sistema.npshDisponivel * caso.fator, caso.npshMostrado, 0.005);
        EXPECT_NEAR(resultado.sistema.npshDisponivel, 10.010600464609404 - caso.succaoMostrada / caso.fator,
                    1e-9);
    }
}

TEST(Selecao, CalculatedModeRecomputesTheSystemAtEveryTrialFlow)
{
    Entradas entradas;
    entradas.vazao = 20;
    entradas.local.altitude = 800;
    entradas.local.temperatura = 30;
    entradas.succao.comprimento = 10;
    entradas.alturaSuccao = 3;
    entradas.recalque[0].comprimento = 50;
    entradas.alturaRecalque = 20;
    entradas.pressaoRequerida = 5;
    Hidraulica hidraulica;
    hidraulica.perdaSuccao = [](double q, Memoria*) { return 0.002 * q * q; };
    hidraulica.perdaRecalque = [](double q, Memoria*) { return 0.01 * q * q; };
    hidraulica.conexoesSuccao = true; // none on the discharge: 5 % more

    const ResultadoSelecao resultado = selecionar(test::sampleCatalogue().bombas, entradas, {}, hidraulica);
    EXPECT_NEAR(resultado.sistema.alturaManometrica, 34.44, 1e-9);
    EXPECT_NEAR(resultado.sistema.npshDisponivel, 5.134949833115374, 1e-9);
    EXPECT_EQ(resultado.candidatas.size(), 15u);
    expectList(resultado, {{61, 24.17, 36.760780, 70.954828},
                           {62, 21.13, 35.025609, 70.011524},
                           {79, 24.87, 37.193313, 67.893355},
                           {230, 19.25, 34.069088, 65.624504},
                           {80, 21.31, 35.121863, 64.969604}});
    const PontoOperacao& melhor = resultado.listadas.front();
    EXPECT_NEAR(melhor.perdaSuccao, 0.002 * 24.17 * 24.17, 1e-9);
    EXPECT_NEAR(melhor.alturaRecalque, 20 + 0.01 * 24.17 * 24.17, 1e-9);
}

ItemConexao item(Conexao tipo, TipoMaterial material, double quantidade)
{
    return {{tipo, material}, quantidade};
}

/// The fittings' lengths of the sample table, m of PVC and of metal, for the gauges below.
const std::vector<PerdaConexao> conexoes{{"VPC", "2 1/2", "75", 25.0, 17.0}, {"C90", "2 1/2", "75", 1.4, 0.8},
                                         {"C45", "2 1/2", "75", 0.8, 0.5},   {"TPD", "2 1/2", "75", 2.4, 1.3},
                                         {"C90", "2", "60", 1.3, 0.6},       {"C45", "2", "60", 0.7, 0.4},
                                         {"VRH", "2", "60", 7.1, 4.2},       {"VRV", "2", "60", 10.8, 6.4}};

/// In the calculated mode the total head holds the losses of every stretch in use, pipe and fittings, in
/// each pumping system, and the surface pump's NPSH the suction's. By hand, with Flamant for PVC (J = 0.00054
/// V^1.75 / D^1.25, V = 4 q / (3.14 D²)) and Hazen-Williams for metal (J = 10.643 q^1.85 / (125^1.85
/// D^4.87)), q in m³/s, bores of 50.6 mm (PVC 2"), 52.8 mm (metal 2") and 66.1 mm (PVC 2 1/2"):
/// - surface pump, 13.6 m³/h: the suction's 7.3006 m taken to the millimetre, 7.301 + 25 + 1.4 m of PVC
///   2 1/2", 0.643015 m, its height of 2.3456 m taken as 2.346; discharge 61.2 m of PVC 2" with 2 × 0.6 +
///   4.2 m of metal fittings and 15.5 m of metal 2" with 0.7 m of PVC, 4.666513 + 1.232188 m; the third
///   stretch has fittings but no length. 18.7 + 5.898702 + 2.346 + 0.643015 + 4.6 = 32.187717 m, fittings
///   on both sides; NPSH at 812.5 m and 31.5 °C: 9.353773 − 0.472084 − 2.346 − 0.643015 = 5.892674 m;
/// - submersible pump, 11.2 m³/h: 27.4 + 2 × 1.3 m and 9.6 + 3 × 0.7 m of PVC 2", 1.450041 + 0.565516 m;
///   it has no suction pipe, and its discharge lists fittings: 9.85 + 2.015557 + 3.85 = 15.715557 m, no 5 %;
/// - submerged motor pump, 7.35 m³/h: 42.6 m of metal 2" with a 6.4 m check valve, 1.208430 m; 118.4 +
///   3 × 1.3 m of PVC 2", 2.828504 m; 23.7 + 2 × 0.8 m of PVC 2 1/2" and a 1.3 m metal tee, 0.175176 m.
///   12.4 + 37.5 + 4.212110 + 8.3 = 62.412110 m, its discharge's fittings listed; without them 62.142942
///   × 1.05 = 65.250089.
TEST(Selecao, TheTotalHeadHoldsTheFittingsOfEveryStretchInEverySystem)
{
    using enum TipoMaterial;
    Entradas horizontal;
    horizontal.vazao = 13.6;
    horizontal.local.altitude = 812.5;
    horizontal.local.temperatura = 31.5;
    horizontal.succao = {.bitola = Bitola::Mm75,
                         .comprimento = 7.3006,
                         .conexoes = {item(Conexao::VPC, PVC, 1), item(Conexao::C90, PVC, 1)}};
    horizontal.alturaSuccao = 2.3456;
    horizontal.recalque = {
        zirn::Trecho{.bitola = Bitola::Mm60,
                     .comprimento = 61.2,
                     .conexoes = {item(Conexao::C90, Metal, 2), item(Conexao::VRH, Metal, 1)}},
        zirn::Trecho{.material = Metal,
                     .bitola = Bitola::Mm60,
                     .comprimento = 15.5,
                     .conexoes = {item(Conexao::C45, PVC, 1)}},
        zirn::Trecho{.bitola = Bitola::Mm60, .conexoes = {item(Conexao::C90, PVC, 4)}}};
    horizontal.alturaRecalque = 18.7;
    horizontal.pressaoRequerida = 4.6;

    Entradas submersivel;
    submersivel.sistema = Sistema::Submersivel;
    submersivel.solidos = 5;
    submersivel.vazao = 11.2;
    submersivel.recalque[0] = {
        .bitola = Bitola::Mm60, .comprimento = 27.4, .conexoes = {item(Conexao::C90, PVC, 2)}};
    submersivel.recalque[1] = {
        .bitola = Bitola::Mm60, .comprimento = 9.6, .conexoes = {item(Conexao::C45, PVC, 3)}};
    submersivel.alturaRecalque = 9.85;
    submersivel.pressaoRequerida = 3.85;

    Entradas submersa;
    submersa.sistema = Sistema::Submersa;
    submersa.vazao = 7.35;
    submersa.poco = {.vazao = 9.2, .diametro = 150, .nivelDinamico = 37.5};
    submersa.recalque = {
        zirn::Trecho{.material = Metal,
                     .bitola = Bitola::Mm60,
                     .comprimento = 42.6,
                     .conexoes = {item(Conexao::VRV, Metal, 1)}},
        zirn::Trecho{.bitola = Bitola::Mm60, .comprimento = 118.4, .conexoes = {item(Conexao::C90, PVC, 3)}},
        zirn::Trecho{.bitola = Bitola::Mm75,
                     .comprimento = 23.7,
                     .conexoes = {item(Conexao::C45, PVC, 2), item(Conexao::TPD, Metal, 1)}}};
    submersa.alturaRecalque = 12.4;
    submersa.pressaoRequerida = 8.3;

    const struct {
        const Entradas& entradas;
        double perdaSuccao, perdaRecalque, alturaManometrica, npshDisponivel;
    } casos[]{
        {horizontal, 0.6430155, 5.8987017, 32.1877172, 5.8926738},
        {submersivel, 0, 2.0155572, 15.7155572, 0},
        {submersa, 0, 4.2121097, 62.4121097, 0},
    };
    // The inputs are in metres whatever the units shown, which change nothing.
    const Unidades unidades[]{
        {},
        {UnidadeVazao::GaloesMinuto, UnidadeAltura::Pes, UnidadeTemperatura::Fahrenheit},
        {UnidadeVazao::LitrosSegundo, UnidadeAltura::PSI, UnidadeTemperatura::Celsius}};
    for (const auto& caso : casos)
        for (const Unidades& unidade : unidades) {
            SCOPED_TRACE(static_cast<int>(caso.entradas.sistema) * 10 + static_cast<int>(unidade.altura));
            Entradas entradas = caso.entradas;
            entradas.unidades = unidade;
            const Hidraulica hidraulica = montarHidraulica(entradas, conexoes);
            const double vazao = entradas.vazao;
            if (entradas.sistema == Sistema::Horizontal) {
                EXPECT_NEAR(hidraulica.perdaSuccao(vazao, nullptr), caso.perdaSuccao, 5e-7);
            }
            EXPECT_NEAR(hidraulica.perdaRecalque(vazao, nullptr), caso.perdaRecalque, 5e-7);
            const ResultadoSelecao resultado =
                selecionar(test::sampleCatalogue().bombas, entradas, {}, hidraulica);
            EXPECT_NEAR(resultado.sistema.alturaManometrica, caso.alturaManometrica, 5e-7);
            EXPECT_NEAR(resultado.sistema.npshDisponivel, caso.npshDisponivel, 5e-7);
            // Each listed pump's discharge head holds the losses at its own flow.
            EXPECT_FALSE(resultado.listadas.empty());
            for (const PontoOperacao& ponto : resultado.listadas) {
                SCOPED_TRACE(ponto.bomba->modelo.toStdString());
                EXPECT_NEAR(ponto.perdaRecalque, hidraulica.perdaRecalque(ponto.vazao, nullptr), 1e-12);
                EXPECT_NEAR(ponto.alturaRecalque - ponto.perdaRecalque,
                            entradas.alturaRecalque + entradas.poco.nivelDinamico, 1e-9);
                // The surface pump's NPSH at its own flow: the same site, its own suction loss.
                if (entradas.sistema == Sistema::Horizontal) {
                    EXPECT_NEAR(ponto.npshDisponivel,
                                caso.npshDisponivel + caso.perdaSuccao - ponto.perdaSuccao, 5e-7);
                }
                // With fittings listed the point's head takes no 5 % more.
                EXPECT_NEAR(ponto.altura,
                            ponto.alturaRecalque + entradas.pressaoRequerida + ponto.alturaSuccao, 1e-9);
            }
        }
}

TEST(Selecao, TheSubmersiblePumpTakesItsOwnClassesAndNoNPSH)
{
    Entradas entradas;
    entradas.sistema = Sistema::Submersivel;
    entradas.solidos = 5;
    entradas.vazao = 12;
    entradas.recalque[0].comprimento = 10;
    entradas.alturaRecalque = 10;
    Hidraulica hidraulica;
    hidraulica.perdaRecalque = [](double q, Memoria*) { return 0.02 * q * q; };

    const ResultadoSelecao resultado = selecionar(test::sampleCatalogue().bombas, entradas, {}, hidraulica);
    EXPECT_NEAR(resultado.sistema.alturaManometrica, 13.524, 1e-9) << "5 % more without fittings";
    expectList(resultado, {{273, 12.00, 13.524000, 60.225692},
                           {279, 11.76, 13.404250, 51.452811},
                           {284, 13.11, 14.109314, 38.906094}});
}

TEST(Selecao, TheSubmergedMotorPumpLiftsFromTheDynamicLevel)
{
    Entradas entradas;
    entradas.sistema = Sistema::Submersa;
    entradas.vazao = 5;
    entradas.poco = {.vazao = 8, .diametro = 150, .nivelDinamico = 30};
    entradas.recalque[0].comprimento = 40;
    entradas.recalque[1].comprimento = 50;
    entradas.alturaRecalque = 10;
    entradas.pressaoRequerida = 5;
    Hidraulica hidraulica;
    hidraulica.perdaRecalque = [](double q, Memoria*) { return 0.05 * q * q; };

    const ResultadoSelecao resultado = selecionar(test::sampleCatalogue().bombas, entradas, {}, hidraulica);
    EXPECT_NEAR(resultado.sistema.alturaManometrica, 48.5625, 1e-9);
    EXPECT_EQ(resultado.candidatas.size(), 5u);
    EXPECT_TRUE(resultado.somenteNaMargem);
    expectList(resultado, {{328, 6.36, 49.373604, 62.908009}, {316, 5.70, 48.955725, 62.748661}});
}

TEST(Selecao, AHeadAboveTheWholeRangeShowsItsNotice)
{
    const auto& bombas = test::sampleCatalogue().bombas;
    const auto aviso = [&](Entradas entradas) {
        const ResultadoSelecao resultado = selecionar(bombas, entradas, {}, {});
        EXPECT_TRUE(resultado.candidatas.empty());
        return resultado.passos.size() == 1 && resultado.passos[0].aviso ? resultado.passos[0].aviso->page
                                                                         : same("");
    };
    EXPECT_EQ(aviso(direta(20, 300, 2)), Texto("HEAMM26P.HTM", "HEAMM26E.HTM"));
    Entradas galoes = direta(20, 300, 2);
    galoes.unidades.vazao = UnidadeVazao::GaloesMinuto;
    EXPECT_EQ(aviso(galoes), Texto("HEAMP26P.HTM", "HEAMP26E.HTM"));
    Entradas litros = direta(20, 200, 2);
    litros.frequencia = 50;
    litros.unidades.vazao = UnidadeVazao::LitrosSegundo;
    EXPECT_EQ(aviso(litros), Texto("HEAM165P.HTM", "HEAM165E.HTM")) << "the litre units take the metric page";

    // At 260 m exactly no pump serves either, and the clean water's notice of the direct mode follows.
    const ResultadoSelecao limite = selecionar(bombas, direta(20, 260, 2), {}, {});
    ASSERT_EQ(limite.passos.size(), 1u);
    EXPECT_EQ(limite.passos[0].aviso, avisos::bns2);
    EXPECT_EQ(limite.passos[0].campo, "A_M_T");
}

TEST(Selecao, AMissingValueNamesItsField)
{
    struct Caso {
        Sistema sistema;
        std::function<void(Entradas&)> retirar;
        std::string_view campo;
        Aba aba;
        std::optional<int> abaRecalque;
    };
    const auto completa = [](Sistema sistema) {
        Entradas entradas;
        entradas.sistema = sistema;
        entradas.vazao = 10;
        entradas.succao.comprimento = 5;
        entradas.recalque[0].comprimento = 20;
        entradas.recalque[1].comprimento = 20;
        entradas.poco = {.vazao = 12, .diametro = 150, .nivelDinamico = 30};
        return entradas;
    };
    const Caso casos[]{
        {Sistema::Horizontal, [](Entradas& e) { e.vazao = -3; }, "Vazao", Aba::Configuracao, {}},
        {Sistema::Horizontal,
         [](Entradas& e) { e.succao.comprimento = 0; },
         "CompCanalizacao_S",
         Aba::Succao,
         {}},
        {Sistema::Horizontal,
         [](Entradas& e) { e.recalque[0].comprimento = -1; },
         "CompCanalizacao_R1",
         Aba::Recalque,
         {}},
        {Sistema::Submersivel, [](Entradas& e) { e.succao.comprimento = 0; }, "", Aba::Configuracao, {}},
        {Sistema::Submersa,
         [](Entradas& e) { e.vazao = e.poco.vazao = 0; },
         "Vazao_Poco",
         Aba::Configuracao,
         {}},
        {Sistema::Submersa, [](Entradas& e) { e.recalque[1].comprimento = 0; }, "CompCanalizacao_R2",
         Aba::Recalque, 1},
        {Sistema::Submersa, [](Entradas& e) { e.poco.diametro = 0; }, "V_DIP", Aba::Recalque, {}},
        {Sistema::Submersa, [](Entradas& e) { e.poco.nivelDinamico = 0; }, "V_ND", Aba::Recalque, {}},
    };
    for (const Caso& caso : casos) {
        Entradas entradas = completa(caso.sistema);
        caso.retirar(entradas);
        SCOPED_TRACE(std::string(caso.campo));
        const ResultadoSelecao resultado = selecionar({}, entradas, {}, {});
        if (caso.campo.empty()) {
            EXPECT_TRUE(resultado.passos.empty() || !resultado.passos[0].mensagem);
            continue;
        }
        ASSERT_EQ(resultado.passos.size(), 1u);
        EXPECT_EQ(resultado.passos[0].campo, caso.campo);
        EXPECT_EQ(resultado.passos[0].aba, caso.aba);
        EXPECT_EQ(resultado.passos[0].abaRecalque, caso.abaRecalque);
        EXPECT_TRUE(resultado.passos[0].mensagem);
    }

    // Half a unit is a figure: a complete input of every system at 0,5 lacks nothing.
    for (const Sistema sistema : {Sistema::Horizontal, Sistema::Submersivel, Sistema::Submersa}) {
        Entradas pequena = completa(sistema);
        pequena.vazao = pequena.poco.vazao = 0.5;
        pequena.succao.comprimento = pequena.recalque[0].comprimento = pequena.recalque[1].comprimento = 0.5;
        pequena.poco.nivelDinamico = 0.5;
        const std::optional<Passo> falta = valorFaltante(pequena);
        EXPECT_FALSE(falta) << static_cast<int>(sistema) << ": " << (falta ? falta->campo : "");
    }
    EXPECT_FALSE(valorFaltante(direta(0.5, 0.5, 0)));

    Entradas semAltura = direta(10, 0, 0);
    const ResultadoSelecao resultado = selecionar({}, semAltura, {}, {});
    ASSERT_EQ(resultado.passos.size(), 1u);
    EXPECT_EQ(resultado.passos[0].mensagem->pt, "É preciso informar a Altura Manométrica Total.");
}

TEST(Selecao, TheSuctionHeadHasALimit)
{
    const auto passos = [](double alturaSuccao, int tipoAgua, UnidadeVazao unidade) {
        Entradas entradas;
        entradas.vazao = 10;
        entradas.tipoAgua = tipoAgua;
        entradas.unidades.vazao = unidade;
        entradas.succao.comprimento = 5;
        entradas.recalque[0].comprimento = 20;
        entradas.alturaSuccao = alturaSuccao - 1;
        Hidraulica hidraulica;
        hidraulica.perdaSuccao = [](double, Memoria*) { return 1; };
        hidraulica.perdaRecalque = [](double, Memoria*) { return 0; };
        return selecionar({}, entradas, {}, hidraulica).passos;
    };
    using enum UnidadeVazao;
    EXPECT_TRUE(passos(8, aguaLimpa, MetrosCubicosHora).empty() ||
                passos(8, aguaLimpa, MetrosCubicosHora)[0].campo != "AlturaS");
    const auto metros = passos(8.01, aguaLimpa, MetrosCubicosHora);
    ASSERT_EQ(metros.size(), 1u);
    EXPECT_EQ(metros[0].campo, "AlturaS");
    EXPECT_EQ(metros[0].aba, Aba::Succao);
    EXPECT_TRUE(metros[0].mensagem->pt.find("8 metros") != std::string_view::npos);
    const auto pes = passos(8.01, aguaLimpa, LitrosHora);
    EXPECT_TRUE(pes[0].mensagem->es.find("26,25 pies") != std::string_view::npos);
    EXPECT_TRUE(passos(3, aguaChorume, MetrosCubicosHora).empty() ||
                passos(3, aguaChorume, MetrosCubicosHora)[0].campo != "AlturaS");
    const auto chorume = passos(3.01, aguaChorume, MetrosCubicosHora);
    EXPECT_TRUE(chorume[0].mensagem->pt.find("3 metros (9,843 pés)") != std::string_view::npos);
}

/// A pump's suction limit is compared with the suction head that the NPSH takes, typed in feet or PSI, and
/// the 26,25 ft that stand for 8 m pass a limit of 8 m: 26,4 ft are 8,05 m.
TEST(Selecao, APumpsSuctionLimitTakesTheHeadTypedInFeet)
{
    const auto oferecidas = [](double pes) {
        Entradas e = direta(8.806 / units::galMinPorM3h, 65.62 / 3.281, pes / 3.281);
        e.unidades.altura = UnidadeAltura::Pes;
        e.unidades.vazao = UnidadeVazao::GaloesMinuto;
        e.local.temperatura = 10;
        e.vazao = 8.806 / units::galMinPorM3h;
        QStringList modelos;
        for (const PontoOperacao& ponto : selecionar(test::sampleCatalogue().bombas, e, {}, {}).candidatas)
            modelos << ponto.bomba->modelo;
        return modelos;
    };
    const QStringList oitoMetros{"CM 05-125 B", "CM 05-100", "AE-05"};
    const QStringList limite = oferecidas(26.25);
    const QStringList acima = oferecidas(26.4);
    for (const QString& modelo : oitoMetros) {
        EXPECT_TRUE(limite.contains(modelo)) << modelo.toStdString() << " at 26,25 ft";
        EXPECT_FALSE(acima.contains(modelo)) << modelo.toStdString() << " at 26,4 ft";
    }
}

// A pump of H = h0 − 0.1·Q² from 1 to `vazaoMax` m³/h, 5 cv at every flow, 1 m of NPSH.
ModeloBomba bomba(const QString& modelo, double h0, double vazaoMax, double potencia = 5)
{
    ModeloBomba b;
    b.modelo = modelo;
    b.codigoSelecao = "1";
    b.frequenciaHz = 60;
    b.tipoAgua = 1;
    b.alturaMaximaSuccao = 8;
    b.potenciaCv = potencia;
    b.equacao = Equacao::Quadratica;
    b.limitesB1 = {1, vazaoMax, 0, 100};
    b.quadratica = {-0.1, 0, h0};
    b.potenciaEixo = {0, 0, 0, potencia};
    b.npsh = {0, 0, 1};
    return b;
}

// At 10 m³/h and 43.1 m each meets the system at its first trial flow: A at 13, B at 11.
const ModeloBomba bombaA = bomba("A", 60, 37);
const ModeloBomba bombaB = bomba("B", 55.2, 31);

TEST(Selecao, AFlowAtTheMarginIsNeitherCountedNorListed)
{
    const Entradas entradas = direta(10, 43.1, 0);
    const std::vector<ModeloBomba> ambas{bombaA, bombaB};
    const ResultadoSelecao resultado = selecionar(ambas, entradas, {}, {});
    ASSERT_EQ(resultado.candidatas.size(), 2u);
    EXPECT_EQ(resultado.candidatas[0].vazao, 13);
    EXPECT_EQ(resultado.candidatas[1].vazao, 11);
    EXPECT_NEAR(resultado.candidatas[1].rendimento, 100 * 11 * 43.1 / (270 * 5), 1e-9);
    EXPECT_TRUE(resultado.somenteNaMargem);
    ASSERT_EQ(resultado.listadas.size(), 1u);
    EXPECT_EQ(resultado.listadas[0].bomba, &ambas[1]);
    EXPECT_TRUE(resultado.passos.empty());

    const std::vector<ModeloBomba> soA{bombaA};
    const ResultadoSelecao acima = selecionar(soA, entradas, {}, {});
    ASSERT_EQ(acima.listadas.size(), 1u) << "with none inside the margin all are listed";
    EXPECT_FALSE(acima.somenteNaMargem);
    ASSERT_EQ(acima.passos.size(), 1u);
    EXPECT_EQ(acima.passos[0].aviso, avisos::vazsup);
}

TEST(Selecao, TheListStopsAtTheGridsRows)
{
    const std::vector<ModeloBomba> muitas(70, bombaB);
    Parametros parametros;
    parametros.numeroModelos = 200;
    const ResultadoSelecao resultado = selecionar(muitas, direta(10, 43.1, 0), parametros, {});
    EXPECT_EQ(resultado.candidatas.size(), 70u);
    EXPECT_EQ(resultado.listadas.size(), 57u);
}

TEST(Selecao, AModelWithoutPowerHasNoOperatingPoint)
{
    const std::vector<ModeloBomba> semPotencia{bomba("B", 55.2, 31, 0)};
    const ResultadoSelecao resultado = selecionar(semPotencia, direta(10, 43.1, 0), {}, {});
    EXPECT_TRUE(resultado.candidatas.empty());
    ASSERT_EQ(resultado.passos.size(), 1u);
    EXPECT_EQ(resultado.passos[0].aviso, avisos::npshd);
    EXPECT_EQ(resultado.passos[0].campo, "A_M_S");
}

TEST(Selecao, AnEmptyResultSaysWhy)
{
    // C stays above 1.1 × 30 m up to the end of its curve: too much head for the duty.
    const std::vector<ModeloBomba> soC{bomba("C", 55.2, 12)};
    const ResultadoSelecao direto = selecionar(soC, direta(10, 30, 0), {}, {});
    ASSERT_EQ(direto.passos.size(), 1u);
    EXPECT_EQ(direto.passos[0].aviso, avisos::amts);

    // Calculated: 8.5 m of NPSH required leaves nothing to the suction.
    ModeloBomba cavita = bombaB;
    cavita.npsh = {0, 0, 8.5};
    const std::vector<ModeloBomba> soCavita{cavita};
    Entradas entradas = calculada();
    Hidraulica hidraulica;
    hidraulica.perdaSuccao = [](double, Memoria*) { return 0; };
    hidraulica.perdaRecalque = [](double, Memoria*) { return 0; };
    const ResultadoSelecao calculado = selecionar(soCavita, entradas, {}, hidraulica);
    ASSERT_EQ(calculado.passos.size(), 1u);
    EXPECT_EQ(calculado.passos[0].aviso, avisos::npsh);
    EXPECT_EQ(calculado.passos[0].aba, Aba::Succao);
    EXPECT_EQ(calculado.passos[0].campo, "AlturaS");

    // Calculated: B meets the system at 11 m³/h, at 43.1 m, past the 43 m where its curve ends.
    ModeloBomba curta = bombaB;
    curta.limitesB1.alturaMax = 43;
    const std::vector<ModeloBomba> soCurta{curta};
    Entradas alem = entradas;
    alem.alturaRecalque = 43.1 / 1.05 - 2 - 1.21;
    Hidraulica crescente = hidraulica;
    crescente.perdaRecalque = [](double q, Memoria*) { return 0.01 * q * q; };
    const ResultadoSelecao extrapola = selecionar(soCurta, alem, {}, crescente);
    ASSERT_EQ(extrapola.passos.size(), 1u);
    EXPECT_EQ(extrapola.passos[0].aviso, avisos::extrapolaCurva);
    EXPECT_EQ(extrapola.passos[0].aba, Aba::Configuracao);

    // Direct: D meets the duty at 9 m³/h, short of 95 % of 10.
    const std::vector<ModeloBomba> soD{bomba("D", 51.2, 25)};
    const ResultadoSelecao pouca = selecionar(soD, direta(10, 43.1, 0), {}, {});
    ASSERT_EQ(pouca.passos.size(), 1u);
    EXPECT_EQ(pouca.passos[0].aviso, avisos::vaz);
    EXPECT_EQ(pouca.passos[0].campo, "Vazao");

    // Nothing screened for a well asked for more than it gives.
    Entradas poco;
    poco.sistema = Sistema::Submersa;
    poco.vazao = 15;
    poco.poco = {.vazao = 12, .diametro = 150, .nivelDinamico = 30};
    poco.recalque[0].comprimento = poco.recalque[1].comprimento = 10;
    const ResultadoSelecao semPoco = selecionar({}, poco, {}, hidraulica);
    ASSERT_EQ(semPoco.passos.size(), 2u);
    EXPECT_EQ(semPoco.passos[0].aviso, avisos::bns1);
    EXPECT_EQ(semPoco.passos[0].campo, "Bitola_R1");
    EXPECT_EQ(semPoco.passos[1].novaVazao, 12);

    // Nothing screened for slurry, in either mode: no pump takes these solids at this flow and head.
    for (const Modo modo : {Modo::Direta, Modo::Calculada}) {
        Entradas chorume = modo == Modo::Direta ? direta(50, 100, 2) : calculada();
        chorume.tipoAgua = aguaChorume;
        chorume.solidos = 10;
        const ResultadoSelecao semChorume = selecionar({}, chorume, {}, hidraulica);
        ASSERT_EQ(semChorume.passos.size(), 1u) << static_cast<int>(modo);
        EXPECT_EQ(semChorume.passos[0].aviso, modo == Modo::Direta ? avisos::bns4 : avisos::bns3);
        EXPECT_EQ(semChorume.passos[0].campo, "Vazao");
        EXPECT_EQ(semChorume.passos[0].aba, Aba::Configuracao);
    }

    // The submersible pump's every solids class, in either mode, below any head the catalogue names: no
    // pump takes those solids at that duty.
    for (const Modo modo : {Modo::Direta, Modo::Calculada})
        for (const double classe : {5.0, 20.0, 50.0}) {
            SCOPED_TRACE(classe);
            Entradas poco = modo == Modo::Direta ? direta(10, 5, 0) : calculada();
            poco.alturaRecalque = 3;
            poco.sistema = Sistema::Submersivel;
            poco.solidos = classe;
            const ResultadoSelecao semBomba = selecionar({}, poco, {}, hidraulica);
            ASSERT_FALSE(semBomba.passos.empty()) << static_cast<int>(modo);
            const Passo& passo = semBomba.passos.back();
            EXPECT_EQ(passo.aviso, modo == Modo::Direta ? avisos::bns4 : avisos::bns3);
            EXPECT_EQ(passo.campo, "Vazao");
            EXPECT_EQ(passo.aba, Aba::Configuracao);
        }
}

/// Slurry at 60 Hz, solids to 5 mm, 8 m³/h at 50 m: of the sample catalogue's pumps, only the slurry family
/// takes such solids, and of its rows only row 242 (CH5-16) has the duty within its three segments' span, 4,8
/// to 23,2 m³/h and 27,56 to 52,8 m, the first segment's top; row 243 of the same model tops at 44,02 m,
/// row 247 starts at 9,6 m³/h.
Entradas chorume()
{
    Entradas entradas = direta(8, 50, 2);
    entradas.tipoAgua = aguaChorume;
    entradas.solidos = 5;
    return entradas;
}

TEST(Selecao, SlurryTakesItsOwnFamilyUpToTheTopOfAThreeSegmentCurve)
{
    const auto& bombas = test::sampleCatalogue().bombas;
    const ResultadoSelecao resultado = selecionar(bombas, chorume(), {}, {});
    const auto linhas = obtidas(resultado, bombas);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].linha, 242);
    EXPECT_EQ(resultado.listadas[0].bomba->modelo, "CH5-16");
    EXPECT_EQ(resultado.listadas[0].bomba->tipoFamilia, 2);
}

/// The trace of the same run in feet and gallons a minute, by hand: 50 m × 3,281 and 8 m³/h × 4,403; row
/// 242's three segments, each from its least flow and highest head to its highest flow and least head:
/// 4,8, 11,2, 17,6 and 23,2 m³/h × 4,403 and 52,8, 48,14, 39,37 and 27,56 m × 3,281.
TEST(Selecao, TheServiceModeTracesAThreeSegmentCurvesLimitsInTheUnitsShown)
{
    Entradas entradas = chorume();
    entradas.unidades = {.vazao = UnidadeVazao::GaloesMinuto, .altura = UnidadeAltura::Pes};
    Memoria memoria = novaMemoria(entradas.unidades, Idioma::Portugues);
    (void)selecionar(test::sampleCatalogue().bombas, entradas, {}, {}, &memoria);
    const QStringList& linhas = memoria.lines();
    const auto comeca = [&](const QString& inicio) {
        return std::ranges::count_if(linhas, [&](const QString& l) { return l.startsWith(inicio); });
    };
    EXPECT_GT(comeca("ALTURA MANOMÉTRICA TOTAL DO SISTEMA = 164,05 "), 0);
    EXPECT_GT(comeca("VAZÃO SOLICITADA = 35,22 "), 0);
    const auto modelo = linhas.indexOf(QString("LK% =  242   -  MOTOBOMBA =  CH5-16  -  POTÊNCIA = 5,00 cv"));
    ASSERT_GE(modelo, 0);
    // The list of the pumps screened stands between two blank lines and two more on each side.
    const auto relacao =
        linhas.indexOf(QString(29, '-') + " RELAÇÃO DAS BOMBAS POSSÍVEIS " + QString(33, '-'));
    ASSERT_GE(relacao, 4);
    EXPECT_EQ(linhas.mid(relacao - 4, 4), (QStringList{linhas[relacao - 4], "", "", ""}));
    EXPECT_TRUE(linhas[relacao - 4].startsWith("DIÂMETRO DA TUBULAÇÃO 1 DE RECALQUE = "));
    EXPECT_EQ(linhas.mid(relacao + 1, 4), (QStringList{"", "", "", linhas[modelo]}));
    // At its point the pump has the installation's NPSH, 10,0106 − 2 m, × 3,281.
    EXPECT_GT(comeca("NPSH DISPONÍVEL = 26,28 "), 0);
    static const QRegularExpression requerido(R"(^NPSH REAL DA CURVA DA BOMBA \+ 0\.6 = \d+,\d\d )");
    EXPECT_TRUE(std::ranges::any_of(linhas, [](const QString& l) { return requerido.match(l).hasMatch(); }));
    const struct {
        int curva;
        const char *vazaoMinima, *alturaMaxima, *vazaoMaxima, *alturaMinima;
    } curvas[]{{1, "21,13", "173,24", "49,31", "157,95"},
               {2, "49,31", "157,95", "77,49", "129,17"},
               {3, "77,49", "129,17", "102,15", "90,42"}};
    for (const auto& c : curvas) {
        const QString sufixo = QString(" da Bomba na Curva %1 = ").arg(c.curva);
        EXPECT_EQ(comeca("Vazao Mínima" + sufixo + c.vazaoMinima + " "), 1) << c.curva;
        EXPECT_EQ(comeca("Altura Máxima" + sufixo + c.alturaMaxima + " "), 1) << c.curva;
        EXPECT_EQ(comeca("Vazao Máxima" + sufixo + c.vazaoMaxima + " "), 1) << c.curva;
        EXPECT_EQ(comeca("Altura Mínima" + sufixo + c.alturaMinima + " "), 1) << c.curva;
    }
}

/// Water at 95 °C boils under a metre or so of suction head: at sea level the atmosphere's 10,33 m less its
/// vapour's 8,6 m leave less than the 2 m of suction, and no surface pump has the NPSH it asks. The direct
/// mode says so and points at the suction head, for slurry as for clean water.
TEST(Selecao, TheDirectModeTellsThatNoPumpHasTheNPSH)
{
    for (const int agua : {aguaLimpa, aguaChorume}) {
        Entradas entradas = direta(20, 30, 2);
        entradas.local.temperatura = 95;
        escolherAgua(entradas, agua);
        if (agua == aguaChorume)
            entradas.solidos = 5;
        const ResultadoSelecao resultado = selecionar(test::sampleCatalogue().bombas, entradas, {}, {});
        EXPECT_TRUE(resultado.listadas.empty()) << agua;
        ASSERT_EQ(resultado.passos.size(), 1u) << agua;
        EXPECT_EQ(resultado.passos[0].aviso, agua == aguaChorume ? avisos::fims : avisos::npshd) << agua;
        EXPECT_EQ(resultado.passos[0].campo, "A_M_S") << agua;
        EXPECT_EQ(resultado.passos[0].aba, Aba::Configuracao) << agua;
    }
}

/// A submersible pump asked for 30 m, directly: the tallest of the sample's sewage pumps tops at 23,3 m, so
/// none of those screened has its operating point in the band from 95 % of the head, and none gives too
/// little flow there: the notice is the one for a flow above the catalogue's, not the one for a flow too
/// small.
TEST(Selecao, AWellPumpOutOfTheHeadBandIsNotToldItGivesTooLittleFlow)
{
    Entradas entradas = direta(10, 30, 0);
    entradas.sistema = Sistema::Submersivel;
    const ResultadoSelecao resultado = selecionar(test::sampleCatalogue().bombas, entradas, {}, {});
    EXPECT_TRUE(resultado.candidatas.empty());
    ASSERT_EQ(resultado.passos.size(), 1u);
    EXPECT_EQ(resultado.passos[0].aviso, avisos::vazsup);
}

/// The trace of each pump's point names the top of its curve, that of the first of three segments (52,8 m
/// for rows 242 and 247 of the slurry pumps, whose second segments top at 48,14 m), in the calculated mode;
/// a well pump's point, each equivalent head of its curves and its efficiency to two decimals.
TEST(Selecao, TheServiceModeTracesEachPointsCurveTopAndEquivalentHeads)
{
    Hidraulica semPerdas;
    semPerdas.perdaSuccao = [](double, Memoria*) { return 0.0; };
    semPerdas.perdaRecalque = [](double, Memoria*) { return 0.0; };
    Entradas lama = calculada();
    escolherAgua(lama, aguaChorume);
    lama.solidos = 5;
    Memoria calculadaLama = novaMemoria({}, Idioma::Portugues);
    const ResultadoSelecao chorume =
        selecionar(test::sampleCatalogue().bombas, lama, {}, semPerdas, &calculadaLama);
    ASSERT_FALSE(chorume.listadas.empty());
    const QStringList& linhas = calculadaLama.lines();
    const QString topo = "ALTURA MÁXIMA DA CURVA DA BOMBA = ";
    EXPECT_THAT(linhas, Contains(topo + "52,80 metros"));
    EXPECT_THAT(linhas, Not(Contains(topo + "48,14 metros")));

    Entradas poco = direta(10, 10, 0);
    poco.sistema = Sistema::Submersivel;
    Memoria direta = novaMemoria({}, Idioma::Portugues);
    const ResultadoSelecao submersivel = selecionar(test::sampleCatalogue().bombas, poco, {}, {}, &direta);
    ASSERT_FALSE(submersivel.listadas.empty());
    const QStringList& d = direta.lines();
    const auto comecam = [&](const QString& inicio) {
        return std::ranges::count_if(d, [&](const QString& l) { return l.startsWith(inicio); });
    };
    const auto rendimentos = comecam("RENDIMENTO = ");
    EXPECT_GE(rendimentos, static_cast<long>(submersivel.candidatas.size()));
    EXPECT_EQ(comecam("ALTURA EQUIVALENTE CURVA 1 = "), rendimentos);
    static const QRegularExpression duasCasas(R"(^RENDIMENTO = \d+,\d\d %$)");
    for (const QString& l : d) {
        if (l.startsWith("RENDIMENTO = ")) {
            EXPECT_TRUE(duasCasas.match(l).hasMatch()) << l.toStdString();
        }
    }
}

TEST(Selecao, TheServiceModeTracesTheRun)
{
    const std::vector<ModeloBomba> soB{bombaB};
    Memoria memoria = novaMemoria({}, Idioma::Portugues);
    (void)selecionar(soB, direta(10, 43.1, 0), {}, {}, &memoria);
    const QStringList& linhas = memoria.lines();
    ASSERT_GT(linhas.size(), 3);
    EXPECT_EQ(linhas[1], QString("CÁLCULO PARA SELEÇÃO DE MOTOBOMBAS VARNHOLT"));
    EXPECT_EQ(linhas[2], QString(67, '-'));
    EXPECT_THAT(linhas, Contains(QString("LK% =  1   -  MOTOBOMBA =  B  -  POTÊNCIA = 5,00 cv")));
    EXPECT_THAT(linhas, Contains(QString("FOI ENCONTRADO O PONTO DE EQUILÍBRIO.")));
    EXPECT_THAT(linhas, Contains(QString("VAZÃO NO PONTO DE EQUILÍBRIO = 11,00 m³/h")));

    // The pipes write their own lines at each trial, between the pump's head and the system's.
    Entradas entradas = calculada();
    Hidraulica hidraulica;
    hidraulica.perdaSuccao = [](double, Memoria* m) {
        if (m)
            m->line("succao");
        return 0.0;
    };
    hidraulica.perdaRecalque = [](double, Memoria* m) {
        if (m)
            m->line("recalque");
        return 0.0;
    };
    Memoria calculada = novaMemoria({}, Idioma::Portugues);
    (void)selecionar(soB, entradas, {}, hidraulica, &calculada);
    const QStringList& c = calculada.lines();
    const auto bomba = c.indexOf(QString("ALTURA DA BOMBA NA ITERAÇÃO NÚMERO 1 = 43,10 metros"));
    ASSERT_GE(bomba, 0);
    EXPECT_EQ(c.mid(bomba + 1, 2), (QStringList{"succao", "recalque"}));
    EXPECT_GT(c.indexOf(QString("ALTURA DO SISTEMA NA ITERAÇÃO NÚMERO 1 = 43,10 metros")), bomba + 2);
    EXPECT_EQ(c.count("succao"), 2) << "once in the search, once at the point";
    EXPECT_THAT(c, Contains(QString("ALTURA MANOMÉTRICA DE SUCÇÃO TOTAL = 2,00 metros")));

    Memoria vazia = novaMemoria({}, Idioma::Portugues);
    (void)selecionar(soB, direta(10, 150, 0), {}, {}, &vazia);
    EXPECT_EQ(
        vazia.lines().mid(vazia.lines().size() - 4, 3),
        (QStringList{"O PROGRAMA EMITE UMA MENSAGEM AO USUÁRIO", "",
                     "Os dados informados de sua instalação não permitiram a seleção de nenhum modelo de "
                     "bomba que a atenda."}));
}

} // namespace
} // namespace zirn::selecao
