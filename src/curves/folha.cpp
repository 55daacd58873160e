/*
 * Gathers what a printed curve sheet needs from a session: which charts exist, the header's texts
 * and one drawn page per framed chart.
 */
#include "curves/folha.h"

#include "charts/desenhar.h"
#include "reports/desenho_pagina.h"

namespace zirn {

std::array<bool, tiposFolha.size()> graficosDaFolha(const CurvasBomba& curvas)
{
    std::array<bool, tiposFolha.size()> disponiveis{};
    for (std::size_t i = 0; i < tiposFolha.size(); ++i)
        disponiveis[i] = curvas.temGrafico(tiposFolha[i]);
    return disponiveis;
}

DadosFolhaCurvas dadosDaFolha(const SessaoCurvas& sessao)
{
    const ModeloBomba& bomba = sessao.curvas().bomba();
    // The speed is the session's current one; the other texts come from the catalogue row.
    return {.familia = bomba.tipo,
            .modelo = bomba.modelo,
            .frequencia = QString("%1 Hz").arg(bomba.frequenciaHz),
            .rotacao = QString::number(sessao.rotacao()),
            .codigoProduto = bomba.codigoProduto,
            .bocalSuccao = bomba.bitSuccao,
            .bocalRecalque = bomba.bitRecalque,
            .bocalRetorno = bomba.bitRetorno,
            .potencia = bomba.potenciaProcel};
}

std::vector<Page> paginasDaFolha(const SessaoCurvas& sessao, const QuadrosFolha& quadros)
{
    // Frames pair with `tiposFolha` by index, but skipped frames leave no gap, so a page's
    // position here need not match its frame's.
    std::vector<Page> graficos;
    for (std::size_t i = 0; i < quadros.size(); ++i)
        if (quadros[i])
            graficos.push_back(paginaDe(desenharPapel(sessao.graficoPapel(tiposFolha[i]), *quadros[i])));
    return graficos;
}

} // namespace zirn
