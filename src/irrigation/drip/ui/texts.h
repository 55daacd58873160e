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

// The drip window.
namespace zirn::irrigation::gotejo::texts_janela {

inline constexpr Texto titulo{"Irrigação (Gotejamento)", "Irrigación (Goteamento)"};
inline constexpr Texto gotejamento{"Gotejamento", "Goteo"};
inline constexpr Texto abaSistema = same("Sistema");
inline constexpr Texto abaCulturaSolo{"Cultura e Solo", "Plantación y Suelo"};
inline constexpr Texto abaArea = same("Área");
inline constexpr Texto abaGotejadores{"Gotejadores", "Goteros"};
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
inline constexpr Texto gotejador{"Gotejador", "Gotero"};
inline constexpr Texto ventos{"Tipo e velocidade média dos ventos", "Tipo y velocidad media de los vientos"};
inline constexpr Texto estado{"Estado/País", "País"};
inline constexpr Texto cidade{"Cidade", "Ciudad"};
inline constexpr Texto altitude{"Altitude do local em relação ao nível do mar",
                                "Altitud del local sobre el nivel del mar (m)"};
inline constexpr Texto temperaturaAgua{"Maior temperatura anual da água",
                                       "Mayor temperatura anual del agua (°C)"};
inline constexpr Texto fonte{"Tipo de Fonte de Captação", "Tipo de Fuente de Captación"};
inline constexpr Texto agua{"Características da água", "Características del agua"};
inline constexpr Texto dadosNpsh{"Dados para o Cálculo do NPSH", "Datos para el Cálculo del NPSH"};

inline constexpr Texto tipoCultura{"Tipo de Cultura", "Tipo de Plantación"};
inline constexpr Texto profundidadeRadicular{"Profundidade do Sistema Radicular (h)",
                                             "Profundidad del Sistema Radicular (h)"};
inline constexpr Texto profundidadeRaizes{"Profundidade das raizes", "Profundidad de las raíces"};
inline constexpr Texto frc{"Fator de Resistência Cultural", "Factor de Resistencia Cultural (f)"};
inline constexpr Texto mmDia{"mm/dia", "mm/día"};
inline constexpr Texto kc1{"Kc(f) (Alta umidade e vento fraco)", "Kc(f) (Alta humedad y viento suave)"};
inline constexpr Texto kc2{"Kc(f) (Baixa umidade e vento forte)", "Kc(f) (Baja humedad y viento fuerte)"};
inline constexpr Texto faixaPermitida{"Faixa Permitida", "Rango Permitido"};
inline constexpr Texto espacamento{"Espaçamento", "Espaciamiento"};
inline constexpr Texto entrePlantas = same("Entre Plantas");
inline constexpr Texto entreRuas{"Entre Ruas", "Entre Calles"};
inline constexpr Texto diametroSombra{"Diâmetro da Sombra da Copa da Planta",
                                      "Diámetro de la Sombra de la Copa de la Planta"};
inline constexpr Texto eficiencia{"Eficiência de Aplicação", "Eficiencia de Aplicación"};
inline constexpr Texto tipoSolo{"Tipo de Solo", "Tipo de Suelo"};
inline constexpr Texto vib{"Velocidade Básica de Infiltração (V.I.B.)",
                           "Velocidad Básica de Infiltración (V.I.B.)"};
inline constexpr Texto cc{"Capacidade de Campo (C.C.)", "Capacidad de Campo (C.C.)"};
inline constexpr Texto evapotranspiracao{"Evapotranspiração", "Evapotranspiración"};
inline constexpr Texto da{"Densidade Aparente (D.A.)", "Densidad Aparente (D.A.)"};
inline constexpr Texto pm{"Ponto de Murcha (P.M.)", "Punto del Marchita (P.M.)"};
inline constexpr Texto textura = same("Textura");
inline constexpr Texto grauSolo{"Grau de Estratificação do solo", "Grado de Estratificación del suelo"};
inline constexpr Texto evapotranspiracaoForaFaixa{
    "O valor da Evapotranspiração não pode ser MENOR que ",
    "El valor de la evapotranspiración no puede ser MENOR que 2 o "
    "MAYOR que 10."};
inline constexpr Texto ouMaiorQue{" ou MAIOR que ", " ou MAIOR que "};

inline constexpr Texto areaTotal = same("Área Total");
inline constexpr Texto largura{"1 - Largura", "1 - Anchura"};
inline constexpr Texto comprimento{"2 - Comprimento", "2 - Largo"};
inline constexpr Texto linhaAdutora{"3 - Linha Adutora", "3 - Línea Aductora"};
inline constexpr Texto alturaRecalque{"4 - Altura de Recalque", "4 - Altura de Descarga"};
inline constexpr Texto linhaSuccao{"5 - Linha Sucção", "5 - Línea Succión"};
inline constexpr Texto alturaSuccao{"6 - Altura de Sucção", "6 - Altura de Succión"};
inline constexpr Texto unidade{"Unidade:", "Unidad:"};
inline constexpr Texto avisoArea{
    "Ao informar as extensões observar atentamente a Unidade no canto superior esquerdo do quadro.",
    "Al informar las extensiones observar atentamente la Unidad en el canto superior izquierdo del cuadro."};
inline constexpr Texto sentido{"Sentido do plantio em relação a área", "Sentido de la plantación"};
inline constexpr Texto cMaior{"C = maior extensão", "C = mayor extensión"};
inline constexpr Texto lMenor{"L = menor extensão", "L = menor extensión"};
inline constexpr Texto posicaoCabecal{"Posição do Cabeçal de Controle", "Posición de la Cabeza de Control"};
inline constexpr Texto tipoMontagem{"Tipo de Montagem dos Setores", "Tipo de Montaje de los Sectores"};
inline constexpr Texto opcaoMontagem{
    "A opção do tipo de montagem é função do sentido do plantio e posição do cabeçal.",
    "La opción del tipo de montaje es función del sentido de la plantación y posición de la cabeza."};
inline constexpr Texto avisoCotaRecalque{"Aviso Cota Recalque", "Aviso altura vertical descarga"};
inline constexpr Texto avisoCotaSuccao{"Aviso Cota Sucção", "Aviso altura vertical succión"};
inline constexpr Texto cotaSuperior{"O valor da Cota não poderá ser SUPERIOR a ",
                                    "El valor de la altura vertical no podrá ser SUPERIOR a "};

inline constexpr Texto selecioneTubo{"selecione o tubo gotejador...", "seleccione el tubo gotero..."};
inline constexpr Texto selecioneGotejador{"selecione o gotejador...", "seleccione el gotero..."};
inline constexpr Texto modeloTubo{"Selecione o Modelo do Tubo Gotejador",
                                  "Seleccione el Modelo del Tubo Gotero"};
inline constexpr Texto pressaoServico{"Pressão de Serviço", "Presión de Servicio"};
inline constexpr Texto dadosTubo{"Dados do Tubo Gotejador Escolhido", "Datos del Tubo Gotero Elegido"};
inline constexpr Texto duploClique{
    "Duplo-Clique no ítem da tabela para marcar o Tubo Gotejador desejado. Para alterar ou excluir, marcar e "
    "clicar o botão Editar.",
    "Doble clique en el íten de la tabla para marcar el Tubo Gotero deseado. Para alterar o excluir, marcar "
    "y "
    "clicar el botón Editar."};
inline constexpr Texto semOpcoes{"Não existem opções deste Gotejador para atender o solicitado.",
                                 "No existen opciones de este Gotero para atender lo solicitado."};
inline constexpr Texto numeroLinhas{"Número de Linhas", "Número de Líneas"};
inline constexpr Texto intervalo{"Intervalo de Irrigação", "Intervalo de Irrigación"};
inline constexpr Texto trabalhoDiario{"Trabalho Diário", "Trabajo Diario"};
inline constexpr Texto horasDia{"horas/dia", "horas/día"};

inline constexpr Texto materialDiametro{"Material e Diâmetro", "Material e Diámetro"};
inline constexpr Texto alterarMaterial{"Alterar Material e Diâmetro", "Alterar Material y Diámetro"};
inline constexpr Texto diametroUsuario{"Atenção: Diâmetro definido pelo usuário",
                                       "Atención: Diámetro definido pelo usuario"};
inline constexpr Texto bloqueado = same("O diâmetro está bloqueado para troca automática.");
inline constexpr Texto liberado = same("O diâmetro está liberado para troca automática.");
inline constexpr Texto verificacaoDiametros{
    "O programa verificará se os diâmetros de sucção e recalque estão adequados.",
    "El programa va hacer la verificación de los diámetros de las tuberías de Succión y Descarga."};
inline constexpr Texto avisoDiametro{"Aviso de Diâmetro", "Aviso de Diámetro"};
inline constexpr Texto perdasConexoes{"Perdas nas Conexões", "Perdas en las Conexiones"};
inline constexpr Texto dimensaoSetores{"Dimensão dos Setores", "Dimensión de los Sectores"};
inline constexpr Texto numeroSetores{"Número de Setores", "Número de Sectores"};
inline constexpr Texto alterarSetores{"Alterar Número de Setores", "Alterar Número de Sectores"};
inline constexpr Texto vazaoTotal{" Vazão Total ", " Caudal Total "};
inline constexpr Texto descricao{"Descrição\nda\nTubulação", "Descripción\nde la\nTubería"};
inline constexpr Texto tipoDeMaterial = same("Tipo\nde\nMaterial");
inline constexpr Texto diametroEmMm{"Diâmetro\nem\nmm", "Diámetro\nen\nmm"};

inline constexpr Texto calcular = same("Calcular");
inline constexpr Texto calcularDica{"Calcular Projeto e Selecionar Motobomba",
                                    "Calcular Proyecto y Seleccionar Motobomba"};
inline constexpr Texto fecharDica{"Fechar Módulo Projeto Irrigação", "Cerrar Módulo Proyecto Irrigación"};
inline constexpr Texto fecharCalculo{"&Fechar Cálculo", "&Cerrar Cálculo"};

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

inline constexpr Texto esquema{"ESQUEMA ILUSTRATIVO DA ÁREA A IRRIGAR",
                               "ESQUEMA ILUSTRATIVO DEL ÁREA A SER IRRIGADA"};
inline constexpr Texto infoFonte{" ATENÇÃO:\nPara considerar corretamente a ALTURA DE SUCÇÃO, o usuário "
                                 "deverá estar atento ao nível dinâmico "
                                 "da água no pior período, que ocorre geralmente na estação seca.",
                                 "ATENCIÓN:\nPara hacer la consideración correcta de la ALTURA DE SUCCIÓN el "
                                 "usuario deberá tener en cuenta "
                                 "siempre el nivel dinámico del agua."};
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
inline constexpr Texto notaSolo{
    "O solo funciona como um reservatório de água que atende as necessidades de cada cultura.",
    "El suelo funciona como un depósito de agua que atende las necesidades de cada plantación."};
inline constexpr Texto diametrosSistema{
    "a) Se a bomba escolhida possuir um diâmetro de Sucção e/ou Recalque maior que o do Sistema, recalcule "
    "com "
    "os parâmetros da bomba;\nb) Se for menor use luvas de redução e mantenha os diâmetros do Sistema.",
    "a) Si la bomba escogida tiene un diámetro de Succión y/o Descarga mayor que del Sistema, recalcule con "
    "los "
    "parámetros de la bomba;\nb) Si menor use las uniones de reducción y mantenga los diámetros del "
    "Sistema."};
inline constexpr Texto tabelaGotejadores{"Tabela de Gotejadores", "Tabla de Goteros"};
inline constexpr Texto novo{"Novo", "Nuevo"};
inline constexpr Texto editar = same("Editar");

} // namespace zirn::irrigation::gotejo::texts_janela
