/*
 * Prints the headings and two pump rows of the proposal table into a grid that the caller has
 * already ruled. Horizontal positions are fixed here, while the heights, the photo cells and the
 * row font come from the layout. Motor powers pass through a list of nominal sizes first, so that
 * 0.5 reads "1/2".
 */
#include "reports/tabela_bombas.h"

#include "base/numbers.h"

#include <cmath>

namespace zirn {

namespace {

struct Potencia {
    double cv;
    const char* rotulo;
};

// The cv values are the rounded decimals, so 0.17 finds "1/6", while 0.1667 matches nothing and
// prints as a plain number.
constexpr Potencia potencias[]{{0.17, "1/6"}, {0.25, "1/4"}, {0.33, "1/3"}, {0.5, "1/2"},   {0.75, "3/4"},
                               {1, "1"},      {1.5, "1,5"},  {2, "2"},      {3, "3"},       {4, "4"},
                               {5, "5"},      {7.5, "7,5"},  {10, "10"},    {12.5, "12,5"}, {15, "15"},
                               {20, "20"},    {25, "25"},    {30, "30"},    {40, "40"},     {50, "50"}};

struct Coluna {
    double de, ate;
};
// The bounds repeat the rules that the report draws. bocais covers succao and recalque together,
// 3750 to 6690, for the heading above the pair.
constexpr Coluna modelo{1000, 2530}, potencia{2530, 3750}, bocais{3750, 6690}, succao{3750, 5120},
    recalque{5120, 6690}, monofasico{6690, 7960}, trifasico{7960, 9230}, imagem{9230, 11600};

constexpr double margemFoto = 60;

} // namespace

QString textoPotenciaMotor(const QString& texto)
{
    // Text that is no number, such as the "-" of an empty slot, ends here as "-".
    const std::optional<double> cv = strictNumber(texto.trimmed());
    if (!cv)
        return "-";
    // The tolerance only absorbs floating point noise; it doesn't round to the nearest motor size.
    for (const Potencia& p : potencias)
        if (std::abs(*cv - p.cv) < 1e-9)
            return p.rotulo;
    return formatTrimmed(*cv, 2);
}

void imprimirTabelaBombas(Page& page, Idioma idioma, const LayoutTabelaBombas& layout,
                          const std::array<BombaRelatorio, 2>& bombas)
{
    constexpr Font cabecalho{7};
    const auto centrar = [&page](Coluna coluna, double y, const QString& texto, Font fonte = {}) {
        page.centre(coluna.de, coluna.ate, y, texto, fonte);
    };
    centrar(modelo, layout.cabecalho, same("Modelo")(idioma), cabecalho);
    centrar(potencia, layout.cabecalho, Texto{"Potência (cv)", "Potencia (cv)"}(idioma), cabecalho);
    centrar(bocais, layout.cabecalhoSuperior,
            Texto{"Bocais da Bomba (pol)", "Boquillas de la Bomba (pulg)"}(idioma), cabecalho);
    centrar(succao, layout.cabecalhoInferior, Texto{"Sucção", "Succión"}(idioma), cabecalho);
    centrar(recalque, layout.cabecalhoInferior, Texto{"Recalque", "Descarga"}(idioma), cabecalho);
    centrar(monofasico, layout.cabecalho, same("Monofásico")(idioma), cabecalho);
    centrar(trifasico, layout.cabecalho, same("Trifásico")(idioma), cabecalho);
    centrar(imagem, layout.cabecalho, Texto{"Imagem", "Imagen"}(idioma), cabecalho);

    for (std::size_t i = 0; i < bombas.size(); ++i) {
        const BombaRelatorio& bomba = bombas[i];
        const double y = layout.linhas[i];
        const Font fonte = layout.fonteLinhas;
        centrar(modelo, y, bomba.modelo, fonte);
        // An empty slot gets its dash whatever its power text holds.
        centrar(potencia, y, bomba.vazia() ? "-" : textoPotenciaMotor(bomba.potencia), fonte);
        centrar(succao, y, bomba.bocalSuccao, fonte);
        centrar(recalque, y, bomba.bocalRecalque, fonte);
        centrar(monofasico, y, bomba.monofasico, fonte);
        centrar(trifasico, y, bomba.trifasico, fonte);
        // A pump without a photo still gets a dash, so its picture cell isn't left blank.
        if (bomba.vazia() || bomba.foto.isNull())
            centrar(imagem, y, "-", fonte);
        else
            // A little short of the cell's rules, which the picture would otherwise cover.
            page.picture({layout.esquerdaFoto, layout.topoFotos[i]}, bomba.foto,
                         layout.celulasFoto[i].adjusted(0, 0, -margemFoto, -margemFoto), y);
    }
}

} // namespace zirn
