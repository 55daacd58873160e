#pragma once

#include "catalogue/cidades.h"
#include "frame/estado_programa.h"

class QWidget;

namespace zirn {

/// Shows the city register. Gives the city that the user saved, if any.
std::optional<Cidade> cadastrarCidade(QWidget* parent, EstadoPrograma& estado);

} // namespace zirn
