#pragma once

#include "irrigation/sprinkler/entradas.h"

// The choice of a design's emitter from the catalogue: the models of a type, the records of a model that the
// nozzle and layout options let through, and their cells in the window's units. A design takes the row's own
// figures, in every unit: a cell rounds them only to show them.

namespace zirn::irrigation {

/// The catalogue's kind of a sprinkler-type emitter; none for the micro-sprinkler.
std::optional<TipoAspersor> tipoAspersor(TipoEmissor tipo);

/// Each model of the type once, in order of first appearance; names differing in case are two models.
QStringList modelosAspersor(const std::vector<Aspersor>& catalogo, TipoAspersor tipo);
QStringList modelosMicro(const std::vector<MicroAspersor>& catalogo);

/// The records of a model with that nozzle and layout, in stored order.
std::vector<Aspersor> variantesAspersor(const std::vector<Aspersor>& catalogo, const QString& modelo,
                                        Bocal bocal, Montagem montagem);
std::vector<MicroAspersor> variantesMicro(const std::vector<MicroAspersor>& catalogo, const QString& modelo);

/// Which nozzles and layouts a model offers besides ring and square, by the last of its records, whatever
/// the options chosen now. None for a model without records.
struct OpcoesModelo {
    bool conico = true;
    bool triangulo = true;
};

std::optional<OpcoesModelo> opcoesModelo(const std::vector<Aspersor>& catalogo, const QString& modelo);

/// The decimals of an emitter's flow in each flow unit.
int casasVazaoAspersor(UnidadeVazao unidade);
/// A micro-sprinkler's nozzle, in millimetres or inches: the catalogue's nozzles of 0.8, 0.9 and 1 mm are
/// 0.031, 0.035 and 0.039 in.
QString textoDiametroBocal(const MicroAspersor& micro, const Unidades& unidades);

/// The cells of the emitter grid's columns: nozzles, pressure, throw, flow, precipitation, both spacings and
/// area for a sprinkler; flow, pressure, nozzle diameter, colour and wetted diameter for a micro-sprinkler.
/// `escolhido` gives the one-row grid of the chosen emitter its finer precipitation and micro flow.
QStringList celulasAspersor(const Aspersor& aspersor, const Unidades& unidades, bool escolhido = false);
QStringList celulasMicro(const MicroAspersor& micro, const Unidades& unidades, Idioma idioma,
                         bool escolhido = false);

/// The headings of those columns, each with its unit below a line break.
QStringList cabecalhosAspersor(const Unidades& unidades, Idioma idioma);
QStringList cabecalhosMicro(const Unidades& unidades, Idioma idioma);

/// A row's figures as its cells show them, in the cells' units: what an edit window of the row shows.
Aspersor aspersorNasCelulas(const Aspersor& aspersor, const Unidades& unidades);
MicroAspersor microNasCelulas(const MicroAspersor& micro, const Unidades& unidades);

/// A row's figures as its cells show them, back in base units: what files written before a design took the
/// row's own figures hold.
Aspersor aspersorExibido(const Aspersor& aspersor, const Unidades& unidades);
MicroAspersor microExibido(const MicroAspersor& micro, const Unidades& unidades);

/// The figures of an emitter as its project file writes them, to the decimals of their lines: pressure,
/// throw, flow, precipitation, both spacings and area of a sprinkler in base units; pressure, flow in the
/// flow unit shown (`porLitroHora` of it) to three significant digits at least, nozzle and wetted diameters
/// of a micro-sprinkler.
QStringList numerosArquivoAspersor(const Aspersor& aspersor);
/// The decimals of a micro-sprinkler's flow in the catalogue, in litres per hour.
inline constexpr int decimaisVazaoMicro = 2;
QStringList numerosArquivoMicro(const MicroAspersor& micro, double porLitroHora);

/// The first row whose figures the project file writes as it wrote the stored emitter's; failing that, the
/// first whose cells show the stored emitter, both in the window's units; failing that, the first whose
/// figures as shown the file writes so, as files did that kept the figures shown.
std::optional<std::size_t> procurarAspersor(const std::vector<Aspersor>& variantes, const Aspersor& guardado,
                                            const Unidades& unidades);
std::optional<std::size_t> procurarMicro(const std::vector<MicroAspersor>& variantes,
                                         const MicroAspersor& guardado, const Unidades& unidades);

/// A stored emitter that the catalogue lacks, as the catalogue takes it back: a user's record.
Aspersor registroReinsercao(Aspersor guardado, TipoAspersor tipo, Bocal bocal, Montagem montagem);

/// What the emitter grid's hint says about the rows listed.
Texto dicaGradeEmissor(Sistema sistema, bool vazia);

} // namespace zirn::irrigation
