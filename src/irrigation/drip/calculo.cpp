/*
 * Works out a drip irrigation design step by step, from soil, crop, field and emitter to sector
 * choice, pipes and pump selection. calcular() builds one Execucao per run. Its steps are chained
 * with &&, each reading what earlier ones left in the result, and the first that cannot go on
 * records a stop and ends the chain, so the caller still gets the figures reached so far. What
 * outlasts a run is the caller's Estado: the accepted wetted area and the last sector choice. The
 * caller's Perguntas answers two questions midway, on the wetted area and on the sectors. A
 * Memoria, when given, receives the printed calculation of a full run.
 */
#include "irrigation/drip/calculo.h"

#include "base/numbers.h"
#include "base/rounding.h"
#include "hydraulics/npsh.h"
#include "hydraulics/perda_carga.h"
#include "irrigation/drip/hidraulica.h"
#include "irrigation/drip/texts.h"

#include <cmath>

namespace zirn::irrigation::gotejo {

namespace {

using Motivo = Parada::Motivo;

constexpr double coberturaReferencia = 0.85; // ground cover at which the crop transpires in full
constexpr double pi = 3.1416;                // as in the printed method
constexpr double raizesRasas = 75;           // cm: up to it the 0.75 m class of the strip table
// The lateral's loss may pass the permitted pressure variation by 5 %: with 2.00 m permitted, a
// loss of up to 2.10 m is accepted.
constexpr double folgaVariacaoLateral = 1.05;

// An infinite or undefined quotient gives 0, since converting such a value to an integer has no
// defined result. The counts tested for being below 1 then end in a refusal.
long long inteiro(double value)
{
    return std::isfinite(value) ? static_cast<long long>(roundEven(value)) : 0;
}

/// Up to a whole metre.
double acima(double value)
{
    // A value that is already whole stays as it is: 100 stays 100, while 141.42 becomes 142.
    const double inteira = std::floor(value);
    return inteira < value ? inteira + 1 : value;
}

/// The field split into `numero` sectors of its own proportions.
Setores dimensoes(const Area& area, long long numero)
{
    // The width is taken from the length already rounded up, so the rounded sector covers at least
    // its share of the field. A field 100 m wide and 200 m long in 2 sectors has 10000 m² each:
    // the length is √20000 = 141.42, so 142, and the width 10000 / 142 = 70.4, so 71.
    const double setor = area.largura * area.comprimento / static_cast<double>(numero);
    const double comprimento = acima(std::sqrt(setor * area.comprimento / area.largura));
    return {numero, comprimento, acima(setor / comprimento)};
}

/// One requirement of the input check, in the order in which it is told.
struct Requisito {
    // A plain function pointer, so the lambdas in the table cannot capture anything: they see the
    // inputs alone.
    bool (*atendido)(const Entradas&);
    Texto frase;
    Aba aba;
    // Empty for the requirements on the emitter's own figures, which point to the tab without
    // naming a field.
    std::string_view campo;
};

// A NaN compares false and so counts as missing, like a zero or a negative figure.
bool positivo(double value)
{
    return value > 0;
}

// The order is part of the logic, not just of the telling. The rows that dereference e.emissor()
// are valid only because the row testing has_value() stands before them and the check stops at the
// first requirement not met. In the same way the missing diameter, flow and pressure get their own
// phrases before completo() gives the general one, and the hours are tested for being given before
// being tested against the day.
constexpr Requisito requisitos[]{
    {[](const Entradas& e) { return e.cultura.escolhida.has_value(); }, texts::faltaCultura, Aba::CulturaSolo,
     "Cultura"},
    {[](const Entradas& e) { return positivo(e.cultura.espacamentoPlantas); }, texts::faltaEspacamentoPlantas,
     Aba::CulturaSolo, "Esp_Plantas"},
    {[](const Entradas& e) { return positivo(e.cultura.espacamentoRuas); }, texts::faltaEspacamentoRuas,
     Aba::CulturaSolo, "Esp_Ruas"},
    {[](const Entradas& e) { return positivo(e.cultura.diametroSombra); }, texts::faltaDiametroSombra,
     Aba::CulturaSolo, "DiamSombra"},
    {[](const Entradas& e) { return e.solo.escolhido.has_value(); }, texts::faltaSolo, Aba::CulturaSolo,
     "Solo"},
    {[](const Entradas& e) { return positivo(e.area.largura); }, texts::faltaLargura, Aba::Area, "V_Largura"},
    {[](const Entradas& e) { return positivo(e.area.comprimento); }, texts::faltaComprimento, Aba::Area,
     "V_Comprimento"},
    {[](const Entradas& e) { return positivo(e.area.comprimentoAdutora); }, texts::faltaDistanciaArea,
     Aba::Area, "V_Distancia_Bomba_Area"},
    {[](const Entradas& e) { return positivo(e.area.comprimentoSuccao); }, texts::faltaDistanciaCaptacao,
     Aba::Area, "V_Distancia_Bomba_Captacao"},
    {[](const Entradas& e) { return e.emissor().has_value(); }, texts::faltaEmissor, Aba::Emissores, {}},
    // A catalogue row may hold a 0 that its editor once took: the row is chosen, the figure is missing.
    {[](const Entradas& e) { return positivo(e.emissor()->diametroInterno); },
     faltaDiametroInterno,
     Aba::Emissores,
     {}},
    {[](const Entradas& e) { return positivo(e.emissor()->vazao); }, faltaVazaoGotejo, Aba::Emissores, {}},
    {[](const Entradas& e) { return positivo(e.emissor()->pressao); },
     faltaPressaoGotejo,
     Aba::Emissores,
     {}},
    {[](const Entradas& e) { return e.emissor()->completo(); }, texts::faltaEmissor, Aba::Emissores, {}},
    {[](const Entradas& e) { return horasInformadas(e.horasPorDia); }, texts::faltaHoras, Aba::Emissores,
     "Aspersor_HorasDias"},
    {[](const Entradas& e) { return horasCabemNoDia(e.horasPorDia); }, horasAlemDoDia, Aba::Emissores,
     "Aspersor_HorasDias"},
};

/// One run of the design.
class Execucao {
public:
    Execucao(const Entradas& entradas, const Tabelas& tabelas, const Perguntas& perguntas, Estado& estado,
             Memoria* memoria)
        : e(entradas), t(tabelas), p(perguntas), estado(estado), m(memoria)
    {
    }

    // Meant to be called once per object: it moves the result out at the end and may clear the
    // memoria pointer.
    Resultado executar(Ate ate);

private:
    // Returns false so that a step can record its stop and end the && chain of executar() in one
    // statement.
    bool parar(Motivo motivo, Recusa recusa)
    {
        r.parada = Parada{motivo, recusa};
        return false;
    }
    // A refusal raised by the calculation itself. It sets no title, unlike those that
    // conferirEntradas() records.
    bool recusar(const Texto& texto, Aba aba, std::string_view campo)
    {
        return parar(Motivo::Entrada, {.texto = texto, .aba = aba, .campo = campo});
    }

    // The steps from here to tubulacao() return true to go on, and false only once a stop is
    // recorded in r.parada. bombas() is the last one, so it has nothing to report back and records
    // its own stop.
    bool conferirEntradas();
    bool agronomia();
    bool areaMolhada();
    bool setores();
    bool tubulacao();
    void bombas();

    /// The hydraulics of the lateral decide whether a count of sectors can be irrigated.
    bool viavel(const Setores& setores) const;
    // Used both for trying candidates and for the sectors finally chosen, so the pipes that made a
    // candidate viable are the ones the design ends with.
    Tubulacao tubulacaoPara(const Linhas& linhas) const;

    const Entradas& e;
    const Tabelas& t;
    const Perguntas& p;
    // Belongs to the caller and is written during the run, so that the next run need not ask again
    // and can preselect the last choice.
    Estado& estado;
    // Null when nothing is to be written, so each block of output tests it first.
    Memoria* m;
    Resultado r;
    // A copy of the chosen emitter, filled by conferirEntradas(). The later steps and
    // tubulacaoPara() read it, so none of them may run before that check has passed.
    EmissorGotejo emissor;
};

Resultado Execucao::executar(Ate ate)
{
    // A run that stops short of the pumps writes nothing, even when the caller passed a memoria.
    const bool memoria = m && ate == Ate::Bombas;
    if (!memoria)
        m = nullptr;
    if (m) {
        m->blank().line("CÁLCULO DE UM PROJETO DE IRRIGAÇÃO - GOTEJAMENTO UTILIZANDO MOTOBOMBAS VARNHOLT");
        m->rule(80).rule(80).blank();
    }
    // A run that stops before the pipes leaves those that the window shows without a run.
    const std::optional<EmissorGotejo> escolhido = e.emissor();
    // Pipes set by hand take precedence; otherwise they are picked for a flow of 0. The emitter is
    // read from the inputs here, and may be absent, because the member copy is not filled yet.
    r.tubulacao = e.tubulacaoManual ? *e.tubulacaoManual
                                    : tubulacaoPorVazao(0, escolhido ? escolhido->diametroNominal : 0);
    // The short circuit keeps the order and the stops: a step runs only if all before it returned
    // true.
    if (conferirEntradas() && agronomia() && setores() && tubulacao() && ate == Ate::Bombas)
        bombas();
    // The result is a member, not a local variable, so without the move it would be copied.
    return std::move(r);
}

bool Execucao::conferirEntradas()
{
    for (const Requisito& requisito : requisitos) {
        if (requisito.atendido(e))
            continue;
        return parar(Motivo::Entrada, {.texto = requisito.frase,
                                       .titulo = texts::tituloEntrada,
                                       .aba = requisito.aba,
                                       .campo = requisito.campo});
    }
    // Valid only after the loop, which has established that an emitter is chosen.
    emissor = *e.emissor();
    return true;
}

bool Execucao::agronomia()
{
    Agronomia& a = r.agronomia;
    const DadosSolo& solo = e.solo;
    const DadosCultura& cultura = e.cultura;
    const double sp = cultura.espacamentoPlantas;
    const double sr = cultura.espacamentoRuas;
    const double se = emissor.espacamento;

    // The greatest depth is in proportion to the root depth, and the crop's evapotranspiration to its factor.
    if (!(cultura.profundidadeRaizes > 0))
        return recusar(raizesZero(cultura), Aba::CulturaSolo, "PSR");
    // Written as a negation so that a NaN is refused too, which a test for <= 0 would let through.
    if (!(cultura.fatorFRC > 0))
        return recusar(fatorCulturaZero(cultura), Aba::CulturaSolo, "FRC");
    // The two moisture figures are rounded to whole numbers before the subtraction, not after.
    // With 32.4 and 17.6 the difference is 32 - 18 = 14, and a density of 1.2 gives 14 / 10 × 1.2
    // = 1.68 mm per cm of soil.
    a.aguaDisponivel =
        (std::round(solo.capacidadeCampo) - std::round(solo.pontoMurcha)) / 10 * solo.densidadeAparente;
    if (m)
        m->blank().value(" 1. CAPACIDADE DE ÁGUA DISPONIVEL ( mm/cm ) = ", a.aguaDisponivel, 3).blank();

    // Roots of exactly 75 cm still fall in the shallow class. The table is searched by exact
    // equality of doubles, which works because 0.75 and 1.5 both have an exact binary form; a
    // class such as 0.8 would be open to rounding differences.
    const double classe = cultura.profundidadeRaizes <= raizesRasas ? 0.75 : 1.5;
    const auto faixa = std::ranges::find_if(t.agronomia.faixasMolhadas, [&](const FaixaMolhada& f) {
        return f.profundidade == classe && f.estratificacao == solo.estratificacao &&
               f.textura == solo.textura;
    });
    if (faixa == t.agronomia.faixasMolhadas.end())
        return recusar(texts::semFaixaMolhada, Aba::CulturaSolo, "Textura");
    a.espacamentoOtimo = faixa->espacamentoOtimo;
    a.larguraFaixa = faixa->largura;
    a.areaMolhadaEmissor = a.larguraFaixa * a.espacamentoOtimo;
    if (m) {
        m->blank().value("    PROFUNDIDADE DAS RAIZES (cm) = ", cultura.profundidadeRaizes, 2);
        m->value("    ESPAÇAMENTO ÓTIMO - Se´ (m) = ", a.espacamentoOtimo, 2);
        m->value("    LARGURA FAIXA MOLHADA - w (m) = ", a.larguraFaixa, 2).blank();
        m->value(" 2. ÁREA TRANSVERSAL MÉDIA MOLHADA (m2) = ", a.areaMolhadaEmissor, 3).blank();
    }

    // The product is rounded once, after the number of lines has been applied. Plants 0.50 m apart
    // with emitters every 0.30 m give 1.67, so 2 emitters with one line, but 3.33, so 3 and not 4,
    // with two lines. The counts for one and for two lines are both kept because the wetted area
    // question shows both cases.
    a.emissoresPorPlanta = inteiro(sp / se * e.linhasPorFileira);
    a.emissoresPorPlanta1 = inteiro(sp / se);
    a.emissoresPorPlanta2 = inteiro(2 * sp / se);
    if (m) {
        m->blank().value(" 3.1. NÚMERO DE EMISSORES POR PLANTA (Nep) - 1 linha  = ",
                         static_cast<double>(a.emissoresPorPlanta1), 0);
        m->blank().value(" 3.2. NÚMERO DE EMISSORES POR PLANTA (Nep) - 2 linhas = ",
                         static_cast<double>(a.emissoresPorPlanta2), 0);
        m->blank(2).value(
            " 3.3. NÚMERO DE EMISSORES POR PLANTA (Nep) = ", static_cast<double>(a.emissoresPorPlanta), 0);
        m->blank();
    }
    if (a.emissoresPorPlanta < 1)
        return recusar(texts::semEmissorPorPlanta, Aba::CulturaSolo, "Esp_Plantas");

    // Emitters closer than the optimal spacing count with their real spacing; wider ones count
    // with the optimal one, so that the dry gap between them is not taken as wetted.
    const double s = se < a.espacamentoOtimo ? se : a.espacamentoOtimo;
    // With 2 emitters, s = 0.30 m, a strip of 0.40 m and plants at 0.50 × 1.50 m: 100 × 2 × 0.30 ×
    // 0.40 / 0.75 = 32 %.
    a.porcentagemMolhada1 =
        roundTo(100 * static_cast<double>(a.emissoresPorPlanta1) * s * a.larguraFaixa / (sp * sr), 2);
    // Two lines wet a strip wider by the optimal spacing, and the divisor is doubled because the
    // count covers both lines. With 3 emitters, an optimal spacing of 0.40 m and the other figures
    // as above: 100 × 3 × 0.30 × 0.80 / 1.5 = 48 %.
    a.porcentagemMolhada2 = roundTo(100 * static_cast<double>(a.emissoresPorPlanta2) * s *
                                        (a.larguraFaixa + a.espacamentoOtimo) / (2 * sp * sr),
                                    2);
    if (m) {
        m->blank()
            .value(" 4.1. PORCENTAGEM DE ÁREA MOLHADA (Pw) - 1 Linha   = ", a.porcentagemMolhada1, 2)
            .blank();
        m->value(" 4.2. PORCENTAGEM DE ÁREA MOLHADA (Pw) - 2 Linhas  = ", a.porcentagemMolhada2, 2).blank();
    }
    // Sets a.porcentagemMolhada for the number of lines in use, which the greatest depth below is
    // multiplied by, so it has to come first.
    if (!areaMolhada())
        return false;

    a.evapotranspiracaoCultura = cultura.fatorFRC * solo.evapotranspiracao;
    const auto fator = t.agronomia.fatorGrupoCultura(cultura.escolhida->grupo, a.evapotranspiracaoCultura);
    if (!fator)
        return recusar(texts::semFatorGrupo, Aba::CulturaSolo, "Evapotranspiracao");
    a.fatorDisponibilidade = *fator;
    // Water per cm, times the usable fraction, the root depth in cm and the wetted share: 1.68 ×
    // 0.5 × 60 × 32 / 100 = 16.13 mm.
    a.laminaMaxima =
        a.aguaDisponivel * a.fatorDisponibilidade * cultura.profundidadeRaizes * a.porcentagemMolhada / 100;
    if (m) {
        m->blank().value(" 5.1. EVAPOTRANSPIRAÇÃO - ETo (mm/dia) = ", solo.evapotranspiracao, 2).blank();
        m->value(" 5.2. EVAPOTRANSPIRAÇÃO - ETp (mm/dia) = ", a.evapotranspiracaoCultura, 2).blank();
        m->value(" 5.3. FATOR RESISTENCIA CULTURAL - Kc = ", cultura.fatorFRC, 2).blank();
        m->value(" 5.4. FATOR DE DISPONIBILIDADE DE ÁGUA NO SOLO - fu = ", a.fatorDisponibilidade, 3).blank();
        m->value(" 5.5. PORCENTAGEM DE AREA MOLHADA - Pw (%)  = ", a.porcentagemMolhada, 2).blank();
        m->value(" 5.6. LAMINA MAXIMA DE IRRIGAÇÃO - Limax (mm)  = ", a.laminaMaxima, 2).blank();
    }

    // The shade is taken as a circle and divided by the plant's rectangle. The ratio has no upper
    // limit here: shades that overlap give more than 1, which sombraAlemDaPlanta() tests. A
    // diameter of 0.80 m over 0.75 m² gives 0.503 / 0.75 = 0.67, and a reduction factor of 0.67 /
    // 0.85 = 0.79.
    a.areaSombreada = pi * (cultura.diametroSombra / 2) * (cultura.diametroSombra / 2);
    a.areaPlanta = sr * sp;
    a.coberturaSombra = a.areaSombreada / a.areaPlanta;
    a.fatorReducao = a.coberturaSombra / coberturaReferencia;
    if (m) {
        m->blank().value(" 6.1. DIÂMETRO DA SOMBRA (m) = ", cultura.diametroSombra, 2).blank();
        m->value(" 6.2. ÁREA SOMBREADA (m2) = ", a.areaSombreada, 2).blank();
        m->value(" 6.3. ESPAÇAMENTO ENTRE PLANTAS (m) = ", sp, 2).blank();
        m->value(" 6.4. ESPAÇAMENTO ENTRE RUAS (m) = ", sr, 2).blank();
        m->value(" 6.5. ÁREA DA PLANTA (m2)  = ", a.areaPlanta, 2).blank();
        m->value(" 6.6. VALOR DE CS  = ", a.coberturaSombra, 3).blank();
        m->value(" 6.7. FATOR DE REDUÇÃO  = ", a.fatorReducao, 2).blank();
    }

    a.evapotranspiracaoGotejo = a.fatorReducao * a.evapotranspiracaoCultura;
    if (m) {
        m->blank().value(" 7.1. EVAPOTRANSPIRAÇÃO - ETp (mm/dia) = ", a.evapotranspiracaoCultura, 2).blank();
        m->value(" 7.2. FATOR DE REDUÇÃO  = ", a.fatorReducao, 2).blank();
        m->value(" 7.3. EVAPOTRANSPIRAÇÃO - ETg (mm/dia) = ", a.evapotranspiracaoGotejo, 2).blank();
    }
    // The next step divides by this figure, so a zero or undefined demand has to stop here.
    if (!(a.evapotranspiracaoGotejo > 0))
        return recusar(texts::semEvapotranspiracao, Aba::CulturaSolo, "Evapotranspiracao");

    a.tempoMaximo = a.laminaMaxima / a.evapotranspiracaoGotejo;
    // One day is taken off before rounding down. A greatest depth of 16.13 mm at 3.94 mm a day
    // lasts 4.09 days, which gives 3 days; anything under 2 days gives 0 or less, and then no
    // interval of whole days fits.
    a.frequenciaMaxima = static_cast<long long>(std::floor(a.tempoMaximo - 1));
    if (m) {
        m->blank().value(" 8.1. TEMPO MAXIMO DE IRRIGAÇÃO (dias) = ", a.tempoMaximo, 2).blank();
        m->value(" 8.2. FREQUENCIA MAXIMA IRRIGAÇÃO (dias) = ", static_cast<double>(a.frequenciaMaxima), 0)
            .blank();
    }

    a.laminaLiquida = e.intervalo * a.evapotranspiracaoGotejo;
    // When no whole day fits, changing the interval cannot help, so the stop points to another
    // input instead.
    const Recusa paraMudar = a.frequenciaMaxima < 1 ? campoSemDias(a, e.linhasPorFileira)
                                                    : Recusa{.aba = Aba::Emissores, .campo = "Intervalo"};
    // The depth is tested before the days, so that a long interval is told as too much water. With
    // 16.13 mm, 3.94 mm a day and 3 days at most, an interval of 5 needs 19.7 mm and stops as
    // Lamina, while 4 needs only 15.76 mm and stops as Intervalo.
    if (a.laminaLiquida > a.laminaMaxima)
        return parar(Motivo::Lamina, paraMudar);
    if (e.intervalo > a.frequenciaMaxima)
        return parar(Motivo::Intervalo, paraMudar);
    if (m) {
        m->blank().value(" 9.1. INTERVALO DE IRRIGAÇÃO FORNECIDO (dias) = ", e.intervalo, 0).blank();
        m->value(" 9.2. LÂMINA DE IRRIGAÇÃO (mm) = ", a.laminaLiquida, 3).blank();
        m->value(" 9.3. LÂMINA MÁXIMA DE IRRIGAÇÃO (mm) = ", a.laminaMaxima, 2).blank();
    }

    if (!(e.cultura.eficiencia > 0))
        return recusar(texts::semEficiencia, Aba::CulturaSolo, "Eficiencia");
    a.laminaBruta = a.laminaLiquida / (e.cultura.eficiencia / 100.0);
    // A millimetre over a square metre is a litre, so area times depth is the plant's volume in
    // litres, and the emitters' flow in l/h turns it into hours. At 0.75 m² and 13.13 mm, 2
    // emitters of 2 l/h take 9.85 / 4 = 2.46 h.
    a.tempoIrrigacao = sp * sr * a.laminaBruta / (static_cast<double>(a.emissoresPorPlanta) * emissor.vazao);
    if (m) {
        m->blank().value(" 10.1. EFICIÊNCIA DE APLICAÇÃO - EA (%) = ", e.cultura.eficiencia, 0).blank();
        m->value(" 10.2. LÂMINA BRUTA DE IRRIGAÇÃO (mm) = ", a.laminaBruta, 2).blank();
        m->blank().value(" 11.1. TEMPO DE IRRIGAÇÃO (horas) = ", a.tempoIrrigacao, 2).blank(2);
    }

    // The working hours of the whole interval divided by the time that one sector takes: 3 days of
    // 20 h at 2.46 h give 24.4, so 24. An odd result of 25 would come down to 24, while 1 stays 1.
    long long numero = inteiro(e.intervalo * e.horasPorDia / a.tempoIrrigacao);
    if (numero > 1 && numero % 2 != 0)
        --numero; // the sectors are watered in pairs
    a.setoresPropostos = numero;
    if (m)
        m->blank().value(" 12.1. NÚMERO DE SETORES = ", static_cast<double>(numero), 0).blank(2);
    if (numero < 1)
        return parar(Motivo::SemSetores, {.aba = Aba::Emissores});

    // These dimensions go only to the memoria. setores() starts from the proposed count and works
    // out the dimensions of each candidate itself.
    const Setores proposta = dimensoes(e.area, numero);
    if (m) {
        m->blank().value(" 13.1. COMPRIMENTO DOS SETORES (m) = ", proposta.comprimento, 1).blank();
        m->value(" 13.2. LARGURA DOS SETORES (m) = ", proposta.largura, 1).blank();
        m->line(" 13.3. DIMENSÕES DOS SETORES (m) = " + formatFixed(proposta.comprimento, 1) + " x " +
                formatFixed(proposta.largura, 1));
        m->blank();
    }
    return true;
}

// Picks the percentage for the lines in use and asks the user when it is low: under 30 % with one
// line or under 60 % with two. With 32 % and 48 %, one line passes without a question, while two
// lines ask.
bool Execucao::areaMolhada()
{
    Agronomia& a = r.agronomia;
    const bool umaLinha = e.linhasPorFileira == 1;
    a.porcentagemMolhada = umaLinha ? a.porcentagemMolhada1 : a.porcentagemMolhada2;
    // The percentage is set before this return, since the rest of the calculation needs it even
    // when the question is skipped.
    if (estado.areaMolhadaAceita)
        return true;

    const bool pouca1 = a.porcentagemMolhada1 < 30;
    const bool pouca2 = a.porcentagemMolhada2 < 60;
    if (umaLinha ? !pouca1 : !pouca2)
        return true;
    // The phrase describes both cases, not just the one in use. At this point the case in use is
    // known to be low, so the remaining doubt is whether the other is low as well.
    const Texto frase = pouca1 && pouca2 ? texts::molhamentoMenorMenor
                        : umaLinha       ? texts::molhamentoMenorMaior
                                         : texts::molhamentoMaiorMenor;
    const AvisoMolhamento aviso{frase, umaLinha ? texts::opcaoUmaLinha : texts::opcaoDuasLinhas,
                                a.porcentagemMolhada1, a.porcentagemMolhada2};
    switch (p.manterAreaMolhada(aviso)) {
    case RespostaMolhamento::Alterar:
        return parar(Motivo::AreaMolhada, {.aba = Aba::Emissores, .campo = "Num_Linhas"});
    case RespostaMolhamento::Manter:
        estado.areaMolhadaAceita = true;
        break;
    // Closing the question goes on like keeping the area, but the answer is not remembered, so the
    // next run asks again.
    case RespostaMolhamento::Fechar:
        break;
    }
    return true;
}

Tubulacao Execucao::tubulacaoPara(const Linhas& linhas) const
{
    return e.tubulacaoManual ? *e.tubulacaoManual
                             : tubulacaoPorVazao(de(linhas.vazao, Linha::Derivacao), emissor.diametroNominal);
}

bool Execucao::viavel(const Setores& setores) const
{
    const Linhas linhas = linhasDoSetor(e, emissor, setores);
    // Checked before the hydraulics, which are worked out only for a lateral with emitters and a
    // derivation line with outlets.
    if (linhas.emissoresLateral < 1 || linhas.saidasDerivacao < 1)
        return false;
    const Hidraulica h =
        hidraulicaDasLinhas(linhas, tubulacaoPara(linhas), emissor, t.catalogo.fatoresMultisaidas);
    // The sector's side that the tube's greatest length must cover depends on the orientation.
    // External drippers are exempt from that limit.
    const double governa = e.orientacao == Orientacao::Horizontal ? setores.comprimento : setores.largura;
    const bool comprimentoAtende =
        e.tipoEmissor == TipoEmissor::Externo || emissor.comprimentoMaximo >= governa;
    return folgaVariacaoLateral * h.variacaoPressao >= de(h.perda, Linha::Lateral) && comprimentoAtende;
}

bool Execucao::setores()
{
    // The list has room for 500 lines, which a watering of a fraction of a second per sector (a shade of a
    // centimetre, a depth of next to nothing) would pass by millions: the numbers tried stop there.
    constexpr std::size_t linhasDaLista = 500;
    const long long proposta = r.agronomia.setoresPropostos;
    // From the proposal down in steps of two, stopping at the first count that fails: a proposal
    // of 8 tries 8, 6, 4 and 2. The proposal is even or 1, so the loop never meets an odd number,
    // and with 1 it does not run.
    for (long long numero = proposta; numero >= 2 && r.candidatos.size() < linhasDaLista; numero -= 2) {
        const Setores candidato = dimensoes(e.area, numero);
        if (!viavel(candidato))
            break;
        r.candidatos.push_back(candidato);
    }
    // The undivided field is tried on its own, even when the loop stopped early, because 1 is
    // outside the steps of two.
    if (const Setores unico = dimensoes(e.area, 1); r.candidatos.size() < linhasDaLista && viavel(unico))
        r.candidatos.push_back(unico);
    if (r.candidatos.empty())
        return parar(Motivo::SemSetores, {.aba = Aba::Emissores});

    // The last choice is found again only if an equal entry is in the new list. Otherwise the
    // first one is preselected, which has the most sectors.
    const auto anterior = estado.setoresAnteriores
                              ? std::ranges::find(r.candidatos, *estado.setoresAnteriores)
                              : r.candidatos.end();
    const std::size_t preselecionada =
        anterior == r.candidatos.end() ? 0 : static_cast<std::size_t>(anterior - r.candidatos.begin());
    const std::size_t escolhida = p.escolherSetores(r.candidatos, preselecionada);
    // An index past the end falls back to the last candidate. The subtraction cannot wrap around,
    // since an empty list has already stopped the run.
    r.setores = r.candidatos.at(std::min(escolhida, r.candidatos.size() - 1));
    estado.setoresAnteriores = r.setores;
    if (m) {
        m->blank()
            .value(" 14.1. NÚMERO DE SETORES SELECIONADOS = ", static_cast<double>(r.setores->numero), 0)
            .blank();
        m->value(" 14.2. COMPRIMENTO DOS SETORES (m) = ", r.setores->comprimento, 1).blank();
        m->value(" 14.3. LARGURA DOS SETORES (m) = ", r.setores->largura, 1).blank();
    }
    return true;
}

bool Execucao::tubulacao()
{
    r.linhas = linhasDoSetor(e, emissor, *r.setores);
    const Linhas& l = r.linhas;
    if (m) {
        using enum Linha;
        m->blank()
            .value(" 15.1. COMPRIMENTO DE CADA LINHA LATERAL (m) = ", de(l.comprimento, Lateral), 1)
            .blank();
        m->value(" 15.2. COMPRIMENTO DA LINHA DE DERIVAÇÃO (m) = ", de(l.comprimento, Derivacao), 1).blank();
        m->value(" 15.3. NÚMERO DE EMISSORES POR LINHA LATERAL = ", static_cast<double>(l.emissoresLateral),
                 0)
            .blank();
        m->value(" 15.4. NÚMERO DE SAÍDAS NA LINHA DERIVAÇÃO = ", static_cast<double>(l.saidasDerivacao), 0)
            .blank();
        m->blank().value(" 16.1. VAZÃO LINHA LATERAL (l/h) = ", de(l.vazao, Lateral), 1).blank();
        m->value(" 16.2. VAZÃO LINHA DERIVAÇÃO (l/h) = ", de(l.vazao, Derivacao), 1).blank();
        m->value(" 16.3. VAZÃO LINHA PRINCIPAL (l/h) = ", de(l.vazao, Principal), 1).blank();
        m->value(" 16.4. VAZÃO LINHA ADUTORA (l/h) = ", de(l.vazao, Adutora), 1).blank();
        m->value(" 16.5. VAZÃO TUBULAÇAO DE SUCÇÃO (l/h) = ", de(l.vazao, Succao), 1).blank();
    }
    if (l.emissoresLateral < 1 || l.saidasDerivacao < 1)
        return recusar(texts::setorPequeno, Aba::Area, "V_Largura");

    // Replaces the provisional pipes that executar() set, and only the pipes of this design are
    // then verified one by one; the first that fails ends the run with its own message.
    r.tubulacao = tubulacaoPara(l);
    for (const Tubo& tubo : r.tubulacao.tubos)
        if (const Status valido = verificarTubo(tubo, 0); !valido)
            return recusar(valido.error().message, Aba::Tubulacao, {});
    return true;
}

void Execucao::bombas()
{
    Hidraulica& h = r.hidraulica;
    // This assignment replaces the whole structure, so it has to come before the total head and
    // the NPSH, which are added to it afterwards.
    h = hidraulicaDasLinhas(r.linhas, r.tubulacao, emissor, t.catalogo.fatoresMultisaidas, m);
    alturaManometrica(h, e, emissor);
    const Area& area = e.area;
    // From l/h to m³/h, the unit in which the pumps' demand is given.
    const double vazao = de(r.linhas.vazao, Linha::Succao) / 1000;
    h.npshDisponivel =
        npshDisponivel(e.local.altitude, e.local.temperatura, area.alturaSuccao, de(h.perda, Linha::Succao));
    if (m) {
        m->blank().value(" 18.1. VALOR DA PRESSÃO DO GOTEJADOR (mca) = ", emissor.pressao, 2).blank();
        m->value(" 18.2. VALOR DA VAZÃO DO GOTEJADOR (L/H) = ", emissor.vazao, 2).blank();
        m->value(" 18.3. VALOR MÁXIMO PERMITIDO PARA PRESSÃO (mca) = ", h.variacaoPressao, 2).blank();
        m->value(" 18.4. VALOR MÁXIMO PERMITIDO PARA VAZÃO (l/h) = ", h.variacaoVazao, 2).blank();
        using enum Linha;
        m->blank().value(" 19.1. PERDA CARGA LINHA LATERAL (mca) = ", de(h.perda, Lateral), 3).blank();
        m->value(" 19.2. PERDA CARGA LINHA DERIVAÇÃO (mca) = ", de(h.perda, Derivacao), 3).blank();
        m->value(" 19.3. PERDA CARGA LINHA PRINCIPAL (mca) = ", de(h.perda, Principal), 3).blank();
        m->value(" 19.4. PERDA CARGA LINHA ADUTORA (mca) = ", de(h.perda, Adutora), 3).blank();
        m->value(" 19.5. PERDA CARGA DA SUCÇÃO (mca) = ", de(h.perda, Succao), 3).blank();
        m->value(" 19.6. PERDA CARGA CABEÇAL CONTROLE (mca) = ", h.perdaCabecal, 3).blank();
        m->blank().value(" 20.1. PERDA CARGA CONEXÕES (mca) = ", h.perdaConexoes, 3).blank(2);
        m->value(" 20.2. ALTURA MANOMÉTRICA TOTAL (mca) = ", h.alturaManometrica, 3).blank();
        m->value(" 20.3. VAZÃO TOTAL (m3/h) = ", vazao, 2).blank();
        m->value(" 21.1. NPSH_D (mca) = ", h.npshDisponivel, 2).blank();
    }

    // The callbacks hold this object and a reference to the inputs' area, so the demand must not
    // be kept beyond this run. The static head counts the suction height, while the base of the
    // tolerance leaves it out.
    Demanda demanda{
        .projeto = Projeto::Gotejo,
        .vazao = vazao,
        .alturaManometrica = h.alturaManometrica,
        .alturaEstatica = area.alturaRecalque + area.alturaSuccao + emissor.pressao,
        .alturaSuccao = area.alturaSuccao,
        .baseTolerancia = emissor.pressao + area.alturaRecalque,
        .perdas = [this](double q) { return perdasNaVazao(r.linhas, r.tubulacao, r.hidraulica, q, m); },
        .alturaReal =
            [this, &area](const Perdas& perdas) {
                // The head that a pump really meets, with the losses at its own flow in place of
                // the design's. A base of 40 m with 5 % for fittings gives 42 m.
                const double base = area.alturaSuccao + area.alturaRecalque + emissor.pressao +
                                    perdas.succao + perdas.recalque;
                // The fittings' share, as in the design's own total head.
                const double altura = base + e.percentualConexoes * base / 100;
                if (m) {
                    m->blank().line("       Altura Manometrica Total Real").blank();
                    m->altura("       ALTURA VERTICAL DE SUCÇÃO =", area.alturaSuccao);
                    m->altura("       ALTURA VERTICAL DE RECALQUE =", area.alturaRecalque).blank();
                    m->altura("       PRESSÃO DO GOTEJADOR =", emissor.pressao).blank();
                    m->altura("       PERDA TOTAL DE SUCÇÃO =", perdas.succao);
                    m->altura("       PERDA TOTAL DE RECALQUE =", perdas.recalque).blank();
                    m->altura("       ALTURA MANOMÉTRICA TOTAL REAL =", altura).blank();
                }
                return altura;
            },
        .triagem =
            [this](std::size_t triadas) {
                if (!m)
                    return;
                if (triadas == 0) {
                    m->blank().line("       O PROGRAMA EMITE UMA MENSAGEM AO USUÁRIO").blank();
                    m->line("       Os dados informados de sua instalação não permitiram a seleção de nenhum "
                            "modelo "
                            "de bomba que a atenda.")
                        .blank();
                } else {
                    m->blank(5).line("       INÍCIO DO CÁLCULO DA VAZÃO REAL DAS MOTOBOMBAS SELECIONADAS");
                    m->rule(59, 7).blank();
                }
            }};
    // When no selection comes back, the stop is recorded and r.bombas stays unfilled, but the
    // hydraulics already stored in the result remain.
    auto selecao = escolherBombas(t.catalogo.bombas, demanda, e.local, e.parametros, m);
    if (!selecao) {
        parar(Motivo::SemBomba, recusaDe(selecao.error(), Projeto::Gotejo));
        return;
    }
    const Tubo& adutora = r.tubulacao.tubo(Linha::Adutora);
    // The first listed pump's real head is what the blue pipe's class is compared with. This reads
    // the selection, so it has to stay before the move below.
    if (adutora.azul() && !selecao->listadas.empty())
        r.avisoClasse = avisoClassePressao(adutora.classe, selecao->listadas.front().alturaReal);
    r.bombas = std::move(*selecao);
}

} // namespace

// Above 1 the shade circle is larger than the area that one plant has.
bool sombraAlemDaPlanta(const Agronomia& a)
{
    return a.coberturaSombra > 1;
}

// The input to point to when not even one day fits, in order of precedence: a shade beyond the
// plant's area, then the number of lines if there is only one, and otherwise the soil. It reads
// the shade cover, so it is meaningful only after that has been calculated.
Recusa campoSemDias(const Agronomia& a, int linhasPorFileira)
{
    if (sombraAlemDaPlanta(a))
        return {.aba = Aba::CulturaSolo, .campo = "DiamSombra"};
    if (linhasPorFileira == 1)
        return {.aba = Aba::Emissores, .campo = "Num_Linhas"};
    return {.aba = Aba::CulturaSolo, .campo = "Solo"};
}

namespace {

} // namespace

// Execucao keeps references to the arguments, which is sound because the object lives only within
// this statement. Passing the same Estado again is what carries the user's answers from one run to
// the next.
Resultado calcular(const Entradas& entradas, const Tabelas& tabelas, const Perguntas& perguntas,
                   Estado& estado, Ate ate, Memoria* memoria)
{
    return Execucao(entradas, tabelas, perguntas, estado, memoria).executar(ate);
}

QString textoSetores(const Setores& setores, const Unidades& unidades, Idioma idioma)
{
    // Lengths are held in metres and scaled to the shown unit, without decimals. The text for a
    // single sector has its own wording.
    const auto& unidade = unidades.deAltura();
    const QString u = unidade.simbolo(idioma);
    const QString c = formatFixed(setores.comprimento * unidade.factor, 0);
    const QString l = formatFixed(setores.largura * unidade.factor, 0);
    const Texto& meio = setores.numero == 1 ? texts::setor : texts::setores;
    return QString::number(setores.numero) + meio(idioma) + c + " " + u + " x " + l + " " + u +
           texts::cadaSetor(idioma);
}

} // namespace zirn::irrigation::gotejo
