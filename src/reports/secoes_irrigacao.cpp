/*
 * Lays out the irrigation reports' pump result section and closing notes at fixed page positions.
 * The result section derives its grid from the few heights in SecaoBombas, draws bands and rules,
 * then hands the same heights to imprimirTabelaBombas, which fills in headings, rows and photos.
 * The notes take no position from the caller, so the table above has to end before 13750.
 */
#include "reports/secoes_irrigacao.h"

#include "base/numbers.h"
#include "reports/texts.h"

namespace zirn {

namespace {

constexpr Font f8{8};
const QColor vermelho(255, 0, 0);

} // namespace

void faixaSecao(Page& page, double y1, double y2, double y, const QString& titulo)
{
    page.greyBox(box(a4::left, y1, a4::right, y2));
    page.text(1050, y, titulo, bold(8));
}

QString textoAreaTotal(double area)
{
    return removerZerosDecimais(formatGrouped(area, 2));
}

void imprimirResultadoBombas(Page& page, Idioma idioma, const SecaoBombas& secao,
                             const std::array<BombaRelatorio, 2>& bombas)
{
    // With faixa 9000, alturaFaixa 300 and base 12900, topo is 9300, fimCabecalho 9900 and meio
    // 11400, which gives each pump 1500 of height.
    const double topo = secao.faixa + secao.alturaFaixa; // of the header band
    const double fimCabecalho = topo + 600;
    const double meio = (fimCabecalho + secao.base) / 2;
    faixaSecao(page, secao.faixa, topo, secao.faixa + secao.recuo, tituloResultadoBombas(idioma));
    page.greyBox(box(a4::left, topo, a4::right, fimCabecalho));
    page.line(a4::left, fimCabecalho, a4::right, fimCabecalho);
    page.line(a4::left, secao.base, a4::right, secao.base);
    // These are the column bounds that tabela_bombas.cpp centres its texts between; moving a rule
    // here means moving the bound there too.
    for (double x : {2530, 3750, 6690, 7960, 9230})
        page.line(x, topo, x, secao.base);
    // This rule and the next start 300 lower, so that the nozzle heading spans suction and
    // discharge undivided.
    page.line(5120, topo + 300, 5120, secao.base);
    page.line(3750, topo + 300, 6690, topo + 300);
    const LayoutTabelaBombas layout{
        .cabecalho = topo + 250,
        .cabecalhoSuperior = topo + 70,
        .cabecalhoInferior = topo + 370,
        .linhas = secao.linhas,
        .topoFotos = {fimCabecalho + 60, meio + 60},
        .esquerdaFoto = 9290,
        .celulasFoto = {box(9230, fimCabecalho, a4::right, meio), box(9230, meio, a4::right, secao.base)},
        .fonteLinhas = Font{7}};
    imprimirTabelaBombas(page, idioma, layout, bombas);
}

void imprimirNotasIrrigacao(Page& page, Idioma idioma)
{
    faixaSecao(page, 13750, 14050, 13800, Texto{"OBSERVAÇÃO", "OBSERVACIÓN"}(idioma));
    page.text(
        1800, 14300,
        Texto{"(*) Para definir a potência de Motores Estacionários (diesel, gasolina, etc), verificar na "
              "Curva Característica da motobomba,",
              "(*) Para definir la potencia de Motores Estacionários (diesel, gasolina, etc), verificar en "
              "la Curva Característica de la motobomba,"}(idioma),
        f8);
    // Second half of the sentence above, broken by hand; rewording either language has to keep
    // both halves within the page width.
    page.text(2000, 14500,
              Texto{"a potência real no ponto de trabalho, acrescentando a esta, no mínimo 20%.",
                    "la potencia real en el punto de trabajo, acrescentando a esta, mínimo 20%."}(idioma),
              f8);
    faixaSecao(page, 15060, 15360, 15110, Texto{"ATENÇÃO", "ATENCIÓN"}(idioma));
    page.centre(a4::left, a4::right, 15480,
                Texto{"Estas informações são meramente teórico orientativas.",
                      "Estas informaciones son meramente teórico-orientadoras."}(idioma),
                f8, vermelho);
    page.centre(a4::left, a4::right, 15730, confirmacaoPorTecnico(idioma), f8, vermelho);
}

} // namespace zirn
