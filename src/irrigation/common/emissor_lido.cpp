/*
 * Keeps emitter figures read from a design file with their lines, then lists the lines whose
 * figure the catalogue's row holds otherwise.
 */
#include "irrigation/common/emissor_lido.h"

#include "base/numbers.h"

#include <cmath>

namespace zirn::irrigation {

double guardarFiguraLida(std::vector<FiguraEmissorLida>& lidas, const LineReader& linhas, double lida)
{
    lidas.push_back({linhas.lineRead(), lida});
    return lida;
}

std::vector<Error> figurasDoEmissorTrocadas(const std::vector<FiguraEmissorLida>& lidas,
                                            const std::vector<double>& figuras, const QStringList& escritas)
{
    const auto doRegistro = [](double lida, double figura, const QString& escrita) {
        // A line agrees when it equals the text a save would write, or the row's figure to one
        // part in 10^12, which absorbs conversion noise.
        return parseNumber(escrita) == lida || std::abs(figura - lida) <= 1e-12 * std::abs(lida);
    };
    std::vector<Error> trocadas;
    // Pairs go by position, and the shorter list ends the comparison.
    for (std::size_t i = 0; i < figuras.size() && i < lidas.size(); ++i)
        if (!doRegistro(lidas[i].figura, figuras[i], escritas.value(static_cast<qsizetype>(i))))
            trocadas.push_back(
                {figuraDoEmissor,
                 lidas[i].linha.named(
                     QString(escritas.value(static_cast<qsizetype>(i))).trimmed().replace('.', ','))});
    return trocadas;
}

} // namespace zirn::irrigation
