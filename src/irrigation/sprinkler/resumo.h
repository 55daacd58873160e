#pragma once

#include "irrigation/common/resumo.h"
#include "irrigation/sprinkler/calculo.h"

#include <QMap>

// The project summary of a sprinkler design, in the user's language and units.

namespace zirn::irrigation {

inline constexpr Texto tituloDescricao{"Descrição", "Descripción"};
inline constexpr Texto tituloResultado = same("Resultado");

/// The numbers that the summary shows and the project report prints as they stand, without units.
struct TextosResumoAspersao {
    QString pressaoEmissor;
    QString alcance; ///< sprinkler
    QString vazaoEmissor;
    QString precipitacao; ///< sprinkler
    QString areaIrrigada; ///< sprinkler
    QString horasPorPosicao;
    QString minutosPorPosicao; ///< of the hours unrounded, as the days' hours
    QString posicoesPorDia;
    QString diasParaIrrigar;
    QString horasParaIrrigar;
    QString minutosParaIrrigar;
    QString emissoresPorLateral;
    QString lateraisSimultaneas;
    QString vazaoRequerida;

    bool operator==(const TextosResumoAspersao&) const = default;
};

/// The unit texts that the summary and the project report put after a number, each with its own leading
/// blank: " metro(s)", " m c.a.", " metros²"...
struct RotulosUnidade {
    QString dimensoes, comprimento, area, altura, vazao, diametro;

    RotulosUnidade(const Unidades& unidades, Idioma idioma);
};

/// `casasVazao` are the decimals with which the window shows the design's flow: a micro-sprinkler design's
/// required flow is that text.
TextosResumoAspersao textosResumo(const EntradasAspersao& entradas, const ProjetoAspersao& projeto,
                                  int casasVazao = 2);

/// What the design window's number fields showed for the inputs calculated, by field name ("19,686",
/// "12,50"): the summary shows each typed figure as its field reads.
using TextosCampos = QMap<QString, QString>;

/// Rows 1 to 44 of the summary after a calculation; the pump suggested is the first listed one. The crop,
/// soil, area, hours and heights show the texts of their fields in `campos`; a field not given there shows
/// its figure with its own decimals, as the field shows a figure given to it.
Resumo resumoAspersao(const EntradasAspersao& entradas, const CalculoAspersao& calculo, Idioma idioma,
                      int casasVazao = 2, const TextosCampos& campos = {});

/// The descriptions of a sprinkler design with every result empty, before its first calculation.
Resumo resumoAspersaoVazio(Idioma idioma);

} // namespace zirn::irrigation
