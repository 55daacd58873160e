/*
 * Tests TubulacaoSelecao, which ties the stretch panels, the palette and the lock to one set of
 * inputs, in a small window without the rest of the program. An edit comes out as a field name and
 * a change; Janela applies the change to its entradas and shows them again. A test that writes to
 * entradas itself must call mostrar() before it goes on. New flows, systems and tabs are not
 * noticed either: they are announced by vazaoAlterada(), sistemaAlterado() and mostrarAba().
 */
#include "frame/widgets.h"
#include "selection/ui/painel_trecho.h"
#include "selection/ui/paleta_conexoes.h"
#include "selection/ui/trava_bitolas.h"
#include "selection/ui/tubulacao.h"
#include "support/user.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace zirn::test {
namespace {

using namespace selecao;

const std::vector<PerdaConexao> tabela{{"C90", "2", "60", 1.3, 0.6}};

/// The inputs of a selection window, and its pipes' tabs.
struct Janela {
    // The callback keeps this, so a Janela must stay where it was built.
    Janela()
        : tubulacao(Idioma::Portugues, tabela,
                    [this](std::string_view campo, const TubulacaoSelecao::Edicao& mudanca) {
                        // A string_view need not end in a null, so its length is passed along.
                        campos.push_back(
                            QString::fromUtf8(campo.data(), static_cast<qsizetype>(campo.size())));
                        // The change goes in before the inputs are shown again; the other way
                        // round, the panels would go back to the old values.
                        mudanca(entradas);
                        tubulacao.mostrar(entradas);
                    })
    {
        auto* recalque = new QTabWidget;
        recalque->setObjectName("SSTab2");
        for (std::size_t i = 0; i < 3; ++i)
            recalque->addTab(tubulacao.recalque(i), QString("Trecho %1").arg(i + 1));
        abas.setObjectName("SSTab1");
        abas.addTab(panel(column({tubulacao.succao(), tubulacao.trava()->botaoSuccao()})), "Sucção");
        abas.addTab(recalque, "Recalque");
        widget.setLayout(column({tubulacao.paleta(), &abas}));
        tubulacao.mostrar(entradas);
        show(widget, {1000, 700});
    }
    ~Janela()
    {
        // The window places these; this one has no room for them.
        TravaBitolas* trava = tubulacao.trava();
        // The body of the destructor runs before any member is destroyed, so tubulacao can still
        // hand over its lock here.
        for (QWidget* sobra : std::initializer_list<QWidget*>{trava->botaoRecalque(), trava->avisoSuccao(),
                                                              trava->avisoRecalque()})
            delete sobra;
    }

    void mostrar() { tubulacao.mostrar(entradas); }

    Entradas entradas;
    QStringList campos;
    QWidget widget;
    QTabWidget abas; ///< destroyed before the widget that holds it
    // Declared last, so that entradas and campos exist before it is built, and so that it goes
    // before the widgets that hold its panels.
    TubulacaoSelecao tubulacao;
};

// The suction length must cover the suction height, and the three discharge lengths together the
// discharge height. A length that falls short is raised by what is missing.
TEST(TubulacaoSelecao, LengthsCoverTheHeightsAndEmptyStretchesEndTheChain)
{
    Janela janela;
    // Negative, yet the length is raised to 6: the size of the height counts, not its sign.
    janela.entradas.alturaSuccao = -6;
    janela.entradas.alturaRecalque = 20;
    janela.entradas.recalque[0].comprimento = 5;
    janela.entradas.recalque[1].comprimento = 3;
    janela.mostrar();

    Dialogs dialogs;
    dialogs.expectMessage("MENOR QUE a Altura de Sucção");
    dialogs.expectMessage("MENOR QUE a Altura de Recalque");
    type(janela.widget, "CompCanalizacao_S", "4");
    janela.abas.setCurrentIndex(1);
    child<QTabWidget>(janela.widget, "SSTab2")->setCurrentIndex(1);
    type(janela.widget, "CompCanalizacao_R2", "3");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.entradas.succao.comprimento, 6);
    // The stretches add up to 5 + 3 = 8 against a height of 20, so the one being edited gets the
    // rest: 20 - 5 = 15.
    EXPECT_EQ(janela.entradas.recalque[1].comprimento, 15);
    // One report for each length typed: raising it does not send a second one.
    EXPECT_EQ(janela.campos, (QStringList{"Trecho_S", "Trecho_R2"}));

    janela.entradas.recalque[2].comprimento = 2;
    janela.mostrar();
    child<QTabWidget>(janela.widget, "SSTab2")->setCurrentIndex(0);
    dialogs.expectMessage("MENOR QUE a Altura de Recalque");
    type(janela.widget, "CompCanalizacao_R1", "0");
    // Stretches 2 and 3 hold 15 + 2 = 17, so the 0 typed becomes 3.
    EXPECT_EQ(janela.entradas.recalque[0].comprimento, 3);
    // With no height to cover, the 0 is accepted. It ends the chain there: the stretches after it
    // lose their lengths, 15 and 2, and the third can no longer be edited.
    janela.entradas.alturaRecalque = 0;
    janela.mostrar();
    type(janela.widget, "CompCanalizacao_R1", "0");
    EXPECT_EQ(janela.entradas.recalque[1].comprimento, 0);
    EXPECT_EQ(janela.entradas.recalque[2].comprimento, 0);
    // Asked with isHidden(), because stretch 1 is the tab shown and isVisible() would be false for
    // anything in stretch 2.
    EXPECT_FALSE(child<QWidget>(janela.widget, "Trecho_R2")->findChild<QWidget*>("P_T2")->isHidden());
    EXPECT_FALSE(child<QWidget>(janela.widget, "CompCanalizacao_R3")->isEnabled());
}

TEST(TubulacaoSelecao, FlowSuggestsGaugesUntilOneIsSetByHand)
{
    Janela janela;
    janela.entradas.vazao = 20;
    janela.entradas.recalque[0].diametroDigitado = 21.6;
    janela.mostrar();
    janela.tubulacao.vazaoAlterada();
    // A flow of 20 gives 85 mm in the suction and the next gauge down, 75, in the discharge. The
    // bore typed in stretch 1 is dropped for the suggestion.
    EXPECT_EQ(janela.entradas.succao.bitola, Bitola::Mm85);
    EXPECT_EQ(janela.entradas.recalque[2].bitola, Bitola::Mm75);
    EXPECT_FALSE(janela.entradas.recalque[0].temDiametroDigitado());
    EXPECT_EQ(textOf(janela.widget, "Bitola_S"), "3");

    choose(janela.widget, "Bitola_S", "1");
    EXPECT_TRUE(janela.tubulacao.trava()->bloqueada());
    janela.entradas.vazao = 1;
    janela.mostrar();
    janela.tubulacao.vazaoAlterada();
    // The lock set by the suction's choice holds the discharge as well, in spite of the new flow.
    EXPECT_EQ(janela.entradas.recalque[2].bitola, Bitola::Mm75);

    Dialogs dialogs;
    dialogs.expectMessage("verificará");
    click(janela.widget, "B_ONOFF");
    EXPECT_TRUE(dialogs.allSeen());
    // Freeing the lock suggests at once for the flow of 1. The suction was already at 32 mm by
    // hand; the discharge, down from 75 to 25, shows that the suggestion ran.
    EXPECT_EQ(janela.entradas.succao.bitola, Bitola::Mm32);
    EXPECT_EQ(janela.entradas.recalque[0].bitola, Bitola::Mm25);

    // The submersible pump admits nothing below 2"; a new system frees the lock without suggesting.
    janela.tubulacao.arquivoAberto();
    janela.entradas =
        restaurarPadroes(escolherSistema(janela.entradas, Modo::Calculada, Sistema::Submersivel));
    janela.mostrar();
    janela.tubulacao.sistemaAlterado(Sistema::Submersivel);
    EXPECT_FALSE(janela.tubulacao.trava()->bloqueada());
    EXPECT_EQ(entriesOf(janela.widget, "Bitola_R1").first(), "2");
    janela.tubulacao.vazaoAlterada();
    // 60 mm is the 2" gauge, the first one on offer for this system.
    EXPECT_EQ(janela.entradas.recalque[0].bitola, Bitola::Mm60);
    janela.entradas.modo = Modo::Direta;
    janela.entradas.vazao = 40;
    janela.mostrar();
    janela.tubulacao.vazaoAlterada();
    // In this mode the flow suggests nothing: 20 was already enough for 75 mm above, yet 40 leaves
    // the 60 alone.
    EXPECT_EQ(janela.entradas.recalque[0].bitola, Bitola::Mm60);
}

TEST(TubulacaoSelecao, PaletteFillsTheStretchOfTheTabShown)
{
    Janela janela;
    janela.entradas.recalque[0].comprimento = 10;
    janela.mostrar();
    janela.abas.setCurrentIndex(1);
    child<QTabWidget>(janela.widget, "SSTab2")->setCurrentIndex(1);
    // The tabs of this window are not connected to it, so the turn is announced by hand. The
    // stretch counts from 0: 1 is the second, open because the first has a length.
    janela.tubulacao.mostrarAba(Aba::Recalque, 1);
    EXPECT_FALSE(child<QWidget>(janela.widget, "Conexao_VPC")->isEnabled());

    Dialogs dialogs;
    dialogs.expect("Preenche_CON", [](QWidget& dialogo) {
        type(dialogo, "V_Quantidade", "2");
        click(dialogo, "B_OK");
    });
    emit janela.tubulacao.paleta()->escolhida({Conexao::C90, TipoMaterial::Metal});
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.entradas.recalque[1].conexoes,
              (std::vector<ItemConexao>{{{Conexao::C90, TipoMaterial::Metal}, 2}}));

    // The third stretch is past one without length.
    child<QTabWidget>(janela.widget, "SSTab2")->setCurrentIndex(2);
    janela.tubulacao.mostrarAba(Aba::Recalque, 2);
    EXPECT_FALSE(child<QWidget>(janela.widget, "Conexao_C90")->isEnabled());
    janela.entradas.recalque[1].comprimento = 1;
    janela.mostrar();
    // The length given to stretch 2 opens the third, and showing the inputs is enough to update
    // the palette, with no new mostrarAba().
    EXPECT_TRUE(child<QWidget>(janela.widget, "Conexao_C90")->isEnabled());

    janela.abas.setCurrentIndex(0);
    // Stretch 3 is named, but the suction's tab is in front: a stretch that is not on screen takes
    // no fittings.
    janela.tubulacao.mostrarAba(Aba::Recalque, 2);
    EXPECT_FALSE(child<QWidget>(janela.widget, "Conexao_C90")->isEnabled());

    janela.entradas.sistema = Sistema::Submersivel;
    janela.mostrar();
    janela.tubulacao.mostrarAba(Aba::Succao, 0);
    // With this system the palette stays off even on the suction's tab.
    EXPECT_FALSE(child<QWidget>(janela.widget, "Conexao_C90")->isEnabled());
    janela.tubulacao.mostrarAba(Aba::Configuracao, 0);
    // A piece sent while no stretch is shown is dropped: no dialog is expected, and stretch 2
    // keeps its single item.
    emit janela.tubulacao.paleta()->escolhida({Conexao::C90, TipoMaterial::Metal});
    EXPECT_EQ(janela.entradas.recalque[1].conexoes.size(), 1u);
}

} // namespace
} // namespace zirn::test
