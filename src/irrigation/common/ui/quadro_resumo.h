#pragma once

#include "frame/grid.h"
#include "irrigation/common/resumo.h"

namespace zirn::irrigation {

/// The project summary of an irrigation design: a description and a result on each row.
class QuadroResumo : public Grid {
public:
    explicit QuadroResumo(QWidget* parent = nullptr);

    /// Replaces every row; the headings are the two given.
    void mostrar(const Resumo& resumo, const QString& descricao, const QString& resultado);
    /// The same with the units in a column between the two.
    void mostrar(const Resumo& resumo, const QString& descricao, const QString& unidade,
                 const QString& resultado);
};

} // namespace zirn::irrigation
