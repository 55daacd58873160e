/*
 * Words the service-mode questions and applies their answers to `ParametrosSelecao`.
 * `perguntaAjuste` shows the value in force; `aplicarAjuste` parses the reply and writes one field
 * only when its rule holds, so a refused or cancelled reply leaves the parameters as they were. In
 * both switches `Tolerancia` breaks out and is handled after the switch, which also gives every
 * path a return.
 */
#include "irrigation/common/ajustes.h"

#include "base/numbers.h"
#include "base/rounding.h"

#include <limits>

namespace zirn::irrigation {

namespace {

const QString largo(60, ' ');
const QString curto(10, ' ');

// The runs of blanks are part of the message: ten between the question and the standard value,
// sixty before the note on the order of the pumps.
QString emEspanhol(const char* inicio, const char* padrao)
{
    return QString::fromUtf8(inicio) + curto + QString::fromUtf8(padrao) + largo +
           "(electrobombas en orden decrecente del rendimiento).";
}

} // namespace

bool ajusteDisponivel(Ajuste ajuste, bool haBombasAceitas)
{
    return ajuste == Ajuste::Tolerancia || haBombasAceitas;
}

PerguntaAjuste perguntaAjuste(Ajuste ajuste, const ParametrosSelecao& parametros, Idioma idioma)
{
    const bool es = idioma == Idioma::Espanhol;
    switch (ajuste) {
    case Ajuste::AcrescimoVazao:
        return {es ? emEspanhol("Cambiar el percentual de Caudal.", "( padrón = 30% )")
                   : "Mudar o percentual de Vazão ( padrão = 30% ) (motobombas em ordem decrescente do "
                     "rendimento).",
                es ? " Selección de Bombas" : " Seleção de Bombas", formatNumber(parametros.acrescimoVazao)};
    case Ajuste::NumeroModelos:
        return {es ? emEspanhol("Cambiar la cantidad de los modelos seleccionados.", "( padrón = 5 )")
                   : "Mudar o número de modelos selecionados ( padrão = 5 ) (motobombas em ordem decrescente "
                     "do rendimento).",
                es ? " Proyecto de Irrigación" : " Projeto Irrigação",
                formatNumber(parametros.numeroModelos)};
    case Ajuste::Tolerancia:
        break;
    }
    return {
        "Mudar o Percentual de Tolerância: (Altura da Bomba - Altura do Sistema) <= TOLERANCIA# ( padrão = "
        "1% da Altura Manométrica Total ).",
        " Projeto Irrigação", formatNumber(parametros.tolerancia)};
}

bool aplicarAjuste(Ajuste ajuste, const std::optional<QString>& resposta, Idioma idioma,
                   ParametrosSelecao& parametros)
{
    if (!resposta)
        return false;
    const double numero = parseNumber(*resposta);
    switch (ajuste) {
    case Ajuste::AcrescimoVazao:
        // Spanish has always let the margin fall to nothing.
        if (numero > 0 || (idioma == Idioma::Espanhol && numero == 0)) {
            parametros.acrescimoVazao = numero;
            return true;
        }
        return false;
    case Ajuste::NumeroModelos: {
        const double modelos = roundEven(numero);
        // The rounded figure is what the limits test and what is stored, so 0.2 is refused rather
        // than becoming zero models. The upper bound is 32767.
        if (modelos < 1 || modelos > std::numeric_limits<std::int16_t>::max())
            return false;
        parametros.numeroModelos = static_cast<int>(modelos);
        return true;
    }
    case Ajuste::Tolerancia:
        break;
    }
    // Written as a negation so that a NaN is refused along with zero and negative figures.
    if (!(numero > 0))
        return false;
    parametros.tolerancia = numero;
    return true;
}

} // namespace zirn::irrigation
