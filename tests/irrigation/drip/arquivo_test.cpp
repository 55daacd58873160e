#include "fixture.h"
#include "irrigation/drip/arquivo.h"
#include "irrigation/drip/resumo.h"
#include "support/editor_endings.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::irrigation::gotejo {

namespace {

TabelasAgronomicas tabelas()
{
    return test::must(carregarTabelasAgronomicas(test::SampleData().database));
}

/// A design in feet, gallons and Fahrenheit at 50 Hz, with locked pipes and an on-line dripper.
DadosProjeto projetoExterno(const TabelasAgronomicas& t)
{
    DadosProjeto p;
    Entradas& e = p.entradas;
    e.unidades = {.vazao = UnidadeVazao::GaloesMinuto,
                  .altura = UnidadeAltura::Pes,
                  .temperatura = UnidadeTemperatura::Fahrenheit};
    e.local.frequencia = 50;
    e.local.altitude = 610;
    e.local.temperatura = 30;
    test::plantarPomar(e, t);
    e.orientacao = Orientacao::Vertical;
    e.cabecal = PosicaoCabecal::M;
    e.doisBlocos = true;
    e.tipoEmissor = TipoEmissor::Externo;
    e.externo =
        EscolhaExterna{.gotejador = {.marca = "Gotavia", .modelo = "Botão 2", .vazao = 2.4, .pressao = 15},
                       .tubo = {.marca = "Gotavia",
                                .modelo = "PE 16 PN20",
                                .diametroNominal = 16,
                                .diametroInterno = 14.2,
                                .vazao = 860,
                                .pressao = 20}};
    e.espacamentoGotejadores = 0.333; // shown as 1,09 feet
    e.linhasPorFileira = 2;
    e.intervalo = 2;
    e.horasPorDia = 18;
    e.percentualConexoes = 15;
    Tubulacao manual = tubulacaoPorVazao(2000, 16);
    manual.tubo(Linha::Adutora) = {
        .material = MaterialTubo::PVCAzul, .classe = ClassePressao::PN125, .dn = DN::DN100};
    e.tubulacaoManual = manual;
    p.setores = Setores{8, 71, 36};
    return p;
}

} // namespace

TEST(ArquivoGotejo, KeepsADesignWholeInBothLanguages)
{
    const TabelasAgronomicas t = tabelas();
    const DadosProjeto original = projetoExterno(t);
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        const QStringList linhas = linhasArquivo(original, idioma);
        EXPECT_EQ(linhas.size(), 65); // 55 for an on-line dripper, 10 for the locked pipes
        const DadosProjeto lido = test::must(lerArquivo(linhas, t));
        const Entradas& a = original.entradas;
        const Entradas& b = lido.entradas;
        EXPECT_EQ(b.unidades, a.unidades);
        EXPECT_EQ(b.local.frequencia, 50);
        EXPECT_DOUBLE_EQ(b.local.altitude, 610);
        EXPECT_NEAR(b.local.temperatura, 30, 1e-9); // kept in °C, written in °F
        EXPECT_EQ(b.cultura.escolhida, a.cultura.escolhida);
        EXPECT_EQ(b.cultura.profundidadeRaizes, 60);
        EXPECT_DOUBLE_EQ(b.cultura.espacamentoPlantas, 7);
        EXPECT_EQ(b.solo.escolhido, a.solo.escolhido);
        EXPECT_EQ(b.solo.textura, a.solo.textura);
        EXPECT_DOUBLE_EQ(b.area.comprimento, 200);
        EXPECT_EQ(b.orientacao, Orientacao::Vertical);
        EXPECT_EQ(b.cabecal, PosicaoCabecal::M);
        EXPECT_TRUE(b.doisBlocos);
        ASSERT_TRUE(b.externo);
        EXPECT_EQ(b.externo->tubo, a.externo->tubo);
        EXPECT_EQ(b.externo->gotejador.modelo, "Botão 2");
        EXPECT_EQ(b.externo->gotejador.vazao, 2.4);
        // 49.215 feet, written as the list shows it: 49.2, by which the window finds the catalogue's row.
        EXPECT_EQ(linhas.at(37), "49.2");
        EXPECT_DOUBLE_EQ(b.externo->gotejador.pressao, 49.2 / 3.281);
        EXPECT_DOUBLE_EQ(b.espacamentoGotejadores, 0.333); // written 1.092573, in full
        EXPECT_EQ(b.linhasPorFileira, 2);
        EXPECT_EQ(b.percentualConexoes, 15);
        EXPECT_EQ(b.tubulacaoManual, a.tubulacaoManual);
        // 71 m × 36 m shown as 233 × 118 feet: sectors measure whole metres, and come back to them.
        EXPECT_EQ(lido.setores, (Setores{8, 71, 36}));
    }
    // The system flow as its read-out shows it, to the decimals chosen for it: 1.64 m³/h is 7.2209 gal/min.
    DadosProjeto calculado = original;
    calculado.vazaoTubo = 1.64;
    EXPECT_EQ(linhasArquivo(calculado, Idioma::Portugues).at(50), "7.22");
    calculado.casasVazaoTubo = 0;
    EXPECT_EQ(linhasArquivo(calculado, Idioma::Portugues).at(50), "7");
    // A figure typed in °F is written as typed, though held in °C.
    DadosProjeto quente = original;
    for (const char* typed : {"32", "32.7", "33.3", "99.99999", "451"}) {
        quente.entradas.local.temperatura =
            temperaturaEmCelsius(QString(typed).toDouble(), UnidadeTemperatura::Fahrenheit);
        EXPECT_EQ(linhasArquivo(quente, Idioma::Portugues).at(10), typed);
    }
    // A file that kept the spacing as the field shows it still reads, to that figure.
    QStringList antigas = linhasArquivo(original, Idioma::Portugues);
    ASSERT_EQ(antigas.at(38), "1.092573");
    antigas[38] = "1.09";
    EXPECT_DOUBLE_EQ(test::must(lerArquivo(antigas, t)).entradas.espacamentoGotejadores, 1.09 / 3.281);
}

/// The orchard in feet, gallons and Fahrenheit with an on-line dripper and five pipes of its own, each
/// line as the Portuguese window shows it, by hand: a height × 3.281, 30 °C as 86 °F.
TEST(ArquivoGotejo, WritesAndReadsEachLineOfADesignWithLockedPipesInItsPlace)
{
    const TabelasAgronomicas t = tabelas();
    DadosProjeto projeto = projetoExterno(t);
    Tubulacao& tubos = *projeto.entradas.tubulacaoManual;
    tubos.tubo(Linha::Succao) = {MaterialTubo::PVCMarrom, Bitola::Mm60};
    tubos.tubo(Linha::Adutora) = {
        .material = MaterialTubo::PVCAzul, .classe = ClassePressao::PN125, .dn = DN::DN100};
    tubos.tubo(Linha::Principal) = {MaterialTubo::PVCBranco, Bitola::Mm50};
    tubos.tubo(Linha::Derivacao) = {MaterialTubo::FerroFundido, Bitola::Mm40};
    tubos.diametroLateral = 16;
    const QStringList esperadas{"50 Hz",
                                "galões/minuto",
                                "pés",
                                "°Farenhait",
                                "V",
                                "M",
                                "2", // units, layout, two blocks
                                "GENÉRICO",
                                "GENÉRICA",
                                "2001.41", // 610 m
                                "86",      // 30 °C
                                "Abacate",
                                "60",
                                "0.85", // root depth in cm whatever its unit
                                "22.967",
                                "26.248",
                                "13.124", // plants 7 m, rows 8 m, shade 4 m
                                "85",
                                "Arenoso",
                                "5.5",
                                "VALOR PADRÃO",
                                "Média",
                                "Homogêneo",
                                "5",
                                "1.65",
                                "9",
                                "4",
                                "328.1",
                                "656.2",
                                "164.05", // width 100 m, length 200 m, supply 50 m
                                "16.405",
                                "32.81",
                                "6.562", // discharge height 5 m, suction 10 m and 2 m high
                                "Externo",
                                "Botão 2",
                                "Gotavia",
                                " 2.4",     // the dripper's flow in l/h, blank before
                                "49.2",     // 15 m is 49.215 feet, as its list shows it
                                "1.092573", // 0.333 m in full
                                "PE 16 PN20",
                                "Gotavia",
                                " 16",
                                " 14.2",
                                " 860",
                                " 20",
                                " 0",
                                " 0",
                                "2",
                                "2",
                                "18",
                                "0",
                                "15",
                                " 8",
                                "233  x 118", // 71 m × 36 m: 232.95 and 118.116 feet
                                " 1 ",        // the pipes locked, then theirs in the grid's order
                                "PVC Marrom",
                                "60",
                                "PVC Azul",
                                "PN 125/DN 100",
                                "PVC Branco",
                                "50",
                                "Ferro Fundido",
                                "40",
                                "PEBD",
                                "16"};
    const QStringList linhas = linhasArquivo(projeto, Idioma::Portugues);
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(linhas.at(i), esperadas.at(i)) << "line " << i + 1;

    // Read in, the expected text puts each pipe back on its own line.
    const DadosProjeto lido = test::must(lerArquivo(esperadas, t));
    ASSERT_TRUE(lido.entradas.tubulacaoManual);
    EXPECT_EQ(*lido.entradas.tubulacaoManual, tubos);
    EXPECT_DOUBLE_EQ(lido.entradas.area.alturaRecalque, 5);
    EXPECT_DOUBLE_EQ(lido.entradas.area.comprimentoSuccao, 10);
    EXPECT_DOUBLE_EQ(lido.entradas.area.alturaSuccao, 2);
    EXPECT_DOUBLE_EQ(lido.entradas.cultura.espacamentoPlantas, 7);
    EXPECT_DOUBLE_EQ(lido.entradas.cultura.espacamentoRuas, 8);
}

/// No hours are written as the field shows a typed zero: its bare "0" is an empty field's, one hour.
TEST(ArquivoGotejo, HoursAreWrittenSoThatNoneReadBackAsNone)
{
    const TabelasAgronomicas t = tabelas();
    DadosProjeto p = projetoExterno(t);
    for (const auto& [horas, linha] : {std::pair{18.0, "18"}, {18.5, "18.5"}, {0.0, "0.0"}}) {
        p.entradas.horasPorDia = horas;
        const QStringList l = linhasArquivo(p, Idioma::Portugues);
        EXPECT_EQ(l.at(49), linha); // after the 47 lines of an on-line dripper, the laterals and the interval
        EXPECT_EQ(test::must(lerArquivo(l, t)).entradas.horasPorDia, horas);
    }
    // A line of an earlier version, or one emptied by hand, reads as the field takes its text.
    QStringList l = linhasArquivo(p, Idioma::Portugues);
    for (const auto& [linha, horas] :
         {std::pair{"0", 1.0}, {"", 1.0}, {" ", 1.0}, {"0.0", 0.0}, {"00", 0.0}}) {
        l[49] = linha;
        EXPECT_EQ(test::must(lerArquivo(l, t)).entradas.horasPorDia, horas) << '"' << linha << '"';
    }
}

/// A root depth shown in inches is the one the field shows there, 23,62205 for 60 cm, which is 60,000007 cm;
/// the opening reads the depth in centimetres to the five decimals its field takes, and its line holds no
/// more than those: a second save writes the same line.
TEST(ArquivoGotejo, ARootDepthShownInInchesIsWrittenAsItsOpeningReadsIt)
{
    const TabelasAgronomicas t = tabelas();
    DadosProjeto p = projetoExterno(t);
    p.entradas.cultura.unidadeProfundidade = UnidadeProfundidade::Polegadas;
    p.entradas.cultura.profundidadeRaizes = 60;
    p.entradas.cultura.limitar();
    const QStringList l = linhasArquivo(p, Idioma::Portugues);
    EXPECT_EQ(l.at(12), "60.00001");
    EXPECT_EQ(linhasArquivo(test::must(lerArquivo(l, t)), Idioma::Portugues), l);
}

TEST(ArquivoGotejo, AnInlineTubeIsWrittenAsItsGridShowsItInTheUnitsShown)
{
    const TabelasAgronomicas t = tabelas();
    DadosProjeto p;
    const TuboGotejador tubo{.marca = "Gotavia",
                             .modelo = "Linha 16/2",
                             .diametroNominal = 16,
                             .diametroInterno = 14.2,
                             .vazao = 2,
                             .espacamento = 0.5,
                             .pressao = 10,
                             .comprimentoMaximo = 92};
    p.entradas.tubo = tubo;
    // Diameters to two decimals, the flow to four, the spacing to five, the pressure to one and the length to
    // two. In feet and gallons: 16 mm × 0.03937 in/mm is 0.62992 in, 2 l/h × 0.0044027 gal/min per l/h is
    // 0.0088054, 0.5 m × 3.281 ft/m is 1.6405 ft, 10 m is 32.81 ft and 92 m 301.852 ft.
    p.entradas.unidades = {.vazao = UnidadeVazao::LitrosHora, .altura = UnidadeAltura::Metros};
    QStringList linhas = linhasArquivo(p, Idioma::Portugues);
    ASSERT_EQ(linhas.size(), 50);
    EXPECT_EQ(linhas.mid(34, 8),
              QStringList({"Linha 16/2", "Gotavia", "16", "14.2", "2", "0.5", "10", "92"}));
    test::esperarMesmoTubo(*test::must(lerArquivo(linhas, t)).entradas.tubo, tubo);
    EXPECT_EQ(linhas.at(12), "0"); // root depth, cm

    p.entradas.unidades = {.vazao = UnidadeVazao::GaloesMinuto, .altura = UnidadeAltura::Pes};
    linhas = linhasArquivo(p, Idioma::Portugues);
    EXPECT_EQ(linhas.mid(36, 6), (QStringList{"0.63", "0.56", "0.0088", "1.6405", "32.8", "301.85"}));
    DadosProjeto lido = test::must(lerArquivo(linhas, t));
    ASSERT_TRUE(lido.entradas.tubo);
    EXPECT_NEAR(lido.entradas.tubo->diametroInterno, 0.56 / 0.03937, 1e-12); // 14.224 mm
    EXPECT_NEAR(lido.entradas.tubo->vazao, 0.0088 / 0.0044027, 1e-12);       // 1.9988 l/h
    EXPECT_NEAR(lido.entradas.tubo->pressao, 32.8 / 3.281, 1e-12);           // 9.997 m
    // Each line holds the figure as a save writes it in these units: none is told as changed.
    EXPECT_TRUE(figurasDoEmissorTrocadas(lido).empty());

    // A file of the previous version kept the figures in full; it reads to them.
    for (const auto& [linha, texto] : {std::pair{36, "0.62992"},
                                       {37, "0.559054"},
                                       {38, "0.0088054"},
                                       {39, "1.6405"},
                                       {40, "32.81"},
                                       {41, "301.852"}})
        linhas[linha] = texto;
    lido = test::must(lerArquivo(linhas, t));
    ASSERT_TRUE(lido.entradas.tubo);
    test::esperarMesmoTubo(*lido.entradas.tubo, tubo);
    // Each line holds the row's own figure in these units: none is told as changed.
    EXPECT_TRUE(figurasDoEmissorTrocadas(lido).empty());
}

TEST(ArquivoGotejo, AModelListedWithNoRowMarkedIsWrittenByItsModelMakerAndPressure)
{
    // In feet: the listed pressure of 10 m shows as 32.8 ft, which reads back as 32.8 / 3.281 m. The other
    // figures are none; on-line, the dripper's flow and its lateral tube too.
    const TabelasAgronomicas t = tabelas();
    struct Caso {
        TipoEmissor tipo;
        qsizetype primeira;
        QStringList bloco;
    };
    const Caso casos[]{
        {TipoEmissor::Interno, 34, {"Linha 16/2", "Gotavia", "0", "0", "0", "0", "32.8", "0"}},
        {TipoEmissor::Externo,
         34,
         {"Linha 16/2", "Gotavia", " 0", "32.8", "3.281", "", "", " 0", " 0", " 0", " 0", " 0", " 0"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.tipo));
        DadosProjeto p;
        p.entradas.unidades = {.vazao = UnidadeVazao::LitrosHora, .altura = UnidadeAltura::Pes};
        p.entradas.tipoEmissor = caso.tipo;
        p.listado = ModeloListado{"Linha 16/2", "Gotavia", 10};
        const QStringList linhas = linhasArquivo(p, Idioma::Portugues);
        EXPECT_EQ(linhas.mid(caso.primeira, caso.bloco.size()), caso.bloco);
        const DadosProjeto lido = test::must(lerArquivo(linhas, t));
        EXPECT_FALSE(lido.entradas.emissor());
        ASSERT_TRUE(lido.listado);
        EXPECT_EQ(lido.listado->modelo, "Linha 16/2");
        EXPECT_EQ(lido.listado->marca, "Gotavia");
        EXPECT_NEAR(lido.listado->pressao, 32.8 / 3.281, 1e-12);
        EXPECT_EQ(linhasArquivo(lido, Idioma::Portugues), linhas);
    }
    // A row marked is written as its row, whatever the list showed beside it.
    DadosProjeto marcado;
    marcado.listado = ModeloListado{"Linha 16/2", "Gotavia", 10};
    marcado.entradas.tubo = TuboGotejador{.marca = "Gotavia",
                                          .modelo = "Linha 16/2",
                                          .diametroNominal = 16,
                                          .diametroInterno = 13.8,
                                          .vazao = 1.6,
                                          .espacamento = 0.3,
                                          .pressao = 10};
    const DadosProjeto lido = test::must(lerArquivo(linhasArquivo(marcado, Idioma::Portugues), t));
    EXPECT_FALSE(lido.listado);
    ASSERT_TRUE(lido.entradas.tubo);
    EXPECT_EQ(lido.entradas.tubo->diametroNominal, 16);
}

/// The largest figure a field takes (nine digits) comes back, also where the file holds it in feet.
TEST(ArquivoGotejo, AFigureAsLargeAsAFieldTakesComesBack)
{
    const TabelasAgronomicas t = tabelas();
    DadosProjeto p = projetoExterno(t);
    p.entradas.local.altitude = 999'999'999.99; // metres, written in feet
    p.entradas.area.comprimento = 999'999'999.99;
    // The water's temperature has no range; the window holds the soil's whole figures to its ranges.
    p.entradas.local.temperatura = 999'999'999;
    p.entradas.solo.capacidadeCampo = 999'999'999;
    p.entradas.solo.pontoMurcha = 150;
    const DadosProjeto lido = test::must(lerArquivo(linhasArquivo(p, Idioma::Portugues), t));
    EXPECT_NEAR(lido.entradas.local.altitude, p.entradas.local.altitude, 1e-3);
    EXPECT_NEAR(lido.entradas.area.comprimento, p.entradas.area.comprimento, 1e-3);
    EXPECT_NEAR(lido.entradas.local.temperatura, p.entradas.local.temperatura, 1e-3); // written in °F
    EXPECT_EQ(lido.entradas.solo.capacidadeCampo, 999'999'999);
    EXPECT_EQ(lido.entradas.solo.pontoMurcha, 150);
}

/// A line is not a keystroke: a minus, more whole digits than any figure its field shows in any unit, and an
/// empty line are refused as a letter is, naming the line, in every number line of the file (none takes a
/// sign). The hours a day take an empty line as their field takes an empty text, for one hour.
TEST(ArquivoGotejo, ANumberLineThatItsFieldCannotHoldIsRefusedAtItsLine)
{
    const TabelasAgronomicas t = tabelas();
    DadosProjeto interno = projetoExterno(t);
    interno.entradas.tipoEmissor = TipoEmissor::Interno;
    interno.entradas.tubo = TuboGotejador{.marca = "Gotavia",
                                          .modelo = "Tubo 16",
                                          .diametroInterno = 13.8,
                                          .vazao = 2,
                                          .espacamento = 0.5,
                                          .pressao = 10};
    const QStringList arquivos[]{linhasArquivo(projetoExterno(t), Idioma::Portugues),
                                 linhasArquivo(interno, Idioma::Portugues)};
    constexpr double pe = 3.281;
    using E = const Entradas&;
    const struct {
        const char* campo;
        int linha;
        double (*valor)(E);
        bool interno = false;
    } casos[]{
        {"C_Altitude", 9, [](E e) { return e.local.altitude * pe; }},
        {"C_Temperatura", 10, [](E e) { return e.local.temperatura * 9 / 5 + 32; }},
        {"PSR", 12, [](E e) { return e.cultura.profundidadeRaizes; }},
        {"FRC", 13, [](E e) { return e.cultura.fatorFRC; }},
        {"Esp_Plantas", 14, [](E e) { return e.cultura.espacamentoPlantas * pe; }},
        {"Esp_Ruas", 15, [](E e) { return e.cultura.espacamentoRuas * pe; }},
        {"DiamSombra", 16, [](E e) { return e.cultura.diametroSombra * pe; }},
        {"Evapotranspiracao", 19, [](E e) { return e.solo.evapotranspiracao; }},
        {"VIB", 23, [](E e) { return e.solo.velocidadeInfiltracao; }},
        {"DA", 24, [](E e) { return e.solo.densidadeAparente; }},
        {"CC", 25, [](E e) { return e.solo.capacidadeCampo; }},
        {"PM", 26, [](E e) { return e.solo.pontoMurcha; }},
        {"V_Largura", 27, [](E e) { return e.area.largura * pe; }},
        {"V_Comprimento", 28, [](E e) { return e.area.comprimento * pe; }},
        {"V_Distancia_Bomba_Area", 29, [](E e) { return e.area.comprimentoAdutora * pe; }},
        {"V_Cota_Max", 30, [](E e) { return e.area.alturaRecalque * pe; }},
        {"V_Distancia_Bomba_Captacao", 31, [](E e) { return e.area.comprimentoSuccao * pe; }},
        {"V_Cota_Min", 32, [](E e) { return e.area.alturaSuccao * pe; }},
        {"Espacamento_GOT", 38, [](E e) { return e.espacamentoGotejadores * pe; }},
        {"Aspersor_HorasDias", 49, [](E e) { return e.horasPorDia; }},
        // The emitter's figures, as the catalogue editor's fields take them; in the window's units, those
        // of a dripper tube.
        {"V_VazaoGOT", 36, [](E e) { return e.externo->gotejador.vazao; }},
        {"V_PressaoGOT", 37, [](E e) { return e.externo->gotejador.pressao * pe; }},
        {"V_Diametro_DN", 41, [](E e) { return e.externo->tubo.diametroNominal; }},
        {"V_Diametro_IN", 42, [](E e) { return e.externo->tubo.diametroInterno; }},
        {"V_VazaoTGOT", 43, [](E e) { return e.externo->tubo.vazao; }},
        {"V_PressaoPSTGOT", 44, [](E e) { return e.externo->tubo.pressao; }},
        {"V_PressaoMinTGOT", 45, [](E e) { return e.externo->tubo.pressaoMinima; }},
        {"V_PressaoMaxTGOT", 46, [](E e) { return e.externo->tubo.pressaoMaxima; }},
        {"V_Diametro_DN tubo", 36,
         [](E e) { return e.tubo->diametroNominal * e.unidades.deAltura().fatorDiametro; }, true},
        {"V_Diametro_IN tubo", 37,
         [](E e) { return e.tubo->diametroInterno * e.unidades.deAltura().fatorDiametro; }, true},
        {"V_VAZAO", 38, [](E e) { return e.tubo->vazao * e.unidades.deVazao().porLitroHora; }, true},
        {"V_Espacamento", 39, [](E e) { return e.tubo->espacamento * pe; }, true},
        {"V_Pressao", 40, [](E e) { return e.tubo->pressao * pe; }, true},
        {"V_Comprimento", 41, [](E e) { return e.tubo->comprimentoMaximo * pe; }, true},
    };
    const auto recusada = [&](const QStringList& arquivo, int linha, const char* texto, const char* campo) {
        QStringList l = arquivo;
        l[linha] = texto;
        const Result<DadosProjeto> recusado = lerArquivo(l, t);
        ASSERT_FALSE(recusado) << campo << " \"" << texto << '"';
        const QString nomeada = QString("\n\n%1: \"%2\"").arg(linha + 1).arg(texto);
        EXPECT_EQ(recusado.error().text(Idioma::Portugues),
                  "O arquivo está danificado ou é de outro tipo. Linha com valor inválido:" + nomeada)
            << campo;
        EXPECT_EQ(recusado.error().text(Idioma::Espanhol),
                  "El archivo está dañado o es de otro tipo. Línea con valor no válido:" + nomeada)
            << campo;
    };
    const char* textos[]{"-5", "123456789012345", "", " - 7", "-0"};
    for (const auto& c : casos) {
        // The largest figure that the field takes typed in the line's unit comes back whole.
        QStringList l = arquivos[c.interno ? 1 : 0];
        l[c.linha] = "999999999";
        const Result<DadosProjeto> lido = lerArquivo(l, t);
        ASSERT_TRUE(lido) << c.campo << ": " << lido.error().text(Idioma::Portugues).toStdString();
        EXPECT_NEAR(c.valor(lido->entradas), 999999999, 1e-5) << c.campo;
        for (const char* texto : textos)
            if (std::string_view(c.campo) != "Aspersor_HorasDias" || !QString(texto).trimmed().isEmpty())
                recusada(arquivos[c.interno ? 1 : 0], c.linha, texto, c.campo);
    }
    // The interval's days and the lateral's diameter of pipes locked by hand.
    for (const char* texto : textos)
        recusada(arquivos[0], 48, texto, "Intervalo");
    DadosProjeto travado = projetoExterno(t);
    travado.entradas.tubulacaoManual = Tubulacao{};
    travado.entradas.tubulacaoManual->diametroLateral = 16;
    const QStringList comTubos = linhasArquivo(travado, Idioma::Portugues);
    ASSERT_EQ(comTubos.back(), "16");
    for (const char* texto : textos)
        recusada(comTubos, static_cast<int>(comTubos.size() - 1), texto, "Diametro lateral");
}

/// A figure written with zeros past its own decimals ("12.50" typed so) shows them, and a save writes them
/// again: each field's line read and written back is the line as it stood.
TEST(ArquivoGotejo, TheZerosPastAFiguresDecimalsAreWrittenAgainAsRead)
{
    const TabelasAgronomicas t = tabelas();
    const QStringList arquivo = linhasArquivo(projetoExterno(t), Idioma::Portugues);
    const struct {
        const char* campo;
        int linha;
    } casos[]{{"C_Altitude", 9},
              {"C_Temperatura", 10},
              {"FRC", 13},
              {"Esp_Plantas", 14},
              {"Esp_Ruas", 15},
              {"DiamSombra", 16},
              {"Evapotranspiracao", 19},
              {"VIB", 23},
              {"DA", 24},
              {"V_Largura", 27},
              {"V_Comprimento", 28},
              {"V_Distancia_Bomba_Area", 29},
              {"V_Cota_Max", 30},
              {"V_Distancia_Bomba_Captacao", 31},
              {"V_Cota_Min", 32},
              {"Espacamento_GOT", 38},
              {"Aspersor_HorasDias", 49}};
    for (const auto& c : casos) {
        QStringList l = arquivo;
        l[c.linha] += l[c.linha].contains('.') ? "00" : ".00";
        FigurasLidas lidas;
        const Result<DadosProjeto> lido = lerArquivo(l, t, &lidas);
        ASSERT_TRUE(lido) << c.campo << ": " << lido.error().text(Idioma::Portugues).toStdString();
        EXPECT_EQ(linhasArquivo(*lido, Idioma::Portugues, casasDe(lidas)).at(c.linha), l[c.linha]) << c.campo;
    }
}

/// What a text editor leaves after the last line, and blanks before a value, are nothing.
TEST(ArquivoGotejo, AFileThatATextEditorTouchedReadsAsWritten)
{
    const TabelasAgronomicas t = tabelas();
    DadosProjeto projeto = projetoExterno(t);
    projeto.entradas.local.estado = "AC";
    projeto.entradas.local.municipio = "Rio Branco";
    const QStringList bom = linhasArquivo(projeto, Idioma::Portugues);
    for (const auto& [final, lido] : test::finaisDeEditor) {
        const Result<DadosProjeto> r = lerArquivo(test::comFinal(bom, final), t);
        EXPECT_EQ(bool(r), lido) << '"' << final << '"';
        if (r && lido) {
            EXPECT_EQ(linhasArquivo(*r, Idioma::Portugues), bom) << '"' << final << '"';
        }
    }
    QStringList brancos = bom;
    for (QString& linha : brancos)
        linha = " " + linha + " \t"; // a list's entry included: a state, a city, a soil, a model
    const Result<DadosProjeto> lido = lerArquivo(brancos, t);
    ASSERT_TRUE(lido) << lido.error().text(Idioma::Portugues).toStdString();
    EXPECT_EQ(linhasArquivo(*lido, Idioma::Portugues), bom);
}

TEST(ArquivoGotejo, ADamagedFileIsRefusedWhole)
{
    const TabelasAgronomicas t = tabelas();
    const QStringList bom = linhasArquivo(projetoExterno(t), Idioma::Portugues);
    EXPECT_FALSE(lerArquivo(bom.mid(0, 40), t));
    QStringList material = bom;
    material[57] = "Madeira";
    EXPECT_FALSE(lerArquivo(material, t));
    QStringList dn = bom;
    dn[58] = "PN 80/DN 35";
    EXPECT_FALSE(lerArquivo(dn, t));
    QStringList numero = bom;
    numero[27] = "cem";
    EXPECT_FALSE(lerArquivo(numero, t));
    // A line past the last is named, after any blank ones.
    for (const auto& [depois, linha] : {std::pair{QStringList{"a mais"}, bom.size() + 1},
                                        std::pair{QStringList{"", "\t", "a mais", "b"}, bom.size() + 3}}) {
        const Result<DadosProjeto> lido = lerArquivo(bom + depois, t);
        ASSERT_FALSE(lido);
        const QString texto = QString("\n\n%1: \"a mais\"").arg(linha);
        EXPECT_EQ(lido.error().text(Idioma::Portugues),
                  "O arquivo continua depois da última linha: não é um projeto de gotejamento." + texto);
        EXPECT_EQ(lido.error().text(Idioma::Espanhol),
                  "El archivo continúa después de la última línea: no es un proyecto de goteo." + texto);
    }
}

/// An emitter's figure that the catalogue's editor would not write refuses the file at its line, so that the
/// catalogue is never offered a row that its editor refuses: a dripper needs a flow and a pressure, its
/// lateral tube an internal diameter and a flow, an in-line tube those and its spacing Se.
TEST(ArquivoGotejo, AnEmitterFigureThatTheEditorRefusesIsRefusedAtItsLine)
{
    const TabelasAgronomicas t = tabelas();
    const QStringList externo = linhasArquivo(projetoExterno(t), Idioma::Portugues);
    DadosProjeto i = projetoExterno(t);
    i.entradas.tipoEmissor = TipoEmissor::Interno;
    i.entradas.tubo = TuboGotejador{.marca = "Gotavia",
                                    .modelo = "Tubo 16",
                                    .diametroNominal = 16,
                                    .diametroInterno = 13.8,
                                    .vazao = 1.6,
                                    .espacamento = 0.3,
                                    .pressao = 10,
                                    .comprimentoMaximo = 90};
    i.entradas.unidades.altura = UnidadeAltura::Metros;
    const QStringList interno = linhasArquivo(i, Idioma::Portugues);
    ASSERT_EQ(interno.mid(34, 8),
              (QStringList{"Tubo 16", "Gotavia", "16", "13.8", "0.007", "0.3", "10", "90"}));
    const Texto vazao{"É preciso informar a Vazão.", "Es preciso informar el Caudal."};
    const Texto diametro{"É preciso informar o Diâmetro Interno.",
                         "Es preciso informar el Diámetro Interno."};
    const struct {
        const QStringList& arquivo;
        qsizetype linha; // 0-based
        const char* texto;
        Texto causa;
    } casos[]{
        {externo, 36, "0", vazao},
        {externo, 37, "0", {"É preciso informar a Pressão.", "Es preciso informar la Presión."}},
        {externo, 42, " 0", diametro},
        {externo, 43, "0.00", vazao},
        {interno, 37, "0", diametro},
        {interno,
         39,
         "0.00000",
         {"É preciso informar o Espaçamento (Se).", "Es preciso informar el Espaciamiento (Se)."}},
        // As the catalogue keeps it: flows to four decimals of l/h, pressures to one decimal, diameters and
        // the spacing to two.
        {externo, 36, "0.00004", vazao},
        {externo, 37, "0.04", {"É preciso informar a Pressão.", "Es preciso informar la Presión."}},
        {externo, 42, "0.004", diametro},
        {externo, 43, "0.00004", vazao},
        {interno, 37, "0.004", diametro},
        {interno, 38, "0.0000001", vazao}, // gal/min
        {interno,
         39,
         "0.004",
         {"É preciso informar o Espaçamento (Se).", "Es preciso informar el Espaciamiento (Se)."}},
    };
    for (const auto& c : casos) {
        QStringList l = c.arquivo;
        l[c.linha] = c.texto;
        const Result<DadosProjeto> lido = lerArquivo(l, t);
        ASSERT_FALSE(lido) << c.linha;
        const QString linha = QString("\n\n%1: \"%2\"").arg(c.linha + 1).arg(c.texto);
        EXPECT_EQ(lido.error().text(Idioma::Portugues),
                  "O arquivo descreve um emissor que o editor do catálogo não grava:\n\n" +
                      c.causa(Idioma::Portugues) + linha);
        EXPECT_EQ(lido.error().text(Idioma::Espanhol),
                  "El archivo describe un emisor que el editor del catálogo no graba:\n\n" +
                      c.causa(Idioma::Espanhol) + linha);
    }
    // A flow in exponent form is no figure that the editor's keys type.
    QStringList expoente = externo;
    expoente[36] = "1e308";
    const Result<DadosProjeto> recusado = lerArquivo(expoente, t);
    ASSERT_FALSE(recusado);
    EXPECT_EQ(recusado.error().text(Idioma::Portugues),
              "O arquivo está danificado ou é de outro tipo. Linha com valor inválido:\n\n37: \"1e308\"");
    // A lateral tube's rated pressure of 0 says that its range holds, and its editor writes it.
    QStringList semPressao = externo;
    semPressao[44] = " 0";
    EXPECT_TRUE(lerArquivo(semPressao, t));
}

/// The system flow's line and the sectors' lines, which the first run may show otherwise, are kept to be told
/// by their number and text: a flow that is no figure reads as none.
TEST(ArquivoGotejo, TheSystemFlowAndTheSectorsLinesAreKeptToBeTold)
{
    const TabelasAgronomicas t = tabelas();
    const DadosProjeto projeto = projetoExterno(t);
    ASSERT_TRUE(projeto.setores);
    QStringList linhas = linhasArquivo(projeto, Idioma::Portugues);
    linhas[50] = "abc";
    linhas[52] = " 99999999";
    const Result<DadosProjeto> lido = lerArquivo(linhas, t);
    ASSERT_TRUE(lido);
    EXPECT_FALSE(lido->vazaoTuboLida);
    ASSERT_TRUE(lido->linhaVazaoTubo);
    EXPECT_EQ(lido->linhaVazaoTubo->named(), "51: \"abc\"");
    EXPECT_EQ(lido->setores->numero, 99999999);
    ASSERT_EQ(lido->linhasSetores.size(), 2u);
    EXPECT_EQ(lido->linhasSetores[0].named(), "53: \" 99999999\"");
    EXPECT_EQ(lido->linhasSetores[1].named(), "54: \"" + linhas[53] + "\"");
    linhas[50] = " 12.5";
    EXPECT_EQ(lerArquivo(linhas, t)->vazaoTuboLida, 12.5);
}

/// A crop or a soil that the catalogue lacks reads as none chosen, and is told naming its line; the line of
/// none chosen, in either language, says nothing.
TEST(ArquivoGotejo, ACropOrSoilThatTheCatalogueLacksReadsAsNoneAndItsLineIsTold)
{
    const TabelasAgronomicas t = tabelas();
    const QStringList bom = linhasArquivo(projetoExterno(t), Idioma::Espanhol);
    QStringList l = bom;
    l[11] = "Xyzzy";
    l[18] = " Nada ";
    const Result<DadosProjeto> lido = lerArquivo(l, t);
    ASSERT_TRUE(lido) << lido.error().text(Idioma::Espanhol).toStdString();
    EXPECT_FALSE(lido->entradas.cultura.escolhida);
    EXPECT_FALSE(lido->entradas.solo.escolhido);
    ASSERT_EQ(lido->avisos.size(), 2u);
    EXPECT_EQ(
        lido->avisos[0].text(Idioma::Espanhol),
        "El catálogo no tiene la plantación que el archivo nombra: el proyecto abre sin plantación. Elija "
        "una en la pestaña Plantación y Suelo. Línea:\n\n12: \"Xyzzy\"");
    EXPECT_EQ(
        lido->avisos[1].text(Idioma::Espanhol),
        "El catálogo no tiene el suelo que el archivo nombra: el proyecto abre sin suelo. Elija uno en la "
        "pestaña Plantación y Suelo. Línea:\n\n19: \" Nada \"");
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        l[11] = selecioneCultura(idioma);
        l[18] = selecioneSolo(idioma);
        const Result<DadosProjeto> nenhum = lerArquivo(l, t);
        ASSERT_TRUE(nenhum);
        EXPECT_TRUE(nenhum->avisos.empty());
    }
}

/// An efficiency, a pipe, a diameter or a fittings' share that its grid or list would not show refuses the
/// file, naming its line: none is taken for a pipe of no loss, nor used unseen.
TEST(ArquivoGotejo, APipeOrFittingsLineThatItsControlWouldRefuseIsNamed)
{
    const TabelasAgronomicas t = tabelas();
    const QStringList bom = linhasArquivo(projetoExterno(t), Idioma::Portugues);
    ASSERT_EQ(bom.value(17), "85");
    ASSERT_EQ(bom.value(22), "Homogêneo");
    ASSERT_EQ(bom.value(51), "15");
    ASSERT_EQ(bom.value(54), " 1 ");
    struct Caso {
        int linha;
        QStringList textos;
    };
    const Caso casos[]{
        {17, {"37", "100", "0", "87", "85.5", "xx"}}, // the efficiency, whose list offers 80 to 95
        {21, {"Pedregosa", "Argilosa x"}},            // the texture, whose list the wetted strips give
        {22, {"Em blocos", "xx"}},                    // the stratification, alike
        {51, {"0", "7", "-1", "xx", "NaN", "1e308"}}, // the fittings' share
        {55, {"Madeira", ""}},                        // a pipe's material
        {56, {"xx", "-1", "NaN", "1e308", "0", ""}},  // the suction's diameter
        {58, {"xx", "-1", "NaN", "PN 125/DN 35"}},    // the blue adductor's
        {60, {"xx", "-1", "NaN", "1e308"}},
        {62, {"xx", "-1", "NaN", "1e308"}},
        {64, {"xx", "-1", "NaN"}}, // the lateral's, which no field types
    };
    for (const Caso& caso : casos)
        for (const QString& texto : caso.textos) {
            QStringList l = bom;
            l[caso.linha] = texto;
            const Result<DadosProjeto> lido = lerArquivo(l, t);
            ASSERT_FALSE(lido) << caso.linha << ' ' << texto.toStdString();
            const QString mensagem = lido.error().text(Idioma::Portugues);
            EXPECT_TRUE(mensagem.contains(QString("%1: \"%2\"").arg(caso.linha + 1).arg(texto)))
                << mensagem.toStdString();
        }
}

/// The lateral of pipes locked by hand is the dripper's own tube: its line, in mm, is told only where it
/// is another diameter, compared as the window shows both, in mm or in inches (16 mm is 0,63 in).
TEST(ArquivoGotejo, ALockedLateralIsToldOnlyWhereItIsNotTheDrippersTube)
{
    const TabelasAgronomicas t = tabelas();
    for (const UnidadeAltura unidade : {UnidadeAltura::Metros, UnidadeAltura::Pes}) {
        DadosProjeto p = projetoExterno(t);
        p.entradas.unidades.altura = unidade;
        const std::optional<EmissorGotejo> emissor = p.entradas.emissor();
        ASSERT_TRUE(emissor);
        for (const double diametro : {emissor->diametroNominal, emissor->diametroNominal + 4}) {
            p.entradas.tubulacaoManual->diametroLateral = diametro;
            const Result<DadosProjeto> lido = lerArquivo(linhasArquivo(p, Idioma::Portugues), t);
            ASSERT_TRUE(lido) << lido.error().text(Idioma::Portugues).toStdString();
            EXPECT_EQ(lido->avisos.size(), diametro == emissor->diametroNominal ? 0u : 1u)
                << diametro << " mm, " << (unidade == UnidadeAltura::Pes ? "feet" : "metres");
        }
    }
}

TEST(ArquivoGotejo, WritesEveryListEntryInTheLanguageOfTheWindow)
{
    const TabelasAgronomicas t = tabelas();
    DadosProjeto externo = projetoExterno(t);
    Tubulacao& tubos = *externo.entradas.tubulacaoManual;
    tubos.tubo(Linha::Succao) = {MaterialTubo::PVCMarrom, Bitola::Mm60};
    tubos.tubo(Linha::Principal) = {MaterialTubo::PVCBranco, Bitola::Mm50};
    tubos.tubo(Linha::Derivacao) = {MaterialTubo::FerroFundido, Bitola::Mm40};
    tubos.diametroLateral = 16;
    // line (from 1): Portuguese, Spanish
    const std::vector<std::tuple<int, const char*, const char*>> listasExterno{
        {1, "50 Hz", "50 Hz"},
        {2, "galões/minuto", "galones/minuto"},
        {3, "pés", "pies"},
        {4, "°Farenhait", "°Farenhait"},
        {5, "V", "V"},
        {6, "M", "M"},
        {8, "GENÉRICO", "GENÉRICO"},
        {9, "GENÉRICA", "GENÉRICA"},
        {12, "Abacate", "Aguacate"},
        {18, "85", "85"},
        {19, "Arenoso", "Arenoso"},
        {21, "VALOR PADRÃO", "VALOR ESTÁNDAR"},
        {22, "Média", "Media"},
        {23, "Homogêneo", "Homogéneo"},
        {34, "Externo", "Externo"},
        {35, "Botão 2", "Botão 2"},
        {36, "Gotavia", "Gotavia"},
        {40, "PE 16 PN20", "PE 16 PN20"},
        {41, "Gotavia", "Gotavia"},
        {48, "2", "2"},
        {52, "15", "15"},
        {56, "PVC Marrom", "PVC Marrón"},
        {58, "PVC Azul", "PVC Azul"},
        {59, "PN 125/DN 100", "PN 125/DN 100"},
        {60, "PVC Branco", "PVC Blanco"},
        {62, "Ferro Fundido", "Hierro Fundido"},
        {64, "PEBD", "PEBD"},
    };
    DadosProjeto interno = projetoExterno(t);
    Entradas& e = interno.entradas;
    e.unidades = {};
    e.tipoEmissor = TipoEmissor::Interno;
    e.tubo = TuboGotejador{.marca = "Gotavia",
                           .modelo = "Linha 16/2",
                           .diametroNominal = 16,
                           .diametroInterno = 14.2,
                           .vazao = 2.45,
                           .espacamento = 0.3,
                           .pressao = 15,
                           .comprimentoMaximo = 68};
    e.tubulacaoManual.reset();
    e.solo.cidadeEvapotranspiracao = "Outros";
    interno.vazaoTubo = 1.1364;
    const std::vector<std::tuple<int, const char*, const char*>> listasInterno{
        {2, "metros³/hora", "metros³/hora"},
        {3, "metros", "metros"},
        {4, "°Celsius", "°Celsius"},
        {12, "Abacate", "Aguacate"},
        {21, "Outros", "Outros"}, // "Outros" in both languages
        {22, "Média", "Media"},
        {23, "Homogêneo", "Homogéneo"},
        {34, "Interno", "Interno"},
        {35, "Linha 16/2", "Linha 16/2"},
        {36, "Gotavia", "Gotavia"},
        // The tube in the units shown: 16 mm, 14.2 mm, 2.45 l/h as 0.00245 m³/h, 0.3 m, 15 m, 68 m.
        {37, "16", "16"},
        {38, "14.2", "14.2"},
        {39, "0.0025", "0.0025"},
        {40, "0.3", "0.3"},
        {41, "15", "15"},
        {42, "68", "68"},
        {46, "1.14", "1.14"},
        {50, " 0 ", " 0 "},
    };
    for (const auto& [projeto, listas, total] :
         {std::tuple{&externo, &listasExterno, 65}, {&interno, &listasInterno, 50}}) {
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
            const QStringList linhas = linhasArquivo(*projeto, idioma);
            ASSERT_EQ(linhas.size(), total);
            for (const auto& [linha, pt, es] : *listas)
                EXPECT_EQ(linhas.value(linha - 1), QString::fromUtf8(idioma == Idioma::Portugues ? pt : es))
                    << "line " << linha << (idioma == Idioma::Portugues ? " pt" : " es");
            // Read in either language, it is the same design.
            const DadosProjeto lido = test::must(lerArquivo(linhas, t));
            EXPECT_EQ(linhasArquivo(lido, Idioma::Portugues), linhasArquivo(*projeto, Idioma::Portugues));
        }
    }
}

/// The orchard's site, crop and area figures as the summary shows them, by hand: each in metres, and × 3.281
/// in feet (an area × 3.281²); the altitude, as its field keeps its zeros, with one decimal at least.
TEST(ResumoGotejo, EachLengthShowsInTheUnitChosen)
{
    const auto t = tabelas();
    DadosProjeto p = projetoExterno(t);
    const struct {
        const char* rotulo;
        const char* metros;
        const char* pes;
    } casos[]{
        {"Altitude do local em relação ao nível do mar", "610,0", "2001,41"},
        {"Espaçamento Entre Plantas", "7", "22,967"},
        {"Espaçamento Entre Ruas", "8", "26,248"},
        {"Diâmetro da Sombra da Copa da Planta", "4", "13,124"},
        {"Área Total", "20000", "215299,22"}, // 100 m × 200 m, × 10.764961
        {"Largura", "100", "328,1"},
        {"Comprimento", "200", "656,2"},
        {"Linha Adutora", "50", "164,05"},
        {"Altura de Recalque", "5", "16,405"},
        {"Linha Sucção", "10", "32,81"},
        {"Altura de Sucção", "2", "6,562"},
    };
    for (const UnidadeAltura unidade : {UnidadeAltura::Metros, UnidadeAltura::Pes}) {
        p.entradas.unidades.altura = unidade;
        const Resumo resumo = resumoProjeto(p, Resultado{}, Idioma::Portugues);
        for (const auto& c : casos) {
            const auto linha = std::ranges::find_if(
                resumo, [&](const LinhaResumo& l) { return l.rotulo == QString::fromUtf8(c.rotulo); });
            ASSERT_NE(linha, resumo.end()) << c.rotulo;
            EXPECT_EQ(linha->valor, unidade == UnidadeAltura::Pes ? c.pes : c.metros) << c.rotulo;
        }
    }
}

namespace {

/// The summary's row of that description, or a row that names it as missing.
LinhaResumo linhaDe(const Resumo& resumo, const QString& rotulo, int vez = 1)
{
    for (const LinhaResumo& l : resumo)
        if (l.rotulo == rotulo && --vez == 0)
            return l;
    return {.rotulo = "missing: " + rotulo};
}

} // namespace

/// Every figure of the emitter rows and of the results, for the in-line tube and for the on-line dripper
/// with pressures of its own, in every height and flow unit, as the window's grids and read-outs give them,
/// by hand: heights and pressures × 3.281, diameters × 0.03937, an emitter's flow from l/h × 0.001 (m³/h),
/// × 0.0044027 (gal/min), × 1 (l/h), the system's from m³/h × 1, × 4.403, × 1000.
TEST(ResumoGotejo, EachEmitterAndResultFigureShowsInEveryUnitForBothEmitterKinds)
{
    const auto t = tabelas();
    DadosProjeto p = projetoExterno(t);
    p.entradas.externo->tubo.pressaoMinima = 8.5;
    p.entradas.externo->tubo.pressaoMaxima = 31.3;
    p.entradas.tubo = TuboGotejador{.marca = "Gotavia",
                                    .modelo = "Linha 16/2",
                                    .diametroNominal = 16,
                                    .diametroInterno = 14.2,
                                    .vazao = 2.47,
                                    .espacamento = 0.3,
                                    .pressao = 15,
                                    .comprimentoMaximo = 68};
    p.entradas.externo->gotejador.pressao = 15;
    Resultado r;
    r.agronomia.tempoMaximo = 1.23456; // days, to 2 decimals
    r.agronomia.frequenciaMaxima = 0;
    r.agronomia.tempoIrrigacao = 2.34567;                                   // hours, 140.7402 minutes
    r.linhas.vazao.at(static_cast<std::size_t>(Linha::Principal)) = 1136.4; // 1.1364 m³/h
    p.entradas.horasPorDia = 18.5;
    struct Figura {
        const char* rotulo;
        int vez; // the row's place among those of its description
        const char* unidade;
        const char* valor;
    };
    struct Caso {
        TipoEmissor tipo;
        UnidadeAltura altura;
        UnidadeVazao vazao;
        std::vector<Figura> figuras;
    };
    const std::vector<Figura> resultadosMetros{
        {"Trabalho Diário", 1, "horas/dia", "18,5"},
        {"Tempo Máximo de Irrigação", 1, "dias", "1,23"},
        {"Freqüência Máxima de Irrigação", 1, "dias", "0"},
        {"Tempo de Irrigação", 1, "horas (min)", "2,35 (140,74)"},
        {"Dimensão dos Setores", 1, "metros", "71  x 36"},
    };
    const Caso casos[]{
        {TipoEmissor::Interno,
         UnidadeAltura::Metros,
         UnidadeVazao::MetrosCubicosHora,
         {{"Pressão de Serviço", 1, "m c.a.", "15"},
          {"Diâmetro (DN)", 1, "(mm)", "16"},
          {"Diâmetro Interno", 1, "(mm)", "14,2"},
          {"Vazão", 1, "m³/h", "0,0025"}, // 0.00247
          {"Espaçamento (Se)", 1, "metros", "0,3"},
          {"Comprimento Máximo", 1, "metros", "68"},
          {"Vazão Requerida", 1, "m³/h", "1,14"}}},
        {TipoEmissor::Interno,
         UnidadeAltura::Pes,
         UnidadeVazao::GaloesMinuto,
         {{"Pressão de Serviço", 1, "pés", "49,2"},    // 49.215
          {"Diâmetro (DN)", 1, "(pol)", "0,6299"},     // 0.62992
          {"Diâmetro Interno", 1, "(pol)", "0,5591"},  // 0.559054
          {"Vazão", 1, "gal/min", "0,0109"},           // 0.010874669
          {"Espaçamento (Se)", 1, "pés", "0,9843"},    // 0.9843
          {"Comprimento Máximo", 1, "pés", "223,108"}, // 223.108
          {"Vazão Requerida", 1, "gal/min", "5"},      // 5.0035692
          {"Dimensão dos Setores", 1, "pés", "233  x 118"}}},
        {TipoEmissor::Interno,
         UnidadeAltura::Metros,
         UnidadeVazao::LitrosHora,
         {{"Vazão", 1, "l/h", "2,47"}, {"Vazão Requerida", 1, "l/h", "1136,4"}}},
        {TipoEmissor::Externo,
         UnidadeAltura::Metros,
         UnidadeVazao::GaloesMinuto,
         {{"Pressão de Serviço", 1, "m c.a.", "15"},
          {"Diâmetro (DN)", 1, "(mm)", "16"},
          {"Diâmetro Interno", 1, "(mm)", "14,2"},
          {"Vazão", 1, "gal/min", "3,786"}, // 860 × 0.0044027 = 3.786322
          {"Pressão (PS)", 1, "m c.a.", "20"},
          {"Pressão Mínima", 1, "m c.a.", "8,5"},
          {"Pressão Máxima", 1, "m c.a.", "31,3"},
          {"Vazão Requerida", 1, "gal/min", "5"}}},
        {TipoEmissor::Externo,
         UnidadeAltura::Pes,
         UnidadeVazao::MetrosCubicosHora,
         {{"Pressão de Serviço", 1, "pés", "49,2"},
          {"Diâmetro (DN)", 1, "(pol)", "0,6"},    // 0.62992
          {"Diâmetro Interno", 1, "(pol)", "0,6"}, // 0.559054
          {"Vazão", 1, "m³/h", "0,86"},
          {"Pressão (PS)", 1, "pés", "65,6"},    // 65.62
          {"Pressão Mínima", 1, "pés", "27,9"},  // 27.8885
          {"Pressão Máxima", 1, "pés", "102,7"}, // 102.6953
          {"Vazão Requerida", 1, "m³/h", "1,14"},
          {"Dimensão dos Setores", 1, "pés", "233  x 118"}}},
        {TipoEmissor::Externo,
         UnidadeAltura::Metros,
         UnidadeVazao::LitrosHora,
         {{"Vazão", 1, "l/h", "860"}, {"Vazão Requerida", 1, "l/h", "1136,4"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tipo) * 100 + static_cast<int>(c.altura) * 10 +
                     static_cast<int>(c.vazao));
        p.entradas.tipoEmissor = c.tipo;
        p.entradas.unidades.altura = c.altura;
        p.entradas.unidades.vazao = c.vazao;
        const Resumo resumo = resumoProjeto(p, r, Idioma::Portugues);
        std::vector<Figura> figuras = c.figuras;
        if (c.altura == UnidadeAltura::Metros)
            figuras.insert(figuras.end(), resultadosMetros.begin(), resultadosMetros.end());
        for (const Figura& f : figuras) {
            const LinhaResumo l = linhaDe(resumo, QString::fromUtf8(f.rotulo), f.vez);
            EXPECT_EQ(l.rotulo + " | " + l.unidade + " | " + l.valor, QString::fromUtf8(f.rotulo) + " | " +
                                                                          QString::fromUtf8(f.unidade) +
                                                                          " | " + QString::fromUtf8(f.valor));
        }
    }
    // Spanish: the same figures under its own descriptions and units.
    p.entradas.tipoEmissor = TipoEmissor::Externo;
    p.entradas.unidades.altura = UnidadeAltura::Pes;
    p.entradas.unidades.vazao = UnidadeVazao::GaloesMinuto;
    const Resumo espanhol = resumoProjeto(p, r, Idioma::Espanhol);
    for (const auto& [rotulo, unidade, valor] : {std::tuple{"Presión Mínima", "pies", "27,9"},
                                                 {"Presión Máxima", "pies", "102,7"},
                                                 {"Presión (PS)", "pies", "65,6"},
                                                 {"Diámetro (DN)", "(pulg)", "0,6"},
                                                 {"Caudal", "gal/min", "3,786"},
                                                 {"Tempo Máximo de Irrigación", "dias", "1,23"},
                                                 {"Tempo de Irrigación", "horas (min)", "2,35 (140,74)"}}) {
        const LinhaResumo l = linhaDe(espanhol, QString::fromUtf8(rotulo));
        EXPECT_EQ(l.rotulo + " | " + l.unidade + " | " + l.valor, QString::fromUtf8(rotulo) + " | " +
                                                                      QString::fromUtf8(unidade) + " | " +
                                                                      QString::fromUtf8(valor));
    }
}

/// The root depth in each unit that its list offers, in both languages, by hand from the centimetres that the
/// design keeps: × 10 in millimetres, × 0,03281 in feet, ÷ 2,54 in inches.
TEST(ResumoGotejo, TheRootDepthShowsInTheUnitChosen)
{
    const auto t = tabelas();
    DadosProjeto p = projetoExterno(t);
    const struct {
        UnidadeProfundidade unidade;
        double centimetros;
        const char* pt;
        const char* es;
        const char* valor;
    } casos[]{
        {UnidadeProfundidade::Centimetros, 40, "cm", "cm", "40"},
        {UnidadeProfundidade::Milimetros, 40, "mm", "mm", "400"},
        {UnidadeProfundidade::Pes, 100, "pés", "pies", "3,281"},
        {UnidadeProfundidade::Polegadas, 50.8, "pol", "pulg", "20"},
    };
    for (const auto& c : casos) {
        p.entradas.cultura.profundidadeRaizes = c.centimetros;
        p.entradas.cultura.unidadeProfundidade = c.unidade;
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
            const bool pt = idioma == Idioma::Portugues;
            const QString rotulo =
                pt ? "Profundidade do Sistema Radicular (h)" : "Profundidad del Sistema Radicular (h)";
            const LinhaResumo l = linhaDe(resumoProjeto(p, Resultado{}, idioma), rotulo);
            EXPECT_EQ(l.unidade + " | " + l.valor, QString::fromUtf8(pt ? c.pt : c.es) + " | " + c.valor)
                << c.pt << (pt ? " pt" : " es");
        }
    }
}

/// The ten pipe rows, a material and a diameter for each of the five lines down to the lateral, after the
/// sectors and one blank row, and one blank row before the pump: rows 57 to 66 under an in-line tube, 60 to
/// 69 under an on-line dripper.
TEST(ResumoGotejo, EveryLineHasItsMaterialAndDiameterRowsForBothEmitterKinds)
{
    const auto t = tabelas();
    DadosProjeto p = projetoExterno(t);
    p.entradas.tubo = TuboGotejador{.marca = "Gotavia", .modelo = "Linha 16/2", .diametroNominal = 16};
    Resultado r;
    r.tubulacao.tubo(Linha::Succao) = {.material = MaterialTubo::PVCMarrom, .bitola = Bitola::Mm75};
    r.tubulacao.tubo(Linha::Adutora) = {
        .material = MaterialTubo::PVCAzul, .classe = ClassePressao::PN125, .dn = DN::DN100};
    r.tubulacao.tubo(Linha::Principal) = {.material = MaterialTubo::PVCBranco, .bitola = Bitola::Mm50};
    r.tubulacao.tubo(Linha::Derivacao) = {.material = MaterialTubo::MangueiraPreta, .bitola = Bitola::Mm32};
    r.tubulacao.diametroLateral = 16;
    struct Esperada {
        const char* rotuloPt;
        const char* rotuloEs;
        const char* unidade;
        const char* valorPt;
        const char* valorEs;
    };
    const Esperada linhas[]{
        {"Tubulação de Sucção", "Tubería de Succión", "-", "PVC Marrom", "PVC Marrón"},
        {"Diâmetro de Sucção", "Diámetro de Succión", "mm", "75", "75"},
        {"Tubulação de Adutora", "Tubería de Aductora", "-", "PVC Azul", "PVC Azul"},
        {"Diâmetro de Adutora", "Diámetro de Aductora", "mm", "PN 125/DN 100", "PN 125/DN 100"},
        {"Tubulação de Linha Principal", "Tubería de Línea Principal", "-", "PVC Branco", "PVC Blanco"},
        {"Diâmetro de Linha Principal", "Diámetro de Línea Principal", "mm", "50", "50"},
        {"Tubulação de Linha Derivação", "Tubería de Línea Derivación", "-", "Mangueira Preta",
         "Manguera Negra"},
        {"Diâmetro de Linha Derivação", "Diámetro de Línea Derivación", "mm", "32", "32"},
        {"Tubulação de Linha Lateral", "Tubería de Línea Lateral", "-", "PEBD", "PEBD"},
        {"Diâmetro de Linha Lateral", "Diámetro de Línea Lateral", "mm", "16", "16"},
    };
    for (const auto& [tipo, primeira] : {std::pair{TipoEmissor::Interno, 57}, {TipoEmissor::Externo, 60}}) {
        p.entradas.tipoEmissor = tipo;
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
            const bool pt = idioma == Idioma::Portugues;
            SCOPED_TRACE(std::to_string(primeira) + (pt ? " pt" : " es"));
            const Resumo resumo = resumoProjeto(p, r, idioma);
            // Row n of the grid, from 1.
            const auto linha = [&](int n) { return resumo.at(static_cast<std::size_t>(n - 1)); };
            ASSERT_EQ(resumo.size(), static_cast<std::size_t>(primeira + 12));
            EXPECT_EQ(linha(primeira - 1), LinhaResumo{});
            for (int i = 0; i < 10; ++i) {
                const Esperada& e = linhas[i];
                const LinhaResumo l = linha(primeira + i);
                EXPECT_EQ(l.rotulo + " | " + l.unidade + " | " + l.valor,
                          QString::fromUtf8(pt ? e.rotuloPt : e.rotuloEs) + " | " + e.unidade + " | " +
                              QString::fromUtf8(pt ? e.valorPt : e.valorEs));
            }
            EXPECT_EQ(linha(primeira + 10), LinhaResumo{});
            EXPECT_EQ(linha(primeira + 11).rotulo, "Motobomba Indicada");
        }
    }
}

TEST(ResumoGotejo, SpanishSiteCaptionsFollowTheUnitsChosen)
{
    const auto t = tabelas();
    DadosProjeto p = projetoExterno(t);
    const auto rotulos = [&](Idioma idioma) {
        QStringList r;
        for (const auto& linha : resumoProjeto(p, Resultado{}, idioma))
            r << linha.rotulo;
        return r;
    };
    EXPECT_TRUE(
        rotulos(Idioma::Espanhol).contains(QString("Altitud del local sobre el nivel del mar (pies)")));
    EXPECT_TRUE(rotulos(Idioma::Espanhol).contains(QString("Mayor temperatura anual del agua (°F)")));
    EXPECT_TRUE(rotulos(Idioma::Portugues).contains(QString("Altitude do local em relação ao nível do mar")));

    p.entradas.unidades = {};
    EXPECT_TRUE(rotulos(Idioma::Espanhol).contains(QString("Altitud del local sobre el nivel del mar (m)")));
    EXPECT_TRUE(rotulos(Idioma::Espanhol).contains(QString("Mayor temperatura anual del agua (°C)")));
}

} // namespace zirn::irrigation::gotejo
