/*
 * Checks input fields against the limits of the pumps and the installation, and puts allowed
 * figures in their place. The table `regras` ties a field's name to its rule and to the figure it
 * looks at; corrigirCampo looks the name up, runs the rule on the inputs and labels the correction
 * with the field. A rule reads its figure from the inputs, so a new one must be stored there
 * first, and it may change other fields too, at times without a message. faixaSolidos and
 * avisoVazaoMaxima stand apart: they choose constants and change nothing.
 */
#include "selection/correcoes.h"

#include "base/numbers.h"
#include "base/rounding.h"
#include "selection/comprimentos.h"
#include "selection/textos.h"

#include <algorithm>
#include <cmath>

namespace zirn::selecao {

namespace {

// Names its limit in metres and in feet, so one text serves whichever unit is shown. The 3 metres
// are written out here and again in `succaoMaximaChorume`; the two have to change together.
constexpr Texto succaoChorume{
    "O valor informado para a ALTURA MANOMÉTRICA DE SUCÇÃO extrapolou o máximo permitido, que é de 3 metros "
    "(9,843 pés), para as bombas que atendem esta aplicação.",
    "El valor informado para la ALTURA DINÁMICA DE SUCCIÓN extrapoló el máximo permitido, que es de 3 metros "
    "(9,843 pés), para las bombas que atenden esta aplicación."};
constexpr Texto totalAbaixoSuccao{
    " A ALTURA MANOMÉTRICA TOTAL é MENOR que a Altura Manométrica de Sucção. Verifique.",
    " LA ALTURA DINÁMICA TOTAL es MENOR que la Altura Dinámica de Succión. Verifique."};
// Used for metres and also for PSI, since `emPes` picks the next text for feet alone. The 8 metres
// repeat `succaoMaxima`.
constexpr Texto alturaAcima8{
    "A ALTURA DE SUCÇÃO informada impossibilita a escolha de Bombas Centrífugas Normais, pois as mesmas são "
    "aplicadas em instalações onde esta altura não seja maior ou igual 8 metros. Quando ultrapassar 8 "
    "metros, consulte nos menus Catálogo e Curvas as informações técnicas da linha de Bombas Injetoras.",
    "LA ALTURA DE SUCCIÓN informada no posibilita la elección de Bombas Centrífugas Normales, pues las "
    "mismas son utilizadas en instalaciones donde esta altura no sea mayor o igual 8 metros. Cuando "
    "sobrepasar 8 metros consulte en los menus Catálogo y Curvas las informaciones técnicas de la línea de "
    "Bombas Inyectoras."};
constexpr Texto alturaAcima8Pes{
    "A ALTURA DE SUCÇÃO informada impossibilita a escolha de Bombas Centrífugas Normais, pois as mesmas são "
    "aplicadas em instalações onde esta altura não seja maior ou igual 26,25 pés. Quando ultrapassar 26,25 "
    "pés, consulte nos menus Catálogo e Curvas as informações técnicas da linha de Bombas Injetoras.",
    "LA ALTURA DE SUCCIÓN informada no posibilita la elección de Bombas Centrífugas Normales, pues las "
    "mismas son utilizadas en instalaciones donde esta altura no sea mayor o igual 26,25 pies. Cuando "
    "sobrepasar 26,25 pies consulte en los menus Catálogo y Curvas las informaciones técnicas de la línea de "
    "Bombas Inyectoras."};
// Ends in a space because alturaSuccao adds the limit after it with the leading space of
// `emUnidade` cut off.
constexpr Texto alturaChorume{
    "Para o Tipo de Líquido - CHORUME - a Altura de Sucção não pode ser MAIOR que ",
    "Para el Tipo de Líquido - ABONO/AGUA CON ESTIÉRCOL - la Altura de Succión no puede ser MAYOR que "};
constexpr Texto tituloTotal{"Aviso Altura Manométrica Total", "Aviso Altura Dinámica Total"};
constexpr Texto tituloAlturaSuccao{"Informações de Altura de Sucção", "Informaciones de Altura de Succión"};
constexpr Texto tituloAltura = same("Aviso de Altura");

// The 40 °C repeat `temperaturaMaximaSubmersivel`, which the rule compares with.
constexpr Texto temperaturaMaxima{"Temperatura máxima de trabalho admissível: 40 °C.",
                                  "Temperatura máxima de trabajo admisible: 40 °C."};
constexpr Texto tituloTemperatura = same("Aviso Temperatura");
constexpr Texto diametroPoco{"O diâmetro interno do poço não pode ser inferior a 101,6 mm.",
                             "El diámetro interno del pozo no puede ser MENOR que 101,6 mm."};
constexpr Texto tituloDiametroPoco{"Aviso: Diâmetro Interno do Poço", "Aviso: Diámetro Interno del Pozo"};
// Ends without a space or a figure: `emUnidade` supplies both, as in " 3,0 metros.". The same
// holds for `profundidadeBomba` below.
constexpr Texto profundidadePoco{
    "A profundidade do poço não pode ser menor que profundidade da bomba mais",
    "La profundidad del pozo no puede ser menor que la profundidad de la bomba más"};
constexpr Texto tituloProfundidadePoco{"Aviso: Profundidade do Poço", "Aviso: Profundidad del Pozo"};
constexpr Texto profundidadeBomba{
    "A profundidade da bomba não pode ser maior que profundidade do poço menos",
    "La profundidad de la bomba no puede ser mayor que la profundidad del pozo menos"};
constexpr Texto tituloProfundidadeBomba{"Aviso: Profundidade da bomba", "Aviso: Profundidad de la bomba"};

// First of the texts for liquids with solids. Each limit has a question, which offers to go on
// with the limit as the flow, and a refusal, which says that no model serves the flow typed. The
// limits are written out in both units, so a change of a range's figures means changing its texts
// as well.
constexpr Texto chorume5PerguntaMinimo{
    "A família de bombas Varnholt desenvolvida para bombeamento de chorume com sólidos até 5 mm de diâmetro "
    "admite uma vazão mínima de 10,5 m3/h (46,2 gal/min). Você deseja que o programa calcule uma bomba "
    "considerando esta vazão?",
    "La familia de bombas Varnholt desarrollada para bombeo de Abono con sólidos hasta 5 mm de diámetro "
    "admite un caudal mínimo de 10,5 m3/h (46,2 gal/min). ¿Usted desea que el programa calcule una bomba "
    "considerando este caudal?"};
constexpr Texto chorume5RecusaMinimo{
    "A família de bombas Varnholt para bombeamento de chorume com sólidos até 5 mm de diâmetro apresenta "
    "valores superiores a 10,5 m3/h (46,2 gal/min). Portanto, não há um modelo para atender a vazão indicada "
    "pelo usuário.",
    "La familia de bombas Varnholt para bombeo de abono con sólidos hasta 5 mm de diámetro presenta valores "
    "superiores a 10,5 m3/h (46,2 gal/min). Por lo tanto, no existe un modelo para atender el caudal "
    "indicado por el usuario."};
constexpr Texto chorume5PerguntaMaximo{
    "A família de bombas Varnholt desenvolvida para bombeamento de chorume com sólidos até 5 mm de diâmetro "
    "admite uma vazão máxima de 100 m3/h (440,3 gal/min). Você deseja que o programa calcule uma bomba "
    "considerando esta vazão?",
    "La familia de bombas Varnholt desarrollada para bombeo de Abono con sólidos hasta 5 mm de diámetro "
    "admite un caudal máximo de 100 m3/h (440,3 gal/min). ¿Usted desea que el programa calcule una bomba "
    "considerando este caudal?"};
constexpr Texto chorume5RecusaMaximo{
    "A família de bombas Varnholt para bombeamento de chorume com sólidos até 5 mm de diâmetro apresenta "
    "valores inferiores a 100 m3/h (440,3 gal/min). Portanto, não há um modelo para atender a vazão indicada "
    "pelo usuário.",
    "La familia de bombas Varnholt para bombeo de abono con sólidos hasta 5 mm de diámetro presenta valores "
    "inferiores a 100 m3/h (440,3 gal/min). Por lo tanto, no existe un modelo para atender el caudal "
    "indicado por el usuario."};
constexpr Texto chorume10PerguntaMinimo{
    "A família de bombas Varnholt desenvolvida para bombeamento de chorume com sólidos até 10 mm de diâmetro "
    "admite uma vazão mínima de 19 m3/h (83,6 gal/min). Você deseja que o programa calcule uma bomba "
    "considerando esta vazão?",
    "La familia de bombas Varnholt desarrollada para bombeo de Abono con sólidos hasta 10 mm de diámetro "
    "admite un caudal mínimo de 19 m3/h (83,6 gal/min). ¿Usted desea que el programa calcule una bomba "
    "considerando este caudal?"};
constexpr Texto chorume10RecusaMinimo{
    "A família de bombas Varnholt para bombeamento de chorume com sólidos até 10 mm de diâmetro apresenta "
    "valores superiores a 19 m3/h (83,6 gal/min). Portanto, não há um modelo para atender a vazão indicada "
    "pelo usuário.",
    "La familia de bombas Varnholt para bombeo de abono con sólidos hasta 10 mm de diámetro presenta valores "
    "superiores a 19 m3/h (83,6 gal/min). Por lo tanto, no existe un modelo para atender el caudal indicado "
    "por el usuario."};
constexpr Texto chorume10PerguntaMaximo{
    "A família de bombas Varnholt desenvolvida para bombeamento de chorume com sólidos até 10 mm de diâmetro "
    "admite uma vazão máxima de 100 m3/h (440,3 gal/min). Você deseja que o programa calcule uma bomba "
    "considerando esta vazão?",
    "La familia de bombas Varnholt desarrollada para bombeo de Abono con sólidos hasta 10 mm de diámetro "
    "admite un caudal máximo de 100 m3/h (440,3 gal/min). ¿Usted desea que el programa calcule una bomba "
    "considerando este caudal?"};
constexpr Texto chorume10RecusaMaximo{
    "A família de bombas Varnholt para bombeamento de chorume com sólidos até 10 mm de diâmetro apresenta "
    "valores inferiores a 100 m3/h (440,3 gal/min). Portanto, não há um modelo para atender a vazão indicada "
    "pelo usuário.",
    "La familia de bombas Varnholt para bombeo de abono con sólidos hasta 10 mm de diámetro presenta valores "
    "inferiores a 100 m3/h (440,3 gal/min). Por lo tanto, no existe un modelo para atender el caudal "
    "indicado por el usuario."};
// The particle questions offer to alter the flow, where the leachate ones offer to calculate a
// pump with it; that is why the two liquids keep separate texts although their limits are equal.
constexpr Texto particulas5PerguntaMinimo{
    "A família de bombas Varnholt desenvolvida para bombeamento de Água com partículas sólidas com sólidos "
    "até 5 mm de diâmetro admite uma vazão mínima de 10,5 m3/h (46,2 gal/min). Você deseja que o programa "
    "altere esta vazão?",
    "La familia de bombas Varnholt desarrollada para bombeo de Agua con partículas sólidas hasta 5 mm de "
    "diámetro admite un caudal mínimo de 10,5 m3/h (46,2 gal/min). ¿Usted desea que el programa altere este "
    "caudal?"};
constexpr Texto particulas5RecusaMinimo{
    "A família de bombas Varnholt para bombeamento de Água com partículas sólidas com sólidos até 5 mm de "
    "diâmetro apresenta valores superiores a 10,5 m3/h (46,2 gal/min). Portanto, não há um modelo para "
    "atender a vazão indicada pelo usuário.",
    "La familia de bombas Varnholt para bombeo de Agua con partículas sólidas hasta 5 mm de diámetro "
    "presenta valores superiores a 10,5 m3/h (46,2 gal/min). Por lo tanto, no existe un modelo para atender "
    "el caudal indicado por el usuario."};
constexpr Texto particulas5PerguntaMaximo{
    "A família de bombas Varnholt desenvolvida para bombeamento de Água com partículas sólidas com sólidos "
    "até 5 mm de diâmetro admite uma vazão máxima de 100 m3/h (440,3 gal/min). Você deseja que o programa "
    "altere esta vazão?",
    "La familia de bombas Varnholt desarrollada para bombeo de Agua con partículas sólidas hasta 5 mm de "
    "diámetro admite un caudal máximo de 100 m3/h (440,3 gal/min). ¿Usted desea que el programa altere este "
    "caudal?"};
constexpr Texto particulas5RecusaMaximo{
    "A família de bombas Varnholt para bombeamento de Água com partículas sólidas com sólidos até 5 mm de "
    "diâmetro apresenta valores inferiores a 100 m3/h (440,3 gal/min). Portanto, não há um modelo para "
    "atender a vazão indicada pelo usuário.",
    "La familia de bombas Varnholt para bombeo de Agua con partículas sólidas hasta 5 mm de diámetro "
    "presenta valores inferiores a 100 m3/h (440,3 gal/min). Por lo tanto, no existe un modelo para atender "
    "el caudal indicado por el usuario."};
constexpr Texto particulas10PerguntaMinimo{
    "A família de bombas Varnholt desenvolvida para bombeamento de Água com partículas sólidas com sólidos "
    "até 10 mm de diâmetro admite uma vazão mínima de 19 m3/h (83,6 gal/min). Você deseja que o programa "
    "altere esta vazão?",
    "La familia de bombas Varnholt desarrollada para bombeo de Agua con partículas sólidas hasta 10 mm de "
    "diámetro admite un caudal mínimo de 19 m3/h (83,6 gal/min). ¿Usted desea que el programa altere este "
    "caudal?"};
constexpr Texto particulas10RecusaMinimo{
    "A família de bombas Varnholt para bombeamento de Água com partículas sólidas com sólidos até 10 mm de "
    "diâmetro apresenta valores superiores a 19 m3/h (83,6 gal/min). Portanto, não há um modelo para atender "
    "a vazão indicada pelo usuário.",
    "La familia de bombas Varnholt para bombeo de Agua con partículas sólidas hasta 10 mm de diámetro "
    "presenta valores superiores a 19 m3/h (83,6 gal/min). Por lo tanto, no existe un modelo para atender el "
    "caudal indicado por el usuario."};
constexpr Texto particulas10PerguntaMaximo{
    "A família de bombas Varnholt desenvolvida para bombeamento de Água com partículas sólidas com sólidos "
    "até 10 mm de diâmetro admite uma vazão máxima de 100 m3/h (440,3 gal/min). Você deseja que o programa "
    "altere esta vazão?",
    "La familia de bombas Varnholt desarrollada para bombeo de Agua con partículas sólidas hasta 10 mm de "
    "diámetro admite un caudal máximo de 100 m3/h (440,3 gal/min). ¿Usted desea que el programa altere este "
    "caudal?"};
constexpr Texto particulas10RecusaMaximo{
    "A família de bombas Varnholt para bombeamento de Água com partículas sólidas com sólidos até 10 mm de "
    "diâmetro apresenta valores inferiores a 100 m3/h (440,3 gal/min). Portanto, não há um modelo para "
    "atender a vazão indicada pelo usuário.",
    "La familia de bombas Varnholt para bombeo de Agua con partículas sólidas hasta 10 mm de diámetro "
    "presenta valores inferiores a 100 m3/h (440,3 gal/min). Por lo tanto, no existe un modelo para atender "
    "el caudal indicado por el usuario."};

constexpr Texto tituloChorume{"Aviso Vazão Chorume", "Aviso Caudal Abono"};
constexpr Texto tituloParticulas{"Aviso Vazão", "Aviso Caudal"};

// Filled by position: lower limit, upper limit, title, then question and refusal for the lower
// limit and the same pair for the upper one. The texts share one type, so two of them swapped
// would still compile. The limits are in m3/h, as the texts give them.
constexpr FaixaSolidos faixaChorume5{10.5,
                                     100,
                                     tituloChorume,
                                     chorume5PerguntaMinimo,
                                     chorume5RecusaMinimo,
                                     chorume5PerguntaMaximo,
                                     chorume5RecusaMaximo,
                                     true};
constexpr FaixaSolidos faixaChorume10{19,
                                      100,
                                      tituloChorume,
                                      chorume10PerguntaMinimo,
                                      chorume10RecusaMinimo,
                                      chorume10PerguntaMaximo,
                                      chorume10RecusaMaximo,
                                      true};
// Same limits as `faixaChorume5`, with the particle title and texts, and false as the last value
// where both leachate ranges have true.
constexpr FaixaSolidos faixaParticulas5{10.5,
                                        100,
                                        tituloParticulas,
                                        particulas5PerguntaMinimo,
                                        particulas5RecusaMinimo,
                                        particulas5PerguntaMaximo,
                                        particulas5RecusaMaximo,
                                        false};
constexpr FaixaSolidos faixaParticulas10{19,
                                         100,
                                         tituloParticulas,
                                         particulas10PerguntaMinimo,
                                         particulas10RecusaMinimo,
                                         particulas10PerguntaMaximo,
                                         particulas10RecusaMaximo,
                                         false};

/// The normal centrifugal pumps lift their suction up to this, m; the leachate pumps up to the second.
constexpr double succaoMaxima = 8;
// A height or head of exactly 3 m passes, since both leachate tests ask for more than this; the
// suction height of the normal pumps is refused from 8 m itself.
constexpr double succaoMaximaChorume = 3;
/// A suction height of `succaoMaxima` or more becomes this, m.
constexpr double alturaSuccaoAceita = 7.9;
// Also the figure put in place of a higher one; exactly 40 passes.
constexpr double temperaturaMaximaSubmersivel = 40; ///< °C
// Stays in millimetres whatever units are chosen, as figuraMostrada also assumes.
constexpr double diametroPocoMinimo = 101.6;        ///< mm
/// Between the pump and the well's bottom, m.
constexpr double folgaPoco = 3;

/// Whether `a` lies above `b` by more than the fifteen digits of a file's figure blur: a figure that a rule
/// put in place, written and read back, passes the rule again.
bool acima(double a, double b)
{
    // The tolerance grows with the figures: near 230 it is 2.3e-10, while the 1.0 keeps it from
    // shrinking to nothing near zero. A plain > would let the last bits of a unit conversion
    // trigger a rule again on the figure that the rule itself had stored.
    return a - b > 1e-12 * std::max({1.0, std::abs(a), std::abs(b)});
}

bool chorume(const Entradas& e)
{
    // The liquid counts for the horizontal system alone; the same `tipoAgua` left in the inputs of
    // another system brings no leachate limits.
    return e.sistema == Sistema::Horizontal && e.tipoAgua == aguaChorume;
}

bool emPes(const Entradas& e)
{
    return e.unidades.altura == UnidadeAltura::Pes;
}

/// " 3,0 metros.": the limit in the unit shown.
QString emUnidade(const Entradas& e, double metros, Idioma idioma)
{
    // One decimal whatever the unit, so 3 m read as 9,8 in feet. The space in front and the full
    // stop behind let the result close a message that ends in a bare word.
    return ' ' + formatFixed(metros * e.unidades.deAltura().factor, 1) + ' ' +
           e.unidades.deAltura().name(idioma) + '.';
}

/// `valor` to `casas` decimals, not below it (`acima`) or not above it: a limit so written still holds.
double arredondadoAlem(double valor, int casas, bool paraCima)
{
    // One unit of the last decimal kept: 0.1 for one decimal, 0.01 for two.
    const double passo = std::pow(10.0, -casas);
    // Rounding to the nearest may land on the wrong side of the limit, and then one step puts it
    // right. Downwards, 220.657 to one decimal gives 220.7, which lies above it, so it becomes
    // 220.6. Upwards, 50.12 gives 50.1 and then 50.2. The second roundTo clears the binary
    // remainder of adding or taking away the step.
    double arredondado = roundTo(valor, casas);
    if (paraCima && acima(valor, arredondado))
        arredondado = roundTo(arredondado + passo, casas);
    else if (!paraCima && acima(arredondado, valor))
        arredondado = roundTo(arredondado - passo, casas);
    return arredondado;
}

/// The depth `metros` as its field shows it in place of a figure typed with `casas` decimals: with as many,
/// one at least, on the side of the limit that it holds to, so that the field shows the figure it holds and
/// the figure passes the rule when it is read again. 3 m below a well of 230,5 ft are 220,657 ft, shown and
/// held as 220,6.
double profundidadeMostrada(const Entradas& e, double metros, int casas, bool paraCima)
{
    // Rounding happens in the unit shown, and the result is turned back to the base unit
    // afterwards. Rounded in metres first, a depth in feet would not come out with the few
    // decimals that its field shows.
    const double fator = e.unidades.deAltura().factor;
    return inBaseUnit(arredondadoAlem(metros * fator, casas, paraCima), fator);
}

/// The decimals of a figure that a rule of the well puts in the place of one typed with `casas`.
int casasDoPoco(int casas)
{
    // A depth typed as "50" has no decimals and gets one; more than the field allows are cut to
    // `casasCampo`. The clamp needs `casasCampo` to be at least 1.
    return std::clamp(casas, 1, casasCampo);
}

using Regra = std::optional<Correcao> (*)(Entradas&, Idioma, int);

/// Below the suction head as the selection takes it and as typed: the suction head typed, which the total
/// becomes, passes ("2,36" where the selection takes 2,4).
bool totalAbaixoDaSuccao(const Entradas& e)
{
    // The lower of the two heads decides. If the selection takes less than was typed, a total at
    // that lower head already passes; if it takes more, a total equal to the typed head passes. So
    // copying the typed head into the total, as the rules below do, satisfies this test.
    return acima(std::min(e.succaoManometrica(), e.alturaManometricaSuccao), e.alturaManometricaTotal);
}

/// The typed head keeps its decimals; its limit is compared as `succaoManometricaNosLimites` says. Above its
/// limit it becomes the limit as the field shows it, with two decimals in the unit shown.
std::optional<Correcao> alturaManometricaSuccao(Entradas& e, Idioma, int)
{
    // Stores the limit as the field can show it. In feet, 8 m become 26.25, and 26.25 ft turned
    // back to metres are kept, a hair over 8 m, so field and stored head agree.
    const auto limite = [&](double metros) {
        const double fator = e.unidades.deAltura().factor;
        e.alturaManometricaSuccao = roundTo(metros * fator, 2) / fator;
    };
    std::optional<Correcao> correcao;
    // The liquid decides which limit applies, 3 m for leachate and 8 m for the rest. The 2 at the
    // end of both corrections matches the two decimals that `limite` rounds to.
    if (!chorume(e) && e.succaoManometricaNosLimites() > succaoMaxima) {
        limite(succaoMaxima);
        correcao = Correcao{
            emPes(e) ? textos::succaoAcima8Pes : textos::succaoAcima8Metros, textos::tituloSuccao, {}, 2};
    } else if (chorume(e) && e.succaoManometricaNosLimites() > succaoMaximaChorume) {
        limite(succaoMaximaChorume);
        correcao = Correcao{succaoChorume, textos::tituloSuccao, {}, 2};
    }
    if (correcao)
        correcao->foco = "A_M_T";
    // Must come after the limit is applied, and runs even when nothing was corrected. With a
    // suction head of 9 m and a total of 7 m on a normal pump, the suction head first becomes 8
    // and the total then follows to 8; in the other order the total would take the refused 9. No
    // message tells of the change to the total.
    if (totalAbaixoDaSuccao(e))
        e.alturaManometricaTotal = e.alturaManometricaSuccao;
    return correcao;
}

std::optional<Correcao> alturaManometricaTotal(Entradas& e, Idioma, int)
{
    if (!totalAbaixoDaSuccao(e))
        return std::nullopt;
    // Raises the total and leaves the suction head alone, since the total is the field being
    // checked here.
    e.alturaManometricaTotal = e.alturaManometricaSuccao;
    return Correcao{totalAbaixoSuccao, tituloTotal};
}

/// The typed height keeps its decimals; the selection takes it at 0.001 m. Above the normal pumps' limit it
/// becomes the accepted height as the field shows it, with three decimals in the unit shown, and above the
/// leachate pumps' the limit, with two. The suction pipe reaches at least from the water to the pump.
std::optional<Correcao> alturaSuccao(Entradas& e, Idioma idioma, int)
{
    const double fator = e.unidades.deAltura().factor;
    std::optional<Correcao> correcao;
    // A negative height reaches neither limit; it matters only for the pipe's length further down.
    // Because 8 m itself is refused, the replacement has to lie below it, hence 7.9 and not the
    // limit.
    if (!chorume(e) && e.succaoVertical() >= succaoMaxima) {
        e.alturaSuccao = roundTo(alturaSuccaoAceita * fator, 3) / fator;
        correcao = Correcao{emPes(e) ? alturaAcima8Pes : alturaAcima8, tituloAlturaSuccao, {}, 3};
        correcao->foco = "AlturaS";
    } else if (const double limite = roundTo(succaoMaximaChorume * fator, 2) / fator;
               // The limit as the field shows it passes: 4,27 PSI are 3,0018 m.
               chorume(e) && acima(e.succaoVertical(), std::max(succaoMaximaChorume, roundTo(limite, 3)))) {
        // Unlike the normal pumps' case, the limit itself is an accepted height, so it is stored
        // directly, already rounded in the unit shown.
        e.alturaSuccao = limite;
        // mid(1) drops the leading space of `emUnidade`, as `alturaChorume` already ends in one.
        correcao = Correcao{alturaChorume, tituloAltura, emUnidade(e, succaoMaximaChorume, idioma).mid(1), 2};
        // This case also names a tab and sends the focus to the suction pipe's length, where the
        // normal pumps' case returns to the height itself.
        correcao->aba = Aba::Succao;
        correcao->foco = "CompCanalizacao_S";
    }
    // The length becomes the height as typed, not as the selection takes it: 3 ft stay 3 ft; and no
    // further than its field shows in the unit shown, as the length field's own check leaves it.
    if (acima(std::abs(e.succaoVertical()), e.succao.comprimento))
        e.succao.comprimento = std::max(
            e.succao.comprimento, std::min(std::abs(e.alturaSuccao), comprimentoMaximoMostrado / fator));
    // Stays empty when only the pipe was lengthened. A height of -5 m over a pipe of 2 m makes the
    // pipe 5 m, and the caller learns of it only by looking at the inputs.
    return correcao;
}

/// The first discharge stretch takes what the others leave of the height, up to what its field takes in the
/// unit shown.
std::optional<Correcao> alturaRecalque(Entradas& e, Idioma, int)
{
    double total = 0;
    for (const Trecho& trecho : e.recalque)
        total += trecho.comprimento;
    // With a height of 20 m and stretches of 5, 4 and 3 m, the total of 12 falls short and the
    // first stretch becomes 20 - 4 - 3 = 13. The second and third are left as they are. When the
    // field's longest pipe cuts the first stretch short, the sum may still stay below the height.
    if (acima(e.alturaRecalque, total))
        e.recalque[0].comprimento =
            std::min(e.alturaRecalque - e.recalque[1].comprimento - e.recalque[2].comprimento,
                     comprimentoMaximoMostrado / e.unidades.deAltura().factor);
    // No correction is reported in either case, so an empty result here does not mean that the
    // inputs are unchanged.
    return std::nullopt;
}

std::optional<Correcao> temperatura(Entradas& e, Idioma, int)
{
    // A true result ends the rule with its own message, so the submersible pump's upper limit is
    // not tested in the same call.
    if (limitarTemperatura(e.local.temperatura))
        return Correcao{temperaturaCongelada, tituloTemperaturaAgua};
    // The 40 °C limit holds for the submersible system alone. There 40 passes and 45 becomes 40,
    // shown with one decimal.
    if (e.sistema != Sistema::Submersivel || e.local.temperatura <= temperaturaMaximaSubmersivel)
        return std::nullopt;
    e.local.temperatura = temperaturaMaximaSubmersivel;
    return Correcao{temperaturaMaxima, tituloTemperatura, {}, 1};
}

std::optional<Correcao> altitude(Entradas& e, Idioma idioma, int)
{
    if (!limitarAltitude(e.local.altitude))
        return std::nullopt;
    // The message names the limit in metres and feet; in another unit, first in the one shown.
    if (e.unidades.altura != UnidadeAltura::PSI)
        return Correcao{altitudeExcessiva, tituloAltitude};
    // Reached with PSI alone. The limit is scaled by that unit's factor, and its word comes from
    // `comprimento`, not from `name` as in `emUnidade`.
    const LinhaUnidadeAltura& unidade = e.unidades.deAltura();
    return Correcao{altitudeExcessivaAte, tituloAltitude,
                    limiteAltitudeEm(unidade.factor, unidade.comprimento(idioma))};
}

std::optional<Correcao> diametroDoPoco(Entradas& e, Idioma, int casas)
{
    // A plain comparison is enough here: the figure is in millimetres in every unit setting, so no
    // conversion can blur the 101.6 that the rule stores. A diameter left at 0 is raised as well.
    if (e.poco.diametro >= diametroPocoMinimo)
        return std::nullopt;
    e.poco.diametro = diametroPocoMinimo;
    // At least one decimal is asked for, so that 101,6 shows in full even where "90" was typed.
    return Correcao{diametroPoco, tituloDiametroPoco, {}, casasDoPoco(casas)};
}

std::optional<Correcao> profundidadeDoPoco(Entradas& e, Idioma idioma, int casas)
{
    // The mirror of profundidadeDaBomba: whichever of the two depths is being checked is the one
    // that gives way. Here the pump keeps its place and the well gets deeper.
    if (!acima(e.poco.profundidadeBomba + folgaPoco, e.poco.profundidade))
        return std::nullopt;
    // Rounded upwards, as a smaller depth would break the rule again. In metres, a pump at 47.25
    // and a well typed as "50" need 50.25, which becomes 50.3 with one decimal.
    e.poco.profundidade =
        profundidadeMostrada(e, e.poco.profundidadeBomba + folgaPoco, casasDoPoco(casas), true);
    return Correcao{profundidadePoco, tituloProfundidadePoco, emUnidade(e, folgaPoco, idioma),
                    casasDoPoco(casas)};
}

/// Until the well has a depth there is nothing to hold the pump to.
std::optional<Correcao> profundidadeDaBomba(Entradas& e, Idioma idioma, int casas)
{
    if (e.poco.profundidade <= 0 || !acima(e.poco.profundidadeBomba, e.poco.profundidade - folgaPoco))
        return std::nullopt;
    // Rounded downwards, to keep the full 3 m below the pump: a well of 50.25 m leaves 47.25,
    // which becomes 47.2 with one decimal. A well of 2 m would leave -1, so the pump is held at 0.
    e.poco.profundidadeBomba =
        std::max(0.0, profundidadeMostrada(e, e.poco.profundidade - folgaPoco, casasDoPoco(casas), false));
    return Correcao{profundidadeBomba, tituloProfundidadeBomba, emUnidade(e, folgaPoco, idioma),
                    casasDoPoco(casas)};
}

std::optional<Correcao> vazaoDoPoco(Entradas& e, Idioma, int)
{
    // Applies to the submersed system alone, the one whose flow is drawn from a well. Equal flows
    // pass.
    if (e.sistema != Sistema::Submersa || !acima(e.vazao, e.poco.vazao))
        return std::nullopt;
    // The figure checked is the well's flow, but the one lowered is the desired flow: a well of 8
    // m3/h brings a desired 10 down to 8.
    e.vazao = e.poco.vazao;
    return Correcao{textos::vazaoAcimaDoPoco, textos::tituloVazaoPoco};
}

/// A field's rule, and the figure it looks at.
struct RegraCampo {
    std::string_view campo;
    // May write to any of the inputs, not just to the field named beside it.
    Regra regra;
    // Reads the field's figure in the unit in which the inputs hold it; figuraMostrada does the
    // conversion for display.
    double (*figura)(const Entradas&);
};

// Rows are found by name, so their order carries no meaning, but a name may stand only once: the
// search stops at the first match. Both discharge height fields show the same input and share one
// rule. A new row whose figure is not a height also needs its own branch in figuraMostrada.
constexpr RegraCampo regras[]{
    {"V_MTADA", temperatura, [](const Entradas& e) { return e.local.temperatura; }},
    {"V_ARAM", altitude, [](const Entradas& e) { return e.local.altitude; }},
    {"A_M_S", alturaManometricaSuccao, [](const Entradas& e) { return e.alturaManometricaSuccao; }},
    {"A_M_T", alturaManometricaTotal, [](const Entradas& e) { return e.alturaManometricaTotal; }},
    {"AlturaS", alturaSuccao, [](const Entradas& e) { return e.alturaSuccao; }},
    {"AlturaRecalque1", alturaRecalque, [](const Entradas& e) { return e.alturaRecalque; }},
    {"AlturaRecalque2", alturaRecalque, [](const Entradas& e) { return e.alturaRecalque; }},
    {"V_DIP", diametroDoPoco, [](const Entradas& e) { return e.poco.diametro; }},
    {"V_PP", profundidadeDoPoco, [](const Entradas& e) { return e.poco.profundidade; }},
    {"V_PB", profundidadeDaBomba, [](const Entradas& e) { return e.poco.profundidadeBomba; }},
    {"Vazao_Poco", vazaoDoPoco, [](const Entradas& e) { return e.poco.vazao; }},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null stands for
// a field without a rule.
const RegraCampo* regraDe(std::string_view campo)
{
    const auto achada = std::ranges::find(regras, campo, &RegraCampo::campo);
    return achada == std::end(regras) ? nullptr : &*achada;
}

} // namespace

std::optional<Correcao> corrigirCampo(std::string_view campo, Entradas& entradas, Idioma idioma, int casas)
{
    const RegraCampo* regra = regraDe(campo);
    if (!regra)
        return std::nullopt;
    // The rule may already have changed the inputs when it returns nothing, as the discharge
    // height's does, so callers cannot take an empty result as "nothing happened".
    std::optional<Correcao> correcao = regra->regra(entradas, idioma, casas);
    // The field's name is filled in here, once for all the rules, which is why none of them sets
    // it. The size is passed because a string_view need not end in a zero.
    if (correcao)
        correcao->campo = QString::fromUtf8(campo.data(), static_cast<qsizetype>(campo.size()));
    return correcao;
}

bool figuraInicial(std::string_view campo, const Entradas& entradas, const Entradas& inicial)
{
    const RegraCampo* regra = regraDe(campo);
    // A field without a rule counts as initial, since there is nothing to check. The figures are
    // compared exactly, so the slightest difference from the new selection's figure makes the
    // answer false.
    return !regra || regra->figura(entradas) == regra->figura(inicial);
}

std::optional<double> figuraMostrada(std::string_view campo, const Entradas& entradas)
{
    const RegraCampo* regra = regraDe(campo);
    if (!regra)
        return std::nullopt;
    // Read from the inputs at the time of the call: after corrigirCampo this is the corrected
    // figure, before it the typed one.
    const double figura = regra->figura(entradas);
    // Temperature scales differ by an offset as well as a factor, so a single multiplication would
    // not do.
    if (campo == "V_MTADA")
        return temperaturaNaUnidade(figura, entradas.unidades.temperatura);
    if (campo == "Vazao_Poco")
        return figura * entradas.unidades.deVazao().factor;
    if (campo == "V_DIP")
        return figura; // mm, whatever the units
    // What is left are heights, heads, depths and the altitude, all held in metres.
    return figura * entradas.unidades.deAltura().factor;
}

std::optional<Aviso> avisoVazaoMaxima(UnidadeVazao unidade)
{
    // Three flow units have a page, given as the Portuguese one and then the Spanish one.
    switch (unidade) {
    case UnidadeVazao::MetrosCubicosHora:
        return Aviso{"AvisoVAZMAIOR", {"UNIDM3HP.HTM", "UNIDM3HE.HTM"}};
    case UnidadeVazao::MetrosCubicosSegundo:
        return Aviso{"AvisoVAZMAIOR", {"UNIDM3SP.HTM", "UNIDM3SE.HTM"}};
    case UnidadeVazao::GaloesMinuto:
        return Aviso{"AvisoVAZMAIOR", {"UNIDGMP.HTM", "UNIDGME.HTM"}};
    // Any other unit, including one added later, gets no notice.
    default:
        return std::nullopt;
    }
}

const FaixaSolidos* faixaSolidos(const Entradas& e)
{
    // The submersible system counts as pumping particles whatever `tipoAgua` says; the horizontal
    // one does so only with that liquid chosen.
    const bool particulas = (e.sistema == Sistema::Horizontal && e.tipoAgua == aguaParticulas) ||
                            e.sistema == Sistema::Submersivel;
    // Leachate has a range only when the selection is calculated, and only for solids of exactly 5
    // or 10; a size of 4 gives null here, though the particle ranges accept it.
    if (chorume(e) && e.calculada())
        return e.solidos == 5 ? &faixaChorume5 : e.solidos == 10 ? &faixaChorume10 : nullptr;
    // Solids of 4 share the range for 5, so their lower limit is 10.5 m3/h too. Another size has
    // no range, and the null tells the caller that there are no limits to apply.
    if (particulas)
        return e.solidos == 4 || e.solidos == 5 ? &faixaParticulas5
               : e.solidos == 10                ? &faixaParticulas10
                                                : nullptr;
    return nullptr;
}

} // namespace zirn::selecao
