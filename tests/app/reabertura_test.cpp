#include "app/projetos.h"
#include "app/running_program.h"
#include "base/line_file.h"
#include "base/numbers.h"
#include "support/snapshot.h"

#include <QPushButton>

// A design saved and opened again is the design that was saved: every figure the windows show and the
// calculation memory of the service mode come back as they were.

namespace zirn::test {

namespace {

enum class Projeto { Aspersao, Microaspersao, TuboGotejador, GotejadorExterno };

/// A figure typed into a field; the text that the field shows for it once reopened, when the field's rule
/// writes it otherwise; and the report's, when the report prints it in a form of its own.
struct Figura {
    const char* campo;
    const char* digitada;
    const char* reaberta = nullptr;
    const char* impressa = nullptr;
};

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
    // Units chosen before anything is typed, when not those above.
    const char* vazao = nullptr;
    bool fahrenheit = false;
    const char* unidadePsr = nullptr;
    const char* unidadePressao = nullptr;
    /// Figures typed in place of the design's own, and into fields it leaves as they are.
    std::vector<Figura> figuras = {};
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
        // The case's figure for a field, else the design's own; the rest are typed before the emitter.
        QStringList digitados;
        const auto digitar = [&](const char* campo, const QString& propria) {
            QString figura = propria;
            for (const Figura& f : caso.figuras)
                if (QString(f.campo) == campo)
                    figura = f.digitada;
            digitados << campo;
            turnTabsTo(janela, campo);
            type(janela, campo, figura);
        };
        // Every question taken as it proposes, but for the sectors: the last count offered, which the list
        // does not preselect.
        dialogs.otherwise([this](QWidget& d) {
            vistos << d.objectName() + (qobject_cast<QMessageBox*>(&d)
                                            ? qobject_cast<QMessageBox*>(&d)->text()
                                            : QString());
            if (d.objectName() == "SelecaoSetores")
                choose(d, "NumSetores", entriesOf(d, "NumSetores").last());
            confirm(d);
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
        if (caso.vazao)
            choose(janela, "cmbUnidades", caso.vazao);
        if (caso.pes) {
            choose(janela, "cmbUnidades", pt ? "galões/minuto" : "galones/minuto");
            choose(janela, "cmbUnidadeAltura", pt ? "pés" : "pies");
        }
        if (caso.fahrenheit) {
            turnTabsTo(janela, "Temperatura");
            choose(janela, "Temperatura", "°Farenhait");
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
            digitar("C_Altitude", "350,25");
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
            digitar("DiamSombra", medida(4));
            if (caso.variantes) {
                digitar("Esp_Ruas", medida(7.333));
                outra("Eficiencia");
            }
        } else {
            turnTabsTo(janela, "Montagem_ESP");
            click(janela, "Montagem_ESP");
            digitar("NLL", caso.tipo ? "1" : "2");
            turnTabsTo(janela, "Cultura");
            choose(janela, "Cultura", pt ? "Milho" : "Maíz");
            if (caso.projeto == Projeto::Microaspersao) {
                digitar("Diam_Copa", medida(3));
                digitar("DistanciaEntreLinhas", medida(4));
            }
        }
        if (caso.variantes && !gotejo(caso)) {
            // The root depth in another unit, which the sprinkler file keeps; a drip file has no line for
            // it, and its crop shows the depth in centimetres again.
            turnTabsTo(janela, "CmdUN_PSR");
            outra("CmdUN_PSR");
        }
        if (caso.unidadePsr) {
            turnTabsTo(janela, "CmdUN_PSR");
            choose(janela, "CmdUN_PSR", caso.unidadePsr);
        }
        turnTabsTo(janela, "Solo");
        choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
        if (caso.variantes)
            digitar("Evapotranspiracao", "5,25");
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
            digitar(campo, medida(metros));
        digitar("Aspersor_HorasDias", caso.variantes ? "18,5" : "20");
        if (caso.unidadePressao) {
            // The available pressure belongs to the delivery side.
            turnTabsTo(janela, "Tab_SUC_REC");
            turnTab(janela, "Tab_SUC_REC", 1);
            choose(janela, "UnidadePressao", caso.unidadePressao);
            digitar("Pressao_DISP", textOf(janela, "Pressao_DISP"));
            turnTab(janela, "Tab_SUC_REC", 0);
        }
        for (const Figura& f : caso.figuras)
            if (!digitados.contains(f.campo) && QString(f.campo) != "Espacamento_GOT" &&
                QString(f.campo) != "Intervalo")
                digitar(f.campo, f.digitada);
        switch (caso.projeto) {
        case Projeto::Aspersao:
        case Projeto::Microaspersao: {
            const QString lista = caso.projeto == Projeto::Microaspersao ? "MICROASPERSOR" : "ASPERSOR";
            turnTabsTo(janela, lista);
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
            turnTabsTo(janela, "ASPERSOR");
            choose(janela, "ASPERSOR", "Linha 16/2");
            doubleClickCell(janela, "GradeAspersor", 2);
            break;
        case Projeto::GotejadorExterno:
            turnTabsTo(janela, "TIPO_GOTEJADOR");
            choose(janela, "TIPO_GOTEJADOR", "Externo");
            // Spacings that the field shows to two decimals: 0,33 m, and 0,5 m as 1,64 feet.
            digitar("Espacamento_GOT", caso.pes ? medida(0.5) : "0,333");
            choose(janela, "Gotejador", "Botão 2");
            doubleClickCell(janela, "GradeAspersor", 3);
            break;
        }
        if (gotejo(caso)) {
            digitar("Intervalo", "1");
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
    // Nothing of the saved design is corrected or missing: no message box, and no question of its emitter.
    QStringList mensagens;
    dialogs.otherwise([&mensagens](QWidget& d) {
        if (auto* caixa = qobject_cast<QMessageBox*>(&d))
            mensagens << caixa->text();
        confirm(d);
    });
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
    EXPECT_EQ(mensagens, QStringList());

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
        dialogs.otherwise(confirm);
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

/// A file of the other language, opened by typing its name, is the design it holds: closing it asks nothing,
/// and a save writes it again in the window's language, line for line, which reopens in the first language
/// to the file first saved.
TEST_P(ReaberturaTest, AFileOfTheOtherLanguageOpensAsTheDesignItHolds)
{
    const Caso& caso = GetParam();
    const bool pt = caso.idioma == Idioma::Portugues;
    const auto falar = [this](bool portugues) {
        ASSERT_TRUE(start());
        if (!portugues)
            speak(Idioma::Espanhol);
    };
    const auto abrir = [&](const QString& arquivo) {
        QWidget& janela = abrirJanela(caso);
        dialogs.expectFile(arquivo);
        dialogs.otherwise(confirm);
        click(janela, "cmdAbrir");
        dialogs.otherwise({});
        EXPECT_TRUE(dialogs.allSeen());
        return &janela;
    };
    const auto fecharSemPergunta = [this](QWidget& janela) {
        QStringList perguntas;
        dialogs.otherwise([&perguntas](QWidget& d) {
            if (auto* caixa = qobject_cast<QMessageBox*>(&d))
                perguntas << caixa->text();
            confirm(d);
        });
        click(janela, "cmdFechar");
        dialogs.otherwise({});
        EXPECT_EQ(perguntas, QStringList());
    };
    const QString nome =
        QString(caso.nome) + (gotejo(caso) ? (pt ? ".gp5" : ".ge5") : (pt ? ".ip5" : ".ie5"));
    falar(pt);
    QWidget* janela = &abrirJanela(caso);
    projetar(*janela, caso);
    const QString arquivo = path(nome);
    dialogs.expectFile(arquivo);
    click(*janela, "cmdSalvar");
    click(*janela, "cmdFechar");
    ASSERT_TRUE(dialogs.allSeen());
    const QStringList salvas = must(readLines(arquivo));

    falar(!pt);
    fecharSemPergunta(*abrir(arquivo));
    janela = abrir(arquivo);
    const QString traduzido = path("traduzido_" + nome);
    dialogs.expectFile(traduzido);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    const QStringList traduzidas = must(readLines(traduzido));
    EXPECT_EQ(traduzidas.size(), salvas.size());
    EXPECT_NE(traduzidas, salvas);

    falar(pt);
    janela = abrir(traduzido);
    const QString devolvido = path("devolvido_" + nome);
    dialogs.expectFile(devolvido);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(must(readLines(devolvido)), salvas);
    fecharSemPergunta(*janela);
}

INSTANTIATE_TEST_SUITE_P(Projetos, ReaberturaTest, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

namespace {

// Every number field of both design windows, in every unit they offer, typed with decimals that have no
// exact binary form or with the five decimals a field takes, inside the ranges of the crop (corn, avocado)
// and of the soil (sandy) and close enough to the design's own figures to leave it its pumps. The total
// area is no figure of the files: typed, it makes the field a square of sides to two decimals, and it comes
// back as their product, which the reports print to two decimals with thousands marked.
const Caso figurasProjeto[]{
    {.nome = "aspersao_pt_m3h_metros_celsius_cm_mca",
     .projeto = Projeto::Aspersao,
     .idioma = Idioma::Portugues,
     .pes = false,
     .vazao = "metros³/hora",
     .unidadePsr = "cm",
     .unidadePressao = "m c.a.",
     .figuras = {{"C_Altitude", "350,3"},
                 {"C_Temperatura", "27,3"},
                 {"NLL", "2"},
                 {"PSR", "123,7"},
                 {"FRC", "1,13"},
                 {"Evapotranspiracao", "5,7"},
                 {"VIB", "12,3"},
                 {"DA", "1,63"},
                 {"CC", "9"},
                 {"PM", "4"},
                 {"V_Largura", "60,3"},
                 {"V_Comprimento", "100,7"},
                 {"V_Distancia_Bomba_Area", "50,12345"},
                 {"V_Cota_Max", "5,3"},
                 {"V_Distancia_Bomba_Captacao", "10,7"},
                 {"V_Cota_Min", "2,3"},
                 {"Aspersor_HorasDias", "20,3"},
                 {"Altura_Asper", "0,7"},
                 {"Pressao_DISP", "0,7"}}},
    {.nome = "aspersao_es_galmin_pies_fahrenheit_pies_psi",
     .projeto = Projeto::Aspersao,
     .idioma = Idioma::Espanhol,
     .pes = true,
     .fahrenheit = true,
     .unidadePsr = "pies",
     .unidadePressao = "lb/pulg²(PSI)",
     .figuras = {{"C_Altitude", "1150,7"},
                 {"C_Temperatura", "80,3"},
                 {"PSR", "4,1234"},
                 {"FRC", "1,07"},
                 {"Evapotranspiracao", "4,7"},
                 {"VIB", "8,9"},
                 {"DA", "1,7"},
                 {"CC", "11"},
                 {"PM", "3"},
                 {"V_Largura", "196,9", "254,13"},
                 {"V_Comprimento", "328,3", "254,13"},
                 {"V_AreaTotal", "64583,3", "64582,0569", "64.582,06"},
                 {"V_Distancia_Bomba_Area", "164,12345"},
                 {"V_Cota_Max", "16,7"},
                 {"V_Distancia_Bomba_Captacao", "32,9"},
                 {"V_Cota_Min", "6,7"},
                 {"Aspersor_HorasDias", "23,12345"},
                 {"Altura_Asper", "2,3"},
                 {"Pressao_DISP", "1,3"}}},
    {.nome = "canhao_pt_lh_metros_fahrenheit_mm_kgf",
     .projeto = Projeto::Aspersao,
     .idioma = Idioma::Portugues,
     .pes = false,
     .tipo = "Canhão",
     .vazao = "litros/hora",
     .fahrenheit = true,
     .unidadePsr = "mm",
     .unidadePressao = "kgf/cm²",
     .figuras = {{"C_Altitude", "497,3"},
                 {"C_Temperatura", "75,7"},
                 {"NLL", "1"},
                 {"PSR", "1345,7"},
                 {"FRC", "1,19"},
                 {"Evapotranspiracao", "6,3"},
                 {"VIB", "20,1"},
                 {"DA", "1,57"},
                 {"CC", "7"},
                 {"PM", "5"},
                 {"V_Largura", "120,3"},
                 {"V_Comprimento", "200,7"},
                 {"V_Distancia_Bomba_Area", "50,3"},
                 {"V_Cota_Max", "7,7"},
                 {"V_Distancia_Bomba_Captacao", "9,9"},
                 {"V_Cota_Min", "1,1"},
                 {"Aspersor_HorasDias", "18,7"},
                 {"Altura_Asper", "1,3"},
                 {"Pressao_DISP", "0,07"}}},
    {.nome = "micro_es_lh_metros_celsius_pulg_bar",
     .projeto = Projeto::Microaspersao,
     .idioma = Idioma::Espanhol,
     .pes = false,
     .vazao = "litros/hora",
     .unidadePsr = "pulg",
     .unidadePressao = "bar",
     .figuras = {{"C_Altitude", "123,12345"},
                 {"C_Temperatura", "26,7"},
                 {"NLL", "2"},
                 {"Diam_Copa", "3,3"},
                 {"DistanciaEntreLinhas", "4,7"},
                 {"PSR", "45,7"},
                 {"FRC", "1,11"},
                 {"Evapotranspiracao", "3,3"},
                 {"VIB", "5,3"},
                 {"DA", "1,61"},
                 {"CC", "10"},
                 {"PM", "6"},
                 {"V_Largura", "60,7"},
                 {"V_Comprimento", "100,3"},
                 {"V_Distancia_Bomba_Area", "49,7"},
                 {"V_Cota_Max", "4,7"},
                 {"V_Distancia_Bomba_Captacao", "10,3"},
                 {"V_Cota_Min", "1,7"},
                 {"Aspersor_HorasDias", "21,7"},
                 {"Altura_Asper", "0,3"},
                 {"Pressao_DISP", "0,3"}}},
    {.nome = "micro_pt_galmin_pes_fahrenheit_cm_pes",
     .projeto = Projeto::Microaspersao,
     .idioma = Idioma::Portugues,
     .pes = true,
     .fahrenheit = true,
     .unidadePsr = "cm",
     .unidadePressao = "pés",
     .figuras = {{"C_Altitude", "1234,7"},
                 {"C_Temperatura", "79,9"},
                 {"Diam_Copa", "9,9"},
                 {"DistanciaEntreLinhas", "13,3"},
                 {"PSR", "133,3"},
                 {"FRC", "1,09"},
                 {"Evapotranspiracao", "4,3"},
                 {"VIB", "2,7"},
                 {"DA", "1,77"},
                 {"CC", "6"},
                 {"PM", "2"},
                 {"V_Largura", "197,3"},
                 {"V_Comprimento", "328,7"},
                 {"V_Distancia_Bomba_Area", "164,3"},
                 {"V_Cota_Max", "16,3"},
                 {"V_Distancia_Bomba_Captacao", "33,3"},
                 {"V_Cota_Min", "6,3"},
                 {"Aspersor_HorasDias", "19,3"},
                 {"Altura_Asper", "1,7"},
                 {"Pressao_DISP", "2,3"}}},
    {.nome = "tubo_pt_lh_metros_celsius_cm",
     .projeto = Projeto::TuboGotejador,
     .idioma = Idioma::Portugues,
     .pes = false,
     .vazao = "litros/hora",
     .unidadePsr = "cm",
     .figuras = {{"C_Altitude", "350,3"},
                 {"C_Temperatura", "27,3"},
                 {"PSR", "77,3"},
                 {"FRC", "0,93"},
                 {"Esp_Plantas", "7,3"},
                 {"Esp_Ruas", "8,3"},
                 {"DiamSombra", "4,3"},
                 {"Evapotranspiracao", "5,3"},
                 {"VIB", "12,7"},
                 {"DA", "1,59"},
                 {"CC", "8"},
                 {"PM", "3"},
                 {"V_Largura", "100,3", "141,42"},
                 {"V_Comprimento", "200,7", "141,42"},
                 {"V_AreaTotal", "20000,3", "19999,6164", "19.999,62"},
                 {"V_Distancia_Bomba_Area", "50,12345"},
                 {"V_Cota_Max", "5,3"},
                 {"V_Distancia_Bomba_Captacao", "10,7"},
                 {"V_Cota_Min", "2,3"},
                 {"Intervalo", "1"},
                 {"Aspersor_HorasDias", "20,3"}}},
    // The drip file keeps the root depth in centimetres, which its crop shows again.
    {.nome = "tubo_es_galmin_pies_fahrenheit_mm",
     .projeto = Projeto::TuboGotejador,
     .idioma = Idioma::Espanhol,
     .pes = true,
     .fahrenheit = true,
     .unidadePsr = "mm",
     .figuras = {{"C_Altitude", "1234,7"},
                 {"C_Temperatura", "80,3"},
                 {"PSR", "876,7", "87,67"},
                 {"FRC", "0,87"},
                 {"Esp_Plantas", "22,9"},
                 {"Esp_Ruas", "26,3"},
                 {"DiamSombra", "13,3"},
                 {"Evapotranspiracao", "4,7"},
                 {"VIB", "22,3"},
                 {"DA", "1,79"},
                 {"CC", "12"},
                 {"PM", "6"},
                 {"V_Largura", "328,3"},
                 {"V_Comprimento", "656,7"},
                 {"V_Distancia_Bomba_Area", "164,3"},
                 {"V_Cota_Max", "16,7"},
                 {"V_Distancia_Bomba_Captacao", "32,9"},
                 {"V_Cota_Min", "6,7"},
                 {"Aspersor_HorasDias", "23,12345"}}},
    // The dripper spacing shows two decimals (0,33 for 0,333), and keeps the figure typed.
    {.nome = "externo_pt_m3h_metros_fahrenheit_pol",
     .projeto = Projeto::GotejadorExterno,
     .idioma = Idioma::Portugues,
     .pes = false,
     .vazao = "metros³/hora",
     .fahrenheit = true,
     .unidadePsr = "pol",
     .figuras = {{"C_Altitude", "123,12345"},
                 {"C_Temperatura", "76,3"},
                 {"PSR", "33,3", "84,582"},
                 {"FRC", "0,89"},
                 {"Esp_Plantas", "6,7"},
                 {"Esp_Ruas", "7,7"},
                 {"DiamSombra", "3,7"},
                 {"Evapotranspiracao", "6,7"},
                 {"VIB", "3,3"},
                 {"DA", "1,67"},
                 {"CC", "9"},
                 {"PM", "4"},
                 {"V_Largura", "99,7"},
                 {"V_Comprimento", "199,3"},
                 {"V_Distancia_Bomba_Area", "50,7"},
                 {"V_Cota_Max", "4,7"},
                 {"V_Distancia_Bomba_Captacao", "9,3"},
                 {"V_Cota_Min", "1,3"},
                 {"Espacamento_GOT", "0,333", "0,33"},
                 {"Intervalo", "2"},
                 {"Aspersor_HorasDias", "19,7"}}},
    {.nome = "externo_es_galmin_pies_celsius_cm",
     .projeto = Projeto::GotejadorExterno,
     .idioma = Idioma::Espanhol,
     .pes = true,
     .unidadePsr = "cm",
     .figuras = {{"C_Altitude", "1150,7"},
                 {"C_Temperatura", "26,3"},
                 {"PSR", "63,7"},
                 {"FRC", "0,91"},
                 {"Esp_Plantas", "23,3"},
                 {"Esp_Ruas", "26,7"},
                 {"DiamSombra", "12,7"},
                 {"Evapotranspiracao", "3,7"},
                 {"VIB", "17,3"},
                 {"DA", "1,55"},
                 {"CC", "10"},
                 {"PM", "5"},
                 {"V_Largura", "328,7"},
                 {"V_Comprimento", "656,3"},
                 {"V_Distancia_Bomba_Area", "163,7"},
                 {"V_Cota_Max", "16,3"},
                 {"V_Distancia_Bomba_Captacao", "33,7"},
                 {"V_Cota_Min", "6,3"},
                 {"Espacamento_GOT", "1,65"},
                 {"Intervalo", "1"},
                 {"Aspersor_HorasDias", "20,12345"}}},
    // Zeros typed after the last decimal of a field that shows them are written and shown again.
    {.nome = "zeros_aspersao_pt_metros",
     .projeto = Projeto::Aspersao,
     .idioma = Idioma::Portugues,
     .pes = false,
     .unidadePressao = "m c.a.",
     .figuras = {{"C_Altitude", "850,50"},
                 {"C_Temperatura", "30,50"},
                 {"Evapotranspiracao", "5,70"},
                 {"Aspersor_HorasDias", "20,50"},
                 {"Pressao_DISP", "0,70"}}},
    // A zero typed or left empty in a field that shows a decimal at least shows it again.
    {.nome = "zero_mascara_aspersao_pt",
     .projeto = Projeto::Aspersao,
     .idioma = Idioma::Portugues,
     .pes = false,
     .unidadePressao = "m c.a.",
     .figuras = {{"C_Altitude", "0,0"}, {"C_Temperatura", "30,0"}, {"Pressao_DISP", "", "0,0"}}},
    {.nome = "zeros_externo_es_pies",
     .projeto = Projeto::GotejadorExterno,
     .idioma = Idioma::Espanhol,
     .pes = true,
     .figuras = {{"C_Altitude", "850,50"},
                 {"C_Temperatura", "30,50"},
                 {"Evapotranspiracao", "4,70"},
                 {"Aspersor_HorasDias", "20,50"}}},
};

// The most digits the fields take, nine whole and five decimals, up to each one's limit: designs that no pump
// serves, which reopen without a report.
const Caso figurasLongas[]{
    {.nome = "aspersao_es_galmin_pies_pies_psi",
     .projeto = Projeto::Aspersao,
     .idioma = Idioma::Espanhol,
     .pes = true,
     .unidadePsr = "pies",
     .unidadePressao = "lb/pulg²(PSI)",
     .figuras = {{"C_Altitude", "19684,12345"},
                 {"C_Temperatura", "99,12345"},
                 {"PSR", "5,12345"},
                 {"FRC", "1,19999"},
                 {"Evapotranspiracao", "9,99999"},
                 {"VIB", "22,49999"},
                 {"DA", "1,79999"},
                 {"V_Largura", "1234,12345"},
                 {"V_Comprimento", "123456789,12345"},
                 {"V_Distancia_Bomba_Area", "98765432,12345"},
                 {"V_Cota_Max", "656,12345"},
                 {"V_Distancia_Bomba_Captacao", "45678,9"},
                 {"V_Cota_Min", "26,12345"},
                 {"Aspersor_HorasDias", "23,99999"},
                 {"Altura_Asper", "98765,43"},
                 {"Pressao_DISP", "99999,999"}}},
    {.nome = "micro_pt_galmin_pes_fahrenheit_pol_bar",
     .projeto = Projeto::Microaspersao,
     .idioma = Idioma::Portugues,
     .pes = true,
     .fahrenheit = true,
     .unidadePsr = "pol",
     .unidadePressao = "bar",
     .figuras = {{"C_Altitude", "12345,6789"},
                 {"C_Temperatura", "212,12345"},
                 {"PSR", "66,9"},
                 {"Diam_Copa", "45678,9"},
                 {"DistanciaEntreLinhas", "8000,3"},
                 {"V_Largura", "99999,9"},
                 {"V_Comprimento", "3500000,1"},
                 {"V_Distancia_Bomba_Area", "120000,7"},
                 {"Altura_Asper", "0,12345"},
                 {"Pressao_DISP", "12345,678"}}},
    {.nome = "externo_pt_galmin_pes_fahrenheit_pes",
     .projeto = Projeto::GotejadorExterno,
     .idioma = Idioma::Portugues,
     .pes = true,
     .fahrenheit = true,
     .unidadePsr = "pés",
     .figuras = {{"C_Altitude", "19684,12345"},
                 {"C_Temperatura", "212,12345"},
                 {"Esp_Plantas", "45678,9"},
                 {"Esp_Ruas", "8000,3"},
                 {"DiamSombra", "99999,9"},
                 {"V_Largura", "1234,12345"},
                 {"V_Comprimento", "123456789,12345"},
                 {"V_Distancia_Bomba_Area", "98765432,12345"},
                 {"V_Cota_Max", "656,12345"},
                 {"V_Distancia_Bomba_Captacao", "45678,9"},
                 {"V_Cota_Min", "26,12345"},
                 {"Espacamento_GOT", "3,28"},
                 {"Intervalo", "7"},
                 {"Aspersor_HorasDias", "23,99999"}}},
    {.nome = "tubo_es_m3h_metros",
     .projeto = Projeto::TuboGotejador,
     .idioma = Idioma::Espanhol,
     .pes = false,
     .vazao = "metros³/hora",
     .figuras = {{"C_Altitude", "5999,12345"},
                 {"C_Temperatura", "99,12345"},
                 {"Esp_Plantas", "45678,9"},
                 {"Esp_Ruas", "8000,3"},
                 {"DiamSombra", "99999,9"},
                 {"V_Largura", "1234,12345"},
                 {"V_Comprimento", "123456789,12345"},
                 {"V_Distancia_Bomba_Area", "98765432,12345"},
                 {"V_Cota_Max", "199,12345"},
                 {"V_Distancia_Bomba_Captacao", "45678,9"},
                 {"V_Cota_Min", "7,12345"},
                 {"Aspersor_HorasDias", "0,00001"}}},
};

struct FiguraProjetoTest : ReaberturaTest {
    /// Saves the design of `janela`, starts the program again on the same working folder and opens the file
    /// in a new window of the design, every question answered as it proposes; that window.
    QWidget& salvarEReabrir(QWidget& janela, const Caso& caso)
    {
        const bool pt = caso.idioma == Idioma::Portugues;
        const QString arquivo =
            path(QString("figuras") + (gotejo(caso) ? (pt ? ".gp5" : ".ge5") : (pt ? ".ip5" : ".ie5")));
        dialogs.expectFile(arquivo);
        dialogs.otherwise(confirm);
        click(janela, "cmdSalvar");
        if (!dialogs.allSeen())
            throw std::runtime_error("the design was not saved");
        dialogs.otherwise({});
        if (!start())
            throw std::runtime_error("the program did not start again");
        if (!pt)
            speak(Idioma::Espanhol);
        QWidget& aberta = abrirJanela(caso);
        dialogs.expectFile(arquivo);
        dialogs.otherwise(confirm);
        click(aberta, "cmdAbrir");
        if (gotejo(caso))
            click(aberta, "CMDPROJETO");
        dialogs.otherwise({});
        if (!dialogs.allSeen())
            throw std::runtime_error("the design was not opened");
        return aberta;
    }
};
struct FiguraLongaTest : FiguraProjetoTest {};

} // namespace

/// Every number field of both design windows, in every unit: a figure typed, saved, and opened after a
/// restart shows the text it was typed with, and the report prints it so.
TEST_P(FiguraProjetoTest, ADesignsFigureReopensAsItWasTyped)
{
    const Caso& caso = GetParam();
    ASSERT_TRUE(start());
    if (caso.idioma == Idioma::Espanhol)
        speak(Idioma::Espanhol);
    QWidget* janela = &abrirJanela(caso);
    projetar(*janela, caso);
    ASSERT_FALSE(cellsOf(*janela, "Grade_Selecao").isEmpty()) << vistos.join('\n').toStdString();
    janela = &salvarEReabrir(*janela, caso);
    for (const Figura& f : caso.figuras)
        EXPECT_EQ(textOf(*janela, f.campo), f.reaberta ? f.reaberta : f.digitada) << f.campo;

    ASSERT_FALSE(cellsOf(*janela, "Grade_Selecao").isEmpty());
    const QString texto = printPdf(gotejo(caso) ? "Print_Gotejo" : "Print_Irrigacao", caso.nome,
                                   [&] { click(*janela, "cmdRelatorio"); });
    // The reports print no count of laterals, canopy, distance between rows, available pressure or dripper
    // spacing.
    const QStringList naoImpressos{"NLL", "Diam_Copa", "DistanciaEntreLinhas", "Pressao_DISP",
                                   "Espacamento_GOT"};
    for (const Figura& f : caso.figuras) {
        if (naoImpressos.contains(f.campo))
            continue;
        const QString impressa =
            f.impressa ? f.impressa : removerZerosDecimais(f.reaberta ? f.reaberta : f.digitada);
        EXPECT_TRUE(printsFigure(texto, impressa)) << f.campo << " " << impressa.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Unidades, FiguraProjetoTest, ::testing::ValuesIn(figurasProjeto),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_P(FiguraLongaTest, ADesignsLongestFigureReopensAsItWasTyped)
{
    const Caso& caso = GetParam();
    ASSERT_TRUE(start());
    if (caso.idioma == Idioma::Espanhol)
        speak(Idioma::Espanhol);
    QWidget* janela = &abrirJanela(caso);
    projetar(*janela, caso);
    janela = &salvarEReabrir(*janela, caso);
    for (const Figura& f : caso.figuras)
        EXPECT_EQ(textOf(*janela, f.campo), f.reaberta ? f.reaberta : f.digitada) << f.campo;
}

INSTANTIATE_TEST_SUITE_P(Unidades, FiguraLongaTest, ::testing::ValuesIn(figurasLongas),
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
      {"V_MTADA", "27,35"},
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
      {"CompCanalizacao_S", "33,3"},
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
      {"CompCanalizacao_S", "14,3"},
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

namespace zirn::test {

namespace {

/// A selection as typing leaves it: a system and units chosen, then a few fields typed in their order, and
/// every other field as a new selection has it.
struct Percurso {
    const char* nome;
    Idioma idioma;
    Arranjo arranjo;
    const char* altura; ///< the unit of heights, when not metres
    const char* agua;   ///< the liquid, when not clean water
    std::vector<std::pair<const char*, const char*>> figuras;
};

void PrintTo(const Percurso& p, std::ostream* os)
{
    *os << p.nome;
}

const Percurso percursos[]{
    // The well's flow, its bore and its depth never typed.
    {"poco_so_a_vazao", Idioma::Portugues, Arranjo::Poco, nullptr, nullptr, {{"Vazao", "20"}}},
    {"poco_es_pies_diametro_e_nivel",
     Idioma::Espanhol,
     Arranjo::Poco,
     "pies",
     nullptr,
     {{"V_DIP", "150"}, {"V_ND", "98,43"}}},
    // The flow typed above the well's, on the first tab: the discharge tab would lower it.
    {"poco_vazao_acima_da_do_poco",
     Idioma::Portugues,
     Arranjo::Poco,
     nullptr,
     nullptr,
     {{"Vazao_Poco", "10"}, {"Vazao", "20"}}},
    {"poco_so_a_bomba", Idioma::Portugues, Arranjo::Poco, "pés", nullptr, {{"V_PB", "50"}}},
    // The pump raised to 3 m above a bottom typed in feet.
    {"poco_bomba_corrigida_pes",
     Idioma::Portugues,
     Arranjo::Poco,
     "pés",
     nullptr,
     {{"V_PP", "60,1234567"}, {"V_PB", "200"}}},
    // The total head becomes the suction head as typed, 2,36, where the selection takes 2,4.
    {"direta_total_abaixo_da_succao",
     Idioma::Portugues,
     Arranjo::Direta,
     nullptr,
     nullptr,
     {{"Vazao", "10"}, {"A_M_S", "2,36"}, {"A_M_T", "1"}}},
    // Leachate lifted 3 m at most: 4,27 PSI, which are 3,0018 m.
    {"chorume_psi_altura_de_succao",
     Idioma::Portugues,
     Arranjo::Calculada,
     "PSI",
     "Chorume",
     {{"Vazao", "20"}, {"AlturaS", "11"}}},
    {"es_pies_altura_de_succao_corrigida",
     Idioma::Espanhol,
     Arranjo::Calculada,
     "pies",
     nullptr,
     {{"Vazao", "20"}, {"AlturaS", "30"}}},
    {"comprimento_de_succao_em_pes",
     Idioma::Portugues,
     Arranjo::Calculada,
     "pés",
     nullptr,
     {{"Vazao", "20"}, {"CompCanalizacao_S", "7"}, {"AlturaS", "3"}}},
};

struct PercursoTest : RunningProgram, ::testing::WithParamInterface<Percurso> {
    QStringList mensagens;

    /// Every message kept; a question answered as it proposes, but the one to save, which is refused.
    void responder()
    {
        dialogs.otherwise([this](QWidget& d) {
            auto* caixa = qobject_cast<QMessageBox*>(&d);
            mensagens << d.objectName() + (caixa ? caixa->text() : QString());
            if (caixa && caixa->text().contains("alvar") && caixa->button(QMessageBox::No))
                caixa->button(QMessageBox::No)->click();
            else
                confirm(d);
        });
    }
};

} // namespace

/// What typing leaves reopens to the same figures, with no field's message and nothing to save: the opening's
/// run says no more than the same run said before the save.
TEST_P(PercursoTest, ASelectionThatTypingLeftReopensAsItWasSaved)
{
    const Percurso& p = GetParam();
    const bool pt = p.idioma == Idioma::Portugues;
    ASSERT_TRUE(start());
    if (!pt)
        speak(Idioma::Espanhol);
    QWidget* janela = &openDesign("SSCommand1", "SelecaoSR");
    responder();
    if (p.altura)
        choose(*janela, "cmbUnidadeAltura", p.altura);
    if (p.arranjo == Arranjo::Direta)
        choose(*janela, "Selecao", pt ? "Direta" : "Directa");
    if (p.arranjo == Arranjo::Poco)
        choose(*janela, "Sistema", pt ? "Motobomba Submersa" : "Motobomba Submergible");
    if (p.agua)
        choose(*janela, "Tipo_Agua", p.agua);
    for (const auto& [campo, figura] : p.figuras) {
        turnTabsTo(*janela, campo);
        type(*janela, campo, figura);
    }
    mensagens.clear();
    turnTab(*janela, "SSTab1", 3);
    if (p.arranjo == Arranjo::Direta)
        click(*janela, "cmdSelecionar");
    const QStringList antes = mensagens;
    const Snapshot salvo = snapshotOf(*janela);
    const QString arquivo = path(pt ? "percurso.sp5" : "percurso.se5");
    dialogs.expectFile(arquivo);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());

    ASSERT_TRUE(start());
    if (!pt)
        speak(Idioma::Espanhol);
    janela = &openDesign("SSCommand1", "SelecaoSR");
    responder();
    mensagens.clear();
    dialogs.expectFile(arquivo);
    click(*janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    for (const QString& mensagem : mensagens)
        EXPECT_TRUE(antes.contains(mensagem)) << "at the opening only: " << mensagem.toStdString();
    const QStringList diferencas = differences(salvo, snapshotOf(*janela));
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join('\n').toStdString();

    const QString outro = path(pt ? "outro.sp5" : "outro.se5");
    dialogs.expectFile(outro);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(must(readLines(outro)), must(readLines(arquivo)));

    mensagens.clear();
    click(*janela, "cmdFechar");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
}

/// A selection's file of the other language, opened by typing its name, is the selection it holds: closing it
/// asks nothing, and a save writes it in the window's language, line for line.
TEST_P(PercursoTest, AFileOfTheOtherLanguageOpensAsTheSelectionItHolds)
{
    const Percurso& p = GetParam();
    const bool pt = p.idioma == Idioma::Portugues;
    ASSERT_TRUE(start());
    if (!pt)
        speak(Idioma::Espanhol);
    QWidget* janela = &openDesign("SSCommand1", "SelecaoSR");
    responder();
    if (p.altura)
        choose(*janela, "cmbUnidadeAltura", p.altura);
    if (p.arranjo == Arranjo::Direta)
        choose(*janela, "Selecao", pt ? "Direta" : "Directa");
    if (p.arranjo == Arranjo::Poco)
        choose(*janela, "Sistema", pt ? "Motobomba Submersa" : "Motobomba Submergible");
    for (const auto& [campo, figura] : p.figuras) {
        turnTabsTo(*janela, campo);
        type(*janela, campo, figura);
    }
    turnTab(*janela, "SSTab1", 3);
    if (p.arranjo == Arranjo::Direta)
        click(*janela, "cmdSelecionar");
    const QString arquivo = path(pt ? "idioma.sp5" : "idioma.se5");
    dialogs.expectFile(arquivo);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    const QStringList salvas = must(readLines(arquivo));

    ASSERT_TRUE(start());
    if (pt)
        speak(Idioma::Espanhol);
    janela = &openDesign("SSCommand1", "SelecaoSR");
    responder();
    dialogs.expectFile(arquivo);
    click(*janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    const QString outro = path(pt ? "traduzido.se5" : "traduzido.sp5");
    dialogs.expectFile(outro);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(must(readLines(outro)).size(), salvas.size());

    janela = &openDesign("SSCommand1", "SelecaoSR");
    dialogs.expectFile(arquivo);
    click(*janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    mensagens.clear();
    click(*janela, "cmdFechar");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Digitados, PercursoTest, ::testing::ValuesIn(percursos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace zirn::test

namespace zirn::test {

namespace {

/// A figure saved, then typed again with other decimal zeros over the same value before the same file is
/// opened: what a fresh opening of that file shows in the field.
struct Rezerado {
    const char* nome;
    const char* tile;
    const char* janela;
    const char* campo;
    const char* salvo;
    const char* rezerado;
    const char* aberto;
};

void PrintTo(const Rezerado& r, std::ostream* os)
{
    *os << r.nome;
}

const Rezerado rezerados[]{
    {"selecao", "SSCommand1", "SelecaoSR", "CompCanalizacao_S", "6,35", "6,3500", "6,35"},
    {"selecao_inteiro", "SSCommand1", "SelecaoSR", "CompCanalizacao_S", "6", "6,00", "6,0"},
    // The design windows start an opening from a new design's figures: a file's figure that is the new
    // design's own.
    {"aspersao", "SSCommand2", "Irrigacao", "Aspersor_HorasDias", "10", "10,00", "10,0"},
    {"microaspersao", "SSCommand4", "Irrigacao", "Aspersor_HorasDias", "10", "10,000", "10,0"},
    {"gotejo", "SSCommand3", "Gotejo", "Aspersor_HorasDias", "10", "10,00", "10,0"},
};

struct RezeradoTest : RunningProgram, ::testing::WithParamInterface<Rezerado> {};

} // namespace

/// The window's field shows the file's figure as a fresh opening shows it, whatever zeros it was typed with
/// before the opening; the opened design holds no change, and a save writes the file again.
TEST_P(RezeradoTest, AnOpeningOverAFigureRetypedWithOtherZerosShowsTheFilesFigure)
{
    const Rezerado& r = GetParam();
    ASSERT_TRUE(start());
    QWidget* janela = &openDesign(r.tile, r.janela);
    QStringList vistos;
    const auto anotar = [&vistos](QWidget& d) {
        vistos << d.objectName() +
                      (qobject_cast<QMessageBox*>(&d) ? qobject_cast<QMessageBox*>(&d)->text() : QString());
        confirm(d);
    };
    dialogs.otherwise(anotar);
    turnTabsTo(*janela, r.campo);
    type(*janela, r.campo, r.salvo);
    const QString arquivo = path(QString(r.nome) + ".salvo");
    dialogs.expectFile(arquivo);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());

    // What a fresh opening of the file shows.
    janela = &openDesign(r.tile, r.janela);
    ASSERT_TRUE(dialogs.allSeen());
    dialogs.expectFile(arquivo);
    click(*janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    turnTabsTo(*janela, r.campo);
    ASSERT_EQ(textOf(*janela, r.campo), r.aberto);

    type(*janela, r.campo, r.rezerado);
    ASSERT_EQ(textOf(*janela, r.campo), r.rezerado);
    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    dialogs.expectFile(arquivo);
    click(*janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    turnTabsTo(*janela, r.campo);
    EXPECT_EQ(textOf(*janela, r.campo), r.aberto);

    const QString outro = path(QString(r.nome) + ".outro");
    dialogs.expectFile(outro);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(must(readLines(outro)), must(readLines(arquivo)));
    vistos.clear();
    click(*janela, "cmdFechar");
    EXPECT_TRUE(std::ranges::none_of(vistos, [](const QString& v) { return v.contains("salvar"); }))
        << vistos.join('\n').toStdString();
    dialogs.otherwise({});
}

INSTANTIATE_TEST_SUITE_P(Janelas, RezeradoTest, ::testing::ValuesIn(rezerados),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace zirn::test

namespace zirn::test {

namespace {

/// A file whose opening, or the first run that the opening makes, corrects one of its figures: the design
/// typed and saved, the file's lines then edited as a text editor would, and the figure shown once opened.
struct Corrigido {
    const char* nome;
    const char* tile;
    const char* janela;
    std::function<void(QWidget&)> projetar;
    std::function<void(QStringList&)> editar;
    const char* campo;
    const char* mostrado;
};

void PrintTo(const Corrigido& c, std::ostream* os)
{
    *os << c.nome;
}

/// The line of a file that holds `texto`, the first one.
void trocar(QStringList& linhas, const QString& texto, const QString& novo)
{
    const qsizetype i = linhas.indexOf(texto);
    if (i < 0)
        throw std::runtime_error("the file has no line " + texto.toStdString());
    linhas[i] = novo;
}

const Corrigido corrigidos[]{
    // A length past what the field takes, corrected with its message as it is read.
    {"selecao_comprimento", "SSCommand1", "SelecaoSR",
     [](QWidget& j) {
         choose(j, "cmbUnidadeAltura", "pés");
         type(j, "Vazao", "10");
         turnTabsTo(j, "CompCanalizacao_S");
         type(j, "CompCanalizacao_S", "20,123");
     },
     [](QStringList& l) { trocar(l, "20.123", "99999999"); }, nullptr, nullptr},
    // 100 m / 4 m of laterals typed 7 at once, then a plot of 12 m: the run caps them at its 3 lines.
    {"microaspersao_laterais", "SSCommand4", "Irrigacao",
     [](QWidget& j) {
         plantarMilho(dynamic_cast<Irrigacao&>(j), {Sistema::Microaspersao, false, Idioma::Portugues});
         turnTab(j, "TabSecundario", 0);
         type(j, "NLL", "7");
         turnTab(j, "TabSecundario", 2);
         type(j, "V_Comprimento", "12");
     },
     [](QStringList&) {}, "NLL", "3"},
    {"gotejo_altitude", "SSCommand3", "Gotejo",
     [](QWidget& j) {
         turnTabsTo(j, "C_Altitude");
         type(j, "C_Altitude", "350,3");
     },
     [](QStringList& l) { trocar(l, "350.3", "6001"); }, "C_Altitude", "6000,0"},
};

struct CorrigidoTest : RunningProgram, ::testing::WithParamInterface<Corrigido> {};

} // namespace

/// Whatever an opening or its first run corrects makes the opened design unsaved: closing asks, and the file
/// keeps what it held until it is saved. The selection's first run lowering a flow to the catalogue's is
/// `LimitesTest.AFlowCorrectedOnOpeningAsksToBeSaved`.
TEST_P(CorrigidoTest, ACorrectionOfTheOpeningOrOfItsFirstRunAsksAtTheClose)
{
    const Corrigido& c = GetParam();
    ASSERT_TRUE(start());
    QWidget* janela = &openDesign(c.tile, c.janela);
    dialogs.otherwise(confirm);
    c.projetar(*janela);
    const QString arquivo = path(QString(c.nome) + ".salvo");
    dialogs.expectFile(arquivo);
    click(*janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    click(*janela, "cmdFechar");
    dialogs.forgetExpected(); // a design that ran to its pumps asks nothing
    QStringList linhas = must(readLines(arquivo));
    c.editar(linhas);
    must(writeLines(arquivo, linhas));

    janela = &openDesign(c.tile, c.janela);
    dialogs.expectFile(arquivo);
    click(*janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    if (c.campo) {
        turnTabsTo(*janela, c.campo);
        EXPECT_EQ(textOf(*janela, c.campo), c.mostrado);
    }
    dialogs.otherwise({});
    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    click(*janela, "cmdFechar");
    EXPECT_TRUE(dialogs.allSeen()) << "closing asked nothing";
    EXPECT_EQ(must(readLines(arquivo)), linhas);
}

INSTANTIATE_TEST_SUITE_P(Janelas, CorrigidoTest, ::testing::ValuesIn(corrigidos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace zirn::test
