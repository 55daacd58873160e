#include "fixture.h"

#include "../common/npsh_a_mao.h"

#include "support/sample_data.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using namespace test;
using enum TipoLinha;

const TabelasAgronomicas tabelasAgronomicas = agronomicas();

TabelasAspersao tabelas()
{
    return {.bombas = zirn::test::sampleCatalogue().bombas,
            .fatoresMultisaidas = tabelaFatores,
            .agronomia = {tabelaSistemas, &tabelasAgronomicas},
            .perdasConexoes = perdasConexoes};
}

CalculoAspersao calcular(const EntradasAspersao& entradas, Memoria* memoria = nullptr)
{
    auto calculo = calcularProjetoAspersao(entradas, tabelas(), {}, memoria);
    if (!calculo)
        throw std::runtime_error(calculo.error().texto.value()(Idioma::Portugues).toStdString());
    return std::move(*calculo);
}

TEST(CalculoAspersao, LossesHeadAndNPSHOfTheWorkedExample)
{
    const ProjetoAspersao p = calcular(convencional()).projeto;
    // The lateral's 48 m of pipe (4 sprinklers 12 m apart) at 8 m³/h, with the factor 0.46 of 4 outlets.
    EXPECT_NEAR(p.perdas[Lateral].tubo, 0.592289557, 1e-8);
    EXPECT_DOUBLE_EQ(p.perdas[Lateral].comprimento, 48);
    EXPECT_NEAR(p.perdas[Principal].tubo, 1.309632827, 1e-8);
    EXPECT_NEAR(p.perdas[Adutora].tubo, 0.654816414, 1e-8);
    // Two metal elbows of 2.5 m by Hazen-Williams and one plastic of 1.2 m by Flamant at the iron bore.
    EXPECT_EQ(p.equivalentes[static_cast<std::size_t>(Adutora)], (ComprimentosEquivalentes{1.2, 5}));
    EXPECT_NEAR(p.perdas[Adutora].conexoes(), 0.077204398, 1e-8);
    EXPECT_NEAR(p.perdas.succao(), 0.541363223, 1e-8);
    EXPECT_NEAR(p.perdas.recalque(), 2.633943196, 1e-8);
    EXPECT_DOUBLE_EQ(p.alturaEstatica, 43.5); // 10 + 2 + 1.5 + 30, the available pressure 0
    EXPECT_NEAR(p.alturaManometrica, 49.009071740, 1e-8);
    EXPECT_NEAR(p.npshDisponivel, 7.469237241, 1e-8);
    EXPECT_DOUBLE_EQ(p.vazaoProjeto(), 16);
}

TEST(CalculoAspersao, MicroSprinklerLossesAndHead)
{
    const ProjetoAspersao p = calcular(micro()).projeto;
    // Seven outlets on a line and fifty lines on the main, both at the factor 0.41.
    EXPECT_NEAR(p.perdas[Lateral].tubo, 0.001557428, 1e-9);
    EXPECT_NEAR(p.perdas[Principal].tubo, 0.419419200, 1e-8);
    EXPECT_NEAR(p.perdas[Adutora].tubo, 0.511486829, 1e-8);
    EXPECT_NEAR(p.perdas.succao(), 0.428551325, 1e-8);
    EXPECT_NEAR(p.alturaManometrica, 30.829065521, 1e-8);
    EXPECT_DOUBLE_EQ(p.vazaoProjeto(), 14);
}

TEST(CalculoAspersao, AMicroSprinklerLineTakesTheFactorOfItsOutletsAndTheMainThatOfItsLines)
{
    // A factor for every count from 4 to 10 outlets, and for 25 and 50 lines, each its own.
    const FatorMultisaidas fatores[]{{1, 1.0},  {2, 0.64}, {4, 0.46},  {5, 0.44},  {6, 0.42}, {7, 0.40},
                                     {8, 0.39}, {9, 0.38}, {10, 0.37}, {25, 0.36}, {50, 0.35}};
    TabelasAspersao t = tabelas();
    t.fatoresMultisaidas = fatores;
    // Lines 4 m apart on 100 m: 25, twice over where the laterals lie on both sides of the main. A line's
    // outlets are its micro-sprinklers less one: Int(width / spacing), halved on both sides, less one.
    struct Caso {
        Caracteristica caracteristica;
        double largura, distancia;
        double fatorLinha, fatorPrincipal;
    } casos[]{
        {Caracteristica::SemiPortatil, 50, 3, 0.40, 0.35},   // 16 / 2 = 8 on a line, 7 outlets; 50 lines
        {Caracteristica::SemiPortatil, 42, 3, 0.42, 0.35},   // 14 / 2 = 7, 6 outlets
        {Caracteristica::SemiPortatil, 54, 3, 0.39, 0.35},   // 18 / 2 = 9, 8 outlets
        {Caracteristica::SemiPortatil, 38.5, 3, 0.44, 0.35}, // Int(12.83) = 12, 6 on a line, 5 outlets
        {Caracteristica::Portatil, 25, 3.1, 0.40, 0.36},     // Int(8.06) = 8 on one side, 7 outlets; 25 lines
    };
    for (const Caso& c : casos) {
        EntradasAspersao e = micro();
        e.caracteristica = c.caracteristica;
        e.area.largura = c.largura;
        e.distanciaMicroaspersores = c.distancia;
        auto calculo = calcularProjetoAspersao(e, t, {});
        ASSERT_TRUE(calculo) << c.largura;
        EXPECT_DOUBLE_EQ(calculo->projeto.perdas[Lateral].fator, c.fatorLinha) << c.largura;
        EXPECT_DOUBLE_EQ(calculo->projeto.perdas[Principal].fator, c.fatorPrincipal) << c.largura;
        EXPECT_DOUBLE_EQ(calculo->projeto.perdas[Adutora].fator, 1) << c.largura;
    }
}

/// A plastic elbow of 1.2 m on the lateral (the distribution line of micro-sprinklers) loses 1.2 m of that
/// line's pipe, added to the delivery's losses. The worked example's lateral loses 0.592289557 m over 48 m at
/// the factor 0.46: J = 0.026824708, and the elbow 0.032189650.
TEST(CalculoAspersao, TheLateralsFittingsAddTheirLossInBothSystems)
{
    for (const bool microaspersao : {false, true}) {
        EntradasAspersao e = microaspersao ? micro() : convencional();
        const ProjetoAspersao sem = calcular(e).projeto;
        e.linha(Lateral).conexoes = {{"C90P", "85", 1}};
        const ProjetoAspersao com = calcular(e).projeto;
        const double j = com.perdas[Lateral].coeficiente;
        if (!microaspersao) {
            EXPECT_NEAR(j, 0.026824708, 1e-9);
        }
        EXPECT_NEAR(com.perdas[Lateral].conexoes(), 1.2 * j, 1e-12) << microaspersao;
        EXPECT_NEAR(com.perdas.recalque() - sem.perdas.recalque(), 1.2 * j, 1e-12) << microaspersao;
    }
}

TEST(CalculoAspersao, AvailablePressureIsAddedToTheHead)
{
    EntradasAspersao e = convencional();
    const double antes = calcular(e).projeto.alturaManometrica;
    e.pressaoDisponivel = 5;
    EXPECT_NEAR(calcular(e).projeto.alturaManometrica - antes, 5.25, 1e-9);
}

TEST(CalculoAspersao, EachPumpIsRatedAtItsOwnOperatingPoint)
{
    for (const EntradasAspersao& e : {convencional(), micro()}) {
        const CalculoAspersao calculo = calcular(e);
        ASSERT_TRUE(calculo.bombas) << static_cast<int>(calculo.bombas.error());
        const SelecaoBombas& selecao = *calculo.bombas;
        ASSERT_GE(selecao.aceitas.size(), 2u);
        EXPECT_LE(std::ssize(selecao.listadas), 5);
        for (const BombaAceita& bomba : selecao.aceitas) {
            EXPECT_GE(bomba.vazaoReal, 0.95 * calculo.projeto.vazaoProjeto());
            EXPECT_GT(bomba.npshDisponivel, bomba.npshRequerido + 0.6);
            // The losses are those of the lines at the pump's flow, and the micro head carries the factor.
            const RedeAspersao rede{&e, &calculo.projeto.agronomia, calculo.projeto.equivalentes,
                                    tabelaFatores};
            const PerdasProjeto perdas = rede.perdasVazao(bomba.vazaoReal);
            EXPECT_DOUBLE_EQ(bomba.perdas.recalque, perdas.recalque());
            EXPECT_DOUBLE_EQ(bomba.perdas.succao, perdas.succao());
            const double soma = calculo.projeto.alturaEstatica + bomba.perdas.succao + bomba.perdas.recalque;
            EXPECT_DOUBLE_EQ(bomba.alturaReal, e.micro() ? soma * 1.05 : soma);
        }
        for (std::size_t i = 1; i < selecao.aceitas.size(); ++i)
            EXPECT_GE(selecao.aceitas[i - 1].rendimento, selecao.aceitas[i].rendimento);
    }
}

/// Each listed pump draws its own flow through the suction, 7,35 m of brown PVC of 50,6 mm bore with no
/// fittings, 2,35 m above the water at 812,5 m and 23,7 °C: its NPSH available takes the suction's loss at
/// that flow, worked by Flamant, not the design's.
TEST(CalculoAspersao, EachListedPumpsNPSHAvailableTakesItsOwnSuctionLoss)
{
    for (EntradasAspersao e : {convencional(), micro()}) {
        e.local.altitude = 812.5;
        e.local.temperatura = 23.7;
        e.area.alturaSuccao = 2.35;
        e.area.comprimentoSuccao = 7.35;
        const CalculoAspersao calculo = calcular(e);
        ASSERT_TRUE(calculo.bombas) << static_cast<int>(calculo.bombas.error());
        // The design's own at its flow: 16 m³/h gives v = 2,211 m/s and 0,663170 m over the 7,35 m.
        const double vazaoProjeto = calculo.projeto.vazaoProjeto();
        EXPECT_NEAR(calculo.projeto.perdas.succao(), zirn::test::perdaFlamant(vazaoProjeto, 0.0506, 7.35),
                    1e-9);
        EXPECT_NEAR(calculo.projeto.npshDisponivel,
                    zirn::test::npshAMao(812.5, 23.7, 2.35, vazaoProjeto, 0.0506, 7.35), 1e-9);
        ASSERT_FALSE(calculo.bombas->listadas.empty());
        for (const BombaAceita& bomba : calculo.bombas->listadas) {
            EXPECT_GT(std::abs(bomba.vazaoReal - vazaoProjeto), 1e-3) << bomba.bomba->modelo.toStdString();
            EXPECT_NEAR(bomba.npshDisponivel,
                        zirn::test::npshAMao(812.5, 23.7, 2.35, bomba.vazaoReal, 0.0506, 7.35), 1e-9)
                << bomba.bomba->modelo.toStdString() << " at " << bomba.vazaoReal << " m³/h";
        }
    }
}

TEST(CalculoAspersao, TrialFlowsShareThemselvesAmongTheLaterals)
{
    const EntradasAspersao e = convencional();
    const CalculoAspersao calculo = calcular(e);
    const RedeAspersao rede{&e, &calculo.projeto.agronomia, calculo.projeto.equivalentes, tabelaFatores};
    const PerdasProjeto trial = rede.perdasVazao(16);
    EXPECT_DOUBLE_EQ(trial[Lateral].vazao, 8);
    EXPECT_DOUBLE_EQ(trial.recalque(), calculo.projeto.perdas.recalque());
    EXPECT_DOUBLE_EQ(calculo.projeto.agronomia.vazaoLateral, 8);
}

TEST(CalculoAspersao, TheFirstListedPumpTestsABlueAdductorsClass)
{
    EntradasAspersao e = convencional();
    EXPECT_FALSE(calcular(e).avisoClasse); // iron
    e.linha(Adutora).tubo = {.classe = ClassePressao::PN40, .dn = DN::DN75};
    const CalculoAspersao calculo = calcular(e);
    ASSERT_TRUE(calculo.bombas);
    const double altura = calculo.bombas->listadas.front().alturaReal; // about 45 m
    EXPECT_EQ(calculo.avisoClasse, avisoClassePressao(ClassePressao::PN40, altura));
    EXPECT_EQ(calculo.avisoClasse, avisos::pn80);
    e.linha(Adutora).tubo.classe = ClassePressao::PN80;
    EXPECT_FALSE(calcular(e).avisoClasse);
}

TEST(CalculoAspersao, NoPumpForAnImpossibleDuty)
{
    EntradasAspersao e = convencional();
    e.area.alturaRecalque = 190;
    e.aspersor->vazao = 200;
    const CalculoAspersao calculo = calcular(e);
    ASSERT_FALSE(calculo.bombas);
    EXPECT_EQ(recusaDe(calculo.bombas.error(), Projeto::Aspersao).aviso, avisos::bnsi);
}

TEST(CalculoAspersao, StopsAtTheFirstMissingInput)
{
    EntradasAspersao e = convencional();
    e.aspersor.reset();
    const auto recusa = calcularProjetoAspersao(e, tabelas(), {});
    ASSERT_FALSE(recusa);
    EXPECT_EQ(recusa.error().aba, Aba::Emissores);
}

TEST(CalculoAspersao, MemoryHoldsEveryStep)
{
    for (const EntradasAspersao& e : {convencional(), micro()}) {
        Memoria memoria = novaMemoria(Projeto::Aspersao, {}, Idioma::Portugues);
        calcular(e, &memoria);
        const QString texto = memoria.lines().join('\n');
        for (const char* marca : {"CÁLCULO DE UM PROJETO DE IRRIGAÇÃO UTILIZANDO MOTOBOMBAS VARNHOLT",
                                  "ALTURA MANOMÉTRICA TOTAL - A.M.T.", "PERDA TOTAL NA SUCÇÃO = ",
                                  "INÍCIO DO CÁLCULO DA VAZÃO REAL DAS MOTOBOMBAS SELECIONADAS",
                                  "ALTURA MANOMÉTRICA TOTAL REAL", "SOLUÇÃO FINAL"})
            EXPECT_TRUE(texto.contains(QString(marca))) << marca;
        EXPECT_EQ(texto.contains("TURNO DE REGA = 7,80"), !e.micro());
        EXPECT_EQ(texto.contains("LINHA DISTRIBUIDORA"), e.micro());
        // The trace changes nothing.
        EXPECT_EQ(calcular(e).projeto.alturaManometrica, calcular(e, &memoria).projeto.alturaManometrica);
    }
}

/// The memory's rule lines, each a title between two runs of hyphens of its own lengths, for both emitter
/// kinds, and the lateral's unit loss to four decimals. The wind brings the sprinklers closer: at a factor of
/// 0,9 they stand 12 × 0,9 = 10,8 m apart along the 60 m of a portable lateral, RoundEven(60 / 10,8 − 1) = 5
/// of them, and its pipe is 5 × 10,8 = 54 m long.
TEST(CalculoAspersao, TheLateralsPipeIsAsLongAsItsSprinklersStandApartInTheWind)
{
    EntradasAspersao e = convencional();
    e.local.vento.fator = 0.9;
    const ProjetoAspersao p = calcular(e).projeto;
    EXPECT_NEAR(p.perdas[Lateral].comprimento, 54, 1e-9);
}

TEST(CalculoAspersao, MemoryRulesEachLineWithItsOwnLengths)
{
    struct Regra {
        int antes;
        const char* titulo;
        int depois;
    };
    const Regra comuns[]{{131, "", 0},          {43, "TUBULAÇÃO", 73},   {44, " ADUTORA ", 73},
                         {46, "CONEXÕES", 72},  {42, " PRINCIPAL ", 74}, {44, " SUCÇÃO ", 74},
                         {43, "TUBULAÇÃO", 72}, {47, " SUCÇÃO ", 73},    {46, "CONEXÕES", 71}};
    const Regra convencionais[]{{42, " RAMAL ", 79},
                                {41, "TUBULAÇÃO", 73},
                                {46, " RAMAL ", 75},
                                {44, "CONEXÕES", 72},
                                {35, " ADUTORA E PRINCIPAL", 63},
                                {37, " TOTAL RECALQUE ", 70},
                                {136, "", 0}};
    const Regra micros[]{{35, " LINHA DISTRIBUIDORA ", 71},
                         {41, "TUBULAÇÃO", 73},
                         {37, "LINHA DISTRIBUIDORA ", 75},
                         {44, "CONEXÕES", 72},
                         {46, " ADUTORA ", 63},
                         {35, " PRINCIPAL", 63},
                         {37, "CONEXÕES", 67},
                         {40, " PRINCIPAL", 63},
                         {42, "CONEXÕES", 67}};
    for (const EntradasAspersao& e : {convencional(), micro()}) {
        Memoria memoria = novaMemoria(Projeto::Aspersao, {}, Idioma::Portugues);
        calcular(e, &memoria);
        const QStringList& linhas = memoria.lines();
        std::vector<Regra> regras(std::begin(comuns), std::end(comuns));
        if (e.micro())
            regras.insert(regras.end(), std::begin(micros), std::end(micros));
        else
            regras.insert(regras.end(), std::begin(convencionais), std::end(convencionais));
        for (const Regra& r : regras) {
            const QString linha =
                QString(r.antes, '-') + QString::fromUtf8(r.titulo) + QString(r.depois, '-');
            EXPECT_TRUE(linhas.contains(linha))
                << (e.micro() ? "micro: " : "") << r.antes << " '" << r.titulo << "' " << r.depois;
        }
        const auto linhaDe = [&](const QString& padrao) {
            const QRegularExpression expressao(padrao);
            return std::ranges::any_of(linhas,
                                       [&](const QString& l) { return expressao.match(l).hasMatch(); });
        };
        EXPECT_TRUE(linhaDe(R"(^PERDA NAS TUBULAÇÕES DE SUCÇÃO (METAL|PVC AZUL|PVC) = \d+,\d{3}(\s|$))"));
        if (!e.micro()) {
            // The worked example's main line and adductor lose 1,309633 and 0,654816 m.
            EXPECT_TRUE(linhaDe(
                R"(^PERDA NAS TUBULAÇÕES \(PRINCIPAL \+ ADUTORA\) (METAL|PVC AZUL|PVC) = 1,964(\s|$))"));
            static const QRegularExpression coeficiente(
                R"(^COEFICIENTE DE PERDA DE CARGA NO TUBO DO RAMAL (METAL|PVC AZUL|PVC)  = \d+,\d{4}$)");
            EXPECT_TRUE(std::ranges::any_of(
                linhas, [](const QString& l) { return coeficiente.match(l).hasMatch(); }));
        }
    }
}

/// The worked example's figures in its trace: the sprinkler at 30 m and 1,5 m high, 20 h a day at 3,9 h a
/// position, 5,13 positions; the suction's 0,541363 m of loss; the total head of 49,009072 m.
TEST(CalculoAspersao, MemoryGivesTheWorkedExamplesFigures)
{
    Memoria memoria = novaMemoria(Projeto::Aspersao, {}, Idioma::Portugues);
    calcular(convencional(), &memoria);
    const QStringList& linhas = memoria.lines();
    const auto comeca = [&](const QString& inicio) {
        return std::ranges::count_if(linhas, [&](const QString& l) { return l.startsWith(inicio); });
    };
    EXPECT_GT(comeca("PRESSÃO DO ASPERSOR = 30,00"), 0);
    EXPECT_GT(comeca("ALTURA DO ASPERSOR =1,50 "), 0);
    EXPECT_GT(comeca("NÚMERO DE POSIÇÕES POR DIA = 5,13"), 0);
    EXPECT_GT(comeca("PERDA TOTAL DE SUCÇÃO = 0,54 "), 0);
    EXPECT_GT(comeca("ALTURA MANOMÉTRICA TOTAL EM FUNÇÃO DA VAZÃO DO CLIENTE = 49,01 "), 0);

    // A micro-sprinkler design gives that head to four decimals.
    Memoria doMicro = novaMemoria(Projeto::Aspersao, {}, Idioma::Portugues);
    calcular(micro(), &doMicro);
    static const QRegularExpression quatroCasas(
        R"(^ALTURA MANOMÉTRICA TOTAL EM FUNÇÃO DA VAZÃO DO CLIENTE = \d+,\d{4}$)");
    EXPECT_TRUE(std::ranges::any_of(doMicro.lines(),
                                    [](const QString& l) { return quatroCasas.match(l).hasMatch(); }));
}

TEST(CalculoAspersao, MemoryNamesMaterialsAndThePressureUnitAsTheWindowsListsDo)
{
    // The labels stay Portuguese; the pipe materials and the available pressure's unit are the lists' texts.
    const struct {
        Idioma idioma;
        const char* lateral;
        const char* succao;
        const char* principal;
        const char* pressao;
    } casos[]{{Idioma::Portugues, "PVC Branco", "PVC Marrom", "Ferro Fundido", "14,22  lb/pol²(PSI)"},
              {Idioma::Espanhol, "PVC Blanco", "PVC Marrón", "Hierro Fundido", "14,22  lb/pulg²(PSI)"}};
    for (const auto& caso : casos) {
        EntradasAspersao e = convencional();
        e.unidadePressao = UnidadePressao::Psi;
        e.pressaoDisponivel = 10; // m, 14.22 psi
        Memoria memoria = novaMemoria(Projeto::Aspersao, {}, caso.idioma);
        calcular(e, &memoria);
        const QStringList& linhas = memoria.lines();
        const auto tem = [&](const QString& linha) { return linhas.contains(linha); };
        EXPECT_TRUE(tem(QString("TIPO DE MATERIAL DA TUBULAÇÃO DO RAMAL = ") + caso.lateral)) << caso.lateral;
        EXPECT_TRUE(tem(QString("TIPO DE MATERIAL DA TUBULAÇÃO DA SUCÇÃO = ") + caso.succao)) << caso.succao;
        EXPECT_TRUE(tem(QString("TIPO DE MATERIAL DA TUBULAÇÃO DO PRINCIPAL = ") + caso.principal));
        EXPECT_TRUE(tem(QString("PRESSÃO DISPONÍVEL =") + caso.pressao)) << caso.pressao;

        Memoria doMicro = novaMemoria(Projeto::Aspersao, {}, caso.idioma);
        calcular(micro(), &doMicro);
        EXPECT_TRUE(doMicro.lines().contains(
            QString("TIPO DE MATERIAL DA TUBULAÇÃO DA LINHA DISTRIBUIDORA = ") + caso.lateral));
    }
}

} // namespace
} // namespace zirn::irrigation
