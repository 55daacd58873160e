#pragma once

#include "catalogue/agronomia.h"
#include "irrigation/drip/entradas.h"

// The avocado orchard on the sample catalogue that the drip tests and the random user design.

namespace zirn::test {

/// Avocados 7 m by 8 m on the sample's second soil, on a 100 m by 200 m plot.
inline void plantarPomar(irrigation::gotejo::Entradas& e, const TabelasAgronomicas& t)
{
    e.cultura.selecionarCultura(t.findCultura("Abacate"));
    e.cultura.profundidadeRaizes = 60;
    e.cultura.espacamentoPlantas = 7;
    e.cultura.espacamentoRuas = 8;
    e.cultura.diametroSombra = 4;
    e.cultura.eficiencia = 85;
    e.solo.selecionarSolo(&t.solos.at(1));
    e.solo.evapotranspiracao = 5.5;
    e.solo.textura = t.faixasMolhadas.at(3).textura;
    e.solo.estratificacao = t.faixasMolhadas.at(3).estratificacao;
    e.area = {.largura = 100,
              .comprimento = 200,
              .comprimentoAdutora = 50,
              .alturaRecalque = 5,
              .comprimentoSuccao = 10,
              .alturaSuccao = 2};
}

} // namespace zirn::test
