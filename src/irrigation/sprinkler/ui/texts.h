/*
 * Holds the captions and messages of the sprinkler window as compile-time bilingual constants, the
 * Portuguese text first and the Spanish second. The shared project texts are pulled into the same
 * namespace by the using directive, so code that names this namespace reaches both sets. Nothing
 * here runs or keeps state: whoever shows a text picks its language then.
 */
#pragma once

#include "irrigation/common/ui/texts.h"

// The captions and messages of the sprinkler design window.

namespace zirn::irrigation::aspersao::texts_janela {

using namespace irrigation::texts_projeto;

inline constexpr Texto titulo{"Irrigação (Aspersão ou Microaspersão)",
                              "Irrigación (Aspersión o Microaspersión)"};
// One spelling serves both languages here, so a single text is given instead of a pair.
inline constexpr Texto abaAspersores = same("Aspersores");
inline constexpr Texto sistemaUnidades{"Sistema de Unidades", "Sistema de Unidades"};
inline constexpr Texto altitudePes{"Altitude do local em relação ao nível do mar (pés)",
                                   "Altitud del local sobre el nivel del mar (pies)"};
inline constexpr Texto temperaturaAguaF{"Maior temperatura anual da água (°F)",
                                        "Mayor temperatura anual del agua (°F)"};
inline constexpr Texto sistemas{"Sistemas de Irrigação", "Sistemas de Irrigación"};
inline constexpr Texto caracteristica = same("Característica");
inline constexpr Texto montagem{"Tipo de Montagem das Estruturas", "Tipo de Montaje de las Estructuras"};
inline constexpr Texto numeroLaterais{"Número de Linhas Laterais", "Número de Líneas Laterales"};

// The doubled apostrophes in the Spanish are ordinary characters of the literal and are shown as
// written.
inline constexpr Texto culturaGenericaNota{
    "Quando a opção for GENÉRICA, os dados referentes a mesma não serão considerados no cálculo.",
    "Cuando la opción sea ''GENÉRICA'' los datos referentes a la misma no serán considerados en el cálculo."};
inline constexpr Texto soloGenericoNota{
    "Quando a opção for GENÉRICO, os dados referentes ao mesmo não serão considerados no cálculo.",
    "Cuando la opción sea ''GENÉRICO'' los datos referente al mismo no serán considerados en el cálculo."};
inline constexpr Texto distanciaMicro{"Distância entre Micro-Aspersores (Linha Lateral)",
                                      "Distancia entre Microaspersores (Línea Lateral)"};
inline constexpr Texto distanciaLinhas{"Distância entre as Linhas dos Tubos",
                                       "Distancia entre las Líneas de las Tuberías"};

// The blanks at both ends belong to the caption; trimming them changes what is drawn.
inline constexpr Texto vazaoTotal{" Vazão Total ", " Caudal Total "};

// Same Portuguese as the constant after it. The Spanish of the two differs in the final full stop,
// so merging them would alter one of the messages.
inline constexpr Texto precisaEmissor{"É preciso informar o Aspersor ou Micro-Aspersor.",
                                      "Es preciso informar el Aspersor o Microaspersor."};
inline constexpr Texto precisaEmissorSelecao{"É preciso informar o Aspersor ou Micro-Aspersor.",
                                             "Es preciso informar el Aspersor o Microaspersor"};
inline constexpr Texto confirmarAspersorGenerico{"Deseja confirmar o aspersor genérico informado?",
                                                 "¿Desea confirmar el aspersor genérico informado?"};
inline constexpr Texto confirmarMicroGenerico{"Deseja confirmar o micro-aspersor genérico informado?",
                                              "¿Desea confirmar el microaspersor genérico informado?"};

} // namespace zirn::irrigation::aspersao::texts_janela
