#include "app/running_program.h"
#include "app/terreno.h"

#include <QRegularExpression>
#include <QTabWidget>

namespace zirn::test {

namespace {

using IrrigacaoTest = RunningProgram;

/// The fields of the area tab, which both design windows share.
QStringList areaFields()
{
    return {
        "V_Largura", "V_Comprimento", "V_Distancia_Bomba_Area", "V_Cota_Max", "V_Distancia_Bomba_Captacao",
        "V_Cota_Min"};
}

/// What the user typed and what the design came to: the fields of its inputs and the grid of its pumps.
QStringList shown(const QWidget& janela, const QStringList& fields, const QString& pumps)
{
    QStringList texts;
    for (const QString& field : fields)
        texts << field + '=' + textOf(janela, field);
    for (const QStringList& row : cellsOf(janela, pumps))
        texts << row.join('|');
    return texts;
}

} // namespace

TEST_F(IrrigacaoTest, ASprinklerDesignIsCalculatedSavedReopenedInBothLanguagesAndReported)
{
    ASSERT_TRUE(start());
    dialogs.expect("BV_Irrigacao", [](QWidget& panel) { click(panel, "SSCommand2"); });
    trigger(principal(), "mnuIrrigacao");
    QWidget* janela = &window("Irrigacao");
    click(*janela, "Montagem_ESP");
    type(*janela, "NLL", "2");
    turnTab(*janela, "TabSecundario", 1);
    choose(*janela, "Cultura", "Milho");
    turnTab(*janela, "TabSecundario3", 1);
    choose(*janela, "Solo", entriesOf(*janela, "Solo").value(1));
    turnTab(*janela, "TabSecundario", 2);
    digitarTerreno(*janela, terrenoDeLavoura);
    // Enter from the last height goes on to the width, which leaves the area empty while it is typed.
    EXPECT_EQ(focusOf(*janela), "V_Largura");
    EXPECT_EQ(textOf(*janela, "V_AreaTotal"), "");
    turnTab(*janela, "TabSecundario", 3);
    EXPECT_EQ(textOf(*janela, "V_AreaTotal"), "6000"); // 60 m × 100 m
    type(*janela, "Aspersor_HorasDias", "20");
    choose(*janela, "ASPERSOR", entriesOf(*janela, "ASPERSOR").value(0));
    doubleClickCell(*janela, "GradeAspersor", 0, 1);
    turnTab(*janela, "TabSecundario", 5);
    const QStringList calculado = shown(*janela, areaFields() + QStringList{"ASPERSOR"}, "Grade_Selecao");
    ASSERT_GT(calculado.size(), 7) << "no pump";

    const QString arquivo = path("milho.ip5");
    dialogs.expectFile(arquivo);
    press(*janela, "Ctrl+S");
    click(*janela, "cmdFechar"); // saved: nothing to ask
    ASSERT_TRUE(dialogs.allSeen());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(principal().findChild<QWidget*>("Irrigacao"), nullptr);

    janela = &openDesign("SSCommand2", "Irrigacao");
    dialogs.expectFile(arquivo);
    click(*janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(janela->windowTitle().contains("milho.ip5"));
    EXPECT_EQ(child<QTabWidget>(*janela, "TabSecundario")->currentIndex(), 5);
    EXPECT_EQ(shown(*janela, areaFields() + QStringList{"ASPERSOR"}, "Grade_Selecao"), calculado);

    const QString texto = printPdf("Print_Irrigacao", "aspersao", [&] { click(*janela, "cmdRelatorio"); });
    EXPECT_TRUE(texto.contains("DADOS DO ASPERSOR")) << texto;
    EXPECT_TRUE(texto.contains("Milho"));
    // The first sprinkler of the list throws 0.4 m³/h over 12 m × 12 m: 0.4 m³/h / 144 m² = 2.78 mm/h. Five
    // of them stand on a lateral across the 60 m, and the two laterals ask 2 × 5 × 0.4 = 4 m³/h.
    for (const char* line :
         {R"(Modelo de Aspersor\s+AG-15\s)", R"(Vazão do Aspersor \[metros³/hora\]\s+0,4\s)",
          R"(Espaçamento \(E1 x E2\) \[ metro\(s\)\]\s+12 x 12\s)",
          R"(Precipitação \[ milímetros/hora\]\s+2,78\s)", R"(Aspersores por Ramal\s+5\s)",
          R"(Vazão Requerida \[metros³/hora\]\s+4\s)", R"(Área Total \[metros²\]\s+6\.000\s)"})
        EXPECT_TRUE(texto.contains(QRegularExpression(line))) << line;
    EXPECT_TRUE(texto.contains(cellsOf(*janela, "Grade_Selecao")[0][1]));

    // The language switch closes the design; the Spanish window reads the same file to the same pumps.
    dialogs.expectMessage("Deseja continuar?", QMessageBox::Yes);
    speak(Idioma::Espanhol);
    ASSERT_TRUE(dialogs.allSeen());
    janela = &openDesign("SSCommand2", "Irrigacao");
    dialogs.expectFile(arquivo);
    click(*janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(*janela, "Cultura"), "Maíz");
    EXPECT_EQ(shown(*janela, areaFields() + QStringList{"ASPERSOR"}, "Grade_Selecao"), calculado);
}

namespace {

/// Runs the drip design's calculation, answering its question on the wetted area (when it comes) and taking
/// the sectors it proposes.
void calcularGotejo(Dialogs& dialogs, QWidget& gotejo, bool perguntaArea)
{
    if (perguntaArea)
        dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    click(gotejo, "CMDPROJETO");
    ASSERT_TRUE(dialogs.allSeen());
}

} // namespace

TEST_F(IrrigacaoTest, ADripDesignIsCalculatedSavedReopenedAndReported)
{
    ASSERT_TRUE(start());
    QWidget* janela = &openDesign("SSCommand3", "Gotejo");
    turnTab(*janela, "TabSecundario", 1);
    choose(*janela, "Cultura", "Abacate");
    type(*janela, "DiamSombra", "4");
    turnTab(*janela, "TabSecundario3", 1);
    choose(*janela, "Solo", entriesOf(*janela, "Solo").value(1));
    turnTab(*janela, "TabSecundario", 2);
    digitarTerreno(*janela, terrenoDePomar);
    turnTab(*janela, "TabSecundario", 3);
    choose(*janela, "ASPERSOR", "Linha 16/2");
    doubleClickCell(*janela, "GradeAspersor", 2);
    type(*janela, "Intervalo", "1");
    type(*janela, "Aspersor_HorasDias", "20");
    calcularGotejo(dialogs, *janela, true);
    const QStringList fields = areaFields() + QStringList{"Cultura", "ASPERSOR", "Pressao_SERV"};
    const QStringList calculado = shown(*janela, fields, "Grade_Selecao");
    ASSERT_GT(calculado.size(), fields.size()) << "no pump";

    const QString arquivo = path("pomar.gp5");
    dialogs.expectFile(arquivo);
    click(*janela, "cmdSalvar");
    click(*janela, "cmdFechar");
    ASSERT_TRUE(dialogs.allSeen());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(principal().findChild<QWidget*>("Gotejo"), nullptr);

    dialogs.expect("BV_Irrigacao", [](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "mnuIrrigacao");
    janela = &window("Gotejo");
    dialogs.expectFile(arquivo);
    dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    press(*janela, "Ctrl+A");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(janela->windowTitle().contains("pomar.gp5"));
    calcularGotejo(dialogs, *janela, false);
    EXPECT_EQ(shown(*janela, fields, "Grade_Selecao"), calculado);

    const QString texto = printPdf("Print_Gotejo", "gotejo", [&] { click(*janela, "cmdRelatorio"); });
    EXPECT_TRUE(texto.contains("Linha 16/2")) << texto;
    // An irrigation of 2.21 h in a day of 20 h gives 20 / 2.21 = 9 sectors, made even: 8, which share the
    // 100 m × 200 m: 2500 m² each, √(2 × 2500) = 70.7, so 71 m long and
    // 2500 / 71 = 35.2, so 36 m wide. A lateral of 71 m holds 142 drippers 0.5 m apart, giving 284 l/h;
    // the 36 m hold 36 / 8 = 4.5 rows, rounded half to even: 4: 4 × 284 = 1136 l/h.
    for (const char* line :
         {R"(Área Total \[metros²\]\s+20\.000\s)", R"(Espaçamento Entre Ruas \[metros\]\s+8\s)",
          R"(Vazão \[l/h\]\s+2\s)", R"(Espaçamento \(Se\) \[m\]\s+0,5\s)",
          R"(Dimensão \(CxL\) \[metros\]\s+8 / \(71 x 36\))", R"(Vazão Total Requerida \[l/h\]\s+1136\s)",
          R"(Tempo de Irrigação \[horas \(min\)\]\s+2,21 \()"})
        EXPECT_TRUE(texto.contains(QRegularExpression(line))) << line;

    // Reopened, calculated and printed, the design is as saved: it closes without a question.
    click(*janela, "cmdFechar");
    EXPECT_TRUE(dialogs.allSeen());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal().findChild<QWidget*>("Gotejo"), nullptr);
}

TEST_F(IrrigacaoTest, ASprinklerAddedInTheEditorOfASpanishDesignIsListedAndStaysForTheNextRun)
{
    ASSERT_TRUE(start());
    speak(Idioma::Espanhol);
    dialogs.expect("BV_Irrigacao", [](QWidget& panel) { click(panel, "SSCommand2"); });
    trigger(principal(), "mnuIrrigacao");
    QWidget* janela = &window("Irrigacao");
    turnTab(*janela, "TabSecundario", 3);
    dialogs.expect("Gravar_ASP", [](QWidget& editor) {
        type(editor, "V_Modelo_Gen", "AG-77");
        type(editor, "Pressao_Asper", "30");
        choose(editor, "Vazao_Direto", "Caudal (l/h)");
        type(editor, "Vazao_Asper", "1500");
        type(editor, "Espaca_Asper", "18");
        type(editor, "Espaca_Asper_L", "24");
        type(editor, "Precipitacao", "3.5");
        click(editor, "cmdGravar");
    });
    click(*janela, "Novo_ASP");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(*janela, "ASPERSOR"), "AG-77 (Usuario)");
    const QList<QStringList> fila = cellsOf(*janela, "GradeAspersor");
    ASSERT_EQ(fila.size(), 1);
    EXPECT_TRUE(fila[0].contains("1,5")) << fila[0].join('|').toStdString(); // 1500 l/h in m³/h

    ASSERT_TRUE(start());
    dialogs.expect("BV_Irrigacao", [](QWidget& panel) { click(panel, "SSCommand2"); });
    trigger(principal(), "mnuIrrigacao");
    EXPECT_TRUE(entriesOf(window("Irrigacao"), "ASPERSOR").contains("AG-77 (Usuario)"));
}

} // namespace zirn::test
