#pragma once

#include "catalogue/familias.h"
#include "charts/grafico.h"
#include "hydraulics/curva_bomba.h"

#include <QPointF>

#include <array>
#include <span>
#include <vector>

// The pump that the curves window shows: its own copy of the catalogue row, its curves sampled along the
// flow axis at the catalogue's speed and impeller, and those samples carried to another speed and
// impeller by the affinity laws.

namespace zirn {

inline constexpr std::size_t maxPontosCurva = 900;
inline constexpr int numeroProfundidades = static_cast<int>(profundidadesInjetor.size());

/// The scales of the five axes of the charts.
struct EscalasCurvas {
    EscalaEixo vazao;
    EscalaEixo altura;
    EscalaEixo npsh;
    EscalaEixo potencia;
    EscalaEixo rendimento;
};

/// The speed slider's range for a catalogue speed, rpm; below `alerta` the speed shows in red.
struct FaixaRotacao {
    int minimo = 0;
    int maximo = 0;
    double alerta = 0;
};
FaixaRotacao faixaRotacao(int rotacaoPadrao);

class CurvasBomba {
public:
    /// Samples the curves at the catalogue's speed and impeller.
    explicit CurvasBomba(ModeloBomba bomba);

    const ModeloBomba& bomba() const { return m_bomba; }
    const Familia& familia() const { return *m_familia; }
    bool jato() const { return m_familia->jato; }
    /// A jet pump has no NPSH curve, whatever its row holds.
    bool temNpsh() const { return m_temNpsh; }
    bool temPotencia() const { return m_temPotencia; }
    /// Which of the four charts the pump has: the head chart always.
    bool temGrafico(TipoGrafico tipo) const;

    /// The catalogue speed, rpm, rounded; 0 when the row gives none, and the speed then stays.
    int rotacaoPadrao() const { return m_rotacaoPadrao; }
    /// Whether the impeller can be changed: the row gives a standard diameter within its range.
    bool rotorAjustavel() const;

    /// Carries the samples to speed ratio `k` and impeller ratio `d`, and scales the axes again.
    void reescalar(double k, double d);
    double k() const { return m_k; }
    double d() const { return m_d; }

    const EscalasCurvas& escalas() const { return m_escalas; }
    /// At the current speed and impeller; only the head column is rescaled by d².
    std::span<const PontoCurva> pontos() const { return m_pontos; }
    std::span<const PontoCurva> pontosPadrao() const { return m_pontosPadrao; }
    /// A jet pump's curve at depth index 0 (2 m) to 4 (10 m): flow against head.
    std::span<const QPointF> injetor(int profundidade) const
    {
        return m_injetor[static_cast<std::size_t>(profundidade)];
    }

    /// The head curve at the catalogue's speed: one curve, or one per depth for a jet pump.
    const CurvaAltura& curva() const { return m_curva; }
    const CurvaAltura& curvaInjetor(int profundidade) const
    {
        return m_curvasInjetor[static_cast<std::size_t>(profundidade)];
    }

private:
    void amostrarCurva();
    void escalarVazaoEAltura(Limites extensao);
    void escalarValores();

    ModeloBomba m_bomba;
    const Familia* m_familia;
    CurvaAltura m_curva;
    std::array<CurvaAltura, profundidadesInjetor.size()> m_curvasInjetor;
    bool m_temNpsh = false;
    bool m_temPotencia = false;
    int m_rotacaoPadrao = 0;
    double m_k = 1;
    double m_d = 1;

    EscalasCurvas m_escalas;
    std::vector<PontoCurva> m_pontosPadrao;
    std::vector<PontoCurva> m_pontos;
    std::array<std::vector<QPointF>, profundidadesInjetor.size()> m_injetorPadrao;
    std::array<std::vector<QPointF>, profundidadesInjetor.size()> m_injetor;
};

} // namespace zirn
