/*
 * Works out values that follow from the inputs: pipe lengths from the area's measures, a usable
 * lateral count and the pressure in metres.
 */
#include "irrigation/sprinkler/entradas.h"

#include "base/rounding.h"

#include <algorithm>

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
    // A width of 100 m gives 50 m for a fixed sprinkler layout, but 100 m for any micro-sprinkler.
    return !micro() && lateraisNosDoisLados(caracteristica) ? area.largura / 2 : area.largura;
}

int lateraisAdmitidos(double digitados)
{
    // Capping before the cast keeps the value within `int`; zero and negative figures come out as
    // 1.
    const double inteiros = roundEven(std::min(digitados, double{lateraisMaximos}));
    return inteiros >= 1 ? static_cast<int>(inteiros) : 1;
}

double pressaoEmMetros(double digitada, UnidadePressao unidade)
{
    return inBaseUnit(digitada, entryOf(unidadesPressao, unidade).factor);
}

} // namespace zirn::irrigation
