/*
 * Holds the fixed wording of the drip design as compile-time constants, each with its Portuguese
 * text first and its Spanish text second, or one text for both through same(). Calling a constant
 * with the language gives the string to show. The words are split into texts_ui, for notices and
 * small dialogs, and texts_janela, for the main window. Some names exist in both, so code has to
 * reach them through the right namespace. Many strings are fragments that the calling code
 * completes, which makes their spaces and line breaks part of the content.
 */
#pragma once

#include "irrigation/common/ui/texts.h"

// The words of the drip design's notices and sector choice.

namespace zirn::irrigation::gotejo::texts_ui {

inline constexpr Texto informacao{"Informação Importante!", "Información Importante!"};
// This text and the next stop at the equals sign so that a value can follow. They differ only in
// the number of laterals they speak of.
inline constexpr Texto paraUmaLinha{" Para 1  linha  - Pw =", " Para 1  línea  - Pw ="};
inline constexpr Texto paraDuasLinhas{" Para 2 linhas - Pw =", " Para 2 líneas - Pw ="};
inline constexpr Texto espacamento{"Espaçamento", "Espaciamiento"};
// One wording serves both languages here, while texts_janela has a separate Spanish text under the
// same name. Swapping one namespace for the other changes what a Spanish user reads.
inline constexpr Texto entreRuas = same("Entre Ruas");
inline constexpr Texto entrePlantas = same("Entre Plantas");
inline constexpr Texto gotejador{"Gotejador", "Gotero"};
// Quotes the caption of the Cancelar button, so it has to change together with the constant
// cancelar below.
inline constexpr Texto alterarLinhas{
    "Se optar por alteração do número de linhas ou do Gotejador clique o botão ´Cancelar´.",
    "Se optar por alteración del número de líneas o del Gotero click el botón ´Cancelar´."};
inline constexpr Texto ok = same("OK");
inline constexpr Texto cancelar = same("Cancelar");

inline constexpr Texto laminaMaior{
    "A lâmina de irrigação calculada é MAIOR QUE a lâmina de irrigação máxima permitida.",
    "La lámina de irrigación calculada es MAYOR QUE la lámina de irrigación máxima permitida."};
// Repeats, letter for letter, the capitals inside laminaMaior in each language. Reword both
// together or the phrase no longer occurs in the sentence.
inline constexpr Texto maiorQue{"MAIOR QUE", "MAYOR QUE"};
// Adjacent literals are joined into one string, so each piece carries its own trailing space. The
// one comma between the pieces separates Portuguese from Spanish; losing it would merge both
// languages into a single text.
inline constexpr Texto altereIntervalo{"Altere o valor do intervalo de irrigação. Para os parâmetros "
                                       "indicados este valor não poderá ser maior que "
                                       "o valor do intervalo de irrigação máximo.",
                                       "Altere el valor del intervalo de irrigación. Para los parámetros "
                                       "indicados este valor no podrá ser mayor "
                                       "que el valor del intervalo de irrigación máximo."};
// Both languages share the same words here, yet they are written out as a pair. The text ends at
// the equals sign, ready for a number.
inline constexpr Texto intervaloMaximo{"Intervalo de irrigação máximo =", "Intervalo de irrigación máximo ="};
/// In place of a maximum interval under one day, which no interval typed in whole days can keep: under a
/// maximum time of 1 day the crop needs water more than once a day; from 1 day to under 2 it goes a day
/// without water, but not two, as the maximum interval is a day less than the maximum time.
inline constexpr Texto aguaMaisDeUmaVezPorDia{
    "A cultura precisa de água mais de uma vez por dia: o intervalo de irrigação máximo é menor que 1 dia.",
    "El cultivo necesita agua más de una vez al día: el intervalo de irrigación máximo es menor que 1 día."};
// Worked example: a maximum time of 1.5 days leaves a maximum interval of 0.5 day, so this text
// applies. A time of 0.8 day belongs to the text above, and a time of 2 days gives an interval of
// 1, which a typed 1 can keep, so neither is needed.
inline constexpr Texto aguaAntesDeDoisDias{
    "A cultura não pode ficar 2 dias sem água: o intervalo de irrigação máximo, 1 dia a menos que o tempo "
    "máximo de irrigação, é menor que 1 dia.",
    "El cultivo no puede quedar 2 días sin agua: el intervalo de irrigación máximo, 1 día menos que el "
    "tiempo máximo de irrigación, es menor que 1 día."};
/// The advice in place of a shorter interval, where no interval of whole days can keep the maximum: only a
/// larger maximum depth helps, which the soil's figures, the root depth and the laterals per row give.
inline constexpr Texto aumenteLaminaMaxima{
    "Para irrigar a cada dia ou mais, aumente a lâmina de irrigação máxima: confira os dados do solo e a "
    "Profundidade do Sistema Radicular, ou use 2 no Número de Linhas.",
    "Para irrigar cada día o más, aumente la lámina de irrigación máxima: revise los datos del suelo y la "
    "Profundidad del Sistema Radicular, o use 2 en el Número de Líneas."};
/// Without the offer of a second lateral, to a design that has two.
inline constexpr Texto aumenteLaminaMaximaDuasLinhas{
    "Para irrigar a cada dia ou mais, aumente a lâmina de irrigação máxima: confira os dados do solo e a "
    "Profundidade do Sistema Radicular.",
    "Para irrigar cada día o más, aumente la lámina de irrigación máxima: revise los datos del suelo y la "
    "Profundidad del Sistema Radicular."};
/// %1 how many times the shade covers the plant's area, %2 the reduction factor.
inline constexpr Texto sombraMaiorQueAPlanta{
    "A sombra da copa cobre %1 vezes a área de cada planta (Espaçamento entre Plantas × entre Ruas), e o "
    "fator de redução Kr = %2 multiplica a evapotranspiração da cultura: confira o Diâmetro da Sombra da "
    "Copa da Planta, cuja sombra não passa da área da planta.",
    "La sombra de la copa cubre %1 veces el área de cada planta (Espaciamiento entre Plantas × entre "
    "Calles), "
    "y el factor de reducción Kr = %2 multiplica la evapotranspiración del cultivo: revise el Diámetro de "
    "la Sombra de la Copa de la Planta, cuya sombra no pasa del área de la planta."};
// Like intervaloMaximo, this label and the next end at the equals sign and need a value after
// them.
inline constexpr Texto tempoMaximo{"Tempo máximo de irrigação =", "Tiempo máximo de irrigación ="};
inline constexpr Texto intervaloInformado{"Intervalo de irrigação informado =",
                                          "Intervalo de irrigación informado ="};
// The bracketed plural suits 1 as well as larger numbers, so no code has to choose between two
// forms.
inline constexpr Texto dias = same("dia(s)");
inline constexpr Texto intervaloSuperior{
    "O intervalo de irrigação informado pelo usuário é superior ao intervalo máximo de irrigação calculado.",
    "El intervalo de irrigación informado pelo usuario es superior al intervalo máximo de irrigación "
    "calculado."};

// Title of the outer frame in the sector dialog; numeroSetores below titles the inner frame around
// the list.
inline constexpr Texto setores{"Setores", "Sectores"};
inline constexpr Texto numeroSetores{"Número de Setores", "Número de Sectores"};

} // namespace zirn::irrigation::gotejo::texts_ui

namespace zirn::irrigation::gotejo::texts_ui {

// Ends in a space and a feminine article, so the name joined to it has to be a feminine noun in
// both languages.
inline constexpr Texto tubulacaoDa{"Tubulação da ", "Tubería de la "};
// The line break is part of the text and splits it over two lines. texts_janela has a three-line
// version for its own use, so the two are not interchangeable.
inline constexpr Texto tipoMaterial = same("Tipo de\nMaterial");
inline constexpr Texto diametroEmMm{"Diâmetro\nem mm", "Diámetro\nen mm"};
inline constexpr Texto material = same("Material");
// Unit names for diameters: millimetres are spelled alike in both languages, inches are not.
inline constexpr Texto milimetros = same("milímetros");
inline constexpr Texto polegadas{"polegadas", "pulgadas"};
inline constexpr Texto nominal = same("nominal");
inline constexpr Texto diametro{"Diâmetro", "Diámetro"};
inline constexpr Texto confirmar{"Confirmar a nova tubulação", "Confirmar la nueva tubería"};

} // namespace zirn::irrigation::gotejo::texts_ui

// The drip window.
namespace zirn::irrigation::gotejo::texts_janela {

using namespace irrigation::texts_projeto;

// The using directive above makes the shared project words reachable through texts_janela as well.
// A constant declared here under the same name takes precedence over the shared one, so adding a
// name can silently change the wording that existing code shows.
inline constexpr Texto titulo{"Irrigação (Gotejamento)", "Irrigación (Goteamento)"};
/// The title as a save writes it, close up to its parenthesis.
inline constexpr Texto tituloSalvo{"Irrigação(Gotejamento)", "Irrigación(Goteamento)"};
inline constexpr Texto gotejamento{"Gotejamento", "Goteo"};
inline constexpr Texto abaGotejadores{"Gotejadores", "Goteros"};

// Same words as the constant in texts_ui, held separately; a change of term has to be made in both
// places.
inline constexpr Texto gotejador{"Gotejador", "Gotero"};

inline constexpr Texto espacamento{"Espaçamento", "Espaciamiento"};
inline constexpr Texto entrePlantas = same("Entre Plantas");
inline constexpr Texto entreRuas{"Entre Ruas", "Entre Calles"};
inline constexpr Texto diametroSombra{"Diâmetro da Sombra da Copa da Planta",
                                      "Diámetro de la Sombra de la Copa de la Planta"};
inline constexpr Texto eficiencia{"Eficiência de Aplicação", "Eficiencia de Aplicación"};

inline constexpr Texto sentido{"Sentido do plantio em relação a área", "Sentido de la plantación"};
// C and L stand for the longer and the shorter side of the area, whichever way the rows run.
inline constexpr Texto cMaior{"C = maior extensão", "C = mayor extensión"};
inline constexpr Texto lMenor{"L = menor extensão", "L = menor extensión"};
inline constexpr Texto posicaoCabecal{"Posição do Cabeçal de Controle", "Posición de la Cabeza de Control"};
inline constexpr Texto tipoMontagem{"Tipo de Montagem dos Setores", "Tipo de Montaje de los Sectores"};
inline constexpr Texto opcaoMontagem{
    "A opção do tipo de montagem é função do sentido do plantio e posição do cabeçal.",
    "La opción del tipo de montaje es función del sentido de la plantación y posición de la cabeza."};

// The two prompts follow the two kinds of equipment: a tube with built-in emitters, or a separate
// emitter.
inline constexpr Texto selecioneTubo{"selecione o tubo gotejador...", "seleccione el tubo gotero..."};
inline constexpr Texto selecioneGotejador{"selecione o gotejador...", "seleccione el gotero..."};
inline constexpr Texto modeloTubo{"Selecione o Modelo do Tubo Gotejador",
                                  "Seleccione el Modelo del Tubo Gotero"};
inline constexpr Texto dadosTubo{"Dados do Tubo Gotejador Escolhido", "Datos del Tubo Gotero Elegido"};
// Tells the user to click the Editar button, so the wording depends on the constant editar at the
// end of the file.
inline constexpr Texto duploClique{
    "Duplo-Clique no ítem da tabela para marcar o Tubo Gotejador desejado. Para alterar ou excluir, marcar e "
    "clicar o botão Editar.",
    "Doble clique en el íten de la tabla para marcar el Tubo Gotero deseado. Para alterar o excluir, marcar "
    "y "
    "clicar el botón Editar."};
// Describes mouse actions: a double click marks a row and the right button leads to the catalogue
// or the curve. If that behaviour changes, this hint must follow.
inline constexpr Texto dicaSelecao{
    "Duplo-Clique para MARCAR.  Selecione o modelo desejado e clique com o botão "
    "direito do mouse para visualizar o Catálogo ou a Curva.",
    "Doble clique para MARCAR.  Seleccione el modelo deseado y clique con el botón "
    "derecho del mouse para visualizar el Catálogo o la Curva."};
inline constexpr Texto semOpcoes{"Não existem opções deste Gotejador para atender o solicitado.",
                                 "No existen opciones de este Gotero para atender lo solicitado."};
inline constexpr Texto numeroLinhas{"Número de Linhas", "Número de Líneas"};
inline constexpr Texto intervalo{"Intervalo de Irrigação", "Intervalo de Irrigación"};

inline constexpr Texto materialDiametro{"Material e Diâmetro", "Material e Diámetro"};
inline constexpr Texto alterarMaterial{"Alterar Material e Diâmetro", "Alterar Material y Diámetro"};
inline constexpr Texto diametroUsuario{"Atenção: Diâmetro definido pelo usuário",
                                       "Atención: Diámetro definido pelo usuario"};
// Tooltip of the lock button while the pipes are held in tubulacaoManual; liberado is used when
// they are not. mostrarTubulacao picks one at each redraw.
inline constexpr Texto bloqueado = same("O diâmetro está bloqueado para troca automática.");
inline constexpr Texto liberado = same("O diâmetro está liberado para troca automática.");
// Body of the question asked before locked pipes are released, with avisoDiametro as its title.
// Declining keeps the lock.
inline constexpr Texto verificacaoDiametros{
    "O programa verificará se os diâmetros de sucção e recalque estão adequados.",
    "El programa va hacer la verificación de los diámetros de las tuberías de Succión y Descarga."};
inline constexpr Texto avisoDiametro{"Aviso de Diâmetro", "Aviso de Diámetro"};
inline constexpr Texto perdasConexoes{"Perdas nas Conexões", "Perdas en las Conexiones"};
// mostrarTubulacao adds the length unit in brackets after this title, so the text itself names no
// unit.
inline constexpr Texto dimensaoSetores{"Dimensão dos Setores", "Dimensión de los Sectores"};
// Same words as numeroSetores in texts_ui, which the selection dialog uses; change both to keep
// window and dialog alike.
inline constexpr Texto numeroSetores{"Número de Setores", "Número de Sectores"};
inline constexpr Texto alterarSetores{"Alterar Número de Setores", "Alterar Número de Sectores"};
// The trailing space matters: the flow unit is added straight after it in brackets, so without the
// space the bracket would touch the word.
inline constexpr Texto vazaoTotal{" Vazão Total ", " Caudal Total "};
// These three headings are broken into three lines each, which keeps them narrow; the header needs
// room for that height.
inline constexpr Texto descricao{"Descrição\nda\nTubulação", "Descripción\nde la\nTubería"};
inline constexpr Texto tipoDeMaterial = same("Tipo\nde\nMaterial");
inline constexpr Texto diametroEmMm{"Diâmetro\nem\nmm", "Diámetro\nen\nmm"};

// Question for a saved tube that is not in the database, titled by avisoTubo. The external emitter
// has its own question and title below, so each pair must be used together.
inline constexpr Texto tuboNaoEncontrado{
    "O Tubo Gotejador gravado no projeto não foi encontrado. Deseja incluir no banco de dados ?",
    "El Tubo Gotero grabado del proyecto no fue encontrado. ¿Desea incluir en el banco de datos ?"};
inline constexpr Texto avisoTubo{"Aviso Tubo Gotejador", "Aviso Tubo Gotero"};
inline constexpr Texto gotejadorNaoEncontrado{
    "O Gotejador Externo gravado no projeto não foi encontrado. Deseja incluir no banco de dados ?",
    "El Gotero Externo grabado en el proyecto no fue encontrado. ¿Desea incluir en el banco de datos ?"};
inline constexpr Texto avisoGotejador{"Aviso Gotejador Externo", "Aviso Gotero Externo"};

} // namespace zirn::irrigation::gotejo::texts_janela

namespace zirn::irrigation::gotejo::texts_janela {

inline constexpr Texto notaSolo{
    "O solo funciona como um reservatório de água que atende as necessidades de cada cultura.",
    "El suelo funciona como un depósito de agua que atende las necesidades de cada plantación."};
inline constexpr Texto tabelaGotejadores{"Tabela de Gotejadores", "Tabla de Goteros"};
// Caption that duploClique quotes in both languages; renaming it alone would leave that
// instruction pointing to a button that no longer exists.
inline constexpr Texto editar = same("Editar");

} // namespace zirn::irrigation::gotejo::texts_janela
