#pragma once

#include "base/line_file.h"
#include "selection/correcoes.h"
#include "selection/entradas.h"

// The selection file, *.sp5 in Portuguese and *.se5 in Spanish: one value a line, in the units shown
// when it was written, its texts in the writer's language. The submerged motor pump has a layout of its
// own, without site, suction or typed heads; the system's line tells the two apart.

namespace zirn::selecao {

inline constexpr Texto extensaoArquivo{"sp5", "se5"};

/// All the inputs, with the texts of `idioma`, each figure in full or as `casas` says its field shows it.
QStringList linhasArquivo(const Entradas& entradas, const Catalogo& catalogo, Idioma idioma,
                          const CasasMostradas& casas = {});

/// Reads a file of either language whole, or names its first fault. Every value comes back as the file
/// holds it, also those that the file's mode and system make no use of, its decimals rounded off as its field
/// rounds those typed; a line that its field cannot hold (a minus where it takes none, more whole digits than
/// any unit of its list shows, nothing) refuses the file. A figure that its field does not take goes through
/// its field's own check (`corrigirCampo`) as it is read, in the file's order, where the window would check
/// it and the field does not hold a new selection's figure, so that a check compares only with the fields
/// read before it; a pipe longer than its field takes keeps a new selection's length. What each check said
/// is added to `correcoes`, in `idioma`, in the file's order, with the line replaced and the figure that its
/// field holds once the file is read whole. The length of a discharge stretch beyond an
/// empty one comes back empty: no water reaches it.
/// `casas` receives the decimals that each field's line is written with.
Result<Entradas> lerArquivo(const QStringList& linhas, const Catalogo& catalogo,
                            std::vector<Correcao>* correcoes = nullptr, Idioma idioma = Idioma::Portugues,
                            FigurasLidas* casas = nullptr);

} // namespace zirn::selecao
