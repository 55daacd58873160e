/*
 * Writes, loads, deletes and restores the emitter and tube tables through TabelaCatalogo, and
 * translates nozzle colours over lists built in memory. Where a typed record does not show all
 * that a row stores, the raw columns are read as well. A restore puts the factory rows back under
 * new keys, so an id obtained before it must not be used afterwards.
 */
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
    // With no other row left, the words in both languages cannot be taken from a neighbouring
    // sprinkler.
    must(data.database.execute(R"(DELETE FROM "Tabela ASPERSORES")"));
    Aspersor novo{.modelo = "N", .tipo = TipoAspersor::MiniCanhao, .bocal = Bocal::Conico, .vazao = 2.271};
    // The new key goes into the record, because the comparison with the loaded row includes the
    // id.
    novo.id = must(TabelaCatalogo<Aspersor>::inserir(data.database, novo));

    EXPECT_EQ(must(TabelaCatalogo<Aspersor>::carregar(data.database)), std::vector{novo});
    const auto termos = must(data.database.read("Tabela ASPERSORES", [](const Row& row) {
        QStringList texts;
        for (const char* field :
             {"Tipo", "TipoE", "Bocal", "BocalE", "Montagem", "MontagemE", "OBS", "Codigo"})
            texts << row.text(field);
        return texts.join('|');
    }));
    // Only kind and nozzle were set above; the mounting, OBS and Codigo show what is stored for a
    // record that leaves them alone.
    EXPECT_EQ(termos.at(0), "Mini-Canhão|Mini Cañón|CÔNICO|CÓNICO|QUADRADO|CUADRADO|X|4");
}

/// Each table gives its rows' makers, models and nozzles as the sample stores them; a sprinkler of a kind
/// that neither language names is left out.
TEST(Emissores, EachTableGivesTheRowsItStores)
{
    test::SampleData data;
    const auto aspersores = must(TabelaCatalogo<Aspersor>::carregar(data.database));
    ASSERT_EQ(aspersores.size(), 232u);
    EXPECT_EQ(aspersores.front().modelo, "AG-15");
    EXPECT_EQ(aspersores.front().bocalXBico, "2.8x0.0");
    const auto micro = must(TabelaCatalogo<MicroAspersor>::carregar(data.database));
    ASSERT_FALSE(micro.empty());
    EXPECT_EQ(micro.front().marca + " " + micro.front().modelo, "Aguaril MA-10");
    const auto tubos = must(TabelaCatalogo<TuboLateral>::carregar(data.database));
    ASSERT_FALSE(tubos.empty());
    EXPECT_EQ(tubos.front().marca + " " + tubos.front().modelo, "Gotavia PE 12 PN20");
    const auto internos = must(Tubos::carregar(data.database));
    ASSERT_FALSE(internos.empty());
    EXPECT_EQ(internos.front().marca + " " + internos.front().modelo, "Gotavia Linha 16/2");
    const auto gotejadores = must(TabelaCatalogo<Gotejador>::carregar(data.database));
    ASSERT_FALSE(gotejadores.empty());
    EXPECT_EQ(gotejadores.front().marca + " " + gotejadores.front().modelo, "Gotavia Botão 2");

    // 'Foguete' and 'Cohete' match no known kind. The load must still succeed, and the count stays
    // at 232 although a row was added.
    must(data.database.execute(
        R"(INSERT INTO "Tabela ASPERSORES" (Tipo, TipoE, Modelo, Bocal, BocalE, Montagem, MontagemE) )"
        R"(VALUES ('Foguete', 'Cohete', 'F-1', 'ANEL', 'ANILLO', 'QUADRADO', 'CUADRADO'))"));
    EXPECT_EQ(must(TabelaCatalogo<Aspersor>::carregar(data.database)).size(), 232u);
}

TEST(Emissores, ARestoreBringsBackUnreadFieldsUnderNewKeys)
{
    test::SampleData data;
    // Read from the column itself, since this is a field that the typed record does not carry;
    // comparing records would not notice its loss.
    const auto paredes = [&] {
        return must(data.database.read("TABELA DE TUBOS GOTEJADORES", [](const Row& row) {
            return row.optionalNumber("Espessura da parede");
        }));
    };
    const auto fabrica = paredes();
    // Takes the newest key before the restore, and its row must be gone afterwards.
    const qint64 id = must(Tubos::inserir(data.database, {.modelo = "N"}));

    must(Tubos::restaurarTabelaOriginal(data.database));

    EXPECT_EQ(paredes(), fabrica);
    // Keys are not handed out twice: if the inserted row had 41, the first restored one has 42 or
    // more. A stale id therefore fails to delete, as checked next, and cannot hit a restored row.
    EXPECT_GT(must(Tubos::carregar(data.database)).front().id, id);
    EXPECT_FALSE(Tubos::excluirRegistroPorID(data.database, {.id = id}));
}

TEST(Emissores, ARestoreThatFailsHalfWayKeepsTheTable)
{
    test::SampleData data;
    const auto antes = must(Tubos::carregar(data.database));
    // The extra column makes the factory table differ in shape from the one it is copied into, so
    // the copy fails.
    must(data.database.execute(R"(ALTER TABLE "TABELA DE TUBOS GOTEJADORES ORIGINAL" ADD Extra)"));

    EXPECT_FALSE(Tubos::restaurarTabelaOriginal(data.database));
    // The ids are compared too, so the old rows must have stayed, not been written again.
    EXPECT_EQ(must(Tubos::carregar(data.database)), antes);
}

TEST(Emissores, ANozzleColourIsNamedInTheOtherLanguageFromItsOwnRow)
{
    const auto micro = [](const char* pt, const char* es) { return MicroAspersor{.corBocal = {pt, es}}; };
    // Two Portuguese colours share a Spanish one, so that their distinct names do not line up.
    const std::vector<MicroAspersor> catalogo{micro("ROSA", "ROSA"), micro("ROXO", "VIOLETA"),
                                              micro("LILÁS", "VIOLETA"), micro("PRETO", "NEGRO"),
                                              micro("PRETO", "NEGRA")};
    // Matching by position would go wrong here: in order of appearance LILÁS is the third
    // Portuguese name, but the third Spanish one is NEGRO.
    EXPECT_EQ(traduzirCorBocal(catalogo, "LILÁS", Idioma::Portugues), (Bilingue{"LILÁS", "VIOLETA"}));
    // ROXO and LILÁS both translate to VIOLETA, and the later row wins. By the same rule PRETO
    // gives NEGRA below.
    EXPECT_EQ(traduzirCorBocal(catalogo, "VIOLETA", Idioma::Espanhol), (Bilingue{"LILÁS", "VIOLETA"}));
    EXPECT_EQ(traduzirCorBocal(catalogo, "PRETO", Idioma::Portugues), (Bilingue{"PRETO", "NEGRA"}));
    EXPECT_EQ(traduzirCorBocal(catalogo, "NEGRO", Idioma::Espanhol), (Bilingue{"PRETO", "NEGRO"}));
    // A colour that no row has keeps its own name in both languages.
    EXPECT_EQ(traduzirCorBocal(catalogo, "CINZA", Idioma::Portugues), (Bilingue{"CINZA", "CINZA"}));
    // A row put back with one name in both fields names nothing while another row translates the colour.
    auto comRuim = catalogo;
    // As the last row this would win by the usual rule, so it must be passed over for the earlier
    // PRETO and NEGRA.
    comRuim.push_back(micro("PRETO", "PRETO"));
    comRuim.push_back(micro("NEGRO", "NEGRO"));
    EXPECT_EQ(traduzirCorBocal(comRuim, "PRETO", Idioma::Portugues), (Bilingue{"PRETO", "NEGRA"}));
    EXPECT_EQ(traduzirCorBocal(comRuim, "NEGRO", Idioma::Espanhol), (Bilingue{"PRETO", "NEGRO"}));
    // ROSA has only a row with equal names, so that row is the answer.
    EXPECT_EQ(traduzirCorBocal(comRuim, "ROSA", Idioma::Portugues), (Bilingue{"ROSA", "ROSA"}));
}

} // namespace
} // namespace zirn
