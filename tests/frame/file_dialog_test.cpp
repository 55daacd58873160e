#include "frame/file_dialog.h"
#include "frame/look.h"
#include "support/user.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyleOptionViewItem>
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
        QString data, tamanho, pasta;
    };
    // Not the system's "29 Dec 2026 14:05:00" and "1.95 KiB".
    ASSERT_TRUE(QDir(pasta.path()).mkdir("obras"));
    for (const Caso& caso : {Caso{Idioma::Portugues, "29/12/2026 14:05", "1,95 KiB", "Pasta"},
                             Caso{Idioma::Espanhol, "29/12/26 14:05", "1,95 KiB", "Carpeta"}}) {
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
        EXPECT_EQ(linhaDe(dialog, "obras").value(2), caso.pasta);
        // The date and the kind stand whole in their columns.
        auto* lista = dialog.findChild<QTreeView*>("treeView");
        const QModelIndex pasta = lista->rootIndex();
        for (int linha = 0; linha < lista->model()->rowCount(pasta); ++linha)
            for (const int coluna : {1, 2, 3}) {
                const QModelIndex celula = lista->model()->index(linha, coluna, pasta);
                QStyleOptionViewItem opcao;
                opcao.initFrom(lista);
                EXPECT_GE(lista->header()->sectionSize(coluna),
                          lista->itemDelegateForIndex(celula)->sizeHint(opcao, celula).width())
                    << celula.data().toString().toStdString();
            }
    }
    applyStockLanguage(Idioma::Portugues);
}

} // namespace zirn
