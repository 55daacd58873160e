#include "base/file_failure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zirn {

/// A failure that neither the system's error nor the state of the file explains names no cause: the message
/// and the path only. An existing file that could not be removed is not said to be missing.
TEST(FileFailure, AFailureThatNothingExplainsNamesNoCause)
{
    QTemporaryDir root;
    const QString arquivo = root.filePath("relatorio.pdf");
    QFile file(arquivo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const Texto mensagem{"Não foi possível apagar o arquivo.", "No fue posible borrar el archivo."};
    for (const FileAccess acesso : {FileAccess::Read, FileAccess::Write, FileAccess::Remove}) {
        SCOPED_TRACE(static_cast<int>(acesso));
        const Error erro = fileFailure(mensagem, arquivo, acesso, 0);
        EXPECT_FALSE(erro.cause) << erro.text(Idioma::Portugues).toStdString();
        EXPECT_FALSE(erro.remedy);
        EXPECT_EQ(erro.detail, arquivo);
    }
}

} // namespace zirn
