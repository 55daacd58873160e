#include "base/line_file.h"
#include "base/numbers.h"
#include "frame/picture.h"
#include "frame/widgets.h"
#include "irrigation/drip/fixture.h"
#include "irrigation/drip/texts.h"
#include "irrigation/drip/ui/gotejo.h"
#include "support/layout.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/typed_numbers.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace zirn::irrigation::gotejo {

using namespace test;

TEST(JanelaGotejo, ShowsEveryTab)
{
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Program program(idioma);
        Gotejo janela(program.estado);
        show(janela);
        const QString sufixo = idioma == Idioma::Portugues ? "pt" : "es";
        for (int aba : {0, 1, 2, 3}) {
            turnTab(janela, "TabSecundario", aba);
            screenshot(janela, QString("gotejo_%1_%2").arg(sufixo).arg(aba));
        }
        // A new design has no model chosen: the lists prompt for one.
        const auto* tubo = child<QComboBox>(janela, "ASPERSOR");
        EXPECT_EQ(tubo->currentIndex(), -1);
        EXPECT_EQ(tubo->placeholderText(), idioma == Idioma::Portugues
                                               ? QString("selecione o tubo gotejador...")
                                               : QString("seleccione el tubo gotero..."));
        EXPECT_EQ(child<QComboBox>(janela, "Gotejador")->placeholderText(),
                  idioma == Idioma::Portugues ? QString("selecione o gotejador...")
                                              : QString("seleccione el gotero..."));
        turnTab(janela, "TabSecundario", 0);
        turnTab(janela, "TabSecundario2", 1);
        screenshot(janela, "gotejo_" + sufixo + "_0b");
        turnTab(janela, "TabSecundario", 1);
        turnTab(janela, "TabSecundario3", 1);
        screenshot(janela, "gotejo_" + sufixo + "_1b");
    }
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

namespace {

/// An orchard of avocados on a drip tube, typed as a user would, in the window's language.
void preencherPomar(Gotejo& janela, Dialogs& dialogs)
{
    turnTab(janela, "TabSecundario", 1);
    choose(janela, "Cultura", entriesOf(janela, "Cultura").contains("Abacate") ? "Abacate" : "Aguacate");
    type(janela, "DiamSombra", "4");
    turnTab(janela, "TabSecundario3", 1);
    choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Largura", "100");
    type(janela, "V_Comprimento", "200");
    type(janela, "V_Distancia_Bomba_Area", "50");
    type(janela, "V_Cota_Max", "5");
    type(janela, "V_Distancia_Bomba_Captacao", "10");
    type(janela, "V_Cota_Min", "2");
    turnTab(janela, "TabSecundario", 3);
    choose(janela, "ASPERSOR", "Linha 16/2");
    doubleClickCell(janela, "GradeAspersor", 2);
    type(janela, "Intervalo", "1");
    type(janela, "Aspersor_HorasDias", "20");
    (void)dialogs;
}

} // namespace

TEST(JanelaGotejo, ARootDepthUnitStartsAgainFromTheCropsLeastDepth)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    turnTab(janela, "TabSecundario", 1);
    choose(janela, "Cultura", "Abacate");
    ASSERT_TRUE(janela.entradas().cultura.escolhida);
    const double menor = janela.entradas().cultura.escolhida->profundidadeInicial;
    const double maior = janela.entradas().cultura.escolhida->profundidadeFinal;
    ASSERT_LT(menor, maior);
    type(janela, "PSR", QString::number(maior));
    EXPECT_DOUBLE_EQ(janela.entradas().cultura.profundidadeRaizes, maior);
    choose(janela, "CmdUN_PSR", "mm");
    EXPECT_DOUBLE_EQ(janela.entradas().cultura.profundidadeRaizes, menor);
    EXPECT_EQ(textOf(janela, "PSR"), QString::number(menor * 10));
}

TEST(JanelaGotejo, ARootDepthInAnyUnitReopensAsSavedInsideItsCropsRange)
{
    // Melão's roots go 80 to 150 cm. The file keeps the depth in centimetres, to five decimals, and the
    // design reopens in centimetres. Shown to five decimals, the least is 800 mm, 2,6248 ft (80 x 0,03281,
    // exact) and 31,49607 in: 80 / 2,54 = 31,496063, whose nearest 31,49606 would be 79,9999924 cm, under the
    // least; 31,49607 x 2,54 = 80,0000178 cm. The greatest is 59,05511 in (150 / 2,54 = 59,055118; 59,05512
    // would be 150,0000048 cm): 149,9999794 cm. Figures typed: 951,2345 mm; 3,12345 ft / 0,03281 = 95,198110
    // cm; 37,12345 in x 2,54 = 94,293563 cm.
    struct Caso {
        const char* unidade;
        const char* digitado; ///< none: the least that the unit's choice puts in place
        const char* linha;    ///< the file's line of the depth, cm
    };
    const Caso casos[]{
        {"cm", nullptr, "80"},          {"mm", nullptr, "80"},          {"pés", nullptr, "80"},
        {"pol", nullptr, "80.00002"},   {"pol", "500", "149.99998"},    {"cm", "95,12345", "95.12345"},
        {"mm", "951,2345", "95.12345"}, {"pés", "3,12345", "95.19811"}, {"pol", "37,12345", "94.29356"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.unidade) + " " + (caso.digitado ? caso.digitado : "least"));
        Program program;
        Gotejo janela(program.estado);
        show(janela);
        Dialogs dialogs;
        dialogs.otherwise(confirm);
        turnTab(janela, "TabSecundario", 1);
        choose(janela, "Cultura", "Melão");
        choose(janela, "CmdUN_PSR", caso.unidade);
        if (caso.digitado)
            type(janela, "PSR", caso.digitado);
        const double salva = janela.entradas().cultura.profundidadeRaizes;
        EXPECT_GE(salva, 80);
        EXPECT_LE(salva, 150);
        const QString arquivo = program.path("raizes.gp5");
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        const QStringList linhas = must(readLines(arquivo));
        EXPECT_EQ(linhas.value(12), caso.linha);

        Gotejo reaberta(program.estado);
        show(reaberta);
        dialogs.expectFile(arquivo);
        click(reaberta, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_NEAR(reaberta.entradas().cultura.profundidadeRaizes, salva, 0.5e-5);
        EXPECT_EQ(textOf(reaberta, "PSR"), QString(caso.linha).replace('.', ','));
        const QString outro = program.path("outro.gp5");
        dialogs.expectFile(outro);
        click(reaberta, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(must(readLines(outro)), linhas);
    }
}

TEST(JanelaGotejo, ATemperatureUnitStartsTheTemperatureAgainFromTheCity)
{
    // As in the sprinkler window: a typed temperature gives way to the chosen city's, shown in the new unit.
    // Arapiraca's 30 °C differs from the default 25 °C, so that the city's figure is told from the default.
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    turnTabsTo(janela, "V_EstadoIR");
    choose(janela, "V_EstadoIR", "AL");
    choose(janela, "V_MunicipioIR", "Arapiraca");
    turnTabsTo(janela, "C_Temperatura");
    EXPECT_EQ(textOf(janela, "C_Temperatura"), "30,0");
    type(janela, "C_Temperatura", "25");
    EXPECT_DOUBLE_EQ(janela.entradas().local.temperatura, 25);
    turnTabsTo(janela, "Temperatura");
    choose(janela, "Temperatura", "°Farenhait");
    turnTabsTo(janela, "C_Temperatura");
    EXPECT_EQ(textOf(janela, "C_Temperatura"), "86,0") << "the city's 30 °C, as the table converts it";
    EXPECT_DOUBLE_EQ(janela.entradas().local.temperatura, 30);
    turnTabsTo(janela, "Temperatura");
    choose(janela, "Temperatura", "°Celsius");
    turnTabsTo(janela, "C_Temperatura");
    EXPECT_EQ(textOf(janela, "C_Temperatura"), "30,0");
}

TEST(JanelaGotejo, ATypedAreaMakesASquareAndStaysAsTyped)
{
    for (const auto& [unidade, area, lado, ladoMetros] :
         {std::tuple{"metros", "1000", "31,62", 31.62}, std::tuple{"pés", "10000", "100", 100 / 3.281}}) {
        Program program;
        Gotejo janela(program.estado);
        show(janela);
        choose(janela, "cmbUnidadeAltura", unidade);
        turnTab(janela, "TabSecundario", 2);
        type(janela, "V_AreaTotal", area);
        EXPECT_EQ(textOf(janela, "V_AreaTotal"), area) << unidade;
        EXPECT_EQ(textOf(janela, "V_Largura"), lado) << unidade;
        EXPECT_EQ(textOf(janela, "V_Comprimento"), lado) << unidade;
        EXPECT_NEAR(janela.entradas().area.largura, ladoMetros, 1e-9) << unidade;
        // A side typed afterwards shows the area of the two sides again.
        type(janela, "V_Comprimento", QString(lado) == "100" ? "200" : "63,24");
        EXPECT_EQ(textOf(janela, "V_AreaTotal"), QString(lado) == "100" ? "20000" : "1999,6488") << unidade;
    }
}

TEST(JanelaGotejo, TheAreaOfTheLongestSidesShowsItsFirstDigitsAndSizeWithoutResidue)
{
    // 999999999² = 999 999 998 000 000 001, in m² or in ft² alike; a double holds its first fifteen digits.
    for (const char* unidade : {"metros", "pés"}) {
        Program program;
        Gotejo janela(program.estado);
        show(janela, {1024, 768});
        choose(janela, "cmbUnidadeAltura", unidade);
        turnTab(janela, "TabSecundario", 2);
        type(janela, "V_Largura", "999999999");
        type(janela, "V_Comprimento", "999999999");
        const auto& area = *child<QLineEdit>(janela, "V_AreaTotal");
        EXPECT_EQ(area.text(), "999999998000000000") << unidade;
        const QString shown = shownText(area);
        EXPECT_TRUE(shown.startsWith("9999") && shown.endsWith("… (18 dígitos)"))
            << unidade << ": " << shown.toStdString();
        EXPECT_EQ(layoutFaults(janela, {1024, 768}), QStringList()) << unidade;
        screenshot(janela, QString("gotejo_area_extrema_") + (unidade[0] == 'm' ? "m" : "pes"));
    }
}

TEST(JanelaGotejo, EachFieldShowsATypedNumberInItsOwnForm)
{
    // Site, evapotranspiration and hours keep the decimals typed and at least one; the spacings drop the
    // zeros that end them.
    const TypedNumber<Entradas> casos[]{
        {"C_Altitude", "350", "350,0", [](const Entradas& e) { return e.local.altitude; }, 350},
        {"C_Temperatura", "86", "86,0", [](const Entradas& e) { return e.local.temperatura; }, 86},
        {"Evapotranspiracao", "5,50", "5,50", [](const Entradas& e) { return e.solo.evapotranspiracao; },
         5.5},
        {"Aspersor_HorasDias", "20", "20,0", [](const Entradas& e) { return e.horasPorDia; }, 20},
        // A bare "0" or nothing says a day of 1 h; "0,0" is a typed 0, which the calculation asks about.
        {"Aspersor_HorasDias", "0", "1,0", [](const Entradas& e) { return e.horasPorDia; }, 1},
        {"Aspersor_HorasDias", "0,0", "0,0", [](const Entradas& e) { return e.horasPorDia; }, 0},
        {"Aspersor_HorasDias", "", "1,0", [](const Entradas& e) { return e.horasPorDia; }, 1},
        {"Aspersor_HorasDias", "0,00", "0,00", [](const Entradas& e) { return e.horasPorDia; }, 0},
        {"Esp_Plantas", "0,500", "0,5", [](const Entradas& e) { return e.cultura.espacamentoPlantas; }, 0.5},
        {"Esp_Ruas", "4", "4", [](const Entradas& e) { return e.cultura.espacamentoRuas; }, 4},
        {"DiamSombra", "2,50", "2,5", [](const Entradas& e) { return e.cultura.diametroSombra; }, 2.5},
        {"V_Distancia_Bomba_Area", "50,0", "50", [](const Entradas& e) { return e.area.comprimentoAdutora; },
         50},
    };
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    turnTabsTo(janela, "Cultura");
    choose(janela, "Cultura", "Abacate"); // the spacings are a chosen crop's
    typeEach<Gotejo, Entradas>(janela, casos);

    // The service pressure is open to a choice, with its unit, once a model has listed its pressures.
    turnTabsTo(janela, "TIPO_GOTEJADOR");
    for (const auto& [tipo, lista, modelo] :
         {std::tuple{"Externo", "Gotejador", "Botão 2"}, std::tuple{"Interno", "ASPERSOR", "Linha 16/2"}}) {
        choose(janela, "TIPO_GOTEJADOR", tipo);
        EXPECT_FALSE(child<QWidget>(janela, "P_PRESSAO_DISP")->isEnabled()) << tipo;
        EXPECT_FALSE(child<QWidget>(janela, "U_Pressao_Serv")->isVisible()) << tipo;
        choose(janela, lista, modelo);
        EXPECT_TRUE(child<QWidget>(janela, "P_PRESSAO_DISP")->isEnabled()) << tipo;
        EXPECT_EQ(textOf(janela, "U_Pressao_Serv"), "m c.a.") << tipo;
        EXPECT_TRUE(child<QWidget>(janela, "U_Pressao_Serv")->isVisible()) << tipo;
    }

    // The on-line drippers' spacing shows two decimals at most, and keeps the typed value.
    EXPECT_EQ(entriesOf(janela, "TIPO_GOTEJADOR"), (QStringList{"Externo", "Interno"}));
    EXPECT_EQ(textOf(janela, "TIPO_GOTEJADOR"), "Interno");
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    type(janela, "Espacamento_GOT", "0,333");
    EXPECT_EQ(textOf(janela, "Espacamento_GOT"), "0,33");
    EXPECT_DOUBLE_EQ(janela.entradas().espacamentoGotejadores, 0.333);
    type(janela, "Espacamento_GOT", "0,50");
    EXPECT_EQ(textOf(janela, "Espacamento_GOT"), "0,5");
    // A drip tube brings its own spacing: the field of the on-line drippers stands empty, its unit hidden.
    choose(janela, "TIPO_GOTEJADOR", "Interno");
    EXPECT_EQ(textOf(janela, "Espacamento_GOT"), "");
    EXPECT_FALSE(child<QWidget>(janela, "U_Espacamento")->isVisible());
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    EXPECT_EQ(textOf(janela, "Espacamento_GOT"), "0,5");
    EXPECT_TRUE(child<QWidget>(janela, "U_Espacamento")->isVisible());

    // A change of unit shows the converted numbers in the same forms.
    turnTabsTo(janela, "cmbUnidadeAltura");
    choose(janela, "cmbUnidadeAltura", "pés");
    turnTabsTo(janela, "C_Altitude");
    EXPECT_EQ(textOf(janela, "C_Altitude"), "0,0");
    turnTabsTo(janela, "Esp_Plantas");
    EXPECT_EQ(textOf(janela, "Esp_Plantas"), "3,281");
    turnTabsTo(janela, "TIPO_GOTEJADOR");
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    EXPECT_EQ(textOf(janela, "Espacamento_GOT"), "3,28") << "the default 1 m";
}

TEST(JanelaGotejo, DesignsAnOrchardFromItsInputsToPumps)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    Dialogs dialogs;
    preencherPomar(janela, dialogs);
    ASSERT_TRUE(janela.entradas().tubo);
    EXPECT_DOUBLE_EQ(janela.entradas().tubo->espacamento, 0.5);

    dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("SelecaoSetores", [](QWidget& d) {
        choose(d, "NumSetores", entriesOf(d, "NumSetores").last());
        click(d, "SSCommand1");
    });
    click(janela, "CMDPROJETO");
    EXPECT_TRUE(dialogs.allSeen());
    ASSERT_TRUE(janela.resultado());
    if (janela.resultado()->parada)
        FAIL() << "stopped: " << static_cast<int>(janela.resultado()->parada->motivo) << " Ns "
               << janela.resultado()->agronomia.setoresPropostos << " Ti "
               << janela.resultado()->agronomia.tempoIrrigacao << " Lb "
               << janela.resultado()->agronomia.laminaBruta << " nep "
               << janela.resultado()->agronomia.emissoresPorPlanta;
    EXPECT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
    screenshot(janela, "gotejo_pt_5");
    turnTab(janela, "Tab_Selecao", 1);
    const QList<QStringList> resumo = cellsOf(janela, "Grade_Resumo_1");
    ASSERT_GE(resumo.size(), 60);
    EXPECT_EQ(resumo.value(9), (QStringList{"Tipo de Cultura", "-", "Abacate"}));
    EXPECT_EQ(resumo.value(35), (QStringList{"Modelo do Tubo Gotejador", "-", "Linha 16/2"}));
    screenshot(janela, "gotejo_pt_5b");
    turnTab(janela, "TabSecundario", 3);
    screenshot(janela, "gotejo_pt_3b");

    // The required flow is the tube flow as the pipes' tab shows it, to as many decimals: 1,64 m³/h as 1,6.
    turnTab(janela, "TabSecundario", 0);
    choose(janela, "cmbUnidades", "metros³/hora");
    for (int aba = 4; aba <= 5; ++aba)
        dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    turnTab(janela, "TabSecundario", 4);
    click(janela, "cmdDiminuir");
    EXPECT_EQ(textOf(janela, "V_Vazao_TUB"), "1,6");
    turnTab(janela, "TabSecundario", 5);
    turnTab(janela, "Tab_Selecao", 1);
    EXPECT_EQ(cellsOf(janela, "Grade_Resumo_1").value(51), (QStringList{"Vazão Requerida", "m³/h", "1,6"}));
    EXPECT_TRUE(dialogs.allSeen());
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

namespace {

/// Opens `arquivo` in `janela`, shown; the opened design goes on to its pipes, and the wetted-area notice and
/// the sector dialog are confirmed as they come. Whether every dialog came.
bool abrirAteOsTubos(Gotejo& janela, Dialogs& dialogs, const QString& arquivo)
{
    dialogs.expectFile(arquivo);
    dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    click(janela, "cmdAbrir");
    return dialogs.allSeen();
}

void calcularEscolhendo(Gotejo& janela, Dialogs& dialogs, bool perguntaArea)
{
    if (perguntaArea)
        dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    click(janela, "CMDPROJETO");
    ASSERT_TRUE(dialogs.allSeen());
}

/// What an orchard in feet and gallons showed when it was saved.
struct PomarSalvo {
    std::optional<TuboGotejador> tubo;
    QString vazao;
    QList<QStringList> bombas;
};

/// Types the orchard in feet and gallons, calculates it when asked, and saves it to `arquivo`.
PomarSalvo salvarPomarEmPes(Program& program, Dialogs& dialogs, const QString& arquivo, bool calculado)
{
    Gotejo janela(program.estado);
    show(janela);
    choose(janela, "cmbUnidadeAltura", "pés");
    choose(janela, "cmbUnidades", "galões/minuto");
    preencherPomar(janela, dialogs);
    if (calculado)
        calcularEscolhendo(janela, dialogs, true);
    dialogs.expectFile(arquivo);
    click(janela, "cmdSalvar");
    EXPECT_TRUE(dialogs.allSeen());
    return {janela.entradas().tubo, textOf(janela, "V_Vazao_TUB"), cellsOf(janela, "Grade_Selecao")};
}

/// On the pipe tab, after the sectors are accepted, the user sets the adductor to blue PVC PN 40/DN 35 in the
/// pipe editor, which locks the pipes.
void travarAdutoraAzul(Gotejo& janela, Dialogs& dialogs)
{
    dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    turnTab(janela, "TabSecundario", 4);
    dialogs.expect("Diam_GOT", [](QWidget& d) {
        turnTab(d, "P_Bitola_Material", 1);
        choose(d, "cmbMaterial_AD", "PVC Azul");
        choose(d, "cmbPN_AD", "PN 40");
        choose(d, "C_Bitola_AD", "DN 35");
        click(d, "Trocar_AD");
        click(d, "SSCommand2");
    });
    click(janela, "cmdAlterar_diam");
}

} // namespace

TEST(JanelaGotejo, ReopensADesignInOtherUnitsAsItWasSaved)
{
    Program program;
    const QString arquivo = program.path("pomar.gp5");
    Dialogs dialogs;
    Entradas salvas;
    double altura = 0;
    QList<QStringList> bombas;
    QString pressao;
    QList<QStringList> tubos;
    {
        Gotejo janela(program.estado);
        show(janela);
        choose(janela, "cmbUnidadeAltura", "pés");
        choose(janela, "FrequenciaI", "50 Hz");
        choose(janela, "cmbUnidades", "galões/minuto");
        preencherPomar(janela, dialogs);
        calcularEscolhendo(janela, dialogs, true);
        ASSERT_TRUE(janela.resultado() && janela.resultado()->bombas);
        altura = janela.resultado()->hidraulica.alturaManometrica;
        bombas = cellsOf(janela, "Grade_Selecao");
        salvas = janela.entradas();
        pressao = textOf(janela, "Pressao_SERV");
        tubos = cellsOf(janela, "GradeAspersor");
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(janela.windowTitle(), "Irrigação(Gotejamento) (" + arquivo + ')');
    }
    Gotejo janela(program.estado);
    show(janela);
    // The opened design goes on to its pipes, asking again about the wetted area and the sectors.
    EXPECT_TRUE(abrirAteOsTubos(janela, dialogs, arquivo));
    EXPECT_EQ(janela.findChild<QTabWidget*>("TabSecundario")->currentIndex(), 4);
    EXPECT_EQ(janela.entradas().unidades, salvas.unidades);
    EXPECT_EQ(janela.entradas().local.frequencia, 50);
    EXPECT_EQ(textOf(janela, "FrequenciaI"), "50 Hz");
    EXPECT_EQ(janela.entradas().tubo, salvas.tubo);
    EXPECT_NEAR(janela.entradas().area.comprimento, salvas.area.comprimento, 1e-9);
    EXPECT_EQ(janela.windowTitle(), "Irrigação (Gotejamento) (" + arquivo + ')');
    // The model's pressures and rows are listed again, the saved row marked, as when it was chosen.
    EXPECT_EQ(textOf(janela, "Pressao_SERV"), pressao);
    EXPECT_EQ(cellsOf(janela, "GradeAspersor"), tubos);
    EXPECT_EQ(cellsOf(janela, "GradeAspersor").value(2).value(0), " X");
    turnTab(janela, "TabSecundario", 3);
    screenshot(janela, "gotejo_pt_3_pes");

    calcularEscolhendo(janela, dialogs, false);
    ASSERT_TRUE(janela.resultado() && janela.resultado()->bombas);
    EXPECT_NEAR(janela.resultado()->hidraulica.alturaManometrica, altura, 1e-9);
    EXPECT_EQ(cellsOf(janela, "Grade_Selecao"), bombas);
}

/// A crop's spacings are put into their fields to two decimals of the unit shown, and the design takes them
/// as the fields show them: 0,15 m x 3,281 = 0,49215 ft shows 0,49; 0,6 x 3,281 = 1,9686 ft, 1,97; the
/// avocado's 7 m x 3,281 = 22,967 ft, 22,97, and 8 m x 3,281 = 26,248 ft, 26,25. The summary of a run shows
/// them so.
TEST(JanelaGotejo, ACropsSpacingsShowToTwoDecimalsOfTheUnitShownAndTheDesignTakesThemSo)
{
    const struct {
        const char* unidade;
        const char* cultura;
        const char* plantas;
        const char* ruas;
        double fator;
    } casos[]{{"metros", "Amendoim", "0,15", "0,6", 1},
              {"pés", "Amendoim", "0,49", "1,97", 3.281},
              {"pés", "Abacate", "22,97", "26,25", 3.281}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.unidade) + " " + c.cultura);
        Program program;
        Gotejo janela(program.estado);
        show(janela);
        choose(janela, "cmbUnidadeAltura", c.unidade);
        turnTabsTo(janela, "Cultura");
        choose(janela, "Cultura", c.cultura);
        EXPECT_EQ(textOf(janela, "Esp_Plantas"), c.plantas);
        EXPECT_EQ(textOf(janela, "Esp_Ruas"), c.ruas);
        EXPECT_NEAR(janela.entradas().cultura.espacamentoPlantas, parseNumber(c.plantas) / c.fator, 1e-12);
        EXPECT_NEAR(janela.entradas().cultura.espacamentoRuas, parseNumber(c.ruas) / c.fator, 1e-12);
    }
    Program program;
    Dialogs dialogs;
    Gotejo janela(program.estado);
    show(janela);
    choose(janela, "cmbUnidadeAltura", "pés");
    preencherPomar(janela, dialogs);
    calcularEscolhendo(janela, dialogs, true);
    ASSERT_TRUE(janela.resultado() && janela.resultado()->bombas);
    turnTab(janela, "Tab_Selecao", 1);
    const QList<QStringList> resumo = cellsOf(janela, "Grade_Resumo_1");
    EXPECT_EQ(resumo.value(12), (QStringList{"Espaçamento Entre Plantas", "pés", "22,97"}));
    EXPECT_EQ(resumo.value(13), (QStringList{"Espaçamento Entre Ruas", "pés", "26,25"}));
}

/// The summary shows the figures of the fields that keep their zeros as those fields show them: the site's,
/// the evapotranspiration and the hours, at least one decimal, or the zeros typed.
TEST(JanelaGotejo, TheSummaryShowsTheFieldsThatKeepTheirZerosAsTheyShow)
{
    Program program;
    Dialogs dialogs;
    Gotejo janela(program.estado);
    show(janela);
    preencherPomar(janela, dialogs);
    turnTabsTo(janela, "C_Altitude");
    type(janela, "C_Altitude", "812,50");
    type(janela, "C_Temperatura", "23");
    turnTabsTo(janela, "Evapotranspiracao");
    type(janela, "Evapotranspiracao", "4,430");
    calcularEscolhendo(janela, dialogs, true);
    ASSERT_TRUE(janela.resultado() && janela.resultado()->bombas);
    turnTab(janela, "Tab_Selecao", 1);
    const QList<QStringList> resumo = cellsOf(janela, "Grade_Resumo_1");
    EXPECT_EQ(resumo.value(6).value(2), "812,50");
    EXPECT_EQ(resumo.value(7).value(2), "23,0");
    EXPECT_EQ(resumo.value(18).value(2), "4,430");
    EXPECT_EQ(resumo.value(46), (QStringList{"Trabalho Diário", "horas/dia", "20,0"}));
    // Each data row's unit is centred and its result set left, both centred in the row's height.
    const auto* grade = child<QTableWidget>(janela, "Grade_Resumo_1");
    for (const int linha : {6, 18, 46}) {
        EXPECT_EQ(grade->item(linha, 1)->textAlignment(), int(Qt::AlignCenter)) << linha;
        EXPECT_EQ(grade->item(linha, 2)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter)) << linha;
    }
}

TEST(JanelaGotejo, AReopenedDesignClosesWithoutAskingUntilAnInputChanges)
{
    // Saved both before any calculation (no sectors in the file) and after one.
    for (const bool calculado : {false, true}) {
        Program program;
        const QString arquivo = program.path("pomar.gp5");
        Dialogs dialogs;
        salvarPomarEmPes(program, dialogs, arquivo, calculado);
        const auto reabrir = [&](Gotejo& janela) {
            show(janela);
            ASSERT_TRUE(abrirAteOsTubos(janela, dialogs, arquivo));
            ASSERT_EQ(child<QTabWidget>(janela, "TabSecundario")->currentIndex(), 4);
        };
        {
            Gotejo janela(program.estado);
            reabrir(janela);
            click(janela, "cmdFechar");
            EXPECT_TRUE(dialogs.allSeen());
            EXPECT_FALSE(janela.isVisible()) << calculado;
        }
        {
            Gotejo janela(program.estado);
            reabrir(janela);
            calcularEscolhendo(janela, dialogs, false);
            turnTab(janela, "TabSecundario", 3);
            click(janela, "cmdFechar");
            EXPECT_TRUE(dialogs.allSeen());
            EXPECT_FALSE(janela.isVisible()) << calculado;
        }
        // An edit after the opening is a change.
        Gotejo janela(program.estado);
        reabrir(janela);
        turnTab(janela, "TabSecundario", 3);
        type(janela, "Aspersor_HorasDias", "18");
        dialogs.expectMessage("Deseja salvar o cálculo corrente (" + arquivo + ") ?", QMessageBox::Cancel);
        click(janela, "cmdFechar");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_TRUE(janela.isVisible()) << calculado;
    }
}

TEST(JanelaGotejo, AnotherSectorCountChosenOnThePipesIsAChangeThatTheCloseAsksAbout)
{
    // Right after the save, and once reopened and calculated again.
    for (const bool reaberto : {false, true}) {
        Program program;
        const QString arquivo = program.path("pomar.gp5");
        Dialogs dialogs;
        Gotejo janela(program.estado);
        show(janela);
        preencherPomar(janela, dialogs);
        calcularEscolhendo(janela, dialogs, true);
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        if (reaberto) {
            ASSERT_TRUE(abrirAteOsTubos(janela, dialogs, arquivo));
            calcularEscolhendo(janela, dialogs, false);
        }
        dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
        turnTab(janela, "TabSecundario", 4);
        const QString salvos = textOf(janela, "Num_Setores");
        dialogs.expect("SelecaoSetores", [](QWidget& d) {
            choose(d, "NumSetores", entriesOf(d, "NumSetores").last());
            click(d, "SSCommand1");
        });
        click(janela, "Alterar_NS");
        ASSERT_TRUE(dialogs.allSeen());
        ASSERT_NE(textOf(janela, "Num_Setores"), salvos) << reaberto;

        dialogs.expectMessage("Deseja salvar o cálculo corrente (" + arquivo + ") ?", QMessageBox::Yes);
        dialogs.expectFile(arquivo);
        dialogs.expectMessage("já existe", QMessageBox::Yes);
        click(janela, "cmdFechar");
        EXPECT_TRUE(dialogs.allSeen()) << reaberto;
        EXPECT_FALSE(janela.isVisible()) << reaberto;
        const Result<QStringList> linhas = readLines(arquivo);
        ASSERT_TRUE(linhas);
        EXPECT_TRUE(linhas->contains(textOf(janela, "Num_Setores"))) << reaberto;
    }
}

TEST(JanelaGotejo, AnotherSectorCountChosenAsTheDesignOpensIsAChangeThatTheCloseAsksAbout)
{
    Program program;
    const QString arquivo = program.path("pomar.gp5");
    Dialogs dialogs;
    QString salvos;
    {
        Gotejo janela(program.estado);
        show(janela);
        preencherPomar(janela, dialogs);
        calcularEscolhendo(janela, dialogs, true);
        dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
        turnTab(janela, "TabSecundario", 4);
        salvos = textOf(janela, "Num_Setores");
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
    }
    Gotejo janela(program.estado);
    show(janela);
    dialogs.expectFile(arquivo);
    dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("SelecaoSetores", [](QWidget& d) {
        choose(d, "NumSetores", entriesOf(d, "NumSetores").last());
        click(d, "SSCommand1");
    });
    click(janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    const QString escolhidos = textOf(janela, "Num_Setores");
    ASSERT_NE(escolhidos, salvos);

    dialogs.expectMessage("Deseja salvar o cálculo corrente (" + arquivo + ") ?", QMessageBox::Yes);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("já existe", QMessageBox::Yes);
    click(janela, "cmdFechar");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_FALSE(janela.isVisible());
    const Result<QStringList> linhas = readLines(arquivo);
    ASSERT_TRUE(linhas);
    EXPECT_TRUE(linhas->contains(escolhidos));
}

/// A line that its field has no key for, the altitude with a sign, refuses the file at its line, though
/// typing drops the minus; an evapotranspiration of none stands for the standard figure of its "VALOR
/// PADRÃO".
TEST(JanelaGotejo, AnOpenedSignIsRefusedAndTheEvapotranspirationsSourceIsAsItsLineGivesIt)
{
    Program program;
    const QString arquivo = program.path("pomar.gp5");
    Dialogs dialogs;
    salvarPomarEmPes(program, dialogs, arquivo, false);
    QStringList linhas = must(readLines(arquivo));
    ASSERT_EQ(linhas.value(20), "VALOR PADRÃO");
    linhas[9] = "-1";
    ASSERT_TRUE(writeLines(arquivo, linhas));
    {
        Gotejo janela(program.estado);
        show(janela);
        dialogs.expectFile(arquivo);
        dialogs.expectMessage(
            "O arquivo está danificado ou é de outro tipo. Linha com valor inválido:\n\n10: \"-1\"");
        click(janela, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(janela.windowTitle(), "Irrigação (Gotejamento) (Arquivo_Novo.gp5)");
    }
    linhas[9] = "1";
    linhas[19] = "0";
    ASSERT_TRUE(writeLines(arquivo, linhas));
    Gotejo janela(program.estado);
    show(janela);
    ASSERT_TRUE(abrirAteOsTubos(janela, dialogs, arquivo));
    EXPECT_EQ(textOf(janela, "C_Altitude"), "1,0");
    EXPECT_NEAR(janela.entradas().local.altitude, 1 / 3.281, 1e-12);
    EXPECT_EQ(textOf(janela, "Evapotranspiracao"), "4,43");
    EXPECT_EQ(textOf(janela, "cmdEvapo"), "VALOR PADRÃO");

    dialogs.expectFile(arquivo);
    dialogs.expectMessage("já existe", QMessageBox::Yes);
    click(janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    linhas = must(readLines(arquivo));
    EXPECT_EQ(linhas.value(9), "1");
    EXPECT_EQ(linhas.value(19), "4.43");
    EXPECT_EQ(linhas.value(20), "VALOR PADRÃO");
}

/// A crop or a soil that the catalogue lacks opens as none chosen, and the opening says which line names it;
/// the design then asks at the close, as a correction of the opening does.
TEST(JanelaGotejo, ACropOrSoilThatTheCatalogueLacksOpensAsNoneAndItsLineIsTold)
{
    const struct {
        int linha; // 0-based
        const char* mensagem;
        const char* campo;
        const char* mostrado;
    } casos[]{
        {11,
         "O catálogo não tem a cultura que o arquivo nomeia: o projeto abre sem cultura. Escolha uma na aba "
         "Cultura e Solo. Linha:\n\n12: \"Xyzzy\"",
         "Cultura", "Selecione o tipo de cultura ..."},
        {18,
         "O catálogo não tem o solo que o arquivo nomeia: o projeto abre sem solo. Escolha um na aba Cultura "
         "e "
         "Solo. Linha:\n\n19: \"Xyzzy\"",
         "Solo", "Selecione o tipo de solo ..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        Program program;
        const QString arquivo = program.path("pomar.gp5");
        Dialogs dialogs;
        salvarPomarEmPes(program, dialogs, arquivo, false);
        QStringList linhas = must(readLines(arquivo));
        linhas[c.linha] = "Xyzzy";
        ASSERT_TRUE(writeLines(arquivo, linhas));

        Gotejo janela(program.estado);
        show(janela);
        dialogs.expectFile(arquivo);
        dialogs.expectMessage(c.mensagem);
        dialogs.expectMessage("É preciso informar o Tipo de");
        click(janela, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(janela.windowTitle(), "Irrigação (Gotejamento) (" + arquivo + ')');
        EXPECT_EQ(textOf(janela, c.campo), c.mostrado);
        dialogs.expectMessage("Deseja salvar", QMessageBox::No);
        click(janela, "cmdFechar");
        EXPECT_TRUE(dialogs.allSeen());
    }
}

TEST(JanelaGotejo, ADamagedFileLeavesTheDesign)
{
    Program program;
    const QString arquivo = program.path("cortado.gp5");
    QFile file(arquivo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("60 Hz\r\nlitros/hora\r\nmetros\r\n");
    file.close();
    Gotejo janela(program.estado);
    show(janela);
    Dialogs dialogs;
    preencherPomar(janela, dialogs);
    const Entradas antes = janela.entradas();
    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("");
    click(janela, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.entradas(), antes);
}

TEST(JanelaGotejo, LockedBluePvcSupplyChangesTheHead)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    Dialogs dialogs;
    preencherPomar(janela, dialogs);
    calcularEscolhendo(janela, dialogs, true);
    ASSERT_TRUE(janela.resultado());
    const double antes = janela.resultado()->hidraulica.alturaManometrica;

    travarAdutoraAzul(janela, dialogs);
    EXPECT_TRUE(dialogs.allSeen());
    ASSERT_TRUE(janela.entradas().tubulacaoManual);
    EXPECT_TRUE(child<QWidget>(janela, "P_Diam_Bloq")->isVisible());
    EXPECT_EQ(cellsOf(janela, "Grade_MAT_DIA").value(1).value(2), "PN 40/DN 35");

    calcularEscolhendo(janela, dialogs, false);
    ASSERT_TRUE(janela.resultado());
    EXPECT_NE(janela.resultado()->hidraulica.alturaManometrica, antes);
    screenshot(janela, "gotejo_pt_4");
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

TEST(JanelaGotejo, MenusChooseTheLayoutAndOpenHelp)
{
    Program program(Idioma::Espanhol);
    Gotejo janela(program.estado);
    show(janela);
    trigger(janela, "mnuVertical");
    trigger(janela, "mnuCentro");
    trigger(janela, "mnu2");
    EXPECT_EQ(janela.entradas().orientacao, Orientacao::Vertical);
    EXPECT_EQ(janela.entradas().cabecal, PosicaoCabecal::M);
    EXPECT_TRUE(janela.entradas().doisBlocos);
    EXPECT_TRUE(child<QAction>(janela, "mnuVertical")->isChecked());
    EXPECT_EQ(child<QAction>(janela, "mnuNovo")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(child<QAction>(janela, "mnuAbrir")->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_TRUE(child<Picture>(janela, "Image1")->file().endsWith("E_SETOR_20.jpg"));
    // Each head and type has its own layout picture; the horizontal top and bottom ones are out of turn.
    const std::tuple<const char*, const char*, const char*> figuras[]{
        {"mnuHorizontal", "mnu1", "E_SETOR_4.jpg"}, {"mnuHorizontal", "mnu2", "E_SETOR_1.jpg"},
        {"mnuInferior", "mnu1", "E_SETOR_2.jpg"},   {"mnuInferior", "mnu2", "E_SETOR_3.jpg"},
        {"mnuEsquerda", "mnu2", "E_SETOR_6.jpg"},   {"mnuDireita", "mnu1", "E_SETOR_7.jpg"},
        {"mnuCentro", "mnu2", "E_SETOR_10.jpg"},    {"mnuVertical", "mnu1", "E_SETOR_11.jpg"},
        {"mnuInferior", "mnu2", "E_SETOR_14.jpg"},  {"mnuEsquerda", "mnu1", "E_SETOR_15.jpg"},
        {"mnuDireita", "mnu2", "E_SETOR_18.jpg"}};
    for (const auto& [opcao, tipo, arquivo] : figuras) {
        trigger(janela, opcao);
        trigger(janela, tipo);
        EXPECT_TRUE(child<Picture>(janela, "Image1")->file().endsWith(arquivo)) << arquivo;
    }
    trigger(janela, "mnuConteudo");
    ASSERT_FALSE(program.desktop.opened.isEmpty());
    EXPECT_TRUE(program.desktop.opened.last().contains("ESPANHOL/HTML/P_GOTEJAMENTO.HTM"));
    EXPECT_TRUE(janela.windowTitle().startsWith("Irrigación (Goteamento) (Archivo_Nuevo.ge5"));
    EXPECT_TRUE(child<QWidget>(janela, "Grade_Selecao")->toolTip().startsWith("Doble clique para MARCAR."));
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

TEST(JanelaGotejo, PrintsTheProjectReportFromTheWindow)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    Dialogs dialogs;
    preencherPomar(janela, dialogs);
    calcularEscolhendo(janela, dialogs, true);
    ASSERT_TRUE(janela.resultado() && janela.resultado()->bombas);

    const QString pdf = program.path("pomar.pdf");
    dialogs.expect("Print_Gotejo", [&dialogs, pdf](QWidget& dialog) {
        child<QCheckBox>(dialog, "Check1")->setChecked(true);
        dialogs.expectFile(pdf);
        click(dialog, "SSCommand1");
    });
    click(janela, "cmdRelatorio");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(pagesOfPdf(pdf), 2);
    const QString texto = textOfPdf(pdf);
    EXPECT_TRUE(texto.contains("GOTEJAMENTO"));
    EXPECT_TRUE(texto.contains("Linha 16/2"));
    EXPECT_TRUE(texto.contains("Abacate"));
    EXPECT_TRUE(texto.contains("20.000")); // 100 m × 200 m
    keepPdf(pdf, "relatorio_gotejo");
}

/// The area band prints each length and height as the window holds it, under the window's length unit: the
/// orchard typed in feet prints the figures typed (100 and 200 ft, 20.000 ft², 10 and 2 ft of suction, 50 and
/// 5 ft of delivery), not their metres (2 ft would be 0,60957 m).
TEST(JanelaGotejo, TheReportsAreaBandPrintsEachFigureInTheWindowsLengthUnit)
{
    for (const char* unidade : {"metros", "pés"}) {
        SCOPED_TRACE(unidade);
        Program program;
        Gotejo janela(program.estado);
        show(janela);
        Dialogs dialogs;
        choose(janela, "cmbUnidadeAltura", unidade);
        preencherPomar(janela, dialogs);
        calcularEscolhendo(janela, dialogs, true);
        ASSERT_TRUE(janela.resultado() && janela.resultado()->bombas);
        const QString pdf = program.path("pomar.pdf");
        dialogs.expect("Print_Gotejo", [&dialogs, pdf](QWidget& dialog) {
            dialogs.expectFile(pdf);
            click(dialog, "SSCommand1");
        });
        click(janela, "cmdRelatorio");
        ASSERT_TRUE(dialogs.allSeen());
        const QString texto = textOfPdf(pdf);
        const QString u = QString::fromUtf8(unidade);
        for (const auto& [rotulo, valor] : {std::pair{"Largura da Área", "100"},
                                            {"Comprimento da Área", "200"},
                                            {"Área Total", "20.000"},
                                            {"Comprimento de Sucção", "10"},
                                            {"Altura Vertical de Sucção", "2"},
                                            {"Comprimento de Recalque", "50"},
                                            {"Altura Vertical de Recalque", "5"}}) {
            const QString linha = QRegularExpression::escape(QString::fromUtf8(rotulo)) + " \\[" + u +
                                  (std::string_view(rotulo) == "Área Total" ? "²" : "") + "\\]\\s+" +
                                  QRegularExpression::escape(valor) + "\\s";
            EXPECT_TRUE(texto.contains(QRegularExpression(linha))) << linha << "\n" << texto;
        }
    }
}
} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

TEST(JanelaGotejo, DesignsWithOnlineDrippersAndWritesTheServiceMemory)
{
    Program program;
    program.enterServiceMode();
    Gotejo janela(program.estado);
    show(janela);
    Dialogs dialogs;
    preencherPomar(janela, dialogs);
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    type(janela, "Espacamento_GOT", "0,5");
    choose(janela, "Gotejador", "Botão 2");
    ASSERT_FALSE(cellsOf(janela, "GradeAspersor").isEmpty());
    doubleClickCell(janela, "GradeAspersor", 3); // a 25 mm tube, wide enough for long laterals
    ASSERT_TRUE(janela.entradas().externo);
    EXPECT_EQ(janela.entradas().externo->tubo.modelo, "PE 25 PN20");
    EXPECT_EQ(janela.entradas().externo->gotejador.pressao, 10); // the first pressure of the list
    EXPECT_GE(janela.entradas().externo->tubo.vazao, janela.entradas().externo->gotejador.vazao);
    screenshot(janela, "gotejo_pt_3_externo");

    calcularEscolhendo(janela, dialogs, true);
    ASSERT_TRUE(janela.resultado());
    if (janela.resultado()->parada)
        FAIL() << "stopped: " << static_cast<int>(janela.resultado()->parada->motivo);
    EXPECT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
    const QStringList memoria = must(readLines(program.folders.workingFile("MemoriaCalculoGOT.txt")));
    EXPECT_TRUE(memoria.contains(
        QString("CÁLCULO DE UM PROJETO DE IRRIGAÇÃO - GOTEJAMENTO UTILIZANDO MOTOBOMBAS VARNHOLT")));
    EXPECT_TRUE(std::ranges::any_of(memoria, [](const QString& l) { return l.startsWith(" 20.2. ALTURA"); }));
    EXPECT_TRUE(
        std::ranges::any_of(memoria, [](const QString& l) { return l.contains(QString("VAZÃO REAL")); }));
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

namespace {

/// Saves the orchard on the on-line dripper "Botão 2" as `arquivo`, and gives its lines.
void salvarPomarComBotao2(Program& program, Dialogs& dialogs, const QString& arquivo, QStringList& linhas)
{
    Gotejo janela(program.estado);
    show(janela);
    preencherPomar(janela, dialogs);
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    choose(janela, "Gotejador", "Botão 2");
    doubleClickCell(janela, "GradeAspersor", 3);
    ASSERT_TRUE(janela.entradas().externo);
    dialogs.expectFile(arquivo);
    click(janela, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    linhas = must(readLines(arquivo));
}

} // namespace

TEST(JanelaGotejo, AnOpenedDripperOrTubeThatTheCatalogueLacksIsAskedFor)
{
    Program program;
    const QString arquivo = program.path("botao.gp5");
    Dialogs dialogs;
    QStringList linhas;
    ASSERT_NO_FATAL_FAILURE(salvarPomarComBotao2(program, dialogs, arquivo, linhas));
    // The on-line block: dripper model, maker, flow, pressure, spacing, then the lateral tube.
    ASSERT_EQ(linhas.value(39), "PE 25 PN20");
    QStringList modelos;
    const auto abrir = [&](const QStringList& conteudo, QMessageBox::StandardButton resposta,
                           const QString& pergunta) {
        must(writeLines(arquivo, conteudo));
        Gotejo janela(program.estado);
        show(janela);
        dialogs.expectFile(arquivo);
        dialogs.expectMessage(pergunta, resposta);
        if (resposta == QMessageBox::Yes) {
            // The design opened goes on to its pipes; this one stops at its irrigation interval.
            dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
            dialogs.expect("MENSAGEM_INTERVALO_SUPERIOR", [](QWidget& d) { click(d, "SSCommand1"); });
        }
        click(janela, "cmdAbrir");
        EXPECT_TRUE(dialogs.allSeen()) << pergunta;
        modelos = entriesOf(janela, "Gotejador");
        return janela.entradas();
    };

    QStringList outroTubo = linhas;
    outroTubo[39] = "PE 25 PN40";
    const QString tuboPerdido = "O Tubo Gotejador gravado no projeto não foi encontrado.";
    EXPECT_FALSE(abrir(outroTubo, QMessageBox::No, tuboPerdido).externo);
    const Entradas aceitas = abrir(outroTubo, QMessageBox::Yes, tuboPerdido);
    ASSERT_TRUE(aceitas.externo);
    EXPECT_EQ(aceitas.externo->tubo.modelo, "PE 25 PN40");
    EXPECT_GT(aceitas.externo->tubo.id, 0);

    // A dripper whose catalogue row now gives another flow is not taken for the saved one.
    QStringList outraVazao = linhas;
    outraVazao[36] = "1.234";
    const QString gotejadorPerdido = "O Gotejador Externo gravado no projeto não foi encontrado.";
    EXPECT_FALSE(abrir(outraVazao, QMessageBox::No, gotejadorPerdido).externo);
    const Entradas readicionado = abrir(outraVazao, QMessageBox::Yes, gotejadorPerdido);
    ASSERT_TRUE(readicionado.externo);
    EXPECT_DOUBLE_EQ(readicionado.externo->gotejador.vazao, 1.234);
    EXPECT_EQ(modelos.count("Botão 2"), 1); // one entry for the model, whose rows are now two
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

/// A dripper and a lateral tube that a hand-edited file gives with more decimals than their editors keep go
/// back into the catalogue at those decimals, as an in-line tube does: flows to 4, diameters to 2, pressures
/// to 1 (1.234565 l/h is 1.2346; 25.126 mm 25.13; 10.05 m 10.1, a half away from zero).
TEST(JanelaGotejo, ADripperAndItsTubePutBackFromAFileKeepTheDecimalsOfTheirEditors)
{
    Program program;
    const QString arquivo = program.path("botao.gp5");
    Dialogs dialogs;
    QStringList linhas;
    ASSERT_NO_FATAL_FAILURE(salvarPomarComBotao2(program, dialogs, arquivo, linhas));
    // Lines 37 (the dripper's flow) and 40 to 47 (the lateral tube: model, maker, DN, inner diameter, flow,
    // service, least and greatest pressure), in l/h, mm and m.
    ASSERT_EQ(linhas.value(39), "PE 25 PN20");
    linhas[36] = " 1.234565";
    linhas[39] = "PE 25 PN20 Especial";
    linhas[41] = " 25.126";
    linhas[42] = " 21.994";
    linhas[43] = " 1234.56789";
    linhas[44] = " 10.05";
    linhas[45] = " 5.04";
    linhas[46] = " 39.96";
    must(writeLines(arquivo, linhas));

    Gotejo janela(program.estado);
    show(janela);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("O Gotejador Externo gravado no projeto não foi encontrado.", QMessageBox::Yes);
    dialogs.expectMessage("O Tubo Gotejador gravado no projeto não foi encontrado.", QMessageBox::Yes);
    // Each line whose figure the catalogue's row holds to fewer decimals is told; the tube's model is its
    // own.
    for (const int numero : {37, 42, 43, 44, 45, 46, 47})
        dialogs.expectMessage(
            "O catálogo guarda este valor do emissor com menos casas decimais que esta linha "
            "do arquivo: o projeto aberto usa o valor do catálogo.\n\n" +
            QString("%1: \"%2\"").arg(numero).arg(linhas[numero - 1]));
    dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("MENSAGEM_INTERVALO_SUPERIOR", [](QWidget& d) { click(d, "SSCommand1"); });
    click(janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    ASSERT_TRUE(janela.entradas().externo);

    const auto gotejadores = must(TabelaCatalogo<Gotejador>::carregar(program.estado.database));
    const auto laterais = must(TabelaCatalogo<TuboLateral>::carregar(program.estado.database));
    for (const Gotejador& g : {gotejadores.back(), janela.entradas().externo->gotejador}) {
        EXPECT_EQ(g.modelo, "Botão 2");
        EXPECT_DOUBLE_EQ(g.vazao, 1.2346);
    }
    for (const TuboLateral& t : {laterais.back(), janela.entradas().externo->tubo}) {
        EXPECT_EQ(t.modelo, "PE 25 PN20 Especial");
        EXPECT_DOUBLE_EQ(t.diametroNominal, 25.13);
        EXPECT_DOUBLE_EQ(t.diametroInterno, 21.99);
        EXPECT_DOUBLE_EQ(t.vazao, 1234.5679);
        EXPECT_DOUBLE_EQ(t.pressao, 10.1);
        EXPECT_DOUBLE_EQ(t.pressaoMinima, 5.0);
        EXPECT_DOUBLE_EQ(t.pressaoMaxima, 40.0);
    }

    // The design opened holds other figures than its file: the close asks, and the save writes those that
    // the catalogue now holds, which the next opening finds without a question.
    dialogs.expectMessage("Deseja salvar o cálculo corrente (" + arquivo + ") ?", QMessageBox::Yes);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("já existe", QMessageBox::Yes);
    click(janela, "cmdFechar");
    ASSERT_TRUE(dialogs.allSeen());
    const QStringList salvas = must(readLines(arquivo));
    EXPECT_EQ(salvas.mid(36, 1), QStringList{" 1.2346"});
    EXPECT_EQ(salvas.mid(41, 6), (QStringList{" 25.13", " 21.99", " 1234.5679", " 10.1", " 5", " 40"}));
    Gotejo outra(program.estado);
    show(outra);
    dialogs.expectFile(arquivo);
    dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("MENSAGEM_INTERVALO_SUPERIOR", [](QWidget& d) { click(d, "SSCommand1"); });
    click(outra, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(must(TabelaCatalogo<Gotejador>::carregar(program.estado.database)).size(), gotejadores.size());
    EXPECT_EQ(must(TabelaCatalogo<TuboLateral>::carregar(program.estado.database)).size(), laterais.size());
}

TEST(JanelaGotejo, ATubeThatTheCatalogueLostComesBackFromTheFileAsItWasSaved)
{
    Program program;
    const QString arquivo = program.path("pomar.gp5");
    Dialogs dialogs;
    const PomarSalvo salvo = salvarPomarEmPes(program, dialogs, arquivo, true);
    ASSERT_TRUE(salvo.tubo);
    ASSERT_FALSE(salvo.bombas.isEmpty());
    ASSERT_TRUE(program.estado.database.remove("TABELA DE TUBOS GOTEJADORES", salvo.tubo->id));

    Gotejo janela(program.estado);
    show(janela);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("O Tubo Gotejador gravado no projeto não foi encontrado.", QMessageBox::Yes);
    dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    click(janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    const auto catalogo = must(TabelaCatalogo<TuboGotejador>::carregar(program.estado.database));
    ASSERT_TRUE(janela.entradas().tubo);
    // The file gives the tube as its grid shows it in inches and gal/min, which the catalogue takes back to
    // the grid's decimals in its own units: 0.56 in is 14.22 mm, 0.0088 gal/min 1.9988 l/h.
    TuboGotejador devolvido = *salvo.tubo;
    devolvido.diametroInterno = 14.22;
    devolvido.vazao = 1.9988;
    for (const TuboGotejador& t : {catalogo.back(), *janela.entradas().tubo}) {
        EXPECT_NE(t.id, salvo.tubo->id);
        test::esperarMesmoTubo(t, devolvido);
    }
    // 1.9988 l/h where 2 were saved: the system's flow follows, with the one decimal of the file's 4.3,
    // and with another decimal asked for.
    EXPECT_EQ(salvo.vazao, "4,3");
    EXPECT_EQ(textOf(janela, "V_Vazao_TUB"), "4,3");
    click(janela, "cmdAumentar");
    EXPECT_EQ(textOf(janela, "V_Vazao_TUB"), "4,29");
    calcularEscolhendo(janela, dialogs, false);
    EXPECT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

TEST(JanelaGotejo, AStopReachedFromATabShowsThePageOfTheInputToCorrect)
{
    for (int aba : {4, 5}) {
        Program program;
        Gotejo janela(program.estado);
        show(janela);
        Dialogs dialogs;
        dialogs.expectMessage("o Tipo de Cultura.");
        turnTab(janela, "TabSecundario", aba);
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario")->currentIndex(), 1) << aba;
        EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario3")->currentIndex(), 0) << aba;
    }
}

TEST(JanelaGotejo, EachPageOpensOnItsFirstInnerPage)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    for (const auto& [aba, dentro] : {std::pair{0, "TabSecundario2"}, std::pair{1, "TabSecundario3"}}) {
        turnTab(janela, "TabSecundario", aba);
        turnTab(janela, dentro, 1);
        turnTab(janela, "TabSecundario", 2);
        turnTab(janela, "TabSecundario", aba);
        EXPECT_EQ(child<QTabWidget>(janela, dentro)->currentIndex(), 0) << dentro;
    }
}

TEST(JanelaGotejo, NoPumpTakesTheDesignBackToItsPipesAndSectors)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    Dialogs dialogs;
    preencherPomar(janela, dialogs);
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Distancia_Bomba_Area", "90000"); // a supply far beyond any pump's head

    dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expectNotice("Aviso_BNSG");
    // Coming to the pipes sizes them again, and so asks for the sectors once more.
    dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    click(janela, "CMDPROJETO");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario")->currentIndex(), 4);
}

TEST(JanelaGotejo, ReleasedPipesAreSizedAgainByTheFlowsOfTheLastRun)
{
    Program program;
    Gotejo janela(program.estado);
    show(janela);
    Dialogs dialogs;
    preencherPomar(janela, dialogs);
    calcularEscolhendo(janela, dialogs, true);
    const QList<QStringList> porVazao = cellsOf(janela, "Grade_MAT_DIA");
    ASSERT_EQ(porVazao.value(1).value(1), "PVC Marrom");

    EXPECT_FALSE(showsShutPadlock(janela, "B_ONOFF"));
    travarAdutoraAzul(janela, dialogs);
    EXPECT_TRUE(showsShutPadlock(janela, "B_ONOFF"));
    EXPECT_FALSE(child<QWidget>(janela, "P_Diam_Bloq")->isHidden());
    calcularEscolhendo(janela, dialogs, false);
    ASSERT_TRUE(janela.resultado() && !janela.resultado()->parada);
    dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    turnTab(janela, "TabSecundario", 4);
    EXPECT_EQ(cellsOf(janela, "Grade_MAT_DIA").value(1).value(2), "PN 40/DN 35");

    // The same flows as the first run: releasing gives back its brown PVC sizes at once.
    dialogs.expectMessage("verificará", QMessageBox::Cancel);
    click(janela, "B_ONOFF");
    EXPECT_EQ(cellsOf(janela, "Grade_MAT_DIA").value(1).value(2), "PN 40/DN 35");
    dialogs.expectMessage("verificará", QMessageBox::Ok);
    click(janela, "B_ONOFF");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_FALSE(janela.entradas().tubulacaoManual);
    EXPECT_FALSE(showsShutPadlock(janela, "B_ONOFF"));
    EXPECT_EQ(cellsOf(janela, "Grade_MAT_DIA"), porVazao);
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

TEST(JanelaGotejo, ThePumpsStayWhileTheInputsThatChoseThemDoAndTheReportSaysWhenToCalculateAgain)
{
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Program program(idioma);
        const bool pt = idioma == Idioma::Portugues;
        Gotejo janela(program.estado);
        show(janela);
        Dialogs dialogs;
        dialogs.expectMessage(pt ? "Clique em \"Calcular\"" : "Haga clic en \"Calcular\"");
        click(janela, "cmdRelatorio"); // nothing calculated yet
        ASSERT_TRUE(dialogs.allSeen());

        preencherPomar(janela, dialogs);
        calcularEscolhendo(janela, dialogs, true);
        const QList<QStringList> bombas = cellsOf(janela, "Grade_Selecao");
        ASSERT_FALSE(bombas.isEmpty());
        const QList<QStringList> resumo = cellsOf(janela, "Grade_Resumo_1");

        // The pipes' tab sizes the pipes again from the same inputs and sectors: the pumps stand, and print.
        dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
        turnTab(janela, "TabSecundario", 4);
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(cellsOf(janela, "Grade_Selecao"), bombas);
        EXPECT_EQ(cellsOf(janela, "Grade_Resumo_1"), resumo);
        dialogs.expect("Print_Gotejo", [](QWidget&) {});
        click(janela, "cmdRelatorio");
        ASSERT_TRUE(dialogs.allSeen());

        // Another count of sectors changes the flows that chose them: they go, and the report says so.
        dialogs.expect("SelecaoSetores", [](QWidget& d) {
            ASSERT_GT(entriesOf(d, "NumSetores").size(), 1);
            choose(d, "NumSetores", entriesOf(d, "NumSetores").last());
            click(d, "SSCommand1");
        });
        click(janela, "Alterar_NS");
        EXPECT_TRUE(cellsOf(janela, "Grade_Selecao").isEmpty());
        dialogs.expectMessage(pt ? "Clique em \"Calcular\"" : "Haga clic en \"Calcular\"");
        click(janela, "cmdRelatorio");
        ASSERT_TRUE(dialogs.allSeen());

        // The menu's report calculates the design first, from any tab.
        turnTab(janela, "TabSecundario", 0);
        dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
        dialogs.expect("Print_Gotejo", [](QWidget&) {});
        trigger(janela, "mnuImprimir");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario")->currentIndex(), 5);

        // Another unit shows the same design; pumps listed for other inputs are not printed with them.
        turnTab(janela, "TabSecundario", 0);
        choose(janela, "cmbUnidades", "metros³/hora");
        dialogs.expect("Print_Gotejo", [](QWidget&) {});
        click(janela, "cmdRelatorio");
        ASSERT_TRUE(dialogs.allSeen());
        turnTab(janela, "TabSecundario", 3);
        type(janela, "Aspersor_HorasDias", "18");
        EXPECT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
        dialogs.expectMessage(pt ? "mudaram depois do último cálculo"
                                 : "cambiaron después del último cálculo");
        click(janela, "cmdRelatorio");
        EXPECT_TRUE(dialogs.allSeen());
    }
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

TEST(JanelaGotejo, AModelListedWithNoRowMarkedReopensListedWithNoneMarked)
{
    struct Caso {
        const char* tipo;
        const char* lista;
        const char* modelo;
        const char* arquivo;
    };
    const Caso casos[]{
        {"Interno", "ASPERSOR", "Linha 16/2", "tubo.gp5"},
        {"Externo", "Gotejador", "Botão 2", "gotejador.gp5"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        Program program;
        Dialogs dialogs;
        const QString arquivo = program.path(caso.arquivo);
        QString marca;
        QString pressao;
        QList<QStringList> linhas;
        {
            Gotejo janela(program.estado);
            show(janela);
            preencherPomar(janela, dialogs);
            choose(janela, "TIPO_GOTEJADOR", caso.tipo);
            choose(janela, caso.lista, caso.modelo);
            // The model's last pressure, whose rows are listed and none marked.
            const QStringList pressoes = entriesOf(janela, "Pressao_SERV");
            ASSERT_FALSE(pressoes.isEmpty());
            choose(janela, "Pressao_SERV", pressoes.back());
            ASSERT_FALSE(janela.entradas().emissor());
            marca = textOf(janela, "Desc_Aspersor");
            pressao = textOf(janela, "Pressao_SERV");
            linhas = cellsOf(janela, "GradeAspersor");
            ASSERT_FALSE(marca.isEmpty());
            ASSERT_FALSE(linhas.isEmpty());
            ASSERT_TRUE(
                std::ranges::none_of(linhas, [](const QStringList& l) { return l.value(0) == " X"; }));
            dialogs.expectFile(arquivo);
            click(janela, "cmdSalvar");
            ASSERT_TRUE(dialogs.allSeen());
        }
        Gotejo reaberta(program.estado);
        show(reaberta);
        dialogs.expectFile(arquivo);
        // The opening goes on to the pipes, and says what the design lacks.
        dialogs.expectMessage(texts::faltaEmissor(Idioma::Portugues));
        click(reaberta, "cmdAbrir");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(reaberta, caso.lista), caso.modelo);
        EXPECT_EQ(textOf(reaberta, "Desc_Aspersor"), marca);
        EXPECT_EQ(textOf(reaberta, "Pressao_SERV"), pressao);
        EXPECT_EQ(cellsOf(reaberta, "GradeAspersor"), linhas);
        EXPECT_FALSE(reaberta.entradas().emissor());
        // Saved again, it writes what it read.
        const QString outra = program.path(QString("outro_") + caso.arquivo);
        dialogs.expectFile(outra);
        click(reaberta, "cmdSalvar");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(must(readLines(outra)), must(readLines(arquivo)));
    }
}

} // namespace zirn::irrigation::gotejo

namespace zirn::irrigation::gotejo {

/// The chosen tube's one-row grid shows each value under the heading of its column in the list above:
/// both grids' columns start and end at the same x, at either size of the window and as a mark appears.
/// "Linha 16/2" at 10 m with Se 0,5 m and a greatest length of 92 m, in each unit: the list shows its
/// diameters, spacing and length to two decimals, its flow to four and its pressure to one; the chosen tube's
/// grid its diameters and length to four, its flow to four, its spacing and pressure to five. In feet: 16 mm
/// x 0,03937 = 0,62992 in, 14,2 mm 0,559054 in, 0,5 m x 3,281 = 1,6405 ft, 10 m 32,81 ft, 92 m 301,852 ft.
TEST(JanelaGotejo, TheTubeGridsShowEachFigureToItsDecimalsInEachUnit)
{
    const struct {
        const char* unidade;
        QStringList listado;
        QStringList escolhido;
    } casos[]{
        {"metros", {" X", "16", "14,2", "2", "0,5", "10", "92"}, {" ", "16", "14,2", "2", "0,5", "10", "92"}},
        {"pés",
         {" X", "0,63", "0,56", "2", "1,64", "32,8", "301,85"},
         {" ", "0,6299", "0,5591", "2", "1,6405", "32,81", "301,852"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.unidade);
        Program program;
        Gotejo janela(program.estado);
        show(janela);
        choose(janela, "cmbUnidadeAltura", c.unidade);
        turnTab(janela, "TabSecundario", 3);
        choose(janela, "ASPERSOR", "Linha 16/2");
        doubleClickCell(janela, "GradeAspersor", 2);
        EXPECT_EQ(cellsOf(janela, "GradeAspersor").value(2), c.listado);
        EXPECT_EQ(cellsOf(janela, "GradeAspersor_Escolhido").value(0), c.escolhido);
    }
}

TEST(JanelaGotejo, TheChosenTubeStandsUnderTheColumnsOfTheList)
{
    struct Caso {
        Idioma idioma;
        QSize tamanho;
        bool externo;
    };
    for (const Caso& caso :
         {Caso{Idioma::Portugues, {1024, 740}, false}, Caso{Idioma::Espanhol, {1920, 1050}, false},
          Caso{Idioma::Espanhol, {1024, 740}, true}, Caso{Idioma::Portugues, {1920, 1050}, true}}) {
        const std::string onde =
            std::to_string(caso.tamanho.width()) + (caso.externo ? " externo" : " interno");
        Program program(caso.idioma);
        Gotejo janela(program.estado);
        show(janela, caso.tamanho);
        turnTab(janela, "TabSecundario", 3);
        if (caso.externo) {
            choose(janela, "TIPO_GOTEJADOR", "Externo");
            type(janela, "Espacamento_GOT", "0,5");
            choose(janela, "Gotejador", "Botão 2");
        } else {
            choose(janela, "ASPERSOR", "Linha 16/2");
        }
        const auto* lista = child<QTableWidget>(janela, "GradeAspersor");
        const int linha = caso.externo ? 3 : 2;
        ASSERT_GT(lista->rowCount(), linha) << onde;
        const auto larguras = [](const QTableWidget* grade) {
            QList<std::pair<int, int>> colunas;
            for (int c = 0; c < grade->columnCount(); ++c)
                colunas << std::pair{grade->columnViewportPosition(c), grade->columnWidth(c)};
            return colunas;
        };
        const auto antes = larguras(lista);
        doubleClickCell(janela, "GradeAspersor", linha);
        QCoreApplication::processEvents();
        const auto* escolhido = child<QTableWidget>(janela, "GradeAspersor_Escolhido");
        ASSERT_EQ(escolhido->rowCount(), 1) << onde;
        EXPECT_EQ(cellsOf(janela, "GradeAspersor")[linha][0], " X") << onde;
        // The mark's column kept its room.
        EXPECT_EQ(larguras(lista), antes) << onde;
        EXPECT_EQ(larguras(escolhido), larguras(lista)) << onde;
        screenshot(janela, QString::fromStdString("gotejo_escolhido_" + onde));
    }
}

namespace {

/// Clicks the first of `names` that is not checked.
void marcarOutra(Gotejo& janela, const QStringList& names)
{
    for (const QString& name : names) {
        turnTabsTo(janela, name);
        if (!child<QAbstractButton>(janela, name)->isChecked()) {
            click(janela, name);
            return;
        }
    }
}

} // namespace

/// Every line of the file that a control of the window sets, changed after an opening, makes the close ask.
TEST(JanelaGotejo, EachLineOfTheFileChangedAfterAnOpeningMakesTheCloseAsk)
{
    Program program;
    const QString arquivo = program.path("pomar.gp5");
    Dialogs dialogs;
    salvarPomarEmPes(program, dialogs, arquivo, false);
    const auto digitar = [](const char* campo, const char* figura) {
        return std::function<void(Gotejo&)>([=](Gotejo& janela) {
            turnTabsTo(janela, campo);
            type(janela, campo, figura);
        });
    };
    const auto outra = [](const char* lista) {
        return std::function<void(Gotejo&)>([=](Gotejo& janela) { chooseAnother(janela, lista); });
    };
    const auto marcar = [](QStringList opcoes) {
        return std::function<void(Gotejo&)>([=](Gotejo& janela) { marcarOutra(janela, opcoes); });
    };
    const std::pair<int, std::function<void(Gotejo&)>> casos[]{
        {1, outra("FrequenciaI")},
        {2, outra("cmbUnidades")},
        {3, outra("cmbUnidadeAltura")},
        {4, outra("Temperatura")},
        {5, marcar({"Opcao_H", "Opcao_V"})},
        {6, marcar({"Controle_A", "Controle_B", "Controle_C"})},
        {7, marcar({"Setor_1", "Setor_2"})},
        {10, digitar("C_Altitude", "2100,5")},
        {11, digitar("C_Temperatura", "80,5")},
        {12, outra("Cultura")},
        {13, digitar("PSR", "73")},
        {14, digitar("FRC", "0,91")},
        {15, digitar("Esp_Plantas", "21,5")},
        {16, digitar("Esp_Ruas", "30,5")},
        {17, digitar("DiamSombra", "10,5")},
        {18, outra("Eficiencia")},
        {19, outra("Solo")},
        {20, digitar("Evapotranspiracao", "6,3")},
        {21, outra("cmdEvapo")},
        {22, outra("Textura")},
        {23, outra("Estratificacao")},
        {24, digitar("VIB", "6,5")},
        {25, digitar("DA", "1,45")},
        {26, digitar("CC", "21")},
        {27, digitar("PM", "7")},
        {28, digitar("V_Largura", "301,5")},
        {29, digitar("V_Comprimento", "601,5")},
        {30, digitar("V_Distancia_Bomba_Area", "151,5")},
        {31, digitar("V_Cota_Max", "20,5")},
        {32, digitar("V_Distancia_Bomba_Captacao", "31,5")},
        {33, digitar("V_Cota_Min", "7,5")},
        {34, outra("TIPO_GOTEJADOR")},
        {35,
         [](Gotejo& janela) {
             turnTabsTo(janela, "GradeAspersor");
             doubleClickCell(janela, "GradeAspersor", 1);
         }},
        {43, outra("Num_Linhas")},
        {44, digitar("Intervalo", "3")},
        {45, digitar("Aspersor_HorasDias", "17,5")},
        {47, outra("PerdasCONEX")},
    };
    for (const auto& [linha, mudar] : casos) {
        Gotejo janela(program.estado);
        show(janela);
        ASSERT_TRUE(abrirAteOsTubos(janela, dialogs, arquivo));
        mudar(janela);
        dialogs.expectMessage("Deseja salvar o cálculo corrente (" + arquivo + ") ?", QMessageBox::Cancel);
        click(janela, "cmdFechar");
        EXPECT_TRUE(dialogs.allSeen()) << "line " << linha;
        EXPECT_TRUE(janela.isVisible()) << "line " << linha;
        dialogs.forgetExpected();
    }
}

} // namespace zirn::irrigation::gotejo
