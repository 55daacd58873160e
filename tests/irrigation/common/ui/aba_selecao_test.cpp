/*
 * Drives the pump selection tab and the service menu through a small window. Refusals and
 * selection results are presented against that window, and the tests check the dialogs raised, the
 * tab turned to, the field focused and the grids filled. The tab's signal and the menu's callbacks
 * are counted to show when a summary or a new calculation is asked for. Dialogs are expected
 * before the call that opens them and confirmed afterwards.
 */
#include "irrigation/common/ui/aba_selecao.h"

#include "base/line_file.h"
#include "irrigation/common/ui/menu_servico.h"
#include "support/program.h"
#include "support/user.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using namespace zirn::test;

/// A design window in miniature: six tabs, the crop field behind an inner tab.
struct Janela : QWidget {
    // The field named "Solo" lies two levels down, on the second page of a tab widget inside the
    // second outer tab. Both levels start on their first page, so reaching it means turning both.
    Janela()
    {
        abas->setObjectName("TabSecundario");
        for (int i = 0; i < 6; ++i)
            abas->addTab(new QWidget, QString::number(i));
        auto* interno = new QTabWidget;
        interno->addTab(new QWidget, "Cultura");
        auto* pagina = new QWidget;
        auto* campo = new QLineEdit;
        campo->setObjectName("Solo");
        (new QVBoxLayout(pagina))->addWidget(campo);
        interno->addTab(pagina, "Solo");
        (new QVBoxLayout(abas->widget(1)))->addWidget(interno);
        (new QVBoxLayout(this))->addWidget(abas);
    }
    // Created before the constructor's body runs, which fills it. Adding it to the window's layout
    // makes the window its parent, and so its owner.
    QTabWidget* abas = new QTabWidget;
};

TEST(AbaSelecao, ARefusalNamesItsTabAndField)
{
    Program programa;
    Janela janela;
    // A field can take the keyboard focus only in a window that is shown.
    show(janela);
    Dialogs dialogs;
    dialogs.expectMessage("Tipo de Solo");
    const Texto texto{" É preciso informar o Tipo de Solo.", " Es preciso informar el Tipo de Suelo."};
    apresentarRecusa(
        &janela, programa.estado,
        {.texto = texto, .titulo = same("Aviso Entrada de Dados"), .aba = Aba::CulturaSolo, .campo = "Solo"},
        janela.abas);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.abas->currentIndex(), 1);
    EXPECT_EQ(focusOf(janela), "Solo");

    dialogs.expectNotice("Aviso_BNSI");
    // Here the refusal is built from the failure itself, and it leads to the piping tab instead of
    // the crop's.
    apresentarRecusa(&janela, programa.estado, recusaDe(FalhaSelecao::SemBomba, Projeto::Aspersao),
                     janela.abas);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.abas->currentIndex(), static_cast<int>(Aba::Tubulacao));
}

TEST(AbaSelecao, ThePumpChoiceEndsInItsNotices)
{
    Program programa;
    Janela janela;
    AbaSelecao aba(programa.estado, Projeto::Aspersao, "ANUNCIOAP.jpg");
    show(janela);
    Dialogs dialogs;
    dialogs.expectNotice("Aviso_VAZI");
    // A failure in place of a selection shows its notice, turns to the tab where the flow is put
    // right and returns false.
    EXPECT_FALSE(apresentarSelecao(&janela, programa.estado, aba, janela.abas, Projeto::Aspersao,
                                   FalhaSelecao::Vazao, std::nullopt, {}));
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.abas->currentIndex(), static_cast<int>(Aba::Sistema));

    SelecaoBombas selecao;
    // The pump is pointed to, not owned: it lives in the program's catalogue, which must outlast
    // the selection.
    selecao.listadas = {{.bomba = &programa.estado.catalogo.bombas.front(), .vazaoReal = 30}};
    selecao.aceitas = selecao.listadas;
    selecao.acimaDaMargem = true;
    // Two notices for one success: the pipe class passed in brings the first, with its help page,
    // and `acimaDaMargem` the second.
    dialogs.expectNotice("AvisoPN", "HELPN80P.HTM");
    dialogs.expectNotice("Aviso_VAZSUP");
    EXPECT_TRUE(apresentarSelecao(&janela, programa.estado, aba, janela.abas, Projeto::Aspersao, selecao,
                                  avisos::pn80, {}));
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(cellsOf(aba, "Grade_Selecao").size(), 1);

    Memoria memoria = novaMemoria(Projeto::Aspersao, {}, Idioma::Portugues);
    memoria.line("CÁLCULO");
    gravarMemoria(&janela, programa.estado, Projeto::Aspersao, memoria);
    // The file holds just the line added above, so the new report contributed none of its own.
    EXPECT_EQ(must(readLines(programa.folders.workingFile("MemoriaCalculoIR.txt"))), QStringList{"CÁLCULO"});
}

TEST(AbaSelecao, TurningToTheSummaryAsksForIt)
{
    Program programa(Idioma::Espanhol);
    AbaSelecao aba(programa.estado, Projeto::Aspersao, "ANUNCIOAE.jpg");
    int pedidos = 0;
    QObject::connect(&aba, &AbaSelecao::resumoPedido, [&] { ++pedidos; });
    EXPECT_EQ(aba.tabText(0), "Bombas Seleccionadas");
    EXPECT_EQ(aba.tabText(1), "Resumen");
    // Turning to the summary emits the request once; going back to the pumps must not emit it
    // again.
    aba.setCurrentIndex(1);
    aba.mostrarBombas();
    EXPECT_EQ(pedidos, 1);
    // An empty pair still takes a row, shown as two blank cells.
    aba.resumo().mostrar({{"Tipo de Plantación", "Maíz"}, {}}, "Descripción", "Resultado");
    EXPECT_EQ(cellsOf(aba, "Grade_Resumo_1"), (QList<QStringList>{{"Tipo de Plantación", "Maíz"}, {"", ""}}));

    std::vector<BombaAceita> bombas;
    // Spreads the picks over the catalogue, entries 0, 40 and so on to 200. `at` throws if it
    // holds fewer than 201 pumps. Efficiency falls from 61 to 56, so the rows arrive best first.
    for (std::size_t i = 0; i < 6; ++i)
        bombas.push_back({.bomba = &programa.estado.catalogo.bombas.at(i * 40),
                          .vazaoReal = 16.0 + static_cast<double>(i),
                          .alturaReal = 49,
                          .potenciaNecessaria = 7.2,
                          .rendimento = 61.0 - static_cast<double>(i),
                          .npshDisponivel = 7.4,
                          .npshRequerido = 3.1,
                          .alturaSuccao = 2,
                          .perdas = {0.5, 2.6}});
    aba.resultado().mostrar(bombas, {});
    show(aba);
    clickCell(aba, "Grade_Selecao", 1);
    screenshot(aba, "aba_selecao");
}

TEST(MenuServico, AnAcceptedAnswerCalculatesAgain)
{
    Program programa;
    QWidget janela;
    ParametrosSelecao parametros;
    int calculos = 0;
    // The first callback tells whether there are accepted pumps, here never; the second runs the
    // calculation. The menu writes accepted answers into `parametros`.
    MenuServico menu(
        &janela, programa.estado, parametros, "MemoriaCalculoIR.txt", [] { return false; },
        [&] { ++calculos; });
    menu.ajustar(Ajuste::NumeroModelos); // waits for accepted pumps
    Dialogs dialogs;
    dialogs.expectInput("0.5");
    menu.ajustar(Ajuste::Tolerancia);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(parametros.tolerancia, 0.5);
    dialogs.expectInput(""); // cancelled
    menu.ajustar(Ajuste::Tolerancia);
    EXPECT_EQ(parametros.tolerancia, 0.5);
    // One calculation from three requests: the one that was not available and the one cancelled
    // add nothing.
    EXPECT_EQ(calculos, 1);
}

} // namespace
} // namespace zirn::irrigation
