#pragma once

#include "reports/painting.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace zirn::test {

/// Each text whose top lies between `de` and `ate` prints clear of the rules on either side of it: the
/// vertical lines and the outlines of boxes that cross its line, `folga` twips away from them at least (by
/// default a screen pixel to spare beside the capture's lines of two).
inline void cabeEntreRegras(const Page& page, double de, double ate, const std::string& onde,
                            double folga = 30)
{
    constexpr double folgaDeitada = 30;
    struct Regra {
        double x, topo, base;
    };
    std::vector<Regra> regras;
    std::vector<Regra> deitadas; ///< the rules across: their height, and where they start and end
    for (const PageItem& item : page.items()) {
        if (const auto* linha = std::get_if<Polyline>(&item)) {
            for (std::size_t i = 1; i < linha->points.size(); ++i) {
                const QPointF a = linha->points[i - 1], b = linha->points[i];
                if (a.x() == b.x())
                    regras.push_back({a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y())});
                else if (a.y() == b.y())
                    deitadas.push_back({a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x())});
            }
        } else if (const auto* caixa = std::get_if<Cell>(&item); caixa && caixa->outlined) {
            regras.push_back({caixa->box.left(), caixa->box.top(), caixa->box.bottom()});
            regras.push_back({caixa->box.right(), caixa->box.top(), caixa->box.bottom()});
            deitadas.push_back({caixa->box.top(), caixa->box.left(), caixa->box.right()});
            deitadas.push_back({caixa->box.bottom(), caixa->box.left(), caixa->box.right()});
        }
    }
    // The texts parted over two lines within one box.
    std::map<std::tuple<double, double, double, double>, std::set<double>> linhasDaCaixa;
    const auto chave = [](const QRectF& caixa) {
        return std::tuple{caixa.left(), caixa.top(), caixa.right(), caixa.bottom()};
    };
    for (const PageItem& item : page.items())
        if (const auto* texto = std::get_if<Cell>(&item); texto && !texto->text.trimmed().isEmpty())
            linhasDaCaixa[chave(texto->box)].insert(texto->top);
    int textos = 0;
    for (const PageItem& item : page.items()) {
        const auto* texto = std::get_if<Cell>(&item);
        if (!texto || texto->text.trimmed().isEmpty() || texto->top < de || texto->top > ate)
            continue;
        ++textos;
        const QFontMetricsF medida(reportFont(texto->font));
        const double largura = medida.horizontalAdvance(texto->text);
        double inicio = texto->box.left() + texto->inset;
        if (texto->align == Align::Centre)
            inicio = texto->box.center().x() - largura / 2;
        else if (texto->align == Align::Right)
            inicio = texto->box.right() - texto->inset - largura;
        const double ancora = texto->align == Align::Centre ? texto->box.center().x() : inicio;
        const double fim =
            inicio + medida.horizontalAdvance(QString(texto->text).remove(QRegularExpression(" +$")));
        const double base = texto->top + texto->font.points * 20;
        double esquerda = -1e9, direita = 1e9;
        for (const Regra& regra : regras)
            if (regra.topo <= texto->top && regra.base >= base) {
                if (regra.x <= ancora)
                    esquerda = std::max(esquerda, regra.x);
                else
                    direita = std::min(direita, regra.x);
            }
        EXPECT_GE(inicio, esquerda + folga) << onde << ": " << texto->text;
        EXPECT_LE(fim, direita - folga)
            << onde << ": " << texto->text << " at " << texto->font.points << " pt";
        // Nor does a rule across come near the letters of a text parted over two lines: from the top of a
        // capital to the foot of a descender, the room of a screen pixel and more.
        if (linhasDaCaixa[chave(texto->box)].size() < 2)
            continue;
        const double meio = texto->top + medida.height() / 2;
        const double tinta = texto->top + medida.ascent() - medida.capHeight();
        // Digits end at their baseline.
        static const QRegularExpression digitos(R"(^[\d\s]*$)");
        const bool soDigitos = digitos.match(texto->text).hasMatch();
        const double pe = texto->top + medida.ascent() + (soDigitos ? 0 : medida.descent());
        for (const Regra& regra : deitadas)
            if (regra.topo < fim && regra.base > inicio) {
                if (regra.x <= meio)
                    EXPECT_LE(regra.x, tinta - folgaDeitada)
                        << onde << ": " << texto->text << " under a rule";
                else
                    EXPECT_GE(regra.x, pe + folgaDeitada) << onde << ": " << texto->text << " over a rule";
            }
    }
    EXPECT_GE(textos, 2) << onde;
}

/// Every text of a report page clear of its rules by more than two screen pixels: a text 31 twips from
/// its rule looks as if it touched it.
inline void cabeEntreRegras(const Page& page, const std::string& onde)
{
    cabeEntreRegras(page, 0, a4::height, onde, 35);
}

} // namespace zirn::test
