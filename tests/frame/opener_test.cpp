#include "base/line_file.h"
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

} // namespace zirn::test
