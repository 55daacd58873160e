#pragma once

#include "base/texto.h"

// The words of the drip design's notices and sector choice.

namespace zirn::irrigation::gotejo::texts_ui {

inline constexpr Texto informacao{"Informação Importante!", "Información Importante!"};
inline constexpr Texto paraUmaLinha{" Para 1  linha  - Pw =", " Para 1  línea  - Pw ="};
inline constexpr Texto paraDuasLinhas{" Para 2 linhas - Pw =", " Para 2 líneas - Pw ="};
inline constexpr Texto espacamento{"Espaçamento", "Espaciamiento"};
inline constexpr Texto entreRuas = same("Entre Ruas");
inline constexpr Texto entrePlantas = same("Entre Plantas");
inline constexpr Texto gotejador{"Gotejador", "Gotero"};
inline constexpr Texto alterarLinhas{
    "Se optar por alteração do número de linhas ou do Gotejador clique o botão ´Cancelar´.",
    "Se optar por alteración del número de líneas o del Gotero click el botón ´Cancelar´."};
inline constexpr Texto ok = same("OK");
inline constexpr Texto cancelar = same("Cancelar");

inline constexpr Texto laminaMaior{
    "A lâmina de irrigação calculada é MAIOR QUE a lâmina de irrigação máxima permitida.",
    "La lámina de irrigación calculada es MAYOR QUE la lámina de irrigación máxima permitida."};
inline constexpr Texto maiorQue{"MAIOR QUE", "MAYOR QUE"};
inline constexpr Texto altereIntervalo{"Altere o valor do intervalo de irrigação. Para os parâmetros "
                                       "indicados este valor não poderá ser maior que "
                                       "o valor do intervalo de irrigação máximo.",
                                       "Altere el valor del intervalo de irrigación. Para los parámetros "
                                       "indicados este valor no podrá ser mayor "
                                       "que el valor del intervalo de irrigación máximo."};
inline constexpr Texto intervaloMaximo{"Intervalo de irrigação máximo =", "Intervalo de irrigación máximo ="};
inline constexpr Texto intervaloInformado{"Intervalo de irrigação informado =",
                                          "Intervalo de irrigación informado ="};
inline constexpr Texto dias = same("dia(s)");
inline constexpr Texto intervaloSuperior{
    "O intervalo de irrigação informado pelo usuário é superior ao intervalo máximo de irrigação calculado.",
    "El intervalo de irrigación informado pelo usuario es superior al intervalo máximo de irrigación "
    "calculado."};

inline constexpr Texto setores{"Setores", "Sectores"};
inline constexpr Texto numeroSetores{"Número de Setores", "Número de Sectores"};

} // namespace zirn::irrigation::gotejo::texts_ui

namespace zirn::irrigation::gotejo::texts_ui {

inline constexpr Texto tubulacaoDa{"Tubulação da ", "Tubería de la "};
inline constexpr Texto tipoMaterial = same("Tipo de\nMaterial");
inline constexpr Texto diametroEmMm{"Diâmetro\nem mm", "Diámetro\nen mm"};
inline constexpr Texto material = same("Material");
inline constexpr Texto milimetros = same("milímetros");
inline constexpr Texto polegadas{"polegadas", "pulgadas"};
inline constexpr Texto nominal = same("nominal");
inline constexpr Texto diametro{"Diâmetro", "Diámetro"};
inline constexpr Texto confirmar{"Confirmar a nova tubulação", "Confirmar la nueva tubería"};

} // namespace zirn::irrigation::gotejo::texts_ui
