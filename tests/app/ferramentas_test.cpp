#include "app/running_program.h"

namespace zirn::test {

namespace {

using FerramentasTest = RunningProgram;

} // namespace

TEST_F(FerramentasTest, BothToolsOpenFromTheMenuAndComputeWhatAHandCalculationGives)
{
    const struct {
        Idioma idioma;
        const char* polegadas;
        const char* milimetros;
        const char* ferro;
        const char* pvc;
    } casos[]{{Idioma::Portugues, "Polegadas", "Milímetros", "Ferro Fundido", "PVC Branco"},
              {Idioma::Espanhol, "Pulgadas", "Milímetros", "Hierro Fundido", "PVC Blanco"}};
    for (const auto& caso : casos) {
        ASSERT_TRUE(start());
        speak(caso.idioma);
        trigger(principal(), "mnuConversao");
        QWidget& conversor = window("Conversor");
        trigger(conversor, "mnuComprimento");
        type(conversor, "ValorAC", "4");
        choose(conversor, "cmdUnidadeDE", caso.polegadas);
        choose(conversor, "cmdUnidadePARA", caso.milimetros);
        EXPECT_EQ(textOf(conversor, "ValorC"), "101,600"); // 4 × 25.4 mm
        trigger(conversor, "mnuPressao");
        type(conversor, "ValorAC", "2,5");
        choose(conversor, "cmdUnidadeDE", "Bar");
        choose(conversor, "cmdUnidadePARA", "Metros Coluna d'Água");
        EXPECT_EQ(textOf(conversor, "ValorC"), "25,000"); // 1 bar is 10 m of water

        // 36 m³/h through 250 m of a 100 mm bore: q = 0.01 m³/s and V = 4q / (3.14 D²) = 1.27389 m/s.
        // Hazen-Williams with C = 125 gives 10.643 q^1.85 / (125^1.85 D^4.87) = 0.0207865 m/m for metal,
        // Flamant 0.00054 V^1.75 / D^1.25 = 0.0146680 m/m for PVC; in feet × 3.281, in psi × 1.42248.
        trigger(principal(), "mnuPerdas");
        QWidget& perdas = window("Calc_Perdas");
        for (const auto& [material, esperado] :
             {std::pair{caso.ferro, "5,20 17,05 7,39"}, {caso.pvc, "3,67 12,03 5,22"}}) {
            choose(perdas, "Material", material);
            type(perdas, "V_DE", "100");
            type(perdas, "V_VAZAO", "36");
            type(perdas, "V_COMP", "250");
            click(perdas, "cmdCalcular");
            EXPECT_EQ(textOf(perdas, "V_Perdas_M") + ' ' + textOf(perdas, "V_Perdas_P") + ' ' +
                          textOf(perdas, "V_Perdas_PSI"),
                      esperado)
                << material;
        }
        ASSERT_TRUE(dialogs.allSeen());
    }
}

} // namespace zirn::test
