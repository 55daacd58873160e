/*
 * Runs the pipe tabs inside the whole selection window, where the flow, the height unit, the gauge
 * lists, the lock and the palette act on one another. A flow typed on the first tab sets gauges on
 * the others until one is chosen by hand, and the tab shown decides which fittings can be entered.
 * Fields are therefore reached by turning to their tab first. Results are read from the widgets
 * and from entradas(), the inputs that the window holds.
 */
#include "selection/ui/paleta_conexoes.h"
#include "selection/ui/selecao_sr.h"
#include "support/program.h"
#include "support/user.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zirn::test {
namespace {

using selecao::SelecaoSR;

// Sends the palette's signal directly, without its button and material menu. The tab shown must be
// one that takes fittings: otherwise no dialog opens and allSeen() fails.
void incluir(SelecaoSR& window, Peca peca, const QString& quantidade)
{
    Dialogs dialogs;
    dialogs.expect("Preenche_CON", [&](QWidget& dialogo) {
        type(dialogo, "V_Quantidade", quantidade);
        click(dialogo, "B_OK");
    });
    emit child<selecao::PaletaConexoes>(window, {})->escolhida(peca);
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(TubulacaoJanela, FlowSuggestsTheGaugesAndFittingsCountInTheirUnit)
{
    Program program(Idioma::Espanhol);
    SelecaoSR window(program.estado);
    show(window);
    // Set before the fittings are entered, so that their equivalent length comes out in feet.
    choose(window, "cmbUnidadeAltura", "pies");
    type(window, "Vazao", "10");
    turnTab(window, "SSTab1", 1);
    child<QWidget>(window, "CompCanalizacao_S")->setFocus();
    QTest::keyClick(child<QWidget>(window, "CompCanalizacao_S"), Qt::Key_Return);
    // Enter leaves the panel here: after the length comes the suction height, a field of the
    // window.
    EXPECT_EQ(focusOf(window), "AlturaS");
    EXPECT_EQ(textOf(window, "Bitola_S"), "2 1/2");
    EXPECT_EQ(textOf(window, "Bitola_SMM"), "75");
    EXPECT_TRUE(child<QWidget>(window, "Conexao_VPC")->isEnabled());
    EXPECT_FALSE(child<QWidget>(window, "Conexao_SC")->isEnabled());

    incluir(window, {Conexao::VPC, TipoMaterial::Metal}, "1");
    // 17 m of a 2 1/2" metal foot valve, in feet.
    EXPECT_EQ(cellsOf(window, "Grade_S")[0],
              (QStringList{"  ", QString("Válvula de Pie con Criba (HIERRO)"), "75", "1", "55,78"}));
    EXPECT_EQ(textOf(window, "CEC_SUC"), "Largo Equivalente de las Conexiones =  55,78  pies");
    EXPECT_EQ(window.entradas().succao.conexoes.size(), 1u);

    // A gauge chosen by hand stays when the flow changes.
    choose(window, "Bitola_S", "3");
    // isHidden() reads the notice's own state, so it holds even if something around the notice is
    // not on screen.
    EXPECT_FALSE(child<QWidget>(window, "Aviso_Bloqueio_S")->isHidden());
    turnTab(window, "SSTab1", 0);
    type(window, "Vazao", "40");
    turnTab(window, "SSTab1", 2);
    // The choice made in the suction locked the discharge too: it keeps the 2" it had at a flow of
    // 10, although the flow is now 40.
    EXPECT_EQ(textOf(window, "Bitola_R1"), "2");
    child<QWidget>(window, "CompCanalizacao_R1")->setFocus();
    QTest::keyClick(child<QWidget>(window, "CompCanalizacao_R1"), Qt::Key_Return);
    EXPECT_EQ(focusOf(window), "AlturaRecalque1");
    EXPECT_EQ(window.entradas().succao.bitola, Bitola::Mm85);
    // The two pieces belong to opposite sides, so no tab may offer both at once.
    EXPECT_FALSE(child<QWidget>(window, "Conexao_SC")->isEnabled() &&
                 child<QWidget>(window, "Conexao_VPC")->isEnabled());
    screenshot(window, "tubulacao_recalque_es");

    turnTab(window, "SSTab1", 0);
    // The first tab has no stretch to fill, so even C90, which both sides take, is off.
    EXPECT_FALSE(child<QWidget>(window, "Conexao_C90")->isEnabled());
}

/// Entering a typed bore, by a click or by Enter from the millimetre list, empties both gauge lists while it
/// is being typed; leaving it with no bore shows the gauge again, and leaving it with one keeps them empty.
TEST(TubulacaoJanela, ATypedBoreBeingTypedEmptiesTheGaugeLists)
{
    // Each side is tried with both ways into the field, since a click and Enter reach it by
    // different events.
    const struct {
        const char *polegadas, *milimetros, *digitado, *comprimento;
        bool clique;
    } casos[]{{"Bitola_S", "Bitola_SMM", "Bitola_SMMD", "CompCanalizacao_S", true},
              {"Bitola_S", "Bitola_SMM", "Bitola_SMMD", "CompCanalizacao_S", false},
              {"Bitola_R1", "Bitola_RMM_1", "Bitola_RMMD1", "CompCanalizacao_R1", true},
              {"Bitola_R1", "Bitola_RMM_1", "Bitola_RMMD1", "CompCanalizacao_R1", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.digitado) + (caso.clique ? " clicked" : " by Enter"));
        // A new window for each case: the previous one ends with a bore typed, which would leave
        // the lists empty from the start.
        Program program;
        SelecaoSR window(program.estado);
        show(window);
        turnTabsTo(window, caso.digitado);
        const QString polegadas = textOf(window, caso.polegadas);
        const QString milimetros = textOf(window, caso.milimetros);
        // The gauge must show beforehand, or finding the lists empty later would prove nothing.
        ASSERT_FALSE(polegadas.isEmpty());
        ASSERT_FALSE(milimetros.isEmpty());
        auto* digitado = child<QWidget>(window, caso.digitado);
        if (caso.clique) {
            QTest::mouseClick(digitado, Qt::LeftButton);
        } else {
            child<QWidget>(window, caso.milimetros)->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(child<QWidget>(window, caso.milimetros), Qt::Key_Return);
        }
        ASSERT_EQ(focusOf(window), caso.digitado);
        // The focus alone empties the lists, before a single digit is typed.
        EXPECT_EQ(textOf(window, caso.polegadas), "");
        EXPECT_EQ(textOf(window, caso.milimetros), "");
        QTest::keyClick(digitado, Qt::Key_5);
        EXPECT_EQ(textOf(window, caso.milimetros), "") << "while it is being typed";
        // Takes back the 5, so that the field is left without a bore even though it was edited.
        QTest::keyClick(digitado, Qt::Key_Backspace);

        // Left with no bore, by Enter to the length: the gauge shows again.
        QTest::keyClick(digitado, Qt::Key_Return);
        EXPECT_EQ(focusOf(window), caso.comprimento);
        EXPECT_EQ(textOf(window, caso.polegadas), polegadas);
        EXPECT_EQ(textOf(window, caso.milimetros), milimetros);

        // Left with a bore, by a click on the length: the lists stay empty.
        QTest::mouseClick(digitado, Qt::LeftButton);
        // The digits are sent as text with no key code, so the field has to take them by their
        // text.
        for (const QChar c : QString("50"))
            QTest::sendKeyEvent(QTest::Click, digitado, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Leaves by the mouse this time: the bore must be accepted on losing the focus, without
        // Enter.
        QTest::mouseClick(child<QWidget>(window, caso.comprimento), Qt::LeftButton);
        EXPECT_EQ(focusOf(window), caso.comprimento);
        // Formatted on leaving: 50 becomes 50,0.
        EXPECT_EQ(textOf(window, caso.digitado), "50,0");
        EXPECT_EQ(textOf(window, caso.polegadas), "");
        EXPECT_EQ(textOf(window, caso.milimetros), "");
    }
}

} // namespace
} // namespace zirn::test
