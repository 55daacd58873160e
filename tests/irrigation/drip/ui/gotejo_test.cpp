#include "irrigation/drip/ui/gotejo.h"
#include "support/program.h"
#include "support/user.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace zirn::irrigation::gotejo {

using namespace test;

TEST(JanelaGotejo, ShowsEveryTab)
{
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Program program(idioma);
        Gotejo janela(program.estado);
        show(janela);
        const QString sufixo = idioma == Idioma::Portugues ? "pt" : "es";
        for (int aba : {0, 1, 2, 3}) {
            turnTab(janela, "TabSecundario", aba);
            screenshot(janela, QString("gotejo_%1_%2").arg(sufixo).arg(aba));
        }
        turnTab(janela, "TabSecundario", 0);
        turnTab(janela, "TabSecundario2", 1);
        screenshot(janela, "gotejo_" + sufixo + "_0b");
        turnTab(janela, "TabSecundario", 1);
        turnTab(janela, "TabSecundario3", 1);
        screenshot(janela, "gotejo_" + sufixo + "_1b");
    }
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

namespace {

/// An orchard of avocados on a drip tube, typed as a user would.
void preencherPomar(Gotejo& janela, Dialogs& dialogs)
{
    turnTab(janela, "TabSecundario", 1);
    choose(janela, "Cultura", "Abacate");
    type(janela, "DiamSombra", "4");
    turnTab(janela, "TabSecundario3", 1);
    choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Largura", "100");
    type(janela, "V_Comprimento", "200");
    type(janela, "V_Distancia_Bomba_Area", "50");
    type(janela, "V_Cota_Max", "5");
    type(janela, "V_Distancia_Bomba_Captacao", "10");
    type(janela, "V_Cota_Min", "2");
    turnTab(janela, "TabSecundario", 3);
    choose(janela, "ASPERSOR", "Linha 16/2");
    doubleClickCell(janela, "GradeAspersor", 2);
    type(janela, "Intervalo", "1");
    type(janela, "Aspersor_HorasDias", "20");
    (void)dialogs;
}

} // namespace

TEST(JanelaGotejo, DesignsAnOrchardFromItsInputsToPumps)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    Dialogs dialogs;
    preencherPomar(janela, dialogs);
    ASSERT_TRUE(janela.entradas().tubo);
    EXPECT_DOUBLE_EQ(janela.entradas().tubo->espacamento, 0.5);

    dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("SelecaoSetores", [](QWidget& d) {
        choose(d, "NumSetores", entriesOf(d, "NumSetores").last());
        click(d, "SSCommand1");
    });
    click(janela, "CMDPROJETO");
    EXPECT_TRUE(dialogs.allSeen());
    ASSERT_TRUE(janela.resultado());
    if (janela.resultado()->parada)
        FAIL() << "stopped: " << static_cast<int>(janela.resultado()->parada->motivo) << " Ns "
               << janela.resultado()->agronomia.setoresPropostos << " Ti "
               << janela.resultado()->agronomia.tempoIrrigacao << " Lb "
               << janela.resultado()->agronomia.laminaBruta << " nep "
               << janela.resultado()->agronomia.emissoresPorPlanta;
    EXPECT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
    screenshot(janela, "gotejo_pt_5");
    turnTab(janela, "TabSecundario", 3);
    screenshot(janela, "gotejo_pt_3b");
}

} // namespace zirn::irrigation::gotejo
