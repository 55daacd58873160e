#pragma once

#include "frame/estado_programa.h"
#include "reports/relatorio_gotejo.h"

class QWidget;

namespace zirn {

/// The print dialog of the drip project report; `fotos` are the picture files of its one or two pumps.
void mostrarDialogoGotejo(QWidget* parent, EstadoPrograma& estado, RelatorioGotejo relatorio,
                          const QStringList& fotos);

} // namespace zirn
