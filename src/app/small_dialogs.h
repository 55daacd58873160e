#pragma once

#include "frame/estado_programa.h"

class QWidget;

// The main window's small modal dialogs.

namespace zirn {

void showSobre(QWidget* parent, const EstadoPrograma& estado);
void showResolucao(QWidget* parent, const EstadoPrograma& estado);
void showCodigoSenha(QWidget* parent, EstadoPrograma& estado);
void showUsuario(QWidget* parent, EstadoPrograma& estado);

} // namespace zirn
