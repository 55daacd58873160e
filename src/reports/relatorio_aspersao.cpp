/*
 * Lays the sprinkler report out at fixed coordinates in twips, with y growing down the page, and
 * puts a cover before it when one is asked for. `relatorioAspersao` builds the document and
 * `paginaRelatorio` draws the one report page: frame and outlines first, then the sections from
 * top to bottom. The section functions share only the `Page`, and each starts at the y where the
 * one above ends, so a change in one's height means moving all those below it. Within a section
 * the grey cells and rules are set apart from the texts, and only matching numbers keep them
 * aligned. The finished document goes through `textosEntreRegras` last, because that pass needs
 * the texts and the rules already on the page.
 */
#include "reports/relatorio_aspersao.h"

#include "base/numbers.h"
#include "reports/painting.h"
#include "reports/secoes_irrigacao.h"
#include "reports/texts.h"

namespace zirn {

namespace {

// `f8` is the default size of `imprimir`; `f7` serves the site section, whose single row holds
// three labels and three values.
constexpr Font f7{7}, f8{8};

/// Litres to US gallons, as the window converts emitter flows.
constexpr double galoesPorLitro = 0.2642;

// `culturaSolo` compares the crop and soil names with these two texts exactly, capitals and
// accents included. A generic name spelt otherwise would count as a real one and print its values
// instead of dashes.
constexpr Texto genericaCultura = same("GENÉRICA");
constexpr Texto genericoSolo = same("GENÉRICO");
// These unit texts bring their own leading blank, which adds to the spacing of whatever they are
// joined to: after "   [" this one gives "   [ horas/dia]".
constexpr Texto rotuloHorasDia{" horas/dia", " horas/día"};
constexpr const char* rotuloHoras = " horas";
constexpr const char* rotuloMilimetros = " mm";
constexpr const char* rotuloPrecipitacao = " milímetros/hora";

// Takes two opposite corners, not a corner and a size.
void cinza(Page& page, double x1, double y1, double x2, double y2)
{
    page.greyBox(box(x1, y1, x2, y2));
}

// Runs from margin to margin unless told otherwise; `area` starts one at 6800 to rule the right
// half alone.
void regua(Page& page, double y, double x1 = a4::left, double x2 = a4::right)
{
    page.line(x1, y, x2, y);
}

/// The number a summary text holds, whichever separator it was written with.
double valorDe(const QString& texto)
{
    return leadingNumber(normalizarNumeroDigitado(texto));
}

/// A label at `x` and its value centred on [x1, x2], both with their tops at `y`.
struct Par {
    // Where the label starts. It is usually 50 twips inside the left edge of its grey cell, so
    // 1050 for a cell that begins at 1000.
    double x;
    double x1, x2;
    QString rotulo;
    QString valor;
};

// Sets both texts at the given size without measuring them. One too long for its place is dealt
// with only at the end, by `textosEntreRegras`.
void imprimir(Page& page, double y, const Par& par, Font fonte = f8)
{
    page.text(par.x, y, par.rotulo, fonte);
    page.centre(par.x1, par.x2, y, par.valor, fonte);
}

// ---- The sections, each with its frame, in the order they are drawn.

void local(Page& page, const RelatorioAspersao& r, Idioma idioma)
{
    // The numbers are the band's top and bottom and the y of its title. Each section here uses a
    // band 300 high with the title 70 down, the same drop as from the top of a 300 row to its
    // text: 2750 + 70 = 2820.
    faixaSecao(page, 2450, 2750, 2520, tituloLocal(idioma));
    cinza(page, 1000, 2750, 1700, 3050);
    cinza(page, 4450, 2750, 7620, 3050);
    cinza(page, 8380, 2750, inicioTemperatura, 3050);
    regua(page, 3050);
    // These verticals part the six cells of the row, label and value by turns. The right side of
    // the last cell, at 11600, belongs to the outline drawn in `paginaRelatorio`.
    for (double x : {1700.0, 7620.0, inicioTemperatura, 4450.0, 8380.0})
        page.line(x, 2750, x, 3050);
    const QString temperatura = r.celsius ? "°C" : "°F";
    // Only the closing bracket is added after the unit here, so the altitude and temperature label
    // texts have to end with the opening one.
    for (const Par& par : {Par{1050, 1700, 4450, rotuloCidade(idioma), r.cidade},
                           Par{4500, 7620, 8380, rotuloAltitude(idioma) + r.unidadeComprimento + "]",
                               removerZerosDecimais(r.altitude)},
                           Par{8430, inicioTemperatura, 11600, rotuloTemperatura(idioma) + temperatura + "]",
                               removerZerosDecimais(r.temperatura)}})
        imprimir(page, 2820, par, f7);
}

void area(Page& page, const RelatorioAspersao& r, Idioma idioma)
{
    faixaSecao(page, 3050, 3350, 3120, tituloArea(idioma));
    cinza(page, 1000, 3350, 4700, 3650);
    cinza(page, 6800, 3350, 10200, 3650);
    cinza(page, 1000, 3650, 4700, 3950);
    cinza(page, 6800, 3650, 10200, 3950);
    // The total area takes the height of two rows, 3950 to 4550, beside two ordinary rows on the
    // right. That is why its text sits at 4200 and why the rule at 4250 begins at 6800: a full one
    // would cut this cell in two.
    cinza(page, 1000, 3950, 4700, 4550);
    cinza(page, 6800, 3950, 10200, 4250);
    cinza(page, 6800, 4250, 10200, 4550);
    page.line(6800, 3350, 6800, 4550);
    regua(page, 3650);
    regua(page, 3950);
    regua(page, 4250, 6800);
    regua(page, 4550);
    // Puts the length unit in brackets after the label, with an optional power mark inside them:
    // "Área Total" with "metros" and "²" gives "Área Total [metros²]".
    const auto rotulo = [&](const Texto& texto, const QString& quadrado = {}) {
        return texto(idioma) + " [" + r.unidadeComprimento + quadrado + "]";
    };
    const auto esquerda = [&](double y, const Texto& texto, const QString& valor,
                              const QString& quadrado = {}) {
        imprimir(page, y, {1050, 4700, 6800, rotulo(texto, quadrado), valor});
    };
    const auto direita = [&](double y, const Texto& texto, const QString& valor) {
        imprimir(page, y, {6850, 10200, 11600, rotulo(texto), valor});
    };
    esquerda(3420, rotuloLarguraArea, removerZerosDecimais(r.largura));
    esquerda(3720, rotuloComprimentoArea, removerZerosDecimais(r.comprimento));
    // The one value of this section that is turned into a number and written anew; the others keep
    // their text and lose just the zeros that end their decimals.
    esquerda(4200, same("Área Total"), textoAreaTotal(parseNumber(r.areaTotal)), "²");
    direita(3420, rotuloComprimentoSuccao, removerZerosDecimais(r.comprimentoSuccao));
    direita(3720, rotuloAlturaSuccao, removerZerosDecimais(r.alturaSuccao));
    direita(4020, rotuloComprimentoRecalque, removerZerosDecimais(r.comprimentoRecalque));
    direita(4320, rotuloAlturaRecalque, removerZerosDecimais(r.alturaRecalque));
}

void culturaSolo(Page& page, const RelatorioAspersao& r, Idioma idioma)
{
    faixaSecao(page, 4550, 4850, 4620, tituloCulturaSolo(idioma));
    // The first row has narrower label cells than the four below, ending at 3000 and 8500 instead
    // of 4700 and 10200, which leaves more room for the names of the crop and the soil.
    cinza(page, 1000, 4850, 3000, 5150);
    cinza(page, 6800, 4850, 8500, 5150);
    for (double y = 5150; y < 6350; y += 300) {
        cinza(page, 1000, y, 4700, y + 300);
        cinza(page, 6800, y, 10200, y + 300);
    }
    page.line(6800, 4850, 6800, 6350);
    // Four rows need five rules, hence `<=` here and `<` in the loop above. The steps are whole
    // numbers, which a double holds exactly, so the last rule does fall on 6350.
    for (double y = 5150; y <= 6350; y += 300)
        regua(page, y);

    // The comparison is with the generic name in the report's own language, so the names must come
    // in that language too. Crop and soil are judged apart: one may print dashes while the other
    // prints its values.
    const bool cultura = r.cultura != genericaCultura(idioma);
    const bool solo = r.solo != genericoSolo(idioma);
    const auto daCultura = [&](const QString& valor) {
        return cultura ? removerZerosDecimais(valor) : QString("-");
    };
    const auto doSolo = [&](const QString& valor) {
        return solo ? removerZerosDecimais(valor) : QString("-");
    };
    const auto t = [idioma](const Texto& texto) { return texto(idioma); };
    const auto comUnidade = [](const QString& rotulo, const QString& unidade) {
        return rotulo + "  [" + unidade + "]";
    };
    const auto esquerda = [&](double y, const QString& rotulo, const QString& valor) {
        imprimir(page, y, {1050, 4700, 6800, rotulo, valor});
    };
    const auto direita = [&](double y, const QString& rotulo, const QString& valor) {
        imprimir(page, y, {6850, 10200, 11600, rotulo, valor});
    };
    // The crop's name prints as chosen: it may end in a zero.
    imprimir(page, 4920, {1050, 3000, 6300, same("Tipo de Cultura")(idioma), r.cultura});
    esquerda(5220, comUnidade(t(rotuloProfundidadeRadicular), r.unidadePsr), daCultura(r.psr));
    esquerda(5520, comUnidade(t(rotuloFrc), r.unidadeFrc), daCultura(r.frc));
    // The wind text depends on neither the crop nor the soil, so it prints even when both are
    // generic.
    esquerda(5820, t({"Tipo e Velocidade Média dos Ventos", "Tipo y Velocidad Media de los vientos"}),
             r.ventos);
    esquerda(6120, comUnidade(t(rotuloEvapotranspiracao), r.unidadeEvapotranspiracao),
             daCultura(r.evapotranspiracao));
    imprimir(page, 4920, {6850, 8500, 11600, t(rotuloTipoSolo), r.solo});
    direita(5220, comUnidade(t(rotuloVib), r.unidadeVib), doSolo(r.vib));
    direita(5520, t(rotuloCc), doSolo(r.cc));
    direita(5820, comUnidade(t(rotuloDa), r.unidadeDa), doSolo(r.da));
    direita(6120, t(rotuloPm), doSolo(r.pm));
}

void sistema(Page& page, const RelatorioAspersao& r, Idioma idioma)
{
    // A single row of three label and value pairs, told apart by the grey of the label cells; no
    // vertical rule is drawn here.
    faixaSecao(page, 6350, 6650, 6420, tituloSistemaIrrigacao(idioma));
    cinza(page, 1000, 6650, 2000, 6950);
    cinza(page, 4700, 6650, 6800, 6950);
    cinza(page, 8500, 6650, 10000, 6950);
    regua(page, 6950);
    imprimir(page, 6720, {1050, 2000, 4700, same("Sistema")(idioma), r.textoSistema});
    imprimir(page, 6720,
             {4750, 6700, 8500, Texto{"Característica do Sistema", "Característica del Sistema"}(idioma),
              r.caracteristica});
    imprimir(page, 6720,
             {8550, 10000, 11600, Texto{"Tipo de Irrigação", "Tipo de Irrigación"}(idioma), r.tipo});
}

/// The grid of an emitter section: `linhas` rows of 300 from 7250, label cells to `xRotulo` and from 6800.
void gradeEmissor(Page& page, int linhas, double xRotulo, double xRotuloDireita)
{
    // The bottom of the grid. Five rows end at 7250 + 1500 = 8750, exactly where the band of
    // `complementares` begins; four end at 8450 and leave 300 blank above it. A sixth row would
    // run into that band.
    const double base = 7250 + 300.0 * linhas;
    for (int i = 0; i < linhas; ++i) {
        const double y = 7250 + 300.0 * i;
        cinza(page, 1000, y, xRotulo, y + 300);
        cinza(page, 6800, y, xRotuloDireita, y + 300);
    }
    page.line(6800, 7250, 6800, base);
    // One rule more than there are rows, so that the grid is closed at the top and at the bottom.
    for (int i = 0; i <= linhas; ++i)
        regua(page, 7250 + 300.0 * i);
}

void aspersor(Page& page, const RelatorioAspersao& r, Idioma idioma)
{
    faixaSecao(page, 6950, 7250, 7020, Texto{"DADOS DO ASPERSOR", "DATOS DEL ASPERSOR"}(idioma));
    // The 5 has to agree with the lengths of `esquerda` and `direita` and with the bound of the
    // loop that prints them.
    gradeEmissor(page, 5, 4000, 10200);
    const auto t = [idioma](const Texto& texto) { return texto(idioma); };
    const auto comUnidade = [](const QString& rotulo, const QString& unidade) {
        return rotulo + "   [" + unidade + "]";
    };
    // An irrigated area that reads as zero prints as a dash, not as a figure.
    const QString area =
        parseNumber(r.areaIrrigada) == 0 ? QString("-") : removerZerosDecimais(r.areaIrrigada);
    // The spacings come from the catalogue in metres, unlike the summary texts around them, and
    // are converted here. With a factor of 1, spacings of 12 and 18 print as "12 x 18".
    const QString espacamento = formatTrimmed(r.espacamento1 * r.fatorComprimento, 3) + " x " +
                                formatTrimmed(r.espacamento2 * r.fatorComprimento, 3);
    const Par esquerda[]{
        {1050, 4000, 6800, same("Modelo de Aspersor")(idioma), r.modeloEmissor},
        {1050, 4000, 6800, comUnidade(t({"Pressão do Aspersor", "Presión del Aspersor"}), r.rotuloPressao),
         removerZerosDecimais(r.pressaoAspersor)},
        {1050, 4000, 6800, comUnidade(t({"Vazão do Aspersor", "Caudal del Aspersor"}), r.unidadeVazao),
         removerZerosDecimais(r.vazaoAspersor)},
        {1050, 4000, 6800, comUnidade(same("Área Irrigada")(idioma), r.rotuloArea), area},
        {1050, 4000, 6800, comUnidade(t(rotuloTrabalhoDiario), rotuloHorasDia(idioma)),
         removerZerosDecimais(r.horasPorDia)}};
    // Row by row the partner of `esquerda`: entries with the same index share a line. The nozzle
    // text goes out untouched, since it may hold two numbers, as in "4,0 x 2,5".
    const Par direita[]{
        {6850, 10200, 11600,
         comUnidade(t({"Diâmetro dos Bocais", "Diámetro de las Boquillas"}), rotuloMilimetros), r.bocais},
        {6850, 10200, 11600, comUnidade(t({"Alcance ou Raio", "Alcance o Rayo"}), r.rotuloDistancia),
         removerZerosDecimais(r.alcance)},
        {6850, 10200, 11600, comUnidade(t({"Precipitação", "Precipitación"}), rotuloPrecipitacao),
         removerZerosDecimais(r.precipitacao)},
        {6850, 10200, 11600, comUnidade(t({"Espaçamento (E1 x E2)", "Espacio (E1 x E2)"}), r.rotuloDistancia),
         espacamento},
        {6850, 10200, 11600,
         comUnidade(t({"Altura entre Aspersor e o Solo", "Altura entre Aspersor y el Suelo"}),
                    r.rotuloDistancia),
         removerZerosDecimais(r.alturaEmissor)}};
    for (int i = 0; i < 5; ++i) {
        imprimir(page, 7320 + 300.0 * i, esquerda[i]);
        imprimir(page, 7320 + 300.0 * i, direita[i]);
    }
}

// Mixes two kinds of input. Flow, pressure and wetted diameter are catalogue numbers converted
// here, so 100 l/h becomes 100 * 0.2642 = 26.42 gallons per hour; the height and the daily hours
// are texts already in the window's units and must not be converted again.
void microaspersor(Page& page, const RelatorioAspersao& r, Idioma idioma)
{
    faixaSecao(page, 6950, 7250, 7020, Texto{"DADOS DO MICRO-ASPERSOR", "DATOS DEL MICROASPERSOR"}(idioma));
    gradeEmissor(page, 4, 3500, 9300);
    const auto t = [idioma](const Texto& texto) { return texto(idioma); };
    // Joins a unit to a value, without brackets, whereas its namesakes in the other sections join
    // one to a label. Here the labels carry no unit.
    const auto comUnidade = [](const QString& valor, const QString& unidade) {
        return valor + " " + unidade;
    };
    // The catalogue gives the flow in litres per hour; it prints in the unit named after it.
    const QString vazao = r.vazaoEmGaloes ? comUnidade(formatTrimmed(r.vazaoMicro * galoesPorLitro, 3),
                                                       Texto{"galões/hora", "galones/hora"}(idioma))
                                          : comUnidade(formatTrimmed(r.vazaoMicro, 3), "litros/hora");
    // Despite the name, each row holds a label and then its value, as in `direita`.
    const QString rotulos[][2]{
        {t({"Tipo de Micro-Aspersor", "Tipo de Microaspersor"}), r.modeloEmissor},
        {t({"Vazão do Micro-Aspersor", "Caudal del Microaspersor"}), vazao},
        {t({"Diâmetro do Bocal", "Diámetro de la Boquilla"}),
         comUnidade(formatTrimmed(r.diametroBocal, 2), rotuloMilimetros)},
        {t(rotuloTrabalhoDiario), comUnidade(removerZerosDecimais(r.horasPorDia), rotuloHorasDia(idioma))}};
    const QString direita[][2]{
        {t({"Pressão do Micro-Aspersor", "Presión del Microaspersor"}),
         comUnidade(formatTrimmed(r.pressaoMicro * r.fatorComprimento, 3), r.rotuloPressao)},
        {t({"Cor do Bocal", "Color de la Boquilla"}), r.corBocal},
        {t({"Diâmetro Molhado", "Diámetro Mojado"}),
         comUnidade(formatTrimmed(r.diametroMolhado * r.fatorComprimento, 3), r.rotuloDistancia)},
        {t({"Altura entre Aspersor e o Solo", "Altura entre Aspersor y el Suelo"}),
         comUnidade(removerZerosDecimais(r.alturaEmissor), r.rotuloDistancia)}};
    // Labels are centred in their cells as well, so this section calls `page.centre` directly
    // instead of going through `Par` and `imprimir`. The edges 3500 and 9300 repeat those given to
    // `gradeEmissor`.
    for (int i = 0; i < 4; ++i) {
        const double y = 7320 + 300.0 * i;
        page.centre(1000, 3500, y, rotulos[i][0], f8);
        page.centre(3500, 6800, y, rotulos[i][1], f8);
        page.centre(6800, 9300, y, direita[i][0], f8);
        page.centre(9300, 11600, y, direita[i][1], f8);
    }
}

void complementares(Page& page, const RelatorioAspersao& r, Idioma idioma)
{
    faixaSecao(page, 8750, 9050, 8820, tituloComplementares(idioma));
    for (double y = 9050; y < 10550; y += 300) {
        cinza(page, 1000, y, 4700, y + 300);
        cinza(page, 6800, y, 10200, y + 300);
    }
    // The four inner rules only. The bottom edge, at 10550, is the side of the outline that
    // `paginaRelatorio` draws.
    for (double y = 9350; y <= 10250; y += 300)
        regua(page, y);

    const auto t = [idioma](const Texto& texto) { return texto(idioma); };
    const bool aspersao = r.emissor == EmissorRelatorio::Aspersor;
    // These numbers decide between a figure and a dash: whatever does not read as more than zero
    // prints "-". Positions and hours then print from their texts, but the days print from the
    // number, with at most three decimals.
    const double posicoes = valorDe(r.posicoesPorDia);
    const double horas = valorDe(r.horasPorPosicao);
    const double dias = valorDe(r.diasParaIrrigar);
    const Texto tempo =
        aspersao ? Texto{"Tempo do Aspersor / Posição", "Tiempo del Aspersor / Posición"}
                 : Texto{"Tempo do Micro-Aspersor / Posição", "Tiempo del Microaspersor / Posición"};
    // The hours beside the days come from the summary when it has them, and otherwise from the
    // days: 2,5 days with no hours text give 2.5 * 24 = 60 in the brackets.
    const Par esquerda[]{
        {1050, 4700, 6800, t({"N° de Posições por dia por Ramal", "N° de Posiciones por día por Ramal"}),
         posicoes > 0 ? removerZerosDecimais(r.posicoesPorDia) : QString("-")},
        {1050, 4700, 6800, tempo(idioma) + " [" + rotuloHoras + " (min) ]",
         horas > 0 ? removerZerosDecimais(r.horasPorPosicao) + " (" +
                         removerZerosDecimais(r.minutosPorPosicao) + ")"
                   : QString("-")},
        {1050, 4700, 6800,
         t({"Dias para Irrigar a Área [ dias (h) ]", "Días para irrigar la área [ días (h) ]"}),
         dias > 0 ? formatTrimmed(dias, 3) + " (" +
                        (r.horasParaIrrigar.isEmpty() ? formatTrimmed(dias * 24, 2)
                                                      : removerZerosDecimais(r.horasParaIrrigar)) +
                        ")"
                  : QString("-")},
        {1050, 4700, 6800, t({"N° de Aspersores por Ramal", "N° Aspersores por Ramal"}),
         removerZerosDecimais(r.emissoresPorLateral)},
        {1050, 4700, 6800, t({"Total de Ramais Laterais", "Total de Ramales Laterales"}),
         removerZerosDecimais(r.lateraisSimultaneas)}};
    // In the order of `r.linhas`: suction, adductor, main and lateral. The two are paired by
    // index, so reordering one alone would put diameters under the wrong labels.
    const Texto diametros[]{{"Diâmetro da Linha de Sucção", "Diámetro de la Línea de Succión"},
                            {"Diâmetro da Linha Adutora", "Diámetro de la Línea Aductora"},
                            {"Diâmetro da Linha Principal", "Diámetro de la Línea Principal"},
                            {"Diâmetro do Ramal", "Diámetro del Ramal"}};
    for (int i = 0; i < 5; ++i) {
        const double y = 9120 + 300.0 * i;
        imprimir(page, y, esquerda[i]);
        // The right column opens with the required flow, which pushes the pipes down one row: row
        // 1 shows `linhas[0]` and row 4 shows `linhas[3]`.
        if (i == 0) {
            imprimir(page, y,
                     {6850, 10200, 11600,
                      t({"Vazão Requerida", "Caudal Requerido"}) + "   [" + r.unidadeVazao + "]",
                      removerZerosDecimais(r.vazaoRequerida)});
        } else {
            const LinhaRelatorio& linha = r.linhas[std::size_t(i - 1)];
            // Blue PVC goes by a nominal size, not by millimetres, so its label drops the unit.
            // The diameter prints just as it was chosen.
            imprimir(page, y,
                     {6850, 10200, 11600, diametros[i - 1](idioma) + "   " + (linha.pvcAzul ? "" : "[mm]"),
                      linha.diametro});
        }
    }
}

Page paginaRelatorio(const RelatorioAspersao& r)
{
    const Idioma idioma = r.moldura.idioma;
    Page page;
    desenharMoldura(page, r.moldura);
    desenharFaixaRodape(page);
    imprimirRodapeTecnico(page, idioma, r.moldura.tecnico, r.moldura.espacoRodape);
    // Three frames with gaps of 100 between them: the data sections, the pumps and the notes.
    // Their edges are not derived from the sections, so they have to be moved by hand along with
    // them.
    page.outline(box(1000, 2150, 11600, 10550));
    page.outline(box(1000, 10650, 11600, 14960));
    page.outline(box(1000, 15060, 11600, 16060));

    cinza(page, 1000, 2150, 11600, 2450);
    page.centre(a4::left, a4::right, 2200, tituloInformacoesTecnicas(idioma), bold(9));
    local(page, r, idioma);
    area(page, r, idioma);
    culturaSolo(page, r, idioma);
    sistema(page, r, idioma);
    // Either section starts at 6950 and ends by 8750, so what follows keeps its place whichever is
    // drawn.
    if (r.emissor == EmissorRelatorio::Aspersor)
        aspersor(page, r, idioma);
    else
        microaspersor(page, r, idioma);
    complementares(page, r, idioma);
    // The pump block starts at 10650, the top of the second outline, and its positions have to
    // stay above 14960, where that outline ends.
    imprimirResultadoBombas(
        page, idioma,
        {.faixa = 10650, .alturaFaixa = 300, .recuo = 70, .base = 13750, .linhas = {12100, 13100}}, r.bombas);
    // Takes no position from here, so the third outline must be kept in step with where the notes
    // are printed.
    imprimirNotasIrrigacao(page, idioma);
    return page;
}

} // namespace

// The cover and the report page are chosen independently, and the cover comes first when both are
// wanted. With neither flag set the result is a document without pages. The cover's second title
// follows the same emitter choice as the section on the page.
Document relatorioAspersao(const RelatorioAspersao& r)
{
    const Idioma idioma = r.moldura.idioma;
    Document document;
    if (r.capa)
        document.push_back(capa(r.moldura, {tituloIrrigacao(idioma), r.emissor == EmissorRelatorio::Aspersor
                                                                         ? tituloAspersao(idioma)
                                                                         : tituloMicroaspersao(idioma)}));
    if (r.relatorio)
        document.push_back(paginaRelatorio(r));
    // No text of a page runs into the rules of its cell.
    return textosEntreRegras(std::move(document));
}

} // namespace zirn
