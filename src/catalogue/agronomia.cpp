/*
 * Turns the rows of the agronomic tables into records and finds records by name or class. Each
 * converter takes one Row and is passed to Database::read, which carregarTabelasAgronomicas calls
 * table by table, gathering the results in a FirstError. Lookups run backwards over the vectors,
 * so the stored order must be kept for the later of two equal rows to win. The find methods return
 * pointers into those vectors, valid only while the tables live and their vectors are unchanged.
 */
#include "catalogue/agronomia.h"

#include "base/numbers.h"
#include "base/rounding.h"

namespace zirn {

namespace {

constexpr auto tabelaCulturas = "Tabela15 COEFICIENTE DE CULTURA Kc";

Cultura cultura(const Row& row)
{
    // Depths become whole numbers with halves to the even one: 22.5 is read as 22 and 23.5 as 24.
    // A spacing without a value becomes 0, which the record takes as not given.
    return {.nome = {row.text("Cultura"), row.textOrEmpty("CulturaESP")},
            .kc1 = row.number("KC_1"),
            .kc2 = row.number("KC_2"),
            .profundidadeInicial = roundEven(row.number("Profundidade_Inicial")),
            .profundidadeFinal = roundEven(row.number("Profundidade_Final")),
            .faixaProfundidade = row.textOrEmpty("Profundidade raizes"),
            .grupo = row.integer("Grupo"),
            .espacamentoPlantas = row.optionalNumber("Espto_Entre_Plantas").value_or(0),
            .espacamentoRuas = row.optionalNumber("Espto_Entre_Ruas").value_or(0)};
}

GrupoCultura grupo(const Row& row)
{
    // Filled by position, so the order must follow the fields of GrupoCultura; the first two are
    // both whole numbers, and swapping them would still compile.
    return {row.integer("Grupo de Cultura"), row.integer("Evapotranspiracao"), row.number("KC - Cultura")};
}

Solo solo(const Row& row)
{
    // One name gives three columns: "VIB" reads VIB, Ini_VIB and Fim_VIB, in the order typical,
    // min, max of Faixa.
    const auto faixa = [&](const std::string& field) {
        return Faixa{row.number(field), row.number("Ini_" + field), row.number("Fim_" + field)};
    };
    return {.nome = {row.text("Textura do Solo"), row.text("Textura do Solo ESP")},
            .vib = faixa("VIB"),
            .da = faixa("DA"),
            .cc = faixa("CC"),
            .pm = faixa("PM"),
            .faixaCC = row.textOrEmpty("FAIXA_CC"),
            .faixaPM = row.textOrEmpty("FAIXA_PM")};
}

EvapotranspiracaoCidade evapotranspiracao(const Row& row)
{
    return {row.text("Cidade"), row.number("Evapotrans")};
}

ClasseVento vento(const Row& row)
{
    return {{row.text("Velocidade do vento"), row.text("Velocidade do vento ESP")},
            row.number("Fator de correção")};
}

FaixaMolhada faixaMolhada(const Row& row)
{
    return {.profundidade = row.number("Profundidade Raizes"),
            .textura = {row.text("Textura"), row.text("TexturaE")},
            .estratificacao = {row.text("Grau de Estratificacao"), row.text("Grau de EstratificacaoE")},
            .espacamentoOtimo = row.number("Espacamento Otimo (Sel)"),
            .largura = row.number("Largura Faixa Molhada (w)")};
}

template <class T>
const T* lastNamed(const std::vector<T>& rows, const QString& nome)
{
    const auto found =
        std::find_if(rows.rbegin(), rows.rend(), [&](const T& row) { return row.nome.matches(nome); });
    // A blank name gives null whatever the search found, because a row with an empty name in one
    // language would match it.
    return found == rows.rend() || nome.trimmed().isEmpty() ? nullptr : &*found;
}

} // namespace

const Cultura* TabelasAgronomicas::findCultura(const QString& nome) const
{
    return lastNamed(culturas, nome);
}

const Solo* TabelasAgronomicas::findSolo(const QString& nome) const
{
    return lastNamed(solos, nome);
}

const ClasseVento* TabelasAgronomicas::findVento(const QString& nome) const
{
    return lastNamed(ventos, nome);
}

std::optional<double> TabelasAgronomicas::fatorGrupoCultura(int grupo, double mmDia) const
{
    // 4.5 mm/day falls in class 4 and 5.5 in class 6. The class must then be in the table exactly:
    // there is no interpolation and no nearest row, and a group without that class gives nullopt.
    const int classe = toInteger(mmDia);
    const auto found = std::find_if(grupos.rbegin(), grupos.rend(), [&](const GrupoCultura& row) {
        return row.grupo == grupo && row.evapotranspiracao == classe;
    });
    return found == grupos.rend() ? std::nullopt : std::optional(found->fator);
}

Result<TabelasAgronomicas> carregarTabelasAgronomicas(const Database& database)
{
    TabelasAgronomicas tabelas;
    FirstError first;
    // Shares the reader that also loads the crops on their own, so both ways give the same
    // records.
    first.take(tabelas.culturas, carregarCulturas(database));
    first.take(tabelas.grupos, database.read("Tabela3 - Grupos e Culturas", grupo));
    first.take(tabelas.solos, database.read("Tabela2 VIB - DA - CC - PM", solo));
    first.take(tabelas.evapotranspiracao, database.read("EVAPOTRANSPIRAÇAO", evapotranspiracao));
    first.take(tabelas.ventos, database.read("Tabela6 VELOCIDADE VENTO E FATOR CORRECAO", vento));
    first.take(tabelas.faixasMolhadas,
               database.read("ESPACAMENTO OTIMO E LARGURA DE FAIXA MOLHADA", faixaMolhada));
    return first.orValue(std::move(tabelas));
}

Result<std::vector<Cultura>> carregarCulturas(const Database& database)
{
    return database.read(tabelaCulturas, cultura);
}

Status gravarCultura(Database& database, const Cultura& cultura)
{
    // The column names must agree with those that the converter `cultura` asks for, since a stored
    // crop comes back through it. Depths are stored unrounded: 30.5 goes in as it is and is read
    // back as 30. The two Grau_Pulverização columns get 0 and are not read back here.
    const auto inserted = database.insert(
        tabelaCulturas, {{"Cultura", cultura.nome.pt},
                         {"CulturaESP", cultura.nome.es},
                         {"KC_1", cultura.kc1},
                         {"KC_2", cultura.kc2},
                         {"Profundidade_Inicial", cultura.profundidadeInicial},
                         {"Profundidade_Final", cultura.profundidadeFinal},
                         {"Profundidade raizes", QString(formatSigned(cultura.profundidadeInicial) + " - " +
                                                         formatSigned(cultura.profundidadeFinal))},
                         {"Grupo", cultura.grupo},
                         {"Grau_Pulverização_Min", 0.0},
                         {"Grau_Pulverização_Max", 0.0},
                         {"Espto_Entre_Plantas", cultura.espacamentoPlantas},
                         {"Espto_Entre_Ruas", cultura.espacamentoRuas}});
    return inserted ? Status() : inserted.error();
}

} // namespace zirn
