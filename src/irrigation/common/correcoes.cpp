/*
 * Checks the figures shared by the irrigation designs, replaces one beyond its limit in place, and
 * returns a `Correcao` to tell the user, or nothing when there is nothing to tell. Each check can
 * run alone on a typed figure; `conferirLidos` runs them in file order on a design just read and
 * adds the field name and the figure now held. `linhaDaCorrecao` uses that field name to find the
 * file's line, which `ditoNaAbertura` can join to the message.
 */
#include "irrigation/common/correcoes.h"

#include "base/numbers.h"
#include "base/rounding.h"

namespace zirn::irrigation {

namespace {

// The two languages differ in shape: the Portuguese text stops before its limits, which
// `corrigirEvapotranspiracao` appends, while the Spanish one is a whole sentence whose 2 and 10 do
// not follow the constants.
constexpr Texto evapotranspiracaoForaFaixa{"O valor da Evapotranspiração não pode ser MENOR que ",
                                           "El valor de la evapotranspiración no puede ser MENOR que 2 o "
                                           "MAYOR que 10."};
constexpr Texto ouMaiorQue{" ou MAIOR que ", " ou MAIOR que "};
constexpr Texto avisoCotaRecalque{"Aviso Cota Recalque", "Aviso altura vertical descarga"};
constexpr Texto avisoCotaSuccao{"Aviso Cota Sucção", "Aviso altura vertical succión"};
constexpr Texto cotaSuperior{"O valor da Cota não poderá ser SUPERIOR a ",
                             "El valor de la altura vertical no podrá ser SUPERIOR a "};

/// A tolerance for a limit given in another unit and converted back.
constexpr double folga = 1e-9;

std::optional<Correcao> cota(double& altura, double limite, const Texto& titulo, const Unidades& unidades,
                             Idioma idioma)
{
    // Only an excess over `folga` counts, so a limit typed in feet that converts back to a hair
    // above the metre limit passes without a message.
    if (!(altura > limite + folga))
        return std::nullopt;
    altura = limite;
    // A factor above 1 is taken to mean feet, so the limit is converted and named in the unit
    // shown.
    const double fator = unidades.deAltura().factor;
    return Correcao{titulo(idioma), cotaSuperior(idioma) + formatFixed(limite * fator, 3) +
                                        (fator > 1 ? Texto{" pés.", " pies."}(idioma) : QString(" metros."))};
}

} // namespace

std::optional<Correcao> corrigirAltitude(Local& local, Idioma idioma)
{
    if (!limitarAltitude(local.altitude))
        return std::nullopt;
    return Correcao{tituloAltitude(idioma), altitudeExcessiva(idioma)};
}

std::optional<Correcao> corrigirTemperatura(Local& local, Idioma idioma)
{
    if (!limitarTemperatura(local.temperatura))
        return std::nullopt;
    return Correcao{tituloTemperaturaAgua(idioma), temperaturaCongelada(idioma)};
}

std::optional<Correcao> corrigirEvapotranspiracao(DadosSolo& solo, Idioma idioma)
{
    // The standard figure put in place of the one given is no city's.
    double& valor = solo.evapotranspiracao;
    // Zero is replaced before the range test, which then judges the standard figure instead of the
    // zero.
    if (valor == 0) {
        valor = evapotranspiracaoPadrao;
        solo.cidadeEvapotranspiracao = toQString(outros.pt);
    }
    if (valor >= evapotranspiracaoMin && valor <= evapotranspiracaoMax)
        return std::nullopt;
    valor = evapotranspiracaoPadrao;
    solo.cidadeEvapotranspiracao = toQString(outros.pt);
    // The Spanish message names the limits itself.
    return Correcao{{},
                    idioma == Idioma::Espanhol
                        ? evapotranspiracaoForaFaixa(idioma)
                        : evapotranspiracaoForaFaixa(idioma) + formatFixed(evapotranspiracaoMin, 5) +
                              ouMaiorQue(idioma) + formatFixed(evapotranspiracaoMax, 5) + "."};
}

std::optional<Correcao> corrigirAlturaRecalque(Area& area, const Unidades& unidades, Idioma idioma)
{
    return cota(area.alturaRecalque, alturaRecalqueMaxima, avisoCotaRecalque, unidades, idioma);
}

std::optional<Correcao> corrigirAlturaSuccao(Area& area, const Unidades& unidades, Idioma idioma)
{
    return cota(area.alturaSuccao, alturaSuccaoMaxima, avisoCotaSuccao, unidades, idioma);
}

std::vector<Correcao> conferirLidos(Local& local, DadosCultura& cultura, DadosSolo& solo, Area& area,
                                    const Unidades& unidades, Idioma idioma)
{
    std::vector<Correcao> correcoes;
    const double h = unidades.deAltura().factor;
    // `figura` is a reference read inside the body, after the check passed as first argument has
    // corrected it, so `agora` gets the new value whichever argument is evaluated first.
    const auto juntar = [&](std::optional<Correcao> correcao, const char* campo, const double& figura,
                            double fator = 1) {
        if (!correcao)
            return;
        correcao->campo = campo;
        correcao->agora = figura * fator;
        correcoes.push_back(std::move(*correcao));
    };
    juntar(corrigirAltitude(local, idioma), "C_Altitude", local.altitude, h);
    // Run in its own statement because the next line converts the temperature to a new value:
    // within one call, the conversion could be evaluated before the correction and report the old
    // figure.
    const std::optional<Correcao> temperatura = corrigirTemperatura(local, idioma);
    juntar(temperatura, "C_Temperatura", temperaturaNaUnidade(local.temperatura, unidades.temperatura));
    cultura.limitar();
    // A city's figure comes from the table, where no field checked it: the design keeps it as it was saved.
    if (solo.cidadeEvapotranspiracao.isEmpty() || outros.matches(solo.cidadeEvapotranspiracao))
        juntar(corrigirEvapotranspiracao(solo, idioma), "Evapotranspiracao", solo.evapotranspiracao);
    solo.limitar();
    juntar(corrigirAlturaRecalque(area, unidades, idioma), "V_Cota_Max", area.alturaRecalque, h);
    juntar(corrigirAlturaSuccao(area, unidades, idioma), "V_Cota_Min", area.alturaSuccao, h);
    return correcoes;
}

QString ditoNaAbertura(const Correcao& correcao, const std::optional<FileLine>& linha)
{
    return linha ? correcao.mensagem + "\n\n" + linha->named(roundTo(correcao.agora, casasCampoDesenho))
                 : correcao.mensagem;
}

std::optional<FileLine> linhaDaCorrecao(const Correcao& correcao, const FigurasLidas& lidas)
{
    const auto lida = lidas.find(correcao.campo);
    // A line number of 0 counts as no line, the same as a field that `lidas` does not hold.
    return lida == lidas.end() || lida->linha.number == 0 ? std::nullopt : std::optional(lida->linha);
}

} // namespace zirn::irrigation
