#pragma once

#include "platform/printers.h"

namespace zirn {

/// Makes the PDF printer the default before a print job. It is the installed printer whose name,
/// upper-cased, is exactly `Printers::pdfPrinter`; false, and the default kept, when there is none.
bool usarImpressoraPdf(Printers& printers);

} // namespace zirn
