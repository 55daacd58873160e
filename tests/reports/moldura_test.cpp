/*
 * Checks what the report's frame puts on a cover page and how pages become print. The Moldura
 * tests build a cover in one of three layouts and compare single cells, found by their whole text,
 * with fixed positions in twips. Other tests deal with the choice of the PDF printer, the PDF and
 * the raster picture made from pages, and the size a photo gets in its cell. The PDF checks read
 * back a file written to a temporary folder.
 */
#include "base/line_file.h"
#include "reports/impressora_pdf.h"
#include "reports/moldura.h"
#include "reports/painting.h"
#include "support/pdf.h"
#include "support/sample_data.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zirn::test {

namespace {

// Base input for the frame tests: a filled project and technician, with layout and language left
// to the caller. Tests change single fields on their own copy; espacoRodape keeps its default
// here.
Moldura moldura(LayoutMoldura layout, Idioma idioma = Idioma::Portugues)
{
    return {.layout = layout,
            .idioma = idioma,
            .projeto = {"Poço 3", "Fazenda Boa Vista", "(11) 5555-0101"},
            .tecnico = {"Ana Lima", "(11) 4444-0000"}};
}

/// The one cell with this text.
Cell only(const Page& page, const QString& text)
{
    // The match is on the whole text: Telefone is found once although a footer cell begins with
    // the same word.
    const auto cells = page.cellsWith(text);
    EXPECT_EQ(cells.size(), 1u) << text.toStdString();
    return cells.empty() ? Cell{} : cells.front();
}

} // namespace

TEST(Moldura, ASelectionCoverHasItsBandsTitleAndFooter)
{
    const Page page = capa(moldura(LayoutMoldura::Selecao), {"SELEÇÃO DE MOTOBOMBAS VARNHOLT"});
    const Cell titulo = only(page, "SELEÇÃO DE MOTOBOMBAS VARNHOLT");
    EXPECT_EQ(titulo.top, 8500);
    EXPECT_EQ(titulo.align, Align::Centre);
    EXPECT_EQ(titulo.box.center().x(), 6300);
    EXPECT_EQ(titulo.font, Font{14});
    EXPECT_EQ(only(page, "DIMENSIONAMENTO ATRAVÉS DO CATÁLOGO VARNHOLT 5.0").top, 490);

    struct Expected {
        QString text;
        double x, y;
    };
    const Expected rows[]{{"Projeto", 1050, 1040},
                          {"Poço 3", 1950, 1040},
                          {"Cliente", 1050, 1290},
                          {"Fazenda Boa Vista", 1950, 1290},
                          {"Telefone", 1050, 1540},
                          {"(11) 5555-0101", 1950, 1540},
                          {"Técnico:  Ana Lima", 1050, 16150},
                          {"Telefone:  (11) 4444-0000", 6350, 16150}};
    for (const auto& [text, x, y] : rows) {
        const Cell cell = only(page, text);
        // A left-aligned text starts at the box's edge plus its inset, so labels in grey boxes and
        // plain texts compare by the same x.
        EXPECT_EQ(cell.box.left() + cell.inset, x) << text.toStdString();
        EXPECT_EQ(cell.top, y) << text.toStdString();
    }
    // The three boxes are those behind Projeto, Cliente and Telefone; width and outline are tested
    // too, so that a grey box of another shape does not count.
    const auto grey = std::count_if(page.items().begin(), page.items().end(), [](const PageItem& item) {
        const auto* cell = std::get_if<Cell>(&item);
        return cell && cell->fill == reportGrey && cell->outlined && cell->box.width() == 900;
    });
    EXPECT_EQ(grey, 3);
}

TEST(Moldura, TheTableLayoutSitsLowerAndNumbersItsPages)
{
    Moldura tabela = moldura(LayoutMoldura::Tabela, Idioma::Espanhol);
    // Without this space the footer joins label and value directly, Técnico:Ana Lima, where the
    // selection cover has two blanks after the colon.
    tabela.espacoRodape = false;
    Page page = capa(tabela, {"CURVAS CARACTERÍSTICAS"});
    EXPECT_EQ(only(page, "CURVAS CARACTERÍSTICAS").top, 9100);
    EXPECT_EQ(only(page, "DIMENSIONAMIENTO A TRAVÉS DEL CATÁLOGO VARNHOLT 5.0").top, 640);
    EXPECT_EQ(only(page, "Proyecto").top, 1320);
    EXPECT_EQ(only(page, "Cliente").top, 1590);
    EXPECT_EQ(only(page, "Teléfono").top, 1840);
    EXPECT_EQ(only(page, "Técnico:Ana Lima").top, 16150);
    only(page, "Teléfono:(11) 4444-0000");

    imprimirNumeroPagina(page, 12);
    const Cell numero = only(page, "- 12 -");
    EXPECT_EQ(numero.box.left(), 6300);
    EXPECT_EQ(numero.align, Align::Left);
}

TEST(Moldura, TheDripLayoutHasOneProjectRowAndTwoTitleLines)
{
    const Page page = capa(moldura(LayoutMoldura::Gotejo, Idioma::Espanhol),
                           {"PROYECTO DE IRRIGACIÓN CON MOTOBOMBAS VARNHOLT", "GOTEO"});
    EXPECT_EQ(only(page, "PROYECTO DE IRRIGACIÓN CON MOTOBOMBAS VARNHOLT").top, 7700);
    EXPECT_EQ(only(page, "GOTEO").top, 8300);
    EXPECT_EQ(only(page, "Fone").box.left(), 9050);
    EXPECT_EQ(only(page, "Cliente").box.left(), 3550);
    EXPECT_EQ(only(page, "(11) 5555-0101").top, 940);
    EXPECT_EQ(fimCabecalho(LayoutMoldura::Gotejo), 1150);
}

TEST(Moldura, ALongProjectNameShrinksIntoTheDripLayoutsNarrowCell)
{
    Moldura m = moldura(LayoutMoldura::Gotejo);
    m.projeto.projeto = "Fazenda Santa Helena"; // 20 characters, wider than its cell in 8 points
    const Cell longo = only(capa(m, {"PROJETO", "GOTEJAMENTO"}), "Fazenda Santa Helena");
    EXPECT_LT(longo.font.points, 8);
    EXPECT_LE(QFontMetricsF(reportFont(longo.font)).horizontalAdvance(longo.text), 1550);
    // A name that fits keeps the 8 points, so the shrinking above depends on the width.
    EXPECT_EQ(only(capa(moldura(LayoutMoldura::Gotejo), {"PROJETO", "GOTEJAMENTO"}), "Poço 3").font.points,
              8);
}

TEST(Moldura, EmptyFooterValuesLeaveTheLabelAndItsBlanks)
{
    Moldura semTecnico = moldura(LayoutMoldura::Selecao);
    semTecnico.tecnico = {};
    const QStringList texts = capa(semTecnico, {}).texts();
    EXPECT_TRUE(texts.contains("Técnico:  "));
    EXPECT_TRUE(texts.contains("Telefone:  "));
}

TEST(ImpressoraPdf, ThePdfPrinterIsFoundByItsWholeNameInAnyCase)
{
    Printers printers({"Laser", "CutePDF Writer"});
    EXPECT_TRUE(usarImpressoraPdf(printers));
    EXPECT_EQ(printers.impressoraPadrao(), "CutePDF Writer");
    EXPECT_TRUE(usarImpressoraPdf(printers));

    // Near misses: a suffix, a trailing blank and no printers at all. A failed search must leave
    // the default printer as it was.
    for (const QStringList& others : {QStringList{"Laser", "CutePDF Writer (2)"}, {"CUTEPDF WRITER "}, {}}) {
        Printers without(others);
        const QString before = without.impressoraPadrao();
        EXPECT_FALSE(usarImpressoraPdf(without));
        EXPECT_EQ(without.impressoraPadrao(), before);
    }
    Printers own;
    EXPECT_TRUE(usarImpressoraPdf(own));
}

TEST(Painting, APdfHasOnePageForEachPageWithItsTextsInBothLanguages)
{
    Document document{capa(moldura(LayoutMoldura::Selecao), {"SELEÇÃO DE MOTOBOMBAS VARNHOLT"}), Page{}};
    document[1].centre(1000, 11600, 3000, "Eficiência 72,5 %", bold(10));
    QTemporaryDir dir;
    const QString path = dir.filePath("r.pdf");
    must(writeFile(path, must(pdfOf(document, "Poço 3"))));
    keepPdf(path, "capa_selecao");
    EXPECT_EQ(pagesOfPdf(path), 2);
    const QString text = textOfPdf(path);
    EXPECT_TRUE(text.contains("SELEÇÃO DE MOTOBOMBAS VARNHOLT"));
    // The cover's cell has two blanks after the colon; the text read back from the PDF is matched
    // with one.
    EXPECT_TRUE(text.contains("Técnico: Ana Lima")) << text.toStdString();
    EXPECT_TRUE(text.contains("Eficiência 72,5 %"));
}

TEST(Painting, ACentredTextIsCentredInThePrintedFont)
{
    Page page;
    page.centre(1000, 11600, 1000, "MMMMMMMMMMMMMMMMMMMM", Font{14});
    const QImage picture = pictureOf(page, 72);
    // The bounds start crossed over, so a picture without dark pixels gives a negative width and
    // fails the last check.
    int left = picture.width(), right = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // At 72 dots an inch a pixel is 20 twips: the middle of 1000 and 11600 is 6300, which is pixel
    // 315. The tolerance of 2 pixels is 40 twips.
    const double middle = 6300.0 * 72 / 1440;
    EXPECT_NEAR((left + right) / 2.0, middle, 2);
    EXPECT_GT(right - left, 150); // twenty capitals at 14 points
}

TEST(Page, APictureKeepsItsSizeOrShrinksIntoItsCell)
{
    Page page;
    // The cell is 2370 wide and 1900 high. At 15 twips a pixel the first image takes 1500 by 750
    // and fits; the second would take 6000 by 6000 and is scaled down to the height, 1900 by 1900.
    // A null image leaves a dash at the last argument, 12100.
    const QRectF cell(QPointF(9230, 11600), QPointF(11600, 13500));
    page.picture({9400, 11600}, QImage(100, 50, QImage::Format_RGB32), cell, 12100);
    page.picture({9400, 11600}, QImage(400, 400, QImage::Format_RGB32), cell, 12100);
    page.picture({9400, 11600}, QImage(), cell, 12100);
    const auto& items = page.items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(std::get<Figure>(items[0]).box, QRectF(9400, 11600, 1500, 750));
    EXPECT_EQ(std::get<Figure>(items[1]).box, QRectF(9400, 11600, 1900, 1900));
    EXPECT_EQ(std::get<Cell>(items[2]).text, "-");
    EXPECT_EQ(std::get<Cell>(items[2]).top, 12100);
}

} // namespace zirn::test
