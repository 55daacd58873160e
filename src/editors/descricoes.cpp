/*
 * Describes, as data, the windows that edit sprinklers, micro-sprinklers, drippers, tubes and
 * crops. For each record type a builder lists the controls with their frames, units, decimals and
 * required fields; comLoja or the crops' own code then attaches the store functions, and descricao
 * hands out the one finished description. The rest of the program can apply the same rules outside
 * a window through recusaDoEditor and arredondadoComoEditor, which walk the same control lists.
 * The functions at the end handle typed figures and names, above all how a stored number is shown
 * again after unit conversion and rounding.
 */
#include "editors/descricoes.h"

#include "base/numbers.h"
#include "base/rounding.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zirn::editores {

namespace {

// The leading space is part of the suffix. comSufixoUsuario both appends this text and looks for
// it, so changing it would leave names already stored unrecognised and give them a second suffix.
constexpr Texto sufixoUsuario{" (Usuário)", " (Usuario)"};
// Multiplies a flow in m³/h: 10 m³/h shows as 44.027 gal/min. vazaoEmissor divides it by 1000
// because its records hold l/h.
constexpr double galoesPorMetroCubico = 4.4027; ///< the editors' own figure
/// Inches per millimetre where a window divides a typed inch by it; others multiply by `mmPorPolegada`.
constexpr double polegadasPorMm = 0.03937;
// Slightly different from 1 / polegadasPorMm, which is about 25.40005. The gap shows only in large
// figures: 100 inches give 2540.00 mm with this one and 2540.01 mm with the other, at two
// decimals.
constexpr double mmPorPolegada = 25.4;
// Like the other unit factors, it turns the stored unit into the shown one by multiplication; a
// typed figure is divided by it on its way back to the record.
constexpr double pesPorMetro = 3.281;
constexpr double psiPorMca = 1.422;
constexpr double barPorMca = 0.1; ///< as kgf/cm²
/// A field takes nine whole digits in the unit it shows.
constexpr double limiteMostrado = 1e9;

// Taking the member as a template argument makes each use, such as texto<A, &A::modelo>, an
// ordinary function without state. The reference it returns serves both to read the field and to
// write it.
template <class R, QString R::*M>
QString& texto(R& r)
{
    return r.*M;
}

// Must return the member itself and not a copy: recusaDoEditor recognises a field by the address
// obtained here, and arredondadoComoEditor writes through it.
template <class R, double R::*M>
double& numero(R& r)
{
    return r.*M;
}

// The choices are the names already in the catalogue, each once, so a newly saved model joins the
// list the next time it is built.
template <class R>
QStringList modelos(const std::vector<R>& catalogo)
{
    return distintos(catalogo, &R::modelo);
}

template <class R>
QStringList marcas(const std::vector<R>& catalogo)
{
    return distintos(catalogo, &R::marca);
}

/// A closed list of the terms that a record stores in both languages.
template <class R, auto M, const auto& Tabela>
CampoLista<R> termos(const Quadro* quadro, const char* nome)
{
    // Three functions make up the field: the first lists the choices, the second shows the
    // record's value in the current language, the third stores the chosen text.
    return {quadro, nome,
            [](const std::vector<R>&, Idioma idioma) {
                QStringList textos;
                for (const auto& entrada : Tabela)
                    textos << entrada.name(idioma);
                return textos;
            },
            [](const R& r, Idioma idioma) { return entryOf(Tabela, r.*M).name(idioma); },
            [](R& r, const QString& texto, Idioma, const std::vector<R>&) {
                // The text is looked up without regard to the current language, and one that the
                // table does not know leaves the record's value as it was.
                if (const auto valor = valueNamed(Tabela, texto))
                    r.*M = *valor;
            }};
}

/// A number shown with `casas` decimals at most, whatever was typed.
template <class R>
CampoNumero<R> mostrando(CampoNumero<R> campo, int casas)
{
    // Changes only what is displayed. The decimals used for storing stay as given to the field, so
    // a field can show more or fewer digits than it keeps.
    campo.casasVisiveis = casas;
    return campo;
}

// What the design cannot do without, besides the drip editors' diameters, flows and pressures.
constexpr Texto faltaPrecipitacao{" É preciso informar a Precipitação.",
                                  " Es preciso informar la Precipitación."};
constexpr Texto faltaEspacamentoA{" É preciso informar o Espaçamento entre Aspersores (A).",
                                  " Es preciso informar el Espacio entre Aspersores (A)."};
constexpr Texto faltaEspacamentoL{" É preciso informar o Espaçamento entre Linhas (L).",
                                  " Es preciso informar el Espacio entre Líneas (L)."};
constexpr Texto faltaEspacamentoSe{" É preciso informar o Espaçamento (Se).",
                                   " Es preciso informar el Espaciamiento (Se)."};

// Marks a number as required by keeping the address of its message. The message must therefore
// outlive the description: pass one of the namespace constants, never a temporary.
template <class R>
CampoNumero<R> exigindo(CampoNumero<R> campo, const Texto& falta)
{
    campo.exigido = &falta;
    return campo;
}

// For fields whose first unit is right whatever the window or the design; the unused parameters
// are there so that it fits the same slot as the choosers below.
int primeira(Modo, UnidadesIniciais)
{
    return 0;
}

// Gives a position in the unit list, not a unit. Lengths, pressures and irrigated area all keep
// their feet-based entry at position 1, which is why this one function can serve the three of
// them.
int comprimentoDoDesenho(Modo, UnidadesIniciais unidades)
{
    return unidades.pes ? 1 : 0;
}

// The enumerator's value is used directly as a position, so every flow list has to keep the order
// m³/h, gal/min, l/h. A reordered list would open with the wrong unit and no error.
int vazaoDoDesenho(Modo, UnidadesIniciais unidades)
{
    return static_cast<int>(unidades.vazao);
}

int litrosHora(Modo, UnidadesIniciais)
{
    return static_cast<int>(VazaoInicial::LitrosHora);
}

/// Millimetre, metre and inch lists.
int diametroDoDesenho(Modo, UnidadesIniciais unidades)
{
    // Inches are third in these lists, after millimetres and metres; position 1 would show a
    // design in feet its diameters in metres.
    return unidades.pes ? 2 : 0;
}

/// A new micro-sprinkler's diameters start in the base units, whatever the design shows.
int pesAoEditar(Modo modo, UnidadesIniciais unidades)
{
    // Position 1 means different units in the two fields that use it: inches for the nozzle, whose
    // metre entry exists only in the new window, and feet for the wetted diameter. Adding metres
    // to the nozzle's edit list would break this.
    return modo == Modo::Edicao && unidades.pes ? 1 : 0;
}

// A new dripper and a new lateral tube start in the base units, their edit windows in the design's.

int vazaoNaBaseAoNovo(Modo modo, UnidadesIniciais unidades)
{
    // The base unit of an emitter's flow is l/h, which stands last in vazaoEmissor, so a new
    // record starts at that position and not at 0 as lengths and diameters do.
    return modo == Modo::Novo ? litrosHora(modo, unidades) : vazaoDoDesenho(modo, unidades);
}

int comprimentoNaBaseAoNovo(Modo modo, UnidadesIniciais unidades)
{
    return modo == Modo::Novo ? 0 : comprimentoDoDesenho(modo, unidades);
}

int diametroNaBaseAoNovo(Modo modo, UnidadesIniciais unidades)
{
    return modo == Modo::Novo ? 0 : diametroDoDesenho(modo, unidades);
}

// Every list of pressures is built here so that the order stays the same: comprimentoDoDesenho
// relies on feet being second. For a stored 10 m c.a. the five units show 10, 32.81, 1, 14.22 and
// 1.
std::vector<UnidadeCampo> pressoes(Texto mca, Texto pes, Texto kgf, Texto psi, Texto bar)
{
    return {{mca, 1}, {pes, pesPorMetro}, {kgf, barPorMca}, {psi, psiPorMca}, {bar, barPorMca}};
}

// This list and vazaoEmissor are filled at program start, not at compile time. Calling descricao
// from the static initialisation of another source file could copy them while they are still
// empty.
const std::vector<UnidadeCampo> pressao =
    pressoes({"Pressão (m c.a.)", "Presión (m c.a.)"}, {"Pressão (pés)", "Presión (pies)"},
             {"Pressão (Kgf/cm²)", "Presión (Kgf/cm²)"},
             {"Pressão (Lb/pol²(PSI))", "Presión (lb/pulg²(PSI))"}, {"Pressão (bar)", "Presión (bar)"});

/// Of a small emitter, in l/h.
const std::vector<UnidadeCampo> vazaoEmissor{
    {{"Vazão (m³/h)", "Caudal (m³/h)"}, 0.001},
    {{"Vazão (gal/min)", "Caudal (gal/min)"}, galoesPorMetroCubico / 1000},
    {{"Vazão (l/h)", "Caudal (l/h)"}, 1},
};

/// Millimetres, metres and inches, an inch read alike in both windows.
std::vector<UnidadeCampo> diametros(Texto mm, Texto m, Texto pol)
{
    // One inch factor for both windows, so a figure typed when the record is created and typed
    // again when it is edited stores the same millimetres.
    return {{mm, 1}, {m, 0.001}, {pol, polegadasPorMm}};
}

/// The same, but the edit window reads an inch as 25.4 mm.
std::vector<UnidadeCampo> diametrosPolegadaExataAoEditar(Texto mm, Texto m, Texto pol)
{
    // The inch stands twice, once for each window. unidadesDe drops the one that does not apply,
    // leaving three units in either case, so position 2 is the inch in both: 0.03937 for a new
    // record, 1 / 25.4 for an edited one.
    return {{mm, 1}, {m, 0.001}, {pol, polegadasPorMm, Modo::Novo}, {pol, 1 / mmPorPolegada, Modo::Edicao}};
}

std::vector<UnidadeCampo> comprimentos(Texto m, Texto pes)
{
    return {{m, 1}, {pes, pesPorMetro}};
}

// Sprinklers.

constexpr Quadro qModelo{"L_Modelo", same("Modelo")};
// The controls keep the address of their frame, so frames are constants at namespace scope; one
// made inside a builder would be gone when the window is drawn.
constexpr Quadro qFabricante{"L_Fabricante", same("Fabricante")};
constexpr Quadro qTipo{"L_Tipo", same("Tipo")};
constexpr Quadro qBocal{"L_Bocal", {"Bocal", "Boquilla"}};
constexpr Quadro qMontagem{"L_Montagem", {"Montagem do Bocal", "Montaje de la Boquilla"}};
constexpr Quadro qDados{"L_Dados", {"Dados Técnicos", "Datos Técnicos"}};
constexpr Quadro qCor{"F_COR_BOCAL", {"Cor do Bocal", "Color de la Boquilla"}};

// Builds the sprinkler description. In each number field the two figures after the units are the
// decimals of the new window and of the edit window, followed by the function that picks the first
// unit. The flow, for instance, keeps three decimals when created and two when edited.
Descricao<Aspersor> aspersores()
{
    using A = Aspersor;
    Descricao<A> d{.janelaNovo = "Gravar_ASP",
                   .janelaEdicao = "Gravar_ASP_Edit",
                   .painel = "P_Dados_Direto",
                   .titulo = {"Dados do Aspersor", "Datos del Aspersor"},
                   .editarTitulo = true,
                   .listasOrdenadas = true};
    // A number that is not in this list is neither tested by recusaDoEditor nor rounded by
    // arredondadoComoEditor, so a new field of the record has to be added here to get both.
    d.controles = {
        CampoTexto<A>{&qModelo, "V_Modelo_Gen", texto<A, &A::modelo>, modelos<A>, "GENÉRICO", true},
        CampoTexto<A>{&qFabricante, "V_Marca_Gen", texto<A, &A::marca>, marcas<A>},
        termos<A, &A::tipo, tiposAspersor>(&qTipo, "Tipo_Asp"),
        termos<A, &A::bocal, bocais>(&qBocal, "Bocal_Asp"),
        termos<A, &A::montagem, montagens>(&qMontagem, "Montagem_Asp"),
        CampoTexto<A>{&qDados, "V_Bocal_Gen", texto<A, &A::bocalXBico>, nullptr, "0x0", false, 10,
                      Texto{" Bocal x Bico (mm):", " Boquilla x Pico (mm):"}},
        // The design needs a pressure, a flow, a precipitation and both spacings above 0: without the
        // pressure it would offer pumps that do not supply the emitter.
        exigindo(CampoNumero<A>{&qDados, "Pressao_Asper", "Pressao_Direto", numero<A, &A::pressao>, pressao,
                                1, 1, comprimentoDoDesenho},
                 faltaPressaoGotejo),
        exigindo(CampoNumero<A>{&qDados,
                                "Vazao_Asper",
                                "Vazao_Direto",
                                numero<A, &A::vazao>,
                                {{{"Vazão (m³/h)", "Caudal (m³/h)"}, 1},
                                 {{"Vazão (gal/min)", "Caudal (gal/min)"}, galoesPorMetroCubico},
                                 {{"Vazão (l/h)", "Caudal (l/h)"}, 1000}},
                                3,
                                2, // in the edit window, two decimals
                                vazaoDoDesenho},
                 faltaVazaoGotejo),
        exigindo(mostrando(CampoNumero<A>{&qDados, "Espaca_Asper", "Espacamento_A_Direto",
                                          numero<A, &A::espacamentoA>,
                                          comprimentos({"Espaçamento entre Aspersores (A) (m)",
                                                        "Espacio entre Aspersores (A) (m)"},
                                                       {"Espaçamento entre Aspersores (A) (pés)",
                                                        "Espacio entre Aspersores (A) (pies)"}),
                                          0, 0, comprimentoDoDesenho, true},
                           0),
                 faltaEspacamentoA),
        exigindo(
            mostrando(
                CampoNumero<A>{
                    &qDados, "Espaca_Asper_L", "Espacamento_L_Direto", numero<A, &A::espacamentoL>,
                    comprimentos({"Espaçamento entre Linhas (L) (m)", "Espacio entre Líneas (L) (m)"},
                                 {"Espaçamento entre Linhas (L) (pés)", "Espacio entre Líneas (L) (pies)"}),
                    0, 0, comprimentoDoDesenho, true},
                0),
            faltaEspacamentoL),
        exigindo(CampoNumero<A>{&qDados,
                                "Precipitacao",
                                "Precipitacao_Direto",
                                numero<A, &A::precipitacao>,
                                {{{"Precipitação (mm/h)", "Precipitación (mm/h)"}, 1}},
                                2,
                                2,
                                primeira},
                 faltaPrecipitacao),
        CampoNumero<A>{&qDados, "Alcance_Asper", "Alcance_Direto", numero<A, &A::alcance>,
                       comprimentos({"Alcance ou Raio (m)", "Alcance o Rayo (m)"},
                                    {"Alcance ou Raio (pés)", "Alcance o Rayo (pies)"}),
                       2, 2, comprimentoDoDesenho},
        mostrando(CampoNumero<A>{&qDados,
                                 "Area_Asper",
                                 "Area_Direto",
                                 numero<A, &A::areaIrrigada>,
                                 {{same("Área Irrigada (m²)"), 1},
                                  {{"Área Irrigada (pés²)", "Área Irrigada (pies²)"}, 10.76}},
                                 0,
                                 0,
                                 comprimentoDoDesenho},
                  2),
    };
    d.restauracao = Aviso{"Aviso_Recuperar_ASP", {"AVISO_REC_ASPP.htm", "AVISO_REC_ASPE.htm"}};
    // Marks a record as the user's by setting two of its fields. Of the descriptions built here,
    // only this one supplies such a step.
    d.marcarUsuario = [](A& a) {
        a.obs = "X";
        a.codigo = 4;
    };
    return d;
}

// The nozzle and wetted diameters may be left at zero, unlike flow and pressure. Flow is held in
// l/h here, while the sprinklers hold it in m³/h, so their unit lists cannot be exchanged.
Descricao<MicroAspersor> microaspersores()
{
    using M = MicroAspersor;
    Descricao<M> d{.janelaNovo = "Gravar_MIC",
                   .janelaEdicao = "Gravar_MIC_Edit",
                   .painel = "P_Dados_Direto",
                   .titulo = {"Dados do Micro-Aspersor", "Datos del Microaspersor"}};
    // The colours have no fixed table as the sprinkler's terms do; the list is gathered from the
    // catalogue, in the language of the window.
    const CampoLista<M> cor{&qCor, "Cor_Bocal_Asper",
                            [](const std::vector<M>& catalogo, Idioma idioma) {
                                QStringList cores;
                                for (const M& micro : catalogo)
                                    cores << micro.corBocal(idioma);
                                // Many records share a colour. The first of each is kept, so the
                                // choices follow the order of the catalogue.
                                cores.removeDuplicates();
                                return cores;
                            },
                            [](const M& m, Idioma idioma) { return m.corBocal(idioma); },
                            [](M& m, const QString& texto, Idioma idioma, const std::vector<M>& catalogo) {
                                // The user gives the colour in one language but the record holds
                                // it in both, so the setter needs the catalogue and the current
                                // language to fill in the pair.
                                m.corBocal = traduzirCorBocal(catalogo, texto, idioma);
                            }};
    d.controles = {
        CampoTexto<M>{&qModelo, "V_Modelo_Gen", texto<M, &M::modelo>, modelos<M>, "GENÉRICO", true},
        CampoTexto<M>{&qFabricante, "V_Marca_Gen", texto<M, &M::marca>, marcas<M>},
        cor,
        // The design needs a flow and a pressure above 0.
        exigindo(CampoNumero<M>{&qDados, "Vazao_Asper", "Vazao_Direto", numero<M, &M::vazao>, vazaoEmissor, 2,
                                2, vazaoDoDesenho},
                 faltaVazaoGotejo),
        exigindo(CampoNumero<M>{&qDados, "Pressao_Asper", "Pressao_Direto", numero<M, &M::pressao>, pressao,
                                1, 2, comprimentoDoDesenho},
                 faltaPressaoGotejo),
        CampoNumero<M>{
            &qDados,
            "Diametro_Asper",
            "Diametro_Direto",
            numero<M, &M::diametroBocal>,
            {{{"Diâmetro do Bocal (mm)", "Diámetro de la Boquilla (mm)"}, 1},
             {{"Diâmetro do Bocal (m)", "Diámetro de la Boquilla (m)"}, 0.001, Modo::Novo},
             {{"Diâmetro do Bocal (pol)", "Diámetro de la Boquilla (pulg)"}, polegadasPorMm, Modo::Novo},
             {{"Diâmetro do Bocal (pol)", "Diámetro de la Boquilla (pulg)"},
              1 / mmPorPolegada,
              Modo::Edicao}},
            1,
            3,
            pesAoEditar},
        CampoNumero<M>{&qDados, "Diametro_Mol_Asper", "Diametro_Mol_Direto", numero<M, &M::diametroMolhado>,
                       comprimentos({"Diâmetro Molhado (m)", "Diámetro Mojado (m)"},
                                    {"Diâmetro Molhado (pés)", "Diámetro Mojado (pies)"}),
                       1, 3, pesAoEditar},
    };
    d.restauracao = Aviso{"Aviso_Recuperar_MICRO", {"AVISO_REC_MICROP.htm", "AVISO_REC_MICROE.htm"}};
    return d;
}

// Drippers and tubes.

constexpr Quadro qFabricanteGot{"L_Fabricante", same("Fabricante")};
constexpr Quadro qModeloGot{"L_Modelo", same("Modelo")};
constexpr Quadro qFabricanteTG{"L_FabricanteTG", same("Fabricante")};
constexpr Quadro qModeloTG{"L_ModeloTG", same("Modelo")};
constexpr Quadro qDadosTG{"L_DadosTG", {"Dados Técnicos", "Datos Técnicos"}};

// A dripper has just two figures, flow and pressure, and the design requires both. A new one opens
// in l/h and m c.a. even when the design is shown in gallons and feet; the edit window follows the
// design.
Descricao<Gotejador> gotejadores()
{
    using G = Gotejador;
    Descricao<G> d{.janelaNovo = "Gravar_GOT",
                   .janelaEdicao = "Gravar_EDIT_GOT",
                   .painel = "P_Dados_GOT",
                   .titulo = {"Dados do Gotejador Externo", "Datos del Gotero Externo"},
                   .gradeDoModelo = true};
    d.controles = {
        CampoTexto<G>{&qFabricanteGot, "V_Marca_GOT", texto<G, &G::marca>, marcas<G>},
        CampoTexto<G>{&qModeloGot, "V_Modelo_GOT", texto<G, &G::modelo>, modelos<G>, "GENÉRICO", true},
        exigindo(CampoNumero<G>{&qDados, "V_VazaoGOT", "U_Vazao", numero<G, &G::vazao>, vazaoEmissor, 4, 4,
                                vazaoNaBaseAoNovo},
                 faltaVazaoGotejo),
        exigindo(CampoNumero<G>{&qDados, "V_PressaoGOT", "U_Pressao", numero<G, &G::pressao>, pressao, 1, 1,
                                comprimentoNaBaseAoNovo},
                 faltaPressaoGotejo),
    };
    d.restauracao = Aviso{"Aviso_Recuperar_GOTEJADOREXT", {"AVISO_REC_GOTEXTP.htm", "AVISO_REC_GOTEXTE.htm"}};
    return d;
}

// Only the inner diameter is required of the two: the nominal one and the longest recommended
// length may stay at zero. Both diameters read an inch as 25.4 mm in the edit window, which the
// lateral tubes do not.
Descricao<TuboGotejador> tubosGotejadores()
{
    using T = TuboGotejador;
    Descricao<T> d{.janelaNovo = "Gravar_Tubo_GOT",
                   .janelaEdicao = "Gravar_Tubo_GOT_Edit",
                   .painel = "P_Dados_GOT",
                   .titulo = {"Dados do Tubo Gotejador", "Datos del Tubo Gotero"}};
    d.controles = {
        CampoTexto<T>{&qFabricanteGot, "V_Marca_GOT", texto<T, &T::marca>, marcas<T>},
        CampoTexto<T>{&qModeloGot, "V_Modelo_GOT", texto<T, &T::modelo>, modelos<T>, "GENÉRICO", true},
        CampoNumero<T>{&qDados, "V_Diametro_DN", "U_Diametro_DN", numero<T, &T::diametroNominal>,
                       diametrosPolegadaExataAoEditar({"Diâmetro (DN) (mm)", "Diámetro (DN) (mm)"},
                                                      {"Diâmetro (DN) (m)", "Diámetro (DN) (m)"},
                                                      {"Diâmetro (DN) (pol)", "Diámetro (DN) (pulg)"}),
                       2, 2, diametroDoDesenho},
        exigindo(CampoNumero<T>{&qDados, "V_Diametro_IN", "U_Diametro_IN", numero<T, &T::diametroInterno>,
                                diametrosPolegadaExataAoEditar(
                                    {"Diâmetro Interno (mm)", "Diámetro Interno (mm)"},
                                    {"Diâmetro Interno (m)", "Diámetro Interno (m)"},
                                    {"Diâmetro Interno (pol)", "Diámetro Interno (pulg)"}),
                                2, 2, diametroDoDesenho},
                 faltaDiametroInterno),
        exigindo(CampoNumero<T>{&qDados, "V_VAZAO", "U_Vazao", numero<T, &T::vazao>, vazaoEmissor, 4, 4,
                                vazaoDoDesenho},
                 faltaVazaoGotejo),
        // The design spaces the emitters by it.
        exigindo(
            mostrando(CampoNumero<T>{&qDados, "V_Espacamento", "U_Espacamento", numero<T, &T::espacamento>,
                                     comprimentos({"Espaçamento (Se) (m)", "Espaciamiento (Se) (m)"},
                                                  {"Espaçamento (Se) (pés)", "Espaciamiento (Se) (pies)"}),
                                     2, 2, comprimentoDoDesenho},
                      2),
            faltaEspacamentoSe),
        exigindo(CampoNumero<T>{&qDados, "V_Pressao", "U_Pressao", numero<T, &T::pressao>, pressao, 1, 1,
                                comprimentoDoDesenho},
                 faltaPressaoGotejo),
        mostrando(
            CampoNumero<T>{
                &qDados, "V_Comprimento", "U_Comprimento", numero<T, &T::comprimentoMaximo>,
                comprimentos({"Comprimento Máximo Recomendado (m)", "Largo Máximo Recomendado (m)"},
                             {"Comprimento Máximo Recomendado (pés)", "Largo Máximo Recomendado (pies)"}),
                2, 2, comprimentoDoDesenho},
            2),
    };
    d.restauracao =
        Aviso{"Aviso_Recuperar_TUBOGOTINT", {"AVISO_REC_TUBOGOTINTP.htm", "AVISO_REC_TUBOGOTINTE.htm"}};
    // One button name serves both windows here; tubosLaterais sets it for the edit window alone
    // and keeps the default for the new one.
    d.botaoCancelarNovo = d.botaoCancelarEdicao = "SSCommand4";
    d.botaoExcluir = "SSCommand1";
    return d;
}

// Shares its title with tubosGotejadores but describes a different record, which has a range of
// pressures beside the rated one. Diameters use the same inch factor in both windows, and the
// first units are the base ones for a new tube.
Descricao<TuboLateral> tubosLaterais()
{
    using L = TuboLateral;
    Descricao<L> d{.janelaNovo = "Gravar_Tubo_GOT_EXT",
                   .janelaEdicao = "Gravar_Tubo_GOT_EXT_Edit",
                   .painel = "P_Dados_GOT",
                   .titulo = {"Dados do Tubo Gotejador", "Datos del Tubo Gotero"}};
    d.controles = {
        CampoTexto<L>{&qFabricanteTG, "V_Marca_TGOT", texto<L, &L::marca>, marcas<L>},
        CampoTexto<L>{&qModeloTG, "V_Modelo_TGOT", texto<L, &L::modelo>, modelos<L>, "GENÉRICO", true},
        CampoNumero<L>{&qDadosTG, "V_Diametro_DN", "U_Diametro_DN", numero<L, &L::diametroNominal>,
                       diametros({"Diâmetro (DN) (mm)", "Diámetro (DN) (mm)"},
                                 {"Diâmetro (DN) (m)", "Diámetro (DN) (m)"},
                                 {"Diâmetro (DN) (pol)", "Diámetro (DN) (pulg)"}),
                       2, 2, diametroNaBaseAoNovo},
        exigindo(CampoNumero<L>{&qDadosTG, "V_Diametro_IN", "U_Diametro_IN", numero<L, &L::diametroInterno>,
                                diametros({"Diâmetro Interno (mm)", "Diámetro Interno (mm)"},
                                          {"Diâmetro Interno (m)", "Diámetro Interno (m)"},
                                          {"Diâmetro Interno (pol)", "Diámetro Interno (pulg)"}),
                                2, 2, diametroNaBaseAoNovo},
                 faltaDiametroInterno),
        // A rated pressure of 0 says that the tube's pressure range holds.
        exigindo(CampoNumero<L>{&qDadosTG, "V_VazaoTGOT", "U_VazaoTG", numero<L, &L::vazao>, vazaoEmissor, 4,
                                4, vazaoNaBaseAoNovo},
                 faltaVazaoGotejo),
        CampoNumero<L>{&qDadosTG, "V_PressaoPSTGOT", "U_PressaoPSTG", numero<L, &L::pressao>,
                       pressoes({"Pressão - PS (m c.a.)", "Presión - PS (m c.a.)"},
                                {"Pressão - PS (pés)", "Presión - PS (pies)"},
                                {"Pressão - PS (Kgf/cm²)", "Presión - PS (Kgf/cm²)"},
                                {"Pressão - PS (Lb/pol²(PSI))", "Presión - PS (lb/pulg²(PSI))"},
                                {"Pressão - PS (bar)", "Presión - PS (bar)"}),
                       1, 1, comprimentoNaBaseAoNovo},
        CampoNumero<L>{&qDadosTG, "V_PressaoMinTGOT", "U_PressaoMinTG", numero<L, &L::pressaoMinima>,
                       pressoes({"Pressão Mínima (m c.a.)", "Presión Mínima (m c.a.)"},
                                {"Pressão Mínima (pés)", "Presión Mínima (pies)"},
                                {"Pressão Mínima (Kgf/cm²)", "Presión Mínima (Kgf/cm²)"},
                                {"Pressão Mínima (Lb/pol²(PSI))", "Presión Mínima (lb/pulg²(PSI))"},
                                {"Pressão Mínima (bar)", "Presión Mínima (bar)"}),
                       1, 1, comprimentoNaBaseAoNovo},
        CampoNumero<L>{&qDadosTG, "V_PressaoMaxTGOT", "U_PressaoMaxTG", numero<L, &L::pressaoMaxima>,
                       pressoes({"Pressão Máxima (m c.a.)", "Presión Máxima (m c.a.)"},
                                {"Pressão Máxima (pés)", "Presión Máxima (pies)"},
                                {"Pressão Máxima (Kgf/cm²)", "Presión Máxima (Kgf/cm²)"},
                                {"Pressão Máxima (Lb/pol²(PSI))", "Presión Máxima (lb/pulg²(PSI))"},
                                {"Pressão Máxima (bar)", "Presión Máxima (bar)"}),
                       1, 1, comprimentoNaBaseAoNovo},
    };
    d.restauracao =
        Aviso{"Aviso_Recuperar_TUBOGOTEXT", {"AVISO_REC_TUBOGOTEXTP.htm", "AVISO_REC_TUBOGOTEXTE.htm"}};
    d.botaoCancelarEdicao = "SSCommand4";
    return d;
}

// Crops.

constexpr Quadro qNomes{"L_TC", {"Tipo de Cultura:", "Tipo de Plantación:"}};
constexpr Quadro qKc{
    "L_FRC",
    {"Fator de Resistência Cultural (Kc) (mm/dia):", "Factor de Resistencia Cultural (f) (Kc) (mm/dia):"}};
constexpr Quadro qRaizes{"L_PSR", {"Profundidade das raízes:", "Profundidad de las raíces:"}};
constexpr Quadro qGrupo{"L_GRUPO", same("Grupo:")};
constexpr Quadro qEspacamento{"L_ESP", {"Espaçamento:", "Espaciamiento:"}};

// Crops have a window for new records only, so janelaEdicao is null and code that opens an edit
// window must not expect one. Fields given an empty unit list show their figure as stored, and
// inicial answers 0 for them.
Descricao<Cultura> culturas()
{
    using C = Cultura;
    Descricao<C> d{.janelaNovo = "Gravar_CULTURA",
                   .janelaEdicao = nullptr,
                   .painel = "P_Dados_Cultura",
                   .titulo = {"Cultura", "Plantación"}};
    // Depths are stored in centimetres: 30 cm show as 300 mm, 0.98 feet or 11.81 inches.
    const std::vector<UnidadeCampo> profundidades{
        {same("cm"), 1}, {same("mm"), 10}, {{"pés", "pies"}, 0.03281}, {{"pol", "pulg"}, 1 / 2.54}};
    // Caption of the unit box that both depths name, V_PSRUN; they are given the same list, so one
    // choice of unit suits the minimum and the maximum.
    const Texto unidade{"Unidade:", "Unidad:"};
    // The factors and the spacings are kept to two decimals, as the catalogue's own crops hold them (a Kc of
    // 0,85, plants 0,15 m apart); the depths to a tenth of a centimetre.
    d.controles = {
        CampoTexto<C>{&qNomes, "V_TCP", [](C& c) -> QString& { return c.nome.pt; }, nullptr, "GENÉRICO",
                      false, 0, Texto{"Português:", "Portugués:"}},
        CampoTexto<C>{&qNomes, "V_TCE", [](C& c) -> QString& { return c.nome.es; }, nullptr, "GENÉRICO",
                      false, 0, Texto{"Espanhol:", "Español:"}},
        CampoNumero<C>{&qKc,
                       "V_FRC1",
                       nullptr,
                       numero<C, &C::kc1>,
                       {},
                       2,
                       2,
                       primeira,
                       false,
                       Texto{"Alta umidade e vento fraco", "Alta humedad y viento suave"}},
        CampoNumero<C>{&qKc,
                       "V_FRC2",
                       nullptr,
                       numero<C, &C::kc2>,
                       {},
                       2,
                       2,
                       primeira,
                       false,
                       Texto{"Baixa umidade e vento forte", "Baja humedad y viento fuerte"}},
        CampoNumero<C>{&qRaizes, "V_PSRMN", "V_PSRUN", numero<C, &C::profundidadeInicial>, profundidades, 1,
                       1, primeira, false, same("Mínima:"), unidade},
        CampoNumero<C>{&qRaizes, "V_PSRMX", "V_PSRUN", numero<C, &C::profundidadeFinal>, profundidades, 1, 1,
                       primeira, false, same("Máxima:"), unidade},
        CampoLista<C>{
            &qGrupo, "V_GRUPO",
            [](const std::vector<C>&, Idioma) {
                // The choices are the numbers themselves, the same in either language, so the
                // setter can read them with toInt. Text that is not a whole number would store
                // group 0.
                return QStringList{"1", "2", "3", "4"};
            },
            [](const C& c, Idioma) { return QString::number(c.grupo); },
            [](C& c, const QString& texto, Idioma, const std::vector<C>&) { c.grupo = texto.toInt(); },
            same("Grupo:")},
        CampoNumero<C>{&qEspacamento,
                       "V_ESPEP",
                       nullptr,
                       numero<C, &C::espacamentoPlantas>,
                       {},
                       2,
                       2,
                       primeira,
                       false,
                       same("Entre Plantas:")},
        CampoNumero<C>{&qEspacamento,
                       "V_ESPER",
                       nullptr,
                       numero<C, &C::espacamentoRuas>,
                       {},
                       2,
                       2,
                       primeira,
                       false,
                       Texto{"Entre Ruas:", "Entre Calles:"}},
    };
    d.ajuda = Aviso{"Ajuda_Grupo", {"GRUPOP.htm", "GRUPOE.htm"}};
    // A new crop starts with a name in both languages, so neither is blank if the user fills in
    // only one.
    d.novo.nome = {"Genérico", "Genérico"};
    return d;
}

} // namespace

// Keeps the units meant for both windows and those meant for this one, in their order. Positions
// returned by inicial refer to this shortened list, not to unidades, so the two must be used
// together.
template <class R>
std::vector<UnidadeCampo> CampoNumero<R>::unidadesDe(Modo modo) const
{
    std::vector<UnidadeCampo> lista;
    for (const UnidadeCampo& unidade : unidades)
        if (!unidade.so || *unidade.so == modo)
            lista.push_back(unidade);
    return lista;
}

// A position outside the window's list falls back to 0, not to the nearest unit: a chooser that
// answers 2 for a list of two units gets the first one. An empty list gives 0 too, so check its
// size before using the result as an index.
template <class R>
int CampoNumero<R>::inicial(Modo modo, UnidadesIniciais iniciais) const
{
    const int quantas = static_cast<int>(unidadesDe(modo).size());
    const int escolhida = unidadeInicial ? unidadeInicial(modo, iniciais) : 0;
    return escolhida >= 0 && escolhida < quantas ? escolhida : 0;
}

// The bodies of these members are in this source file, so each record type has to be instantiated
// here; a new type without its line would fail to link.
template struct CampoNumero<Aspersor>;
template struct CampoNumero<MicroAspersor>;
template struct CampoNumero<Gotejador>;
template struct CampoNumero<TuboGotejador>;
template struct CampoNumero<TuboLateral>;
template struct CampoNumero<Cultura>;

/// The tables whose store is a `TabelaCatalogo`.
template <class R>
Descricao<R> comLoja(Descricao<R> d)
{
    // The five catalogue tables offer the same set of static functions, so one template can
    // connect them all. It takes the description by value and returns it, which lets the caller
    // build and connect it in one expression.
    d.carregar = TabelaCatalogo<R>::carregar;
    d.inserir = TabelaCatalogo<R>::inserir;
    d.alterar = TabelaCatalogo<R>::alterarRegistroPorID;
    d.excluir = TabelaCatalogo<R>::excluirRegistroPorID;
    d.restaurar = TabelaCatalogo<R>::restaurarTabelaOriginal;
    return d;
}

// Built at the first call and kept until the program ends, so callers may hold on to the reference
// and to pointers into it. The initialisation of a local static is safe between threads.
template <>
const Descricao<Aspersor>& descricao()
{
    static const Descricao<Aspersor> d = comLoja(aspersores());
    return d;
}

template <>
const Descricao<MicroAspersor>& descricao()
{
    static const Descricao<MicroAspersor> d = comLoja(microaspersores());
    return d;
}

template <>
const Descricao<Gotejador>& descricao()
{
    static const Descricao<Gotejador> d = comLoja(gotejadores());
    return d;
}

template <>
const Descricao<TuboGotejador>& descricao()
{
    static const Descricao<TuboGotejador> d = comLoja(tubosGotejadores());
    return d;
}

template <>
const Descricao<TuboLateral>& descricao()
{
    static const Descricao<TuboLateral> d = comLoja(tubosLaterais());
    return d;
}

// Crops have their own functions for loading and saving in place of a TabelaCatalogo. Only
// carregar and inserir are set; alterar, excluir and restaurar stay at their defaults, so a caller
// must test them before use.
template <>
const Descricao<Cultura>& descricao()
{
    // The lambda fills in the store functions while the object can still be changed; once returned
    // it is const.
    static const Descricao<Cultura> d = [] {
        auto c = culturas();
        c.carregar = carregarCulturas;
        c.inserir = [](Database& database, const Cultura& cultura) -> Result<qint64> {
            if (Status gravada = gravarCultura(database, cultura); !gravada)
                return gravada.error();
            // gravarCultura reports only success or failure, so 0 is returned to fit the
            // signature. It must not be taken for the key of the new row.
            return qint64{0};
        };
        return c;
    }();
    return d;
}

// Finds the number field that edits the given member and lets it judge the value. A null result
// means either that the value is accepted or that no control edits that member. The decimals are
// those of the new window: a sprinkler spacing of 0.4 m, kept to none, is judged as 0.
template <class R>
const Texto* recusaDoEditor(double R::*membro, double valor)
{
    // As the row would be stored: a figure that its decimals round to nothing is none.
    for (const Controle<R>& controle : descricao<R>().controles)
        if (const auto* campo = std::get_if<CampoNumero<R>>(&controle)) {
            // Exists only to lend its addresses. The field knows its member through a function,
            // which cannot be compared with a member pointer, so both are applied to the same
            // record to see whether they meet at one place.
            R registro{};
            if (&campo->membro(registro) == &(registro.*membro))
                return campo->recusa(roundTo(valor, campo->casas(Modo::Novo)));
        }
    return nullptr;
}

// The crops have no line here or below, so calling either function for a Cultura would not link
// until one is added.
template const Texto* recusaDoEditor(double Aspersor::*, double);
template const Texto* recusaDoEditor(double MicroAspersor::*, double);
template const Texto* recusaDoEditor(double Gotejador::*, double);
template const Texto* recusaDoEditor(double TuboGotejador::*, double);
template const Texto* recusaDoEditor(double TuboLateral::*, double);

// Gives a record the figures it would have had if typed in the new window, working on its own
// copy. The new window's decimals apply even where the edit window has others: a sprinkler flow of
// 12.34567 becomes 12.346, not 12.35. Text and list fields pass through unchanged.
template <class R>
R arredondadoComoEditor(R registro)
{
    for (const Controle<R>& controle : descricao<R>().controles)
        if (const auto* campo = std::get_if<CampoNumero<R>>(&controle)) {
            double& valor = campo->membro(registro);
            valor = roundTo(valor, campo->casas(Modo::Novo));
        }
    return registro;
}

template Aspersor arredondadoComoEditor(Aspersor);
template MicroAspersor arredondadoComoEditor(MicroAspersor);
template Gotejador arredondadoComoEditor(Gotejador);
template TuboGotejador arredondadoComoEditor(TuboGotejador);
template TuboLateral arredondadoComoEditor(TuboLateral);

// The largest figure below limiteMostrado that a field can show, given that the stored value moves
// in steps of its decimals. The result is in the shown unit. The factor must be above 0, as the
// limit is divided by it.
double maiorFigura(double fator, int casas)
{
    const double passo = std::pow(10.0, -casas);
    // Rounding down can still land on the limit itself. With factor 1 and two decimals this gives
    // 1000000000, and the loop then takes one step of 0.01 off, leaving 999999999.99.
    double base = std::floor(limiteMostrado / fator / passo) * passo;
    // Past the digits that a double holds a step below a figure is the figure itself: the next double down.
    while (base * fator >= limiteMostrado)
        base = base - passo < base ? base - passo : std::nextafter(base, 0.0);
    return base * fator;
}

// Chooses the text for a stored value so that the user finds the figure typed, not the trace of
// conversion and rounding. With 10 feet typed and two decimals kept, 3.05 m are stored, which is
// 10.00705 feet; since 10 stores 3.05 again, 10 is shown. The attempts run from exact short
// figures, through the typed text, to the shortest figure that stores the same, and their order
// decides the result.
QString figuraGuardada(double guardado, double fator, int casas, int casasVisiveis, const QString& digitado)
{
    const double mostrado = guardado * fator;
    // Tells whether a text, if typed, would store this very value. The exact comparison works
    // because guardado is expected to have been rounded to the same decimals; an unrounded one
    // would seldom match.
    const auto guarda = [&](const QString& texto) {
        return roundTo(inBaseUnit(parseNumber(texto), fator), casas) == guardado;
    };
    // Decimals are counted after the typed text is normalised, and are capped by what the field
    // may show.
    const int casasDigitadas =
        std::min(contarCasasDecimais(normalizarNumeroDigitado(digitado)), casasVisiveis);
    // Fewest decimals first, so a typed 2,50 comes back as 2,5: no decimals would change the
    // number, one already gives it in full.
    for (int d = 0; d <= casasDigitadas; ++d)
        if (QString texto = formatTrimmed(mostrado, d);
            formatNumber(parseNumber(texto)) == formatNumber(mostrado))
            return texto;
    // The normalised text has a decimal point and the screen a comma, hence the replacement. The
    // QString copy is what replace changes.
    if (guarda(digitado))
        return removerZerosDecimais(QString(normalizarNumeroDigitado(digitado)).replace('.', ','));
    // Stops before casasVisiveis, because that many decimals is what the last line returns anyway,
    // whether or not the figure stores the same value.
    for (int d = 0; d < casasVisiveis; ++d)
        if (QString texto = formatTrimmed(mostrado, d); guarda(texto))
            return texto;
    return formatTrimmed(mostrado, casasVisiveis);
}

// Looks for the suffix in both languages, whatever the current one: a model saved as "X (Usuário)"
// and saved again in Spanish keeps its name and does not become "X (Usuário) (Usuario)".
QString comSufixoUsuario(const QString& modelo, Idioma idioma)
{
    for (Idioma qualquer : {Idioma::Portugues, Idioma::Espanhol})
        if (modelo.endsWith(sufixoUsuario(qualquer)))
            return modelo;
    return modelo + sufixoUsuario(idioma);
}

// Trims the name and turns commas into points, so "Bico 2,5 " becomes "Bico 2.5". A name of blanks
// alone gives vazio, which is returned as it came.
QString nomeDigitado(const QString& texto, const QString& vazio)
{
    QString nome = texto.trimmed();
    nome.replace(',', '.');
    return nome.isEmpty() ? vazio : nome;
}

// Copies every dripper whose model matches exactly, upper and lower case included, in catalogue
// order. A model that is not there gives an empty list.
std::vector<Gotejador> gotejadoresDoModelo(const std::vector<Gotejador>& catalogo, const QString& modelo)
{
    std::vector<Gotejador> doModelo;
    std::copy_if(catalogo.begin(), catalogo.end(), std::back_inserter(doModelo),
                 [&](const Gotejador& gotejador) { return gotejador.modelo == modelo; });
    return doModelo;
}

// Writes four lines of name and value, each ended by a carriage return and a line feed. Numbers
// get a space on either side on top of the one after the equals sign, so in a locale with a
// decimal comma a flow of 2.5 reads "G_VAZAO_GOT! =  2,5 ". QLocale keeps six significant digits
// by default, so longer figures are rounded.
QString rastroGotejador(const Gotejador& gotejador)
{
    // In the system's regional format, which need not be the program's language.
    const auto numero = [](double valor) { return " " + QLocale::system().toString(valor) + " "; };
    return "G_MODELO$ = " + gotejador.modelo + "\r\nG_MARCA$ = " + gotejador.marca +
           "\r\nG_VAZAO_GOT! = " + numero(gotejador.vazao) +
           "\r\nG_PRESSAO_GOT# = " + numero(gotejador.pressao) + "\r\n";
}

} // namespace zirn::editores
