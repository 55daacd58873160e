// Tab walks the fields of each window in reading order; Enter, where the window offers it, in the order
// that typing a record asks for.

#include "app/running_program.h"
#include "support/layout.h"

#include <QAbstractButton>
#include <QTest>

namespace zirn::test {

namespace {

using Teclado = RunningProgram;

// One walk: `campos` begins with the field that gets the focus first, and its size is the number
// of names focusWalk returns. Seven names therefore stand for the starting field and six moves. A
// list that ends with its own first name also checks that the walk comes round.
struct Caminho {
    QString entrada; ///< the menu entry that opens the window
    QString janela;
    Qt::Key tecla;
    QStringList campos;
};

} // namespace

TEST_F(Teclado, TabAndEnterWalkTheFieldsInOrder)
{
    ASSERT_TRUE(start());
    // The Tab rows go past both buttons and return to the first field. The Enter rows end on
    // Command1.
    const Caminho dialogos[] = {
        {"mnuLocal",
         "SALOCAL",
         Qt::Key_Tab,
         {"G_ESTADO", "G_Municipio", "G_Altitude", "G_Temperatura", "Command1", "Command2", "G_ESTADO"}},
        {"mnuLocal",
         "SALOCAL",
         Qt::Key_Return,
         {"G_ESTADO", "G_Municipio", "G_Altitude", "G_Temperatura", "Command1"}},
        {"mnuUsuario",
         "Usuario",
         Qt::Key_Tab,
         {"Resp_Tecnico", "Telefone", "Command1", "Command2", "Resp_Tecnico"}},
        {"mnuUsuario", "Usuario", Qt::Key_Return, {"Resp_Tecnico", "Telefone", "Command1"}},
    };
    for (const Caminho& caminho : dialogos) {
        // The walk runs inside the handler, while the dialog is open. The handler holds `caminho`
        // by reference, which is sound because trigger() below raises the dialog within the same
        // pass of the loop.
        dialogs.expect(caminho.janela, [&](QWidget& dialogo) {
            EXPECT_EQ(focusWalk(dialogo, caminho.campos.first(), caminho.tecla, int(caminho.campos.size())),
                      caminho.campos)
                << caminho.janela.toStdString() << ' ' << caminho.tecla;
        });
        trigger(principal(), caminho.entrada);
        ASSERT_TRUE(dialogs.allSeen());
    }

    // The two SelecaoSR rows differ on purpose: Tab stops at Cadastrar and takes Temperatura and
    // Frequencia before the units, whereas Enter leaves Cadastrar out, takes the units first and
    // goes from Vazao back to Selecao.
    const Caminho janelas[] = {
        {"mnuSelecao",
         "SelecaoSR",
         Qt::Key_Tab,
         {"Selecao", "Sistema", "Tipo_Agua", "V_Estado", "V_Municipio", "Cadastrar", "V_ARAM", "V_MTADA",
          "Temperatura", "Frequencia", "cmbUnidades", "cmbUnidadeAltura", "Vazao", "cmdSelecionar"}},
        {"mnuSelecao",
         "SelecaoSR",
         Qt::Key_Return,
         {"Selecao", "Sistema", "Tipo_Agua", "V_Estado", "V_Municipio", "V_ARAM", "V_MTADA", "cmbUnidades",
          "cmbUnidadeAltura", "Temperatura", "Frequencia", "Vazao", "Selecao"}},
        {"mnuPerdas",
         "Calc_Perdas",
         Qt::Key_Tab,
         {"Vazao", "Unidade", "Material", "V_DCP", "V_DCM", "V_DE", "V_VAZAO", "V_COMP", "cmdCalcular"}},
        {"mnuConversao", "Conversor", Qt::Key_Return, {"ValorAC", "cmdUnidadeDE", "cmdArea"}},
    };
    for (const Caminho& caminho : janelas) {
        // These windows stay open after the trigger, so they are walked after it and need no
        // queued handler. The test does not close them, and SelecaoSR is asked for twice. Each
        // walk names its own starting field, so it does not depend on where the last one ended.
        trigger(principal(), caminho.entrada);
        QWidget& janela = window(caminho.janela);
        EXPECT_EQ(focusWalk(janela, caminho.campos.first(), caminho.tecla, int(caminho.campos.size())),
                  caminho.campos)
            << caminho.janela.toStdString() << ' ' << caminho.tecla;
    }
}

TEST_F(Teclado, TheDesignWindowsSharedPanelsWalkInReadingOrder)
{
    ASSERT_TRUE(start());
    struct Pagina {
        QString sistema; ///< the launcher's button
        QString janela;
        int aba;
        QString subaba; ///< a tab control inside, turned to its second page
        Qt::Key tecla;
        QStringList campos;
    };
    // The third page, index 2, has the same list in Irrigacao and Gotejo: the panel is shared, and
    // a change to its order has to hold in both windows.
    const Pagina paginas[] = {
        {"SSCommand2",
         "Irrigacao",
         0,
         "TabSecundario2",
         Qt::Key_Tab,
         {"V_EstadoIR", "V_MunicipioIR", "C_Altitude", "C_Temperatura", "Ventos", "TipoFonte", "Agua"}},
        {"SSCommand2",
         "Irrigacao",
         2,
         {},
         Qt::Key_Tab,
         {"V_AreaTotal", "V_Largura", "V_Comprimento", "V_Distancia_Bomba_Area", "V_Cota_Max",
          "V_Distancia_Bomba_Captacao", "V_Cota_Min"}},
        {"SSCommand3",
         "Gotejo",
         2,
         {},
         Qt::Key_Tab,
         {"V_AreaTotal", "V_Largura", "V_Comprimento", "V_Distancia_Bomba_Area", "V_Cota_Max",
          "V_Distancia_Bomba_Captacao", "V_Cota_Min"}},
        {"SSCommand3",
         "Gotejo",
         1,
         "TabSecundario3",
         Qt::Key_Tab,
         {"Solo", "Textura", "Estratificacao", "Evapotranspiracao", "cmdEvapo"}},
    };
    for (const Pagina& pagina : paginas) {
        dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, pagina.sistema); });
        trigger(principal(), "mnuIrrigacao");
        QWidget& janela = window(pagina.janela);
        // The outer page is turned before the inner one, because a field takes the keyboard focus
        // only while it is showing.
        turnTab(janela, "TabSecundario", pagina.aba);
        // An empty `subaba` means that the walk needs no inner page turned. Otherwise index 1 is
        // the second page.
        if (!pagina.subaba.isEmpty())
            turnTab(janela, pagina.subaba, 1);
        EXPECT_EQ(focusWalk(janela, pagina.campos.first(), pagina.tecla, int(pagina.campos.size())),
                  pagina.campos)
            << pagina.janela.toStdString() << ' ' << pagina.aba;
    }
}

TEST_F(Teclado, EnterWalksANewDripperAsItIsTypedAndBackToTheMaker)
{
    ASSERT_TRUE(start());
    dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "mnuIrrigacao");
    QWidget& janela = window("Gotejo");
    turnTab(janela, "TabSecundario", 3);
    choose(janela, "TIPO_GOTEJADOR", "Externo"); // on-line drippers
    // The order of typing a record: each unit comes before the figure that is given in it.
    const QStringList campos{"V_Marca_GOT", "V_Modelo_GOT", "U_Vazao",
                             "V_VazaoGOT",  "U_Pressao",    "V_PressaoGOT"};
    // Queued before the click on Novo_GOT, which opens the editor.
    dialogs.expect("Gravar_GOT", [&](QWidget& editor) {
        // Seven names are one more than the six fields, so the last shows where each key leads
        // from V_PressaoGOT: Tab to cmdGravar, Enter back to V_Marca_GOT.
        EXPECT_EQ(focusWalk(editor, campos.first(), Qt::Key_Tab, 7), campos + QStringList{"cmdGravar"});
        EXPECT_EQ(focusWalk(editor, campos.first(), Qt::Key_Return, 7), campos + QStringList{campos.first()});
    });
    click(janela, "Novo_GOT");
    EXPECT_TRUE(dialogs.allSeen());
}

TEST_F(Teclado, EnterInTheEvapotranspirationGoesOnToTheSoilsValuesOrBackToTheSoil)
{
    ASSERT_TRUE(start());
    // The soil's values take a figure only for a soil of the table; the generic soil's and no soil's
    // send Enter back to the soil list.
    const struct {
        QString sistema, janela;
        bool soloDaTabela;
        QString foco;
    } casos[]{{"SSCommand2", "Irrigacao", false, "Solo"},
              {"SSCommand2", "Irrigacao", true, "VIB"},
              {"SSCommand3", "Gotejo", false, "Solo"},
              {"SSCommand3", "Gotejo", true, "VIB"}};
    // For each window the case without a soil comes first. The test never closes the windows, so
    // the order ensures that no earlier pass has chosen a soil there.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.janela.toStdString() + (caso.soloDaTabela ? " with a soil" : " without"));
        dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, caso.sistema); });
        trigger(principal(), "mnuIrrigacao");
        QWidget& janela = window(caso.janela);
        // Finds the pages by the field they must show, as the field need not lie at the same index
        // in both windows.
        turnTabsTo(janela, "Evapotranspiracao");
        if (caso.soloDaTabela) {
            choose(janela, "Solo", entriesOf(janela, "Solo").constLast()); // the list's first is a request
        }
        // Only Irrigacao is checked for the generic soil as its starting entry.
        if (!caso.soloDaTabela && caso.janela == "Irrigacao") {
            EXPECT_EQ(textOf(janela, "Solo"), QString("GENÉRICO"));
        }
        auto* campo = child<QWidget>(janela, "Evapotranspiracao");
        QTest::mouseClick(campo, Qt::LeftButton);
        // Makes sure the click gave the field the focus, so that the move checked below is the
        // work of Enter alone.
        ASSERT_EQ(focusOf(janela), "Evapotranspiracao");
        QTest::keyClick(campo, Qt::Key_Return);
        EXPECT_EQ(focusOf(janela), caso.foco);
    }
}

/// A user who keeps to the keyboard presses a focused button with Enter, as with Space: the launchers'
/// tiles, reached by Tab, and the design windows' layout buttons.
TEST_F(Teclado, EnterPressesTheFocusedButton)
{
    ASSERT_TRUE(start());
    const struct {
        QString entrada, painel, botao, janela;
    } blocos[]{{"toolCalculo", "BV_DIMENSIONAMENTO", "SSCommand2", "Irrigacao"},
               {"mnuIrrigacao", "BV_Irrigacao", "SSCommand3", "Gotejo"},
               {"mnuSuporte", "BV_SUPORTE", "cmdConversor", "Conversor"}};
    for (const auto& bloco : blocos) {
        SCOPED_TRACE(bloco.painel.toStdString());
        dialogs.expect(bloco.painel, [&](QWidget& painel) {
            // Tabs until the tile has the focus. The limit of 12 ends the loop when Tab never
            // reaches it, and the check below then fails.
            for (int i = 0; i < 12 && focusOf(painel) != bloco.botao; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Inside the handler a failed ASSERT leaves only the handler. The test goes on to its
            // own checks after the trigger.
            ASSERT_EQ(focusOf(painel), bloco.botao);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(painel.isVisible()) << "the tile's choice closes the panel";
        });
        trigger(principal(), bloco.entrada);
        ASSERT_TRUE(dialogs.allSeen());
        // Irrigacao and Gotejo are left open here, and the second half of the test works on them.
        EXPECT_TRUE(window(bloco.janela).isVisible());
    }

    const struct {
        QString janela, botao;
    } alternaveis[]{{"Irrigacao", "Montagem_ESP"}, {"Gotejo", "Setor_2"}};
    for (const auto& caso : alternaveis) {
        SCOPED_TRACE(caso.botao.toStdString());
        auto* botao = child<QAbstractButton>(window(caso.janela), caso.botao);
        // Brings up the page that holds the button, since setFocus() gives no focus to a widget
        // that is not showing.
        turnTabsTo(window(caso.janela), caso.botao);
        botao->setFocus(Qt::TabFocusReason);
        // The button must start unchecked, so that finding it checked after the key proves that
        // Enter pressed it.
        ASSERT_FALSE(botao->isChecked());
        QTest::keyClick(botao, Qt::Key_Return);
        EXPECT_TRUE(botao->isChecked());
    }
}

} // namespace zirn::test
