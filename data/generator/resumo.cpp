/*
 * Reduces the finished pump table to a few figures per series, held as text under keys the page
 * sources can name. One pass over the pumps gathers counts and extremes in a map, and a second
 * turns each entry into five parameters. The generator passes them to the page writer.
 */
#include "resumo.h"

#include "base/numbers.h"
#include "hydraulics/curva_bomba.h"

#include <algorithm>
#include <map>

namespace zirn::sample {

namespace {

/// The page gives the figures of the 60 Hz motors; an engine has no mains frequency.
constexpr int frequenciaPagina = 60; // Hz

struct Serie {
    // Filled from the pump's `tipo`; the pump's `familia` is the map key, and so the NAME part of
    // the parameter keys.
    QString familia;
    int modelos = 0;
    double potenciaMin = 0, potenciaMax = 0; // cv
    double vazao = 0;                        // m³/h
    double altura = 0;                       // m
};

} // namespace

Parameters resumoSeries(const std::vector<ModeloBomba>& bombas)
{
    std::map<QString, Serie> series;
    for (const ModeloBomba& bomba : bombas) {
        if (bomba.frequenciaHz != frequenciaPagina && bomba.frequenciaHz != 0)
            continue;
        const Limites limites = CurvaAltura(bomba).limites();
        auto [found, novo] = series.try_emplace(bomba.familia);
        Serie& serie = found->second;
        // The first pump must set both power bounds, since a minimum that started at 0 would stay
        // there.
        if (novo)
            serie = {bomba.tipo, 0, bomba.potenciaCv, bomba.potenciaCv, 0, 0};
        ++serie.modelos;
        serie.potenciaMin = std::min(serie.potenciaMin, bomba.potenciaCv);
        serie.potenciaMax = std::max(serie.potenciaMax, bomba.potenciaCv);
        // The greatest flow and the greatest head are kept apart and may come from different
        // pumps.
        serie.vazao = std::max(serie.vazao, limites.vazaoMax);
        serie.altura = std::max(serie.altura, limites.alturaMax);
    }

    Parameters resumo;
    for (const auto& [nome, serie] : series) {
        resumo["familia:" + nome] = serie.familia;
        resumo["modelos:" + nome] = QString::number(serie.modelos);
        // A series with a single power shows one figure, not a range from it to itself.
        resumo["potencias:" + nome] =
            serie.potenciaMin == serie.potenciaMax
                ? formatNumber(serie.potenciaMin)
                : formatNumber(serie.potenciaMin) + " – " + formatNumber(serie.potenciaMax);
        resumo["vazao:" + nome] = formatTrimmed(serie.vazao, 1);
        resumo["altura:" + nome] = formatTrimmed(serie.altura, 0);
    }
    return resumo;
}

} // namespace zirn::sample
