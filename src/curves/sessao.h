#pragma once

#include "charts/grafico.h"
#include "curves/ponto.h"

#include <QSizeF>

// The state of the curves window that is not widgets: the chosen pump at its speed and impeller, the one
// duty point, the cross on the charts and the out-of-range notice. Every action sets the duty point
// whole, or leaves it as it was.

namespace zirn {

/// A typed point shows in red, a probed one in blue and magenta.
enum class OrigemPonto { Digitado, Sondado };

QColor corMarca(OrigemPonto origem);

struct PontoTrabalho {
    Leitura leitura;
    OrigemPonto origem = OrigemPonto::Digitado;
    int casasVazao = 2; ///< of the flow text: 3 or 4 after a fine step

    std::array<QString, 13> textos() const { return textosLeitura(leitura, casasVazao); }
};

/// What an action asks of the window besides showing the new state.
struct Efeito {
    /// Message boxes for typed values out of range, in order.
    std::vector<ForaDaFaixa> mensagens;
    /// The probed flow has just left the range: sound the beep once.
    bool bipe = false;
    /// All depths are chosen on a jet pump's head chart, so a probe cannot tell which to read.
    bool escolherProfundidade = false;

    /// A typed value was refused, every depth of it: the duty point is as it was.
    bool recusado() const { return !mensagens.empty() && !leu; }
    /// The action read a new duty point.
    bool leu = false;
};

class SessaoCurvas {
public:
    explicit SessaoCurvas(ModeloBomba bomba);

    const CurvasBomba& curvas() const { return m_curvas; }
    const std::optional<PontoTrabalho>& ponto() const { return m_ponto; }
    /// The notice on the chart pages, while a probed flow is out of range.
    const std::optional<ForaDaFaixa>& aviso() const { return m_aviso; }

    const Profundidades& profundidades() const { return m_profundidades; }
    void setProfundidades(const Profundidades& profundidades) { m_profundidades = profundidades; }

    /// rpm and mm. Each change clears the duty point; a pump without a speed or an impeller to change
    /// keeps the ratio 1.
    int rotacao() const { return m_rotacao; }
    void setRotacao(int rotacao);
    double diametro() const { return m_diametro; }
    void setDiametro(double diametro);
    /// The impeller as the window shows it and every print of the window repeats it: whole mm, 0 for a
    /// pump whose impeller cannot change.
    QString textoRotor() const;

    /// A typed head (m) or flow (m³/h); nothing for a value not above 0.
    Efeito confirmarAltura(double altura);
    Efeito confirmarVazao(double vazao);

    /// The mouse on chart `tipo`, at `x` twips of a picture of `tamanho` twips. A press reads the curves
    /// at the flow there; a drag also draws the cross. A chart that the pump lacks does nothing.
    Efeito pressionar(TipoGrafico tipo, double x, QSizeF tamanho) { return sondar(tipo, x, tamanho, false); }
    Efeito arrastar(TipoGrafico tipo, double x, QSizeF tamanho) { return sondar(tipo, x, tamanho, true); }
    void soltar() { m_aviso.reset(); }
    /// Forgets the duty point and the cross, as entering a value grid to type a new one does.
    void limparPonto()
    {
        m_ponto.reset();
        m_vazaoCruz.reset();
        m_aviso.reset();
    }

    /// Moves the duty point's vertical line by `fator` of its x on a screen chart of `tamanho` twips:
    /// towards lower flows for a negative `sentido`. Only with a duty point.
    Efeito ajusteFino(int sentido, double fator, QSizeF tamanho);

    /// The chart as the screen and the capture show it, with the cross.
    Grafico grafico(TipoGrafico tipo, Idioma idioma) const;
    /// The chart as the curve sheet prints it: every depth of a jet pump, no cross.
    Grafico graficoPapel(TipoGrafico tipo) const;

private:
    Efeito sondar(TipoGrafico tipo, double x, QSizeF tamanho, bool cruz);
    Efeito lerSonda(double vazao, std::optional<OrigemPonto> origem, int casasVazao);
    void aplicar(const Resposta& resposta, Efeito& efeito);
    /// A typed value's answer: a jet pump's refusals for each depth, then its reading.
    Efeito efeitoDe(const RespostaInjetor& resposta);
    Efeito efeitoDe(const std::optional<Resposta>& resposta);
    void reescalar();
    Grafico base(TipoGrafico tipo) const;

    CurvasBomba m_curvas;
    Profundidades m_profundidades;
    int m_rotacao = 0;
    double m_diametro = 0;
    std::optional<PontoTrabalho> m_ponto;
    std::optional<ForaDaFaixa> m_aviso;
    /// The flow of the cross's vertical line.
    std::optional<double> m_vazaoCruz;
};

} // namespace zirn
