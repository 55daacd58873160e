// A well pump's point shown in the results is a point of its own curve: the search's system head, the
// total head and the operating head allow alike for fittings left unlisted.

#include "selection/ui/paleta_conexoes.h"
#include "selection/ui/resultado_selecao.h"
#include "selection/ui/selecao_sr.h"

#include "catalogue/modelos.h"
#include "hydraulics/curva_bomba.h"
#include "support/program.h"
#include "support/user.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace zirn::test {
namespace {

using selecao::SelecaoSR;

void listarConexao(SelecaoSR& window, Conexao conexao, TipoMaterial material, const char* quantidade)
{
    Dialogs dialogs;
    dialogs.expect("Preenche_CON", [quantidade](QWidget& dialogo) {
        type(dialogo, "V_Quantidade", quantidade);
        click(dialogo, "B_OK");
    });
    emit child<selecao::PaletaConexoes>(window, {})->escolhida({conexao, material});
    EXPECT_TRUE(dialogs.allSeen());
}

/// The listed point of `modelo`, with its row of the totals' grid.
struct Mostrado {
    const selecao::PontoOperacao* ponto = nullptr;
    QStringList totais;
    QString rendimento;
};

Mostrado mostrado(const SelecaoSR& window, const QString& modelo)
{
    Mostrado m;
    const auto& listadas = child<selecao::ResultadoSelecaoView>(window, {})->listadas();
    const auto totais = cellsOf(window, "Grid_Resumo");
    const auto linhas = cellsOf(window, "Grade_Selecao");
    for (std::size_t i = 0; i < listadas.size(); ++i)
        if (listadas[i].bomba->modelo == modelo) {
            m.ponto = &listadas[i];
            m.totais = totais.value(static_cast<int>(i));
            m.rendimento = linhas.value(static_cast<int>(i)).value(8);
        }
    return m;
}

double figura(QString texto)
{
    return texto.replace(',', '.').toDouble();
}

} // namespace

/// A submerged motor pump in gal/min and feet, fittings on both stretches of its discharge and (having no
/// suction pipe) none on a suction: no 5 % on any head. By hand, 1 gal/min = 1 / 4,403 m³/h, 1 m = 3,281 ft:
/// SP4-10 E13's 60 Hz curve, H = 102,96 − 0,936 Q − 0,078 Q² − 0,00624 Q³ − 0,000156 Q⁴ m, meets the
/// system (96,4 + 95,7 ft of lift and the losses of its two stretches) at 54,96 gal/min = 12,482 m³/h,
/// where it gives 63,20 m = 207,36 ft; its power there, 1,9117 + 0,24935 Q − 0,00024935 Q³ = 4,539 cv, makes
/// 100 × 12,482 × 63,18 / (270 × 4,539) = 64,35 %. The 5 % on the system head alone showed 53,28 gal/min
/// and 206,50 ft, where the curve gives 215,92 ft: 2,87 m off it, the tolerance being 0,63 m (1 % of 63 m).
TEST(SelecaoPocos, ASubmergedMotorPumpIsShownOnItsOwnCurve)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "Sistema", "Motobomba Submersa");
    choose(window, "cmbUnidades", "galões/minuto");
    choose(window, "cmbUnidadeAltura", "pés");
    type(window, "V_MTADA", "29,6");
    type(window, "Vazao_Poco", "55,3");
    type(window, "Vazao", "48,7");
    turnTab(window, "SSTab1", 2);
    type(window, "V_PP", "230,5");
    type(window, "V_PB", "180,4");
    type(window, "V_NE", "60,2");
    type(window, "V_ND", "95,7");
    type(window, "V_DIP", "152,4");
    type(window, "AlturaRecalque1", "96,4");
    type(window, "CompCanalizacao_R1", "165,1");
    listarConexao(window, Conexao::C90, TipoMaterial::Metal, "1");
    turnTab(window, "SSTab2", 1);
    type(window, "CompCanalizacao_R2", "70,3");
    listarConexao(window, Conexao::RGL, TipoMaterial::PVC, "1");
    turnTab(window, "SSTab1", 3);

    const Mostrado sp4 = mostrado(window, "SP4-10 E13");
    ASSERT_TRUE(sp4.ponto) << "SP4-10 E13 listed";
    const double galao = 0.2271; // m³/h
    const double pe = 3.281;     // ft a metre
    EXPECT_NEAR(sp4.ponto->vazao / galao, 54.96, 0.3);
    EXPECT_NEAR(sp4.ponto->altura * pe, 207.3, 1.0);
    EXPECT_NEAR(CurvaAltura(*sp4.ponto->bomba).altura(sp4.ponto->vazao).value_or(0), sp4.ponto->altura, 0.64);
    EXPECT_NEAR(sp4.ponto->rendimento, 64.4, 0.3);
    ASSERT_EQ(sp4.totais.size(), 4);
    EXPECT_NEAR(figura(sp4.totais[1]), 54.96, 0.3);
    EXPECT_NEAR(figura(sp4.totais[2]), 207.3, 1.0);
    EXPECT_NEAR(figura(sp4.rendimento), 64.4, 0.3);
}

/// A submersible pump with two PVC 90° bends and a metal vertical check valve on its discharge: no 5 %.
/// By hand, on the 2" PVC bore of 50,6 mm: 35,8 + 2 × 1,3 m of PVC by Flamant (J = 0,00054 V^1,75 / D^1,25,
/// V = 4 q / (3,14 D²)) and 6,4 m of metal by Hazen-Williams (J = 10,643 q^1,85 / (125^1,85 D^4,87)), q in
/// m³/s, over a lift of 12,4 m: the system needs 13,756 m at 8,35 m³/h, so the search's tolerance is 0,14 m.
/// DR5-12's curve (its 60 Hz rotor of 18,6664 − 0,0359722 Q² m) meets it at 10,74 m³/h and 14,52 m. With
/// the 5 % on the system head alone it was shown at 10,09 m³/h and 14,30 m, where its curve gives 15,00 m.
TEST(SelecaoPocos, ASubmersiblePumpIsShownOnItsOwnCurve)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    {
        Dialogs dialogs;
        dialogs.expectNotice("Aviso_BS", "BSBACPS.htm");
        choose(window, "Sistema", "Bomba Submersível");
        EXPECT_TRUE(dialogs.allSeen());
    }
    type(window, "Vazao", "8,35");
    turnTab(window, "SSTab1", 2);
    type(window, "AlturaRecalque2", "12,4");
    type(window, "CompCanalizacao_R1", "35,8");
    listarConexao(window, Conexao::C90, TipoMaterial::PVC, "2");
    listarConexao(window, Conexao::VRV, TipoMaterial::Metal, "1");
    EXPECT_EQ(textOf(window, "Diam_Recalque"), "2");
    turnTab(window, "SSTab1", 3);

    const Mostrado dr5 = mostrado(window, "DR5-12");
    ASSERT_TRUE(dr5.ponto) << "DR5-12 listed";
    const double tolerancia = 0.14; // m, 1 % of 13,756 m
    // The march stops within the tolerance: 0,14 m apart the slopes of -0,77 and +0,35 m a m³/h leave it
    // 0,13 m³/h from the crossing.
    EXPECT_NEAR(dr5.ponto->vazao, 10.74, 0.13);
    EXPECT_NEAR(dr5.ponto->altura, 14.52, tolerancia);
    EXPECT_NEAR(CurvaAltura(*dr5.ponto->bomba).altura(dr5.ponto->vazao).value_or(0), dr5.ponto->altura,
                tolerancia);
    ASSERT_EQ(dr5.totais.size(), 4);
    EXPECT_NEAR(figura(dr5.totais[1]), dr5.ponto->vazao, 0.005);
    EXPECT_NEAR(figura(dr5.totais[2]), dr5.ponto->altura, 0.005);
}

} // namespace zirn::test

namespace zirn::test {

/// A well's depth that its rule replaces as it is typed shows the decimals typed, one at least, and is the
/// figure shown, on the side of the limit that the rule holds it to: 3 m are 9,843 ft, which the message
/// gives as 9,8. Under a well of 230,5 ft the pump stands at 220,657 ft at most, shown and held as 220,6 or,
/// typed with two decimals, 220,65; over a pump at 180,4 ft the well reaches 190,243 ft at least: 190,3.
TEST(SelecaoPocos, AWellFigureThatItsRuleReplacesShowsTheDecimalsTypedAndIsTheFigureHeld)
{
    struct Caso {
        const char* campo;
        const char* digitado;
        const char* outro; ///< the field of the other depth
        const char* outroDigitado;
        QString mostrado;
        double pes; ///< held, in feet
    };
    const Caso casos[]{
        {"V_PB", "99999999", "V_PP", "230,5", "220,6", 220.6},
        {"V_PB", "250,55", "V_PP", "230,5", "220,65", 220.65},
        {"V_PP", "100", "V_PB", "180,4", "190,3", 190.3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        Program program;
        SelecaoSR window(program.estado);
        show(window);
        choose(window, "Sistema", "Motobomba Submersa");
        choose(window, "cmbUnidadeAltura", "pés");
        turnTab(window, "SSTab1", 2);
        {
            // The pump's depth typed first meets a well of no depth yet: no limit.
            Dialogs dialogs;
            dialogs.otherwise([](QWidget&) {});
            if (QString(caso.outro) == "V_PB") {
                type(window, "V_PP", "300");
                type(window, "V_PB", caso.outroDigitado);
            } else {
                type(window, "V_PP", caso.outroDigitado);
            }
        }
        Dialogs dialogs;
        dialogs.expectMessage(caso.campo == QString("V_PB") ? "A profundidade da bomba"
                                                            : "A profundidade do poço");
        type(window, caso.campo, caso.digitado);
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(window, caso.campo), caso.mostrado);
        const auto& poco = window.entradas().poco;
        EXPECT_NEAR((caso.campo == QString("V_PB") ? poco.profundidadeBomba : poco.profundidade) * 3.281,
                    caso.pes, 1e-9);
    }
}

} // namespace zirn::test
