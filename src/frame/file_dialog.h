#pragma once

#include "base/texto.h"

#include <QFileDialog>

namespace zirn {

struct EstadoPrograma;

/// The program's file dialog, whatever the desktop offers: its texts follow the program's language, its file
/// list writes dates and sizes in the program's locale, where the toolkit's list would write them in the
/// system's, and a save takes the name as it is typed or refuses it, where the toolkit would read a name
/// with quotes as a list of other names.
class FileDialog final : public QFileDialog {
public:
    FileDialog(QWidget* parent, Idioma idioma, const QString& title, const QString& folder,
               const QString& filter);
    /// A dialog for files of kind `tipo` (a project's extension, pictures): it opens where the last dialog
    /// of that kind left off during the run, the working folder the first time (or when that folder is
    /// gone), and `choose` keeps where it leaves off.
    FileDialog(QWidget* parent, EstadoPrograma& estado, const QString& title, const QString& tipo,
               const QString& filter);

    /// Shows the dialog; the file chosen, or nothing when it was cancelled.
    QString choose();

protected:
    /// A save whose typed name holds a letter that `letraRecusadaEmNome` refuses says so, and the dialog
    /// stays open with the name, for the user to mend it.
    void accept() override;

private:
    Idioma m_idioma;
    EstadoPrograma* m_estado = nullptr;
    QString m_tipo;
};

/// Whether a file name may not hold `letra` on some file system: a control character, or one of
/// \ : * ? " < > | (a quote the dialog would read as the bounds of several names). A folder's bar parts
/// names and is none of them.
bool letraRecusadaEmNome(QChar letra);

} // namespace zirn
