#pragma once

#include "platform/database.h"

#include <array>

namespace zirn {

/// The length of straight pipe that loses as much as one fitting of a kind and gauge.
struct PerdaConexao {
    QString abr;           ///< kind of fitting: "C90", "VPC"
    QString bitola;        ///< inches, "1 1/4"; on a blue-PVC row class and DN, "PN 80/DN 50"
    QString bitolaMm;      ///< "40"
    double perdaPvc = 0;   ///< m
    double perdaMetal = 0; ///< m
    int codigo = 0;        ///< one of the two below

    static constexpr int codigoNominal = 1;
    static constexpr int codigoPvcAzul = 2;
};

/// In stored order.
Result<std::vector<PerdaConexao>> carregarPerdasConexoes(const Database& database);

/// A fitting that an irrigation line can carry.
struct TipoConexao {
    Bilingue nome;
    QString abr;            ///< begins with the kind's three letters; ends in "P" for PVC or "M" for metal
    bool oferecida = false; ///< in the pick list; the others come only with a kit
};

/// The largest flows that a gauge admits, m³/h.
struct EspecificacaoTubo {
    QString bitola;
    double succao = 0;
    double recalque = 0;
};

/// One row of a line's default fittings.
struct ItemKit {
    int tipo = 0;   ///< 1 portable, 2 semi-portable, 3 fixed, 4 semi-fixed
    QString codigo; ///< a `TipoConexao::abr`
    double quantidade = 0;
};

/// All that the sprinkler design reads about pipes and fittings.
struct TabelasConexoes {
    std::vector<TipoConexao> catalogo;
    std::vector<EspecificacaoTubo> tubos;
    std::vector<PerdaConexao> perdas;
    std::array<std::vector<ItemKit>, 4> kits; ///< suction, adductor, main, lateral
};

Result<TabelasConexoes> carregarTabelasConexoes(const Database& database);

} // namespace zirn
