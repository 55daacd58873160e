#pragma once

#include "catalogue/modelo_bomba.h"

#include <span>

// A pump's curves. Flows are m³/h, heads m, power cv, efficiency %.

namespace zirn {

/// The polynomial at `x`; coefficients highest power first.
constexpr double polinomio(std::span<const double> coeficientes, double x)
{
    double sum = 0;
    for (const double coeficiente : coeficientes)
        sum = sum * x + coeficiente;
    return sum;
}

/// A pump's curves read at one flow: m³/h, m, cv, m of NPSH and %.
struct PontoCurva {
    double vazao = 0;
    double altura = 0;
    double potencia = 0;
    double npsh = 0;
    double rendimento = 0;
};

/// One polynomial of a head curve and where it holds. Lower degrees have leading zeros.
struct SegmentoCurva {
    Limites limites;
    Coeficientes<4> coeficientes{};

    double altura(double vazao) const { return polinomio(coeficientes, vazao); }
    bool contemVazao(double vazao) const { return vazao >= limites.vazaoMin && vazao <= limites.vazaoMax; }
};

/// Head against flow, whatever the equation form: one segment or three, none for an unknown form.
class CurvaAltura {
public:
    explicit CurvaAltura(const ModeloBomba& bomba);
    /// A jet pump's curve at one depth: an element of `ModeloBomba::injetor`.
    explicit CurvaAltura(const TrechoCurva<3>& injetor);

    std::span<const SegmentoCurva> segmentos() const { return {m_segmentos.data(), m_count}; }

    /// Least flow and greatest head of the first segment, greatest flow and least head of the last.
    Limites limites() const;

    /// By the last segment that holds the flow, which may pass a segment's end by 0.2 %. None in a gap
    /// between segments and outside the curve.
    std::optional<double> altura(double vazao) const;

private:
    template <std::size_t Size>
    void add(const Limites& limites, const std::array<double, Size>& coeficientes);

    std::array<SegmentoCurva, 3> m_segmentos{};
    std::size_t m_count = 0;
};

inline double potenciaEixo(const ModeloBomba& bomba, double vazao)
{
    return polinomio(bomba.potenciaEixo, vazao);
}

inline double npshRequerido(const ModeloBomba& bomba, double vazao)
{
    return polinomio(bomba.npsh, vazao);
}

/// From the catalogue's efficiency curve, which only the charts use.
inline double rendimentoCatalogo(const ModeloBomba& bomba, double vazao)
{
    return polinomio(bomba.rendimento, vazao);
}

/// Hydraulic power, Q·H/270 cv, as a share of the shaft power, which must be positive.
constexpr double rendimentoOperacao(double vazao, double altura, double potencia)
{
    return 100 * vazao * altura / (270 * potencia);
}

} // namespace zirn
