/*
 * Runs the catalogue's loaders and writers against a sample database and compares what comes back
 * with what was stored. Each test that needs a database builds its own SampleData, so rows changed
 * in one test are not part of another's setup. The usual path is to change a row through update,
 * execute or a typed writer, load the table again, and only then compare, because a list loaded
 * earlier does not show a later write. The suction limits are checked without a database, by model
 * name alone.
 */
#include "catalogue/cidades.h"
#include "catalogue/conexoes.h"
#include "catalogue/modelos.h"
#include "catalogue/tecnico.h"
#include "support/sample_data.h"

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace zirn::test {

// Stored powers use the comma for decimals and the point for thousands, so "1.000,5" becomes the
// text "1000.5" and the number 1000.5. A missing decimal is filled in, "5," to "5.0". A fraction
// keeps its text, but its number is only what stands before the slash: "1/2" gives 1.
TEST(Catalogo, PowerTextsAndPhasesAreDecoded)
{
    // The marks are single-phase first, then three-phase: phase 1 gives "X-", 2 gives "-X", 3 both
    // and 0 neither. An empty phase gives two empty texts, which is not the same as "--".
    const struct {
        QString potencia;
        QVariant fase;
        QString texto;
        double cv;
        QString marcas;
    } cases[]{{"1,5", 1, "1.5", 1.5, "X-"},
              {"1.000,5", 2, "1000.5", 1000.5, "-X"},
              {"5,", 3, "5.0", 5, "XX"},
              {"1/2", 0, "1/2", 1, "--"},
              {"", {}, "", 0, ""}};

    SampleData sample;
    for (const auto& c : cases) {
        // Both fields are written in every pass, so nothing of the previous case is left in row 1,
        // which is the pump that front() returns after the reload.
        must(sample.database.update(tabelaBombas, 1, {{"POTENCIA-CV", c.potencia}, {"FASE", c.fase}}));
        const ModeloBomba bomba = must(carregarBombas(sample.database)).front();
        EXPECT_EQ(bomba.textoPotencia, c.texto);
        EXPECT_EQ(bomba.potenciaCv, c.cv);
        EXPECT_EQ(bomba.monofasico + bomba.trifasico, c.marcas);
    }
}

// Unlike the power, this field does not take a comma as a decimal sign: reading stops there, so
// "2,5" gives 2. Leading spaces and a trailing unit do no harm, and an empty text gives 0.
TEST(Catalogo, SolidsAreReadWithAPointOnly)
{
    SampleData sample;
    // Only the first entry spells out std::pair; the list's element type is deduced from it, and
    // the plain braces after it rely on that.
    for (const auto& [stored, mm] : {std::pair{"2,5", 2.0}, {"12.5", 12.5}, {" 5 mm", 5.0}, {"", 0.0}}) {
        must(sample.database.update(tabelaBombas, 1, {{"DIAMETRO SOLIDO", stored}}));
        EXPECT_EQ(must(carregarBombas(sample.database)).front().diametroSolido, mm) << stored;
    }
}

TEST(Catalogo, OnlyOptionalFieldsMayBeEmpty)
{
    SampleData sample;
    // These two fields stay empty for the second load as well. Since the first load succeeds with
    // them, the later failure can only come from "Vazao Min A". One empty required field fails the
    // whole load; the row is not merely skipped.
    must(sample.database.update(tabelaBombas, 2, {{"DIAMETRO ROTOR MAX", {}}, {"TIPO AGUA", {}}}));
    EXPECT_TRUE(carregarTabelas(sample.database));
    must(sample.database.update(tabelaBombas, 2, {{"Vazao Min A", {}}}));
    EXPECT_FALSE(carregarTabelas(sample.database));
}

TEST(Catalogo, ATableBeyondWhatTheProgramHoldsStopsTheStart)
{
    // The capacity is the last row count that still loads; the first refused count is one more,
    // such as 51 for the first table.
    const struct {
        const char* table;
        int capacity;
    } cases[]{{"Tabela8 - Fator de Multisaidas(F)", 50},
              {"Sistemas de Irrigação por Aspersão", 20},
              {"TIPO AGUA X FAMILIA BOMBAS SUBMERSIVEL", 15},
              {tabelaBombas, 900}};
    // A new sample for each table keeps an overfilled one from failing the load of the next.
    for (const auto& c : cases) {
        SampleData sample;
        // The names hold spaces, hyphens and parentheses, so SQL takes them only as quoted
        // identifiers.
        const QString table = QString("\"%1\"").arg(c.table);
        const auto count = [&] {
            return must(sample.database.read(c.table, [](const Row&) { return 0; })).size();
        };
        // Each pass copies at most the rows already there, so the table no more than doubles, and
        // the limit stops it at the capacity: 20 rows would grow to 40 and then to 50. The table
        // must start with at least one row, or the loop would never end, and must have no unique
        // column, since whole rows are repeated.
        while (count() < static_cast<std::size_t>(c.capacity))
            must(sample.database.execute(QString("INSERT INTO %1 SELECT * FROM %1 ORDER BY rowid LIMIT %2")
                                             .arg(table)
                                             .arg(c.capacity - static_cast<int>(count()))));
        EXPECT_TRUE(carregarTabelas(sample.database)) << c.table;
        must(sample.database.execute(QString("INSERT INTO %1 SELECT * FROM %1 LIMIT 1").arg(table)));
        const Result<Catalogo> catalogo = carregarTabelas(sample.database);
        // An assertion, because error() is read next and has a meaning only for a failed result.
        ASSERT_FALSE(catalogo) << c.table;
        EXPECT_TRUE(catalogo.error().detail.startsWith(c.table)) << catalogo.error().detail;
    }
}

// Covers the two awkward states of a table meant for one record: a second row beside the first,
// and no row at all. Writing must leave exactly the given record to be read in both, so it can
// rely neither on a row to update nor on the first row being the right one.
TEST(Tecnico, TheRowThatIsWrittenIsTheRowThatIsRead)
{
    SampleData sample;
    for (const auto change :
         {"INSERT INTO \"CADASTRO USUARIO\" VALUES ('b', '2')", "DELETE FROM \"CADASTRO USUARIO\""}) {
        must(sample.database.execute(change));
        must(gravarTecnico(sample.database, {"Ana", "1"}));
        EXPECT_EQ(must(carregarTecnico(sample.database)), (Tecnico{"Ana", "1"}));
    }
}

TEST(Cidades, AreKeyedByStateAndName)
{
    SampleData sample;
    // Only the state and the name of the key are used for the search. The city is returned as a
    // copy because findCidade gives a pointer into the list, which is gone when the lambda ends.
    const auto find = [&](Idioma idioma, const Cidade& key) -> std::optional<Cidade> {
        const std::vector<Cidade> cidades = must(carregarTabelaCidades(sample.database, idioma));
        const Cidade* found = findCidade(cidades, key.estado, key.municipio);
        return found ? std::optional(*found) : std::nullopt;
    };
    const Cidade paulista{"SP", "Vila Nova", 27.5, 693, true};
    const Cidade chilena{"Chile", "Vila Nova", 20, 10, true};
    // Same state and name as paulista but other figures: the later write must replace this row,
    // and the search then finds 27.5 and 693.
    must(gravarCidade(sample.database, {"SP", "Vila Nova", 1, 1}, Idioma::Portugues));
    must(gravarCidade(sample.database, chilena, Idioma::Portugues));
    must(gravarCidade(sample.database, paulista, Idioma::Portugues));
    EXPECT_EQ(find(Idioma::Portugues, paulista), paulista);
    // The state decides which language's list holds a city, not the language passed when writing:
    // chilena is written with Portugues and is found under Espanhol.
    EXPECT_EQ(find(Idioma::Espanhol, paulista), std::nullopt);

    must(excluirCidade(sample.database, paulista));
    // Deleting the generic city reports success yet has no effect, as the last check finds it
    // still listed.
    must(excluirCidade(sample.database, cidadeGenerica()));
    EXPECT_EQ(find(Idioma::Portugues, paulista), std::nullopt);
    EXPECT_EQ(find(Idioma::Espanhol, chilena), chilena);
    EXPECT_EQ(find(Idioma::Espanhol, cidadeGenerica()), cidadeGenerica());
}

// The fittings' tables as the sample holds them: 36 kinds, of which the ten lateral pieces (code 0) come only
// with a kit, and the kits of the four lines, 19, 16, 10 and 16 rows.
TEST(Catalogo, TheFittingsTablesAreLoadedWhole)
{
    SampleData sample;
    const TabelasConexoes tabelas = must(carregarTabelasConexoes(sample.database));
    // Must hold before front() and index 10 are used below.
    ASSERT_EQ(tabelas.catalogo.size(), 36u);
    // 36 kinds less the ten that come only with a kit.
    EXPECT_EQ(std::ranges::count_if(tabelas.catalogo, [](const TipoConexao& t) { return t.oferecida; }), 26);
    EXPECT_EQ(tabelas.catalogo.front().nome.pt, "Tubo (PVC)");
    EXPECT_FALSE(tabelas.catalogo.front().oferecida);
    EXPECT_EQ(tabelas.catalogo[10].abr, "C45P");
    EXPECT_TRUE(tabelas.catalogo[10].oferecida);
    EXPECT_EQ(tabelas.tubos.size(), 9u);
    EXPECT_FALSE(tabelas.perdas.empty());
    const std::array<std::size_t, 4> kits{19, 16, 10, 16};
    for (std::size_t i = 0; i < kits.size(); ++i)
        EXPECT_EQ(tabelas.kits[i].size(), kits[i]) << i;
}

// The models that lift only so high: the five boosters only with no suction height at all, the open impellers
// up to 1, 3, 6 and 7 m; any other model at any height.
TEST(Catalogo, SomeModelsLiftTheirSuctionOnlySoHigh)
{
    // For the boosters zero is an exact condition, not an upper limit: -0.5 is refused just as 0.1
    // is.
    for (const char* booster : {"PR-02", "PR-03", "PR-05", "PR-08", "PR-12"})
        for (const auto& [altura, admite] : {std::pair{0.0, true}, {0.1, false}, {-0.5, false}})
            EXPECT_EQ(admiteAlturaSuccao(booster, altura), admite) << booster << " at " << altura;
    // Here the limit is an upper one and inclusive: RA-75 takes 1 and -2 but not 1.01. The last
    // model has no limit, so it is tried at 7.5, above the highest limit of the others.
    const struct {
        const char* modelo;
        double altura;
        bool admite;
    } casos[]{
        {"RA-75", 1, true},     {"RA-75", 1.01, false},     {"RA-75", -2, true},    {"RA-48", 3, true},
        {"RA-48", 3.01, false}, {"RA-28", 6, true},         {"RA-28", 6.01, false}, {"RA-16", 7, true},
        {"RA-16", 7.01, false}, {"CR 24-150 B", 7.5, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(admiteAlturaSuccao(c.modelo, c.altura), c.admite) << c.modelo << " at " << c.altura;
}

// Both lists of water kinds, as the sample's tables hold them: the surface pumps' three, the submersible
// pumps' one.
TEST(Catalogo, TheWaterKindsOfBothPumpKindsAreLoaded)
{
    SampleData sample;
    const Catalogo catalogo = must(carregarTabelas(sample.database));
    const auto nomes = [](const std::vector<Bilingue>& tipos) {
        QStringList pt;
        for (const Bilingue& tipo : tipos)
            pt << tipo.pt + " / " + tipo.es;
        return pt;
    };
    // The order of the rows counts too. In the last text only the first " / " parts the languages;
    // the slash after "Abono" belongs to the Spanish name.
    EXPECT_EQ(nomes(catalogo.tiposAguaNormal),
              (QStringList{"Água sem partículas sólidas / Agua sin partículas sólidas",
                           "Água com partículas sólidas / Agua con partículas sólidas",
                           "Chorume / Abono/Agua con estiércol"}));
    EXPECT_EQ(nomes(catalogo.tiposAguaSubmersivel),
              QStringList{"Água com partículas sólidas / Agua con partículas sólidas"});
}

// The delivered file stays beside the database that was made from it: the database, with the user's rows, is
// opened as it is, and the delivered file is not read again.
TEST(Catalogo, TheDatabaseIsOpenedAsItIsBesideTheDeliveredFile)
{
    SampleData sample;
    // This row exists only in the database, so finding it at the end shows that the database was
    // not made anew from the delivered file.
    must(gravarCidade(sample.database, {"SP", "Guardada (novo)", 27.5, 693, true}, Idioma::Portugues));
    QFile entregue(sample.folders.dataFile("COEF_ABC.mdb"));
    ASSERT_TRUE(entregue.open(QIODevice::WriteOnly));
    entregue.write("not a database that any reader takes");
    // Closed first, so that the content is on disk when the folders are opened.
    entregue.close();
    const Database aberto = must(abrirBancoDeDados(sample.folders));
    const std::vector<Cidade> cidades = must(carregarTabelaCidades(aberto, Idioma::Portugues));
    EXPECT_NE(findCidade(cidades, "SP", "Guardada (novo)"), nullptr);
}

// A city is stored with the decimals that its figures have, one at least, and read back as it was stored.
TEST(Cidades, KeepEveryDecimalOfTheirFigures)
{
    SampleData sample;
    const struct {
        Cidade cidade;
        const char* altitude;
        const char* temperatura;
    } casos[]{
        {{"SP", "Uma Casa", 30, 693, true}, "693.0", "30.0"},
        {{"MG", "Duas Casas", 23.75, 812.55, true}, "812.55", "23.75"},
        {{"Chile", "Três Casas", 28.125, 1234.567, true}, "1234.567", "28.125"},
    };
    // All cities are written before the single load, so each must also survive the writing of the
    // others.
    for (const auto& c : casos)
        must(gravarCidade(sample.database, c.cidade, Idioma::Portugues));
    const std::vector<Cidade> cidades = must(carregarTabelaCidades(sample.database, Idioma::Portugues));
    // Holds the stored texts, which the loaded numbers cannot show: 693 and 693.0 are the same
    // double. The key is the name without the state, so the three names must not occur elsewhere
    // in the table.
    QMap<QString, QString> guardadas;
    must(sample.database.forEach("TABELA MUNICIPIO MAIOR TEMPERATURA E ALTITUDE", [&](const Row& row) {
        guardadas[row.text("Municipio")] = row.text("AltitudeMar") + " " + row.text("MaiorTempAnual");
    }));
    for (const auto& c : casos) {
        const Cidade* lida = findCidade(cidades, c.cidade.estado, c.cidade.municipio);
        ASSERT_TRUE(lida) << c.cidade.municipio.toStdString();
        EXPECT_EQ(lida->altitude, c.cidade.altitude) << c.altitude;
        EXPECT_EQ(lida->maiorTemperatura, c.cidade.maiorTemperatura) << c.temperatura;
        EXPECT_TRUE(lida->doUsuario);
        EXPECT_EQ(guardadas.value(c.cidade.municipio), QString(c.altitude) + " " + c.temperatura);
    }
}

// A row written by hand with a figure that no field takes gives the one its field would: no place above
// 6000 m, no water below freezing.
TEST(Cidades, ARowWrittenByHandGivesWhatItsFieldsTake)
{
    SampleData sample;
    // One figure lies below its range and the other above: -40 comes back as 0, and 9000 as 6000.
    must(gravarCidade(sample.database, {"SP", "Gelada", -40, 9000}, Idioma::Portugues));
    const std::vector<Cidade> cidades = must(carregarTabelaCidades(sample.database, Idioma::Portugues));
    const Cidade* gelada = findCidade(cidades, "SP", "Gelada");
    ASSERT_TRUE(gelada);
    EXPECT_EQ(gelada->maiorTemperatura, 0);
    EXPECT_EQ(gelada->altitude, 6000);
}

} // namespace zirn::test
