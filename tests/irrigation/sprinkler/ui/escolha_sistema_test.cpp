/*
 * Hosts an `EscolhaSistema` widget in a small window and checks that its lists, its menu entries
 * and the stored design agree. A choice in a list or a menu comes back as a signal; the host
 * applies it to `entradas` and calls `mostrar`, so the tests read the design and the widgets after
 * the whole round trip. The Enter walk through the lists and the change of language are checked in
 * the same window.
 */
#include "irrigation/sprinkler/ui/escolha_sistema.h"

#include "irrigation/sprinkler/sistema.h"
#include "support/user.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using namespace zirn::test;

/// The lists as a window uses them: each choice goes through the design's rules and is shown again.
struct Janela : QWidget {
    Janela(Idioma idioma) : escolha(new EscolhaSistema(idioma))
    {
        (new QVBoxLayout(this))->addWidget(escolha);
        // The three submenus are children of `menu`, which is where `entrada` later finds their
        // entries by object name.
        escolha->adicionarEntradas(menu.addMenu("Sistema"), menu.addMenu("Característica"),
                                   menu.addMenu("Tipo"));
        connect(escolha, &EscolhaSistema::sistemaEscolhido, this, [this](Sistema s) {
            selecionarSistema(entradas, s);
            escolha->mostrar(entradas);
        });
        connect(escolha, &EscolhaSistema::caracteristicaEscolhida, this, [this](Caracteristica c) {
            selecionarCaracteristica(entradas, c);
            escolha->mostrar(entradas);
        });
        connect(escolha, &EscolhaSistema::tipoEscolhido, this, [this](TipoEmissor t) {
            selecionarTipoEmissor(entradas, t);
            escolha->mostrar(entradas);
        });
        // Shows the default design, so that a test can read the lists before any choice is made.
        escolha->mostrar(entradas);
    }
    EscolhaSistema* escolha;
    QMenu menu;
    EntradasAspersao entradas;
};

QAction* entrada(const Janela& janela, const char* nome)
{
    return janela.menu.findChild<QAction*>(nome);
}

TEST(EscolhaSistema, ListsAndMenusFollowTheDesign)
{
    Janela janela(Idioma::Portugues);
    show(janela);
    EXPECT_EQ(entriesOf(janela, "TipoIR"), (QStringList{"Aspersor", "Canhão", "Mini-Canhão"}));
    EXPECT_EQ(textOf(janela, "CaracteristicaIR"), "Semi-Portátil");
    EXPECT_TRUE(entrada(janela, "mnuSemiPortatil")->isChecked());
    EXPECT_FALSE(entrada(janela, "mnuMicroAspersor")->isEnabled());

    // Both results are read only after the second choice, which must leave the first one standing.
    choose(janela, "TipoIR", "Canhão");
    choose(janela, "CaracteristicaIR", "Fixo");
    EXPECT_EQ(janela.entradas.tipoEmissor, TipoEmissor::Canhao);
    EXPECT_EQ(janela.entradas.caracteristica, Caracteristica::Fixo);
    EXPECT_TRUE(entrada(janela, "mnuFixo")->isChecked());
    EXPECT_FALSE(entrada(janela, "mnuSemiPortatil")->isChecked());
    EXPECT_TRUE(entrada(janela, "mnuCanhao")->isChecked());

    // The menu takes the same signal path as the lists. The type list shrinks to its one micro
    // entry and the characteristic falls back from "Fixo" to "Semi-Portátil".
    entrada(janela, "mnuMicro")->trigger();
    EXPECT_EQ(janela.entradas.sistema, Sistema::Microaspersao);
    EXPECT_EQ(entriesOf(janela, "TipoIR"), QStringList{"Microaspersor"});
    EXPECT_EQ(textOf(janela, "CaracteristicaIR"), "Semi-Portátil");
    EXPECT_TRUE(entrada(janela, "mnuMicroAspersor")->isChecked());
    EXPECT_FALSE(entrada(janela, "mnuAspersor")->isEnabled());
    EXPECT_FALSE(entrada(janela, "mnuConvencional")->isChecked());
}

TEST(EscolhaSistema, EnterWalksTheListsAndTypingDoesNothing)
{
    Janela janela(Idioma::Portugues);
    auto* nll = new QLineEdit;
    nll->setObjectName("NLL");
    auto* frequencia = new QLineEdit;
    frequencia->setObjectName("FrequenciaI");
    // The layout makes the window the owner of both fields.
    janela.layout()->addWidget(nll);
    janela.layout()->addWidget(frequencia);
    janela.escolha->seguirCom(nll, frequencia);
    show(janela);
    auto* tipo = child<QWidget>(janela, "TipoIR");
    tipo->setFocus();
    // "Mini-Canhão" starts with this letter: a list with the usual key search would jump to it.
    QTest::keyClicks(tipo, "m");
    EXPECT_EQ(textOf(janela, "TipoIR"), "Aspersor");
    QTest::keyClick(tipo, Qt::Key_Return);
    EXPECT_EQ(focusOf(janela), "CaracteristicaIR");
    QTest::keyClick(child<QWidget>(janela, "CaracteristicaIR"), Qt::Key_Return);
    EXPECT_EQ(focusOf(janela), "NLL");
    // With the first field given to `seguirCom` disabled, Enter must reach the second.
    nll->setEnabled(false);
    child<QWidget>(janela, "CaracteristicaIR")->setFocus();
    QTest::keyClick(child<QWidget>(janela, "CaracteristicaIR"), Qt::Key_Return);
    EXPECT_EQ(focusOf(janela), "FrequenciaI");
}

TEST(EscolhaSistema, SpanishNames)
{
    Janela janela(Idioma::Espanhol);
    entrada(janela, "mnuMicro")->trigger();
    EXPECT_EQ(textOf(janela, "SistemaIR"), "Microaspersión");
    EXPECT_EQ(textOf(janela, "TipoIR"), "Micro Aspersor");
    EXPECT_EQ(entrada(janela, "mnuPortatil")->text(), "Portátil");
    // Called directly with no choice after it, so the text shown must change by this call alone.
    janela.escolha->retranslate(Idioma::Portugues);
    EXPECT_EQ(textOf(janela, "SistemaIR"), "Microaspersão");
}

} // namespace
} // namespace zirn::irrigation
