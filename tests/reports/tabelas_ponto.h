#pragma once

#include "reports/folha_pontos.h"

namespace zirn::test {

/// The six grids of a duty point as the curves window shows them, for the point and capture sheets.
inline TabelasPonto tabelas()
{
    return {
        {{"Rotação", "Unidade", {{"3500", "rpm"}}},
         {"Vazão (Q)", "Unidade", {{"12,5", "m³/h"}, {"55,04", "gal/min"}}},
         {"Altura (H)", "Unidade", {{"30", "m c.a."}, {"98,43", "ft"}, {"42,67", "PSI"}, {"3", "kgf/cm²"}}},
         {"NPSH", "Unidade", {{"2,1", "m c.a."}, {"6,89", "ft"}, {"2,99", "PSI"}, {"0,21", "kgf/cm²"}}},
         {"Potência", "Unidade", {{"2,45", "cv"}, {"1,8", "kW"}}},
         {"Eficiência", "Unidade", {{"56,7", "%"}}}}};
}

} // namespace zirn::test
