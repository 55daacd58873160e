#pragma once

#include "platform/folders.h"

// The three one-line files of the working folder: language, background and service code.

namespace zirn {

/// Creates the file, with Portuguese, when it is missing.
Result<Idioma> lerIdioma(const Folders& folders);

/// The name of a picture in "parede". When the file names none, it is repaired to the default.
QString garantirPapelParede(const Folders& folders);
Status gravarPapelParede(const Folders& folders, const QString& name);

/// Empty, and so the service mode off, when there is nothing to read.
QString lerCodigoServico(const Folders& folders);
Status gravarCodigoServico(const Folders& folders, const QString& codigo);

} // namespace zirn
