#include "curves/escolha.h"

#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::curves {
namespace {

ModeloBomba row(QString tipo, QString serie, QString modelo, QString potencia, int hz = 60,
                QString rotacao = "3500", QString selecao = "1")
{
    ModeloBomba bomba;
    bomba.tipo = std::move(tipo);
    bomba.familia = std::move(serie);
    bomba.modelo = std::move(modelo);
    bomba.textoPotencia = std::move(potencia);
    bomba.frequenciaHz = hz;
    bomba.rotacao = std::move(rotacao);
    bomba.codigoSelecao = std::move(selecao);
    return bomba;
}

const std::vector<ModeloBomba> bombas{
    row("FAM05", "MS", "MS-1", "1"),                  // 0
    row("FAM99", "XX", "X-1", "1"),                   // 1: a code of no type
    row("FAM01", "BC", "BC-1", "1.5"),                // 2
    row("FAM01", "BC", "BC-1", "0.33"),               // 3
    row("FAM01", "BC", "BC-1", "1.5", 60, "3450"),    // 4: the same power again
    row("FAM01", "BC", "BC-1", "1.004"),              // 5: more decimals than the list shows
    row("FAM01", "BC", "BC-1", "2", 50),              // 6
    row("FAM06", "MS", "MS-2", "2", 60, "3500", "6"), // 7: not in the printed catalogue
    row("FAM11", "GC", "GC-1", "4", 0, "3600"),       // 8
    row("FAM11", "GC", "GC-1", "4", 0, "3000"),       // 9
};

TEST(Escolha, ListsFollowTheFrequencyAndTheRowOrder)
{
    EXPECT_EQ(tiposNaFrequencia(bombas, 60), (std::vector{TipoBomba::Multiestagios, TipoBomba::Monoestagio}));
    EXPECT_EQ(tiposNaFrequencia(bombas, 0), std::vector{TipoBomba::MotoresEstacionarios});
    EXPECT_TRUE(tiposNaFrequencia(bombas, 40).empty());
    // Two codes of one type give its series together.
    EXPECT_EQ(seriesDoTipo(bombas, 60, TipoBomba::Multiestagios), QStringList{"MS"});
    EXPECT_EQ(modelosDaSerie(bombas, 60, "MS", Lado::Simulador), (QStringList{"MS-1", "MS-2"}));
    EXPECT_EQ(modelosDaSerie(bombas, 60, "MS", Lado::Catalogo), QStringList{"MS-1"});
}

TEST(Escolha, PowersAscendEachOnceAndCarryTheFirstStoredRow)
{
    const std::vector<EntradaPotencia> simulador = potenciasDoModelo(bombas, 60, "BC-1", Lado::Simulador);
    ASSERT_EQ(simulador.size(), 3u);
    EXPECT_EQ(simulador[0].texto, "0,33");
    EXPECT_EQ(simulador[0].linha, 3u);
    // 1.004 shows as 1, and still loads its own row.
    EXPECT_EQ(simulador[1].texto, "1");
    EXPECT_EQ(simulador[1].linha, 5u);
    EXPECT_EQ(simulador[2].texto, "1,5");
    EXPECT_EQ(simulador[2].linha, 2u);

    const std::vector<EntradaPotencia> catalogo = potenciasDoModelo(bombas, 60, "BC-1", Lado::Catalogo);
    ASSERT_EQ(catalogo.size(), 3u);
    EXPECT_EQ(catalogo[1].texto, "1,00");
    EXPECT_EQ(catalogo[2].texto, "1,50");

    // An engine's entry carries its speed, so two speeds of one power are two entries.
    const std::vector<EntradaPotencia> motor = potenciasDoModelo(bombas, 0, "GC-1", Lado::Catalogo);
    ASSERT_EQ(motor.size(), 2u);
    EXPECT_EQ(motor[0].texto, "4,00  -  3600");
    EXPECT_EQ(motor[1].texto, "4,00  -  3000");
    EXPECT_EQ(motor[1].linha, 9u);
    EXPECT_EQ(potenciasDoModelo(bombas, 0, "GC-1", Lado::Simulador).size(), 1u);
}

/// What the lists below the type may come to show, by hand from the rows above: a code of no type brings no
/// series; the catalogue leaves out a model kept out of its print, and writes an engine's speed.
TEST(Escolha, TheCascadeKeepsRoomForEverySeriesModelAndPowerItsListsMayShow)
{
    struct Caso {
        int hz;
        Lado lado;
        QStringList textos;
    };
    const Caso casos[]{
        {60, Lado::Simulador, {"0,33", "1", "1,5", "2", "BC", "BC-1", "MS", "MS-1", "MS-2"}},
        {60, Lado::Catalogo, {"0,33", "1,00", "1,50", "BC", "BC-1", "MS", "MS-1"}},
        {50, Lado::Catalogo, {"2,00", "BC", "BC-1"}},
        {0, Lado::Catalogo, {"4,00  -  3000", "4,00  -  3600", "GC", "GC-1"}},
        {40, Lado::Simulador, {}},
    };
    for (const Caso& caso : casos) {
        QStringList textos = textosDasCascatas(bombas, caso.hz).de(caso.lado);
        textos.sort();
        EXPECT_EQ(textos, caso.textos)
            << caso.hz << (caso.lado == Lado::Catalogo ? " catalogue" : " simulator");
    }
}

TEST(Escolha, EverySampleModelHasAPowerAtItsFrequency)
{
    const std::vector<ModeloBomba>& amostra = test::sampleCatalogue().bombas;
    for (const int hz : {0, 50, 60})
        for (const TipoBomba tipo : tiposNaFrequencia(amostra, hz))
            for (const QString& serie : seriesDoTipo(amostra, hz, tipo))
                for (const QString& modelo : modelosDaSerie(amostra, hz, serie, Lado::Simulador))
                    EXPECT_FALSE(potenciasDoModelo(amostra, hz, modelo, Lado::Simulador).empty()) << modelo;
}

} // namespace
} // namespace zirn::curves
