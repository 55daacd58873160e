#include "catalogue/catalogo.h"

#include "catalogue/cidades.h"
#include "platform/jet_import.h"

#include <QFileInfo>

namespace zirn {

namespace {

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
    first.take(catalogo.fatoresMultisaidas, database.read("Tabela8 - Fator de Multisaidas(F)", lerFator));
    first.take(catalogo.bombas, carregarBombas(database));
    first.take(catalogo.sistemasAspersao, database.read("Sistemas de Irrigação por Aspersão", lerSistema));
    first.take(catalogo.tiposAguaNormal, database.read("TIPO AGUA X FAMILIA BOMBAS NORMAL", lerTipoAgua));
    first.take(catalogo.tiposAguaSubmersivel,
               database.read("TIPO AGUA X FAMILIA BOMBAS SUBMERSIVEL", lerTipoAgua));
    return first.orValue(std::move(catalogo));
}

} // namespace zirn
