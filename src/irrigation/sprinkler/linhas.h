#pragma once

#include "catalogue/conexoes.h"
#include "hydraulics/tubos.h"

#include <array>
#include <vector>

// The four lines of a sprinkler design: their pipes and the fittings mounted on them.

namespace zirn::irrigation {

/// In the order in which every routine visits them.
enum class TipoLinha { Succao, Adutora, Principal, Lateral };

inline constexpr std::array tiposLinha{TipoLinha::Succao, TipoLinha::Adutora, TipoLinha::Principal,
                                       TipoLinha::Lateral};

/// Codes of the rows that stand for the line's pipe rather than a fitting: their quantity is a length.
inline const QString codigoTuboPvc = "TUBOP";
inline const QString codigoTuboMetal = "TUBOM";
inline const QString codigoTuboMicro = "TPPNFP"; ///< the one row of a micro-sprinkler line

/// One row of a line's fittings list.
struct Conexao {
    QString
        codigo; ///< a fitting code: its first three letters key the loss table, its last says PVC or metal
    QString bitola;         ///< as the loss table names the size: "60", or "PN 80/DN 50" on blue PVC
    double quantidade = 0;  ///< pieces; on a pipe row the pipe's length, m
    bool protegida = false; ///< came with the line's kit and may not be deleted

    bool operator==(const Conexao&) const = default;
};

/// A project file holds at most this many fittings on a line.
inline constexpr std::size_t maximoConexoesLinha = 50;

struct Linha {
    Tubo tubo{};
    std::vector<Conexao> conexoes{};

    bool operator==(const Linha&) const = default;
};

/// The pipes of a new design, without fittings: brown PVC suction, blue PVC elsewhere.
inline std::array<Linha, 4> linhasPadrao()
{
    std::array<Linha, 4> linhas{};
    linhas[0].tubo.material = MaterialTubo::PVCMarrom;
    return linhas;
}

/// The equivalent lengths of a line's fittings, m, split by the formula that they lose by.
struct ComprimentosEquivalentes {
    double pvc = 0;
    double metal = 0;

    bool operator==(const ComprimentosEquivalentes&) const = default;
};

/// The equivalent length of one row: its quantity times the table's length, to two decimals; 0 for a row that
/// the table lacks and for pipe rows.
double comprimentoEquivalente(const Conexao& conexao, TipoLinha trecho, const Tubo& tubo,
                              std::span<const PerdaConexao> tabela, double alturaAspersor);

/// The sums over the line's rows. On the lateral a riser row counts the riser height once.
ComprimentosEquivalentes somarComprimentosEquivalentes(const Linha& linha, TipoLinha trecho,
                                                       std::span<const PerdaConexao> tabela,
                                                       double alturaAspersor);

} // namespace zirn::irrigation
