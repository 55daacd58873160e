/*
 * Turns a sector into line lengths, outlet counts and flows, sizes pipes from the flow, and works
 * out friction losses and the total head. The order matters: linhasDoSetor feeds
 * hidraulicaDasLinhas, whose factors, bores and losses perdasNaVazao and alturaManometrica then
 * need. Losses go through perdaUnitaria, which picks the friction formula by material, and
 * perdasDasLinhas, which scales unit losses to whole lines. Line flows are kept in l/h and divided
 * by 1000 for the formulas, which take m³/h.
 */
#include "irrigation/drip/hidraulica.h"

#include "base/rounding.h"
#include "hydraulics/perda_carga.h"

#include <cmath>

namespace zirn::irrigation::gotejo {

namespace {

/// Which formula gave a unit loss; the memory names it.
enum class Formula { HazenWilliams = 1, PVCAzul = 2, Flamant = 3, PEBD = 4 };

// Halves go to the even count, so 12.5 gives 12. A zero spacing makes the quotient infinite or
// NaN, which no integer can hold, and counts as 0.
long long inteiro(double value)
{
    return std::isfinite(value) ? static_cast<long long>(roundEven(value)) : 0;
}

// Iron and steel take Hazen-Williams, blue PVC its own formula, and the remaining materials
// Flamant. Having no default, the switch lets a compiler warn when a new material is not listed.
Formula formulaDe(MaterialTubo material)
{
    switch (material) {
    case MaterialTubo::FerroFundido:
    case MaterialTubo::AcoGalvanizado:
        return Formula::HazenWilliams;
    case MaterialTubo::PVCAzul:
        return Formula::PVCAzul;
    case MaterialTubo::PVCBranco:
    case MaterialTubo::PVCMarrom:
    case MaterialTubo::MangueiraPreta:
        break;
    }
    return Formula::Flamant;
}

/// The drip design reads every gauge from the PVC column, whatever the material.
double diametroDe(const Tubo& tubo)
{
    // Blue pipe is known by its DN and the others by their gauge; the division turns the DN's
    // millimetres into metres.
    return tubo.azul() ? milimetrosPorDN(tubo.dn) / 1000.0 : diametroInterno(tubo.bitola, TipoMaterial::PVC);
}

struct Rotulos {
    const char* vazao;
    const char* banner;
    const char* diametro;
    const char* material;
    const char* coeficiente; ///< up to the formula's name
};

// Indexed by Linha, so the five entries must keep its order. The lateral's last text already ends
// in the formula's name and equals sign, while the others get theirs appended when written.
constexpr Rotulos rotulos[]{
    {"       VAZÃO INICIAL SUCÇÃO = ",
     "       --------------------------------- SUCÇÃO -------------------------------------",
     "       DIÂMETRO DA SUCÇÃO (metros) = ", "       TIPO DE MATERIAL DA TUBULAÇÃO DA SUCÇÃO = ",
     "       COEFICIENTE DE PERDA DE CARGA NO TUBO DA SUCÇÃO "},
    {"       VAZÃO INICIAL ADUTORA = ",
     "       -------------------------------- ADUTORA -------------------------------------",
     "       DIÂMETRO DA LINHA ADUTORA (metros) = ",
     "       TIPO DE MATERIAL DA TUBULAÇÃO DA LINHA ADUTORA = ",
     "       COEFICIENTE DE PERDA DE CARGA NO TUBO DA LINHA ADUTORA "},
    {"       VAZÃO INICIAL L. PRINCIPAL = ",
     "       ---------------------------- LINHA PRINCIPAL ---------------------------------",
     "       DIÂMETRO DA LINHA PRINCIPAL (metros) = ",
     "       TIPO DE MATERIAL DA TUBULAÇÃO DA LINHA PRINCIPAL = ",
     "       COEFICIENTE DE PERDA DE CARGA NO TUBO DA LINHA PRINCIPAL "},
    {"       VAZÃO INICIAL L. DERIVACAO = ",
     "       ---------------------------- LINHA DERIVAÇÃO ---------------------------------",
     "       DIÂMETRO DA LINHA DERIVAÇÃO (metros) = ",
     "       TIPO DE MATERIAL DA TUBULAÇÃO DA LINHA DERIVAÇÃO = ",
     "       COEFICIENTE DE PERDA DE CARGA NO TUBO DA LINHA DERIVAÇÃO "},
    {"       VAZÃO INICIAL = ",
     "       ----------------------------- LINHA LATERAL ----------------------------------",
     "       DIÂMETRO DA LINHA LATERAL (metros) = ",
     "       TIPO DE MATERIAL DA TUBULAÇÃO DA LINHA LATERAL = ",
     "       COEFICIENTE DE PERDA DE CARGA NO TUBO DA LINHA LATERAL PEBD  = "},
};

// Indexed by Formula minus 1, as the enumeration starts at 1.
constexpr const char* nomesFormula[]{"METAL", "PVC AZUL", "PVC", "PEBD"};

/// The unit loss of one line, m per m, with its block of the calculation memory.
double perdaUnitaria(Linha linha, const Tubulacao& tubulacao, double vazao, double diametro, Memoria* memoria)
{
    const bool lateral = linha == Linha::Lateral;
    const Rotulos& r = rotulos[static_cast<std::size_t>(linha)];
    // Tubulacao::tubo has no entry for the lateral and would throw, so the pointer stays null for
    // it. Every use below sits behind a test for the lateral or under a formula that the lateral
    // never gets.
    const Tubo* tubo = lateral ? nullptr : &tubulacao.tubo(linha);
    const Formula formula = lateral ? Formula::PEBD : formulaDe(tubo->material);
    if (memoria) {
        if (lateral)
            memoria->blank(2).line("       ------------ FATOR DE PERDA DE CARGA -----------").blank();
        else
            memoria->blank();
        memoria->line("       VALOR DA VAZÃO EM FUNÇÃO DO GOTEJADOR ESCOLHIDO ");
        memoria->line("       ------------------------------------------------").blank();
        memoria->value(r.vazao, vazao, 5, "  m3/h").blank();
        memoria->line(r.banner);
        memoria->line("       --------------------------------TUBULAÇÃO-------------------------------------")
            .blank();
        memoria->value(r.diametro, diametro, 4).blank();
        // As the window's lists name it.
        const Idioma idioma = memoria->idioma();
        const QString material =
            lateral ? materialLateral(idioma) : entryOf(materiaisTubo, tubo->material).name(idioma);
        memoria->line(r.material + material).blank();
    }

    double perda = 0;
    switch (formula) {
    case Formula::PEBD:
        // This formula takes the bore in millimetres and gives the loss per 100 m, hence the
        // division to reach m per m.
        perda = perdaCargaPEBD(vazao, diametro * 1000, memoria) / 100;
        break;
    case Formula::HazenWilliams:
        perda = perdaCargaHazenWilliams(vazao, diametro, memoria);
        break;
    case Formula::Flamant:
        perda = perdaCargaFlamant(vazao, diametro, memoria);
        break;
    case Formula::PVCAzul:
        // Needs the table row for the class and DN; with no such row the loss stays 0.
        if (const TuboAzul* azul = findTuboAzul(tubo->classe, tubo->dn))
            perda = perdaCargaPVCAzul(*azul, vazao, memoria);
        break;
    }

    if (memoria) {
        memoria->blank();
        if (lateral)
            memoria->value(r.coeficiente, perda, 6);
        else
            memoria->value(QString(r.coeficiente) + nomesFormula[static_cast<int>(formula) - 1] + "  = ",
                           perda, 4);
        memoria->blank();
        if (linha == Linha::Succao)
            memoria->blank().rule(79, 7).blank(2);
    }
    return perda;
}

/// The memory lists the lateral first and the suction last.
constexpr Linha ordemCalculo[]{Linha::Lateral, Linha::Derivacao, Linha::Principal, Linha::Adutora,
                               Linha::Succao};

// The manifold and the lateral shed flow along the way, so their factor cuts the loss of a pipe at
// full flow: 0.02 m per m over 50 m with a factor of 0.4 gives 0.4 m. The unit losses and both
// factors must be set before the call.
void perdasDasLinhas(Hidraulica& h, const Linhas& linhas)
{
    using enum Linha;
    const auto comprimento = [&](Linha linha) { return de(linhas.comprimento, linha); };
    const auto unitaria = [&](Linha linha) { return de(h.perdaUnitaria, linha); };
    h.perda = {unitaria(Succao) * comprimento(Succao), unitaria(Adutora) * comprimento(Adutora),
               unitaria(Principal) * comprimento(Principal),
               unitaria(Derivacao) * comprimento(Derivacao) * h.fatorDerivacao,
               unitaria(Lateral) * comprimento(Lateral) * h.fatorLateral};
    h.perdaCabecal = perdaCabecalControle;
}

} // namespace

// A 100 × 60 m sector with horizontal laterals, two blocks, 2 l/h emitters 0.5 m apart, rows 3 m
// apart and one lateral per row has laterals of 50 m with 100 emitters, 200 l/h each. The manifold
// serves 60 / 3 = 20 rows, times 2 blocks = 40 outlets, and carries 8000 l/h.
Linhas linhasDoSetor(const Entradas& entradas, const EmissorGotejo& emissor, const Setores& setores)
{
    const bool horizontal = entradas.orientacao == Orientacao::Horizontal;
    const double ao = horizontal ? setores.comprimento : setores.largura; // along the laterals
    const double atraves = horizontal ? setores.largura : setores.comprimento;
    const double lateral = entradas.doisBlocos ? ao / 2 : ao;

    Linhas linhas;
    // The main line runs the whole side of the field that lies along the laterals, whereas the
    // manifold and the lateral take their lengths from the sector.
    linhas.comprimento = {entradas.area.comprimentoSuccao, entradas.area.comprimentoAdutora,
                          horizontal ? entradas.area.comprimento : entradas.area.largura, atraves, lateral};
    linhas.emissoresLateral = inteiro(lateral / emissor.espacamento);
    linhas.saidasDerivacao = inteiro(atraves / entradas.cultura.espacamentoRuas) * entradas.linhasPorFileira *
                             (entradas.doisBlocos ? 2 : 1);

    const double vazaoLateral = static_cast<double>(linhas.emissoresLateral) * emissor.vazao;
    const double vazaoDerivacao = static_cast<double>(linhas.saidasDerivacao) * vazaoLateral;
    // Everything upstream of the laterals carries the flow of one sector.
    linhas.vazao = {vazaoDerivacao, vazaoDerivacao, vazaoDerivacao, vazaoDerivacao, vazaoLateral};
    return linhas;
}

// The gauge comes from the flow in m³/h and serves three lines; the suction takes what bitolaAcima
// gives for that gauge.
Tubulacao tubulacaoPorVazao(double vazaoDerivacao, double diametroLateral)
{
    const Bitola bitola = bitolaPorVazao(vazaoDerivacao / 1000);
    const Tubo marrom{.material = MaterialTubo::PVCMarrom, .bitola = bitola};
    Tubo succao = marrom;
    succao.bitola = bitolaAcima(bitola);
    return {{succao, marrom, marrom, marrom}, diametroLateral};
}

Hidraulica hidraulicaDasLinhas(const Linhas& linhas, const Tubulacao& tubulacao, const EmissorGotejo& emissor,
                               std::span<const FatorMultisaidas> fatores, Memoria* memoria)
{
    Hidraulica h;
    h.fatorLateral = fatorMultisaidas(fatores, static_cast<double>(linhas.emissoresLateral));
    h.fatorDerivacao = fatorMultisaidas(fatores, static_cast<double>(linhas.saidasDerivacao));
    for (std::size_t i = 0; i < 4; ++i)
        h.diametro.at(i) = diametroDe(tubulacao.tubos.at(i));
    // There are five bores but only four pipes in Tubulacao; the fifth bore is the emitter tube's
    // inner diameter, turned from mm to m.
    h.diametro.back() = emissor.diametroInterno / 1000;

    for (Linha linha : ordemCalculo) {
        const auto i = static_cast<std::size_t>(linha);
        h.perdaUnitaria.at(i) =
            perdaUnitaria(linha, tubulacao, linhas.vazao.at(i) / 1000, h.diametro.at(i), memoria);
    }

    if (memoria) {
        memoria->blank().value(" 17.1. FATOR MULTISAIDAS LINHA LATERAL = ", h.fatorLateral, 3).blank();
        memoria->value(" 17.2. FATOR MULTISAIDAS LINHA DERIVAÇÃO = ", h.fatorDerivacao, 3).blank();
        memoria->blank().value(
            " 17.3. DIÂMETRO DA TUBULAÇÃO DE SUCÇÃO (metros) = ", de(h.diametro, Linha::Succao), 4);
        memoria->blank().value(
            " 17.4. DIÂMETRO DA TUBULAÇÃO DA ADUTORA (metros) = ", de(h.diametro, Linha::Adutora), 4);
        memoria->blank().value(" 17.5. DIÂMETRO DA TUBULAÇÃO DA LINHA PRINCIPAL (metros) = ",
                               de(h.diametro, Linha::Principal), 4);
        memoria->blank().value(" 17.6. DIÂMETRO DA TUBULAÇÃO DA LINHA DERIVAÇÃO (metros) = ",
                               de(h.diametro, Linha::Derivacao), 4);
        memoria->blank().value(
            " 17.7. DIÂMETRO DA TUBULAÇÃO DA LINHA LATERAL (mm) = ", emissor.diametroInterno, 4);
        memoria->blank();
    }
    // The allowances are 20 % of the service pressure and 10 % of the emitter's flow: 10 m and 2
    // l/h allow 2 m and 0.2 l/h.
    h.variacaoPressao = 0.2 * emissor.pressao;
    h.variacaoVazao = 0.1 * emissor.vazao;
    perdasDasLinhas(h, linhas);
    return h;
}

Perdas perdasNaVazao(const Linhas& linhas, const Tubulacao& tubulacao, const Hidraulica& hidraulica,
                     double vazao, Memoria* memoria)
{
    // Working on a copy leaves the design's own losses untouched while its factors and bores are
    // reused.
    Hidraulica h = hidraulica;
    for (Linha linha : ordemCalculo) {
        const auto i = static_cast<std::size_t>(linha);
        // The flow arrives in m³/h, so nothing is divided by 1000 here. The laterals share it
        // evenly: 8 m³/h over 40 outlets is 0.2 m³/h each.
        const double q =
            linha == Linha::Lateral ? vazao / static_cast<double>(linhas.saidasDerivacao) : vazao;
        h.perdaUnitaria.at(i) = perdaUnitaria(linha, tubulacao, q, h.diametro.at(i), memoria);
    }
    perdasDasLinhas(h, linhas);
    using enum Linha;
    // The suction loss stays apart from the discharge side, which also bears the control head's
    // fixed loss.
    return {.succao = de(h.perda, Succao),
            .recalque = de(h.perda, Derivacao) + de(h.perda, Lateral) + de(h.perda, Principal) +
                        de(h.perda, Adutora) + h.perdaCabecal};
}

void alturaManometrica(Hidraulica& h, const Entradas& entradas, const EmissorGotejo& emissor)
{
    // Needs the line losses and the control head's loss already in `h`. Fittings take their
    // percentage of the sum of lifts, service pressure and losses: a sum of 40 m at 10 % adds 4 m,
    // for a total head of 44 m.
    double h0 = entradas.area.alturaRecalque + entradas.area.alturaSuccao + h.perdaCabecal + emissor.pressao;
    for (double perda : h.perda)
        h0 += perda;
    h.perdaConexoes = entradas.percentualConexoes * h0 / 100;
    h.alturaManometrica = h0 + h.perdaConexoes;
}

} // namespace zirn::irrigation::gotejo
