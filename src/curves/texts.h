/*
 * Notices in Portuguese first and Spanish second, for a head or flow out of range and for a
 * submergence still to be chosen. The range sentences stop after "entre " with a trailing space,
 * so the limits can follow directly, with `e` to join them.
 */
#pragma once

#include "base/texto.h"

namespace zirn::texts {

inline constexpr Texto alturaFora{"O Valor da Altura está fora da faixa de operação para o modelo "
                                  "selecionado. O valor permitido está entre ",
                                  "El valor de la altura está fuera del rango de operación para el modelo "
                                  "seleccionado. El rango permitido está "
                                  "entre "};
inline constexpr Texto tituloAlturaFora{"Aviso Altura Fora da Faixa de Operação", "Aviso"};
inline constexpr Texto vazaoFora{"O Valor da Vazão está fora da faixa de operação para o modelo selecionado. "
                                 "O valor permitido está entre ",
                                 "El valor del caudal está fuera del rango de operación para el modelo "
                                 "seleccionado. El rango permitido está "
                                 "entre "};
inline constexpr Texto tituloVazaoFora{"Aviso Vazão Fora da Faixa de Operação",
                                       "Aviso caudal fuera del rango de operación"};
// Unlike `vazaoFora`, this notice opens with a space in both languages, and does not mention the
// selected model.
inline constexpr Texto vazaoForaFaixa{" A Vazão está fora da faixa de operação. O valor está entre ",
                                      " El caudal está fuera del rango de operación. El rango está entre "};
// The spaces on both sides belong to the text: joined without them, the two limits would run into
// the word.
inline constexpr Texto e{" e ", " y "};
inline constexpr Texto escolherSubmergencia{
    "Selecione uma das submergências na parte inferior da curva (2-4-6-8-10).",
    "Seleccione una de las submergências en la parte inferior de la curva (2-4-6-8-10)."};
inline constexpr Texto tituloSubmergencia = same("Aviso Submergência");

} // namespace zirn::texts
