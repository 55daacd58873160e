#include "reports/relatorio_gotejo.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn {

namespace {

RelatorioGotejo externo(Idioma idioma)
{
    RelatorioGotejo r;
    r.moldura.idioma = idioma;
    r.unidadeComprimento = "metros";
    r.largura = "12,5";
    r.comprimento = "10";
    r.larguraMetros = 12.5;
    r.comprimentoMetros = 10;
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
         {QString("850,5"), QString("25"), QString("0.125"), QString("Modelo do Gotejador"),
          QString("Botão 2"), QString("Pressão (PS)  [m c.a.]"), QString("20"), QString("1,25 (75)"),
          QString(" 8 / (71  x 36)"), QString("PN 40/DN 35 (PVC Azul)"),
          QString("Maior Temperatura da Água [°C]")})
        EXPECT_TRUE(texts.contains(esperado)) << esperado;
    // The in-line tube's block is not printed for an on-line dripper.
    EXPECT_FALSE(texts.contains("Comprimento Máximo Recomendado  [m]"));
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

} // namespace zirn
