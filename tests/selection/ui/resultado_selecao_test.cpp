#include "selection/ui/passos.h"
#include "selection/ui/resultado_selecao.h"
#include "selection/ui/selecao_sr.h"

#include "base/line_file.h"
#include "catalogue/modelos.h"
#include "frame/picture.h"
#include "support/program.h"
#include "support/user.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zirn::selecao {
namespace {

using namespace zirn::test;

Entradas direta(double vazao, double altura)
{
    Entradas entradas;
    entradas.modo = Modo::Direta;
    entradas.vazao = vazao;
    entradas.alturaManometricaTotal = altura;
    entradas.alturaManometricaSuccao = 2;
    return entradas;
}

TEST(ResultadoSelecaoView, ListsPumpsWithTheirPicturesAndMarksThemForTheReport)
{
    Program programa;
    ResultadoSelecaoView view(programa.estado);
    show(view);
    const Entradas entradas = direta(20, 30);
    const ResultadoSelecao resultado = selecionar(programa.estado.catalogo.bombas, entradas, {}, {});
    view.mostrar(resultado, entradas, {});
    screenshot(view, "resultado_selecao");

    EXPECT_EQ(textOf(view, "Aviso_SUC_OK"), QString("SOLUÇÃO ENCONTRADA"));
    const auto linhas = cellsOf(view, "Grade_Selecao");
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0][1], resultado.listadas[0].bomba->modelo);
    const auto fotos = arquivosFotoModelo(resultado.listadas[0].bomba->codigoModelo);
    ASSERT_TRUE(fotos);
    EXPECT_EQ(child<Picture>(view, "Foto_1")->file(), programa.folders.dataFile(fotos->janela));
    EXPECT_TRUE(child<QLabel>(view, "Label1")->isVisible());
    EXPECT_EQ(textOf(view, "Label1"), resultado.listadas[0].bomba->familia);

    doubleClickCell(view, "Grade_Selecao", 2, 1);
    doubleClickCell(view, "Grade_Selecao", 4, 1);
    EXPECT_EQ(cellsOf(view, "Grade_Selecao")[2][0], "  X");
    auto marcadas = view.marcadas();
    EXPECT_EQ(marcadas[0].modelo, linhas[2][1]);
    EXPECT_EQ(marcadas[1].modelo, linhas[4][1]);

    // A new result drops the marks; the report then takes the two best rows.
    view.mostrar(resultado, entradas, {});
    EXPECT_EQ(view.marcadas()[0].modelo, "-");
    view.garantirMarcado();
    marcadas = view.marcadas();
    EXPECT_EQ(marcadas[0].modelo, linhas[0][1]);
    EXPECT_EQ(marcadas[1].modelo, linhas[1][1]);
}

/// The mark column keeps the room of its mark from the start: marking a pump moves no column of the grid.
TEST(ResultadoSelecaoView, AMarkMovesNoColumn)
{
    for (const auto& [idioma, largura] :
         {std::pair{Idioma::Portugues, 1024}, std::pair{Idioma::Espanhol, 1920}}) {
        Program programa(idioma);
        ResultadoSelecaoView view(programa.estado);
        show(view, {largura, 400});
        const Entradas entradas = direta(20, 30);
        view.mostrar(selecionar(programa.estado.catalogo.bombas, entradas, {}, {}), entradas, {});
        const auto* grade = child<QTableWidget>(view, "Grade_Selecao");
        const auto colunas = [grade] {
            QList<std::pair<int, int>> result;
            for (int c = 0; c < grade->columnCount(); ++c)
                result << std::pair{grade->columnViewportPosition(c), grade->columnWidth(c)};
            return result;
        };
        const auto antes = colunas();
        doubleClickCell(view, "Grade_Selecao", 2, 1);
        ASSERT_EQ(cellsOf(view, "Grade_Selecao")[2][0], "  X");
        EXPECT_EQ(colunas(), antes) << largura;
    }
}

TEST(ResultadoSelecaoView, TheSheetCommandsOfferAMissingReaderFirstThenOpenTheSheetOfTheRowsPump)
{
    Program programa;
    programa.desktop.pdfReader = false;
    QDir(programa.folders.pastaDados()).mkpath("Aplicativos");
    must(writeLines(programa.folders.dataFile("Aplicativos/AdbeRdr812_pt_BR.exe"), {}));
    ResultadoSelecaoView view(programa.estado);
    show(view);
    const Entradas entradas = direta(20, 30);
    const ResultadoSelecao resultado = selecionar(programa.estado.catalogo.bombas, entradas, {}, {});
    view.mostrar(resultado, entradas, {});
    ASSERT_EQ(resultado.listadas.size(), 5u);
    auto* grade = child<QTableWidget>(view, "Grade_Selecao");

    // A pump's row: the offer, then its sheet in the program's viewer; a row past the pumps: the offer alone.
    for (const int linha : {0, 6}) {
        for (const QString comando : {"mnuVCTecnico", "mnuCurva"}) {
            grade->setCurrentCell(linha, 1);
            Dialogs dialogs;
            dialogs.expectMessage("Deseja instalar?", QMessageBox::No);
            if (linha == 0)
                dialogs.expect("Visualizador", [](QWidget&) {});
            trigger(view, comando);
            EXPECT_TRUE(dialogs.allSeen()) << comando.toStdString() << " " << linha;
        }
    }
}

TEST(ResultadoSelecaoView, AnEmptyResultShowsNoSolutionAndTheStandardPictures)
{
    Program programa(Idioma::Espanhol);
    ResultadoSelecaoView view(programa.estado);
    show(view);
    const Entradas entradas = direta(20, 300);
    view.mostrar(selecionar(programa.estado.catalogo.bombas, entradas, {}, {}), entradas, {});
    EXPECT_EQ(textOf(view, "Aviso_SUC_OK"), "");
    EXPECT_TRUE(cellsOf(view, "Grade_Selecao").isEmpty());
    EXPECT_TRUE(child<Picture>(view, "Foto_4")->file().endsWith("FOTO04.JPG", Qt::CaseInsensitive));
    EXPECT_FALSE(child<QLabel>(view, "Label1")->isVisible());
    view.garantirMarcado();
    EXPECT_EQ(view.marcadas()[0].modelo, "-") << "nothing to mark";
}

TEST(ResultadoSelecaoView, AModelWithoutAPictureShowsTheStandardOne)
{
    Program programa;
    ResultadoSelecaoView view(programa.estado);
    show(view);
    ModeloBomba semFoto;
    semFoto.modelo = "X-1";
    semFoto.familia = "X Especial";
    semFoto.codigoModelo = 41;
    const ResultadoSelecao resultado{.listadas = {{.bomba = &semFoto, .vazao = 10, .altura = 20}}};
    view.mostrar(resultado, direta(10, 20), {});
    EXPECT_TRUE(child<Picture>(view, "Foto_1")->file().endsWith("FOTO01.JPG", Qt::CaseInsensitive));
    EXPECT_EQ(textOf(view, "Label1"), "X Especial");
    view.garantirMarcado();
    EXPECT_EQ(view.marcadas()[0].modelo, "X-1");
    EXPECT_TRUE(view.marcadas()[0].foto.isEmpty()) << "no other model's picture in the report";
}

TEST(ResultadoSelecaoView, OnlyTheServiceModeUncoversTheSummaries)
{
    Program programa;
    ResultadoSelecaoView view(programa.estado);
    show(view);
    auto* painel = child(view, "P_FecharResumo")->parentWidget();
    auto* pilha = qobject_cast<QStackedWidget*>(painel);
    ASSERT_TRUE(pilha);
    emit child<Picture>(view, "Foto_2")->clicked();
    emit child<Picture>(view, "Image3")->doubleClicked();
    EXPECT_EQ(pilha->currentWidget()->objectName(), "P_FecharResumo");

    programa.enterServiceMode();
    const Entradas entradas = direta(20, 30);
    view.mostrar(selecionar(programa.estado.catalogo.bombas, entradas, {}, {}), entradas, {});
    QEvent entrada(QEvent::Enter);
    QApplication::sendEvent(child<Picture>(view, "Foto_1"), &entrada);
    EXPECT_EQ(child<Picture>(view, "Foto_1")->toolTip(), "Clique aqui para abrir resumo.");
    emit child<Picture>(view, "Foto_1")->clicked();
    EXPECT_EQ(pilha->currentWidget()->objectName(), "Resumo");
    pilha->setCurrentIndex(0);
    QTest::mouseDClick(child(view, "Painel_Modelo"), Qt::LeftButton, {}, {4, 4});
    EXPECT_EQ(pilha->currentWidget()->objectName(), "Resumo") << "a double click on the models' frame";
    EXPECT_EQ(cellsOf(view, "Grid_Resumo").size(), 5);
}

TEST(Passos, AHeadAboveEveryPumpShowsItsNoticeAndLeadsBackToTheFlow)
{
    Program programa;
    SelecaoSR janela(programa.estado);
    show(janela);
    choose(janela, "Selecao", "Direta");
    type(janela, "Vazao", "20");
    type(janela, "A_M_T", "300");
    Dialogs dialogs;
    dialogs.expectNotice("AvisoVAZMAIOR", "HEAMM26P.HTM");
    turnTab(janela, "SSTab1", 3);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(cellsOf(janela, "Grade_Selecao").isEmpty());
    EXPECT_EQ(textOf(janela, "Aviso_SUC_OK"), "");
    EXPECT_EQ(focusOf(janela), "Vazao");

    // Nothing found: the results tab asks again.
    dialogs.expectNotice("AvisoVAZMAIOR", "HEAMM26P.HTM");
    turnTab(janela, "SSTab1", 3);
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(Passos, OnlyTheServiceModeWritesTheMemoryOfARunThatScreened)
{
    Program programa;
    QWidget janela;
    const QString arquivo = programa.folders.workingFile(arquivoMemoria);
    (void)selecionarNaJanela(&janela, programa.estado, direta(20, 30), {}, {});
    EXPECT_FALSE(QFile::exists(arquivo));

    programa.enterServiceMode();
    (void)selecionarNaJanela(&janela, programa.estado, direta(20, 30), {}, {});
    const QStringList linhas = must(readLines(arquivo));
    EXPECT_EQ(linhas[1], QString("CÁLCULO PARA SELEÇÃO DE MOTOBOMBAS VARNHOLT"));
    (void)selecionarNaJanela(&janela, programa.estado, direta(0, 30), {}, {});
    EXPECT_EQ(must(readLines(arquivo)), linhas) << "a run refused by its checks leaves the file";
}

TEST(Passos, AWellAskedForTooMuchFlowIsToldAndTakesTheWellsFlow)
{
    Program programa;
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* abas = new QTabWidget;
    abas->setObjectName("SSTab1");
    for (const char* nome : {"Vazao", "AlturaS", "Bitola_R1", "Resultado"}) {
        auto* campo = new QLineEdit;
        campo->setObjectName(nome);
        abas->addTab(campo, nome);
    }
    layout->addWidget(abas);
    show(janela);
    abas->setCurrentIndex(3);

    Entradas poco;
    poco.sistema = Sistema::Submersa;
    poco.vazao = 15;
    poco.poco = {.vazao = 12, .diametro = 150, .nivelDinamico = 30};
    poco.recalque[0].comprimento = poco.recalque[1].comprimento = 10;
    const ResultadoSelecao resultado = selecionar({}, poco, {}, {});

    std::optional<double> vazao;
    Dialogs dialogs;
    dialogs.expectNotice("Aviso_BNS", "HELPBNSP.htm");
    dialogs.expectMessage("A vazão requerida não pode ser maior que a vazão do poço.");
    executarPassos(janela, programa.estado, resultado.passos, {.usarVazao = [&](double q) { vazao = q; }});
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(vazao, 12);
    EXPECT_EQ(abas->currentIndex(), 0);
}

} // namespace
} // namespace zirn::selecao
