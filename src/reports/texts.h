#pragma once

#include "base/texto.h"

/// The texts of the reports and of their frame.
namespace zirn {

inline constexpr Texto tituloCapa{"DIMENSIONAMENTO ATRAVÉS DO CATÁLOGO VARNHOLT 5.0",
                                  "DIMENSIONAMIENTO A TRAVÉS DEL CATÁLOGO VARNHOLT 5.0"};
inline constexpr Texto tituloTabela{"REPRESENTAÇÃO NUMÉRICA DAS CURVAS",
                                    "REPRESENTACIÓN NUMÉRICA DE LAS CURVAS"};

inline constexpr Texto rotuloProjeto{"Projeto", "Proyecto"};
inline constexpr Texto rotuloCliente = same("Cliente");
inline constexpr Texto rotuloTelefone{"Telefone", "Teléfono"};
inline constexpr Texto rotuloFone = same("Fone");
inline constexpr Texto rodapeTecnico = same("Técnico:");
inline constexpr Texto rodapeTelefone{"Telefone:", "Teléfono:"};

inline constexpr Texto tituloSelecao{"SELEÇÃO DE MOTOBOMBAS VARNHOLT", "SELECCIÓN DE MOTOBOMBAS VARNHOLT"};
inline constexpr Texto tituloCurvas = same("CURVAS CARACTERÍSTICAS");
inline constexpr Texto tituloIrrigacao{"PROJETO DE IRRIGAÇÃO COM MOTOBOMBAS VARNHOLT",
                                       "PROYECTO DE IRRIGACIÓN CON MOTOBOMBAS VARNHOLT"};
inline constexpr Texto tituloAspersao{"ASPERSÃO", "ASPERSIÓN"};
inline constexpr Texto tituloMicroaspersao{"MICROASPERSÃO", "MICROASPERSIÓN"};
inline constexpr Texto tituloGotejamento{"GOTEJAMENTO", "GOTEO"};

/// The red notice under a design report's pumps.
inline constexpr Texto confirmacaoPorTecnico{
    "A confirmação do projeto de instalação deverá ser efetuada por técnico devidamente habilitado.",
    "La confirmación del proyecto de instalación deberá ser realizado por técnico debidamente habilitado."};

/// Said where the catalogue gives a model no NPSH curve: on the curves window's NPSH page and above the
/// curve table, whose NPSH columns then hold no figure.
inline constexpr Texto catalogoSemCurvaNpsh{"O catálogo não traz a curva de NPSH deste modelo.",
                                            "El catálogo no trae la curva de NPSH de este modelo."};

inline constexpr Texto naoFoiPossivelGerarPdf{"Não foi possível gerar o arquivo PDF.",
                                              "No fue posible generar el archivo PDF."};

} // namespace zirn
