#pragma once

#include "base/texto.h"
#include "curves/curvas_bomba.h"

#include <bitset>
#include <variant>

// The duty point of the curves window: from a typed head or flow, or read at a probed flow, always at the
// current speed and impeller.

namespace zirn {

/// The injector depths chosen for a jet pump, 2 m first. "All" draws every curve but chooses none.
struct Profundidades {
    std::bitset<numeroProfundidades> marcadas;
    bool todas = false;

    bool desenha(int profundidade) const { return todas || marcadas[static_cast<std::size_t>(profundidade)]; }
    bool operator==(const Profundidades&) const = default;
};

/// Every curve at one flow. The NPSH, power and efficiency are absent for a pump without those curves.
struct Leitura {
    double vazao = 0;  ///< m³/h
    double altura = 0; ///< m
    std::optional<double> npsh;
    std::optional<double> potencia; ///< cv
    std::optional<double> rendimento;
};

/// The readings as the grids, the capture and the point sheet show them: flow in m³/h and gal/min; head
/// in m c.a., ft, PSI and kgf/cm²; NPSH in the same four; power in cv and kW; efficiency in %. An absent
/// value is an empty text. `casasVazao` is 2, or 3 or 4 after fine steps.
std::array<QString, 13> textosLeitura(const Leitura& leitura, int casasVazao = 2);

/// A flow or head outside the pump's range at the current speed and impeller, which the message quotes.
struct ForaDaFaixa {
    enum class Grandeza { Vazao, Altura };
    Grandeza grandeza = Grandeza::Vazao;
    double minimo = 0; ///< m³/h or m
    double maximo = 0;

    /// The message box for a typed value, and its title.
    QString mensagem(Idioma idioma) const;
    QString titulo(Idioma idioma) const;
    /// The notice on the chart pages for a probed flow.
    QString aviso(Idioma idioma) const;

    bool operator==(const ForaDaFaixa&) const = default;
};

using Resposta = std::variant<Leitura, ForaDaFaixa>;

/// What a typed value gives for a jet pump: one refusal for each chosen depth that is out of its range,
/// and the point of the last depth that holds the value, if any.
struct RespostaInjetor {
    std::vector<ForaDaFaixa> recusas;
    std::optional<Leitura> leitura;
};

/// The flow at which the pump gives `altura` m; a pump without a head curve gives nothing.
std::optional<Resposta> pontoPorAltura(const CurvasBomba& curvas, double altura);
/// Every curve at `vazao` m³/h.
std::optional<Resposta> pontoPorVazao(const CurvasBomba& curvas, double vazao);

RespostaInjetor pontoPorAlturaInjetor(const CurvasBomba& curvas, double altura,
                                      const Profundidades& profundidades);
RespostaInjetor pontoPorVazaoInjetor(const CurvasBomba& curvas, double vazao,
                                     const Profundidades& profundidades);
/// The probe of a jet pump: the deepest chosen depth alone decides. None without a chosen depth.
std::optional<Resposta> valoresNaVazaoInjetor(const CurvasBomba& curvas, double vazao,
                                              const Profundidades& profundidades);

/// What the mouse and the fine steps read at `vazao`: every curve, or a jet pump's head at its deepest
/// chosen depth. None for a pump without a head curve.
std::optional<Resposta> valoresNaVazao(const CurvasBomba& curvas, double vazao,
                                       const Profundidades& profundidades);

} // namespace zirn
