#include "catalogue/catalogo.h"

#include "catalogue/cidades.h"
#include "platform/jet_import.h"

#include <QFileInfo>

namespace zirn {

namespace {

constexpr Texto tabelaGrandeDemais{
    "Uma tabela do banco de dados tem mais linhas do que o programa aceita.",
    "Una tabla del banco de datos tiene más filas de las que el programa acepta."};

/// What the program was made to hold: the catalogue's readers number their rows up to these.
constexpr std::size_t maxBombas = 900;
constexpr std::size_t maxFatores = 50;
constexpr std::size_t maxSistemas = 20;
constexpr std::size_t maxTiposAgua = 15;

template <class T>
Result<std::vector<T>> atMost(Result<std::vector<T>> rows, std::size_t capacity, const QString& table)
{
    if (rows && rows->size() > capacity)
        return Error{tabelaGrandeDemais, QString("%1: %2 > %3").arg(table).arg(rows->size()).arg(capacity)};
    return rows;
}

template <class Convert>
auto readAtMost(const Database& database, const QString& table, Convert convert, std::size_t capacity)
{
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
    if (!QFileInfo::exists(sqlite) && QFileInfo::exists(jet))
        if (const Status imported = importJetFile(jet, sqlite, criarConsultasEstados); !imported)
            return imported.error();
    return Database::open(sqlite);
}

Result<Catalogo> carregarTabelas(const Database& database)
{
    Catalogo catalogo;
    FirstError first;
    first.take(catalogo.fatoresMultisaidas,
               readAtMost(database, "Tabela8 - Fator de Multisaidas(F)", lerFator, maxFatores));
    first.take(catalogo.bombas, atMost(carregarBombas(database), maxBombas, tabelaBombas));
    first.take(catalogo.sistemasAspersao,
               readAtMost(database, "Sistemas de Irrigação por Aspersão", lerSistema, maxSistemas));
    first.take(catalogo.tiposAguaNormal,
               readAtMost(database, "TIPO AGUA X FAMILIA BOMBAS NORMAL", lerTipoAgua, maxTiposAgua));
    first.take(catalogo.tiposAguaSubmersivel,
               readAtMost(database, "TIPO AGUA X FAMILIA BOMBAS SUBMERSIVEL", lerTipoAgua, maxTiposAgua));
    return first.orValue(std::move(catalogo));
}

} // namespace zirn
