#include "catalogue/cidades.h"
#include "catalogue/tecnico.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::test {

TEST(Catalogo, PowerTextsAndPhasesAreDecoded)
{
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
        must(sample.database.update(tabelaBombas, 1, {{"POTENCIA-CV", c.potencia}, {"FASE", c.fase}}));
        const ModeloBomba bomba = must(carregarBombas(sample.database)).front();
        EXPECT_EQ(bomba.textoPotencia, c.texto);
        EXPECT_EQ(bomba.potenciaCv, c.cv);
        EXPECT_EQ(bomba.monofasico + bomba.trifasico, c.marcas);
    }
}

TEST(Catalogo, OnlyOptionalFieldsMayBeEmpty)
{
    SampleData sample;
    must(sample.database.update(tabelaBombas, 2, {{"DIAMETRO ROTOR MAX", {}}, {"TIPO AGUA", {}}}));
    EXPECT_TRUE(carregarTabelas(sample.database));
    must(sample.database.update(tabelaBombas, 2, {{"Vazao Min A", {}}}));
    EXPECT_FALSE(carregarTabelas(sample.database));
}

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
    const auto find = [&](Idioma idioma, const Cidade& key) -> std::optional<Cidade> {
        const std::vector<Cidade> cidades = must(carregarTabelaCidades(sample.database, idioma));
        const Cidade* found = findCidade(cidades, key.estado, key.municipio);
        return found ? std::optional(*found) : std::nullopt;
    };
    const Cidade paulista{"SP", "Vila Nova", 27.5, 693, true};
    const Cidade chilena{"Chile", "Vila Nova", 20, 10, true};
    must(gravarCidade(sample.database, {"SP", "Vila Nova", 1, 1}, Idioma::Portugues));
    must(gravarCidade(sample.database, chilena, Idioma::Portugues));
    must(gravarCidade(sample.database, paulista, Idioma::Portugues));
    EXPECT_EQ(find(Idioma::Portugues, paulista), paulista);
    EXPECT_EQ(find(Idioma::Espanhol, paulista), std::nullopt);

    must(excluirCidade(sample.database, paulista));
    must(excluirCidade(sample.database, cidadeGenerica()));
    EXPECT_EQ(find(Idioma::Portugues, paulista), std::nullopt);
    EXPECT_EQ(find(Idioma::Espanhol, chilena), chilena);
    EXPECT_EQ(find(Idioma::Espanhol, cidadeGenerica()), cidadeGenerica());
}

} // namespace zirn::test
