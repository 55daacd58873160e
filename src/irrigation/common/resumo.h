#pragma once

#include <QString>

#include <vector>

namespace zirn::irrigation {

/// A row of a project summary, in the user's language and units. Both texts empty make a gap.
struct LinhaResumo {
    QString rotulo{};
    QString valor{};
    bool titulo = false; ///< heads the rows below it
    QString unidade{};   ///< for a summary that gives units a column of their own

    bool operator==(const LinhaResumo&) const = default;
};

using Resumo = std::vector<LinhaResumo>;

} // namespace zirn::irrigation
