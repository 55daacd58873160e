/*
 * Checks the drip-irrigation report by filling a record, passing it to relatorioGotejo and looking
 * through the pages that come back. Tests start from the record of externo and overwrite just the
 * fields they are about, so a change to that helper shifts what several of them expect. Text is
 * looked up in the page's list of strings or, where its place matters, row by row with
 * impressoNaLinha; photos are judged by their boxes. Only the last test goes on to write a PDF
 * file.
 */
#include "base/line_file.h"
#include "reports/painting.h"
#include "reports/relatorio_gotejo.h"
#include "rotulos.h"
#include "support/pdf.h"
#include "support/sample_data.h"

#include <QTemporaryDir>

#include <span>

#include <gtest/gtest.h>

namespace zirn::test {

namespace {

// Returns a fresh record for an on-line dripper, with the figures as typed text: decimal commas,
// spare zeros and stray blanks are deliberate input for the formatting checks. Cover, photos and
// many of the site and soil fields keep their defaults.
RelatorioGotejo externo(Idioma idioma)
{
    RelatorioGotejo r;
    r.moldura.idioma = idioma;
    r.unidadeComprimento = "metros";
    r.largura = "12,5";
    r.comprimento = "10";
    // The same two measures as numbers. The expected area is 12.5 × 10 = 125, so a test that
    // changes the text above has to change these with it.
    r.larguraNaUnidade = 12.5;
    r.comprimentoNaUnidade = 10;
    r.altitude = "850,50";
    r.temperatura = "25,00";
    r.tuboInterno = false;
    r.tipoGotejador = "Externo";
    r.modelo = "Botão 2";
    r.modeloTubo = "PE 16 PN20";
    r.diametroNominal = 16;
    r.pressaoTubo = 20;
    r.unidadeDiametro = "(mm)";
    r.unidadePressao = "m c.a.";
    // In hours; the report adds the minutes in brackets, 1.25 × 60 = 75, giving "1,25 (75)".
    r.tempoIrrigacao = 1.25;
    // The leading blank here and the double blank in the next value must survive: the two are
    // joined as " 8 / (71  x 36)".
    r.numeroSetores = " 8";
    r.dimensoesSetores = "71  x 36";
    // Position decides the label: the first pair is expected as the suction diameter, "40 (PVC
    // Marrom)", and the last as the lateral line's, "16 (PEBD)". Reordering the list breaks those
    // rows.
    r.tubos = {std::pair{QString("40"), QString("PVC Marrom")},
               {"32", "PVC Marrom"},
               {"PN 40/DN 35", "PVC Azul"},
               {"32", "PVC Marrom"},
               {"16", "PEBD"}};
    return r;
}

} // namespace

TEST(RelatorioGotejo, PrintsTheSectionsWithTheirValuesTrimmed)
{
    const Document document = relatorioGotejo(externo(Idioma::Portugues));
    // An assertion that ends the test, because the next line indexes the first page.
    ASSERT_EQ(document.size(), 1u);
    // contains on a string list compares whole strings, so "25" is not satisfied by "125", and
    // blanks inside a label count. The trimmed forms come from "850,50" and "25,00".
    const QStringList texts = document[0].texts();
    for (const QString& esperado :
         {QString("850,5"), QString("25"), QString("125"), QString("Modelo do Gotejador"), QString("Botão 2"),
          QString("Pressão (PS)  [m c.a.]"), QString("20"), QString("1,25 (75)"), QString(" 8 / (71  x 36)"),
          QString("PN 40/DN 35 (PVC Azul)"), QString("Maior Temperatura da Água [°C]")})
        EXPECT_TRUE(texts.contains(esperado)) << esperado;
    // The in-line tube's block is not printed for an on-line dripper.
    EXPECT_FALSE(texts.contains("Comprimento Máximo Recomendado  [m]"));
}

/// Every row of the site, area, crop and soil, and complementary bands, for both emitter kinds: each label on
/// its grey box, its own figure in the white cell beside it, the row outlined.
TEST(RelatorioGotejo, EachFigureStandsInItsOwnRowBesideItsLabel)
{
    for (const bool interno : {false, true}) {
        SCOPED_TRACE(interno);
        // Built anew on each pass, so nothing carries over from one emitter kind to the other.
        RelatorioGotejo r = externo(Idioma::Portugues);
        // Only this flag picks the emitter's block. The type text stays "Externo" in both passes,
        // which is why the in-line rows below expect that word too.
        r.tuboInterno = interno;
        r.cidade = "Lavras";
        r.comprimentoSuccao = "11";
        r.alturaSuccao = "2,5";
        r.comprimentoRecalque = "55";
        r.alturaRecalque = "7,5";
        r.cultura = "Abacate";
        r.unidadeProfundidade = "cm";
        r.profundidadeRaizes = "61";
        r.unidadeFrc = "mm/dia";
        r.frc = "1,3";
        r.espacamentoPlantas = "7";
        r.espacamentoRuas = "8";
        r.diametroSombra = "4";
        r.eficiencia = "90";
        r.unidadeEvapotranspiracao = "mm/dia";
        r.evapotranspiracao = "5,5";
        r.solo = "Argiloso";
        r.unidadeVib = "cm/h";
        r.vib = "0,6";
        r.cc = "38";
        // The leading blank is kept when the unit goes into the label, hence "[ g/cm³]" in the
        // expected row.
        r.unidadeDa = " g/cm³";
        r.da = "1,25";
        r.pm = "22";
        r.textura = "Fina";
        r.estratificacao = "Homogêneo";
        r.vazaoTotal = "1136";
        r.unidadeVazaoSistema = "l/h";
        r.linhasPorFileira = "3";
        r.intervalo = "2";
        r.horasPorDia = "20";
        r.perdasConexoes = "15";
        r.fabricante = "Gotavia";
        r.pressaoServico = "15";
        r.diametroInterno = 14.2;
        // More digits than the report prints: 2.123456 is rounded to "2,1235", while 14.2 and 8.5
        // gain no padding zeros.
        r.vazao = 2.123456;
        r.pressaoMinima = 8.5;
        r.pressaoMaxima = 31.3;
        r.unidadeVazao = "m³/h";
        r.unidadeCurta = "m";
        r.espacamento = 0.3;
        r.comprimentoMaximo = 68;
        r.fabricanteTubo = "Rociar";
        const Page page = relatorioGotejo(r).at(0);
        // Rows expected for both emitter kinds. Units come from the record and stand inside the
        // label, so a changed unit above changes the label here; the area's unit is the length
        // unit with ² added.
        const std::pair<const char*, const char*> linhas[]{
            {"Cidade", "Lavras"},
            {"Altitude em Relação ao Nível do Mar [metros]", "850,5"},
            {"Maior Temperatura da Água [°C]", "25"},
            {"Largura da Área [metros]", "12,5"},
            {"Comprimento da Área [metros]", "10"},
            {"Área Total [metros²]", "125"},
            {"Comprimento de Sucção [metros]", "11"},
            {"Altura Vertical de Sucção [metros]", "2,5"},
            {"Comprimento de Recalque [metros]", "55"},
            {"Altura Vertical de Recalque [metros]", "7,5"},
            {"Tipo de Cultura", "Abacate"},
            {"Profundidade do Sistema Radicular (PSR)  [cm]", "61"},
            {"Fator de Resistência Cultural (FRC)  [mm/dia]", "1,3"},
            {"Espaçamento Entre Plantas  [metros]", "7"},
            {"Espaçamento Entre Ruas  [metros]", "8"},
            {"Diâmetro da Sombra da Copa da Planta  [metros]", "4"},
            {"Eficiência de Aplicação  [%]", "90"},
            {"Evapotranspiração  [mm/dia]", "5,5"},
            {"Tipo de Solo", "Argiloso"},
            {"Velocidade Básica de Infiltração (VIB)  [cm/h]", "0,6"},
            {"Capacidade de Campo (CC)  [%]", "38"},
            {"Densidade Aparente (DA)  [ g/cm³]", "1,25"},
            {"Ponto de Murcha Permanente (PM)  [%]", "22"},
            {"Textura", "Fina"},
            {"Grau de Extratificação do solo", "Homogêneo"},
            {"Vazão Total Requerida [l/h]", "1136"},
            {"Número de Linhas", "3"},
            {"Intervalo de Irrigação [dias]", "2"},
            {"Trabalho Diário [horas/dia]", "20"},
            {"Percentual de Perdas nas Conexões  [%]", "15"},
            {"Tempo de Irrigação [horas (min)]", "1,25 (75)"},
            {"Diâmetro de Sucção (Tubulação) [mm]", "40 (PVC Marrom)"},
            {"Diâmetro da Lª Lateral (Tubulação) [mm]", "16 (PEBD)"},
        };
        for (const auto& [rotulo, valor] : linhas)
            impressoNaLinha(page, QString::fromUtf8(rotulo), QString::fromUtf8(valor));
        // The emitter's block, whose narrow grey boxes hold the model's row and the tube's.
        const std::pair<const char*, const char*> externas[]{{"Tipo de Gotejador", "Externo"},
                                                             {"Modelo do Gotejador", "Botão 2"},
                                                             {"Pressão de Serviço  [m c.a.]", "15"},
                                                             {"Modelo do Tubo", "PE 16 PN20"},
                                                             {"Diâmetro (DN)  [(mm)]", "16"},
                                                             {"Diâmetro Interno  [(mm)]", "14,2"},
                                                             {"Vazão  [m³/h]", "2,1235"}, // four decimals
                                                             {"Pressão (PS)  [m c.a.]", "20"},
                                                             {"Pressão Mínima  [m c.a.]", "8,5"},
                                                             {"Pressão Máxima  [m c.a.]", "31,3"}};
        // For an in-line tube the label "Modelo do Tubo" carries the dripper's model, "Botão 2",
        // not the tube model "PE 16 PN20" that the on-line block prints under the same label.
        const std::pair<const char*, const char*> internas[]{{"Tipo de Gotejador", "Externo"},
                                                             {"Modelo do Tubo", "Botão 2"},
                                                             {"Fabricante", "Gotavia"},
                                                             {"Pressão de Serviço  [m c.a.]", "15"},
                                                             {"Diâmetro (DN)  [(mm)]", "16"},
                                                             {"Diâmetro Interno  [(mm)]", "14,2"},
                                                             {"Vazão  [m³/h]", "2,1235"},
                                                             {"Espaçamento (Se)  [m]", "0,3"},
                                                             {"Comprimento Máximo Recomendado  [m]", "68"}};
        // The two arrays have different lengths, 10 and 9 rows, and so different types; the spans
        // give both branches of the conditional one type to loop over.
        for (const auto& [rotulo, valor] :
             interno ? std::span<const std::pair<const char*, const char*>>(internas)
                     : std::span<const std::pair<const char*, const char*>>(externas))
            impressoNaLinha(page, QString::fromUtf8(rotulo), QString::fromUtf8(valor));
    }
}

// The product is grouped with a dot and keeps two decimals after a comma. The crop's name ends in
// a comma and zeros, much like a figure such as "25,00", and must not be trimmed as one.
TEST(RelatorioGotejo, AreaInFeetAndACropNameAsItStands)
{
    RelatorioGotejo r = externo(Idioma::Portugues);
    r.unidadeComprimento = "pés";
    r.largura = "328,1";
    r.comprimento = "656,2";
    r.larguraNaUnidade = 328.1;
    r.comprimentoNaUnidade = 656.2;
    r.cultura = "Milho, 100";
    const QStringList texts = relatorioGotejo(r)[0].texts();
    EXPECT_TRUE(texts.contains(QString("Área Total [pés²]")));
    EXPECT_TRUE(texts.contains(QString("215.299,22"))) << texts.join('|'); // 328.1 × 656.2 ft²
    EXPECT_TRUE(texts.contains(QString("Milho, 100")));
}

// Cover and report are switched on separately: the cover alone gives one page, both give two with
// the cover first, so the report's words are sought on the second page.
TEST(RelatorioGotejo, CoverAndSpanishWords)
{
    RelatorioGotejo r = externo(Idioma::Espanhol);
    r.capa = true;
    r.relatorio = false;
    Document document = relatorioGotejo(r);
    ASSERT_EQ(document.size(), 1u);
    EXPECT_TRUE(document[0].texts().contains("GOTEO"));
    r.relatorio = true;
    document = relatorioGotejo(r);
    ASSERT_EQ(document.size(), 2u);
    const QStringList texts = document[1].texts();
    EXPECT_TRUE(texts.contains(QString("ÁREA A SER CULTIVADA")));
    EXPECT_TRUE(texts.contains("DATOS DEL GOTERO"));
    EXPECT_TRUE(texts.contains(QString("Diámetro de Succión(Tubería) [mm]")));
    EXPECT_TRUE(texts.contains("Cliente"));
}

TEST(RelatorioGotejo, TwoPhotosStandApartInsideTheirTable)
{
    RelatorioGotejo r = externo(Idioma::Portugues);
    for (std::size_t i = 0; i < 2; ++i) {
        // The pixels of a QImage made from a size are uninitialised, so the fill that follows is
        // needed; the two colours tell the photos apart in the kept PDF.
        r.bombas[i] = {"BC-21 R 3", "3", "1 1/2", "1 1/4", "X", "X", QImage(240, 270, QImage::Format_RGB32)};
        r.bombas[i].foto.fill(i == 0 ? Qt::blue : Qt::darkGreen);
    }
    const Page page = relatorioGotejo(r)[0];
    std::vector<QRectF> fotos;
    for (const PageItem& item : page.items())
        if (const auto* figure = std::get_if<Figure>(&item))
            fotos.push_back(figure->box);
    // Must hold before the second box is read below; it also shows that the page draws no figure
    // besides the two photos.
    ASSERT_EQ(fotos.size(), 2u);
    EXPECT_FALSE(fotos[0].intersects(fotos[1]));
    for (const QRectF& f : fotos) {
        // Page coordinates of the table's picture area: 10850 to 13650 downwards, a height of
        // 2800, and from 9230 rightwards. The right edge is not checked.
        EXPECT_GE(f.top(), 10850);
        EXPECT_LE(f.bottom(), 13650);
        EXPECT_GE(f.left(), 9230);
    }
    // The directory is deleted when this object goes out of scope, so the file has to be kept and
    // counted before the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath("gotejo.pdf");
    must(writeFile(path, must(pdfOf({page}, "gotejo"))));
    keepPdf(path, "gotejo_externo");
    EXPECT_EQ(pagesOfPdf(path), 1);
}

} // namespace zirn::test
