/*
 * Decides whether a sprinkler or micro-sprinkler design can be calculated, or its emitter marked,
 * and otherwise returns the refusal to show. The required inputs are rows of four constant tables,
 * one for each pairing of system and purpose, and a single loop walks the chosen table and stops
 * at the first row whose test fails. Marking an emitter then goes on to the reach check and the
 * agronomy, while counting a project goes straight to the counts. The input check must come first,
 * because the reach check reads the emitter without testing for it. No state is kept between
 * calls.
 */
#include "irrigation/sprinkler/verificacao.h"

namespace zirn::irrigation {

namespace {

namespace mensagens {
// Messages come in variants of the same demand. Those starting with a or m say that the input is
// needed to mark a sprinkler or a micro-sprinkler, and those starting with e ask for it plainly.
// The tables below choose the variant, so the wording depends on the purpose of the check and not
// on the test that failed.
constexpr Texto aCultura{" Para MARCAR o Aspersor é preciso informar o Tipo de Cultura.",
                         " Para MARCAR el Aspersor es preciso informar el Tipo de Plantación."};
constexpr Texto mCultura{" Para MARCAR o Micro-Aspersor é preciso informar o Tipo de Cultura.",
                         " Para MARCAR el Microaspersor es preciso informar el Tipo de Plantación."};
constexpr Texto eCultura{" É preciso informar o Tipo de Cultura.",
                         " Es preciso informar el Tipo de Plantación."};
constexpr Texto aSolo{" Para MARCAR o Aspersor é preciso informar o Tipo de Solo.",
                      " Para MARCAR el Aspersor es preciso informar el Tipo de Suelo."};
constexpr Texto mSolo{" Para MARCAR o Micro-Aspersor é preciso informar o Tipo de Solo.",
                      " Para MARCAR el Microaspersor es preciso informar el Tipo de Suelo."};
constexpr Texto eSolo{" É preciso informar o Tipo de Solo.", " Es preciso informar el Tipo de Suelo."};
constexpr Texto aComprimento{
    " Para MARCAR o Aspersor é preciso informar o Comprimento da área a ser irrigada.",
    " Para MARCAR el Aspersor es preciso informar el Largo de la Área."};
constexpr Texto mComprimento{
    " Para MARCAR o Micro-Aspersor é preciso informar o Comprimento do Terreno.",
    " Para MARCAR el Microaspersor es preciso informar el Largo del área a ser irrigada."};
constexpr Texto eComprimento{" É preciso informar o Comprimento do Terreno.",
                             " Es preciso informar el Largo de la Área."};
constexpr Texto aLargura{" Para MARCAR o Aspersor é preciso informar a Largura da área a ser irrigada.",
                         " Para MARCAR el Aspersor es preciso informar la Anchura de la Área."};
constexpr Texto mLargura{
    " Para MARCAR o Micro-Aspersor é preciso informar a Largura do Terreno.",
    " Para MARCAR el Microaspersor es preciso informar la Anchura del área a ser irrigada."};
constexpr Texto eLargura{" É preciso informar a Largura do Terreno.",
                         " Es preciso informar la Anchura de la Área."};
constexpr Texto aArea{
    " Para MARCAR o Aspersor é preciso informar a Distância da Bomba até a área a ser irrigada.",
    " Para MARCAR el Aspersor es preciso informar la Distancia de la Bomba hasta la área a ser irrigada."};
constexpr Texto mArea{
    " Para MARCAR o Micro-Aspersor é preciso informar a Distância da Bomba até a área a ser irrigada.",
    " Para MARCAR el Microaspersor es preciso informar la Distancia de la Bomba hasta el área a ser "
    "irrigada."};
constexpr Texto eArea{" É preciso informar a Distância da Bomba até a área a ser irrigada.",
                      " Es preciso informar la Distancia de la Bomba hasta el área a ser irrigada."};
constexpr Texto aCaptacao{
    " Para MARCAR o Aspersor é preciso informar a Distância da Bomba até a captação.",
    " Para MARCAR el Aspersor es preciso informar la Distancia de la Bomba hasta la captación."};
constexpr Texto mCaptacao{
    " Para MARCAR o Micro-Aspersor é preciso informar a Distância da Bomba até a captação.",
    " Para MARCAR el Microaspersor es preciso informar la Distancia de la Bomba hasta la captación."};
constexpr Texto eCaptacao{" É preciso informar a Distância da Bomba até a captação.",
                          " Es preciso informar la Distancia de la Bomba hasta la captación."};
constexpr Texto aAltura{
    " Para MARCAR o Aspersor é preciso informar a altura do Aspersor em relação ao solo.",
    " Para MARCAR el Aspersor es preciso informar la altura del Aspersor en relación al suelo."};
constexpr Texto mAltura{
    " Para MARCAR o Micro-Aspersor é preciso informar a altura do Aspersor em relação ao solo.",
    " Para MARCAR el Microaspersor es preciso informar la altura del Aspersor en relación al suelo."};
constexpr Texto eAltura{" É preciso informar a altura do Aspersor em relação ao solo.",
                        " Es preciso informar la altura del Aspersor en relación al suelo."};
constexpr Texto aHoras{
    " Para MARCAR o Aspersor é preciso informar a quantidade de horas trabalhadas por dia.",
    " Para MARCAR el Aspersor es preciso informar la cantidad de horas trabajadas por dia."};
constexpr Texto mHoras{
    " Para MARCAR o Micro-Aspersor é preciso informar a quantidade de horas trabalhadas por dia.",
    " Para MARCAR el Microaspersor es preciso informar la cantidad de horas trabajadas por día."};
constexpr Texto eHoras{" É preciso informar a quantidade de horas trabalhadas por dia.",
                       " Es preciso informar la cantidad de horas trabajadas por día."};
// This message and the two after it have no plain variant: both micro-sprinkler tables use them,
// so a calculation words these three demands as marking does.
constexpr Texto mDistanciaMicro{
    " Para MARCAR o Micro-Aspersor é preciso informar a Distância entre Micro-Aspersores.",
    " Para MARCAR el Microaspersor es preciso informar la Distancia entre Microaspersores."};
constexpr Texto mAlturaMicro{
    " Para MARCAR o Micro-Aspersor é preciso informar a Altura do Micro-Aspersor.",
    " Para MARCAR el Microaspersor es preciso informar la Altura del Microaspersor."};
constexpr Texto mDistanciaLinhas{
    " Para MARCAR o Micro-Aspersor é preciso informar a Distância entre as Linhas dos Tubos.",
    " Para MARCAR el Microaspersor es preciso informar la Distancia entre Líneas."};
// Shown when all that is missing is the choice of a row in the grid, so its table rows name a tab
// but no input field.
constexpr Texto sAspersor{" É preciso selecionar, com um clique na tabela, o Aspersor a ser utilizado.",
                          " Es preciso seleccionar, con un clique en la tabla, el Aspersor a ser utilizado."};
constexpr Texto sMicro{
    " É preciso selecionar, com um clique na tabela, o Micro-Aspersor a ser utilizado.",
    " Es preciso seleccionar, con un clique en la tabla, el Microaspersor a ser utilizado."};
// The reach refusals come from the fit check in reavaliarEmissor and not from the tables, since
// they judge an emitter that is present.
constexpr Texto rAspersor{
    "O Alcance do Aspersor não é compatível com a largura do terreno. Selecione outro Aspersor.",
    "El Alcance del Aspersor no es compatible con la anchura de la área. Seleccione otro Aspersor."};
constexpr Texto rMicro{"O Diâmetro Molhado do Micro-aspersor não é compatível com a largura do terreno. "
                       "Selecione outro Micro-aspersor.",
                       "El Diámetro Mojado del Microaspersor no es compatible con la anchura de la área. "
                       "Seleccione otro Microaspersor."};
} // namespace mensagens

using Teste = bool (*)(const EntradasAspersao&);

/// One input that a design needs: how to tell it is there, and what to say when it is not.
struct Exigencia {
    // A plain function pointer without captures: a test may look at nothing but the design, which
    // lets the tables be constants shared by all calls.
    Teste presente;
    // Held by reference, so it must name a text that outlives the tables, as the namespace
    // constants do.
    const Texto& texto;
    Aba aba;
    // The input to point the user to, or empty when the demand is met by a choice in the grid.
    std::string_view campo;
};

bool temCultura(const EntradasAspersao& e)
{
    return e.cultura.informada();
}
bool temSolo(const EntradasAspersao& e)
{
    return e.solo.informado();
}
// For the measures, zero counts as not given, as does a negative number. A NaN also fails the
// comparison and is reported as missing.
bool temComprimento(const EntradasAspersao& e)
{
    return e.area.comprimento > 0;
}
bool temLargura(const EntradasAspersao& e)
{
    return e.area.largura > 0;
}
bool temDistanciaArea(const EntradasAspersao& e)
{
    return e.area.comprimentoAdutora > 0;
}
bool temDistanciaCaptacao(const EntradasAspersao& e)
{
    return e.area.comprimentoSuccao > 0;
}
bool temDistanciaMicro(const EntradasAspersao& e)
{
    return e.distanciaMicroaspersores > 0;
}
bool temDistanciaLinhas(const EntradasAspersao& e)
{
    return e.distanciaEntreLinhas > 0;
}
bool temAlturaEmissor(const EntradasAspersao& e)
{
    return e.alturaAspersor > 0;
}
// Tests only that hours were given. Whether they fit in a day is the next test, and the tables
// keep the two in this order so that an empty entry is asked for and not called excessive.
bool temHorasDia(const EntradasAspersao& e)
{
    return horasInformadas(e.horasPorDia);
}
bool horasNoDia(const EntradasAspersao& e)
{
    return horasCabemNoDia(e.horasPorDia);
}
// Looks only at the emitter of the design's own system: a sprinkler still held by a design that is
// now micro does not satisfy the demand.
bool temEmissor(const EntradasAspersao& e)
{
    return e.micro() ? e.microaspersor.has_value() : e.aspersor.has_value();
}

using namespace mensagens;
using enum Aba;

// Row order is the order in which the user is asked. A design lacking both crop and width is
// refused for the crop; once that is given, the next check refuses it for the width. The emitter
// is asked for before its height and hours.
const Exigencia calculoConvencional[]{
    {temCultura, eCultura, CulturaSolo, "Cultura"},
    {temSolo, eSolo, CulturaSolo, "Solo"},
    {temLargura, eLargura, Area, "V_Largura"},
    {temComprimento, eComprimento, Area, "V_Comprimento"},
    {temDistanciaArea, eArea, Area, "V_Distancia_Bomba_Area"},
    {temDistanciaCaptacao, eCaptacao, Area, "V_Distancia_Bomba_Captacao"},
    {temEmissor, sAspersor, Emissores, {}},
    {temAlturaEmissor, eAltura, Emissores, "Altura_Asper"},
    {temHorasDia, eHoras, Emissores, "Aspersor_HorasDias"},
    {horasNoDia, horasAlemDoDia, Emissores, "Aspersor_HorasDias"},
};

// The micro-sprinkler order differs: spacing, height and line distance come right after crop and
// soil, before the plot's measures, and the length is asked for before the width.
const Exigencia calculoMicro[]{
    {temCultura, eCultura, CulturaSolo, "Cultura"},
    {temSolo, eSolo, CulturaSolo, "Solo"},
    {temDistanciaMicro, mDistanciaMicro, Emissores, "Diam_Copa"},
    {temAlturaEmissor, mAlturaMicro, Emissores, "Altura_Asper"},
    {temDistanciaLinhas, mDistanciaLinhas, Emissores, "DistanciaEntreLinhas"},
    {temComprimento, eComprimento, Area, "V_Comprimento"},
    {temLargura, eLargura, Area, "V_Largura"},
    {temDistanciaArea, eArea, Area, "V_Distancia_Bomba_Area"},
    {temDistanciaCaptacao, eCaptacao, Area, "V_Distancia_Bomba_Captacao"},
    {temEmissor, sMicro, Emissores, {}},
    {temAlturaEmissor, eAltura, Emissores, "Altura_Asper"},
    {temHorasDia, eHoras, Emissores, "Aspersor_HorasDias"},
    {horasNoDia, horasAlemDoDia, Emissores, "Aspersor_HorasDias"},
};

// Here the emitter is the last row, so the user hears first about inputs that marking needs. It
// must stay in the table all the same, because the reach check that follows relies on its
// presence.
const Exigencia reavaliacaoConvencional[]{
    {temCultura, aCultura, CulturaSolo, "Cultura"},
    {temSolo, aSolo, CulturaSolo, "Solo"},
    {temLargura, aLargura, Area, "V_Largura"},
    {temComprimento, aComprimento, Area, "V_Comprimento"},
    {temDistanciaArea, aArea, Area, "V_Distancia_Bomba_Area"},
    {temDistanciaCaptacao, aCaptacao, Area, "V_Distancia_Bomba_Captacao"},
    {temAlturaEmissor, aAltura, Emissores, "Altura_Asper"},
    {temHorasDia, aHoras, Emissores, "Aspersor_HorasDias"},
    {horasNoDia, horasAlemDoDia, Emissores, "Aspersor_HorasDias"},
    {temEmissor, sAspersor, Emissores, {}},
};

// Must keep as many rows as calculoMicro, because verificarEntradas picks between the two arrays
// in one conditional expression.
const Exigencia reavaliacaoMicro[]{
    {temCultura, mCultura, CulturaSolo, "Cultura"},
    {temSolo, mSolo, CulturaSolo, "Solo"},
    {temDistanciaMicro, mDistanciaMicro, Emissores, "Diam_Copa"},
    {temAlturaEmissor, mAlturaMicro, Emissores, "Altura_Asper"},
    {temDistanciaLinhas, mDistanciaLinhas, Emissores, "DistanciaEntreLinhas"},
    {temLargura, mLargura, Area, "V_Largura"},
    {temComprimento, mComprimento, Area, "V_Comprimento"},
    {temDistanciaArea, mArea, Area, "V_Distancia_Bomba_Area"},
    {temDistanciaCaptacao, mCaptacao, Area, "V_Distancia_Bomba_Captacao"},
    {temAlturaEmissor, mAltura, Emissores, "Altura_Asper"},
    {temHorasDia, mHoras, Emissores, "Aspersor_HorasDias"},
    {horasNoDia, horasAlemDoDia, Emissores, "Aspersor_HorasDias"},
    {temEmissor, sMicro, Emissores, {}},
};

} // namespace

// The tables do the work: this picks one by system and purpose and turns its first failing row
// into a refusal. An empty result means that the whole table passed, including the presence of the
// emitter, which callers rely on before they read it.
std::optional<Recusa> verificarEntradas(const EntradasAspersao& entradas, Verificacao verificacao)
{
    const bool calculo = verificacao == Verificacao::Calculo;
    // The inner conditionals choose between arrays, so both must have the same length to share a
    // type: 13 rows each for micro, 10 each for sprinklers. With unequal lengths they would decay
    // to pointers, from which no span can be built. The outer one mixes lengths and therefore
    // needs the explicit spans.
    const std::span<const Exigencia> exigencias =
        entradas.micro()
            ? std::span<const Exigencia>(calculo ? calculoMicro : reavaliacaoMicro)
            : std::span<const Exigencia>(calculo ? calculoConvencional : reavaliacaoConvencional);
    // Returning at the first failure gives the user one demand at a time, with the tab and field
    // that belong to it.
    for (const Exigencia& exigencia : exigencias)
        if (!exigencia.presente(entradas))
            return Recusa{.texto = exigencia.texto,
                          .titulo = tituloEntrada,
                          .aba = exigencia.aba,
                          .campo = exigencia.campo};
    return std::nullopt;
}

// The emitter of the design's system must be present, or value() throws; reavaliarEmissor ensures
// it by checking the inputs first. Equality counts as a fit.
bool alcanceCompativel(const EntradasAspersao& entradas)
{
    const double largura = entradas.area.largura;
    // With a width of 100, laterals on both sides have 50 each, so a reach of 50 fits and one of
    // 51 does not. With laterals to one side the full 100 is available.
    const double lateral = lateraisNosDoisLados(entradas.caracteristica) ? largura / 2 : largura;
    // A stored 24.1 read back from single precision is about 24.10000038 as a double, more than
    // half of a 48.2 width. Rounding both sides to float before comparing makes them equal, so the
    // exact fit is accepted.
    const double alcance =
        entradas.micro() ? entradas.microaspersor.value().diametroMolhado : entradas.aspersor.value().alcance;
    // The catalogue keeps these in single precision.
    return static_cast<float>(lateral) >= static_cast<float>(alcance);
}

// The steps depend on one another: the inputs prove that there is an emitter, the reach check
// reads it, and only a fitting emitter goes on to the agronomy.
Result<Agronomia, Recusa> reavaliarEmissor(const EntradasAspersao& entradas, const TabelasAgronomia& tabelas)
{
    if (auto falta = verificarEntradas(entradas, Verificacao::Reavaliacao))
        return *falta;
    // The refusal names the emitter tab and no field, since the remedy is another row of the grid.
    if (!alcanceCompativel(entradas))
        return Recusa{
            .texto = entradas.micro() ? rMicro : rAspersor, .titulo = tituloEntrada, .aba = Emissores};
    // A micro-sprinkler's mark redoes only its lines and flow; the depths wait for the calculation.
    if (entradas.micro())
        return contarEmissores(entradas);
    // A refusal from the agronomy itself is not replaced: the test below needs a result to look
    // at, so the failed one falls through to the final return.
    auto agronomia = calcularAgronomia(entradas, tabelas);
    // The interval is compared only when the design carries agronomy data, and the short circuit
    // keeps the dereference from running on a refusal. This refusal carries a warning in place of
    // a text and title.
    if (agronomia && entradas.comAgronomia() && excedeTurnoRega(*agronomia))
        return Recusa{.aviso = avisos::rega, .aba = Emissores};
    return agronomia;
}

// Uses the calculation's table and wording, and does not repeat the reach check or the agronomy:
// an emitter already in the design is counted as it stands.
Result<Agronomia, Recusa> contarProjeto(const EntradasAspersao& entradas)
{
    if (auto falta = verificarEntradas(entradas, Verificacao::Calculo))
        return *falta;
    return contarEmissores(entradas);
}

} // namespace zirn::irrigation
