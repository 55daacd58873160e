/*
 * Selects pumps for a duty in stages that each narrow the last. The entries are checked and the
 * system head is set, from the losses or from the typed value; the catalogue is then screened by
 * head and flow, each kept model is searched for the point where its curve meets the system, and
 * the points go through the family rules. What remains is sorted by efficiency and cut to the
 * list. A stage that ends empty leaves steps for the window instead, chosen from the entries or
 * from signals gathered on the way. The points refer to catalogue entries by pointer, so the
 * catalogue must outlive the result.
 */
#include "selection/selecao.h"

#include "base/numbers.h"
#include "base/rounding.h"
#include "catalogue/modelos.h"
#include "hydraulics/npsh.h"
#include "hydraulics/ordenacao.h"
#include "selection/conferencia.h"
#include "selection/memoria_selecao.h"
#include "selection/textos.h"

#include <algorithm>
#include <unordered_map>

namespace zirn::selecao {

namespace {

constexpr double fatorSemConexoes = 1.05;   // on the heads of an installation whose fittings are not listed
constexpr double alturaMinimaSistema = 2;   // m, of the system head in the search
constexpr double alturaMinimaSegmentoC = 2; // m, screening floor of the three-segment curves
// With a total head of 40 m, a pump is accepted from 38 m up; with a requested flow of 20, from 19
// up.
constexpr double fracaoMinima = 0.95;       // of the total head and of the requested flow
constexpr double limiteSuccao = 8;          // m, of the suction manometric head
constexpr double limiteSuccaoChorume = 3;   // m

bool vazaoEmGaloes(const Entradas& entradas)
{
    return entradas.unidades.vazao == UnidadeVazao::GaloesMinuto;
}

/// The suction messages quote feet with the flow units of the gallon and litre kind.
bool mensagemEmPes(const Entradas& entradas)
{
    // No default branch: each unit is named, so a compiler can warn when a new one is added
    // without a choice here.
    switch (entradas.unidades.vazao) {
    case UnidadeVazao::MetrosCubicosHora:
    case UnidadeVazao::MetrosCubicosSegundo:
        return false;
    case UnidadeVazao::GaloesMinuto:
    case UnidadeVazao::LitrosMinuto:
    case UnidadeVazao::LitrosSegundo:
    case UnidadeVazao::LitrosHora:
        break;
    }
    return true;
}

constexpr Texto succaoChorume{
    "O valor calculado para a ALTURA MANOMÉTRICA DE SUCÇÃO extrapolou o máximo permitido que é de 3 metros "
    "(9,843 pés). Reavaliar os dados de Sucção.",
    "El valor calculado para la ALTURA DINÁMICA DE SUCCIÓN extrapoló el máximo permitido que es de 3 metros "
    "(9,843 pés). Verifique los datos de Succión."};

/// The notice of a total head above every pump of a kind, in its metric and its gallon page.
struct AlturaExcessiva {
    Sistema sistema;
    int frequencia;
    // A row fits when the requested size equals either value; a row for a single size repeats it,
    // as in 50 and 50.
    std::array<double, 2> solidos; ///< mm; none for any size
    // The comparison is strict: at exactly 260 m the 260 m row does not apply.
    double altura;                 ///< m, which the total head passes
    Aviso metrica;
    Aviso galoes;
};

constexpr auto vazMaior = "AvisoVAZMAIOR";
// Marks a row for any solids. Only the first of the two sizes is tested for it, so it must stand
// there.
constexpr double qualquer = -1;

// The first row that fits is used. Submersible sizes other than 5, 20 and 50 fit no row and fall
// through to the notices by water type.
constexpr AlturaExcessiva alturasExcessivas[]{
    {Sistema::Horizontal,
     60,
     {qualquer, qualquer},
     260,
     {vazMaior, {"HEAMM26P.HTM", "HEAMM26E.HTM"}},
     {vazMaior, {"HEAMP26P.HTM", "HEAMP26E.HTM"}}},
    {Sistema::Horizontal,
     50,
     {qualquer, qualquer},
     165,
     {vazMaior, {"HEAM165P.HTM", "HEAM165E.HTM"}},
     {vazMaior, {"HEAP165P.HTM", "HEAP165E.HTM"}}},
    {Sistema::Submersivel,
     60,
     {50, 50},
     12,
     {vazMaior, {"HEAMM12P.HTM", "HEAMM12E.HTM"}},
     {vazMaior, {"HEAMP12P.HTM", "HEAMP12E.HTM"}}},
    {Sistema::Submersivel,
     50,
     {50, 50},
     7,
     {vazMaior, {"HEAMM07P.HTM", "HEAMM07E.HTM"}},
     {vazMaior, {"HEAMP07P.HTM", "HEAMP07E.HTM"}}},
    {Sistema::Submersivel,
     60,
     {5, 20},
     24,
     {vazMaior, {"HEAMM24P.HTM", "HEAMM24E.HTM"}},
     {vazMaior, {"HEAMP24P.HTM", "HEAMP24E.HTM"}}},
    {Sistema::Submersivel,
     50,
     {5, 20},
     14,
     {vazMaior, {"HEAMM14P.HTM", "HEAMM14E.HTM"}},
     {vazMaior, {"HEAMP14P.HTM", "HEAMP14E.HTM"}}},
    {Sistema::Submersa,
     60,
     {qualquer, qualquer},
     260,
     {vazMaior, {"HEAMM26P.HTM", "HEAMM26E.HTM"}},
     {vazMaior, {"HEAMP26P.HTM", "HEAMP26E.HTM"}}},
    {Sistema::Submersa,
     50,
     {qualquer, qualquer},
     165,
     {vazMaior, {"HEAM165P.HTM", "HEAM165E.HTM"}},
     {vazMaior, {"HEAP165P.HTM", "HEAP165E.HTM"}}},
};

/// What the family rules found, for the notices of an empty result.
struct Sinais {
    bool algumAceito = false;       ///< some surface pump passed the acceptance
    bool vazaoAbaixoMinima = false; ///< an accepted pump gives less than 95 % of the flow
    // The head at the operating point reaches or passes the highest head of the pump's own curve,
    // which the 1.05 factor can cause.
    bool alturaAcimaMaximaCurva = false;
    bool alturaAcimaMargem = false; ///< direct mode: a pump with a wide enough passage lies above the band
    bool alturaNaFaixa = false;     ///< direct mode: such a pump lies from the total head to the band's top
};

// Both kinds of well accept the same two codes; the water type in the family rules tells their
// pumps apart later.
bool servePara(const ModeloBomba& bomba, Sistema sistema)
{
    if (sistema == Sistema::Horizontal)
        return bomba.codigoSelecao == u"1";
    return bomba.codigoSelecao == u"4" || bomba.codigoSelecao == u"5";
}

// The equations whose limits are in the single set of the first curve. An equation that is neither
// one of these nor three-segment fails both screening filters.
bool umaCurva(Equacao equacao)
{
    return equacao == Equacao::Quadratica || equacao == Equacao::Cubica || equacao == Equacao::Quartica;
}

// The state of one selection. It keeps references to the entries, parameters and hydraulics,
// gathers the result in a member and moves it out at the end, so an object serves for a single
// run.
class Execucao {
public:
    Execucao(std::span<const ModeloBomba> catalogo, const Entradas& entradas, const Parametros& parametros,
             const Hidraulica& hidraulica, Memoria* memoria)
        : m_catalogo(catalogo), m_e(entradas), m_p(parametros), m_h(hidraulica)
    {
        // Without a memory the trace stays empty, and each write below is guarded by a test of it.
        if (memoria)
            m_trace.emplace(*memoria, entradas, hidraulica);
    }

    ResultadoSelecao executar();

private:
    bool calculada() const { return m_e.modo == Modo::Calculada; }
    bool horizontal() const { return m_e.sistema == Sistema::Horizontal; }
    /// The suction height in the calculated mode, the suction manometric head in the direct one.
    double alturaSuccao() const { return calculada() ? m_e.succaoVertical() : m_e.succaoManometrica(); }
    /// As a pump's suction limit is compared with it: the direct mode's head as the NPSH takes it, but for
    /// the 26,25 ft that stand for 8 m, which reach a pump that lifts 8 m.
    double alturaSuccaoLimite() const
    {
        return calculada() ? m_e.succaoVertical() : m_e.succaoManometricaNosLimites();
    }
    // Zero outside the submersed pump, so the sums of heads can add it without asking for the
    // system.
    double nivelDinamico() const { return m_e.sistema == Sistema::Submersa ? m_e.poco.nivelDinamico : 0; }
    bool semConexoes() const { return m_h.semConexoesListadas(m_e.sistema); }
    // Has a meaning only after the run has set the system's total head; screening, tolerance and
    // rules all read it.
    double amt() const { return m_r.sistema.alturaManometrica; }
    Memoria* memoria() { return m_trace ? &m_trace->memoria() : nullptr; }
    double perdaSuccao(double vazao, Memoria* memoria)
    {
        return perda(m_h.perdaSuccao, m_succao, vazao, memoria);
    }
    double perdaRecalque(double vazao, Memoria* memoria)
    {
        return perda(m_h.perdaRecalque, m_recalque, vazao, memoria);
    }
    using Perda = std::function<double(double, Memoria*)>;
    /// Models of one wet end with other motors try the same flows: each loss is computed once a flow,
    /// unless the memory wants its lines every time.
    static double perda(const Perda& funcao, std::unordered_map<double, double>& conhecidas, double vazao,
                        Memoria* memoria)
    {
        // A missing loss function counts as no loss.
        if (!funcao)
            return 0;
        if (memoria)
            return funcao(vazao, memoria);
        // The key is the exact flow, so two flows that differ in the last digit are computed
        // separately. The zero is a placeholder, replaced at once when the entry is new.
        const auto [entrada, nova] = conhecidas.try_emplace(vazao, 0);
        if (nova)
            entrada->second = funcao(vazao, nullptr);
        return entrada->second;
    }

    void montarAlturaManometrica();
    std::optional<Passo> limiteSuccaoExcedido() const;

    bool filtroAltura(const ModeloBomba& bomba) const;
    bool filtroVazao(const ModeloBomba& bomba) const;
    std::vector<Triada> triar();
    void explicarTriagemVazia();

    double alturaSistema(double vazao);
    std::optional<PontoOperacao> pontoOperacao(const Triada& triada, double tolerancia);

    bool aceitar(const PontoOperacao& ponto) const;
    void aplicarRegras(const std::vector<PontoOperacao>& pontos);
    void incluir(const PontoOperacao& ponto);
    void apresentar();
    void explicarSemCandidata();
    void listar(bool somenteNaMargem);

    // The kept models and the operating points hold addresses of these entries; the span must not
    // be backed by a temporary.
    std::span<const ModeloBomba> m_catalogo;
    const Entradas& m_e;
    const Parametros& m_p;
    const Hidraulica& m_h;
    std::optional<MemoriaSelecao> m_trace;
    ResultadoSelecao m_r;
    Sinais m_sinais;
    // Suction and discharge have separate tables because the same flow gives a different loss in
    // each.
    std::unordered_map<double, double> m_succao;
    std::unordered_map<double, double> m_recalque;
};

// The order matters: the total head feeds the screening and the tolerance, the rules leave signals
// that the notices read, and the sort must precede the listing, which takes candidates from the
// front.
ResultadoSelecao Execucao::executar()
{
    // A submersed pump has no direct mode here: the result is empty and carries no step.
    if (m_e.modo == Modo::Direta && m_e.sistema == Sistema::Submersa)
        return {};
    // One missing value ends the run, and its step is the only one returned.
    if (const auto faltante = valorFaltante(m_e)) {
        m_r.passos.push_back(*faltante);
        return std::move(m_r);
    }
    m_r.sistema.vazao = m_e.vazao;
    if (calculada()) {
        montarAlturaManometrica();
        if (const auto excedido = limiteSuccaoExcedido()) {
            m_r.passos.push_back(*excedido);
            return std::move(m_r);
        }
    } else {
        m_r.sistema.alturaManometrica = m_e.alturaManometricaTotal;
        m_r.sistema.alturaSuccao = horizontal() ? m_e.succaoManometrica() : 0;
        // The typed suction head holds the suction's losses already.
        if (horizontal())
            m_r.sistema.npshDisponivel =
                npshDisponivel(m_e.local.altitude, m_e.local.temperatura, m_e.succaoManometrica(), 0);
    }

    if (m_trace)
        m_trace->titulo();
    const std::vector<Triada> triadas = triar();
    if (triadas.empty()) {
        explicarTriagemVazia();
        return std::move(m_r);
    }

    // A percentage of the total head, rounded to three decimals: 1 % of 32.46 m is 0.3246, used as
    // 0.325 m.
    const double tolerancia = roundTo(m_p.tolerancia / 100 * amt(), 3);
    if (m_trace)
        m_trace->inicioPasse(m_r.sistema, tolerancia);
    std::vector<PontoOperacao> pontos;
    // A model whose polynomials all give zero or less at the requested flow is not searched; one
    // positive head is enough to try it.
    for (const Triada& triada : triadas)
        if (triada.temAlturaPositiva())
            if (auto ponto = pontoOperacao(triada, tolerancia))
                pontos.push_back(*ponto);

    aplicarRegras(pontos);
    ordenarPorRendimento(
        m_r.candidatas, OrdemPotencia::Decrescente,
        [](const PontoOperacao& p) { return p.bomba->potenciaCv; },
        [](const PontoOperacao& p) { return p.rendimento; });
    apresentar();
    return std::move(m_r);
}

// Computes the system at the requested flow. Suction height 2 and loss 1, discharge height 20 and
// loss 3, and pressure 10 add up to 36 m, or 37.8 m when no fittings are listed.
void Execucao::montarAlturaManometrica()
{
    const double vazao = m_e.vazao;
    double succao = 0;
    if (horizontal()) {
        // No memory is passed, as its title is not written yet; the value stays in the table for
        // later trials at this flow.
        succao = perdaSuccao(vazao, nullptr);
        m_r.sistema.alturaSuccao = succao + m_e.succaoVertical();
    }
    m_r.sistema.alturaRecalque = m_e.alturaRecalque + nivelDinamico() + perdaRecalque(vazao, nullptr);
    double total = m_r.sistema.alturaRecalque + m_r.sistema.alturaSuccao + m_e.pressaoRequerida;
    // The factor enlarges the total alone; the suction and discharge heads stored beside it stay
    // as computed.
    if (semConexoes())
        total *= fatorSemConexoes;
    m_r.sistema.alturaManometrica = total;
    if (horizontal())
        m_r.sistema.npshDisponivel =
            npshDisponivel(m_e.local.altitude, m_e.local.temperatura, m_e.succaoVertical(), succao);
}

// Slurry is held to 3 m and other water to 8 m, both inclusive: a suction head of 5 m goes on with
// clear water and stops a slurry run. Returns the step that leads the user to the suction height.
std::optional<Passo> Execucao::limiteSuccaoExcedido() const
{
    const double succao = m_r.sistema.alturaSuccao;
    const bool chorume = tipoAgua(m_e) == TipoAgua::Chorume;
    const Passo passo{.aba = Aba::Succao, .campo = "AlturaS"};
    if (!chorume && succao > limiteSuccao) {
        Passo excedido = passo;
        excedido.mensagem = mensagemEmPes(m_e) ? textos::succaoAcima8Pes : textos::succaoAcima8Metros;
        excedido.titulo = textos::tituloSuccao;
        return excedido;
    }
    if (chorume && succao > limiteSuccaoChorume) {
        Passo excedido = passo;
        excedido.mensagem = succaoChorume;
        excedido.titulo = textos::tituloSuccao;
        return excedido;
    }
    return std::nullopt;
}

// Keeps a pump when the total head is within its curve's range, bounds included, and code, solids
// passage and frequency fit. The suction limit counts for surface pumps only.
bool Execucao::filtroAltura(const ModeloBomba& bomba) const
{
    double minima = 0;
    double maxima = 0;
    if (bomba.equacao == Equacao::TresSegmentos) {
        // The first segment has the highest head and the third the lowest; a third segment that
        // goes down to 0.5 m is still screened from 2 m.
        minima = std::max(alturaMinimaSegmentoC, bomba.segmentos[2].limites.alturaMin);
        maxima = bomba.segmentos[0].limites.alturaMax;
    } else if (umaCurva(bomba.equacao)) {
        minima = bomba.limitesB1.alturaMin;
        maxima = bomba.limitesB1.alturaMax;
    } else {
        return false;
    }
    return minima <= amt() && amt() <= maxima && servePara(bomba, m_e.sistema) &&
           bomba.diametroSolido >= m_e.solidos && bomba.frequenciaHz == m_e.frequencia &&
           (!horizontal() || bomba.alturaMaximaSuccao >= alturaSuccaoLimite());
}

// The flow range of a three-segment pump runs from the start of its first segment to the end of
// its third, so a flow in any segment passes.
bool Execucao::filtroVazao(const ModeloBomba& bomba) const
{
    const double vazao = m_r.sistema.vazao;
    double minima = 0;
    double maxima = 0;
    if (bomba.equacao == Equacao::TresSegmentos) {
        minima = bomba.segmentos[0].limites.vazaoMin;
        maxima = bomba.segmentos[2].limites.vazaoMax;
    } else if (umaCurva(bomba.equacao)) {
        minima = bomba.limitesB1.vazaoMin;
        maxima = bomba.limitesB1.vazaoMax;
    } else {
        return false;
    }
    return minima <= vazao && vazao <= maxima && servePara(bomba, m_e.sistema) &&
           bomba.frequenciaHz == m_e.frequencia;
}

std::vector<Triada> Execucao::triar()
{
    if (m_trace)
        m_trace->inicioTriagem(m_r.sistema);
    std::vector<Triada> triadas;
    for (std::size_t i = 0; i < m_catalogo.size(); ++i) {
        const ModeloBomba& bomba = m_catalogo[i];
        if (!filtroAltura(bomba) || !filtroVazao(bomba))
            continue;
        // The row is counted from 1 over the whole catalogue, skipped models included, so it
        // points back to the catalogue entry.
        Triada triada{&bomba, static_cast<int>(i) + 1};
        // Each polynomial over the whole range: a segment far from the flow may give nonsense, even <= 0.
        const CurvaAltura curva(bomba);
        for (const SegmentoCurva& segmento : curva.segmentos())
            triada.alturas[triada.numeroAlturas++] = segmento.altura(m_r.sistema.vazao);
        if (m_trace)
            m_trace->triada(triada);
        triadas.push_back(triada);
    }
    return triadas;
}

// Explains a screening without models. A total head above the reach of the pump kind is looked for
// first and ends the method; otherwise the notices depend on water type, mode and solids.
void Execucao::explicarTriagemVazia()
{
    for (const AlturaExcessiva& caso : alturasExcessivas) {
        const bool solidos =
            caso.solidos[0] == qualquer || m_e.solidos == caso.solidos[0] || m_e.solidos == caso.solidos[1];
        if (caso.sistema != m_e.sistema || caso.frequencia != m_e.frequencia || !solidos ||
            !(amt() > caso.altura))
            continue;
        Passo passo{.aviso = vazaoEmGaloes(m_e) ? caso.galoes : caso.metrica, .campo = "Vazao"};
        // Picks out the rows for the 5 and 20 mm sizes, which lead to the configuration tab; the
        // 60 Hz one leads to the typed total head when the mode is direct.
        if (caso.sistema == Sistema::Submersivel && caso.solidos[0] == 5) {
            passo.aba = Aba::Configuracao;
            if (!calculada() && caso.frequencia == 60)
                passo.campo = "A_M_T";
        }
        m_r.passos.push_back(passo);
        return;
    }

    if (m_trace)
        m_trace->semModelo();
    // Lets the end of the method see whether any case below has added a step.
    const std::size_t passosAntes = m_r.passos.size();
    const TipoAgua agua = tipoAgua(m_e);
    const bool semSolidos = agua == TipoAgua::SemSolidos;
    const bool comSolidos = agua == TipoAgua::ComSolidos;
    const bool chorume = agua == TipoAgua::Chorume;
    // An exact comparison: a size between the listed classes, such as 3 mm, matches none of them
    // and gets the closing notice.
    const auto classe = [&](double mm) { return m_e.solidos == mm; };
    const auto conferir = [&](ConferenciaSolidos conferencia, const Aviso& aviso) {
        m_r.passos.push_back(
            {.aba = Aba::Configuracao, .conferencia = conferencia, .aviso = aviso, .campo = "Vazao"});
    };
    const auto notice = [&](const Aviso& aviso, std::string_view campo) {
        m_r.passos.push_back({.aba = Aba::Configuracao, .aviso = aviso, .campo = campo});
    };

    // The conditions from here on are separate tests, not a chain, so more than one may add a
    // step, kept in this order.
    if (semSolidos && calculada()) {
        if (horizontal())
            m_r.passos.push_back({.aba = Aba::Succao, .aviso = avisos::bns1, .campo = "Bitola_S"});
        else
            m_r.passos.push_back(
                {.aba = Aba::Recalque, .abaRecalque = 0, .aviso = avisos::bns1, .campo = "Bitola_R1"});
    }
    if (semSolidos && !calculada())
        notice(avisos::bns2, "A_M_T");
    if (comSolidos && calculada() && classe(2.5))
        notice(avisos::bns3, "Vazao");
    if (comSolidos && calculada() && classe(4))
        conferir(ConferenciaSolidos::ComSolidos, avisos::bns3);
    // Comes on top of the notice above, since the submersed pump counts as water without solids. A
    // request of 12 from a well that gives 10 offers 10 as the new flow.
    if (m_e.sistema == Sistema::Submersa && m_e.vazao > m_e.poco.vazao)
        m_r.passos.push_back({.aba = Aba::Configuracao,
                              .mensagem = textos::vazaoAcimaDoPoco,
                              .titulo = textos::tituloVazaoPoco,
                              .novaVazao = m_e.poco.vazao});
    if (comSolidos && calculada() && (classe(5) || classe(10)))
        conferir(ConferenciaSolidos::ComSolidos, avisos::bns3);
    if (chorume && calculada() && (classe(5) || classe(10)))
        conferir(ConferenciaSolidos::Chorume, avisos::bns3);
    if (comSolidos && !calculada() && classe(2.5))
        notice(avisos::bns4, "Vazao");
    if (comSolidos && !calculada() && (classe(4) || classe(5) || classe(10)))
        conferir(ConferenciaSolidos::ComSolidos, avisos::bns4);
    // Every other end (slurry typed directly, the submersible pump's coarser solids) is, as those above, no
    // pump for its solids at that duty.
    if (m_r.passos.size() == passosAntes)
        notice(calculada() ? avisos::bns3 : avisos::bns4, "Vazao");
}

// The head the installation asks for at a trial flow. In the direct mode it is the typed total
// head at any flow, so the search looks for where the pump curve crosses a level line.
double Execucao::alturaSistema(double vazao)
{
    if (!calculada())
        return roundTo(amt(), 2);
    double altura = 0;
    // Suction before discharge: with a memory these calls write their lines, and the order of the
    // calls is the order of the text.
    const double succao = horizontal() ? perdaSuccao(vazao, memoria()) : 0;
    const double recalque = perdaRecalque(vazao, memoria());
    if (m_trace)
        m_trace->perdaRecalqueBusca(recalque);
    if (m_e.sistema == Sistema::Submersa)
        altura =
            nivelDinamico() + m_e.succaoVertical() + m_e.alturaRecalque + m_e.pressaoRequerida + recalque;
    else
        altura = m_e.alturaRecalque + m_e.succaoVertical() + m_e.pressaoRequerida + succao + recalque;
    // Floor and rounding come before the factor, and the product is rounded again: 1.2 m becomes 2
    // m, then 2.1 m without listed fittings; 10.456 m becomes 10.46 m, then 10.98 m.
    altura = roundTo(std::max(altura, alturaMinimaSistema), 2);
    return semConexoes() ? roundTo(altura * fatorSemConexoes, 2) : altura;
}

// Finds where the pump would run and fills in power, NPSH, heads and efficiency at that flow.
// Empty when the search finds no meeting point or the power is not positive.
std::optional<PontoOperacao> Execucao::pontoOperacao(const Triada& triada, double tolerancia)
{
    const ModeloBomba& bomba = *triada.bomba;
    if (m_trace) {
        m_trace->linhaModelo(triada);
        m_trace->limites(bomba);
    }
    // The search calls back into this run for the system head, so the trial losses come from the
    // shared tables or, with a memory, are computed and written again.
    Busca busca{RegrasBusca::Selecao, tolerancia, [this](double vazao) { return alturaSistema(vazao); }, {}};
    if (m_trace)
        busca.trace = [&](EventoBusca evento, const Tentativa& t) {
            m_trace->busca(triada, evento, t, tolerancia);
        };
    const std::optional<Tentativa> encontro = resolverPontoEquilibrio(CurvaAltura(bomba), busca);
    if (!encontro)
        return std::nullopt;

    PontoOperacao ponto{.bomba = &bomba, .vazao = encontro->vazao};
    ponto.potencia = potenciaEixo(bomba, ponto.vazao);
    // A power curve that reaches zero gives no efficiency: the model has no operating point.
    if (!(ponto.potencia > 0))
        return std::nullopt;
    if (horizontal()) {
        ponto.npshRequerido = npshRequerido(bomba, ponto.vazao);
        // A typed suction head includes its losses, so only the calculated mode asks for the
        // suction loss at the flow found.
        if (calculada()) {
            ponto.perdaSuccao = perdaSuccao(ponto.vazao, memoria());
            ponto.alturaSuccao = m_e.succaoVertical() + ponto.perdaSuccao;
            if (m_trace)
                m_trace->alturaSuccao(ponto.alturaSuccao);
        }
        ponto.npshDisponivel =
            npshDisponivel(m_e.local.altitude, m_e.local.temperatura, alturaSuccao(), ponto.perdaSuccao);
    }
    if (calculada()) {
        ponto.perdaRecalque = perdaRecalque(ponto.vazao, memoria());
        ponto.alturaRecalque = m_e.alturaRecalque + nivelDinamico() + ponto.perdaRecalque;
        if (m_trace)
            m_trace->alturaRecalque(ponto.perdaRecalque, ponto.alturaRecalque);
        // Recomputed from its parts at the flow found, without the rounding and the 2 m floor used
        // in the search, so it may differ slightly from the head at which the curves met.
        ponto.altura = ponto.alturaRecalque + m_e.pressaoRequerida + (horizontal() ? ponto.alturaSuccao : 0);
        if (semConexoes())
            ponto.altura *= fatorSemConexoes;
    } else {
        ponto.altura = encontro->alturaBomba;
        // With 40 m and a 10 % allowance the band ends at 44 m. A pump at 46 m raises the first
        // signal, one at 42 m the second, and one at 39 m neither.
        const double limite = (100 + m_p.acrescimoAMT) / 100 * amt();
        const bool passaSolidos = bomba.diametroSolido >= m_e.solidos;
        if (ponto.altura > limite && passaSolidos)
            m_sinais.alturaAcimaMargem = true;
        else if (ponto.altura >= amt() && passaSolidos)
            m_sinais.alturaNaFaixa = true;
    }
    // Comes last because it needs the final flow, head and power together.
    ponto.rendimento = rendimentoOperacao(ponto.vazao, ponto.altura, ponto.potencia);
    if (m_trace)
        m_trace->resultado(triada, ponto, m_r.sistema, textoPressao(m_e));
    return ponto;
}

// The three-segment curve starts with its highest head, so the first segment gives the maximum;
// the other equations have one set of limits.
double alturaMaximaCurva(const ModeloBomba& bomba)
{
    return bomba.equacao == Equacao::TresSegmentos ? bomba.segmentos[0].limites.alturaMax
                                                   : bomba.limitesB1.alturaMax;
}

// The acceptance of a surface pump. With 40 m and a 10 % allowance its head must lie from 38 to 44
// m. The NPSH required at the pump's own flow is compared with the one available at the requested
// flow.
bool Execucao::aceitar(const PontoOperacao& ponto) const
{
    const ModeloBomba& bomba = *ponto.bomba;
    return fracaoMinima * amt() <= ponto.altura && ponto.altura <= (100 + m_p.acrescimoAMT) / 100 * amt() &&
           npshAtende(m_r.sistema.npshDisponivel, ponto.npshRequerido) &&
           bomba.frequenciaHz == m_e.frequencia && bomba.tipoAgua == 1 && bomba.diametroSolido >= m_e.solidos;
}

// Sorts the points into candidates and signals. A refused point may still leave a signal, and
// those decide the notice if no candidate remains.
void Execucao::aplicarRegras(const std::vector<PontoOperacao>& pontos)
{
    const double vazaoMinima = fracaoMinima * m_r.sistema.vazao;
    for (const PontoOperacao& ponto : pontos) {
        const ModeloBomba& bomba = *ponto.bomba;
        const double hmax = alturaMaximaCurva(bomba);
        if (horizontal()) {
            if (!aceitar(ponto))
                continue;
            m_sinais.algumAceito = true;
            if (ponto.altura >= hmax)
                m_sinais.alturaAcimaMaximaCurva = true;
            // A pump accepted by its head still drops out when it gives less than 95 % of the
            // flow: 18.5 for a request of 20, where 19 is the least.
            if (vazaoMinima > ponto.vazao) {
                m_sinais.vazaoAbaixoMinima = true;
                continue;
            }
            // For slurry the family alone decides. For other water the calculated mode also wants
            // the head below the curve's maximum, a condition the direct mode does not set.
            if (tipoAgua(m_e) == TipoAgua::Chorume) {
                if (bomba.tipoFamilia == 2)
                    incluir(ponto);
            } else if (!calculada() || ponto.altura < hmax) {
                incluir(ponto);
            }
            continue;
        }
        // Separates the two kinds of well, whose pumps share their selection codes.
        const double tipoAguaPoco = m_e.sistema == Sistema::Submersivel ? 2 : 1;
        const bool aceito = bomba.frequenciaHz == m_e.frequencia && fracaoMinima * amt() <= ponto.altura &&
                            ponto.altura <= (100 + m_p.acrescimoAMT) / 100 * amt() &&
                            bomba.diametroSolido >= m_e.solidos && bomba.tipoAgua == tipoAguaPoco;
        if (!aceito)
            continue;
        // Unlike the surface pumps in the calculated mode, a well pump at or above its curve's
        // maximum is marked but can still be included.
        if (ponto.altura >= hmax)
            m_sinais.alturaAcimaMaximaCurva = true;
        if (vazaoMinima <= ponto.vazao)
            incluir(ponto);
        else
            m_sinais.vazaoAbaixoMinima = true;
    }
}

// The last gate for both families: a model may have its own limit of suction height. A point
// refused here leaves no signal of its own.
void Execucao::incluir(const PontoOperacao& ponto)
{
    if (admiteAlturaSuccao(ponto.bomba->modelo, alturaSuccaoLimite()))
        m_r.candidatas.push_back(ponto);
}

// The flow margin filters the list only when at least one candidate is within it. If none is, the
// candidates are listed as they are and a notice is added.
void Execucao::apresentar()
{
    if (m_r.candidatas.empty()) {
        explicarSemCandidata();
        return;
    }
    const double limite = (100 + m_p.acrescimoVazao) / 100 * m_e.vazao;
    // Strictly below the margin: with a request of 10 and a 20 % allowance, 11.9 is within and 12
    // is not.
    const auto naMargem = [limite](const PontoOperacao& p) { return p.vazao < limite; };
    const auto dentro = std::ranges::count_if(m_r.candidatas, naMargem);
    if (dentro == 0) {
        listar(false);
        m_r.passos.push_back({.aviso = avisos::vazsup});
    } else {
        // When all candidates are within the margin no filter is needed, and the result's flag
        // stays false.
        listar(dentro < std::ssize(m_r.candidatas));
    }
}

void Execucao::listar(bool somenteNaMargem)
{
    const double limite = (100 + m_p.acrescimoVazao) / 100 * m_e.vazao;
    // A setting of zero or less still lists one model, and a large one stops at the maximum.
    const auto numero = std::clamp(m_p.numeroModelos, 1, maximoModelos);
    m_r.somenteNaMargem = somenteNaMargem;
    for (const PontoOperacao& ponto : m_r.candidatas) {
        if (std::ssize(m_r.listadas) == numero)
            break;
        if (!somenteNaMargem || ponto.vazao < limite)
            m_r.listadas.push_back(ponto);
    }
}

// Picks one notice from the signals; the first branch that fits wins, so the order of the tests is
// their priority.
void Execucao::explicarSemCandidata()
{
    const Sinais& s = m_sinais;
    const auto mostrar = [&](const Aviso& aviso, std::optional<Aba> aba, std::string_view campo = {}) {
        m_r.passos.push_back({.aba = aba, .aviso = aviso, .campo = campo});
    };
    if (calculada()) {
        // No surface pump passed head, NPSH and the other acceptance tests: the user is led to the
        // suction height.
        if (!s.algumAceito && horizontal())
            mostrar(avisos::npsh, Aba::Succao, "AlturaS");
        else if (s.algumAceito && s.alturaAcimaMaximaCurva)
            mostrar(avisos::extrapolaCurva, Aba::Configuracao);
        else if (s.algumAceito && s.vazaoAbaixoMinima)
            mostrar(avisos::vaz, Aba::Configuracao, "Vazao");
        else if (horizontal())
            mostrar(avisos::bns1, Aba::Succao, "Bitola_S");
        else
            mostrar(avisos::fims, std::nullopt);
        return;
    }
    // Pumps with a wide enough passage exist, but they all run above the band. One inside it is
    // enough to pass on to the next tests.
    if (s.alturaAcimaMargem && !s.alturaNaFaixa)
        mostrar(avisos::amts, Aba::Configuracao, "Vazao");
    else if (!s.algumAceito && horizontal())
        mostrar(tipoAgua(m_e) == TipoAgua::Chorume ? avisos::fims : avisos::npshd, Aba::Configuracao,
                "A_M_S");
    else if (s.vazaoAbaixoMinima)
        mostrar(avisos::vaz, Aba::Configuracao, "Vazao");
    else
        mostrar(avisos::vazsup, std::nullopt);
}

} // namespace

// The wells have a fixed water type, so what the entries say about water counts for the surface
// pump only. A value that is neither particles nor slurry is taken as water without solids.
TipoAgua tipoAgua(const Entradas& entradas)
{
    switch (entradas.sistema) {
    case Sistema::Submersivel:
        return TipoAgua::ComSolidos;
    case Sistema::Submersa:
        return TipoAgua::SemSolidos;
    case Sistema::Horizontal:
        break;
    }
    switch (entradas.tipoAgua) {
    case aguaParticulas:
        return TipoAgua::ComSolidos;
    case aguaChorume:
        return TipoAgua::Chorume;
    default:
        return TipoAgua::SemSolidos;
    }
}

// The stored pressure is added to heads in metres, so it is multiplied by the unit's factor before
// it is shown.
QString textoPressao(const Entradas& entradas)
{
    const LinhaUnidadePressao& unidade = entryOf(unidadesPressao, entradas.unidadePressao);
    return formatTrimmed(entradas.pressaoRequerida * unidade.factor, 5);
}

// Runs the selection, then completes the steps that carry a notice with the highest heads the
// catalogue offers at 60 and at 50 Hz for this system and solids size.
ResultadoSelecao selecionar(std::span<const ModeloBomba> catalogo, const Entradas& entradas,
                            const Parametros& parametros, const Hidraulica& hidraulica, Memoria* memoria)
{
    ResultadoSelecao resultado = Execucao(catalogo, entradas, parametros, hidraulica, memoria).executar();
    for (Passo& passo : resultado.passos)
        if (passo.aviso) {
            // The notice is looked up in the table of excessive heads. Those have a page per flow
            // unit, so feet follow the gallons; the other notices follow the height unit.
            const bool excessiva = std::ranges::any_of(alturasExcessivas, [&](const AlturaExcessiva& caso) {
                return *passo.aviso == caso.metrica || *passo.aviso == caso.galoes;
            });
            passo.alcances =
                Alcances{.hz60 = alturaMaximaDoTipo(catalogo, entradas.sistema, 60, entradas.solidos),
                         .hz50 = alturaMaximaDoTipo(catalogo, entradas.sistema, 50, entradas.solidos),
                         .emPes = excessiva ? vazaoEmGaloes(entradas)
                                            : entradas.unidades.altura == UnidadeAltura::Pes};
        }
    return resultado;
}

// Looks at curve type, selection code, frequency and solids passage, not at flow or suction, so it
// is the reach of the kind and not of the duty. Zero when no model fits.
double alturaMaximaDoTipo(std::span<const ModeloBomba> catalogo, Sistema sistema, int frequencia,
                          double solidos)
{
    double maxima = 0;
    for (const ModeloBomba& bomba : catalogo)
        if ((bomba.equacao == Equacao::TresSegmentos || umaCurva(bomba.equacao)) &&
            servePara(bomba, sistema) && bomba.frequenciaHz == frequencia && bomba.diametroSolido >= solidos)
            maxima = std::max(maxima, CurvaAltura(bomba).limites().alturaMax);
    return maxima;
}

// The memory gets each unit as a factor with its label: the height by name, the flow by symbol.
Memoria novaMemoria(const Unidades& unidades, Idioma idioma)
{
    return {Memoria::Projeto::Selecao,
            {unidades.deAltura().factor, unidades.deAltura().name(idioma)},
            {unidades.deVazao().factor, unidades.deVazao().simbolo(idioma)}};
}

} // namespace zirn::selecao
