#include "base/line_file.h"
#include "base/numbers.h"
#include "frame/picture.h"
#include "irrigation/sprinkler/milho.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "irrigation/sprinkler/ui/texts.h"
#include "support/program.h"
#include "support/typed_numbers.h"
#include "support/user.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

namespace zirn::irrigation::aspersao {

using namespace test;

namespace {

/// A portable sprinkler design of the sample catalogue, saved as a file in feet at 50 Hz.
EntradasAspersao milho(Program& program)
{
    const auto agronomia = must(carregarTabelasAgronomicas(program.estado.database));
    const auto aspersores = must(TabelaCatalogo<Aspersor>::carregar(program.estado.database));
    EntradasAspersao e;
    e.unidades.altura = UnidadeAltura::Pes;
    e.local.frequencia = 50;
    plantarMilho(e, agronomia);
    e.aspersor = aspersores.at(0);
    e.aspersor->id = 0;
    return e;
}

QString gravar(Program& program, const EntradasAspersao& e, const QString& nome)
{
    const auto agronomia = must(carregarTabelasAgronomicas(program.estado.database));
    const auto conexoes = must(carregarTabelasConexoes(program.estado.database));
    const QString arquivo = program.path(nome);
    EXPECT_TRUE(writeLines(arquivo, linhasArquivo(e, {agronomia, conexoes}, Idioma::Portugues)));
    return arquivo;
}

/// The corn design saved, with the lines that `editadas` gives (by index) written over, as a text editor
/// leaves it: its file.
QString editado(Program& program, const QString& nome,
                std::initializer_list<std::pair<int, const char*>> editadas)
{
    QStringList linhas = must(readLines(gravar(program, milho(program), nome + "_salvo.ip5")));
    for (const auto& [indice, texto] : editadas)
        linhas[indice] = texto;
    const QString arquivo = program.path(nome + ".ip5");
    if (!writeLines(arquivo, linhas))
        throw std::runtime_error("the edited file could not be written");
    return arquivo;
}

} // namespace

TEST(JanelaIrrigacao, ShowsEveryTab)
{
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        for (QSize tamanho : {QSize{1024, 740}, QSize{1920, 1050}}) {
            Program program(idioma);
            Irrigacao janela(program.estado, Sistema::Aspersao);
            show(janela, tamanho);
            const QString nome = QString("irrigacao_%1_%2_")
                                     .arg(idioma == Idioma::Portugues ? "pt" : "es")
                                     .arg(tamanho.width());
            Dialogs dialogs;
            for (int aba : {0, 1, 2, 3, 4}) {
                if (aba == 4) // without an emitter
                    dialogs.expectMessage("");
                turnTab(janela, "TabSecundario", aba);
                screenshot(janela, nome + QString::number(aba));
            }
            EXPECT_TRUE(dialogs.allSeen());
            turnTab(janela, "TabSecundario", 0);
            turnTab(janela, "TabSecundario2", 1);
            screenshot(janela, nome + "0b");
            turnTab(janela, "TabSecundario", 1);
            turnTab(janela, "TabSecundario3", 1);
            screenshot(janela, nome + "1b");
        }
    }
}

TEST(JanelaIrrigacao, TheConfigurationPageFitsTheRoomOfTheMainWindowAt1024By768)
{
    // The room that the main window leaves its windows at 1024 × 768, below its menu and tool bar.
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Program program(idioma);
        Irrigacao janela(program.estado, Sistema::Aspersao);
        show(janela, {1024, 682});
        const auto* pagina = child<QTabWidget>(janela, "TabSecundario2")->widget(0);
        const auto* rolagem = qobject_cast<const QScrollArea*>(pagina);
        ASSERT_TRUE(rolagem);
        EXPECT_EQ(rolagem->verticalScrollBar()->maximum(), 0) << static_cast<int>(idioma);
    }
}

TEST(JanelaIrrigacao, StartsAsItsSystemAsks)
{
    Program program(Idioma::Espanhol);
    Irrigacao micro(program.estado, Sistema::Microaspersao);
    EXPECT_EQ(micro.windowTitle(), "Archivo_Nuevo.ie5 (Irrigación (Aspersión o Microaspersión))");
    EXPECT_EQ(textOf(micro, "cmbUnidades"), "litros/hora");
    EXPECT_EQ(textOf(micro, "SistemaIR"), "Microaspersión");
    EXPECT_EQ(textOf(micro, "Cultura"), "GENÉRICA");
    EXPECT_EQ(textOf(micro, "CaracteristicaIR"), "Semi Portátil");
    EXPECT_EQ(textOf(micro, "NLL"), "1");
    EXPECT_EQ(textOf(micro, "P_AAS"), "Altura del Microaspersor al Suelo");
    // New is Ctrl+N here; the report has its menu entry.
    EXPECT_EQ(micro.findChild<QAction*>("mnuNovo")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_TRUE(micro.findChild<QAction*>("mnuImprimir")->isVisible());
    Irrigacao aspersao(program.estado, Sistema::Aspersao);
    EXPECT_EQ(textOf(aspersao, "cmbUnidades"), "metros³/hora");
    EXPECT_EQ(textOf(aspersao, "P_AAS"), "Altura del Aspersor al Suelo");
    program.estado.idioma = Idioma::Portugues;
    EXPECT_EQ(textOf(Irrigacao(program.estado, Sistema::Aspersao), "P_AAS"), "Altura do Aspersor do Solo");
}

TEST(JanelaIrrigacao, AnAddedCropIsChosenByItsNameInTheLanguageOfTheWindow)
{
    Program program(Idioma::Espanhol);
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    turnTab(janela, "TabSecundario", 1);
    Dialogs dialogs;
    dialogs.expect("Gravar_CULTURA", [](QWidget& d) { click(d, "SSCommand2"); });
    click(janela, "Cultura_Novo");
    EXPECT_EQ(textOf(janela, "Cultura"), "GENÉRICA");

    dialogs.expect("Gravar_CULTURA", [](QWidget& d) {
        type(d, "V_TCP", "Pitaia");
        type(d, "V_TCE", "Pitaya");
        type(d, "V_FRC1", "0.87");
        type(d, "V_PSRMN", "20");
        type(d, "V_PSRMX", "40.5");
        click(d, "cmdGravar");
    });
    click(janela, "Cultura_Novo");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(janela, "Cultura"), "Pitaya");
    ASSERT_TRUE(janela.entradas().cultura.escolhida);
    EXPECT_EQ(janela.entradas().cultura.escolhida->nome.pt, "Pitaia");
    // The editor keeps a Kc as typed, to two decimals, and the range text shows as the catalogue stores it,
    // with the window's comma.
    EXPECT_DOUBLE_EQ(janela.entradas().cultura.escolhida->kc1, 0.87);
    EXPECT_EQ(janela.entradas().cultura.escolhida->faixaProfundidade, " 20 -  40.5");
    EXPECT_EQ(textOf(janela, "FAIXA_PSR"), QString(" 20 -  40,5"));
}

TEST(JanelaIrrigacao, AWindowOpenedWithoutTheDatabaseListsItsTablesOnceTheFileIsBack)
{
    Program program;
    const QStringList culturas = [&] {
        Irrigacao inteira(program.estado, Sistema::Aspersao);
        return entriesOf(inteira, "Cultura");
    }();
    const QStringList modelos = [&] {
        Irrigacao inteira(program.estado, Sistema::Aspersao);
        return entriesOf(inteira, "ASPERSOR");
    }();
    ASSERT_GT(culturas.size(), 1);
    ASSERT_FALSE(modelos.isEmpty());
    const QString fora = program.path("fora.sqlite");
    // Each window is opened while the file is away, which it says once, and works on once it is back.
    const auto semOBanco = [&](const std::function<void(Irrigacao&, Dialogs&)>& depois) {
        ASSERT_TRUE(QFile::rename(program.databasePath(), fora));
        QCoreApplication::processEvents(); // the file is let go once the program waits for the user
        Dialogs dialogs;
        dialogs.expectMessage("O arquivo do Banco de Dados não existe.");
        Irrigacao janela(program.estado, Sistema::Aspersao);
        show(janela);
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_TRUE(entriesOf(janela, "ASPERSOR").isEmpty());
        ASSERT_TRUE(QFile::rename(fora, program.databasePath()));
        depois(janela, dialogs);
        EXPECT_TRUE(dialogs.allSeen());
    };
    // The "new" buttons read their lists again whether or not the editor saved.
    semOBanco([&](Irrigacao& janela, Dialogs& dialogs) {
        turnTab(janela, "TabSecundario", 1);
        dialogs.expect("Gravar_CULTURA", [](QWidget& d) { click(d, "SSCommand2"); });
        click(janela, "Cultura_Novo");
        EXPECT_EQ(entriesOf(janela, "Cultura"), culturas);
        turnTab(janela, "TabSecundario", 3);
        dialogs.expect("Gravar_ASP", [](QWidget& d) { click(d, "SSCommand2"); });
        click(janela, "Novo_ASP");
        EXPECT_EQ(entriesOf(janela, "ASPERSOR"), modelos);
    });
    // So does the next command that lists the sprinklers.
    semOBanco([&](Irrigacao& janela, Dialogs&) {
        turnTab(janela, "TabSecundario", 3);
        click(janela, "Op_Conico");
        EXPECT_EQ(entriesOf(janela, "ASPERSOR"), modelos);
    });
}

TEST(JanelaIrrigacao, TheAssemblyButtonsChooseTheCharacteristic)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    click(janela, "Montagem_EST");
    EXPECT_EQ(janela.entradas().caracteristica, Caracteristica::SemiFixo);
    EXPECT_EQ(textOf(janela, "CaracteristicaIR"), "Semi-Fixo");
    EXPECT_FALSE(child<QWidget>(janela, "NLL")->isEnabled());
    click(janela, "Montagem_ESP");
    EXPECT_TRUE(child<QWidget>(janela, "NLL")->isEnabled());
    type(janela, "NLL", "0");
    EXPECT_EQ(janela.entradas().lateraisDigitadas, 1);
    type(janela, "NLL", "3");
    EXPECT_EQ(janela.entradas().lateraisDigitadas, 3);
    choose(janela, "CaracteristicaIR", "Fixo");
    EXPECT_TRUE(child<QAbstractButton>(janela, "Montagem_ECT")->isChecked());
}

TEST(JanelaIrrigacao, EachFieldShowsATypedNumberInItsOwnForm)
{
    // "Mascara" keeps the decimals typed and at least one; "Aparada" drops the zeros that end them.
    const TypedNumber<EntradasAspersao> casos[]{
        {"C_Altitude", "350", "350,0", [](const EntradasAspersao& e) { return e.local.altitude; }, 350},
        {"C_Temperatura", "30", "30,0", [](const EntradasAspersao& e) { return e.local.temperatura; }, 30},
        {"C_Temperatura", "26,50", "26,50", [](const EntradasAspersao& e) { return e.local.temperatura; },
         26.5},
        {"Evapotranspiracao", "5", "5,0", [](const EntradasAspersao& e) { return e.solo.evapotranspiracao; },
         5},
        {"Diam_Copa", "3", "3,0", [](const EntradasAspersao& e) { return e.distanciaMicroaspersores; }, 3},
        {"DistanciaEntreLinhas", "4,250", "4,250",
         [](const EntradasAspersao& e) { return e.distanciaEntreLinhas; }, 4.25},
        {"Aspersor_HorasDias", "20", "20,0", [](const EntradasAspersao& e) { return e.horasPorDia; }, 20},
        // A bare "0" or nothing says a day of 1 h; "0,0" is a typed 0, which the mark asks about.
        {"Aspersor_HorasDias", "0", "1,0", [](const EntradasAspersao& e) { return e.horasPorDia; }, 1},
        {"Aspersor_HorasDias", "0,0", "0,0", [](const EntradasAspersao& e) { return e.horasPorDia; }, 0},
        {"Aspersor_HorasDias", "", "1,0", [](const EntradasAspersao& e) { return e.horasPorDia; }, 1},
        {"Altura_Asper", "1,50", "1,5", [](const EntradasAspersao& e) { return e.alturaAspersor; }, 1.5},
        {"Altura_Asper", "2", "2", [](const EntradasAspersao& e) { return e.alturaAspersor; }, 2},
        {"V_Largura", "60,50", "60,5", [](const EntradasAspersao& e) { return e.area.largura; }, 60.5},
    };
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Program program(idioma);
        Irrigacao janela(program.estado, Sistema::Microaspersao);
        show(janela);
        typeEach<Irrigacao, EntradasAspersao>(janela, casos);

        // A unit click puts the city's temperature back, as the city table writes it; a typed one keeps its
        // form.
        turnTabsTo(janela, "Temperatura");
        choose(janela, "Temperatura", "°Farenhait");
        EXPECT_EQ(textOf(janela, "C_Temperatura"), "77,0");
        turnTabsTo(janela, "C_Temperatura");
        type(janela, "C_Temperatura", "77,00");
        EXPECT_EQ(textOf(janela, "C_Temperatura"), "77,00") << "typed, though it is the city's figure";
        type(janela, "C_Altitude", "10");
        EXPECT_EQ(textOf(janela, "C_Temperatura"), "77,00");
        EXPECT_DOUBLE_EQ(janela.entradas().local.temperatura, 25);
        turnTabsTo(janela, "Temperatura");
        choose(janela, "Temperatura", "°Celsius");
        EXPECT_EQ(textOf(janela, "C_Temperatura"), "25,0");
    }
}

TEST(JanelaIrrigacao, ATemperatureUnitStartsTheTemperatureAgainFromTheCity)
{
    // Arapiraca's 30 °C differs from the default 25 °C, so that the city's figure is told from the default.
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    turnTabsTo(janela, "V_EstadoIR");
    choose(janela, "V_EstadoIR", "AL");
    choose(janela, "V_MunicipioIR", "Arapiraca");
    turnTabsTo(janela, "C_Temperatura");
    type(janela, "C_Temperatura", "25");
    turnTabsTo(janela, "Temperatura");
    choose(janela, "Temperatura", "°Farenhait");
    turnTabsTo(janela, "C_Temperatura");
    EXPECT_EQ(textOf(janela, "C_Temperatura"), "86,0") << "the city's 30 °C, as the table converts it";
    EXPECT_DOUBLE_EQ(janela.entradas().local.temperatura, 30);
}

TEST(JanelaIrrigacao, KeepsTheValuesShownThroughAChangeOfUnits)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    choose(janela, "FrequenciaI", "50 Hz");
    turnTab(janela, "TabSecundario", 3);
    type(janela, "Aspersor_HorasDias", "20");
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Largura", "60");
    turnTab(janela, "TabSecundario", 0);
    choose(janela, "cmbUnidadeAltura", "pés");
    // A new unit starts the design again, in that unit, and nothing is used that is not shown.
    EXPECT_EQ(janela.entradas().local.frequencia, 50);
    EXPECT_EQ(textOf(janela, "FrequenciaI"), "50 Hz");
    EXPECT_EQ(janela.entradas().horasPorDia, 10);
    EXPECT_EQ(textOf(janela, "Aspersor_HorasDias"), "10,0");
    EXPECT_EQ(janela.entradas().area.largura, 0);
    EXPECT_EQ(child<QGroupBox>(janela, "P_Altitude")->title(),
              "Altitude do local em relação ao nível do mar (pés)");
    turnTab(janela, "TabSecundario", 2);
    // A typed area stays as typed and makes a square, its side rounded in feet.
    type(janela, "V_AreaTotal", "1000");
    EXPECT_EQ(textOf(janela, "V_AreaTotal"), "1000");
    EXPECT_EQ(textOf(janela, "V_Largura"), "31,62");
    EXPECT_NEAR(janela.entradas().area.comprimento, 31.62 / 3.281, 1e-9);
    // "type" ends with Enter, which walks the area fields in a ring.
    type(janela, "V_Cota_Min", "1");
    EXPECT_EQ(focusOf(janela), "V_Largura");
    type(janela, "V_Comprimento", "328.1");
    EXPECT_EQ(focusOf(janela), "V_Distancia_Bomba_Area");
    EXPECT_NEAR(janela.entradas().area.comprimento, 100, 1e-9);
    turnTab(janela, "TabSecundario", 3);
    // The default riser of 1.5 m shows as 4.92 ft, and that is the height used.
    EXPECT_EQ(textOf(janela, "Altura_Asper"), "4,92");
    EXPECT_NEAR(janela.entradas().alturaAspersor, 4.92 / 3.281, 1e-12);
    type(janela, "Altura_Asper", "3.281");
    EXPECT_NEAR(janela.entradas().alturaAspersor, 1, 1e-9);

    turnTab(janela, "TabSecundario", 0);
    choose(janela, "Temperatura", "°Farenhait");
    turnTab(janela, "TabSecundario2", 1);
    EXPECT_EQ(textOf(janela, "C_Temperatura"), "77,0")
        << "the generic city's 25 °C, as the table converts it";
    type(janela, "C_Temperatura", "86");
    EXPECT_NEAR(janela.entradas().local.temperatura, 30, 1e-9);

    dialogs.expectMessage("É preciso informar o Aspersor ou Micro-Aspersor.");
    turnTab(janela, "TabSecundario", 4);
    EXPECT_TRUE(dialogs.allSeen());
    turnTab(janela, "Tab_SUC_REC", 1);
    type(janela, "Pressao_DISP", "2");
    EXPECT_EQ(focusOf(janela), "UnidadePressao");
    choose(janela, "UnidadePressao", "kgf/cm²");
    EXPECT_NEAR(janela.entradas().pressaoDisponivel, 20, 1e-9);
    EXPECT_EQ(textOf(janela, "Pressao_DISP"), "2,0");

    turnTab(janela, "TabSecundario", 2);
    dialogs.expectMessage("SUPERIOR a 26,248 pés.");
    type(janela, "V_Cota_Min", "30");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_NEAR(janela.entradas().area.alturaSuccao, 8, 1e-9);
}

TEST(JanelaIrrigacao, AsksForTheEmitterBeforeTheSelection)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    dialogs.expectMessage("É preciso informar o Aspersor ou Micro-Aspersor.");
    turnTab(janela, "TabSecundario", 5);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario")->currentIndex(), 3);
    EXPECT_FALSE(janela.calculo());
}

TEST(JanelaIrrigacao, ReopensADesignAndCalculatesItToPumps)
{
    Program program;
    const EntradasAspersao salva = milho(program);
    const QString arquivo = gravar(program, salva, "milho.ip5");
    Dialogs dialogs;
    Irrigacao janela(program.estado, Sistema::Microaspersao);
    show(janela);
    dialogs.expectFile(arquivo);
    click(janela, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.windowTitle(), "Irrigação (Aspersão ou Microaspersão) (" + arquivo + ')');
    EXPECT_EQ(janela.entradas().sistema, Sistema::Aspersao);
    EXPECT_EQ(textOf(janela, "cmbUnidadeAltura"), "pés");
    EXPECT_EQ(textOf(janela, "FrequenciaI"), "50 Hz");
    // The catalogue's row itself, whatever the decimals its grid shows in feet.
    ASSERT_TRUE(janela.entradas().aspersor);
    const Aspersor& lido = *janela.entradas().aspersor;
    EXPECT_GT(lido.id, 0);
    EXPECT_EQ(lido.modelo, salva.aspersor->modelo);
    EXPECT_EQ(lido.espacamentoA, salva.aspersor->espacamentoA);
    EXPECT_EQ(lido.espacamentoL, salva.aspersor->espacamentoL);
    EXPECT_EQ(lido.pressao, salva.aspersor->pressao);
    EXPECT_EQ(lido.vazao, salva.aspersor->vazao);
    EXPECT_NEAR(janela.entradas().area.comprimento, 100, 1e-9);

    // The selection tab calculated the design that was read.
    ASSERT_TRUE(janela.calculo());
    ASSERT_TRUE(janela.calculo()->bombas) << "no pump";
    EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario")->currentIndex(), 5);
    EXPECT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
    screenshot(janela, "irrigacao_selecao");

    // The diameters read are kept, under a shut padlock; a new design frees them again.
    EXPECT_FALSE(child<QLabel>(janela, "Aviso_Bloqueio")->isHidden());
    EXPECT_TRUE(showsShutPadlock(janela, "B_ONOFF"));
    EXPECT_EQ(child<QWidget>(janela, "B_ONOFF")->toolTip(),
              "O diâmetro está bloqueado para troca automática.");
    click(janela, "cmdNovo");
    EXPECT_EQ(janela.windowTitle(), "Arquivo_Novo.ip5 (Irrigação (Aspersão ou Microaspersão))");
    EXPECT_TRUE(child<QLabel>(janela, "Aviso_Bloqueio")->isHidden());
    EXPECT_FALSE(showsShutPadlock(janela, "B_ONOFF"));
    EXPECT_EQ(child<QWidget>(janela, "B_ONOFF")->toolTip(), "O diâmetro está liberado para novas sugestões.");
    // Nor does the new design list the model, the maker or the rows of the one read.
    EXPECT_EQ(textOf(janela, "ASPERSOR"), "");
    EXPECT_EQ(textOf(janela, "Desc_Aspersor"), "");
    EXPECT_TRUE(cellsOf(janela, "GradeAspersor").isEmpty());
    EXPECT_EQ(janela.entradas().listado.modelo, "");
    EXPECT_TRUE(child<QAbstractButton>(janela, "Op_Anel")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(janela, "Op_Quadrado")->isChecked());

    // Nothing changed since the new design: closing asks nothing.
    EXPECT_TRUE(janela.close());
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(JanelaIrrigacao, ANewDesignOffersTheNozzleAndLayoutOptionsAsAFreshWindowDoes)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    turnTab(janela, "TabSecundario", 3);
    const auto oferece = [&](bool conico, bool triangulo, const char* quando) {
        EXPECT_EQ(child<QAbstractButton>(janela, "Op_Conico")->isEnabled(), conico) << quando;
        EXPECT_EQ(child<QAbstractButton>(janela, "Op_Triangulo")->isEnabled(), triangulo) << quando;
    };
    oferece(true, true, "no model yet");
    // The sample's AG-15 comes with the ring nozzle and the square layout only.
    choose(janela, "ASPERSOR", "AG-15");
    oferece(false, false, "AG-15");
    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    click(janela, "cmdNovo");
    ASSERT_EQ(textOf(janela, "ASPERSOR"), "");
    oferece(true, true, "Novo");
    EXPECT_TRUE(janela.close());
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(JanelaIrrigacao, AnotherUnitListsTheModelShownWithTheDefaultOptionsAndANewDesignListsNone)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    turnTab(janela, "TabSecundario", 3);
    choose(janela, "ASPERSOR", "AG-30");
    click(janela, "Op_Conico");
    click(janela, "Op_Triangulo");
    ASSERT_EQ(janela.entradas().listado.bocal, Bocal::Conico);
    const auto opcoesPadrao = [&](const char* quando) {
        EXPECT_TRUE(child<QAbstractButton>(janela, "Op_Anel")->isChecked()) << quando;
        EXPECT_TRUE(child<QAbstractButton>(janela, "Op_Quadrado")->isChecked()) << quando;
        EXPECT_EQ(janela.entradas().listado.bocal, Bocal::Anel) << quando;
        EXPECT_EQ(janela.entradas().listado.montagem, Montagem::Quadrado) << quando;
    };

    // Another unit starts the design again with the ring nozzle and the square layout, on the model shown.
    turnTab(janela, "TabSecundario", 0);
    choose(janela, "cmbUnidadeAltura", "pés");
    turnTab(janela, "TabSecundario", 3);
    EXPECT_EQ(textOf(janela, "ASPERSOR"), "AG-30");
    EXPECT_EQ(textOf(janela, "Desc_Aspersor"), "Aguaril");
    opcoesPadrao("pés");
    const QList<QStringList> linhas = cellsOf(janela, "GradeAspersor");
    ASSERT_FALSE(linhas.isEmpty());
    click(janela, "Op_Conico");
    click(janela, "Op_Anel");
    EXPECT_EQ(cellsOf(janela, "GradeAspersor"), linhas);

    // A new design lists no model, no maker and no rows, and keeps none in its file.
    click(janela, "Op_Conico");
    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    click(janela, "cmdNovo");
    EXPECT_EQ(textOf(janela, "ASPERSOR"), "");
    EXPECT_EQ(textOf(janela, "Desc_Aspersor"), "");
    EXPECT_TRUE(cellsOf(janela, "GradeAspersor").isEmpty());
    EXPECT_EQ(janela.entradas().listado.modelo, "");
    EXPECT_EQ(janela.entradas().listado.marca, "");
    opcoesPadrao("Novo");
    EXPECT_TRUE(janela.close());
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(JanelaIrrigacao, ASummaryShownAfterItsEmitterWasDroppedTellsTheDesignThatWasCalculated)
{
    Program program;
    const QString arquivo = gravar(program, milho(program), "milho.ip5");
    Dialogs dialogs;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    dialogs.expectFile(arquivo);
    click(janela, "cmdAbrir");
    ASSERT_TRUE(janela.calculo() && janela.calculo()->bombas) << "no pump";
    const QList<QStringList> resumo = cellsOf(janela, "Grade_Resumo_1");

    // Another layout lets go of the emitter; the pumps and their summary stay until the next calculation.
    trigger(janela, "mnuFixo");
    EXPECT_FALSE(janela.entradas().aspersor);
    EXPECT_EQ(cellsOf(janela, "Grade_Resumo_1"), resumo);
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(JanelaIrrigacao, AsksToSaveAChangedDesignAndAcceptsCancel)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    EXPECT_TRUE(janela.close()); // untouched
    Irrigacao outra(program.estado, Sistema::Aspersao);
    show(outra);
    turnTab(outra, "TabSecundario", 2);
    type(outra, "V_Largura", "60");
    dialogs.expectMessage("Deseja salvar o cálculo corrente (Arquivo_Novo.ip5) ?", QMessageBox::Cancel);
    click(outra, "cmdFechar");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(outra.isVisible());
    EXPECT_EQ(outra.entradas().area.largura, 60);
}

TEST(JanelaIrrigacao, ASaveAsksOnceToConfirmAMicroSprinklerJustWrittenWithItsValues)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Microaspersao);
    show(janela);
    turnTab(janela, "TabSecundario", 3);
    Dialogs dialogs;
    const auto gravar = [&](const char* modelo, const char* pressao) {
        dialogs.expect("Gravar_MIC", [=](QWidget& d) {
            type(d, "V_Modelo_Gen", modelo);
            type(d, "Vazao_Asper", "35");
            type(d, "Pressao_Asper", pressao);
            type(d, "Diametro_Mol_Asper", "4");
            click(d, "cmdGravar");
        });
        click(janela, "Novo_ASP");
    };
    // Without its pressure the editor writes nothing, and the save asks nothing.
    dialogs.expect("Gravar_MIC", [&](QWidget& d) {
        type(d, "V_Modelo_Gen", "Sem pressao");
        type(d, "Vazao_Asper", "35");
        type(d, "Diametro_Mol_Asper", "4");
        dialogs.expectMessage(" É preciso informar a Pressão.");
        click(d, "cmdGravar");
        click(d, "SSCommand2");
    });
    click(janela, "Novo_ASP");
    dialogs.expectFile(program.path("a.ip5"));
    click(janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    // With pressure, flow and wetted diameter the first save asks, and only the first.
    gravar("Completo", "15");
    dialogs.expectMessage("Deseja confirmar o micro-aspersor genérico informado?", QMessageBox::Ok);
    dialogs.expectFile(program.path("b.ip5"));
    click(janela, "cmdSalvar");
    dialogs.expectFile(program.path("c.ip5"));
    click(janela, "cmdSalvar");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(QFile::exists(program.path("c.ip5")));
}

TEST(JanelaIrrigacao, AFigureThatAnOpeningCorrectsShowsAsTypingItShows)
{
    // 70852,70998 ft is past the highest altitude, 6000 m: typed, the field shows the limit, 19686 ft, as
    // a figure of its own; read from a file, the same, not the limit with the line's five decimals.
    Program program;
    const QString arquivo = editado(program, "alto", {{11, "70852.70998"}});
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    dialogs.expectFile(arquivo);
    dialogs.otherwise(confirm);
    click(janela, "cmdAbrir");
    EXPECT_EQ(janela.windowTitle(), "Irrigação (Aspersão ou Microaspersão) (" + arquivo + ')');
    EXPECT_EQ(textOf(janela, "C_Altitude"), "19686,0");
    turnTabsTo(janela, "C_Altitude");
    type(janela, "C_Altitude", "70852,70998");
    EXPECT_EQ(textOf(janela, "C_Altitude"), "19686,0");
}

TEST(JanelaIrrigacao, TheLateralsAndTheAvailablePressureShowAndKeepWhatIsTyped)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    // Eight digits of laterals are fewer than the field takes (nine): no limit of its own holds them.
    click(janela, "Montagem_ESP");
    type(janela, "NLL", "29790253");
    EXPECT_EQ(textOf(janela, "NLL"), "29790253");
    EXPECT_EQ(janela.entradas().lateraisDigitadas, 29790253);

    // The pressure keeps the decimals typed up to five, rounded past them: 0,456685 is 0,45669.
    dialogs.expectMessage("É preciso informar o Aspersor ou Micro-Aspersor.");
    turnTab(janela, "TabSecundario", 4);
    EXPECT_TRUE(dialogs.allSeen());
    turnTab(janela, "Tab_SUC_REC", 1);
    for (const auto& [digitada, mostrada, metros] :
         {std::tuple{"52,1316", "52,1316", 52.1316}, {"0,456685", "0,45669", 0.45669}}) {
        type(janela, "Pressao_DISP", digitada);
        EXPECT_EQ(textOf(janela, "Pressao_DISP"), mostrada);
        EXPECT_NEAR(janela.entradas().pressaoDisponivel, metros, 1e-12) << "in m c.a., as shown";
    }
}

TEST(JanelaIrrigacao, ALengthReadWithMoreDecimalsThanItsFieldKeepsShowsAndIsTakenAsTyped)
{
    // 79.55863087 ft is no figure converted from metres of five decimals: it opens as typing it gives,
    // 79,55863 ft, which is the altitude used.
    Program program;
    const QString arquivo = editado(program, "decimais", {{11, "79.55863087"}});
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    dialogs.expectFile(arquivo);
    dialogs.otherwise(confirm);
    click(janela, "cmdAbrir");
    EXPECT_EQ(textOf(janela, "C_Altitude"), "79,55863");
    EXPECT_NEAR(janela.entradas().local.altitude, 79.55863 / 3.281, 1e-12);
}

TEST(JanelaIrrigacao, AnHoursLineWithAMinusIsRefusedAtItsLine)
{
    // The field's keys take no minus, which typing drops; a line is no keystroke, and the file is refused at
    // it, as at a letter, in the window's language.
    Program program;
    const QString arquivo = editado(program, "horas", {{45, "-10.50"}});
    program.estado.idioma = Idioma::Espanhol;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    dialogs.expectFile(arquivo);
    dialogs.expectMessage(
        "El archivo está dañado o es de otro tipo. Línea con valor no válido:\n\n46: \"-10.50\"");
    click(janela, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_NE(janela.windowTitle(), "Irrigação (Aspersão ou Microaspersão) (" + arquivo + ')');
    EXPECT_EQ(janela.entradas().horasPorDia, EntradasAspersao{}.horasPorDia);
}

TEST(JanelaIrrigacao, AnOpeningStoppedAtItsEmitterShowsTheFiguresReadWithTheirZeros)
{
    // The user declines to add the file's emitter: the fields keep what was read, as the lines write it.
    Program program;
    // Line 48 names a model that the catalogue lacks.
    const QString arquivo = editado(program, "sem_emissor", {{11, "850.50"}, {12, "30.50"}, {47, "ZZ-99"}});
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("Deseja incluí-lo no banco de dados?", QMessageBox::No);
    click(janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(janela, "C_Altitude"), "850,50");
    EXPECT_EQ(textOf(janela, "C_Temperatura"), "30,50");
}

TEST(JanelaIrrigacao, AnAltitudeTypedInFeetIsKeptInMetresToTheThousandth)
{
    // 24,5 ft is 7,46723559890277 m: the site keeps 7,467 m, as the field shows and the file writes it.
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    turnTabsTo(janela, "cmbUnidadeAltura");
    choose(janela, "cmbUnidadeAltura", "pés");
    turnTabsTo(janela, "C_Altitude");
    type(janela, "C_Altitude", "24,5");
    turnTabsTo(janela, "cmbUnidadeAltura");
    choose(janela, "cmbUnidadeAltura", "metros");
    turnTabsTo(janela, "C_Altitude");
    EXPECT_EQ(textOf(janela, "C_Altitude"), "7,467");
    EXPECT_DOUBLE_EQ(janela.entradas().local.altitude, 7.467);
    const QString arquivo = program.path("altitude.ip5");
    Dialogs dialogs;
    dialogs.expectFile(arquivo);
    click(janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(must(readLines(arquivo)).value(11), "7.467");
}

TEST(JanelaIrrigacao, AFlowUnitLeavesATypedAltitudeAsTyped)
{
    // Only a change of height unit converts the altitude; a flow unit keeps all five decimals typed.
    Program program;
    Irrigacao janela(program.estado, Sistema::Microaspersao);
    show(janela);
    turnTabsTo(janela, "C_Altitude");
    type(janela, "C_Altitude", "123,12345");
    turnTabsTo(janela, "cmbUnidades");
    choose(janela, "cmbUnidades", "galões/minuto");
    turnTabsTo(janela, "C_Altitude");
    EXPECT_EQ(textOf(janela, "C_Altitude"), "123,12345");
    EXPECT_NEAR(janela.entradas().local.altitude, 123.12345, 1e-12);
    // Nor does either change drop the zeros typed after a figure that it leaves as it was.
    type(janela, "C_Temperatura", "30,50");
    for (const auto& [lista, unidade] :
         {std::pair("cmbUnidades", "litros/hora"), {"cmbUnidadeAltura", "pés"}}) {
        turnTabsTo(janela, lista);
        choose(janela, lista, unidade);
        turnTabsTo(janela, "C_Temperatura");
        EXPECT_EQ(textOf(janela, "C_Temperatura"), "30,50") << lista;
    }
}

TEST(JanelaIrrigacao, ADamagedFileLeavesTheDesign)
{
    Program program;
    QStringList linhas = must(readLines(gravar(program, milho(program), "inteiro.ip5")));
    const QString arquivo = program.path("cortado.ip5");
    ASSERT_TRUE(writeLines(arquivo, linhas.mid(0, 50)));
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Largura", "60");
    const EntradasAspersao antes = janela.entradas();
    Dialogs dialogs;
    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("");
    click(janela, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.entradas(), antes);
}

} // namespace zirn::irrigation::aspersao

namespace zirn::irrigation::aspersao {

namespace {

/// A portable design of a plot with a crop and a soil, typed as a user would in the window's length unit,
/// with the first row of the first model.
void preencher(Irrigacao& janela)
{
    const double h = janela.entradas().unidades.deAltura().factor;
    const auto medida = [h](double metros) { return QString::number(metros * h, 'f', 3); };
    click(janela, "Montagem_ESP");
    type(janela, "NLL", "2");
    turnTab(janela, "TabSecundario", 1);
    choose(janela, "Cultura", entriesOf(janela, "Cultura").contains("Milho") ? "Milho" : "Maíz");
    if (janela.entradas().micro()) {
        type(janela, "Diam_Copa", medida(3));
        type(janela, "DistanciaEntreLinhas", medida(4));
    }
    turnTab(janela, "TabSecundario3", 1);
    choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Largura", medida(60));
    type(janela, "V_Comprimento", medida(100));
    type(janela, "V_Distancia_Bomba_Area", medida(50));
    type(janela, "V_Cota_Max", medida(10));
    type(janela, "V_Distancia_Bomba_Captacao", medida(6));
    type(janela, "V_Cota_Min", medida(2));
    turnTab(janela, "TabSecundario", 3);
    type(janela, "Aspersor_HorasDias", "20");
    const QString lista = janela.entradas().micro() ? "MICROASPERSOR" : "ASPERSOR";
    choose(janela, lista, entriesOf(janela, lista).value(0));
    doubleClickCell(janela, "GradeAspersor", 0, 1);
}

/// The lines that a design of `sistema`, filled by `preencher`, is saved with to "salvo.ip5".
void salvarPreenchido(Program& program, Sistema sistema, QStringList& linhas)
{
    const QString salvo = program.path("salvo.ip5");
    {
        Irrigacao janela(program.estado, sistema);
        show(janela);
        Dialogs dialogs;
        dialogs.otherwise(confirm);
        preencher(janela);
        dialogs.expectFile(salvo);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
    }
    linhas = must(readLines(salvo));
}

} // namespace

TEST(JanelaIrrigacao, APipeRowIsWrittenWithItsLinesLengthAsItsGridShowsIt)
{
    // The corn design with lengths that are not round: suction 6,35 m, adductor 50,4 m, main line 100,25 m,
    // lateral 60,5 m (a lateral on one side of the main line). In feet they are typed times 3,281: 20,83435,
    // 165,3624, 328,92025 and 198,5005 ft. A conventional pipe row counts its length in the height unit, in
    // pieces and equivalent length alike; the micro pipe row its pieces in metres and its equivalent length
    // in the height unit.
    struct Caso {
        Sistema sistema;
        bool pes;
        std::array<QStringList, 4> linhas; // pieces and equivalent length of each line's pipe row
    };
    // What the grids show of the pipe rows' equivalent lengths, to two decimals.
    const QStringList metros{"6,35", "50,40", "100,25", "60,50"};
    const QStringList pes{"20,83", "165,36", "328,92", "198,50"};
    const Caso casos[]{
        {Sistema::Aspersao,
         false,
         {{{" 6.35", " 6.35"}, {" 50.4", " 50.4"}, {" 100.25", " 100.25"}, {" 60.5", " 60.5"}}}},
        {Sistema::Aspersao,
         true,
         {{{" 20.83435", " 20.83435"},
           {" 165.3624", " 165.3624"},
           {" 328.92025", " 328.92025"},
           {" 198.5005", " 198.5005"}}}},
        {Sistema::Microaspersao,
         false,
         {{{" 6.35", " 6.35"}, {" 50.4", " 50.4"}, {" 100.25", " 100.25"}, {" 60.5", " 60.5"}}}},
        {Sistema::Microaspersao,
         true,
         {{{" 6.35", " 20.83435"},
           {" 50.4", " 165.3624"},
           {" 100.25", " 328.92025"},
           {" 60.5", " 198.5005"}}}},
    };
    const QStringList tubos{"Tubo (PVC)", "Tubo (METAL)", "Tubulação"};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.sistema == Sistema::Aspersao ? "sprinkler" : "micro") +
                     (caso.pes ? " in feet" : " in metres"));
        Program program;
        Irrigacao janela(program.estado, caso.sistema);
        show(janela);
        Dialogs dialogs;
        dialogs.otherwise(confirm);
        if (caso.pes)
            choose(janela, "cmbUnidadeAltura", "pés");
        preencher(janela);
        turnTab(janela, "TabSecundario", 2);
        const std::array digitados = caso.pes ? std::array{"198,5005", "328,92025", "165,3624", "20,83435"}
                                              : std::array{"60,5", "100,25", "50,4", "6,35"};
        type(janela, "V_Largura", digitados[0]);
        type(janela, "V_Comprimento", digitados[1]);
        type(janela, "V_Distancia_Bomba_Area", digitados[2]);
        type(janela, "V_Distancia_Bomba_Captacao", digitados[3]);

        const auto pecasDosTubos = [&](const QStringList& linhas) {
            std::vector<QStringList> achadas;
            for (qsizetype i = 0; i + 3 < linhas.size(); ++i)
                if (tubos.contains(linhas[i]) && linhas[i + 1] != linhas[i])
                    achadas.push_back(linhas.mid(i + 2, 2));
            return achadas;
        };
        const auto comprimentosDasGrades = [](const Irrigacao& j) {
            QStringList comprimentos;
            for (const char* grade : {"Grade_SUC", "Grade_LA", "Grade_LP", "Grade_LL"})
                for (const QStringList& celulas : cellsOf(j, grade))
                    if (celulas.value(3) == "-" && celulas.value(1).startsWith("Tub"))
                        comprimentos << celulas.value(4);
            return comprimentos;
        };
        const QStringList& esperados = caso.pes ? pes : metros;
        EXPECT_EQ(comprimentosDasGrades(janela), esperados);

        const QString arquivo = program.path("tubos.ip5");
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        const QStringList linhas = must(readLines(arquivo));
        EXPECT_EQ(pecasDosTubos(linhas), std::vector(caso.linhas.begin(), caso.linhas.end()));

        // Read back, the design shows the same rows and writes the same lines.
        Irrigacao reaberta(program.estado, caso.sistema);
        show(reaberta);
        dialogs.expectFile(arquivo);
        click(reaberta, "cmdAbrir");
        EXPECT_EQ(comprimentosDasGrades(reaberta), esperados);
        const QString outra = program.path("outra.ip5");
        dialogs.expectFile(outra);
        click(reaberta, "cmdSalvar");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(must(readLines(outra)), linhas);
    }
}

TEST(JanelaIrrigacao, AWidthLeftAsItStoodKeepsTheChosenEmitterAndAnotherWidthDropsIt)
{
    // The focus passing through the width, by Tab or by the same figure typed again, changes no lateral
    // length: the emitter marked and its grid stay. 60 m becoming 60,5 m drops them.
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        SCOPED_TRACE(sistema == Sistema::Aspersao ? "sprinkler" : "micro");
        Program program;
        Irrigacao janela(program.estado, sistema);
        show(janela);
        Dialogs dialogs;
        dialogs.otherwise(confirm);
        preencher(janela);
        const auto escolhido = [&janela] {
            return janela.entradas().micro() ? janela.entradas().microaspersor.has_value()
                                             : janela.entradas().aspersor.has_value();
        };
        ASSERT_TRUE(escolhido());
        ASSERT_EQ(cellsOf(janela, "GradeAspersor_Escolhido").size(), 1);
        turnTabsTo(janela, "V_Largura");
        auto* largura = child<QWidget>(janela, "V_Largura");
        largura->setFocus();
        QTest::keyClick(largura, Qt::Key_Tab);
        EXPECT_NE(focusOf(janela), "V_Largura");
        EXPECT_TRUE(escolhido()) << "Tab";
        type(janela, "V_Largura", textOf(janela, "V_Largura"));
        EXPECT_TRUE(escolhido()) << "the same figure typed";
        turnTabsTo(janela, "GradeAspersor_Escolhido");
        EXPECT_EQ(cellsOf(janela, "GradeAspersor_Escolhido").size(), 1);

        turnTabsTo(janela, "V_Largura");
        type(janela, "V_Largura", "60,5");
        EXPECT_FALSE(escolhido());
        turnTabsTo(janela, "GradeAspersor_Escolhido");
        EXPECT_TRUE(cellsOf(janela, "GradeAspersor_Escolhido").isEmpty());
    }
}

TEST(JanelaIrrigacao, ATypedZeroHoursADayStopsTheMarkAtTheHours)
{
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        Program program;
        Irrigacao janela(program.estado, sistema);
        show(janela);
        preencher(janela);
        ASSERT_TRUE(janela.entradas().micro() ? janela.entradas().microaspersor.has_value()
                                              : janela.entradas().aspersor.has_value());
        type(janela, "Aspersor_HorasDias", "0,0");
        Dialogs dialogs;
        dialogs.expectMessage("é preciso informar a quantidade de horas trabalhadas por dia.");
        doubleClickCell(janela, "GradeAspersor", 0, 1);
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(focusOf(janela), "Aspersor_HorasDias");
        EXPECT_EQ(textOf(janela, "Aspersor_HorasDias"), "0,0");
        EXPECT_FALSE(janela.entradas().micro() ? janela.entradas().microaspersor.has_value()
                                               : janela.entradas().aspersor.has_value());
    }
}

TEST(JanelaIrrigacao, EachTabOpensOnItsFirstPageTheAreaOnItsWholeSketchTheEmittersOnTheirList)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    turnTab(janela, "TabSecundario2", 1);
    turnTab(janela, "TabSecundario", 1);
    turnTab(janela, "TabSecundario3", 1);
    turnTab(janela, "TabSecundario", 0);
    EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario2")->currentIndex(), 0);
    turnTab(janela, "TabSecundario", 1);
    EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario3")->currentIndex(), 0);
    // A double click on an inner tab goes to its first field.
    turnTab(janela, "TabSecundario", 0);
    QTabBar* barra = child<QTabWidget>(janela, "TabSecundario2")->tabBar();
    for (const auto& [pagina, campo] : {std::pair{1, "V_EstadoIR"}, std::pair{0, "FrequenciaI"}}) {
        QTest::mouseDClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
        EXPECT_EQ(focusOf(janela), campo);
    }
    // Enter goes from the mains frequency to the temperature's unit.
    QTest::keyClick(child(janela, "FrequenciaI"), Qt::Key_Return);
    EXPECT_EQ(focusOf(janela), "Temperatura");

    turnTab(janela, "TabSecundario", 2);
    const auto* esquema = child<Picture>(janela, "Image4");
    child(janela, "V_Cota_Min")->setFocus();
    EXPECT_TRUE(esquema->file().endsWith("F_IR_BRA_6.jpg")) << esquema->file().toStdString();
    turnTab(janela, "TabSecundario", 3);
    EXPECT_EQ(focusOf(janela), "ASPERSOR");
    // A model is only picked from the list; Enter goes on to the riser height.
    QTest::keyClick(child(janela, "ASPERSOR"), Qt::Key_Return);
    EXPECT_EQ(focusOf(janela), "Altura_Asper");
    // The riser height goes on to the hours of work a day, and these back to the list.
    QTest::keyClick(child(janela, "Altura_Asper"), Qt::Key_Return);
    EXPECT_EQ(focusOf(janela), "Aspersor_HorasDias");
    QTest::keyClick(child(janela, "Aspersor_HorasDias"), Qt::Key_Return);
    EXPECT_EQ(focusOf(janela), "ASPERSOR");
    turnTab(janela, "TabSecundario", 2);
    EXPECT_TRUE(esquema->file().endsWith("F_IR_BRA.jpg")) << esquema->file().toStdString();
}

TEST(JanelaIrrigacao, TheEmitterEditButtonWorksOnTheClickedRowElseOnTheMarkedOneAndIsGreyedWithNeither)
{
    struct Caso {
        Sistema sistema;
        const char* lista;
        const char* editor;
        const char* campo; ///< a field of the editor that tells the listed rows apart
        int coluna;        ///< the grid's column that shows it
    };
    const Caso casos[]{
        {Sistema::Aspersao, "ASPERSOR", "Gravar_ASP_Edit", "Alcance_Asper", 3},
        {Sistema::Microaspersao, "MICROASPERSOR", "Gravar_MIC_Edit", "Vazao_Asper", 1},
    };
    for (const Caso& caso : casos) {
        Program program;
        Irrigacao janela(program.estado, caso.sistema);
        show(janela);
        Dialogs dialogs;
        preencher(janela);
        ASSERT_EQ(cellsOf(janela, "GradeAspersor").value(0).value(0), " X") << caso.lista;
        const QList<QStringList> linhas = cellsOf(janela, "GradeAspersor");
        ASSERT_GE(linhas.size(), 2) << caso.lista;
        // The row whose record the editor opened on, from the field that tells them apart.
        const auto editada = [&](Irrigacao& w) {
            QString visto;
            dialogs.expect(caso.editor, [&](QWidget& d) {
                visto = textOf(d, caso.campo);
                click(d, "SSCommand2");
            });
            click(w, "Editar_ASP_MICRO");
            EXPECT_TRUE(dialogs.allSeen()) << caso.lista;
            for (qsizetype i = 0; i < linhas.size(); ++i)
                if (linhas[i].value(caso.coluna) == visto)
                    return static_cast<int>(i);
            return -1;
        };
        const auto usavel = [](Irrigacao& w) {
            return child<QPushButton>(w, "Editar_ASP_MICRO")->isEnabled();
        };

        // Marked by a double click, then another row clicked.
        EXPECT_TRUE(usavel(janela)) << caso.lista;
        EXPECT_EQ(editada(janela), 0) << caso.lista;
        clickCell(janela, "GradeAspersor", 1, 1);
        EXPECT_EQ(editada(janela), 1) << caso.lista;
        // Another model and then this one again: its rows with none clicked or marked.
        const QString modelo = textOf(janela, caso.lista);
        choose(janela, caso.lista, entriesOf(janela, caso.lista).value(1));
        choose(janela, caso.lista, modelo);
        EXPECT_FALSE(usavel(janela)) << caso.lista;
        clickCell(janela, "GradeAspersor", 1, 1);
        EXPECT_TRUE(usavel(janela)) << caso.lista;
        EXPECT_EQ(editada(janela), 1) << caso.lista;

        // A reopened design has its emitter marked and no row clicked.
        doubleClickCell(janela, "GradeAspersor", 0, 1);
        ASSERT_EQ(cellsOf(janela, "GradeAspersor").value(0).value(0), " X") << caso.lista;
        const QString arquivo = program.path("marcado.ip5");
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        Irrigacao reaberta(program.estado, caso.sistema);
        show(reaberta);
        dialogs.expectFile(arquivo);
        click(reaberta, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen()) << caso.lista;
        turnTab(reaberta, "TabSecundario", 3);
        ASSERT_EQ(cellsOf(reaberta, "GradeAspersor").value(0).value(0), " X") << caso.lista;
        EXPECT_EQ(textOf(reaberta, "Desc_Aspersor"), textOf(janela, "Desc_Aspersor")) << caso.lista;
        EXPECT_TRUE(usavel(reaberta)) << caso.lista;
        EXPECT_EQ(editada(reaberta), 0) << caso.lista;
        EXPECT_TRUE(dialogs.allSeen()) << caso.lista;
    }
}

TEST(JanelaIrrigacao, DesignsBothSystemsFromANewWindowToPumps)
{
    for (Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        Program program;
        Irrigacao janela(program.estado, sistema);
        show(janela);
        Dialogs dialogs;
        preencher(janela);
        ASSERT_TRUE(sistema == Sistema::Microaspersao ? janela.entradas().microaspersor.has_value()
                                                      : janela.entradas().aspersor.has_value());
        screenshot(janela, QString("irrigacao_emissor_%1").arg(static_cast<int>(sistema)));
        turnTab(janela, "TabSecundario", 4);
        screenshot(janela, QString("irrigacao_linhas_%1").arg(static_cast<int>(sistema)));
        // The lines show the design's flow before any calculation, to as many decimals as asked.
        const QString vazao = textOf(janela, "V_Vazao_TUB");
        click(janela, "cmdAumentar");
        EXPECT_EQ(textOf(janela, "V_Vazao_TUB").size(), vazao.size() + 1);
        for (int i = 0; i < 3; ++i)
            click(janela, "cmdDiminuir");
        EXPECT_FALSE(textOf(janela, "V_Vazao_TUB").contains(','));
        click(janela, "cmdAumentar");
        click(janela, "cmdAumentar");
        turnTab(janela, "TabSecundario", 5);
        ASSERT_TRUE(janela.calculo()) << static_cast<int>(sistema);
        ASSERT_TRUE(janela.calculo()->bombas) << static_cast<int>(sistema);
        EXPECT_GT(janela.calculo()->projeto.vazaoProjeto(), 0);
        EXPECT_EQ(vazao, formatFixed(janela.calculo()->projeto.vazaoProjeto() *
                                         janela.entradas().unidades.deVazao().factor,
                                     2));
        EXPECT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
        // The summary gives a description and a result on each row, with no empty unit column.
        const QList<QStringList> resumo = cellsOf(janela, "Grade_Resumo_1");
        ASSERT_FALSE(resumo.isEmpty());
        EXPECT_TRUE(std::ranges::all_of(resumo, [](const QStringList& r) { return r.size() == 2; }));
        screenshot(janela, QString("irrigacao_bombas_%1").arg(static_cast<int>(sistema)));
        // Turning to the results again calculates nothing new.
        const auto* antes = &*janela.calculo();
        turnTab(janela, "TabSecundario", 0);
        turnTab(janela, "TabSecundario", 5);
        EXPECT_EQ(&*janela.calculo(), antes);
        // A micro-sprinkler design requires the flow that the lines show, to as many decimals.
        if (sistema == Sistema::Microaspersao) {
            turnTab(janela, "TabSecundario", 4);
            click(janela, "cmdAumentar");
            const QString mostrada = textOf(janela, "V_Vazao_TUB");
            EXPECT_EQ(mostrada.section(',', 1).size(), 3);
            turnTab(janela, "TabSecundario", 5);
            EXPECT_EQ(cellsOf(janela, "Grade_Resumo_1").value(40).value(1), mostrada + " litros/hora");
        }
        EXPECT_TRUE(dialogs.allSeen());
    }
}

/// The summary shows the area, the hours and the heights as their fields read once typed, with every decimal
/// and zero typed, and its unit label: in metres and in feet, in both languages, for both emitter kinds.
TEST(JanelaIrrigacao, TheSummaryShowsTypedFiguresAsTheirFieldsRead)
{
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao})
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
            for (const bool pes : {false, true}) {
                const bool es = idioma == Idioma::Espanhol;
                SCOPED_TRACE(QString("%1, %2, %3")
                                 .arg(sistema == Sistema::Microaspersao ? "micro" : "sprinkler",
                                      es ? "es" : "pt", pes ? "ft" : "m")
                                 .toStdString());
                Program program(idioma);
                Irrigacao janela(program.estado, sistema);
                show(janela);
                Dialogs dialogs;
                if (pes) {
                    turnTab(janela, "TabSecundario", 0);
                    choose(janela, "cmbUnidadeAltura", es ? "pies" : "pés");
                }
                preencher(janela);
                turnTab(janela, "TabSecundario", 2);
                // 60,125 m is 197,27 ft, 6,125 m 20,096 ft and 2,125 m 6,972 ft: more decimals than two.
                type(janela, "V_Largura", pes ? "197,2701" : "60,125");
                type(janela, "V_Distancia_Bomba_Captacao", pes ? "20,096" : "6,125");
                type(janela, "V_Cota_Min", pes ? "6,972" : "2,125");
                turnTab(janela, "TabSecundario", 3);
                type(janela, "Aspersor_HorasDias", "20,50");
                type(janela, "Altura_Asper", pes ? "4,9215" : "1,625");
                // Another height lets the emitter go: it is chosen again.
                const QString lista = janela.entradas().micro() ? "MICROASPERSOR" : "ASPERSOR";
                choose(janela, lista, entriesOf(janela, lista).value(0));
                doubleClickCell(janela, "GradeAspersor", 0, 1);
                turnTab(janela, "TabSecundario", 5);
                ASSERT_TRUE(janela.calculo() && janela.calculo()->bombas);
                const QList<QStringList> resumo = cellsOf(janela, "Grade_Resumo_1");
                const auto linha = [&](int n) { return resumo.value(n - 1).value(1); };
                const QString comprimento = pes ? (es ? " pie(s)" : " pé(s)") : " metro(s)";
                EXPECT_TRUE(linha(9).endsWith(pes ? (es ? " x 197,2701  pies" : " x 197,2701  pés")
                                                  : " x 60,125 metros"))
                    << linha(9).toStdString();
                EXPECT_EQ(linha(11), (pes ? "20,096" : "6,125") + comprimento);
                EXPECT_EQ(linha(26), es ? "20,50 horas/día" : "20,50 horas/dia");
                EXPECT_EQ(linha(37), (pes ? "4,9215" : "1,625") + comprimento);
                EXPECT_EQ(linha(38), (pes ? "6,972" : "2,125") + comprimento);
                EXPECT_TRUE(dialogs.allSeen());
            }
}

TEST(JanelaIrrigacao, TheTotalFlowsDecimalsStopWhereTheReadOutStopsSoThatEveryPressShows)
{
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        SCOPED_TRACE(static_cast<int>(sistema));
        Program program;
        Irrigacao janela(program.estado, sistema);
        show(janela);
        preencher(janela);
        turnTab(janela, "TabSecundario", 4);
        const auto casas = [&] { return textOf(janela, "V_Vazao_TUB").section(',', 1).size(); };
        ASSERT_EQ(casas(), 2);
        for (int i = 0; i < 20; ++i)
            click(janela, "cmdAumentar");
        EXPECT_EQ(casas(), 15);
        // From there each press takes one decimal off, down to none.
        for (int i = 0; i < 15; ++i) {
            click(janela, "cmdDiminuir");
            EXPECT_EQ(casas(), 14 - i);
        }
        for (int i = 0; i < 5; ++i)
            click(janela, "cmdDiminuir");
        EXPECT_FALSE(textOf(janela, "V_Vazao_TUB").contains(','));
        click(janela, "cmdAumentar");
        EXPECT_EQ(casas(), 1);
    }
}

TEST(JanelaIrrigacao, ADesignTakesItsEmittersCatalogueFiguresInEveryUnit)
{
    // The first rows of the sample: AG-15 at 20 m c.a., 0.4 m³/h, 12 m x 12 m; MA-10 at 15 m c.a., 28 l/h,
    // a 0.8 mm nozzle. In feet and gal/min their cells show 65,6 ft, 1,761 gal/min, 39 ft; 49,2 ft,
    // 0,123 gal/min and 0,031 pol.
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        SCOPED_TRACE(sistema == Sistema::Aspersao ? "aspersão" : "micro");
        std::optional<ProjetoAspersao> emMetros;
        for (const bool pes : {false, true}) {
            Program program;
            Irrigacao janela(program.estado, sistema);
            show(janela);
            Dialogs dialogs;
            if (pes) {
                choose(janela, "cmbUnidadeAltura", "pés");
                choose(janela, "cmbUnidades", "galões/minuto");
            }
            preencher(janela);
            // The riser as typed in either unit: 1.5 m is 4.9215 ft.
            type(janela, "Altura_Asper", pes ? "4,9215" : "1,5");
            const EntradasAspersao& e = janela.entradas();
            if (sistema == Sistema::Aspersao) {
                ASSERT_TRUE(e.aspersor);
                EXPECT_EQ(e.aspersor->pressao, 20);
                EXPECT_EQ(e.aspersor->vazao, 0.4);
                EXPECT_EQ(e.aspersor->espacamentoA, 12);
                EXPECT_EQ(e.aspersor->espacamentoL, 12);
                EXPECT_EQ(e.aspersor->precipitacao, 2.78);
            } else {
                ASSERT_TRUE(e.microaspersor);
                EXPECT_EQ(e.microaspersor->pressao, 15);
                EXPECT_EQ(e.microaspersor->vazao, 28);
                EXPECT_EQ(e.microaspersor->diametroBocal, 0.8);
                EXPECT_EQ(e.microaspersor->diametroMolhado, 4.6);
            }
            turnTab(janela, "TabSecundario", 5);
            ASSERT_TRUE(janela.calculo() && janela.calculo()->bombas);
            EXPECT_TRUE(dialogs.allSeen());
            const ProjetoAspersao& projeto = janela.calculo()->projeto;
            if (!emMetros) {
                emMetros = projeto;
                continue;
            }
            // The same design in feet: the same head, NPSH, flow and times, in metres.
            EXPECT_NEAR(projeto.alturaManometrica, emMetros->alturaManometrica, 1e-9);
            EXPECT_NEAR(projeto.alturaEstatica, emMetros->alturaEstatica, 1e-9);
            EXPECT_NEAR(projeto.npshDisponivel, emMetros->npshDisponivel, 1e-9);
            EXPECT_NEAR(projeto.vazaoProjeto(), emMetros->vazaoProjeto(), 1e-12);
            EXPECT_EQ(projeto.agronomia.horasPorPosicao, emMetros->agronomia.horasPorPosicao);
            EXPECT_EQ(projeto.agronomia.emissoresPorLateral, emMetros->agronomia.emissoresPorLateral);

            // Its file, whose emitter lines keep their decimals, reopens on the same catalogue row.
            const QString arquivo = program.path("pes.ip5");
            dialogs.expectFile(arquivo);
            click(janela, "cmdSalvar");
            Irrigacao reaberta(program.estado, sistema);
            show(reaberta);
            dialogs.expectFile(arquivo);
            click(reaberta, "cmdAbrir");
            ASSERT_TRUE(dialogs.allSeen());
            EXPECT_TRUE(reaberta.entradas().aspersor == e.aspersor);
            EXPECT_TRUE(reaberta.entradas().microaspersor == e.microaspersor);
            ASSERT_TRUE(reaberta.calculo());
            EXPECT_NEAR(reaberta.calculo()->projeto.alturaManometrica, emMetros->alturaManometrica, 1e-9);

            // With its row gone from the catalogue, Yes puts back the row that the design used.
            if (sistema == Sistema::Microaspersao) {
                ASSERT_TRUE(program.estado.database.remove("Tabela MICRO-ASPERSORES", e.microaspersor->id));
                Irrigacao terceira(program.estado, sistema);
                show(terceira);
                dialogs.expectFile(arquivo);
                dialogs.expectMessage("Deseja incluí-lo no banco de dados?", QMessageBox::Yes);
                click(terceira, "cmdAbrir");
                ASSERT_TRUE(dialogs.allSeen());
                const auto catalogo = must(TabelaCatalogo<MicroAspersor>::carregar(program.estado.database));
                ASSERT_TRUE(terceira.entradas().microaspersor);
                EXPECT_EQ(terceira.entradas().microaspersor->id, catalogo.back().id);
                EXPECT_EQ(catalogo.back().vazao, 28);
                EXPECT_EQ(terceira.entradas().microaspersor->vazao, 28);
                EXPECT_EQ(terceira.entradas().microaspersor->pressao, 15);
                EXPECT_EQ(terceira.entradas().microaspersor->diametroBocal, 0.8);
                ASSERT_TRUE(terceira.calculo());
                EXPECT_NEAR(terceira.calculo()->projeto.alturaManometrica, emMetros->alturaManometrica, 1e-9);
            }
        }
    }
}

TEST(JanelaIrrigacao, AModelListedWithNoRowMarkedReopensListedWithNoneMarked)
{
    // Three ways to a model listed whose row is no longer marked, each saved and reopened.
    struct Caso {
        const char* nome;
        Sistema sistema;
        Idioma idioma;
        bool pes;
        void (*desmarcar)(Irrigacao&, Dialogs&);
    };
    const Caso casos[]{
        {"another flow unit after a run", Sistema::Aspersao, Idioma::Portugues, false,
         [](Irrigacao& janela, Dialogs&) {
             turnTab(janela, "TabSecundario", 0);
             choose(janela, "cmbUnidades", "litros/hora");
         }},
        {"a mark refused, then the crop changed", Sistema::Microaspersao, Idioma::Portugues, false,
         [](Irrigacao& janela, Dialogs& dialogs) {
             turnTab(janela, "TabSecundario", 2);
             type(janela, "V_Distancia_Bomba_Area", "0");
             turnTab(janela, "TabSecundario", 3);
             const QString modelo = textOf(janela, "MICROASPERSOR");
             choose(janela, "MICROASPERSOR", entriesOf(janela, "MICROASPERSOR").value(1));
             choose(janela, "MICROASPERSOR", modelo);
             dialogs.expectMessage("é preciso informar a Distância da Bomba");
             doubleClickCell(janela, "GradeAspersor", 0, 1);
             turnTab(janela, "TabSecundario", 1);
             choose(janela, "Cultura", "Feijão");
         }},
        {"another width after a run", Sistema::Aspersao, Idioma::Espanhol, true,
         [](Irrigacao& janela, Dialogs&) {
             turnTab(janela, "TabSecundario", 2);
             type(janela, "V_Largura", "200,5");
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Program program(caso.idioma);
        Irrigacao janela(program.estado, caso.sistema);
        show(janela);
        Dialogs dialogs;
        if (caso.pes) {
            choose(janela, "cmbUnidadeAltura", "pies");
            choose(janela, "cmbUnidades", "galones/minuto");
        }
        preencher(janela);
        turnTab(janela, "TabSecundario", 5);
        ASSERT_TRUE(janela.calculo() && janela.calculo()->bombas);
        ASSERT_TRUE(dialogs.allSeen());
        caso.desmarcar(janela, dialogs);
        ASSERT_TRUE(dialogs.allSeen());
        ASSERT_FALSE(janela.entradas().aspersor || janela.entradas().microaspersor);
        const QString lista = caso.sistema == Sistema::Microaspersao ? "MICROASPERSOR" : "ASPERSOR";
        const QString modelo = textOf(janela, lista);
        const QString marca = textOf(janela, "Desc_Aspersor");
        const QList<QStringList> linhas = cellsOf(janela, "GradeAspersor");
        ASSERT_FALSE(modelo.isEmpty());
        ASSERT_FALSE(marca.isEmpty());
        ASSERT_FALSE(linhas.isEmpty());
        ASSERT_TRUE(std::ranges::none_of(linhas, [](const QStringList& l) { return l.value(0) == " X"; }));

        const QString arquivo = program.path(caso.pes ? "listado.ie5" : "listado.ip5");
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        Irrigacao reaberta(program.estado,
                           caso.sistema == Sistema::Aspersao ? Sistema::Microaspersao : Sistema::Aspersao);
        show(reaberta);
        dialogs.expectFile(arquivo);
        // The opening says what the design lacks, as the selection tab does before a row is marked.
        dialogs.expectMessage(texts_janela::precisaEmissorSelecao(caso.idioma));
        click(reaberta, "cmdAbrir");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(reaberta, lista), modelo);
        EXPECT_EQ(textOf(reaberta, "Desc_Aspersor"), marca);
        EXPECT_EQ(cellsOf(reaberta, "GradeAspersor"), linhas);
        EXPECT_FALSE(reaberta.entradas().aspersor || reaberta.entradas().microaspersor);
        EXPECT_EQ(reaberta.entradas().listado, janela.entradas().listado);
        // Saved again, it writes what it read.
        const QString outra = program.path(caso.pes ? "outra.ie5" : "outra.ip5");
        dialogs.expectFile(outra);
        click(reaberta, "cmdSalvar");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(must(readLines(outra)), must(readLines(arquivo)));
    }
}

TEST(JanelaIrrigacao, TheLinesFollowTheEmittersAndLateralsOfTheDesign)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    preencher(janela); // 5 emitters of 0.4 m³/h on a lateral, 2 laterals at once
    const auto quantidade = [&](const QString& grade, const QString& descricao) {
        for (const QStringList& linha : cellsOf(janela, grade))
            if (linha.value(1) == descricao)
                return linha.value(3);
        return QString("missing");
    };
    struct Caso {
        QString laterais;
        QString vazao;
        QString registros;
        QString adutora;
        QString succao;
    };
    // 16 m³/h: the PN 80 adductor needs DN 75, and the suction (2 1/2", 75 mm) grows to the adductor's 85 mm.
    for (const Caso& caso :
         {Caso{"2", "4,00", "2,0", "PN 80/DN 50", "75"}, Caso{"8", "16,00", "8,0", "PN 80/DN 75", "85"}}) {
        turnTab(janela, "TabSecundario", 0);
        type(janela, "NLL", caso.laterais);
        turnTab(janela, "TabSecundario", 4);
        EXPECT_EQ(textOf(janela, "V_Vazao_TUB"), caso.vazao);
        EXPECT_EQ(quantidade("Grade_LL", "Registro do Ramal (PVC)"), caso.registros);
        EXPECT_EQ(quantidade("Grade_LP", "T de Derivação (PVC)"), "5,0");
        EXPECT_EQ(janela.entradas().linha(TipoLinha::Adutora).tubo.textoDiametro(), caso.adutora);
        EXPECT_EQ(janela.entradas().linha(TipoLinha::Succao).tubo.textoDiametro(), caso.succao);
    }
    // Locked diameters stay as they are.
    click(janela, "B_ONOFF");
    turnTab(janela, "TabSecundario", 0);
    type(janela, "NLL", "2");
    turnTab(janela, "TabSecundario", 4);
    EXPECT_EQ(janela.entradas().linha(TipoLinha::Adutora).tubo.textoDiametro(), "PN 80/DN 75");
    EXPECT_EQ(quantidade("Grade_LL", "Registro do Ramal (PVC)"), "2,0");
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(JanelaIrrigacao, AMicroSprinklerIsMarkedWithItsLinesAndFlowBeforeTheAgronomyIsChecked)
{
    Program program;
    // A systems table without a micro-sprinkler row: the design has no application efficiency.
    Catalogo catalogo = program.estado.catalogo;
    std::erase_if(catalogo.sistemasAspersao, [](const SistemaAspersao& linha) {
        return linha.tipo.pt.contains("Micro", Qt::CaseInsensitive);
    });
    EstadoPrograma estado{.folders = program.folders,
                          .database = program.database,
                          .catalogo = catalogo,
                          .desktop = program.desktop,
                          .tecnico = program.estado.tecnico,
                          .pastaRelatorios = program.estado.pastaRelatorios};
    Irrigacao janela(estado, Sistema::Microaspersao);
    show(janela);
    Dialogs dialogs;
    preencher(janela);
    ASSERT_TRUE(janela.entradas().microaspersor.has_value());
    // Portable lines 4 m apart on 100 m, 2 at once; 60 m / 3 m = 20 micro-sprinklers on each: 40 at work.
    const double litrosHora = janela.entradas().microaspersor->vazao;
    turnTab(janela, "TabSecundario", 4);
    EXPECT_EQ(textOf(janela, "V_Vazao_TUB"),
              formatFixed(40 * litrosHora / 1000 * janela.entradas().unidades.deVazao().factor, 2));
    EXPECT_TRUE(dialogs.allSeen());
    // The calculation names what the design lacks.
    dialogs.expectMessage("eficiência de aplicação");
    turnTab(janela, "TabSecundario", 5);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_FALSE(janela.calculo() && janela.calculo()->bombas);
}

TEST(JanelaIrrigacao, TheLinesAtOnceAreCappedAtTheLinesOfThePlotInTheFieldAndTheFile)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Microaspersao);
    show(janela);
    Dialogs dialogs;
    preencher(janela);
    // 100 m / 4 m: 25 portable lines; 80 typed run as 25, of 20 micro-sprinklers each.
    turnTab(janela, "TabSecundario", 0);
    type(janela, "NLL", "80");
    turnTab(janela, "TabSecundario", 4);
    const double litrosHora = janela.entradas().microaspersor->vazao;
    EXPECT_EQ(textOf(janela, "V_Vazao_TUB"),
              formatFixed(25 * 20 * litrosHora / 1000 * janela.entradas().unidades.deVazao().factor, 2));
    EXPECT_EQ(janela.entradas().lateraisDigitadas, 25);
    turnTab(janela, "TabSecundario", 0);
    EXPECT_EQ(textOf(janela, "NLL"), "25");
    // A number within the plot stays as typed.
    type(janela, "NLL", "7");
    turnTab(janela, "TabSecundario", 4);
    EXPECT_EQ(janela.entradas().lateraisDigitadas, 7);
    // A shorter plot, 12 m / 4 m: 3 lines. The length typed leaves the number as typed, and so does the file
    // that holds it; the run caps it, the run of the design typed as the run of its opening.
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Comprimento", "12");
    EXPECT_EQ(textOf(janela, "NLL"), "7");
    const QString arquivo = program.path("laterais.ip5");
    dialogs.expectFile(arquivo);
    click(janela, "cmdSalvar");
    EXPECT_EQ(must(readLines(arquivo)).value(8).trimmed(), "7");
    turnTab(janela, "TabSecundario", 5);
    EXPECT_EQ(janela.entradas().lateraisDigitadas, 3);
    Irrigacao lida(program.estado, Sistema::Aspersao);
    show(lida);
    dialogs.expectFile(arquivo);
    // The opening's run caps them, and tells the line it changed.
    dialogs.expectMessage(
        "mudou o valor desta linha: o projeto aberto usa o valor que o campo mostra.\n\n9: \" 7\" → 3");
    click(lida, "cmdAbrir");
    EXPECT_EQ(lida.entradas().lateraisDigitadas, 3);
    turnTab(lida, "TabSecundario", 0);
    turnTab(janela, "TabSecundario", 0);
    EXPECT_EQ(textOf(lida, "NLL"), textOf(janela, "NLL"));
    EXPECT_EQ(lida.entradas().linhas, janela.entradas().linhas);
    EXPECT_TRUE(lida.entradas().microaspersor.has_value());
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(JanelaIrrigacao, SavesAndReopensADesignWithItsFittings)
{
    Program program;
    const QString arquivo = program.path("projeto.ip5");
    Dialogs dialogs;
    EntradasAspersao salvas;
    double altura = 0;
    QList<QStringList> bombas;
    {
        Irrigacao janela(program.estado, Sistema::Aspersao);
        show(janela);
        choose(janela, "FrequenciaI", "50 Hz");
        choose(janela, "cmbUnidadeAltura", "pés");
        choose(janela, "Temperatura", "°Farenhait");
        preencher(janela);
        turnTab(janela, "TabSecundario", 4);
        choose(janela, "REL_CONEXOES_IR", "Curva de 45 Graus (PVC)");
        type(janela, "V_Multi", "2");
        click(janela, "cmdIncluir");
        turnTab(janela, "TabSecundario", 5);
        ASSERT_TRUE(janela.calculo() && janela.calculo()->bombas);
        altura = janela.calculo()->projeto.alturaManometrica;
        bombas = cellsOf(janela, "Grade_Selecao");
        salvas = janela.entradas();
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_TRUE(janela.close()); // saved: no question
    }
    Irrigacao janela(program.estado, Sistema::Microaspersao);
    show(janela);
    dialogs.expectFile(arquivo);
    click(janela, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.entradas().unidades, salvas.unidades);
    EXPECT_EQ(janela.entradas().local.frequencia, 50);
    for (TipoLinha trecho : tiposLinha) {
        const Linha& lida = janela.entradas().linha(trecho);
        const Linha& salva = salvas.linha(trecho);
        EXPECT_EQ(lida.tubo, salva.tubo);
        ASSERT_EQ(lida.conexoes.size(), salva.conexoes.size());
        for (std::size_t i = 0; i < lida.conexoes.size(); ++i) {
            EXPECT_EQ(lida.conexoes[i].codigo, salva.conexoes[i].codigo);
            EXPECT_EQ(lida.conexoes[i].bitola, salva.conexoes[i].bitola);
            EXPECT_NEAR(lida.conexoes[i].quantidade, salva.conexoes[i].quantidade, 1e-9);
        }
    }
    EXPECT_NEAR(janela.entradas().area.largura, salvas.area.largura, 1e-9);
    ASSERT_TRUE(janela.calculo() && janela.calculo()->bombas);
    EXPECT_NEAR(janela.calculo()->projeto.alturaManometrica, altura, 1e-9);
    EXPECT_EQ(cellsOf(janela, "Grade_Selecao"), bombas);
    EXPECT_TRUE(janela.close());
    EXPECT_TRUE(dialogs.allSeen());
}

namespace {

struct Contado {
    Area area;
    double distanciaMicroaspersores = 0;
    Agronomia agronomia;
};

/// The design of `preencher` on a portable layout with a main line of 92 m and, for micro-sprinklers, lines
/// of 84 m holding one every 4 m, typed in the window's length unit, then saved and read again.
Contado contarEmUnidade(Program& program, Sistema sistema, bool pes)
{
    Irrigacao janela(program.estado, sistema);
    show(janela);
    if (pes)
        choose(janela, "cmbUnidadeAltura", "pés");
    preencher(janela);
    const double h = janela.entradas().unidades.deAltura().factor;
    const auto medida = [h](double metros) { return QString::number(metros * h, 'f', 3); };
    if (sistema == Sistema::Microaspersao) {
        turnTab(janela, "TabSecundario", 1);
        type(janela, "Diam_Copa", medida(4));
    }
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Comprimento", medida(92));
    type(janela, "V_Largura", medida(sistema == Sistema::Microaspersao ? 84 : 60));
    turnTab(janela, "TabSecundario", 3);
    doubleClickCell(janela, "GradeAspersor", 0, 1);
    EXPECT_EQ(cellsOf(janela, "GradeAspersor").value(0).value(0), " X");
    const auto contado = contarProjeto(janela.entradas());
    EXPECT_TRUE(contado) << pes;
    Contado c{janela.entradas().area, janela.entradas().distanciaMicroaspersores,
              contado ? *contado : Agronomia{}};

    const auto agronomia = must(carregarTabelasAgronomicas(program.estado.database));
    const auto conexoes = must(carregarTabelasConexoes(program.estado.database));
    const EntradasAspersao lidas = must(lerArquivo(
        linhasArquivo(janela.entradas(), {agronomia, conexoes}, Idioma::Portugues), {agronomia, conexoes}));
    EXPECT_EQ(lidas.area, c.area) << pes;
    EXPECT_EQ(lidas.distanciaMicroaspersores, c.distanciaMicroaspersores) << pes;
    return c;
}

} // namespace

TEST(JanelaIrrigacao, ALengthTypedInExactFeetCountsAsTheSameLengthInMetres)
{
    // 92 m is 301,852 ft and 84 m 275,604 ft by the foot's factor; divided back, each fell one binary digit
    // short of its metres, and the last lateral's position and a line's micro-sprinklers lost one.
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        Program program;
        const Contado metros = contarEmUnidade(program, sistema, false);
        const Contado pes = contarEmUnidade(program, sistema, true);
        EXPECT_EQ(pes.area.comprimento, 92);
        EXPECT_EQ(pes.area, metros.area);
        EXPECT_EQ(pes.distanciaMicroaspersores, metros.distanciaMicroaspersores);
        EXPECT_EQ(pes.agronomia.numeroTotalLinhas, metros.agronomia.numeroTotalLinhas);
        EXPECT_EQ(pes.agronomia.emissoresPorLateral, metros.agronomia.emissoresPorLateral);
        EXPECT_EQ(pes.agronomia.vazaoSistema, metros.agronomia.vazaoSistema);
        if (sistema == Sistema::Microaspersao) {
            EXPECT_EQ(pes.agronomia.emissoresPorLateral, 21); // 84 m / 4 m, on one side of the main line
        }
    }
}

TEST(JanelaIrrigacao, ARootDepthAtTheCropsLimitShowsAndIsWrittenAsItsFieldShowsTheLimit)
{
    // Ervilha's roots go 60 to 100 cm: 23,622047… and 39,370078… in, which the field keeps to five decimals,
    // each at the nearest figure inside the range: 23,62205, and 39,37007 where 39,37008 would be 100,0000032
    // cm. Melancia's 80 to 150 cm, 31,496063… and 59,055118… in: 31,49607 and 59,05511.
    for (const auto& [cultura, menor, maior] :
         {std::tuple{"Ervilha", "23,62205", "39,37007"}, std::tuple{"Melancia", "31,49607", "59,05511"}}) {
        Program program;
        Irrigacao janela(program.estado, Sistema::Aspersao);
        show(janela);
        turnTab(janela, "TabSecundario", 1);
        choose(janela, "Cultura", cultura);
        choose(janela, "CmdUN_PSR", "pol");
        const auto agronomia = must(carregarTabelasAgronomicas(program.estado.database));
        const auto conexoes = must(carregarTabelasConexoes(program.estado.database));
        const auto linhaPsr = [&] {
            const QStringList linhas =
                linhasArquivo(janela.entradas(), {agronomia, conexoes}, Idioma::Portugues);
            return linhas.value(linhas.indexOf("pol") - 1);
        };
        for (const auto& [digitado, mostrado] : {std::pair{"", menor}, std::pair{"500", maior},
                                                 std::pair{"1", menor}, std::pair{"39,37006", "39,37006"}}) {
            if (*digitado)
                type(janela, "PSR", digitado);
            EXPECT_EQ(textOf(janela, "PSR"), mostrado) << digitado;
            EXPECT_EQ(linhaPsr(), QString(mostrado).replace(',', '.')) << digitado;
            // Read back, the line is the same depth.
            const EntradasAspersao lidas =
                must(lerArquivo(linhasArquivo(janela.entradas(), {agronomia, conexoes}, Idioma::Portugues),
                                {agronomia, conexoes}));
            DadosCultura cultura = lidas.cultura;
            cultura.limitar();
            EXPECT_EQ(cultura.profundidadeRaizes, janela.entradas().cultura.profundidadeRaizes) << digitado;
        }
    }
}

TEST(JanelaIrrigacao, AnotherTemperatureUnitKeepsTheEmitterMarkedThatTheDesignUses)
{
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        Program program;
        Irrigacao janela(program.estado, sistema);
        show(janela);
        preencher(janela);
        turnTab(janela, "TabSecundario", 5);
        ASSERT_TRUE(janela.calculo() && janela.calculo()->bombas);
        const QList<QStringList> escolhido = cellsOf(janela, "GradeAspersor_Escolhido");
        ASSERT_FALSE(escolhido.isEmpty());
        turnTab(janela, "TabSecundario", 0);
        choose(janela, "Temperatura", "°Farenhait");
        EXPECT_EQ(textOf(janela, "C_Temperatura"), "77,0");
        const bool comEmissor = sistema == Sistema::Microaspersao
                                    ? janela.entradas().microaspersor.has_value()
                                    : janela.entradas().aspersor.has_value();
        EXPECT_TRUE(comEmissor);
        EXPECT_EQ(cellsOf(janela, "GradeAspersor").value(0).value(0), " X") << static_cast<int>(sistema);
        EXPECT_EQ(cellsOf(janela, "GradeAspersor_Escolhido"), escolhido) << static_cast<int>(sistema);
    }
}

} // namespace zirn::irrigation::aspersao

namespace zirn::irrigation::aspersao {

TEST(JanelaIrrigacao, ServiceModeWritesTheWholeCalculationMemory)
{
    Program program;
    program.enterServiceMode();
    const QString arquivo = gravar(program, milho(program), "milho.ip5");
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    dialogs.expectFile(arquivo);
    click(janela, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    ASSERT_TRUE(janela.calculo() && janela.calculo()->bombas);
    const QStringList memoria = must(readLines(program.folders.workingFile("MemoriaCalculoIR.txt")));
    EXPECT_TRUE(
        memoria.contains(QString("CÁLCULO DE UM PROJETO DE IRRIGAÇÃO UTILIZANDO MOTOBOMBAS VARNHOLT")));
    EXPECT_TRUE(std::ranges::any_of(
        memoria, [](const QString& l) { return l.contains(QString("ALTURA MANOMÉTRICA TOTAL EM FUNÇÃO")); }));
}

} // namespace zirn::irrigation::aspersao

namespace zirn::irrigation::aspersao {

TEST(JanelaIrrigacao, ThePipePanelsKeepTheirPlaceWhateverTheGridsHold)
{
    // Each line's grid holds other fittings, and a new material or diameter rewrites them; the pipe and
    // fittings panels beside the grids stay where they are, also when the lock notice comes.
    for (const QSize tela : {QSize{1024, 680}, QSize{1900, 1000}})
        for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
            Program program;
            Irrigacao janela(program.estado, sistema);
            show(janela, tela);
            Dialogs dialogs;
            preencher(janela);
            turnTab(janela, "TabSecundario", 4);
            const QStringList paineis{"P_material", "P_BIT", "Alterar_Bitola", "P_PRESSAO_DISP",
                                      "REL_CONEXOES_IR"};
            const auto lugares = [&] {
                QList<QRect> r;
                for (const QString& nome : paineis)
                    r << QRect(child<QWidget>(janela, nome)->mapTo(&janela, QPoint()),
                               child<QWidget>(janela, nome)->size());
                return r;
            };
            const QList<QRect> antes = lugares();
            const auto conferir = [&](const char* passo, int linha) {
                EXPECT_EQ(lugares(), antes) << passo << ", line " << linha << ", " << tela.width() << ", "
                                            << static_cast<int>(sistema);
            };
            // A gauge is chosen from another, so that the button that applies it is free.
            const auto bitola = [&](const char* lista, const QString& entrada) {
                const QStringList entradas = entriesOf(janela, lista);
                if (textOf(janela, lista) == entrada)
                    choose(janela, lista, entradas.value(entradas.value(0) == entrada ? 1 : 0));
                choose(janela, lista, entrada);
            };
            for (int linha = 0; linha < 4; ++linha) {
                turnTab(janela, "Tab_SUC_REC", linha == 0 ? 0 : 1);
                if (linha > 0)
                    turnTab(janela, "Tab_LAPL", linha - 1);
                conferir("shown", linha);
                choose(janela, "cmbMaterial", "PVC Branco");
                bitola("C_Bitola_MM", "85");
                click(janela, "Alterar_Bitola");
                conferir("white PVC", linha);
                choose(janela, "cmbMaterial", "PVC Azul");
                choose(janela, "cmbPN", "PN 125");
                bitola("C_Bitola", "DN 100");
                click(janela, "Alterar_Bitola");
                conferir("blue PVC", linha);
            }
        }
}

/// Every line of the sprinkler and micro-sprinkler files that a control sets, changed after an opening,
/// makes the close ask.
TEST(JanelaIrrigacao, EachLineOfTheFileChangedAfterAnOpeningMakesTheCloseAsk)
{
    using Mudanca = std::function<void(Irrigacao&)>;
    const auto digitar = [](const char* campo, const char* figura) {
        return Mudanca([=](Irrigacao& janela) {
            turnTabsTo(janela, campo);
            type(janela, campo, figura);
        });
    };
    const auto outra = [](const char* lista) {
        return Mudanca([=](Irrigacao& janela) { chooseAnother(janela, lista); });
    };
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        Program program;
        EntradasAspersao e = milho(program);
        if (sistema == Sistema::Microaspersao) {
            const auto micros = must(TabelaCatalogo<MicroAspersor>::carregar(program.estado.database));
            e.sistema = sistema;
            e.tipoEmissor = TipoEmissor::Microaspersor;
            e.aspersor.reset();
            e.microaspersor = micros.at(0);
            e.microaspersor->id = 0;
            e.distanciaMicroaspersores = 3;
            e.distanciaEntreLinhas = 4;
            e.alturaAspersor = 1;
        }
        const QString arquivo = gravar(program, e, "projeto.ip5");
        std::vector<std::pair<const char*, Mudanca>> casos{
            {"FrequenciaI", outra("FrequenciaI")},
            {"cmbUnidades", outra("cmbUnidades")},
            {"cmbUnidadeAltura", outra("cmbUnidadeAltura")},
            {"Temperatura", outra("Temperatura")},
            {"CaracteristicaIR", outra("CaracteristicaIR")},
            {"NLL", digitar("NLL", "3")},
            {"C_Altitude", digitar("C_Altitude", "2100,5")},
            {"C_Temperatura", digitar("C_Temperatura", "80,5")},
            {"Ventos", outra("Ventos")},
            {"TipoFonte", outra("TipoFonte")},
            {"Agua", outra("Agua")},
            {"Cultura", outra("Cultura")},
            {"CmdUN_PSR", outra("CmdUN_PSR")},
            {"Solo", outra("Solo")},
            {"Evapotranspiracao", digitar("Evapotranspiracao", "6,3")},
            {"cmdEvapo", outra("cmdEvapo")},
            {"DA", digitar("DA", "1,45")},
            {"PM", digitar("PM", "7")},
            {"VIB", digitar("VIB", "6,5")},
            {"CC", digitar("CC", "21")},
            {"V_Largura", digitar("V_Largura", "301,5")},
            {"V_Comprimento", digitar("V_Comprimento", "601,5")},
            {"V_Cota_Max", digitar("V_Cota_Max", "20,5")},
            {"V_Distancia_Bomba_Area", digitar("V_Distancia_Bomba_Area", "151,5")},
            {"V_Distancia_Bomba_Captacao", digitar("V_Distancia_Bomba_Captacao", "31,5")},
            {"V_Cota_Min", digitar("V_Cota_Min", "7,5")},
            {"Aspersor_HorasDias", digitar("Aspersor_HorasDias", "17,5")},
        };
        if (sistema == Sistema::Microaspersao) {
            casos.emplace_back("Diam_Copa", digitar("Diam_Copa", "3,5"));
            casos.emplace_back("DistanciaEntreLinhas", digitar("DistanciaEntreLinhas", "4,5"));
            casos.emplace_back("Altura_Asper", digitar("Altura_Asper", "1,5"));
        }
        Dialogs dialogs;
        for (const auto& [linha, mudar] : casos) {
            Irrigacao janela(program.estado, sistema);
            show(janela);
            dialogs.expectFile(arquivo);
            click(janela, "cmdAbrir");
            ASSERT_TRUE(dialogs.allSeen()) << linha;
            mudar(janela);
            dialogs.forgetExpected();
            dialogs.expectMessage("Deseja salvar o cálculo corrente (" + arquivo + ") ?",
                                  QMessageBox::Cancel);
            click(janela, "cmdFechar");
            EXPECT_TRUE(dialogs.allSeen()) << linha;
            EXPECT_TRUE(janela.isVisible()) << linha;
            dialogs.forgetExpected();
        }
    }
}

} // namespace zirn::irrigation::aspersao
namespace zirn::irrigation::aspersao {

/// A line of a file that the window saved, edited as a text editor would, which the design takes otherwise
/// than the file holds it: the opening tells it by its line and the close asks, whatever the system. The
/// maize plot on sand: depth 100 to 170 cm, coefficient 1,05 to 1,2, density 1,55 to 1,8, wilting point 2 to
/// 6 %, infiltration 2,5 to 22,5 cm/h, field capacity 6 to 12 %.
TEST(JanelaIrrigacao, ALineThatTheOpeningTakesOtherwiseIsToldByItsLineAndTheCloseAsks)
{
    struct Caso {
        const char* nome;
        int indice; ///< of the line in a sprinkler file; a micro-sprinkler file has two more before it
        const char* lido;
        std::function<double(const EntradasAspersao&)> figura;
        double esperado;
        bool soAspersao = false;
    };
    const auto laterais = [](const EntradasAspersao& e) { return double(e.lateraisDigitadas); };
    const auto horas = [](const EntradasAspersao& e) { return e.horasPorDia; };
    const auto pm = [](const EntradasAspersao& e) { return e.solo.pontoMurcha; };
    const Caso casos[]{
        {"laterals 2,5", 8, "2.5", laterais, 2},
        {"root depth", 17, "99999999", [](const EntradasAspersao& e) { return e.cultura.profundidadeRaizes; },
         170},
        {"crop coefficient", 20, "5", [](const EntradasAspersao& e) { return e.cultura.fatorFRC; }, 1.2},
        {"evapotranspiration 0", 25, "0", [](const EntradasAspersao& e) { return e.solo.evapotranspiracao; },
         4.43},
        {"bulk density", 28, "9", [](const EntradasAspersao& e) { return e.solo.densidadeAparente; }, 1.8},
        {"wilting point", 31, "40", pm, 6},
        {"wilting point 4,5", 31, "4.5", pm, 4},
        {"infiltration", 33, "99", [](const EntradasAspersao& e) { return e.solo.velocidadeInfiltracao; },
         22.5},
        {"field capacity", 36, "1", [](const EntradasAspersao& e) { return e.solo.capacidadeCampo; }, 6},
        // The window's own checks: the highest altitude 6000 m, an evapotranspiration of 2 to 10 mm/day
        // (the standard 4,43 in its place), the plot's heights 200 and 8 m at most.
        {"altitude", 11, "7000", [](const EntradasAspersao& e) { return e.local.altitude; }, 6000},
        {"evapotranspiration 12", 25, "12",
         [](const EntradasAspersao& e) { return e.solo.evapotranspiracao; }, 4.43},
        {"highest elevation", 40, "250", [](const EntradasAspersao& e) { return e.area.alturaRecalque; },
         200},
        {"lowest elevation", 43, "9", [](const EntradasAspersao& e) { return e.area.alturaSuccao; }, 8},
        {"hours 0", 45, "0", horas, 1},
        {"hours empty", 45, "", horas, 1},
        // The suction's "Curva de 90 Graus (PVC)", one piece.
        {"fitting pieces", 75, "2.5",
         [](const EntradasAspersao& e) { return e.linha(TipoLinha::Succao).conexoes.at(2).quantidade; }, 2,
         true},
    };
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        Program program;
        QStringList linhas;
        ASSERT_NO_FATAL_FAILURE(salvarPreenchido(program, sistema, linhas));
        for (const Caso& caso : casos) {
            if (caso.soAspersao && sistema == Sistema::Microaspersao)
                continue;
            SCOPED_TRACE(std::string(caso.nome) + (sistema == Sistema::Aspersao ? ", sprinkler" : ", micro"));
            const int indice = caso.indice + (sistema == Sistema::Microaspersao && caso.indice >= 17 ? 2 : 0);
            QStringList editadas = linhas;
            editadas[indice] = caso.lido;
            const QString arquivo = program.path("editado.ip5");
            ASSERT_TRUE(writeLines(arquivo, editadas));
            Irrigacao janela(program.estado, sistema);
            show(janela);
            Dialogs dialogs;
            dialogs.otherwise(confirm); // the notices of the run that the opening makes
            dialogs.expectFile(arquivo);
            // The line, its text, and the figure that the window holds in its place, in the line's unit.
            dialogs.expectMessage(QString("\n\n%1: \"%2\" → %3")
                                      .arg(indice + 1)
                                      .arg(caso.lido)
                                      .arg(formatNumber(caso.esperado)));
            click(janela, "cmdAbrir");
            ASSERT_TRUE(dialogs.allSeen());
            EXPECT_EQ(janela.windowTitle(), "Irrigação (Aspersão ou Microaspersão) (" + arquivo + ')');
            EXPECT_DOUBLE_EQ(caso.figura(janela.entradas()), caso.esperado);
            dialogs.forgetExpected();
            dialogs.expectMessage("Deseja salvar o cálculo corrente (" + arquivo + ") ?", QMessageBox::No);
            click(janela, "cmdFechar");
            EXPECT_TRUE(dialogs.allSeen()) << "closing asked nothing";
            EXPECT_EQ(must(readLines(arquivo)), editadas);
        }
    }
}

/// An emitter's figure of more decimals than the catalogue keeps is put back as its editor stores it, the
/// pressure to one decimal: 123,456789 m c.a. is 123,5, which the design uses and a save writes "123.5",
/// told by its line; the close asks.
TEST(JanelaIrrigacao, AnEmittersFigureOfMoreDecimalsIsPutBackAsItsEditorKeepsItAndTold)
{
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        SCOPED_TRACE(sistema == Sistema::Aspersao ? "sprinkler" : "micro");
        const bool micro = sistema == Sistema::Microaspersao;
        Program program;
        QStringList linhas;
        ASSERT_NO_FATAL_FAILURE(salvarPreenchido(program, sistema, linhas));
        const int pressao = micro ? 51 : 52;
        linhas[pressao] = "123.456789";
        const QString arquivo = program.path("pressao.ip5");
        ASSERT_TRUE(writeLines(arquivo, linhas));
        Irrigacao janela(program.estado, sistema);
        show(janela);
        Dialogs dialogs;
        dialogs.otherwise(confirm); // the notices of the run that the opening makes
        dialogs.expectFile(arquivo);
        dialogs.expectMessage("Deseja incluí-lo no banco de dados?", QMessageBox::Yes);
        dialogs.expectMessage(QString("%1: \"123.456789\"").arg(pressao + 1));
        click(janela, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        const auto& e = janela.entradas();
        ASSERT_TRUE(micro ? e.microaspersor.has_value() : e.aspersor.has_value());
        EXPECT_DOUBLE_EQ(micro ? e.microaspersor->pressao : e.aspersor->pressao, 123.5);
        if (micro) {
            const auto rows = must(TabelaCatalogo<MicroAspersor>::carregar(program.estado.database));
            EXPECT_TRUE(std::ranges::any_of(rows, [](const MicroAspersor& m) { return m.pressao == 123.5; }));
            EXPECT_TRUE(std::ranges::none_of(rows, [](const MicroAspersor& m) { return m.pressao > 123.5; }));
        } else {
            const auto rows = must(TabelaCatalogo<Aspersor>::carregar(program.estado.database));
            EXPECT_TRUE(std::ranges::any_of(rows, [](const Aspersor& a) { return a.pressao == 123.5; }));
            EXPECT_TRUE(std::ranges::none_of(rows, [](const Aspersor& a) { return a.pressao > 123.5; }));
        }
        dialogs.forgetExpected();
        dialogs.expectMessage("Deseja salvar o cálculo corrente (" + arquivo + ") ?", QMessageBox::No);
        click(janela, "cmdFechar");
        EXPECT_TRUE(dialogs.allSeen()) << "closing asked nothing";
        const QString outro = program.path("outro.ip5");
        Irrigacao reaberta(program.estado, sistema);
        show(reaberta);
        dialogs.expectFile(arquivo);
        dialogs.otherwise(confirm);
        click(reaberta, "cmdAbrir");
        dialogs.expectFile(outro);
        click(reaberta, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(must(readLines(outro)).value(pressao), micro ? "123.5" : "123.5");
    }
}

/// A fittings row's line that the lists show otherwise, and an emitter's maker that the catalogue has the
/// emitter of only for another maker, are told by their line, and the close asks. The corn design's lines:
/// the suction's "Tubo (PVC)" of 6 m (pieces line 68, equivalent length 69) and its foot valve of 17 m
/// (line 73); the adductor's pipe of 50 m (line 92); the main line's pipe of 100 m (112) and its tees, one a
/// sprinkler, 60 m / 12 m = 5 (116); the lateral's pipe of 60 m (124), its two valves, one for each lateral
/// at once (128), and its five risers (132); the emitter AG-15 of Aguaril (maker, line 49). A micro-sprinkler
/// design has one "Tubulação" row a line, of 6 m on the suction (65 and 66), and its maker on line 51.
TEST(JanelaIrrigacao, AFittingsRowOrAMakerThatTheDesignShowsOtherwiseIsToldByItsLine)
{
    const QString pecas =
        "O projeto conta as peças desta conexão pela montagem, e o comprimento de um tubo pelas "
        "medidas da área: o projeto aberto usa o valor que a lista de conexões mostra, não o "
        "desta linha do arquivo.";
    const QString equivalente =
        "O projeto calcula o comprimento equivalente de cada conexão pela tabela de perdas, e o de um tubo "
        "pelas medidas da área: o projeto aberto usa o valor que a lista de conexões mostra, não o desta "
        "linha "
        "do arquivo.";
    const QString marca = "O catálogo não tem este emissor do fabricante desta linha do arquivo, só de outro "
                          "fabricante: o projeto aberto usa o emissor do catálogo, com o fabricante dele.";
    struct Caso {
        int numero; ///< of the line, from 1
        const char* lido;
        const QString& mensagem;
        const char* agora;           ///< what the window shows in its place
        const char* grade = nullptr; ///< where: grid, row, column
        int linha = 0;
        int coluna = 0;
    };
    const struct {
        Sistema sistema;
        std::vector<Caso> casos;
    } sistemas[]{
        {Sistema::Aspersao,
         {{73, "3", equivalente, "17,00", "Grade_SUC", 1, 4},
          {73, "99999999", equivalente, "17,00", "Grade_SUC", 1, 4},
          {69, "7", equivalente, "6,00", "Grade_SUC", 0, 4},
          {68, "7", pecas, "6,00", "Grade_SUC", 0, 4},
          {92, "7", pecas, "50,00", "Grade_LA", 0, 4},
          {112, "7", pecas, "100,00", "Grade_LP", 0, 4},
          {116, "7", pecas, "5,0", "Grade_LP", 1, 3},
          {124, "7", pecas, "60,00", "Grade_LL", 0, 4},
          {128, "7", pecas, "2,0", "Grade_LL", 1, 3},
          {132, "7", pecas, "5,0"},
          {49, "abc", marca, "Aguaril"}}},
        {Sistema::Microaspersao,
         {{65, "7", pecas, "6,00", "Grade_SUC", 0, 4},
          {66, "7", equivalente, "6,00"},
          {51, "abc", marca, "Aguaril"}}},
    };
    for (const auto& [sistema, casos] : sistemas) {
        Program program;
        QStringList linhas;
        ASSERT_NO_FATAL_FAILURE(salvarPreenchido(program, sistema, linhas));
        const QString salvo = program.path("salvo.ip5");
        // What a message of the opening says, but for the run's notices, which are answered.
        QStringList ditas;
        const auto anotar = [&](QWidget& d) {
            if (auto* caixa = qobject_cast<QMessageBox*>(&d);
                caixa && caixa->text().contains("linha do arquivo"))
                ditas << caixa->text();
            confirm(d);
        };
        {
            // As saved, with no word.
            Irrigacao janela(program.estado, sistema);
            show(janela);
            Dialogs dialogs;
            dialogs.otherwise(anotar);
            dialogs.expectFile(salvo);
            click(janela, "cmdAbrir");
            ASSERT_TRUE(dialogs.allSeen());
            EXPECT_EQ(ditas, QStringList());
            dialogs.otherwise({}); // closes with no question
            click(janela, "cmdFechar");
            EXPECT_FALSE(janela.isVisible());
        }
        for (const Caso& caso : casos) {
            SCOPED_TRACE(QString("line %1 \"%2\"").arg(caso.numero).arg(caso.lido).toStdString());
            ditas.clear();
            QStringList editadas = linhas;
            editadas[caso.numero - 1] = caso.lido;
            const QString arquivo = program.path("editado.ip5");
            ASSERT_TRUE(writeLines(arquivo, editadas));
            Irrigacao janela(program.estado, sistema);
            show(janela);
            Dialogs dialogs;
            dialogs.otherwise(anotar);
            dialogs.expectFile(arquivo);
            click(janela, "cmdAbrir");
            ASSERT_TRUE(dialogs.allSeen());
            EXPECT_EQ(ditas, QStringList{
                                 caso.mensagem +
                                 QString("\n\n%1: \"%2\" → %3").arg(caso.numero).arg(caso.lido, caso.agora)});
            if (caso.grade) {
                EXPECT_EQ(cellsOf(janela, caso.grade).value(caso.linha).value(caso.coluna), caso.agora);
            }
            if (&caso.mensagem == &marca) {
                EXPECT_EQ(textOf(janela, "Desc_Aspersor"), "Aguaril");
            }
            dialogs.otherwise({});
            dialogs.expectMessage("Deseja salvar o cálculo corrente (" + arquivo + ") ?", QMessageBox::No);
            click(janela, "cmdFechar");
            EXPECT_TRUE(dialogs.allSeen()) << "closing asked nothing";
        }
    }
}

} // namespace zirn::irrigation::aspersao

namespace zirn::irrigation::aspersao {

/// What the opening's first run changes is told once, with the line it changed, its text and the figure now
/// held: a plot 2,5 m long has room for one lateral at a time, and the run takes one of the two saved.
TEST(JanelaIrrigacao, WhatTheFirstRunChangesIsToldOnceWithItsLine)
{
    Program program;
    QStringList linhas;
    ASSERT_NO_FATAL_FAILURE(salvarPreenchido(program, Sistema::Aspersao, linhas));
    ASSERT_EQ(linhas.value(8), " 2");
    ASSERT_EQ(linhas.value(39), "100");
    linhas[39] = "2.5";
    const QString arquivo = program.path("curto.ip5");
    ASSERT_TRUE(writeLines(arquivo, linhas));
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    QStringList mensagens;
    {
        Dialogs dialogs;
        dialogs.otherwise([&](QWidget& d) {
            if (const auto* caixa = qobject_cast<QMessageBox*>(&d))
                mensagens << caixa->text();
            confirm(d);
        });
        dialogs.expectFile(arquivo);
        click(janela, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
    }
    EXPECT_EQ(janela.entradas().lateraisDigitadas, 1);
    EXPECT_EQ(
        mensagens.count("O cálculo feito ao abrir o arquivo mudou o valor desta linha: o projeto aberto usa "
                        "o valor que o campo mostra.\n\n9: \" 2\" → 1"),
        1)
        << mensagens.join(" | ").toStdString();
    Dialogs dialogs;
    dialogs.expectMessage("Deseja salvar o cálculo corrente (" + arquivo + ") ?", QMessageBox::No);
    click(janela, "cmdFechar");
    EXPECT_TRUE(dialogs.allSeen()) << "the close asks";
}

} // namespace zirn::irrigation::aspersao
