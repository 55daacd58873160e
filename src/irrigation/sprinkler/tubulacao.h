#pragma once

#include "base/result.h"
#include "irrigation/sprinkler/agronomia.h"
#include "irrigation/sprinkler/sistema.h"

// The pipework of a sprinkler design: each line's default fittings, the quantities that follow the emitters
// and laterals, the user's commands on a line's list, and the diameters chosen by flow. Flows m³/h, lengths
// m.

namespace zirn::irrigation {

bool linhaDeTubo(const QString& codigo);

/// The name that a list shows for a code: the catalogue's, or "Tubulação" on a micro pipe row; empty for a
/// code that the catalogue lacks.
QString descricaoConexao(const QString& codigo, std::span<const TipoConexao> catalogo, Idioma idioma);

/// The code of a fitting named in either language; the last catalogue row of that name wins. None for a name
/// that the catalogue lacks.
std::optional<QString> codigoPorDescricao(const QString& descricao, std::span<const TipoConexao> catalogo);

/// Whether a row of that code on that line came with its kit and may not be deleted: the pipe rows, the main
/// line's tees and every row of the lateral's kit that the catalogue names. Serves the kits and a list read
/// back from a file, which holds no protection.
bool codigoProtegido(TipoLinha trecho, const QString& codigo, const TabelasConexoes& tabelas);

/// The kit of a line for the layout, its rows at the line's gauge; a code that the catalogue lacks is left
/// out. On the main line the lateral couplings come as tees; `trocarKitPrincipal` turns them back for the
/// fixed layout.
std::vector<Conexao> kitPadrao(TipoLinha trecho, Caracteristica caracteristica,
                               const TabelasConexoes& tabelas, const Tubo& tubo);

/// The single pipe row of a micro-sprinkler line, and the line's pipe: blue PVC PN 80/DN 50, white PVC 60 on
/// the suction.
Linha linhaMicro(TipoLinha trecho);

/// The four lines of a new system: the default pipes with the kits of the layout, or the micro pipe rows.
std::array<Linha, 4> linhasDoSistema(Sistema sistema, Caracteristica caracteristica,
                                     const TabelasConexoes& tabelas);

/// The main line's tees with lateral valves become lateral couplings, or back.
void trocarKitPrincipal(Linha& principal, KitPrincipal kit);

/// Whether the assembly kit counts the rows of that code on that line by halves: the main line's crosses,
/// one for each pair of laterals. Every other fitting counts whole pieces.
bool contadaEmMeias(TipoLinha trecho, const QString& codigo);

/// The quantities of the assembly rows: tees and risers per emitter of a lateral, lateral valves per lateral
/// at once, lateral couplings per pair of laterals (one decimal).
void quantidadesKitMontagem(std::array<Linha, 4>& linhas, int emissoresPorLateral, int lateraisSimultaneas);

/// What the calculation takes as the lines of a conventional design: the assembly quantities of its agronomy.
std::array<Linha, 4> ajustarConexoes(const EntradasAspersao& entradas, const Agronomia& agronomia);

/// A list holds at most `maximoConexoesLinha` rows.
Status podeIncluir(const Linha& linha);

/// Adds pieces of a fitting at the line's gauge: to the last row of that code while `somar`, else as a row
/// of its own, which may be deleted.
Status incluirConexao(Linha& linha, const QString& codigo, double quantidade, bool somar);

/// Leaves each code once, with the quantities of all its rows: the first row of a code keeps its place and
/// takes the others' pieces, and the list's last row fills each place so freed. Whether any merged.
bool agruparConexoesPorCodigo(std::vector<Conexao>& lista);

/// A new pipe for the line: every row takes its gauge.
void aplicarTubo(Linha& linha, const Tubo& tubo);

/// The flows by which the diameters are chosen: one lateral (micro: one distribution line), and the rest.
struct VazoesLinhas {
    double lateral = 0;
    double principais = 0;
};

VazoesLinhas vazoesLinhas(const Agronomia& agronomia);

/// The suction behind a blue-PVC adductor of a DN takes at least this gauge.
Bitola bitolaSuccaoAdutora(DN dn);

/// Sizes the lateral, the adductor, the main line and the suction, in that order, by their flows: blue PVC
/// by the smallest DN of its class that carries the flow, every other material by the flow bands; the
/// suction never below a blue-PVC adductor. Stops at the first blue-PVC line whose class has no DN for
/// its flow, and names it; the lines sized before keep their new pipes.
std::optional<TipoLinha> trocarDiametrosAutomaticamente(std::array<Linha, 4>& linhas, VazoesLinhas vazoes);

/// The figures of one row as its line's grid holds them. A pipe row of the design's own kind carries the
/// line's pipe length: as its pieces in the height unit (a micro pipe row in metres) and as its equivalent
/// length; any other row its pieces and its fittings' length.
struct ValoresConexao {
    double pecas = 0;
    double equivalente = 0; ///< m
    bool traco = false;     ///< the grid shows "-" for its pieces
};

ValoresConexao valoresConexao(const EntradasAspersao& entradas, TipoLinha trecho, const Conexao& conexao,
                              std::span<const PerdaConexao> perdas);

/// Gives each pipe row of the design's own kind its line's pipe length as its quantity, m.
void atualizarTubos(EntradasAspersao& entradas);

/// Whether a row's pieces are the line's pipe length in the height unit: a conventional pipe row of a
/// sprinkler design.
bool tuboNaUnidadeAltura(const EntradasAspersao& entradas, const QString& codigo);

/// The cells of a line's fittings grid, beside each its row of the list: description, gauge, pieces ("-" on a
/// pipe row) and equivalent length in the height unit, in metres times `fatorAltura`.
struct LinhaGradeConexao {
    QString descricao;
    QString bitola;
    QString quantidade;
    QString comprimento;
};

std::vector<LinhaGradeConexao> linhasGradeConexoes(const EntradasAspersao& entradas, TipoLinha trecho,
                                                   const TabelasConexoes& tabelas, Idioma idioma);

} // namespace zirn::irrigation
