/*
 * Lets the user preview, import and apply a background picture. The list holds the picture names
 * found in the `parede` data folder; its current name drives the preview and the Apply button, and
 * `applySelected` hands that name to the callback, which does the real switch. An import copies a
 * picture into the folder, lists the folder again with the copy selected, and applies it at once.
 */
#include "app/background_chooser.h"

#include "app/texts.h"
#include "base/line_file.h"
#include "frame/file_dialog.h"
#include "frame/messages.h"
#include "frame/picture.h"

#include <QListWidget>

namespace zirn {

namespace {

constexpr Texto areaTrabalho{"Área de Trabalho", "Área de Trabajo"};
constexpr Texto filtro{"Arquivos Pano de Fundo (*.jpg *.bmp *.JPG *.BMP)",
                       "Archivos Pano de Fundo (*.jpg *.bmp *.JPG *.BMP)"};
constexpr Texto tituloCopiar{"Copiar arquivo", "Copiar archivo"};
constexpr Texto naoEhImagem{"O arquivo não é uma imagem JPG ou BMP válida.",
                            "El archivo no es una imagen JPG o BMP válida."};

QStringList patterns()
{
    return {"*.jpg", "*.bmp"};
}

} // namespace

BackgroundChooser::BackgroundChooser(QWidget* parent, EstadoPrograma& estado,
                                     std::function<bool(const QString&)> apply)
    : Dialog("BV_PAPEL", parent), m_estado(estado), m_apply(std::move(apply)), m_files(new QListWidget),
      m_preview(new Picture("Picture1", {320, 240})),
      m_applyButton(button("cmdAplicar", "Aplicar", [this] { applySelected(); }))
{
    m_files->setObjectName("File1");
    connect(m_files, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        m_preview->setFile(pathOf(name));
        m_applyButton->setEnabled(!name.isEmpty() && name != m_estado.papelParede);
    });

    // With no row selected, OK just closes. With one, the dialog stays open when the picture could
    // not be applied.
    const auto applyAndClose = [this] {
        if (!m_files->currentItem() || applySelected())
            accept();
    };
    setLayout(column({heading(areaTrabalho(estado.idioma), "Painel"),
                      label(texts::planoDeFundo(estado.idioma) + ':', "L_Plano"), row({m_files, m_preview}),
                      row({button("SSCommand1", "Procurar...", [this] { import(); }), spare,
                           button("cmdOK", "OK", applyAndClose),
                           button("cmdCancel", "Cancelar", [this] { reject(); }), m_applyButton})}));
    // Comes after the signal is connected, so that selecting the stored name also loads its
    // preview and disables Apply.
    list(estado.papelParede);
}

void BackgroundChooser::list(const QString& selected)
{
    const QStringList names =
        QDir(pathOf({})).entryList(patterns(), QDir::Files, QDir::Name | QDir::IgnoreCase);
    m_files->clear();
    m_files->addItems(names);
    // A name that is not in the folder gives index -1, which leaves no row current.
    m_files->setCurrentRow(static_cast<int>(names.indexOf(selected)));
}

bool BackgroundChooser::applySelected()
{
    if (!m_files->currentItem())
        return false;
    const QString name = m_files->currentItem()->text();
    // A blank preview counts as an invalid picture, and the name does not reach `m_apply`.
    if (m_preview->isBlank()) {
        showError(this, m_estado.idioma, {naoEhImagem, name});
        return false;
    }
    const bool applied = m_apply(name);
    // After a failure the button stays enabled, so that the user can try again.
    m_applyButton->setEnabled(!applied);
    return applied;
}

void BackgroundChooser::import()
{
    const Idioma idioma = m_estado.idioma;
    FileDialog dialog(this, m_estado, "Procurar", "imagem", filtro(idioma));
    dialog.setObjectName("dlgProcurar");
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString source = dialog.choose();
    if (source.isEmpty())
        return;
    const QString name = QFileInfo(source).fileName();
    // The name's ending is not enough: the file must also load as a picture. The match ignores
    // case, so `Foto.JPG` passes.
    if (!QDir::match(patterns(), name) || loadPicture(source).isNull())
        return showError(this, idioma, {naoEhImagem, source});

    // The name must survive the code page of the file that remembers it.
    const QString target = pathOf(decodeLines(encodeLines({name})).first());
    // The question is about the converted name, since that is the file the copy would replace.
    if (QFileInfo::exists(target) &&
        !askYesNo(this, tituloCopiar(idioma), words::substituirArquivo(idioma).arg(target)))
        return;
    if (!succeeded(this, idioma, copyFile(source, target)))
        return;
    // The copy may bear another name than its source, so the list selects the target's name, and
    // `applySelected` works on that row.
    list(QFileInfo(target).fileName());
    applySelected();
}

QString BackgroundChooser::pathOf(const QString& name) const
{
    return m_estado.folders.dataFile("parede/" + name);
}

} // namespace zirn
