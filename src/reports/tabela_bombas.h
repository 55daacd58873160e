#pragma once

#include "base/texto.h"
#include "reports/page.h"

#include <array>

// The table of the one or two pumps that a report proposes: model, motor power, nozzles, phases and photo.
// The selection report and the irrigation reports print it, each at its own heights.

namespace zirn {

/// A report slot as the design window hands it over; an empty slot holds "-" in every text.
struct BombaRelatorio {
    QString modelo = "-";
    QString potencia = "-"; ///< cv, as the result grid shows it
    QString bocalSuccao = "-";
    QString bocalRecalque = "-";
    QString monofasico = "-";
    QString trifasico = "-";
    QImage foto;

    bool vazia() const { return modelo == "-"; }
};

/// Where a report puts the table's texts and photos.
struct LayoutTabelaBombas {
    double cabecalho;         ///< the one-line headings
    double cabecalhoSuperior; ///< the nozzles' heading
    double cabecalhoInferior; ///< suction and discharge
    std::array<double, 2> linhas;
    std::array<double, 2> topoFotos;
    double esquerdaFoto;
    /// The picture cells, into which a photo is shrunk when it is larger.
    std::array<QRectF, 2> celulasFoto;
    /// Of the rows' texts; the headings are 7 points.
    Font fonteLinhas{8};
};

/// The nominal motor size of a power in cv: "1/2", "7,5", "10"; another power as its number, "2,5";
/// "-" for an empty slot.
QString textoPotenciaMotor(const QString& potencia);

/// The headings and the two rows; the body has drawn the frame.
void imprimirTabelaBombas(Page& page, Idioma idioma, const LayoutTabelaBombas& layout,
                          const std::array<BombaRelatorio, 2>& bombas);

} // namespace zirn
