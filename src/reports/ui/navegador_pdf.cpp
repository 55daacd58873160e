/*
 * Lets the user walk through drives and folders and open or delete the PDF files found there.
 * m_pasta is the single source for all three lists: mudarPasta() sets it and then refills drives,
 * folders and files from it. Opening and deleting take the selected paths first and refresh the
 * list afterwards, because a refresh drops the selection. If the current folder has disappeared,
 * the refresh itself moves to another one.
 */
#include "reports/ui/navegador_pdf.h"

#include "base/file_failure.h"
#include "frame/messages.h"
#include "frame/opener.h"
#include "frame/texts.h"
#include "frame/widgets.h"
#include "reports/ui/texts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QListWidget>
#include <QStorageInfo>

#include <cerrno>

namespace zirn {

namespace {

// Each folder row keeps its full path under this role, since its label is only an indented name.
constexpr int caminhoRole = Qt::UserRole;

// The path is cleaned so that it can be compared with the entries of the drive list; a folder on
// no valid volume counts as lying under the system root.
QString raizDe(const QString& pasta)
{
    const QStorageInfo volume(pasta);
    return volume.isValid() ? QDir::cleanPath(volume.rootPath()) : QDir::rootPath();
}

} // namespace

// An empty path stands for the home folder, and the result is absolute, so m_pasta does not depend
// on the process's current directory.
QString pastaExistente(const QString& pasta)
{
    QDir dir(QDir::cleanPath(pasta.isEmpty() ? QDir::homePath() : pasta));
    while (!dir.exists())
        if (!dir.cdUp())
            return QDir::homePath();
    return dir.absolutePath();
}

NavegadorPdf::NavegadorPdf(EstadoPrograma& estado, const QString& pasta, const Texto& abrir, QWidget* parent)
    : QGroupBox(texts::quadroImpressao(estado.idioma), parent), m_estado(estado),
      m_pasta(pastaExistente(pasta)), m_drives(new QComboBox), m_pastas(new QListWidget),
      m_arquivos(new QListWidget)
{
    const Idioma idioma = estado.idioma;
    setObjectName("QI");
    m_drives->setObjectName("Drive1");
    fitToContent(m_drives);
    m_pastas->setObjectName("Dir1");
    m_arquivos->setObjectName("File1");
    m_arquivos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_arquivos->setMinimumWidth(180);
    m_pastas->setMinimumWidth(180);

    auto* grade = new QGridLayout;
    grade->addWidget(m_drives, 0, 0);
    grade->addWidget(m_pastas, 1, 0);
    // The file list spans both rows, beside the drives and the folders; the buttons go below,
    // across both columns.
    grade->addWidget(m_arquivos, 0, 1, 2, 1);
    QPushButton* abrirArquivos = button("Command1", abrir(idioma), [this] { abrirSelecionados(); });
    QPushButton* excluirArquivos =
        button("Command7", texts::excluir(idioma), [this] { excluirSelecionados(); });
    auto* botoes = panel(row({abrirArquivos, excluirArquivos,
                              button("Command6", texts::atualizarLista(idioma), [this] { atualizar(); })}),
                         "SSPanel3");
    // Opening and deleting act on the selected files: greyed while there is none, rather than doing nothing.
    const auto seguirSelecao = [this, abrirArquivos, excluirArquivos] {
        const bool algum = !m_arquivos->selectedItems().isEmpty();
        abrirArquivos->setEnabled(algum);
        excluirArquivos->setEnabled(algum);
    };
    connect(m_arquivos, &QListWidget::itemSelectionChanged, this, seguirSelecao);
    // No selection signal has come yet, so the buttons are greyed by hand at the start.
    seguirSelecao();
    grade->addWidget(botoes, 2, 0, 1, 2);
    setLayout(grade);

    // This signal comes only from a choice by the user. Setting the index in preencherDrives()
    // does not raise it, so refilling the list does not change folder again.
    connect(m_drives, &QComboBox::activated, this,
            [this](int index) { mudarPasta(m_drives->itemData(index).toString()); });
    // The path is taken out as a text of its own before mudarPasta() clears the list and destroys
    // the item.
    connect(m_pastas, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { mudarPasta(item->data(caminhoRole).toString()); });
    connect(m_arquivos, &QListWidget::itemActivated, this, [this] { abrirSelecionados(); });

    preencherDrives();
    preencherPastas();
    atualizar();
}

void NavegadorPdf::preencherDrives()
{
    m_drives->clear();
    // Root and home are offered first; a mounted volume joins them only if it is ready and not
    // listed yet.
    QStringList raizes{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !raizes.contains(volume.rootPath()))
            raizes << volume.rootPath();
    for (const QString& raiz : raizes)
        m_drives->addItem(QDir::toNativeSeparators(raiz), raiz);
    const QString raiz = m_pasta.startsWith(QDir::homePath()) ? QDir::homePath() : raizDe(m_pasta);
    // findData() gives -1 for a root that is not listed; the selection then falls on the first
    // entry, the system root.
    m_drives->setCurrentIndex(std::max(0, m_drives->findData(raiz)));
}

void NavegadorPdf::preencherPastas()
{
    m_pastas->clear();
    // The folders from the root down to the current one, then those inside it, indented as a tree.
    QStringList acima;
    // Climbs from the current folder and prepends each step, so the root ends up first. For
    // /srv/docs the rows are "/", "srv" and "docs", indented by 0, 2 and 4 blanks, and the
    // subfolders follow with 6.
    for (QDir dir(m_pasta);;) {
        acima.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int nivel = 0;
    for (const QString& caminho : acima) {
        // The root has no name of its own, so its path is shown instead.
        const QString nome = QDir(caminho).dirName();
        auto* item = new QListWidgetItem(QString(nivel * 2, ' ') + (nome.isEmpty() ? caminho : nome));
        item->setData(caminhoRole, caminho);
        m_pastas->addItem(item);
        ++nivel;
    }
    // Must come before the subfolders are added: at this point the last row is the current folder.
    m_pastas->setCurrentRow(m_pastas->count() - 1);
    const QDir atual(m_pasta);
    for (const QString& nome :
         atual.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(nivel * 2, ' ') + nome);
        item->setData(caminhoRole, atual.filePath(nome));
        m_pastas->addItem(item);
    }
}

// A missing folder is reported, but the browser still moves, to the folder that pastaExistente()
// gives. m_pasta has to be set before the three lists are refilled, as they all read it.
void NavegadorPdf::mudarPasta(const QString& pasta)
{
    if (!QDir(pasta).exists())
        showError(this, m_estado.idioma, {texts::pastaAusente, pasta});
    m_pasta = pastaExistente(pasta);
    preencherDrives();
    preencherPastas();
    atualizar();
}

void NavegadorPdf::atualizar()
{
    // mudarPasta() calls this method again once m_pasta has been replaced, and that inner call
    // lists the files, so nothing is left to do here.
    if (!QDir(m_pasta).exists())
        return mudarPasta(m_pasta);
    m_arquivos->clear();
    // The items hold bare names, which selecionados() joins to m_pasta. The filter ignores case,
    // so "A.PDF" is listed too.
    for (const QString& nome : QDir(m_pasta, "*.pdf", QDir::Name | QDir::IgnoreCase, QDir::Files).entryList())
        m_arquivos->addItem(nome);
}

QStringList NavegadorPdf::selecionados() const
{
    QStringList caminhos;
    for (int i = 0; i < m_arquivos->count(); ++i)
        if (m_arquivos->item(i)->isSelected())
            caminhos << QDir(m_pasta).filePath(m_arquivos->item(i)->text());
    return caminhos;
}

void NavegadorPdf::abrirSelecionados()
{
    // The paths are gathered before the refresh, which clears the selection and may even change
    // m_pasta.
    const QStringList caminhos = selecionados();
    atualizar();
    if (!caminhos.isEmpty())
        abrirPdf(this, m_estado, caminhos);
}

void NavegadorPdf::excluirSelecionados()
{
    const QStringList caminhos = selecionados();
    atualizar();
    if (caminhos.isEmpty())
        return;
    const Idioma idioma = m_estado.idioma;
    // A single file is named in full in the question; for several, only their number is given.
    const QString pergunta = caminhos.size() == 1
                                 ? texts::excluirUm(idioma).arg(QDir::toNativeSeparators(caminhos[0]))
                                 : texts::excluirVarios(idioma).arg(caminhos.size());
    if (!askYesNo(this, texts::confirmarExclusao(idioma), pergunta))
        return;
    for (const QString& caminho : caminhos) {
        // Cleared before each removal, so that a failure is not explained by an error code left
        // over from an earlier call.
        errno = 0;
        if (!QFile::remove(caminho))
            showError(this, idioma, fileFailure(texts::naoExcluido, caminho, FileAccess::Remove, errno));
    }
    // Lists again after the loop, which goes on past a file that could not be removed; such a file
    // stays in view.
    atualizar();
}

} // namespace zirn
