/*
 * Drives the pump results window through its widgets, with clicks, double clicks and menu
 * requests, then checks both the grid's text and escolhidas(). Each test makes its own Program,
 * whose estado holds the catalogue, builds the window on it and calls mostrar to fill the grids
 * before acting on them. The rows hold pointers to pump models, so the Program, and any model a
 * test copies, is declared before the window and outlives it.
 */
#include "irrigation/common/ui/resultado_bombas.h"

#include "base/line_file.h"
#include "catalogue/modelos.h"
#include "support/program.h"
#include "support/user.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using namespace zirn::test;

// Each row can be told by its figures: row i has a flow of 10 + i and an efficiency of 60 - i, so
// row 3 has 13 and 57. The rows point into the catalogue, which must outlive them and hold at
// least quantas pumps.
std::vector<BombaAceita> bombas(const Catalogo& catalogo, int quantas)
{
    std::vector<BombaAceita> lista;
    for (int i = 0; i < quantas; ++i)
        lista.push_back({.bomba = &catalogo.bombas.at(static_cast<std::size_t>(i)),
                         .vazaoReal = 10.0 + i,
                         .alturaReal = 40,
                         .rendimento = 60.0 - i});
    return lista;
}

// The first column of the selection grid, one entry per row from the top. A row without cells
// gives an empty string, so positions still match row numbers.
QStringList marcas(const QWidget& janela)
{
    QStringList coluna;
    for (const QStringList& linha : cellsOf(janela, "Grade_Selecao"))
        coluna << linha.value(0);
    return coluna;
}

TEST(ResultadoBombas, ClicksChooseTwoPumpsAndAThirdStartsAgain)
{
    Program programa;
    ResultadoBombas resultado(programa.estado, Projeto::Aspersao, "ANUNCIOAP.jpg");
    show(resultado);
    resultado.mostrar(bombas(programa.estado.catalogo, 5), {});
    clickCell(resultado, "Grade_Selecao", 1);
    clickCell(resultado, "Grade_Selecao", 3);
    EXPECT_EQ(marcas(resultado), (QStringList{" ", " X", " ", " X", " "}));
    // Stops the test here if the count is wrong, since the next line indexes the second choice.
    ASSERT_EQ(resultado.escolhidas().size(), 2u);
    // Row 3 carries 10 + 3.
    EXPECT_EQ(resultado.escolhidas()[1].vazaoReal, 13);

    // With both slots full, this click drops rows 1 and 3 and becomes the first choice of a new
    // pair.
    clickCell(resultado, "Grade_Selecao", 0);
    EXPECT_EQ(marcas(resultado), (QStringList{" X", " ", " ", " ", " "}));
    EXPECT_EQ(resultado.escolhidas().size(), 1u);

    // The same pump may fill both slots.
    clickCell(resultado, "Grade_Selecao", 0);
    EXPECT_EQ(resultado.escolhidas().size(), 2u);

    // A double click is one choice, as a widget gets its events (the double click in place of the second
    // press) and as a window gets them (the second press, then the double click).
    auto* grade = resultado.findChild<QTableWidget*>("Grade_Selecao");
    // The rectangle is in viewport coordinates, so the events below go to the viewport and not to
    // the table.
    const QPoint celula = grade->visualItemRect(grade->item(2, 1)).center();
    for (const bool segundoToque : {false, true}) {
        SCOPED_TRACE(segundoToque);
        // Filling the grid again clears the choice; otherwise the second pass would begin with the
        // two pumps left by the first.
        resultado.mostrar(bombas(programa.estado.catalogo, 5), {});
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula);
        if (segundoToque)
            QTest::mousePress(grade->viewport(), Qt::LeftButton, {}, celula);
        // Built by hand because QTest::mouseDClick sends presses and releases of its own, which
        // would hide the difference between the two sequences.
        QMouseEvent duplo(QEvent::MouseButtonDblClick, celula, grade->viewport()->mapToGlobal(celula),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(grade->viewport(), &duplo);
        QTest::mouseRelease(grade->viewport(), Qt::LeftButton, {}, celula);
        EXPECT_EQ(marcas(resultado), (QStringList{" ", " ", " X", " ", " "}));
        // Counted twice, the double click would fill both slots with row 2, as the repeated click
        // on row 0 did above.
        EXPECT_EQ(resultado.escolhidas().size(), 1u);
        // The next click is a choice of its own.
        clickCell(resultado, "Grade_Selecao", 3);
        ASSERT_EQ(resultado.escolhidas().size(), 2u);
        EXPECT_EQ(resultado.escolhidas()[1].vazaoReal, 13);
    }
}

TEST(ResultadoBombas, AReportWithNothingChosenTakesTheFirstTwo)
{
    Program programa;
    // Never shown: this test sends no mouse events, so it needs no laid-out cells.
    ResultadoBombas resultado(programa.estado, Projeto::Aspersao, "ANUNCIOAP.jpg");
    // Pumps listed, then pumps expected as chosen: a list of one can give only one, a list of five
    // gives two.
    for (const auto& [listadas, escolhidas] : {std::pair{1, 1u}, {5, 2u}}) {
        resultado.mostrar(bombas(programa.estado.catalogo, listadas), {});
        resultado.garantirEscolha();
        EXPECT_EQ(resultado.escolhidas().size(), escolhidas);
        // This mark has two leading spaces where a click's has one, and the comparison is exact.
        EXPECT_EQ(marcas(resultado).value(0), "  X");
    }
    // A new calculation forgets the choice.
    resultado.mostrar(bombas(programa.estado.catalogo, 3), {});
    EXPECT_TRUE(resultado.escolhidas().empty());
}

TEST(ResultadoBombas, GridsFollowTheUnitsAndOnlyTheServiceModeSeesThePoints)
{
    Program programa;
    ResultadoBombas resultado(programa.estado, Projeto::Aspersao, "ANUNCIOAP.jpg");
    show(resultado);
    resultado.mostrar(bombas(programa.estado.catalogo, 2),
                      {.vazao = UnidadeVazao::GaloesMinuto, .altura = UnidadeAltura::Pes});
    const QStringList primeira = cellsOf(resultado, "Grade_Resumo_Total").value(0);
    EXPECT_EQ(primeira.value(2), "44,03");  // 10 m³/h at 4.403
    EXPECT_EQ(primeira.value(3), "131,24"); // 40 m at 3.281
    // Second row: 60 - 1, with one decimal and a decimal comma.
    EXPECT_EQ(cellsOf(resultado, "Grade_Selecao").value(1).value(8), "59,0");

    auto* stack = child<QStackedWidget>(resultado, "Pontos_Operacao");
    // The same gesture is made before and after entering service mode, so only the mode can
    // account for the page changing.
    QTest::mouseDClick(child<QWidget>(resultado, "Painel_Resumo"), Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 0);
    programa.enterServiceMode();
    QTest::mouseDClick(child<QWidget>(resultado, "Painel_Resumo"), Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 1);
}

} // namespace
} // namespace zirn::irrigation

namespace zirn::irrigation {
namespace {

using namespace zirn::test;

TEST(ResultadoBombas, ThePumpsCurveSheetOffersAMissingReaderOnceAndShowsTheSheet)
{
    Program programa;
    programa.desktop.pdfReader = false;
    ResultadoBombas resultado(programa.estado, Projeto::Aspersao, "ANUNCIOAP.jpg");
    show(resultado);
    const std::vector<BombaAceita> lista = bombas(programa.estado.catalogo, 1);
    resultado.mostrar(lista, {});
    // Checked first, so that a missing sheet is not mistaken for a fault in the menu's path.
    ASSERT_TRUE(isReadableFile(programa.folders.dataFile(arquivoFolhaCurva(*lista[0].bomba))));
    QDir(programa.folders.pastaDados()).mkpath("Aplicativos");
    // An empty file will do as the installer, because the offer is answered No.
    must(writeLines(programa.folders.dataFile("Aplicativos/AdbeRdr812_pt_BR.exe"), {}));

    // The expectations are set before the signal is emitted, since the menu and dialogs open
    // during the emit. They run from menu to install question to viewer, the question being
    // expected once.
    Dialogs dialogs;
    dialogs.expectMenu("mnuCurva");
    dialogs.expectMessage("Deseja instalar?", QMessageBox::No);
    dialogs.expect("Visualizador", [](QWidget&) {});
    auto* grade = child<QTableWidget>(resultado, "Grade_Selecao");
    emit grade->customContextMenuRequested(grade->visualRect(grade->model()->index(0, 1)).center());
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(ResultadoBombas, TheCatalogueEntryOffersAMissingReaderBeforeSayingThereIsNoSheet)
{
    // A model with no data sheet, and one whose sheet is missing from the data folder.
    Program programa(Idioma::Espanhol);
    programa.desktop.pdfReader = false;
    // A copy, so that changing its code leaves the catalogue's own pump as it was.
    ModeloBomba semFicha = programa.estado.catalogo.bombas.at(0);
    semFicha.codigoModelo = 9999;
    const ModeloBomba& comFicha = programa.estado.catalogo.bombas.at(1);
    const std::optional<QString> ficha = arquivoFichaTecnica(comFicha.codigoModelo);
    ASSERT_FALSE(arquivoFichaTecnica(semFicha.codigoModelo));
    ASSERT_TRUE(ficha);
    // The test's data folder links the built catalogue pages; without the link no sheet is there.
    ASSERT_TRUE(QFile::remove(QDir(programa.folders.pastaDados()).filePath("WEBS")));
    ASSERT_FALSE(isReadableFile(programa.folders.dataFile(*ficha)));
    QDir(programa.folders.pastaDados()).mkpath("Aplicativos");
    must(writeLines(programa.folders.dataFile("Aplicativos/AdbeRdr812_pt_BR.exe"), {}));

    ResultadoBombas resultado(programa.estado, Projeto::Gotejo, "ANUNCIOAE.jpg");
    show(resultado);
    // Row 0 has no sheet name at all and row 1 names a file that is absent; the loop below relies
    // on this order.
    const std::vector<BombaAceita> lista{
        {.bomba = &semFicha, .vazaoReal = 10, .alturaReal = 40, .rendimento = 60},
        {.bomba = &comFicha, .vazaoReal = 11, .alturaReal = 40, .rendimento = 59}};
    resultado.mostrar(lista, {});
    auto* grade = child<QTableWidget>(resultado, "Grade_Selecao");
    for (const auto& [linha, aviso] : {std::pair{0, "Catálogo Técnico no disponible. Consulte la Planta."},
                                       std::pair{1, "Archivo no encontrado"}}) {
        // A fresh script for each row: refusing the install leaves the reader missing, so the
        // second row must ask again before its own notice.
        Dialogs dialogs;
        dialogs.expectMenu("mnuCatalogo");
        dialogs.expectMessage("Desea instalar?", QMessageBox::No);
        dialogs.expectMessage(aviso);
        emit grade->customContextMenuRequested(grade->visualRect(grade->model()->index(linha, 1)).center());
        EXPECT_TRUE(dialogs.allSeen()) << linha;
    }
}

} // namespace
} // namespace zirn::irrigation
