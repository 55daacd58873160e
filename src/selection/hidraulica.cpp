/*
 * Turns the described pipes into two loss functions of the flow, plus the diameters and equivalent
 * lengths that the summaries show. Each stretch is paired once with its fittings' lengths, and the
 * lambdas capture these pairs by value, so a later call needs neither the entries nor the fittings
 * table. When a memory is passed, a call also writes its losses there.
 */
#include "selection/hidraulica.h"

namespace zirn::selecao {

namespace {

/// A stretch with its fittings' lengths, ready for any flow.
struct TrechoMedido {
    zirn::Trecho trecho;
    ComprimentosConexoes conexoes;

    TrechoMedido(const zirn::Trecho& medido, LadoTrecho lado, std::span<const PerdaConexao> tabela)
        : trecho(medido), conexoes(comprimentosConexoes(medido, lado, tabela))
    {
    }

    PerdaTrecho perda(double vazao) const { return perdaTrecho(trecho, conexoes, vazao); }
    double comprimentoEquivalente() const { return trecho.comprimento + conexoes.total(); }
};

} // namespace

Hidraulica montarHidraulica(const Entradas& entradas, std::span<const PerdaConexao> tabela)
{
    const TrechoMedido succao(entradas.succaoTomada(), LadoTrecho::Succao, tabela);
    std::vector<TrechoMedido> recalque;
    recalque.reserve(std::size(entradas.recalque));
    for (const zirn::Trecho& trecho : entradas.recalque)
        recalque.emplace_back(trecho, LadoTrecho::Recalque, tabela);
    // Stretches from this count on add no loss, though their lengths still enter the summaries
    // below.
    const std::size_t emUso = trechosEmUso(entradas.recalque);

    Hidraulica hidraulica;
    hidraulica.perdaSuccao = [succao](double vazao, Memoria* memoria) {
        const PerdaTrecho perda = succao.perda(vazao);
        if (memoria)
            tracarPerdaSuccao(*memoria, perda);
        return perda.total();
    };
    hidraulica.perdaRecalque = [recalque, emUso](double vazao, Memoria* memoria) {
        // A stretch not in use keeps its zero, so the sum can take the three terms whatever the
        // count.
        std::array<double, 3> perdas{};
        for (std::size_t i = 0; i < emUso; ++i) {
            const PerdaTrecho perda = recalque[i].perda(vazao);
            if (memoria)
                tracarPerdaRecalque(*memoria, static_cast<int>(i) + 1, perda);
            perdas[i] = perda.total();
        }
        return perdas[1] + perdas[0] + perdas[2];
    };
    hidraulica.conexoesSuccao = succao.conexoes.total() > 0;
    hidraulica.comprimentoEquivalenteSuccao = succao.comprimentoEquivalente();
    hidraulica.diametros[0] = succao.trecho.diametroInterno();
    // The fittings and lengths of the summaries are those of all three stretches, in use or not.
    for (std::size_t i = 0; i < recalque.size(); ++i) {
        hidraulica.conexoesRecalque = hidraulica.conexoesRecalque || recalque[i].conexoes.total() > 0;
        // Slot 0 holds the suction, so discharge stretch i goes to i + 1: the first one to slot 1,
        // the third to slot 3.
        hidraulica.diametros[i + 1] = recalque[i].trecho.diametroInterno();
    }
    hidraulica.comprimentoEquivalenteRecalque = recalque[1].comprimentoEquivalente() +
                                                recalque[0].comprimentoEquivalente() +
                                                recalque[2].comprimentoEquivalente();
    return hidraulica;
}

} // namespace zirn::selecao
