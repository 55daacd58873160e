#pragma once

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

/// The report's two slots, as positions in the list of pumps. One pump may fill both.
class BombasEscolhidas {
public:
    /// Fills the next slot; a third choice starts again.
    void escolher(std::size_t posicao);
    /// With nothing chosen, chooses the first two of `listadas` pumps.
    void garantir(std::size_t listadas);

    const std::vector<std::size_t>& posicoes() const { return m_posicoes; }

private:
    std::vector<std::size_t> m_posicoes;
};

} // namespace zirn::irrigation
