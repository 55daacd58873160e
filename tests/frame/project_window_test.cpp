#include "base/line_file.h"
#include "frame/project_window.h"
#include "support/program.h"
#include "support/user.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zirn::test {

namespace {

/// A design of bare lines, which writes them as it holds them.
class Linhas : public ProjectWindow {
public:
    explicit Linhas(EstadoPrograma& estado) : ProjectWindow("Linhas", estado, same("Linhas"), {"sp5", "se5"})
    {
        markSaved();
    }

    QStringList linhas;

    using ProjectWindow::hasUnsavedChanges;
    using ProjectWindow::openProject;

private:
    QStringList projectLines() const override { return linhas; }
    Result<bool> loadProject(const QStringList& lidas) override
    {
        startOver();
        linhas = lidas;
        return true;
    }
    void resetProject() override { linhas.clear(); }
    void printReport() override {}
};

} // namespace

/// The file is taken as its reader takes it: blanks around a value and blank lines at its end, however many,
/// say nothing. A design that comes to the file's lines without them holds no change.
TEST(ProjectWindow, TheBlanksAndBlankLinesAtAFilesEndSayNothing)
{
    const QStringList projeto{"1.5", "Lavras", "7"};
    const QStringList finais[]{{""}, {"", "  ", ""}, {"\t", "", "", " "}};
    for (const QStringList& final : finais) {
        SCOPED_TRACE(final.join('|').toStdString());
        Program program;
        QTemporaryDir root;
        const QString arquivo = root.filePath("a.sp5");
        QStringList escritas = projeto;
        escritas[1] = "  Lavras ";
        ASSERT_TRUE(writeLines(arquivo, escritas + final));
        Dialogs dialogs;
        Linhas janela(program.estado);
        dialogs.expectFile(arquivo);
        janela.openProject();
        ASSERT_TRUE(dialogs.allSeen());
        ASSERT_EQ(janela.linhas, escritas + final);
        EXPECT_FALSE(janela.hasUnsavedChanges());
        janela.linhas = projeto;
        EXPECT_FALSE(janela.hasUnsavedChanges());
        janela.linhas[2] = "8";
        EXPECT_TRUE(janela.hasUnsavedChanges());
    }
}

} // namespace zirn::test
