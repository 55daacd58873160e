/*
 * Builds the drip irrigation report as a Document of at most two pages: a cover and one technical
 * page. paginaRelatorio draws the frame and then calls one function per section, each writing at
 * fixed page coordinates, so no running position passes between sections and a change of height in
 * one means renumbering those below it. Inside a section one set of calls draws the boxes and
 * another prints the texts, and only matching numbers hold the two together. The finished pages go
 * through textosEntreRegras before they are returned.
 */
#include "reports/relatorio_gotejo.h"

#include "base/numbers.h"
#include "reports/painting.h"
#include "reports/secoes_irrigacao.h"
#include "reports/texts.h"

namespace zirn {

namespace {

constexpr Font f7{7}, f8{8}, titulo9{9, true};

// comUnidade("Vazão", "l/h") gives "Vazão  [l/h]", with two spaces before the bracket.
QString comUnidade(const QString& rotulo, const QString& unidade)
{
    return rotulo + "  [" + unidade + "]";
}

/// A label cell and its white value cell, the value centred in it.
struct Par {
    double x1, xValor, x2; ///< label cell from x1 to xValor, value cell to x2
    // imprimir does not read y1 and y2, so sections may pass 0 for both; y alone sets the height
    // of the texts.
    double y1, y2, y;      ///< the row, and the line its texts stand on
    QString rotulo;
    QString valor;
    Font fonte = f8;
};

// Prints texts only; the caller draws the boxes, with the same x limits. The label starts 50
// inside its cell and the value is centred in its own: with 1000, 4700 and 6200 the label starts
// at 1050 and the value is centred on 5450.
void imprimir(Page& page, const Par& par)
{
    page.text(par.x1 + 50, par.y, par.rotulo, par.fonte);
    page.centre(par.xValor, par.x2, par.y, par.valor, par.fonte);
}

// One row holding three pairs. The grey boxes cover the label cells, so the right edge of each
// must equal xValor of the matching Par below. The temperature pair takes that edge from
// inicioTemperatura in both places and stays in step by itself; the other edges are written twice.
void site(Page& page, const RelatorioGotejo& r, Idioma idioma)
{
    faixaSecao(page, 1500, 1750, 1530, tituloLocal(idioma));
    page.greyBox(box(1000, 1750, 1700, 2000));
    page.greyBox(box(4450, 1750, 7620, 2000));
    page.greyBox(box(8380, 1750, inicioTemperatura, 2000));
    page.outline(box(1000, 1750, 11600, 2000));
    const QString unidade = r.celsius ? "°C" : "°F";
    // The altitude and temperature labels get only their unit and the closing bracket here, so the
    // opening bracket has to come with the label text.
    for (const Par& par :
         {Par{1000, 1700, 4450, 1750, 2000, 1790, rotuloCidade(idioma), r.cidade, f7},
          Par{4450, 7620, 8380, 1750, 2000, 1790, rotuloAltitude(idioma) + r.unidadeComprimento + "]",
              removerZerosDecimais(r.altitude), f7},
          Par{8380, inicioTemperatura, 11600, 1750, 2000, 1790, rotuloTemperatura(idioma) + unidade + "]",
              removerZerosDecimais(r.temperatura), f7}})
        imprimir(page, par);
}

// Fills the band from 2250 to 3250 with three rows on the left and four on the right. The total
// area cell is two rows high, from 2750 to 3250, which is why its text stands at 2900, between the
// right-hand lines at 2790 and 3040.
void area(Page& page, const RelatorioGotejo& r, Idioma idioma)
{
    faixaSecao(page, 2000, 2250, 2040, tituloArea(idioma));
    page.greyBox(box(1000, 2250, 4700, 2500));
    page.greyBox(box(6200, 2250, 9600, 2500));
    page.outline(box(1000, 2250, 11600, 2500));
    page.greyBox(box(1000, 2500, 4700, 2750));
    page.greyBox(box(6200, 2500, 9600, 2750));
    page.outline(box(1000, 2500, 11600, 2750));
    page.greyBox(box(1000, 2750, 4700, 3250));
    page.greyBox(box(6200, 2750, 9600, 3000));
    page.outline(box(1000, 2750, 11600, 3250));
    page.greyBox(box(6200, 3000, 9600, 3250));
    // Adds the rule between the last two right-hand rows. It starts at 6200 so that it does not
    // cut through the tall total area cell on the left.
    page.outline(box(6200, 3000, 11600, 3250));
    // The suffix goes inside the brackets, right after the unit: with "metros" and "²" the total
    // area label ends in "[metros²]".
    const auto rotulo = [&](const Texto& texto, const QString& sufixo = {}) {
        return texto(idioma) + " [" + r.unidadeComprimento + sufixo + "]";
    };
    // The total is computed from the two numeric fields, not from the printed width and length, so
    // whoever fills the struct must keep the numbers and the texts in agreement. A width of 50 and
    // a length of 30 send 1500 to textoAreaTotal.
    for (const Par& par : {
             Par{1000, 4700, 6200, 0, 0, 2290, rotulo(rotuloLarguraArea), removerZerosDecimais(r.largura)},
             Par{1000, 4700, 6200, 0, 0, 2540, rotulo(rotuloComprimentoArea),
                 removerZerosDecimais(r.comprimento)},
             Par{1000, 4700, 6200, 0, 0, 2900, rotulo(same("Área Total"), "²"),
                 textoAreaTotal(r.larguraNaUnidade * r.comprimentoNaUnidade)},
             Par{6200, 9600, 11600, 0, 0, 2290, rotulo(rotuloComprimentoSuccao),
                 removerZerosDecimais(r.comprimentoSuccao)},
             Par{6200, 9600, 11600, 0, 0, 2540, rotulo(rotuloAlturaSuccao),
                 removerZerosDecimais(r.alturaSuccao)},
             Par{6200, 9600, 11600, 0, 0, 2790, rotulo(rotuloComprimentoRecalque),
                 removerZerosDecimais(r.comprimentoRecalque)},
             Par{6200, 9600, 11600, 0, 0, 3040, rotulo(rotuloAlturaRecalque),
                 removerZerosDecimais(r.alturaRecalque)},
         })
        imprimir(page, par);
}

// Lays out eight rows of 250 below the section band. Row numbers start at 1: row 1 begins at 3500
// and row 8 at 5250, ending at 5500, where the band of the next section begins.
void culturaSolo(Page& page, const RelatorioGotejo& r, Idioma idioma)
{
    faixaSecao(page, 3250, 3500, 3290, tituloCulturaSolo(idioma));
    for (int linha = 1; linha <= 8; ++linha) {
        const double y1 = 3250 + 250.0 * linha;
        // Row 1 holds the crop and soil names, so its label cells are narrower: the crop value
        // gets 3400 of width instead of 1500. The two lambdas below repeat this choice for the
        // texts and must change with it.
        page.greyBox(box(1000, y1, linha == 1 ? 2800 : 4700, y1 + 250));
        page.greyBox(box(6200, y1, linha == 1 ? 7900 : 9600, y1 + 250));
        page.outline(box(1000, y1, 11600, y1 + 250));
    }
    // Texts stand 40 below the top of their row: row 1 starts at 3500 and its texts are at 3540.
    const auto y = [](int linha) { return 3290 + 250.0 * linha; };
    const auto esquerda = [&](int linha, const QString& rotulo, const QString& valor) {
        // The ".0" matters here: a conditional between int values that is not a constant
        // expression would be a narrowing conversion inside the braces of Par, and would not
        // compile.
        imprimir(page, {1000, linha == 1 ? 2800.0 : 4700.0, 6200, 0, 0, y(linha), rotulo, valor});
    };
    const auto direita = [&](int linha, const QString& rotulo, const QString& valor) {
        imprimir(page, {6200, linha == 1 ? 7900.0 : 9600.0, 11600, 0, 0, y(linha), rotulo, valor});
    };
    const auto t = [idioma](const Texto& texto) { return texto(idioma); };
    esquerda(1, t({"Tipo de Cultura", "Tipo de Plantación"}), r.cultura);
    esquerda(2, comUnidade(t(rotuloProfundidadeRadicular), r.unidadeProfundidade),
             removerZerosDecimais(r.profundidadeRaizes));
    esquerda(3, comUnidade(t(rotuloFrc), r.unidadeFrc), removerZerosDecimais(r.frc));
    esquerda(
        4, comUnidade(t({"Espaçamento Entre Plantas", "Espaciamiento Entre Plantas"}), r.unidadeComprimento),
        removerZerosDecimais(r.espacamentoPlantas));
    esquerda(5, comUnidade(t({"Espaçamento Entre Ruas", "Espaciamiento Entre Calles"}), r.unidadeComprimento),
             removerZerosDecimais(r.espacamentoRuas));
    esquerda(6,
             comUnidade(t({"Diâmetro da Sombra da Copa da Planta", "Diámetro de la Sombra de la Planta"}),
                        r.unidadeComprimento),
             removerZerosDecimais(r.diametroSombra));
    // The efficiency prints exactly as it arrives, without removerZerosDecimais, and its percent
    // unit is fixed in the label.
    esquerda(7, t({"Eficiência de Aplicação", "Eficiencia de Aplicación"}) + "  [%]", r.eficiencia);
    esquerda(8, comUnidade(t(rotuloEvapotranspiracao), r.unidadeEvapotranspiracao),
             removerZerosDecimais(r.evapotranspiracao));
    direita(1, t(rotuloTipoSolo), r.solo);
    direita(2, comUnidade(t(rotuloVib), r.unidadeVib), removerZerosDecimais(r.vib));
    direita(3, t(rotuloCc), removerZerosDecimais(r.cc));
    direita(4, comUnidade(t(rotuloDa), r.unidadeDa), removerZerosDecimais(r.da));
    direita(5, t(rotuloPm), removerZerosDecimais(r.pm));
    direita(6, same("Textura")(idioma), r.textura);
    direita(7, t({"Grau de Extratificação do solo", "Grado de Estratificación del suelo"}), r.estratificacao);
}

// A single row with short label cells, ending at 2000 and 8300, which leaves most of each half to
// the system and equipment names.
void sistema(Page& page, const RelatorioGotejo& r, Idioma idioma)
{
    faixaSecao(page, 5500, 5750, 5540, tituloSistemaIrrigacao(idioma));
    page.greyBox(box(1000, 5750, 2000, 6000));
    page.greyBox(box(6200, 5750, 8300, 6000));
    page.outline(box(1000, 5750, 11600, 6000));
    imprimir(page, {1000, 2000, 6200, 0, 0, 5790, same("Sistema")(idioma), r.sistema});
    imprimir(page, {6200, 8300, 11600, 0, 0, 5790, Texto{"Tipo de Equipamento", "Tipo de Equipo"}(idioma),
                    r.tipoEquipamento});
}

// Emitter section for an in-line tube. Six rows of 250 on the left and three of 500 on the right
// fill the same band, 6250 to 7750. gotejadorExterno fills that band too, so the next section can
// start at a fixed place whichever of them runs.
void tuboInterno(Page& page, const RelatorioGotejo& r, Idioma idioma)
{
    struct Linha {
        double x1, xValor, x2, y1, y2, y;
    };
    // Entry i here is the place of valores[i] below, so the order of both lists counts: first the
    // six left rows from top to bottom, then the three right ones. The second row has its label
    // cell cut at 2600 to leave 3600 for the tube model.
    constexpr Linha linhas[]{{1000, 4700, 6200, 6250, 6500, 6290},  {1000, 2600, 6200, 6500, 6750, 6540},
                             {1000, 4700, 6200, 6750, 7000, 6790},  {1000, 4700, 6200, 7000, 7250, 7040},
                             {1000, 4700, 6200, 7250, 7500, 7290},  {1000, 4700, 6200, 7500, 7750, 7540},
                             {6200, 9600, 11600, 6250, 6750, 6400}, {6200, 9600, 11600, 6750, 7250, 6900},
                             {6200, 9600, 11600, 7250, 7750, 7400}};
    for (const Linha& l : linhas) {
        page.greyBox(box(l.x1, l.y1, l.xValor, l.y2));
        page.outline(box(l.x1, l.y1, l.x2, l.y2));
    }
    const auto t = [idioma](const Texto& texto) { return texto(idioma); };
    // Fields kept as text go through removerZerosDecimais, and those kept as double through
    // formatTrimmed. The descriptive names are printed untouched.
    const QString valores[][2]{
        {t({"Tipo de Gotejador", "Tipo de Gotero"}), r.tipoGotejador},
        {t({"Modelo do Tubo", "Modelo del Tubo"}), r.modelo},
        {same("Fabricante")(idioma), r.fabricante},
        {comUnidade(t({"Pressão de Serviço", "Presión de Servicio"}), r.unidadePressao),
         removerZerosDecimais(r.pressaoServico)},
        {comUnidade(t({"Diâmetro (DN)", "Diámetro"}), r.unidadeDiametro),
         formatTrimmed(r.diametroNominal, 4)},
        {comUnidade(t({"Diâmetro Interno", "Diámetro Interno"}), r.unidadeDiametro),
         formatTrimmed(r.diametroInterno, 4)},
        {comUnidade(t({"Vazão", "Caudal"}), r.unidadeVazao), formatTrimmed(r.vazao, 4)},
        {comUnidade(t({"Espaçamento (Se)", "Espaciamiento (Se)"}), r.unidadeCurta),
         formatTrimmed(r.espacamento, 4)},
        {comUnidade(t({"Comprimento Máximo Recomendado", "Largo Máximo Recomendado"}), r.unidadeCurta),
         formatTrimmed(r.comprimentoMaximo, 4)}};
    // The bound comes from linhas alone. A row added there without its pair in valores would make
    // this loop read past the end of valores.
    for (std::size_t i = 0; i < std::size(linhas); ++i) {
        const Linha& l = linhas[i];
        imprimir(page, {l.x1, l.xValor, l.x2, l.y1, l.y2, l.y, valores[i][0], valores[i][1]});
    }
}

// Emitter section for an on-line dripper, with the dripper and its lateral tube described on the
// left and the figures on the right. Six rows of 250 run from 6250 to 7750. The halves meet at
// 6800 here, not at 6200 as in tuboInterno.
void gotejadorExterno(Page& page, const RelatorioGotejo& r, Idioma idioma)
{
    for (int linha = 0; linha < 6; ++linha) {
        const double y1 = 6250 + 250.0 * linha;
        // Rows 1 and 4 carry the dripper and tube models, whose value cells are widened by
        // stopping the label at 2800. The text loop below repeats this test and must agree with
        // it.
        const bool estreita = linha == 1 || linha == 4;
        page.greyBox(box(1000, y1, estreita ? 2800 : 4700, y1 + 250));
        page.greyBox(box(6800, y1, 10200, y1 + 250));
        page.outline(box(1000, y1, 11600, y1 + 250));
    }
    const auto t = [idioma](const Texto& texto) { return texto(idioma); };
    const QString esquerda[][2]{
        {t({"Tipo de Gotejador", "Tipo de Gotero"}), r.tipoGotejador},
        {t({"Modelo do Gotejador", "Modelo del Gotero"}), r.modelo},
        {same("Fabricante")(idioma), r.fabricante},
        {comUnidade(t({"Pressão de Serviço", "Presión de Servicio"}), r.unidadePressao),
         removerZerosDecimais(r.pressaoServico)},
        {t({"Modelo do Tubo", "Modelo del Tubo"}), r.modeloTubo},
        {same("Fabricante")(idioma), r.fabricanteTubo}};
    const QString direita[][2]{
        {comUnidade(t({"Diâmetro (DN)", "Diámetro (DN)"}), r.unidadeDiametro),
         formatTrimmed(r.diametroNominal, 4)},
        {comUnidade(t({"Diâmetro Interno", "Diámetro Interno"}), r.unidadeDiametro),
         formatTrimmed(r.diametroInterno, 4)},
        {comUnidade(t({"Vazão", "Caudal"}), r.unidadeVazao), formatTrimmed(r.vazao, 4)},
        {comUnidade(t({"Pressão (PS)", "Presión (PS)"}), r.unidadePressao), formatTrimmed(r.pressaoTubo, 4)},
        {comUnidade(t({"Pressão Mínima", "Presión Mínima"}), r.unidadePressao),
         formatTrimmed(r.pressaoMinima, 4)},
        {comUnidade(t({"Pressão Máxima", "Presión Máxima"}), r.unidadePressao),
         formatTrimmed(r.pressaoMaxima, 4)}};
    // Both lists must keep six pairs, in row order, because the count is written out here and in
    // the box loop above.
    for (int linha = 0; linha < 6; ++linha) {
        const double y = 6290 + 250.0 * linha;
        const bool estreita = linha == 1 || linha == 4;
        imprimir(page,
                 {1000, estreita ? 2800.0 : 4700.0, 6800, 0, 0, y, esquerda[linha][0], esquerda[linha][1]});
        imprimir(page, {6800, 10200, 11600, 0, 0, y, direita[linha][0], direita[linha][1]});
    }
}

// Seven rows in two columns, from 8000 to 9750. The box loop counts from 1 and the text loop from
// 0, yet they meet: box row 1 starts at 8000 and text row 0 stands at 8040.
void complementares(Page& page, const RelatorioGotejo& r, Idioma idioma)
{
    faixaSecao(page, 7750, 8000, 7790, tituloComplementares(idioma));
    for (int n = 1; n <= 7; ++n) {
        const double t = 7750 + 250.0 * n;
        page.greyBox(box(1000, t, 4700, t + 250));
        page.greyBox(box(6200, t, 9600, t + 250));
        page.outline(box(1000, t, 6200, t + 250));
        page.outline(box(6200, t, 11600, t + 250));
    }
    const auto t = [idioma](const Texto& texto) { return texto(idioma); };
    // The irrigation time is held in hours and printed twice, the second time in minutes inside
    // parentheses: 1.5 hours puts 90 there.
    const QString esquerda[][2]{
        {t({"Vazão Total Requerida", "Caudal Total Requerido"}) + " [" + r.unidadeVazaoSistema + "]",
         removerZerosDecimais(r.vazaoTotal)},
        {t({"Número de Linhas", "Número de Líneas"}), removerZerosDecimais(r.linhasPorFileira)},
        {t({"Intervalo de Irrigação", "Intervalo de Irrigación"}) + " [dias]",
         removerZerosDecimais(r.intervalo)},
        {t(rotuloTrabalhoDiario) + " [horas/dia]", removerZerosDecimais(r.horasPorDia)},
        {t({"Tempo Máximo de Irrigação", "Tiempo Máximo de Irrigación"}) + " [dias]",
         formatTrimmed(r.tempoMaximo, 2)},
        {t({"Freqüência Máxima de Irrigação", "Frecuencia Máxima de Irrigación"}) + " [dias]",
         QString::number(r.frequenciaMaxima)},
        {t({"Tempo de Irrigação", "Tiempo de Irrigación"}) + " [horas (min)]",
         formatTrimmed(r.tempoIrrigacao, 2) + " (" + formatTrimmed(r.tempoIrrigacao * 60, 2) + ")"}};
    // Labels for r.tubos, in the same order as that array: suction, supply, main, manifold,
    // lateral.
    const Texto tubos[]{{"Diâmetro de Sucção (Tubulação)", "Diámetro de Succión(Tubería)"},
                        {"Diâmetro da Adutora (Tubulação)", "Diámetro de la Aductora (Tubería)"},
                        {"Diâmetro da Lª Principal (Tubulação)", "Diámetro de la Lª Principal (Tubería)"},
                        {"Diâmetro da Lª Derivação (Tubulação)", "Diámetro de la Lª Derivación (Tubería)"},
                        {"Diâmetro da Lª Lateral (Tubulação)", "Diámetro de la Lª Lateral (Tubería)"}};
    // On the right, rows 0 and 1 show the losses and the sectors, and rows 2 to 6 show pipes 0 to
    // 4.
    for (int n = 0; n < 7; ++n) {
        const double y = 8040 + 250.0 * n;
        imprimir(page, {1000, 4700, 6200, 0, 0, y, esquerda[n][0], esquerda[n][1]});
        QString rotulo;
        QString valor;
        if (n == 0) {
            rotulo =
                t({"Percentual de Perdas nas Conexões", "Porcentaje de Pérdidas - Conexiones"}) + "  [%]";
            valor = removerZerosDecimais(r.perdasConexoes);
        } else if (n == 1) {
            rotulo = t({"Número de Setores / Dimensão (CxL)", "Número de Sectores / Dimensión (CxL)"}) +
                     "  [" + r.unidadeComprimento + "]";
            valor = removerZerosDecimais(r.numeroSetores) + " / (" + r.dimensoesSetores + ")";
        } else {
            // Row 6, the last, reads index 4, the last of the five pipes; at() would throw on an
            // index beyond that. The pair holds the diameter first and the material second,
            // printed as diameter (material).
            const auto& [diametro, material] = r.tubos.at(static_cast<std::size_t>(n - 2));
            rotulo = tubos[n - 2](idioma) + " [mm]";
            valor = removerZerosDecimais(diametro) + " (" + material + ")";
        }
        imprimir(page, {6200, 9600, 11600, 0, 0, y, rotulo, valor});
    }
}

// Gives the shared pump printer its places on this page. The band starts at 10000 and is 250 high,
// so the outline below begins at 10250, and it ends at the same 13650 passed as base; these
// figures have to move together.
void bombas(Page& page, const RelatorioGotejo& r, Idioma idioma)
{
    imprimirResultadoBombas(
        page, idioma,
        {.faixa = 10000, .alturaFaixa = 250, .recuo = 40, .base = 13650, .linhas = {11600, 12700}}, r.bombas);
    page.outline(box(1000, 10250, 11600, 13650));
}

// The note texts are placed by imprimirNotasIrrigacao; this adds their two frames, whose limits
// must fit the positions used there.
void notas(Page& page, Idioma idioma)
{
    imprimirNotasIrrigacao(page, idioma);
    page.outline(box(1000, 14050, 11600, 14960));
    page.outline(box(1000, 15360, 11600, 16010));
}

// Assembles the technical page. The language is read once from the frame data and handed to every
// section, so the frame and the body cannot differ in language.
Page paginaRelatorio(const RelatorioGotejo& r)
{
    const Idioma idioma = r.moldura.idioma;
    Page page;
    desenharMoldura(page, r.moldura);
    page.greyBox(box(a4::left, 1250, a4::right, 1500));
    page.centre(a4::left, a4::right, 1280, tituloInformacoesTecnicas(idioma), titulo9);
    site(page, r, idioma);
    area(page, r, idioma);
    culturaSolo(page, r, idioma);
    sistema(page, r, idioma);
    // The dripper band is drawn here because both emitter variants share it and start right under
    // it, at 6250.
    faixaSecao(page, 6000, 6250, 6040, Texto{"DADOS DO GOTEJADOR", "DATOS DEL GOTERO"}(idioma));
    if (r.tuboInterno)
        tuboInterno(page, r, idioma);
    else
        gotejadorExterno(page, r, idioma);
    complementares(page, r, idioma);
    bombas(page, r, idioma);
    notas(page, idioma);
    desenharFaixaRodape(page);
    imprimirRodapeTecnico(page, idioma, r.moldura.tecnico, r.moldura.espacoRodape);
    return page;
}

} // namespace

// The cover, when asked for, comes before the report page. With both flags false an empty document
// is what textosEntreRegras receives.
Document relatorioGotejo(const RelatorioGotejo& r)
{
    Document document;
    if (r.capa)
        document.push_back(
            capa(r.moldura, {tituloIrrigacao(r.moldura.idioma), tituloGotejamento(r.moldura.idioma)}));
    if (r.relatorio)
        document.push_back(paginaRelatorio(r));
    // No text of a page runs into the rules of its cell.
    return textosEntreRegras(std::move(document));
}

} // namespace zirn
