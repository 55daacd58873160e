#pragma once

#include "catalogue/familias.h"
#include "catalogue/modelo_bomba.h"

#include <vector>

// The cascade by which the curves window picks one catalogue row: frequency, type, series, model and
// power. Each list is made from the rows at one mains frequency; a power entry carries its row.

namespace zirn::curves {

/// The two sides of the curves window pick alike, with a few differences.
enum class Lado {
    Catalogo,  ///< shows the maker's curve sheet
    Simulador, ///< draws the curves
};

/// The types that have rows at `frequencia`, in the order of their first row. A code that no type
/// covers is left out.
std::vector<TipoBomba> tiposNaFrequencia(const std::vector<ModeloBomba>& bombas, int frequencia);

/// The series of the type's rows, each once, in row order.
QStringList seriesDoTipo(const std::vector<ModeloBomba>& bombas, int frequencia, TipoBomba tipo);

/// The models of the series, each once, in row order. The catalogue side leaves out the rows that the
/// maker keeps out of its printed catalogue.
QStringList modelosDaSerie(const std::vector<ModeloBomba>& bombas, int frequencia, const QString& serie,
                           Lado lado);

struct EntradaPotencia {
    QString texto;
    std::size_t linha = 0; ///< in `bombas`
};

/// The powers of the model, ascending, each text once; an entry carries the first stored row of its
/// text. The simulator writes "1,5"; the catalogue "1,50", and for an engine also its speed.
std::vector<EntradaPotencia> potenciasDoModelo(const std::vector<ModeloBomba>& bombas, int frequencia,
                                               const QString& modelo, Lado lado);

/// Every series, model and power that the lists below the type may come to show at `frequencia`, on each
/// side, each once and as they show it, in no order: what the cascades keep room for.
struct TextosCascatas {
    QStringList catalogo;
    QStringList simulador;

    const QStringList& de(Lado lado) const { return lado == Lado::Catalogo ? catalogo : simulador; }
};
/// The texts of both sides, gathered together in a few passes over the rows.
TextosCascatas textosDasCascatas(const std::vector<ModeloBomba>& bombas, int frequencia);

} // namespace zirn::curves
