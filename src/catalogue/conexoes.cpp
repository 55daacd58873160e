/*
 * Reads the tables of fittings, pipes and default kits from the database into plain records, one
 * small function turning a row into a record, and gives the sprinkler design its whole set in one
 * call.
 */
#include "catalogue/conexoes.h"

#include "base/numbers.h"

namespace zirn {

namespace {

// In the order of `TabelasConexoes::kits`, which is filled by index: suction, adductor, main,
// lateral. Moving a name here would put one line's fittings under another.
constexpr std::array tabelasKit{"KIT Sucção (Acessórios e Conexões) - LF", "KIT ADUTORA", "KIT PRINCIPAL",
                                "KIT RAMAL"};

PerdaConexao lerPerda(const Row& row)
{
    return {row.text("ABR"),         row.textOrEmpty("Bitola"), row.textOrEmpty("Bitola_MM"),
            row.number("Perda_PVC"), row.number("Perda_Metal"), row.integer("Codigo")};
}

TipoConexao lerTipo(const Row& row)
{
    return {{row.text("Conexao"), row.textOrEmpty("ConexaoESPANHOL")},
            row.text("ABR"),
            leadingNumber(row.textOrEmpty("Codigo")) == 1};
}

EspecificacaoTubo lerTubo(const Row& row)
{
    return {row.text("Bitola"), row.number("Sucção"), row.number("Recalque")};
}

ItemKit lerItemKit(const Row& row)
{
    return {row.integer("Tipo"), row.text("Descrição"), row.number("Quantidade")};
}

} // namespace

Result<std::vector<PerdaConexao>> carregarPerdasConexoes(const Database& database)
{
    return database.read("Tabela11 - PERDAS DE CARGA EM CONEXOES", lerPerda);
}

Result<TabelasConexoes> carregarTabelasConexoes(const Database& database)
{
    TabelasConexoes tabelas;
    // No read returns early; the outcome of all of them is settled by `orValue` at the end.
    FirstError first;
    first.take(tabelas.catalogo, database.read("Tabela CONEXOES", lerTipo));
    first.take(tabelas.tubos, database.read("ESPECIFICAR TUBOS", lerTubo));
    first.take(tabelas.perdas, carregarPerdasConexoes(database));
    for (std::size_t i = 0; i < tabelasKit.size(); ++i)
        first.take(tabelas.kits[i], database.read(tabelasKit[i], lerItemKit));
    return first.orValue(std::move(tabelas));
}

} // namespace zirn
