#include "app/projetos.h"
#include "base/numbers.h"
#include "frame/grid.h"
#include "support/program.h"
#include "support/snapshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

// A run of either design window that stops, at any of its stops, undoes nothing: every read-out, field, list
// and grid shows what the last whole run and the user's edits left there.

namespace zirn::test {
namespace {

/// Enter goes on from a side typed to the length, whose typing leaves the area empty; pressing Calcular
/// leaves it, and the area shows the sides' product again.
Snapshot comAreaDosLados(Snapshot snapshot)
{
    if (snapshot.value("V_AreaTotal").isEmpty())
        snapshot["V_AreaTotal"] =
            formatNumber(parseNumber(snapshot["V_Largura"]) * parseNumber(snapshot["V_Comprimento"]));
    return snapshot;
}

/// How a drip run is made to stop, after the inputs it leaves calculated.
struct ParadaGotejo {
    const char* nome;
    const char* campo;         ///< typed with `valor`; none to drop the emitter
    const char* valor;         ///< none to type its text again
    void (*esperar)(Dialogs&); ///< the notices of the stop, in order
    const char* foco;          ///< where the stop leaves the focus; null when anywhere
    std::size_t pomar;         ///< the design it stops
};

void avisoDeEntrada(Dialogs& dialogs)
{
    dialogs.expectMessage("preciso informar", QMessageBox::Ok, QMessageBox::Information);
}

/// Hours past a day's are said to be so, in either language: "Um dia tem 24 horas: a quantidade…", "Un día
/// tiene 24 horas: la cantidad…".
void avisoDeDia(Dialogs& dialogs)
{
    dialogs.expectMessage(" 24 horas: ", QMessageBox::Ok, QMessageBox::Information);
}

/// Lettuce (0,3 × 0,4 m a plant, its own spacings) on sandy soil under a shade of 1 m, watered each day: the
/// shade covers 3,1416 × 0,5² / 0,12 = 6,545 times the plant, Kr = 6,545 / 0,85 = 7,70, and no interval of
/// whole days keeps the maximum time. The notice names the shade with those figures and the focus goes to
/// it, not to the interval that holds 1 already; a shade of 0,3 m (Kr 0,69) lets the design go on.
TEST(Parada, AShadeWiderThanThePlantIsNamedAsTheCauseOfAMaximumUnderADay)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        SCOPED_TRACE(int(idioma));
        Program program(idioma);
        Gotejo janela(program.estado);
        show(janela);
        turnTab(janela, "TabSecundario", 1);
        choose(janela, "Cultura", idioma == Idioma::Portugues ? "Alface" : "Lechuga");
        ASSERT_EQ(textOf(janela, "Esp_Plantas"), "0,3");
        ASSERT_EQ(textOf(janela, "Esp_Ruas"), "0,4");
        type(janela, "DiamSombra", "1");
        turnTab(janela, "TabSecundario3", 1);
        choose(janela, "Solo", "Arenoso");
        turnTab(janela, "TabSecundario", 2);
        digitarTerreno(janela, terrenoDePomar);
        turnTab(janela, "TabSecundario", 3);
        choose(janela, "ASPERSOR", "Linha 16/2");
        doubleClickCell(janela, "GradeAspersor", 2);
        type(janela, "Intervalo", "1");
        type(janela, "Aspersor_HorasDias", "20");

        Dialogs dialogs;
        dialogs.expect("MENSAGEM_LAMINA", [&](QWidget& w) {
            EXPECT_TRUE(textOf(w, "Frase_2")
                            .startsWith(idioma == Idioma::Portugues
                                            ? "A sombra da copa cobre 6,5 vezes a área"
                                            : "La sombra de la copa cubre 6,5 veces el área"))
                << textOf(w, "Frase_2").toStdString();
            EXPECT_TRUE(textOf(w, "Frase_2").contains("Kr = 7,70"));
            EXPECT_FALSE(textOf(w, "V_TMAX").isEmpty());
            screenshot(w, QString("lamina_alface_%1").arg(idioma == Idioma::Portugues ? "pt" : "es"));
            click(w, "SSCommand1");
        });
        click(janela, "CMDPROJETO");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(focusOf(janela), "DiamSombra");

        type(janela, "DiamSombra", "0,3");
        dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
        click(janela, "CMDPROJETO");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
    }
}

TEST(Parada, ADripRunThatStopsLeavesWhatTheLastRunShowed)
{
    const Pomar pomares[]{{false, false, Idioma::Portugues},
                          {true, true, Idioma::Espanhol},
                          {true, false, Idioma::Portugues},
                          {false, true, Idioma::Espanhol}};
    const auto semSetores = [](Dialogs& d) {
        d.expect("Mensagem_Nao_Setores", [](QWidget& w) { click(w, "SSCommand1"); });
    };
    const ParadaGotejo paradas[]{
        {"largura", "V_Largura", "0", avisoDeEntrada, "V_Largura", 0},
        {"comprimento", "V_Comprimento", "0", avisoDeEntrada, "V_Comprimento", 1},
        {"área", "V_Distancia_Bomba_Area", "0", avisoDeEntrada, "V_Distancia_Bomba_Area", 2},
        {"captação", "V_Distancia_Bomba_Captacao", "0", avisoDeEntrada, "V_Distancia_Bomba_Captacao", 3},
        {"horas", "Aspersor_HorasDias", "0,0", avisoDeEntrada, "Aspersor_HorasDias", 0},
        {"horas", "Aspersor_HorasDias", "0,0", avisoDeEntrada, "Aspersor_HorasDias", 1},
        {"horas", "Aspersor_HorasDias", "24,5", avisoDeDia, "Aspersor_HorasDias", 2},
        {"horas", "Aspersor_HorasDias", "24,5", avisoDeDia, "Aspersor_HorasDias", 3},
        {"emissor", nullptr, nullptr, [](Dialogs& d) { d.expectMessage("preciso selec"); }, nullptr, 2},
        {"emissor", nullptr, nullptr, [](Dialogs& d) { d.expectMessage("preciso selec"); }, nullptr, 3},
        {"setores", "Aspersor_HorasDias", "0,5", semSetores, nullptr, 0},
        {"setores", "Aspersor_HorasDias", "0,5", semSetores, nullptr, 2},
        {"lâmina", "Intervalo", "30",
         [](Dialogs& d) { d.expect("MENSAGEM_LAMINA", [](QWidget& w) { click(w, "SSCommand1"); }); },
         "Intervalo", 0},
        {"intervalo", "Intervalo", "30",
         [](Dialogs& d) {
             d.expect("MENSAGEM_INTERVALO_SUPERIOR", [](QWidget& w) { click(w, "SSCommand1"); });
         },
         "Intervalo", 3},
        // The same spacing typed again asks about the wetted area once more; the user goes back.
        {"área molhada", "Esp_Plantas", nullptr,
         [](Dialogs& d) { d.expect("Mensagem_Gotejador", [](QWidget& w) { click(w, "SSCommand2"); }); },
         "Num_Linhas", 0},
    };
    for (const ParadaGotejo& parada : paradas) {
        const Pomar& pomar = pomares[parada.pomar];
        const std::string caso = std::string(parada.nome) + (pomar.externo ? " externo" : " interno") +
                                 (pomar.pes ? " pés" : " metros");
        SCOPED_TRACE(caso);
        Program program(pomar.idioma);
        Gotejo janela(program.estado);
        show(janela);
        plantarPomar(janela, pomar);
        Dialogs dialogs;
        ASSERT_TRUE(calcularPomar(dialogs, janela)) << caso;
        ASSERT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty()) << caso;
        ASSERT_FALSE(textOf(janela, "V_Vazao_TUB").isEmpty()) << caso;
        const Snapshot calculado = snapshotOf(janela);

        if (parada.campo) {
            turnTabsTo(janela, parada.campo);
            type(janela, parada.campo, parada.valor ? QString(parada.valor) : textOf(janela, parada.campo));
        } else {
            // Another model drops the chosen emitter.
            turnTab(janela, "TabSecundario", 3);
            const char* lista = pomar.externo ? "Gotejador" : "ASPERSOR";
            choose(janela, lista, pomar.externo ? "Botão 4" : "Linha 16/4");
        }
        const Snapshot antes = comAreaDosLados(snapshotOf(janela));
        parada.esperar(dialogs);
        click(janela, "CMDPROJETO");
        EXPECT_TRUE(dialogs.allSeen()) << caso;
        if (parada.foco) {
            EXPECT_EQ(focusOf(janela), parada.foco) << caso;
        }
        EXPECT_EQ(differences(antes, snapshotOf(janela)), QStringList()) << caso;
        // The figures of the run are those it came to, whatever was typed since; so is its summary, inputs
        // and all.
        const QStringList figuras{"Grade_Selecao", "Grade_Resumo_SR", "Grade_Resumo_Total", "Grade_Resumo_1",
                                  "V_Vazao_TUB",   "Num_Setores",     "Dim_Setores",        "Grade_MAT_DIA"};
        EXPECT_EQ(differences(only(calculado, figuras), only(snapshotOf(janela), figuras)), QStringList())
            << caso;
        ASSERT_TRUE(janela.resultado()) << caso;
        EXPECT_TRUE(janela.resultado()->bombas) << caso;
    }
}

TEST(Parada, ASprinklerRunThatStopsLeavesWhatTheLastRunShowed)
{
    const Milharal milharais[]{{Sistema::Aspersao, false, Idioma::Portugues},
                               {Sistema::Microaspersao, true, Idioma::Espanhol},
                               {Sistema::Microaspersao, false, Idioma::Portugues},
                               {Sistema::Aspersao, true, Idioma::Espanhol}};
    struct Caso {
        const char* campo;           ///< emptied; none to drop the emitter
        bool micro;                  ///< a field of micro-sprinklers only
        const char* valor = nullptr; ///< typed in place of nothing
        void (*esperar)(Dialogs&) = avisoDeEntrada;
    };
    const Caso casos[]{{"V_Largura", false},
                       {"V_Comprimento", false},
                       {"V_Distancia_Bomba_Area", false},
                       {"V_Distancia_Bomba_Captacao", false},
                       {"Altura_Asper", false},
                       {"Aspersor_HorasDias", false},
                       {"Aspersor_HorasDias", false, "24,5", avisoDeDia},
                       {"Aspersor_HorasDias", false, "24,5", avisoDeDia},
                       {"Diam_Copa", true},
                       {"DistanciaEntreLinhas", true},
                       {nullptr, false}};
    std::size_t vez = 0;
    for (const Caso& caso : casos) {
        const Milharal* escolhido = nullptr;
        do
            escolhido = &milharais[vez++ % std::size(milharais)];
        while (caso.micro && escolhido->sistema != Sistema::Microaspersao);
        const Milharal& milharal = *escolhido;
        const std::string nome = std::string(caso.campo ? caso.campo : "emissor") +
                                 (milharal.sistema == Sistema::Microaspersao ? " micro" : " aspersão") +
                                 (milharal.pes ? " pés" : " metros");
        SCOPED_TRACE(nome);
        Program program(milharal.idioma);
        Irrigacao janela(program.estado, milharal.sistema);
        show(janela);
        plantarMilho(janela, milharal);
        Dialogs dialogs;
        click(janela, "CMDPROJETO");
        ASSERT_TRUE(dialogs.allSeen()) << nome;
        ASSERT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty()) << nome;
        const Snapshot calculado = snapshotOf(janela);

        if (caso.campo) {
            turnTabsTo(janela, caso.campo);
            type(janela, caso.campo,
                 caso.valor                                    ? caso.valor
                 : QString(caso.campo) == "Aspersor_HorasDias" ? "0,0"
                                                               : "0");
            caso.esperar(dialogs);
        } else {
            turnTab(janela, "TabSecundario", 3);
            const QString lista = janela.entradas().micro() ? "MICROASPERSOR" : "ASPERSOR";
            choose(janela, lista, entriesOf(janela, lista).value(1));
            dialogs.expectMessage("preciso selec");
        }
        const Snapshot antes = comAreaDosLados(snapshotOf(janela));
        click(janela, "CMDPROJETO");
        EXPECT_TRUE(dialogs.allSeen()) << nome;
        if (caso.campo) {
            EXPECT_EQ(focusOf(janela), caso.campo) << nome;
        }
        EXPECT_EQ(differences(antes, snapshotOf(janela)), QStringList()) << nome;
        const QStringList figuras{"Grade_Selecao", "Grade_Resumo_1"};
        EXPECT_EQ(differences(only(calculado, figuras), only(snapshotOf(janela), figuras)), QStringList())
            << nome;
        // The pumps still listed belong to the last whole run, not to the inputs that stopped: no report of
        // them is printed for these.
        dialogs.expectMessage("\"Calcular\"");
        click(janela, "cmdRelatorio");
        EXPECT_TRUE(dialogs.allSeen()) << nome;
    }
}

} // namespace
} // namespace zirn::test
