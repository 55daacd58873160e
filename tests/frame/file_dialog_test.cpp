#include "frame/file_dialog.h"
#include "frame/look.h"
#include "support/user.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace zirn {

namespace {

/// The texts of the row of `name` in the detail list of `dialog`, once it has read its folder.
QStringList linhaDe(QFileDialog& dialog, const QString& name)
{
    auto* lista = dialog.findChild<QTreeView*>("treeView");
    if (!lista)
        return {};
    QStringList textos;
    (void)QTest::qWaitFor([&] {
        const QAbstractItemModel* model = lista->model();
        const QModelIndex pasta = lista->rootIndex();
        for (int linha = 0; linha < model->rowCount(pasta); ++linha)
            if (model->index(linha, 0, pasta).data().toString() == name) {
                for (int coluna = 0; coluna < model->columnCount(pasta); ++coluna)
                    textos << model->index(linha, coluna, pasta).data().toString();
                return true;
            }
        return false;
    });
    return textos;
}

} // namespace

TEST(FileDialog, ListsDatesAndSizesInTheProgramsLocale)
{
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath("projeto.ip5"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QByteArray(2000, 'x'));
    arquivo.flush();
    ASSERT_TRUE(
        arquivo.setFileTime(QDateTime(QDate(2026, 12, 29), QTime(14, 5)), QFileDevice::FileModificationTime));
    arquivo.close();

    struct Caso {
        Idioma idioma;
        QString data, tamanho;
    };
    // Not the system's "29 Dec 2026 14:05:00" and "1.95 KiB".
    for (const Caso& caso : {Caso{Idioma::Portugues, "29/12/2026 14:05", "1,95 KiB"},
                             Caso{Idioma::Espanhol, "29/12/26 14:05", "1,95 KiB"}}) {
        applyStockLanguage(caso.idioma);
        QFileDialog dialog(nullptr, "Abrir", pasta.path());
        localizeFileDialog(dialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        const QStringList linha = linhaDe(dialog, "projeto.ip5");
        ASSERT_EQ(linha.size(), 4) << linha.join(" | ").toStdString();
        test::screenshot(dialog, caso.idioma == Idioma::Portugues ? "arquivos_pt" : "arquivos_es");
        EXPECT_EQ(linha[1], caso.tamanho);
        EXPECT_EQ(linha[3], caso.data);
    }
    applyStockLanguage(Idioma::Portugues);
}

} // namespace zirn
