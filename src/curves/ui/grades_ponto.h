#pragma once

#include "base/texto.h"

#include <QTableWidget>

#include <array>

namespace zirn::curves {

/// One of the six small grids of the duty point: a value column and a unit column, one row per unit.
/// Only the value cells of the flow and head grids take keys.
class GradePonto : public QTableWidget {
    Q_OBJECT

public:
    /// `fatores` are the shown units per base unit, one per row.
    GradePonto(const QString& name, const QString& titulo, const QString& tituloUnidade,
               const QStringList& unidades, std::vector<double> fatores = {}, QWidget* parent = nullptr);

    void setEditable(bool editable) { m_editable = editable; }
    QString valor(int linha) const;
    void setValor(int linha, const QString& texto, const QColor& cor);
    void limpar();

    /// The value typed into the current cell, in the base unit; nothing when no value cell is current.
    std::optional<double> valorDigitado() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The user came into the grid, or into one of its first two value cells.
    void entrada(bool limpar);
    /// Enter was pressed in a value cell.
    void enter();
    /// The grid lost the focus after the user typed or chose a cell.
    void saida();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTableWidgetItem* celulaAtual() const;

    std::vector<double> m_fatores;
    bool m_editable = false;
    bool m_moving = false;
};

/// The six grids of the simulator side.
struct GradesPonto {
    GradePonto* vazao;
    GradePonto* altura;
    GradePonto* npsh;
    GradePonto* potencia;
    GradePonto* rendimento;
    GradePonto* rotacao;

    static GradesPonto criar(Idioma idioma);
};

/// The thirteen readings of a duty point as the grids show them: 0 flow m³/h, 1 gal/min, 2-5 head in
/// m c.a., ft, PSI, kgf/cm², 6-9 NPSH in the same units, 10 power cv, 11 kW, 12 efficiency %.
using LeiturasPonto = std::array<QString, 13>;

inline const QColor corDigitado{255, 0, 0};
inline const QColor corSondado{0, 0, 255};
inline const QColor fundoSomenteLeitura{236, 233, 216};

} // namespace zirn::curves
