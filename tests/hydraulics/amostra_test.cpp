// The sample pump range must behave as real pumps do, and cover the duties that the windows are tried with.

#include "catalogue/familias.h"
#include "hydraulics/curva_bomba.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

#include <set>

namespace zirn::test {

namespace {

// Jet pumps keep their curves per depth in injetor, so callers sort them out before building a
// CurvaAltura from the pump itself.
bool isJet(const ModeloBomba& bomba)
{
    return familiaDe(bomba.tipo).jato;
}

/// Flows from the least to the greatest of the curve.
std::vector<double> flowsAlong(const CurvaAltura& curva, int count = 24)
{
    // Both ends are sampled, so count steps give count + 1 flows: limits of 10 and 34 with the
    // default 24 give 10, 11 and so on up to 34.
    const Limites limites = curva.limites();
    std::vector<double> flows;
    for (int i = 0; i <= count; ++i)
        flows.push_back(limites.vazaoMin + (limites.vazaoMax - limites.vazaoMin) * i / count);
    return flows;
}

} // namespace

TEST(Amostra, TheRangeHasEveryFamilyFormAndFrequency)
{
    const std::vector<ModeloBomba>& bombas = sampleCatalogue().bombas;
    EXPECT_GE(bombas.size(), 700U);
    EXPECT_LE(bombas.size(), 900U);
    // Sets drop repeats, so what is compared below is which values occur, not how many pumps carry
    // them. Families, equations and frequencies must match exactly, while other selection classes
    // may exist beside the three looked for.
    std::set<QString> familias;
    std::set<Equacao> equacoes;
    std::set<int> frequencias;
    std::set<QString> classes;
    for (const ModeloBomba& bomba : bombas) {
        familias.insert(bomba.tipo);
        equacoes.insert(bomba.equacao);
        frequencias.insert(bomba.frequenciaHz);
        classes.insert(bomba.codigoSelecao);
        EXPECT_TRUE(familiaDe(bomba.tipo).tipo.has_value()) << bomba.modelo;
    }
    EXPECT_EQ(familias.size(), 17U);
    EXPECT_EQ(equacoes,
              (std::set{Equacao::Quadratica, Equacao::Cubica, Equacao::Quartica, Equacao::TresSegmentos}));
    EXPECT_EQ(frequencias, (std::set{0, 50, 60}));
    for (const QString classe : {"1", "4", "5"})
        EXPECT_TRUE(classes.contains(classe)) << classe;
}

TEST(Amostra, HeadPowerAndEfficiencyAgree)
{
    for (const ModeloBomba& bomba : sampleCatalogue().bombas) {
        SCOPED_TRACE(bomba.modelo.toStdString() + " " + std::to_string(bomba.frequenciaHz) + " Hz");
        // A jet has one curve per depth, and only its head at the least flow is checked. A curve
        // that gives no head there counts as 0 and fails.
        if (isJet(bomba)) {
            for (const auto& profundidade : bomba.injetor)
                EXPECT_GT(CurvaAltura(profundidade).altura(profundidade.limites.vazaoMin).value_or(0), 0);
            continue;
        }
        const CurvaAltura curva(bomba);
        const Limites limites = curva.limites();
        // The flows sampled further down run between these limits, so an empty range ends the
        // whole test here.
        ASSERT_GT(limites.vazaoMax, limites.vazaoMin);
        // The catalogued limits are the curve's own ends.
        EXPECT_NEAR(curva.altura(limites.vazaoMin).value_or(0), limites.alturaMax, 0.01 * limites.alturaMax);
        // The slack is 1% of the greatest head at this end too. With heads from 50 down to 2 it is
        // 0.5, where 1% of the least head would be a mere 0.02.
        EXPECT_NEAR(curva.altura(limites.vazaoMax).value_or(0), limites.alturaMin, 0.01 * limites.alturaMax);
        const auto segmentos = curva.segmentos();
        // Neighbouring segments must meet in flow and nearly in head, or the curve would have a
        // gap or a jump. A curve of one segment skips the loop.
        for (std::size_t i = 1; i < segmentos.size(); ++i) {
            const double joint = segmentos[i].limites.vazaoMin;
            EXPECT_NEAR(segmentos[i - 1].limites.vazaoMax, joint, 1e-6);
            EXPECT_NEAR(segmentos[i - 1].altura(joint), segmentos[i].altura(joint), 0.01 * limites.alturaMax);
        }

        if (!familiaDe(bomba.tipo).graficoPotencia)
            continue;
        // The best efficiency among the sampled flows, in percent, which must end up between 35
        // and 80.
        double pico = 0;
        for (const double vazao : flowsAlong(curva)) {
            const double altura = curva.altura(vazao).value_or(0);
            const double potencia = potenciaEixo(bomba, vazao);
            // The power goes into the efficiency below, so a pump without a positive one stops the
            // test.
            ASSERT_GT(potencia, 0) << vazao;
            EXPECT_LE(potencia, bomba.potenciaCv * 1.0001)
                << "the motor must cover the shaft power at " << vazao;
            const double rendimento = rendimentoOperacao(vazao, altura, potencia);
            if (familiaDe(bomba.tipo).graficoRendimento) {
                EXPECT_NEAR(rendimentoCatalogo(bomba, vazao), rendimento, 1.0) << vazao;
            }
            pico = std::max(pico, rendimento);
        }
        EXPECT_GE(pico, 35);
        EXPECT_LE(pico, 80);
    }
}

TEST(Amostra, CleanWaterDutiesFindAPumpAtBothFrequencies)
{
    // Each frequency is tried on a grid of 50 flows by 16 heads, 800 duties, of which at least 720
    // must find a pump. The steps are whole numbers, which a double holds exactly, so 100 and 90
    // are reached.
    for (const int frequencia : {60, 50}) {
        int duties = 0;
        int served = 0;
        for (double vazao = 2; vazao <= 100; vazao += 2)
            for (double altura = 15; altura <= 90; altura += 5) {
                ++duties;
                // The band of the direct selection: from 0.95 to 1.10 times the head at the asked flow.
                const bool found =
                    std::ranges::any_of(sampleCatalogue().bombas, [&](const ModeloBomba& bomba) {
                        if (bomba.frequenciaHz != frequencia || bomba.codigoSelecao != "1" ||
                            bomba.tipoAgua != 1 || isJet(bomba))
                            return false;
                        // No head comes back for a flow outside the curve, and such a pump does
                        // not serve. A duty of 40 accepts heads from 38 to 44.
                        const std::optional<double> head = CurvaAltura(bomba).altura(vazao);
                        return head && *head >= 0.95 * altura && *head <= 1.10 * altura;
                    });
                served += found ? 1 : 0;
            }
        EXPECT_GE(served, 0.9 * duties) << frequencia << " Hz: " << served << " of " << duties;
    }
}

} // namespace zirn::test
