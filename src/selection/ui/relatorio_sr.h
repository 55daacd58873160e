#pragma once

#include "catalogue/catalogo.h"
#include "reports/relatorio_selecao.h"
#include "selection/entradas.h"
#include "selection/grades.h"

namespace zirn::selecao {

/// The selection report's record: the inputs as the window shows them, in its units, and the two marked
/// pumps. `alturaManometrica` is the total head of the run, m.
RelatorioSelecao montarRelatorio(const Entradas& entradas, double alturaManometrica,
                                 const std::array<MotobombaMarcada, 2>& marcadas, const Catalogo& catalogo,
                                 Idioma idioma, bool modoServico);

/// The picture files of the marked pumps.
QStringList fotosMarcadas(const std::array<MotobombaMarcada, 2>& marcadas);

} // namespace zirn::selecao
