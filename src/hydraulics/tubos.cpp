/*
 * Answers questions about pipes from constant tables: texts, sizes and bores of the nominal
 * gauges, and the sizes and flow ranges of blue PVC. The gauge searches take the first fitting row
 * of `tabelaBitolas`, so they give the smallest gauge only while that table runs smallest first.
 * Blue PVC is narrowed to its class, then searched by size or flow. `Tubo` picks between the two
 * by its material, and a DN leads back to a gauge for its outside diameter.
 */
#include "hydraulics/tubos.h"

#include "base/units.h"

#include <algorithm>

namespace zirn {

namespace {

using enum ClassePressao;

// The rows of a class must stay together, with the classes in enum order, because `tubosAzuis`
// finds them by binary search. Within a class the DNs rise, so the first match in `dnPorVazao` is
// the smallest.
constexpr TuboAzul tabelaPVCAzul[]{
    {PN40, DN::DN35, 0, 9360, 0.2502071, 0.1766689, 0.0536238},
    {PN40, DN::DN50, 864, 17280, 0.0516077, 0.0671395, 0.0420301},
    {PN40, DN::DN75, 6120, 39600, 0.0060822, 0.0192464, 0.0417182},
    {PN40, DN::DN100, 12960, 68400, 0.0012741, 0.007305, 0.0307388},
    {PN40, DN::DN125, 3600, 108000, 0.0004359, 0.0033264, 0.0129191},
    {PN80, DN::DN50, 0, 15840, 0.0603147, 0.0728416, 0.0400079},
    {PN80, DN::DN75, 5040, 35280, 0.0070505, 0.0207937, 0.0404892},
    {PN80, DN::DN100, 3600, 66600, 0.0015243, 0.007502, 0.0203252},
    {PN125, DN::DN100, 18000, 86400, 0.0007357, 0.0052321, 0.0281196},
};

constexpr Bitola maiorBitola = Bitola::Mm140;

template <class Predicate>
std::optional<Bitola> firstBitola(Predicate fits)
{
    const auto* linha = std::ranges::find_if(tabelaBitolas, fits);
    return linha == std::end(tabelaBitolas) ? std::nullopt : std::optional(linha->value);
}

} // namespace

QString textoPolegadas(Bitola bitola)
{
    return toQString(entryOf(tabelaBitolas, bitola).name.pt);
}

QString textoMilimetros(Bitola bitola)
{
    return QString::number(entryOf(tabelaBitolas, bitola).milimetros);
}

std::optional<Bitola> bitolaPorPolegadas(const QString& text)
{
    return valueNamed(tabelaBitolas, text);
}

std::optional<Bitola> bitolaPorMilimetros(const QString& text)
{
    return firstBitola(
        [&](const LinhaBitola& linha) { return sameText(textoMilimetros(linha.value), text); });
}

double diametroInterno(Bitola bitola, TipoMaterial material)
{
    const LinhaBitola& linha = entryOf(tabelaBitolas, bitola);
    // The table holds millimetres and the result is in metres: Mm25 in PVC gives 20.7 / 1000 =
    // 0.0207.
    return (material == TipoMaterial::Metal ? linha.internoMetal : linha.internoPvc) / 1000;
}

Bitola bitolaPorVazao(double vazao)
{
    // The bound is inclusive: 2.5 m³/h still gives Mm32, and 2.6 gives Mm40.
    return firstBitola([=](const LinhaBitola& linha) { return vazao <= linha.vazaoMaxima; })
        .value_or(maiorBitola);
}

Bitola bitolaAcima(Bitola bitola)
{
    // Mm140 has no larger row, so the search fails and the fallback gives it back.
    return firstBitola([=](const LinhaBitola& linha) { return linha.value > bitola; }).value_or(maiorBitola);
}

Bitola bitolaNominalMilimetros(double diametro)
{
    return firstBitola([=](const LinhaBitola& linha) { return diametro <= linha.milimetros; })
        .value_or(maiorBitola);
}

std::span<const TuboAzul> tubosAzuis(ClassePressao classe)
{
    const auto range = std::ranges::equal_range(tabelaPVCAzul, classe, {}, &TuboAzul::classe);
    return {range.begin(), range.end()};
}

const TuboAzul* findTuboAzul(ClassePressao classe, DN dn)
{
    for (const TuboAzul& tubo : tubosAzuis(classe))
        if (tubo.dn == dn)
            return &tubo;
    return nullptr;
}

std::optional<DN> dnPorVazao(ClassePressao classe, double vazao)
{
    const double litrosHora = vazao * units::litrosHoraPorM3h;
    // The ranges overlap and the first row wins: in PN80, 10 m³/h fits both DN50 and DN75 and
    // gives DN50. In PN125 a flow below 18 m³/h gives none.
    for (const TuboAzul& tubo : tubosAzuis(classe))
        if (litrosHora >= tubo.vazaoMin && litrosHora <= tubo.vazaoMax)
            return tubo.dn;
    return std::nullopt;
}

int milimetrosPorDN(DN dn)
{
    return entryOf(tabelaBitolas, entryOf(diametrosNominais, dn).bitola).milimetros;
}

QString textoClasseDN(ClassePressao classe, DN dn)
{
    return toQString(entryOf(classesPressao, classe).name.pt) + '/' +
           toQString(entryOf(diametrosNominais, dn).name.pt);
}

double Tubo::diametro() const
{
    // Dividing by 1000.0 keeps the fraction: DN50 maps to Mm60, so 0.06 m, where integer division
    // would give 0.
    return azul() ? milimetrosPorDN(dn) / 1000.0 : diametroInterno(bitola, tipoMaterial(material));
}

QString Tubo::textoDiametro() const
{
    return azul() ? textoClasseDN(classe, dn) : textoMilimetros(bitola);
}

bool Tubo::operator==(const Tubo& other) const
{
    return material == other.material &&
           (azul() ? classe == other.classe && dn == other.dn : bitola == other.bitola);
}

} // namespace zirn
