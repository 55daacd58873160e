#include "app/running_program.h"
#include "base/line_file.h"
#include "support/snapshot.h"

#include <QPushButton>

// A design saved and opened again is the design that was saved: every figure the windows show and the
// calculation memory of the service mode come back as they were.

namespace zirn::test {

namespace {

enum class Projeto { Aspersao, Microaspersao, TuboGotejador, GotejadorExterno };

struct Caso {
    const char* nome;
    Projeto projeto;
    Idioma idioma;
    bool pes; ///< feet and gallons a minute, else metres and the window's first flow unit
    /// 50 Hz, Fahrenheit, a city, figures typed with decimals and a supply line set by hand; laterals
    /// across the field from a corner in two blocks a sector (drip); other pressure and root-depth units
    /// (sprinkler)
    bool variantes = false;
    const char* tipo = nullptr; ///< the sprinkler's emitter kind, when not the first
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

const Caso casos[]{
    {"aspersao_pt_metros", Projeto::Aspersao, Idioma::Portugues, false},
    {"aspersao_es_pes", Projeto::Aspersao, Idioma::Espanhol, true, true},
    {"canhao_pt_metros", Projeto::Aspersao, Idioma::Portugues, false, false, "Canhão"},
    {"minicanhao_es_pes", Projeto::Aspersao, Idioma::Espanhol, true, false, "Mini Cañón"},
    {"micro_es_pes", Projeto::Microaspersao, Idioma::Espanhol, true},
    {"micro_pt_metros", Projeto::Microaspersao, Idioma::Portugues, false, true},
    {"tubo_pt_metros", Projeto::TuboGotejador, Idioma::Portugues, false},
    {"tubo_es_pes", Projeto::TuboGotejador, Idioma::Espanhol, true, true},
    {"externo_pt_pes", Projeto::GotejadorExterno, Idioma::Portugues, true, true},
    {"externo_es_metros", Projeto::GotejadorExterno, Idioma::Espanhol, false},
};

bool gotejo(const Caso& caso)
{
    return caso.projeto == Projeto::TuboGotejador || caso.projeto == Projeto::GotejadorExterno;
}

/// Answers a dialog as a user who takes what it proposes: OK, Yes, or the dialog's first button.
void confirmar(QWidget& dialogo)
{
    if (auto* caixa = qobject_cast<QMessageBox*>(&dialogo)) {
        for (QMessageBox::StandardButton botao : {QMessageBox::Ok, QMessageBox::Yes})
            if (caixa->button(botao)) {
                caixa->button(botao)->click();
                return;
            }
        caixa->buttons().value(0)->click();
        return;
    }
    for (const char* nome : {"SSCommand1", "cmdOK", "B_OK"})
        if (auto* botao = dialogo.findChild<QPushButton*>(nome); botao && botao->isEnabled()) {
            botao->click();
            return;
        }
}

struct ReaberturaTest : RunningProgram, ::testing::WithParamInterface<Caso> {
    QString janelaDe(const Caso& caso) const { return gotejo(caso) ? "Gotejo" : "Irrigacao"; }

    QWidget& abrirJanela(const Caso& caso)
    {
        const char* tile = caso.projeto == Projeto::Aspersao        ? "SSCommand2"
                           : caso.projeto == Projeto::Microaspersao ? "SSCommand4"
                                                                    : "SSCommand3";
        return openDesign(tile, janelaDe(caso));
    }

    QString memoria(const Caso& caso) const
    {
        return folders.workingFile(gotejo(caso) ? "MemoriaCalculoGOT.txt" : "MemoriaCalculoIR.txt");
    }

    /// The design of the case, typed in the window's units, calculated to its pumps.
    void projetar(QWidget& janela, const Caso& caso)
    {
        const bool pt = caso.idioma == Idioma::Portugues;
        const double h = caso.pes ? 3.281 : 1;
        // A figure as a user types it: 9.843 feet, 3 metres.
        const auto medida = [h](double metros) { return QString::number(metros * h, 'g', 12); };
        // Every question taken as it proposes, but for the sectors: the last count offered, which the list
        // does not preselect.
        dialogs.otherwise([this](QWidget& d) {
            vistos << d.objectName() + (qobject_cast<QMessageBox*>(&d)
                                            ? qobject_cast<QMessageBox*>(&d)->text()
                                            : QString());
            if (d.objectName() == "SelecaoSetores")
                choose(d, "NumSetores", entriesOf(d, "NumSetores").last());
            confirmar(d);
        });
        // Another entry of a list than the one it shows.
        const auto outra = [&janela](const QString& lista) {
            const QString atual = textOf(janela, lista).trimmed();
            for (const QString& entrada : entriesOf(janela, lista))
                if (entrada != atual) {
                    choose(janela, lista, entrada);
                    return;
                }
        };
        if (caso.pes) {
            choose(janela, "cmbUnidades", pt ? "galões/minuto" : "galones/minuto");
            choose(janela, "cmbUnidadeAltura", pt ? "pés" : "pies");
        }
        if (caso.tipo) {
            turnTabsTo(janela, "TipoIR");
            choose(janela, "TipoIR", caso.tipo);
        }
        if (caso.variantes) {
            turnTabsTo(janela, "FrequenciaI");
            outra("FrequenciaI");
            outra("Temperatura");
            turnTabsTo(janela, "V_EstadoIR");
            choose(janela, "V_EstadoIR", entriesOf(janela, "V_EstadoIR").value(1));
            choose(janela, "V_MunicipioIR", entriesOf(janela, "V_MunicipioIR").value(1));
            type(janela, "C_Altitude", "350,25");
            if (gotejo(caso)) {
                turnTabsTo(janela, "Opcao_V");
                click(janela, "Opcao_V");
                click(janela, "Controle_D");
                click(janela, "Setor_2");
            } else {
                // The available pressure belongs to the delivery side.
                turnTabsTo(janela, "Tab_SUC_REC");
                turnTab(janela, "Tab_SUC_REC", 1);
                outra("UnidadePressao");
                turnTab(janela, "Tab_SUC_REC", 0); // where an opening shows the pipes
            }
        }
        turnTabsTo(janela, "Cultura");
        if (gotejo(caso)) {
            choose(janela, "Cultura", pt ? "Abacate" : "Aguacate");
            type(janela, "DiamSombra", medida(4));
            if (caso.variantes) {
                type(janela, "Esp_Ruas", medida(7.333));
                outra("Eficiencia");
            }
        } else {
            turnTabsTo(janela, "Montagem_ESP");
            click(janela, "Montagem_ESP");
            type(janela, "NLL", caso.tipo ? "1" : "2");
            turnTabsTo(janela, "Cultura");
            choose(janela, "Cultura", pt ? "Milho" : "Maíz");
            if (caso.projeto == Projeto::Microaspersao) {
                type(janela, "Diam_Copa", medida(3));
                type(janela, "DistanciaEntreLinhas", medida(4));
            }
        }
        if (caso.variantes && !gotejo(caso)) {
            // The root depth in another unit, which the sprinkler file keeps; a drip file has no line for
            // it, and its crop shows the depth in centimetres again.
            turnTabsTo(janela, "CmdUN_PSR");
            outra("CmdUN_PSR");
        }
        turnTabsTo(janela, "Solo");
        choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
        if (caso.variantes)
            type(janela, "Evapotranspiracao", "5,25");
        turnTabsTo(janela, "V_Largura");
        // A gun's reach wants a wider field.
        const double largura = gotejo(caso) ? 100 : caso.tipo ? 120 : 60;
        const double comprimento = gotejo(caso) ? 200 : caso.tipo ? 200 : 100;
        for (const auto& [campo, metros] : {std::pair{"V_Largura", largura},
                                            {"V_Comprimento", comprimento},
                                            {"V_Distancia_Bomba_Area", 50.0},
                                            {"V_Cota_Max", 5.0},
                                            {"V_Distancia_Bomba_Captacao", 10.0},
                                            {"V_Cota_Min", 2.0}})
            type(janela, campo, medida(metros));
        turnTabsTo(janela, "Aspersor_HorasDias");
        type(janela, "Aspersor_HorasDias", caso.variantes ? "18,5" : "20");
        switch (caso.projeto) {
        case Projeto::Aspersao:
        case Projeto::Microaspersao: {
            const QString lista = caso.projeto == Projeto::Microaspersao ? "MICROASPERSOR" : "ASPERSOR";
            choose(janela, lista, entriesOf(janela, lista).value(0));
            doubleClickCell(janela, "GradeAspersor", 0, 1);
            turnTab(janela, "TabSecundario", 5);
            if (caso.variantes) {
                // A white 85 mm supply line set by hand, which locks the pipes, and the design again.
                turnTabsTo(janela, "Tab_SUC_REC");
                turnTab(janela, "Tab_SUC_REC", 1);
                choose(janela, "cmbMaterial", pt ? "PVC Branco" : "PVC Blanco");
                choose(janela, "C_Bitola_MM", "85");
                click(janela, "Alterar_Bitola");
                turnTab(janela, "Tab_SUC_REC", 0);
                turnTab(janela, "TabSecundario", 5);
            }
            break;
        }
        case Projeto::TuboGotejador:
            choose(janela, "ASPERSOR", "Linha 16/2");
            doubleClickCell(janela, "GradeAspersor", 2);
            break;
        case Projeto::GotejadorExterno:
            choose(janela, "TIPO_GOTEJADOR", "Externo");
            // Spacings that the field shows to two decimals: 0,33 m, and 0,5 m as 1,64 feet.
            type(janela, "Espacamento_GOT", caso.pes ? medida(0.5) : "0,333");
            choose(janela, "Gotejador", "Botão 2");
            doubleClickCell(janela, "GradeAspersor", 3);
            break;
        }
        if (gotejo(caso)) {
            type(janela, "Intervalo", "1");
            if (caso.variantes) {
                turnTabsTo(janela, "PerdasCONEX");
                outra("PerdasCONEX");
            }
            click(janela, "CMDPROJETO");
            if (caso.variantes) {
                // A supply line of blue PVC set by hand, which locks the pipes, and the design again.
                turnTabsTo(janela, "Grade_MAT_DIA");
                dialogs.expect("Diam_GOT", [](QWidget& d) {
                    turnTab(d, "P_Bitola_Material", 1);
                    choose(d, "cmbMaterial_AD", "PVC Azul");
                    choose(d, "cmbPN_AD", "PN 125");
                    choose(d, "C_Bitola_AD", "DN 100");
                    click(d, "Trocar_AD");
                    click(d, "SSCommand2");
                });
                doubleClickCell(janela, "Grade_MAT_DIA", 1);
                click(janela, "CMDPROJETO");
            }
        }
        dialogs.otherwise({});
    }
    QStringList vistos;
};

} // namespace

TEST_P(ReaberturaTest, ASavedDesignReopensToTheSameFiguresAndMemory)
{
    const Caso& caso = GetParam();
    ASSERT_TRUE(start());
    if (caso.idioma == Idioma::Espanhol)
        speak(Idioma::Espanhol);
    dialogs.expect("CodigoSenha", [](QWidget& dialog) { type(dialog, "Codigo", "8162"); });
    trigger(principal(), "mnuCodigo");
    ASSERT_TRUE(dialogs.allSeen());

    QWidget* janela = &abrirJanela(caso);
    projetar(*janela, caso);
    ASSERT_FALSE(cellsOf(*janela, "Grade_Selecao").isEmpty())
        << "no pump " << vistos.join('\n').toStdString();
    const Snapshot salvo = snapshotOf(*janela);
    if (caso.variantes) {
        ASSERT_EQ(salvo.value("FrequenciaI"), "50 Hz");
    }
    const QStringList memoriaSalva = must(readLines(memoria(caso)));
    ASSERT_TRUE(QFile::remove(memoria(caso)));

    const QString extensao = gotejo(caso) ? (caso.idioma == Idioma::Portugues ? ".gp5" : ".ge5")
                                          : (caso.idioma == Idioma::Portugues ? ".ip5" : ".ie5");
    const QString arquivo = path(QString(caso.nome) + extensao);
    dialogs.expectFile(arquivo);
    click(*janela, "cmdSalvar");
    click(*janela, "cmdFechar");
    ASSERT_TRUE(dialogs.allSeen());

    // Opened again, every question of the opening answered as it proposes; the drip design is then
    // calculated again, as the sprinkler design's opening does itself.
    janela = &abrirJanela(caso);
    dialogs.expectFile(arquivo);
    dialogs.otherwise(confirmar);
    click(*janela, "cmdAbrir");
    if (gotejo(caso)) {
        // The opening goes as far as the pipes: those, the sectors and the flow are already the saved ones.
        const Snapshot aberto = snapshotOf(*janela);
        for (const QString& nome : salvo.keys()) {
            if (nome.startsWith("Num_Setores") || nome.startsWith("Dim_Setores") ||
                nome.startsWith("V_Vazao_TUB") || nome.startsWith("Grade_MAT_DIA")) {
                EXPECT_EQ(aberto.value(nome), salvo.value(nome)) << nome.toStdString();
            }
        }
        click(*janela, "CMDPROJETO");
    }
    dialogs.otherwise({});
    ASSERT_TRUE(dialogs.allSeen());
    ASSERT_TRUE(janela->windowTitle().contains(arquivo));

    const QStringList diferencas = differences(salvo, snapshotOf(*janela));
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join('\n').toStdString();
    EXPECT_EQ(must(readLines(memoria(caso))), memoriaSalva);

    // Saved again unchanged, it writes the same file.
    const QString outra = path(QString(caso.nome) + "_2" + extensao);
    dialogs.expectFile(outra);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(must(readLines(outra)), must(readLines(arquivo)));

    // The design is as saved: closing asks nothing.
    click(*janela, "cmdFechar");
    EXPECT_TRUE(dialogs.allSeen());
}

TEST_P(ReaberturaTest, AnOpeningOverAnotherCalculatedDesignShowsWhatAFreshOpeningShows)
{
    const Caso& caso = GetParam();
    ASSERT_TRUE(start());
    if (caso.idioma == Idioma::Espanhol)
        speak(Idioma::Espanhol);
    dialogs.expect("CodigoSenha", [](QWidget& dialog) { type(dialog, "Codigo", "8162"); });
    trigger(principal(), "mnuCodigo");
    ASSERT_TRUE(dialogs.allSeen());
    QWidget* janela = &abrirJanela(caso);
    projetar(*janela, caso);
    const QString arquivo = path(QString(caso.nome) + (gotejo(caso) ? ".gp5" : ".ip5"));
    dialogs.expectFile(arquivo);
    click(*janela, "cmdSalvar");
    click(*janela, "cmdFechar");
    ASSERT_TRUE(dialogs.allSeen());

    // Opened as the reopening test does, then opened again over another design just calculated, whose
    // window stands at the tab its run left in front; the design in the window is not kept.
    const auto abrir = [&](QWidget& j, bool sobreOutro) {
        if (sobreOutro)
            dialogs.expectMessage(caso.idioma == Idioma::Portugues ? "Deseja salvar" : "Desea salvar",
                                  QMessageBox::No);
        dialogs.expectFile(arquivo);
        dialogs.otherwise(confirmar);
        click(j, "cmdAbrir");
        if (gotejo(caso))
            click(j, "CMDPROJETO");
        dialogs.otherwise({});
        ASSERT_TRUE(dialogs.allSeen());
    };
    janela = &abrirJanela(caso);
    abrir(*janela, false);
    const Snapshot aberto = snapshotOf(*janela);
    const QStringList memoriaAberta = must(readLines(memoria(caso)));
    click(*janela, "cmdFechar");
    ASSERT_TRUE(dialogs.allSeen());

    // Another design of the window: the other emitter kind of the drip window, the other units.
    Caso outro = caso;
    if (gotejo(caso))
        outro.projeto =
            caso.projeto == Projeto::TuboGotejador ? Projeto::GotejadorExterno : Projeto::TuboGotejador;
    outro.pes = !caso.pes;
    janela = &abrirJanela(caso);
    projetar(*janela, outro);
    ASSERT_FALSE(cellsOf(*janela, "Grade_Selecao").isEmpty());
    abrir(*janela, true);
    const QStringList diferencas = differences(aberto, snapshotOf(*janela));
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join('\n').toStdString();
    EXPECT_EQ(must(readLines(memoria(caso))), memoriaAberta);
}

TEST_P(ReaberturaTest, AnOpeningStoppedAtAMissingEmitterKeepsWhatCameBeforeItAsANewDesign)
{
    const Caso& caso = GetParam();
    const bool pt = caso.idioma == Idioma::Portugues;
    ASSERT_TRUE(start());
    if (!pt)
        speak(Idioma::Espanhol);
    QWidget* janela = &abrirJanela(caso);
    projetar(*janela, caso);
    // What the file holds before its emitter.
    QStringList antes{"FrequenciaI",
                      "cmbUnidades",
                      "cmbUnidadeAltura",
                      "Temperatura",
                      "V_EstadoIR",
                      "V_MunicipioIR",
                      "C_Altitude",
                      "C_Temperatura",
                      "Cultura",
                      "PSR",
                      "FRC",
                      "Solo",
                      "Evapotranspiracao",
                      "cmdEvapo",
                      "VIB",
                      "DA",
                      "CC",
                      "PM"};
    antes +=
        {"V_Largura", "V_Comprimento", "V_Distancia_Bomba_Area", "V_Cota_Max", "V_Distancia_Bomba_Captacao",
         "V_Cota_Min"};
    if (gotejo(caso))
        antes += {"Esp_Plantas", "Esp_Ruas", "DiamSombra",     "Eficiencia",     "Opcao_V",
                  "Controle_D",  "Setor_2",  "TIPO_GOTEJADOR", "Espacamento_GOT"};
    else
        antes += {"SistemaIR",         "TipoIR",    "CaracteristicaIR",     "NLL",
                  "CmdUN_PSR",         "Diam_Copa", "DistanciaEntreLinhas", "Altura_Asper",
                  "Aspersor_HorasDias"};
    const Snapshot salvo = only(snapshotOf(*janela), antes);
    const QString modelo = textOf(*janela, caso.projeto == Projeto::GotejadorExterno ? "Gotejador"
                                           : caso.projeto == Projeto::Microaspersao  ? "MICROASPERSOR"
                                                                                     : "ASPERSOR");
    const QString arquivo =
        path(QString(caso.nome) + (gotejo(caso) ? (pt ? ".gp5" : ".ge5") : (pt ? ".ip5" : ".ie5")));
    dialogs.expectFile(arquivo);
    click(*janela, "cmdSalvar");
    click(*janela, "cmdFechar");
    ASSERT_TRUE(dialogs.allSeen());
    // A model that the catalogue no longer has.
    QStringList linhas = must(readLines(arquivo));
    ASSERT_EQ(linhas.count(modelo), 1) << modelo.toStdString();
    linhas.replace(linhas.indexOf(modelo), modelo + " (retirado)");
    must(writeLines(arquivo, linhas));

    janela = &abrirJanela(caso);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage(pt ? "não foi encontrado" : "no fue encontrado", QMessageBox::No);
    click(*janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    const QStringList diferencas = differences(salvo, only(snapshotOf(*janela), antes));
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join('\n').toStdString();
    // A new design, which no file holds: closing asks to save it under a new design's name.
    const QString novo = pt ? "Arquivo_Novo" : "Archivo_Nuevo";
    EXPECT_TRUE(janela->windowTitle().contains(novo)) << janela->windowTitle().toStdString();
    dialogs.expectMessage(
        (pt ? "Deseja salvar o cálculo corrente (" : "Desea salvar el cálculo corriente (") + novo,
        QMessageBox::No);
    click(*janela, "cmdFechar");
    EXPECT_TRUE(dialogs.allSeen());
}

INSTANTIATE_TEST_SUITE_P(Projetos, ReaberturaTest, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace zirn::test

namespace zirn::test {

namespace {

enum class Arranjo { Calculada, Direta, Poco };

/// The flow and height units of a round, and the figures typed: each field's figure in the round's units,
/// decimals that have no exact binary form, and in some the fifteen digits a field takes.
struct Rodada {
    Arranjo arranjo;
    const char* vazao;
    const char* altura;
    bool fahrenheit;
    std::vector<std::pair<const char*, const char*>> figuras;
};

void PrintTo(const Rodada& r, std::ostream* os)
{
    *os << static_cast<int>(r.arranjo) << ' ' << r.vazao << ' ' << r.altura;
}

// About 20 m³/h lifted about 22 m, and 8 m³/h from a well lifted about 45 m, so that every round finds
// pumps for its report.
const Rodada rodadas[]{
    {Arranjo::Calculada,
     "metros³/hora",
     "metros",
     false,
     {{"V_ARAM", "350,3"},
      {"V_MTADA", "27,3"},
      {"Vazao", "20,1234567891"},
      {"AlturaS", "2,1"},
      {"CompCanalizacao_S", "6,3"},
      {"AlturaRecalque1", "20,7"},
      {"CompCanalizacao_R1", "150,1234567891"},
      {"Pressao_Requerida", "0,7"}}},
    {Arranjo::Calculada,
     "litros/hora",
     "pés",
     true,
     {{"V_ARAM", "15678,9"},
      {"V_MTADA", "80,3"},
      {"Vazao", "20000,3"},
      {"AlturaS", "6,9"},
      {"CompCanalizacao_S", "20,7"},
      {"AlturaRecalque1", "66,7"},
      {"CompCanalizacao_R1", "166,3"},
      {"Pressao_Requerida", "2,3"}}},
    {Arranjo::Calculada,
     "litros/minuto",
     "PSI",
     false,
     {{"V_ARAM", "497,3"},
      {"V_MTADA", "27,3"},
      {"Vazao", "333,3"},
      {"AlturaS", "2,9"},
      {"CompCanalizacao_S", "8,9"},
      {"AlturaRecalque1", "28,7"},
      {"CompCanalizacao_R1", "72,1"},
      {"Pressao_Requerida", "1,1"}}},
    {Arranjo::Direta,
     "litros/segundo",
     "metros",
     false,
     {{"Vazao", "5,7"}, {"A_M_S", "2,3"}, {"A_M_T", "30,1234567891"}}},
    {Arranjo::Direta,
     "metros³/segundo",
     "pés",
     false,
     {{"Vazao", "0,0057"}, {"A_M_S", "7,7"}, {"A_M_T", "98,7"}}},
    {Arranjo::Direta,
     "galões/minuto",
     "PSI",
     false,
     {{"Vazao", "88,3"}, {"A_M_S", "3,3"}, {"A_M_T", "43,7"}}},
    {Arranjo::Poco,
     "galões/minuto",
     "metros",
     false,
     {{"V_MTADA", "27,3"},
      {"Vazao_Poco", "42,9"},
      {"Vazao", "37,7"},
      {"AlturaRecalque1", "45,3"},
      {"CompCanalizacao_R1", "50,3"},
      {"CompCanalizacao_R2", "12,3"},
      {"Pressao_Requerida", "0,7"},
      {"V_PP", "60,3"},
      {"V_PB", "50,1"},
      {"V_NE", "20,3"},
      {"V_ND", "30,7"},
      {"V_DIP", "152,7"}}},
    {Arranjo::Poco,
     "litros/hora",
     "pés",
     true,
     {{"V_MTADA", "80,3"},
      {"Vazao_Poco", "9000,7"},
      {"Vazao", "8000,3"},
      {"AlturaRecalque1", "148,7"},
      {"CompCanalizacao_R1", "165,1"},
      {"CompCanalizacao_R2", "40,3"},
      {"Pressao_Requerida", "2,3"},
      {"V_PP", "197,9"},
      {"V_PB", "164,3"},
      {"V_NE", "66,7"},
      {"V_ND", "98,7"},
      {"V_DIP", "152,1234567891"}}},
    {Arranjo::Poco,
     "metros³/hora",
     "PSI",
     false,
     {{"V_MTADA", "27,3"},
      {"Vazao_Poco", "9,7"},
      {"Vazao", "8,3"},
      {"AlturaRecalque1", "64,3"},
      {"CompCanalizacao_R1", "71,7"},
      {"CompCanalizacao_R2", "17,3"},
      {"Pressao_Requerida", "1,1"},
      {"V_PP", "85,7"},
      {"V_PB", "71,3"},
      {"V_NE", "28,9"},
      {"V_ND", "43,7"},
      {"V_DIP", "152,7"}}},
};

struct FiguraReabertaTest : RunningProgram, ::testing::WithParamInterface<Rodada> {};

} // namespace

/// Every number field of the selection, in every unit: a figure typed, saved, and opened after a restart
/// shows the text it was typed with, and the report prints it so.
TEST_P(FiguraReabertaTest, ASelectionsFigureReopensAsItWasTyped)
{
    const Rodada& r = GetParam();
    ASSERT_TRUE(start());
    QWidget* janela = &openDesign("SSCommand1", "SelecaoSR");
    QStringList vistos;
    dialogs.otherwise([&vistos](QWidget& d) {
        vistos << d.objectName() +
                      (qobject_cast<QMessageBox*>(&d) ? qobject_cast<QMessageBox*>(&d)->text() : QString());
    }); // the notices of the choices, as they come
    choose(*janela, "cmbUnidades", r.vazao);
    choose(*janela, "cmbUnidadeAltura", r.altura);
    if (r.fahrenheit)
        choose(*janela, "Temperatura", "°Farenhait");
    if (r.arranjo == Arranjo::Direta)
        choose(*janela, "Selecao", "Direta");
    if (r.arranjo == Arranjo::Poco)
        choose(*janela, "Sistema", "Motobomba Submersa");
    if (r.arranjo == Arranjo::Calculada) {
        choose(*janela, "V_Estado", entriesOf(*janela, "V_Estado").value(1));
        choose(*janela, "V_Municipio", entriesOf(*janela, "V_Municipio").value(1));
    }
    for (const auto& [campo, figura] : r.figuras) {
        turnTabsTo(*janela, campo);
        type(*janela, campo, figura);
        ASSERT_EQ(textOf(*janela, campo), figura) << campo << ": a figure the field takes as it is";
    }
    turnTab(*janela, "SSTab1", 3);
    if (r.arranjo == Arranjo::Direta)
        click(*janela, "cmdSelecionar");
    ASSERT_FALSE(cellsOf(*janela, "Grade_Selecao").isEmpty()) << vistos.join('\n').toStdString();
    const QString arquivo = path("figuras.sp5");
    dialogs.expectFile(arquivo);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());

    ASSERT_TRUE(start());
    janela = &openDesign("SSCommand1", "SelecaoSR");
    dialogs.expectFile(arquivo);
    click(*janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    for (const auto& [campo, figura] : r.figuras)
        EXPECT_EQ(textOf(*janela, campo), figura) << campo;
    turnTab(*janela, "SSTab1", 3);
    ASSERT_FALSE(cellsOf(*janela, "Grade_Selecao").isEmpty());
    doubleClickCell(*janela, "Grade_Selecao", 0, 1);
    const QString texto = printPdf("Print_Selecao", "figuras", [&] { click(*janela, "cmdRelatorio"); });
    for (const auto& [campo, figura] : r.figuras) {
        if (QString(campo) != "A_M_T") { // the report's total head is the one the selection took
            EXPECT_TRUE(printsFigure(texto, figura)) << campo << " " << figura;
        }
    }
    dialogs.otherwise({});
}

INSTANTIATE_TEST_SUITE_P(Unidades, FiguraReabertaTest, ::testing::ValuesIn(rodadas));

} // namespace zirn::test
