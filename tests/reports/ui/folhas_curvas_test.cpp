/*
 * Drives the report windows by simulated clicks and reads back the PDFs that they write. Every
 * expectation is queued in Dialogs before the click or call that opens the dialog, since the
 * queued answer acts for the user while that dialog is up. The PDF path comes from the test's
 * Program, and the checks after the click look at the extracted text, the page count or whether
 * the window is still open.
 */
#include "reports/ui/folhas_curvas.h"

#include "../tabelas_ponto.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/user.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <gtest/gtest.h>

namespace zirn::test {

TEST(FolhasCurvas, ThePointSheetClosesOnlyOnceItIsPrinted)
{
    Program program;
    Dialogs dialogs;
    program.estado.pastaRelatorios = program.path("");
    FolhaPontosJanela sheet(program.estado, {"BC-21 R 1/2", "3", "Pontos da Curva", tabelas()}, nullptr);
    sheet.setWindowModality(Qt::NonModal);
    show(sheet, sheet.sizeHint());
    screenshot(sheet, "PRINT_PONTOS");

    // An empty path stands for a file dialog left without a choice: nothing is printed, and the
    // sheet must stay open for another try.
    dialogs.expectFile({});
    click(sheet, "cmdImprimir");
    EXPECT_TRUE(sheet.isVisible());

    // The same sheet is clicked again, now with a file to write, and this time it must close.
    const QString path = program.path("pontos.pdf");
    dialogs.expectFile(path);
    click(sheet, "cmdImprimir");
    EXPECT_FALSE(sheet.isVisible());
    keepPdf(path, "pontos");
    const QString text = textOfPdf(path);
    // Either spacing around the dash passes, as extracted PDF text can differ in its blanks. The
    // sheet adds the unit itself: the power is given as "3" and reads "3 cv".
    EXPECT_TRUE(text.contains("BC-21 R 1/2 - 3 cv") || text.contains("BC-21 R 1/2  -  3 cv"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("kgf/cm²"));
}

/// A sheet's PDF dialog opens where the last sheet's PDF went.
TEST(FolhasCurvas, ASheetsPdfDialogOpensWhereTheLastSheetWent)
{
    Program program;
    Dialogs dialogs;
    program.estado.pastaRelatorios = program.path("");
    ASSERT_TRUE(QDir(program.path("")).mkdir("folhas"));
    const DadosPontos dados{"BC-21 R 1/2", "3", "Pontos da Curva", tabelas()};
    {
        // The inner block destroys the first sheet before the second is built, so the folder has
        // to be remembered outside the window.
        FolhaPontosJanela sheet(program.estado, dados, nullptr);
        sheet.setWindowModality(Qt::NonModal);
        show(sheet, sheet.sizeHint());
        dialogs.expectFile(program.path("folhas/pontos.pdf"));
        click(sheet, "cmdImprimir");
        // Without a finished first save there is no last folder to compare, so the test stops
        // here.
        ASSERT_TRUE(dialogs.allSeen());
    }
    FolhaPontosJanela sheet(program.estado, dados, nullptr);
    sheet.setWindowModality(Qt::NonModal);
    show(sheet, sheet.sizeHint());
    QString pasta;
    // Only the folder that the dialog opens in matters, so it is noted and the dialog is
    // cancelled.
    dialogs.expect("dlgSalvarPdf", [&](QWidget& dialogo) {
        pasta = static_cast<QFileDialog&>(dialogo).directory().absolutePath();
        static_cast<QDialog&>(dialogo).reject();
    });
    click(sheet, "cmdImprimir");
    EXPECT_TRUE(dialogs.allSeen());
    // Both paths are cleaned, so a trailing or doubled slash does not count as a difference.
    EXPECT_EQ(QDir::cleanPath(pasta), QDir::cleanPath(program.path("folhas")));
}

TEST(FolhasCurvas, TheCapturePrintsTheChartWithTheTables)
{
    Program program(Idioma::Espanhol);
    Dialogs dialogs;
    DadosCaptura dados{.idioma = Idioma::Espanhol,
                       .rotuloSerie = "Serie",
                       .rotuloModelo = "Modelo",
                       .rotuloPotencia = "Potencia (cv)",
                       .serie = "BC-21",
                       .modelo = "BC-21 R 1/2",
                       .potencia = "3",
                       .rotor = "118",
                       .tabelas = tabelas()};
    // The chart is a frame with one word drawn 100 units inside its top left corner; finding that
    // word in the PDF shows that the chart was printed with its text.
    dados.grafico.outline(quadroCaptura);
    dados.grafico.text(quadroCaptura.left() + 100, quadroCaptura.top() + 100, "CurvaAltura");
    PreviaCaptura preview(program.estado, dados, nullptr);
    preview.setWindowModality(Qt::NonModal);
    show(preview, {1000, 700});
    screenshot(preview, "frmShowCap");

    const QString path = program.path("captura.pdf");
    dialogs.expectFile(path);
    click(preview, "cmdImprimir");
    EXPECT_FALSE(preview.isVisible());
    keepPdf(path, "captura");
    const QString text = textOfPdf(path);
    EXPECT_TRUE(text.contains("CATÁLOGO DE PRODUCTOS VARNHOLT 5.0"));
    EXPECT_TRUE(text.contains("CurvaAltura"));
}

TEST(FolhasCurvas, TheCurveSheetDialogPrintsTheTickedCharts)
{
    Program program;
    Dialogs dialogs;
    program.estado.pastaRelatorios = program.path("");
    const QString path = program.path("folha.pdf");
    std::vector<QuadrosFolha> asked;
    dialogs.expect("Print_Grafico", [&](QWidget& dialog) {
        EXPECT_FALSE(child<QCheckBox>(dialog, "Check3")->isEnabled());
        // The file dialog opens from within this one, so its answer is queued here, just before
        // the click that needs it.
        dialogs.expectFile(path);
        click(dialog, "SSCommand1");
    });
    DadosFolhaCurvas dados{.familia = "FAM10", .modelo = "BHS-E3E12", .rotacao = "3450"};
    // The third chart is not offered: its flag is false, Check3 is disabled and its entry in the
    // frames, index 2, comes back empty. The callback records the frames and returns no pages, so
    // the "3450 rpm" found below comes from the sheet's own data.
    mostrarDialogoFolhaCurvas(nullptr, program.estado, dados, {true, true, false, true}, true,
                              [&](const QuadrosFolha& quadros) {
                                  asked.push_back(quadros);
                                  return std::vector<Page>{};
                              });
    // The frames are asked for once per print; the check also guards the indexing below.
    ASSERT_EQ(asked.size(), 1u);
    // The second chart's frame is 10600 wide and 3480 high, given by its two opposite corners.
    EXPECT_EQ(asked[0][1], QRectF(QPointF(1000, 9000), QPointF(11600, 12480)));
    EXPECT_FALSE(asked[0][2]);
    EXPECT_TRUE(textOfPdf(path).contains("3450 rpm"));
}

TEST(FolhasCurvas, TheCurveTablesTakeTheDialogsFieldsAndTheTechnician)
{
    Program program(Idioma::Espanhol);
    Dialogs dialogs;
    program.estado.pastaRelatorios = program.path("");
    // The technician is not typed in the dialog: the report takes the name from the program's
    // state.
    program.estado.tecnico = {"Ana Lima", "(11) 4444-0000"};
    const QString path = program.path("tablas.pdf");
    dialogs.expect("Print_Grafico_DG", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "N_Projeto"), "Proyecto 001");
        child<QCheckBox>(dialog, "Check1")->setChecked(true);
        type(dialog, "N_CLIENTE", "Finca La Esperanza");
        dialogs.expectFile(path);
        click(dialog, "SSCommand1");
    });
    mostrarDialogoTabelaCurvas(nullptr, program.estado,
                               {.modelo = "BC-21 R 1/2", .pontos = {{.vazao = 1, .altura = 20}}});
    EXPECT_EQ(pagesOfPdf(path), 2);
    const QString text = textOfPdf(path);
    EXPECT_TRUE(text.contains("Finca La Esperanza"));
    EXPECT_TRUE(text.contains("Técnico:Ana Lima"));
    EXPECT_TRUE(text.contains("BC-21 R 1/2"));
}

TEST(FolhasCurvas, TheSelectionReportTakesItsPhotosAndOptions)
{
    Program program;
    Dialogs dialogs;
    const QString foto = program.path("bomba.png");
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(foto));
    const QString path = program.path("selecao.pdf");
    dialogs.expect("Print_Selecao", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "N_Projeto"), "PROJETO 0001");
        dialogs.expectFile(path);
        click(dialog, "SSCommand1");
    });
    RelatorioSelecao relatorio{.textoModo = "Calculada", .vazao = "12,50"};
    relatorio.bombas[0] = {"BC-21 R 1/2", "3", "1", "3/4", "-", "X"};
    // The second photo was never created; the report must still come out, on its single page.
    mostrarDialogoSelecao(nullptr, program.estado, relatorio, {foto, program.path("missing.png")});
    EXPECT_EQ(pagesOfPdf(path), 1);
    const QString text = textOfPdf(path);
    // The mode is given as "Calculada" and must appear in capitals in the title.
    EXPECT_TRUE(text.contains("SELEÇÃO CALCULADA"));
    EXPECT_TRUE(text.contains("BC-21 R 1/2"));
}

} // namespace zirn::test
