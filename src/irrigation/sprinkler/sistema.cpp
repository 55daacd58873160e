/*
 * Keeps the dependent choices of a design in step: a new system kind resets the emitter type,
 * layout and lines, a new layout or type drops the chosen emitter, and a design flow that no pump
 * gave turns a fixed layout into a movable one. The functions change the design passed to them and
 * keep no state of their own. The constant table holds the pictures and captions for each kind.
 */
#include "irrigation/sprinkler/sistema.h"

#include "irrigation/sprinkler/tubulacao.h"

#include <algorithm>

namespace zirn::irrigation {

namespace {

// Read by position: the sprinkler entry comes first and the micro-sprinkler entry second, as
// `aparenciaSistema` indexes them.
const AparenciaSistema aparencias[]{
    {{"Irrigacao Campo.jpg", "F_IR_C2.jpg", "Pivot.jpg"},
     {"Dados do Aspersor Escolhido", "Datos del Aspersor Elegido"},
     {"Altura do Aspersor do Solo", "Altura del Aspersor al Suelo"},
     {"Tabela de Aspersores", "Tabla de Aspersores"},
     {"Cadastrar Novo Aspersor", "Catastrar Nuevo Aspersor"},
     same("Aspersor confirmado."),
     {Texto{"Linha Principal", "Línea Principal"}, Texto{"Ramal", "Línea Lateral"}}},
    {{"F_IR_M1.jpg", "F_IR_M2.jpg", "Estufa.jpg"},
     {"Dados do Micro-Aspersor Escolhido", "Datos del Microaspersor Elegido"},
     {"Altura do Micro-Aspersor do Solo", "Altura del Microaspersor al Suelo"},
     {"Tabela de Micro-Aspersores", "Tabla de Microaspersores"},
     {"Cadastrar Novo Micro-Aspersor", "Catastrar Nuevo Microaspersor"},
     {"Microaspersor confirmado.", "Micro Aspersor confirmado."},
     {Texto{"Linha Principal", "Ramal"}, Texto{"Ramal", "L. Distribuidora"}}},
};

void largarEmissor(EntradasAspersao& entradas)
{
    entradas.aspersor.reset();
    entradas.microaspersor.reset();
}

} // namespace

std::span<const Named<TipoEmissor>> tiposDoSistema(Sistema sistema)
{
    // Both results are views into `tiposEmissor` and depend on its order: the sprinkler types are
    // its first three rows and the micro type is its last.
    const std::span<const Named<TipoEmissor>> todos(tiposEmissor);
    return sistema == Sistema::Microaspersao ? todos.last(1) : todos.first(3);
}

void selecionarSistema(EntradasAspersao& entradas, Sistema sistema)
{
    entradas.sistema = sistema;
    entradas.tipoEmissor = tiposDoSistema(sistema).front().value;
    selecionarCaracteristica(entradas, Caracteristica::SemiPortatil);
    // Replaces the lines whose main kit `selecionarCaracteristica` has just swapped, so nothing of
    // the former pipework remains.
    entradas.linhas = linhasPadrao();
}

void selecionarCaracteristica(EntradasAspersao& entradas, Caracteristica caracteristica)
{
    entradas.caracteristica = caracteristica;
    entradas.lateraisDigitadas = 1;
    largarEmissor(entradas);
    trocarKitPrincipal(entradas.linha(TipoLinha::Principal), kitPrincipal(caracteristica));
}

void selecionarTipoEmissor(EntradasAspersao& entradas, TipoEmissor tipo)
{
    for (const Named<TipoEmissor>& oferecido : tiposDoSistema(entradas.sistema))
        if (oferecido.value == tipo)
            entradas.tipoEmissor = tipo;
    largarEmissor(entradas);
}

void aplicarFalhaVazao(EntradasAspersao& entradas, const Agronomia& agronomia)
{
    // The layout is assigned directly because `selecionarCaracteristica` would drop the emitter
    // and put the laterals back to 1.
    if (entradas.caracteristica == Caracteristica::Fixo)
        entradas.caracteristica = Caracteristica::SemiPortatil;
    else if (entradas.caracteristica == Caracteristica::SemiFixo)
        entradas.caracteristica = Caracteristica::Portatil;
    // As many as the field of laterals takes, so that a file keeps them.
    entradas.lateraisDigitadas = lateraisAdmitidos(static_cast<double>(agronomia.lateraisSimultaneas));
}

QString textoStatusSistema(const EntradasAspersao& entradas, Idioma idioma)
{
    return entryOf(sistemas, entradas.sistema).name(idioma) + " / " +
           entryOf(tiposEmissor, entradas.tipoEmissor).name(idioma) + " / " +
           entryOf(caracteristicas, entradas.caracteristica).name(idioma);
}

const AparenciaSistema& aparenciaSistema(Sistema sistema)
{
    return aparencias[sistema == Sistema::Microaspersao ? 1 : 0];
}

} // namespace zirn::irrigation
