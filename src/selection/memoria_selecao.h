#pragma once

#include "hydraulics/ponto_operacao.h"
#include "selection/selecao.h"

namespace zirn::selecao {

/// A model that the screening kept, with its heads at the run's flow: one per segment of its curve.
struct Triada {
    const ModeloBomba* bomba = nullptr;
    int linha = 0; ///< in the catalogue, from 1
    std::array<double, 3> alturas{};
    std::size_t numeroAlturas = 0;

    bool temAlturaPositiva() const
    {
        return std::any_of(alturas.begin(), alturas.begin() + static_cast<std::ptrdiff_t>(numeroAlturas),
                           [](double altura) { return altura > 0; });
    }
};

/// Words the steps of a selection run for the calculation memory, which is Portuguese in both languages.
class MemoriaSelecao {
public:
    MemoriaSelecao(Memoria& memoria, const Entradas& entradas, const Hidraulica& hidraulica);

    void titulo();
    void inicioTriagem(const AlturasSistema& sistema);
    void triada(const Triada& triada);
    void semModelo();

    void inicioPasse(const AlturasSistema& sistema, double tolerancia);
    void linhaModelo(const Triada& triada);
    void limites(const ModeloBomba& bomba);
    void busca(const Triada& triada, EventoBusca evento, const Tentativa& tentativa, double tolerancia);
    void perdaRecalqueBusca(double perda);
    void alturaSuccao(double altura);
    void alturaRecalque(double perda, double altura);
    void resultado(const Triada& triada, const PontoOperacao& ponto, const AlturasSistema& sistema,
                   const QString& pressao);

    Memoria& memoria() { return m_memoria; }

private:
    QString identificacao(const Triada& triada, bool poco) const;

    Memoria& m_memoria;
    const Entradas& m_entradas;
    const Hidraulica& m_hidraulica;
    int m_casasVazao; ///< that keep a small flow visible in the window's unit
};

} // namespace zirn::selecao
