#pragma once

#include "reports/page.h"

#include <gtest/gtest.h>

#include <optional>

namespace zirn::test {

/// A report's row of a label and its figure as the forms draw it: the label on a grey box, the figure
/// centred in the white cell that begins where the grey box ends, level with the label, and the row
/// outlined round both. Says what is missing.
inline void impressoNaLinha(const Page& page, const QString& rotulo, const QString& valor)
{
    SCOPED_TRACE((rotulo + " = " + valor).toStdString());
    const std::vector<Cell> rotulos = page.cellsWith(rotulo);
    ASSERT_EQ(rotulos.size(), 1u) << "the label is printed once";
    const QPointF ponto(rotulos[0].box.left() + 1, rotulos[0].top + 1);
    std::optional<QRectF> cinza;
    for (const PageItem& item : page.items())
        if (const auto* cell = std::get_if<Cell>(&item); cell && cell->fill && cell->box.contains(ponto))
            cinza = cell->box;
    ASSERT_TRUE(cinza) << "the label stands on a grey box";
    int textos = 0;
    QString outros;
    for (const PageItem& item : page.items())
        if (const auto* cell = std::get_if<Cell>(&item);
            cell && !cell->text.isEmpty() && cinza->contains(cell->box.left() + 1, cell->top + 1))
            ++textos, outros += cell->text + "|";
    EXPECT_EQ(textos, 1) << "the label is alone on its grey box: " << outros.toStdString();
    std::optional<Cell> figura;
    for (const Cell& cell : page.cellsWith(valor))
        if (cell.align == Align::Centre && cell.box.left() == cinza->right() && cell.top >= cinza->top() &&
            cell.top < cinza->bottom())
            figura = cell;
    ASSERT_TRUE(figura) << "the figure is centred in the white cell beside the grey box";
    EXPECT_EQ(figura->top, rotulos[0].top) << "level with its label";
    const auto contem = [&](const QRectF& r) {
        return r.left() <= cinza->left() && r.right() >= figura->box.right() && r.top() <= cinza->top() &&
               r.bottom() >= cinza->bottom();
    };
    bool contornada = false;
    for (const PageItem& item : page.items()) {
        if (const auto* linha = std::get_if<Polyline>(&item); linha && linha->points.size() == 5)
            contornada |= contem(QRectF(linha->points[0], linha->points[2]).normalized());
        else if (const auto* cell = std::get_if<Cell>(&item); cell && cell->outlined)
            contornada |= contem(cell->box);
    }
    EXPECT_TRUE(contornada) << "the row is outlined round the label and its figure";
}

} // namespace zirn::test
