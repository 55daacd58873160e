#pragma once

#include "frame/estado_programa.h"
#include "reports/page.h"

class QWidget;

namespace zirn {

/// The program's PDF printer: makes it the default, asks where to save, and writes the whole file or
/// none. The user is told of every failure. The path written, or empty when nothing was.
QString imprimirPdf(QWidget* parent, EstadoPrograma& estado, const Document& document, const QString& pasta,
                    const QString& nome);

/// The printer switch alone: whether printing may go on. A missing PDF printer is asked about, and on
/// Yes offered for installation.
bool prepararImpressoraPdf(QWidget* parent, EstadoPrograma& estado);

} // namespace zirn
