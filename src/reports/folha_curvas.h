#pragma once

#include "reports/page.h"

#include <QDate>
#include <QRectF>

#include <array>
#include <optional>

// The printed curve sheet: one A4 page with a header, the technical data and its legends, up to four
// charts and the remarks. It prints its fixed texts in Portuguese, Spanish and English at once.

namespace zirn {

/// The sheet's four charts, in the order they print.
enum class GraficoFolha { Altura, Npsh, Potencia, Rendimento };

/// Where each ticked chart goes on the page; none for a chart that is not printed.
using QuadrosFolha = std::array<std::optional<QRectF>, 4>;

/// The frames of the charts ticked in `graficos` (head, NPSH, power, efficiency) for a pump of the family
/// `familia`. A set that the family's table lacks prints its ticked charts stacked, so that a sheet
/// shows exactly what was asked for.
QuadrosFolha disporQuadrosFolha(const std::array<bool, 4>& graficos, const QString& familia,
                                bool temCurvaPotencia);

/// What the curves window shows of the chosen pump, as text.
struct DadosFolhaCurvas {
    QString familia; ///< family code, FAM01 to FAM17
    QString projeto; ///< as typed in the print dialog
    QString modelo;
    QString frequencia; ///< "60 Hz"
    QString rotacao;    ///< the current speed, rpm
    QString codigoProduto;
    QDate data;
    QString bocalSuccao; ///< inches, "-" where there is none
    QString bocalRecalque;
    QString bocalRetorno;
    QString potencia; ///< the catalogue's power text, kW(cv)
    QString rotor;    ///< the current impeller diameter, mm
    /// The colours of the jet pump's depth curves of 2, 4, 6, 8 and 10 m.
    std::array<QColor, 5> coresProfundidade{QColor(0, 0, 0), QColor(128, 128, 0), QColor(0, 128, 0),
                                            QColor(0, 128, 128), QColor(128, 0, 128)};
};

/// The whole sheet; `graficos` holds the charts already drawn into the frames of `disporQuadrosFolha`.
Page folhaCurvas(const DadosFolhaCurvas& dados, const std::vector<Page>& graficos);

} // namespace zirn
