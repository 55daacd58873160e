/*
 * Puts a pump choice into words stage by stage, with each public method appending its lines to the
 * memory at once. The text therefore reads in the order of the calls, which should run from the
 * screening through a candidate's search to its verdict.
 */
#pragma once

#include "hydraulics/ponto_operacao.h"
#include "irrigation/common/escolha_bombas.h"

namespace zirn::irrigation {

/// Words the steps of the pump choice for the calculation memory, which is Portuguese in both languages.
class MemoriaEscolha {
public:
    MemoriaEscolha(Memoria& memoria, Projeto projeto, std::span<const ModeloBomba> catalogo);

    void inicioTriagem();
    void triada(const ModeloBomba& bomba);

    void tolerancia(double metros);
    void candidata(const ModeloBomba& bomba);
    void busca(const ModeloBomba& bomba, EventoBusca evento, const Tentativa& tentativa);
    void pontoOperacao(const BombaAceita& ponto, const Local& local);

    void aceita(const BombaAceita& ponto, double vazaoRequerida);
    void rejeitada(const BombaAceita& ponto);

private:
    struct Estilo;
    static const Estilo& estiloDe(Projeto projeto);

    QString recuado(const QString& text) const;
    QString identificacao(const QString& contador, const ModeloBomba& bomba) const;
    void limites(const ModeloBomba& bomba);
    void diferenca(const Tentativa& tentativa, int tracos);
    void npshEFrequencia(const BombaAceita& ponto);

    // Not owned, like the catalogue behind `m_primeira`; both must outlive this object.
    Memoria& m_memoria;
    const Estilo& m_estilo;
    // Start of the catalogue, from which a pump's row number is counted.
    const ModeloBomba* m_primeira;
};

} // namespace zirn::irrigation
