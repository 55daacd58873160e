#pragma once

#include "support/user.h"

// The field page of the design windows as the whole-program tests fill it.

namespace zirn::test {

/// The plot's width and length, the distances from the pump to the plot and to the water, and the heights
/// of the plot's top and of the water, as the field page's six fields take them, in its units.
struct Terreno {
    const char* largura;
    const char* comprimento;
    const char* bombaArea;
    const char* cotaMaxima;
    const char* bombaCaptacao;
    const char* cotaMinima;
};

/// A field crop's plot of 60 m by 100 m, and an orchard's of 100 m by 200 m.
inline constexpr Terreno terrenoDeLavoura{"60", "100", "50", "10", "6", "2"};
inline constexpr Terreno terrenoDePomar{"100", "200", "50", "5", "10", "2"};

/// Types `terreno` into the field page of `janela`, which shows it.
inline void digitarTerreno(QWidget& janela, const Terreno& terreno)
{
    for (const auto& [campo, valor] : {std::pair{"V_Largura", terreno.largura},
                                       {"V_Comprimento", terreno.comprimento},
                                       {"V_Distancia_Bomba_Area", terreno.bombaArea},
                                       {"V_Cota_Max", terreno.cotaMaxima},
                                       {"V_Distancia_Bomba_Captacao", terreno.bombaCaptacao},
                                       {"V_Cota_Min", terreno.cotaMinima}})
        type(janela, campo, valor);
}

} // namespace zirn::test
