/*
 * Prints a two-pump table onto a page from fixed positions, then finds each heading and figure by
 * its text and exact top, and compares the edges of their boxes.
 */
#include "reports/tabela_bombas.h"

#include <gtest/gtest.h>

namespace zirn::test {

/// Each figure of a pump's row stands under its own heading: the same column, centred alike.
TEST(TabelaBombas, EachFigureOfAPumpStandsUnderItsHeading)
{
    // The expected heights below repeat `cabecalho`, `cabecalhoInferior` and `linhas` as literals,
    // so a change here must be made there too.
    const LayoutTabelaBombas layout{
        .cabecalho = 11000,
        .cabecalhoSuperior = 10800,
        .cabecalhoInferior = 11100,
        .linhas = {11600, 12700},
        .topoFotos = {11300, 12400},
        .esquerdaFoto = 9400,
        .celulasFoto = {QRectF(9230, 11250, 2370, 1100), QRectF(9230, 12350, 2370, 1100)}};
    const std::array<BombaRelatorio, 2> bombas{
        BombaRelatorio{"BC-21 R 1/2", "5", "1 1/4", "1", "M", "T", QImage(20, 20, QImage::Format_RGB32)},
        BombaRelatorio{"MA-23 E6", "0,75", "2", "1 1/2", "-", "X", QImage(20, 20, QImage::Format_RGB32)}};
    Page page;
    imprimirTabelaBombas(page, Idioma::Portugues, layout, bombas);
    // The height tells rows apart: a text found at another top is not counted.
    const auto unico = [&page](const QString& texto, double y) {
        std::vector<Cell> cells;
        for (const Cell& c : page.cellsWith(texto))
            if (c.top == y)
                cells.push_back(c);
        // A fatal assertion cannot be used in a lambda that returns a value, so a miss is recorded
        // and an empty cell returned.
        EXPECT_EQ(cells.size(), 1u) << texto.toStdString() << " at " << y;
        return cells.empty() ? Cell{} : cells.front();
    };
    // The second pump's power goes in as "0,75" and is expected as "3/4".
    const struct {
        const char* cabecalho;
        double y;
        const char* primeira;
        const char* segunda;
    } colunas[]{{"Modelo", 11000, "BC-21 R 1/2", "MA-23 E6"},
                {"Potência (cv)", 11000, "5", "3/4"},
                {"Sucção", 11100, "1 1/4", "2"},
                {"Recalque", 11100, "1", "1 1/2"},
                {"Monofásico", 11000, "M", "-"},
                {"Trifásico", 11000, "T", "X"}};
    for (const auto& c : colunas) {
        SCOPED_TRACE(c.cabecalho);
        const Cell cabecalho = unico(QString::fromUtf8(c.cabecalho), c.y);
        for (const auto& [texto, y] : {std::pair{c.primeira, 11600.0}, {c.segunda, 12700.0}}) {
            const Cell cell = unico(QString::fromUtf8(texto), y);
            // Equal left and right edges, with centring, put both texts on one midline whatever
            // their widths.
            EXPECT_EQ(cell.box.left(), cabecalho.box.left()) << texto;
            EXPECT_EQ(cell.box.right(), cabecalho.box.right()) << texto;
            EXPECT_EQ(cell.align, Align::Centre) << texto;
        }
    }
}

} // namespace zirn::test
