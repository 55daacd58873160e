/*
 * Works out one pipe's friction loss as its length times the loss per metre, or reports the first
 * missing input, testing in the order of Falta.
 */
#include "tools/perda_tubo.h"

#include "hydraulics/perda_carga.h"

namespace zirn::tools {

Result<double, Falta> calcularPerdaCarga(const EntradasPerda& entradas)
{
    if (!entradas.material)
        return Falta::Material;

    const bool azul = entradas.material == MaterialTubo::PVCAzul;
    const TuboAzul* tuboAzul =
        entradas.classe && entradas.dn ? findTuboAzul(*entradas.classe, *entradas.dn) : nullptr;
    const TipoMaterial tipo = tipoMaterial(*entradas.material);
    // A gauge wins over a typed bore. With neither, the default of 0 is caught below as
    // Falta::Diametro, except for blue PVC, sized by tuboAzul.
    const double diametro =
        entradas.bitola ? diametroInterno(*entradas.bitola, tipo) : entradas.diametroEspecial;
    if (azul && !tuboAzul)
        return Falta::ClasseDN;
    if (!azul && diametro <= 0)
        return Falta::Diametro;
    if (entradas.vazao <= 0)
        return Falta::Vazao;
    if (entradas.comprimento <= 0)
        return Falta::Comprimento;

    return entradas.comprimento *
           (azul ? perdaCargaPVCAzul(*tuboAzul, entradas.vazao) : perdaCarga(tipo, entradas.vazao, diametro));
}

} // namespace zirn::tools
