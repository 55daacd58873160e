#pragma once

#include "base/texto.h"
#include "reports/page.h"
#include "reports/tabela_bombas.h"

#include <array>

// What the sprinkler and the drip project reports print alike: the section bands, their shared labels, the
// total area, the table of the proposed pumps and the two standing notes under it.

namespace zirn {

inline constexpr Texto tituloInformacoesTecnicas{"INFORMAÇÕES TÉCNICAS DO SISTEMA DE IRRIGAÇÃO",
                                                 "INFORMACIONES TÉCNICAS DEL SISTEMA DE IRRIGACIÓN"};
inline constexpr Texto tituloLocal{"LOCAL DA INSTALAÇÃO", "LOCAL DE LA INSTALACIÓN"};
inline constexpr Texto tituloArea = same("ÁREA A SER CULTIVADA");
inline constexpr Texto tituloCulturaSolo{"CARACTERÍSTICAS DA CULTURA E DO SOLO",
                                         "CARACTERÍSTICAS DE LA CULTURA Y DEL SUELO"};
inline constexpr Texto tituloSistemaIrrigacao{"SISTEMA DE IRRIGAÇÃO", "SISTEMA DE IRRIGACIÓN"};
inline constexpr Texto tituloComplementares{"INFORMAÇÕES COMPLEMENTARES", "INFORMACIONES COMPLEMENTARES"};
inline constexpr Texto tituloResultadoBombas{"SELEÇÃO DA MOTOBOMBA - RESULTADO FINAL",
                                             "SELECCIÓN DE LA MOTOBOMBA - RESULTADO FINAL"};

/// The labels that both reports print.
inline constexpr Texto rotuloCidade{"Cidade", "Ciudad"};
inline constexpr Texto rotuloAltitude{"Altitude em Relação ao Nível do Mar [",
                                      "Altitud con Relación al Nivel del Mar ["};
inline constexpr Texto rotuloTemperatura{"Maior Temperatura da Água [", "Mayor Temperatura del Agua ["};
/// Where the site row's water temperature starts, twips: its label leaves room for nine whole digits, a
/// comma and their decimals on two lines, since the field has no upper limit.
inline constexpr double inicioTemperatura = 10750;
inline constexpr Texto rotuloLarguraArea{"Largura da Área", "Ancho de la Área"};
inline constexpr Texto rotuloComprimentoArea{"Comprimento da Área", "Largo de la Área"};
inline constexpr Texto rotuloComprimentoSuccao{"Comprimento de Sucção", "Largo de Succión"};
inline constexpr Texto rotuloAlturaSuccao{"Altura Vertical de Sucção", "Altura Vertical de Succión"};
inline constexpr Texto rotuloComprimentoRecalque{"Comprimento de Recalque", "Largo de Descarga"};
inline constexpr Texto rotuloAlturaRecalque{"Altura Vertical de Recalque", "Altura Vertical de Descarga"};
inline constexpr Texto rotuloProfundidadeRadicular{"Profundidade do Sistema Radicular (PSR)",
                                                   "Profundidad del Sistema Radicular (PSR)"};
inline constexpr Texto rotuloFrc{"Fator de Resistência Cultural (FRC)",
                                 "Factor de Resistencia Cultural (FRC)"};
inline constexpr Texto rotuloEvapotranspiracao{"Evapotranspiração", "Evapotranspiración"};
inline constexpr Texto rotuloTipoSolo{"Tipo de Solo", "Tipo de Suelo"};
inline constexpr Texto rotuloVib{"Velocidade Básica de Infiltração (VIB)",
                                 "Velocidad Básica de Infiltración (VIB)"};
inline constexpr Texto rotuloCc{"Capacidade de Campo (CC)  [%]", "Capacidad de Campo (CC)  [%]"};
inline constexpr Texto rotuloDa{"Densidade Aparente (DA)", "Densidad Aparente (DA)"};
inline constexpr Texto rotuloPm{"Ponto de Murcha Permanente (PM)  [%]",
                                "Punto de Mustia Permanente (PM)  [%]"};
inline constexpr Texto rotuloTrabalhoDiario{"Trabalho Diário", "Trabajo Diario"};

/// A grey band across the page, from `y1` to `y2`, and its title in bold 8 at x 1050, its top at `y`.
void faixaSecao(Page& page, double y1, double y2, double y, const QString& titulo);

/// A total area as the reports print it: thousands grouped, the decimal part without its ending zeros:
/// "12.500", "850", "1.250,5".
QString textoAreaTotal(double area);

/// Where a report puts its pump table: the title band from `faixa` (`alturaFaixa` high, its title `recuo`
/// below its top), the 600 high header band under it, the rows down to `base`.
struct SecaoBombas {
    double faixa;
    double alturaFaixa;
    double recuo;
    double base;
    std::array<double, 2> linhas; ///< the tops of the two rows' texts
};

/// The pump result section: title band, header band, column rules, headings and the one or two pumps, each
/// photo fitted into its half of the picture column. Draws no outline round the table.
void imprimirResultadoBombas(Page& page, Idioma idioma, const SecaoBombas& secao,
                             const std::array<BombaRelatorio, 2>& bombas);

/// The observation on stationary engines under its band at 13750 and the red notice under its band at
/// 15060, as both reports print them below the pump table. The boxes round them are the report's.
void imprimirNotasIrrigacao(Page& page, Idioma idioma);

} // namespace zirn
