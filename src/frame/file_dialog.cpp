#include "frame/file_dialog.h"

#include "frame/estado_programa.h"
#include "frame/look.h"
#include "frame/messages.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QTreeView>

#include <algorithm>

namespace zirn {

namespace {

constexpr Texto pasta{"Pasta", "Carpeta"};
constexpr Texto nomeRecusado{
    "Um nome de arquivo não pode conter nenhum dos caracteres a seguir:\n\\ : * ? \" < > |",
    "Un nombre de archivo no puede contener ninguno de los caracteres siguientes:\n\\ : * ? \" < > |"};
constexpr QStringView letrasRecusadas = u"\\:*?\"<>|";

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
            return pasta(idiomaDoLocale());
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

FileDialog::FileDialog(QWidget* parent, Idioma idioma, const QString& title, const QString& folder,
                       const QString& filter)
    : QFileDialog(parent, title, folder, filter), m_idioma(idioma)
{
    // A desktop's own dialog speaks the desktop's language, and reads the name typed as it likes.
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new ListaNoLocale(this));
    // The size, kind and date stand whole, whatever the locale writes, in a dialog wide enough to show them
    // beside the names; the names take all the room that is left, so that none is cut while room stands
    // empty.
    if (auto* lista = findChild<QTreeView*>("treeView")) {
        QHeaderView* colunas = lista->header();
        colunas->setStretchLastSection(false);
        colunas->setSectionResizeMode(colunaNome, QHeaderView::Stretch);
        for (const int coluna : {colunaTamanho, colunaTipo, colunaData})
            colunas->setSectionResizeMode(coluna, QHeaderView::ResizeToContents);
    }
    resize(std::max(width(), larguraDialogo), height());
}

namespace {

/// The folder where the dialogs of kind `tipo` open: where the last one left off, while it exists.
QString pastaDoTipo(const EstadoPrograma& estado, const QString& tipo)
{
    const QString pasta = estado.pastasDosDialogos.value(tipo);
    return !pasta.isEmpty() && QFileInfo(pasta).isDir() ? pasta : estado.folders.pastaTrabalho();
}

} // namespace

FileDialog::FileDialog(QWidget* parent, EstadoPrograma& estado, const QString& title, const QString& tipo,
                       const QString& filter)
    : FileDialog(parent, estado.idioma, title, pastaDoTipo(estado, tipo), filter)
{
    m_estado = &estado;
    m_tipo = tipo;
}

QString FileDialog::choose()
{
    QString escolhido = exec() == QDialog::Accepted ? selectedFiles().value(0) : QString();
    // Where it left off: the folder of the file chosen, or the one the user turned to before cancelling.
    if (m_estado)
        m_estado->pastasDosDialogos[m_tipo] =
            escolhido.isEmpty() ? directory().absolutePath() : QFileInfo(escolhido).absolutePath();
    return escolhido;
}

void FileDialog::accept()
{
    const auto* nome = findChild<QLineEdit*>("fileNameEdit");
    if (acceptMode() == QFileDialog::AcceptSave && nome &&
        std::ranges::any_of(nome->text(), letraRecusadaEmNome)) {
        showError(this, m_idioma, {nomeRecusado, nome->text()});
        return;
    }
    QFileDialog::accept();
}

bool letraRecusadaEmNome(QChar letra)
{
    return letra.category() == QChar::Other_Control || letrasRecusadas.contains(letra);
}

} // namespace zirn
