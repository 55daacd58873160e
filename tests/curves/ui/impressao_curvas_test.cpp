/*
 * Drives the curves window as a user would, chooses a pump, presses the print buttons and reads
 * the resulting PDF files back as text. Each print follows one order: `salvar` registers what to
 * do in the print dialog, the click on the window's button opens that dialog, and `allSeen`
 * confirms that it was handled before the file is read. The helpers turn a PDF into something to
 * compare: the extent of its words, the largest figures of its table rows, or the word after a
 * caption. The tests then hold the paper against the window, across languages, lowered speeds and
 * pumps without a curve or an impeller range.
 */
#include "curves/ui/graficos_p.h"

#include "escolher_bomba.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/user.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zirn::test {

namespace {

using curves::GraficosP;

/// Saves, in the print dialog `name` that `open` shows, a PDF file at `path`.
void salvar(Dialogs& dialogs, const QString& name, const QString& path, const QString& botao = "SSCommand1")
{
    // The handler runs only when the dialog appears, after `salvar` has returned, so it holds its
    // own copies of `path` and `botao`. It refers to `dialogs` itself, which has to outlive the
    // print.
    dialogs.expect(name, [&dialogs, path, botao](QWidget& dialog) {
        screenshot(dialog, dialog.objectName());
        // The file name is announced before the click, because it is the click that asks for it.
        dialogs.expectFile(path);
        click(dialog, botao);
    });
}

/// The right and bottom edges, in points, of the farthest words of a PDF's first page.
QPointF fimDosTextos(const QString& path)
{
    // If the tool cannot run, its output is empty and the result stays (0, 0). The caller's lower
    // bound on x is what notices this.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
    pdftotext.waitForFinished();
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QPointF fim;
    static const QRegularExpression palavra(R"re(xMax="([0-9.]+)" yMax="([0-9.]+)")re");
    // The two maxima are taken apart, so the point need not belong to one word: words ending at
    // (300, 50) and (100, 700) give (300, 700).
    for (const QRegularExpressionMatch& m : palavra.globalMatch(html))
        fim = {std::max(fim.x(), m.captured(1).toDouble()), std::max(fim.y(), m.captured(2).toDouble())};
    return fim;
}

/// The largest flow and head (the first and third columns) of the rows of a curve table report.
std::pair<double, double> maioresDaTabela(const QString& path)
{
    std::pair<double, double> maiores;
    for (const QString& linha : textOfPdf(path).split('\n')) {
        // Only lines of exactly 13 words count as table rows, once `simplified` has reduced each
        // run of blanks to one. A caption that happened to have 13 words would do no harm, as a
        // word that is no number converts to 0 and cannot raise a maximum.
        const QStringList celulas = linha.simplified().split(' ');
        if (celulas.size() != 13)
            continue;
        const auto numero = [&](int i) { return QString(celulas[i]).replace(',', '.').toDouble(); };
        maiores = {std::max(maiores.first, numero(0)), std::max(maiores.second, numero(2))};
    }
    return maiores;
}

} // namespace

TEST(ImpressaoCurvas, TheCurveSheetAndThePointSheetPrintFromTheCurvesWindow)
{
    Program program;
    program.estado.pastaRelatorios = program.path("");
    GraficosP window(program.estado);
    show(window, {1280, 800});
    // The print buttons follow the state of the window: the sheet needs a chosen pump, and the
    // sheet of points also needs a confirmed flow, which comes further down.
    EXPECT_FALSE(child(window, "Registrar")->isEnabled());
    choosePump(window, "Autoaspirantes", "AE Autoescorvante", "AE-05", "1,5");
    EXPECT_TRUE(child(window, "Registrar")->isEnabled());
    EXPECT_FALSE(child(window, "cmdImprimirPontos")->isEnabled());

    Dialogs dialogs;
    const QString folha = program.path("folha.pdf");
    salvar(dialogs, "Print_Grafico", folha);
    click(window, "Registrar");
    // This stops the test, since without the dialog there is no file for the lines below to read.
    ASSERT_TRUE(dialogs.allSeen());
    keepPdf(folha, "janela_folha");
    const QString texto = textOfPdf(folha);
    EXPECT_TRUE(texto.contains("AE-05"));
    EXPECT_TRUE(texto.contains("ISO 9906"));

    auto* vazao = child<QTableWidget>(window, "Grade_Vazao");
    clickCell(window, "Grade_Vazao", 0);
    QTest::keyClicks(vazao, "3");
    QTest::keyClick(vazao, Qt::Key_Return);
    click(window, "Confirmar_Vazao");
    ASSERT_TRUE(child(window, "cmdImprimirPontos")->isEnabled());
    const QString pontos = program.path("pontos.pdf");
    salvar(dialogs, "PRINT_PONTOS", pontos, "cmdImprimir");
    click(window, "cmdImprimirPontos");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(textOfPdf(pontos).contains("gal/min"));

    const QString captura = program.path("captura.pdf");
    salvar(dialogs, "frmShowCap", captura, "cmdImprimir");
    click(window, "cmdFotoA");
    ASSERT_TRUE(dialogs.allSeen());
    keepPdf(captura, "janela_captura");
    EXPECT_TRUE(textOfPdf(captura).contains("CATÁLOGO DE PRODUTOS VARNHOLT 5.0"));
    // The head chart keeps inside the captured window, 11295 x 9735 twips from (200, 1000).
    const QPointF fim = fimDosTextos(captura);
    // A point is 20 twips, so the limits are 11495 / 20 = 574.75 to the right and 10735 / 20 =
    // 536.75 down. The lower bound of 400 is needed because an unread PDF gives (0, 0), which
    // would pass both upper limits.
    EXPECT_GT(fim.x(), 400);
    EXPECT_LE(fim.x(), (200 + 11295) / 20.0);
    EXPECT_LE(fim.y(), (1000 + 9735) / 20.0);
}

TEST(ImpressaoCurvas, AJetPumpsTablesRunOncePerDepth)
{
    Program program(Idioma::Espanhol);
    program.estado.pastaRelatorios = program.path("");
    GraficosP window(program.estado);
    show(window, {1280, 800});
    choosePump(window, "Inyectoras", "JT Injetora", "JT 01-115", "1");
    Dialogs dialogs;
    const QString tabelas = program.path("tablas.pdf");
    salvar(dialogs, "Print_Grafico_DG", tabelas);
    click(window, "B_Tabular");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_GE(pagesOfPdf(tabelas), 5); // each depth from a page of its own
    // The page count above is a lower bound, but this one is exact: one caption for each of the
    // five depths.
    EXPECT_EQ(textOfPdf(tabelas).count("Inmersión [m]"), 5);
    EXPECT_TRUE(textOfPdf(tabelas).contains("REPRESENTACIÓN NUMÉRICA DE LAS CURVAS"));

    // At 60 % of its speed the sheet still lists the five depths, and says the speed it runs at.
    child<QScrollBar>(window, "Rolagem_Rotacao")->setValue(2100);
    const QString folha = program.path("hoja.pdf");
    salvar(dialogs, "Print_Grafico", folha);
    click(window, "Registrar");
    ASSERT_TRUE(dialogs.allSeen());
    keepPdf(folha, "janela_folha_jato");
    const QString texto = textOfPdf(folha);
    // The sheet's captions carry three languages at once, so this one reads the same although the
    // program runs in Spanish.
    EXPECT_TRUE(texto.contains("Submergência / Inmersión / Depth [m]"));
    EXPECT_TRUE(texto.contains("2100 rpm"));
}

TEST(ImpressaoCurvas, TheTablesOfAModelWithoutAnNpshCurveSayWhatItsNpshPageSays)
{
    struct Caso {
        Idioma idioma;
        QString tipo;
    };
    for (const Caso& caso :
         {Caso{Idioma::Portugues, "Submersíveis"}, Caso{Idioma::Espanhol, "Sumergibles"}}) {
        Program program(caso.idioma);
        program.estado.pastaRelatorios = program.path("");
        GraficosP window(program.estado);
        show(window, {1280, 800});
        choosePump(window, caso.tipo, "DR Drenagem", "DR20-48", "7,5");
        ASSERT_NE(window.bomba(), nullptr);
        Dialogs dialogs;
        const QString tabelas = program.path("tabelas.pdf");
        salvar(dialogs, "Print_Grafico_DG", tabelas);
        click(window, "B_Tabular");
        ASSERT_TRUE(dialogs.allSeen());
        keepPdf(tabelas, caso.idioma == Idioma::Portugues ? "tabelas_sem_npsh" : "tablas_sin_npsh");
        // The expected words come from the window's own label, so the test holds whatever the
        // notice says, as long as it says something.
        const QString aviso = child<QLabel>(window, "Aviso_Sem_Curva_N")->text();
        ASSERT_FALSE(aviso.isEmpty());
        // `simplified` joins the lines of the text, so that a notice broken over two lines of the
        // page is still found.
        EXPECT_EQ(textOfPdf(tabelas).simplified().count(aviso), 1);
    }
}

TEST(ImpressaoCurvas, TheSheetAndTablesOfALoweredSpeedShowThatSpeed)
{
    Program program;
    program.estado.pastaRelatorios = program.path("");
    GraficosP window(program.estado);
    show(window, {1280, 800});
    choosePump(window, "Monoestágio", "CM Monobloco", "CM 05-125", "1");
    Dialogs dialogs;
    // The tables at full speed are the yardstick for the slower ones, so they are printed before
    // the scroll bar moves.
    const QString padrao = program.path("padrao.pdf");
    salvar(dialogs, "Print_Grafico_DG", padrao);
    click(window, "B_Tabular");
    ASSERT_TRUE(dialogs.allSeen());

    child<QScrollBar>(window, "Rolagem_Rotacao")->setValue(2100); // 60 % of 3500 rpm
    ASSERT_EQ(textOf(window, "L_ROT"), "2100");
    const QString folha = program.path("folha.pdf");
    salvar(dialogs, "Print_Grafico", folha);
    click(window, "Registrar");
    ASSERT_TRUE(dialogs.allSeen());
    keepPdf(folha, "janela_folha_quatro");
    const QString texto = textOfPdf(folha);
    EXPECT_TRUE(texto.contains("2100 rpm"));
    EXPECT_FALSE(texto.contains("3500"));
    // The four charts, each with its own captions.
    EXPECT_EQ(texto.count("m c.a."), 2);
    EXPECT_TRUE(texto.contains("cv"));
    EXPECT_TRUE(texto.contains("%"));
    EXPECT_EQ(texto.count("GPM"), 4);

    const QString tabelas = program.path("tabelas.pdf");
    salvar(dialogs, "Print_Grafico_DG", tabelas);
    click(window, "B_Tabular");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(textOfPdf(tabelas).contains("2100"));
    EXPECT_FALSE(textOfPdf(tabelas).contains("3500"));
    // The rows follow the speed: flows scale by 0.6 and heads by 0.36.
    const auto [vazao, altura] = maioresDaTabela(padrao);
    // Had no row been recognised, both maxima would be 0 and the comparisons below would pass on 0
    // = 0.6 × 0.
    ASSERT_GT(vazao, 1);
    const auto [vazaoLenta, alturaLenta] = maioresDaTabela(tabelas);
    // Flow goes with the speed and head with its square: 2100 / 3500 = 0.6 and 0.6² = 0.36. The
    // tolerance leaves room for the rounding of the printed figures.
    EXPECT_NEAR(vazaoLenta, 0.6 * vazao, 0.01);
    EXPECT_NEAR(alturaLenta, 0.36 * altura, 0.01);
}

} // namespace zirn::test

namespace zirn::test {

/// The word after `titulo` on the line of a PDF's text that holds it.
QString depoisDe(const QString& pdf, const QString& titulo)
{
    // The captions hold brackets, as in "Rotor (mm)" and "Impeller [mm]", which would be read as
    // pattern syntax if not escaped. Where the caption is missing the result is empty and equals
    // none of the expected figures.
    const QRegularExpression padrao(QRegularExpression::escape(titulo) + R"re(\s+(\S+))re");
    return padrao.match(textOfPdf(pdf)).captured(1);
}

TEST(ImpressaoCurvas, TheCaptureTheSheetAndTheTablesPrintTheImpellerTheWindowShows)
{
    struct Caso {
        QString hz, tipo, serie, modelo, potencia;
        int rotor; ///< mm the scroll bar is moved to, or 0 for a pump without a range
        QString mostrado;
    };
    const Caso casos[]{
        {"60 Hz", "Autoaspirantes", "AE Autoescorvante", "AE-05", "1,5", 120, "120"},
        // The catalogue gives it 161 mm but no range: the window shows 0, and so does every print.
        {"0 Hz", "Motores Estacionários", "MT Multiestágio Turbodiesel", "MT-60 TD E4", "100", 0, "0"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modelo.toStdString());
        Program program;
        program.enterServiceMode();
        program.estado.pastaRelatorios = program.path("");
        GraficosP window(program.estado);
        show(window, {1280, 800});
        turnTab(window, "SSTab2", 1);
        if (textOf(window, "FrequenciaS") != caso.hz)
            choose(window, "FrequenciaS", caso.hz);
        choosePump(window, caso.tipo, caso.serie, caso.modelo, caso.potencia);
        // A pump without a range leaves the scroll bar untouched, and the label has to read 0 by
        // itself.
        if (caso.rotor > 0)
            child<QScrollBar>(window, "Rolagem_Rotor")->setValue(caso.rotor);
        // This stops the case here, because the three prints below are compared with what the
        // window shows.
        ASSERT_EQ(textOf(window, "L_Rotor").trimmed(), caso.mostrado);
        EXPECT_EQ(window.statusPanels()[5].text, caso.mostrado + " mm");

        Dialogs dialogs;
        const QString captura = program.path("captura.pdf");
        salvar(dialogs, "frmShowCap", captura, "cmdImprimir");
        click(window, "cmdFotoA");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(depoisDe(captura, "Rotor (mm)"), caso.mostrado);

        const QString folha = program.path("folha.pdf");
        salvar(dialogs, "Print_Grafico", folha);
        click(window, "Registrar");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(depoisDe(folha, "Impeller [mm]"), caso.mostrado);

        const QString tabelas = program.path("tabelas.pdf");
        salvar(dialogs, "Print_Grafico_DG", tabelas);
        click(window, "B_Tabular");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(depoisDe(tabelas, "Rotor [mm]"), caso.mostrado);
    }
}

} // namespace zirn::test
