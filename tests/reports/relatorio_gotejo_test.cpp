#include "base/line_file.h"
#include "reports/painting.h"
#include "reports/relatorio_gotejo.h"
#include "support/pdf.h"
#include "support/sample_data.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zirn::test {

namespace {

RelatorioGotejo externo(Idioma idioma)
{
    RelatorioGotejo r;
    r.moldura.idioma = idioma;
    r.unidadeComprimento = "metros";
    r.largura = "12,5";
    r.comprimento = "10";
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
    r.tempoIrrigacao = 1.25;
    r.numeroSetores = " 8";
    r.dimensoesSetores = "71  x 36";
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
    ASSERT_EQ(document.size(), 1u);
    const QStringList texts = document[0].texts();
    for (const QString& esperado :
         {QString("850,5"), QString("25"), QString("125"), QString("Modelo do Gotejador"), QString("Botão 2"),
          QString("Pressão (PS)  [m c.a.]"), QString("20"), QString("1,25 (75)"), QString(" 8 / (71  x 36)"),
          QString("PN 40/DN 35 (PVC Azul)"), QString("Maior Temperatura da Água [°C]")})
        EXPECT_TRUE(texts.contains(esperado)) << esperado;
    // The in-line tube's block is not printed for an on-line dripper.
    EXPECT_FALSE(texts.contains("Comprimento Máximo Recomendado  [m]"));
}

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
        r.bombas[i] = {"BC-21 R 3", "3", "1 1/2", "1 1/4", "X", "X", QImage(240, 270, QImage::Format_RGB32)};
        r.bombas[i].foto.fill(i == 0 ? Qt::blue : Qt::darkGreen);
    }
    const Page page = relatorioGotejo(r)[0];
    std::vector<QRectF> fotos;
    for (const PageItem& item : page.items())
        if (const auto* figure = std::get_if<Figure>(&item))
            fotos.push_back(figure->box);
    ASSERT_EQ(fotos.size(), 2u);
    EXPECT_FALSE(fotos[0].intersects(fotos[1]));
    for (const QRectF& f : fotos) {
        EXPECT_GE(f.top(), 10850);
        EXPECT_LE(f.bottom(), 13650);
        EXPECT_GE(f.left(), 9230);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("gotejo.pdf");
    must(writeFile(path, must(pdfOf({page}, "gotejo"))));
    keepPdf(path, "gotejo_externo");
    EXPECT_EQ(pagesOfPdf(path), 1);
}

} // namespace zirn::test
