#pragma once

#include "catalogue/modelo_bomba.h"
#include "platform/folders.h"

namespace zirn {

/// How much of the full-flow loss is left in a line with this many equal outlets.
struct FatorMultisaidas {
    int numeroSaidas = 0;
    double fator = 0;
};

struct SistemaAspersao {
    Bilingue caracteristicas;
    Bilingue tipo;
    double eficiencia = 0; ///< of application, %
};

/// The tables that are read at start-up and never change, each in stored order.
struct Catalogo {
    std::vector<ModeloBomba> bombas;
    std::vector<FatorMultisaidas> fatoresMultisaidas;
    std::vector<SistemaAspersao> sistemasAspersao;
    /// The position of a water kind, from 1, is its code.
    std::vector<Bilingue> tiposAguaNormal;
    std::vector<Bilingue> tiposAguaSubmersivel;
};

/// Opens the data folder's database. A folder that came with only a Jet file has it converted first. A file
/// that holds none of the tables read at start-up (an empty one, another program's) is refused, with what to
/// do about it.
Result<Database> abrirBancoDeDados(const Folders& folders);

Result<Catalogo> carregarTabelas(const Database& database);

} // namespace zirn
