#pragma once

#include "base/line_file.h"
#include "irrigation/common/emissor_lido.h"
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

/// A fittings row's line and the figure it holds, in the units of the line.
struct FiguraConexaoLida {
    FileLine linha;
    double figura = 0;
};

/// A fittings row as its lines hold it: the line, the row's place in it, its pieces (none where their line
/// was told as it was read) and its equivalent length in the height unit.
struct ConexaoLida {
    TipoLinha trecho{};
    std::size_t indice = 0;
    std::optional<FiguraConexaoLida> pecas;
    FiguraConexaoLida equivalente;
};

/// What an opening tells of a fittings row's line whose figure the design shows otherwise: the pieces that
/// the assembly counts and the pipe's length that the area gives, and every equivalent length, which the
/// table of losses gives.
inline constexpr Texto pecasDaConexao{
    "O projeto conta as peças desta conexão pela montagem, e o comprimento de um tubo pelas medidas da área: "
    "o projeto aberto usa o valor que a lista de conexões mostra, não o desta linha do arquivo.",
    "El proyecto cuenta las piezas de esta conexión por el montaje, y el largo de un tubo por las medidas "
    "del "
    "área: el proyecto abierto usa el valor que la lista de conexiones muestra, no el de esta línea del "
    "archivo."};
inline constexpr Texto equivalenteDaConexao{
    "O projeto calcula o comprimento equivalente de cada conexão pela tabela de perdas, e o de um tubo pelas "
    "medidas da área: o projeto aberto usa o valor que a lista de conexões mostra, não o desta linha do "
    "arquivo.",
    "El proyecto calcula el largo equivalente de cada conexión por la tabla de pérdidas, y el de un tubo por "
    "las medidas del área: el proyecto abierto usa el valor que la lista de conexiones muestra, no el de "
    "esta "
    "línea del archivo."};

/// What an opening tells besides a refusal.
struct AvisosLeitura {
    /// The lines whose figure the design read takes otherwise than the file holds it, in the file's order: a
    /// count that its field takes whole, a figure beyond the crop's or the soil's range, an hour's line that
    /// its field takes for one hour, a standard evapotranspiration in place of a zero.
    std::vector<Error> linhas;
    /// The emitter block's figure lines, in the order `numerosArquivoAspersor` or `numerosArquivoMicro`
    /// writes them: the row that the design ends with, the catalogue's, may hold fewer decimals.
    std::vector<FiguraEmissorLida> emissor;
    /// The line of the emitter's maker, told when the catalogue's row that the opening takes is of another
    /// maker (`marcaTrocada`).
    std::optional<FileLine> marca;
    /// Each fittings row kept, with the figures of its pieces' and its equivalent length's lines.
    std::vector<ConexaoLida> conexoes;
};

/// Reads a file of either language whole, or names its first fault. Crops, soils, winds and fittings are
/// found by name in `tabelas`; the emitter comes as the file describes it, without a catalogue key. `casas`
/// receives the decimals that each field's line is written with; `avisos`, what the opening has to tell.
Result<EntradasAspersao> lerArquivo(const QStringList& linhas, const TabelasArquivo& tabelas,
                                    FigurasLidas* casas = nullptr, AvisosLeitura* avisos = nullptr);

/// The emitter lines of `avisos` whose figure the row of `aberto`, the design as its opening ended, holds
/// otherwise (`irrigation::figurasDoEmissorTrocadas`).
std::vector<Error> figurasDoEmissorTrocadas(const AvisosLeitura& avisos, const EntradasAspersao& aberto);

/// The lines of `lidas`, the fittings rows that an opening read, whose figure `mostrado`, the design as its
/// opening and its first run came to, shows otherwise in its lists: the pieces and the equivalent length that
/// a grid shows of the row, as a save writes them; each told with what the grid shows in its place.
std::vector<Error> conexoesTrocadas(const std::vector<ConexaoLida>& lidas, const EntradasAspersao& mostrado,
                                    std::span<const PerdaConexao> perdas);

} // namespace zirn::irrigation::aspersao
