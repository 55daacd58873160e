/*
 * Holds the Portuguese and Spanish wording of the curves window as compile-time constants, from
 * menus and tabs to hints, notices and grid headings. A caption is turned into a string by calling
 * it with the language in use, as BotoesImpressaoCurvas does with the title of the point sheet.
 * Where both languages share the wording, it is written once through same.
 */
#pragma once

#include "base/texto.h"
#include "reports/texts.h"

#include <array>

// The captions of the curves window.

namespace zirn::curves::textos {

// Being inline constexpr, the captions can sit in a header included by several source files
// without duplicate definitions, and they need no set-up at program start.
inline constexpr Texto curvasCaracteristicas = same("Curvas Características");
// The spaces and the dash belong to the text, which is made to stand between two other pieces;
// modeloCaption is the bare word for a label.
inline constexpr Texto modelo = same(" - Modelo: ");

// In Qt menus the ampersand marks the letter that opens the entry with Alt, here the A in both
// languages. Letters within one menu should differ, or the key only cycles between the entries.
inline constexpr Texto menuArquivo{"&Arquivo", "&Archivo"};
inline constexpr Texto menuGerar{"Gerar Curvas em PDF", "Generar Curvas en PDF"};
inline constexpr Texto menuTabular{"Tabular as curvas", "Tabular las curvas"};
inline constexpr Texto dicaGerar{"Gerar as curvas em arquivo PDF", "Generar las curvas en archivo PDF"};
inline constexpr Texto dicaTabular{"Tabular as Curvas em arquivo PDF", "Tabular las curvas en archivo PDF"};
inline constexpr Texto dicaImprimirPontos{"Imprimir os pontos congelados da curva",
                                          "Imprimir los puntos congelados de la curva"};
inline constexpr Texto menuFechar{"&Fechar Curvas Características", "&Cerrar curvas características"};
inline constexpr Texto menuEditar = same("&Editar");
inline constexpr Texto menuFrequencia = same("Frequência");
// The marked letter is the u, since the A already belongs to the file menu.
inline constexpr Texto menuAjuda{"Aj&uda", "Ay&uda"};

inline constexpr Texto abaSelecao{"Seleção", "Selección "};
inline constexpr Texto abaControle{"Controle", "Control "};
inline constexpr Texto abaPadrao{"Padrão", "Estándar"};
inline constexpr Texto abaSimulacao{"Simulação", "Simulación"};
// These four chart pages run in the order that semCurva follows: 0 head, 1 NPSH, 2 power, 3
// efficiency. The head entry there is empty. Moving a page means moving its message too.
inline constexpr Texto abaAltura = same("Altura (H)");
inline constexpr Texto abaNpsh = same("NPSH");
inline constexpr Texto abaPotencia{"Potência", "Potencia"};
inline constexpr Texto abaEficiencia{"Eficiência da Bomba", "Eficiencia de la Bomba"};
/// Said on a chart's page where the catalogue gives the model no such curve, by the order of the pages.
inline constexpr std::array<Texto, 4> semCurva{
    Texto{"", ""}, catalogoSemCurvaNpsh,
    Texto{"O catálogo não traz a curva de potência deste modelo.",
          "El catálogo no trae la curva de potencia de este modelo."},
    Texto{"O catálogo não traz a curva de eficiência deste modelo.",
          "El catálogo no trae la curva de eficiencia de este modelo."}};

inline constexpr Texto frequencia{"Freqüência", "Frecuencia"};
inline constexpr Texto tipo = same("Tipo");
inline constexpr Texto serie{"Série", "Serie"};
inline constexpr Texto modeloCaption = same("Modelo");
inline constexpr Texto potenciaCv{"Potência (cv)", "Potencia (cv)"};

inline constexpr Texto selecioneCurva{"Selecione no Painel a Curva Desejada.",
                                      "Seleccione en el Panel la curva deseada."};
inline constexpr Texto painel{"Painel", "Panel"};
inline constexpr Texto painelSimulador{"Painel Simulador de Curvas", "Panel Simulador de Curvas"};
// Also the title of the printed point sheet, so a new wording here changes the paper as well as
// the window.
inline constexpr Texto pontosCurva{"Pontos da Curva", "Puntos de la Curva"};
inline constexpr Texto valoresAceitaveis{"Valores aceitáveis", "Valores aceptables"};
inline constexpr Texto valoresAproximados = same("Valores aproximados");
inline constexpr Texto confirmar = same("Confirmar");

inline constexpr Texto rotacaoReferencia{"Rotação de Referência (rpm)", "Rotación de Referencia (rpm)"};
inline constexpr Texto rotor = same("Rotor (mm)");
inline constexpr Texto obsRotacao{
    "Os dados hidráulicos obtidos com a variação da rotação são calculados.",
    "Los datos hidráulicos obtenidos con la variación de la rotación son calculados."};
// The longer form of obsRotacao, for when the rotor diameter can be varied along with the speed.
inline constexpr Texto obsRotacaoRotor{
    "Os dados hidráulicos obtidos com a variação da rotação e diâmetro do rotor são calculados.",
    "Los datos hidráulicos obtenidos con la variación de la rotación y del diámetro del impulsor son "
    "calculados."};
// The 3500 is plain text in the hint; a different reference speed set elsewhere would not change
// it here.
inline constexpr Texto dicaRotacaoPadrao{"Retorna à rotação de referência de 3500 rpm",
                                         "Rotación de referencia de 3500 rpm"};
inline constexpr Texto dicaRotorPadrao{"Retorna ao rotor padrão", "Rotor Estándar"};
inline constexpr Texto dicaRestaurar{"Restaurar as curvas originais.", "Restaurar las curvas originales"};
inline constexpr Texto dicaGrafico{"Clique com o botão esquerdo sobre o gráfico e mova o mouse.",
                                   "clique con el botón izquierdo sobre el gráfico y mova el mouse."};
inline constexpr Texto dicaAjusteFino{"Trocar o fator de ajuste fino", "Cambiar el factor de ajuste fino"};
inline constexpr Texto fatorAjusteFino{"fator de ajuste fino", "factor de ajuste fino"};
inline constexpr Texto resolucao{"Resolução de tela adequada: 1024 x 768 pixels",
                                 "Resolución adecuada de pantalla : 1024 x 768 pixels"};

inline constexpr Texto preenchaSelecao{"É necessário inicialmente preencher os campos da Seleção.",
                                       "Es necesario inicialmente rellenar los campos de la Selección."};
inline constexpr Texto avisoPontos{"Aviso Pontos", "Aviso Puntos"};

// The headings of the value grids.
inline constexpr Texto vazao{"Vazão (Q)", "Caudal (Q)"};
// Same wording as abaAltura, but kept apart so that a grid heading can change without touching the
// tab.
inline constexpr Texto altura = same("Altura (H)");
inline constexpr Texto npsh = same("NPSH");
inline constexpr Texto potencia{"Potência", "Potencia"};
inline constexpr Texto eficiencia{"Eficiência", "Eficiencia"};
inline constexpr Texto rotacao{"Rotação", "Rotación"};
inline constexpr Texto unidade{"Unidade", "Unidad"};

/// A series listed on the catalogue side none of whose models the catalogue gives a sheet for.
inline constexpr Texto serieSemFolhas{"O catálogo não traz folha de curvas de nenhum modelo desta série.",
                                      "El catálogo no trae hoja de curvas de ningún modelo de esta serie."};
// Ends in a colon, so it reads complete only when the caller adds something after it.
inline constexpr Texto folhaAusente{"A folha de curvas deste modelo não foi encontrada:",
                                    "La hoja de curvas de este modelo no fue encontrada:"};

} // namespace zirn::curves::textos
