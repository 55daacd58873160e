/*
 * Holds, in two languages, what the drip calculation tells the user when it stops, asks a question
 * or describes its sectors. In a pair the Portuguese text comes first and the Spanish second;
 * swapped, they would still compile and show the wrong language. The sentences fall into three
 * cases: an input is missing, the given inputs cannot be worked with, or the wetted area falls
 * short and the user has to decide. The last constants are pieces of a line, to be joined with
 * numbers.
 */
#pragma once

#include "base/texto.h"

// The words of the drip calculation.

namespace zirn::irrigation::gotejo::texts {

inline constexpr Texto tituloEntrada{"Aviso Entrada de Dados", "Aviso entrada de datos"};
// The input check: the first input missing, in the order of the tabs.
inline constexpr Texto faltaCultura{" É preciso informar o Tipo de Cultura.",
                                    " Es preciso informar el Tipo de Plantación."};
// The sentences for a missing input begin with a space, which those for unusable inputs further
// down do not have. The space is part of the text, so a comparison or a joined string has to count
// with it.
inline constexpr Texto faltaEspacamentoPlantas{" É preciso informar o Espaçamento entre Plantas.",
                                               " Es preciso informar o Espaciamento entre Plantas."};
inline constexpr Texto faltaEspacamentoRuas{" É preciso informar o Espaçamento entre Ruas.",
                                            " Es preciso informar o Espaciamento entre Ruas."};
inline constexpr Texto faltaDiametroSombra{
    " É preciso informar o Diâmetro da Sombra da Copa da Planta.",
    " Es preciso informar o Diámetro de la Sombra de la Copa de la Planta."};
inline constexpr Texto faltaSolo{" É preciso informar o Tipo de Solo.",
                                 " Es preciso informar el Tipo de Suelo."};
inline constexpr Texto faltaLargura{" É preciso informar a Largura do Terreno.",
                                    " Es preciso informar la Anchura de la Área."};
inline constexpr Texto faltaComprimento{" É preciso informar o Comprimento do Terreno.",
                                        " Es preciso informar el Largo de la Área."};
// Two distances start at the pump: this one ends at the irrigated area, the next one at the water
// intake.
inline constexpr Texto faltaDistanciaArea{
    " É preciso informar a Distância da Bomba até a área a ser irrigada.",
    " Es preciso informar la Distancia de la Bomba hasta el área a ser irrigada."};
inline constexpr Texto faltaDistanciaCaptacao{
    " É preciso informar a Distância da Bomba até a captação.",
    " Es preciso informar la Distancia de la Bomba hasta la captación."};
// Tells the user how to choose, by a click in the table, so the wording depends on how the window
// takes the choice.
inline constexpr Texto faltaEmissor{
    " É preciso selecionar, com um clique na tabela, o Gotejador a ser utilizado.",
    " Es preciso seleccionar, con un clique en la tabla, el Gotero a ser utilizado."};
inline constexpr Texto faltaHoras{" É preciso informar a quantidade de horas trabalhadas por dia.",
                                  " Es preciso informar la cantidad de horas trabajadas por día."};

// Inputs that the design cannot work with although each is given.
inline constexpr Texto semFaixaMolhada{
    "A tabela de espaçamento ótimo não tem linha para esta textura, esta estratificação e esta profundidade "
    "das raízes.",
    "La tabla de espaciamiento óptimo no tiene línea para esta textura, esta estratificación y esta "
    "profundidad de las raíces."};
// Crop and evapotranspiration are looked up together, so the sentence names both: changing either
// one may reach a factor.
inline constexpr Texto semFatorGrupo{
    "A tabela de grupos de culturas não tem fator de disponibilidade de água para esta cultura com esta "
    "evapotranspiração.",
    "La tabla de grupos de plantaciones no tiene factor de disponibilidad de agua para esta plantación con "
    "esta evapotranspiración."};
// Both remedies raise the same ratio. Plants 0.4 m apart with drippers 0.5 m apart give 0.8 of a
// dripper per plant; with the plants at 0.6 m it is 1.2.
inline constexpr Texto semEmissorPorPlanta{
    "Com estes espaçamentos nenhum gotejador cabe em uma planta: aumente o espaçamento entre plantas ou "
    "diminua o espaçamento entre gotejadores.",
    "Con estos espaciamientos ningún gotero cabe en una planta: aumente el espaciamiento entre plantas o "
    "disminuya el espaciamiento entre goteros."};
// Crop evapotranspiration is the reference value times the crop coefficient, so a zero in either
// makes it zero. That is why both are asked for.
inline constexpr Texto semEvapotranspiracao{
    "A evapotranspiração da cultura é zero: informe a evapotranspiração e o coeficiente da cultura.",
    "La evapotranspiración de la plantación es cero: informe la evapotranspiración y el coeficiente de la "
    "plantación."};
inline constexpr Texto semEficiencia{"É preciso informar a eficiência de aplicação.",
                                     "Es preciso informar la eficiencia de aplicación."};
// One sentence serves two causes, no lateral or no dripper in the sector, and so offers a remedy
// for the area and one for the spacings.
inline constexpr Texto setorPequeno{
    "O setor é pequeno demais: nele não cabe nenhuma linha lateral ou nenhum gotejador. Aumente a área ou "
    "diminua os espaçamentos.",
    "El sector es demasiado pequeño: en él no cabe ninguna línea lateral o ningún gotero. Aumente el área o "
    "disminuya los espaciamientos."};

// The wetted-area question.
inline constexpr Texto molhamentoMenorMenor{
    "O Gotejador selecionado forneceu uma porcentagem de área molhada menor que 30% para 1 linha e menor que "
    "60% para 2 linhas.",
    "El Gotero seleccionado forneceu una porcentaje de área mojada menor que 30% para 1 línea y menor que "
    "60% "
    "para 2 líneas."};
// In these names the first word is about one line against 30%, the second about two lines against
// 60%: 25% and 70% is this case.
inline constexpr Texto molhamentoMenorMaior{
    "O Gotejador selecionado forneceu uma porcentagem de área molhada menor que 30% para 1 linha e maior que "
    "60% para 2 linhas.",
    "El Gotero seleccionado forneceu una porcentaje de área mojada menor que 30% para 1 línea y mayor que "
    "60% "
    "para 2 líneas."};
// One line reaches its limit and two lines do not, as with 35% and 55%. A design above both limits
// has no sentence in this group.
inline constexpr Texto molhamentoMaiorMenor{
    "O Gotejador selecionado forneceu uma porcentagem de área molhada maior que 30% para 1 linha e menor que "
    "60% para 2 linhas.",
    "El Gotero seleccionado forneceu una porcentaje de área mojada mayor que 30% para 1 línea y menor que "
    "60% "
    "para 2 líneas."};
// The OK named here is the button of the wetted-area window, where `perguntarAreaMolhada` answers
// `Manter`. Sentence and button have to keep the same meaning.
inline constexpr Texto opcaoUmaLinha{
    "Sua opção foi 1 linha. Se desejar manter o valor calculado clique o botão ´OK´.",
    "Su opción fue 1 línea. Se desear manter el valor calculado click el botón ´OK´."};
inline constexpr Texto opcaoDuasLinhas{
    "Sua opção foi 2 linhas. Se desejar manter o valor calculado clique o botão ´OK´.",
    "Su opción fue 2 líneas. Se desear manter el valor calculado click el botón ´OK´."};

// The lines of the sector list.
inline constexpr Texto setores{" setores de dimensões ( C x L ) = ( ",
                               " sectores de dimensiones ( C x L ) = ( "};
// The singular, for a single sector. Like the plural it ends with an open parenthesis, so the
// dimensions and a closing one must follow.
inline constexpr Texto setor{" setor de dimensões ( C x L ) = ( ", " sector de dimensiones ( C x L ) = ( "};
// Closes the parenthesis that the plural opens: "4", `setores`, "50 x 30" and this piece read "4
// setores de dimensões ( C x L ) = ( 50 x 30 ) cada setor".
inline constexpr Texto cadaSetor{" ) cada setor", " ) cada sector"};

} // namespace zirn::irrigation::gotejo::texts
