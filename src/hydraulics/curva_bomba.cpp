#include "hydraulics/curva_bomba.h"

#include <algorithm>

namespace zirn {

namespace {

constexpr double folgaFimSegmento = 0.998;

} // namespace

template <std::size_t Size>
void CurvaAltura::add(const Limites& limites, const std::array<double, Size>& coeficientes)
{
    SegmentoCurva& segmento = m_segmentos[m_count++];
    segmento.limites = limites;
    std::ranges::copy_backward(coeficientes, segmento.coeficientes.end());
}

CurvaAltura::CurvaAltura(const ModeloBomba& bomba)
{
    switch (bomba.equacao) {
    case Equacao::Quadratica:
        add(bomba.limitesB1, bomba.quadratica);
        break;
    case Equacao::Cubica:
        add(bomba.limitesB1, bomba.cubica);
        break;
    case Equacao::Quartica:
        add(bomba.limitesB1, bomba.quartica);
        break;
    case Equacao::TresSegmentos:
        for (const auto& segmento : bomba.segmentos)
            add(segmento.limites, segmento.coeficientes);
        break;
    case Equacao::Desconhecida:
        break;
    }
}

CurvaAltura::CurvaAltura(const TrechoCurva<3>& injetor)
{
    add(injetor.limites, injetor.coeficientes);
}

Limites CurvaAltura::limites() const
{
    if (m_count == 0)
        return {};
    const Limites& first = segmentos().front().limites;
    const Limites& last = segmentos().back().limites;
    return {first.vazaoMin, last.vazaoMax, last.alturaMin, first.alturaMax};
}

std::optional<double> CurvaAltura::altura(double vazao) const
{
    for (std::size_t i = m_count; i-- > 0;) {
        const SegmentoCurva& segmento = m_segmentos[i];
        if (vazao >= segmento.limites.vazaoMin && folgaFimSegmento * vazao <= segmento.limites.vazaoMax)
            return segmento.altura(vazao);
    }
    return std::nullopt;
}

} // namespace zirn
