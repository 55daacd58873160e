/*
 * Turns the inputs of one sprinkler or micro-sprinkler design into its agronomy, line losses,
 * total head and NPSH, then has pumps chosen for that duty. The steps run in a fixed order because
 * later ones read what earlier ones stored in `projeto`. The pump choice is handed lambdas in
 * `Demanda` that go back to the same pipe network, so that losses and real head can be worked out
 * at other flows than the design's. The memoria helpers only write the calculation report; no
 * figure of the result depends on them.
 */
#include "irrigation/sprinkler/calculo.h"

#include "hydraulics/npsh.h"

namespace zirn::irrigation {

namespace {

// Needs the row of the system in use to be present, since the optional is dereferenced directly.
double pressaoEmissor(const EntradasAspersao& entradas)
{
    return entradas.micro() ? entradas.microaspersor->pressao : entradas.aspersor->pressao;
}

/// What does not change with the flow, but for the suction height that the NPSH takes apart.
double alturaEstatica(const EntradasAspersao& e)
{
    // The suction height is part of this sum, so a figure without it has to subtract it again, as
    // `baseTolerancia` does.
    return e.area.alturaRecalque + e.area.alturaSuccao + e.alturaAspersor + pressaoEmissor(e) +
           e.pressaoDisponivel;
}

void cabecalho(Memoria& m)
{
    m.blank()
        .line("CÁLCULO DE UM PROJETO DE IRRIGAÇÃO UTILIZANDO MOTOBOMBAS VARNHOLT")
        .rule(131)
        .rule(131)
        .blank();
}

void memoriaAgronomia(Memoria& m, const Agronomia& a)
{
    m.blank().value("TURNO DE REGA = ", a.turnoRega).blank(2);
    m.value("NÚMERO DE HORAS DE CADA ASPERSOR POR POSIÇÃO = ", a.horasPorPosicao).blank(2);
    m.value("NÚMERO DE POSIÇÕES POR DIA = ", a.posicoesPorDia).blank();
    m.blank().value("NÚMERO DE DIAS PARA IRRIGAR A ÁREA =", a.diasParaIrrigar).blank();
}

void memoriaAMT(Memoria& m, const EntradasAspersao& e, const ProjetoAspersao& p)
{
    const double fator = m.unidadeAltura().fator;
    m.rule(131).blank().line("ALTURA MANOMÉTRICA TOTAL - A.M.T.").blank();
    m.altura("ALTURA VERTICAL DE SUCÇÃO = ", e.area.alturaSuccao);
    m.altura("ALTURA VERTICAL DE RECALQUE = ", e.area.alturaRecalque);
    m.value("ALTURA DO ASPERSOR = ", e.micro() ? e.alturaAspersor * fator : e.alturaAspersor);
    m.value("PRESSÃO DO ASPERSOR = ", pressaoEmissor(e));
    m.value("PRESSÃO DISPONÍVEL = ", e.pressaoDisponivel);
    m.altura("PERDA TOTAL DE SUCÇÃO = ", p.perdas.succao());
    m.altura("PERDA TOTAL DE RECALQUE = ", p.perdas.recalque()).blank();
    m.altura("ALTURA MANOMÉTRICA TOTAL = ", p.alturaManometrica, e.micro() ? 3 : 2).blank().rule(156).blank();
}

void memoriaAMTReal(Memoria& m, const EntradasAspersao& e, const Perdas& perdas, double real)
{
    const double fator = m.unidadeAltura().fator;
    if (e.micro()) {
        m.blank().line("ALTURA MANOMÉTRICA TOTAL REAL").blank();
        m.altura("ALTURA VERTICAL DE SUCÇÃO =", e.area.alturaSuccao);
        m.altura("ALTURA VERTICAL DE RECALQUE =", e.area.alturaRecalque);
        m.value("ALTURA DO ASPERSOR =", e.alturaAspersor * fator);
        m.value("PRESSÃO DO ASPERSOR =", pressaoEmissor(e));
        m.value("PRESSÃO DISPONÍVEL =", e.pressaoDisponivel);
    } else {
        const LinhaUnidadePressao& unidade = entryOf(unidadesPressao, e.unidadePressao);
        m.blank().line("Altura Manometrica Total Real").blank();
        m.altura("ALTURA VERTICAL DE SUCÇÃO =", e.area.alturaSuccao);
        m.altura("ALTURA VERTICAL DE RECALQUE =", e.area.alturaRecalque).blank();
        m.altura("ALTURA DO ASPERSOR =", e.alturaAspersor);
        m.altura("PRESSÃO DO ASPERSOR =", pressaoEmissor(e)).blank();
        // The pressure is held in metres and the factor is units per metre, so the product is the
        // figure in the unit chosen for the field.
        m.value("PRESSÃO DISPONÍVEL =", e.pressaoDisponivel * unidade.factor, 2,
                "  " + unidade.name(m.idioma()));
    }
    m.altura("PERDA TOTAL DE SUCÇÃO =", perdas.succao);
    m.altura("PERDA TOTAL DE RECALQUE =", perdas.recalque).blank();
    m.altura("ALTURA MANOMÉTRICA TOTAL REAL =", real).blank();
}

void memoriaTriagem(Memoria& m, bool encontrou)
{
    if (encontrou) {
        m.blank(5).line("INÍCIO DO CÁLCULO DA VAZÃO REAL DAS MOTOBOMBAS SELECIONADAS").rule(131).blank();
        return;
    }
    m.blank().line("O PROGRAMA EMITE UMA MENSAGEM AO USUÁRIO").blank();
    m.line("Os dados informados de sua instalação não permitiram a seleção de nenhum modelo de bomba que a "
           "atenda.");
    m.blank();
}

} // namespace

// `ajustarConexoes` is left empty here, so the fittings stay as the inputs list them unless the
// caller sets it on the returned tables. The address of `agronomicas` is kept, so a temporary must
// not be passed.
TabelasAspersao tabelasAspersao(const Catalogo& catalogo, const TabelasAgronomicas& agronomicas,
                                const TabelasConexoes& conexoes)
{
    return {.bombas = catalogo.bombas,
            .fatoresMultisaidas = catalogo.fatoresMultisaidas,
            .agronomia = {catalogo.sistemasAspersao, &agronomicas},
            .perdasConexoes = conexoes.perdas};
}

double alturaReal(const EntradasAspersao& entradas, const ProjetoAspersao& projeto, const Perdas& perdas)
{
    // With a static height of 40 m and losses of 1 m and 9 m, a sprinkler gets 50 m and a
    // micro-sprinkler 50 × 1.05 = 52.5 m. The design's own `alturaManometrica` carries the factor
    // for both systems.
    const double soma = projeto.alturaEstatica + perdas.succao + perdas.recalque;
    return entradas.micro() ? soma * fatorSegurancaAltura : soma;
}

Result<CalculoAspersao, Recusa> calcularProjetoAspersao(const EntradasAspersao& entradas,
                                                        const TabelasAspersao& tabelas,
                                                        const ParametrosSelecao& parametros, Memoria* memoria)
{
    // Written before the checks, so a refused design still leaves its heading in the memory.
    if (memoria)
        cabecalho(*memoria);
    // Has to stay ahead of `alturaEstatica` and the report helpers, which read the emitter's row
    // without testing for it.
    if (auto falta = verificarEntradas(entradas, Verificacao::Calculo))
        return *falta;
    auto agronomia = calcularAgronomia(entradas, tabelas.agronomia);
    if (!agronomia)
        return agronomia.error();

    ProjetoAspersao projeto{.agronomia = *agronomia};
    if (memoria && !entradas.micro() && entradas.comAgronomia())
        memoriaAgronomia(*memoria, projeto.agronomia);

    // The adjustment needs the agronomy's results, so it can only run after them. From here on the
    // lines to use are `projeto.linhas`, not those of `entradas`.
    projeto.linhas =
        tabelas.ajustarConexoes ? tabelas.ajustarConexoes(entradas, projeto.agronomia) : entradas.linhas;
    for (const TipoLinha trecho : tiposLinha) {
        const auto i = static_cast<std::size_t>(trecho);
        projeto.equivalentes[i] = somarComprimentosEquivalentes(
            projeto.linhas[i], trecho, tabelas.perdasConexoes, entradas.alturaAspersor);
    }
    // The network reads its lines from an inputs record, so it gets a copy holding the adjusted
    // ones. It keeps the addresses of this copy and of `projeto.agronomia`, so both must stay in
    // place until the pump choice is over.
    EntradasAspersao comLinhas = entradas;
    comLinhas.linhas = projeto.linhas;
    const RedeAspersao rede{&comLinhas, &projeto.agronomia, projeto.equivalentes, tabelas.fatoresMultisaidas};

    projeto.perdas = rede.perdasProjeto(memoria);
    projeto.alturaEstatica = alturaEstatica(entradas);
    projeto.alturaManometrica =
        (projeto.alturaEstatica + projeto.perdas.succao() + projeto.perdas.recalque()) * fatorSegurancaAltura;
    // Suction height and suction loss go in separately, without the safety factor that the total
    // head has just received.
    projeto.npshDisponivel = npshDisponivel(entradas.local.altitude, entradas.local.temperatura,
                                            entradas.area.alturaSuccao, projeto.perdas.succao());
    const double vazao = projeto.vazaoProjeto();
    if (memoria) {
        memoriaAMT(*memoria, entradas, projeto);
        if (entradas.micro()) {
            memoria->value("VAZAO_DO CLIENTE EM FUNÇÃO DO NÚMERO DE ASPERSORES = ", vazao, 3);
            memoria->value(
                "ALTURA MANOMÉTRICA TOTAL EM FUNÇÃO DA VAZÃO DO CLIENTE = ", projeto.alturaManometrica, 4);
        } else {
            memoria->vazao("VAZAO_DO CLIENTE EM FUNÇÃO DO NÚMERO DE ASPERSORES = ", vazao);
            memoria->altura("ALTURA MANOMÉTRICA TOTAL EM FUNÇÃO DA VAZÃO DO CLIENTE = ",
                            projeto.alturaManometrica);
        }
    }

    // The lambdas capture this function's locals by reference, so `demanda` must not outlive the
    // call. The static height goes in without the safety factor; `alturaReal` adds it where the
    // system calls for it.
    const Demanda demanda{
        .projeto = Projeto::Aspersao,
        .vazao = vazao,
        .alturaManometrica = projeto.alturaManometrica,
        .alturaEstatica = projeto.alturaEstatica,
        .alturaSuccao = entradas.area.alturaSuccao,
        .baseTolerancia = projeto.alturaEstatica - entradas.area.alturaSuccao,
        .perdas =
            [&](double q) {
                // Runs the whole network again at flow `q`, then reduces the result to its suction
                // and discharge totals, the form that `alturaReal` takes.
                const PerdasProjeto perdas = rede.perdasVazao(q, memoria);
                return Perdas{perdas.succao(), perdas.recalque()};
            },
        .alturaReal =
            [&](const Perdas& perdas) {
                const double real = alturaReal(entradas, projeto, perdas);
                if (memoria)
                    memoriaAMTReal(*memoria, entradas, perdas, real);
                return real;
            },
        .triagem =
            [memoria](std::size_t candidatas) {
                if (memoria)
                    memoriaTriagem(*memoria, candidatas > 0);
            },
    };
    auto bombas = escolherBombas(tabelas.bombas, demanda, entradas.local, parametros, memoria);
    const Tubo& adutora = entradas.linha(TipoLinha::Adutora).tubo;
    std::optional<Aviso> avisoClasse;
    // The tests run in this order so that `front()` is reached only with a successful choice and a
    // list that is not empty.
    if (bombas && adutora.azul() && !bombas->listadas.empty())
        avisoClasse = avisoClassePressao(adutora.classe, bombas->listadas.front().alturaReal);
    // A failed pump choice is not a refusal: the design is returned with the failure inside
    // `bombas`. `projeto` is moved only now, as the network and the lambdas refer to it until the
    // choice ends.
    return CalculoAspersao{std::move(projeto), std::move(bombas), avisoClasse};
}

} // namespace zirn::irrigation
