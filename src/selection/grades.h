#pragma once

#include "hydraulics/bombas_escolhidas.h"
#include "platform/folders.h"
#include "selection/selecao.h"

// How a selection's result is shown: the result grid, its four summaries, and the pumps marked for the
// report.

namespace zirn::selecao {

/// The texts of a grid. A heading may have two lines.
struct Grade {
    QStringList titulos;
    QList<QStringList> linhas;
};

/// Mark, model, motor, ports, phases, impeller and efficiency of each listed pump. For the submersible
/// pump the suction column holds the stages, which the window does not show.
Grade gradeResultado(std::span<const PontoOperacao> listadas, Sistema sistema,
                     const BombasEscolhidas& marcadas, Idioma idioma);

/// The mark of a row chosen for the report.
inline constexpr auto marcaRelatorio = "  X";

/// The four summaries, in the order of their tabs.
enum class Resumo { Totais, Succao, Recalque, NPSH };

inline constexpr Named<Resumo> resumos[]{
    {Resumo::Totais, {"Valores Totais", "Valores Totales"}},
    {Resumo::Succao, {"Sucção", "Succión"}},
    {Resumo::Recalque, {"Recalque", "Descarga"}},
    {Resumo::NPSH, {"NPSH e Pressão", "NPSH e Presión"}},
};

/// Each listed pump as it would run: flow, heads and power; the suction and the discharge; NPSH and the
/// required pressure. The wells have no suction, nor NPSH.
std::array<Grade, 4> gradesResumo(const ResultadoSelecao& resultado, const Entradas& entradas,
                                  const Hidraulica& hidraulica, Idioma idioma);

/// A listed pump as the report prints it: the texts of its row in the result grid.
struct MotobombaMarcada {
    QString modelo = "-";
    QString potencia = "-";      ///< cv
    QString bocalSuccao = "-";   ///< inches; the stages of the submersible pump
    QString bocalRecalque = "-"; ///< inches
    QString monofasico = "-";
    QString trifasico = "-";
    QString foto; ///< full path of the report picture; empty for a model without one
    std::optional<PontoOperacao> ponto;
};

/// The two slots of the report; an empty slot shows "-".
std::array<MotobombaMarcada, 2> motobombasMarcadas(std::span<const PontoOperacao> listadas,
                                                   const BombasEscolhidas& marcadas, const Folders& folders);

} // namespace zirn::selecao
