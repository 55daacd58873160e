/*
 * Reads the maker's optional overrides over the built-in defaults, and redirects the toolkit's own
 * settings.
 */
#include "platform/settings.h"

#include "base/numbers.h"

#include <QSettings>

namespace zirn {

Settings Settings::load(const Folders& folders)
{
    const QSettings file(folders.workingFile("Varnholt.ini"), QSettings::IniFormat);
    Settings settings;
    settings.codigoServico = file.value("CodigoServico", settings.codigoServico).toString();
    settings.enderecoWeb = file.value("EnderecoWeb", settings.enderecoWeb).toString();
    // Zero and negative divisors are ignored, leaving the default of 1.
    if (const double divisor = parseNumber(file.value("DivisorCodigo").toString()); divisor > 0)
        settings.divisorCodigo = divisor;
    return settings;
}

void keepToolkitSettingsIn(const Folders& folders)
{
    // setPath does not affect QSettings objects that already exist, so call this before any are
    // created.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folders.pastaTrabalho());
}

} // namespace zirn
