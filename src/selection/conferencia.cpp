#include "selection/conferencia.h"

namespace zirn::selecao {

namespace {

struct Exigencia {
    double Demanda::*valor;
    std::optional<Trecho> trecho; ///< instead of `valor`
    Aba aba;
    std::optional<int> abaRecalque;
    Texto mensagem;
    Texto titulo;
    std::string_view campo;

    double de(const Demanda& demanda) const { return trecho ? demanda.comprimento(*trecho) : demanda.*valor; }
};

constexpr Exigencia vazao{&Demanda::vazao,
                          {},
                          Aba::Configuracao,
                          {},
                          {"É Preciso Informar a Vazão Desejada.", "Es Preciso Informar el Caudal Deseado."},
                          {"Aviso: Vazão", "Aviso: Caudal"},
                          "Vazao"};
constexpr Exigencia succao{
    nullptr,
    Trecho::Succao,
    Aba::Succao,
    {},
    {"É Preciso informar o comprimento da tubulação de Sucção.",
     "Es Preciso Informar el Largo de la Tubería de Succión."},
    {"Aviso: Comprimento da Tubulação de Sucção", "Aviso: Largo de la Tubería de Succión"},
    "CompCanalizacao_S"};
constexpr Exigencia recalque{
    nullptr,
    Trecho::Recalque1,
    Aba::Recalque,
    {},
    {"É preciso informar o comprimento da tubulação de Recalque.",
     "Es Preciso Informar el Largo de la Tubería de Descarga."},
    {"Aviso: Comprimento da Tubulação de Recalque", "Aviso: Largo de la Tubería de Descarga"},
    "CompCanalizacao_R1"};
constexpr Exigencia vazaoPoco{
    &Demanda::vazaoPoco,
    {},
    Aba::Configuracao,
    {},
    {"É preciso informar a vazão do poço.", "Es preciso informar el caudal del pozo."},
    {"Aviso: Vazão do Poço", "Aviso: Caudal del Pozo"},
    "Vazao_Poco"};
constexpr Exigencia dentroDoPoco{
    nullptr,
    Trecho::Recalque1,
    Aba::Recalque,
    {},
    {"É preciso informar o comprimento da tubulação dentro do poço.",
     "Es preciso informar el Largo de la Tubería dentro del pozo."},
    {"Aviso: Comprimento da Tubulação dentro do poço", "Aviso: Largo de la Tubería dentro del pozo"},
    "CompCanalizacao_R1"};
constexpr Exigencia foraDoPoco{
    nullptr,
    Trecho::Recalque2,
    Aba::Recalque,
    1,
    {"É preciso informar o comprimento da tubulação fora do poço.",
     "Es preciso informar el Largo de la Tubería fuera del pozo."},
    {"Aviso: Comprimento da Tubulação fora do poço", "Aviso: Largo de la Tubería fuera del pozo"},
    "CompCanalizacao_R2"};
constexpr Exigencia diametroPoco{
    &Demanda::diametroPoco,
    {},
    Aba::Recalque,
    {},
    {"É preciso informar o diâmetro interno do poço.", "Es preciso informar el diámetro interno del pozo."},
    {"Aviso: Diâmetro Interno do Poço", "Aviso: Diámetro Interno del Pozo"},
    "V_DIP"};
constexpr Exigencia nivelDinamico{
    &Demanda::nivelDinamico,
    {},
    Aba::Recalque,
    {},
    {"É preciso informar o nível dinâmico.", "Es preciso informar el nivel dinámico."},
    {"Aviso: Nível Dinâmico", "Aviso: Nivel Dinámico"},
    "V_ND"};
constexpr Exigencia alturaManometrica{
    &Demanda::alturaManometrica,
    {},
    Aba::Configuracao,
    {},
    {"É preciso informar a Altura Manométrica Total.", "Es preciso informar la Altura Dinámica Total."},
    {"Aviso Altura Manométrica Total", "Aviso Altura Dinámica Total"},
    "A_M_T"};

std::span<const Exigencia> exigencias(const Demanda& demanda)
{
    static constexpr Exigencia horizontal[]{vazao, succao, recalque};
    static constexpr Exigencia submersivel[]{vazao, recalque};
    static constexpr Exigencia submersa[]{vazaoPoco,  vazao,        dentroDoPoco,
                                          foraDoPoco, diametroPoco, nivelDinamico};
    static constexpr Exigencia direta[]{vazao, alturaManometrica};

    if (demanda.modo == Modo::Direta)
        return direta;
    switch (demanda.sistema) {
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

std::optional<Passo> valorFaltante(const Demanda& demanda)
{
    for (const Exigencia& exigencia : exigencias(demanda))
        if (!(exigencia.de(demanda) > 0))
            return Passo{.aba = exigencia.aba,
                         .abaRecalque = exigencia.abaRecalque,
                         .mensagem = exigencia.mensagem,
                         .titulo = exigencia.titulo,
                         .campo = exigencia.campo};
    return std::nullopt;
}

} // namespace zirn::selecao
