#include "base/numbers.h"
#include "irrigation/sprinkler/arquivo.h"
#include "irrigation/sprinkler/tubulacao.h"
#include "support/editor_endings.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::irrigation::aspersao {

namespace {

struct Tabelas {
    test::SampleData sample;
    TabelasAgronomicas agronomia = test::must(carregarTabelasAgronomicas(sample.database));
    TabelasConexoes conexoes = test::must(carregarTabelasConexoes(sample.database));
    TabelasArquivo arquivo{agronomia, conexoes};
};

/// A portable design in feet, gallons and Fahrenheit at 50 Hz, with fittings and a pipe set by hand.
EntradasAspersao convencional(const Tabelas& t)
{
    EntradasAspersao e;
    e.unidades = {.vazao = UnidadeVazao::GaloesMinuto,
                  .altura = UnidadeAltura::Pes,
                  .temperatura = UnidadeTemperatura::Fahrenheit};
    e.unidadePressao = UnidadePressao::KgfCm2;
    e.caracteristica = Caracteristica::Portatil;
    e.tipoEmissor = TipoEmissor::Canhao;
    e.lateraisDigitadas = 3;
    e.local.frequencia = 50;
    e.local.altitude = 610;
    e.local.temperatura = 25;
    e.local.vento = *t.agronomia.findVento("Moderado de 7 a 14 km/h");
    e.local.fonte = TipoFonte::Poco;
    e.local.agua = Agua::Acida;
    e.cultura.selecionarCultura(t.agronomia.findCultura("Milho"));
    e.cultura.unidadeProfundidade = UnidadeProfundidade::Milimetros;
    e.cultura.profundidadeRaizes = 120;
    e.cultura.fatorFRC = 1.1;
    e.solo.selecionarSolo(&t.agronomia.solos.at(1));
    e.solo.evapotranspiracao = 5.5;
    e.area = {.largura = 60,
              .comprimento = 100,
              .comprimentoAdutora = 50,
              .alturaRecalque = 10,
              .comprimentoSuccao = 6.333, // 20.778573 feet
              .alturaSuccao = 2.333};     // 7.654573 feet
    e.alturaAspersor = 1.2;
    e.horasPorDia = 20;
    e.pressaoDisponivel = 20; // 2 kgf/cm²
    e.aspersor = Aspersor{.marca = "Fabrimar",
                          .modelo = "A-1",
                          .tipo = TipoAspersor::Canhao,
                          .bocal = Bocal::Conico,
                          .montagem = Montagem::Triangulo,
                          .bocalXBico = "5x3",
                          .pressao = 30,
                          .alcance = 14.5,
                          .vazao = 2.125,
                          .precipitacao = 10,
                          .espacamentoA = 12,
                          .espacamentoL = 18,
                          .areaIrrigada = 216};
    e.linha(TipoLinha::Succao).tubo = {.material = MaterialTubo::FerroFundido, .bitola = Bitola::Mm85};
    e.linha(TipoLinha::Succao).conexoes = {{"TUBOM", "85", 1}, {"C90M", "85", 2}, {"C90P", "85", 1}};
    e.linha(TipoLinha::Adutora).tubo = {
        .material = MaterialTubo::PVCAzul, .classe = ClassePressao::PN125, .dn = DN::DN100};
    e.linha(TipoLinha::Adutora).conexoes = {{"TUBOP", "PN 125/DN 100", 1}};
    return e;
}

} // namespace

TEST(ArquivoAspersao, KeepsADesignWholeInBothLanguages)
{
    const Tabelas t;
    const EntradasAspersao original = convencional(t);
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        const QStringList linhas = linhasArquivo(original, t.arquivo, idioma);
        // 46 inputs with the laterals, the flag and 12 emitter lines, the pressure, 4 x 4 headers, 4 rows.
        EXPECT_EQ(linhas.size(), 46 + 13 + 2 + 16 + 16);
        const EntradasAspersao lido = test::must(lerArquivo(linhas, t.arquivo));
        EXPECT_EQ(lido.unidades, original.unidades);
        EXPECT_EQ(lido.local.frequencia, 50);
        EXPECT_DOUBLE_EQ(lido.local.altitude, 610);
        EXPECT_NEAR(lido.local.temperatura, 25, 1e-9); // 77 °F in the file, 25 °C in the design
        EXPECT_EQ(lido.local.vento, original.local.vento);
        EXPECT_EQ(lido.local.fonte, TipoFonte::Poco);
        EXPECT_EQ(lido.local.agua, Agua::Acida);
        EXPECT_EQ(lido.caracteristica, Caracteristica::Portatil);
        EXPECT_EQ(lido.tipoEmissor, TipoEmissor::Canhao);
        EXPECT_EQ(lido.lateraisDigitadas, 3);
        EXPECT_EQ(lido.cultura.escolhida, original.cultura.escolhida);
        EXPECT_EQ(lido.cultura.unidadeProfundidade, UnidadeProfundidade::Milimetros);
        EXPECT_NEAR(lido.cultura.profundidadeRaizes, 120, 1e-9); // 1200 mm, kept in cm
        EXPECT_EQ(lido.solo.escolhido, original.solo.escolhido);
        EXPECT_EQ(lido.solo.evapotranspiracao, 5.5);
        // Every figure in full, whatever decimals the fields show.
        EXPECT_DOUBLE_EQ(lido.area.alturaSuccao, 2.333);
        EXPECT_DOUBLE_EQ(lido.area.comprimentoAdutora, 50);
        EXPECT_DOUBLE_EQ(lido.alturaAspersor, 1.2);
        EXPECT_NEAR(lido.pressaoDisponivel, 20, 1e-9);
        EXPECT_EQ(lido.unidadePressao, UnidadePressao::KgfCm2);
        EXPECT_EQ(lido.aspersor, original.aspersor);
        for (TipoLinha trecho : tiposLinha) {
            EXPECT_EQ(lido.linha(trecho).tubo, original.linha(trecho).tubo);
            ASSERT_EQ(lido.linha(trecho).conexoes.size(), original.linha(trecho).conexoes.size());
            for (std::size_t i = 0; i < lido.linha(trecho).conexoes.size(); ++i) {
                const Conexao& a = original.linha(trecho).conexoes[i];
                const Conexao& b = lido.linha(trecho).conexoes[i];
                EXPECT_EQ(b.codigo, a.codigo);
                EXPECT_EQ(b.bitola, a.bitola);
                // A pipe row comes back with its line's length: 6.333 m of tube, 20.778573 feet.
                EXPECT_DOUBLE_EQ(b.quantidade,
                                 linhaDeTubo(a.codigo) ? original.comprimentoTubo(trecho) : a.quantidade);
            }
        }
        EXPECT_EQ(linhasArquivo(lido, t.arquivo, idioma), linhas);
    }
}

TEST(ArquivoAspersao, WritesTheLinesAsTheWindowShowsThem)
{
    const Tabelas t;
    const QStringList l = linhasArquivo(convencional(t), t.arquivo, Idioma::Portugues);
    EXPECT_EQ(l.mid(0, 9), (QStringList{"50 Hz", "galões/minuto", "pés", "°Farenhait", "Aspersão", " 4 ",
                                        "Portátil (Móvel)", "Canhão", " 3"}));
    EXPECT_EQ(l.at(11), "2001.41"); // 610 m in feet
    EXPECT_EQ(l.at(12), "77");
    EXPECT_EQ(l.at(17), "1200"); // root depth in mm
    EXPECT_EQ(l.at(18), "mm");
    EXPECT_EQ(l.at(43), "7.654573"); // lowest elevation, 2.333 m in feet, in full
    EXPECT_EQ(l.at(46), " 1 ");
    EXPECT_EQ(l.mid(47, 12), (QStringList{"A-1", "Fabrimar", "CÔNICO", "TRIÂNGULO", "5x3", "30", "14.5",
                                          "2.125", "10", "12", "18", "216"}));
    EXPECT_EQ(l.mid(59, 2), (QStringList{"2", "kgf/cm²"}));
    // Suction: iron, a header, then pipe (6.333 m = 20.778573 feet, in full), two metal and a PVC 90° bend of
    // 85 mm. A pipe row counts its line's length in the height unit, pieces and equivalent length alike,
    // whatever its list holds.
    EXPECT_EQ(l.mid(61, 4), (QStringList{"Ferro Fundido", "PN 80", "DN 50", " 3 "}));
    EXPECT_EQ(l.mid(65, 4), (QStringList{"Tubo (METAL)", "85", " 20.778573", " 20.778573"}));
    EXPECT_EQ(l.mid(69, 4), (QStringList{"Curva de 90 Graus (METAL)", "85", " 2", " 6.562"})); // 2 x 1.0 m
    EXPECT_EQ(l.mid(73, 4), (QStringList{"Curva de 90 Graus (PVC)", "85", " 1", " 4.9215"}));  // 1.5 m
    EXPECT_EQ(l.mid(77, 8), (QStringList{"PVC Azul", "PN 125", "DN 100", " 1 ", "Tubo (PVC)", "PN 125/DN 100",
                                         " 164.05", " 164.05"}));
    const EntradasAspersao lido = test::must(lerArquivo(l, t.arquivo));
    EXPECT_NEAR(lido.linha(TipoLinha::Succao).conexoes.at(0).quantidade, 6.333, 1e-12);

    // Earlier versions wrote a pipe row's figures as its kit left them, " 1" in metres: such a file opens,
    // and is written again with its lines' lengths.
    QStringList anterior = l;
    for (const int i : {67, 68, 83, 84})
        anterior[i] = " 1";
    EXPECT_EQ(linhasArquivo(test::must(lerArquivo(anterior, t.arquivo)), t.arquivo, Idioma::Portugues), l);
}

TEST(ArquivoAspersao, OmitsTheLinesThatTheDesignLacks)
{
    const Tabelas t;
    EntradasAspersao fixo = convencional(t);
    fixo.caracteristica = Caracteristica::Fixo;
    fixo.lateraisDigitadas = 1;
    const QStringList semLaterais = linhasArquivo(fixo, t.arquivo, Idioma::Portugues);
    EXPECT_EQ(semLaterais.size(), 92);
    EXPECT_EQ(semLaterais.at(8), fixo.local.estado);
    const Area lida = test::must(lerArquivo(semLaterais, t.arquivo)).area;
    EXPECT_DOUBLE_EQ(lida.largura, fixo.area.largura);
    EXPECT_DOUBLE_EQ(lida.alturaSuccao, fixo.area.alturaSuccao);

    EntradasAspersao micro = convencional(t);
    micro.sistema = Sistema::Microaspersao;
    micro.tipoEmissor = TipoEmissor::Microaspersor;
    micro.unidades.vazao = UnidadeVazao::MetrosCubicosHora;
    micro.aspersor.reset();
    micro.microaspersor = MicroAspersor{.marca = "Fabrimar",
                                        .modelo = "M-1",
                                        .corBocal = {"Azul", "Azul"},
                                        .pressao = 15,
                                        .vazao = 35,
                                        .diametroBocal = 1.2,
                                        .diametroMolhado = 6};
    micro.distanciaMicroaspersores = 2.5;
    micro.distanciaEntreLinhas = 4;
    const QStringList l = linhasArquivo(micro, t.arquivo, Idioma::Espanhol);
    EXPECT_EQ(l.at(4), "Microaspersión");
    EXPECT_EQ(l.mid(17, 2), (QStringList{"8.2025", "13.124"})); // canopy and row distance in feet
    EXPECT_EQ(l.mid(49, 7), (QStringList{"M-1", "Fabrimar", "15", "0.035", "1.2", "Azul", "6"})); // m³/h
    const EntradasAspersao lido = test::must(lerArquivo(l, t.arquivo));
    EXPECT_NEAR(lido.distanciaMicroaspersores, 2.5, 1e-5);
    EXPECT_NEAR(lido.distanciaEntreLinhas, 4, 1e-5);
    ASSERT_TRUE(lido.microaspersor);
    EXPECT_NEAR(lido.microaspersor->vazao, 35, 1e-9); // 0.035 m³/h
    EXPECT_FALSE(lido.aspersor);
}

TEST(ArquivoAspersao, WritesTheEmitterToTheDecimalsOfItsLinesAndReadsTheFullFiguresOfThePreviousVersion)
{
    // Figures as a row shows them in feet and gal/min, back in base units: a pressure of 34.6 feet, a throw
    // of 47.6 feet, 5 gal/min, spacings of 40 and 60 feet, 2400 ft²; a nozzle of 1/16 inch, a wetted diameter
    // of 20 feet.
    const Tabelas t;
    EntradasAspersao convencional = ::zirn::irrigation::aspersao::convencional(t);
    Aspersor& a = *convencional.aspersor;
    a.pressao = 34.6 / 3.281;      // 10.5455...
    a.alcance = 47.6 / 3.281;      // 14.5077...
    a.vazao = 5 / 4.403;           // 1.13559...
    a.precipitacao = 10.1234;      //
    a.espacamentoA = 40 / 3.281;   // 12.1914...
    a.espacamentoL = 60 / 3.281;   // 18.2871...
    a.areaIrrigada = 2400 / 10.76; // 223.0483...
    QStringList l = linhasArquivo(convencional, t.arquivo, Idioma::Portugues);
    const QStringList escritos{"10.55", "14.51", "1.136", "10.12", "12.19", "18.29", "223.05"};
    EXPECT_EQ(l.mid(52, 7), escritos);
    const Aspersor lido = *test::must(lerArquivo(l, t.arquivo)).aspersor;
    EXPECT_EQ(lido.pressao, 10.55);
    EXPECT_EQ(lido.vazao, 1.136);
    EXPECT_EQ(lido.areaIrrigada, 223.05);
    for (int i = 0; i < 7; ++i)
        l[52 + i] = formatInFull(std::array{a.pressao, a.alcance, a.vazao, a.precipitacao, a.espacamentoA,
                                            a.espacamentoL, a.areaIrrigada}[static_cast<std::size_t>(i)]);
    const Aspersor previo = *test::must(lerArquivo(l, t.arquivo)).aspersor;
    for (const auto& [valor, original] : {std::pair{previo.pressao, a.pressao},
                                          {previo.alcance, a.alcance},
                                          {previo.vazao, a.vazao},
                                          {previo.precipitacao, a.precipitacao},
                                          {previo.espacamentoA, a.espacamentoA},
                                          {previo.espacamentoL, a.espacamentoL},
                                          {previo.areaIrrigada, a.areaIrrigada}})
        EXPECT_NEAR(valor, original, 1e-13 * original); // fifteen significant digits

    EntradasAspersao micro = convencional;
    micro.sistema = Sistema::Microaspersao;
    micro.tipoEmissor = TipoEmissor::Microaspersor;
    micro.aspersor.reset();
    micro.microaspersor = MicroAspersor{.marca = "Fabrimar",
                                        .modelo = "M-1",
                                        .corBocal = {"Azul", "Azul"},
                                        .pressao = 34.6 / 3.281,
                                        .vazao = 35.5, // l/h, shown in gal/min
                                        .diametroBocal = 25.4 / 16,
                                        .diametroMolhado = 20 / 3.281};
    const MicroAspersor m = *micro.microaspersor;
    l = linhasArquivo(micro, t.arquivo, Idioma::Portugues);
    // Pressure to one decimal, the flow in the unit shown to two decimals and three significant digits, or
    // more where the catalogue's litres per hour need them (35.5 l/h is 0.156296 gal/min: 0.1563 gives back
    // 35.50 l/h, 0.156 only 35.43), the nozzle to three and the wetted diameter to two.
    EXPECT_EQ(l.mid(49, 7), (QStringList{"M-1", "Fabrimar", "10.5", "0.1563", "1.588", "Azul", "6.1"}));
    for (const auto& [linha, valor] : {std::pair{51, m.pressao},
                                       {52, m.vazao * 0.0044027},
                                       {53, m.diametroBocal},
                                       {55, m.diametroMolhado}})
        l[linha] = formatInFull(valor);
    const MicroAspersor antigo = *test::must(lerArquivo(l, t.arquivo)).microaspersor;
    for (const auto& [valor, original] : {std::pair{antigo.pressao, m.pressao},
                                          {antigo.vazao, m.vazao},
                                          {antigo.diametroBocal, m.diametroBocal},
                                          {antigo.diametroMolhado, m.diametroMolhado}})
        EXPECT_NEAR(valor, original, 1e-13 * original);
}

TEST(ArquivoAspersao, AModelListedWithNoRowMarkedIsWrittenWithItsMakerAndOptionsAndNoFigures)
{
    const Tabelas t;
    EntradasAspersao aspersao = convencional(t);
    aspersao.aspersor.reset();
    aspersao.listado = {"AG-15", "Aguaril", Bocal::Conico, Montagem::Triangulo};
    const QStringList l = linhasArquivo(aspersao, t.arquivo, Idioma::Portugues);
    EXPECT_EQ(l.at(46), " 1 ");
    EXPECT_EQ(l.mid(47, 12), (QStringList{"AG-15", "Aguaril", "CÔNICO", "TRIÂNGULO", "-", "0", "0", "0", "0",
                                          "0", "0", "0"}));
    const EntradasAspersao lido = test::must(lerArquivo(l, t.arquivo));
    EXPECT_FALSE(lido.aspersor);
    EXPECT_EQ(lido.listado, aspersao.listado);

    EntradasAspersao micro = aspersao;
    micro.sistema = Sistema::Microaspersao;
    micro.tipoEmissor = TipoEmissor::Microaspersor;
    micro.listado = {"MA-10", "Aguaril"};
    const QStringList m = linhasArquivo(micro, t.arquivo, Idioma::Espanhol);
    EXPECT_EQ(m.mid(49, 7), (QStringList{"MA-10", "Aguaril", "0", "0", "0", "-", "0"}));
    const EntradasAspersao microLido = test::must(lerArquivo(m, t.arquivo));
    EXPECT_FALSE(microLido.microaspersor);
    EXPECT_EQ(microLido.listado, micro.listado);

    // A model listed with a row marked is that row's.
    const EntradasAspersao marcado =
        test::must(lerArquivo(linhasArquivo(convencional(t), t.arquivo, Idioma::Portugues), t.arquivo));
    ASSERT_TRUE(marcado.aspersor);
    EXPECT_EQ(marcado.listado, (EmissorListado{"A-1", "Fabrimar", Bocal::Conico, Montagem::Triangulo}));
}

/// No hours are written as the field shows a typed zero: its bare "0" is an empty field's, one hour.
TEST(ArquivoAspersao, HoursAreWrittenSoThatNoneReadBackAsNone)
{
    const Tabelas t;
    EntradasAspersao e = convencional(t);
    for (const auto& [horas, linha] : {std::pair{20.0, "20"}, {18.5, "18.5"}, {0.0, "0.0"}}) {
        e.horasPorDia = horas;
        const QStringList l = linhasArquivo(e, t.arquivo, Idioma::Portugues);
        EXPECT_EQ(l.at(45), linha);
        EXPECT_EQ(test::must(lerArquivo(l, t.arquivo)).horasPorDia, horas);
    }
    // A line of an earlier version, or one emptied by hand, reads as the field takes its text.
    QStringList l = linhasArquivo(e, t.arquivo, Idioma::Portugues);
    for (const auto& [linha, horas] :
         {std::pair{"0", 1.0}, {"", 1.0}, {" ", 1.0}, {"0.0", 0.0}, {"00", 0.0}}) {
        l[45] = linha;
        EXPECT_EQ(test::must(lerArquivo(l, t.arquivo)).horasPorDia, horas) << '"' << linha << '"';
    }
}

/// The largest figure a field takes (nine digits) comes back, also where the file holds it in feet.
TEST(ArquivoAspersao, AFigureAsLargeAsAFieldTakesComesBack)
{
    const Tabelas t;
    EntradasAspersao e = convencional(t);
    e.local.altitude = 999'999'999.99; // metres, written in feet
    // The water's temperature has no range; the window holds the soil's whole figures to its ranges.
    e.local.temperatura = 999'999'999;
    e.solo.capacidadeCampo = 150;
    e.solo.pontoMurcha = 999'999'999;
    const EntradasAspersao lido =
        test::must(lerArquivo(linhasArquivo(e, t.arquivo, Idioma::Portugues), t.arquivo));
    EXPECT_NEAR(lido.local.altitude, e.local.altitude, 1e-3);
    EXPECT_NEAR(lido.local.temperatura, e.local.temperatura, 1e-3); // written in °F
    EXPECT_EQ(lido.solo.capacidadeCampo, 150);
    EXPECT_EQ(lido.solo.pontoMurcha, 999'999'999);
}

/// A line is not a keystroke: a minus, more whole digits than any figure its field shows in any unit, and an
/// empty line are refused as a letter is, naming the line, in every number line of the file (none takes a
/// sign). The hours a day take an empty line as their field takes an empty text, for one hour.
TEST(ArquivoAspersao, ANumberLineThatItsFieldCannotHoldIsRefusedAtItsLine)
{
    const Tabelas t;
    EntradasAspersao convencional_ = convencional(t);
    EntradasAspersao micro = convencional_;
    micro.sistema = Sistema::Microaspersao;
    micro.tipoEmissor = TipoEmissor::Microaspersor;
    micro.aspersor.reset();
    micro.microaspersor = MicroAspersor{.marca = "Fabrimar", .modelo = "M-1", .pressao = 15, .vazao = 0.04};
    constexpr double pe = 3.281;
    using E = const EntradasAspersao&;
    const struct {
        const char* campo;
        bool micro;
        int linha;
        double (*valor)(E);
    } casos[]{
        {"C_Altitude", false, 11, [](E e) { return e.local.altitude * pe; }},
        {"C_Temperatura", false, 12, [](E e) { return e.local.temperatura * 9 / 5 + 32; }},
        {"PSR", false, 17, [](E e) { return e.cultura.profundidadeRaizes * 10; }},
        {"FRC", false, 20, [](E e) { return e.cultura.fatorFRC; }},
        {"Evapotranspiracao", false, 25, [](E e) { return e.solo.evapotranspiracao; }},
        {"DA", false, 28, [](E e) { return e.solo.densidadeAparente; }},
        {"PM", false, 31, [](E e) { return e.solo.pontoMurcha; }},
        {"VIB", false, 33, [](E e) { return e.solo.velocidadeInfiltracao; }},
        {"CC", false, 36, [](E e) { return e.solo.capacidadeCampo; }},
        {"V_Largura", false, 38, [](E e) { return e.area.largura * pe; }},
        {"V_Comprimento", false, 39, [](E e) { return e.area.comprimento * pe; }},
        {"V_Cota_Max", false, 40, [](E e) { return e.area.alturaRecalque * pe; }},
        {"V_Distancia_Bomba_Area", false, 41, [](E e) { return e.area.comprimentoAdutora * pe; }},
        {"V_Distancia_Bomba_Captacao", false, 42, [](E e) { return e.area.comprimentoSuccao * pe; }},
        {"V_Cota_Min", false, 43, [](E e) { return e.area.alturaSuccao * pe; }},
        {"Altura_Asper", false, 44, [](E e) { return e.alturaAspersor * pe; }},
        {"Aspersor_HorasDias", false, 45, [](E e) { return e.horasPorDia; }},
        {"Pressao_DISP", false, 59, [](E e) { return e.pressaoDisponivel / 10; }},
        {"Diam_Copa", true, 17, [](E e) { return e.distanciaMicroaspersores * pe; }},
        {"DistanciaEntreLinhas", true, 18, [](E e) { return e.distanciaEntreLinhas * pe; }},
        // The emitter's figures, as the catalogue editor's fields take them.
        {"Pressao_Asper", false, 52, [](E e) { return e.aspersor->pressao; }},
        {"Alcance_Asper", false, 53, [](E e) { return e.aspersor->alcance; }},
        {"Vazao_Asper", false, 54, [](E e) { return e.aspersor->vazao; }},
        {"Precipitacao", false, 55, [](E e) { return e.aspersor->precipitacao; }},
        {"Espaca_Asper", false, 56, [](E e) { return e.aspersor->espacamentoA; }},
        {"Espaca_Asper_L", false, 57, [](E e) { return e.aspersor->espacamentoL; }},
        {"Area_Asper", false, 58, [](E e) { return e.aspersor->areaIrrigada; }},
        {"Pressao_Asper micro", true, 51, [](E e) { return e.microaspersor->pressao; }},
        {"Vazao_Asper micro", true, 52,
         [](E e) { return e.microaspersor->vazao * e.unidades.deVazao().porLitroHora; }},
        {"Diametro_Asper", true, 53, [](E e) { return e.microaspersor->diametroBocal; }},
        {"Diametro_Mol_Asper", true, 55, [](E e) { return e.microaspersor->diametroMolhado; }},
    };
    const QStringList arquivos[]{linhasArquivo(convencional_, t.arquivo, Idioma::Portugues),
                                 linhasArquivo(micro, t.arquivo, Idioma::Portugues)};
    for (const auto& c : casos) {
        // The largest figure that the field takes typed in the line's unit comes back whole.
        QStringList l = arquivos[c.micro ? 1 : 0];
        l[c.linha] = "999999999";
        const Result<EntradasAspersao> lido = lerArquivo(l, t.arquivo);
        ASSERT_TRUE(lido) << c.campo << ": " << lido.error().text(Idioma::Portugues).toStdString();
        EXPECT_NEAR(c.valor(*lido), 999999999, 1e-5) << c.campo;
        for (const char* texto : {"-5", "123456789012345", "", " - 7", "-0"}) {
            if (std::string_view(c.campo) == "Aspersor_HorasDias" && QString(texto).trimmed().isEmpty())
                continue;
            l[c.linha] = texto;
            const Result<EntradasAspersao> recusado = lerArquivo(l, t.arquivo);
            ASSERT_FALSE(recusado) << c.campo << " \"" << texto << '"';
            const QString linha = QString("\n\n%1: \"%2\"").arg(c.linha + 1).arg(texto);
            EXPECT_EQ(recusado.error().text(Idioma::Portugues),
                      "O arquivo está danificado ou é de outro tipo. Linha com valor inválido:" + linha)
                << c.campo;
            EXPECT_EQ(recusado.error().text(Idioma::Espanhol),
                      "El archivo está dañado o es de otro tipo. Línea con valor no válido:" + linha)
                << c.campo;
        }
    }
    // The width of twelve digits that no unit shows, and a count of laterals.
    QStringList largura = arquivos[0];
    largura[38] = "123456789012";
    ASSERT_FALSE(lerArquivo(largura, t.arquivo));
    EXPECT_TRUE(lerArquivo(largura, t.arquivo).error().detail == "39: \"123456789012\"");
}

/// A figure written with zeros past its own decimals ("12.50" typed so) shows them, and a save writes them
/// again: each field's line read and written back is the line as it stood.
TEST(ArquivoAspersao, TheZerosPastAFiguresDecimalsAreWrittenAgainAsRead)
{
    const Tabelas t;
    const QStringList arquivo = linhasArquivo(convencional(t), t.arquivo, Idioma::Portugues);
    const struct {
        const char* campo;
        int linha;
    } casos[]{{"C_Altitude", 11},
              {"C_Temperatura", 12},
              {"FRC", 20},
              {"Evapotranspiracao", 25},
              {"DA", 28},
              {"VIB", 33},
              {"V_Largura", 38},
              {"V_Comprimento", 39},
              {"V_Cota_Max", 40},
              {"V_Distancia_Bomba_Area", 41},
              {"V_Distancia_Bomba_Captacao", 42},
              {"V_Cota_Min", 43},
              {"Altura_Asper", 44},
              {"Aspersor_HorasDias", 45}};
    for (const auto& c : casos) {
        QStringList l = arquivo;
        l[c.linha] += l[c.linha].contains('.') ? "00" : ".00";
        FigurasLidas lidas;
        const Result<EntradasAspersao> lido = lerArquivo(l, t.arquivo, &lidas);
        ASSERT_TRUE(lido) << c.campo << ": " << lido.error().text(Idioma::Portugues).toStdString();
        EXPECT_EQ(linhasArquivo(*lido, t.arquivo, Idioma::Portugues, casasDe(lidas)).at(c.linha), l[c.linha])
            << c.campo;
    }
}

/// A figure is cut in the unit that the line after it names; a field with no unit rounds the decimals that no
/// conversion gives to its own, one with units keeps them, as it keeps a converted figure.
TEST(ArquivoAspersao, AFiguresFormAndUnitReadAsTypingGives)
{
    const Tabelas t;
    const QStringList bom = linhasArquivo(convencional(t), t.arquivo, Idioma::Portugues);
    constexpr double pe = 3.281;
    using E = const EntradasAspersao&;
    const struct {
        const char* campo;
        int linha;
        const char* texto;
        std::optional<const char*> unidade; // the line after it
        double (*valor)(E);
        std::optional<double> esperado; // none: refused
    } casos[]{
        // Feet are the root depth's smallest unit, kgf/cm² the pressure's: nothing converted into them has
        // more than nine whole digits.
        {"PSR", 17, "12345678901", "pés", [](E e) { return e.cultura.profundidadeRaizes * 0.03281; }, {}},
        {"PSR", 17, "12345678901", "mm", [](E e) { return e.cultura.profundidadeRaizes * 10; }, 12345678901},
        {"Pressao_DISP", 59, "9876543210", {}, [](E e) { return e.pressaoDisponivel / 10; }, {}},
        {"Pressao_DISP", 59, "9876543210", "m c.a.", [](E e) { return e.pressaoDisponivel; }, 9876543210},
        // Of no metre figure of five decimals converted: taken as typed, to five.
        {"V_Largura", 38, "1.123456789", {}, [](E e) { return e.area.largura * pe; }, 1.12346},
        {"FRC", 20, "1.123456789", {}, [](E e) { return e.cultura.fatorFRC; }, 1.12346},
        {"Evapotranspiracao", 25, "4.0000051", {}, [](E e) { return e.solo.evapotranspiracao; }, 4.00001},
        {"DA", 28, "1.333333333", {}, [](E e) { return e.solo.densidadeAparente; }, 1.33333},
    };
    for (const auto& c : casos) {
        QStringList l = bom;
        l[c.linha] = c.texto;
        if (c.unidade)
            l[c.linha + 1] = *c.unidade;
        const Result<EntradasAspersao> lido = lerArquivo(l, t.arquivo);
        if (!c.esperado) {
            ASSERT_FALSE(lido) << c.campo << " " << c.texto;
            EXPECT_EQ(lido.error().detail, QString("%1: \"%2\"").arg(c.linha + 1).arg(c.texto));
            continue;
        }
        ASSERT_TRUE(lido) << c.campo << " " << c.texto << ": "
                          << lido.error().text(Idioma::Portugues).toStdString();
        EXPECT_NEAR(c.valor(*lido), *c.esperado, 1e-9 * std::max(1.0, *c.esperado))
            << c.campo << " " << c.texto;
    }
}

/// What a text editor leaves after the last line, and blanks around a value, are nothing.
TEST(ArquivoAspersao, AFileThatATextEditorTouchedReadsAsWritten)
{
    const Tabelas t;
    const EntradasAspersao e = convencional(t);
    const QStringList bom = linhasArquivo(e, t.arquivo, Idioma::Portugues);
    for (const auto& [final, lido] : test::finaisDeEditor) {
        const Result<EntradasAspersao> r = lerArquivo(test::comFinal(bom, final), t.arquivo);
        EXPECT_EQ(bool(r), lido) << '"' << final << '"';
        if (r && lido) {
            EXPECT_EQ(linhasArquivo(*r, t.arquivo, Idioma::Portugues), bom) << '"' << final << '"';
        }
    }
    QStringList brancos = bom;
    for (QString& linha : brancos)
        linha = " " + linha + " \t";
    const Result<EntradasAspersao> lido = lerArquivo(brancos, t.arquivo);
    ASSERT_TRUE(lido) << lido.error().text(Idioma::Portugues).toStdString();
    EXPECT_EQ(linhasArquivo(*lido, t.arquivo, Idioma::Portugues), bom);
}

TEST(ArquivoAspersao, ADamagedFileIsRefusedWhole)
{
    const Tabelas t;
    const QStringList bom = linhasArquivo(convencional(t), t.arquivo, Idioma::Portugues);
    EXPECT_FALSE(lerArquivo(bom.mid(0, 60), t.arquivo));
    EXPECT_FALSE(lerArquivo(bom + QStringList{"a mais"}, t.arquivo));
    const std::pair<int, QString> danos[]{
        {4, "Gotejamento"},         // no such system
        {5, " 2 "},                 // the layout disagrees with the characteristic
        {7, "Microaspersor"},       // a kind that the system's list does not offer
        {11, "seiscentos"},         // altitude
        {13, "Tufão"},              // wind class
        {16, "Mandioca Azul"},      // crop
        {61, "Madeira"},            // pipe material
        {65, "Curva de 100 Graus"}, // fitting
        {78, "PN 60"},              // pressure class
    };
    for (const auto& [linha, texto] : danos) {
        QStringList l = bom;
        l[linha] = texto;
        EXPECT_FALSE(lerArquivo(l, t.arquivo)) << linha;
    }
}

/// An emitter's figure that the catalogue's editor would not write refuses the file at its line, so that the
/// catalogue is never offered a row that the design then refuses: a sprinkler needs a pressure, a flow, a
/// precipitation and both spacings, a micro-sprinkler a flow and a pressure. "-0" reads as 0, as typing it
/// gives.
TEST(ArquivoAspersao, AnEmitterFigureThatTheEditorRefusesIsRefusedAtItsLine)
{
    const Tabelas t;
    const QStringList conv = linhasArquivo(convencional(t), t.arquivo, Idioma::Portugues);
    ASSERT_EQ(conv.mid(47, 12), (QStringList{"A-1", "Fabrimar", "CÔNICO", "TRIÂNGULO", "5x3", "30", "14.5",
                                             "2.125", "10", "12", "18", "216"}));
    EntradasAspersao m = convencional(t);
    m.sistema = Sistema::Microaspersao;
    m.tipoEmissor = TipoEmissor::Microaspersor;
    m.aspersor.reset();
    m.microaspersor = MicroAspersor{.marca = "Fabrimar", .modelo = "M-1", .pressao = 15, .vazao = 0.04};
    const QStringList micro = linhasArquivo(m, t.arquivo, Idioma::Portugues);
    ASSERT_EQ(micro.mid(49, 4), (QStringList{"M-1", "Fabrimar", "15", "0.000176"})); // gal/min
    const Texto vazao{"É preciso informar a Vazão.", "Es preciso informar el Caudal."};
    const Texto pressao{"É preciso informar a Pressão.", "Es preciso informar la Presión."};
    const struct {
        const QStringList& arquivo;
        qsizetype linha; // 0-based
        const char* texto;
        Texto causa;
    } casos[]{
        {conv, 52, "0", pressao},
        {conv, 54, "0", vazao},
        {conv, 55, "0", {"É preciso informar a Precipitação.", "Es preciso informar la Precipitación."}},
        {conv,
         56,
         "0.00",
         {"É preciso informar o Espaçamento entre Aspersores (A).",
          "Es preciso informar el Espacio entre Aspersores (A)."}},
        {conv,
         57,
         "0",
         {"É preciso informar o Espaçamento entre Linhas (L).",
          "Es preciso informar el Espacio entre Líneas (L)."}},
        {micro, 51, "0.0", pressao},
        {micro, 52, "0.000", vazao},
        // As the catalogue keeps it: the pressure to one decimal, the spacings in whole metres, a micro-
        // sprinkler's flow to two decimals of l/h (0.00001 gal/min is 0.0023 l/h).
        {conv, 52, "0.0001", pressao},
        {conv,
         56,
         "0.4",
         {"É preciso informar o Espaçamento entre Aspersores (A).",
          "Es preciso informar el Espacio entre Aspersores (A)."}},
        {micro, 51, "0.04", pressao},
        {micro, 52, "0.00001", vazao},
    };
    for (const auto& c : casos) {
        QStringList l = c.arquivo;
        l[c.linha] = c.texto;
        const Result<EntradasAspersao> lido = lerArquivo(l, t.arquivo);
        ASSERT_FALSE(lido) << c.linha;
        const QString linha = QString("\n\n%1: \"%2\"").arg(c.linha + 1).arg(c.texto);
        EXPECT_EQ(lido.error().text(Idioma::Portugues),
                  "O arquivo descreve um emissor que o editor do catálogo não grava:\n\n" +
                      c.causa(Idioma::Portugues) + linha);
        EXPECT_EQ(lido.error().text(Idioma::Espanhol),
                  "El archivo describe un emisor que el editor del catálogo no graba:\n\n" +
                      c.causa(Idioma::Espanhol) + linha);
    }
    // The largest figure that the editor's field takes is one it writes; a model listed with no row
    // marked comes without figures, and asks nothing of the catalogue.
    QStringList grande = conv;
    grande[56] = "999999999";
    ASSERT_TRUE(lerArquivo(grande, t.arquivo));
    EXPECT_EQ(lerArquivo(grande, t.arquivo)->aspersor->espacamentoA, 999999999);
    QStringList listado = conv;
    for (qsizetype i = 52; i <= 58; ++i)
        listado[i] = "0";
    ASSERT_TRUE(lerArquivo(listado, t.arquivo));
    EXPECT_FALSE(lerArquivo(listado, t.arquivo)->aspersor);
}

/// A fittings row's line whose figure the design shows otherwise is told by its line, in both languages: the
/// suction's pipe of another length than the area's (pieces, line 68) and the curves of another equivalent
/// length than the table's (line 73), each with what its grid shows in its place: 6,333 m x 3,281 = 20,78 ft
/// of pipe, and two metal curves of 85 mm, of 1,0 m each in the table, 2 x 3,281 = 6,56 ft. A fraction of a
/// piece, told as it is read, is not told again.
TEST(ArquivoAspersao, AFittingsRowsLineThatTheDesignShowsOtherwiseIsToldByItsLine)
{
    const Tabelas t;
    const QStringList bom = linhasArquivo(convencional(t), t.arquivo, Idioma::Portugues);
    ASSERT_EQ(bom.mid(65, 2), (QStringList{"Tubo (METAL)", "85"}));
    ASSERT_EQ(bom.value(71), " 2");
    ASSERT_NE(bom.value(67), " 7");
    ASSERT_NE(bom.value(72), " 3");
    const auto ler = [&](const QStringList& linhas, AvisosLeitura& avisos) {
        const Result<EntradasAspersao> lido = lerArquivo(linhas, t.arquivo, nullptr, &avisos);
        EXPECT_TRUE(lido);
        return lido ? conexoesTrocadas(avisos.conexoes, *lido, t.conexoes.perdas) : std::vector<Error>{};
    };
    AvisosLeitura avisos;
    EXPECT_TRUE(ler(bom, avisos).empty());
    QStringList editadas = bom;
    editadas[67] = " 7";
    editadas[72] = " 3";
    const std::vector<Error> ditas = ler(editadas, avisos);
    ASSERT_EQ(ditas.size(), 2u);
    EXPECT_EQ(
        ditas[0].text(Idioma::Portugues),
        "O projeto conta as peças desta conexão pela montagem, e o comprimento de um tubo pelas medidas da "
        "área: o projeto aberto usa o valor que a lista de conexões mostra, não o desta linha do "
        "arquivo.\n\n68: \" 7\" → 20,78");
    EXPECT_EQ(
        ditas[0].text(Idioma::Espanhol),
        "El proyecto cuenta las piezas de esta conexión por el montaje, y el largo de un tubo por las "
        "medidas del área: el proyecto abierto usa el valor que la lista de conexiones muestra, no el de "
        "esta línea del archivo.\n\n68: \" 7\" → 20,78");
    EXPECT_EQ(
        ditas[1].text(Idioma::Portugues),
        "O projeto calcula o comprimento equivalente de cada conexão pela tabela de perdas, e o de um tubo "
        "pelas medidas da área: o projeto aberto usa o valor que a lista de conexões mostra, não o desta "
        "linha do arquivo.\n\n73: \" 3\" → 6,56");
    EXPECT_EQ(
        ditas[1].text(Idioma::Espanhol),
        "El proyecto calcula el largo equivalente de cada conexión por la tabla de pérdidas, y el de un "
        "tubo por las medidas del área: el proyecto abierto usa el valor que la lista de conexiones "
        "muestra, no el de esta línea del archivo.\n\n73: \" 3\" → 6,56");
    QStringList fracao = bom;
    fracao[71] = " 2.5";
    EXPECT_TRUE(ler(fracao, avisos).empty());
    ASSERT_EQ(avisos.linhas.size(), 1u);
    EXPECT_TRUE(avisos.linhas[0].text(Idioma::Portugues).endsWith("72: \" 2.5\" → 2"));
}

/// A pipe's header, a fitting's name and a line past the last are refused naming the line and its text, as
/// every other refusal does.
TEST(ArquivoAspersao, APipeAFittingOrALineTooManyIsRefusedAtItsLine)
{
    const Tabelas t;
    const QStringList bom = linhasArquivo(convencional(t), t.arquivo, Idioma::Portugues);
    ASSERT_EQ(bom.mid(61, 5), (QStringList{"Ferro Fundido", "PN 80", "DN 50", " 3 ", "Tubo (METAL)"}));
    const Texto tubo{"O arquivo nomeia um material ou um diâmetro de tubulação desconhecido.",
                     "El archivo nombra un material o un diámetro de tubería desconocido."};
    const Texto conexao{"O arquivo nomeia uma conexão que o catálogo não tem.",
                        "El archivo nombra una conexión que el catálogo no tiene."};
    const Texto sobra{"O arquivo continua depois da última linha: não é um projeto de aspersão.",
                      "El archivo continúa después de la última línea: no es un proyecto de aspersión."};
    const auto com = [&](qsizetype linha, const QString& texto) {
        QStringList l = bom;
        l[linha] = texto;
        return l;
    };
    const struct {
        QStringList linhas;
        Texto mensagem;
        qsizetype linha; // 1-based
        QString texto;
    } casos[]{
        {com(61, "Madeira"), tubo, 62, "Madeira"},
        // A pipe of another material keeps blue PVC's class and nominal diameter for a change back.
        {com(62, "Xyzzy"), tubo, 63, "Xyzzy"},
        {com(63, "DN 7"), tubo, 64, "DN 7"},
        {com(78, "PN 60"), tubo, 79, "PN 60"},
        {com(65, "Xyzzy"), conexao, 66, "Xyzzy"},
        {bom + QStringList{"a mais"}, sobra, bom.size() + 1, "a mais"},
        {bom + QStringList{"", " ", "a mais", "b"}, sobra, bom.size() + 3, "a mais"},
    };
    for (const auto& c : casos) {
        const Result<EntradasAspersao> lido = lerArquivo(c.linhas, t.arquivo);
        ASSERT_FALSE(lido) << c.texto.toStdString();
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
            EXPECT_EQ(lido.error().text(idioma),
                      c.mensagem(idioma) + QString("\n\n%1: \"%2\"").arg(c.linha).arg(c.texto));
    }
}

TEST(ArquivoAspersao, AFittingRowOfADiameterItsPipeCannotHaveOrACountItsFieldRefusesIsRefusedAtItsLine)
{
    const Tabelas t;
    const QStringList bom = linhasArquivo(convencional(t), t.arquivo, Idioma::Portugues);
    // The suction's three rows of 85 mm: its pipe, two metal bends and a PVC bend. Each row's diameter,
    // pieces and equivalent length follow its description.
    const qsizetype tubo = bom.indexOf("85");
    ASSERT_GT(tubo, 0);
    const qsizetype curva = tubo + 4;
    ASSERT_EQ(bom.at(curva), "85");
    ASSERT_EQ(bom.at(curva + 1), " 2");
    const std::pair<qsizetype, const char*> danos[]{
        {curva, "xx"},        {curva, "-1"},      {curva, "NaN"},
        {curva, "1e308"},     {curva, "60"}, // a gauge, but not the one of the rows before it
        {tubo, "NaN"},                       // the row before
        {curva + 1, "1e308"}, {curva + 1, "0"},   {curva + 1, "10000"},
        {curva + 1, "NaN"},   {curva + 1, "0.5"}, // no piece, as its field rounds half a one
    };
    for (const auto& [linha, texto] : danos) {
        QStringList l = bom;
        l[linha] = texto;
        const Result<EntradasAspersao> lido = lerArquivo(l, t.arquivo);
        ASSERT_FALSE(lido) << linha << ' ' << texto;
        EXPECT_TRUE(
            lido.error().text(Idioma::Portugues).contains(QString("%1: \"%2\"").arg(linha + 1).arg(texto)))
            << lido.error().text(Idioma::Portugues).toStdString();
    }
    // As many pieces as the field takes, and a fraction as the field rounds it, halves to the even neighbour.
    for (const auto& [texto, pecas] : {std::pair{"9999", 9999.0}, {"2.5", 2.0}, {"1.5", 2.0}, {"0.7", 1.0}}) {
        QStringList l = bom;
        l[curva + 1] = texto;
        const Result<EntradasAspersao> lido = lerArquivo(l, t.arquivo);
        ASSERT_TRUE(lido) << texto;
        EXPECT_EQ(lido->linha(TipoLinha::Succao).conexoes.at(1).quantidade, pecas) << texto;
    }
    // Only the assembly kit counts by halves: the main line's crosses, one for each pair of laterals.
    EntradasAspersao e = convencional(t);
    Linha& principal = e.linha(TipoLinha::Principal);
    principal.tubo = {.material = MaterialTubo::PVCAzul, .classe = ClassePressao::PN80, .dn = DN::DN50};
    principal.conexoes = {{"CRLFP", "PN 80/DN 50", 1.5}};
    const Result<EntradasAspersao> kit =
        lerArquivo(linhasArquivo(e, t.arquivo, Idioma::Portugues), t.arquivo);
    ASSERT_TRUE(kit) << kit.error().text(Idioma::Portugues).toStdString();
    EXPECT_EQ(kit->linha(TipoLinha::Principal).conexoes.at(0).quantidade, 1.5);
}

} // namespace zirn::irrigation::aspersao

namespace zirn::irrigation::aspersao {

namespace {

/// A list's entry: how the design chooses it, and the texts that its file line holds in Portuguese and in
/// Spanish, as the window's lists name them.
struct Entrada {
    std::function<void(EntradasAspersao&)> escolher;
    const char* pt;
    const char* es;
};

/// A list of the file: the line that holds it in a sprinkler file and in a micro-sprinkler file of the
/// designs below (portable, with the line of laterals), and every entry it may hold.
struct ListaArquivo {
    const char* nome;
    int linhaAspersao;
    int linhaMicro; ///< -1: the micro-sprinkler file has no such line
    std::vector<Entrada> entradas;
};

template <class Valor>
Entrada entrada(Valor EntradasAspersao::*membro, Valor valor, const char* pt, const char* es)
{
    return {[=](EntradasAspersao& e) { e.*membro = valor; }, pt, es};
}

} // namespace

/// Every entry of every list that a sprinkler or micro-sprinkler file writes, in the file of each language,
/// against the texts of the window's lists: a line written in the other language is found here, though the
/// reader takes either.
TEST(ArquivoAspersao, WritesEveryListsEntryInTheLanguageOfTheFile)
{
    const Tabelas t;
    using E = EntradasAspersao;
    const auto fonte = [](TipoFonte f, const char* pt, const char* es) {
        return Entrada{[f](E& e) { e.local.fonte = f; }, pt, es};
    };
    const auto agua = [](Agua a, const char* pt, const char* es) {
        return Entrada{[a](E& e) { e.local.agua = a; }, pt, es};
    };
    const auto profundidade = [](UnidadeProfundidade u, const char* pt, const char* es) {
        return Entrada{[u](E& e) { e.cultura.unidadeProfundidade = u; }, pt, es};
    };
    const auto pressao = [](UnidadePressao u, const char* pt, const char* es) {
        return Entrada{[u](E& e) { e.unidadePressao = u; }, pt, es};
    };
    const auto material = [](MaterialTubo m, const char* pt, const char* es) {
        return Entrada{[m](E& e) { e.linha(TipoLinha::Succao).tubo.material = m; }, pt, es};
    };
    const auto nenhuma = [](E&) {};
    // Sprinkler file: 9 laterals, 14 wind, 15 source, 16 water, 17 crop, 19 depth unit, 22 the coefficient's
    // unit, 25 soil, 27 evapotranspiration city, 28 its unit, then 47 the flag, 50 and 51 the nozzle and the
    // layout, 60 the pressure unit and 62 the suction's pipe; the micro-sprinkler file has two lines more
    // after the crop and five fewer in its emitter block.
    const std::vector<ListaArquivo> listas{
        {"frequency",
         0,
         0,
         {entrada(&E::local, Local{.frequencia = 50}, "50 Hz", "50 Hz"),
          entrada(&E::local, Local{.frequencia = 60}, "60 Hz", "60 Hz")}},
        {"flow unit",
         1,
         1,
         {{[](E& e) { e.unidades.vazao = UnidadeVazao::MetrosCubicosHora; }, "metros³/hora", "metros³/hora"},
          {[](E& e) { e.unidades.vazao = UnidadeVazao::GaloesMinuto; }, "galões/minuto", "galones/minuto"},
          {[](E& e) { e.unidades.vazao = UnidadeVazao::LitrosHora; }, "litros/hora", "litros/hora"}}},
        {"height unit",
         2,
         2,
         {{[](E& e) { e.unidades.altura = UnidadeAltura::Metros; }, "metros", "metros"},
          {[](E& e) { e.unidades.altura = UnidadeAltura::Pes; }, "pés", "pies"}}},
        {"temperature unit",
         3,
         3,
         {{[](E& e) { e.unidades.temperatura = UnidadeTemperatura::Celsius; }, "°Celsius", "°Celsius"},
          {[](E& e) { e.unidades.temperatura = UnidadeTemperatura::Fahrenheit; }, "°Farenhait",
           "°Farenhait"}}},
        {"system", 4, -1, {{nenhuma, "Aspersão", "Aspersión"}}},
        {"micro-sprinkler system", -1, 4, {{nenhuma, "Microaspersão", "Microaspersión"}}},
        {"characteristic",
         6,
         6,
         {entrada(&E::caracteristica, Caracteristica::Portatil, "Portátil (Móvel)", "Portátil"),
          entrada(&E::caracteristica, Caracteristica::SemiPortatil, "Semi-Portátil", "Semi Portátil")}},
        {"emitter type",
         7,
         -1,
         {entrada(&E::tipoEmissor, TipoEmissor::Aspersor, "Aspersor", "Aspersor"),
          entrada(&E::tipoEmissor, TipoEmissor::Canhao, "Canhão", "Cañón"),
          entrada(&E::tipoEmissor, TipoEmissor::MiniCanhao, "Mini-Canhão", "Mini Cañón")}},
        {"micro-sprinkler type", -1, 7, {{nenhuma, "Microaspersor", "Micro Aspersor"}}},
        {"wind",
         13,
         13,
         {{[&t](E& e) { e.local.vento = *t.agronomia.findVento("Calmo até 7 km/h"); }, "Calmo até 7 km/h",
           "Calmo hasta 7 km/h"}}},
        {"water source",
         14,
         14,
         {fonte(TipoFonte::Acude, "Açude", "Embalse"), fonte(TipoFonte::Lago, "Lago", "Lago"),
          fonte(TipoFonte::Mina, "Mina d´água", "Mina de agua"), fonte(TipoFonte::Poco, "Poço", "Pozo"),
          fonte(TipoFonte::Reservatorio, "Reservatório Artificial", "Reservatorio Artificial"),
          fonte(TipoFonte::Rio, "Rio", "Río")}},
        {"water quality",
         15,
         15,
         {agua(Agua::SodioAlto, "Concentração de Sódio alta", "Concentración de Sodio alta"),
          agua(Agua::SodioBaixo, "Concentração de Sódio baixa", "Concentración de Sodio baja"),
          agua(Agua::SodioMedio, "Concentração de Sódio média", "Concentración de Sodio media"),
          agua(Agua::Acida, "pH ácido", "pH ácido"), agua(Agua::Alcalina, "pH alcalino", "pH alcalino"),
          agua(Agua::Neutra, "pH neutro", "pH neutro"),
          agua(Agua::SalinidadeAlta, "Salinidade alta", "Salinidad alta"),
          agua(Agua::SalinidadeBaixa, "Salinidade baixa", "Salinidad baja"),
          agua(Agua::SalinidadeMedia, "Salinidade média", "Salinidad media")}},
        {"crop",
         16,
         16,
         {{[](E& e) {
               e.cultura = {};
               e.cultura.generica = true;
           },
           "GENÉRICA", "GENÉRICA"}}},
        {"depth unit",
         18,
         20,
         {profundidade(UnidadeProfundidade::Centimetros, "cm", "cm"),
          profundidade(UnidadeProfundidade::Milimetros, "mm", "mm"),
          profundidade(UnidadeProfundidade::Pes, "pés", "pies"),
          profundidade(UnidadeProfundidade::Polegadas, "pol", "pulg")}},
        {"coefficient unit", 21, 23, {{nenhuma, "mm/dia", "mm/día"}}},
        {"soil",
         24,
         26,
         {{[](E& e) {
               e.solo = {};
               e.solo.generico = true;
           },
           "GENÉRICO", "GENÉRICO"}}},
        {"evapotranspiration city",
         26,
         28,
         {{[](E& e) { e.solo.cidadeEvapotranspiracao.clear(); }, "VALOR PADRÃO", "VALOR ESTÁNDAR"},
          {[](E& e) { e.solo.cidadeEvapotranspiracao = "Outros"; }, "Outros", "Outros"}}},
        {"evapotranspiration unit", 27, 29, {{nenhuma, "mm/dia", "mm/día"}}},
        {"nozzle",
         49,
         -1,
         {{[](E& e) { e.aspersor->bocal = Bocal::Anel; }, "ANEL", "ANILLO"},
          {[](E& e) { e.aspersor->bocal = Bocal::Conico; }, "CÔNICO", "CÓNICO"}}},
        {"layout",
         50,
         -1,
         {{[](E& e) { e.aspersor->montagem = Montagem::Quadrado; }, "QUADRADO", "CUADRADO"},
          {[](E& e) { e.aspersor->montagem = Montagem::Triangulo; }, "TRIÂNGULO", "TRIÁNGULO"}}},
        {"nozzle colour", -1, 54, {{nenhuma, "Preto", "Negro"}}},
        {"pressure unit",
         60,
         57,
         {pressao(UnidadePressao::MetrosColuna, "m c.a.", "m c.a."),
          pressao(UnidadePressao::KgfCm2, "kgf/cm²", "kgf/cm²"),
          pressao(UnidadePressao::Psi, "lb/pol²(PSI)", "lb/pulg²(PSI)"),
          pressao(UnidadePressao::Pes, "pés", "pies"), pressao(UnidadePressao::Bar, "bar", "bar")}},
        {"pipe material",
         61,
         58,
         {material(MaterialTubo::PVCAzul, "PVC Azul", "PVC Azul"),
          material(MaterialTubo::PVCBranco, "PVC Branco", "PVC Blanco"),
          material(MaterialTubo::PVCMarrom, "PVC Marrom", "PVC Marrón"),
          material(MaterialTubo::MangueiraPreta, "Mangueira Preta", "Manguera Negra"),
          material(MaterialTubo::FerroFundido, "Ferro Fundido", "Hierro Fundido")}},
        {"pressure class",
         62,
         59,
         {{[](E& e) { e.linha(TipoLinha::Succao).tubo.classe = ClassePressao::PN40; }, "PN 40", "PN 40"},
          {[](E& e) { e.linha(TipoLinha::Succao).tubo.classe = ClassePressao::PN80; }, "PN 80", "PN 80"},
          {[](E& e) { e.linha(TipoLinha::Succao).tubo.classe = ClassePressao::PN125; }, "PN 125", "PN 125"}}},
        {"nominal diameter",
         63,
         60,
         {{[](E& e) { e.linha(TipoLinha::Succao).tubo.dn = DN::DN35; }, "DN 35", "DN 35"},
          {[](E& e) { e.linha(TipoLinha::Succao).tubo.dn = DN::DN75; }, "DN 75", "DN 75"},
          {[](E& e) { e.linha(TipoLinha::Succao).tubo.dn = DN::DN125; }, "DN 125", "DN 125"}}},
        // The suction's second row.
        {"fitting", 69, -1, {{nenhuma, "Curva de 90 Graus (METAL)", "Curva de 90 Grados (HIERRO)"}}},
    };
    EntradasAspersao micro = convencional(t);
    micro.sistema = Sistema::Microaspersao;
    micro.tipoEmissor = TipoEmissor::Microaspersor;
    micro.aspersor.reset();
    micro.microaspersor = MicroAspersor{.marca = "Fabrimar",
                                        .modelo = "M-1",
                                        .corBocal = {"Preto", "Negro"},
                                        .pressao = 15,
                                        .vazao = 35,
                                        .diametroBocal = 1.2,
                                        .diametroMolhado = 6};
    micro.linha(TipoLinha::Succao).conexoes.clear();
    for (const ListaArquivo& lista : listas)
        for (const bool emMicro : {false, true}) {
            const int linha = emMicro ? lista.linhaMicro : lista.linhaAspersao;
            if (linha < 0)
                continue;
            for (const Entrada& entrada : lista.entradas) {
                EntradasAspersao e = emMicro ? micro : convencional(t);
                entrada.escolher(e);
                for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
                    const QStringList l = linhasArquivo(e, t.arquivo, idioma);
                    EXPECT_EQ(l.value(linha), QString(idioma == Idioma::Portugues ? entrada.pt : entrada.es))
                        << lista.nome << (emMicro ? ", micro-sprinkler" : ", sprinkler") << ", "
                        << (idioma == Idioma::Portugues ? "ip5" : "ie5") << ", line " << linha + 1;
                }
            }
        }
}

} // namespace zirn::irrigation::aspersao
