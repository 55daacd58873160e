#include "catalogue/emissores.h"

#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn {
namespace {

using test::must;
using Tubos = TabelaCatalogo<TuboGotejador>;

TEST(Emissores, ASprinklerIsStoredInBothLanguagesEvenInAnEmptyTable)
{
    test::SampleData data;
    must(data.database.execute(R"(DELETE FROM "Tabela ASPERSORES")"));
    Aspersor novo{.modelo = "N", .tipo = TipoAspersor::MiniCanhao, .bocal = Bocal::Conico, .vazao = 2.271};
    novo.id = must(TabelaCatalogo<Aspersor>::inserir(data.database, novo));

    EXPECT_EQ(must(TabelaCatalogo<Aspersor>::carregar(data.database)), std::vector{novo});
    const auto termos = must(data.database.read("Tabela ASPERSORES", [](const Row& row) {
        QStringList texts;
        for (const char* field :
             {"Tipo", "TipoE", "Bocal", "BocalE", "Montagem", "MontagemE", "OBS", "Codigo"})
            texts << row.text(field);
        return texts.join('|');
    }));
    EXPECT_EQ(termos.at(0), "Mini-Canhão|Mini Cañón|CÔNICO|CÓNICO|QUADRADO|CUADRADO|X|4");
}

TEST(Emissores, ARestoreBringsBackUnreadFieldsUnderNewKeys)
{
    test::SampleData data;
    const auto paredes = [&] {
        return must(data.database.read("TABELA DE TUBOS GOTEJADORES", [](const Row& row) {
            return row.optionalNumber("Espessura da parede");
        }));
    };
    const auto fabrica = paredes();
    const qint64 id = must(Tubos::inserir(data.database, {.modelo = "N"}));

    must(Tubos::restaurarTabelaOriginal(data.database));

    EXPECT_EQ(paredes(), fabrica);
    EXPECT_GT(must(Tubos::carregar(data.database)).front().id, id);
    EXPECT_FALSE(Tubos::excluirRegistroPorID(data.database, id));
}

TEST(Emissores, ARestoreThatFailsHalfWayKeepsTheTable)
{
    test::SampleData data;
    const auto antes = must(Tubos::carregar(data.database));
    must(data.database.execute(R"(ALTER TABLE "TABELA DE TUBOS GOTEJADORES ORIGINAL" ADD Extra)"));

    EXPECT_FALSE(Tubos::restaurarTabelaOriginal(data.database));
    EXPECT_EQ(must(Tubos::carregar(data.database)), antes);
}

} // namespace
} // namespace zirn
