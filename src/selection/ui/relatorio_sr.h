#pragma once

#include "catalogue/catalogo.h"
#include "reports/relatorio_selecao.h"
#include "selection/entradas.h"
#include "selection/grades.h"

class QWidget;

namespace zirn::selecao {

/// The selection report's record: the inputs as the window shows them, in its units, and the two marked
/// pumps. `alturaManometrica` is the total head of the run, m.
RelatorioSelecao montarRelatorio(const Entradas& entradas, double alturaManometrica,
                                 const std::array<MotobombaMarcada, 2>& marcadas, const Catalogo& catalogo,
                                 Idioma idioma, bool modoServico);

/// `relatorio` with its numbers as the fields of `janela` hold them (as the user typed them, or as the
/// window wrote them), without the zeros that end their decimals. A number whose field the window lacks
/// keeps the record's text. A typed bore of `entradas` prints as its field shows it.
void textosDosCampos(RelatorioSelecao& relatorio, const Entradas& entradas, const QWidget& janela);

/// The picture files of the marked pumps.
QStringList fotosMarcadas(const std::array<MotobombaMarcada, 2>& marcadas);

} // namespace zirn::selecao
