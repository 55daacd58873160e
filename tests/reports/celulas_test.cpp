#include "hydraulics/tubos.h"
#include "reports/relatorio_aspersao.h"
#include "reports/relatorio_gotejo.h"
#include "reports/relatorio_selecao.h"

#include "regras.h"
#include "support/sample_data.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Every text of the three project reports, with the longest labels and values the windows give them, in
// both languages and every unit, measured in the report's own font against the rules of its cell.

namespace zirn::test {

namespace {

/// The widest figures a field shows once left: as many as fifteen significant digits, as a figure keeps,
/// nine before the comma at most; in the selection up to ten decimals (the suction height may be
/// negative), in the design windows up to five.
const QString figurasSelecao[]{"123456789,123456", "12345,1234567890"};
const QString digitadoProjeto = "123456789,12345";
/// A typed bore: four whole digits and five decimals.
const QString diametroDigitado = "1234,12345";
/// A figure the program works out, as large as a design gives.
constexpr double calculado = 99999.9999;

QString longest(const QStringList& texts)
{
    QString longest;
    for (const QString& t : texts)
        if (textWidth(t, {}) > textWidth(longest, {}))
            longest = t;
    return longest;
}

QString longestModel()
{
    QStringList models;
    for (const ModeloBomba& bomba : sampleCatalogue().bombas)
        models << bomba.modelo;
    return longest(models);
}

QString longestMaterial(Idioma idioma)
{
    QStringList names;
    for (const auto& material : materiaisTubo)
        names << material.name(idioma);
    return longest(names);
}

std::array<BombaRelatorio, 2> bombas()
{
    const BombaRelatorio bomba{longestModel(), "12,5", "2 1/2", "2 1/2", "220/380/440", "220/380/440", {}};
    return {bomba, bomba};
}

Moldura moldura(LayoutMoldura layout, Idioma idioma)
{
    return {.layout = layout,
            .idioma = idioma,
            // As long as the print dialog takes them.
            .projeto = {"FAZENDA STA. BÁRBARA", "COOPERATIVA AGRÍCOLA DO VALE M", "(054)3333-4444"},
            .tecnico = {"Técnico Responsável", "(54) 3333-4444"}};
}

/// The unit texts of one system of units, as the design windows name them.
struct UnidadesIrrigacao {
    QString vazao, simboloVazao, comprimento, simbolo, pressao, diametro;
    QString rotuloPressao, rotuloArea, rotuloDistancia;
    bool galoes = false;
};

std::vector<UnidadesIrrigacao> unidadesIrrigacao(Idioma idioma)
{
    const bool es = idioma == Idioma::Espanhol;
    const QString pes = es ? "pies" : "pés";
    const QString galoes = es ? "galones/minuto" : "galões/minuto";
    std::vector<UnidadesIrrigacao> todas;
    for (const auto& [vazao, simbolo] : {std::pair{galoes, QString("gal/min")},
                                         {QString("litros/hora"), QString("l/h")},
                                         {QString("metros³/hora"), QString("m³/h")}}) {
        const bool emGaloes = vazao == galoes;
        todas.push_back(
            {vazao, simbolo, "metros", "m", "m c.a.", "mm", " m c.a.", " metros²", " metro(s)", emGaloes});
        todas.push_back({vazao, simbolo, pes, pes, pes, es ? "pulg" : "pol", " " + pes, " " + pes + "²",
                         es ? " pie(s)" : " pé(s)", emGaloes});
    }
    return todas;
}

RelatorioAspersao aspersao(Idioma idioma, const UnidadesIrrigacao& u, EmissorRelatorio emissor)
{
    RelatorioAspersao r;
    r.moldura = moldura(LayoutMoldura::Tabela, idioma);
    r.emissor = emissor;
    r.capa = true;
    r.cidade = "SANTA VITÓRIA DO PALMAR";
    r.unidadeComprimento = u.comprimento;
    r.celsius = false;
    for (QString* campo : {&r.altitude,
                           &r.temperatura,
                           &r.largura,
                           &r.comprimento,
                           &r.areaTotal,
                           &r.comprimentoSuccao,
                           &r.alturaSuccao,
                           &r.comprimentoRecalque,
                           &r.alturaRecalque,
                           &r.psr,
                           &r.frc,
                           &r.evapotranspiracao,
                           &r.vib,
                           &r.cc,
                           &r.da,
                           &r.pm,
                           &r.horasPorDia,
                           &r.alturaEmissor,
                           &r.pressaoAspersor,
                           &r.vazaoAspersor,
                           &r.areaIrrigada,
                           &r.alcance,
                           &r.precipitacao,
                           &r.posicoesPorDia,
                           &r.horasPorPosicao,
                           &r.diasParaIrrigar,
                           &r.emissoresPorLateral,
                           &r.lateraisSimultaneas,
                           &r.vazaoRequerida})
        *campo = digitadoProjeto;
    r.cultura = "CANA-DE-AÇÚCAR (SOCA)";
    r.unidadePsr = idioma == Idioma::Espanhol ? "pulg" : "pol";
    r.unidadeFrc = "%";
    r.ventos = idioma == Idioma::Espanhol ? "Moderado de 7 hasta 15 km/h" : "Moderado de 7 até 15 km/h";
    r.unidadeEvapotranspiracao = idioma == Idioma::Espanhol ? "mm/día" : "mm/dia";
    r.solo = "ARGILOSO (LATOSSOLO ROXO)";
    r.unidadeVib = "cm/h";
    r.unidadeDa = " g/cm³";
    r.textoSistema = idioma == Idioma::Espanhol ? "Aspersión Convencional" : "Aspersão Convencional";
    r.caracteristica = idioma == Idioma::Espanhol ? "Semi-Fijo" : "Semi-Fixo";
    r.tipo = idioma == Idioma::Espanhol ? "Sobre Copa" : "Sobre Copa";
    r.unidadeVazao = u.vazao;
    r.rotuloPressao = u.rotuloPressao;
    r.rotuloArea = u.rotuloArea;
    r.rotuloDistancia = u.rotuloDistancia;
    r.fatorComprimento = u.comprimento == "metros" ? 1 : 3.281;
    r.vazaoEmGaloes = u.galoes;
    r.modeloEmissor = "MICRO-ASPERSOR MA-30 ROTATIVO";
    r.bocais = "12,5 x 10,5";
    r.espacamento1 = r.espacamento2 = calculado;
    r.vazaoMicro = r.pressaoMicro = r.diametroBocal = r.diametroMolhado = calculado;
    r.corBocal = idioma == Idioma::Espanhol ? "Amarillo Claro" : "Amarelo Claro";
    r.linhas = {
        LinhaRelatorio{"PN 125/DN 100", true}, {"250", false}, {"PN 125/DN 100", true}, {"250", false}};
    r.bombas = bombas();
    return r;
}

RelatorioGotejo gotejo(Idioma idioma, const UnidadesIrrigacao& u, bool tuboInterno)
{
    RelatorioGotejo r;
    r.moldura = moldura(LayoutMoldura::Gotejo, idioma);
    r.capa = true;
    r.cidade = "SANTA VITÓRIA DO PALMAR";
    r.unidadeComprimento = u.comprimento;
    r.celsius = false;
    for (QString* campo : {&r.altitude,
                           &r.temperatura,
                           &r.largura,
                           &r.comprimento,
                           &r.comprimentoSuccao,
                           &r.alturaSuccao,
                           &r.comprimentoRecalque,
                           &r.alturaRecalque,
                           &r.profundidadeRaizes,
                           &r.frc,
                           &r.espacamentoPlantas,
                           &r.espacamentoRuas,
                           &r.diametroSombra,
                           &r.evapotranspiracao,
                           &r.vib,
                           &r.cc,
                           &r.da,
                           &r.pm,
                           &r.pressaoServico,
                           &r.vazaoTotal,
                           &r.linhasPorFileira,
                           &r.intervalo,
                           &r.horasPorDia,
                           &r.perdasConexoes})
        *campo = digitadoProjeto;
    r.larguraNaUnidade = r.comprimentoNaUnidade = 99999999;
    r.cultura = "CANA-DE-AÇÚCAR (SOCA)";
    r.unidadeProfundidade = idioma == Idioma::Espanhol ? "pulg" : "pol";
    r.unidadeFrc = idioma == Idioma::Espanhol ? "mm/día" : "mm/dia";
    r.eficiencia = "95";
    r.unidadeEvapotranspiracao = r.unidadeFrc;
    r.solo = "ARGILOSO (LATOSSOLO ROXO)";
    r.unidadeVib = "cm/h";
    r.unidadeDa = " g/cm³";
    r.textura = idioma == Idioma::Espanhol ? "Franco Arcilloso Arenoso" : "Franco Argilo Arenosa";
    r.estratificacao = idioma == Idioma::Espanhol ? "Muy Estratificado" : "Muito Estratificado";
    r.sistema = idioma == Idioma::Espanhol ? "Goteo" : "Gotejamento";
    r.tipoEquipamento = idioma == Idioma::Espanhol ? "Gotero" : "Gotejador";
    r.tuboInterno = tuboInterno;
    r.tipoGotejador = "Interno";
    r.modelo = "TUBO GOTEJADOR AUTOCOMPENSANTE 16 mm";
    r.fabricante = "IRRIGAÇÃO BRASILEIRA LTDA";
    r.modeloTubo = "TUBO GOTEJADOR AUTOCOMPENSANTE 16 mm";
    r.fabricanteTubo = r.fabricante;
    r.unidadePressao = u.pressao;
    r.unidadeDiametro = "(" + u.diametro + ")";
    r.unidadeVazao = u.simboloVazao;
    r.unidadeCurta = u.simbolo;
    r.diametroNominal = r.diametroInterno = r.vazao = r.espacamento = r.comprimentoMaximo = calculado;
    r.pressaoTubo = r.pressaoMinima = r.pressaoMaxima = calculado;
    r.unidadeVazaoSistema = u.simboloVazao;
    r.tempoMaximo = r.tempoIrrigacao = calculado;
    r.frequenciaMaxima = 99999;
    r.numeroSetores = "14";
    r.dimensoesSetores = "12345,67  x 12345,67";
    const QString material = longestMaterial(idioma);
    r.tubos = {std::pair{QString("PN 125/DN 100"), QString("PVC Azul")},
               {"250", material},
               {"PN 125/DN 100", "PVC Azul"},
               {"250", material},
               {"20", "PEBD"}};
    r.bombas = bombas();
    return r;
}

const QStringList vazoesSelecao{"metros³/hora",   "galões/minuto",   "galones/minuto", "litros/minuto",
                                "litros/segundo", "metros³/segundo", "litros/hora"};

/// A selection report with the longest texts each field gives, in flow unit `u` of `vazoesSelecao`.
RelatorioSelecao selecao(Idioma idioma, SistemaRelatorio sistema, ModoRelatorio modo, bool servico, int u,
                         const QString& digitado = figurasSelecao[0])
{
    const QStringList alturas{"metros", "pés", "pies", "PSI"};
    const QStringList pressoes{"m c.a.", "kgf/cm²", "lb/pol²(PSI)", "lb/pulg²(PSI)", "pés", "pies", "bar"};
    std::vector<ItemConexao> conexoes;
    for (const auto& tipo : tiposConexao)
        for (const TipoMaterial material : {TipoMaterial::PVC, TipoMaterial::Metal})
            conexoes.push_back({{tipo.value, material}, quantidadeMaximaConexao});
    RelatorioSelecao r;
    r.moldura = moldura(LayoutMoldura::Selecao, idioma);
    r.capa = true;
    r.modoServico = servico;
    r.modo = modo;
    r.textoModo = modo == ModoRelatorio::Calculada ? "Calculada" : "Direta";
    r.sistema = sistema;
    r.tipoAgua =
        idioma == Idioma::Espanhol ? "Agua con sólidos en suspensión" : "Água com sólidos em suspensão";
    r.solidos = "Acima de 12 mm";
    r.cidade = "SANTA VITÓRIA DO PALMAR";
    const QString altura = alturas[u % alturas.size()];
    r.unidadeAltitude = r.unidadeAltura = r.unidadeAlturaRecalque = r.unidadeNivel = altura;
    r.celsius = u % 2 == 0;
    r.unidadeVazao = vazoesSelecao[u];
    r.unidadePressao1 = r.unidadePressao2 = pressoes[u % pressoes.size()];
    r.frequencia = "60 Hz";
    r.alturaManometrica = calculado;
    r.fatorAltura = 3.281;
    for (QString* campo :
         {&r.altitude, &r.temperatura, &r.vazao, &r.vazaoPoco, &r.alturaSuccao, &r.alturaManometricaSuccao,
          &r.alturaRecalque1, &r.alturaRecalque2, &r.pressao1, &r.pressao2, &r.diametroPoco,
          &r.profundidadePoco, &r.nivelEstatico, &r.nivelDinamico, &r.profundidadeBomba})
        *campo = digitado;
    r.alturaSuccao = "-" + digitado;
    for (TuboRelatorio& tubo : r.tubos)
        tubo = {"METAL", diametroDigitado, digitado, conexoes};
    r.bombas = bombas();
    return r;
}

/// A figure: digits with a sign or a decimal comma.
bool figura(const QString& texto)
{
    static const QRegularExpression numero(R"(^\s*-?[\d.,]*\d[\d.,]*\s*$)");
    return numero.match(texto).hasMatch();
}

/// Every text of `page` clear of its rules, at a size that can be read, and a figure parted over two lines
/// only just after its comma, so that neither line reads as a number of its own.
void legivelEntreRegras(const Page& page, const std::string& onde)
{
    cabeEntreRegras(page, onde);
    const Cell* anterior = nullptr;
    for (const PageItem& item : page.items()) {
        const auto* texto = std::get_if<Cell>(&item);
        if (!texto || texto->text.trimmed().isEmpty()) {
            anterior = nullptr;
            continue;
        }
        EXPECT_GE(texto->font.points, menorLegivel) << onde << ": " << texto->text;
        if (anterior && anterior->box == texto->box && texto->top > anterior->top &&
            figura(anterior->text + texto->text)) {
            EXPECT_TRUE(anterior->text.endsWith(','))
                << onde << ": " << anterior->text << " over " << texto->text;
        }
        anterior = texto;
    }
}

} // namespace

TEST(Celulas, EveryTextOfBothIrrigationReportsStaysClearOfItsCellsRules)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
        for (const UnidadesIrrigacao& u : unidadesIrrigacao(idioma)) {
            const std::string onde = (idioma == Idioma::Portugues ? "pt " : "es ") + u.vazao.toStdString() +
                                     " " + u.comprimento.toStdString();
            for (const EmissorRelatorio emissor :
                 {EmissorRelatorio::Aspersor, EmissorRelatorio::Microaspersor})
                for (const Page& page : relatorioAspersao(aspersao(idioma, u, emissor)))
                    legivelEntreRegras(page, onde + " sprinkler");
            for (const bool interno : {true, false})
                for (const Page& page : relatorioGotejo(gotejo(idioma, u, interno)))
                    legivelEntreRegras(page, onde + " drip");
        }
}

TEST(Celulas, ATextThatFitsKeepsItsSizeAndOneTooLongIsSetSmaller)
{
    // The Spanish labels that ran into their rules, in the reports as the windows fill them.
    UnidadesIrrigacao metros = unidadesIrrigacao(Idioma::Espanhol)[4];
    ASSERT_EQ(metros.comprimento, "metros");
    RelatorioGotejo r = gotejo(Idioma::Espanhol, metros, true);
    r.dimensoesSetores = "85  x 57";
    const Page page = relatorioGotejo(r).back();
    const auto setores = page.cellsWith("Número de Sectores / Dimensión (CxL)  [metros]");
    ASSERT_EQ(setores.size(), 1u);
    EXPECT_LT(setores[0].font.points, 8);
    EXPECT_GE(setores[0].font.points, 7);
    const auto sistema = page.cellsWith("Sistema");
    ASSERT_EQ(sistema.size(), 1u);
    EXPECT_EQ(sistema[0].font, Font{8});
}

TEST(Celulas, EveryTextOfTheSelectionReportAndItsFittingsListsStaysClearOfItsCellsRules)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
        for (const SistemaRelatorio sistema :
             {SistemaRelatorio::Horizontal, SistemaRelatorio::Submersivel, SistemaRelatorio::Submersa})
            for (const ModoRelatorio modo : {ModoRelatorio::Calculada, ModoRelatorio::Direta})
                for (const bool servico : {false, true})
                    for (int u = 0; u < vazoesSelecao.size(); ++u) {
                        const std::string onde = (idioma == Idioma::Portugues ? "pt " : "es ") +
                                                 vazoesSelecao[u].toStdString() + " system " +
                                                 std::to_string(int(sistema)) + " mode " +
                                                 std::to_string(int(modo)) + (servico ? " service" : "");
                        for (const QString& figura : figurasSelecao)
                            for (const Page& page :
                                 relatorioSelecao(selecao(idioma, sistema, modo, servico, u, figura)))
                                legivelEntreRegras(page, onde);
                    }
}

/// A long city, as a file or the register gives it, is printed at 6 pt or more: on two lines where its band
/// holds them, the second cut at its end where even they cannot hold it; else on one line, cut in the
/// middle as the screen cuts it.
TEST(Celulas, ALongCityIsPrintedLegibleWithinItsCell)
{
    for (const int letras : {45, 227}) {
        const QString cidade = QString("VILA NOVA DO SUL ").repeated(14).left(letras);
        const std::string onde = std::to_string(letras) + " letters";
        RelatorioSelecao r =
            selecao(Idioma::Portugues, SistemaRelatorio::Horizontal, ModoRelatorio::Calculada, false, 0);
        r.cidade = cidade;
        RelatorioAspersao a =
            aspersao(Idioma::Portugues, unidadesIrrigacao(Idioma::Portugues)[0], EmissorRelatorio::Aspersor);
        a.cidade = cidade;
        std::vector<Page> paginas = relatorioSelecao(r);
        for (const Page& page : relatorioAspersao(a))
            paginas.push_back(page);
        for (const Page& page : paginas) {
            legivelEntreRegras(page, onde);
            for (const PageItem& item : page.items()) {
                const auto* texto = std::get_if<Cell>(&item);
                // Cut as the screen cuts it: its start and its end either side of the mark.
                if (texto && texto->text.startsWith("VILA NOVA") && !cidade.startsWith(texto->text)) {
                    const QStringList lados = texto->text.split(u'…');
                    ASSERT_EQ(lados.size(), 2) << onde << ": " << texto->text.toStdString();
                    EXPECT_TRUE(cidade.startsWith(lados[0]) && cidade.endsWith(lados[1]))
                        << onde << ": " << texto->text.toStdString();
                }
            }
        }
    }
}

TEST(Celulas, ALongFigureKeepsItsSizeLegibleAndStaysLevelWithItsRow)
{
    struct Caso {
        SistemaRelatorio sistema;
        QString RelatorioSelecao::*campo;
        QString texto;
        QString vizinho; ///< a text of the same row, which fits
    };
    using enum SistemaRelatorio;
    // Without a member, the length of the first discharge stretch, beside its material.
    for (const Caso& caso : {Caso{Horizontal, &RelatorioSelecao::pressao1, "20,5555555555", "7,5"},
                             {Submersa, &RelatorioSelecao::profundidadeBomba, "150,123456789", "7,5"},
                             {Horizontal, nullptr, "160,1234567891", "METAL"}}) {
        RelatorioSelecao r = selecao(Idioma::Portugues, caso.sistema, ModoRelatorio::Calculada, false, 0);
        r.capa = false;
        r.alturaRecalque1 = r.nivelDinamico = "7,5";
        r.profundidadePoco = r.pressao1 = "1";
        for (TuboRelatorio& tubo : r.tubos)
            tubo = {"METAL", "25", "1", {}};
        if (caso.campo)
            r.*caso.campo = caso.texto;
        else
            r.tubos[1].comprimento = caso.texto;
        const Page page = relatorioSelecao(r).front();
        // The figure's lines, in order, and the middle of the height they take.
        std::vector<Cell> linhas;
        std::optional<Cell> vizinho;
        for (const PageItem& item : page.items())
            if (const auto* cell = std::get_if<Cell>(&item); cell && !cell->text.isEmpty()) {
                const QString juntas = linhas.empty() ? QString() : linhas.front().text;
                const bool cortada =
                    cell->text.endsWith(u'…') && caso.texto.startsWith(cell->text.chopped(1));
                if (cell->text == caso.texto || (linhas.size() == 1 && juntas + cell->text == caso.texto) ||
                    (linhas.empty() && caso.texto.startsWith(cell->text) && cell->text.size() > 2) ||
                    (linhas.empty() && cortada))
                    linhas.push_back(*cell);
                else if (cell->text == caso.vizinho && cell->box.left() > 4400)
                    vizinho = *cell;
            }
        ASSERT_FALSE(linhas.empty()) << caso.texto.toStdString();
        ASSERT_TRUE(vizinho) << caso.texto.toStdString();
        QString lido;
        for (const Cell& linha : linhas) {
            lido += linha.text;
            EXPECT_GE(linha.font.points, menorLegivel) << caso.texto.toStdString();
        }
        // Whole, on one line or two; or, where its row has no room for two, cut on one as the screen cuts it.
        const bool cortada =
            linhas.size() == 1 && lido.endsWith(u'…') && caso.texto.startsWith(lido.chopped(1));
        EXPECT_TRUE(lido == caso.texto || cortada) << lido.toStdString();
        const auto altura = [](const Cell& c) { return QFontMetricsF(reportFont(c.font)).height(); };
        const double meio = (linhas.front().top + linhas.back().top + altura(linhas.back())) / 2;
        // Level with its row, moved only the little that keeps its two lines clear of the rules across.
        EXPECT_NEAR(meio, vizinho->top + altura(*vizinho) / 2, folgaRegra / 2) << caso.texto.toStdString();
    }
}

TEST(Celulas, AFigureTooLongForTwoLinesIsCutAtTheSmallestSize)
{
    // A figure that does not part, one whose whole part fills both lines, and one whose decimals go, each
    // in a cell that holds about ten digits at the smallest size: their first digits and the cut's mark.
    const QString casos[]{"206211019400000000000000000000000000000000000",
                          "12345678901234567890123456789012345678901234,5",
                          "20,55555555555555555555555555555555555555555555555555"};
    for (const QString& caso : casos) {
        const std::string onde = caso.toStdString();
        RelatorioSelecao r =
            selecao(Idioma::Portugues, SistemaRelatorio::Horizontal, ModoRelatorio::Calculada, false, 0);
        r.capa = false;
        r.pressao1 = caso;
        const Page page = relatorioSelecao(r).front();
        legivelEntreRegras(page, onde);
        std::vector<Cell> partes;
        for (const PageItem& item : page.items())
            if (const auto* cell = std::get_if<Cell>(&item);
                cell && cell->text.endsWith(u'…') && caso.startsWith(cell->text.chopped(1)))
                partes.push_back(*cell);
        // One line at the smallest size: the figure's first digits, and the cut marked.
        ASSERT_EQ(partes.size(), 1u) << onde;
        EXPECT_EQ(partes[0].font.points, menorLegivel) << onde;
        EXPECT_GE(partes[0].text.size(), 8) << onde << ": " << partes[0].text.toStdString();
    }
}

/// A text that one line at 6 pt cannot hold but two can is printed whole on two lines at 6 pt, clear of the
/// rules of its 300-twip row: a user's long model, and the fixed label of a fittings row, which a suction
/// column 3.5 twips narrower than its discharge one would otherwise cut.
TEST(Celulas, ATextThatTwoLinesAtTheSmallestSizeHoldIsPrintedWhole)
{
    struct Caso {
        const char* onde;
        std::vector<Page> paginas;
        QString texto;
        std::size_t vezes;  ///< the cells in which it prints
        QString outro = {}; ///< a whole text of the page that starts alike
    };
    const auto comModelo = [](Idioma idioma, const QString& modelo) {
        RelatorioAspersao r = aspersao(idioma, unidadesIrrigacao(idioma)[0], EmissorRelatorio::Aspersor);
        r.modeloEmissor = modelo;
        return relatorioAspersao(r);
    };
    const auto daSelecao = [](Idioma idioma) {
        return relatorioSelecao(
            selecao(idioma, SistemaRelatorio::Horizontal, ModoRelatorio::Calculada, false, 0));
    };
    const Caso casos[]{
        {"model, pt", comModelo(Idioma::Portugues, "Aspersor Experimental Muito Longo Modelo (Usuário)"),
         "Aspersor Experimental Muito Longo Modelo (Usuário)", 1},
        {"model, es", comModelo(Idioma::Espanhol, "Aspersor Experimental Muy Largo Modelo AB (Usuario)"),
         "Aspersor Experimental Muy Largo Modelo AB (Usuario)", 1},
        // Suction and discharge alike.
        {"fittings, es", daSelecao(Idioma::Espanhol), "Válvula de Retención Horizontal", 2,
         "Válvula de Retención Vertical"},
        {"fittings, pt", daSelecao(Idioma::Portugues), "Válvula de Retenção Horizontal", 2,
         "Válvula de Retenção Vertical"},
    };
    for (const Caso& caso : casos) {
        // The texts of the cells that start it, each with the line under it in the same cell.
        QStringList impressos;
        for (const Page& page : caso.paginas) {
            legivelEntreRegras(page, caso.onde);
            std::vector<Cell> textos;
            for (const PageItem& item : page.items())
                if (const auto* cell = std::get_if<Cell>(&item); cell && !cell->text.trimmed().isEmpty())
                    textos.push_back(*cell);
            for (std::size_t i = 0; i < textos.size(); ++i) {
                const QString inicio = textos[i].text.section(u'…', 0, 0);
                if (inicio.size() < 7 || !caso.texto.startsWith(inicio))
                    continue;
                QString texto = textos[i].text;
                EXPECT_GE(textos[i].font.points, menorLegivel) << caso.onde;
                if (i + 1 < textos.size() && textos[i + 1].box == textos[i].box &&
                    textos[i + 1].top > textos[i].top) {
                    texto += " " + textos[i + 1].text;
                    EXPECT_EQ(textos[i + 1].font, textos[i].font) << caso.onde;
                }
                if (texto != caso.outro)
                    impressos << texto;
            }
        }
        EXPECT_EQ(impressos, QStringList(qsizetype(caso.vezes), caso.texto)) << caso.onde;
    }
}

} // namespace zirn::test
