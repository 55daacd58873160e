#pragma once

#include "platform/folders.h"

namespace zirn {

/// What the maker may change without a new build: the optional "Varnholt.ini" of the working folder.
struct Settings {
    /// The code that turns the service mode on, and the divisor of the code that the factory dictates.
    QString codigoServico = "8162";
    double divisorCodigo = 1;
    QString enderecoWeb = "https://www.varnholt.example/";

    static Settings load(const Folders& folders);
};

/// The toolkit keeps state of its own among the user's settings (the file dialogs' last folder, history and
/// columns, in "QtProject.conf"): from here on it keeps them in the working folder, with the program's other
/// files, and writes nothing to the user's configuration folder.
void keepToolkitSettingsIn(const Folders& folders);

} // namespace zirn
