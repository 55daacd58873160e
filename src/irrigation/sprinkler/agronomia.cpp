/*
 * Sizes a sprinkler or micro-sprinkler layout: how many emitters and laterals it has, the flows
 * they draw and, when crop and soil are specific, how long and how often to water.
 * calcularAgronomia checks the inputs first, then takes one of two paths by system. Both paths
 * count emitters from the geometry before they add depths and times to the same Agronomia, because
 * the days need the counts. contarEmissores stops after the counts, and limitarLaterais carries
 * the capped laterals back into the inputs. A failure comes back as a Recusa that names the tab
 * and, where one applies, the field.
 */
#include "irrigation/sprinkler/agronomia.h"

#include "irrigation/sprinkler/verificacao.h"

#include "base/rounding.h"

#include <cmath>
#include <limits>

namespace zirn::irrigation {

namespace {

constexpr double pi = 3.14; // as the design tables take it

namespace mensagens {
constexpr Texto umidade{"A Capacidade de Campo (C.C.) deve ser maior que o Ponto de Murcha (P.M.).",
                        "La Capacidad de Campo (C.C.) debe ser mayor que el Punto de Mustia (P.M.)."};
constexpr Texto evapotranspiracao{"A Evapotranspiração deve ser maior que zero.",
                                  "La Evapotranspiración debe ser mayor que cero."};
constexpr Texto grupoCultura{
    "Não há fator do grupo da cultura para esta cultura e esta evapotranspiração. Escolha outra cultura ou "
    "outra evapotranspiração.",
    "No hay factor del grupo de la plantación para esta plantación y esta evapotranspiración. Seleccione "
    "otra "
    "plantación u otra evapotranspiración."};
constexpr Texto eficiencia{
    "A tabela de sistemas de irrigação não traz a eficiência de aplicação deste sistema.",
    "La tabla de sistemas de irrigación no trae la eficiencia de aplicación de este sistema."};
constexpr Texto aspersor{
    "A vazão, a precipitação e os espaçamentos do Aspersor escolhido devem ser maiores que zero.",
    "El caudal, la precipitación y los espacios del Aspersor elegido deben ser mayores que cero."};
constexpr Texto micro{"A vazão do Micro-Aspersor escolhido deve ser maior que zero.",
                      "El caudal del Microaspersor elegido debe ser mayor que cero."};
constexpr Texto vento{"O fator de correção do vento deve ser maior que zero.",
                      "El factor de corrección del viento debe ser mayor que cero."};
constexpr Texto tempoPosicao{
    "A lâmina de irrigação é pequena demais para a precipitação do Aspersor: o tempo por posição resulta "
    "zero. Selecione outro Aspersor.",
    "La lámina de irrigación es demasiado pequeña para la precipitación del Aspersor: el tiempo por posición "
    "resulta cero. Seleccione otro Aspersor."};
constexpr Texto microPorLinha{
    "A Distância entre Micro-Aspersores é maior que a largura do terreno: nenhum Micro-Aspersor cabe na "
    "linha.",
    "La Distancia entre Microaspersores es mayor que la anchura de la área: ningún Microaspersor cabe en la "
    "línea."};
constexpr Texto volumeMicro{
    "A lâmina diária do Micro-Aspersor resulta zero: o Fator de Resistência Cultural deve ser maior que "
    "zero.",
    "La lámina diaria del Microaspersor resulta cero: el Factor de Resistencia Cultural debe ser mayor que "
    "cero."};
} // namespace mensagens

// The field stays empty when several figures share the blame, as with a sprinkler's flow,
// precipitation and spacings; the tab alone then guides the user.
Recusa recusa(const Texto& texto, Aba aba, std::string_view campo = {})
{
    return {.texto = texto, .titulo = tituloEntrada, .aba = aba, .campo = campo};
}

/// A count as the design keeps it: halves to the even number.
long long contagem(double value)
{
    return toInteger(value);
}

/// The whole part of a ratio that is never negative, held within the counts' range.
long long inteiro(double value)
{
    // The cap comes before the cast, since converting a double too large for long long is
    // undefined. A ratio of 12.9 gives 12.
    return static_cast<long long>(std::min(value, double(std::numeric_limits<int>::max())));
}

/// The area that one micro-sprinkler waters grows with the ratio of its spacing to its height.
double fatorAreaMicro(int razao)
{
    constexpr double fatores[]{1.0, 1.08, 1.13, 1.17, 1.2};
    // The table starts at ratio 1, so a ratio of 3 reads index 2 and gives 1.13. Past 5 the factor
    // stays at 1.23.
    return razao >= 1 && razao <= 5 ? fatores[razao - 1] : 1.23;
}

// Catalogue rows carry both languages and either may match, so the result does not depend on the
// interface language.
bool combina(const Bilingue& coluna, const Texto& texto)
{
    return texto.matches(coluna.pt) || texto.matches(coluna.es);
}

struct Lamina {
    double liquida;
    double bruta;
};

Result<Lamina, Recusa> laminas(const EntradasAspersao& entradas, const TabelasAgronomia& tabelas,
                               double eficiencia)
{
    // The water the soil holds is one whole number: the difference is rounded, not each value.
    const int umidade = toInteger(entradas.solo.capacidadeCampo - entradas.solo.pontoMurcha);
    // Because the difference is rounded first, 30.4 against 30.0 gives 0 and is refused although
    // the capacity is the larger.
    if (umidade <= 0)
        return recusa(mensagens::umidade, Aba::CulturaSolo, "CC");
    // Written as a negated comparison so that a NaN is refused along with zero and negatives.
    if (!(entradas.solo.evapotranspiracao > 0))
        return recusa(mensagens::evapotranspiracao, Aba::CulturaSolo, "Evapotranspiracao");
    if (!(eficiencia > 0))
        return recusa(mensagens::eficiencia, Aba::Sistema, "SistemaIR");
    // The factor is empty without a table, without a chosen crop or when the lookup finds none;
    // all three end in the same refusal below.
    const std::optional<double> fator =
        tabelas.agronomicas && entradas.cultura.escolhida
            ? tabelas.agronomicas->fatorGrupoCultura(entradas.cultura.escolhida->grupo,
                                                     entradas.solo.evapotranspiracao)
            : std::nullopt;
    if (!fator)
        return recusa(mensagens::grupoCultura, Aba::CulturaSolo, "Cultura");
    // With moisture 12, density 1.2, roots 40 and factor 0.5 the net depth is 12 * 1.2 * 40 * 0.5
    // / 10 = 28.8 mm.
    const double liquida =
        umidade * entradas.solo.densidadeAparente * entradas.cultura.profundidadeRaizes * *fator / 10;
    // The gross depth makes up for application losses: 28.8 mm at 75 % efficiency becomes 28.8 /
    // 0.75 = 38.4 mm.
    return Lamina{liquida, liquida / (eficiencia / 100)};
}

/// Positions along the main line, and laterals at once.
void contarLaterais(const EntradasAspersao& entradas, double espacamento, Agronomia& a)
{
    const double principal = entradas.area.comprimento;
    a.numeroTotalLinhas = std::max(1LL, contagem(principal / espacamento));
    // Where the last lateral stands when the first lies half a spacing from the start of the main line.
    const bool ultimaFora = contagem(espacamento * (a.numeroTotalLinhas - 1) + espacamento * 0.5) > principal;
    const Caracteristica caracteristica = entradas.caracteristica;
    if (caracteristicaFixa(caracteristica)) {
        // A fixed layout has a lateral at each position, so the typed number is ignored and both
        // counts move together from here on.
        a.lateraisSimultaneas = contagem(principal / espacamento);
        // On a 67.6 m main line with 27 m spacing the ratio 2.504 rounds to 3. The last lateral
        // would stand at 67.5 m, which rounds to 68 and passes the end, so 2 remain.
        if (ultimaFora) {
            --a.numeroTotalLinhas;
            --a.lateraisSimultaneas;
        }
        // On a 5 m line with 12 m spacing the steps above leave 0 positions and -1 laterals. This
        // must come before the doubling, which would otherwise multiply those values.
        if (a.lateraisSimultaneas < 1)
            a.lateraisSimultaneas = a.numeroTotalLinhas = 1;
        if (caracteristica == Caracteristica::Fixo) {
            a.lateraisSimultaneas *= 2;
            a.numeroTotalLinhas *= 2;
        }
        return;
    }
    // At least one lateral must work, because the days to irrigate are divided by this count.
    a.lateraisSimultaneas = std::max(1LL, static_cast<long long>(entradas.lateraisDigitadas));
    if (ultimaFora)
        a.numeroTotalLinhas = std::max(1LL, a.numeroTotalLinhas - 1);
    // Only the positions double here, not the laterals at once, so the same laterals need more
    // moves to cover the area.
    if (caracteristica == Caracteristica::SemiPortatil)
        a.numeroTotalLinhas *= 2;
    // The cap comes last so that it compares with the final number of positions, after any removal
    // or doubling.
    a.lateraisSimultaneas = std::min(a.lateraisSimultaneas, a.numeroTotalLinhas);
}

/// Sprinklers on a lateral, positions and laterals at once, and the flows: all that the sprinkler and the
/// layout give without the crop, the soil or the efficiency.
Result<Agronomia, Recusa> contarConvencional(const EntradasAspersao& entradas)
{
    // value() throws on an empty optional, so a sprinkler must have been chosen before this is
    // called.
    const Aspersor& aspersor = entradas.aspersor.value();
    if (!(aspersor.vazao > 0 && aspersor.precipitacao > 0 && aspersor.espacamentoA > 0 &&
          aspersor.espacamentoL > 0))
        return recusa(mensagens::aspersor, Aba::Emissores);
    const double vento = entradas.local.vento.fator;
    if (!(vento > 0))
        return recusa(mensagens::vento, Aba::Sistema, "Ventos");

    Agronomia a;
    // The wind factor scales the spacing along the lateral here and between laterals below: 18 m
    // with a factor of 0.8 becomes 14.4 m.
    const double espacamento = aspersor.espacamentoA * vento;
    const double lateral = entradas.area.largura;
    // A 100 m width at 14.4 m gives 6.94 - 1, rounded to 6 sprinklers. With laterals on both sides
    // each has 50 m, so 3.47 - 1 rounds to 2. A short lateral still gets one.
    a.emissoresPorLateral =
        std::max(1LL, contagem(lateraisNosDoisLados(entradas.caracteristica) ? lateral * 0.5 / espacamento - 1
                                                                             : lateral / espacamento - 1));
    contarLaterais(entradas, aspersor.espacamentoL * vento, a);
    a.vazaoLateral = aspersor.vazao * a.emissoresPorLateral;
    // Only the laterals that work at once draw water, so the total number of positions does not
    // enter the design flow.
    a.vazaoSistema = a.lateraisSimultaneas * a.vazaoLateral;
    return a;
}

Result<Agronomia, Recusa> convencional(const EntradasAspersao& entradas, const TabelasAgronomia& tabelas)
{
    // Returns early with either the refusal or the bare counts, whose depths and times keep their
    // zero defaults.
    auto contada = contarConvencional(entradas);
    if (!contada || !entradas.comAgronomia())
        return contada;
    // A reference into the result, so the fields filled below are part of what is returned at the
    // end.
    Agronomia& a = *contada;
    // The net depth is in proportion to the root depth: without it no sprinkler would do.
    if (!(entradas.cultura.profundidadeRaizes > 0))
        return recusa(raizesZero(entradas.cultura), Aba::CulturaSolo, "PSR");
    const auto lamina = laminas(entradas, tabelas, eficienciaSistema(tabelas.sistemas, entradas.sistema));
    if (!lamina)
        return lamina.error();
    a.laminaLiquida = lamina->liquida;
    a.laminaBruta = lamina->bruta;
    // Interval and time per position both take the net depth.
    a.turnoRega = roundTo(a.laminaLiquida / entradas.solo.evapotranspiracao, 1);
    // Rounding can bring a short time down to zero: 0.4 mm at 10 mm/h is 0.04 h, which becomes
    // 0.0. The next check stops it before it divides the hours of the day.
    a.horasPorPosicao = roundTo(a.laminaLiquida / entradas.aspersor->precipitacao, 1);
    if (a.horasPorPosicao <= 0)
        return recusa(mensagens::tempoPosicao, Aba::Emissores);
    a.posicoesPorDia = entradas.horasPorDia / a.horasPorPosicao;
    // With 12 h a day and 2.4 h per position there are 5 positions a day; 20 positions with 2
    // laterals at once take 20 / (2 * 5) = 2 days.
    a.diasParaIrrigar = roundTo(a.numeroTotalLinhas / (a.lateraisSimultaneas * a.posicoesPorDia), 1);
    return contada;
}

/// Distribution lines, lines at once, micro-sprinklers on a line and at work, and the flows of one line and
/// of the system.
Agronomia contarMicro(const EntradasAspersao& entradas)
{
    const Caracteristica caracteristica = entradas.caracteristica;
    Agronomia a;
    const long long linhas = contagem(entradas.area.comprimento / entradas.distanciaEntreLinhas);
    a.numeroTotalLinhas = lateraisNosDoisLados(caracteristica) ? 2 * linhas : linhas;
    a.lateraisSimultaneas =
        caracteristicaFixa(caracteristica)
            ? a.numeroTotalLinhas
            : std::min(static_cast<long long>(entradas.lateraisDigitadas), a.numeroTotalLinhas);
    // The flow of one line is divided by this count, so it must not stay at zero.
    if (a.lateraisSimultaneas < 1)
        a.lateraisSimultaneas = a.numeroTotalLinhas = 1;

    const long long porLinha = inteiro(entradas.area.largura / entradas.distanciaMicroaspersores);
    // Integer division drops an odd one: 13 across the full width leave 6 on each side.
    a.emissoresPorLateral = lateraisNosDoisLados(caracteristica) ? porLinha / 2 : porLinha;
    a.emissoresOperando = a.lateraisSimultaneas * a.emissoresPorLateral;
    a.vazaoSistema = entradas.microaspersor.value().vazao / units::litrosHoraPorM3h * a.emissoresOperando;
    // Undoes the multiplication by the lines at once, which leaves the flow of a single line.
    a.vazaoLateral = a.vazaoSistema / a.lateraisSimultaneas;
    return a;
}

Result<Agronomia, Recusa> micro(const EntradasAspersao& entradas, const TabelasAgronomia& tabelas)
{
    const MicroAspersor& micro = entradas.microaspersor.value();
    if (!(micro.vazao > 0))
        return recusa(mensagens::micro, Aba::Emissores);
    Agronomia a = contarMicro(entradas);
    // Zero at work means the spacing exceeds the width or, with lines on both sides, that just one
    // fits across it and halving gives 0.
    if (a.emissoresOperando < 1)
        return recusa(mensagens::microPorLinha, Aba::Emissores, "Diam_Copa");

    if (entradas.comAgronomia()) {
        const double eficiencia = eficienciaSistema(tabelas.sistemas, entradas.sistema);
        if (!(eficiencia > 0))
            return recusa(mensagens::eficiencia, Aba::Sistema, "SistemaIR");
        const double distancia = entradas.distanciaMicroaspersores;
        // A circle with the spacing as its diameter, enlarged by the factor. At 4 m spacing and 2
        // m height the ratio is 2, so 16 * 0.785 * 1.08 = 13.56 m².
        const double area =
            distancia * distancia * (pi / 4) * fatorAreaMicro(contagem(distancia / entradas.alturaAspersor));
        // The daily volume is in proportion to the crop factor.
        if (!(entradas.cultura.fatorFRC > 0))
            return recusa(fatorCulturaZero(entradas.cultura), Aba::CulturaSolo, "FRC");
        // Millimetres over square metres are litres: crop factor 0.8, 5 mm/day and 13.56 m² at 90
        // % efficiency give about 60.3 l/day.
        a.volumeDiario =
            entradas.cultura.fatorFRC * entradas.solo.evapotranspiracao * area / (eficiencia / 100);
        a.horasPorPosicao = a.volumeDiario / micro.vazao;
        if (!(a.horasPorPosicao > 0))
            return recusa(mensagens::volumeMicro, Aba::CulturaSolo, "FRC");
        // Hours, positions and days keep their full precision on this path, unlike the
        // sprinkler's.
        a.posicoesPorDia = entradas.horasPorDia / a.horasPorPosicao;
        a.diasParaIrrigar = a.numeroTotalLinhas / (a.lateraisSimultaneas * a.posicoesPorDia);
    }
    return a;
}

} // namespace

Result<Agronomia, Recusa> contarEmissores(const EntradasAspersao& entradas)
{
    if (entradas.micro())
        return contarMicro(entradas);
    return contarConvencional(entradas);
}

void limitarLaterais(EntradasAspersao& entradas, const Agronomia& agronomia)
{
    // Lowers the typed number but never raises it: 10 typed with 6 positions becomes 6. A result
    // with no laterals counted leaves it alone, and the value fits an int because it is below one.
    if (!caracteristicaFixa(entradas.caracteristica) && agronomia.lateraisSimultaneas >= 1 &&
        agronomia.lateraisSimultaneas < entradas.lateraisDigitadas)
        entradas.lateraisDigitadas = static_cast<int>(agronomia.lateraisSimultaneas);
}

double eficienciaSistema(std::span<const SistemaAspersao> sistemas, Sistema sistema)
{
    const bool micro = sistema == Sistema::Microaspersao;
    const Texto& tipo =
        entryOf(tiposEmissor, micro ? TipoEmissor::Microaspersor : TipoEmissor::Aspersor).name;
    const Texto& caracteristica = entryOf(caracteristicas, Caracteristica::SemiPortatil).name;
    double eficiencia = 0;
    // The loop runs on after a match so that a later row replaces an earlier one. No match leaves
    // 0, which the callers refuse.
    for (const SistemaAspersao& linha : sistemas)
        if (combina(linha.tipo, tipo) && (micro || combina(linha.caracteristicas, caracteristica)))
            eficiencia = linha.eficiencia;
    return eficiencia;
}

bool excedeTurnoRega(const Agronomia& agronomia)
{
    // Equal days still fit the interval. When the depths were skipped both sides are 0 and the
    // answer is false.
    return agronomia.diasParaIrrigar > agronomia.turnoRega;
}

Result<Agronomia, Recusa> calcularAgronomia(const EntradasAspersao& entradas, const TabelasAgronomia& tabelas)
{
    // Must run first, since the paths below unwrap the chosen emitter and divide by spacings.
    if (auto falta = verificarEntradas(entradas, Verificacao::Calculo))
        return *falta;
    return entradas.micro() ? micro(entradas, tabelas) : convencional(entradas, tabelas);
}

} // namespace zirn::irrigation
