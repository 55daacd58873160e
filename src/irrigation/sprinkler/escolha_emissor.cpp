/*
 * Narrows the emitter catalogue to the rows a grid lists, turns those rows into texts in the
 * window's units, and finds a stored emitter among them again. The filters copy matching records
 * in stored order, and the cell and heading functions must agree on the order of columns. Rounding
 * to the cells' decimals and the way back to base units are separate steps, the second built on
 * the first. The searches compare formatted texts rather than raw numbers, from the strictest form
 * to the loosest. Nothing is kept between calls, so each result depends on its arguments alone.
 */
#include "irrigation/sprinkler/escolha_emissor.h"

#include "base/numbers.h"
#include "base/rounding.h"

namespace zirn::irrigation {

namespace {

constexpr Texto cabecalhoBocalXBico{" Bocal x Bico", " Boquilla x Pico"};
constexpr Texto cabecalhoPressao{" Pressão", " Presión"};
constexpr Texto cabecalhoAlcance = same(" Alcance");
constexpr Texto cabecalhoVazao{" Vazão", " Caudal"};
constexpr Texto cabecalhoPrecipitacao{" Precipitação", " Precipitación"};
constexpr Texto cabecalhoEspacamento1{" Espaçamento (E1)", " Espacio (E1)"};
constexpr Texto cabecalhoEspacamento2{" Espaçamento (E2)", " Espacio (E2)"};
constexpr Texto cabecalhoArea = same(" Área Irrigada");
constexpr Texto cabecalhoDiametroBocal{"Diâmetro do Bocal", "Diámetro de la Boquilla"};
constexpr Texto cabecalhoCorBocal{"Cor do Bocal", "Color de la Boquilla"};
constexpr Texto cabecalhoDiametroMolhado{"Diâmetro Molhado", "Diámetro Mojado"};

constexpr Texto dicaAspersor{
    "Duplo-Clique no ítem da tabela para marcar o Aspersor desejado. Para alterar ou "
    "excluir, marcar e clicar o botão Editar.",
    "Doble clique en el íten de la tabla para marcar el Aspersor deseado. Para alterar o "
    "excluir, marcar y clicar el botón Editar."};
constexpr Texto dicaMicro{
    "Duplo-Clique no ítem da tabela para marcar o Micro-Aspersor desejado. Para alterar ou "
    "excluir, marcar e clicar o botão Editar.",
    "Doble clique en el íten de la tabla para marcar el Microaspersor deseado. Para alterar o "
    "excluir, marcar y clicar el botón Editar."};
constexpr Texto semAspersor{"Não existem opções deste Aspersor para atender o solicitado.",
                            "No existen opciones de este Aspersor para atender lo solicitado."};
constexpr Texto semMicro{"Não existem opções deste Micro-Aspersor para atender o solicitado.",
                         "No existen opciones de este Microaspersor para atender lo solicitado."};

/// The decimals of a nozzle shown: three tell the catalogue's nozzles apart in inches as well.
constexpr int casasDiametroBocal = 3;

/// The decimals of the grids' other columns, which their cells and an edit window of a row show alike.
constexpr int casasPressao = 1;
constexpr int casasAlcance = 2;
constexpr int casasPrecipitacao = 2;
// Spacings are shown whole, so 12.4 m reads as 12; a figure taken back from such a cell differs
// from the catalogue's.
constexpr int casasEspacamento = 0;
constexpr int casasAreaIrrigada = 0;
// Decimals of the cell in the flow unit shown, not those of the catalogue's litres per hour, which
// decimaisVazaoMicro gives.
constexpr int casasVazaoMicro = 3;
constexpr int casasDiametroMolhado = 2;

QString emParenteses(const QString& unidade)
{
    return '(' + unidade + ')';
}

} // namespace

// The switch has no default, so an emitter type without a case of its own ends in the same empty
// result as the micro-sprinkler.
std::optional<TipoAspersor> tipoAspersor(TipoEmissor tipo)
{
    switch (tipo) {
    case TipoEmissor::Aspersor:
        return TipoAspersor::Aspersor;
    case TipoEmissor::Canhao:
        return TipoAspersor::Canhao;
    case TipoEmissor::MiniCanhao:
        return TipoAspersor::MiniCanhao;
    case TipoEmissor::Microaspersor:
        break;
    }
    return std::nullopt;
}

// The type is tested before the name, so a model with records of two types is listed under both.
// An empty catalogue, or a type without records, gives an empty list.
QStringList modelosAspersor(const std::vector<Aspersor>& catalogo, TipoAspersor tipo)
{
    QStringList modelos;
    for (const Aspersor& aspersor : catalogo)
        if (aspersor.tipo == tipo && !modelos.contains(aspersor.modelo))
            modelos << aspersor.modelo;
    return modelos;
}

QStringList modelosMicro(const std::vector<MicroAspersor>& catalogo)
{
    return distintos(catalogo, &MicroAspersor::modelo);
}

// Model, nozzle and layout must all match exactly. The result holds copies, so an index that
// procurarAspersor returns counts within this vector and not within the catalogue.
std::vector<Aspersor> variantesAspersor(const std::vector<Aspersor>& catalogo, const QString& modelo,
                                        Bocal bocal, Montagem montagem)
{
    std::vector<Aspersor> variantes;
    for (const Aspersor& aspersor : catalogo)
        if (aspersor.modelo == modelo && aspersor.bocal == bocal && aspersor.montagem == montagem)
            variantes.push_back(aspersor);
    return variantes;
}

std::vector<MicroAspersor> variantesMicro(const std::vector<MicroAspersor>& catalogo, const QString& modelo)
{
    std::vector<MicroAspersor> variantes;
    for (const MicroAspersor& micro : catalogo)
        if (micro.modelo == modelo)
            variantes.push_back(micro);
    return variantes;
}

// Runs through the whole catalogue without stopping at a match, because each later record of the
// model overwrites the result. Records with codes 1 and then 3 give {false, true}: triangle
// offered, cone not.
std::optional<OpcoesModelo> opcoesModelo(const std::vector<Aspersor>& catalogo, const QString& modelo)
{
    std::optional<OpcoesModelo> opcoes;
    for (const Aspersor& aspersor : catalogo) {
        if (aspersor.modelo != modelo)
            continue;
        switch (aspersor.codigo) {
        case 1:
            opcoes = OpcoesModelo{false, false};
            break;
        case 2:
            opcoes = OpcoesModelo{true, false};
            break;
        case 3:
            opcoes = OpcoesModelo{false, true};
            break;
        // Any other code keeps the struct's defaults, both true. The 4 that registroReinsercao
        // sets ends here, so a model whose last record was put back offers every option.
        default:
            opcoes = OpcoesModelo{};
        }
    }
    return opcoes;
}

// A figure in litres per hour is a thousand times the one in m³/h, so it needs fewer decimals:
// 1234.56 l/h against 1.235 m³/h.
int casasVazaoAspersor(UnidadeVazao unidade)
{
    return unidade == UnidadeVazao::LitrosHora ? 2 : 3;
}

// Uses the same factor and decimals as microNasCelulas, so that the cell and the edit window of a
// row agree on the nozzle.
QString textoDiametroBocal(const MicroAspersor& micro, const Unidades& unidades)
{
    return formatTrimmed(micro.diametroBocal * unidades.deAltura().fatorDiametro, casasDiametroBocal);
}

// The order must follow cabecalhosAspersor, and the nozzle text must stay first, since
// procurarAspersor trims element 0. Precipitation takes no factor: it is mm/h in every unit. The
// searches leave `escolhido` false and so compare the listing's decimals.
QStringList celulasAspersor(const Aspersor& aspersor, const Unidades& unidades, bool escolhido)
{
    const LinhaUnidadeAltura& altura = unidades.deAltura();
    const LinhaUnidadeVazao& vazao = unidades.deVazao();
    return {aspersor.bocalXBico,
            formatFixed(aspersor.pressao * altura.factor, casasPressao),
            formatTrimmed(aspersor.alcance * altura.factor, casasAlcance),
            formatTrimmed(aspersor.vazao * vazao.factor, casasVazaoAspersor(unidades.vazao)),
            formatTrimmed(aspersor.precipitacao, escolhido ? 3 : casasPrecipitacao),
            formatFixed(aspersor.espacamentoA * altura.factor, casasEspacamento),
            formatFixed(aspersor.espacamentoL * altura.factor, casasEspacamento),
            formatFixed(aspersor.areaIrrigada * altura.fatorArea, casasAreaIrrigada)};
}

// The order must follow cabecalhosMicro, and the colour must stay at index 3, which procurarMicro
// overwrites before it compares.
QStringList celulasMicro(const MicroAspersor& micro, const Unidades& unidades, Idioma idioma, bool escolhido)
{
    const LinhaUnidadeAltura& altura = unidades.deAltura();
    // A micro-sprinkler's flow is kept in litres per hour and so takes porLitroHora, where a
    // sprinkler's takes factor. Swapping the two would scale the flow wrongly.
    const double vazao = micro.vazao * unidades.deVazao().porLitroHora;
    const double pressao = micro.pressao * altura.factor;
    return {escolhido ? formatTrimmed(roundTo(vazao, casasVazaoMicro), 4)
                      : formatTrimmed(vazao, casasVazaoMicro),
            escolhido ? formatFixed(pressao, casasPressao) : formatTrimmed(pressao, casasPressao),
            textoDiametroBocal(micro, unidades), micro.corBocal(idioma),
            formatTrimmed(micro.diametroMolhado * altura.factor, casasDiametroMolhado)};
}

QStringList cabecalhosAspersor(const Unidades& unidades, Idioma idioma)
{
    const LinhaUnidadeAltura& altura = unidades.deAltura();
    const QString comprimento = altura.simbolo(idioma);
    const auto celula = [&](const Texto& titulo, const QString& unidade) {
        return titulo(idioma) + '\n' + unidade;
    };
    // The nozzle and precipitation units are fixed texts because celulasAspersor does not convert
    // those two columns.
    return {celula(cabecalhoBocalXBico, "mm"),
            celula(cabecalhoPressao, altura.pressao(idioma)),
            celula(cabecalhoAlcance, comprimento),
            celula(cabecalhoVazao, unidades.deVazao().simbolo(idioma)),
            celula(cabecalhoPrecipitacao, "mm/h"),
            celula(cabecalhoEspacamento1, comprimento),
            celula(cabecalhoEspacamento2, comprimento),
            celula(cabecalhoArea, altura.area(idioma))};
}

QStringList cabecalhosMicro(const Unidades& unidades, Idioma idioma)
{
    const LinhaUnidadeAltura& altura = unidades.deAltura();
    const QString comprimento = emParenteses(altura.simbolo(idioma));
    // The Spanish heading brackets the flow's unit as it does the others.
    const QString vazao = unidades.deVazao().simbolo(idioma);
    return {cabecalhoVazao(idioma) + '\n' + (idioma == Idioma::Espanhol ? emParenteses(vazao) : vazao),
            cabecalhoPressao(idioma) + '\n' + comprimento,
            cabecalhoDiametroBocal(idioma) + '\n' + emParenteses(altura.diametro(idioma)),
            cabecalhoCorBocal(idioma), cabecalhoDiametroMolhado(idioma) + '\n' + comprimento};
}

// Starts from a copy, so the names, codes and options of the record pass through and just the
// seven figures change. With a factor of 3.28, a throw of 12.5 m becomes 41 ft. The result is in
// the window's units and must not be used where base units are expected.
Aspersor aspersorNasCelulas(const Aspersor& aspersor, const Unidades& unidades)
{
    const LinhaUnidadeAltura& altura = unidades.deAltura();
    Aspersor celulas = aspersor;
    celulas.pressao = roundTo(aspersor.pressao * altura.factor, casasPressao);
    celulas.alcance = roundTo(aspersor.alcance * altura.factor, casasAlcance);
    celulas.vazao = roundTo(aspersor.vazao * unidades.deVazao().factor, casasVazaoAspersor(unidades.vazao));
    // Rounded without a factor, to the decimals of the listing and not the three of the chosen
    // emitter's row.
    celulas.precipitacao = roundTo(aspersor.precipitacao, casasPrecipitacao);
    celulas.espacamentoA = roundTo(aspersor.espacamentoA * altura.factor, casasEspacamento);
    celulas.espacamentoL = roundTo(aspersor.espacamentoL * altura.factor, casasEspacamento);
    celulas.areaIrrigada = roundTo(aspersor.areaIrrigada * altura.fatorArea, casasAreaIrrigada);
    return celulas;
}

// The decimals are the shared constants of celulasMicro, so a change to one of them moves the
// listing and the edit window together.
MicroAspersor microNasCelulas(const MicroAspersor& micro, const Unidades& unidades)
{
    const LinhaUnidadeAltura& altura = unidades.deAltura();
    MicroAspersor celulas = micro;
    celulas.vazao = roundTo(micro.vazao * unidades.deVazao().porLitroHora, casasVazaoMicro);
    celulas.pressao = roundTo(micro.pressao * altura.factor, casasPressao);
    celulas.diametroBocal = roundTo(micro.diametroBocal * altura.fatorDiametro, casasDiametroBocal);
    celulas.diametroMolhado = roundTo(micro.diametroMolhado * altura.factor, casasDiametroMolhado);
    return celulas;
}

// Rounds in the window's units first and divides afterwards, so the loss of the rounding stays in
// the result. With a factor of 3.28, a spacing of 12 m is 39.36 ft, is shown as 39 and comes back
// as 11.89 m. Precipitation is not divided, since it was never multiplied.
Aspersor aspersorExibido(const Aspersor& aspersor, const Unidades& unidades)
{
    const LinhaUnidadeAltura& altura = unidades.deAltura();
    Aspersor exibe = aspersorNasCelulas(aspersor, unidades);
    exibe.pressao /= altura.factor;
    exibe.alcance /= altura.factor;
    exibe.vazao /= unidades.deVazao().factor;
    exibe.espacamentoA /= altura.factor;
    exibe.espacamentoL /= altura.factor;
    exibe.areaIrrigada /= altura.fatorArea;
    return exibe;
}

// Each division must use the factor that microNasCelulas multiplied by. In m³/h a flow of 28.4 l/h
// is shown as 0.028 and comes back as 28 l/h.
MicroAspersor microExibido(const MicroAspersor& micro, const Unidades& unidades)
{
    const LinhaUnidadeAltura& altura = unidades.deAltura();
    MicroAspersor exibe = microNasCelulas(micro, unidades);
    exibe.vazao /= unidades.deVazao().porLitroHora;
    exibe.pressao /= altura.factor;
    exibe.diametroBocal /= altura.fatorDiametro;
    exibe.diametroMolhado /= altura.factor;
    return exibe;
}

// Writes base units whatever the window shows. The nozzle text is not among the figures, so a
// caller that compares two of these lists must compare the names as well.
QStringList numerosArquivoAspersor(const Aspersor& a)
{
    return {formatForFile(a.pressao, 2),      formatForFile(a.alcance, 2),
            formatForFile(a.vazao, 3),        formatForFile(a.precipitacao, 2),
            formatForFile(a.espacamentoA, 2), formatForFile(a.espacamentoL, 2),
            formatForFile(a.areaIrrigada, 2)};
}

// The flow alone depends on the unit shown, so two lists can be compared only when both were made
// with the same `porLitroHora`, which must not be zero because the check divides by it.
QStringList numerosArquivoMicro(const MicroAspersor& m, double porLitroHora)
{
    // A flow shown in m³/h or gal/min keeps at least the three significant digits of its cell, which two
    // decimals would cut to one ("0.04" for 35 l/h), and as many more as give back the catalogue's litres
    // per hour to their two decimals ("0.123281" gal/min for 28 l/h, not "0.123", which is 27.94).
    const double litrosHora = roundTo(m.vazao, decimaisVazaoMicro);
    QString vazao;
    // Adds a digit until the text reads back as the same litres per hour. 35 l/h in m³/h is 0.035,
    // which gives 35 again and stops at the first pass. If no count of digits succeeds, the
    // longest text stays.
    for (int digitos = 3; digitos <= digitosSignificativos; ++digitos) {
        vazao = normalizarNumeroDigitado(formatSignificant(m.vazao * porLitroHora, 2, digitos));
        if (roundTo(parseNumber(vazao) / porLitroHora, decimaisVazaoMicro) == litrosHora)
            break;
    }
    return {formatForFile(m.pressao, 1), vazao, formatForFile(m.diametroBocal, 3),
            formatForFile(m.diametroMolhado, 2)};
}

// Each pass covers all rows before a looser one begins, so an exact match far down the list wins
// over an approximate one near the top. Within a pass the first of several equal rows is taken. An
// empty `variantes` gives no result.
std::optional<std::size_t> procurarAspersor(const std::vector<Aspersor>& variantes, const Aspersor& guardado,
                                            const Unidades& unidades)
{
    // Comparing texts at the file's decimals lets a figure read from a file equal the catalogue's,
    // which the file may have rounded.
    const QStringList escrito = numerosArquivoAspersor(guardado);
    for (std::size_t i = 0; i < variantes.size(); ++i)
        if (mesmoNome(variantes[i].bocalXBico, guardado.bocalXBico) &&
            numerosArquivoAspersor(variantes[i]) == escrito)
            return i;
    // The nozzle text is a name, which the file may give without blanks that a row still holds.
    const auto celulas = [&](const Aspersor& aspersor) {
        QStringList texto = celulasAspersor(aspersor, unidades);
        texto[0] = texto[0].trimmed();
        return texto;
    };
    // These cells are in the window's units, so which rows look equal in this pass can change with
    // the units chosen.
    const QStringList procurado = celulas(guardado);
    for (std::size_t i = 0; i < variantes.size(); ++i)
        if (celulas(variantes[i]) == procurado)
            return i;
    // An earlier file kept the figures as shown to the decimals of its lines, which in feet are fewer than
    // the cells' own.
    for (std::size_t i = 0; i < variantes.size(); ++i)
        if (mesmoNome(variantes[i].bocalXBico, guardado.bocalXBico) &&
            numerosArquivoAspersor(aspersorExibido(variantes[i], unidades)) == escrito)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> procurarMicro(const std::vector<MicroAspersor>& variantes,
                                         const MicroAspersor& guardado, const Unidades& unidades)
{
    // A colour saved in either language names the record.
    const auto cor = [&](const MicroAspersor& micro) {
        // One matching language is enough, so a record whose colour text was changed in the other
        // language is still found.
        return mesmoNome(micro.corBocal.pt, guardado.corBocal.pt) ||
               mesmoNome(micro.corBocal.es, guardado.corBocal.es);
    };
    const double porLitroHora = unidades.deVazao().porLitroHora;
    const QStringList escrito = numerosArquivoMicro(guardado, porLitroHora);
    for (std::size_t i = 0; i < variantes.size(); ++i)
        if (numerosArquivoMicro(variantes[i], porLitroHora) == escrito && cor(variantes[i]))
            return i;
    // Portuguese is an arbitrary common language here: the colour is the one cell that depends on
    // it, and it is left out of the comparison below.
    const QStringList procurado = celulasMicro(guardado, unidades, Idioma::Portugues);
    for (std::size_t i = 0; i < variantes.size(); ++i) {
        QStringList celulas = celulasMicro(variantes[i], unidades, Idioma::Portugues);
        // Makes the colour cells equal on purpose, so that the list compares just the figures and
        // `cor`, which accepts either language, decides on the colour.
        celulas[3] = procurado[3];
        if (celulas == procurado && cor(variantes[i]))
            return i;
    }
    for (std::size_t i = 0; i < variantes.size(); ++i)
        if (numerosArquivoMicro(microExibido(variantes[i], unidades), porLitroHora) == escrito &&
            cor(variantes[i]))
            return i;
    return std::nullopt;
}

// Works on its own copy, so the caller's emitter stays as it was. The figures, model and nozzle
// text are kept, while type, nozzle and layout come from the options passed in.
Aspersor registroReinsercao(Aspersor guardado, TipoAspersor tipo, Bocal bocal, Montagem montagem)
{
    guardado.id = 0;
    guardado.tipo = tipo;
    guardado.bocal = bocal;
    guardado.montagem = montagem;
    guardado.obs = "X";
    guardado.codigo = 4;
    return guardado;
}

// Systems other than micro-sprinkling share the sprinkler texts. The Texto carries both languages,
// and the caller picks one.
Texto dicaGradeEmissor(Sistema sistema, bool vazia)
{
    if (sistema == Sistema::Microaspersao)
        return vazia ? semMicro : dicaMicro;
    return vazia ? semAspersor : dicaAspersor;
}

} // namespace zirn::irrigation
