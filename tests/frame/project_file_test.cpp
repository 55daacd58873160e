#include "base/line_file.h"
#include "frame/project_file.h"
#include "support/program.h"
#include "support/user.h"

#include <gtest/gtest.h>

namespace zirn::test {

struct ProjectFileTest : ::testing::Test {
    QTemporaryDir root;
    Program program{Idioma::Espanhol};
    ProjectFile file{nullptr, program.estado, {"sp5", "se5"}};
    Dialogs dialogs;
};

TEST_F(ProjectFileTest, SavingAdoptsThePathAndAsksBeforeOverwriting)
{
    const QString path = root.filePath("a.se5");
    dialogs.expectFile(path);
    EXPECT_TRUE(file.save({"1"}));
    EXPECT_EQ(file.name(), path);

    dialogs.expectFile(path);
    dialogs.expectMessage("El archivo  " + path + "  já existe.", QMessageBox::No);
    EXPECT_FALSE(file.save({"2"}));
    EXPECT_EQ(must(readLines(path)), QStringList{"1"});
}

TEST_F(ProjectFileTest, WorkIsKeptWhenTheSaveFailsOrIsCancelled)
{
    const auto save = [this] { return file.save({"1"}); };
    dialogs.expectMessage("(Archivo_Nuevo.se5) ?", QMessageBox::Yes);
    dialogs.expectFile({});
    EXPECT_FALSE(file.askToSave(false, save));

    dialogs.expectMessage("Desea salvar", QMessageBox::Yes);
    dialogs.expectFile("/proc/a.se5");
    dialogs.expectMessage("No fue posible grabar");
    EXPECT_FALSE(file.askToSave(true, save));
    EXPECT_FALSE(file.hasPath());
}

/// A text that the window shows with a letter the file cannot hold (a catalogue row's, say) is not written
/// as another: the save writes nothing, keeps the old file and says which text.
TEST_F(ProjectFileTest, AProjectThatTheFileCannotHoldIsNotWritten)
{
    const QString path = root.filePath("a.se5");
    dialogs.expectFile(path);
    ASSERT_TRUE(file.save({"1"}));
    dialogs.expectMessage("Un texto del proyecto tiene letras que el archivo no guarda, y nada fue grabado.");
    EXPECT_FALSE(file.save({"2", "Modelo \"X\", Ωμέγα çãõ"}));
    EXPECT_EQ(must(readLines(path)), QStringList{"1"});
    EXPECT_EQ(file.name(), path);
    // A letter with its accent after it, as a catalogue row may hold it, is the letter the file holds.
    dialogs.expectFile(path);
    dialogs.expectMessage("já existe", QMessageBox::Yes);
    ASSERT_TRUE(file.save({"3", u"Sa\u0303o Jose\u0301"_qs}));
    EXPECT_EQ(must(readLines(path)), (QStringList{"3", "São José"}));
}

} // namespace zirn::test
