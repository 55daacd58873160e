/*
 * Narrows a pump catalogue to the pumps that can serve a demand, in stages that each pass a
 * smaller set on. A coarse screening on frequency, selection code and curve limits comes first,
 * then a search for the point where pump and system heads meet, then checks of suction head and
 * flow. The survivors are sorted by efficiency before the list is cut to the size shown. When a
 * stage leaves nothing, a failure code comes back instead, which a separate function turns into
 * the notice and the tab to show. An optional trace follows the same path and changes no result.
 */
#include "irrigation/common/escolha_bombas.h"

#include "base/rounding.h"
#include "hydraulics/npsh.h"
#include "hydraulics/ordenacao.h"
#include "irrigation/common/memoria_escolha.h"

#include <algorithm>

namespace zirn::irrigation {

namespace {

constexpr double alturaMinimaSegmentoC = 2; // m
constexpr double alturaAbsurda = 10;        // times the design head: a polynomial far outside its segment
constexpr double fatorBusca = 1.1;          // on the system head during the search
// A pump may fall slightly short of the required flow: with 100 required, 96 passes and 94 is
// refused.
constexpr double fracaoMinimaVazao = 0.95;

/// Head and flow may fit different segments.
bool cobre(const CurvaAltura& curva, const Demanda& demanda)
{
    bool altura = false;
    bool vazao = false;
    const auto segmentos = curva.segmentos();
    for (std::size_t i = 0; i < segmentos.size(); ++i) {
        const Limites& limites = segmentos[i].limites;
        // The third segment counts only from 2 m of head upwards, even when its own limit is
        // lower: with limits of 0.5 to 12 m, a head of 1 m is not covered by it.
        const double minima = i == 2 ? std::max(limites.alturaMin, alturaMinimaSegmentoC) : limites.alturaMin;
        altura |= demanda.alturaManometrica >= minima && demanda.alturaManometrica <= limites.alturaMax;
        vazao |= segmentos[i].contemVazao(demanda.vazao);
    }
    return altura && vazao;
}

// Evaluates every segment at the demanded flow, even one whose flow range excludes it, so wild
// values are expected and one believable head is enough. For a demand of 30 m, a head above 0 and
// up to 300 m passes.
bool temAlturaPlausivel(const CurvaAltura& curva, const Demanda& demanda)
{
    return std::ranges::any_of(curva.segmentos(), [&](const SegmentoCurva& segmento) {
        const double altura = segmento.altura(demanda.vazao);
        return altura > 0 && altura <= alturaAbsurda * demanda.alturaManometrica;
    });
}

// The pointers returned point into `catalogo`, which must outlive them and the results built from
// them.
std::vector<const ModeloBomba*> triarCatalogo(std::span<const ModeloBomba> catalogo, const Demanda& demanda,
                                              int frequencia, MemoriaEscolha* memoria)
{
    if (memoria)
        memoria->inicioTriagem();
    std::vector<const ModeloBomba*> candidatas;
    for (const ModeloBomba& bomba : catalogo) {
        if (bomba.frequenciaHz != frequencia || bomba.codigoSelecao != u"1")
            continue;
        const CurvaAltura curva(bomba);
        if (!cobre(curva, demanda))
            continue;
        // Traced before the plausibility test, so a pump can appear here and still not become a
        // candidate.
        if (memoria)
            memoria->triada(bomba);
        if (temAlturaPlausivel(curva, demanda))
            candidatas.push_back(&bomba);
    }
    return candidatas;
}

std::optional<BombaAceita> pontoOperacao(const ModeloBomba& bomba, const Demanda& demanda, const Local& local,
                                         double tolerancia, MemoriaEscolha* memoria)
{
    Perdas perdas;
    const auto alturaSistema = [&](double vazao) {
        // Each call overwrites the losses, so after the search they are those of the last flow
        // evaluated; the real head and the available NPSH below are computed from them.
        perdas = demanda.perdas(vazao);
        // Rounded before and after the factor: 20 m static with losses of 1.234 and 3.456 gives
        // 24.69, then 27.159, taken as 27.16.
        return roundTo(fatorBusca * roundTo(demanda.alturaEstatica + perdas.succao + perdas.recalque, 2), 2);
    };
    Busca busca{RegrasBusca::Irrigacao, tolerancia, alturaSistema, {}};
    if (memoria) {
        memoria->candidata(bomba);
        busca.trace = [&](EventoBusca evento, const Tentativa& t) { memoria->busca(bomba, evento, t); };
    }

    const auto encontro = resolverPontoEquilibrio(CurvaAltura(bomba), busca);
    // No meeting point counts as zero power, so one test drops both that case and a power that is
    // not positive.
    const double potencia = encontro ? potenciaEixo(bomba, encontro->vazao) : 0;
    if (potencia <= 0)
        return std::nullopt;

    const double altura = demanda.alturaReal(perdas);
    const BombaAceita ponto{.bomba = &bomba,
                            .vazaoReal = encontro->vazao,
                            .alturaReal = altura,
                            .potenciaNecessaria = potencia,
                            .rendimento = rendimentoOperacao(encontro->vazao, altura, potencia),
                            .npshDisponivel = npshDisponivel(local.altitude, local.temperatura,
                                                             demanda.alturaSuccao, perdas.succao),
                            .npshRequerido = npshRequerido(bomba, encontro->vazao),
                            .alturaSuccao = demanda.alturaSuccao,
                            .perdas = perdas};
    if (memoria)
        memoria->pontoOperacao(ponto, local);
    return ponto;
}

/// A candidate without an operating point has no flow.
Result<std::vector<BombaAceita>, FalhaSelecao> solucaoFinal(const std::vector<BombaAceita>& pontos,
                                                            double vazaoRequerida, MemoriaEscolha* memoria)
{
    std::vector<BombaAceita> aceitas;
    // The failure reported if no pump is accepted. A flow shortfall overrides the others whatever
    // the order of the pumps, since it is set unconditionally, while NPSH replaces only this
    // initial value.
    FalhaSelecao falha = FalhaSelecao::SemBomba;
    for (const BombaAceita& ponto : pontos) {
        const bool opera = ponto.vazaoReal > 0;
        if (!opera || !npshAtende(ponto.npshDisponivel, ponto.npshRequerido)) {
            if (opera && falha == FalhaSelecao::SemBomba)
                falha = FalhaSelecao::NPSH;
            if (memoria)
                memoria->rejeitada(ponto);
        } else if (ponto.vazaoReal < fracaoMinimaVazao * vazaoRequerida) {
            falha = FalhaSelecao::Vazao;
        } else {
            aceitas.push_back(ponto);
            if (memoria)
                memoria->aceita(ponto, vazaoRequerida);
        }
    }
    if (aceitas.empty())
        return falha;
    return aceitas;
}

} // namespace

Result<SelecaoBombas, FalhaSelecao> escolherBombas(std::span<const ModeloBomba> catalogo,
                                                   const Demanda& demanda, const Local& local,
                                                   const ParametrosSelecao& parametros, Memoria* memoria)
{
    std::optional<MemoriaEscolha> escrita;
    // The trace lives in the local optional, so the pointer is valid only during this call; null
    // turns tracing off in all stages.
    MemoriaEscolha* const trace = memoria ? &escrita.emplace(*memoria, demanda.projeto, catalogo) : nullptr;

    const auto candidatas = triarCatalogo(catalogo, demanda, local.frequencia, trace);
    // Told the count even when it is zero, hence before the early return.
    if (demanda.triagem)
        demanda.triagem(candidatas.size());
    if (candidatas.empty())
        return FalhaSelecao::SemBomba;

    // A percentage of the demand's base: a base of 50 with 1 % gives 0.5.
    const double tolerancia = demanda.baseTolerancia * parametros.tolerancia / 100;
    if (trace)
        trace->tolerancia(tolerancia);
    std::vector<BombaAceita> pontos;
    pontos.reserve(candidatas.size());
    // A candidate without an operating point stays in the list as a bare entry, so that the final
    // check can trace its rejection.
    for (const ModeloBomba* bomba : candidatas)
        pontos.push_back(
            pontoOperacao(*bomba, demanda, local, tolerancia, trace).value_or(BombaAceita{bomba}));

    auto aceitas = solucaoFinal(pontos, demanda.vazao, trace);
    if (!aceitas)
        return aceitas.error();
    // Must precede the listing, which keeps the order it receives and takes the first entries that
    // qualify.
    ordenarPorRendimento(
        *aceitas, OrdemPotencia::Crescente,
        [](const BombaAceita& aceita) { return aceita.bomba->potenciaCv; },
        [](const BombaAceita& aceita) { return aceita.rendimento; });
    return listarBombas(std::move(*aceitas), demanda.vazao, parametros);
}

SelecaoBombas listarBombas(std::vector<BombaAceita> aceitas, double vazaoProjeto,
                           const ParametrosSelecao& parametros)
{
    // With 30 % and a design flow of 100, pumps up to 130 are within the margin.
    const double limite = (parametros.acrescimoVazao + 100) / 100 * vazaoProjeto;
    const auto naMargem = [limite](const BombaAceita& aceita) { return aceita.vazaoReal <= limite; };

    SelecaoBombas selecao;
    // When no pump is within the margin, the limit is waived and the list is filled from all of
    // them. This is also true for an empty input.
    selecao.acimaDaMargem = std::ranges::none_of(aceitas, naMargem);
    for (const BombaAceita& aceita : aceitas)
        if (std::ssize(selecao.listadas) < parametros.numeroModelos &&
            (selecao.acimaDaMargem || naMargem(aceita)))
            selecao.listadas.push_back(aceita);
    // Moved only after the loop has copied from it; the full set is kept beside the shortened
    // list.
    selecao.aceitas = std::move(aceitas);
    return selecao;
}

std::optional<Aviso> avisoClassePressao(ClassePressao classe, double altura)
{
    const double limite = classe == ClassePressao::PN40 ? 40 : classe == ClassePressao::PN80 ? 80 : 125;
    if (altura <= limite)
        return std::nullopt;
    // Reached only above the class's own limit. A PN40 pipe at 60 m gets the PN80 notice and at
    // 100 m the PN125 one; above 125 m any class gets `aco`.
    if (altura > 125)
        return avisos::aco;
    return altura > 80 ? avisos::pn125 : avisos::pn80;
}

Recusa recusaDe(FalhaSelecao falha, Projeto projeto)
{
    const bool gotejo = projeto == Projeto::Gotejo;
    switch (falha) {
    case FalhaSelecao::NPSH:
        return {.aviso = gotejo ? avisos::npshg : avisos::npshi, .aba = Aba::Area, .campo = "V_Cota_Min"};
    case FalhaSelecao::Vazao:
        return gotejo ? Recusa{.aviso = avisos::vazg, .aba = Aba::Tubulacao}
                      : Recusa{.aviso = avisos::vazi, .aba = Aba::Sistema, .campo = "NLL"};
    case FalhaSelecao::SemBomba:
        break;
    }
    return {.aviso = gotejo ? avisos::bnsg : avisos::bnsi, .aba = Aba::Tubulacao};
}

Memoria novaMemoria(Projeto projeto, const Unidades& unidades, Idioma idioma)
{
    return {projeto == Projeto::Gotejo ? Memoria::Projeto::Gotejo : Memoria::Projeto::Aspersao,
            {unidades.deAltura().factor, unidades.deAltura().pressao(idioma)},
            {unidades.deVazao().factor, unidades.deVazao().simbolo(idioma)},
            idioma};
}

QString arquivoMemoria(Projeto projeto)
{
    return projeto == Projeto::Gotejo ? "MemoriaCalculoGOT.txt" : "MemoriaCalculoIR.txt";
}

} // namespace zirn::irrigation
