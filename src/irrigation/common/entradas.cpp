/*
 * Fills, limits and reads the input figures of an irrigation design: site, crop, soil and lines of
 * its file. Choosing a crop or a soil copies the catalogue row, sets the figures from it and ends
 * in `limitar`, which holds them to the row's ranges as the fields would show them. The readers of
 * crop and soil lines keep the figure unlimited and run `limitar` only on a copy, to word a
 * notice. The crop or soil, and the depth unit, must therefore be set before their figures are
 * read.
 */
#include "irrigation/common/entradas.h"

#include "base/numbers.h"
#include "base/rounding.h"

#include <algorithm>
#include <cmath>

namespace zirn::irrigation {

namespace {

/// Not `std::clamp`: the crop editor lets limits be stored the wrong way round.
double dentro(double value, double min, double max)
{
    // The maximum is applied last, so it wins when the limits are reversed: value 5 with min 8 and
    // max 3 becomes 8, then 3. `std::clamp` has undefined behaviour there.
    return std::min(std::max(value, min), max);
}

double dentro(double value, const Faixa& faixa)
{
    return dentro(value, faixa.min, faixa.max);
}

/// A figure as its field shows it: in the field's unit, to the decimals that the field keeps. A figure that
/// the program puts in a field (a crop's limit) is so taken, as a figure typed is, so that the field, the
/// file and a figure read back from it say the same.
double comoMostrado(double valor, double fator = 1)
{
    return inBaseUnit(roundTo(valor * fator, casasCampoDesenho), fator);
}

/// The same for a figure brought into a range: where the nearest figure that the field shows lies outside
/// the range, the next one inside it. Inches put 80 cm at 31,49607 pol (80,0000178 cm), not at 31,49606
/// (79,9999924 cm), which a file that keeps the depth in centimetres would bring back below the least.
double comoMostradoDentro(double valor, double min, double max, double fator)
{
    const double passo = std::pow(10.0, -casasCampoDesenho);
    double mostrado = roundTo(dentro(valor, min, max) * fator, casasCampoDesenho);
    // With reversed limits no figure lies inside, so no step is made. Otherwise one unit of the
    // last decimal moves back a figure that rounding pushed out.
    if (min <= max) {
        if (inBaseUnit(mostrado, fator) < min)
            mostrado = roundTo(mostrado + passo, casasCampoDesenho);
        else if (inBaseUnit(mostrado, fator) > max)
            mostrado = roundTo(mostrado - passo, casasCampoDesenho);
    }
    return inBaseUnit(mostrado, fator);
}

double dentroMostrado(double value, const Faixa& faixa)
{
    return comoMostrado(dentro(value, faixa));
}

Bilingue naPosicao(const std::vector<Bilingue>& lista, std::size_t posicao)
{
    // A position past the end takes the last name, and an empty list gives a blank one, so a short
    // table is never indexed out of bounds.
    return lista.empty() ? Bilingue{} : lista[std::min(posicao, lista.size() - 1)];
}

QString sortKey(const QString& text)
{
    // Decomposition splits an accented letter into letter and mark, and the marks are then
    // dropped, so "Médio" and "medio" share the key "medio".
    QString key = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    key.removeIf([](QChar c) { return c.isMark(); });
    return key;
}

} // namespace

void Local::aplicarDadosCidade(const Cidade& cidade)
{
    estado = cidade.estado;
    municipio = cidade.municipio;
    altitude = cidade.altitude;
    temperatura = cidade.maiorTemperatura;
}

void DadosCultura::selecionarCultura(const Cultura* cultura)
{
    // The generic crop leaves `escolhida` empty just as null does; `generica` is what tells the
    // two apart.
    generica = cultura && culturaGenerica.matches(cultura->nome.pt);
    escolhida = !cultura || generica ? std::nullopt : std::optional(*cultura);
    fatorFRC = escolhida ? escolhida->kc1 : 0;
    profundidadeRaizes = escolhida ? escolhida->profundidadeInicial : 0;
    // The catalogue's depths are in centimetres, and the unit is reset before `limitar`, which
    // rounds the depth in the current unit.
    unidadeProfundidade = UnidadeProfundidade::Centimetros;
    limitar();
}

void DadosCultura::aplicarEspacamentos(double fatorAltura)
{
    if (!escolhida)
        return;
    // 0,15 m shows as 0,49 ft, not 0,49215: the field shows the figure that the design takes.
    const auto mostrado = [fatorAltura](double metros) {
        // A spacing that the catalogue holds as zero or less is taken as 1 m.
        return inBaseUnit(roundTo((metros > 0 ? metros : 1) * fatorAltura, casasEspacamentoCultura),
                          fatorAltura);
    };
    espacamentoPlantas = mostrado(escolhida->espacamentoPlantas);
    espacamentoRuas = mostrado(escolhida->espacamentoRuas);
}

namespace {

constexpr Texto raizesNaFaixa{
    "A Profundidade do Sistema Radicular deve ser maior que zero: informe-a, na faixa da cultura, ou escolha "
    "outra cultura.",
    "La Profundidad del Sistema Radicular debe ser mayor que cero: infórmela, en el rango de la plantación, "
    "o "
    "elija otra plantación."};
constexpr Texto raizesDaCultura{
    "A cultura escolhida tem Profundidade do Sistema Radicular 0 no catálogo, e a profundidade não sai da "
    "faixa da cultura: escolha outra cultura, ou cadastre esta de novo, com uma profundidade maior que zero, "
    "pelo botão \"Novo\" ao lado da lista de culturas.",
    "La plantación elegida tiene Profundidad del Sistema Radicular 0 en el catálogo, y la profundidad no "
    "sale "
    "del rango de la plantación: elija otra plantación, o regístrela de nuevo, con una profundidad mayor que "
    "cero, con el botón \"Nuevo\" junto a la lista de plantaciones."};
constexpr Texto fatorNaFaixa{"O Fator de Resistência Cultural (Kc) deve ser maior que zero: informe-o, na "
                             "faixa da cultura, ou escolha "
                             "outra cultura.",
                             "El Factor de Resistencia Cultural (Kc) debe ser mayor que cero: infórmelo, en "
                             "el rango de la plantación, "
                             "o elija otra plantación."};
constexpr Texto fatorDaCultura{
    "A cultura escolhida tem Fator de Resistência Cultural (Kc) 0 no catálogo, e o fator não sai da faixa da "
    "cultura: escolha outra cultura, ou cadastre esta de novo, com um Kc maior que zero, pelo botão \"Novo\" "
    "ao lado da lista de culturas.",
    "La plantación elegida tiene Factor de Resistencia Cultural (Kc) 0 en el catálogo, y el factor no sale "
    "del rango de la plantación: elija otra plantación, o regístrela de nuevo, con un Kc mayor que cero, con "
    "el botón \"Nuevo\" junto a la lista de plantaciones."};

} // namespace

Texto raizesZero(const DadosCultura& cultura)
{
    // A positive upper limit means that a depth above zero can be typed, so the message asks for
    // one. When the chosen crop's upper limit is 0, `limitar` would bring a larger depth back to
    // 0, and the message sends the user to another crop.
    return cultura.escolhida && cultura.escolhida->profundidadeFinal > 0 ? raizesNaFaixa : raizesDaCultura;
}

Texto fatorCulturaZero(const DadosCultura& cultura)
{
    return cultura.escolhida && cultura.escolhida->kc2 > 0 ? fatorNaFaixa : fatorDaCultura;
}

void DadosCultura::limitar()
{
    // With no crop chosen, the limits are those of a default `Cultura`, so limiting still takes
    // place.
    const Cultura limites = escolhida.value_or(Cultura{});
    fatorFRC = comoMostrado(dentro(fatorFRC, limites.kc1, limites.kc2));
    const double fator = entryOf(unidadesProfundidade, unidadeProfundidade).factor;
    profundidadeRaizes =
        comoMostradoDentro(profundidadeRaizes, limites.profundidadeInicial, limites.profundidadeFinal, fator);
}

void DadosSolo::selecionarSolo(const Solo* solo)
{
    generico = solo && soloGenerico.matches(solo->nome.pt);
    escolhido = !solo || generico ? std::nullopt : std::optional(*solo);
    // Null and the generic soil both start from the typical figures of a default `Solo`.
    const Solo tipico = escolhido.value_or(Solo{});
    velocidadeInfiltracao = tipico.vib.tipico;
    densidadeAparente = tipico.da.tipico;
    capacidadeCampo = tipico.cc.tipico;
    pontoMurcha = tipico.pm.tipico;
    limitar();
}

void DadosSolo::limitar()
{
    const Solo limites = escolhido.value_or(Solo{});
    velocidadeInfiltracao = dentroMostrado(velocidadeInfiltracao, limites.vib);
    densidadeAparente = dentroMostrado(densidadeAparente, limites.da);
    capacidadeCampo = dentroMostrado(capacidadeCampo, limites.cc);
    pontoMurcha = dentroMostrado(pontoMurcha, limites.pm);
}

void DadosSolo::aplicarTexturaPadrao(const TabelasAgronomicas& tabelas, Idioma idioma)
{
    const auto& faixas = tabelas.faixasMolhadas;
    // Positions count from zero in the list sorted for the language, so one texture may stand at
    // different places in Portuguese and Spanish. Adding a name to the table can shift which one
    // becomes the default.
    textura = naPosicao(nomesDistintos(faixas, &FaixaMolhada::textura, idioma),
                        idioma == Idioma::Portugues ? 2 : 1);
    estratificacao = naPosicao(nomesDistintos(faixas, &FaixaMolhada::estratificacao, idioma), 2);
}

std::vector<Bilingue> nomesDistintos(const std::vector<FaixaMolhada>& faixas, Bilingue FaixaMolhada::*campo,
                                     Idioma idioma)
{
    std::vector<Bilingue> nomes;
    for (const FaixaMolhada& faixa : faixas)
        if (std::ranges::find(nomes, faixa.*campo) == nomes.end())
            nomes.push_back(faixa.*campo);
    std::ranges::stable_sort(nomes, antes, [idioma](const Bilingue& nome) { return nome(idioma); });
    return nomes;
}

bool antes(const QString& a, const QString& b)
{
    return sortKey(a) < sortKey(b);
}

Texto avisoAgua(Agua agua)
{
    switch (agua) {
    case Agua::Acida:
    case Agua::Alcalina:
        return {
            "Valores Aceitáveis: 5 a 7.\nCaracterísticas da Bomba: com Rotores em BR/FE e Selo Mecânico "
            "ESPECIAL.",
            "Valores Aceptables: 5 a 7.\nCaracterísticas de la Bomba: con Impulsores en Bronce o Hierro y "
            "Sello Mecánico ESPECIAL."};
    case Agua::SalinidadeAlta:
    case Agua::SalinidadeBaixa:
        return {"Características da Bomba:com Rotores em BR/FE e Selo Mecânico ESPECIAL.",
                "Características de la Bomba:con Impulsores en Bronce o Hierro y Sello Mecánico ESPECIAL."};
    case Agua::SalinidadeMedia:
    case Agua::SodioMedio:
        return {"Características  da  Bomba: NORMAL.", "Características  de la Bomba: NORMAL."};
    case Agua::SodioAlto:
    case Agua::SodioBaixo:
        return {"Consultar a FÁBRICA para adequação dos materiais do bombeador.",
                "Consultar la Planta para adecuación de los materiales de la bomba."};
    case Agua::Neutra:
        break;
    }
    return {"Valor Aceitável: 7\nCaracterísticas da Bomba: NORMAIS.",
            "Valor Aceptable: 7\nCaracterísticas de la Bomba: NORMALES."};
}

QString textoLimite(double valor)
{
    return formatTrimmed(valor, 2);
}

QString faixaNaTela(const QString& faixa)
{
    return QString(faixa).replace('.', ',');
}

QString textoFaixa(double min, double max)
{
    return normalizarNumeroDigitado(formatTrimmed(min, 2)) + " - " +
           normalizarNumeroDigitado(formatTrimmed(max, 2));
}

QString textoFaixaProfundidade(const Cultura& cultura, UnidadeProfundidade unidade)
{
    // The catalogue's own text serves only for centimetres. For another unit, or when that text is
    // empty, the range is built from the limits, multiplied by the unit's factor and given to four
    // decimals.
    if (unidade == UnidadeProfundidade::Centimetros && !cultura.faixaProfundidade.isEmpty())
        return cultura.faixaProfundidade;
    const double fator = entryOf(unidadesProfundidade, unidade).factor;
    return formatTrimmed(cultura.profundidadeInicial * fator, 4) + " - " +
           formatTrimmed(cultura.profundidadeFinal * fator, 4);
}

QString linhaHorasPorDia(double horas)
{
    // `lerHorasPorDia` takes a line of just 0 as blank and fills in `horasEmBranco`; written as
    // 0.0, zero hours is not mistaken for that.
    return horas == 0 ? QString("0.0") : formatInFull(horas);
}

FormaCampo formaCampo(double vezes)
{
    // The last figure is ten to the number of whole digits, times `vezes`: four digits and a
    // `vezes` of 3 would make it 30000.
    return {digitosInteirosCampo, FormaCampo::casasTodas, std::pow(10.0, digitosInteirosCampo) * vezes};
}

double lerComprimento(LineReader& linhas, double fatorAltura)
{
    const FormaCampo forma = formaCampo(vezesAMenor(unidadesAltura, fatorAltura));
    const double lido = linhas.number(0, maiorNumeroArquivo, forma);
    // A figure converted from a metre figure of the field's decimals comes back whole; any other is taken
    // as its field takes it typed, to its decimals, so that what the field shows is what the design uses.
    const double convertido = roundTo(inBaseUnit(lido, fatorAltura), casasCampoDesenho) * fatorAltura;
    // The tolerance is relative for figures above 1 and a flat 1e-12 below that. With a factor of
    // 3.281, a line of 0.403563 gives 0.123 m, which converts to 0.403563 again, so it is kept
    // whole instead of being rounded to 0.40356.
    const bool conversao = std::abs(convertido - lido) <= 1e-12 * std::max(1.0, std::abs(lido));
    const double mostrado = conversao ? lido : roundTo(lido, casasCampoDesenho);
    return inBaseUnit(mostrado == lido ? lido : linhas.took(mostrado), fatorAltura);
}

void dizerSeTrocada(std::vector<Error>& avisos, const LineReader& linhas, bool trocada, double agora,
                    const Texto& porque)
{
    if (trocada)
        avisos.push_back(linhas.errorAtLine(porque, agora));
}

double lerHorasPorDia(LineReader& linhas, std::vector<Error>* avisos)
{
    QString linha = linhas.text().trimmed();
    if (linha.isEmpty() || linha == "0") {
        // The replacement goes through the same parse and limit as a figure given by the line.
        linha = horasEmBranco;
        if (avisos)
            dizerSeTrocada(*avisos, linhas, true, parseNumber(horasEmBranco));
    }
    // Its keys take no minus.
    const std::optional<double> horas = figuraDaLinha(linha, {digitosInteirosCampo, casasHoras});
    // A line that does not parse, or is too large, is rejected; the 0 returned then is not a
    // reading.
    if (!horas || *horas > maiorNumeroArquivo) {
        linhas.reject();
        return 0;
    }
    return linhas.took(*horas);
}

double lerInteiro(LineReader& linhas, std::vector<Error>* avisos, FormaCampo forma)
{
    const double lido = linhas.number(0, maiorNumeroArquivo, forma);
    // The notice gives the rounded figure, and a line that was already whole gives none.
    const double inteiro = roundEven(lido);
    if (avisos)
        dizerSeTrocada(*avisos, linhas, inteiro != lido, inteiro);
    return inteiro;
}

void lerFiguraCultura(LineReader& linhas, DadosCultura& cultura, double DadosCultura::*figura,
                      std::vector<Error>* avisos, FormaCampo forma)
{
    const double lida = linhas.number(0, maiorNumeroArquivo, forma);
    // A depth line is in the crop's current unit, so `cultura.unidadeProfundidade` must be set
    // before this call; the design holds centimetres. The other figure needs no conversion.
    cultura.*figura =
        figura == &DadosCultura::profundidadeRaizes
            ? inBaseUnit(lida, entryOf(unidadesProfundidade, cultura.unidadeProfundidade).factor)
            : lida;
    // The limits are tried on a copy: `cultura` keeps the line's figure until `conferirLidos`
    // limits it. For a crop with Kc from 0.5 to 1.2, a line of 1.5 stays 1.5 here, while the
    // notice says 1.2.
    DadosCultura limitada = cultura;
    limitada.limitar();
    // The figure held, in the line's unit, as `limitar` leaves the field showing it.
    const double agora =
        figura == &DadosCultura::profundidadeRaizes
            ? limitada.*figura * entryOf(unidadesProfundidade, cultura.unidadeProfundidade).factor
            : limitada.*figura;
    // Without a chosen crop nothing is told, even when the default limits would change the figure.
    if (avisos)
        dizerSeTrocada(*avisos, linhas, cultura.escolhida && limitada.*figura != cultura.*figura,
                       roundTo(agora, casasCampoDesenho), figuraForaDaFaixa);
}

void lerFiguraSolo(LineReader& linhas, DadosSolo& solo, double DadosSolo::*figura, std::vector<Error>* avisos)
{
    const bool inteira = figura == &DadosSolo::capacidadeCampo || figura == &DadosSolo::pontoMurcha;
    // The count taken before reading shows later whether `lerInteiro` has added a notice: a field
    // capacity of 30.5 is told once, as rounded, even if the result is also out of range.
    const std::size_t antes = avisos ? avisos->size() : 0;
    solo.*figura =
        inteira ? lerInteiro(linhas, avisos) : linhas.number(0, maiorNumeroArquivo, formaSemUnidade);
    // As with the crop, the limits are tried on a copy, and `solo` keeps the figure read.
    DadosSolo limitado = solo;
    limitado.limitar();
    // A fraction already told is the line's one notice.
    if (avisos && avisos->size() == antes)
        dizerSeTrocada(*avisos, linhas, solo.escolhido && limitado.*figura != solo.*figura, limitado.*figura,
                       figuraForaDaFaixa);
}

} // namespace zirn::irrigation
