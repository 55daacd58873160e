/*
 * Finds the first figure still to be entered for a selection, and builds the step that sends the
 * user to it. The mode and the system choose a list of demands, each holding a getter, the place
 * of its field and its texts. valorFaltante runs through that list in order and stops at the first
 * getter whose result is not positive. The inputs are only read, so filling one figure and asking
 * again leads to the next gap.
 */
#include "selection/conferencia.h"

namespace zirn::selecao {

namespace {

// One figure that must be above zero. The getter is a plain function pointer, which a lambda
// without captures converts to, so the demands can be constexpr.
struct Exigencia {
    double (*valor)(const Entradas&);
    Aba aba;
    std::optional<int> abaRecalque;
    Texto mensagem;
    Texto titulo;
    // Views a string literal, so the Passo that receives it can outlive the walk through the list.
    std::string_view campo;
};

constexpr Exigencia vazao{[](const Entradas& e) { return e.vazao; },
                          Aba::Configuracao,
                          {},
                          {"É Preciso Informar a Vazão Desejada.", "Es Preciso Informar el Caudal Deseado."},
                          {"Aviso: Vazão", "Aviso: Caudal"},
                          "Vazao"};
constexpr Exigencia succao{
    [](const Entradas& e) { return e.succao.comprimento; },
    Aba::Succao,
    {},
    {"É Preciso informar o comprimento da tubulação de Sucção.",
     "Es Preciso Informar el Largo de la Tubería de Succión."},
    {"Aviso: Comprimento da Tubulação de Sucção", "Aviso: Largo de la Tubería de Succión"},
    "CompCanalizacao_S"};
constexpr Exigencia recalque{
    [](const Entradas& e) { return e.recalque[0].comprimento; },
    Aba::Recalque,
    {},
    {"É preciso informar o comprimento da tubulação de Recalque.",
     "Es Preciso Informar el Largo de la Tubería de Descarga."},
    {"Aviso: Comprimento da Tubulação de Recalque", "Aviso: Largo de la Tubería de Descarga"},
    "CompCanalizacao_R1"};
constexpr Exigencia vazaoPoco{
    [](const Entradas& e) { return e.poco.vazao; },
    Aba::Configuracao,
    {},
    {"É preciso informar a vazão do poço.", "Es preciso informar el caudal del pozo."},
    {"Aviso: Vazão do Poço", "Aviso: Caudal del Pozo"},
    "Vazao_Poco"};
// Reads the same first stretch as `recalque`, but words it as the pipe inside the well.
constexpr Exigencia dentroDoPoco{
    [](const Entradas& e) { return e.recalque[0].comprimento; },
    Aba::Recalque,
    {},
    {"É preciso informar o comprimento da tubulação dentro do poço.",
     "Es preciso informar el Largo de la Tubería dentro del pozo."},
    {"Aviso: Comprimento da Tubulação dentro do poço", "Aviso: Largo de la Tubería dentro del pozo"},
    "CompCanalizacao_R1"};
// The one demand that sets abaRecalque: its 1 is the index of the stretch it reads.
constexpr Exigencia foraDoPoco{
    [](const Entradas& e) { return e.recalque[1].comprimento; },
    Aba::Recalque,
    1,
    {"É preciso informar o comprimento da tubulação fora do poço.",
     "Es preciso informar el Largo de la Tubería fuera del pozo."},
    {"Aviso: Comprimento da Tubulação fora do poço", "Aviso: Largo de la Tubería fuera del pozo"},
    "CompCanalizacao_R2"};
constexpr Exigencia diametroPoco{
    [](const Entradas& e) { return e.poco.diametro; },
    Aba::Recalque,
    {},
    {"É preciso informar o diâmetro interno do poço.", "Es preciso informar el diámetro interno del pozo."},
    {"Aviso: Diâmetro Interno do Poço", "Aviso: Diámetro Interno del Pozo"},
    "V_DIP"};
constexpr Exigencia nivelDinamico{
    [](const Entradas& e) { return e.poco.nivelDinamico; },
    Aba::Recalque,
    {},
    {"É preciso informar o nível dinâmico.", "Es preciso informar el nivel dinámico."},
    {"Aviso: Nível Dinâmico", "Aviso: Nivel Dinámico"},
    "V_ND"};
constexpr Exigencia alturaManometrica{
    [](const Entradas& e) { return e.alturaManometricaTotal; },
    Aba::Configuracao,
    {},
    {"É preciso informar a Altura Manométrica Total.", "Es preciso informar la Altura Dinámica Total."},
    {"Aviso Altura Manométrica Total", "Aviso Altura Dinámica Total"},
    "A_M_T"};

std::span<const Exigencia> exigencias(const Entradas& entradas)
{
    // Static because the function returns a span over these arrays: automatic ones would be gone
    // by the time valorFaltante walks them. Their order is the order of asking, so with all the
    // well's inputs empty its flow is asked first.
    static constexpr Exigencia horizontal[]{vazao, succao, recalque};
    static constexpr Exigencia submersivel[]{vazao, recalque};
    static constexpr Exigencia submersa[]{vazaoPoco,  vazao,        dentroDoPoco,
                                          foraDoPoco, diametroPoco, nivelDinamico};
    static constexpr Exigencia direta[]{vazao, alturaManometrica};

    // Direct mode is settled before the system is looked at: it asks for the total head itself and
    // for no pipe.
    if (entradas.modo == Modo::Direta)
        return direta;
    switch (entradas.sistema) {
    case Sistema::Horizontal:
        return horizontal;
    case Sistema::Submersivel:
        return submersivel;
    case Sistema::Submersa:
        break;
    }
    return submersa;
}

} // namespace

std::optional<Passo> valorFaltante(const Entradas& entradas)
{
    // The test is written as "not above zero" so that a NaN counts as missing too.
    for (const Exigencia& exigencia : exigencias(entradas))
        if (!(exigencia.valor(entradas) > 0))
            return Passo{.aba = exigencia.aba,
                         .abaRecalque = exigencia.abaRecalque,
                         .mensagem = exigencia.mensagem,
                         .titulo = exigencia.titulo,
                         .campo = exigencia.campo};
    return std::nullopt;
}

} // namespace zirn::selecao
