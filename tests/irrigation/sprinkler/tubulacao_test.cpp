#include "irrigation/sprinkler/tubulacao.h"

#include "hydraulics/lista_conexoes.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using enum TipoLinha;

TabelasConexoes tabelas()
{
    TabelasConexoes t;
    t.catalogo = {{{"Tubo (PVC)", "Tubo (PVC)"}, "TUBOP", false},
                  {{"T de Derivação (PVC)", "T de Derivación (PVC)"}, "TSBLFP", false},
                  {{"T de Derivação (METAL)", "T de Derivación (HIERRO)"}, "TSBLFM", false},
                  {{"Saída com Tubo de Subida (PVC)", "Salida con Tubo de Subida (PVC)"}, "TSLFP", false},
                  {{"Registro do Ramal (PVC)", "Registro de la Línea Lateral (PVC)"}, "RGLFP", false},
                  {{"Curva de 90 Graus (PVC)", "Curva de 90 Grados (PVC)"}, "C90P", true},
                  {{"Válvula de Pé com Crivo (METAL)", "Válvula de Pie con Criba (HIERRO)"}, "VPCM", true}};
    t.perdas = {
        {.abr = "C90", .bitola = "3", .bitolaMm = "85", .perdaPvc = 1.2, .perdaMetal = 2.5, .codigo = 1}};
    // Type 1 is the portable layout's kit, type 3 the fixed one's.
    t.kits[0] = {{1, "TUBOP", 1}, {1, "VPCM", 1}, {1, "C90P", 1}, {3, "TUBOP", 1}};
    t.kits[2] = {{1, "TUBOP", 1}, {1, "CRLFP", 1}, {1, "CRLFM", 1}, {3, "CRLFP", 1}};
    t.kits[3] = {{1, "TUBOP", 1}, {1, "RGLFP", 1}, {1, "TSLFP", 1}, {1, "C90P", 1}, {1, "XYZP", 1}};
    return t;
}

struct Esperado {
    const char* codigo;
    bool protegida;
};

void esperar(const std::vector<Conexao>& lista, std::initializer_list<Esperado> esperado,
             const QString& bitola)
{
    ASSERT_EQ(lista.size(), esperado.size());
    std::size_t i = 0;
    for (const Esperado& e : esperado) {
        EXPECT_EQ(lista[i].codigo, e.codigo) << i;
        EXPECT_EQ(lista[i].protegida, e.protegida) << i;
        EXPECT_EQ(lista[i].bitola, bitola) << i;
        ++i;
    }
}

TEST(KitPadrao, RowsOfTheLayoutAtTheLinesGaugeWithTheirProtection)
{
    const TabelasConexoes t = tabelas();
    const Tubo azul{};
    // Only the pipe rows stay on the suction; lateral couplings come to the main line as tees, and only the
    // plastic one is kept; on the lateral every row stays. A code that the catalogue lacks is left out.
    esperar(kitPadrao(Succao, Caracteristica::Portatil, t, {MaterialTubo::PVCMarrom, Bitola::Mm60}),
            {{"TUBOP", true}, {"VPCM", false}, {"C90P", false}}, "60");
    esperar(kitPadrao(Principal, Caracteristica::Portatil, t, azul),
            {{"TUBOP", true}, {"TSBLFP", true}, {"TSBLFM", false}}, "PN 80/DN 50");
    esperar(kitPadrao(Lateral, Caracteristica::Portatil, t, azul),
            {{"TUBOP", true}, {"RGLFP", true}, {"TSLFP", true}, {"C90P", true}}, "PN 80/DN 50");
    // A layout without rows in a kit leaves the list empty.
    EXPECT_TRUE(kitPadrao(Adutora, Caracteristica::Portatil, t, azul).empty());
}

TEST(KitPadrao, TheFixedLayoutKeepsItsCouplingsAndAMicroLineHasOnePipeRow)
{
    const auto linhas = linhasDoSistema(Sistema::Aspersao, Caracteristica::Fixo, tabelas());
    esperar(linhas[2].conexoes, {{"CRLFP", true}}, "PN 80/DN 50");
    EXPECT_EQ(linhas[0].tubo.material, MaterialTubo::PVCMarrom);
    // The suction's bore comes from its own material and gauge: 50.6 mm.
    EXPECT_NEAR(linhas[0].tubo.diametro(), 0.0506, 1e-12);

    const auto micro = linhasDoSistema(Sistema::Microaspersao, Caracteristica::Fixo, tabelas());
    esperar(micro[0].conexoes, {{"TPPNFP", true}}, "60");
    EXPECT_EQ(micro[0].tubo.material, MaterialTubo::PVCBranco);
    esperar(micro[3].conexoes, {{"TPPNFP", true}}, "PN 80/DN 50");
}

TEST(KitPadrao, AnotherLayoutSwitchesOnlyTheMainLinesTees)
{
    EntradasAspersao e;
    e.linhas = linhasDoSistema(Sistema::Aspersao, Caracteristica::Portatil, tabelas());
    selecionarCaracteristica(e, Caracteristica::Fixo);
    esperar(e.linha(Principal).conexoes, {{"TUBOP", true}, {"CRLFP", true}, {"CRLFM", false}}, "PN 80/DN 50");
    EXPECT_EQ(e.linha(Lateral).conexoes.size(), 4u);
    selecionarCaracteristica(e, Caracteristica::SemiFixo);
    EXPECT_EQ(e.linha(Principal).conexoes[1].codigo, "TSBLFP");

    // A micro design's main line swaps its tees the same way.
    EntradasAspersao micro;
    micro.sistema = Sistema::Microaspersao;
    micro.linhas = linhasDoSistema(Sistema::Microaspersao, Caracteristica::Portatil, tabelas());
    micro.linha(Principal).conexoes.push_back({"TSBLFM", "", 2});
    selecionarCaracteristica(micro, Caracteristica::Fixo);
    EXPECT_EQ(micro.linha(Principal).conexoes.back().codigo, "CRLFM");
    selecionarCaracteristica(micro, Caracteristica::SemiPortatil);
    EXPECT_EQ(micro.linha(Principal).conexoes.back().codigo, "TSBLFM");
}

TEST(KitMontagem, QuantitiesFollowTheEmittersAndLaterals)
{
    std::array<Linha, 4> linhas{};
    linhas[2].conexoes = {{"TSBLFP", "", 1}, {"CRLFP", "", 7}, {"CRLFM", "", 0}, {"C90P", "", 4}};
    linhas[3].conexoes = {{"TSBLFP", "", 1}, {"TSLFP", "", 1}, {"RGLFP", "", 1}, {"RGLFM", "", 9}};
    for (int vez = 0; vez < 2; ++vez) {
        // 12 emitters on a lateral and 3 laterals at once; a second run gives the same.
        quantidadesKitMontagem(linhas, 12, 3);
        EXPECT_EQ(linhas[2].conexoes[0].quantidade, 12);
        EXPECT_EQ(linhas[2].conexoes[1].quantidade, 1.5);
        EXPECT_EQ(linhas[2].conexoes[2].quantidade, 1.5);
        EXPECT_EQ(linhas[2].conexoes[3].quantidade, 4);
        EXPECT_EQ(linhas[3].conexoes[0].quantidade, 12);
        EXPECT_EQ(linhas[3].conexoes[1].quantidade, 12);
        EXPECT_EQ(linhas[3].conexoes[2].quantidade, 3);
        EXPECT_EQ(linhas[3].conexoes[3].quantidade, 3);
    }
    trocarKitPrincipal(linhas[2], KitPrincipal::CRLF);
    EXPECT_EQ(linhas[2].conexoes[0].codigo, "CRLFP");
    trocarKitPrincipal(linhas[2], KitPrincipal::TSBLF);
    EXPECT_EQ(linhas[2].conexoes[0].codigo, "TSBLFP");
    EXPECT_EQ(linhas[2].conexoes[2].codigo, "TSBLFM");
}

TEST(ComandosLinha, IncludeAddsToTheLastRowOfTheCodeOrAppendsADeletableRow)
{
    Linha linha{{MaterialTubo::PVCBranco, Bitola::Mm85}, {{"C90P", "85", 1, true}}};
    ASSERT_TRUE(incluirConexao(linha, "C90P", 2, false));
    ASSERT_TRUE(incluirConexao(linha, "C90P", 3, true));
    ASSERT_EQ(linha.conexoes.size(), 2u);
    EXPECT_EQ(linha.conexoes[1], (Conexao{"C90P", "85", 5, false}));
    EXPECT_EQ(linha.conexoes[0].quantidade, 1);

    // A list holds 50 rows; pieces still go onto a row that it has.
    while (linha.conexoes.size() < maximoConexoesLinha)
        ASSERT_TRUE(incluirConexao(linha, "VPCM", 1, false));
    EXPECT_FALSE(incluirConexao(linha, "VPCM", 1, false));
    EXPECT_TRUE(incluirConexao(linha, "VPCM", 1, true));
    EXPECT_EQ(linha.conexoes.size(), maximoConexoesLinha);
    EXPECT_EQ(linha.conexoes.back().quantidade, 2);
}

TEST(ComandosLinha, APartialDeleteTakesTheTypedPieces)
{
    // 3 pieces from a row of 5 leave 2; 5 or more, or any from a row of 1, take the row away.
    const struct {
        double linha, pecas;
        std::size_t restam;
        double quantidade;
    } casos[]{{5, 3, 2, 2}, {5, 5, 1, 0}, {5, 9, 1, 0}, {1, 0.5, 1, 0}};
    for (const auto& caso : casos) {
        std::vector<Conexao> lista{{"A", "", 1}, {"B", "", caso.linha}};
        MarcacaoConexoes marcas;
        marcas.clicar(1, lista.size());
        EXPECT_TRUE(marcas.excluir(lista, caso.pecas));
        ASSERT_EQ(lista.size(), caso.restam) << caso.pecas;
        if (caso.restam == 2) {
            EXPECT_EQ(lista[1].quantidade, caso.quantidade);
        }
    }
}

TEST(ComandosLinha, GroupingFillsEachMergedPlaceWithTheLastRow)
{
    // A A B A "" "": the second A takes the last "", the fourth A the other; then the two "" merge.
    std::vector<Conexao> lista{{"A", "", 1}, {"A", "", 2}, {"B", "", 5},
                               {"A", "", 4}, {"", "", 1},  {"", "", 1}};
    EXPECT_TRUE(agruparConexoesPorCodigo(lista));
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0], (Conexao{"A", "", 7}));
    EXPECT_EQ(lista[1], (Conexao{"", "", 2}));
    EXPECT_EQ(lista[2], (Conexao{"B", "", 5}));
    EXPECT_FALSE(agruparConexoesPorCodigo(lista));

    // A B A C D: D moves into the third place, before C.
    std::vector<Conexao> outra{{"A", "", 1}, {"B", "", 1}, {"A", "", 1}, {"C", "", 1}, {"D", "", 1}};
    EXPECT_TRUE(agruparConexoesPorCodigo(outra));
    QStringList codigos;
    for (const Conexao& c : outra)
        codigos << c.codigo;
    EXPECT_EQ(codigos, (QStringList{"A", "B", "D", "C"}));
}

TEST(ComandosLinha, NamesCodesAndProtectionOfAListReadBack)
{
    const TabelasConexoes t = tabelas();
    EXPECT_EQ(codigoPorDescricao("Curva de 90 Grados (PVC)", t.catalogo), "C90P");
    EXPECT_EQ(codigoPorDescricao("Curva de 90 Graus (PVC)", t.catalogo), "C90P");
    EXPECT_EQ(codigoPorDescricao("Tubería", t.catalogo), "TPPNFP");
    EXPECT_EQ(codigoPorDescricao("Nada", t.catalogo), std::nullopt);
    EXPECT_EQ(descricaoConexao("TPPNFP", t.catalogo, Idioma::Portugues), "Tubulação");
    EXPECT_EQ(descricaoConexao("TSLFP", t.catalogo, Idioma::Espanhol), "Salida con Tubo de Subida (PVC)");

    // The rule of the kits holds for a list read back: every lateral kit row, and no added fitting.
    struct Caso {
        TipoLinha trecho;
        const char* codigo;
        bool protegida;
    };
    for (const Caso& c :
         {Caso{Succao, "TUBOP", true}, Caso{Succao, "VPCM", false}, Caso{Principal, "TSBLFP", true},
          Caso{Principal, "TSBLFM", false}, Caso{Lateral, "TSLFP", true}, Caso{Lateral, "C90P", true},
          Caso{Lateral, "VPCM", false}, Caso{Lateral, "XYZP", false}})
        EXPECT_EQ(codigoProtegido(c.trecho, c.codigo, t), c.protegida) << c.codigo;
}

std::array<Linha, 4> plasticas()
{
    std::array<Linha, 4> linhas{};
    for (Linha& linha : linhas) {
        linha.tubo = {MaterialTubo::PVCBranco, Bitola::Mm25};
        linha.conexoes = {{"C90P", "25", 1}};
    }
    return linhas;
}

TEST(DiametrosAutomaticos, PlasticLinesTakeTheFlowBands)
{
    // 10 sprinklers of 1.2 m³/h on a lateral and 4 laterals at once: 12 m³/h and 48 m³/h.
    auto linhas = plasticas();
    EXPECT_EQ(trocarDiametrosAutomaticamente(linhas, {12, 48}), std::nullopt);
    EXPECT_EQ(linhas[3].tubo.bitola, Bitola::Mm60);
    EXPECT_NEAR(linhas[3].tubo.diametro(), 0.0506, 1e-12);
    for (int i : {0, 1, 2})
        EXPECT_EQ(linhas[i].tubo.bitola, Bitola::Mm85) << i;
    EXPECT_EQ(linhas[0].conexoes[0].bitola, "85");

    // The band limits belong to the smaller gauge.
    const struct {
        double vazao;
        Bitola bitola;
    } casos[]{{1.0, Bitola::Mm25}, {1.0005, Bitola::Mm32}, {100, Bitola::Mm110}, {100.0005, Bitola::Mm140}};
    for (const auto& caso : casos) {
        linhas = plasticas();
        trocarDiametrosAutomaticamente(linhas, {caso.vazao, caso.vazao});
        EXPECT_EQ(linhas[3].tubo.bitola, caso.bitola) << caso.vazao;
    }
}

TEST(DiametrosAutomaticos, AClassWithoutADnForTheFlowStopsAtItsLine)
{
    auto linhas = plasticas();
    linhas[3].tubo = {MaterialTubo::PVCAzul, Bitola::Mm60, ClassePressao::PN125, DN::DN100};
    linhas[1].tubo = {MaterialTubo::PVCAzul, Bitola::Mm60, ClassePressao::PN40, DN::DN125};
    // PN 125 makes only DN 100, from 18,000 l/h on: 10,000 l/h fits none, and the adductor stays.
    EXPECT_EQ(trocarDiametrosAutomaticamente(linhas, {10, 60}), Lateral);
    EXPECT_EQ(linhas[1].tubo.dn, DN::DN125);
    // Then the lateral fits, and the adductor's PN 40 takes DN 75 at 30 m³/h.
    EXPECT_EQ(trocarDiametrosAutomaticamente(linhas, {20, 30}), std::nullopt);
    EXPECT_EQ(linhas[3].conexoes[0].bitola, "PN 125/DN 100");
    EXPECT_EQ(linhas[1].tubo.dn, DN::DN75);
    EXPECT_EQ(trocarDiametrosAutomaticamente(linhas, {20, 120}), Adutora);
}

TEST(DiametrosAutomaticos, TheSuctionIsNeverBelowABluePvcAdductor)
{
    auto linhas = plasticas();
    linhas[1].tubo = {MaterialTubo::PVCAzul, Bitola::Mm60, ClassePressao::PN80, DN::DN50};
    // At 16 m³/h the adductor takes DN 75 (85 mm) and the suction's own 75 mm becomes 85 mm.
    trocarDiametrosAutomaticamente(linhas, {1, 16});
    EXPECT_EQ(linhas[1].tubo.dn, DN::DN75);
    EXPECT_EQ(linhas[0].tubo.bitola, Bitola::Mm85);
    EXPECT_NEAR(linhas[0].tubo.diametro(), 0.0787, 1e-12);

    // Behind a DN 50 adductor the suction takes 75 mm, not the adductor's 60.
    trocarDiametrosAutomaticamente(linhas, {1, 5});
    EXPECT_EQ(linhas[1].tubo.dn, DN::DN50);
    EXPECT_EQ(linhas[0].tubo.bitola, Bitola::Mm75);

    // A blue suction takes the adductor's class and DN.
    linhas[0].tubo = {MaterialTubo::PVCAzul, Bitola::Mm60, ClassePressao::PN40, DN::DN35};
    trocarDiametrosAutomaticamente(linhas, {1, 16});
    EXPECT_EQ(linhas[0].tubo.classe, ClassePressao::PN80);
    EXPECT_EQ(linhas[0].tubo.dn, DN::DN75);
    EXPECT_EQ(linhas[0].conexoes[0].bitola, "PN 80/DN 75");
}

TEST(GradeConexoes, PipeRowsShowTheLineLengthInTheHeightUnit)
{
    EntradasAspersao e;
    e.unidades.altura = UnidadeAltura::Pes;
    e.area.comprimentoSuccao = 10;
    e.area.largura = 60;
    e.caracteristica = Caracteristica::Portatil;
    e.alturaAspersor = 1.26;
    e.linha(Succao) = {{MaterialTubo::PVCBranco, Bitola::Mm85}, {{"TUBOP", "85", 1}, {"C90P", "85", 2}}};
    e.linha(Lateral) = {{MaterialTubo::PVCBranco, Bitola::Mm85}, {{"TSLFP", "85", 12}}};
    const TabelasConexoes t = tabelas();

    const auto succao = linhasGradeConexoes(e, Succao, t, Idioma::Portugues);
    ASSERT_EQ(succao.size(), 2u);
    EXPECT_EQ(succao[0].descricao, "Tubo (PVC)");
    EXPECT_EQ(succao[0].quantidade, "-");
    EXPECT_EQ(succao[0].comprimento, "32,81");
    // Two pieces of 1.2 m: 2.4 m, 7.87 ft.
    EXPECT_EQ(succao[1].quantidade, "2,0");
    EXPECT_EQ(succao[1].comprimento, "7,87");
    // The riser counts its height once, rounded to 0.1 m: 1.3 m, 4.27 ft.
    const auto lateral = linhasGradeConexoes(e, Lateral, t, Idioma::Portugues);
    EXPECT_EQ(lateral[0].quantidade, "-");
    EXPECT_EQ(lateral[0].comprimento, "4,27");

    e.sistema = Sistema::Microaspersao;
    e.unidades.altura = UnidadeAltura::Metros;
    e.area.comprimentoSuccao = 60;
    e.linha(Succao) = linhaMicro(Succao);
    const auto micro = linhasGradeConexoes(e, Succao, t, Idioma::Espanhol);
    EXPECT_EQ(micro[0].descricao, "Tubería");
    EXPECT_EQ(micro[0].quantidade, "-");
    EXPECT_EQ(micro[0].comprimento, "60,00");
}

} // namespace
} // namespace zirn::irrigation
