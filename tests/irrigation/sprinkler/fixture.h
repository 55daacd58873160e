/*
 * Supplies the small lookup tables and two complete sets of inputs, one for sprinklers and one for
 * micro-sprinklers. The second set is built from the first, so a change to convencional() also
 * moves the results of micro() wherever that function does not override it.
 */
#pragma once

#include "irrigation/sprinkler/calculo.h"

// A small design whose figures the tests work out by hand.

namespace zirn::irrigation::test {

inline const SistemaAspersao tabelaSistemas[]{
    {{"Semi-Portátil", "Semi Portátil"}, {"Aspersor", "Aspersor"}, 70},
    {{"Semi-Portátil", "Semi Portátil"}, {"Aspersor", "Aspersor"}, 75}, // the later row holds
    {{"Fixo", "Fijo"}, {"Aspersor", "Aspersor"}, 85},
    {{"Fixo", "Fijo"}, {"Microaspersor", "Micro Aspersor"}, 90},
};

// Counts above the last row take its factor: the 7 outlets and 50 lines of micro() both get 0.41.
inline const FatorMultisaidas tabelaFatores[]{{1, 1.0}, {2, 0.64}, {4, 0.46}, {5, 0.41}};

// One row serves both materials: two C90M elbows count 2 × 2.5 = 5 m of pipe and one C90P counts
// 1.2 m.
inline const PerdaConexao perdasConexoes[]{
    {.abr = "C90", .bitola = "3", .bitolaMm = "85", .perdaPvc = 1.2, .perdaMetal = 2.5, .codigo = 1},
};

inline TabelasAgronomicas agronomicas()
{
    TabelasAgronomicas tabelas;
    // Group and evapotranspiration match the crop and soil in convencional(); change them
    // together.
    tabelas.grupos = {{.grupo = 2, .evapotranspiracao = 5, .fator = 0.5}};
    return tabelas;
}

/// Portable sprinklers on a 60 m by 100 m plot: 4 sprinklers of 2 m³/h on each of 2 laterals, 16 m³/h.
inline EntradasAspersao convencional()
{
    EntradasAspersao e;
    e.caracteristica = Caracteristica::Portatil;
    e.lateraisDigitadas = 2;
    e.local.vento.fator = 1;
    e.cultura.escolhida = Cultura{.nome = {"Milho", "Maíz"}, .grupo = 2};
    e.cultura.profundidadeRaizes = 40;
    e.cultura.fatorFRC = 0.8;
    e.solo.escolhido = Solo{.nome = {"Argiloso", "Arcilloso"}};
    // These agree with the 7,80 days in the trace: (30 − 15) / 10 × 1.3 × 40 = 78, times the
    // table's 0.5 is 39, over 5 a day.
    e.solo.capacidadeCampo = 30;
    e.solo.pontoMurcha = 15;
    e.solo.densidadeAparente = 1.3;
    e.solo.evapotranspiracao = 5;
    e.area = {.largura = 60,
              .comprimento = 100,
              .comprimentoAdutora = 50,
              .alturaRecalque = 10,
              .comprimentoSuccao = 6,
              .alturaSuccao = 2};
    e.horasPorDia = 20;
    e.aspersor = Aspersor{.modelo = "A-1",
                          .pressao = 30,
                          .alcance = 14,
                          .vazao = 2,
                          .precipitacao = 10,
                          .espacamentoA = 12,
                          .espacamentoL = 18};
    e.linha(TipoLinha::Succao).tubo = {MaterialTubo::PVCMarrom, Bitola::Mm60};
    e.linha(TipoLinha::Lateral).tubo = {MaterialTubo::PVCBranco, Bitola::Mm60};
    e.linha(TipoLinha::Principal).tubo = {MaterialTubo::FerroFundido, Bitola::Mm85};
    e.linha(TipoLinha::Adutora).tubo = {MaterialTubo::FerroFundido, Bitola::Mm85};
    e.linha(TipoLinha::Adutora).conexoes = {{"C90M", "85", 2}, {"C90P", "85", 1}};
    return e;
}

/// Micro-sprinklers of 35 l/h, 3 m apart on lines 4 m apart, on a 50 m by 100 m plot: 400 at once, 14 m³/h.
inline EntradasAspersao micro()
{
    EntradasAspersao e = convencional();
    e.sistema = Sistema::Microaspersao;
    e.tipoEmissor = TipoEmissor::Microaspersor;
    e.caracteristica = Caracteristica::SemiPortatil;
    // The flow does not come from this 80: 100 / 4 = 25 lines on each of two sides, with 8
    // emitters each, make the 400.
    e.lateraisDigitadas = 80;
    e.aspersor.reset();
    e.microaspersor = MicroAspersor{.modelo = "M-1", .pressao = 15, .vazao = 35, .diametroMolhado = 6};
    e.area.largura = 50;
    e.distanciaMicroaspersores = 3;
    e.distanciaEntreLinhas = 4;
    // Static head is 10 + 2 + 1 + 15 = 28 m; with 1.361 m of losses and the factor 1.05 it gives
    // 30.829 m.
    e.alturaAspersor = 1;
    // The elbows inherited from convencional() would otherwise add their loss.
    e.linha(TipoLinha::Adutora).conexoes.clear();
    return e;
}

} // namespace zirn::irrigation::test
