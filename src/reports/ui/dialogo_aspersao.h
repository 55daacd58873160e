#pragma once

#include "frame/estado_programa.h"
#include "reports/relatorio_aspersao.h"

class QWidget;

namespace zirn {

/// The print dialog of the sprinkler project report; `fotos` are the picture files of its one or two pumps.
void mostrarDialogoAspersao(QWidget* parent, EstadoPrograma& estado, RelatorioAspersao relatorio,
                            const QStringList& fotos);

} // namespace zirn
