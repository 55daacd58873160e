#include "app/projetos.h"
#include "selection/ui/selecao_sr.h"
#include "support/program.h"
#include "support/snapshot.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <iostream>

// Choosing in a list the entry it shows is no choice: in a finished design of each window, every list taken
// again at its own entry leaves the inputs and every control as they were.

namespace zirn::test {
namespace {

using selecao::SelecaoSR;

/// Each list of `janela` that the user can reach, chosen again at the entry it shows.
template <class Janela>
void escolherCadaListaDeNovo(Janela& janela, const std::string& projeto)
{
    QStringList nomes;
    for (const QComboBox* lista : janela.template findChildren<QComboBox*>())
        if (!lista->objectName().isEmpty() && !nomes.contains(lista->objectName()))
            nomes << lista->objectName();
    int escolhidas = 0;
    for (const QString& nome : nomes) {
        // Turning to a page may run what the page shows, as the drip pipes' sectors: taken as proposed. A
        // list on a page that the design does not open is not reached.
        try {
            Dialogs passagem;
            passagem.otherwise(confirm);
            turnTabsTo(janela, nome);
        } catch (const std::runtime_error&) {
            continue;
        }
        const auto* lista = child<QComboBox>(janela, nome);
        // An entry that only says where a figure came from cannot be chosen at all.
        if (!lista->isVisible() || !lista->isEnabled() || lista->currentIndex() < 0 ||
            !(lista->model()->flags(lista->model()->index(lista->currentIndex(), 0)) & Qt::ItemIsEnabled))
            continue;
        const auto entradas = janela.entradas();
        const Snapshot antes = snapshotOf(janela, Enabling::Recorded);
        Dialogs dialogs;
        choose(janela, nome, lista->currentText());
        EXPECT_TRUE(dialogs.allSeen()) << projeto << ' ' << nome.toStdString();
        EXPECT_TRUE(janela.entradas() == entradas) << projeto << ' ' << nome.toStdString();
        EXPECT_EQ(differences(antes, snapshotOf(janela, Enabling::Recorded)), QStringList())
            << projeto << ' ' << nome.toStdString();
        ++escolhidas;
    }
    EXPECT_GT(escolhidas, 5) << projeto;
    std::cout << projeto << ": " << escolhidas << " lists chosen again\n";
}

} // namespace

TEST(Escolha, TheEntryShownChosenAgainChangesNothingInAFinishedDesign)
{
    const Milharal milharais[]{{Sistema::Aspersao, false, Idioma::Portugues},
                               {Sistema::Microaspersao, true, Idioma::Espanhol}};
    for (const Milharal& milharal : milharais) {
        Program program(milharal.idioma);
        Irrigacao janela(program.estado, milharal.sistema);
        show(janela);
        plantarMilho(janela, milharal);
        {
            Dialogs dialogs;
            click(janela, "CMDPROJETO");
            ASSERT_TRUE(dialogs.allSeen());
        }
        ASSERT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
        escolherCadaListaDeNovo(janela, milharal.sistema == Sistema::Aspersao ? "aspersão" : "micro");
    }

    for (const Pomar& pomar : {Pomar{false, false, Idioma::Portugues}, Pomar{true, true, Idioma::Espanhol}}) {
        Program program(pomar.idioma);
        Gotejo janela(program.estado);
        show(janela);
        plantarPomar(janela, pomar);
        {
            Dialogs dialogs;
            ASSERT_TRUE(calcularPomar(dialogs, janela));
        }
        ASSERT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
        escolherCadaListaDeNovo(janela, pomar.externo ? "gotejador" : "tubo gotejador");
    }

    // A direct duty, and one calculated from its suction and discharge.
    for (const bool direta : {true, false}) {
        Program program;
        SelecaoSR janela(program.estado);
        show(janela);
        Dialogs dialogs;
        if (direta)
            choose(janela, "Selecao", "Direta");
        type(janela, "Vazao", "20");
        if (direta) {
            type(janela, "A_M_T", "30");
        } else {
            turnTab(janela, "SSTab1", 1);
            type(janela, "AlturaS", "2");
            type(janela, "CompCanalizacao_S", "6");
            turnTab(janela, "SSTab1", 2);
            type(janela, "AlturaRecalque1", "20");
            type(janela, "CompCanalizacao_R1", "50");
        }
        click(janela, "cmdSelecionar");
        ASSERT_TRUE(dialogs.allSeen());
        ASSERT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
        escolherCadaListaDeNovo(janela, direta ? "seleção direta" : "seleção calculada");
    }
}

} // namespace zirn::test
