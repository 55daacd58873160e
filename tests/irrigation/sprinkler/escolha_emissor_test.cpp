/*
 * Checks the functions behind choosing an emitter: narrowing a catalogue to its models and then to
 * one model's records, turning a record into the text cells of a grid row, and finding a stored
 * emitter's row again. The catalogues are small vectors built in place, while the sprinkler cell,
 * display and search tests start from one shared record, registro. Rounding ties the later tests
 * together: a row shows rounded figures, the design takes those figures back in base units, and
 * the search must still match them to the unrounded record.
 */
#include "irrigation/sprinkler/escolha_emissor.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

// The default code of 4 does not follow the nozzle and layout arguments, so a test that depends on
// the code has to pass it.
Aspersor aspersor(const char* modelo, TipoAspersor tipo, Bocal bocal = Bocal::Anel,
                  Montagem montagem = Montagem::Quadrado, int codigo = 4)
{
    return {.modelo = modelo, .tipo = tipo, .bocal = bocal, .montagem = montagem, .codigo = codigo};
}

TEST(ModelosEmissor, EachModelOfTheTypeOnceInStoredOrder)
{
    // The second "A" cannon must not add an entry, while "a" stays a model of its own because
    // names are compared with their case.
    const std::vector<zirn::Aspersor> catalogo{
        aspersor("A", TipoAspersor::Canhao),     aspersor("B", TipoAspersor::Canhao),
        aspersor("M", TipoAspersor::MiniCanhao), aspersor("A", TipoAspersor::Canhao),
        aspersor("a", TipoAspersor::Canhao),     aspersor("C", TipoAspersor::Canhao)};
    EXPECT_EQ(modelosAspersor(catalogo, TipoAspersor::Canhao), (QStringList{"A", "B", "a", "C"}));
    EXPECT_EQ(modelosAspersor(catalogo, TipoAspersor::MiniCanhao), QStringList{"M"});
    EXPECT_TRUE(modelosAspersor(catalogo, TipoAspersor::Aspersor).isEmpty());

    const std::vector<MicroAspersor> micros{{.modelo = "X"}, {.modelo = "Y"}, {.modelo = "X"}};
    EXPECT_EQ(modelosMicro(micros), (QStringList{"X", "Y"}));
    // Unlike the list of models, the list of records keeps repeats, so both "X" records come back.
    EXPECT_EQ(variantesMicro(micros, "X").size(), 2u);
}

TEST(ModelosEmissor, OptionsFilterTheRecordsAndTheModelsCodeOffersThem)
{
    // The records of "A" carry the codes 1, 3 and 2 in that order, so its options come from 2,
    // which is neither the first nor the highest.
    std::vector<zirn::Aspersor> catalogo{
        aspersor("A", TipoAspersor::Aspersor, Bocal::Conico, Montagem::Quadrado, 1),
        aspersor("A", TipoAspersor::Aspersor, Bocal::Anel, Montagem::Quadrado, 3),
        aspersor("A", TipoAspersor::Aspersor, Bocal::Anel, Montagem::Triangulo, 2),
        aspersor("B", TipoAspersor::Aspersor, Bocal::Conico, Montagem::Triangulo, 4)};
    EXPECT_EQ(variantesAspersor(catalogo, "A", Bocal::Anel, Montagem::Quadrado).size(), 1u);
    EXPECT_TRUE(variantesAspersor(catalogo, "B", Bocal::Anel, Montagem::Quadrado).empty());

    // The model's last record decides, whatever the options shown: a model whose records are all conic
    // still offers the conic nozzle after a model without it.
    const auto a = opcoesModelo(catalogo, "A");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->conico);
    EXPECT_FALSE(a->triangulo);
    // Index 2 is the last record of "A". Its code going from 2 to 1 withdraws the conic nozzle
    // although the model's first record is still Bocal::Conico: the code decides, not the nozzle
    // field.
    catalogo[2].codigo = 1;
    EXPECT_FALSE(opcoesModelo(catalogo, "A")->conico);
    EXPECT_TRUE(opcoesModelo(catalogo, "B")->conico);
    EXPECT_EQ(opcoesModelo(catalogo, "Z"), std::nullopt);
}

// Held in base units, metres and m³/h. The spacing of 18.4 is not whole, so it tells a rounded
// figure from the stored one.
const Aspersor registro{.id = 7,
                        .modelo = "A",
                        .bocalXBico = "4x3",
                        .pressao = 30,
                        .alcance = 12,
                        .vazao = 1.25,
                        .precipitacao = 12.5,
                        .espacamentoA = 18.4,
                        .espacamentoL = 18,
                        .areaIrrigada = 324};

TEST(CelulasEmissor, SprinklerCellsInTheWindowsUnits)
{
    const Unidades metros{};
    EXPECT_EQ(celulasAspersor(registro, metros),
              (QStringList{"4x3", "30,0", "12", "1,25", "12,5", "18", "18", "324"}));
    // Feet: 98.43 ft, 39.372 ft; 324 m² is 3486.24 ft². Precipitation is never converted, and the chosen
    // emitter's grid shows it to three decimals.
    const Unidades pes{.vazao = UnidadeVazao::LitrosHora, .altura = UnidadeAltura::Pes};
    // Spacings are converted before they are rounded: 18.4 m is 60.37 ft and shows as 60, where
    // rounding to 18 m first would give 59.
    EXPECT_EQ(celulasAspersor(registro, pes),
              (QStringList{"4x3", "98,4", "39,37", "1250", "12,5", "60", "59", "3486"}));
    Aspersor fino = registro;
    fino.precipitacao = 12.3456;
    EXPECT_EQ(celulasAspersor(fino, metros, true)[4], "12,346");
    EXPECT_EQ(celulasAspersor(fino, metros)[4], "12,35");
}

TEST(CelulasEmissor, MicroCellsAndTheRealFlowUnitInBothLanguages)
{
    // A micro-sprinkler's flow is held in l/h, unlike a sprinkler's in m³/h, so 40 reads 0,04
    // under the default units and 40 under LitrosHora.
    const MicroAspersor micro{.modelo = "M",
                              .corBocal = {"Azul", "Azul ES"},
                              .pressao = 20,
                              .vazao = 40,
                              .diametroBocal = 1.2,
                              .diametroMolhado = 6.5};
    const Unidades metros{};
    EXPECT_EQ(celulasMicro(micro, metros, Idioma::Espanhol),
              (QStringList{"0,04", "20", "1,2", "Azul ES", "6,5"}));
    EXPECT_EQ(celulasMicro(micro, metros, Idioma::Portugues, true)[1], "20,0");
    const Unidades litros{.vazao = UnidadeVazao::LitrosHora, .altura = UnidadeAltura::Pes};
    EXPECT_EQ(celulasMicro(micro, litros, Idioma::Portugues)[0], "40");
    // 1.2 mm is 0.047 in; 6.5 m is 21.33 ft.
    EXPECT_EQ(celulasMicro(micro, litros, Idioma::Portugues)[2], "0,047");
    EXPECT_EQ(celulasMicro(micro, litros, Idioma::Portugues)[4], "21,33");

    // Spanish headings put the unit in brackets and Portuguese ones leave it bare; in both it
    // follows the units chosen.
    const QStringList es = cabecalhosMicro(litros, Idioma::Espanhol);
    EXPECT_EQ(es[0], " Caudal\n(l/h)");
    EXPECT_EQ(es[4], "Diámetro Mojado\n(pies)");
    EXPECT_EQ(cabecalhosMicro(metros, Idioma::Espanhol)[0], " Caudal\n(m³/h)");
    EXPECT_EQ(cabecalhosMicro(metros, Idioma::Portugues)[0], " Vazão\nm³/h");
    EXPECT_EQ(cabecalhosAspersor(litros, Idioma::Portugues)[1], " Pressão\npés");
}

TEST(EmissorExibido, TheDesignTakesTheValuesAsTheRowShowsThem)
{
    const Unidades galoes{.vazao = UnidadeVazao::GaloesMinuto};
    Aspersor galao = registro;
    // At 4.403 gal/min to the m³/h this flow is 4.5 gal/min, which the row shows in full, so it
    // comes back unchanged. The spacing is still in metres here, and 18.4 comes back as 18.
    galao.vazao = 4.5 / 4.403;
    const Aspersor exibido = aspersorExibido(galao, galoes);
    EXPECT_DOUBLE_EQ(exibido.vazao, 4.5 / 4.403);
    EXPECT_EQ(exibido.espacamentoA, 18);
    EXPECT_EQ(exibido.id, 7);

    // In feet 3.5 m shows as 11.5 ft, which is 3.5050 m.
    const Unidades pes{.altura = UnidadeAltura::Pes};
    const MicroAspersor micro{.pressao = 3.5, .vazao = 35.4};
    EXPECT_DOUBLE_EQ(microExibido(micro, pes).pressao, 11.5 / 3.281);
    // 35.4 l/h is 0.0354 m³/h, which rounds to 0.035 and so gives back 35 l/h.
    EXPECT_DOUBLE_EQ(microExibido(micro, {}).vazao, 35);
}

TEST(RestaurarEmissor, FindsTheStoredEmitterInAnyUnitsAndTheFirstOfTwins)
{
    const Unidades pes{.vazao = UnidadeVazao::GaloesMinuto, .altura = UnidadeAltura::Pes};
    Aspersor outro = registro;
    outro.pressao = 35;
    // The search must pass over the record with pressure 35 at index 0 and then stop at index 1,
    // the first of the two equal ones.
    const std::vector<Aspersor> variantes{outro, registro, registro};
    // A project holds the values as shown, back in base units.
    const Aspersor guardado = aspersorExibido(registro, pes);
    EXPECT_EQ(procurarAspersor(variantes, guardado, pes), 1u);
    // Taken in feet, the 18.4 m spacing became 60 ft, or 18.29 m, which still reads 18 in metres,
    // so a change of units does not lose the row.
    EXPECT_EQ(procurarAspersor(variantes, guardado, {}), 1u);
    Aspersor editado = guardado;
    editado.alcance = 12.5;
    EXPECT_EQ(procurarAspersor(variantes, editado, pes), std::nullopt);

    // A file holds the throw to two decimals of a metre: 44.0027 m shows as 144.37 ft, which the file writes
    // as 44, and 44 m would show as 144.36. The row is found by the figures as the file writes them.
    Aspersor longe = registro;
    longe.alcance = 44.0027;
    Aspersor lido = aspersorExibido(longe, pes);
    lido.alcance = 44;
    // Guards the case itself: with equal cells, the search below could succeed without comparing
    // the figures as the file writes them.
    ASSERT_NE(celulasAspersor(lido, pes), celulasAspersor(longe, pes));
    EXPECT_EQ(procurarAspersor({outro, longe}, lido, pes), 1u);

    const std::vector<MicroAspersor> micros{{.corBocal = {"Azul", "Azul"}, .vazao = 40},
                                            {.corBocal = {"Verde", "Verde ES"}, .vazao = 40}};
    // Both rows have the same flow, so the colour alone decides. The stored emitter holds the
    // Spanish text in both languages and must still find the row whose Portuguese name is "Verde".
    const MicroAspersor guardadoMicro{.corBocal = {"Verde ES", "Verde ES"}, .vazao = 40};
    EXPECT_EQ(procurarMicro(micros, guardadoMicro, {}), 1u);

    // The new record drops the id 7 that came from registro. Conic and triangular give the code 4,
    // as on model "B" above.
    const Aspersor novo =
        registroReinsercao(guardado, TipoAspersor::Canhao, Bocal::Conico, Montagem::Triangulo);
    EXPECT_EQ(novo.id, 0);
    EXPECT_EQ(novo.obs, "X");
    EXPECT_EQ(novo.codigo, 4);
    EXPECT_EQ(novo.tipo, TipoAspersor::Canhao);
}

} // namespace
} // namespace zirn::irrigation
