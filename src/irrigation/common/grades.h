#pragma once

#include "hydraulics/bombas_escolhidas.h"
#include "irrigation/common/escolha_bombas.h"

// How the listed pumps are shown, and which of them go into the report.

namespace zirn::irrigation {

/// The texts of a grid. A heading may have two lines.
struct Grade {
    QStringList titulos;
    QList<QStringList> linhas;
};

/// Model, motor, ports, phases, impeller and efficiency.
Grade gradeSelecao(std::span<const BombaAceita> bombas, Idioma idioma);
/// The operating points.
Grade gradeResumoTotal(std::span<const BombaAceita> bombas, Projeto projeto, const Unidades& unidades,
                       Idioma idioma);
/// The total head split into suction and delivery.
Grade gradeResumoSR(std::span<const BombaAceita> bombas, const Unidades& unidades, Idioma idioma);

/// The motor's power as the grid and the reports show it, cv.
QString textoPotenciaNominal(const ModeloBomba& bomba);

} // namespace zirn::irrigation
