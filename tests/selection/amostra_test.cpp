// The sample pumps must serve the duties that the windows are tried with, as the engine selects them.

#include "selection/selecao.h"

#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::selecao {
namespace {

Entradas duty(Modo modo, int frequencia, double vazao, double altura)
{
    constexpr double suctionLift = 2; // m
    Entradas entradas;
    entradas.modo = modo;
    entradas.frequencia = frequencia;
    entradas.vazao = vazao;
    entradas.local.altitude = 0;
    entradas.local.temperatura = 25;
    if (modo == Modo::Direta) {
        entradas.alturaManometricaTotal = altura;
        entradas.alturaManometricaSuccao = suctionLift;
    } else {
        entradas.alturaSuccao = suctionLift;
        entradas.alturaRecalque = altura - suctionLift;
        entradas.succao.comprimento = suctionLift;
        entradas.recalque[0].comprimento = altura;
    }
    return entradas;
}

} // namespace

TEST(Amostra, NineInTenCleanWaterDutiesFindAPumpInBothModesAtBothFrequencies)
{
    // Losses are left out, so that the calculated mode asks the same total head as the direct one.
    Hidraulica semPerdas;
    semPerdas.perdaSuccao = [](double, Memoria*) { return 0.0; };
    semPerdas.perdaRecalque = [](double, Memoria*) { return 0.0; };
    semPerdas.conexoesSuccao = semPerdas.conexoesRecalque = true;

    for (const Modo modo : {Modo::Direta, Modo::Calculada})
        for (const int frequencia : {60, 50}) {
            int duties = 0;
            int served = 0;
            for (double vazao = 2; vazao <= 100; vazao += 4)
                for (double altura = 15; altura <= 90; altura += 5) {
                    ++duties;
                    served += selecionar(test::sampleCatalogue().bombas,
                                         duty(modo, frequencia, vazao, altura), {}, semPerdas)
                                      .solucaoEncontrada()
                                  ? 1
                                  : 0;
                }
            EXPECT_GE(served, 0.9 * duties) << (modo == Modo::Direta ? "direct " : "calculated ")
                                            << frequencia << " Hz: " << served << " of " << duties;
        }
}

} // namespace zirn::selecao
