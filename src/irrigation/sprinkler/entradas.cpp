#include "irrigation/sprinkler/entradas.h"

namespace zirn::irrigation {

double EntradasAspersao::comprimentoTubo(Trecho trecho) const
{
    switch (trecho) {
    case Trecho::Succao:
        return area.comprimentoSuccao;
    case Trecho::Adutora:
        return area.comprimentoAdutora;
    case Trecho::Principal:
        return area.comprimento;
    case Trecho::Lateral:
        break;
    }
    return !micro() && lateraisNosDoisLados(caracteristica) ? area.largura / 2 : area.largura;
}

double pressaoEmMetros(double digitada, UnidadePressao unidade)
{
    return digitada / entryOf(unidadesPressao, unidade).factor;
}

} // namespace zirn::irrigation
