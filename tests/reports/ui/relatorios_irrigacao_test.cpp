/*
 * Prints the irrigation report twice from one open dialog and checks that both PDFs read alike,
 * then checks the pages and Spanish wording of the first.
 */
#include "reports/ui/relatorios_irrigacao.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/user.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace zirn::test {

TEST(DialogoAspersao, TheSprinklerReportTakesTheDialogsOptionsFieldsAndPhotos)
{
    Program program;
    // The language is set in the state before the dialog opens, and the report's headings must
    // follow it.
    program.estado.idioma = Idioma::Espanhol;
    Dialogs dialogs;
    const QString foto = program.path("bomba.png");
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(foto));
    const QString path = program.path("aspersao.pdf");
    dialogs.expect("Print_Irrigacao", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "N_Projeto"), "PROJETO 0001");
        for (const char* campo : {"N_Projeto", "N_CLIENTE", "N_TELEFONE"})
            expectOnlyFileLetters(dialog, campo, Idioma::Espanhol);
        // Typing comes after the letter check, so these are the last entries made before the
        // print.
        type(dialog, "N_Projeto", "PROJETO 0001");
        type(dialog, "N_CLIENTE", "Cliente");
        type(dialog, "N_TELEFONE", "Telefone");
        dialog.findChild<QCheckBox*>("Check1")->setChecked(true);
        dialogs.expectFile(path);
        click(dialog, "SSCommand1");
        // A second print reads as the first.
        dialogs.expectFile(program.path("outra.pdf"));
        // The dialog stays open after a print, and printing must not change the fields or the
        // report data: the whole text is compared, not just a few words.
        click(dialog, "SSCommand1");
        EXPECT_EQ(textOfPdf(program.path("outra.pdf")), textOfPdf(path));
    });
    // The emitter kind selects the wording: Microaspersor must give the "MICROASPERSIÓN" title and
    // the "DATOS DEL MICROASPERSOR" section.
    RelatorioAspersao relatorio{.emissor = EmissorRelatorio::Microaspersor,
                                .modeloEmissor = "MA-70",
                                .posicoesPorDia = "2,0",
                                .horasPorPosicao = "11,500"};
    relatorio.bombas[0] = {"BC-21 R 1/2", "3", "1", "3/4", "-", "X"};
    mostrarDialogoAspersao(nullptr, program.estado, relatorio, {foto});
    EXPECT_EQ(pagesOfPdf(path), 2);
    const QString text = textOfPdf(path);
    EXPECT_TRUE(text.contains("MICROASPERSIÓN"));
    EXPECT_TRUE(text.contains("DATOS DEL MICROASPERSOR"));
    EXPECT_TRUE(text.contains("MA-70"));
    EXPECT_TRUE(text.contains("BC-21 R 1/2"));
}

} // namespace zirn::test
