/*
 * Builds and maintains the four lines of a design, each a pipe with a list of fitting rows. Kits
 * are filtered from the tables by layout, then their quantities follow the emitters and laterals,
 * and their gauges follow the pipe through `aplicarTubo`. Diameters are chosen from the flows,
 * with the suction checked last because it depends on the adductor. The grid functions at the end
 * turn the same rows into the figures and texts shown, in list order. Fittings are recognised by
 * their codes, so kits, quantities and protection all rely on the constants below.
 */
#include "irrigation/sprinkler/tubulacao.h"

#include "base/numbers.h"
#include "base/rounding.h"

#include <algorithm>

namespace zirn::irrigation {

namespace {

constexpr Texto textoTubulacao{"Tubulação", "Tubería"};
constexpr Texto listaCheia{
    "Esta linha já tem 50 conexões. Agrupe ou exclua alguma antes de incluir outra.",
    "Esta línea ya tiene 50 conexiones. Agrupe o excluya alguna antes de incluir otra."};

// The codes come in PVC and metal pairs. Swaps between tees and crosses stay within one material,
// while the quantities treat both materials alike.
const QString codigoTeePvc = "TSBLFP";
const QString codigoTeeMetal = "TSBLFM";
const QString codigoCruzetaPvc = "CRLFP";
const QString codigoCruzetaMetal = "CRLFM";
const QString codigoSubidaPvc = "TSLFP";
const QString codigoSubidaMetal = "TSLFM";
const QString codigoRegistroPvc = "RGLFP";
const QString codigoRegistroMetal = "RGLFM";

// Takes pointers so that the list of candidates copies no strings; the texts themselves are
// compared, not the addresses.
bool umDe(const QString& codigo, std::initializer_list<const QString*> codigos)
{
    return std::any_of(codigos.begin(), codigos.end(), [&](const QString* c) { return *c == codigo; });
}

const TipoConexao* tipoPorCodigo(const QString& codigo, std::span<const TipoConexao> catalogo)
{
    // The loop runs to the end on purpose: with a repeated code the last catalogue row wins. The
    // result points into the catalogue and is valid only as long as its rows are.
    const TipoConexao* achado = nullptr;
    for (const TipoConexao& tipo : catalogo)
        if (tipo.abr == codigo)
            achado = &tipo;
    return achado;
}

Linha& linhaDe(std::array<Linha, 4>& linhas, TipoLinha trecho)
{
    // The array is indexed by the enum's value, so the lines must stay in the order of
    // `TipoLinha`.
    return linhas[static_cast<std::size_t>(trecho)];
}

/// The flow bands of a non-blue pipe, or the smallest DN of a blue one's class. False when no DN fits.
bool dimensionar(Linha& linha, double vazao)
{
    // Works on a copy, so a line for which no DN fits keeps its former pipe and gauges.
    Tubo tubo = linha.tubo;
    if (tubo.azul()) {
        const std::optional<DN> dn = dnPorVazao(tubo.classe, vazao);
        if (!dn)
            return false;
        tubo.dn = *dn;
    } else {
        tubo.bitola = bitolaPorVazao(vazao);
    }
    aplicarTubo(linha, tubo);
    return true;
}

int milimetrosExternos(const Tubo& tubo)
{
    // Blue pipes are sized by DN and the others by gauge; millimetres give the two a common
    // measure for comparing suction and adductor.
    return tubo.azul() ? milimetrosPorDN(tubo.dn) : entryOf(tabelaBitolas, tubo.bitola).milimetros;
}

} // namespace

bool linhaDeTubo(const QString& codigo)
{
    return umDe(codigo, {&codigoTuboPvc, &codigoTuboMetal, &codigoTuboMicro});
}

QString descricaoConexao(const QString& codigo, std::span<const TipoConexao> catalogo, Idioma idioma)
{
    // The micro pipe row is named here, before the catalogue is searched, so it has a name even if
    // the catalogue does not list it.
    if (codigo == codigoTuboMicro)
        return textoTubulacao(idioma);
    const TipoConexao* tipo = tipoPorCodigo(codigo, catalogo);
    return tipo ? tipo->nome(idioma) : QString();
}

std::optional<QString> codigoPorDescricao(const QString& descricao, std::span<const TipoConexao> catalogo)
{
    if (textoTubulacao.matches(descricao))
        return codigoTuboMicro;
    std::optional<QString> codigo;
    // The empty check keeps a blank description from matching a row that lacks a name in one of
    // the languages.
    for (const TipoConexao& tipo : catalogo)
        if (!descricao.isEmpty() && (tipo.nome.pt == descricao || tipo.nome.es == descricao))
            codigo = tipo.abr;
    return codigo;
}

bool codigoProtegido(TipoLinha trecho, const QString& codigo, const TabelasConexoes& tabelas)
{
    if (linhaDeTubo(codigo))
        return true;
    switch (trecho) {
    case TipoLinha::Principal:
        return codigo == codigoTeePvc;
    case TipoLinha::Lateral:
        // Every row of the lateral's kit stays, whichever layout loaded it; a fitting that the user added
        // from outside the kit can go again.
        return tipoPorCodigo(codigo, tabelas.catalogo) &&
               std::ranges::any_of(tabelas.kits[static_cast<std::size_t>(trecho)],
                                   [&](const ItemKit& item) { return item.codigo == codigo; });
    // On the suction and the adductor the pipe rows are the only protected ones.
    default:
        return false;
    }
}

std::vector<Conexao> kitPadrao(TipoLinha trecho, Caracteristica caracteristica,
                               const TabelasConexoes& tabelas, const Tubo& tubo)
{
    std::vector<Conexao> lista;
    for (const ItemKit& item : tabelas.kits[static_cast<std::size_t>(trecho)]) {
        // Skips the rows of other layouts, and any row beyond the most that a line may hold.
        if (item.tipo != tipoKit(caracteristica) || lista.size() >= maximoConexoesLinha)
            continue;
        Conexao conexao{item.codigo, tubo.textoDiametro(), item.quantidade};
        // Done before the catalogue check and the protection, so both judge the code that the row
        // will really carry: a kit row "CRLFP" is looked up and protected as "TSBLFP".
        if (trecho == TipoLinha::Principal) {
            if (conexao.codigo == codigoCruzetaPvc)
                conexao.codigo = codigoTeePvc;
            else if (conexao.codigo == codigoCruzetaMetal)
                conexao.codigo = codigoTeeMetal;
        }
        // A row that the catalogue cannot name could be neither shown nor saved.
        if (!tipoPorCodigo(conexao.codigo, tabelas.catalogo))
            continue;
        conexao.protegida = codigoProtegido(trecho, conexao.codigo, tabelas);
        lista.push_back(std::move(conexao));
    }
    return lista;
}

Linha linhaMicro(TipoLinha trecho)
{
    Linha linha;
    if (trecho == TipoLinha::Succao) {
        linha.tubo.material = MaterialTubo::PVCBranco;
        linha.tubo.bitola = Bitola::Mm60;
    }
    // Added after the pipe is settled, because the row copies its gauge text. The quantity 0
    // stands until `atualizarTubos` puts in the line's length.
    linha.conexoes.push_back({codigoTuboMicro, linha.tubo.textoDiametro(), 0, true});
    return linha;
}

std::array<Linha, 4> linhasDoSistema(Sistema sistema, Caracteristica caracteristica,
                                     const TabelasConexoes& tabelas)
{
    std::array<Linha, 4> linhas = linhasPadrao();
    for (const TipoLinha trecho : tiposLinha) {
        Linha& linha = linhaDe(linhas, trecho);
        if (sistema == Sistema::Microaspersao)
            linha = linhaMicro(trecho);
        else
            linha.conexoes = kitPadrao(trecho, caracteristica, tabelas, linha.tubo);
    }
    // `kitPadrao` leaves tees on the main line, so a fixed layout needs this step to get its
    // crosses back; for the other layouts it changes nothing.
    if (sistema == Sistema::Aspersao)
        trocarKitPrincipal(linhaDe(linhas, TipoLinha::Principal), kitPrincipal(caracteristica));
    return linhas;
}

void trocarKitPrincipal(Linha& principal, KitPrincipal kit)
{
    const bool cruzeta = kit == KitPrincipal::CRLF;
    // Only the code changes: quantity, gauge and protection stay with the row. Rows already of the
    // wanted kind match neither test, so a repeated call does no harm.
    for (Conexao& conexao : principal.conexoes) {
        if (conexao.codigo == (cruzeta ? codigoTeePvc : codigoCruzetaPvc))
            conexao.codigo = cruzeta ? codigoCruzetaPvc : codigoTeePvc;
        else if (conexao.codigo == (cruzeta ? codigoTeeMetal : codigoCruzetaMetal))
            conexao.codigo = cruzeta ? codigoCruzetaMetal : codigoTeeMetal;
    }
}

bool contadaEmMeias(TipoLinha trecho, const QString& codigo)
{
    return trecho == TipoLinha::Principal && umDe(codigo, {&codigoCruzetaPvc, &codigoCruzetaMetal});
}

void quantidadesKitMontagem(std::array<Linha, 4>& linhas, int emissoresPorLateral, int lateraisSimultaneas)
{
    // Held as doubles so that halving the laterals keeps its fraction. With 12 emitters per
    // lateral and 3 laterals, the main line's crosses become 1.5 and its tees 12, while the
    // lateral's risers become 12 and its valves 3.
    const double emissores = emissoresPorLateral;
    const double laterais = lateraisSimultaneas;
    for (Conexao& conexao : linhaDe(linhas, TipoLinha::Principal).conexoes) {
        if (umDe(conexao.codigo, {&codigoCruzetaPvc, &codigoCruzetaMetal}))
            conexao.quantidade = roundTo(laterais / 2, 1);
        else if (umDe(conexao.codigo, {&codigoTeePvc, &codigoTeeMetal}))
            conexao.quantidade = emissores;
    }
    for (Conexao& conexao : linhaDe(linhas, TipoLinha::Lateral).conexoes) {
        if (umDe(conexao.codigo, {&codigoTeePvc, &codigoTeeMetal, &codigoSubidaPvc, &codigoSubidaMetal}))
            conexao.quantidade = emissores;
        else if (umDe(conexao.codigo, {&codigoRegistroPvc, &codigoRegistroMetal}))
            conexao.quantidade = laterais;
    }
}

std::array<Linha, 4> ajustarConexoes(const EntradasAspersao& entradas, const Agronomia& agronomia)
{
    // The quantities are set on a copy; the design's own lines change only if the caller stores
    // the result. Micro lines come back as they are.
    std::array<Linha, 4> linhas = entradas.linhas;
    if (!entradas.micro())
        quantidadesKitMontagem(linhas, agronomia.emissoresPorLateral, agronomia.lateraisSimultaneas);
    return linhas;
}

Status podeIncluir(const Linha& linha)
{
    if (linha.conexoes.size() >= maximoConexoesLinha)
        return Error{listaCheia};
    return {};
}

Status incluirConexao(Linha& linha, const QString& codigo, double quantidade, bool somar)
{
    // Adding to an existing row needs no free place, so it works on a full list too. The search
    // runs backwards to reach the last row of the code; if there is none, a new row is added
    // below.
    if (somar) {
        const auto mesma = std::find_if(linha.conexoes.rbegin(), linha.conexoes.rend(),
                                        [&](const Conexao& c) { return c.codigo == codigo; });
        if (mesma != linha.conexoes.rend()) {
            mesma->quantidade += quantidade;
            return {};
        }
    }
    if (Status cabe = podeIncluir(linha); !cabe)
        return cabe;
    linha.conexoes.push_back({codigo, linha.tubo.textoDiametro(), quantidade});
    return {};
}

bool agruparConexoesPorCodigo(std::vector<Conexao>& lista)
{
    // A merged row's place goes to the last row, which is compared in the next pass; every merge starts
    // the passes again from the top.
    bool agrupou = false;
    // Rows A1, B2, A3, C4 become A4, C4 in B's company: the second A is added to the first and C
    // moves into its place, giving A4, B2, C4. Starting again at 0 ends because each merge
    // shortens the list.
    for (std::size_t i = 0; i < lista.size();) {
        bool juntou = false;
        for (std::size_t j = i + 1; j < lista.size(); ++j)
            if (lista[j].codigo == lista[i].codigo) {
                lista[i].quantidade += lista[j].quantidade;
                lista[j] = lista.back();
                lista.pop_back();
                juntou = true;
            }
        agrupou = agrupou || juntou;
        i = juntou ? 0 : i + 1;
    }
    return agrupou;
}

void aplicarTubo(Linha& linha, const Tubo& tubo)
{
    // `tubo` may be the line's own pipe; the call then just refreshes the gauge of the rows.
    linha.tubo = tubo;
    for (Conexao& conexao : linha.conexoes)
        conexao.bitola = tubo.textoDiametro();
}

VazoesLinhas vazoesLinhas(const Agronomia& agronomia)
{
    return {agronomia.vazaoLateral, agronomia.vazaoSistema};
}

Bitola bitolaSuccaoAdutora(DN dn)
{
    switch (dn) {
    case DN::DN35:
        return Bitola::Mm50;
    case DN::DN50:
        return Bitola::Mm75;
    case DN::DN75:
        return Bitola::Mm85;
    case DN::DN100:
        return Bitola::Mm110;
    // DN125 shares the gauge after the switch, which also gives every path a return value.
    case DN::DN125:
        break;
    }
    return Bitola::Mm140;
}

std::optional<TipoLinha> trocarDiametrosAutomaticamente(std::array<Linha, 4>& linhas, VazoesLinhas vazoes)
{
    // The lateral has a flow of its own; the three other lines carry the whole system's.
    if (!dimensionar(linhaDe(linhas, TipoLinha::Lateral), vazoes.lateral))
        return TipoLinha::Lateral;
    for (const TipoLinha trecho : {TipoLinha::Adutora, TipoLinha::Principal, TipoLinha::Succao})
        if (!dimensionar(linhaDe(linhas, trecho), vazoes.principais))
            return trecho;

    // Compared only now, when both pipes have their final size from the flow. The suction keeps
    // its material: a blue one copies the adductor's class and DN, another takes a gauge from the
    // table, so a narrower white suction behind a DN100 adductor gets `Mm110`.
    Linha& succao = linhaDe(linhas, TipoLinha::Succao);
    const Tubo& adutora = linhaDe(linhas, TipoLinha::Adutora).tubo;
    if (adutora.azul() && milimetrosExternos(succao.tubo) < milimetrosExternos(adutora)) {
        Tubo tubo = succao.tubo;
        if (tubo.azul()) {
            tubo.classe = adutora.classe;
            tubo.dn = adutora.dn;
        } else {
            tubo.bitola = bitolaSuccaoAdutora(adutora.dn);
        }
        aplicarTubo(succao, tubo);
    }
    return std::nullopt;
}

bool tuboNaUnidadeAltura(const EntradasAspersao& entradas, const QString& codigo)
{
    // In a micro design these codes count as ordinary rows, with pieces of their own.
    return !entradas.micro() && (codigo == codigoTuboPvc || codigo == codigoTuboMetal);
}

namespace {

bool tuboDoSistema(const EntradasAspersao& entradas, const QString& codigo)
{
    // A pipe row of the other kind of system is not recognised, so `atualizarTubos` leaves its
    // quantity alone.
    return tuboNaUnidadeAltura(entradas, codigo) || (entradas.micro() && codigo == codigoTuboMicro);
}

} // namespace

void atualizarTubos(EntradasAspersao& entradas)
{
    // Overwrites whatever quantity the pipe rows held, so it must run again after the lengths
    // change and before those quantities are read.
    for (const TipoLinha trecho : tiposLinha)
        for (Conexao& conexao : entradas.linha(trecho).conexoes)
            if (tuboDoSistema(entradas, conexao.codigo))
                conexao.quantidade = entradas.comprimentoTubo(trecho);
}

ValoresConexao valoresConexao(const EntradasAspersao& entradas, TipoLinha trecho, const Conexao& conexao,
                              std::span<const PerdaConexao> perdas)
{
    const double comprimento = entradas.comprimentoTubo(trecho);
    // The pieces are converted but the equivalent length stays in metres: with a factor of 3.28, a
    // 100 m line gives 328 and 100. The stored quantity of the row is not used here.
    if (tuboNaUnidadeAltura(entradas, conexao.codigo))
        return {comprimento * entradas.unidades.deAltura().factor, comprimento, true};
    if (entradas.micro() && conexao.codigo == codigoTuboMicro)
        return {comprimento, comprimento, true};
    // A PVC riser row on the lateral shows a dash as well, yet its pieces are still returned for
    // callers that need the number.
    const bool subida =
        !entradas.micro() && trecho == TipoLinha::Lateral && conexao.codigo == codigoSubidaPvc;
    return {
        conexao.quantidade,
        comprimentoEquivalente(conexao, trecho, entradas.linha(trecho).tubo, perdas, entradas.alturaAspersor),
        subida};
}

std::vector<LinhaGradeConexao> linhasGradeConexoes(const EntradasAspersao& entradas, TipoLinha trecho,
                                                   const TabelasConexoes& tabelas, Idioma idioma)
{
    const double fator = entradas.unidades.deAltura().factor;
    std::vector<LinhaGradeConexao> linhas;
    for (const Conexao& conexao : entradas.linha(trecho).conexoes) {
        // One grid row per list row, in the same order: the window uses the clicked row's number
        // as the index into the list.
        const ValoresConexao valores = valoresConexao(entradas, trecho, conexao, tabelas.perdas);
        // `equivalente` is in metres and is converted here, once, for display. The pieces of a
        // pipe row are already in the height unit.
        linhas.push_back({descricaoConexao(conexao.codigo, tabelas.catalogo, idioma), conexao.bitola,
                          valores.traco ? QStringLiteral("-") : formatFixed(valores.pecas, 1),
                          formatFixed(valores.equivalente * fator, 2)});
    }
    return linhas;
}

} // namespace zirn::irrigation
