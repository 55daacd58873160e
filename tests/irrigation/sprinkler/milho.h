#pragma once

#include "catalogue/agronomia.h"
#include "irrigation/sprinkler/entradas.h"

// The maize plot on the sample catalogue that the sprinkler window tests and the random user design.

namespace zirn::test {

/// Portable laterals, 2 at once, for maize on the sample's second soil, 20 hours a day, on a 60 m by 100 m
/// plot. The caller chooses the system, the units and the emitter.
inline void plantarMilho(irrigation::EntradasAspersao& e, const TabelasAgronomicas& t)
{
    e.caracteristica = irrigation::Caracteristica::Portatil;
    e.lateraisDigitadas = 2;
    e.cultura.selecionarCultura(t.findCultura("Milho"));
    e.solo.selecionarSolo(&t.solos.at(1));
    e.area = {.largura = 60,
              .comprimento = 100,
              .comprimentoAdutora = 50,
              .alturaRecalque = 10,
              .comprimentoSuccao = 6,
              .alturaSuccao = 2};
    e.horasPorDia = 20;
}

} // namespace zirn::test
