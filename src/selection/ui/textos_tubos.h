/*
 * Supplies the wording of the pipe stretches, the fittings palette, the quantity dialog and the
 * gauge lock, in Portuguese and Spanish. A caller gets a QString by calling the constant with its
 * Idioma, as TravaBitolas does for its tooltips and its question. Some entries are incomplete by
 * themselves: the caller adds a unit, a length or a list, so their endings and placeholders
 * matter.
 */
#pragma once

#include "base/texto.h"
#include "selection/textos.h"

/// The words of the pipe stretches, their fittings and the gauge lock.
namespace zirn::selecao::textos {

// The fitting quantity dialog.
inline constexpr Texto diametroMm{"Diâmetro [mm]:", "Diámetro [mm]:"};
// The word is the same in both languages, so same() takes it once.
inline constexpr Texto material = same("Material:");
inline constexpr Texto conexao{"Conexão:", "Conexión:"};
inline constexpr Texto quantidade{"Quantidade:", "Cantidad:"};

// The palette.
inline constexpr Texto selecioneConexao{"Selecione a conexão...", "Seleccione la conexión..."};
inline constexpr Texto conexoes{"Conexões", "Conexiones"};

// A stretch.
inline constexpr Texto tipoMaterial{"Tipo de Material", "Tipo del Material"};
inline constexpr Texto diametroComercial{"Diâmetro Comercial", "Diámetro Comercial"};
inline constexpr Texto polegadasMilimetros{"polegadas - milímetros", "pulgadas - milímetros"};
inline constexpr Texto diametroEspecial{"Diâmetro Especial", "Diámetro Especial"};
inline constexpr Texto milimetros = same("milímetros");
/// Followed by the length unit in parentheses.
inline constexpr Texto comprimentoLinear{"Comprimento Linear", "Distancia Lineal"};
inline constexpr Texto descricao{"Descrição", "Descripción"};
// The leading spaces are part of the caption, one in Portuguese and two in Spanish.
inline constexpr Texto diametro{" Diâmetro", "  Diámetro"};
inline constexpr Texto quantidadeColuna{"Quantidade", "Cantidad"};
inline constexpr Texto comprimentoEquivalente{"Compr. Equivalente", "Largo Equivalente"};
// P and T are described here as the marks of the grid: P takes one piece off a line, T the whole
// line. The hint has to change if those letters do.
inline constexpr Texto dicaGrade{
    "Um clique marca P para excluir uma peça. Outro clique marca T para excluir toda a linha.",
    "Un clique marca P para excluir una pieza. Otro clique marca T para excluir toda la línea."};
inline constexpr Texto excluir = same("Excluir");
inline constexpr Texto agrupar = same("Agrupar");
/// The caption under each stretch's grid, before the length.
inline constexpr Texto equivalenteConexoes[]{
    {"Comprimento Equivalente das Conexões = ", "Largo Equivalente de las Conexiones = "},
    {"Comprimento Equivalente das Conexões [T-1] = ", "Largo Equivalente de las Conexiones [T-1] = "},
    {"Comprimento Equivalente das Conexões [T-2] = ", "Largo Equivalente de las Conexiones [T-2] = "},
    {"Comprimento Equivalente das Conexões [T-3] = ", "Largo Equivalente de las Conexiones [T-3] = "},
};
// %1 is the place of the list of fittings and has to stay in both wordings. The fittings named
// there add nothing to the equivalent length.
inline constexpr Texto naoContadas{
    "Sem comprimento equivalente na tabela de perdas para este diâmetro, contam 0 m: %1",
    "Sin largo equivalente en la tabla de pérdidas para este diámetro, cuentan 0 m: %1"};
// The rule agrees with TubulacaoSelecao::mostrar, which opens stretch 2 once one discharge stretch
// is in use, and stretch 3 once two are.
inline constexpr Texto encadeamento2{"Para utilizar o Trecho 2 é necessário usar primeiro o Trecho 1.",
                                     "Para utilizar el Trecho 2 es necesario usar primero el Trecho 1."};
inline constexpr Texto encadeamento3{
    "Para utilizar o Trecho 3 é necessário usar primeiro os Trechos 1 e 2.",
    "Para utilizar el Trecho 3 es necesario usar primero los Trechos 1 y 2."};

// The gauge lock.
inline constexpr Texto avisoBloqueio{"Atenção: Diâmetro definido pelo usuário",
                                     "Atención: Diámetro definido pelo usuario"};
// A tooltip for the lock button, while the notice above is a label of its own on each tab.
inline constexpr Texto bloqueado{"O diâmetro está bloqueado para novas sugestões.",
                                 "El diámetro está bloqueado para nuevas sugestiones."};
inline constexpr Texto liberado{"O diâmetro está liberado para novas sugestões.",
                                "El diámetro está liberado para nuevas sugestiones."};
inline constexpr Texto tituloDiametro{"Aviso de Diâmetro", "Aviso de Diámetro"};
// Asked when the user clicks a shut lock: OK frees it and leads to new suggestions, Cancel leaves
// it shut.
inline constexpr Texto verificaraDiametros{
    "O programa verificará se os diâmetros de sucção e recalque estão adequados.",
    "El programa va hacer la verificación de los diámetros de las tuberías de Succión y Descarga."};

} // namespace zirn::selecao::textos
