#pragma once

#include "curves/ui/graficos_p.h"
#include "support/user.h"

namespace zirn::test {

/// Chooses a pump on the simulation side of the curves window, list by list, as a user does.
inline void choosePump(curves::GraficosP& window, const QString& tipo, const QString& serie,
                       const QString& modelo, const QString& potencia)
{
    turnTab(window, "SSTab2", 1);
    choose(window, "cmbTipoS", tipo);
    choose(window, "cmbSerieS", serie);
    choose(window, "cmbModeloS", modelo);
    if (textOf(window, "cmbPotenciaS") != potencia)
        choose(window, "cmbPotenciaS", potencia);
}

} // namespace zirn::test
