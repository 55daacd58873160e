// The sample data folder holds every file that the code names.

#include "catalogue/avisos.h"
#include "catalogue/modelos.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::test {

TEST(Amostra, EveryNoticeHasItsPageInBothLanguagesAndEachSaysItIsASample)
{
    const SampleData sample;
    for (const Aviso& aviso : avisos::all)
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
            const QString path = sample.folders.dataFile("0GERAL/" + aviso.page(idioma));
            QFile page(path);
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << aviso.name << " " << aviso.page(idioma);
            const QString text = QString::fromUtf8(page.readAll());
            EXPECT_TRUE(text.contains("<h2>")) << path;
            EXPECT_EQ(text.contains("lang=\"es\""), idioma == Idioma::Espanhol) << path;
        }
    for (const QString page : {"0GERAL/SOBRE.htm", "0GERAL/SOBREE.htm", "0GERAL/Responsabilidade.htm",
                               "0GERAL/Responsabilidad.htm", "WEBS/CATALOGO/PORTUGUES/INDEXP.HTM",
                               "WEBS/CATALOGO/ESPANHOL/INDEXE.HTM"}) {
        QFile file(sample.folders.dataFile(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains("são exemplos") || text.contains("son ejemplos")) << page;
    }
}

TEST(Amostra, EveryPumpHasItsPicturesItsDataSheetAndItsCurveSheet)
{
    const SampleData sample;
    for (const ModeloBomba& bomba : sampleCatalogue().bombas) {
        const std::optional<FotosModelo> fotos = arquivosFotoModelo(bomba.codigoModelo);
        const std::optional<QString> ficha = arquivoFichaTecnica(bomba.codigoModelo);
        ASSERT_TRUE(fotos && ficha) << bomba.modelo;
        for (const QString& file : {fotos->janela, fotos->relatorio, *ficha, arquivoFolhaCurva(bomba)})
            EXPECT_TRUE(isReadableFile(sample.folders.dataFile(file))) << bomba.modelo << ": " << file;
    }
}

TEST(Amostra, TheStartUpFilesAreThere)
{
    const SampleData sample;
    for (const QString file :
         {"0GERAL/Logo_P.jpg", "0GERAL/Painel1.jpg", "0GERAL/Papel_P0 (1024x768 pixel).jpg",
          "parede/Papel_P0 (1024x768 pixel).jpg", "IV324.DLL", "COEF_ABC.sqlite"})
        EXPECT_TRUE(isReadableFile(sample.folders.dataFile(file))) << file;
}

} // namespace zirn::test
