#pragma once

#include "frame/texts.h"

/// Texts that both the main window's menus and its panels show.
namespace zirn::texts {

inline constexpr Texto suporte{"Suporte", "Soporte"};
inline constexpr Texto calculadora = same("Calculadora");
inline constexpr Texto conversao{"Conversão", "Conversión"};
inline constexpr Texto calendario{"Calendário", "Calendario"};
inline constexpr Texto planoDeFundo{"Plano de Fundo", "Plano del Fondo"};

} // namespace zirn::texts
