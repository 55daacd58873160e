#pragma once

#include "base/texto.h"

class QWidget;

namespace zirn::selecao {

/// Asks how many of one fitting a stretch takes: `Preenche_CON`. The quantity starts at 0 and takes only
/// digits; nothing for Cancel or the close box.
std::optional<int> pedirQuantidadeConexao(QWidget* parent, Idioma idioma, const QString& conexao,
                                          const QString& material, const QString& diametro);

} // namespace zirn::selecao
