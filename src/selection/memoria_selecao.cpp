/*
 * Words a selection run for the calculation memory while the run goes on. The run writes the title
 * and the screening with one entry per kept model, then the pass: for each model its line, its
 * limits, the events of the search and, if a point was found, heads and result. Nothing is stored
 * between calls except references to the memory, the entries and the hydraulics, which must
 * outlive the object. Values go out in the order of the calls, so moving a call in the run moves
 * its lines in the text.
 */
#include "selection/memoria_selecao.h"

#include "base/numbers.h"

#include <algorithm>

namespace zirn::selecao {

namespace {

// The number gets a space on both sides, which adds to those of the labels: row 7 after "LK% = "
// stands two spaces from the equals sign.
QString inteiro(int numero)
{
    return " " + QString::number(numero) + " ";
}

QString cv(double potencia)
{
    return formatFixed(potencia, 2) + " cv";
}

} // namespace

// At least two decimals for flows: a unit that shows none or one is raised to two, and one with
// three keeps its three.
MemoriaSelecao::MemoriaSelecao(Memoria& memoria, const Entradas& entradas, const Hidraulica& hidraulica)
    : m_memoria(memoria), m_entradas(entradas), m_hidraulica(hidraulica),
      m_casasVazao(std::max(2, entradas.unidades.deVazao().decimais))
{
}

// Comes after the entries and the suction limit were checked, and the losses computed before it
// are not traced, so a run stopped there leaves the memory untouched.
void MemoriaSelecao::titulo()
{
    m_memoria.blank().line("CÁLCULO PARA SELEÇÃO DE MOTOBOMBAS VARNHOLT").rule(67).blank();
}

// Needs the system's total head and flow already set. It states the criteria and the duty, then
// lists the pipe diameters ahead of the entries of the kept models.
void MemoriaSelecao::inicioTriagem(const AlturasSistema& sistema)
{
    Memoria& m = m_memoria;
    m.blank().line("DETERMINAR AS BOMBAS QUE PODERÃO ATENDER O CLIENTE").blank();
    m.line("APENAS SERÃO ANALISADAS INICIALMENTE:").blank();
    m.line("1.ALTURA MANOMÉTRICA TOTAL COM ALTURA MÁXIMA DAS BOMBAS;").blank();
    m.line("2.VAZÃO SOLICITADA COM VAZÃO MÁXIMA DAS BOMBAS;").blank();
    m.line("3.DIÂMETRO DOS SÓLIDOS;").blank(2);
    m.altura("ALTURA MANOMÉTRICA TOTAL DO SISTEMA = ", sistema.alturaManometrica).blank();
    m.vazao("VAZÃO SOLICITADA = ", sistema.vazao, m_casasVazao).blank(2);
    m.line("CÁLCULO DA ALTURA EQUIVALENTE").rule(29).blank();
    // The index follows the order of the hydraulics' diameters: 0 for the suction, 1 to 3 for the
    // discharge stretches.
    const auto diametro = [&](const QString& label, std::size_t trecho) {
        m.blank().value(label, m_hidraulica.diametros[trecho], 4).blank();
    };
    if (m_entradas.temSuccao())
        diametro("DIÂMETRO DA TUBULAÇÃO DE SUCÇÃO = ", 0);
    diametro("DIÂMETRO DA TUBULAÇÃO 1 DE RECALQUE = ", 1);
    // The third stretch is looked at only when the second has a length: with lengths 50, 0 and 30,
    // just diameter 1 is written.
    if (m_entradas.recalque[1].comprimento > 0) {
        diametro("DIÂMETRO DA TUBULAÇÃO 2 DE RECALQUE = ", 2);
        if (m_entradas.recalque[2].comprimento > 0)
            diametro("DIÂMETRO DA TUBULAÇÃO 3 DE RECALQUE = ", 3);
    }
    m.blank(2).line(QString(29, '-') + " RELAÇÃO DAS BOMBAS POSSÍVEIS " + QString(33, '-')).blank(2);
}

// Written once per model that passed both screening filters, so the pump pointer must be set. The
// row number is the place in the catalogue, not the place among the kept models.
void MemoriaSelecao::triada(const Triada& triada)
{
    m_memoria.blank().line("LK% = " + inteiro(triada.linha) + "  -  MOTOBOMBA =  " + triada.bomba->modelo +
                           "  -  POTÊNCIA = " + cv(triada.bomba->potenciaCv));
    m_memoria.rule(92).blank();
}

// Stands for a screening that kept nothing. A run that ends with the notice of an excessive total
// head returns before this call.
void MemoriaSelecao::semModelo()
{
    m_memoria.blank().line("O PROGRAMA EMITE UMA MENSAGEM AO USUÁRIO").blank();
    m_memoria.line(
        "Os dados informados de sua instalação não permitiram a seleção de nenhum modelo de bomba que a "
        "atenda.");
    m_memoria.blank();
}

// Opens the second part of the memory. In the calculated mode the system head changes with the
// flow, so the fixed part is shown, discharge height plus required pressure; in the direct mode
// the typed heads are shown as they stand.
void MemoriaSelecao::inicioPasse(const AlturasSistema& sistema, double tolerancia)
{
    Memoria& m = m_memoria;
    const bool horizontal = m_entradas.sistema == Sistema::Horizontal;
    m.rule(92).line(" CALCULO DA VAZÃO REAL DE CADA MOTOBOMBA").rule(92);
    // The percentages are fixed text; the tolerance in use for this run is the value written
    // further down.
    m.line("TOLERÂNCIA = X% DA ALTURA MANOMÉTRICA TOTAL ( VALOR PADRÃO = 1%).");
    if (m_entradas.calculada()) {
        m.altura("ALTURA DE RECALQUE (altura de recalque + pressão disponível) = ",
                 m_entradas.alturaRecalque + m_entradas.pressaoRequerida);
    } else {
        if (horizontal)
            m.altura("ALTURA MANOMÉTRICA SUCÇÃO DO SISTEMA = ", sistema.alturaSuccao);
        m.altura("ALTURA MANOMÉTRICA TOTAL DO SISTEMA = ", sistema.alturaManometrica);
    }
    // Four decimals, because the tolerance is small next to the heads: 1 % of 20 m is 0.2 m, and
    // the run rounds it to three decimals in metres.
    m.altura(horizontal ? "TOLERANCIA ENTRE AS CURVAS: (ALTURA DA BOMBA E ALTURA DO SISTEMA) = "
                        : "TOLERANCIA: (ALTURA DA BOMBA - ALTURA DO SISTEMA) =",
             tolerancia, 4);
    m.rule(92);
}

// The two layouts differ by one space before the power, present for the wells and absent for the
// surface pump. The memory's text depends on it, so the flag has to match the system.
QString MemoriaSelecao::identificacao(const Triada& triada, bool poco) const
{
    return "LK% = " + inteiro(triada.linha) + "  -  MOTOBOMBA =  " + triada.bomba->modelo +
           (poco ? "  -  POTÊNCIA = " : "  -  POTÊNCIA =") + cv(triada.bomba->potenciaCv);
}

void MemoriaSelecao::linhaModelo(const Triada& triada)
{
    m_memoria.blank().line(identificacao(triada, m_entradas.sistema != Sistema::Horizontal)).rule(92);
}

// Writes the range of flow and head of the curve: three blocks for a three-segment pump, one for
// any other equation, whose limits are kept apart from the segments.
void MemoriaSelecao::limites(const ModeloBomba& bomba)
{
    Memoria& m = m_memoria;
    m.blank().line("------------- LIMITES MÁXIMOS E MÍNIMOS ---------------------");
    // Curves are numbered from 1 in the text while the segments are indexed from 0, so segment 0
    // appears as "Curva 1".
    const auto curva = [&](int numero, const Limites& limites) {
        const QString sufixo = QString(" da Bomba na Curva %1 = ").arg(numero);
        m.vazao("Vazao Mínima" + sufixo, limites.vazaoMin, m_casasVazao);
        m.altura("Altura Máxima" + sufixo, limites.alturaMax);
        m.vazao("Vazao Máxima" + sufixo, limites.vazaoMax, m_casasVazao);
        m.altura("Altura Mínima" + sufixo, limites.alturaMin);
    };
    if (bomba.equacao == Equacao::TresSegmentos)
        for (int i = 0; i < 3; ++i)
            curva(i + 1, bomba.segmentos[static_cast<std::size_t>(i)].limites);
    else
        curva(1, bomba.limitesB1);
}

// Called by the search once per event, with the state of the attempt at that moment. One iteration
// is spread over several events: pump head, system head, then either the solution or a change of
// step.
void MemoriaSelecao::busca(const Triada& triada, EventoBusca evento, const Tentativa& t, double tolerancia)
{
    Memoria& m = m_memoria;
    const QString n = QString::number(t.numero);
    // Shared by the events that change the step or the flow, so an advance, a retreat and a
    // limited step read alike in the memory.
    const auto passo = [&] {
        m.blank().vazao("INTERVALO DE VAZÃO = ", t.passo, m_casasVazao);
        m.vazao("VAZÃO MÉDIA = ", t.vazao, m_casasVazao);
        m.vazao("VAZÃO ANTERIOR = ", t.vazaoAnterior, m_casasVazao);
    };
    switch (evento) {
    case EventoBusca::Inicio:
        m.vazao("INTERVALO INICIAL DE VAZÃO = ", t.passo, m_casasVazao);
        break;
    case EventoBusca::AlturaBomba:
        m.blank().line("NÚMERO DA ITERAÇÃO = " + n).rule(18);
        // The flow is shown as the sum that gave it: a previous flow of 10 and a step of 2 are
        // written as 10 + 2 = 12, each in the window's unit.
        m.line("VAZÃO NA ITERAÇÃO NÚMERO " + n + " = " + m.textoVazao(t.vazaoAnterior, m_casasVazao) + " + " +
               m.textoVazao(t.passo, m_casasVazao) + " = " + m.textoVazao(t.vazao, m_casasVazao));
        m.line("------------- TESTE DAS CURVAS DA BOMBA E DO SISTEMA -------------");
        m.altura("ALTURA DA BOMBA NA ITERAÇÃO NÚMERO " + n + " = ", t.alturaBomba);
        break;
    case EventoBusca::AlturaSistema:
        // In the calculated mode the system head function has written its own loss lines by now,
        // so they stand above this value.
        m.altura("ALTURA DO SISTEMA NA ITERAÇÃO NÚMERO " + n + " = ", t.alturaSistema);
        m.altura("DIFERENÇA (ALTURA DA BOMBA - ALTURA DO SISTEMA) = ", t.diferenca());
        // The difference is written without its sign, as the test ignores which curve is higher;
        // the signed value is on the line above.
        m.line("COMPARA A DIFERENÇA EM VALORES ABSOLUTOS COM A TOLERÂNCIA:  " +
               m.textoAltura(std::abs(t.diferenca())) + " <= " + m.textoAltura(tolerancia, 4));
        m.rule(68);
        break;
    // A partial solution, since only the flow is known here. Power, efficiency and NPSH follow in
    // the result, once the run has computed them.
    case EventoBusca::Encontrado:
        m.blank().rule(82).line("FOI ENCONTRADO O PONTO DE EQUILÍBRIO.").rule(82).blank();
        m.line("--------------------------------- SOLUÇÃO PARCIAL -----------------------------------------");
        m.line(identificacao(triada, m_entradas.sistema != Sistema::Horizontal));
        m.line(
            "-----------------------------------SOLUÇÃO VAZÃO--------------------------------------------");
        m.vazao("VAZÃO DO USUÁRIO = ", m_entradas.vazao, m_casasVazao);
        m.vazao("VAZÃO NO PONTO DE EQUILÍBRIO = ", t.vazao, m_casasVazao).rule(91);
        break;
    case EventoBusca::Avanco:
    case EventoBusca::Recuo:
    case EventoBusca::PassoLimitado:
        passo();
        break;
    case EventoBusca::PassoEsgotado:
        m.blank().line("--------------------------------- //////// ---------------------------------------");
        m.line("NÃO FOI POSSÍVEL ENCONTRAR O PONTO DE EQUILÍBRIO. ");
        m.line("--------------------------------- //////// ---------------------------------------");
        break;
    case EventoBusca::ForaDaFaixa:
        m.blank().rule(82).line("AS CURVAS NÃO SE ENCONTRARAM NO INTERVALO PERMITIDO DE VAZÃO").rule(82);
        break;
    }
}

// Belongs to a trial flow and is repeated at each system head of the calculated mode; the loss at
// the point found is written by the method for the discharge head.
void MemoriaSelecao::perdaRecalqueBusca(double perda)
{
    m_memoria.blank().altura("PERDA TOTAL DE RECALQUE  = ", perda).blank(2);
}

void MemoriaSelecao::alturaSuccao(double altura)
{
    m_memoria.blank().altura("ALTURA MANOMÉTRICA DE SUCÇÃO TOTAL = ", altura).blank();
}

// The head given already holds the loss, the discharge height and, for a well with a dynamic
// level, that level. The required pressure is not in it.
void MemoriaSelecao::alturaRecalque(double perda, double altura)
{
    m_memoria.blank().altura("PERDA TOTAL RECALQUE = ", perda).blank(2);
    m_memoria.altura("ALTURA MANOMÉTRICA DE RECALQUE TOTAL = ", altura).blank();
}

// Three layouts: the wells, which return early and have no NPSH; the surface pump with calculated
// heads; and the surface pump with typed heads, which shows neither pressure nor separate suction
// and discharge heads. The pressure comes as text already in the user's unit.
void MemoriaSelecao::resultado(const Triada& triada, const PontoOperacao& ponto,
                               const AlturasSistema& sistema, const QString& pressao)
{
    Memoria& m = m_memoria;
    const ModeloBomba& bomba = *triada.bomba;
    const QString h92(92, '-');
    if (m_entradas.sistema != Sistema::Horizontal) {
        m.blank().line(
            "------------------------------- RESULTADO FINAL -----------------------------------------");
        m.line(identificacao(triada, true));
        m.line("DIÂMETRO DOS SÓLIDOS = " + formatTrimmed(bomba.diametroSolido, 2) + " mm " +
               "  -  FREQUÊNCIA = " + QString::number(bomba.frequenciaHz));
        m.line(
            "----------------------------------------VAZÃO------------------------------------------------");
        m.vazao("VAZÃO DO USUÁRIO = ", sistema.vazao, m_casasVazao);
        m.vazao("VAZÃO REAL = ", ponto.vazao, m_casasVazao);
        m.line(
            "-------------------------------------SOLUÇÃO ALTURA------------------------------------------");
        m.altura("ALTURA MANOMÉTRICA TOTAL DO USUARIO = ", sistema.alturaManometrica);
        m.altura("ALTURA MANOMÉTRICA TOTAL REAL = ", ponto.altura);
        // These are the screening's heads at the requested flow, not at the real one: three lines
        // for a three-segment curve, one for a single polynomial.
        for (std::size_t i = 0; i < triada.numeroAlturas; ++i)
            m.altura(QString("ALTURA EQUIVALENTE CURVA %1 = ").arg(i + 1), triada.alturas[i]);
        m.line(h92);
        m.line("POTÊNCIA NECESSÁRIA = " + cv(ponto.potencia));
        m.value("RENDIMENTO = ", ponto.rendimento, 2, " %");
        m.line(
            "---------------------------------------- //////// ------------------------------------------");
        return;
    }
    m.blank().line(
        "-----------------------------------------ALTURA---------------------------------------------");
    if (m_entradas.calculada()) {
        const LinhaUnidadePressao& unidade = entryOf(unidadesPressao, m_entradas.unidadePressao);
        m.line("PRESSÃO DISPONÍVEL = " + pressao + " " + unidade.name(Idioma::Portugues));
        m.altura("ALTURA MANOMÉTRICA SUCÇÃO = ", ponto.alturaSuccao);
        m.altura("ALTURA MANOMÉTRICA RECALQUE = ", ponto.alturaRecalque);
        m.altura("ALTURA MANOMÉTRICA TOTAL = ", ponto.altura);
        m.altura("ALTURA MÁXIMA DA CURVA DA BOMBA = ", bomba.segmentos[0].limites.alturaMax);
        m.line(
            "----------------------------------------POTÊNCIA--------------------------------------------");
        m.line("POTÊNCIA NECESSÁRIA = " + cv(ponto.potencia));
        m.value("RENDIMENTO = ", ponto.rendimento, 2, " %");
        m.line(
            "------------------------------------------NPSH----------------------------------------------");
        m.line("NPSH DISPONÍVEL  >=  NPSH REAL + 0.6");
        m.altura("NPSH DISPONÍVEL = ", ponto.npshDisponivel, 3);
        // The 0.6 m margin is added to the required NPSH, so both lines can be compared directly:
        // a pump that needs 3.2 m shows 3.8 m.
        m.altura("NPSH REAL + 0.6 = ", ponto.npshRequerido + 0.6, 3);
    } else {
        m.altura("ALTURA MANOMÉTRICA TOTAL DA CURVA DA BOMBA = ", ponto.altura, 3);
        m.line(
            "----------------------------------------POTÊNCIA--------------------------------------------");
        m.line("POTÊNCIA NECESSÁRIA DA CURVA DA BOMBA = " + cv(ponto.potencia));
        m.value("RENDIMENTO DA CURVA DA BOMBA = ", ponto.rendimento, 2, " %");
        m.line(
            "------------------------------------------NPSH----------------------------------------------");
        m.line("NPSH DISPONÍVEL   >=  NPSH REAL DA CURVA DA BOMBA + 0.6");
        m.altura("NPSH DISPONÍVEL = ", ponto.npshDisponivel);
        m.altura("NPSH REAL DA CURVA DA BOMBA + 0.6 = ", ponto.npshRequerido + 0.6);
    }
    m.line(h92).line(h92).line(h92);
}

} // namespace zirn::selecao
