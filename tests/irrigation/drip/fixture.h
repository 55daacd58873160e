#pragma once

#include "catalogue/agronomia.h"
#include "irrigation/drip/entradas.h"

#include <gtest/gtest.h>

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

/// The same tube, but for its key and for the last bits of its figures, which a change of units may move.
inline void esperarMesmoTubo(const TuboGotejador& tubo, const TuboGotejador& esperado)
{
    EXPECT_EQ(tubo.modelo, esperado.modelo);
    EXPECT_EQ(tubo.marca, esperado.marca);
    EXPECT_DOUBLE_EQ(tubo.diametroNominal, esperado.diametroNominal);
    EXPECT_DOUBLE_EQ(tubo.diametroInterno, esperado.diametroInterno);
    EXPECT_DOUBLE_EQ(tubo.vazao, esperado.vazao);
    EXPECT_DOUBLE_EQ(tubo.espacamento, esperado.espacamento);
    EXPECT_DOUBLE_EQ(tubo.pressao, esperado.pressao);
    EXPECT_DOUBLE_EQ(tubo.comprimentoMaximo, esperado.comprimentoMaximo);
}

} // namespace zirn::test
