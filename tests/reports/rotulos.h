#pragma once

#include "reports/page.h"

#include <gtest/gtest.h>

#include <optional>

namespace zirn::test {

/// A report's row of a label and its figure as the forms draw it: the label on a grey box, the figure
/// centred in the white cell that begins where the grey box ends, level with the label, and, where the form
/// draws each row as a box (`contorno`), the row outlined round both. Says what is missing.
inline void impressoNaLinha(const Page& page, const QString& rotulo, const QString& valor,
                            bool contorno = true)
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
    if (!contorno)
        return;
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

namespace zirn::test {

/// Whether `cell` is closed by rules: one across above it and one below, `alto` twips apart at most, each
/// crossing the cell's middle, and one upright at each side of a centred cell's column (a left-aligned text,
/// on its left only), each crossing the text's line. An outlined box's sides are rules too.
inline bool fechadaPorRegras(const Page& page, const Cell& cell, double alto)
{
    struct Segmento {
        QPointF a, b;
    };
    std::vector<Segmento> segmentos;
    for (const PageItem& item : page.items()) {
        if (const auto* linha = std::get_if<Polyline>(&item))
            for (std::size_t i = 1; i < linha->points.size(); ++i)
                segmentos.push_back({linha->points[i - 1], linha->points[i]});
        else if (const auto* caixa = std::get_if<Cell>(&item); caixa && caixa->outlined) {
            const QRectF& r = caixa->box;
            segmentos.insert(segmentos.end(), {{r.topLeft(), r.topRight()},
                                               {r.bottomLeft(), r.bottomRight()},
                                               {r.topLeft(), r.bottomLeft()},
                                               {r.topRight(), r.bottomRight()}});
        }
    }
    const double meio = cell.align == Align::Centre ? cell.box.center().x() : cell.box.left() + 1;
    const double y = cell.top + 60; // within the text's line
    bool acima = false, abaixo = false, esquerda = false, direita = cell.align != Align::Centre;
    for (const auto& [a, b] : segmentos) {
        if (a.y() == b.y() && std::min(a.x(), b.x()) <= meio && std::max(a.x(), b.x()) >= meio) {
            acima |= a.y() <= cell.top && cell.top - a.y() < alto;
            abaixo |= a.y() > cell.top && a.y() - cell.top < alto;
        } else if (a.x() == b.x() && std::min(a.y(), b.y()) <= y && std::max(a.y(), b.y()) >= y) {
            esquerda |= a.x() <= cell.box.left() && cell.box.left() - a.x() < 60;
            direita |= cell.align == Align::Centre && a.x() == cell.box.right();
        }
    }
    return acima && abaixo && esquerda && direita;
}

} // namespace zirn::test
