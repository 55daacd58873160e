/*
 * Edits a piping in the Diam_GOT dialog, one tab for each line of pipe, and checks what the call
 * hands back. Choosing a material and size changes nothing until that tab's Trocar button puts
 * them in the grid; SSCommand2 then returns the edited piping, while SSCommand3 returns nothing.
 */
#include "irrigation/drip/calculo.h"
#include "irrigation/drip/ui/diam_got.h"
#include "support/user.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace zirn::irrigation::gotejo {

using namespace test;

TEST(DiamGot, ConfirmedLinesComeBackOnOkAndNothingOnCancel)
{
    const Tubulacao atual = tubulacaoPorVazao(2355.2, 16);
    Dialogs dialogs;
    dialogs.expect("Diam_GOT", [](QWidget& d) {
        screenshot(d, "Diam_GOT");
        EXPECT_EQ(cellsOf(d, "Grade_Diam_SUC").value(0), (QStringList{"PVC Marrom", "40"}));
        // OK is out of use until something has been exchanged; the click on it at the end follows
        // two exchanges.
        EXPECT_FALSE(child<QPushButton>(d, "SSCommand2")->isEnabled());
        turnTab(d, "P_Bitola_Material", 1);
        EXPECT_EQ(textOf(d, "C_Bitola_AD"), "1");

        // Blue PVC: class first, then DN; the millimetre list is out of use. The grid's wider sizes move
        // none of the panels below it.
        const auto lugar = [&d](const char* nome) {
            // Positions are taken relative to the dialog, so a shift of any parent panel would
            // show as well.
            const auto* w = child<QWidget>(d, nome);
            return QRect(w->mapTo(&d, QPoint()), w->size());
        };
        const QRect bitola = lugar("P_BIT_AD"), trocar = lugar("Trocar_AD");
        choose(d, "cmbMaterial_AD", "PVC Azul");
        // Choosing the material drops the old size, so there is nothing to exchange until both
        // class and DN are chosen.
        EXPECT_FALSE(child<QPushButton>(d, "Trocar_AD")->isEnabled());
        choose(d, "cmbPN_AD", "PN 80");
        EXPECT_EQ(entriesOf(d, "C_Bitola_AD"), (QStringList{"DN 50", "DN 75", "DN 100"}));
        // The DN list depends on the class: PN 80 offers three sizes, PN 125 only DN 100. Hence
        // the class is chosen before the DN.
        choose(d, "cmbPN_AD", "PN 125");
        EXPECT_EQ(entriesOf(d, "C_Bitola_AD"), (QStringList{"DN 100"}));
        choose(d, "C_Bitola_AD", "DN 100");
        click(d, "Trocar_AD");
        EXPECT_EQ(cellsOf(d, "Grade_Diam_AD").value(0), (QStringList{"PVC Azul", "PN 125/DN 100"}));
        EXPECT_EQ(lugar("P_BIT_AD"), bitola);
        EXPECT_EQ(lugar("Trocar_AD"), trocar);

        // A size in millimetres shows its inches.
        turnTab(d, "P_Bitola_Material", 2);
        choose(d, "cmbMaterial_LP", "Ferro Fundido");
        choose(d, "C_Bitola_MM_LP", "50");
        EXPECT_EQ(textOf(d, "C_Bitola_LP"), "1 1/2");
        click(d, "Trocar_LP");
        click(d, "SSCommand2");
    });
    const auto editada = editarTubulacao(nullptr, Idioma::Portugues, atual, Linha::Succao);
    // An assertion rather than an expectation, because the lines below dereference the result.
    ASSERT_TRUE(editada);
    const Tubo& adutora = editada->tubo(Linha::Adutora);
    EXPECT_TRUE(adutora.azul());
    EXPECT_EQ(adutora.classe, ClassePressao::PN125);
    EXPECT_EQ(adutora.dn, DN::DN100);
    EXPECT_EQ(editada->tubo(Linha::Principal).material, MaterialTubo::FerroFundido);
    EXPECT_EQ(editada->tubo(Linha::Principal).bitola, Bitola::Mm50);
    // A line that was not exchanged comes back equal to the one passed in.
    EXPECT_EQ(editada->tubo(Linha::Derivacao), atual.tubo(Linha::Derivacao));

    // The exchange is made in the grid before cancelling, so the test shows that even a confirmed
    // line is dropped. With no line named at the call, the suction's fields are used without
    // turning a tab.
    dialogs.expect("Diam_GOT", [](QWidget& d) {
        choose(d, "cmbMaterial_SUC", "PVC Azul");
        choose(d, "cmbPN_SUC", "PN 40");
        choose(d, "C_Bitola_SUC", "DN 50");
        click(d, "Trocar_SUC");
        click(d, "SSCommand3");
    });
    EXPECT_FALSE(editarTubulacao(nullptr, Idioma::Espanhol, atual, std::nullopt));
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(DiamGot, TheLateralShowsTheSizeOfThePipeGrid)
{
    // A nominal diameter of 0 means no size: it shows as empty text, not as "0", and keeps the
    // exchange button out of use.
    for (const auto& [nominal, texto] : {std::pair{16.0, "16"}, std::pair{0.0, ""}}) {
        Dialogs dialogs;
        dialogs.expect("Diam_GOT", [&](QWidget& d) {
            turnTab(d, "P_Bitola_Material", 4);
            EXPECT_EQ(textOf(d, "C_Bitola_MM_LL"), texto);
            EXPECT_EQ(cellsOf(d, "Grade_Diam_LL").value(0), (QStringList{"PEBD", texto}));
            // A lateral without a size cannot be confirmed.
            EXPECT_EQ(child<QPushButton>(d, "Trocar_LL")->isEnabled(), nominal > 0);
            click(d, "SSCommand3");
        });
        // Both cases end in a cancel, so no piping comes back; the checks that matter are those
        // inside the handler.
        EXPECT_FALSE(
            editarTubulacao(nullptr, Idioma::Portugues, tubulacaoPorVazao(0, nominal), Linha::Lateral));
        EXPECT_TRUE(dialogs.allSeen());
    }
}

} // namespace zirn::irrigation::gotejo
