/*
 * Opens the catalogue database and reads the start-up tables within fixed row limits.
 * abrirBancoDeDados converts a Jet file where there is no SQLite one, opens the database and has
 * doPrograma look for a known table. carregarTabelas then reads each table through a row
 * converter, checks its length with atMost and gathers the results in a FirstError.
 */
#include "catalogue/catalogo.h"

#include "catalogue/cidades.h"
#include "platform/jet_import.h"

#include <QFileInfo>

namespace zirn {

namespace {

constexpr Texto tabelaGrandeDemais{
    "Uma tabela do banco de dados tem mais linhas do que o programa aceita.",
    "Una tabla del banco de datos tiene más filas de las que el programa acepta."};

constexpr Texto bancoVazio{"O arquivo do Banco de Dados está vazio.",
                           "El archivo del Banco de Datos está vacío."};
constexpr Texto outroBanco{
    "O arquivo do Banco de Dados não tem as tabelas do programa: é outro Banco de Dados.",
    "El archivo del Banco de Datos no tiene las tablas del programa: es otro Banco de Datos."};
constexpr auto tabelaFatores = "Tabela8 - Fator de Multisaidas(F)";
constexpr auto tabelaSistemas = "Sistemas de Irrigação por Aspersão";
constexpr auto tabelaAguaNormal = "TIPO AGUA X FAMILIA BOMBAS NORMAL";
constexpr auto tabelaAguaSubmersivel = "TIPO AGUA X FAMILIA BOMBAS SUBMERSIVEL";

/// A file that holds none of the tables read at start-up is not this program's database, whatever it is:
/// SQLite takes an empty file for an empty database.
Status doPrograma(const Database& database, const QString& path)
{
    const Result<QStringList> tabelas = database.tables();
    if (!tabelas)
        return tabelas.error();
    // One of the five is enough, so passing here does not promise that the others exist. Case is
    // ignored, as SQLite ignores it for the ASCII letters of table names.
    for (const char* tabela :
         {tabelaBombas, tabelaFatores, tabelaSistemas, tabelaAguaNormal, tabelaAguaSubmersivel})
        if (tabelas->contains(QString::fromUtf8(tabela), Qt::CaseInsensitive))
            return {};
    // A file without tables and one with only foreign tables get different messages, both with the
    // path and the advice on recovery.
    return Error{tabelas->isEmpty() ? bancoVazio : outroBanco, path, bancoComoRecuperar};
}

/// What the program was made to hold: the catalogue's readers number their rows up to these.
constexpr std::size_t maxBombas = 900;
constexpr std::size_t maxFatores = 50;
constexpr std::size_t maxSistemas = 20;
constexpr std::size_t maxTiposAgua = 15;

template <class T>
Result<std::vector<T>> atMost(Result<std::vector<T>> rows, std::size_t capacity, const QString& table)
{
    // A table may fill its capacity exactly: 50 factors pass, while 51 are refused with a detail
    // ending in "51 > 50". A failed read skips the count, which would have no rows to look at, and
    // keeps its own error.
    if (rows && rows->size() > capacity)
        return Error{tabelaGrandeDemais, QString("%1: %2 > %3").arg(table).arg(rows->size()).arg(capacity)};
    return rows;
}

template <class Convert>
auto readAtMost(const Database& database, const QString& table, Convert convert, std::size_t capacity)
{
    // The rows are counted after the whole table is read, so the capacity limits what is handed
    // on, not what is read.
    return atMost(database.read(table, convert), capacity, table);
}

FatorMultisaidas lerFator(const Row& row)
{
    return {row.integer("Numero de saidas"), row.number("Fator Multisaidas")};
}

SistemaAspersao lerSistema(const Row& row)
{
    return {{row.text("Caracteristicas"), row.text("CaracteristicasESP")},
            {row.text("Tipo"), row.text("TipoESP")},
            row.number("Eficiencia")};
}

Bilingue lerTipoAgua(const Row& row)
{
    return {row.text("Tipo_Agua"), row.text("Tipo_AguaE")};
}

} // namespace

Result<Database> abrirBancoDeDados(const Folders& folders)
{
    const QString sqlite = folders.dataFile("COEF_ABC.sqlite");
    const QString jet = folders.dataFile("COEF_ABC.mdb");
    // An existing SQLite file wins even over a newer Jet file, so changes saved in it stay in use.
    // The import also gets criarConsultasEstados, which creates the views that the state lists are
    // read from.
    if (!QFileInfo::exists(sqlite) && QFileInfo::exists(jet))
        if (const Status imported = importJetFile(jet, sqlite, criarConsultasEstados); !imported)
            return imported.error();
    Result<Database> database = Database::open(sqlite);
    if (!database)
        return database;
    if (const Status ours = doPrograma(*database, sqlite); !ours)
        return ours.error();
    return database;
}

Result<Catalogo> carregarTabelas(const Database& database)
{
    Catalogo catalogo;
    FirstError first;
    first.take(catalogo.fatoresMultisaidas, readAtMost(database, tabelaFatores, lerFator, maxFatores));
    // The pumps have their own loader, so only the count is added here.
    first.take(catalogo.bombas, atMost(carregarBombas(database), maxBombas, tabelaBombas));
    first.take(catalogo.sistemasAspersao, readAtMost(database, tabelaSistemas, lerSistema, maxSistemas));
    // A water kind's position is its code, so these rows must not be sorted or filtered on the
    // way.
    first.take(catalogo.tiposAguaNormal, readAtMost(database, tabelaAguaNormal, lerTipoAgua, maxTiposAgua));
    first.take(catalogo.tiposAguaSubmersivel,
               readAtMost(database, tabelaAguaSubmersivel, lerTipoAgua, maxTiposAgua));
    return first.orValue(std::move(catalogo));
}

} // namespace zirn
