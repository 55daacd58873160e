/*
 * Holds the captions, hints and messages of the design windows as compile-time constants, with no
 * logic of its own. Each Texto gives the Portuguese text first and the Spanish second, while
 * same() serves both languages with one text. Pages pick the language by calling the constant with
 * an Idioma, as PainelLocal and PainelSolo do while building their frames. Being inline, the
 * constants can be included in several source files without clashing at link time.
 */
#pragma once

#include "base/texto.h"

// The captions that the sprinkler and the drip design windows share.

namespace zirn::irrigation::texts_projeto {

inline constexpr Texto abaSistema = same("Sistema");
inline constexpr Texto abaCulturaSolo{"Cultura e Solo", "Plantación y Suelo"};
inline constexpr Texto abaArea = same("Área");
inline constexpr Texto abaTubulacao{"Tubulação", "Tubería"};
inline constexpr Texto abaSelecao{"Seleção", "Selección"};
inline constexpr Texto abaConfiguracao{"Configuração", "Configuración"};
inline constexpr Texto abaNpsh{"NPSH e Informações Gerais", "NPSH y Informaciones Generales"};
inline constexpr Texto abaCultura{"Cultura", "Plantación"};
inline constexpr Texto abaSolo{"Solo", "Suelo"};
inline constexpr Texto bombasSelecionadas{"Bombas Selecionadas", "Bombas Seleccionadas"};
inline constexpr Texto frequencia{"Freqüência da Rede", "Frecuencia  de la Red "};
inline constexpr Texto temperaturaUnidade = same("Temperatura");
inline constexpr Texto vazao{"Vazão", "Caudal"};
inline constexpr Texto distancia{"Distância", "Distancia"};
inline constexpr Texto sistemaIrrigacao{"Sistema de Irrigação", "Sistema de Irrigación"};
inline constexpr Texto tipoEquipamento{"Tipo de Equipamento", "Tipo de Equipo"};
inline constexpr Texto ventos{"Tipo e velocidade média dos ventos", "Tipo y velocidad media de los vientos"};
// The Portuguese caption covers states and countries, the Spanish one countries only; PainelLocal
// puts it over the single list that serves both.
inline constexpr Texto estado{"Estado/País", "País"};
inline constexpr Texto cidade{"Cidade", "Ciudad"};
// The Spanish text includes the unit and the Portuguese does not. PainelLocal takes the title of
// its altitude frame from the Legendar it is given, which can follow the units in force.
inline constexpr Texto altitude{"Altitude do local em relação ao nível do mar",
                                "Altitud del local sobre el nivel del mar (m)"};
// As with the altitude, only the Spanish text names a unit, here °C; the title on PainelLocal
// comes from its Legendar.
inline constexpr Texto temperaturaAgua{"Maior temperatura anual da água",
                                       "Mayor temperatura anual del agua (°C)"};
inline constexpr Texto fonte{"Tipo de Fonte de Captação", "Tipo de Fuente de Captación"};
inline constexpr Texto agua{"Características da água", "Características del agua"};
inline constexpr Texto dadosNpsh{"Dados para o Cálculo do NPSH", "Datos para el Cálculo del NPSH"};
inline constexpr Texto novo{"Novo", "Nuevo"};
inline constexpr Texto tipoCultura{"Tipo de Cultura", "Tipo de Plantación"};
// The (h) belongs to this caption in both languages; profundidadeRaizes names the root depth
// without it.
inline constexpr Texto profundidadeRadicular{"Profundidade do Sistema Radicular (h)",
                                             "Profundidad del Sistema Radicular (h)"};
inline constexpr Texto profundidadeRaizes{"Profundidade das raízes", "Profundidad de las raíces"};
inline constexpr Texto frc{"Fator de Resistência Cultural", "Factor de Resistencia Cultural (f)"};
// Kept without brackets because PainelSolo uses it in two ways: bare beside the field, or inside
// brackets after the frame's title.
inline constexpr Texto mmDia{"mm/dia", "mm/día"};
inline constexpr Texto kc1{"Kc(f) (Alta umidade e vento fraco)", "Kc(f) (Alta humedad y viento suave)"};
inline constexpr Texto kc2{"Kc(f) (Baixa umidade e vento forte)", "Kc(f) (Baja humedad y viento fuerte)"};
// PainelSolo repeats this one caption over the ranges of infiltration, density, field capacity and
// wilting point.
inline constexpr Texto faixaPermitida{"Faixa Permitida", "Rango Permitido"};
inline constexpr Texto tipoSolo{"Tipo de Solo", "Tipo de Suelo"};
// Carries no unit, since PainelSolo adds " (cm/h)" when units belong in the titles and otherwise
// sets the unit beside the field.
inline constexpr Texto vib{"Velocidade Básica de Infiltração (V.I.B.)",
                           "Velocidad Básica de Infiltración (V.I.B.)"};
// PainelSolo appends " (%)" to this caption and to pm, so a percent sign written here would appear
// twice.
inline constexpr Texto cc{"Capacidade de Campo (C.C.)", "Capacidad de Campo (C.C.)"};
inline constexpr Texto textura = same("Textura");
inline constexpr Texto grauSolo{"Grau de Estratificação do solo", "Grado de Estratificación del suelo"};
inline constexpr Texto evapotranspiracao{"Evapotranspiração", "Evapotranspiración"};
inline constexpr Texto da{"Densidade Aparente (D.A.)", "Densidad Aparente (D.A.)"};
inline constexpr Texto pm{"Ponto de Murcha (P.M.)", "Punto del Marchita (P.M.)"};
inline constexpr Texto areaTotal = same("Área Total");
// The numbers are part of the text and run from 1 here to 6 at alturaSuccao, alike in both
// languages. Adding or moving a caption means renumbering the ones after it in both.
inline constexpr Texto largura{"1 - Largura", "1 - Anchura"};
inline constexpr Texto comprimento{"2 - Comprimento", "2 - Largo"};
inline constexpr Texto linhaAdutora{"3 - Linha Adutora", "3 - Línea Aductora"};
inline constexpr Texto alturaRecalque{"4 - Altura de Recalque", "4 - Altura de Descarga"};
inline constexpr Texto linhaSuccao{"5 - Linha Sucção", "5 - Línea Succión"};
inline constexpr Texto alturaSuccao{"6 - Altura de Sucção", "6 - Altura de Succión"};
// The colon is part of the text, so the code that shows it need not add one.
inline constexpr Texto unidade{"Unidade:", "Unidad:"};
// The message tells the user where the unit stands, in the upper left corner of the frame; if that
// control moves, both languages need a new wording.
inline constexpr Texto avisoArea{
    "Ao informar as extensões observar atentamente a Unidade no canto superior esquerdo do quadro.",
    "Al informar las extensiones observar atentamente la Unidad en el canto superior izquierdo del cuadro."};
inline constexpr Texto pressaoServico{"Pressão de Serviço", "Presión de Servicio"};
inline constexpr Texto trabalhoDiario{"Trabalho Diário", "Trabajo Diario"};
inline constexpr Texto horasDia{"horas/dia", "horas/día"};
inline constexpr Texto calcular = same("Calcular");
inline constexpr Texto calcularDica{"Calcular Projeto e Selecionar Motobomba",
                                    "Calcular Proyecto y Seleccionar Motobomba"};
inline constexpr Texto relatorio{"Relatório", "Informe"};
// Quotes the captions of calcular and relatorio word for word, "Informe" in the Spanish half.
// Renaming either caption means changing this message and the next one too. Neighbouring literals
// are joined as they stand, so each piece keeps its own trailing space.
inline constexpr Texto semBombasRelatorio{"Não há bombas escolhidas para este projeto. Clique em "
                                          "\"Calcular\" para calcular o projeto e escolher as "
                                          "bombas; depois, em \"Relatório\".",
                                          "No hay bombas elegidas para este proyecto. Haga clic en "
                                          "\"Calcular\" para calcular el proyecto y elegir las "
                                          "bombas; después, en \"Informe\"."};
// Speaks of figures changed since the last calculation, where semBombasRelatorio speaks of a
// design with no pump chosen. Both send the user to calculate first and ask for the report
// afterwards.
inline constexpr Texto relatorioDesatualizado{
    "Os dados do projeto mudaram depois do último cálculo. Clique em \"Calcular\" para calcular o projeto de "
    "novo; depois, em \"Relatório\".",
    "Los datos del proyecto cambiaron después del último cálculo. Haga clic en \"Calcular\" para calcular el "
    "proyecto de nuevo; después, en \"Informe\"."};
inline constexpr Texto fecharDica{"Fechar Módulo Projeto Irrigação", "Cerrar Módulo Proyecto Irrigación"};
// In a Qt button or menu the ampersand is not shown but makes the next letter the shortcut: F in
// Portuguese and C in Spanish.
inline constexpr Texto fecharCalculo{"&Fechar Cálculo", "&Cerrar Cálculo"};
inline constexpr Texto esquema{"ESQUEMA ILUSTRATIVO DA ÁREA A IRRIGAR",
                               "ESQUEMA ILUSTRATIVO DEL ÁREA A SER IRRIGADA"};
// The \n puts the heading on a line of its own. The comma after the last Portuguese piece is what
// parts the languages; without it the compiler would join both into one literal.
inline constexpr Texto infoFonte{" ATENÇÃO:\nPara considerar corretamente a ALTURA DE SUCÇÃO, o usuário "
                                 "deverá estar atento ao nível dinâmico "
                                 "da água no pior período, que ocorre geralmente na estação seca.",
                                 "ATENCIÓN:\nPara hacer la consideración correcta de la ALTURA DE SUCCIÓN el "
                                 "usuario deberá tener en cuenta "
                                 "siempre el nivel dinámico del agua."};
// PainelLocal shows this at the foot of its page. The greeting stands on its own line through the
// \n, and the rest is one paragraph whose line breaks are left to the widget.
inline constexpr Texto infoGeral{
    "Sr. Usuário\nEste aplicativo contém informações meramente teórico- orientativa. A confirmação do "
    "projeto de "
    "instalação deverá ser efetuado por técnico devidamente habilitado.  As Indústrias Varnholt S.A. visando "
    "auxiliar seus colaboradores, disponibiliza esta ferramenta como facilitador na indicação da melhor "
    "solução, "
    "utilizando uma motobomba Varnholt.",
    "Sr. Usuario\nEste aplicativo contiene informaciones meramente teórico-orientadoras. La confirmación del "
    "proyecto de instalación deberá ser realizado por técnico debidamente habilitado.  Las Indústrias "
    "Varnholt "
    "S.A. visando auxiliar a sus colaboradores, disponibiliza esta herramienta como facilitador en la "
    "indicación "
    "de la mejor solución, utilizando una motobomba Varnholt."};
// The two cases, a larger and a smaller pump diameter, are kept on separate lines by the \n before
// "b)". Both languages use the same letters, so the cases can be compared one by one when the text
// is edited.
inline constexpr Texto diametrosSistema{
    "a) Se a bomba escolhida possuir um diâmetro de Sucção e/ou Recalque maior que o do Sistema, recalcule "
    "com "
    "os parâmetros da bomba;\nb) Se for menor use luvas de redução e mantenha os diâmetros do Sistema.",
    "a) Si la bomba escogida tiene un diámetro de Succión y/o Descarga mayor que del Sistema, recalcule con "
    "los "
    "parámetros de la bomba;\nb) Si menor use las uniones de reducción y mantenga los diámetros del "
    "Sistema."};

} // namespace zirn::irrigation::texts_projeto
