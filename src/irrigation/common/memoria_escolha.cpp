/*
 * Appends the wording of a pump choice to the calculation memory as the choice goes on: the
 * screening, the trial flows of a candidate, its operating point and the verdict. Nothing is
 * decided here; the caller picks the method and hands over the figures, save the curve limits, air
 * pressure and vapour pressure, which are worked out for printing. The two designs share this code
 * and differ through `Estilo`, chosen once in the constructor. Flows and heads go through the
 * memory's own `vazao` and `altura`, while powers carry a fixed cv.
 */
#include "irrigation/common/memoria_escolha.h"

#include "base/numbers.h"
#include "hydraulics/npsh.h"

namespace zirn::irrigation {

/// What differs between the two designs' memories. Rules are counted in hyphens.
struct MemoriaEscolha::Estilo {
    // Blanks put before the texts and passed to the rules too, so that both keep the same margin.
    int recuo;
    int tracosTriagem;
    std::array<int, 3> tracosTriada; ///< by the curve's degree, from 2
    int tracosCandidata;
    int tracosEncontrado;
    int tracosPasso;
    const char* verificar;
    const char* separador;
    const char* vazaoRequerida;
    const char* tituloAceita;
    const char* aceita;
    const char* tituloRejeitada;
    const char* rejeitada;
};

namespace {

// These two lengths are the same for both designs, so they stay out of `Estilo`.
constexpr int tracosIteracao = 38;
constexpr int tracosSemEncontro = 82;

/// With a blank in place of the sign and one behind.
QString solto(double number)
{
    return ' ' + formatNumber(number) + ' ';
}

} // namespace

// The styles are static, so the reference that the constructor keeps stays valid while the program
// runs. A project other than `Gotejo` gets the sprinkler style.
const MemoriaEscolha::Estilo& MemoriaEscolha::estiloDe(Projeto projeto)
{
    static constexpr Estilo aspersao{
        .recuo = 0,
        .tracosTriagem = 131,
        .tracosTriada = {92, 92, 92},
        .tracosCandidata = 126,
        .tracosEncontrado = 136,
        .tracosPasso = 136,
        .verificar = "-------------------- VERIFICAR RESULTADO CONCLUSIVO NO FINAL DESTE RELATORIO "
                     "------------------------------------",
        .separador = "------------------------------------------ X ---- X ---- X "
                     "------------------------------------------------",
        .vazaoRequerida = "VAZÃO REQUERIDA PELOS ASPERSORES = ",
        .tituloAceita = "------------------------------- SOLUÇÃO FINAL ------------------------------",
        .aceita = " ---------------------- MOTOBOMBA ACEITA COMO POSSÍVEL -------------------",
        .tituloRejeitada =
            "----------------------------- SOLUÇÃO FINAL --------------------------------------",
        .rejeitada = " ------------------------ A MOTOBOMBA NÃO ATENDE O PROJETO  ---------------------"};
    static constexpr Estilo gotejo{
        .recuo = 7,
        .tracosTriagem = 86,
        .tracosTriada = {82, 78, 69},
        .tracosCandidata = 96,
        .tracosEncontrado = 74,
        .tracosPasso = 88,
        .verificar =
            "-------------------- VERIFICAR RESULTADO CONCLUSIVO NO FINAL DESTE RELATORIO -----------------",
        .separador =
            "----------------------------- X ---- X ---- X ------------------------------------------------",
        .vazaoRequerida = "VAZÃO REQUERIDA PELOS GOTEJADORES = ",
        .tituloAceita = "----------------------------- SOLUÇÃO FINAL ------------------------------",
        .aceita = "---------------------- MOTOBOMBA ACEITA COMO POSSÍVEL -------------------",
        .tituloRejeitada =
            "----------------------------- SOLUÇÃO FINAL -------------------------------------",
        .rejeitada = "------------------------ A MOTOBOMBA NÃO ATENDE O PROJETO  ---------------------"};
    return projeto == Projeto::Gotejo ? gotejo : aspersao;
}

// Keeps the memory by reference and the catalogue by the address of its first row. Both must stay
// in place while this object is used, and the pumps passed later must come from this same
// catalogue. With an empty catalogue the address goes unused, for it serves only to number a pump.
MemoriaEscolha::MemoriaEscolha(Memoria& memoria, Projeto projeto, std::span<const ModeloBomba> catalogo)
    : m_memoria(memoria), m_estilo(estiloDe(projeto)), m_primeira(catalogo.data())
{
}

void MemoriaEscolha::inicioTriagem()
{
    m_memoria.blank(2).line(recuado("BOMBAS QUE ATENDEM A ALTURA MANOMÉTRICA TOTAL E A VAZÃO DO CLIENTE"));
    m_memoria.rule(m_estilo.tracosTriagem, m_estilo.recuo);
}

void MemoriaEscolha::triada(const ModeloBomba& bomba)
{
    m_memoria.blank();
    // A three-segment curve gets a line without row number or rule, and leaves before the lookup
    // by degree, which has no entry for it.
    if (bomba.equacao == Equacao::TresSegmentos) {
        m_memoria.line(
            recuado("MODELO = " + bomba.modelo + " - POTÊNCIA = " + solto(bomba.potenciaCv) + " cv "));
        return;
    }
    // Turns the curve's kind into an index, 0 for `Quadratica`, which relies on the kinds of
    // higher degree following it in the enum. In the drip design index 1 gives a rule of 78
    // hyphens. `at` throws for an index past the third entry, and for a kind before `Quadratica`
    // too, since the unsigned difference wraps to a huge number.
    const auto grau = static_cast<std::size_t>(bomba.equacao) - static_cast<std::size_t>(Equacao::Quadratica);
    m_memoria.value(identificacao("LK% = ", bomba) + ' ', bomba.potenciaCv, 2, " cv");
    m_memoria.rule(m_estilo.tracosTriada.at(grau), m_estilo.recuo).blank();
}

// Takes the allowed difference as a head in metres, not the percentage held in
// `ParametrosSelecao`.
void MemoriaEscolha::tolerancia(double metros)
{
    m_memoria.blank(2)
        .altura(recuado("TOLERANCIA: (ALTURA DA BOMBA - ALTURA DO SISTEMA) = "), metros, 3)
        .blank();
}

void MemoriaEscolha::candidata(const ModeloBomba& bomba)
{
    // The limits of the curve as a whole; the private `limites` writes them segment by segment.
    const Limites faixa = CurvaAltura(bomba).limites();
    m_memoria.blank().line(identificacao("LK% = ", bomba) + solto(bomba.potenciaCv) + " cv");
    m_memoria.rule(m_estilo.tracosCandidata, m_estilo.recuo).blank(2);
    m_memoria.vazao(recuado(" VAZÃO MÍNIMA  = "), faixa.vazaoMin);
    m_memoria.vazao(recuado(" VAZÃO MÁXIMA  = "), faixa.vazaoMax);
    // A third of the curve's flow range: for a range from 10 to 40 m³/h it is 10 m³/h.
    m_memoria.vazao(recuado(" INTERVALO DE VAZÃO = "), (faixa.vazaoMax - faixa.vazaoMin) / 3);
}

// Writes the lines for one event of the search for the operating point. `tentativa` has to hold
// the figures that the event prints: `Inicio` reads none of them, and `AlturaBomba` does not read
// the system's head.
void MemoriaEscolha::busca(const ModeloBomba& bomba, EventoBusca evento, const Tentativa& tentativa)
{
    switch (evento) {
    case EventoBusca::Inicio:
        limites(bomba);
        break;
    case EventoBusca::AlturaBomba:
        m_memoria.blank(2).line(recuado("NÚMERO DA ITERAÇÃO = " + solto(tentativa.numero)));
        m_memoria.rule(tracosIteracao, m_estilo.recuo).blank(2);
        m_memoria.vazao(recuado("VAZÃO NA ITERAÇÃO   = "), tentativa.vazao, 3).blank();
        m_memoria.altura(recuado("ALTURA DA BOMBA  = "), tentativa.alturaBomba, 3).blank();
        break;
    case EventoBusca::AlturaSistema:
        // Repeats the pump's head so that it stands right above the system's head it is compared
        // with.
        m_memoria.altura(recuado("ALTURA DA BOMBA  = "), tentativa.alturaBomba, 3).blank();
        m_memoria.altura(recuado("ALTURA DO SISTEMA  = "), tentativa.alturaSistema, 3);
        break;
    case EventoBusca::Encontrado:
        diferenca(tentativa, m_estilo.tracosEncontrado);
        m_memoria.line(recuado("------------------ SOLUÇÃO PARCIAL ----------------------------")).blank();
        m_memoria.vazao(recuado("VAZÃO REAL  = "), tentativa.vazao, 4).blank();
        m_memoria.line(identificacao("LK% = ", bomba) + solto(bomba.potenciaCv) + " cv").blank();
        break;
    case EventoBusca::Avanco:
    case EventoBusca::Recuo: {
        // Both directions print the same figures; only the spacing inside two labels differs.
        const bool avanco = evento == EventoBusca::Avanco;
        diferenca(tentativa, m_estilo.tracosPasso);
        m_memoria.vazao(recuado("INTERVALO DE VAZÃO = "), tentativa.passo, 3).blank();
        m_memoria.vazao(recuado(avanco ? "VAZÃO  = " : "VAZÃO   = "), tentativa.vazao, 3).blank();
        m_memoria.vazao(recuado(avanco ? "VAZÃO ANTERIOR  = " : "VAZÃO ANTERIOR   = "),
                        tentativa.vazaoAnterior, 3);
        break;
    }
    case EventoBusca::ForaDaFaixa:
        m_memoria.blank().rule(tracosSemEncontro, m_estilo.recuo);
        m_memoria.line(recuado("AS CURVAS NÃO SE ENCONTRARAM NO INTERVALO PERMITIDO DE VAZÃO"));
        m_memoria.rule(tracosSemEncontro, m_estilo.recuo).blank();
        break;
    // These events leave no lines in the memory. They are named, with no `default`, so that a
    // compiler that checks enum switches can point to an event without a case.
    case EventoBusca::PassoLimitado:
    case EventoBusca::PassoEsgotado:
        break;
    }
}

// `ponto` must already hold its power, efficiency, losses and both NPSH values, as they are
// printed and not calculated here.
void MemoriaEscolha::pontoOperacao(const BombaAceita& ponto, const Local& local)
{
    m_memoria.blank().value(recuado(" POTÊNCIA NECESSÁRIA = "), ponto.potenciaNecessaria, 2, " cv");
    m_memoria.blank().value(recuado("RENDIMENTO = "), ponto.rendimento, 2, " %");
    m_memoria.blank().altura(recuado(" NPSH REQUERIDO REAL = "), ponto.npshRequerido);

    // Air pressure and vapour pressure are worked out from `local`, while the available NPSH comes
    // from `ponto`. Pass the place used for that NPSH, or the printed terms will not lead to the
    // printed result.
    m_memoria.blank().value(recuado(" PRESSÃO = "), pressaoAtmosferica(local.altitude));
    m_memoria.blank().value(recuado(" TENSAO DE VAPOR = "), tensaoVapor(local.temperatura));
    m_memoria.blank().altura(recuado(" ALTURA VERTICAL DE SUCÇÃO = "), ponto.alturaSuccao);
    m_memoria.blank().altura(recuado(" PERDA TOTAL DE SUCÇÃO = "), ponto.perdas.succao);
    m_memoria.blank().altura(recuado(" NPSH DISPONIVEL REAL = "), ponto.npshDisponivel).blank();

    m_memoria.blank().vazao(recuado("VAZÃO REAL  = "), ponto.vazaoReal);
    m_memoria.blank().altura(recuado("ALTURA MANOMÉTRICA TOTAL REAL (m) = "), ponto.alturaReal);
    m_memoria.blank(2).line(recuado(m_estilo.verificar)).blank().line(recuado(m_estilo.separador)).blank();
}

// Sets the required flow right above the flow at the operating point, so that the reader can
// compare them.
void MemoriaEscolha::aceita(const BombaAceita& ponto, double vazaoRequerida)
{
    m_memoria.blank(2).line(recuado(m_estilo.tituloAceita)).blank();
    m_memoria.line(identificacao("Lw% = ", *ponto.bomba) + solto(ponto.bomba->potenciaCv) + " cv").blank();
    m_memoria.vazao(recuado(m_estilo.vazaoRequerida), vazaoRequerida).blank();
    m_memoria.vazao(recuado("VAZÃO DO PONTO DE EQUILÍBRIO = "), ponto.vazaoReal).blank();
    npshEFrequencia(ponto);
    m_memoria.line(recuado(m_estilo.aceita)).blank(3);
}

// Gives the NPSH comparison but no flows, whatever the reason for the rejection.
void MemoriaEscolha::rejeitada(const BombaAceita& ponto)
{
    m_memoria.blank(2).line(recuado(m_estilo.tituloRejeitada)).blank();
    m_memoria.line(identificacao("Lw% = ", *ponto.bomba) + solto(ponto.bomba->potenciaCv) + " cv").blank(2);
    npshEFrequencia(ponto);
    m_memoria.line(recuado(m_estilo.rejeitada)).blank(3);
}

// Adds nothing in the sprinkler design and seven blanks in the drip one. In a text with a line
// break only the first line would move.
QString MemoriaEscolha::recuado(const QString& text) const
{
    return QString(m_estilo.recuo, ' ') + text;
}

// Ends after the label of the power, so the caller has to add the figure and its unit.
QString MemoriaEscolha::identificacao(const QString& contador, const ModeloBomba& bomba) const
{
    // The row number in the catalogue, from 1: a pump two rows after the first gives 2 + 1 = 3.
    // This is pointer arithmetic, so `bomba` must be an element of the catalogue given to the
    // constructor; the address of a copied model would have no meaning here.
    const auto linha = static_cast<double>(&bomba - m_primeira + 1);
    return recuado(contador + solto(linha) + "  -  MOTOBOMBA =  " + bomba.modelo + "  -  POTÊNCIA =");
}

void MemoriaEscolha::limites(const ModeloBomba& bomba)
{
    const CurvaAltura curva(bomba);
    m_memoria.blank();
    int numero = 0;
    // Segments are numbered from 1 in the order the curve gives them, and `arg` puts the number in
    // place of %1 in the four labels.
    for (const SegmentoCurva& segmento : curva.segmentos()) {
        ++numero;
        const auto rotulo = [&](const QString& text) { return recuado(text.arg(numero)); };
        m_memoria.vazao(rotulo("VAZÃO MÍNIMA CURVA %1  = "), segmento.limites.vazaoMin);
        m_memoria.altura(rotulo("ALTURA MÍNIMA CURVA %1  = "), segmento.limites.alturaMin).blank();
        m_memoria.vazao(rotulo("VAZÃO MÁXIMA CURVA %1  = "), segmento.limites.vazaoMax);
        m_memoria.altura(rotulo("ALTURA MÁXIMA CURVA %1  = "), segmento.limites.alturaMax).blank();
    }
}

// The caller gives the length of the rule because it depends on the event: in the drip design 74
// hyphens when the curves meet and 88 after a step, in the sprinkler design 136 for both.
void MemoriaEscolha::diferenca(const Tentativa& tentativa, int tracos)
{
    m_memoria.blank().altura(recuado("DIFERENÇA ENTRE ALTURA DA BOMBA E ALTURA DO SISTEMA = "),
                             tentativa.diferenca(), 4);
    m_memoria.blank().rule(tracos, m_estilo.recuo).blank(2);
}

// Shared by both verdicts. It prints the comparison without testing it, so the verdict written
// below is the caller's.
void MemoriaEscolha::npshEFrequencia(const BombaAceita& ponto)
{
    // The right-hand figure is the required NPSH with `margemNPSH` added, both in metres, before
    // the memory words it. The 0.6 in the label is plain text and does not follow that constant.
    m_memoria.line(recuado("NPSH DISPONÍVEL REAL >= NPSH REQUERIDO REAL + 0.6 = ") +
                   m_memoria.textoAltura(ponto.npshDisponivel) +
                   " >= " + m_memoria.textoAltura(ponto.npshRequerido + margemNPSH));
    m_memoria.blank().line(recuado("Freqüência = " + solto(ponto.bomba->frequenciaHz) + " Hz")).blank();
}

} // namespace zirn::irrigation
