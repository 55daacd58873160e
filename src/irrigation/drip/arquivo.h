#pragma once

#include "base/line_file.h"
#include "irrigation/common/emissor_lido.h"
#include "irrigation/drip/calculo.h"

// The drip project file, *.gp5 in Portuguese and *.ge5 in Spanish: one value a line, in the window's units
// and its texts in the writer's language; of the chosen emitter, an in-line tube and a dripper's pressure in
// the units shown, the dripper's flow and its tube in base units. Every figure of a field is written in full,
// whatever decimals the field shows, so that a reopened design is the one saved; a file of fewer decimals
// reads to its figures. An in-line tube and a dripper's pressure are written as the grid and the list show
// them, which is how the opening finds their catalogue rows again.

namespace zirn::irrigation::gotejo {

inline constexpr Texto extensaoArquivo{"gp5", "ge5"};

/// The emitter model that the window lists with no row marked: its model, the maker shown beside it and the
/// service pressure whose rows are listed (m). A design saved so reopens on the same rows, none marked.
struct ModeloListado {
    QString modelo;
    QString marca;
    double pressao = 0;

    bool operator==(const ModeloListado&) const = default;
};

/// What a file holds besides the inputs: the last sector choice and the system flow, as shown.
struct DadosProjeto {
    Entradas entradas{};
    std::optional<ModeloListado> listado{}; ///< only when no row of the current kind is marked
    std::optional<Setores> setores{};
    /// m³/h; calculated again by every run, and read back as the figure that a run of the same design comes
    /// to, so that an opened design that the run leaves as it was holds no change
    double vazaoTubo = 0;
    int casasVazaoTubo = 2; ///< the decimals with which the window shows it, and the file writes it
    /// What the opening tells, each naming its line: a crop or a soil that the catalogue lacks, which reads
    /// as nothing chosen; a figure that its field does not take, which the field's own replaces, and a
    /// crop's or a soil's beyond its range (`figuraNaoAceita`, `figuraForaDaFaixa`); sectors that do not
    /// read, which the first run proposes again.
    std::vector<Error> avisos{};
    /// The emitter block's figure lines as read, in the order that `figurasDoEmissorTrocadas` compares them:
    /// an in-line tube's six; a dripper's flow and pressure, then its tube's six.
    std::vector<FiguraEmissorLida> figurasEmissor{};
    /// The line of the emitter's maker (an in-line tube's or a dripper's), told when the row that the opening
    /// takes is of another maker (`marcaTrocada`).
    std::optional<FileLine> linhaMarca{};
    /// The system flow's line, and its figure in the line's unit where the line reads as one: told where the
    /// read-out of the opening's first run shows another (`vazaoCalculada`).
    std::optional<FileLine> linhaVazaoTubo{};
    std::optional<double> vazaoTuboLida{};
    /// The lines of the sectors' count and size, where both read: told where the opening's first run does not
    /// offer them (`setoresNaoOferecidos`).
    std::vector<FileLine> linhasSetores{};
    /// The line of the interval, told when the window's check replaces its days.
    std::optional<FileLine> linhaIntervalo{};
};

/// What an opening tells of the system flow's line where the read-out shows another figure.
inline constexpr Texto vazaoCalculada{
    "O projeto calcula a vazão do sistema a cada cálculo: o projeto aberto mostra a vazão calculada, não a "
    "desta linha do arquivo.",
    "El proyecto calcula el caudal del sistema en cada cálculo: el proyecto abierto muestra el caudal "
    "calculado, no el de esta línea del archivo."};

/// What an opening tells of the sectors' line where the calculation does not offer the sectors it gives.
inline constexpr Texto setoresNaoOferecidos{
    "O cálculo não oferece os setores desta linha do arquivo: o projeto aberto usa os setores escolhidos "
    "entre os que o cálculo propõe.",
    "El cálculo no ofrece los sectores de esta línea del archivo: el proyecto abierto usa los sectores "
    "elegidos entre los que el cálculo propone."};

/// The file's lines for the project, with the texts of `idioma`, each figure of a field in full or with the
/// zeros past its decimals that `casas` says its field shows.
QStringList linhasArquivo(const DadosProjeto& projeto, Idioma idioma, const CasasMostradas& casas = {});

/// Reads a file of either language whole, or names its first fault. Crops and soils are found by name in
/// `tabelas`; the emitter comes as the file describes it, without a catalogue key. `casas` receives the
/// decimals that each field's line is written with.
Result<DadosProjeto> lerArquivo(const QStringList& linhas, const TabelasAgronomicas& tabelas,
                                FigurasLidas* casas = nullptr);

/// The emitter lines that `aberto`, the design as its opening ended, reads from, whose figure its row holds
/// otherwise (`irrigation::figurasDoEmissorTrocadas`): the catalogue's row found or put back holds the
/// figure to the decimals of its editor.
std::vector<Error> figurasDoEmissorTrocadas(const DadosProjeto& aberto);

} // namespace zirn::irrigation::gotejo
