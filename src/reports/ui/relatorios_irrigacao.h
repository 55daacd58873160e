#pragma once

#include "frame/estado_programa.h"
#include "reports/relatorio_aspersao.h"
#include "reports/relatorio_gotejo.h"

class QWidget;

// The print dialogs of the two irrigation project reports; `fotos` are the picture files of the report's one
// or two pumps.

namespace zirn {

void mostrarDialogoAspersao(QWidget* parent, EstadoPrograma& estado, RelatorioAspersao relatorio,
                            const QStringList& fotos);

void mostrarDialogoGotejo(QWidget* parent, EstadoPrograma& estado, RelatorioGotejo relatorio,
                          const QStringList& fotos);

} // namespace zirn
