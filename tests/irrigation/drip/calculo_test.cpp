#include "../common/npsh_a_mao.h"
#include "base/numbers.h"
#include "irrigation/drip/calculo.h"
#include "irrigation/drip/hidraulica.h"
#include "irrigation/drip/resumo.h"
#include "irrigation/drip/texts.h"
#include "support/sample_data.h"

#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Expected figures come from the worked example of the method, and from a separate computation of the
// same formulas for the sector trials and the head.

namespace zirn::irrigation::gotejo {

namespace {

const Bilingue textura{"Média", "Media"};
const Bilingue estratificacao{"Homogêneo", "Homogéneo"};

TabelasAgronomicas agronomia()
{
    TabelasAgronomicas tabelas;
    tabelas.faixasMolhadas = {{1.5, textura, estratificacao, 1.2, 1.5},
                              {0.75, textura, estratificacao, 0.9, 1.1}};
    tabelas.grupos = {{3, 4, 0.5}, {3, 5, 0.45}};
    return tabelas;
}

Catalogo catalogo()
{
    Catalogo c;
    c.fatoresMultisaidas = {{1, 1.0}, {10, 0.4}, {100, 0.36}, {200, 0.35}};
    return c;
}

/// The worked example: a 100 m × 200 m orchard on a drip tube of 2.3 l/h every 0.5 m.
Entradas exemplo()
{
    Entradas e;
    Cultura cultura;
    cultura.nome = {"Laranja", "Naranja"};
    cultura.grupo = 3;
    e.cultura.escolhida = cultura;
    e.cultura.fatorFRC = 0.8;
    e.cultura.profundidadeRaizes = 60;
    e.cultura.espacamentoPlantas = 2;
    e.cultura.espacamentoRuas = 4;
    e.cultura.diametroSombra = 2;
    e.cultura.eficiencia = 90;
    e.solo.escolhido = Solo{};
    e.solo.capacidadeCampo = 30;
    e.solo.pontoMurcha = 15;
    e.solo.densidadeAparente = 1.3;
    e.solo.evapotranspiracao = 5;
    e.solo.textura = textura;
    e.solo.estratificacao = estratificacao;
    e.area = {.largura = 100,
              .comprimento = 200,
              .comprimentoAdutora = 50,
              .alturaRecalque = 5,
              .comprimentoSuccao = 10,
              .alturaSuccao = 2};
    e.tubo = TuboGotejador{.diametroNominal = 16,
                           .diametroInterno = 13.8,
                           .vazao = 2.3,
                           .espacamento = 0.5,
                           .pressao = 10,
                           .comprimentoMaximo = 100};
    e.intervalo = 2;
    e.horasPorDia = 20;
    return e;
}

/// Answers every question as a user who keeps what is offered, and remembers what was asked.
struct Usuario {
    std::vector<AvisoMolhamento> avisos;
    std::vector<std::vector<Setores>> listas;
    bool manter = true;
    std::size_t escolha = 0;

    Perguntas perguntas()
    {
        return {[this](const AvisoMolhamento& aviso) {
                    avisos.push_back(aviso);
                    return manter ? RespostaMolhamento::Manter : RespostaMolhamento::Alterar;
                },
                [this](const std::vector<Setores>& candidatos, std::size_t) {
                    listas.push_back(candidatos);
                    return escolha;
                }};
    }
};

struct Execucao {
    Resultado resultado;
    Usuario usuario;
};

Execucao executar(const Entradas& entradas, Estado estado = {}, Ate ate = Ate::Bombas,
                  const Catalogo& base = catalogo())
{
    static const TabelasAgronomicas tabelas = agronomia();
    Execucao execucao;
    const Perguntas perguntas = execucao.usuario.perguntas();
    execucao.resultado = calcular(entradas, {base, tabelas}, perguntas, estado, ate);
    return execucao;
}

} // namespace

TEST(CalculoGotejo, WorkedExampleOfTheAgronomy)
{
    const auto [r, usuario] = executar(exemplo());
    const Agronomia& a = r.agronomia;
    EXPECT_DOUBLE_EQ(a.aguaDisponivel, 1.95);
    EXPECT_EQ(a.emissoresPorPlanta, 4);
    EXPECT_EQ(a.emissoresPorPlanta1, 4);
    EXPECT_EQ(a.emissoresPorPlanta2, 8);
    EXPECT_DOUBLE_EQ(a.porcentagemMolhada1, 27.5);
    EXPECT_DOUBLE_EQ(a.porcentagemMolhada2, 50.0);
    EXPECT_DOUBLE_EQ(a.porcentagemMolhada, 27.5);
    ASSERT_EQ(usuario.avisos.size(), 1u);
    EXPECT_EQ(usuario.avisos[0].frase, texts::molhamentoMenorMenor);
    EXPECT_EQ(usuario.avisos[0].opcaoLinhas, texts::opcaoUmaLinha);
    EXPECT_DOUBLE_EQ(a.evapotranspiracaoCultura, 4.0);
    EXPECT_NEAR(a.laminaMaxima, 16.0875, 1e-9);
    EXPECT_NEAR(a.coberturaSombra, 0.3927, 1e-9);
    EXPECT_NEAR(a.fatorReducao, 0.462, 1e-9);
    EXPECT_NEAR(a.evapotranspiracaoGotejo, 1.848, 1e-9);
    EXPECT_NEAR(a.tempoMaximo, 8.7053, 1e-4);
    EXPECT_EQ(a.frequenciaMaxima, 7);
    EXPECT_NEAR(a.laminaLiquida, 3.696, 1e-9);
    EXPECT_NEAR(a.laminaBruta, 4.10667, 1e-5);
    EXPECT_NEAR(a.tempoIrrigacao, 3.57101, 1e-5);
    EXPECT_EQ(a.setoresPropostos, 10);
}

TEST(CalculoGotejo, SectorTrialsStopAtTheFirstLateralThatLosesTooMuch)
{
    const auto [r, usuario] = executar(exemplo());
    const std::vector<Setores> esperados{{10, 64, 32}, {8, 71, 36}, {6, 82, 41}};
    EXPECT_EQ(r.candidatos, esperados);
    ASSERT_EQ(usuario.listas.size(), 1u);
    EXPECT_EQ(textoSetores(r.candidatos[0], {}, Idioma::Portugues),
              "10 setores de dimensões ( C x L ) = ( 64 m x 32 m ) cada setor");
    EXPECT_EQ(textoSetores({1, 37, 25}, {.altura = UnidadeAltura::Pes}, Idioma::Espanhol),
              "1 sector de dimensiones ( C x L ) = ( 121 pies x 82 pies ) cada sector");

    ASSERT_TRUE(r.setores);
    EXPECT_EQ(*r.setores, esperados[0]);
    EXPECT_DOUBLE_EQ(de(r.linhas.comprimento, Linha::Lateral), 64);
    EXPECT_DOUBLE_EQ(de(r.linhas.comprimento, Linha::Derivacao), 32);
    EXPECT_EQ(r.linhas.emissoresLateral, 128);
    EXPECT_EQ(r.linhas.saidasDerivacao, 8);
    EXPECT_NEAR(de(r.linhas.vazao, Linha::Lateral), 294.4, 1e-9);
    EXPECT_NEAR(de(r.linhas.vazao, Linha::Succao), 2355.2, 1e-9);
    EXPECT_NEAR(r.linhas.vazaoTubo(), 2.3552, 1e-12);
}

TEST(CalculoGotejo, PipesByFlowAndTheTotalHead)
{
    const auto [r, usuario] = executar(exemplo());
    EXPECT_EQ(r.tubulacao.tubo(Linha::Adutora).bitola, Bitola::Mm32);
    EXPECT_EQ(r.tubulacao.tubo(Linha::Succao).bitola, Bitola::Mm40);
    EXPECT_EQ(r.tubulacao.tubo(Linha::Principal).material, MaterialTubo::PVCMarrom);
    const Hidraulica& h = r.hidraulica;
    EXPECT_NEAR(de(h.perda, Linha::Lateral), 0.81334, 1e-5);
    EXPECT_NEAR(de(h.perda, Linha::Derivacao), 2.30202, 1e-5);
    EXPECT_NEAR(de(h.perda, Linha::Principal), 14.38765, 1e-5);
    EXPECT_NEAR(de(h.perda, Linha::Adutora), 3.59691, 1e-5);
    EXPECT_NEAR(de(h.perda, Linha::Succao), 0.19199, 1e-5);
    EXPECT_NEAR(h.alturaManometrica, 53.12112, 1e-5);
    // The example's catalogue has no pumps.
    ASSERT_TRUE(r.parada);
    EXPECT_EQ(r.parada->motivo, Parada::Motivo::SemBomba);
    EXPECT_EQ(r.parada->recusa.aviso, avisos::bnsg);
}

TEST(CalculoGotejo, TotalHeadAddsTheFittingsToEverything)
{
    Entradas e = exemplo();
    e.area.alturaRecalque = 5;
    e.area.alturaSuccao = 3;
    Hidraulica h;
    h.perdaCabecal = perdaCabecalControle;
    alturaManometrica(h, e, *e.emissor());
    EXPECT_DOUBLE_EQ(h.perdaConexoes, 2.8);
    EXPECT_DOUBLE_EQ(h.alturaManometrica, 30.8);
    e.percentualConexoes = 25;
    alturaManometrica(h, e, *e.emissor());
    EXPECT_DOUBLE_EQ(h.alturaManometrica, 35);
}

TEST(CalculoGotejo, TrialLossesShareTheFlowOverTheLaterals)
{
    const auto [r, usuario] = executar(exemplo());
    const Perdas perdas = perdasNaVazao(r.linhas, r.tubulacao, r.hidraulica, 2.3552);
    EXPECT_NEAR(perdas.succao, de(r.hidraulica.perda, Linha::Succao), 1e-12);
    double recalque = perdaCabecalControle;
    for (Linha linha : {Linha::Adutora, Linha::Principal, Linha::Derivacao, Linha::Lateral})
        recalque += de(r.hidraulica.perda, linha);
    EXPECT_NEAR(perdas.recalque, recalque, 1e-12);
}

TEST(CalculoGotejo, TheFirstMissingInputIsNamed)
{
    const struct {
        void (*apagar)(Entradas&);
        std::string_view campo;
        Aba aba;
    } cases[]{
        {[](Entradas& e) {
             e.cultura.escolhida.reset();
             e.solo.escolhido.reset();
         },
         "Cultura", Aba::CulturaSolo},
        {[](Entradas& e) {
             e.cultura.diametroSombra = 0;
             e.solo.escolhido.reset();
         },
         "DiamSombra", Aba::CulturaSolo},
        {[](Entradas& e) { e.area.comprimentoSuccao = 0; }, "V_Distancia_Bomba_Captacao", Aba::Area},
        {[](Entradas& e) { e.tubo.reset(); }, "", Aba::Emissores},
        {[](Entradas& e) { e.tubo->comprimentoMaximo = 0; }, "", Aba::Emissores},
        {[](Entradas& e) { e.horasPorDia = 0; }, "Aspersor_HorasDias", Aba::Emissores},
        // Given, but of no use to the method.
        {[](Entradas& e) {
             e.solo.textura = {"Arenosa", "Arenosa"};
         },
         "Textura", Aba::CulturaSolo},
        {[](Entradas& e) { e.solo.evapotranspiracao = 7; }, "Evapotranspiracao", Aba::CulturaSolo},
        {[](Entradas& e) { e.cultura.espacamentoPlantas = 0.2; }, "Esp_Plantas", Aba::CulturaSolo},
    };
    for (const auto& c : cases) {
        Entradas e = exemplo();
        c.apagar(e);
        const auto [r, usuario] = executar(e);
        ASSERT_TRUE(r.parada) << c.campo;
        EXPECT_EQ(r.parada->motivo, Parada::Motivo::Entrada) << c.campo;
        EXPECT_EQ(r.parada->recusa.campo, c.campo);
        EXPECT_EQ(r.parada->recusa.aba, c.aba) << c.campo;
        EXPECT_TRUE(r.parada->recusa.texto);
        EXPECT_TRUE(usuario.listas.empty());
    }
    Entradas e = exemplo();
    e.cultura.escolhida.reset();
    EXPECT_EQ((*executar(e).resultado.parada->recusa.texto)(Idioma::Espanhol),
              " Es preciso informar el Tipo de Plantación.");
}

TEST(CalculoGotejo, AChosenRowWithoutAFigureTheDesignNeedsIsRefusedByThatFigure)
{
    // A row that an editor once wrote with a 0: the row is chosen, its figure is what is missing.
    const auto externo = [](Entradas& e) {
        e.tipoEmissor = TipoEmissor::Externo;
        e.externo = EscolhaExterna{
            .gotejador = {.modelo = "G", .vazao = 2, .pressao = 10},
            .tubo = {
                .modelo = "T", .diametroNominal = 16, .diametroInterno = 14, .vazao = 900, .pressao = 20}};
    };
    const struct {
        void (*apagar)(Entradas&);
        const char* pt;
        const char* es;
    } cases[]{
        {[](Entradas& e) { e.tubo->diametroInterno = 0; }, " É preciso informar o Diâmetro Interno.",
         " Es preciso informar el Diámetro Interno."},
        {[](Entradas& e) { e.tubo->vazao = 0; }, " É preciso informar a Vazão.",
         " Es preciso informar el Caudal."},
        {[](Entradas& e) { e.tubo->pressao = 0; }, " É preciso informar a Pressão.",
         " Es preciso informar la Presión."},
        {[](Entradas& e) { e.externo->tubo.diametroInterno = 0; }, " É preciso informar o Diâmetro Interno.",
         " Es preciso informar el Diámetro Interno."},
        {[](Entradas& e) { e.externo->gotejador.vazao = 0; }, " É preciso informar a Vazão.",
         " Es preciso informar el Caudal."},
        {[](Entradas& e) { e.externo->gotejador.pressao = 0; }, " É preciso informar a Pressão.",
         " Es preciso informar la Presión."},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Entradas e = exemplo();
        if (i >= 3)
            externo(e);
        cases[i].apagar(e);
        const auto [r, usuario] = executar(e);
        ASSERT_TRUE(r.parada) << i;
        EXPECT_EQ(r.parada->motivo, Parada::Motivo::Entrada) << i;
        EXPECT_EQ(r.parada->recusa.aba, Aba::Emissores) << i;
        ASSERT_TRUE(r.parada->recusa.texto) << i;
        EXPECT_EQ((*r.parada->recusa.texto)(Idioma::Portugues), QString(cases[i].pt)) << i;
        EXPECT_EQ((*r.parada->recusa.texto)(Idioma::Espanhol), QString(cases[i].es)) << i;
    }
}

/// A crop that the catalogue holds with a root depth or a factor of 0 stops the design at that figure, not at
/// the depth or the evapotranspiration that it would make of nothing.
TEST(CalculoGotejo, ACropsFigureOfZeroIsNamedAsTheCause)
{
    const struct {
        void (*zerar)(Entradas&);
        std::string_view campo;
        const char* pt;
        const char* es;
    } cases[]{
        // A crop whose range reaches above 0: a figure may be typed into it.
        {[](Entradas& e) {
             e.cultura.profundidadeRaizes = 0;
             e.cultura.escolhida->profundidadeFinal = 80;
         },
         "PSR",
         "A Profundidade do Sistema Radicular deve ser maior que zero: informe-a, na faixa da cultura, ou "
         "escolha outra cultura.",
         "La Profundidad del Sistema Radicular debe ser mayor que cero: infórmela, en el rango de la "
         "plantación, o elija otra plantación."},
        {[](Entradas& e) {
             e.cultura.fatorFRC = 0;
             e.cultura.escolhida->kc2 = 1.1;
         },
         "FRC",
         "O Fator de Resistência Cultural (Kc) deve ser maior que zero: informe-o, na faixa da cultura, ou "
         "escolha outra cultura.",
         "El Factor de Resistencia Cultural (Kc) debe ser mayor que cero: infórmelo, en el rango de la "
         "plantación, o elija otra plantación."},
        // A crop of zeros, which holds its field at 0: its depth comes first, then its factor.
        {[](Entradas& e) {
             e.cultura.profundidadeRaizes = e.cultura.fatorFRC = 0;
             e.cultura.escolhida->profundidadeInicial = e.cultura.escolhida->profundidadeFinal = 0;
             e.cultura.escolhida->kc1 = e.cultura.escolhida->kc2 = 0;
         },
         "PSR",
         "A cultura escolhida tem Profundidade do Sistema Radicular 0 no catálogo, e a profundidade não sai "
         "da "
         "faixa da cultura: escolha outra cultura, ou cadastre esta de novo, com uma profundidade maior que "
         "zero, pelo botão \"Novo\" ao lado da lista de culturas.",
         "La plantación elegida tiene Profundidad del Sistema Radicular 0 en el catálogo, y la profundidad "
         "no "
         "sale del rango de la plantación: elija otra plantación, o regístrela de nuevo, con una profundidad "
         "mayor que cero, con el botón \"Nuevo\" junto a la lista de plantaciones."},
        {[](Entradas& e) {
             e.cultura.fatorFRC = 0;
             e.cultura.escolhida->kc1 = e.cultura.escolhida->kc2 = 0;
         },
         "FRC",
         "A cultura escolhida tem Fator de Resistência Cultural (Kc) 0 no catálogo, e o fator não sai da "
         "faixa "
         "da cultura: escolha outra cultura, ou cadastre esta de novo, com um Kc maior que zero, pelo botão "
         "\"Novo\" ao lado da lista de culturas.",
         "La plantación elegida tiene Factor de Resistencia Cultural (Kc) 0 en el catálogo, y el factor no "
         "sale "
         "del rango de la plantación: elija otra plantación, o regístrela de nuevo, con un Kc mayor que "
         "cero, "
         "con el botón \"Nuevo\" junto a la lista de plantaciones."},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Entradas e = exemplo();
        cases[i].zerar(e);
        const auto [r, usuario] = executar(e);
        ASSERT_TRUE(r.parada) << i;
        EXPECT_EQ(r.parada->recusa.aba, Aba::CulturaSolo) << i;
        EXPECT_EQ(r.parada->recusa.campo, cases[i].campo) << i;
        ASSERT_TRUE(r.parada->recusa.texto) << i;
        EXPECT_EQ((*r.parada->recusa.texto)(Idioma::Portugues), QString(cases[i].pt)) << i;
        EXPECT_EQ((*r.parada->recusa.texto)(Idioma::Espanhol), QString(cases[i].es)) << i;
    }
}

TEST(CalculoGotejo, WettedAreaQuestionAndItsAnswer)
{
    Estado estado;
    Usuario usuario;
    usuario.manter = false;
    static const TabelasAgronomicas tabelas = agronomia();
    const Catalogo base = catalogo();
    Resultado r = calcular(exemplo(), {base, tabelas}, usuario.perguntas(), estado);
    ASSERT_TRUE(r.parada);
    EXPECT_EQ(r.parada->motivo, Parada::Motivo::AreaMolhada);
    EXPECT_EQ(r.parada->recusa.campo, "Num_Linhas");
    EXPECT_FALSE(estado.areaMolhadaAceita);

    usuario.manter = true;
    r = calcular(exemplo(), {base, tabelas}, usuario.perguntas(), estado);
    EXPECT_TRUE(estado.areaMolhadaAceita);
    EXPECT_EQ(usuario.avisos.size(), 2u);

    // Once kept, the question is not asked again, but the percentage follows the inputs.
    Entradas e = exemplo();
    e.cultura.espacamentoRuas = 5;
    r = calcular(e, {base, tabelas}, usuario.perguntas(), estado);
    EXPECT_EQ(usuario.avisos.size(), 2u);
    EXPECT_DOUBLE_EQ(r.agronomia.porcentagemMolhada, 22.0);
}

/// With two laterals a row the question comes below 60 % for two, whatever one lateral would wet. The
/// example's S = 0,5 m, w = 1,1 m and Se´ = 0,9 m on plants 2 m apart: Pw1 = 100 × 4 × 0,5 × 1,1 / (2 Sr),
/// Pw2 = 100 × 8 × 0,5 × 2,0 / (4 Sr).
TEST(CalculoGotejo, TheWettedAreaOfTwoLateralsARowIsAskedBelowSixtyPercent)
{
    const struct {
        int linhas;
        double ruas;
        double porcentagem; ///< that the design takes
        std::optional<Texto> frase;
    } cases[]{
        {2, 4, 50, texts::molhamentoMenorMenor},      // 27,5 % and 50 %
        {2, 3.5, 57.14, texts::molhamentoMaiorMenor}, // 31,43 % and 57,14 %
        {2, 3, 66.67, std::nullopt},                  // 36,67 % and 66,67 %
        {1, 3.5, 31.43, std::nullopt},                // one lateral: 31,43 % passes its 30 %
        {1, 11.0 / 3, 30, std::nullopt},              // 110 / (11 / 3): 30 % exactly, no notice
        {2, 10.0 / 3, 60, std::nullopt},              // 200 / (10 / 3): 60 % exactly, no notice
    };
    for (const auto& c : cases) {
        Entradas e = exemplo();
        e.linhasPorFileira = c.linhas;
        e.cultura.espacamentoRuas = c.ruas;
        const auto [r, usuario] = executar(e);
        EXPECT_DOUBLE_EQ(r.agronomia.porcentagemMolhada, c.porcentagem) << c.linhas << " " << c.ruas;
        ASSERT_EQ(usuario.avisos.size(), c.frase ? 1u : 0u) << c.linhas << " " << c.ruas;
        if (c.frase) {
            EXPECT_EQ(usuario.avisos[0].frase, *c.frase) << c.ruas;
            EXPECT_EQ(usuario.avisos[0].opcaoLinhas, texts::opcaoDuasLinhas);
        }
    }
}

/// The tube's longest lateral is compared with the sector's side along the laterals: its length C run
/// horizontal, its width L run vertical, whole also where two blocks halve the lateral. The example's
/// sectors are 64 × 32 m for 10, 71 × 36 for 8, 82 × 41 for 6, 100 × 50 for 4, 142 × 71 for 2 and
/// 200 × 100 for one; every lateral up to 82 m loses little enough.
TEST(CalculoGotejo, TheSectorSearchComparesTheTubesLongestLateralWithTheSideAlongTheLaterals)
{
    const struct {
        Orientacao orientacao;
        bool doisBlocos;
        double comprimentoMaximo;
        std::vector<long long> numeros;
    } cases[]{
        {Orientacao::Vertical, false, 45, {10, 8, 6}},       {Orientacao::Vertical, true, 45, {10, 8, 6}},
        {Orientacao::Vertical, false, 75, {10, 8, 6, 4, 2}}, {Orientacao::Vertical, false, 30, {}},
        {Orientacao::Horizontal, false, 75, {10, 8}},        {Orientacao::Horizontal, true, 75, {10, 8}},
    };
    for (const auto& c : cases) {
        Entradas e = exemplo();
        e.orientacao = c.orientacao;
        e.doisBlocos = c.doisBlocos;
        e.tubo->comprimentoMaximo = c.comprimentoMaximo;
        const auto [r, usuario] = executar(e, {}, Ate::Diametros);
        std::vector<long long> numeros;
        for (const Setores& s : r.candidatos)
            numeros.push_back(s.numero);
        const bool vertical = c.orientacao == Orientacao::Vertical;
        EXPECT_EQ(numeros, c.numeros) << vertical << c.doisBlocos << " " << c.comprimentoMaximo;
        if (c.numeros.empty()) {
            ASSERT_TRUE(r.parada);
            EXPECT_EQ(r.parada->motivo, Parada::Motivo::SemSetores);
        }
    }
    // Run vertical, the chosen sector's lateral lies along its width.
    Entradas e = exemplo();
    e.orientacao = Orientacao::Vertical;
    e.tubo->comprimentoMaximo = 45;
    const Resultado r = executar(e, {}, Ate::Diametros).resultado;
    ASSERT_TRUE(r.setores);
    EXPECT_EQ(*r.setores, (Setores{10, 64, 32}));
    EXPECT_DOUBLE_EQ(de(r.linhas.comprimento, Linha::Lateral), 32);
    EXPECT_DOUBLE_EQ(de(r.linhas.comprimento, Linha::Derivacao), 64);
}

/// The example's sector of 64 m × 32 m, its laterals along the length run horizontal and along the width
/// run vertical: a lateral holds its length / 0.5 m drippers of 2.3 l/h, halved by two blocks, and the
/// manifold one lateral a row every 4 m across, for each lateral a row and each block.
TEST(CalculoGotejo, ASectorsLateralsAndOutletsFollowItsOrientationBlocksAndLateralsARow)
{
    const struct {
        Orientacao orientacao;
        bool doisBlocos;
        int linhas;
        double lateral;
        long long emissores, saidas;
        double vazao; ///< of the system, l/h
    } casos[]{
        {Orientacao::Horizontal, false, 1, 64, 128, 8, 2355.2}, // 8 × 128 × 2.3
        {Orientacao::Horizontal, true, 1, 32, 64, 16, 2355.2},  // 16 × 64 × 2.3
        {Orientacao::Horizontal, true, 2, 32, 64, 32, 4710.4},  // 32 × 64 × 2.3
        {Orientacao::Vertical, false, 1, 32, 64, 16, 2355.2},   // 64 / 4 = 16 across
        {Orientacao::Vertical, true, 1, 16, 32, 32, 2355.2},    // 32 × 32 × 2.3
    };
    for (const auto& c : casos) {
        Entradas e = exemplo();
        e.orientacao = c.orientacao;
        e.doisBlocos = c.doisBlocos;
        e.linhasPorFileira = c.linhas;
        const Linhas l = linhasDoSetor(e, *e.emissor(), Setores{10, 64, 32});
        const bool horizontal = c.orientacao == Orientacao::Horizontal;
        EXPECT_DOUBLE_EQ(de(l.comprimento, Linha::Lateral), c.lateral) << horizontal << c.doisBlocos;
        EXPECT_DOUBLE_EQ(de(l.comprimento, Linha::Derivacao), horizontal ? 32 : 64) << horizontal;
        EXPECT_EQ(l.emissoresLateral, c.emissores) << horizontal << c.doisBlocos << c.linhas;
        EXPECT_EQ(l.saidasDerivacao, c.saidas) << horizontal << c.doisBlocos << c.linhas;
        EXPECT_NEAR(de(l.vazao, Linha::Principal), c.vazao, 1e-9) << horizontal << c.doisBlocos << c.linhas;
    }
}

TEST(CalculoGotejo, DepthAndIntervalNotices)
{
    Entradas e = exemplo();
    e.intervalo = 9; // 9 × 1.848 = 16.632 mm, above 16.0875
    EXPECT_EQ(executar(e).resultado.parada->motivo, Parada::Motivo::Lamina);
    e.intervalo = 8; // within the depth, above the 7 days
    const Resultado r = executar(e).resultado;
    EXPECT_EQ(r.parada->motivo, Parada::Motivo::Intervalo);
    EXPECT_EQ(r.parada->recusa.campo, "Intervalo");
    // 7 days, the most, and 7 × 1.848 = 12.936 mm within the depth: the design goes on.
    e.intervalo = 7;
    const Resultado noLimite = executar(e).resultado;
    EXPECT_FALSE(noLimite.parada && (noLimite.parada->motivo == Parada::Motivo::Intervalo ||
                                     noLimite.parada->motivo == Parada::Motivo::Lamina));
    EXPECT_EQ(noLimite.agronomia.frequenciaMaxima, 7);
}

/// Where no interval of whole days keeps the maximum time (under 2 days), the stop marks what mends it, not
/// the interval, which holds 1 already. By hand, from the worked example (Limax = 0,268125 × PSR with one
/// lateral, ETp 4, Kr = 3,1416 × (D/2)² / 8 / 0,85):
/// - D 6 m: a shade of 28,274 m² over a plant of 8 m², Cs 3,534, Kr 4,158, ETg 16,632, Tmax 0,967 day, and a
///   day's 16,632 mm pass the 16,0875 mm: the depth stops, at the shade diameter;
/// - PSR 10 cm: Limax 2,681, Tmax 1,451 days, a maximum of 0: the interval of 1 stops, at the laterals;
/// - PSR 5 cm with 2 laterals (Pw 50): Limax 2,4375, Tmax 1,319 days: the interval stops, at the soil.
TEST(CalculoGotejo, AMaximumUnderADayMarksWhatMendsIt)
{
    struct Caso {
        double sombra, raizes;
        int linhas;
        Parada::Motivo motivo;
        Aba aba;
        std::string_view campo;
    };
    const Caso casos[]{{6, 60, 1, Parada::Motivo::Lamina, Aba::CulturaSolo, "DiamSombra"},
                       {2, 10, 1, Parada::Motivo::Intervalo, Aba::Emissores, "Num_Linhas"},
                       {2, 5, 2, Parada::Motivo::Intervalo, Aba::CulturaSolo, "Solo"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        Entradas e = exemplo();
        e.intervalo = 1;
        e.cultura.diametroSombra = caso.sombra;
        e.cultura.profundidadeRaizes = caso.raizes;
        e.linhasPorFileira = caso.linhas;
        const Resultado r = executar(e).resultado;
        ASSERT_TRUE(r.parada);
        EXPECT_EQ(r.parada->motivo, caso.motivo);
        EXPECT_EQ(r.parada->recusa.aba, caso.aba);
        EXPECT_EQ(r.parada->recusa.campo, caso.campo);
        EXPECT_LT(r.agronomia.frequenciaMaxima, 1);
        EXPECT_EQ(sombraAlemDaPlanta(r.agronomia), caso.sombra == 6);
    }
    // A shade of 0,3 m over the plant of 8 m² keeps the example's 2 days: the design goes on.
    Entradas e = exemplo();
    e.cultura.diametroSombra = 0.3;
    const Resultado r = executar(e).resultado;
    EXPECT_FALSE(r.parada && (r.parada->motivo == Parada::Motivo::Intervalo ||
                              r.parada->motivo == Parada::Motivo::Lamina));
}

/// A shade of a centimetre on a field of 2 000 ha waters a sector in a third of a second: the agronomy
/// proposes sectors by the hundred thousand. The list offers its 500 largest numbers, as its dialog has room
/// for, and the search stops there, where it tried every one of them before.
TEST(CalculoGotejo, TheSectorListStopsAtFiveHundredLines)
{
    Entradas e = exemplo();
    e.cultura.diametroSombra = 0.01;
    e.area.largura = 20000;
    e.area.comprimento = 2000;
    const auto [r, usuario] = executar(e, {}, Ate::Diametros);
    const long long proposta = r.agronomia.setoresPropostos;
    ASSERT_GT(proposta, 100000);
    ASSERT_EQ(r.candidatos.size(), 500u);
    for (std::size_t i = 0; i < r.candidatos.size(); ++i)
        EXPECT_EQ(r.candidatos[i].numero, proposta - 2 * static_cast<long long>(i));
}

TEST(CalculoGotejo, ASingleSectorIsKeptAndNoneIsReported)
{
    Entradas e = exemplo();
    e.horasPorDia = 5.5; // 2 × 5.5 / 3.571 = 3.08: 3 sectors become 2
    EXPECT_EQ(executar(e).resultado.agronomia.setoresPropostos, 2);
    e.horasPorDia = 3.2; // 1.79: 2 sectors
    EXPECT_EQ(executar(e).resultado.agronomia.setoresPropostos, 2);
    e.horasPorDia = 2.5; // 1.40: one sector stays one
    EXPECT_EQ(executar(e).resultado.agronomia.setoresPropostos, 1);
    e.horasPorDia = 1; // 0.56 rounds to 1
    EXPECT_EQ(executar(e).resultado.agronomia.setoresPropostos, 1);
    e.horasPorDia = 0.5; // 0.28: none
    const Resultado r = executar(e).resultado;
    EXPECT_EQ(r.parada->motivo, Parada::Motivo::SemSetores);
}

TEST(CalculoGotejo, LockedPipesAreUsedAsGiven)
{
    Entradas e = exemplo();
    Tubulacao manual = tubulacaoPorVazao(0, 16);
    manual.tubo(Linha::Adutora) = {
        .material = MaterialTubo::PVCAzul, .classe = ClassePressao::PN40, .dn = DN::DN35};
    e.tubulacaoManual = manual;
    Resultado r = executar(e).resultado;
    EXPECT_EQ(r.tubulacao, manual);
    EXPECT_DOUBLE_EQ(de(r.hidraulica.diametro, Linha::Adutora), 0.050);
    EXPECT_DOUBLE_EQ(de(r.hidraulica.diametro, Linha::Lateral), 0.0138);
    // 2.3552 m³/h in PN 40 DN 35: (0.2502071·Q² + 0.1766689·Q − 0.0536238) / 100 per metre, over 50 m.
    EXPECT_NEAR(de(r.hidraulica.perda, Linha::Adutora), 0.01750357 * 50, 1e-6);

    manual.tubo(Linha::Adutora).classe = ClassePressao::PN80; // PN 80 has no DN 35
    e.tubulacaoManual = manual;
    r = executar(e).resultado;
    ASSERT_TRUE(r.parada);
    EXPECT_EQ(r.parada->recusa.aba, Aba::Tubulacao);
}

TEST(CalculoGotejo, ARunStoppedBeforeThePipesLeavesNoMadeUpPipes)
{
    // Stopped at the input check: the pipe tab shows brown PVC for no flow, never a blank blue-PVC record
    // that a lock would then keep.
    Entradas e = exemplo();
    e.solo.escolhido.reset();
    Resultado r = executar(e).resultado;
    ASSERT_TRUE(r.parada);
    for (const Tubo& tubo : r.tubulacao.tubos)
        EXPECT_EQ(tubo.material, MaterialTubo::PVCMarrom);
    EXPECT_DOUBLE_EQ(r.tubulacao.diametroLateral, 16);

    Tubulacao manual = tubulacaoPorVazao(0, 16);
    manual.tubo(Linha::Principal).material = MaterialTubo::AcoGalvanizado;
    e.tubulacaoManual = manual;
    r = executar(e).resultado;
    ASSERT_TRUE(r.parada);
    EXPECT_EQ(r.tubulacao, manual);
}

TEST(CalculoGotejo, UpToTheDiametersAsksNoPumps)
{
    const Resultado r = executar(exemplo(), {}, Ate::Diametros).resultado;
    EXPECT_FALSE(r.parada);
    EXPECT_EQ(r.tubulacao.tubo(Linha::Derivacao).bitola, Bitola::Mm32);
    EXPECT_FALSE(r.bombas);
}

TEST(CalculoGotejo, PreviousChoiceIsPreselected)
{
    Estado estado{.setoresAnteriores = Setores{8, 71, 36}};
    std::size_t preselecionada = 99;
    static const TabelasAgronomicas tabelas = agronomia();
    const Catalogo base = catalogo();
    const Perguntas perguntas{[](const AvisoMolhamento&) { return RespostaMolhamento::Manter; },
                              [&](const std::vector<Setores>&, std::size_t p) { return preselecionada = p; }};
    const Resultado r = calcular(exemplo(), {base, tabelas}, perguntas, estado);
    EXPECT_EQ(preselecionada, 1u);
    EXPECT_EQ(r.setores->numero, 8);
    EXPECT_EQ(de(r.linhas.comprimento, Linha::Lateral), 71);
}

TEST(CalculoGotejo, ClassNoticeByHead)
{
    using enum ClassePressao;
    const struct {
        ClassePressao classe;
        double altura;
        std::optional<std::string_view> pagina;
    } cases[]{{PN40, 40, {}},   {PN40, 80, "HELPN80P.HTM"},    {PN40, 80.1, "HELPN12P.HTM"},
              {PN80, 80, {}},   {PN80, 125, "HELPN12P.HTM"},   {PN80, 126, "HELPACOP.HTM"},
              {PN125, 125, {}}, {PN125, 125.5, "HELPACOP.HTM"}};
    for (const auto& c : cases) {
        const auto aviso = avisoClassePressao(c.classe, c.altura);
        EXPECT_EQ(aviso.has_value(), c.pagina.has_value()) << c.altura;
        if (aviso && c.pagina) {
            EXPECT_EQ(aviso->page.pt, *c.pagina);
        }
    }
}

TEST(CalculoGotejo, SampleCatalogueGivesRankedPumps)
{
    Entradas e = exemplo();
    const auto [r, usuario] = executar(e, {}, Ate::Bombas, test::sampleCatalogue());
    if (r.parada)
        FAIL() << "stopped: " << static_cast<int>(r.parada->motivo);
    ASSERT_TRUE(r.bombas);
    ASSERT_FALSE(r.bombas->listadas.empty());
    for (const BombaAceita& b : r.bombas->aceitas) {
        EXPECT_GE(b.vazaoReal, 0.95 * 2.3552);
        EXPECT_GT(b.npshDisponivel, b.npshRequerido + 0.6);
        // The head shown carries the fittings' 10 %, and the efficiency is taken at it.
        const double base =
            e.area.alturaSuccao + e.area.alturaRecalque + 10 + b.perdas.succao + b.perdas.recalque;
        EXPECT_NEAR(b.alturaReal, 1.1 * base, 1e-9) << b.bomba->modelo.toStdString();
        EXPECT_NEAR(b.rendimento, b.vazaoReal * 1.1 * base / (270 * b.potenciaNecessaria) * 100, 1e-9);
    }

    // The summary suggests the first listed pump.
    const Resumo resumo = resumoProjeto({.entradas = e}, r, Idioma::Portugues);
    ASSERT_GE(resumo.size(), 2U);
    const ModeloBomba& primeira = *r.bombas->listadas.front().bomba;
    EXPECT_EQ(resumo[resumo.size() - 2].rotulo, "Motobomba Indicada");
    EXPECT_EQ(resumo[resumo.size() - 2].valor, primeira.modelo);
    EXPECT_EQ(resumo.back().valor, formatTrimmed(primeira.potenciaCv, 2));
}

/// Each listed pump draws its own flow through the suction, 11,4 m of the brown PVC that the design sizes,
/// 2,35 m above the water at 812,5 m and 23,7 °C: its NPSH available takes the suction's loss at that flow,
/// worked by Flamant, not the design's.
TEST(CalculoGotejo, EachListedPumpsNPSHAvailableTakesItsOwnSuctionLoss)
{
    Entradas e = exemplo();
    e.local.altitude = 812.5;
    e.local.temperatura = 23.7;
    e.area.alturaSuccao = 2.35;
    e.area.comprimentoSuccao = 11.4;
    const auto [r, usuario] = executar(e, {}, Ate::Bombas, test::sampleCatalogue());
    if (r.parada)
        FAIL() << "stopped: " << static_cast<int>(r.parada->motivo);
    ASSERT_TRUE(r.bombas);
    const double diametro = de(r.hidraulica.diametro, Linha::Succao);
    const double vazaoProjeto = de(r.linhas.vazao, Linha::Succao) / 1000;
    EXPECT_NEAR(de(r.hidraulica.perda, Linha::Succao), test::perdaFlamant(vazaoProjeto, diametro, 11.4),
                1e-9);
    EXPECT_NEAR(r.hidraulica.npshDisponivel, test::npshAMao(812.5, 23.7, 2.35, vazaoProjeto, diametro, 11.4),
                1e-9);
    ASSERT_FALSE(r.bombas->listadas.empty());
    for (const BombaAceita& b : r.bombas->listadas) {
        EXPECT_GT(std::abs(b.vazaoReal - vazaoProjeto), 1e-3) << b.bomba->modelo.toStdString();
        EXPECT_NEAR(b.npshDisponivel, test::npshAMao(812.5, 23.7, 2.35, b.vazaoReal, diametro, 11.4), 1e-9)
            << b.bomba->modelo.toStdString() << " at " << b.vazaoReal << " m³/h";
    }
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

TEST(CalculoGotejo, ServiceModeTracesTheWholeRun)
{
    static const TabelasAgronomicas tabelas = agronomia();
    Usuario usuario;
    Estado estado;
    Memoria memoria = novaMemoria(Projeto::Gotejo, {}, Idioma::Portugues);
    const Resultado r = calcular(exemplo(), {test::sampleCatalogue(), tabelas}, usuario.perguntas(), estado,
                                 Ate::Bombas, &memoria);
    ASSERT_TRUE(r.bombas);
    const QStringList& linhas = memoria.lines();
    using testing::Contains;
    EXPECT_THAT(linhas,
                Contains(QString("CÁLCULO DE UM PROJETO DE IRRIGAÇÃO - GOTEJAMENTO UTILIZANDO MOTOBOMBAS "
                                 "VARNHOLT")));
    EXPECT_THAT(linhas, Contains(QString(" 1. CAPACIDADE DE ÁGUA DISPONIVEL ( mm/cm ) = 1,950")));
    EXPECT_THAT(linhas, Contains(QString(" 12.1. NÚMERO DE SETORES = 10")));
    EXPECT_THAT(linhas, Contains(QString(" 13.3. DIMENSÕES DOS SETORES (m) = 64,0 x 32,0")));
    EXPECT_THAT(linhas, Contains(QString(" 17.3. DIÂMETRO DA TUBULAÇÃO DE SUCÇÃO (metros) = 0,0346")));
    EXPECT_THAT(linhas, Contains(QString("       DIÂMETRO DA SUCÇÃO (metros) = 0,0346")));
    // Each pump's trace: the site's atmosphere and vapour by hand, to two decimals; its curve's limits; the
    // tolerance to three decimals and each trial's difference of heads to four.
    const Entradas e = exemplo();
    const auto comDuasCasas = [](double valor) { return QString::number(valor, 'f', 2).replace('.', ','); };
    EXPECT_THAT(linhas,
                Contains("        PRESSÃO = " + comDuasCasas(test::pressaoAtmosferica(e.local.altitude))));
    EXPECT_THAT(linhas, Contains("        TENSAO DE VAPOR = " +
                                 comDuasCasas(test::tensaoVapor(e.local.temperatura))));
    const auto comPadrao = [&](const QString& padrao) {
        const QRegularExpression expressao(padrao);
        return std::ranges::count_if(linhas, [&](const QString& l) { return expressao.match(l).hasMatch(); });
    };
    const auto bombas = static_cast<long>(r.bombas->aceitas.size());
    EXPECT_GE(comPadrao(R"(^       RENDIMENTO = \d+,\d\d %$)"), bombas);
    EXPECT_GE(comPadrao(R"(^       VAZÃO MÍNIMA CURVA 1  = \d+,\d\d )"), bombas);
    EXPECT_GE(comPadrao(R"(^       ALTURA MÁXIMA CURVA 1  = \d+,\d\d )"), bombas);
    EXPECT_GT(comPadrao(R"(^       TOLERANCIA: \(ALTURA DA BOMBA - ALTURA DO SISTEMA\) = \d+,\d{3} )"), 0);
    EXPECT_GT(comPadrao(R"(^       DIFERENÇA ENTRE ALTURA DA BOMBA E ALTURA DO SISTEMA = -?\d+,\d{4} )"), 0);
    // The sample catalogue has multiple-outlet factors of its own.
    EXPECT_THAT(linhas, Contains(" 20.2. ALTURA MANOMÉTRICA TOTAL (mca) = " +
                                 QString::number(r.hidraulica.alturaManometrica, 'f', 3).replace('.', ',')));
    EXPECT_THAT(linhas,
                Contains(QString("       INÍCIO DO CÁLCULO DA VAZÃO REAL DAS MOTOBOMBAS SELECIONADAS")));
    EXPECT_THAT(linhas, Contains(QString("       Altura Manometrica Total Real")));

    EXPECT_THAT(linhas, Contains(QString("       TIPO DE MATERIAL DA TUBULAÇÃO DA SUCÇÃO = PVC Marrom")));
    EXPECT_THAT(linhas, Contains(QString("       TIPO DE MATERIAL DA TUBULAÇÃO DA LINHA LATERAL = PEBD")));
    // A Spanish window's memory names the materials as its lists do; its labels stay as they are.
    Memoria espanhol = novaMemoria(Projeto::Gotejo, {}, Idioma::Espanhol);
    (void)calcular(exemplo(), {test::sampleCatalogue(), tabelas}, usuario.perguntas(), estado, Ate::Bombas,
                   &espanhol);
    EXPECT_THAT(espanhol.lines(),
                Contains(QString("       TIPO DE MATERIAL DA TUBULAÇÃO DA SUCÇÃO = PVC Marrón")));

    // The shorter run up to the diameters writes nothing.
    Memoria vazia = novaMemoria(Projeto::Gotejo, {}, Idioma::Portugues);
    (void)calcular(exemplo(), {catalogo(), tabelas}, usuario.perguntas(), estado, Ate::Diametros, &vazia);
    EXPECT_TRUE(vazia.lines().isEmpty());
}

} // namespace zirn::irrigation::gotejo
