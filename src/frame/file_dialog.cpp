#include "frame/file_dialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace zirn {

namespace {

constexpr int colunaTamanho = 1;
constexpr int colunaData = 3;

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
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void localizeFileDialog(QFileDialog& dialog)
{
    // A desktop's own dialog speaks the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ListaNoLocale(&dialog));
}

} // namespace zirn
