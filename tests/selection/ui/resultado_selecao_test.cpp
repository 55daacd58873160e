/*
 * Checks how the outcome of a selection reaches the user. ResultadoSelecaoView lists the pumps,
 * shows their pictures and keeps the marks for the report; executarPassos turns the steps of a run
 * into notices, messages and moves in the window. The view tests hand mostrar a result, taken from
 * selecionar or made by hand, with no SelecaoSR around it. The tests of the steps use a full
 * window, a bare QWidget, or a small window built with the control names of the real one. Expected
 * dialogs are registered before the action that raises them, and allSeen confirms afterwards that
 * they came.
 */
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
#include <QTextBrowser>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zirn::selecao {
namespace {

using namespace zirn::test;

// Inputs of a direct selection, with the flow in m³/h and the heads in metres. The suction head is
// fixed at 2, so the tests vary the flow and the total head alone: 20 against 30 lists five pumps,
// 20 against 300 lists none, and a flow of 0 is refused by the checks.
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
    // Column 0 holds the mark and column 1 the model, and the rows follow the order of listadas.
    EXPECT_EQ(linhas[0][1], resultado.listadas[0].bomba->modelo);
    const auto fotos = arquivosFotoModelo(resultado.listadas[0].bomba->codigoModelo);
    // The pictures are looked up by model code and a model may have none, so the result is
    // asserted before it is dereferenced.
    ASSERT_TRUE(fotos);
    EXPECT_EQ(child<Picture>(view, "Foto_1")->file(), programa.folders.dataFile(fotos->janela));
    EXPECT_TRUE(child<QLabel>(view, "Label1")->isVisible());
    EXPECT_EQ(textOf(view, "Label1"), resultado.listadas[0].bomba->familia);

    // Rows 2 and 4 are marked, and not the first two, so that the user's choice can be told from
    // rows 0 and 1, which garantirMarcado takes when nothing is marked.
    doubleClickCell(view, "Grade_Selecao", 2, 1);
    doubleClickCell(view, "Grade_Selecao", 4, 1);
    EXPECT_EQ(cellsOf(view, "Grade_Selecao")[2][0], "  X");
    auto marcadas = view.marcadas();
    EXPECT_EQ(marcadas[0].modelo, linhas[2][1]);
    EXPECT_EQ(marcadas[1].modelo, linhas[4][1]);

    // A new result drops the marks; the report then takes the two best rows.
    view.mostrar(resultado, entradas, {});
    // A dash in place of the model means that the entry has no marked pump.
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
        // Takes the left edge and the width of each column, so that a shift and a resize both make
        // two snapshots differ.
        const auto colunas = [grade] {
            QList<std::pair<int, int>> result;
            for (int c = 0; c < grade->columnCount(); ++c)
                result << std::pair{grade->columnViewportPosition(c), grade->columnWidth(c)};
            return result;
        };
        const auto antes = colunas();
        doubleClickCell(view, "Grade_Selecao", 2, 1);
        // Asserted first, because columns that stay put prove nothing if the double click made no
        // mark.
        ASSERT_EQ(cellsOf(view, "Grade_Selecao")[2][0], "  X");
        EXPECT_EQ(colunas(), antes) << largura;
    }
}

TEST(ResultadoSelecaoView, TheSheetCommandsOfferAMissingReaderFirstThenOpenTheSheetOfTheRowsPump)
{
    Program programa;
    // The offer to install needs two things: no PDF reader on the desktop, and the installer's
    // file in the data folder. The file is written without any lines, which is enough because the
    // offer is answered No.
    programa.desktop.pdfReader = false;
    QDir(programa.folders.pastaDados()).mkpath("Aplicativos");
    must(writeLines(programa.folders.dataFile("Aplicativos/AdbeRdr812_pt_BR.exe"), {}));
    ResultadoSelecaoView view(programa.estado);
    show(view);
    const Entradas entradas = direta(20, 30);
    const ResultadoSelecao resultado = selecionar(programa.estado.catalogo.bombas, entradas, {}, {});
    view.mostrar(resultado, entradas, {});
    // Five pumps fill rows 0 to 4, which is what puts row 6 of the loop past them.
    ASSERT_EQ(resultado.listadas.size(), 5u);
    auto* grade = child<QTableWidget>(view, "Grade_Selecao");

    // A pump's row: the offer, then its sheet in the program's viewer; a row past the pumps: the offer alone.
    for (const int linha : {0, 6}) {
        for (const QString comando : {"mnuVCTecnico", "mnuCurva"}) {
            grade->setCurrentCell(linha, 1);
            // A fresh Dialogs for each command keeps an expectation met by one command from
            // counting for the next.
            Dialogs dialogs;
            // No declines the installation, and on a pump's row the sheet must open all the same:
            // the program's own viewer does not depend on the missing reader.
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
    // The sample surface pumps reach 251,99 m at the most, so a head of 300 m leaves the list
    // empty.
    const Entradas entradas = direta(20, 300);
    view.mostrar(selecionar(programa.estado.catalogo.bombas, entradas, {}, {}), entradas, {});
    EXPECT_EQ(textOf(view, "Aviso_SUC_OK"), "");
    EXPECT_TRUE(cellsOf(view, "Grade_Selecao").isEmpty());
    // With no model to picture, the frame falls back on its standard file. The comparison ignores
    // case, so the spelling of the name on disk does not matter.
    EXPECT_TRUE(child<Picture>(view, "Foto_4")->file().endsWith("FOTO04.JPG", Qt::CaseInsensitive));
    EXPECT_FALSE(child<QLabel>(view, "Label1")->isVisible());
    // There is no row to fall back on here, so garantirMarcado must leave the dash in place and
    // not reach for a first row.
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
    // `bomba` is a pointer to the local semFoto, so that model has to stay alive and unmoved while
    // the view is asked for its marks.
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
    // The parent of a page in a QStackedWidget is the stack itself, so the stack is reached
    // through a page whose name is known.
    auto* painel = child(view, "P_FecharResumo")->parentWidget();
    auto* pilha = qobject_cast<QStackedWidget*>(painel);
    ASSERT_TRUE(pilha);
    // Outside the service mode neither a click nor a double click on a picture may turn the stack.
    // The signals are emitted directly, in place of the mouse.
    emit child<Picture>(view, "Foto_2")->clicked();
    emit child<Picture>(view, "Image3")->doubleClicked();
    EXPECT_EQ(pilha->currentWidget()->objectName(), "P_FecharResumo");

    // The mode is entered after the view was built, so the view cannot rely on a mode noted in its
    // constructor.
    programa.enterServiceMode();
    const Entradas entradas = direta(20, 30);
    view.mostrar(selecionar(programa.estado.catalogo.bombas, entradas, {}, {}), entradas, {});
    // The tool tip is read after the pointer has come over the picture, so the Enter event is sent
    // by hand.
    QEvent entrada(QEvent::Enter);
    QApplication::sendEvent(child<Picture>(view, "Foto_1"), &entrada);
    EXPECT_EQ(child<Picture>(view, "Foto_1")->toolTip(), "Clique aqui para abrir resumo.");
    emit child<Picture>(view, "Foto_1")->clicked();
    EXPECT_EQ(pilha->currentWidget()->objectName(), "Resumo");
    // Back to the first page: the click has left the stack on Resumo, and the double click that
    // follows would otherwise have nothing to show.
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
    // An empty result does not stand as a list of pumps does, which is shown again while the
    // inputs are unchanged. Turning to the page runs the selection once more, and the notice has
    // to come a second time.
    turnTab(janela, "SSTab1", 3);
    EXPECT_TRUE(dialogs.allSeen());
}

/// A notice of no pump states the highest heads of the catalogue in memory, in its page's unit, for the
/// duty's kind of pump: the pages' thresholds (260 and 165 m, 12 and 7 m) lie above what the sample pumps
/// reach. By hand from the catalogue's curves: the surface pumps reach 251,99 m at 60 Hz (MA-23 E6) and
/// 156,36 m at 50 Hz, the 50 mm solids pumps 11,82 and 6,69 m (read as 11,8 and 6,7 on their sheets); in
/// feet ×3,281: 826,78 and 513,02 ft. A duty of
/// 255 m at 50 Hz is told that 60 Hz reaches 251,99 m, not "até 260 m"; at 60 Hz, under the page's 260 m, the
/// notice of no pump gives both heights.
TEST(Passos, ANoticeOfNoPumpStatesTheCataloguesHighestHeads)
{
    Program programa(Idioma::Portugues);
    const auto& bombas = programa.estado.catalogo.bombas;
    // The maxima are checked on their own first, so that a change in the sample catalogue can be
    // told from a change in the wording of the notices that quote them.
    EXPECT_DOUBLE_EQ(alturaMaximaDoTipo(bombas, Sistema::Horizontal, 60, 0), 251.99);
    EXPECT_DOUBLE_EQ(alturaMaximaDoTipo(bombas, Sistema::Horizontal, 50, 0), 156.36);

    struct Caso {
        Idioma idioma;
        Sistema sistema;
        int hz;
        double solidos, altura; ///< mm, m
        bool galoes;
        const char* aviso;
        // The notice must hold each sentence of diz and none of naoDiz. The % in every naoDiz list
        // would reveal a marker such as %1 left unfilled in the page.
        std::vector<QString> diz;
        std::vector<QString> naoDiz;
    };
    // The page's threshold decides which notice is due. At 50 Hz, 255 m is above 165 m, and at 60
    // Hz, 300 m is above 260 m, so both raise AvisoVAZMAIOR. At 60 Hz, 255 m is under 260 m yet
    // above the 251,99 m that the pumps reach, which leads to Aviso_BNS. For solids of 50 mm at 50
    // Hz, 8 m is above 7 m.
    const Caso casos[]{
        {Idioma::Portugues,
         Sistema::Horizontal,
         50,
         0,
         255,
         false,
         "AvisoVAZMAIOR",
         {"nenhuma das bombas centrífugas do catálogo atende esta instalação em 50 Hz, em que a mais alta "
          "delas "
          "alcança 156,36 m.",
          "Em 60 Hz, as bombas deste tipo do catálogo alcançam até 251,99 m: para uma altura abaixo dessa, "
          "experimente 60 Hz."},
         {"260 m, escolha", "%"}},
        {Idioma::Espanhol,
         Sistema::Horizontal,
         50,
         0,
         255,
         true,
         "AvisoVAZMAIOR",
         {"en 50 Hz, en que la más alta de ellas alcanza 513,02 pies.",
          "En 60 Hz, las bombas de este tipo del catálogo alcanzan hasta 826,78 pies"},
         {"260 pies", "260 pés", "853 pies", "%"}},
        {Idioma::Portugues,
         Sistema::Horizontal,
         50,
         0,
         255,
         true,
         "AvisoVAZMAIOR",
         {"alcança 513,02 pés.", "alcançam até 826,78 pés: para uma altura abaixo dessa"},
         {"260 pés", "853 pés", "%"}},
        {Idioma::Portugues,
         Sistema::Horizontal,
         60,
         0,
         300,
         true,
         "AvisoVAZMAIOR",
         {"em 60 Hz, em que a mais alta delas alcança 826,78 pés.",
          "Em 50 Hz, as bombas deste tipo do catálogo alcançam até 513,02 pés."},
         {"%"}},
        {Idioma::Portugues,
         Sistema::Horizontal,
         60,
         0,
         255,
         false,
         "Aviso_BNS",
         {"as bombas deste sistema do catálogo alcançam até 251,99 m em 60 Hz e até 156,36 m em 50 Hz."},
         {"%"}},
        {Idioma::Espanhol,
         Sistema::Submersivel,
         50,
         50,
         8,
         false,
         "AvisoVAZMAIOR",
         {"en 50 Hz, en que la más alta de ellas alcanza 6,69 m.",
          "En 60 Hz, las bombas de este tipo del catálogo alcanzan hasta 11,82 m"},
         {"hasta 12 m", "%"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.diz.front().toStdString());
        Program local(caso.idioma);
        // escolherSistema returns a whole set of inputs for the system, so it comes first and the
        // figures of the case are written over it.
        Entradas e = escolherSistema({}, Modo::Direta, caso.sistema);
        e.frequencia = caso.hz;
        e.solidos = caso.solidos;
        // The flow and the suction head are the same in every case, which leaves the system, the
        // frequency, the solids, the total head and the unit to decide the notice.
        e.vazao = 2;
        e.alturaManometricaTotal = caso.altura;
        e.alturaManometricaSuccao = 2;
        // Switches the flow unit alone. The total head of the case stays a number of metres, while
        // the heights in the notice are then expected in feet.
        if (caso.galoes)
            e.unidades.vazao = UnidadeVazao::GaloesMinuto;
        const ResultadoSelecao resultado = selecionar(local.estado.catalogo.bombas, e, {}, {});
        ASSERT_FALSE(resultado.passos.empty());
        QWidget janela;
        Dialogs dialogs;
        dialogs.expect(caso.aviso, [&](QWidget& aviso) {
            // simplified() turns line breaks and runs of blanks into single spaces, so a sentence
            // is found wherever the page breaks it.
            const QString texto = child<QTextBrowser>(aviso, "WebBrowser1")->toPlainText().simplified();
            for (const QString& frase : caso.diz)
                EXPECT_TRUE(texto.contains(frase)) << frase.toStdString() << "\n" << texto.toStdString();
            for (const QString& frase : caso.naoDiz)
                EXPECT_FALSE(texto.contains(frase)) << frase.toStdString() << "\n" << texto.toStdString();
            // Frequency, unit and language together differ in each of the six cases, so no picture
            // overwrites another: the first is alcance_50_m_pt.
            screenshot(aviso, QString("alcance_%1_%2_%3")
                                  .arg(caso.hz)
                                  .arg(caso.galoes ? "pes" : "m")
                                  .arg(caso.idioma == Idioma::Portugues ? "pt" : "es"));
            // Closes the notice, so that executarPassos can go on and return.
            click(aviso, "SSCommand1");
        });
        executarPassos(janela, local.estado, resultado.passos, {});
        EXPECT_TRUE(dialogs.allSeen());
    }
}

TEST(Passos, OnlyTheServiceModeWritesTheMemoryOfARunThatScreened)
{
    Program programa;
    QWidget janela;
    const QString arquivo = programa.folders.workingFile(arquivoMemoria);
    (void)selecionarNaJanela(&janela, programa.estado, direta(20, 30), {}, {});
    // The run above lists pumps, so the missing file is due to the mode and not to a refused
    // design.
    EXPECT_FALSE(QFile::exists(arquivo));

    programa.enterServiceMode();
    (void)selecionarNaJanela(&janela, programa.estado, direta(20, 30), {}, {});
    const QStringList linhas = must(readLines(arquivo));
    EXPECT_EQ(linhas[1], QString("CÁLCULO PARA SELEÇÃO DE MOTOBOMBAS VARNHOLT"));
    (void)selecionarNaJanela(&janela, programa.estado, direta(0, 30), {}, {});
    // A flow of 0 is refused before any pump is screened. The lines of the run before must
    // survive, so the file must not be emptied or rewritten until the checks have passed.
    EXPECT_EQ(must(readLines(arquivo)), linhas) << "a run refused by its checks leaves the file";
}

TEST(Passos, AWellAskedForTooMuchFlowIsToldAndTakesTheWellsFlow)
{
    Program programa;
    QWidget janela;
    // Builds a small window that mimics the real one: a tab widget named SSTab1 with one named
    // field on each page, in the order flow, suction, discharge and results. The names and the
    // order matter, because the steps have to find the flow's field and its page among them.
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
    // Starts on the results page, so that ending on page 0 shows that the steps turned back to the
    // flow.
    abas->setCurrentIndex(3);

    Entradas poco;
    poco.sistema = Sistema::Submersa;
    poco.vazao = 15;
    // The yield of 12 is under the 15 asked for, which calls for the message and gives the value
    // that usarVazao receives.
    poco.poco = {.vazao = 12, .diametro = 150, .nivelDinamico = 30};
    poco.recalque[0].comprimento = poco.recalque[1].comprimento = 10;
    // The catalogue is empty, so no pump can be found whatever the rest of the design. The steps
    // then hold the notice of no pump and the message about the yield, both expected below.
    const ResultadoSelecao resultado = selecionar({}, poco, {}, {});

    // Stays empty unless the callback runs, so the comparison with 12 also fails when usarVazao is
    // not called.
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
