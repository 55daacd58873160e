/*
 * Computes the friction losses of a design's four lines and, when given a memory, writes the
 * calculation down as it goes. Both public calculations pass through one dispatcher to the
 * conventional or the micro path. Each path sets up a line's flow, length, factor and equivalent
 * lengths, then computes the pipe's loss and then the fittings'. The coefficient functions receive
 * the memory too, so the order of the calls is also the order of the text. A null memory skips the
 * writers and leaves the steps of the calculation as they are.
 */
#include "irrigation/sprinkler/perdas.h"

namespace zirn::irrigation {

namespace {

/// The formula's word in the memory's labels.
QString classe(const Tubo& tubo)
{
    if (tipoMaterial(tubo.material) == TipoMaterial::Metal)
        return "METAL";
    return tubo.azul() ? "PVC AZUL" : "PVC";
}

/// As the window's material list names it.
QString nomeMaterial(const Memoria& memoria, const Tubo& tubo)
{
    return entryOf(materiaisTubo, tubo.material).name(memoria.idioma());
}

// The pipe's diameter is in metres, and the memory states it in millimetres: 0.05 becomes 50.
double milimetros(const Tubo& tubo)
{
    return tubo.diametro() * 1000;
}

// Sets just the inputs of a line; perdaTubo and perdaConexoes must follow to fill in the
// coefficients and losses.
PerdaLinha novoTrecho(double vazao, double comprimento, double fator, ComprimentosEquivalentes equivalentes)
{
    return {.vazao = vazao, .comprimento = comprimento, .fator = fator, .equivalentes = equivalentes};
}

// Loss is coefficient times length times multiple-outlet factor: 0.02 per metre over 100 m with a
// factor of 0.4 gives 0.8 m. The factor is 1 where the whole flow runs to the end of the pipe.
void perdaTubo(PerdaLinha& trecho, const Tubo& tubo, Memoria* memoria)
{
    trecho.coeficiente = coeficientePerdaTubo(tubo, trecho.vazao, memoria);
    trecho.tubo = trecho.coeficiente * trecho.comprimento * trecho.fator;
}

void perdaConexoes(PerdaLinha& trecho, const Tubo& tubo, Memoria* memoria)
{
    trecho.unitarias = coeficientesPerdaConexoes(tubo, trecho.vazao, memoria);
    trecho.conexoesPvc = trecho.unitarias.pvc * trecho.equivalentes.pvc;
    trecho.conexoesMetal = trecho.unitarias.metal * trecho.equivalentes.metal;
}

/// Titled rules of the memory: hyphens, a title, hyphens.
void regra(Memoria& memoria, int antes, const char* titulo, int depois)
{
    memoria.line(QString(antes, '-') + titulo + QString(depois, '-'));
}

/// What both systems write alike. The conventional memory gives lengths in the window's unit, the micro one
/// in metres as computed.
struct EscritaPerdas {
    // The three members are set by position when a path builds its writer, so their order matters,
    // and swapping the two flags would still compile. The memory is held by reference and must
    // outlive the writer.
    Memoria& m;
    // True for the run at the design's own flow and false for one at a given flow; the writers
    // choose their extra lines and some labels by it.
    bool projeto;
    bool comUnidade;

    // Every length or loss that both systems share goes through here, so that one flag settles
    // whether it is converted to the window's unit.
    void metros(const QString& rotulo, double valor, int casas)
    {
        if (comUnidade)
            m.altura(rotulo, valor, casas);
        else
            m.value(rotulo, valor, casas);
    }
    /// `equivalente` and `perda` hold "%1" for the fittings' material.
    void conexoes(const QString& equivalente, const QString& perda, const PerdaLinha& t)
    {
        // Both materials are written even when the line has no fittings of one of them; its
        // figures are then 0.
        metros(equivalente.arg("PVC"), t.equivalentes.pvc, 3);
        metros(perda.arg("PVC"), t.conexoesPvc, 3);
        m.blank();
        metros(equivalente.arg("FERRO"), t.equivalentes.metal, 3);
        metros(perda.arg("FERRO"), t.conexoesMetal, 3);
        m.blank();
    }
    // Ends with the heading of the suction's fittings, so it must come after the pipe's loss and
    // before perdaConexoes, which is given the memory as well.
    void perdaSuccao(const Tubo& tubo, const PerdaLinha& t)
    {
        m.value("COEFICIENTE DE PERDA DE CARGA NO TUBO DE SUCÇÃO " + classe(tubo) + "  = ", t.coeficiente, 4);
        // Of the two systems, just the conventional one states the suction's length here, and only
        // in the design run.
        if (projeto && comUnidade)
            m.altura("COMPRIMENTO DA TUBULAÇÃO DE SUCÇÃO " + classe(tubo) + " = ", t.comprimento, 3);
        metros("PERDA NAS TUBULAÇÕES DE SUCÇÃO " + classe(tubo) + " = ", t.tubo, 3);
        m.blank();
        regra(m, 47, " SUCÇÃO ", 73);
        regra(m, 46, "CONEXÕES", 71);
        m.blank();
    }
    // Separate from `conexoes` because its two equivalent-length labels differ in wording and its
    // metal figures take four decimals instead of three.
    void conexoesSuccao(const PerdaLinha& t)
    {
        metros("COMPRIMENTO EQUIVALENTE DAS CONEXÕES SUCÇÃO (PVC) = ", t.equivalentes.pvc, 3);
        metros("PERDA NAS CONEXÕES DE SUCÇÃO (PVC) = ", t.conexoesPvc, 3);
        m.blank();
        metros("COMPRIMENTO EQUIVALENTE DAS CONEXÕES DA SUCÇÃO (FERRO) = ", t.equivalentes.metal, 4);
        metros("PERDA NAS CONEXÕES DA SUCÇÃO (FERRO) = ", t.conexoesMetal, 4);
        m.blank().blank();
        metros("PERDA TOTAL NA SUCÇÃO = ", t.total(), 4);
        m.blank();
    }
};

/// The writing of the conventional design's losses.
struct MemoriaConvencional : EscritaPerdas {

    void inicio(double vazao)
    {
        // At a given flow the conventional memory has no opening, since the flow was not derived
        // from the chosen sprinkler.
        if (!projeto)
            return;
        m.blank().line("VALOR DA VAZÃO EM FUNÇÃO DO ASPERSOR ESCOLHIDO E NÚMERO DE RAMAIS").rule(131).blank();
        m.vazao("VAZÃO INICIAL = ", vazao);
    }
    // Comes before the lateral's coefficient is computed, so that whatever that step writes stands
    // under this heading.
    void tuboLateral(const Tubo& tubo)
    {
        m.blank();
        regra(m, 42, " RAMAL ", 79);
        regra(m, 41, "TUBULAÇÃO", 73);
        m.blank().value("DIÂMETRO DO RAMAL (mm) = ", milimetros(tubo)).blank(projeto ? 1 : 2);
        m.line("TIPO DE MATERIAL DA TUBULAÇÃO DO RAMAL = " + nomeMaterial(m, tubo)).blank();
    }
    void perdaLateral(const Tubo& tubo, const PerdaLinha& t)
    {
        m.value("COEFICIENTE DE PERDA DE CARGA NO TUBO DO RAMAL " + classe(tubo) + "  = ", t.coeficiente, 4);
        // Both runs state the length; the design run just sets it between blank lines.
        if (projeto)
            m.blank().altura("COMPRIMENTO DO RAMAL = ", t.comprimento).blank();
        else
            m.altura("COMPRIMENTO DO RAMAL = ", t.comprimento);
        m.altura("PERDA NA TUBULAÇÃO DE " + classe(tubo) + " DO RAMAL = ", t.tubo, 3).blank();
    }
    void conexoes(const char* de, const PerdaLinha& t)
    {
        // This method hides the base class's `conexoes`, so the call has to name the base. Passing
        // "%1" as the second argument leaves a place marker in the label: "DO RAMAL (%2)" becomes
        // "DO RAMAL (%1)", which the base then fills with PVC or FERRO.
        EscritaPerdas::conexoes(QString("COMPRIMENTO EQUIVALENTE DAS CONEXÕES %1 (%2) = ").arg(de, "%1"),
                                QString("PERDA NAS CONEXÕES %1 (%2) = ").arg(de, "%1"), t);
    }
    void tituloConexoesLateral()
    {
        m.blank();
        regra(m, 46, " RAMAL ", 75);
        regra(m, 44, "CONEXÕES", 72);
        m.blank();
    }
    void tubo(const char* titulo, int antes, int depois, const char* de, const Tubo& tubo)
    {
        m.blank();
        regra(m, antes, titulo, depois);
        regra(m, 43, "TUBULAÇÃO", 73);
        m.blank();
        // Diameter and material belong to the design run; at a given flow just the headings are
        // written.
        if (projeto) {
            m.value(QString("DIÂMETRO %1 (mm) = ").arg(de), milimetros(tubo)).blank();
            m.line(QString("TIPO DE MATERIAL DA TUBULAÇÃO %1 = ").arg(de) + nomeMaterial(m, tubo)).blank();
        }
    }
    void tituloConexoesAdutoraPrincipal()
    {
        m.blank();
        regra(m, 35, " ADUTORA E PRINCIPAL", 63);
        regra(m, 46, "CONEXÕES", 72);
        m.blank();
    }
    // Needs the lateral, main and supply lines complete, fittings included. The suction is still
    // to be computed at this point and has no share in the total.
    void totais(const PerdasProjeto& p)
    {
        using enum TipoLinha;
        m.blank();
        regra(m, 37, " TOTAL RECALQUE ", 70);
        m.blank();
        m.altura("PERDAS NAS CONEXÕES DA ADUTORA = ", p[Adutora].conexoes(), 4);
        m.altura("PERDAS NAS CONEXÕES DO PRINCIPAL = ", p[Principal].conexoes(), 4);
        m.altura("PERDAS NAS CONEXÕES DO RAMAL = ", p[Lateral].conexoes(), 4);
        m.altura("PERDA NO TUBO DO RAMAL = ", p[Lateral].tubo, 4);
        m.altura("PERDA NOS TUBOS DA ADUTORA + PRINCIPAL = ", p[Adutora].tubo + p[Principal].tubo, 4)
            .blank(2);
        m.altura("PERDA TOTAL DE RECALQUE = ", p.recalque(), 4).blank(2);
    }
    void tuboSuccao(const Tubo& tubo)
    {
        regra(m, 44, " SUCÇÃO ", 74);
        regra(m, 43, "TUBULAÇÃO", 72);
        m.blank();
        if (projeto) {
            m.value("DIÂMETRO DA SUCÇÃO (mm) = ", milimetros(tubo), 4).blank();
            m.line("TIPO DE MATERIAL DA TUBULAÇÃO DA SUCÇÃO = " + nomeMaterial(m, tubo)).blank();
        }
    }
    void fimSuccao(const PerdaLinha& t)
    {
        conexoesSuccao(t);
        // The closing rule ends the text of a run at a given flow; the design run goes without it.
        if (!projeto)
            m.rule(136).blank();
    }
};

/// The writing of the micro-sprinkler design's losses, in metres as computed.
struct MemoriaMicro : EscritaPerdas {

    // Unlike the conventional opening, this one writes the headings of the first pipe in both runs
    // and just the flow in the design run alone.
    void inicio(double vazao)
    {
        if (projeto) {
            m.blank().line(
                "VALOR DA VAZÃO EM FUNÇÃO DO MICRO-ASPERSOR ESCOLHIDO E NÚMERO DE LINHAS DISTRIBUIDORAS");
            m.rule(131).blank().vazao("VAZÃO INICIAL  = ", vazao, 4);
        }
        m.blank();
        regra(m, 35, " LINHA DISTRIBUIDORA ", 71);
        regra(m, 41, "TUBULAÇÃO", 73);
        m.blank();
    }
    void tuboDistribuidora(const Tubo& tubo)
    {
        m.value("DIÂMETRO LINHA DISTRIBUIDORA (mm) = ", milimetros(tubo)).blank();
        m.line("TIPO DE MATERIAL DA TUBULAÇÃO DA LINHA DISTRIBUIDORA = " + nomeMaterial(m, tubo)).blank();
    }
    // Also writes the heading of the fittings, so it belongs between the line's perdaTubo and
    // perdaConexoes.
    void perdaDistribuidora(const Tubo& tubo, const PerdaLinha& t)
    {
        m.value("COEFICIENTE DE PERDA DE CARGA NO TUBO DA LINHA DISTRIBUIDORA " + classe(tubo) + "  = ",
                t.coeficiente, 4);
        m.value("PERDA NA TUBULAÇÃO DE " + classe(tubo) + " DA LINHA DISTRIBUIDORA = ", t.tubo, 3).blank();
        m.blank();
        regra(m, 37, "LINHA DISTRIBUIDORA ", 75);
        regra(m, 44, "CONEXÕES", 72);
        m.blank();
    }
    void conexoesDistribuidora(const PerdaLinha& t)
    {
        // The run changes the label of the equivalent length but not that of the loss.
        conexoes(projeto ? "COMPRIMENTO EQUIVALENTE DAS CONEXÕES DO RAMAL (%1) = "
                         : "COMPRIMENTO EQUIVALENTE DAS CONEXÕES LINHA DISTRIBUIDORA (%1) = ",
                 "PERDA NAS CONEXÕES DO RAMAL (%1) = ", t);
        m.value("PERDA DE CARGA TOTAL LINHA DISTRIBUIDORA = ", t.total(), 4).blank(2);
    }
    void tubo(const char* titulo, int antes, int depois)
    {
        m.blank();
        regra(m, antes, titulo, depois);
        regra(m, 43, "TUBULAÇÃO", 73);
        m.blank();
    }
    // Follows the same pattern as the distribution line: the pipe's figures first, then the
    // heading for the fittings computed next.
    void perdaAdutora(const Tubo& tubo, const PerdaLinha& t)
    {
        m.value("COEFICIENTE DE PERDA DE CARGA NO TUBO DA ADUTORA " + classe(tubo) + "  = ", t.coeficiente,
                4);
        m.value("PERDA NA TUBULAÇÃO DA ADUTORA " + classe(tubo) + " = ", t.tubo, 3).blank();
        m.blank();
        regra(m, 46, " ADUTORA ", 63);
        regra(m, 46, "CONEXÕES", 72);
        m.blank();
    }
    void conexoesAdutora(const PerdaLinha& t)
    {
        conexoes("COMPRIMENTO EQUIVALENTE DAS CONEXÕES DA ADUTORA (%1) = ",
                 "PERDA NAS CONEXÕES DA ADUTORA (%1) = ", t);
        m.value("PERDA NAS CONEXÕES DA ADUTORA = ", t.conexoes(), 4).blank();
        m.value("PERDA DE CARGA TOTAL NA ADUTORA = ", t.total(), 4).blank(2);
    }
    void perdaPrincipal(const Tubo& tubo, const PerdaLinha& t)
    {
        m.value("COEFICIENTE DE PERDA DE CARGA NO TUBO PRINCIPAL " + classe(tubo) + "  = ", t.coeficiente, 4);
        m.value("PERDA NA TUBULAÇÃO PRINCIPAL " + classe(tubo) + " = ", t.tubo, 3).blank();
        m.blank();
        regra(m, projeto ? 35 : 40, " PRINCIPAL", 63);
        regra(m, projeto ? 37 : 42, "CONEXÕES", 67);
        m.blank();
    }
    // The sum is passed in because this writer sees a single line. It also writes the suction's
    // heading, so the suction must be the next line computed.
    void conexoesPrincipal(const PerdaLinha& t, double adutoraEPrincipal)
    {
        conexoes("COMPRIMENTO EQUIVALENTE DAS CONEXÕES DO RAMAL PRINCIPAL (%1) = ",
                 "PERDA NAS CONEXÕES DO RAMAL PRINCIPAL (%1) = ", t);
        m.value("PERDA NAS CONEXÕES DO RAMAL PRINCIPAL = ", t.conexoes(), 4).blank();
        m.value("PERDA DE CARGA TOTAL NO RAMAL PRINCIPAL = ", t.total(), 4).blank(2);
        m.value("PERDA DE CARGA TOTAL NA ADUTORA + RAMAL PRINCIPAL = ", adutoraEPrincipal, 4).blank();
        regra(m, 44, " SUCÇÃO ", 74);
        regra(m, 43, "TUBULAÇÃO", 72);
        m.blank();
    }
    // Reads all four lines, so it has to be the last step.
    void fim(const PerdasProjeto& p)
    {
        using enum TipoLinha;
        const PerdaLinha& s = p[Succao];
        conexoesSuccao(s);
        // The design run closes with one discharge total. A run at a given flow goes on to list
        // the fittings and pipe loss of each line, then both totals.
        if (projeto) {
            m.value("PERDA DE CARGA TOTAL ADUTORA + RAMAL PRINCIPAL + LINHA DISTRIBUIDORA = ", p.recalque(),
                    4);
            m.blank(2);
            return;
        }
        m.blank(2).line("PERDAS NO RECALQUE ");
        m.value("PERDA DE CARGA CONEXÃO ADUTORA = ", p[Adutora].conexoes());
        m.value("PERDA DE CARGA CONEXÃO RAMAL PRINCIPAL = ", p[Principal].conexoes());
        m.value("PERDA DE CARGA CONEXÃO LINHA DISTRIBUIDORA = ", p[Lateral].conexoes());
        m.value("PERDA DE CARGA TUBO LINHA DISTRIBUIDORA = ", p[Lateral].tubo);
        m.value("PERDA DE CARGA TUBO ADUTORA = ", p[Adutora].tubo);
        m.value("PERDA DE CARGA TUBO RAMAL PRINCIPAL = ", p[Principal].tubo).blank();
        m.value("PERDA TOTAL NO RECALQUE = ", p.recalque()).blank();
        m.blank().line("PERDAS NA SUCÇÃO ").blank();
        m.value("PERDA TOTAL NA SUCÇÃO = ", s.total(), 4).blank(2);
    }
};

} // namespace

// Discharge side only: the suction's loss is left out, and a caller that wants the whole must add
// it.
double PerdasProjeto::recalque() const
{
    using enum TipoLinha;
    return (*this)[Adutora].total() + (*this)[Principal].total() + (*this)[Lateral].total();
}

// Takes both flows from the agronomic results instead of dividing one by the number of laterals,
// as perdasVazao does.
PerdasProjeto RedeAspersao::perdasProjeto(Memoria* memoria) const
{
    return calcular(agronomia->vazaoSistema, agronomia->vazaoLateral, true, memoria);
}

// Shares the flow evenly among the laterals running at once: 60 over 4 laterals gives 15 each.
// Their number must not be zero.
PerdasProjeto RedeAspersao::perdasVazao(double vazao, Memoria* memoria) const
{
    return calcular(vazao, vazao / agronomia->lateraisSimultaneas, false, memoria);
}

PerdasProjeto RedeAspersao::calcular(double vazao, double vazaoLateral, bool projeto, Memoria* memoria) const
{
    return entradas->micro() ? micro(vazao, vazaoLateral, projeto, memoria)
                             : convencional(vazao, vazaoLateral, projeto, memoria);
}

// Visits the lateral, main, supply line and suction in that order. The main's and the supply
// line's pipes are both computed before the fittings of either, because the memory gives their
// pipe losses as one sum.
PerdasProjeto RedeAspersao::convencional(double vazao, double vazaoLateral, bool projeto,
                                         Memoria* memoria) const
{
    using enum TipoLinha;
    const EntradasAspersao& e = *entradas;
    // The explicit return type hands out the design's own pipe; without it the lambda would return
    // a copy at each call.
    const auto tubo = [&](TipoLinha trecho) -> const Tubo& { return e.linha(trecho).tubo; };
    // Indexed by the enumerator's value, so the stored lengths must keep the order of TipoLinha:
    // suction 0, supply 1, main 2, lateral 3.
    const auto equivalente = [&](TipoLinha trecho) { return equivalentes[static_cast<std::size_t>(trecho)]; };
    // Filled exactly when a memory was passed, so `if (m)` also guards the direct uses of
    // `memoria` below.
    std::optional<MemoriaConvencional> m;
    if (memoria)
        m.emplace(MemoriaConvencional{{*memoria, projeto, true}});

    PerdasProjeto p;
    if (m)
        m->inicio(vazao);
    // The lateral's pipe is as long as its sprinklers' spacing, not as the plot is wide.
    const int emissores = agronomia->emissoresPorLateral;
    // Length is the spacing times the wind factor times the number of sprinklers: 12 m × 0.9 × 10
    // gives 108 m. The same number selects the multiple-outlet factor, as the flow falls from one
    // sprinkler to the next.
    p[Lateral] = novoTrecho(vazaoLateral, e.aspersor.value().espacamentoA * e.local.vento.fator * emissores,
                            fatorMultisaidas(fatoresMultisaidas, emissores), equivalente(Lateral));
    if (m)
        m->tuboLateral(tubo(Lateral));
    perdaTubo(p[Lateral], tubo(Lateral), memoria);
    if (m) {
        m->perdaLateral(tubo(Lateral), p[Lateral]);
        m->tituloConexoesLateral();
    }
    perdaConexoes(p[Lateral], tubo(Lateral), memoria);
    if (m) {
        m->conexoes("DO RAMAL", p[Lateral]);
        m->tubo(" PRINCIPAL ", 42, 74, "DO PRINCIPAL", tubo(Principal));
    }

    // Factor 1, because here the main is reckoned with its full flow over its whole length; the
    // micro path treats it differently.
    p[Principal] = novoTrecho(vazao, e.comprimentoTubo(Principal), 1, equivalente(Principal));
    perdaTubo(p[Principal], tubo(Principal), memoria);
    if (m) {
        memoria->value("COEFICIENTE DE PERDA DE CARGA NO TUBO PRINCIPAL " + classe(tubo(Principal)) + "  = ",
                       p[Principal].coeficiente, 4);
        m->tubo(" ADUTORA ", 44, 73, "DA ADUTORA", tubo(Adutora));
    }
    p[Adutora] = novoTrecho(vazao, e.comprimentoTubo(Adutora), 1, equivalente(Adutora));
    perdaTubo(p[Adutora], tubo(Adutora), memoria);
    if (m) {
        const QString palavra = classe(tubo(Adutora));
        memoria->value("COEFICIENTE DE PERDA DE CARGA NO TUBO DA ADUTORA " + palavra + "  = ",
                       p[Adutora].coeficiente, 4);
        // The sum needs both pipes, so it can be written no earlier than here.
        memoria->altura("PERDA NAS TUBULAÇÕES (PRINCIPAL + ADUTORA) " + palavra + " = ",
                        p[Principal].tubo + p[Adutora].tubo, 3);
        memoria->blank();
        m->tituloConexoesAdutoraPrincipal();
    }
    perdaConexoes(p[Principal], tubo(Principal), memoria);
    if (m)
        m->conexoes("DO PRINCIPAL", p[Principal]);
    perdaConexoes(p[Adutora], tubo(Adutora), memoria);
    if (m) {
        m->conexoes("DA ADUTORA", p[Adutora]);
        // All three discharge lines are complete at this point, which the totals rely on.
        m->totais(p);
        m->tuboSuccao(tubo(Succao));
    }

    p[Succao] = novoTrecho(vazao, e.comprimentoTubo(Succao), 1, equivalente(Succao));
    perdaTubo(p[Succao], tubo(Succao), memoria);
    if (m)
        m->perdaSuccao(tubo(Succao), p[Succao]);
    perdaConexoes(p[Succao], tubo(Succao), memoria);
    if (m)
        m->fimSuccao(p[Succao]);
    return p;
}

// Visits the lateral, supply line, main and suction, and finishes each with its fittings before
// the next begins. That order differs from the conventional path, and the writers' headings depend
// on it.
PerdasProjeto RedeAspersao::micro(double vazao, double vazaoLinha, bool projeto, Memoria* memoria) const
{
    using enum TipoLinha;
    const EntradasAspersao& e = *entradas;
    const auto tubo = [&](TipoLinha trecho) -> const Tubo& { return e.linha(trecho).tubo; };
    const auto equivalente = [&](TipoLinha trecho) { return equivalentes[static_cast<std::size_t>(trecho)]; };
    std::optional<MemoriaMicro> m;
    if (memoria)
        m.emplace(MemoriaMicro{{*memoria, projeto, false}});
    // Divides the operating emitters among the lines, so it must not be zero. With 205 emitters on
    // 4 lines, 51.25 less one is 50.25, and the cast cuts it to 50 outlets.
    const long long laterais = agronomia->lateraisSimultaneas;

    PerdasProjeto p;
    if (m) {
        m->inicio(vazao);
        m->tuboDistribuidora(tubo(Lateral));
    }
    // The outlets of a line are its micro-sprinklers less one.
    const int saidas = static_cast<int>(static_cast<double>(agronomia->emissoresOperando) / laterais - 1);
    // Takes the length of the design's pipe, where the conventional path derives it from the
    // spacing.
    p[Lateral] = novoTrecho(vazaoLinha, e.comprimentoTubo(Lateral),
                            fatorMultisaidas(fatoresMultisaidas, saidas), equivalente(Lateral));
    perdaTubo(p[Lateral], tubo(Lateral), memoria);
    if (m)
        m->perdaDistribuidora(tubo(Lateral), p[Lateral]);
    perdaConexoes(p[Lateral], tubo(Lateral), memoria);
    if (m) {
        m->conexoesDistribuidora(p[Lateral]);
        m->tubo(" ADUTORA ", 44, 73);
    }

    p[Adutora] = novoTrecho(vazao, e.comprimentoTubo(Adutora), 1, equivalente(Adutora));
    perdaTubo(p[Adutora], tubo(Adutora), memoria);
    if (m)
        m->perdaAdutora(tubo(Adutora), p[Adutora]);
    perdaConexoes(p[Adutora], tubo(Adutora), memoria);
    if (m) {
        m->conexoesAdutora(p[Adutora]);
        m->tubo(" PRINCIPAL ", 42, 74);
    }

    // The main feeds the lines running at once, so its flow falls along the way and their number
    // selects the factor. The conventional path uses 1 here.
    p[Principal] = novoTrecho(vazao, e.comprimentoTubo(Principal),
                              fatorMultisaidas(fatoresMultisaidas, laterais), equivalente(Principal));
    perdaTubo(p[Principal], tubo(Principal), memoria);
    if (m)
        m->perdaPrincipal(tubo(Principal), p[Principal]);
    perdaConexoes(p[Principal], tubo(Principal), memoria);
    // Both totals include the fittings by now; an earlier call would write an incomplete sum.
    if (m)
        m->conexoesPrincipal(p[Principal], p[Adutora].total() + p[Principal].total());

    // The suction carries the whole flow to its end, so its factor is 1, as in the conventional
    // path.
    p[Succao] = novoTrecho(vazao, e.comprimentoTubo(Succao), 1, equivalente(Succao));
    perdaTubo(p[Succao], tubo(Succao), memoria);
    if (m)
        m->perdaSuccao(tubo(Succao), p[Succao]);
    perdaConexoes(p[Succao], tubo(Succao), memoria);
    if (m)
        m->fim(p);
    return p;
}

} // namespace zirn::irrigation
