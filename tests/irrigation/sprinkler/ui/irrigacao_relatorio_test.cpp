/*
 * Prints designs from the `Irrigacao` window to PDF and searches the extracted text for labels and
 * figures. `projeto` writes a design file from the catalogue's first rows; `imprimir` opens it,
 * answers the print dialog and returns the text of the PDF. The tests compare that text with
 * literals worked by hand or with what the window's own fields and grids show. Expected dialogs
 * are queued before the click that raises them. The last two tests queue theirs without
 * `imprimir`: one asks for a report before any pump is listed, the other marks a pump by hand.
 */
#include "base/line_file.h"
#include "base/numbers.h"
#include "irrigation/sprinkler/milho.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/user.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace zirn::irrigation::aspersao {

using namespace test;

namespace {

/// A design of the sample catalogue, in feet unless told otherwise, as a project file.
QString projeto(Program& program, Sistema sistema, const QString& nome,
                Unidades unidades = {.altura = UnidadeAltura::Pes})
{
    const auto agronomia = must(carregarTabelasAgronomicas(program.estado.database));
    const auto conexoes = must(carregarTabelasConexoes(program.estado.database));
    EntradasAspersao e;
    e.sistema = sistema;
    e.unidades = unidades;
    plantarMilho(e, agronomia);
    if (sistema == Sistema::Aspersao) {
        e.aspersor = must(TabelaCatalogo<Aspersor>::carregar(program.estado.database)).at(0);
        // With the id cleared, the design brings the emitter's figures but no reference to its
        // catalogue row.
        e.aspersor->id = 0;
    } else {
        e.tipoEmissor = TipoEmissor::Microaspersor;
        e.microaspersor = must(TabelaCatalogo<MicroAspersor>::carregar(program.estado.database)).at(0);
        e.microaspersor->id = 0;
        // Both spacings are held in metres, also when `unidades` asks for feet.
        e.distanciaMicroaspersores = 4;
        e.distanciaEntreLinhas = 5;
    }
    const QString arquivo = program.path(nome);
    // EXPECT and not ASSERT, here and in `imprimir`: a fatal assertion returns with no value,
    // which a function that returns a string cannot do.
    EXPECT_TRUE(writeLines(arquivo, linhasArquivo(e, {agronomia, conexoes}, program.estado.idioma)));
    return arquivo;
}

/// Opens the design, runs the report button (or the menu's entry) and saves cover and page; the text of the
/// PDF. `aviso` is the notice that the calculation shows, if any.
QString imprimir(Program& program, Irrigacao& janela, const QString& arquivo, const QString& aviso = {},
                 bool peloMenu = false)
{
    Dialogs dialogs;
    // Opening the file also runs the calculation, so the notice, if there is one, is queued
    // together with the file choice.
    dialogs.expectFile(arquivo);
    if (!aviso.isEmpty())
        dialogs.expectNotice(aviso);
    click(janela, "cmdAbrir");
    // With no pump listed the report button gives a message instead of the print dialog; checking
    // here names the cause before the queued dialog goes missing.
    EXPECT_TRUE(janela.calculo() && janela.calculo()->bombas) << "no pump";
    const QString pdf = program.path(QFileInfo(arquivo).baseName() + ".pdf");
    // The file choice is queued from inside the handler because it is the print dialog's own
    // button that raises it. The ticked box adds the cover, hence the two pages counted below. The
    // captured locals outlive the handler, which runs during the click further down.
    dialogs.expect("Print_Irrigacao", [&](QWidget& dialog) {
        dialog.findChild<QCheckBox*>("Check1")->setChecked(true);
        dialogs.expectFile(pdf);
        click(dialog, "SSCommand1");
    });
    if (peloMenu) {
        // The menu prints from the selection tab, wherever the user is.
        turnTab(janela, "TabSecundario", 0);
        trigger(janela, "mnuImprimir");
        // Printing from the menu leaves the window on the results tab.
        EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario")->currentIndex(), 5);
    } else
        click(janela, "cmdRelatorio");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(pagesOfPdf(pdf), 2);
    keepPdf(pdf, "irrigacao_" + QFileInfo(arquivo).baseName());
    return textOfPdf(pdf);
}

} // namespace

TEST(RelatorioIrrigacao, TheReportButtonPrintsTheWindowsDesign)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    const QString texto = imprimir(program, janela, projeto(program, Sistema::Aspersao, "aspersao.ip5"));
    EXPECT_TRUE(texto.contains("ASPERSÃO"));
    EXPECT_TRUE(texto.contains("DADOS DO ASPERSOR"));
    EXPECT_TRUE(texto.contains("Largura da Área [pés]"));
    // Every value as the window's fields show it.
    for (const char* campo : {"V_Largura", "V_Comprimento", "V_Distancia_Bomba_Area", "Altura_Asper"})
        EXPECT_TRUE(texto.contains(removerZerosDecimais(textOf(janela, campo)))) << campo;
    // The window still holds the opened design after printing, so the models are read from it
    // instead of being written here as literals.
    EXPECT_TRUE(texto.contains(janela.entradas().aspersor->modelo));
    // No row was marked in the grid, so the pump reported is the first one listed.
    EXPECT_TRUE(texto.contains(janela.calculo()->bombas->listadas.front().bomba->modelo));
}

TEST(RelatorioIrrigacao, AMicroSprinklerDesignPrintsItsOwnSectionInSpanish)
{
    Program program(Idioma::Espanhol);
    Irrigacao janela(program.estado, Sistema::Microaspersao);
    show(janela);
    // The calculation of this micro-sprinkler design shows a notice, which has to be named; `true`
    // sends the printing through the menu's entry.
    const QString texto = imprimir(program, janela, projeto(program, Sistema::Microaspersao, "micro.ie5"),
                                   "Aviso_VAZSUP", true);
    EXPECT_TRUE(texto.contains("MICROASPERSIÓN"));
    EXPECT_TRUE(texto.contains("DATOS DEL MICROASPERSOR"));
    EXPECT_TRUE(texto.contains("Ancho de la Área [pies]"));
    EXPECT_TRUE(texto.contains(janela.entradas().microaspersor->modelo));
}

TEST(RelatorioIrrigacao, AMicroSprinklerFlowPrintsInGallonsPerHourWithTheGallonUnit)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Microaspersao);
    show(janela);
    // The height unit changes the label of the width, while the emitter's flow and nozzle must
    // print alike in both passes.
    for (const UnidadeAltura altura : {UnidadeAltura::Metros, UnidadeAltura::Pes}) {
        const QString arquivo = projeto(program, Sistema::Microaspersao,
                                        altura == UnidadeAltura::Pes ? "galoes_pes.ip5" : "galoes.ip5",
                                        {.vazao = UnidadeVazao::GaloesMinuto, .altura = altura});
        const QString texto = imprimir(program, janela, arquivo, "Aviso_VAZSUP");
        // The sample's first micro-sprinkler, 28 l/h through a 0.8 mm nozzle, which the grid shows as
        // 0,123 gal/min and, in feet, 0,031 pol: 28 x 0.2642 = 7.3976 gal/h, whatever the grid shows.
        EXPECT_TRUE(texto.contains("7,398 galões/hora")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("0,8 mm"));
        // The design's required flow keeps the chosen gallons per minute, unlike the emitter's
        // flow, which prints per hour.
        EXPECT_TRUE(texto.contains("Vazão Requerida [galões/minuto]"));
        EXPECT_TRUE(texto.contains(altura == UnidadeAltura::Pes ? "Largura da Área [pés]"
                                                                : "Largura da Área [metros]"));
    }
}

/// The emitter's figures that the report prints, through the window, for both kinds in metres and in feet,
/// by hand from the sample's first rows: the sprinkler AG-15 at 20 m, a range of 10,1 m, 0,4 m³/h, 12 by
/// 12 m and 144 m²; the micro-sprinkler MA-10 at 15 m, 28 l/h and 4,6 m wetted. 3,281 ft a metre, 10,76 ft²
/// a square metre, 4,403 gal/min a cubic metre an hour.
TEST(RelatorioIrrigacao, TheEmittersFiguresPrintInTheUnitsOfTheDesignForBothKinds)
{
    struct Caso {
        // Names the project file, and through it the PDF, so each case needs its own.
        const char* nome;
        Sistema sistema;
        Unidades unidades;
        // Pieces of text looked for after runs of spaces are reduced to one, so none of them may
        // hold two spaces together.
        QStringList impressos;
    };
    const Caso casos[]{
        {"sprinkler_m_lh",
         Sistema::Aspersao,
         {.vazao = UnidadeVazao::LitrosHora},
         {"Pressão do Aspersor [ m c.a.]", "Vazão do Aspersor [litros/hora]", "Área Irrigada [ metros²]",
          "12 x 12"}},
        // 20 m = 65,62 ft; 10,1 m = 33,1381 ft; 0,4 m³/h = 1,7612 gal/min; 144 m² = 1549,44 ft²; 12 m =
        // 39,372 ft.
        {"sprinkler_ft_galmin",
         Sistema::Aspersao,
         {.vazao = UnidadeVazao::GaloesMinuto, .altura = UnidadeAltura::Pes},
         {"65,62", "33,138", "1,761", "1549,44", "39,372 x 39,372", "Pressão do Aspersor [ pés]"}},
        {"micro_m_lh",
         Sistema::Microaspersao,
         {.vazao = UnidadeVazao::LitrosHora},
         {"28 litros/hora", "15 m c.a.", "4,6 metro(s)"}},
        // 15 m = 49,215 ft; 4,6 m = 15,0926 ft.
        {"micro_ft_lh",
         Sistema::Microaspersao,
         {.vazao = UnidadeVazao::LitrosHora, .altura = UnidadeAltura::Pes},
         {"28 litros/hora", "49,215 pés", "15,093 pé(s)"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Program program;
        Irrigacao janela(program.estado, caso.sistema);
        show(janela);
        const QString arquivo = projeto(program, caso.sistema, QString(caso.nome) + ".ip5", caso.unidades);
        // An empty notice queues nothing: the sprinkler cases are expected to calculate without
        // one.
        const QString texto = imprimir(program, janela, arquivo,
                                       caso.sistema == Sistema::Microaspersao ? "Aviso_VAZSUP" : QString());
        QString simples = texto;
        // The extracted text can hold several spaces in a row, which would hide a match with the
        // single-spaced literals.
        simples.replace(QRegularExpression(" +"), " ");
        for (const QString& impresso : caso.impressos)
            EXPECT_TRUE(simples.contains(impresso)) << impresso.toStdString() << "\n"
                                                    << simples.toStdString();
    }
}

/// A micro-sprinkler design's time per position and days to irrigate print beside their minutes and hours
/// as the window's summary shows them (rows 27 and 29), in metres and in feet: "1,529 horas  (91,71 min)"
/// prints 1,529 (91,71), never minutes worked again from the rounded hours.
TEST(RelatorioIrrigacao, TheTimesBesideHoursAndDaysReadAsTheSummaryShowsThem)
{
    for (const UnidadeAltura altura : {UnidadeAltura::Metros, UnidadeAltura::Pes}) {
        SCOPED_TRACE(int(altura));
        Program program;
        Irrigacao janela(program.estado, Sistema::Microaspersao);
        show(janela);
        const QString arquivo =
            projeto(program, Sistema::Microaspersao,
                    altura == UnidadeAltura::Pes ? "tempo_pes.ip5" : "tempo.ip5", {.altura = altura});
        QString texto = imprimir(program, janela, arquivo, "Aviso_VAZSUP");
        texto.replace(QRegularExpression(" +"), " ");
        const QList<QStringList> resumo = cellsOf(janela, "Grade_Resumo_1");
        // Applied to the cell after `simplified`, which turns its double space into one: "1,529
        // horas (91,71 min)" gives 1,529 and 91,71.
        static const QRegularExpression tempo(R"(^(\S+) horas \((\S+) min\)$)");
        // Captures days, hours and minutes; the report's text is built from the first two.
        static const QRegularExpression dias(R"(^(\S+) \((\S+) h\) \((\S+) min\)$)");
        // Rows 27 and 29, counted from one, are indices 26 and 28. A missing row or cell gives an
        // empty string, which fails the match and stops at the assertion below instead of reading
        // out of range.
        const auto porPosicao = tempo.match(resumo.value(26).value(1).simplified());
        const auto paraIrrigar = dias.match(resumo.value(28).value(1).simplified());
        ASSERT_TRUE(porPosicao.hasMatch() && paraIrrigar.hasMatch())
            << resumo.value(26).value(1).toStdString();
        // The expected text is put together from the figures on screen, less their closing decimal
        // zeros, so a figure that the report worked out again with another rounding would not be
        // found.
        const QString impressoTempo = removerZerosDecimais(porPosicao.captured(1)) + " (" +
                                      removerZerosDecimais(porPosicao.captured(2)) + ")";
        const QString impressoDias = removerZerosDecimais(paraIrrigar.captured(1)) + " (" +
                                     removerZerosDecimais(paraIrrigar.captured(2)) + ")";
        EXPECT_TRUE(texto.contains(impressoTempo)) << impressoTempo.toStdString() << "\n"
                                                   << texto.toStdString();
        EXPECT_TRUE(texto.contains(impressoDias)) << impressoDias.toStdString();
    }
}

} // namespace zirn::irrigation::aspersao

namespace zirn::irrigation::aspersao {

TEST(RelatorioIrrigacao, TheReportButtonSaysToCalculateWhileNoPumpIsListedAndPrintsThemAfterATabTurn)
{
    Program program(Idioma::Espanhol);
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    // No design has been opened yet, so there is no calculation and this message comes in place of
    // the print dialog.
    dialogs.expectMessage("No hay bombas elegidas para este proyecto. Haga clic en \"Calcular\"");
    click(janela, "cmdRelatorio");
    // Fatal, because the same queue serves the second half of the test.
    ASSERT_TRUE(dialogs.allSeen());

    dialogs.expectFile(projeto(program, Sistema::Aspersao, "aspersao.ie5"));
    click(janela, "cmdAbrir");
    ASSERT_TRUE(janela.calculo() && janela.calculo()->bombas) << "no pump";
    const QList<QStringList> bombas = cellsOf(janela, "Grade_Selecao");
    // Leaves the results tab: the pumps must stay listed, and the report must still start from
    // this other page.
    turnTab(janela, "TabSecundario", 4);
    EXPECT_EQ(cellsOf(janela, "Grade_Selecao"), bombas);
    // The handler does nothing: that the dialog appears is the whole check, and no PDF is saved.
    dialogs.expect("Print_Irrigacao", [](QWidget&) {});
    click(janela, "cmdRelatorio");
    EXPECT_TRUE(dialogs.allSeen());
}

} // namespace zirn::irrigation::aspersao

namespace zirn::irrigation::aspersao {

TEST(RelatorioIrrigacao, APumpMarkedInTheGridKeepsItsMarkOverAPageTurnAndIsTheOneReported)
{
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        SCOPED_TRACE(static_cast<int>(sistema));
        Program program;
        Irrigacao janela(program.estado, sistema);
        show(janela);
        Dialogs dialogs;
        dialogs.expectFile(
            projeto(program, sistema, sistema == Sistema::Aspersao ? "marca.ip5" : "marca.ie5"));
        if (sistema == Sistema::Microaspersao)
            dialogs.expectNotice("Aviso_VAZSUP");
        click(janela, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        const QList<QStringList> bombas = cellsOf(janela, "Grade_Selecao");
        // Two rows are needed so that the mark can go on one that is not the first, the pump
        // reported when none is marked.
        ASSERT_GE(bombas.size(), 2);
        // Column 0 holds the mark and column 1 the text that is looked for in the report.
        const QString escolhida = bombas[1].value(1);
        const QString primeira = bombas[0].value(1);
        clickCell(janela, "Grade_Selecao", 1, 1);
        // A marked row reads " X" and an unmarked one " ", both with the leading space.
        ASSERT_EQ(cellsOf(janela, "Grade_Selecao")[1].value(0), " X");
        // The pipes' page runs no calculation, nor does the return to unchanged results.
        turnTab(janela, "TabSecundario", 4);
        turnTab(janela, "TabSecundario", 5);
        const QList<QStringList> depois = cellsOf(janela, "Grade_Selecao");
        EXPECT_EQ(depois[1].value(0), " X");
        EXPECT_EQ(depois[0].value(0), " ");

        const QString pdf = program.path("marca.pdf");
        // Unlike in `imprimir`, the box for the cover is left as the dialog sets it, and the pages
        // are not counted.
        dialogs.expect("Print_Irrigacao", [&](QWidget& dialog) {
            dialogs.expectFile(pdf);
            click(dialog, "SSCommand1");
        });
        click(janela, "cmdRelatorio");
        ASSERT_TRUE(dialogs.allSeen());
        const QString texto = textOfPdf(pdf);
        EXPECT_TRUE(texto.contains(escolhida)) << texto.toStdString();
        // Two rows may show the same text in this column; its absence can be asked for only when
        // they differ.
        if (primeira != escolhida) {
            EXPECT_FALSE(texto.contains(primeira)) << texto.toStdString();
        }
        // A calculation forgets the choice.
        if (sistema == Sistema::Microaspersao)
            dialogs.expectNotice("Aviso_VAZSUP");
        // The notice belongs to each micro-sprinkler calculation: it is queued once for the
        // opening and again for this button, but not for the tab turns, which calculate nothing.
        click(janela, "CMDPROJETO");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(cellsOf(janela, "Grade_Selecao")[1].value(0), " ");
    }
}

} // namespace zirn::irrigation::aspersao
