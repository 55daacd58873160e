// The sample data folder holds every file that the code names.

#include "catalogue/avisos.h"
#include "catalogue/modelos.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

namespace zirn::test {

// An ASSERT ends the whole test at the first page that cannot be opened, while a failed EXPECT
// lets the remaining pages be checked.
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
            // Comparing the two truth values checks both ways: the Spanish page must carry the
            // mark, and the Portuguese one must not.
            EXPECT_EQ(text.contains("lang=\"es\""), idioma == Idioma::Espanhol) << path;
        }
    // The list mixes pages of both languages, so either phrase is enough here.
    for (const QString page : {"0GERAL/SOBRE.htm", "0GERAL/SOBREE.htm", "0GERAL/Responsabilidade.htm",
                               "0GERAL/Responsabilidad.htm", "WEBS/CATALOGO/PORTUGUES/INDEXP.HTM",
                               "WEBS/CATALOGO/ESPANHOL/INDEXE.HTM"}) {
        QFile file(sample.folders.dataFile(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains("são exemplos") || text.contains("son ejemplos")) << page;
    }
}

TEST(Amostra, TheShortFlowNoticesGiveAdviceTheUserCanFollow)
{
    // The selection shows its notice only where no model reaches 95 % of the flow, so none is listed to
    // compare; the drip sector dialog offers no more sectors than the design computed, so the notice
    // points to the head and the hours that make the count instead; the sprinkler window opens its count of
    // laterals for the user to lower, so its notice points there.
    struct Caso {
        // One notice may stand in several cases, each with its own pair of phrases, and its page
        // is read again for each.
        Aviso aviso;
        // Looked for in the page's source exactly as written, tags and capitals included. A line
        // break or a changed tag inside the phrase in the page fails the test even if the reader
        // would see the same words.
        Texto diz;
        // Advice that must be absent from the page, matched in the same literal way, so a reworded
        // form of it would pass unnoticed.
        Texto naoDiz;
    };
    const SampleData sample;
    for (const Caso& caso :
         {Caso{avisos::vaz, {"Nenhum modelo chega", "Ningún modelo llega"}, {"na lista", "en la lista"}},
          Caso{avisos::vazg,
               {"Trabalho Diário", "Trabajo Diario"},
               {"Aumente o número de setores", "Aumente el número de sectores"}},
          // The drip head as the design sums it, the fittings' share on the whole of it; and the sector
          // button, which goes back up to the proposed count.
          Caso{avisos::vazg,
               {"a pressão de serviço do gotejador, as perdas de carga das linhas e os 10 m do cabeçal de "
                "controle, e sobre o total o percentual de <b>Perdas nas Conexões</b>",
                "la presión de servicio del gotero, las pérdidas de carga de las líneas y los 10 m del "
                "cabezal "
                "de control, y sobre el total el porcentaje de <b>Perdas en las Conexiones</b>"},
               {"soma o desnível do terreno e as perdas de carga das linhas.",
                "suma el desnivel del terreno y las pérdidas de carga de las líneas."}},
          Caso{avisos::vazg,
               {"Se escolheu menos setores que os propostos, volte a mais setores com o botão <b>Alterar "
                "Número de Setores</b>",
                "Si eligió menos sectores que los propuestos, vuelva a más sectores con el botón <b>Alterar "
                "Número de Sectores</b>"},
               {"Aumente o número de setores", "Aumente el número de sectores"}},
          Caso{avisos::vazi,
               {"Número de Linhas Laterais", "Número de Líneas Laterales"},
               {"a área se divide em mais setores", "el área se divide en más sectores"}}})
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
            QFile page(sample.folders.dataFile("0GERAL/" + caso.aviso.page(idioma)));
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << caso.aviso.name;
            const QString text = QString::fromUtf8(page.readAll());
            EXPECT_TRUE(text.contains(caso.diz(idioma))) << caso.aviso.name;
            EXPECT_FALSE(text.contains(caso.naoDiz(idioma))) << caso.aviso.name;
        }
}

// Goes from the catalogue to the files: each pump's names are worked out from its row, then looked
// for in the sample folder.
TEST(Amostra, EveryPumpHasItsPicturesItsDataSheetAndItsCurveSheet)
{
    const SampleData sample;
    for (const ModeloBomba& bomba : sampleCatalogue().bombas) {
        const std::optional<FotosModelo> fotos = arquivosFotoModelo(bomba.codigoModelo);
        const std::optional<QString> ficha = arquivoFichaTecnica(bomba.codigoModelo);
        // Both lookups may come back empty, and reading an empty optional is undefined, so this
        // must stand before fotos and ficha are used below.
        ASSERT_TRUE(fotos && ficha) << bomba.modelo;
        // Four files for each pump: the window's picture, the report's picture, the data sheet and
        // the curve sheet. The curve sheet's name is made from the whole row, the others from
        // codigoModelo alone.
        for (const QString& file : {fotos->janela, fotos->relatorio, *ficha, arquivoFolhaCurva(bomba)})
            EXPECT_TRUE(isReadableFile(sample.folders.dataFile(file))) << bomba.modelo << ": " << file;
    }
}

TEST(Amostra, TheIrrigationWindowsFindTheirPicturesAndPages)
{
    const SampleData sample;
    // These names carry no folder; the last loop puts it before each. It is spelt 0Geral there and
    // 0GERAL in the other tests, so both spellings must lead to the files.
    QStringList files{
        "BI1.BMP",     "BI4.BMP",      "MONTA_Q.BMP",         "MONTA_T.BMP", "ON.GIF",
        "OFF.GIF",     "areaH.jpg",    "areaV.jpg",           "CAMPOP.jpg",  "CAMPOE.jpg",
        "Pivot.jpg",   "Estufa.jpg",   "Irrigacao Campo.jpg", "F_IR_C2.jpg", "F_IR_M1.jpg",
        "F_IR_M2.jpg", "ANUNCIOP.jpg", "ANUNCIOAE.jpg",       "Logo_MV.jpg", "SET_HA1.jpg",
        "SET_HA2.jpg", "SET_HB2.jpg",  "SET_HE1.jpg",         "SET_VA1.jpg", "SET_VA2.jpg",
        "SET_VA3.jpg", "SET_VE2.jpg",  "GOSENTIDOP.htm",      "GRUPOE.htm",  "AVISO_REC_TUBOGOTEXTE.htm"};
    for (int i = 1; i <= 20; ++i)
        files << QString("E_SETOR_%1.jpg").arg(i);
    // The first picture of each kind has no number: F_IR_BRA.jpg, then F_IR_BRA_1.jpg to
    // F_IR_BRA_6.jpg, which makes 28 files for the four kinds.
    for (const QString kind : {"F_IR_BRA", "F_IR_ESP", "F_IR_GOT_BRA", "F_IR_GOT_ESP"})
        for (int i = 0; i <= 6; ++i)
            files << kind + (i == 0 ? QString(".jpg") : QString("_%1.jpg").arg(i));
    // Seven fields by two windows by two languages give 28 pages, such as AJAREAATOTP.htm and
    // AJAREAATOTE.htm.
    for (const QString field : {"ATOT", "LARG", "COMP", "ADUT", "AREC", "LSUC", "ASUC"})
        for (const QString window : {"AJAREA", "GOAREA"})
            files << window + field + "P.htm" << window + field + "E.htm";
    for (const QString& file : files)
        EXPECT_TRUE(isReadableFile(sample.folders.dataFile("0Geral/" + file))) << file;
}

/// What the catalogue page must say of a series, from its 60 Hz and engine rows.
struct FigurasSerie {
    // Holds the row's tipo, which the page shows as the FAM code. The row's own familia, the
    // series name, is the key of the map instead.
    QString familia;
    int modelos = 0;
    // The least power starts far above the catalogue's figures so that the first row replaces it;
    // the greatest values start at 0 for the same reason.
    double potenciaMin = 1e9, potenciaMax = 0, vazao = 0, altura = 0;
};

TEST(Amostra, TheCataloguePageGivesEachSeriesTheReachOfAllItsCurveSegments)
{
    std::map<QString, FigurasSerie> esperado;
    for (const ModeloBomba& bomba : sampleCatalogue().bombas) {
        // Rows are left out before their map entry is made, so a series with no row of these two
        // kinds is not expected on the page.
        if (bomba.frequenciaHz != 60 && bomba.frequenciaHz != 0)
            continue;
        // The first row of a series creates its entry with the starting values above; later rows
        // widen it.
        FigurasSerie& serie = esperado[bomba.familia];
        serie.familia = bomba.tipo;
        ++serie.modelos;
        serie.potenciaMin = std::min(serie.potenciaMin, bomba.potenciaCv);
        serie.potenciaMax = std::max(serie.potenciaMax, bomba.potenciaCv);
        // Every limit the row holds, whichever form its head curve takes.
        for (const Limites& limites : {bomba.limitesB1, bomba.segmentos[0].limites,
                                       bomba.segmentos[1].limites, bomba.segmentos[2].limites}) {
            serie.vazao = std::max(serie.vazao, limites.vazaoMax);
            serie.altura = std::max(serie.altura, limites.alturaMax);
        }
    }
    // Guards the comparison itself: with few or no series gathered, the page checks below would
    // prove little.
    ASSERT_GT(esperado.size(), 20u);
    // Three-segment series whose first segment ends far below their top flow.
    ASSERT_NEAR(esperado.at("CR Monobloco Rosqueada").vazao, 34.8, 0.05);
    ASSERT_NEAR(esperado.at("ES Esgoto").vazao, 79.75, 0.05);

    const SampleData sample;
    // The captures are the code, the series name, the number of models, the least power, the
    // greatest power where the cell gives a range, the flow and the head. A row written in any
    // other form is passed over without an error and shows only in the count of rows at the end.
    static const QRegularExpression linha(
        R"(<tr><td>[^<]*</td><td>(FAM\d+)</td><td>([^<]*)</td><td>(\d+)</td><td>([\d,]+)(?: – ([\d,]+))?</td>)"
        R"(<td>([\d,]+)</td><td>([\d,]+)</td></tr>)");
    // Series names in the order of the Portuguese page's rows. The Spanish page is matched to them
    // by position, not by name, so the Portuguese page must come first and both must list the
    // series in the same order.
    std::vector<QString> seriesPortugues;
    for (const QString page : {"WEBS/CATALOGO/PORTUGUES/INDEXP.HTM", "WEBS/CATALOGO/ESPANHOL/INDEXE.HTM"}) {
        QFile file(sample.folders.dataFile(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString text = QString::fromUtf8(file.readAll());
        // Settled once before the rows are read: the list stops being empty at the first row, so
        // asking again inside the loop would store only one name.
        const bool portugues = seriesPortugues.empty();
        std::size_t row = 0;
        for (auto match = linha.globalMatch(text); match.hasNext(); ++row) {
            const QRegularExpressionMatch cells = match.next();
            if (portugues)
                seriesPortugues.push_back(cells.captured(2));
            // Stops a Spanish page with more rows than the Portuguese one before the index below
            // runs past the list.
            ASSERT_LT(row, seriesPortugues.size()) << page;
            const QString nome = seriesPortugues[row];
            ASSERT_TRUE(esperado.contains(nome)) << page << ": " << nome;
            const FigurasSerie& serie = esperado.at(nome);
            const auto number = [&](int i) { return cells.captured(i).replace(',', '.').toDouble(); };
            EXPECT_EQ(cells.captured(1), serie.familia) << nome;
            EXPECT_EQ(cells.captured(3).toInt(), serie.modelos) << nome;
            EXPECT_EQ(number(4), serie.potenciaMin) << nome;
            // A cell with a single power leaves the fifth capture empty; that one figure must then
            // be both the least and the greatest.
            EXPECT_EQ(cells.captured(5).isEmpty() ? number(4) : number(5), serie.potenciaMax) << nome;
            // The tolerance is half of the last printed place, one decimal for the flow and whole
            // units for the head. A flow of 79.75 shown as 79,8 lies right on that limit, and the
            // 1e-9 keeps binary residue from failing it.
            EXPECT_NEAR(number(6), serie.vazao, 0.05 + 1e-9) << page << ": " << nome;
            EXPECT_NEAR(number(7), serie.altura, 0.5 + 1e-9) << page << ": " << nome;
        }
        EXPECT_EQ(row, esperado.size()) << page << " lists every series once";
    }
}

TEST(Amostra, TheStartUpFilesAreThere)
{
    const SampleData sample;
    // The Papel_P0 picture is needed in two folders, and each copy is checked. The last two names
    // are given without a folder.
    for (const QString file :
         {"0GERAL/Logo_P.jpg", "0GERAL/Painel1.jpg", "0GERAL/Papel_P0 (1024x768 pixel).jpg",
          "parede/Papel_P0 (1024x768 pixel).jpg", "IV324.DLL", "COEF_ABC.sqlite"})
        EXPECT_TRUE(isReadableFile(sample.folders.dataFile(file))) << file;
}

} // namespace zirn::test
