/*
 * Holds constant message texts and window titles, each a Portuguese and Spanish pair in that
 * order. Nothing here decides when a message applies: the conditions lie with the callers, and the
 * limits appear only as words.
 */
#pragma once

#include "base/texto.h"

// The selection's messages that both the check of a typed field and the selection itself give.

namespace zirn::selecao::textos {

/// The title of what is said of a stretch's fittings, as it is edited and as a file gives them.
inline constexpr Texto tituloConexoes{"Conexões do Trecho", "Conexiones del Tramo"};

// The 8 is part of the sentence, not filled in, so a changed limit has to be rewritten in both
// languages here and in the feet text below.
inline constexpr Texto succaoAcima8Metros{
    "A ALTURA MANOMÉTRICA DE SUCÇÃO calculada impossibilita a escolha de Bombas Centrífugas Normais, pois as "
    "mesmas são aplicadas em instalações onde esta altura não seja maior que 8 metros. Quando ultrapassar 8 "
    "metros, consulte nos menus Catálogo e Curvas as informações técnicas da linha de Bombas Injetoras.",
    "LA ALTURA DINÁMICA DE SUCCIÓN calculada no posibilita la elección de Bombas Centrífugas Normales, pues "
    "las mismas son utilizadas en instalaciones donde esta altura no sea mayor que 8 metros. Cuando "
    "sobrepasar 8 metros consulte en los menus Catálogo y Curvas las informaciones técnicas de la línea de "
    "Bombas Inyectoras."};
// The same notice in feet: 8 m / 0,3048 = 26,247, written as 26,25. It must stay in step with the
// metre text.
inline constexpr Texto succaoAcima8Pes{
    "A ALTURA MANOMÉTRICA DE SUCÇÃO calculada impossibilita a escolha de Bombas Centrífugas Normais, pois as "
    "mesmas são aplicadas em instalações onde esta altura não seja maior que 26,25 pés. Quando ultrapassar "
    "26,25 pés, consulte nos menus Catálogo e Curvas as informações técnicas da linha de Bombas Injetoras.",
    "LA ALTURA DINÁMICA DE SUCCIÓN calculada no posibilita la elección de Bombas Centrífugas Normales, pues "
    "las mismas son utilizadas en instalaciones donde esta altura no sea mayor que 26,25 pies. Cuando "
    "sobrepasar 26,25 pies consulte en los menus Catálogo y Curvas las informaciones técnicas de la línea de "
    "Bombas Inyectoras."};
inline constexpr Texto tituloSuccao{"Aviso Altura Manométrica de Sucção", "Aviso Altura Dinámica de Succión"};
// Only a greater flow is refused by this wording; a flow equal to the well's is still admitted.
inline constexpr Texto vazaoAcimaDoPoco{"A vazão requerida não pode ser maior que a vazão do poço.",
                                        "El caudal requerido no puede ser mayor que el caudal del pozo."};
inline constexpr Texto tituloVazaoPoco{"Aviso: Vazão Requerida", "Aviso: Caudal Requerido"};

} // namespace zirn::selecao::textos
