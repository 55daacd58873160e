/*
 * Ties a window's project to its file: asks for a path, moves the lines between window and disk,
 * and reports what fails. `save` and `open` both get their path from `choose`, where an empty one
 * means cancelled, and replace `m_path` only as their last step. Until then `name` goes on giving
 * the earlier file, which the dialogs and the question in `askToSave` show.
 */
#include "frame/project_file.h"

#include "base/line_file.h"
#include "frame/estado_programa.h"
#include "frame/file_dialog.h"
#include "frame/messages.h"
#include "frame/text_field.h"
#include "frame/texts.h"

#include <QFileInfo>

namespace zirn {

namespace {

constexpr Texto arquivoNovo{"Arquivo_Novo.", "Archivo_Nuevo."};
constexpr Texto txtSalvarArquivo{"Salvar Arquivo", "Salvar Archivo"};
constexpr Texto txtAbrirArquivo{"Abrir Arquivo", "Abrir Archivo"};
constexpr Texto filtro = same("Arquivo Texto (*.%1)");
constexpr Texto tituloSubstituir{"Salvar arquivo", "Salvar archivo"};
constexpr Texto tituloSalvar = same("Salvar");
constexpr Texto desejaSalvar{"Deseja salvar o cálculo corrente (%1) ?",
                             "Desea salvar el cálculo corriente (%1) ?"};

} // namespace

ProjectFile::ProjectFile(QWidget* window, EstadoPrograma& estado, Texto extension)
    : m_window(window), m_estado(estado), m_idioma(estado.idioma), m_extension(extension)
{
}

QString ProjectFile::name() const
{
    // `arquivoNovo` ends in the dot, which is why the extension must come without one.
    return hasPath() ? m_path : arquivoNovo(m_idioma) + m_extension(m_idioma);
}

bool ProjectFile::save(const QStringList& lines)
{
    // Before the dialog: nothing is asked for a save that cannot be done.
    for (const QString& line : lines)
        if (const QString fora = foraDoArquivo(line); !fora.isEmpty())
            return succeeded(m_window, m_idioma,
                             Status(Error{textoForaDoArquivo, QString("\"%1\": %2").arg(line, fora)}));
    const QString path = choose(true);
    if (path.isEmpty())
        return false;
    // This question stands in for the file dialog's own, which `choose` turns off; without it a
    // file would be replaced unasked.
    if (QFileInfo::exists(path) &&
        !askYesNo(m_window, tituloSubstituir(m_idioma), words::substituirArquivo(m_idioma).arg(path)))
        return false;
    if (!succeeded(m_window, m_idioma, writeLines(path, lines)))
        return false;
    m_path = path;
    return true;
}

bool ProjectFile::open(const std::function<Result<bool>(const QStringList&)>& load)
{
    const QString path = choose(false);
    if (path.isEmpty())
        return false;
    const Result<QStringList> lines = readLines(path);
    // `load` runs only on lines that were read, and its false, the user's own refusal, keeps the
    // old path just as a fault does.
    if (!succeeded(m_window, m_idioma, lines) || !valueOrReport(m_window, m_idioma, load(*lines)))
        return false;
    m_path = path;
    return true;
}

bool ProjectFile::askToSave(bool offerCancel, const std::function<bool()>& saveProject)
{
    const QString title = tituloSalvar(m_idioma);
    const QString question = desejaSalvar(m_idioma).arg(name());
    const Answer answer = offerCancel ? askYesNoCancel(m_window, title, question)
                                      : askYesNoOrBackOut(m_window, title, question);
    // Backing out and a failed or cancelled save both give false, so the work is not dropped.
    return answer == Answer::No || (answer == Answer::Yes && saveProject());
}

QString ProjectFile::choose(bool forSaving)
{
    FileDialog dialog(m_window, m_estado, (forSaving ? txtSalvarArquivo : txtAbrirArquivo)(m_idioma),
                      QString::fromUtf8(m_extension.pt), filtro(m_idioma).arg(m_extension(m_idioma)));
    dialog.setObjectName("cmdDialog1");
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The project's name, in the folder where the last dialog of its kind left off.
    if (forSaving || hasPath())
        dialog.selectFile(QFileInfo(name()).fileName());
    return dialog.choose();
}

} // namespace zirn
