/*
 * Drives the functions that hand web pages, PDFs and installers to the desktop, with the fallbacks
 * taken when no browser or PDF reader is there, and ends with the wording of one notice. Each
 * opener test builds its own Program, whose desktop flags choose the branch and whose
 * desktop.opened records in order what was handed over. Dialogs are queued before the call that
 * raises them, and the handler given with one plays the user while the call runs. A flag or
 * expectation set after the call would come too late.
 */
#include "base/line_file.h"
#include "frame/notices.h"
#include "frame/opener.h"
#include "support/program.h"
#include "support/user.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace zirn::test {

TEST(Opener, APageGoesToTheBrowserOrElseToTheViewer)
{
    Program program;
    Dialogs dialogs;
    const QString path = program.folders.dataFile("Page.htm");
    must(writeLines(path, {"<p>Sucção</p>"}));

    // The file on disk is "Page.htm", so the name is matched without regard to case, and the
    // desktop gets the path as the disk spells it.
    abrirPaginaWeb(nullptr, program.estado, "PAGE.HTM");
    EXPECT_EQ(program.desktop.opened, QStringList{path});
    // The call also leaves a two-line shortcut in TEMP.URL, with the plain path after "URL=" and
    // no scheme before it.
    EXPECT_EQ(must(readLines(program.path("TEMP.URL"))), (QStringList{"[InternetShortcut]", "URL=" + path}));

    program.desktop.browser = false;
    dialogs.expect("Visualizador", [](QWidget& viewer) {
        EXPECT_EQ(textOf(viewer, "WebBrowser1").trimmed(), "Sucção");
        // A page without a title of its own goes under the program's.
        EXPECT_EQ(viewer.windowTitle(), "Indústrias Varnholt S.A.");
    });
    abrirPaginaWeb(nullptr, program.estado, "PAGE.HTM");

    // A page with a title shows it in the title bar, and the page a link leads to shows its own.
    must(writeLines(path, {"<html><head><title>Ajuda da Sucção</title></head>",
                           "<body><a href=\"outra.htm\">outra</a></body></html>"}));
    must(writeLines(program.folders.dataFile("Outra.htm"), {"<title>Outra Página</title><p>x</p>"}));
    dialogs.expect("Visualizador", [](QWidget& viewer) {
        EXPECT_EQ(viewer.windowTitle(), "Ajuda da Sucção");
        auto* pagina = child<QTextBrowser>(viewer, "WebBrowser1");
        // Emitting the signal stands for a click on the link. The relative "outra.htm" must be
        // found as "Outra.htm", again across case, and the new title must be in place when emit
        // returns.
        emit pagina->anchorClicked(QUrl("outra.htm"));
        EXPECT_EQ(viewer.windowTitle(), "Outra Página");
    });
    abrirPaginaWeb(nullptr, program.estado, "PAGE.HTM");

    // A name that climbs with ".." gets the not-found message, although the first call did write a
    // file called TEMP.URL.
    dialogs.expectMessage("Arquivo não encontrado");
    abrirPaginaWeb(nullptr, program.estado, "../TEMP.URL");
}

TEST(Opener, TheReaderIsOfferedOnlyWhenItIsMissingAndCanBeInstalled)
{
    Program program;
    Dialogs dialogs;
    program.desktop.pdfReader = false;
    // No installer is on disk yet, so no dialog is queued: the call has to return without a
    // question.
    perguntarInstalarAcrobat(nullptr, program.estado);

    QDir(program.folders.pastaDados()).mkpath("Aplicativos");
    const QString installer = program.folders.dataFile("Aplicativos/AdbeRdr812_pt_BR.exe");
    // An empty file is enough, since the offer depends on the installer being there and not on its
    // content.
    must(writeLines(installer, {}));
    dialogs.expectMessage("Deseja instalar?", QMessageBox::Yes);
    dialogs.expect("INSTALAR_ADOBE", [](QWidget& dialog) { click(dialog, "cmdInstalar"); });
    perguntarInstalarAcrobat(nullptr, program.estado);
    // The single entry also shows that the first call, made without an installer, opened nothing.
    EXPECT_EQ(program.desktop.opened, QStringList{installer});
}

TEST(Opener, APdfOffersTheReaderOnceAndOpensInTheDesktopOrTheViewer)
{
    Program program;
    Dialogs dialogs;
    const QString a = program.path("a.pdf");
    const QString b = program.path("b.pdf");
    for (const QString& path : {a, b}) {
        QPdfWriter writer(path);
        // The temporary painter ends with this statement, which finishes the document before
        // abrirPdf needs it.
        QPainter(&writer).drawText(100, 100, "Sucção");
    }
    abrirPdf(nullptr, program.estado, {a, b});
    EXPECT_EQ(program.desktop.opened, (QStringList{a, b}));

    // Without a reader, one question for all, then the program's own viewer for each.
    program.desktop.pdfReader = false;
    // The list still holds the two paths of the first call, which would hide whether the second
    // call added any.
    program.desktop.opened.clear();
    QDir(program.folders.pastaDados()).mkpath("Aplicativos");
    must(writeLines(program.folders.dataFile("Aplicativos/AdbeRdr812_pt_BR.exe"), {}));
    dialogs.expectMessage("Deseja instalar?", QMessageBox::No);
    dialogs.expect("Visualizador", [](QWidget&) {});
    dialogs.expect("Visualizador", [](QWidget&) {});
    abrirPdf(nullptr, program.estado, {a, b});
    // allSeen catches a viewer that never came for the second file, and the empty list shows that
    // neither file also went to the desktop.
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(program.desktop.opened.isEmpty());
}

TEST(Opener, TheReaderAloneStartsOrTheUserIsToldThereIsNone)
{
    struct Caso {
        Idioma idioma;
        // Whether a reader is present, whether starting it succeeds, and whether the installer
        // file exists.
        bool leitor, funciona, instalador;
        QMessageBox::StandardButton resposta; ///< to the offer of the installer
        QString aviso;                        ///< empty: none
        // What the desktop must have recorded, with the installer's path replaced by the word
        // "installer".
        QStringList iniciados;
    };
    const QString pt = "Não foi possível iniciar o leitor de PDF.";
    const QString es = "No fue posible iniciar el lector de PDF.";
    // The notice appears whenever nothing gets started: the reader fails, there is no installer to
    // offer, or the offer is declined. In the last row the answer is Yes, so the installer starts
    // and no notice follows.
    for (const Caso& caso : {
             Caso{Idioma::Portugues, true, true, false, {}, {}, {"pdf reader"}},
             Caso{Idioma::Portugues, true, false, false, {}, pt, {}},
             Caso{Idioma::Portugues, false, true, false, {}, pt, {}},
             Caso{Idioma::Espanhol, false, true, false, {}, es, {}},
             Caso{Idioma::Espanhol, false, true, true, QMessageBox::No, es, {}},
             Caso{Idioma::Portugues, false, true, true, QMessageBox::Yes, {}, {"installer"}},
         }) {
        Program program(caso.idioma);
        program.desktop.pdfReader = caso.leitor;
        program.desktop.works = caso.funciona;
        const QString instalador = program.folders.dataFile("Aplicativos/AdbeRdr812_pt_BR.exe");
        if (caso.instalador) {
            QDir(program.folders.pastaDados()).mkpath("Aplicativos");
            must(writeLines(instalador, {}));
        }
        Dialogs dialogs;
        if (caso.instalador)
            dialogs.expectMessage(caso.idioma == Idioma::Portugues ? "Deseja instalar?" : "Desea instalar?",
                                  caso.resposta);
        if (caso.resposta == QMessageBox::Yes)
            dialogs.expect("INSTALAR_ADOBE", [](QWidget& dialog) { click(dialog, "cmdInstalar"); });
        if (!caso.aviso.isEmpty())
            dialogs.expectMessage(caso.aviso);
        // Without a list of paths the call starts the reader by itself.
        abrirPdf(nullptr, program.estado);
        EXPECT_TRUE(dialogs.allSeen());
        // The installer's path belongs to this row's Program, so it is swapped for a fixed word
        // that the table can name.
        EXPECT_EQ(program.desktop.opened.replaceInStrings(instalador, "installer"), caso.iniciados);
    }
}

TEST(Opener, ThePrinterIsInstalledOnlyAfterItsConverterSucceeded)
{
    Program program(Idioma::Espanhol);
    Dialogs dialogs;
    dialogs.expect("Instalar_PDF_1", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Linha_1"), "Sr. Usuario");
        screenshot(dialog, "instalar_pdf_1");
        // This button leaves the dialog without installing, so nothing may reach the desktop.
        click(dialog, "SSCommand2");
    });
    instalarImpressoraPDF(nullptr, program.estado);
    EXPECT_TRUE(program.desktop.opened.isEmpty());

    // No converter, or one that fails: no word of success, and no printer.
    QDir(program.folders.pastaDados()).mkpath("Aplicativos");
    const QString converter = program.folders.dataFile("Aplicativos/Converter.exe");
    const QString printer = program.folders.dataFile("Aplicativos/CuteWriter.exe");
    // The printer's installer is there from the start, so its absence from the list below can only
    // come from the converter's failure.
    must(writeLines(printer, {}));
    // The first pass has no converter file and the second has one that fails to install. Both must
    // end in the same message.
    for (const bool present : {false, true}) {
        if (present)
            must(writeLines(converter, {}));
        program.desktop.installs = false;
        dialogs.expect("Instalar_PDF_1", [](QWidget& dialog) { click(dialog, "SSCommand1"); });
        dialogs.expectMessage("El conversor no fue instalado");
        instalarImpressoraPDF(nullptr, program.estado);
    }
    // One entry after two passes: the missing converter was not handed over, the failing one was,
    // and the printer was not reached.
    EXPECT_EQ(program.desktop.opened, QStringList{converter});

    program.desktop.installs = true;
    program.desktop.opened.clear();
    dialogs.expect("Instalar_PDF_1", [](QWidget& dialog) { click(dialog, "SSCommand1"); });
    // The second dialog comes only once the converter is installed, and its button starts the
    // printer, hence the order checked below.
    dialogs.expect("Instalar_PDF_2", [](QWidget& dialog) {
        EXPECT_TRUE(textOf(dialog, "Linha_2").startsWith("El conversor fue instalada con éxito."));
        click(dialog, "SSCommand1");
    });
    instalarImpressoraPDF(nullptr, program.estado);
    EXPECT_EQ(program.desktop.opened, (QStringList{converter, printer}));
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(Notices, NoSectorsNamesTheInputsToChange)
{
    Dialogs dialogs;
    dialogs.expect("Mensagem_Nao_Setores", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Informacao"), "Información Importante!");
        EXPECT_EQ(textOf(dialog, "Frase_5"), "Gotero;");
        EXPECT_EQ(textOf(dialog, "Frase_7"), "Espaciamiento entre ruas.");
        screenshot(dialog, "mensagem_nao_setores");
        click(dialog, "SSCommand1");
    });
    showMensagemNaoSetores(nullptr, Idioma::Espanhol);
    EXPECT_TRUE(dialogs.allSeen());
}

} // namespace zirn::test
