#pragma once

#include "catalogue/catalogo.h"
#include "catalogue/tecnico.h"
#include "platform/desktop.h"
#include "platform/printers.h"
#include "platform/settings.h"

namespace zirn {

/// All that the windows share. The application owns it and hands it to each window by reference; a
/// design's own inputs, units and results never live here.
struct EstadoPrograma {
    const Folders folders;
    Database database;
    const Catalogo catalogo;
    Desktop& desktop;

    Settings settings;
    Printers printers;
    Idioma idioma = Idioma::Portugues;
    Tecnico tecnico;
    QString codigoServico;
    QString papelParede;     ///< file name in "parede"
    QString pastaRelatorios; ///< where the print dialogs last looked
    /// Where the file dialogs of each kind of file last left off during the run (`FileDialog`).
    QHash<QString, QString> pastasDosDialogos;

    bool modoServico() const { return !codigoServico.isEmpty() && codigoServico == settings.codigoServico; }

    /// A file of the folder of general pages and pictures.
    QString generalFile(const QString& name) const { return folders.dataFile("0GERAL/" + name); }

    /// The chosen background picture, or the standard one when that is gone.
    QString backgroundFile() const
    {
        const QString chosen = folders.dataFile("parede/" + papelParede);
        return isReadableFile(chosen) ? chosen : generalFile("Painel1.jpg");
    }
};

} // namespace zirn
