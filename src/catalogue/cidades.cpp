/*
 * Reads, lists, saves and deletes the cities of the catalogue and converts their altitudes.
 * Numbers are parsed from text and limited on reading, and formatted by storedNumber on saving.
 * The lists of carregarListaEstados come from views over the city table, so criarConsultasEstados
 * must have run on that database before. Estado and Municipio together are the key for finding,
 * saving and deleting.
 */
#include "catalogue/cidades.h"

#include "base/numbers.h"
#include "base/rounding.h"

namespace zirn {

double altitudeConvertida(double metros, double fator)
{
    constexpr int casas = 3;
    // Gives the metres that the shown figure stands for, not those passed in: at 3.281 ft/m, 2.5 m
    // is 8.2025 ft, shown as 8.203, which comes back as about 2.50015 m.
    return inBaseUnit(roundTo(metros * fator, casas), fator);
}

QString limiteAltitudeEm(double fator, const QString& unidade)
{
    constexpr int casas = 3; // of an altitude converted, as a city's
    // Rounded to the same three decimals as altitudeConvertida, so the limit reads as a city at
    // that altitude would.
    return formatTrimmed(roundTo(altitudeMaxima * fator, casas), casas) + ' ' + unidade + " (" +
           formatTrimmed(altitudeMaxima, 0) + " metros).";
}

namespace {

constexpr auto tabela = "TABELA MUNICIPIO MAIOR TEMPERATURA E ALTITUDE";
// Not translations of one name: the language chooses which view, or below which table, is read.
constexpr Texto consultaEstados{"CONSULTA ESTADOS BRASIL", "CONSULTA PAISES ESPANHOL"};
constexpr Texto tabelaEstados{"ESTADOS E PAISES BRASIL", "PAISES ESPANHOL"};

Result<QStringList> column(const Database& database, const QString& table, std::string_view field)
{
    QStringList texts;
    // An error partway drops the texts gathered so far; the caller gets the whole column or the
    // error.
    if (Status status = database.forEach(table, [&](const Row& row) { texts << row.text(field); }); !status)
        return status.error();
    return texts;
}

QString deleteByKey()
{
    // The values are bound in the order state, city. The statement ends in its condition, so a
    // caller can append a further AND.
    return "DELETE FROM " + Database::quoted(tabela) + " WHERE Estado = ? AND Municipio = ?";
}

QString storedNumber(double value)
{
    // Keeps at least one decimal: 25 is written with one, 25.25 with its two.
    return normalizarNumeroDigitado(
        formatFixed(value, std::max(1, contarCasasDecimais(formatNumber(value)))));
}

} // namespace

Cidade cidadeGenerica()
{
    return {.estado = "GENÉRICO", .municipio = "GENÉRICA", .maiorTemperatura = 25, .altitude = 0};
}

Result<std::vector<Cidade>> carregarTabelaCidades(const Database& database, Idioma idioma)
{
    std::vector<Cidade> cidades;
    const Status status = database.forEach(tabela, [&](const Row& row) {
        const double pais = row.optionalNumber("Cod_PAIS").value_or(0);
        // Outside Portuguese only country codes 1 and 2 stay, the same filter as in the Spanish
        // view. A missing code counts as 0 and is left out.
        if (idioma != Idioma::Portugues && pais != 1 && pais != 2)
            return;
        // A row written by hand past the highest place, or with ice for water, gives no figure that a design
        // could not take.
        double altitude = parseNumber(row.text("AltitudeMar"));
        limitarAltitude(altitude);
        double temperatura = parseNumber(row.text("MaiorTempAnual"));
        limitarTemperatura(temperatura);
        // The last field is true only for a Cod_ID of 1; a missing value compares as false.
        cidades.push_back({row.text("Estado"), row.text("Municipio"), temperatura, altitude,
                           row.optionalNumber("Cod_ID") == 1});
    });
    if (!status)
        return status.error();
    return cidades;
}

Result<QStringList> carregarListaEstados(const Database& database, Idioma idioma)
{
    return column(database, consultaEstados(idioma), "Estado");
}

Result<QStringList> carregarEstadosCadastro(const Database& database, Idioma idioma)
{
    return column(database, tabelaEstados(idioma), "Estado/Pais");
}

Status criarConsultasEstados(Database& database)
{
    // The generic site, then the Brazilian states, then the countries.
    const QString view = "CREATE VIEW IF NOT EXISTS %1 AS SELECT DISTINCT Estado FROM %2 %3 "
                         "ORDER BY Estado <> 'GENÉRICO', length(Estado) > 2, Estado";
    // Each of the first two sort terms is 0 or 1: GENÉRICO gives 0 in the first, SP gives 1 then
    // 0, and a longer name gives 1 then 1. An existing view is left as it is, so a changed filter
    // needs the old view dropped.
    const auto create = [&](Idioma idioma, const QString& filter) {
        return database.execute(
            view.arg(Database::quoted(consultaEstados(idioma)), Database::quoted(tabela), filter));
    };
    const Status all = create(Idioma::Portugues, {});
    // gravarCidade writes Cod_PAIS as text, hence the cast before comparing with numbers. The
    // second view is tried only when the first succeeds.
    return all ? create(Idioma::Espanhol, "WHERE CAST(Cod_PAIS AS INTEGER) IN (1, 2)") : all;
}

const Cidade* findCidade(const std::vector<Cidade>& cidades, const QString& estado, const QString& municipio)
{
    // The last match wins, and the comparison is exact: case and outer blanks count here.
    const auto found = std::find_if(cidades.rbegin(), cidades.rend(), [&](const Cidade& cidade) {
        return cidade.estado == estado && cidade.municipio == municipio;
    });
    return found == cidades.rend() ? nullptr : &*found;
}

Status gravarCidade(Database& database, const Cidade& cidade, Idioma idioma)
{
    // In Portuguese, "SP" gets country code 0 and a longer name 1. In Spanish the code is 1 at any
    // length, so the new city passes the filter of carregarTabelaCidades.
    const bool estadoBrasileiro = idioma == Idioma::Portugues && cidade.estado.size() <= 2;
    // Deleting and inserting belong in one transaction, so that a failed insert does not cost the
    // old row. The delete ignores Cod_ID: saving over a supplied city replaces it, and the new
    // row, with Cod_ID 1, can then be deleted.
    return database.transaction([&]() -> Status {
        if (Status deleted = database.execute(deleteByKey(), {cidade.estado, cidade.municipio}); !deleted)
            return deleted;
        const auto inserted =
            database.insert(tabela, {{"Cod_PAIS", estadoBrasileiro ? "0" : "1"},
                                     {"Estado", cidade.estado},
                                     {"Municipio", cidade.municipio},
                                     {"MaiorTempAnual", storedNumber(cidade.maiorTemperatura)},
                                     {"AltitudeMar", storedNumber(cidade.altitude)},
                                     {"Cod_ID", 1}});
        return inserted ? Status() : inserted.error();
    });
}

Status excluirCidade(Database& database, const Cidade& cidade)
{
    // The added condition spares rows with any other Cod_ID, even when state and city match.
    return database.execute(deleteByKey() + " AND CAST(Cod_ID AS INTEGER) = 1",
                            {cidade.estado, cidade.municipio});
}

} // namespace zirn
