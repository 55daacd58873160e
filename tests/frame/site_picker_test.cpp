/*
 * Checks how the picker of a state and city shows, deletes and registers cities, and when it
 * writes a city's temperature in Fahrenheit. The picker works on the same database as gravarCidade
 * and carregarTabelaCidades, so the tests plant rows with the one and read the outcome back with
 * the other. show() sets the current choice, and deleteCity(), cidade() and showCityFahrenheit()
 * all act on it, so it has to come first. registerCity() sets the choice by itself.
 */
#include "base/numbers.h"
#include "frame/number_field.h"
#include "frame/site_picker.h"
#include "support/program.h"
#include "support/user.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace zirn::test {

TEST(SitePicker, DeletesOnlyTheUsersCityShownAndLeavesItsNamesakes)
{
    Program program;
    Dialogs dialogs;
    // The two cities share a name and differ in state, so a delete that went by name alone would
    // take both.
    const Cidade paulista{"SP", "Campinas (novo)", 30, 693, true};
    const Cidade mineira{"MG", "Campinas (novo)", 28, 800, true};
    for (const Cidade& cidade : {paulista, mineira})
        must(gravarCidade(program.database, cidade, Idioma::Portugues));

    QWidget window;
    SitePicker picker(&window, program.estado, {"V_Estado", "V_Municipio"});
    // The table is read anew on each call, so the counts tell what the database holds and not what
    // the picker remembers.
    const auto stored = [&] { return must(carregarTabelaCidades(program.database, Idioma::Portugues)); };
    const std::size_t before = stored().size();

    // A factory row is not the user's to delete: nothing is asked.
    picker.show("SP", "Campinas");
    // Makes sure that a city is chosen, so that the silent return of deleteCity() comes from the
    // kind of row and not from an empty choice.
    ASSERT_TRUE(picker.cidade());
    picker.deleteCity();

    picker.show("SP", "Campinas (novo)");
    dialogs.expectMessage("Deseja excluir", QMessageBox::No);
    picker.deleteCity();
    EXPECT_EQ(stored().size(), before);

    // The refusal left the choice in place, so the second attempt needs no new show().
    dialogs.expectMessage("Deseja excluir", QMessageBox::Yes);
    picker.deleteCity();
    const std::vector<Cidade> after = stored();
    EXPECT_EQ(after.size(), before - 1);
    EXPECT_EQ(findCidade(after, "SP", "Campinas (novo)"), nullptr);
    ASSERT_NE(findCidade(after, "MG", "Campinas (novo)"), nullptr);
    EXPECT_NE(findCidade(after, "SP", "Campinas"), nullptr);
    // With its city gone, the picker falls back to the generic one instead of keeping a deleted
    // row.
    EXPECT_EQ(picker.cidade(), cidadeGenerica());
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(SitePicker, ARegisteredCityIsStoredWithoutBlanksAroundItAndAnOlderRowWithThemIsStillShown)
{
    Program program;
    QWidget window;
    SitePicker picker(&window, program.estado, {"V_Estado", "V_Municipio"});
    Dialogs dialogs;
    dialogs.expect("SALOCAL", [](QWidget& dialog) {
        // No state is taken for the user before one is chosen.
        EXPECT_EQ(child<QComboBox>(dialog, "G_ESTADO")->currentIndex(), -1);
        choose(dialog, "G_ESTADO", "SP");
        // The blanks on both sides are dropped and " (novo)" is appended, which gives the "Vila
        // Nova (novo)" looked up below.
        type(dialog, "G_Municipio", "  Vila Nova ");
        type(dialog, "G_Altitude", "693");
        type(dialog, "G_Temperatura", "27,5");
        click(dialog, "Command1");
    });
    picker.registerCity();
    ASSERT_TRUE(dialogs.allSeen());
    const auto stored = must(carregarTabelaCidades(program.database, Idioma::Portugues));
    ASSERT_NE(findCidade(stored, "SP", "Vila Nova (novo)"), nullptr);
    // The user's own city, which the user may delete again.
    EXPECT_TRUE(findCidade(stored, "SP", "Vila Nova (novo)")->doUsuario);
    // Registering also chooses the new city, without a call to show().
    ASSERT_TRUE(picker.cidade());
    EXPECT_EQ(picker.cidade()->municipio, "Vila Nova (novo)");

    // A row that an earlier version stored with a blank before it, named by a file that drops it.
    must(gravarCidade(program.database, {"MG", " Antiga (novo)", 25, 800, true}, Idioma::Portugues));
    // A second picker is built after the row is written, so that whatever it reads on construction
    // includes that row.
    SitePicker aberto(&window, program.estado, {"V_Estado", "V_Municipio"});
    aberto.show("MG", "Antiga (novo)");
    ASSERT_TRUE(aberto.cidade());
    EXPECT_EQ(aberto.cidade()->altitude, 800);
}

/// The register keeps the figures as typed, with two or three decimals, and the site takes them.
TEST(SitePicker, ARegisteredCityKeepsEveryDecimalTyped)
{
    const struct {
        const char* municipio;
        const char* altitude;
        const char* temperatura;
        // The numbers that the typed figures must become: "1234,567", with its decimal comma, is
        // 1234.567.
        double metros;
        double celsius;
    } casos[]{
        {"Duas Casas", "812,55", "23,75", 812.55, 23.75},
        {"Três Casas", "1234,567", "28,125", 1234.567, 28.125},
    };
    for (const auto& c : casos) {
        Program program;
        QWidget window;
        SitePicker picker(&window, program.estado, {"V_Estado", "V_Municipio"});
        Dialogs dialogs;
        dialogs.expect("SALOCAL", [&](QWidget& dialog) {
            choose(dialog, "G_ESTADO", "SP");
            type(dialog, "G_Municipio", c.municipio);
            type(dialog, "G_Altitude", c.altitude);
            type(dialog, "G_Temperatura", c.temperatura);
            click(dialog, "Command1");
        });
        picker.registerCity();
        ASSERT_TRUE(dialogs.allSeen());
        const QString nome = QString::fromUtf8(c.municipio) + " (novo)";
        const auto stored = must(carregarTabelaCidades(program.database, Idioma::Portugues));
        const Cidade* guardada = findCidade(stored, "SP", nome);
        ASSERT_NE(guardada, nullptr) << c.municipio;
        ASSERT_TRUE(picker.cidade());
        // The row read back and the picker's own copy are both checked, since either could have
        // been rounded separately.
        for (const Cidade& cidade : {*guardada, *picker.cidade()}) {
            EXPECT_EQ(cidade.municipio, nome);
            // The comparison is exact, with no tolerance: 812,55 kept as 812.5 or 812.6 would
            // fail.
            EXPECT_EQ(cidade.altitude, c.metros) << c.altitude;
            EXPECT_EQ(cidade.maiorTemperatura, c.celsius) << c.temperatura;
        }
    }
}

TEST(SitePicker, WritesTheCitysFahrenheitFigureOnlyForTheCitysOwnTemperature)
{
    Program program;
    QWidget window;
    SitePicker picker(&window, program.estado, {"V_Estado", "V_Municipio"});
    NumberField field("temperatura");
    const Cidade& generica = cidadeGenerica();
    picker.show(generica.estado, generica.municipio);
    const auto mostra = [&](double celsius, UnidadeTemperatura unidade) {
        // The mark is set before each call, so a "?" that is still there afterwards means that
        // nothing was written.
        field.setText("?");
        picker.showCityFahrenheit(field, celsius, unidade);
        return field.text();
    };
    // The figure is the Celsius one times 1.8 plus 32, with one decimal: a city at 30 °C would
    // give 86.
    EXPECT_EQ(mostra(generica.maiorTemperatura, UnidadeTemperatura::Fahrenheit),
              formatFixed(generica.maiorTemperatura * 1.8 + 32, 1));
    EXPECT_EQ(mostra(generica.maiorTemperatura, UnidadeTemperatura::Celsius), "?");
    // Five degrees off the city's own temperature, the figure is no longer the city's, and the
    // field must stay as it was.
    EXPECT_EQ(mostra(generica.maiorTemperatura + 5, UnidadeTemperatura::Fahrenheit), "?")
        << "a temperature typed or read from a file since";
    // With empty names chosen, even the temperature that was written at first leaves the field
    // alone.
    picker.show("", "");
    EXPECT_EQ(mostra(generica.maiorTemperatura, UnidadeTemperatura::Fahrenheit), "?");
}

} // namespace zirn::test
