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
    EXPECT_FALSE(Tubos::excluirRegistroPorID(data.database, {.id = id}));
}

TEST(Emissores, ARestoreThatFailsHalfWayKeepsTheTable)
{
    test::SampleData data;
    const auto antes = must(Tubos::carregar(data.database));
    must(data.database.execute(R"(ALTER TABLE "TABELA DE TUBOS GOTEJADORES ORIGINAL" ADD Extra)"));

    EXPECT_FALSE(Tubos::restaurarTabelaOriginal(data.database));
    EXPECT_EQ(must(Tubos::carregar(data.database)), antes);
}

TEST(Emissores, ANozzleColourIsNamedInTheOtherLanguageFromItsOwnRow)
{
    const auto micro = [](const char* pt, const char* es) { return MicroAspersor{.corBocal = {pt, es}}; };
    // Two Portuguese colours share a Spanish one, so that their distinct names do not line up.
    const std::vector<MicroAspersor> catalogo{micro("ROSA", "ROSA"), micro("ROXO", "VIOLETA"),
                                              micro("LILÁS", "VIOLETA"), micro("PRETO", "NEGRO"),
                                              micro("PRETO", "NEGRA")};
    EXPECT_EQ(traduzirCorBocal(catalogo, "LILÁS", Idioma::Portugues), (Bilingue{"LILÁS", "VIOLETA"}));
    EXPECT_EQ(traduzirCorBocal(catalogo, "VIOLETA", Idioma::Espanhol), (Bilingue{"LILÁS", "VIOLETA"}));
    EXPECT_EQ(traduzirCorBocal(catalogo, "PRETO", Idioma::Portugues), (Bilingue{"PRETO", "NEGRA"}));
    EXPECT_EQ(traduzirCorBocal(catalogo, "NEGRO", Idioma::Espanhol), (Bilingue{"PRETO", "NEGRO"}));
    EXPECT_EQ(traduzirCorBocal(catalogo, "CINZA", Idioma::Portugues), (Bilingue{"CINZA", "CINZA"}));
    // A row put back with one name in both fields names nothing while another row translates the colour.
    auto comRuim = catalogo;
    comRuim.push_back(micro("PRETO", "PRETO"));
    comRuim.push_back(micro("NEGRO", "NEGRO"));
    EXPECT_EQ(traduzirCorBocal(comRuim, "PRETO", Idioma::Portugues), (Bilingue{"PRETO", "NEGRA"}));
    EXPECT_EQ(traduzirCorBocal(comRuim, "NEGRO", Idioma::Espanhol), (Bilingue{"PRETO", "NEGRO"}));
    EXPECT_EQ(traduzirCorBocal(comRuim, "ROSA", Idioma::Portugues), (Bilingue{"ROSA", "ROSA"}));
}

} // namespace
} // namespace zirn
