#pragma once

#include "base/result.h"
#include "catalogue/conexoes.h"
#include "hydraulics/memoria.h"
#include "hydraulics/tipos_conexao.h"

#include <span>
#include <vector>

// A stretch of pipe with its fittings, in base units, and the head it loses. The fittings count as extra
// pipe: each adds the length of straight pipe that loses as much, taken from the catalogue's table for
// its kind, its material and the pipe's gauge.

namespace zirn {

/// Which end of the pump a stretch is on: only the suction takes a foot valve, only the discharge a
/// pipe outlet.
enum class LadoTrecho { Succao, Recalque };

/// How many entries a stretch's fittings list holds.
inline constexpr std::size_t maximoConexoes = 30;
/// The largest quantity of one entry.
inline constexpr double quantidadeMaximaConexao = 9999;
/// A bore typed in millimetres takes at most four whole digits and five decimals, so that its figure stands
/// in the narrow column of the report's fittings lists; a file that holds a larger one is refused, and its
/// further decimals are rounded off, as when it is typed.
inline constexpr int digitosDiametroDigitado = 4;
inline constexpr int casasDiametroDigitado = 5;
inline constexpr double diametroDigitadoMaximo = 9999.99999;
/// The longest pipe of a stretch, m.
inline constexpr double comprimentoMaximoTrecho = 99999;

/// One line of a fittings list: equal pieces stay apart until the user groups them.
struct ItemConexao {
    Peca peca;
    double quantidade = 1;

    bool operator==(const ItemConexao&) const = default;
};

/// The pipe between two points of an installation.
struct Trecho {
    TipoMaterial material = TipoMaterial::PVC;
    Bitola bitola = Bitola::Mm25;
    double diametroDigitado = 0; ///< a bore typed in mm; 0 while it comes from the gauge
    double comprimento = 0;      ///< m
    std::vector<ItemConexao> conexoes;

    bool temDiametroDigitado() const { return diametroDigitado > 0; }
    /// The bore, m: the typed one, or the gauge's in the stretch's own material.
    double diametroInterno() const;
    /// The gauge by which the fittings are looked up: for a typed bore, the next nominal size.
    Bitola bitolaConexoes() const;

    bool operator==(const Trecho&) const = default;
};

/// Whether the side admits the kind.
bool admiteConexao(LadoTrecho lado, Conexao tipo);

/// Refuses what the loss formulas cannot take, and lists and lengths beyond their bounds.
Status verificarTrecho(const Trecho& trecho, double vazao);

/// The length of one piece, m, by the row for its kind and gauge; the last such row wins. With
/// `porMilimetros` the row is found by its millimetre text, else by its inch text.
std::optional<double> comprimentoConexao(std::span<const PerdaConexao> tabela, Peca peca, Bitola bitola,
                                         bool porMilimetros);

/// The fittings' share of a stretch.
struct ComprimentosConexoes {
    std::vector<double> itens; ///< m, per entry, each rounded to 0.01 m; 0 for one not counted
    double pvc = 0;            ///< m of the entries that lose as PVC
    double metal = 0;          ///< m of those that lose as metal
    /// Entries that count nothing: the table lacks their row, or the side lacks their kind.
    std::vector<std::size_t> naoContados;

    double total() const { return pvc + metal; }
};

ComprimentosConexoes comprimentosConexoes(const Trecho& trecho, LadoTrecho lado,
                                          std::span<const PerdaConexao> tabela);

/// The head a stretch loses at one flow. The pipe is counted in the column of its material, each
/// fitting in that of its own; both columns lose at the stretch's bore.
struct PerdaTrecho {
    double comprimentoPvc = 0;   ///< pipe and fittings, m
    double comprimentoMetal = 0; ///< m
    double coeficientePvc = 0;   ///< m per m, Flamant
    double coeficienteMetal = 0; ///< m per m, Hazen-Williams

    double pvc() const { return coeficientePvc * comprimentoPvc; }
    double metal() const { return comprimentoMetal * coeficienteMetal; }
    double total() const { return pvc() + metal(); }
};

/// Checks nothing: pass the stretch through `verificarTrecho` once.
PerdaTrecho perdaTrecho(const Trecho& trecho, const ComprimentosConexoes& conexoes, double vazao);

/// How many of the discharge stretches, which follow one another, carry water: up to the first
/// without a length.
std::size_t trechosEmUso(std::span<const Trecho> recalque);

/// The suction's lines of the service-mode memory.
void tracarPerdaSuccao(Memoria& memoria, const PerdaTrecho& perda);
/// Those of discharge stretch `numero`, 1 to 3.
void tracarPerdaRecalque(Memoria& memoria, int numero, const PerdaTrecho& perda);

} // namespace zirn
