/*
 * Turns a line's fittings into equivalent lengths of pipe, kept apart for PVC and metal. Both
 * public functions deal with the lateral's riser themselves and send the other rows through one
 * helper, which matches them with the loss table and rounds each length. When several table rows
 * match, the single-row function keeps the last length and the sum adds them all.
 */
#include "irrigation/sprinkler/linhas.h"

#include "base/rounding.h"

namespace zirn::irrigation {

namespace {

const QString codigoMotobomba = "MB";
const QString codigoSubida = "TSLFP"; // the riser of each sprinkler

/// Calls `somar` with each matching table row's length; on the lateral, plain PVC rows take the first match.
template <class Somar>
void percorrer(const Conexao& conexao, TipoLinha trecho, const Tubo& tubo,
               std::span<const PerdaConexao> tabela, Somar somar)
{
    // The micro pipe's code ends in P, so without this test it would be taken for a PVC fitting.
    if (conexao.codigo == codigoTuboMicro ||
        (trecho == TipoLinha::Succao && conexao.codigo == codigoMotobomba))
        return;
    const QString prefixo = conexao.codigo.left(3);
    const bool pvc = conexao.codigo.endsWith('P');
    if (!pvc && !conexao.codigo.endsWith('M'))
        return;
    for (const PerdaConexao& linha : tabela) {
        if (linha.abr != prefixo)
            continue;
        // Blue PVC is matched by its class text, other pipes by the size in millimetres.
        const bool porClasse =
            tubo.azul() && linha.codigo == PerdaConexao::codigoPvcAzul && conexao.bitola == linha.bitola;
        const bool porMilimetros =
            !tubo.azul() && linha.codigo == PerdaConexao::codigoNominal && conexao.bitola == linha.bitolaMm;
        if (!porClasse && !porMilimetros)
            continue;
        // Rounded before it is summed: 3 pieces of 1.234 m count as 3.70 m, not 3.702.
        somar(pvc, roundTo(conexao.quantidade * (pvc ? linha.perdaPvc : linha.perdaMetal), 2));
        if (trecho == TipoLinha::Lateral && pvc && porMilimetros)
            return;
    }
}

} // namespace

double comprimentoEquivalente(const Conexao& conexao, TipoLinha trecho, const Tubo& tubo,
                              std::span<const PerdaConexao> tabela, double alturaAspersor)
{
    if (trecho == TipoLinha::Lateral && conexao.codigo == codigoSubida)
        return roundTo(alturaAspersor, 1);
    double comprimento = 0;
    percorrer(conexao, trecho, tubo, tabela, [&](bool, double metros) { comprimento = metros; });
    return comprimento;
}

ComprimentosEquivalentes somarComprimentosEquivalentes(const Linha& linha, TipoLinha trecho,
                                                       std::span<const PerdaConexao> tabela,
                                                       double alturaAspersor)
{
    ComprimentosEquivalentes soma;
    for (const Conexao& conexao : linha.conexoes) {
        if (trecho == TipoLinha::Lateral && conexao.codigo == codigoSubida) {
            soma.pvc += roundTo(alturaAspersor, 1);
            continue;
        }
        percorrer(conexao, trecho, linha.tubo, tabela,
                  [&](bool pvc, double metros) { (pvc ? soma.pvc : soma.metal) += metros; });
    }
    return soma;
}

} // namespace zirn::irrigation
