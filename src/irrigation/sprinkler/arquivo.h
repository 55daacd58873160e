#pragma once

#include "base/line_file.h"
#include "irrigation/sprinkler/entradas.h"

// The sprinkler project file, *.ip5 in Portuguese and *.ie5 in Spanish: one value a line, the inputs in the
// window's units and in the writer's language; the chosen emitter in base units but for a micro-sprinkler's
// flow, in the unit shown, or with no row marked the model listed, its maker and options and figures of 0;
// then the pipe and the fittings of each line, their equivalent lengths in the length unit. Every figure of a
// field is written in full, whatever decimals the field shows, so that a reopened design is the one saved; a
// file of fewer decimals reads to its figures. The emitter's figures are written to the decimals of their
// lines, by which the opening finds its row again. No result is kept: an opened design is calculated again.

namespace zirn::irrigation::aspersao {

inline constexpr Texto extensaoArquivo{"ip5", "ie5"};

/// What the file's lines need besides the design: the fittings' names and their losses.
struct TabelasArquivo {
    const TabelasAgronomicas& agronomia;
    const TabelasConexoes& conexoes;
};

/// The file's lines for the design, with the texts of `idioma`, each figure of a field in full or with the
/// zeros past its decimals that `casas` says its field shows.
QStringList linhasArquivo(const EntradasAspersao& entradas, const TabelasArquivo& tabelas, Idioma idioma,
                          const CasasMostradas& casas = {});

/// What an opening tells of an emitter's line whose figure the catalogue's row holds to fewer decimals; the
/// other lines that the design takes otherwise are told as every design file's are (`figuraNaoAceita`,
/// `figuraForaDaFaixa`).
inline constexpr Texto figuraDoEmissor{
    "O catálogo guarda este valor do emissor com menos casas decimais que esta linha do arquivo: o projeto "
    "aberto usa o valor do catálogo.",
    "El catálogo guarda este valor del emisor con menos decimales que esta línea del archivo: el proyecto "
    "abierto usa el valor del catálogo."};

/// A figure of the emitter block as its line holds it, in the line's unit, and what is told of that line.
struct FiguraEmissorLida {
    Error aviso;
    double figura = 0;
};

/// What an opening tells besides a refusal.
struct AvisosLeitura {
    /// The lines whose figure the design read takes otherwise than the file holds it, in the file's order: a
    /// count that its field takes whole, a figure beyond the crop's or the soil's range, an hour's line that
    /// its field takes for one hour, a standard evapotranspiration in place of a zero.
    std::vector<Error> linhas;
    /// The emitter block's figure lines, in the order `numerosArquivoAspersor` or `numerosArquivoMicro`
    /// writes them: the row that the design ends with, the catalogue's, may hold fewer decimals.
    std::vector<FiguraEmissorLida> emissor;
};

/// Reads a file of either language whole, or names its first fault. Crops, soils, winds and fittings are
/// found by name in `tabelas`; the emitter comes as the file describes it, without a catalogue key. `casas`
/// receives the decimals that each field's line is written with; `avisos`, what the opening has to tell.
Result<EntradasAspersao> lerArquivo(const QStringList& linhas, const TabelasArquivo& tabelas,
                                    FigurasLidas* casas = nullptr, AvisosLeitura* avisos = nullptr);

/// The emitter lines of `avisos` whose figure the row of `aberto`, the design as its opening ended, holds
/// otherwise, as it is and as a save writes it: the catalogue's row found or put back holds the figure to
/// fewer decimals. A line of an earlier version, which wrote the row's figures in full, is the row's own.
std::vector<Error> figurasDoEmissorTrocadas(const AvisosLeitura& avisos, const EntradasAspersao& aberto);

} // namespace zirn::irrigation::aspersao
