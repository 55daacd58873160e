/*
 * Copies what a report prints of the chosen pumps from their catalogue rows, as table slots and as
 * picture paths.
 */
#include "irrigation/common/ui/bombas_relatorio.h"

#include "catalogue/modelos.h"
#include "irrigation/common/grades.h"

namespace zirn::irrigation {

std::array<BombaRelatorio, 2> bombasRelatorio(const std::vector<BombaAceita>& escolhidas)
{
    std::array<BombaRelatorio, 2> lugares;
    // Fills by position and stops at the shorter of the two: a single pump leaves the second slot
    // untouched, and a third pump would get no slot.
    for (std::size_t i = 0; i < lugares.size() && i < escolhidas.size(); ++i) {
        const ModeloBomba& bomba = *escolhidas[i].bomba;
        lugares[i] = {.modelo = bomba.modelo,
                      .potencia = textoPotenciaNominal(bomba),
                      .bocalSuccao = bomba.bitSuccao,
                      .bocalRecalque = bomba.bitRecalque,
                      .monofasico = bomba.monofasico,
                      .trifasico = bomba.trifasico};
    }
    return lugares;
}

QStringList fotosRelatorio(const std::vector<BombaAceita>& escolhidas, const Folders& folders)
{
    QStringList fotos;
    for (const BombaAceita& aceita : escolhidas) {
        const auto arquivos = arquivosFotoModelo(aceita.bomba->codigoModelo);
        // A model without picture files still adds an empty string, so that the picture at an
        // index belongs to the pump at that index.
        fotos << (arquivos ? folders.dataFile(arquivos->relatorio) : QString());
    }
    return fotos;
}

} // namespace zirn::irrigation
