#include "frame/file_dialog.h"

#include "base/texto.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include <algorithm>

namespace zirn {

namespace {

constexpr Texto pasta{"Pasta", "Carpeta"};

constexpr int colunaNome = 0;
constexpr int colunaTamanho = 1;
constexpr int colunaTipo = 2;
constexpr int colunaData = 3;
constexpr int larguraDialogo = 860; ///< px: the names, and the longest kind and date of either language

/// The file list as the toolkit fills it, but for the sizes and dates, which it writes in the locale in
/// force when it is drawn.
class ListaNoLocale final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !arquivos || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex fonte = mapToSource(index);
        if (index.column() == colunaData)
            return QLocale().toString(arquivos->lastModified(fonte), QLocale::ShortFormat);
        if (index.column() == colunaTamanho && !arquivos->isDir(fonte))
            return QLocale().formattedDataSize(arquivos->size(fonte));
        // The toolkit's translations leave this one word in English.
        if (index.column() == colunaTipo && arquivos->isDir(fonte))
            return pasta(QLocale().language() == QLocale::Spanish ? Idioma::Espanhol : Idioma::Portugues);
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void localizeFileDialog(QFileDialog& dialog)
{
    // A desktop's own dialog speaks the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ListaNoLocale(&dialog));
    // The size, kind and date stand whole, whatever the locale writes, in a dialog wide enough to show them
    // beside the names; the names take all the room that is left, so that none is cut while room stands
    // empty.
    if (auto* lista = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView* colunas = lista->header();
        colunas->setStretchLastSection(false);
        colunas->setSectionResizeMode(colunaNome, QHeaderView::Stretch);
        for (const int coluna : {colunaTamanho, colunaTipo, colunaData})
            colunas->setSectionResizeMode(coluna, QHeaderView::ResizeToContents);
    }
    dialog.resize(std::max(dialog.width(), larguraDialogo), dialog.height());
}

} // namespace zirn
