#include "irrigation/drip/correcoes.h"

#include "base/rounding.h"

#include <algorithm>

namespace zirn::irrigation::gotejo {

namespace {

constexpr Texto tituloIntervalo{"Intervalo de Irrigação", "Intervalo de Irrigación"};
constexpr Texto intervaloAcima{"O intervalo de irrigação não pode ser MAIOR que 366 dias.",
                               "El intervalo de irrigación no puede ser MAYOR que 366 días."};

} // namespace

void corrigirEspacamento(double& metros, const Unidades& unidades)
{
    if (!(metros > 0))
        metros = 1 / unidades.deAltura().factor;
}

std::optional<Correcao> corrigirIntervalo(double dias, int& intervalo, Idioma idioma)
{
    const double inteiro = roundEven(std::max(dias, 0.0));
    if (inteiro > intervaloMaximo) {
        intervalo = intervaloMaximo;
        return Correcao{tituloIntervalo(idioma), intervaloAcima(idioma)};
    }
    intervalo = inteiro > 0 ? static_cast<int>(inteiro) : intervaloPadrao;
    return std::nullopt;
}

std::vector<Correcao> conferirLidos(Entradas& e, Idioma idioma)
{
    // The file gives the evapotranspiration's source after its figure, and the source stands as read: the
    // standard figure that the check puts in place of none keeps the "VALOR PADRÃO" of its line.
    const QString fonte = e.solo.cidadeEvapotranspiracao;
    std::vector<Correcao> correcoes =
        irrigation::conferirLidos(e.local, e.cultura, e.solo, e.area, e.unidades, idioma);
    e.solo.cidadeEvapotranspiracao = fonte;
    for (double* medida : {&e.cultura.espacamentoPlantas, &e.cultura.espacamentoRuas,
                           &e.cultura.diametroSombra, &e.espacamentoGotejadores})
        corrigirEspacamento(*medida, e.unidades);
    if (auto correcao = corrigirIntervalo(e.intervalo, e.intervalo, idioma)) {
        correcao->campo = "Intervalo";
        correcao->agora = e.intervalo;
        correcoes.push_back(std::move(*correcao));
    }
    return correcoes;
}

} // namespace zirn::irrigation::gotejo
