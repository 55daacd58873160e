/*
 * Makes the first installed printer whose upper-cased name matches the default, returning that
 * call's result.
 */
#include "reports/impressora_pdf.h"

namespace zirn {

bool usarImpressoraPdf(Printers& printers)
{
    for (const QString& name : printers.installed())
        if (name.toUpper() == QString(Printers::pdfPrinter))
            return printers.definirImpressoraPadrao(name);
    return false;
}

} // namespace zirn
