#pragma once

#include "platform/database.h"

// The agronomic tables of the irrigation designs. Where two rows share a name, the later one holds.

namespace zirn {

/// A typical value and the limits within which the user may change it.
struct Faixa {
    double tipico = 0;
    double min = 0;
    double max = 0;

    bool operator==(const Faixa&) const = default;
};

struct Cultura {
    Bilingue nome;                  ///< a Spanish "-" keeps the crop out of the Spanish lists
    double kc1 = 0;                 ///< crop coefficient in humid air and light wind
    double kc2 = 0;                 ///< in dry air and strong wind
    double profundidadeInicial = 0; ///< of the roots, cm; read as a whole number
    double profundidadeFinal = 0;
    QString faixaProfundidade; ///< the two depths as they are shown
    int grupo = 1;
    double espacamentoPlantas = 0; ///< m; 0 when not given
    double espacamentoRuas = 0;

    bool operator==(const Cultura&) const = default;
};

/// The share of the soil's available water that a group of crops takes up without stress.
struct GrupoCultura {
    int grupo = 0;
    int evapotranspiracao = 0; ///< mm/day
    double fator = 0;
};

struct Solo {
    Bilingue nome;
    Faixa vib; ///< basic infiltration rate, cm/h
    Faixa da;  ///< bulk density, g/cm³
    Faixa cc;  ///< field capacity, % by weight
    Faixa pm;  ///< wilting point, % by weight
    QString faixaCC;
    QString faixaPM;

    bool operator==(const Solo&) const = default;
};

struct EvapotranspiracaoCidade {
    QString cidade;
    double valor = 0; ///< mm/day
};

struct ClasseVento {
    Bilingue nome;
    double fator = 0; ///< shortens the spacing of sprinklers

    bool operator==(const ClasseVento&) const = default;
};

/// What one dripper wets in a soil.
struct FaixaMolhada {
    double profundidade = 0; ///< root-depth class: 0.75 or 1.5 m
    Bilingue textura;
    Bilingue estratificacao;
    double espacamentoOtimo = 0; ///< m
    double largura = 0;          ///< m
};

/// Each in stored order.
struct TabelasAgronomicas {
    std::vector<Cultura> culturas;
    std::vector<GrupoCultura> grupos;
    std::vector<Solo> solos;
    std::vector<EvapotranspiracaoCidade> evapotranspiracao;
    std::vector<ClasseVento> ventos;
    std::vector<FaixaMolhada> faixasMolhadas;

    /// By the name in either language; null without one.
    const Cultura* findCultura(const QString& nome) const;
    const Solo* findSolo(const QString& nome) const;
    const ClasseVento* findVento(const QString& nome) const;

    /// For an evapotranspiration in mm/day, rounded to a whole class with halves to the even one.
    std::optional<double> fatorGrupoCultura(int grupo, double mmDia) const;
};

Result<TabelasAgronomicas> carregarTabelasAgronomicas(const Database& database);
Result<std::vector<Cultura>> carregarCulturas(const Database& database);

/// Appends the crop. Its `faixaProfundidade` is not taken but made from the two depths.
Status gravarCultura(Database& database, const Cultura& cultura);

} // namespace zirn
