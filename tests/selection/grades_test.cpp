/*
 * Verifies the text that the user reads after a selection: four summary grids, the result grid and
 * the pumps marked for the report. A hand-made result with two pumps goes through gradesResumo,
 * gradeResultado and motobombasMarcadas, and the strings are compared cell by cell, so rounding,
 * decimal commas and blanks all count. The summaries come in a fixed order: operating point,
 * suction, discharge, then NPSH with the required pressure. In the calculated mode they use each
 * pump's own heads, while in the direct mode suction head and available NPSH come from the
 * installation.
 */
#include "selection/grades.h"

#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::selecao {
namespace {

ModeloBomba modelo(const QString& nome, int codigo)
{
    ModeloBomba bomba;
    bomba.modelo = nome;
    bomba.codigoModelo = codigo;
    bomba.potenciaCv = 7.5;
    bomba.bitSuccao = "2";
    bomba.bitRecalque = "1 1/2";
    // An empty text is printed as "-" in the result grid and in the report, while the "X" of the
    // next field passes through unchanged.
    bomba.monofasico = "";
    bomba.trifasico = "X";
    bomba.textoDiametroRotor = "148";
    return bomba;
}

// The operating points hold the addresses of these two pumps, so they stand at namespace scope and
// outlive every result built from them.
const ModeloBomba bombaA = modelo("A", 1);
const ModeloBomba bombaB = modelo("B", 41); // a code without pictures

ResultadoSelecao resultado()
{
    // Pump A has every figure filled in and its own suction of 3 m and NPSH of 4 m, unlike the
    // system's 4 m and 8.7 m, so a test can tell which source a cell used. Pump B leaves its
    // losses and NPSH unset, to show what rows without them print.
    ResultadoSelecao r;
    r.sistema = {
        .vazao = 10, .alturaSuccao = 4, .alturaRecalque = 20, .alturaManometrica = 25, .npshDisponivel = 8.7};
    r.listadas = {{.bomba = &bombaA,
                   .vazao = 10,
                   .altura = 10,
                   .potencia = 4.126,
                   .rendimento = 62.866,
                   .npshRequerido = 2,
                   .npshDisponivel = 4,
                   .perdaSuccao = 1,
                   .alturaSuccao = 3,
                   .perdaRecalque = 2,
                   .alturaRecalque = 7},
                  {.bomba = &bombaB, .vazao = 11, .altura = 30, .potencia = 5, .rendimento = 50}};
    r.candidatas = r.listadas;
    return r;
}

TEST(Grades, SummariesShowEachPumpInTheWindowsUnits)
{
    Entradas entradas;
    entradas.unidades.altura = UnidadeAltura::Pes;
    entradas.unidades.vazao = UnidadeVazao::GaloesMinuto;
    entradas.pressaoRequerida = 12.5;
    Hidraulica hidraulica;
    hidraulica.comprimentoEquivalenteSuccao = 10;
    hidraulica.comprimentoEquivalenteRecalque = 100;

    // Lengths and heads are multiplied by 3.281 and flows by 4.403: A's 10 m³/h gives 44,03 and
    // its 7 m of discharge 22,97. Power stays in cv, 4.126 rounded to 4,13.
    const auto grades = gradesResumo(resultado(), entradas, hidraulica, Idioma::Portugues);
    EXPECT_EQ(grades[0].titulos[1], QString(" Vazão (galões/minuto)"));
    EXPECT_EQ(grades[1].titulos, (QStringList{"Modelo", " Comprimento Equivalente (pés)",
                                              QString(" Altura Manométrica (pés)"), "Perdas (pés)"}));
    EXPECT_EQ(grades[0].linhas[0], (QStringList{"A", "44,03", "32,81", "4,13"}));
    EXPECT_EQ(grades[1].linhas[0], (QStringList{"A", "32,81", "9,84", "3,28"}));
    EXPECT_EQ(grades[2].linhas[0], (QStringList{"A", "328,10", "22,97", "6,56"}));
    // The pressure as typed, in its own unit: m c.a. here although heights are in feet.
    EXPECT_EQ(grades[3].linhas[0], (QStringList{"A", "13,12", "6,56", "12,5"}));
    EXPECT_EQ(grades[3].linhas.size(), 2);

    // 10 / 3600 is 0.0027778, which two decimals would print as 0,00; this unit therefore gets
    // six.
    entradas.unidades.vazao = UnidadeVazao::MetrosCubicosSegundo;
    EXPECT_EQ(gradesResumo(resultado(), entradas, hidraulica, Idioma::Portugues)[0].linhas[0][1], "0,002778")
        << "10 m³/h is not 0 m³/s";

    const auto espanhol = gradesResumo(resultado(), entradas, hidraulica, Idioma::Espanhol);
    EXPECT_EQ(espanhol[1].titulos[1], QString(" Largo Equivalente (pies)"));
}

TEST(Grades, WellsHaveNoSuctionAndTheDirectModeNoPipes)
{
    Entradas poco;
    poco.sistema = Sistema::Submersa;
    poco.pressaoRequerida = 3;
    const auto semSuccao = gradesResumo(resultado(), poco, {}, Idioma::Portugues);
    // The suction grid keeps its place in the array but has no rows, and the two NPSH cells of the
    // last grid are blank, so the pressure stays in the fourth column.
    EXPECT_TRUE(semSuccao[1].linhas.empty());
    EXPECT_EQ(semSuccao[3].linhas[0], (QStringList{"A", "", "", "3"}));

    Entradas direta;
    direta.modo = Modo::Direta;
    const auto grades = gradesResumo(resultado(), direta, {}, Idioma::Portugues);
    for (const QStringList& linha : grades[3].linhas)
        EXPECT_EQ(linha[1], "8,70") << "the installation's NPSH in every row";
    // B has no suction head of its own, so the 4 m can only be the system's. The discharge head is
    // what remains of the pump's head: 30 − 4 = 26 m.
    EXPECT_EQ(grades[1].linhas[1], (QStringList{"B", "0,00", "4,00", "0,00"}));
    EXPECT_EQ(grades[2].linhas[1], (QStringList{"B", "0,00", "26,00", "0,00"}));
}

/// Every figure of the four summaries in every unit and each system kind, with the decimals that each shows:
/// two, and the flow as many more as keep a tenth of a m³/h visible (three in l/s, six in m³/s). The
/// factors are those of the units' definitions, not the program's: 4,403 gal/min, 16,667 l/min, 0,2778 l/s,
/// 0,0002778 m³/s and 1000 l/h a m³/h; 3,281 ft and 1,42248 PSI a metre. Pump A runs at 10 m³/h and 10 m
/// with 4,126 cv; its suction 3 m with 1 m of losses and an NPSH of 4 m for 2 m required; its discharge 7 m
/// with 2 m of losses; the pipes are 10,35 m and 100,7 m long with their fittings.
TEST(Grades, EveryFigureOfTheSummariesInEveryUnitAndSystem)
{
    // An independent formatter for the expected cells. QString::number writes a point whatever the
    // locale, so swapping it for a comma gives the same text on every machine.
    const auto texto = [](double valor, int casas) {
        return QString::number(valor, 'f', casas).replace('.', ',');
    };
    const struct {
        UnidadeVazao unidade;
        double fator;
        int casas;
    } vazoes[]{{UnidadeVazao::MetrosCubicosHora, 1, 2},
               {UnidadeVazao::GaloesMinuto, 4.403, 2},
               {UnidadeVazao::LitrosMinuto, 16.667, 2},
               {UnidadeVazao::LitrosSegundo, 0.2778, 3},
               {UnidadeVazao::MetrosCubicosSegundo, 0.0002778, 6},
               {UnidadeVazao::LitrosHora, 1000, 2}};
    const struct {
        UnidadeAltura unidade;
        double fator;
    } alturas[]{{UnidadeAltura::Metros, 1}, {UnidadeAltura::Pes, 3.281}, {UnidadeAltura::PSI, 1.42248}};
    Hidraulica hidraulica;
    hidraulica.comprimentoEquivalenteSuccao = 10.35;
    hidraulica.comprimentoEquivalenteRecalque = 100.7;
    for (const Sistema sistema : {Sistema::Horizontal, Sistema::Submersivel, Sistema::Submersa})
        for (const Modo modo : {Modo::Calculada, Modo::Direta})
            for (const auto& vazao : vazoes)
                for (const auto& altura : alturas) {
                    // escolherSistema turns this pair into the surface pump, so running it would
                    // repeat that case under the wrong label.
                    if (modo == Modo::Direta && sistema == Sistema::Submersa)
                        continue;
                    // Packs the failing combination into one number: thousands for the system,
                    // hundreds for the mode, tens for the flow unit and ones for the height unit.
                    SCOPED_TRACE(static_cast<int>(sistema) * 1000 + static_cast<int>(modo) * 100 +
                                 static_cast<int>(vazao.unidade) * 10 + static_cast<int>(altura.unidade));
                    Entradas e = escolherSistema({}, modo, sistema);
                    e.unidades.vazao = vazao.unidade;
                    e.unidades.altura = altura.unidade;
                    e.pressaoRequerida = 12.5;
                    // Deliberately unlike the 10.35 m equivalent length: the direct mode must show
                    // this typed length, the calculated mode the equivalent one.
                    e.succao.comprimento = 6.25;
                    // Since A loses 1 m in the suction, the factor by itself is also the expected
                    // loss in the unit shown.
                    const double fa = altura.fator;
                    const auto grades = gradesResumo(resultado(), e, hidraulica, Idioma::Portugues);
                    EXPECT_EQ(grades[0].linhas[0], (QStringList{"A", texto(10 * vazao.fator, vazao.casas),
                                                                texto(10 * fa, 2), "4,13"}));
                    const bool horizontal = sistema == Sistema::Horizontal;
                    if (modo == Modo::Calculada) {
                        EXPECT_EQ(grades[2].linhas[0], (QStringList{"A", texto(100.7 * fa, 2),
                                                                    texto(7 * fa, 2), texto(2 * fa, 2)}));
                        if (horizontal) {
                            EXPECT_EQ(grades[1].linhas[0], (QStringList{"A", texto(10.35 * fa, 2),
                                                                        texto(3 * fa, 2), texto(fa, 2)}));
                            // In the calculated mode the available NPSH is the pump's own 4 m, not
                            // the installation's 8.7 m.
                            EXPECT_EQ(grades[3].linhas[0][1], texto(4 * fa, 2));
                            EXPECT_EQ(grades[3].linhas[0][2], texto(2 * fa, 2));
                        } else {
                            EXPECT_TRUE(grades[1].linhas.empty());
                        }
                    } else {
                        // The installation's suction, 4 m, and its NPSH, 8,7 m (12,38 PSI, where 1,422 would
                        // give 12,37), in every row; the discharge is what the head leaves of it: 10 − 4 m.
                        EXPECT_EQ(grades[1].linhas[0],
                                  (QStringList{"A", texto(6.25 * fa, 2), texto(4 * fa, 2), texto(fa, 2)}));
                        // No discharge length is shown in the direct mode, even though the
                        // hydraulics passed in hold 100.7 m. The loss is still the pump's own 2 m.
                        EXPECT_EQ(grades[2].linhas[0],
                                  (QStringList{"A", texto(0, 2), texto(6 * fa, 2), texto(2 * fa, 2)}));
                        EXPECT_EQ(grades[3].linhas[0][1], texto(8.7 * fa, 2));
                        EXPECT_EQ(grades[3].linhas[0][2], texto(2 * fa, 2));
                    }
                }
}

TEST(Grades, TheResultGridShowsTheCataloguesTextsAndTheMarks)
{
    BombasEscolhidas marcadas;
    // Positions count from 0, so this marks pump B, the second row.
    marcadas.escolher(1);
    const auto r = resultado();
    const Grade grade = gradeResultado(r.listadas, Sistema::Horizontal, marcadas, Idioma::Espanhol);
    EXPECT_EQ(grade.titulos[3], "Succión\n(pulg)");
    // The first cell is the mark, a single blank when the row is not chosen. Efficiency is rounded
    // to at most two decimals without padding: 62.866 gives 62,87, and B's 50 stays "50".
    EXPECT_EQ(grade.linhas[0], (QStringList{" ", "A", "7,5", "2", "1 1/2", "-", "X", "148", "62,87"}));
    EXPECT_EQ(grade.linhas[1][0], "  X");
    EXPECT_EQ(grade.linhas[1][8], "50");
    // For the submersible pump the fourth column holds the number of stages instead of the suction
    // gauge.
    EXPECT_EQ(gradeResultado(r.listadas, Sistema::Submersivel, marcadas, Idioma::Portugues).titulos[3],
              QString("Estágios"));
}

TEST(Grades, TheReportTakesOneOrTwoMarkedRows)
{
    const test::SampleData dados;
    const auto r = resultado();
    BombasEscolhidas marcadas;
    marcadas.escolher(1);
    marcadas.escolher(1);
    auto lugares = motobombasMarcadas(r.listadas, marcadas, dados.folders);
    EXPECT_EQ(lugares[0].modelo, "B");
    EXPECT_EQ(lugares[1].modelo, "B") << "one row may fill both slots";
    EXPECT_TRUE(lugares[0].foto.isEmpty()) << "a model without pictures prints none, not another's";

    marcadas.escolher(0); // a third choice starts again
    lugares = motobombasMarcadas(r.listadas, marcadas, dados.folders);
    EXPECT_EQ(lugares[0].potencia, "7,5");
    EXPECT_EQ(lugares[0].monofasico, "-");
    EXPECT_TRUE(lugares[0].foto.endsWith("F_CM.JPG", Qt::CaseInsensitive));
    // After the restart one row is marked, so the second slot prints "-" and carries no operating
    // point.
    EXPECT_EQ(lugares[1].modelo, "-");
    EXPECT_FALSE(lugares[1].ponto);

    BombasEscolhidas nenhuma;
    // With nothing chosen, garantir marks the first rows by itself, two at most and no more than
    // the count it is given: 1 row gives {0}, 5 rows give {0, 1}.
    nenhuma.garantir(1);
    EXPECT_EQ(nenhuma.posicoes(), std::vector<std::size_t>{0});
    BombasEscolhidas duas;
    duas.garantir(5);
    EXPECT_EQ(duas.posicoes(), (std::vector<std::size_t>{0, 1}));
}

} // namespace
} // namespace zirn::selecao
