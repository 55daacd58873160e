/*
 * Gives the selection window its captions, questions and notices as compile-time pairs, Portuguese
 * first and Spanish second. Nothing here picks a language: the window's text() does so when a
 * caption is shown. The namespace is shared with textos_tubos.h, so a name defined in one of the
 * two headers cannot be defined in the other.
 */
#pragma once

#include "base/texto.h"
#include "selection/textos.h"

// The captions of the selection window that more than one of its files shows.

namespace zirn::selecao::textos {

// The ampersand is Qt's mark for the Alt key letter: F in Portuguese, C in Spanish.
inline constexpr Texto fecharSelecao{"&Fechar Seleção", "&Cerrar Selección"};
inline constexpr Texto fecharModulo{"Fechar Módulo Seleção de Motobombas",
                                    "Cerrar Módulo Selección de Motobombas"};
inline constexpr Texto selecao{"Seleção", "Selección"};
inline constexpr Texto selecionarMotobombas{"Selecionar Motobombas", "Seleccionar Motobombas"};
inline constexpr Texto sistemaBombeamento{"Sistema de Bombeamento com", "Sistema de Bombeo con"};
inline constexpr Texto frequenciaRede{"Freqüência da Rede", "Frecuencia de la Red"};
// Captions by position: index 0 is the configuration and index 3 the selection.
inline constexpr Texto abas[]{{"Configuração", "Configuración"},
                              {"Sucção", "Succión"},
                              {"Recalque", "Descarga"},
                              {"Seleção", "Selección"}};

inline constexpr Texto succaoDireta{
    "Para a Seleção Direta não é necessário preencher os dados de Sucção.",
    "Para la Selección Directa no es necesario rellenar los datos de Succión."};
inline constexpr Texto recalqueDireta{
    "Para a Seleção Direta não é necessário preencher os dados de Recalque.",
    "Para la Selección Directa no es necesario rellenar los datos de Descarga."};
inline constexpr Texto semSuccao{
    "Para a Seleção de Bombas Submersíveis ou Submersas não são fornecidos dados de Sucção.",
    "Para la Selección de Motobombas Sumergibles o Submergibles no son necesarios datos de Succión."};

inline constexpr Texto succaoZero{"A Altura Manométrica de Sucção é ZERO?",
                                  "¿La Altura Dinámica de Succión es realmente CERO?"};
// The limit is written into the text of both languages, with a decimal comma, so a change of the
// limit has to be made here too.
inline constexpr Texto minimoDiametroPoco{"O valor mínimo do Diâmetro Interno do Poço é 101,6 mm.",
                                          "El valor mínimo del Diámetro Interno del Pozo es 101,6 mm."};
inline constexpr Texto tituloDip = same("Aviso DIP");
inline constexpr Texto dicaPressao{
    "Para indicar valores de pressão de serviço de filtros, válvulas reguladoras, etc.",
    "Para hacer la indicación de los valores de presión de servicio de filtros, "
    "válvulas reguladoras, etc."};
inline constexpr Texto cliqueSelecao{"CLIQUE NO BOTÃO SELEÇÃO.", "CLIQUE EN EL BOTÓN SELECCIÓN."};
inline constexpr Texto succaoPossivel{"SUCÇÃO POSSÍVEL", "SUCCIÓN POSIBLE"};

} // namespace zirn::selecao::textos
