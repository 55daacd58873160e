#include "irrigation/sprinkler/entradas.h"

namespace zirn::irrigation {

double EntradasAspersao::comprimentoTubo(TipoLinha trecho) const
{
    switch (trecho) {
    case TipoLinha::Succao:
        return area.comprimentoSuccao;
    case TipoLinha::Adutora:
        return area.comprimentoAdutora;
    case TipoLinha::Principal:
        return area.comprimento;
    case TipoLinha::Lateral:
        break;
    }
    return !micro() && lateraisNosDoisLados(caracteristica) ? area.largura / 2 : area.largura;
}

double pressaoEmMetros(double digitada, UnidadePressao unidade)
{
    return digitada / entryOf(unidadesPressao, unidade).factor;
}

} // namespace zirn::irrigation
