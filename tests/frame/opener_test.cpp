#include "base/line_file.h"
#include "frame/notices.h"
#include "frame/opener.h"
#include "support/program.h"
#include "support/user.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zirn::test {

TEST(Opener, APageGoesToTheBrowserOrElseToTheViewer)
{
    Program program;
    Dialogs dialogs;
    const QString path = program.folders.dataFile("Page.htm");
    must(writeLines(path, {"<p>Sucção</p>"}));

    abrirPaginaWeb(nullptr, program.estado, "PAGE.HTM");
    EXPECT_EQ(program.desktop.opened, QStringList{path});
    EXPECT_EQ(must(readLines(program.path("TEMP.URL"))), (QStringList{"[InternetShortcut]", "URL=" + path}));

    program.desktop.browser = false;
    dialogs.expect("Visualizador",
                   [](QWidget& viewer) { EXPECT_EQ(textOf(viewer, "WebBrowser1").trimmed(), "Sucção"); });
    abrirPaginaWeb(nullptr, program.estado, "PAGE.HTM");

    dialogs.expectMessage("Arquivo não encontrado");
    abrirPaginaWeb(nullptr, program.estado, "../TEMP.URL");
}

TEST(Opener, TheReaderIsOfferedOnlyWhenItIsMissingAndCanBeInstalled)
{
    Program program;
    Dialogs dialogs;
    program.desktop.pdfReader = false;
    perguntarInstalarAcrobat(nullptr, program.estado);

    QDir(program.folders.pastaDados()).mkpath("Aplicativos");
    const QString installer = program.folders.dataFile("Aplicativos/AdbeRdr812_pt_BR.exe");
    must(writeLines(installer, {}));
    dialogs.expectMessage("Deseja instalar?", QMessageBox::Yes);
    dialogs.expect("INSTALAR_ADOBE", [](QWidget& dialog) { click(dialog, "cmdInstalar"); });
    perguntarInstalarAcrobat(nullptr, program.estado);
    EXPECT_EQ(program.desktop.opened, QStringList{installer});
}

TEST(Opener, ThePrinterIsInstalledOnlyAfterItsConverterSucceeded)
{
    Program program(Idioma::Espanhol);
    Dialogs dialogs;
    dialogs.expect("Instalar_PDF_1", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Linha_1"), "Sr. Usuario");
        screenshot(dialog, "instalar_pdf_1");
        click(dialog, "SSCommand2");
    });
    instalarImpressoraPDF(nullptr, program.estado);
    EXPECT_TRUE(program.desktop.opened.isEmpty());

    // No converter, or one that fails: no word of success, and no printer.
    QDir(program.folders.pastaDados()).mkpath("Aplicativos");
    const QString converter = program.folders.dataFile("Aplicativos/Converter.exe");
    const QString printer = program.folders.dataFile("Aplicativos/CuteWriter.exe");
    must(writeLines(printer, {}));
    for (const bool present : {false, true}) {
        if (present)
            must(writeLines(converter, {}));
        program.desktop.installs = false;
        dialogs.expect("Instalar_PDF_1", [](QWidget& dialog) { click(dialog, "SSCommand1"); });
        dialogs.expectMessage("El conversor no fue instalado");
        instalarImpressoraPDF(nullptr, program.estado);
    }
    EXPECT_EQ(program.desktop.opened, QStringList{converter});

    program.desktop.installs = true;
    program.desktop.opened.clear();
    dialogs.expect("Instalar_PDF_1", [](QWidget& dialog) { click(dialog, "SSCommand1"); });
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
