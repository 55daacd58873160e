#pragma once

#include "platform/database.h"

namespace zirn {

/// The responsible technician, who signs the reports' footers.
struct Tecnico {
    QString nome;
    QString fone;

    bool operator==(const Tecnico&) const = default;
};

/// The table's last row; empty texts when it has none.
Result<Tecnico> carregarTecnico(const Database& database);

/// Writes the row that `carregarTecnico` reads.
Status gravarTecnico(Database& database, const Tecnico& tecnico);

} // namespace zirn
