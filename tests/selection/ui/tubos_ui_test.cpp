/*
 * Puts a pipe stretch's panel, the fittings palette and the gauge lock in small windows of their
 * own and works them by clicks, keys and menu choices. The checks compare what the widgets show
 * with what trecho() holds or with the signals sent. A dialog opens inside the call that asks for
 * it, so its answer is registered first and allSeen() is checked afterwards. The number given to
 * Janela picks the stretch, and with it the endings of the widget names: 0 is the suction
 * (Grade_S), 1 to 3 the discharge (Grade_R2).
 */
#include "frame/widgets.h"
#include "selection/ui/painel_trecho.h"
#include "selection/ui/paleta_conexoes.h"
#include "selection/ui/quantidade_conexao.h"
#include "selection/ui/trava_bitolas.h"
#include "support/program.h"
#include "support/user.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zirn::test {
namespace {

using selecao::PainelTrecho;

// Sample rows for a 2" pipe: a 90° bend is 1.3 m in PVC and 0.6 m in metal, a foot valve 23.7 and 14 m.
const std::vector<PerdaConexao> tabela{
    {"C90", "2", "60", 1.3, 0.6}, {"VPC", "2", "60", 23.7, 14.0}, {"C90", "", "50", 1.2, 0.5}};

// A shown panel with the sample losses and all nine gauges on offer, so that no test is limited by
// a system's smallest gauge.
struct Janela {
    explicit Janela(int numero, Idioma idioma = Idioma::Portugues) : painel(idioma, numero, tabela)
    {
        painel.oferecerBitolas(tabelaBitolasTodas());
        show(painel, {900, 560});
    }

    static std::span<const Bitola> tabelaBitolasTodas()
    {
        // Static, because the span returned only points at the vector's elements and would dangle
        // if the vector ended with the call.
        static const std::vector<Bitola> todas{Bitola::Mm25, Bitola::Mm32,  Bitola::Mm40,
                                               Bitola::Mm50, Bitola::Mm60,  Bitola::Mm75,
                                               Bitola::Mm85, Bitola::Mm110, Bitola::Mm140};
        return todas;
    }

    /// Enters a piece through the quantity dialog.
    void incluir(Peca peca, const QString& quantidade)
    {
        Dialogs dialogs;
        dialogs.expect("Preenche_CON", [&](QWidget& dialogo) {
            type(dialogo, "V_Quantidade", quantidade);
            // Typing must leave the focus on OK; the click that follows is what confirms.
            EXPECT_EQ(focusOf(dialogo), "B_OK");
            click(dialogo, "B_OK");
        });
        painel.incluir(peca);
        EXPECT_TRUE(dialogs.allSeen());
    }

    PainelTrecho painel;
};

// The gauge has three inputs: inches, millimetres and a typed bore. Choosing in one list moves the
// other, and a typed bore overrides both without erasing the gauge behind them.
TEST(PainelTrecho, GaugeListsTypedBoreAndReadOutAgree)
{
    Janela janela(1);
    QSignalSpy manual(&janela.painel, &PainelTrecho::bitolaManual);
    choose(janela.painel, "TipoMaterial_Tubos_R1", "METAL");
    choose(janela.painel, "Bitola_R1", "2");
    EXPECT_EQ(textOf(janela.painel, "Bitola_RMM_1"), "60");
    EXPECT_EQ(textOf(janela.painel, "Bitola_RMMD1"), "0,0");
    EXPECT_EQ(textOf(janela.painel, "Diam_Recalque"), "2");
    // The pipe's inner diameter, in metres: the 60 mm gauge in metal has a bore of 52.8 mm, so
    // neither 60 nor 2" is the number to use.
    EXPECT_DOUBLE_EQ(janela.painel.trecho().diametroInterno(), 0.0528);

    choose(janela.painel, "Bitola_RMM_1", "85");
    EXPECT_EQ(textOf(janela.painel, "Bitola_R1"), "3");
    EXPECT_DOUBLE_EQ(janela.painel.trecho().diametroInterno(), 0.0808);

    type(janela.painel, "Bitola_RMMD1", "21.6");
    EXPECT_EQ(textOf(janela.painel, "Bitola_R1"), "");
    EXPECT_EQ(textOf(janela.painel, "Bitola_RMM_1"), "");
    EXPECT_EQ(textOf(janela.painel, "Diam_Recalque"), "-");
    EXPECT_DOUBLE_EQ(janela.painel.trecho().diametroInterno(), 0.0216);
    // The three are the inch choice, the millimetre choice and the typed bore; the material chosen
    // at the start sets no gauge and is not counted.
    EXPECT_EQ(manual.count(), 3);

    // Enter walks the stretch's fields.
    child<QWidget>(janela.painel, "TipoMaterial_Tubos_R1")->setFocus();
    // Each key goes to whichever widget has the focus by then, so the loop follows the chain
    // itself: a wrong step also upsets the ones after it.
    for (const char* proximo : {"Bitola_R1", "Bitola_RMM_1", "Bitola_RMMD1", "CompCanalizacao_R1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusOf(janela.painel), proximo);
    }

    // A bore takes four whole digits and five decimals, so that it prints in the fittings lists' column.
    type(janela.painel, "Bitola_RMMD1", "123456");
    EXPECT_EQ(textOf(janela.painel, "Bitola_RMMD1"), "1234,0");
    type(janela.painel, "Bitola_RMMD1", "52,1234567");
    // Rounded, not cut: 52,1234567 becomes 52,12346, where cutting would leave 52,12345. The
    // rounded value is also the one held, as 0.05212346 m.
    EXPECT_EQ(textOf(janela.painel, "Bitola_RMMD1"), "52,12346");
    EXPECT_DOUBLE_EQ(janela.painel.trecho().diametroInterno(), 0.05212346);

    // Back to 0, the lists show their gauge again.
    type(janela.painel, "Bitola_RMMD1", "0");
    // The 3" comes from the 85 mm chosen before the bore was typed.
    EXPECT_EQ(textOf(janela.painel, "Bitola_R1"), "3");
    EXPECT_EQ(textOf(janela.painel, "Diam_Recalque"), "3");
    EXPECT_DOUBLE_EQ(janela.painel.trecho().diametroInterno(), 0.0808);
}

TEST(PainelTrecho, FittingsAreEnteredMarkedDeletedAndGrouped)
{
    Janela janela(2);
    choose(janela.painel, "Bitola_R2", "2");
    // Two C90 entries with another piece between them stay as separate rows until cmdAgrupar_R2
    // joins them.
    janela.incluir({Conexao::C90, TipoMaterial::PVC}, "3");
    janela.incluir({Conexao::VPC, TipoMaterial::Metal}, "1");
    janela.incluir({Conexao::C90, TipoMaterial::PVC}, "12");
    // The columns are mark, piece, gauge in millimetres, quantity and equivalent length: 3 bends
    // of 1.3 m make 3,90.
    EXPECT_EQ(cellsOf(janela.painel, "Grade_R2")[0],
              (QStringList{"  ", "Curva de 90 Graus (PVC)", "60", "3", "3,90"}));
    // The discharge takes no foot valve: it counts nothing, and says so.
    EXPECT_EQ(cellsOf(janela.painel, "Grade_R2")[1][4], "0,00");
    EXPECT_TRUE(
        textOf(janela.painel, "Aviso_Conexoes_R2").contains(QString("Válvula de Pé com Crivo (METAL)")));
    // 3 x 1.3 + 0 + 12 x 1.3 = 19.5 m; counting the valve's 14 m would give 33.5.
    EXPECT_EQ(textOf(janela.painel, "CEC_REC2"),
              QString("Comprimento Equivalente das Conexões [T-2] =  19,5  metros"));

    // One click marks the row " P", and deleting then takes a single piece from it, 3 to 2. The
    // mark is used up by that, which is why the button goes off again.
    clickCell(janela.painel, "Grade_R2", 0);
    EXPECT_EQ(cellsOf(janela.painel, "Grade_R2")[0][0], " P");
    click(janela.painel, "cmdExcluir_R2");
    EXPECT_EQ(cellsOf(janela.painel, "Grade_R2")[0][3], "2");
    EXPECT_FALSE(child<QPushButton>(janela.painel, "cmdExcluir_R2")->isEnabled());

    // The first click would delete one piece; the second turns the mark into " T", which deletes
    // the whole row whatever its quantity.
    clickCell(janela.painel, "Grade_R2", 1);
    clickCell(janela.painel, "Grade_R2", 1);
    EXPECT_EQ(cellsOf(janela.painel, "Grade_R2")[1][0], " T");
    click(janela.painel, "cmdExcluir_R2");
    click(janela.painel, "cmdAgrupar_R2");
    // The 2 bends left in the first row and the 12 of the other become one item of 14.
    EXPECT_EQ(janela.painel.trecho().conexoes,
              (std::vector<ItemConexao>{{{Conexao::C90, TipoMaterial::PVC}, 14}}));
    // The grid keeps blank rows below the items, so the freed row is read as empty text and not as
    // a missing row.
    EXPECT_EQ(cellsOf(janela.painel, "Grade_R2")[1][1], "");
    EXPECT_TRUE(child<QWidget>(janela.painel, "Aviso_Conexoes_R2")->isHidden());
    screenshot(janela.painel, "trecho_recalque");
}

TEST(PainelTrecho, QuantityDialogCancelsOnItsCloseBoxAndTakesDigitsOnly)
{
    Janela janela(0, Idioma::Espanhol);
    {
        // The block ends this Dialogs before janela.incluir() below makes one of its own.
        Dialogs dialogs;
        dialogs.expect("Preenche_CON", [](QWidget& dialogo) {
            EXPECT_EQ(textOf(dialogo, "LD"), QString("Diámetro [mm]:"));
            EXPECT_EQ(textOf(dialogo, "LQ"), "Cantidad:");
            EXPECT_EQ(textOf(dialogo, "L_Conexao"), "Unión");
            EXPECT_EQ(textOf(dialogo, "L_Material"), "HIERRO");
            // No gauge was chosen, so this is the one the panel starts with, 25 mm.
            EXPECT_EQ(textOf(dialogo, "L_Diametro"), "25");
            // The minus sign, the comma and the letter are refused key by key, and only the 1 is
            // left.
            QTest::keyClicks(child(dialogo, "V_Quantidade"), "-1,a");
            EXPECT_EQ(textOf(dialogo, "V_Quantidade"), "1");
            // Four digits at most: 9999 fittings.
            QTest::keyClicks(child(dialogo, "V_Quantidade"), "2345");
            // The 1 is still there, so the keys would make 12345; the last one is refused.
            EXPECT_EQ(textOf(dialogo, "V_Quantidade"), "1234");
            dialogo.close();
        });
        janela.painel.incluir({Conexao::ULF, TipoMaterial::Metal});
        EXPECT_TRUE(dialogs.allSeen());
    }
    // Closing the dialog enters nothing, even with a quantity already typed.
    EXPECT_TRUE(janela.painel.trecho().conexoes.empty());

    // OK with an empty quantity is not a cancel: it enters a row whose quantity is 0.
    janela.incluir({Conexao::ULF, TipoMaterial::Metal}, "");
    EXPECT_EQ(cellsOf(janela.painel, "Grade_S")[0], (QStringList{"  ", "Unión (HIERRO)", "25", "0", "0,00"}));
}

/// From the keyboard alone: Enter in the quantity moves to OK without confirming, and Enter on the focused OK
/// (or Space) presses it, as on any button.
TEST(PainelTrecho, QuantityDialogIsConfirmedByEnterOnItsOk)
{
    // A new window for each key, so that the second round also starts from an empty list.
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Space}) {
        Janela janela(0);
        Dialogs dialogs;
        dialogs.expect("Preenche_CON", [tecla](QWidget& dialogo) {
            QTest::keyClicks(child(dialogo, "V_Quantidade"), "12");
            QTest::keyClick(child(dialogo, "V_Quantidade"), Qt::Key_Return);
            // A failed ASSERT here leaves only this function, not the test.
            ASSERT_EQ(focusOf(dialogo), "B_OK");
            EXPECT_TRUE(dialogo.isVisible()) << "Enter in the quantity does not confirm by itself";
            QTest::keyClick(child(dialogo, "B_OK"), tecla);
            EXPECT_FALSE(dialogo.isVisible());
        });
        janela.painel.incluir({Conexao::C90, TipoMaterial::PVC});
        EXPECT_TRUE(dialogs.allSeen());
        // Asserted, since the next line reads the first item.
        ASSERT_EQ(janela.painel.trecho().conexoes.size(), 1U);
        EXPECT_EQ(janela.painel.trecho().conexoes[0].quantidade, 12);
    }
}

// A stretch holds 30 rows. The limit is tried from both sides: 29 rows take one more, 30 take
// none.
TEST(PainelTrecho, FullListIsRefused)
{
    {
        Janela quase(3);
        quase.painel.mostrar(
            {.comprimento = 1,
             .conexoes = std::vector<ItemConexao>(29, {{Conexao::C45, TipoMaterial::PVC}, 1})});
        // 9999 is the largest quantity that the dialog's four digits can give.
        quase.incluir({Conexao::C90, TipoMaterial::PVC}, "9999");
        ASSERT_EQ(quase.painel.trecho().conexoes.size(), 30u) << "the thirtieth row is taken";
        EXPECT_EQ(quase.painel.trecho().conexoes.back().quantidade, 9999);
    }
    Janela janela(3);
    janela.painel.mostrar(
        {.comprimento = 1, .conexoes = std::vector<ItemConexao>(30, {{Conexao::C45, TipoMaterial::PVC}, 1})});
    Dialogs dialogs;
    // Only the message is expected, not Preenche_CON: a full list is refused before any quantity
    // is asked.
    dialogs.expectMessage("30 linhas");
    janela.painel.incluir({Conexao::C90, TipoMaterial::PVC});
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.painel.trecho().conexoes.size(), 30u);
    EXPECT_EQ(cellsOf(janela.painel, "Grade_R3").size(), 30);
}

TEST(PainelTrecho, LengthIsShownInTheHeightUnitAndRaisedToTheHeight)
{
    Janela janela(0);
    // The unit is in the title of the group box, which is reached as the parent of the length
    // field inside it.
    const auto* caixa =
        qobject_cast<QGroupBox*>(child<QWidget>(janela.painel, "CompCanalizacao_S")->parentWidget());
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->title(), "Comprimento Linear (m)");
    // The factor is feet per metre. It affects what is shown and typed, while trecho() stays in
    // metres.
    janela.painel.mostrarUnidade(3.281, "pés", "pés");
    EXPECT_EQ(caixa->title(), "Comprimento Linear (pés)");
    // The rule is given the length in metres, so the 6 ft height is divided too: about 1.829 m.
    // The 4 ft typed below are about 1.219 m, too short, and are raised to 6 ft.
    janela.painel.verificarComprimento(
        [](double comprimento) { return corrigirComprimentoSuccao(comprimento, 6 / 3.281); });
    Dialogs dialogs;
    dialogs.expectMessage("MENOR QUE a Altura de Sucção");
    type(janela.painel, "CompCanalizacao_S", "4");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(janela.painel, "CompCanalizacao_S"), "6,0");
    EXPECT_NEAR(janela.painel.trecho().comprimento, 6 / 3.281, 1e-12);

    // Held as typed, as the discharge stretches hold theirs: the selection takes it to the millimetre.
    type(janela.painel, "CompCanalizacao_S", "12");
    // Compared exactly, to catch any rounding: 12 ft are 3.65742... m, and to the millimetre they
    // would be 3.657.
    EXPECT_EQ(janela.painel.trecho().comprimento, 12 / 3.281);
    EXPECT_EQ(textOf(janela.painel, "CompCanalizacao_S"), "12,0");
    EXPECT_TRUE(textOf(janela.painel, "CEC_SUC").endsWith(QString("  pés")));
}

TEST(PaletaConexoes, OffersTheMaterialsThatTheKindIsMadeIn)
{
    Program program(Idioma::Espanhol);
    selecao::PaletaConexoes paleta(Idioma::Espanhol);
    show(paleta, {700, 120});
    // The side decides which pieces can be used: VPC belongs to the suction and SC to the
    // discharge, while no side at all turns off even C90, which both take.
    paleta.habilitar(LadoTrecho::Recalque);
    EXPECT_FALSE(child<QWidget>(paleta, "Conexao_VPC")->isEnabled());
    EXPECT_TRUE(child<QWidget>(paleta, "Conexao_SC")->isEnabled());
    paleta.habilitar(std::nullopt);
    EXPECT_FALSE(child<QWidget>(paleta, "Conexao_C90")->isEnabled());
    paleta.habilitar(LadoTrecho::Succao);
    EXPECT_FALSE(child<QWidget>(paleta, "Conexao_SC")->isEnabled());

    QSignalSpy escolhidas(&paleta, &selecao::PaletaConexoes::escolhida);
    // Clicks a piece's button and answers its material menu; an empty material dismisses the menu.
    const auto escolher = [&](const QString& botao, const QString& material, bool pvcOferecido) {
        // Set before the click, so that it fires while the menu is open. It holds the arguments by
        // reference and must therefore run before this call returns.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            EXPECT_EQ(textOf(paleta, "Nome_Conex"), child<QWidget>(paleta, botao)->toolTip());
            // A piece not made in PVC has that entry hidden, as RGA does below.
            EXPECT_EQ(child<QAction>(*menu, "mnuPVC")->isVisible(), pvcOferecido);
            if (material.isEmpty())
                menu->close();
            else {
                menu->setActiveAction(child<QAction>(*menu, material));
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        click(paleta, botao);
    };
    escolher("Conexao_RGA", "mnuMetal", false);
    escolher("Conexao_ULF", "mnuMetal", true);
    escolher("Conexao_C90", "", true);
    escolher("Conexao_C90", "mnuPVC", true);
    // Four menus but three signals: the dismissed one sends nothing, so index 2 is the C90 in PVC.
    ASSERT_EQ(escolhidas.count(), 3);
    EXPECT_EQ(escolhidas[1][0].value<Peca>(), (Peca{Conexao::ULF, TipoMaterial::Metal}));
    EXPECT_EQ(escolhidas[1][0].value<Peca>().nome(Idioma::Espanhol), QString("Unión (HIERRO)"));
    EXPECT_EQ(escolhidas[2][0].value<Peca>(), (Peca{Conexao::C90, TipoMaterial::PVC}));
    // With the menu gone, the piece's name gives way to the prompt again.
    EXPECT_EQ(textOf(paleta, "Nome_Conex"), QString("Seleccione la conexión..."));
    screenshot(paleta, "paleta_conexoes");
}

// One lock serves both sides: either button changes it, and both notices follow. Locking needs no
// answer; freeing by a button does.
TEST(TravaBitolas, LocksAtOnceAndAsksBeforeFreeing)
{
    selecao::TravaBitolas trava(Idioma::Portugues);
    QWidget janela;
    // The layout makes the four widgets children of janela. Declared after trava, janela is
    // destroyed first and takes them with it.
    janela.setLayout(
        column({trava.botaoSuccao(), trava.avisoSuccao(), trava.botaoRecalque(), trava.avisoRecalque()}));
    show(janela, {400, 200});
    QSignalSpy liberada(&trava, &selecao::TravaBitolas::liberadaPeloUsuario);

    click(janela, "B_ONOFFR");
    EXPECT_TRUE(trava.bloqueada());
    EXPECT_TRUE(trava.avisoSuccao()->isVisible());
    EXPECT_EQ(trava.botaoRecalque()->toolTip(), QString("O diâmetro está bloqueado para novas sugestões."));

    Dialogs dialogs;
    // Answered in this order: Cancel keeps the lock after the first click, Ok frees it after the
    // second.
    dialogs.expectMessage("verificará", QMessageBox::Cancel);
    dialogs.expectMessage("verificará", QMessageBox::Ok);
    click(janela, "B_ONOFF");
    EXPECT_TRUE(trava.bloqueada());
    click(janela, "B_ONOFF");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_FALSE(trava.bloqueada());
    EXPECT_FALSE(trava.avisoRecalque()->isVisible());
    EXPECT_EQ(liberada.count(), 1);

    // Freed by code, the lock asks nothing and sends no liberadaPeloUsuario, so the count stays at
    // the user's one.
    trava.bloquear();
    trava.liberar();
    EXPECT_FALSE(trava.bloqueada());
    EXPECT_EQ(liberada.count(), 1);
}

} // namespace
} // namespace zirn::test
