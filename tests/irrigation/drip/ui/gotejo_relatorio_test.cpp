/*
 * Checks the text of the drip report by building a report object, laying it out with
 * relatorioGotejo and looking up each printed label to read the text that follows it. One test
 * starts from window inputs, which relatarEmissor turns into the emitter block, and repeats this
 * over units, languages and emitter kinds. The other sets the result fields on the report
 * directly, so it covers the rounding of the page alone. Both rely on a label being followed
 * immediately by its value in the list of texts.
 */
#include "irrigation/drip/ui/gotejo.h"
#include "reports/relatorio_gotejo.h"

#include <gtest/gtest.h>

// The emitter block of the drip project report, as the window fills it and the page prints it.

namespace zirn::irrigation::gotejo {

namespace {

/// The text printed right after `rotulo`: the value of its cell.
QString valorImpresso(const QStringList& textos, const QString& rotulo)
{
    // The match is on the whole string, accents, spacing and bracketed unit included, and the
    // first occurrence wins. A label printed in the wrong unit or language is therefore not found
    // at all.
    const qsizetype i = textos.indexOf(rotulo);
    // An absent label yields a text that no expected value equals, so the failure names it. A
    // label that is the last text yields an empty string, since value() tolerates an index past
    // the end.
    return i < 0 ? "missing: " + rotulo : textos.value(i + 1);
}

} // namespace

/// Every figure of the block, for the in-line tube and for the on-line dripper whose tube has pressures of
/// its own, in every height and flow unit, by hand: heights and pressures × 3.281, diameters × 0.03937, an
/// emitter's flow from l/h × 0.001 (m³/h), × 0.0044027 (gal/min) or × 1 (l/h); four decimals, trimmed, but
/// the service pressure as its list shows it, to one.
TEST(RelatorioGotejoJanela, EachEmitterFigurePrintsInEveryUnitForBothEmitterKinds)
{
    // Both emitters are filled in at once and stay in metric units throughout; tipoEmissor alone
    // decides which one a case reports.
    Entradas e;
    e.tubo = TuboGotejador{.marca = "Gotavia",
                           .modelo = "Linha 16/2",
                           .diametroNominal = 16,
                           .diametroInterno = 14.2,
                           .vazao = 2.47,
                           .espacamento = 0.3,
                           .pressao = 15,
                           .comprimentoMaximo = 68};
    // The dripper and its tube differ in flow (2.4 against 860) and in pressure (15 against 20),
    // so the printed figure shows which was read: the flow and the PS come from the tube, the
    // service pressure from the dripper.
    e.externo =
        EscolhaExterna{.gotejador = {.marca = "Gotavia", .modelo = "Botão 2", .vazao = 2.4, .pressao = 15},
                       .tubo = {.marca = "Rociar",
                                .modelo = "PE 16 PN20",
                                .diametroNominal = 16,
                                .diametroInterno = 14.2,
                                .vazao = 860,
                                .pressao = 20,
                                .pressaoMinima = 8.5,
                                .pressaoMaxima = 31.3}};
    struct Caso {
        TipoEmissor tipo;
        UnidadeAltura altura;
        UnidadeVazao vazao;
        Idioma idioma;
        // Label and value as printed; the label carries the unit, so each pair checks the two
        // together.
        std::vector<std::pair<const char*, const char*>> impressos;
    };
    // Six of the twelve combinations of kind, height and flow unit, chosen so that each kind meets
    // both height units and all three flow units.
    const Caso casos[]{
        {TipoEmissor::Interno,
         UnidadeAltura::Metros,
         UnidadeVazao::MetrosCubicosHora,
         Idioma::Portugues,
         {{"Modelo do Tubo", "Linha 16/2"},
          {"Pressão de Serviço  [m c.a.]", "15"},
          {"Diâmetro (DN)  [(mm)]", "16"},
          {"Diâmetro Interno  [(mm)]", "14,2"},
          {"Vazão  [m³/h]", "0,0025"}, // 0.00247
          {"Espaçamento (Se)  [m]", "0,3"},
          {"Comprimento Máximo Recomendado  [m]", "68"}}},
        {TipoEmissor::Interno,
         UnidadeAltura::Pes,
         UnidadeVazao::GaloesMinuto,
         Idioma::Portugues,
         {{"Pressão de Serviço  [pés]", "49,2"},                  // 49.215
          {"Diâmetro (DN)  [(pol)]", "0,6299"},                   // 0.62992
          {"Diâmetro Interno  [(pol)]", "0,5591"},                // 0.559054
          {"Vazão  [gal/min]", "0,0109"},                         // 0.010874669
          {"Espaçamento (Se)  [pés]", "0,9843"},                  // 0.9843
          {"Comprimento Máximo Recomendado  [pés]", "223,108"}}}, // 223.108
        {TipoEmissor::Interno,
         UnidadeAltura::Metros,
         UnidadeVazao::LitrosHora,
         Idioma::Espanhol,
         {{"Caudal  [l/h]", "2,47"}, {"Largo Máximo Recomendado  [m]", "68"}}},
        {TipoEmissor::Externo,
         UnidadeAltura::Metros,
         UnidadeVazao::GaloesMinuto,
         Idioma::Portugues,
         {{"Modelo do Gotejador", "Botão 2"},
          {"Modelo do Tubo", "PE 16 PN20"},
          {"Pressão de Serviço  [m c.a.]", "15"},
          {"Diâmetro (DN)  [(mm)]", "16"},
          {"Diâmetro Interno  [(mm)]", "14,2"},
          {"Vazão  [gal/min]", "3,7863"}, // 860 × 0.0044027 = 3.786322
          {"Pressão (PS)  [m c.a.]", "20"},
          {"Pressão Mínima  [m c.a.]", "8,5"},
          {"Pressão Máxima  [m c.a.]", "31,3"}}},
        {TipoEmissor::Externo,
         UnidadeAltura::Pes,
         UnidadeVazao::MetrosCubicosHora,
         Idioma::Portugues,
         {{"Pressão de Serviço  [pés]", "49,2"},
          {"Diâmetro (DN)  [(pol)]", "0,6299"},
          {"Diâmetro Interno  [(pol)]", "0,5591"},
          {"Vazão  [m³/h]", "0,86"},
          {"Pressão (PS)  [pés]", "65,62"},        // 65.62
          {"Pressão Mínima  [pés]", "27,8885"},    // 27.8885
          {"Pressão Máxima  [pés]", "102,6953"}}}, // 102.6953
        {TipoEmissor::Externo,
         UnidadeAltura::Pes,
         UnidadeVazao::LitrosHora,
         Idioma::Espanhol,
         {{"Caudal  [l/h]", "860"},
          {"Presión Mínima  [pies]", "27,8885"},
          {"Presión Máxima  [pies]", "102,6953"},
          {"Diámetro (DN)  [(pulg)]", "0,6299"}}},
    };
    for (const Caso& c : casos) {
        // Packs the four enum values into one number, the emitter kind in the thousands and the
        // language in the units, to identify the failing case.
        SCOPED_TRACE(static_cast<int>(c.tipo) * 1000 + static_cast<int>(c.altura) * 100 +
                     static_cast<int>(c.vazao) * 10 + static_cast<int>(c.idioma));
        // The inputs are shared by all cases, so each pass must set all three choices or it would
        // inherit those of the case before.
        e.tipoEmissor = c.tipo;
        e.unidades.altura = c.altura;
        e.unidades.vazao = c.vazao;
        RelatorioGotejo r;
        // The language is given twice: here for the page's frame, and below as an argument for the
        // emitter block.
        r.moldura.idioma = c.idioma;
        relatarEmissor(r, e, c.idioma);
        const QStringList textos = relatorioGotejo(r).at(0).texts();
        // Both sides start with the label, so a mismatch shows which figure failed.
        for (const auto& [rotulo, valor] : c.impressos)
            EXPECT_EQ(QString::fromUtf8(rotulo) + " = " + valorImpresso(textos, QString::fromUtf8(rotulo)),
                      QString::fromUtf8(rotulo) + " = " + QString::fromUtf8(valor));
    }
}

/// The results of the complementary block to the decimals the page gives them: the maximum time and the
/// hours to two, the minutes (× 60) to two, the frequency whole.
TEST(RelatorioGotejoJanela, TheResultsPrintToTheirDecimals)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        const bool pt = idioma == Idioma::Portugues;
        RelatorioGotejo r;
        r.moldura.idioma = idioma;
        r.tempoMaximo = 1.23456;
        // A frequency of zero must print as "0", not as an empty cell.
        r.frequenciaMaxima = 0;
        // The minutes come from the hours in full: 2.34567 × 60 gives 140,74, while the rounded
        // 2,35 would give 141.
        r.tempoIrrigacao = 2.34567; // 140.7402 minutes
        // The total flow is already text and prints unchanged, keeping its three decimals; the
        // unit set below goes into its label.
        r.vazaoTotal = "5,004";
        r.unidadeVazaoSistema = "gal/min";
        const QStringList textos = relatorioGotejo(r).at(0).texts();
        EXPECT_EQ(valorImpresso(textos, pt ? "Tempo Máximo de Irrigação [dias]"
                                           : "Tiempo Máximo de Irrigación [dias]"),
                  "1,23");
        EXPECT_EQ(valorImpresso(textos, pt ? "Tempo de Irrigação [horas (min)]"
                                           : "Tiempo de Irrigación [horas (min)]"),
                  "2,35 (140,74)");
        EXPECT_EQ(valorImpresso(textos, pt ? "Freqüência Máxima de Irrigação [dias]"
                                           : "Frecuencia Máxima de Irrigación [dias]"),
                  "0");
        EXPECT_EQ(valorImpresso(textos,
                                pt ? "Vazão Total Requerida [gal/min]" : "Caudal Total Requerido [gal/min]"),
                  "5,004");
    }
}

} // namespace zirn::irrigation::gotejo
