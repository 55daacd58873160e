/*
 * Checks the irrigation report page by page as lists of cells, lines and figures. Two fixtures
 * feed it: aspersao() with metric texts, and micro(), which copies that and overrides what a
 * micro-sprinkler in feet and gallons changes. The tests alter a few fields, call
 * relatorioAspersao and look cells up by their whole text and position in twips. With the cover
 * on, page 0 is the cover and the report follows, which is why they index with [1], at(1) or
 * back(). The final test turns the four combinations of fixture and language into PDFs.
 */
#include "base/line_file.h"
#include "reports/painting.h"
#include "reports/relatorio_aspersao.h"
#include "rotulos.h"
#include "support/pdf.h"
#include "support/sample_data.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zirn::test {

namespace {

// The fill is needed because a new QImage has undefined pixels. The default of 240 by 270 is the
// ratio the photo test expects to find again.
QImage foto(Qt::GlobalColor cor, int largura = 240, int altura = 270)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
}

/// A sprinkler design in metres and cubic metres per hour, as the window shows it.
RelatorioAspersao aspersao(Idioma idioma = Idioma::Portugues)
{
    // Figures such as 35,50 are texts padded with zeros, so the tests can see the report trim
    // them. The emitter kind, the length factor and the report switch keep their defaults: a
    // sprinkler, lengths printed unconverted, and the report page included. The two spacings are
    // numbers, not texts.
    RelatorioAspersao r{
        .moldura = {.layout = LayoutMoldura::Tabela,
                    .idioma = idioma,
                    .projeto = {"PROJETO 0001", "Fazenda Boa Vista", "(19) 3333-0000"},
                    .tecnico = {"Ana Lima", "(11) 4444-0000"}},
        .capa = true,
        .cidade = "Campinas",
        .altitude = "850,00",
        .unidadeComprimento = "metros",
        .temperatura = "35,50",
        .largura = "100,0",
        .comprimento = "125",
        .areaTotal = "12500",
        .comprimentoSuccao = "6,00",
        .alturaSuccao = "2,5",
        .comprimentoRecalque = "350",
        .alturaRecalque = "12,00",
        .cultura = "Milho, 100",
        .psr = "40,0",
        .unidadePsr = "cm",
        .frc = "4,430",
        .unidadeFrc = "mm/dia",
        .ventos = "Moderados (2 a 5 m/s)",
        .evapotranspiracao = "5,0",
        .unidadeEvapotranspiracao = "mm/dia",
        .solo = "Argiloso",
        .vib = "1,5",
        .unidadeVib = "cm/h",
        .cc = "32",
        .da = "1,30",
        .unidadeDa = " g/cm³",
        .pm = "18",
        .textoSistema = "Aspersão",
        .caracteristica = "Convencional",
        .tipo = "Portátil",
        .unidadeVazao = "metros³/hora",
        .rotuloPressao = " m c.a.",
        .rotuloArea = " metros²",
        .rotuloDistancia = " metro(s)",
        .modeloEmissor = "ZX-30",
        .horasPorDia = "20,00",
        .alturaEmissor = "1,50",
        .pressaoAspersor = "30,000",
        .vazaoAspersor = "2,150",
        .areaIrrigada = "0,785",
        .alcance = "14,500",
        .precipitacao = "10,000",
        .bocais = "4,0 x 2,5",
        .espacamento1 = 12,
        .espacamento2 = 18,
        .posicoesPorDia = "2,0",
        .horasPorPosicao = "11,500",
        .minutosPorPosicao = "690,00",
        .diasParaIrrigar = "3,5",
        .horasParaIrrigar = "84,00",
        .emissoresPorLateral = "8,0",
        .lateraisSimultaneas = "2,0",
        .vazaoRequerida = "34,40",
        .linhas = {{{"75"}, {"2\"", true}, {"60"}, {"50"}}},
    };
    // Two pumps, both with photos, so both rows of the table are filled; micro() empties the
    // second one.
    r.bombas[0] = {"BC-21 R 3", "3", "1 1/2", "1 1/4", "X", "X", foto(Qt::blue)};
    r.bombas[1] = {"BC-22 R 4", "4", "2", "1 1/2", "-", "X", foto(Qt::darkGreen)};
    return r;
}

/// A micro-sprinkler design in feet and gallons per minute.
RelatorioAspersao micro(Idioma idioma = Idioma::Espanhol)
{
    // Whatever is not overridden stays as in the sprinkler design, so texts such as the total of
    // 12500 are not converted, only given the new unit names.
    RelatorioAspersao r = aspersao(idioma);
    r.emissor = EmissorRelatorio::Microaspersor;
    r.textoSistema = "Microaspersión";
    r.unidadeComprimento = "pies";
    r.unidadeVazao = "galones/minuto";
    r.rotuloPressao = " pies";
    r.rotuloArea = " pies²";
    r.rotuloDistancia = " pie(s)";
    // Applies to numeric fields, which are in metres: a pressure of 20 prints as 65,62 and a
    // diameter of 6 as 19,686. Texts are taken as already being in the window's unit.
    r.fatorComprimento = 3.281;
    r.vazaoEmGaloes = true;
    r.modeloEmissor = "MA-70";
    r.vazaoMicro = 70;
    r.pressaoMicro = 20;
    r.diametroBocal = 1.2;
    r.corBocal = "Azul";
    r.diametroMolhado = 6;
    // A generic crop or soil makes the report print dashes for the values that belong to it.
    r.cultura = "GENÉRICA";
    r.solo = "GENÉRICO";
    r.posicoesPorDia = "0,0";
    r.diasParaIrrigar = "1,25";
    r.horasParaIrrigar = "30,00";
    r.bombas[1] = {};
    return r;
}

Cell only(const Page& page, const QString& text)
{
    // Reports a missing or repeated text without ending the test, and then hands back an empty
    // Cell or the first match.
    const auto cells = page.cellsWith(text);
    EXPECT_EQ(cells.size(), 1u) << text.toStdString();
    return cells.empty() ? Cell{} : cells.front();
}

/// Where a text is centred, and its top.
QPointF at(const Page& page, const QString& text)
{
    // The x is the middle of the box whatever the alignment; the y is the line of the text, which
    // need not be the top of the box.
    const Cell cell = only(page, text);
    return {cell.box.center().x(), cell.top};
}

std::vector<Figure> figures(const Page& page)
{
    // Figures are copied, in page order, since a caller may pass a temporary page that is gone
    // after the call.
    std::vector<Figure> found;
    for (const PageItem& item : page.items())
        if (const auto* figure = std::get_if<Figure>(&item))
            found.push_back(*figure);
    return found;
}

} // namespace

/// The site, area and crop and soil bands: each label on its grey box, its own figure, trimmed, in the white
/// cell beside it, level with it.
TEST(RelatorioAspersao, EachFigureOfTheSiteAreaAndSoilStandsBesideItsLabel)
{
    const Page page = relatorioAspersao(aspersao()).at(1);
    const std::pair<const char*, const char*> linhas[]{
        {"Largura da Área [metros]", "100"},
        {"Comprimento da Área [metros]", "125"},
        {"Comprimento de Sucção [metros]", "6"},
        {"Altura Vertical de Sucção [metros]", "2,5"},
        {"Comprimento de Recalque [metros]", "350"},
        {"Altura Vertical de Recalque [metros]", "12"},
        {"Profundidade do Sistema Radicular (PSR)  [cm]", "40"},
        {"Fator de Resistência Cultural (FRC)  [mm/dia]", "4,43"},
        {"Evapotranspiração  [mm/dia]", "5"},
        {"Velocidade Básica de Infiltração (VIB)  [cm/h]", "1,5"},
        {"Capacidade de Campo (CC)  [%]", "32"},
        {"Densidade Aparente (DA)  [ g/cm³]", "1,3"},
        {"Ponto de Murcha Permanente (PM)  [%]", "18"},
    };
    for (const auto& [rotulo, valor] : linhas)
        impressoNaLinha(page, QString::fromUtf8(rotulo), QString::fromUtf8(valor), false);
}

TEST(RelatorioAspersao, CoverAndReportOptionsChooseThePages)
{
    RelatorioAspersao r = aspersao();
    ASSERT_EQ(relatorioAspersao(r).size(), 2u);
    EXPECT_EQ(only(relatorioAspersao(r)[0], "ASPERSÃO").top, 8300);
    EXPECT_EQ(only(relatorioAspersao(r)[0], "PROJETO DE IRRIGAÇÃO COM MOTOBOMBAS VARNHOLT").top, 7700);
    // With the report switched off the cover is left alone; with the cover off, the single page is
    // the report, recognised by having no title in capitals.
    r.relatorio = false;
    ASSERT_EQ(relatorioAspersao(r).size(), 1u);
    EXPECT_FALSE(relatorioAspersao(r)[0].cellsWith("ASPERSÃO").empty());
    r.capa = false;
    r.relatorio = true;
    ASSERT_EQ(relatorioAspersao(r).size(), 1u);
    EXPECT_TRUE(relatorioAspersao(r)[0].cellsWith("ASPERSÃO").empty());
    EXPECT_EQ(only(relatorioAspersao(micro())[0], "MICROASPERSIÓN").top, 8300);
    // micro() sets the Spanish textoSistema in either language, yet the title here is Portuguese:
    // the cover takes it from the emitter kind and the language, not from that text.
    EXPECT_FALSE(relatorioAspersao(micro(Idioma::Portugues))[0].cellsWith("MICROASPERSÃO").empty());
}

TEST(RelatorioAspersao, TheFrameHasEveryCellOfItsLayout)
{
    // The body's grey cells and rules, and the frame's three grey labels, four rules and six boxes.
    const auto count = [](const Page& page) {
        // The pair starts at zero without an initialiser, since std::pair value-initialises its
        // members. first counts filled cells, second counts polylines, where a bool adds 0 or 1.
        std::pair<int, int> n;
        for (const PageItem& item : page.items()) {
            if (const auto* cell = std::get_if<Cell>(&item); cell && cell->fill)
                ++n.first;
            n.second += std::holds_alternative<Polyline>(item);
        }
        return n;
    };
    // Totals for the whole page, 57 fills and 48 lines here, 55 and 47 for the micro-sprinkler, so
    // adding or dropping one grey cell or rule in the layout changes them.
    EXPECT_EQ(count(relatorioAspersao(aspersao())[1]), std::make_pair(54 + 3, 38 + 4 + 6));
    EXPECT_EQ(count(relatorioAspersao(micro())[1]), std::make_pair(52 + 3, 37 + 4 + 6));
}

TEST(RelatorioAspersao, TheSprinklerPagePrintsTheWindowsTexts)
{
    const Page page = relatorioAspersao(aspersao())[1];
    EXPECT_EQ(at(page, "INFORMAÇÕES TÉCNICAS DO SISTEMA DE IRRIGAÇÃO"), QPointF(6300, 2200));
    EXPECT_EQ(only(page, "LOCAL DA INSTALAÇÃO").box.left(), 1050);
    // Site: trimmed numbers, the window's unit names.
    EXPECT_EQ(at(page, "850"), QPointF(8000, 2820));
    EXPECT_EQ(only(page, "850").font, Font{7});
    EXPECT_EQ(at(page, "35,5"), QPointF(11175, 2820));
    EXPECT_FALSE(page.cellsWith("Altitude em Relação ao Nível do Mar [metros]").empty());
    EXPECT_FALSE(page.cellsWith("Maior Temperatura da Água [°C]").empty());
    // Area: the total grouped, without padding.
    EXPECT_EQ(at(page, "12.500"), QPointF(5750, 4200));
    EXPECT_FALSE(page.cellsWith("Área Total [metros²]").empty());
    EXPECT_EQ(at(page, "100"), QPointF(5750, 3420));
    EXPECT_EQ(at(page, "12"), QPointF(10900, 4320));
    // Crop and soil: the crop's name as chosen, the units inside two blanks and a bracket.
    EXPECT_EQ(at(page, "Milho, 100"), QPointF(4650, 4920));
    EXPECT_EQ(at(page, "4,43"), QPointF(5750, 5520));
    EXPECT_EQ(at(page, "Argiloso"), QPointF(10050, 4920));
    EXPECT_FALSE(page.cellsWith("Densidade Aparente (DA)  [ g/cm³]").empty());
    EXPECT_EQ(at(page, "1,3"), QPointF(10900, 5820));
    // System.
    EXPECT_EQ(at(page, "Convencional"), QPointF(7600, 6720));
    EXPECT_EQ(at(page, "Portátil"), QPointF(10800, 6720));
    // The sprinkler: units after the labels; an area under 1 is printed.
    EXPECT_FALSE(page.cellsWith("Pressão do Aspersor   [ m c.a.]").empty());
    EXPECT_FALSE(page.cellsWith("Vazão do Aspersor   [metros³/hora]").empty());
    EXPECT_FALSE(page.cellsWith("Trabalho Diário   [ horas/dia]").empty());
    EXPECT_EQ(at(page, "30"), QPointF(5400, 7620));
    EXPECT_EQ(at(page, "0,785"), QPointF(5400, 8220));
    // Both spacings go through the length factor and are joined by an x; with no conversion 12 and
    // 18 stay as they are.
    EXPECT_EQ(at(page, "12 x 18"), QPointF(10900, 8220));
    // The nozzle text is printed as given: its 4,0 keeps the zero that a single figure would lose.
    EXPECT_EQ(at(page, "4,0 x 2,5"), QPointF(10900, 7320));
    // Complementary results.
    EXPECT_EQ(at(page, "11,5 (690)"), QPointF(5750, 9420));
    EXPECT_EQ(at(page, "3,5 (84)"), QPointF(5750, 9720));
    EXPECT_FALSE(page.cellsWith("Tempo do Aspersor / Posição [ horas (min) ]").empty());
    EXPECT_EQ(at(page, "34,4"), QPointF(10900, 9120));
    EXPECT_FALSE(page.cellsWith("Diâmetro da Linha de Sucção   [mm]").empty());
    // No unit in brackets here, in contrast to the suction line's mm; the diameter 2" checked next
    // carries its own inch mark.
    EXPECT_FALSE(page.cellsWith("Diâmetro da Linha Adutora   ").empty());
    EXPECT_EQ(at(page, "2\""), QPointF(10900, 9720));
    // The pumps, in 7 points, and the notes.
    EXPECT_EQ(at(page, "BC-21 R 3"), QPointF(1765, 12100));
    EXPECT_EQ(only(page, "BC-22 R 4").font, Font{7});
    EXPECT_EQ(only(page, "SELEÇÃO DA MOTOBOMBA - RESULTADO FINAL").top, 10720);
    EXPECT_EQ(only(page, "Estas informações são meramente teórico orientativas.").colour, QColor(255, 0, 0));
    EXPECT_EQ(
        only(page, "a potência real no ponto de trabalho, acrescentando a esta, no mínimo 20%.").box.left(),
        2000);
}

TEST(RelatorioAspersao, TwoPhotosStandApartInsideTheTable)
{
    const auto fotos = figures(relatorioAspersao(aspersao())[1]);
    ASSERT_EQ(fotos.size(), 2u);
    EXPECT_FALSE(fotos[0].box.intersects(fotos[1].box));
    for (const Figure& f : fotos) {
        // The limits are the picture column's, 9230 to 11600 across, and take in both pump rows,
        // 11550 to 13750 down.
        EXPECT_GE(f.box.left(), 9230);
        EXPECT_LE(f.box.right(), 11600);
        EXPECT_GE(f.box.top(), 11550);
        EXPECT_LE(f.box.bottom(), 13750);
    }
    // Proportions kept.
    EXPECT_NEAR(fotos[0].box.width() / fotos[0].box.height(), 240.0 / 270, 0.01);
}

TEST(RelatorioAspersao, TheMicroSprinklerPagePrintsItsOwnRows)
{
    const Page page = relatorioAspersao(micro())[1];
    EXPECT_FALSE(page.cellsWith("DATOS DEL MICROASPERSOR").empty());
    EXPECT_TRUE(page.cellsWith("DATOS DEL ASPERSOR").empty());
    EXPECT_FALSE(page.cellsWith("Largo de Succión [pies]").empty());
    EXPECT_FALSE(page.cellsWith("Área Total [pies²]").empty());
    // Centred labels; values carry their units. 70 l/h is 18,494 gal/h; the nozzle stays in mm.
    EXPECT_EQ(at(page, "Tipo de Microaspersor"), QPointF(2250, 7320));
    EXPECT_EQ(at(page, "18,494 galones/hora"), QPointF(5150, 7620));
    // Unlike in the sprinkler's rows, the unit follows the value after two blanks, not the label.
    EXPECT_EQ(at(page, "1,2  mm"), QPointF(5150, 7920));
    EXPECT_EQ(at(page, "20  horas/día"), QPointF(5150, 8220));
    EXPECT_EQ(at(page, "65,62  pies"), QPointF(10450, 7320));
    EXPECT_EQ(at(page, "Azul"), QPointF(10450, 7620));
    EXPECT_EQ(at(page, "19,686  pie(s)"), QPointF(10450, 7920));
    // The height is a text, 1,50, so it is trimmed but not multiplied by 3,281 as the diameter
    // above it is.
    EXPECT_EQ(at(page, "1,5  pie(s)"), QPointF(10450, 8220));
    // Nothing in the strip under the four rows.
    for (const PageItem& item : page.items()) {
        if (const auto* cell = std::get_if<Cell>(&item)) {
            EXPECT_FALSE(cell->box.top() > 8450 && cell->box.top() < 8750) << cell->text.toStdString();
        }
    }
    // Generic crop and soil: their values print "-"; the names and the wind stand.
    EXPECT_EQ(at(page, "GENÉRICA"), QPointF(4650, 4920));
    EXPECT_EQ(at(page, "GENÉRICO"), QPointF(10050, 4920));
    EXPECT_EQ(at(page, "Moderados (2 a 5 m/s)"), QPointF(5750, 5820));
    const auto tracos = page.cellsWith("-");
    // Counts dashes at one exact spot: a dash stands in many cells, so only() cannot be used on
    // it.
    const auto em = [&](double x, double y) {
        return std::ranges::count_if(tracos,
                                     [&](const Cell& c) { return c.box.center().x() == x && c.top == y; });
    };
    // The row at 5820 is left out on this side because it holds the wind, which a generic crop
    // does not blank.
    for (double y : {5220, 5520, 6120})
        EXPECT_EQ(em(5750, y), 1) << y;
    for (double y : {5220, 5520, 5820, 6120})
        EXPECT_EQ(em(10900, y), 1) << y;
    EXPECT_FALSE(page.cellsWith("Punto de Mustia Permanente (PM)  [%]").empty());
    // Complementary: no positions, days in days and hours, the micro wording.
    EXPECT_EQ(em(5750, 9120), 1);
    EXPECT_EQ(at(page, "1,25 (30)"), QPointF(5750, 9720));
    EXPECT_FALSE(page.cellsWith("Tiempo del Microaspersor / Posición [ horas (min) ]").empty());
    EXPECT_FALSE(page.cellsWith("N° Aspersores por Ramal").empty());
    EXPECT_FALSE(page.cellsWith("Caudal Requerido   [galones/minuto]").empty());
    // One pump: the second row is dashes, its picture cell too.
    EXPECT_EQ(figures(page).size(), 1u);
    // The dash of the empty photo is centred in its column: half way from 9230 to 11600 is 10415.
    EXPECT_EQ(em(10415, 13100), 1);
    EXPECT_FALSE(page.cellsWith("SELECCIÓN DE LA MOTOBOMBA - RESULTADO FINAL").empty());
    EXPECT_FALSE(page.cellsWith("Boquillas de la Bomba (pulg)").empty());
}

TEST(RelatorioAspersao, TheTimesBesideHoursAndDaysAreTheSummarys)
{
    // The summary's own texts of two micro-sprinkler designs: in feet it reads 1,529 horas (91,71 min) and
    // 0,43 (10,41 h), of 1,52855 hours and 0,43375 days; in metres 0,60 (14,43 h), of 0,60125 days. Worked
    // again from the rounded texts they would give 1,529 × 60 = 91,74, 0,43 × 24 = 10,32 and 14,4.
    struct Caso {
        Idioma idioma;
        QString horas, minutos, dias, horasDias;
        QString tempo, diasHoras; ///< as printed, trimmed
    };
    const Caso casos[]{{Idioma::Espanhol, "1,529", "91,71", "0,43", "10,41", "1,529 (91,71)", "0,43 (10,41)"},
                       {Idioma::Portugues, "2,500", "150,00", "0,60", "14,43", "2,5 (150)", "0,6 (14,43)"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tempo.toStdString());
        RelatorioAspersao r = micro(caso.idioma);
        // Hours and minutes, days and hours are set as separate texts, and the page has to print
        // each as given, apart from trimmed zeros: 2,500 and 150,00 give 2,5 (150).
        r.horasPorPosicao = caso.horas;
        r.minutosPorPosicao = caso.minutos;
        r.diasParaIrrigar = caso.dias;
        r.horasParaIrrigar = caso.horasDias;
        const Page page = relatorioAspersao(r).back();
        EXPECT_EQ(at(page, caso.tempo), QPointF(5750, 9420));
        EXPECT_EQ(at(page, caso.diasHoras), QPointF(5750, 9720));
    }
    // A sprinkler's summary shows its 3,46 days as 3,5 alone: the hours beside them are 3,5 × 24.
    RelatorioAspersao r = aspersao();
    r.diasParaIrrigar = "3,5";
    EXPECT_EQ(at(relatorioAspersao(r).back(), "3,5 (84)"), QPointF(5750, 9720));
}

TEST(RelatorioAspersao, AreaTextsFollowTheirOwnRules)
{
    // Thousands are grouped with points and the decimals kept, 1234567,25 giving 1.234.567,25. An
    // empty total prints 0 here, where the empty irrigated area below prints a dash.
    const std::pair<QString, QString> totais[]{
        {"850", "850"}, {"12500", "12.500"}, {"1250,5", "1.250,5"},
        {"", "0"},      {"0", "0"},          {"1234567,25", "1.234.567,25"}};
    for (const auto& [area, impresso] : totais) {
        RelatorioAspersao r = aspersao();
        r.areaTotal = area;
        // One match or more is enough, since a total such as 850 can equal another figure on the
        // page, here the altitude.
        EXPECT_EQ(relatorioAspersao(r)[1].cellsWith(impresso).size() >= 1, true) << area.toStdString();
    }
    const std::pair<QString, QString> irrigadas[]{
        {"0,000", "-"}, {"", "-"}, {"0,785", "0,785"}, {"12,500", "12,5"}};
    for (const auto& [area, impresso] : irrigadas) {
        RelatorioAspersao r = aspersao();
        r.areaIrrigada = area;
        const auto cells = relatorioAspersao(r)[1].cellsWith(impresso);
        // Dashes and figures may recur on the page, so the irrigated area's own spot, 5400 across
        // and 8220 down, decides.
        EXPECT_TRUE(std::ranges::any_of(cells, [](const Cell& c) {
            return c.box.center().x() == 5400 && c.top == 8220;
        })) << area.toStdString();
    }
    RelatorioAspersao pes = aspersao();
    // The numeric spacings follow the factor: 12 × 3,281 is 39,372 and 18 × 3,281 is 59,058.
    pes.fatorComprimento = 3.281;
    EXPECT_FALSE(relatorioAspersao(pes)[1].cellsWith("39,372 x 59,058").empty());
}

TEST(RelatorioAspersao, MicroSprinklerFlowsPrintInTheUnitNamed)
{
    RelatorioAspersao r = micro(Idioma::Portugues);
    // This flag picks the flow's unit and number, while unidadeVazao still names gallons a minute:
    // 70 prints as litros/hora with it off and as 18,494 galões/hora once it is turned on below.
    r.vazaoEmGaloes = false;
    r.fatorComprimento = 1;
    r.rotuloPressao = " m c.a.";
    r.rotuloDistancia = " metro(s)";
    const Page page = relatorioAspersao(r)[1];
    EXPECT_FALSE(page.cellsWith("70 litros/hora").empty());
    EXPECT_FALSE(page.cellsWith("20  m c.a.").empty());
    EXPECT_FALSE(page.cellsWith("Tempo do Micro-Aspersor / Posição [ horas (min) ]").empty());
    r.vazaoEmGaloes = true;
    EXPECT_FALSE(relatorioAspersao(r)[1].cellsWith("18,494 galões/hora").empty());
}

TEST(RelatorioAspersao, ThePdfHoldsBothPagesInEitherLanguage)
{
    // The folder is deleted with this object, so every file has to be read back before the test
    // ends.
    QTemporaryDir dir;
    const std::pair<RelatorioAspersao, QString> casos[]{{aspersao(), "aspersao_pt"},
                                                        {aspersao(Idioma::Espanhol), "aspersao_es"},
                                                        {micro(), "micro_es"},
                                                        {micro(Idioma::Portugues), "micro_pt"}};
    for (const auto& [relatorio, nome] : casos) {
        const QString path = dir.filePath(nome + ".pdf");
        must(writeFile(path, must(pdfOf(relatorioAspersao(relatorio), nome))));
        keepPdf(path, nome);
        EXPECT_EQ(pagesOfPdf(path), 2);
    }
    // The fixture's own texts stay Portuguese; these two come from the report's labels, which
    // follow idioma.
    const QString texto = textOfPdf(dir.filePath("aspersao_es.pdf"));
    EXPECT_TRUE(texto.contains("DATOS DEL ASPERSOR"));
    EXPECT_TRUE(texto.contains("Días para irrigar la área"));
}

} // namespace zirn::test
