/*
 * Keeps the technician's name and phone in one table row. Loading and saving both pick the last
 * row read, so a save replaces what a load returned.
 */
#include "catalogue/tecnico.h"

namespace zirn {

namespace {
constexpr auto tabela = "CADASTRO USUARIO";
}

Result<Tecnico> carregarTecnico(const Database& database)
{
    const auto rows = database.read(tabela, [](const Row& row) {
        return Tecnico{row.text("C_NOME_RT"), row.text("C_FONE_RT")};
    });
    if (!rows)
        return rows.error();
    return rows->empty() ? Tecnico{} : rows->back();
}

Status gravarTecnico(Database& database, const Tecnico& tecnico)
{
    const auto keys = database.read(tabela, [](const Row& row) { return row.rowId(); });
    if (!keys)
        return keys.error();
    const Fields fields{{"C_NOME_RT", tecnico.nome}, {"C_FONE_RT", tecnico.fone}};
    // Updating in place keeps repeated saves from adding rows; only an empty table gets an insert.
    if (!keys->empty())
        return database.update(tabela, keys->back(), fields);
    const auto inserted = database.insert(tabela, fields);
    return inserted ? Status() : inserted.error();
}

} // namespace zirn
