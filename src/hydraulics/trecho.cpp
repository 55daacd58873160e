/*
 * Checks one stretch of pipe with its fittings, turns the fittings into equivalent lengths and
 * prepares its head loss. `comprimentosConexoes` looks each fitting up and sums by material;
 * `perdaTrecho` adds the pipe to the sum of its own material and pairs both sums with their
 * coefficients. The tracing functions then print a finished result. A stretch should pass
 * `verificarTrecho` first, since the later steps do not check the bore or the quantities.
 */
#include "hydraulics/trecho.h"

#include "base/rounding.h"
#include "hydraulics/perda_carga.h"

#include <cmath>

namespace zirn {

namespace {

constexpr Texto excessoConexoes{"Um trecho leva no máximo 30 linhas de conexões.",
                                "Un tramo lleva como máximo 30 líneas de conexiones."};
constexpr Texto quantidadeInvalida{"A quantidade de uma conexão deve estar entre 0 e 9999.",
                                   "La cantidad de una conexión debe estar entre 0 y 9999."};
constexpr Texto comprimentoInvalido{"O comprimento do tubo deve estar entre 0 e 99999 metros.",
                                    "El largo de la tubería debe estar entre 0 y 99999 metros."};

bool within(double value, double maximum)
{
    return value >= 0 && value <= maximum; // false for NaN
}

} // namespace

double Trecho::diametroInterno() const
{
    // A typed diameter is in millimetres and is returned in metres: 53.4 gives 0.0534. Otherwise
    // the bore follows from the nominal size and material.
    return temDiametroDigitado() ? diametroDigitado / 1000 : zirn::diametroInterno(bitola, material);
}

Bitola Trecho::bitolaConexoes() const
{
    // The table of fittings is kept by nominal size, so a typed diameter has to be turned into one
    // before the lookup.
    return temDiametroDigitado() ? bitolaNominalMilimetros(diametroDigitado) : bitola;
}

bool admiteConexao(LadoTrecho lado, Conexao tipo)
{
    const DescricaoConexao& descricao = entryOf(tiposConexao, tipo);
    // A foot valve, for example, is admitted only on the suction side, and a pipe outlet only on
    // the discharge side.
    return lado == LadoTrecho::Succao ? descricao.succao : descricao.recalque;
}

// Reports the first problem found: too many rows, then a quantity, then the length, and last the
// flow and bore. Both ends of each range are allowed, so a quantity or length of zero passes.
Status verificarTrecho(const Trecho& trecho, double vazao)
{
    if (trecho.conexoes.size() > maximoConexoes)
        return Error{excessoConexoes};
    for (const ItemConexao& item : trecho.conexoes)
        if (!within(item.quantidade, quantidadeMaximaConexao))
            return Error{quantidadeInvalida};
    if (!within(trecho.comprimento, comprimentoMaximoTrecho))
        return Error{comprimentoInvalido};
    return verificarTrecho(vazao, trecho.diametroInterno());
}

std::optional<double> comprimentoConexao(std::span<const PerdaConexao> tabela, Peca peca, Bitola bitola,
                                         bool porMilimetros)
{
    const QString codigo = toQString(entryOf(tiposConexao, peca.tipo).codigo);
    // `porMilimetros` chooses both the text of the size and the column it is compared with. The
    // two must change together, because the match is on exact text.
    const QString gauge = porMilimetros ? textoMilimetros(bitola) : textoPolegadas(bitola);
    std::optional<double> found;
    // There is no early exit, so of several matching rows the last one counts. Without a match the
    // result stays empty, which the caller treats differently from a length of zero.
    for (const PerdaConexao& linha : tabela)
        if (linha.abr == codigo && (porMilimetros ? linha.bitolaMm : linha.bitola) == gauge)
            found = peca.material == TipoMaterial::Metal ? linha.perdaMetal : linha.perdaPvc;
    return found;
}

ComprimentosConexoes comprimentosConexoes(const Trecho& trecho, LadoTrecho lado,
                                          std::span<const PerdaConexao> tabela)
{
    ComprimentosConexoes result;
    const Bitola bitola = trecho.bitolaConexoes();
    // `itens` gets one entry per row of the list, with 0 for a row that is not counted, so its
    // indexes match those of `conexoes`.
    for (std::size_t i = 0; i < trecho.conexoes.size(); ++i) {
        const ItemConexao& item = trecho.conexoes[i];
        const std::optional<double> unitario =
            admiteConexao(lado, item.peca.tipo)
                ? comprimentoConexao(tabela, item.peca, bitola, trecho.temDiametroDigitado())
                : std::nullopt;
        // A row is not counted either because this side does not admit the fitting or because the
        // table has no length for it in this size.
        if (!unitario)
            result.naoContados.push_back(i);
        // Each entry is kept as the list shows it, in single precision to 0.01 m, and the totals add
        // those figures.
        const double comprimento =
            unitario ? roundTo(static_cast<float>(*unitario * item.quantidade), 2) : 0.0;
        // For 3 pieces of 1.234 m, 3.702 is kept as 3.70, and it is 3.70 that enters the total.
        result.itens.push_back(comprimento);
        (item.peca.material == TipoMaterial::Metal ? result.metal : result.pvc) += comprimento;
    }
    return result;
}

// The pipe's own length goes to one material only, while fittings may add to both. A PVC pipe of
// 100 m with 12 m of PVC and 5 m of metal fittings gives 112 m and 5 m. Both coefficients are
// worked out at the stretch's bore, even when one of the lengths is zero.
PerdaTrecho perdaTrecho(const Trecho& trecho, const ComprimentosConexoes& conexoes, double vazao)
{
    const bool metal = trecho.material == TipoMaterial::Metal;
    const double diametro = trecho.diametroInterno();
    return {.comprimentoPvc = (metal ? 0 : trecho.comprimento) + conexoes.pvc,
            .comprimentoMetal = (metal ? trecho.comprimento : 0) + conexoes.metal,
            .coeficientePvc = perdaCargaFlamant(vazao, diametro),
            .coeficienteMetal = perdaCargaHazenWilliams(vazao, diametro)};
}

std::size_t trechosEmUso(std::span<const Trecho> recalque)
{
    std::size_t count = 0;
    // Counting stops at the first stretch without length, so later ones are ignored even if filled
    // in: lengths of 50, 0 and 30 give 1.
    while (count < recalque.size() && recalque[count].comprimento > 0)
        ++count;
    return count;
}

// Prints the PVC part, the iron part and the total, in that order. Lengths and losses go through
// `altura` and appear in the window's unit; the coefficients are ratios of metre to metre, so they
// are printed as they are.
void tracarPerdaSuccao(Memoria& memoria, const PerdaTrecho& perda)
{
    memoria.blank().line("----------- PERDAS NA SUCÇÃO (CONEXÕES + TUBO) DE PVC --------").blank();
    memoria.altura("COMPRIMENTO EQUIVALENTE TOTAL (CONEXÕES + TUBO) DE SUCÇÃO EM PVC = ",
                   perda.comprimentoPvc);
    memoria.value("COEFICIENTE PERDA DE SUCÇÃO EM PVC = ", perda.coeficientePvc, 4).blank();
    memoria.altura("PERDA DE SUCÇÃO EM PVC = ", perda.pvc()).blank(2);
    memoria.line("----------- PERDAS NA SUCÇÃO (CONEXÕES + TUBO) DE FERRO --------").blank();
    memoria.altura("COMPRIMENTO EQUIVALENTE TOTAL (CONEXÕES + TUBO) DE SUCÇÃO EM FERRO = ",
                   perda.comprimentoMetal);
    memoria.value("COEFICIENTE PERDA DE SUCÇÃO EM FERRO = ", perda.coeficienteMetal, 4).blank();
    memoria.altura("PERDA DE SUCÇÃO EM FERRO = ", perda.metal()).blank(2);
    memoria.altura("PERDA TOTAL DE SUCÇÃO  = ", perda.total()).blank();
}

// `numero` counts from 1, and the section titles appear only for that first stretch. The stretches
// must therefore be traced in order for the later ones to stand below the titles.
void tracarPerdaRecalque(Memoria& memoria, int numero, const PerdaTrecho& perda)
{
    const QString tubo = "TUBO " + QString::number(numero);
    // Only the first stretch names its coefficient without its number, under titles of its own.
    const QString coeficiente = numero == 1 ? QString("TUBO") : tubo;
    memoria.blank();
    if (numero == 1)
        memoria.line("----------- PERDAS NO RECALQUE (CONEXÕES + TUBO) DE PVC --------").blank();
    memoria.altura("COMPRIMENTO EQUIVALENTE TOTAL (CONEXÕES + TUBO) DO " + tubo + " EM PVC = ",
                   perda.comprimentoPvc);
    memoria.value("COEFICIENTE PERDA DO " + coeficiente + " EM PVC = ", perda.coeficientePvc, 4).blank();
    memoria.altura("PERDA DE RECALQUE NO " + tubo + " EM PVC = ", perda.pvc()).blank(2);
    if (numero == 1)
        memoria.line("----------- PERDAS NO RECALQUE (CONEXÕES + TUBO) DE FERRO --------").blank();
    memoria.altura("COMPRIMENTO EQUIVALENTE TOTAL (CONEXÕES + TUBO) DO " + tubo + " EM FERRO = ",
                   perda.comprimentoMetal);
    memoria.value("COEFICIENTE PERDA DO " + coeficiente + " EM FERRO = ", perda.coeficienteMetal, 4).blank();
    memoria.altura("PERDA DE RECALQUE NO " + tubo + " EM FERRO = ", perda.metal()).blank(2);
    // The total closes each stretch's block, after both materials.
    memoria.altura("PERDA TOTAL NO " + tubo + "  = ", perda.total()).blank();
}

} // namespace zirn
