/*
 * Builds file dialogs over temporary folders and checks the detail list as drawn: its texts per
 * language, then its column widths. Both tests first go through linhaDe, which waits until the
 * folder has been read, so that nothing is measured on an empty list. The stock language and the
 * columns that the toolkit remembers outlive a dialog, so the order in which dialogs are made and
 * destroyed matters here.
 */
#include "frame/file_dialog.h"
#include "frame/look.h"
#include "support/user.h"

#include <QApplication>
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
    // Filled only in the pass that finds the row, so polling again never doubles the cells. If the
    // wait runs out, the list stays empty and the callers' checks on its size or value fail.
    QStringList textos;
    (void)QTest::qWaitFor([&] {
        // Model and root are asked for again at each poll, as the folder is read while events run
        // and the rows come later.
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
    // The 2000 bytes must reach the disk before the time is set: left in the buffer, they would be
    // written by close() and move the modification time to now.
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
    // 2000 / 1024 = 1.953, shown with a decimal comma as 1,95. The year has four digits in
    // Portuguese and two in Spanish.
    for (const Caso& caso : {Caso{Idioma::Portugues, "29/12/2026 14:05", "1,95 KiB", "Pasta"},
                             Caso{Idioma::Espanhol, "29/12/26 14:05", "1,95 KiB", "Carpeta"}}) {
        applyStockLanguage(caso.idioma);
        FileDialog dialog(nullptr, caso.idioma, "Abrir", pasta.path(), {});
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        const QStringList linha = linhaDe(dialog, "projeto.ip5");
        ASSERT_EQ(linha.size(), 4) << linha.join(" | ").toStdString();
        test::screenshot(dialog, caso.idioma == Idioma::Portugues ? "arquivos_pt" : "arquivos_es");
        EXPECT_EQ(linha[1], caso.tamanho);
        EXPECT_EQ(linha[3], caso.data);
        // value(2) gives an empty text for a missing row, so the check fails without indexing past
        // the end.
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
    // The loop ends in Spanish; this puts Portuguese back for tests run later in the same process.
    applyStockLanguage(Idioma::Portugues);
}

TEST(FileDialog, TheNamesTakeTheRoomThatTheSizeKindAndDateLeave)
{
    QTemporaryDir pasta;
    const QString longo = "sel0_pt_metros_vazao.new_saved.sp5";
    QFile arquivo(pasta.filePath(longo));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    {
        // The toolkit remembers the columns of the last dialog, here narrow names, for the next one.
        QFileDialog anterior(nullptr, "Abrir", pasta.path());
        anterior.setOption(QFileDialog::DontUseNativeDialog);
        anterior.setViewMode(QFileDialog::Detail);
        anterior.show();
        QHeaderView* colunas = anterior.findChild<QTreeView*>("treeView")->header();
        colunas->setSectionResizeMode(0, QHeaderView::Interactive);
        colunas->resizeSection(0, 120);
    }
    for (const int largura : {860, 1400}) {
        FileDialog dialog(nullptr, Idioma::Portugues, "Abrir", pasta.path(), {});
        dialog.setViewMode(QFileDialog::Detail);
        dialog.resize(largura, 500);
        dialog.show();
        ASSERT_EQ(linhaDe(dialog, longo).size(), 4);
        QApplication::processEvents();
        test::screenshot(dialog, QString("arquivos_%1").arg(largura));
        auto* lista = dialog.findChild<QTreeView*>("treeView");
        const QHeaderView* colunas = lista->header();
        const auto largo = [&](int coluna) {
            // Row 0 is the long name, the folder's one entry.
            const QModelIndex celula = lista->model()->index(0, coluna, lista->rootIndex());
            QStyleOptionViewItem opcao;
            opcao.initFrom(lista);
            return lista->itemDelegateForIndex(celula)->sizeHint(opcao, celula).width();
        };
        EXPECT_GE(colunas->sectionSize(0), largo(0)) << largura << ": the name stands whole";
        constexpr int folga = 24; // px beside the date's text
        // The wider of text and title sets the limit: a 110 px date under a 90 px title allows 134
        // px.
        EXPECT_LE(colunas->sectionSize(3), std::max(largo(3), colunas->sectionSizeHint(3)) + folga)
            << largura;
        // The columns fill the view exactly, with neither an empty strip nor sideways scrolling.
        EXPECT_EQ(colunas->length(), lista->viewport()->width()) << largura;
    }
}

} // namespace zirn
