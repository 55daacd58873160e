#include "base/line_file.h"
#include "frame/number_field.h"
#include "frame/texts.h"
#include "irrigation/drip/arquivo.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/agronomia.h"
#include "irrigation/sprinkler/arquivo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "property/propriedade.h"
#include "selection/arquivo.h"
#include "selection/textos.h"
#include "support/editor_endings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <iostream>

// What holds for every state the random user reaches in the selection and the two design windows: a saved
// design opens again as it was; a figure a field takes shows and is written as it was typed; a figure
// written into a file opens as typing it ends.

namespace zirn::test::propriedades {

namespace {

/// The significant digits of a figure as a line or a field writes it: "0.6999" and " .6999" give "6999".
QString significativos(QString texto)
{
    texto = texto.trimmed().section(QRegularExpression("[eE]"), 0, 0).remove(QRegularExpression("[-+.,]"));
    while (texto.startsWith('0'))
        texto.remove(0, 1);
    while (texto.endsWith('0'))
        texto.chop(1);
    return texto;
}

/// A figure written with the tail that a binary fraction or a conversion leaves, in any form of a line
/// ("0.699999999999999", " .699999999999999", "-2.0000000000001", "5.00170425373914"): fourteen significant
/// digits or more that no figure typed in the run had.
bool residuoBinario(const QString& linha, const QStringList& digitados)
{
    static const QRegularExpression forma(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$)");
    if (!forma.match(linha).hasMatch() || significativos(linha).size() < 14)
        return false;
    return !digitados.contains(normal(linha));
}

/// Whether a message is the question that a field asks as the user enters it: whether a suction head is zero.
bool perguntaAoEntrar(const QString& mensagem)
{
    return mensagem.contains(QString::fromUtf8("Sucção é ZERO?")) ||
           mensagem.contains(QString::fromUtf8("Succión es realmente CERO?"));
}

/// A message of the discharge checks, which compare the stretches' lengths with the height.
bool comparacaoDeRecalque(const QString& mensagem)
{
    return mensagem.contains("Comprimentos dos Tubos é MENOR") ||
           mensagem.contains("largos de las Tuberías es MENOR") ||
           mensagem.contains("Largos de las Tuberías es MENOR");
}

/// A message of the suction check, which compares the suction length with the suction height.
bool comparacaoDeSuccao(const QString& mensagem)
{
    return mensagem.contains("Comprimento do Tubo é MENOR QUE a Altura de Sucção") ||
           mensagem.contains("largo de la tubería es MENOR que la Altura de Succión");
}

/// The figures in the height unit of the selection window that a metre makes.
double fatorDeAltura(const QWidget& janela)
{
    const QString unidade = textOf(janela, "cmbUnidadeAltura").trimmed();
    return unidade == "PSI" ? 1.42248 : unidade.startsWith('p') ? 3.281 : 1;
}

/// Whether the field `campo`, which showed `mostrado` with no message for `digitado`, is one that puts a
/// figure of its own in place of a 0 typed, and shows that figure: laterals and a fitting's pieces 1; hours a
/// day 1 for the text "0"; the evapotranspiration 4,43 mm a day; a drip design's spacings and shade diameter
/// 1 in the height unit, its dripper spacing 1, its interval 4 days.
bool zeroDaParte(const QString& campo, const QString& digitado, const QString& mostrado)
{
    static const QMap<QString, double> porZero{{"NLL", 1},
                                               {"V_Multi", 1},
                                               {"Evapotranspiracao", 4.43},
                                               {"Esp_Plantas", 1},
                                               {"Esp_Ruas", 1},
                                               {"DiamSombra", 1},
                                               {"Espacamento_GOT", 1},
                                               {"Intervalo", 4},
                                               {"Aspersor_HorasDias", 1}};
    const std::optional<double> d = numero(digitado);
    const std::optional<double> m = numero(mostrado);
    if (!porZero.contains(campo) || !m || *m != porZero.value(campo))
        return false;
    // Of the hours, only the text "0" (or none) is replaced: "0,0" stays 0.
    return campo == "Aspersor_HorasDias" ? digitado.trimmed() == "0" || digitado.trimmed().isEmpty()
                                         : !d || *d == 0;
}

/// Whether the message `mensagem` gives the figure that `mostrado` shows as the limit that the figure typed
/// was held to, in whatever form it writes it ("SUPERIOR a 200,000 metros" for "200", "máximo admitido é de
/// 6000 metros (19686 pés)" for "6000,0" or "19686"): the figure after the words that state a limit, or the
/// other unit's in brackets after it. A figure the message names otherwise (a count, a line) is no limit.
bool nomeiaAFigura(const QString& mensagem, const QString& mostrado)
{
    const std::optional<double> figura = numero(mostrado);
    if (!figura)
        return false;
    static const QRegularExpression limite(
        QString::fromUtf8(
            R"((?:SUPERIOR a|INFERIOR a|MAIOR que|MENOR que|MAYOR que|admitido é de|admitido es de|admissível:|)"
            R"(admisible:)\s+)"
            R"((-?\d+(?:[.,]\d+)?)(?:\s+[^\s()]+\s+\((-?\d+(?:[.,]\d+)?))?)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto igual = [&](const QString& texto) {
        const std::optional<double> nomeada = numero(texto);
        return nomeada && std::abs(*nomeada - *figura) <= 1e-9 * std::max(1.0, std::abs(*figura));
    };
    for (const QRegularExpressionMatch& m : limite.globalMatch(mensagem))
        if (igual(m.captured(1)) || (!m.captured(2).isEmpty() && igual(m.captured(2))))
            return true;
    return false;
}

/// Where the message `mensagem` is one by which a field puts the figure of its rule in place of the one
/// typed, whether `mostrado` is that figure, and no other that the message names: an evapotranspiration out
/// of its range gives the standard 4,43 mm a day; a well's depth, its pump's depth and the margin of 3 m
/// between them that the message names; a suction pipe, the suction height; the discharge stretches, together
/// the discharge height.
std::optional<bool> figuraDaCorrecao(const QWidget& janela, const QString& campo, const QString& mensagem,
                                     const QString& mostrado)
{
    const std::optional<double> m = numero(mostrado).value_or(qQNaN());
    const auto em = [&](const char* nome) { return numero(textOf(janela, nome)).value_or(qQNaN()); };
    const auto perto = [](double a, double b) {
        return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(a));
    };
    constexpr double evapotranspiracaoPadrao = 4.43; // mm a day
    if (campo == "Evapotranspiracao")
        return (mensagem.contains(QString::fromUtf8("Evapotranspiração não pode ser")) ||
                mensagem.contains(QString::fromUtf8("evapotranspiración no puede ser"))) &&
               *m == evapotranspiracaoPadrao;
    // The margin, in the height unit, is the message's last figure: "… mais 9,8 pés."
    static const QRegularExpression ultima(R"((\d+(?:[.,]\d+)?)\D*$)");
    const std::optional<double> margem = numero(ultima.match(mensagem).captured(1));
    if (campo == "V_PP" && mensagem.contains(QString::fromUtf8("profundidade do poço não pode")) && margem)
        return perto(*m, em("V_PB") + *margem);
    if (campo == "V_PB" && mensagem.contains(QString::fromUtf8("profundidade da bomba não pode")) && margem)
        return perto(*m, em("V_PP") - *margem);
    // A suction height of 8 m or more becomes 7,9 m, to three decimals of the height unit.
    if (campo == "AlturaS" &&
        (mensagem.contains(QString::fromUtf8("A ALTURA DE SUCÇÃO informada impossibilita")) ||
         mensagem.contains(QString::fromUtf8("LA ALTURA DE SUCCIÓN informada no posibilita"))))
        return std::abs(*m - std::round(7.9 * fatorDeAltura(janela) * 1000) / 1000) < 1e-9;
    // A flow above 174 m³/h, in the units that have its notice, becomes 174 m³/h, to one decimal of m³/h,
    // three of m³/s and none of gal/min.
    if (campo == "Vazao" && mensagem == "[AvisoVAZMAIOR]") {
        static const QMap<QString, std::pair<double, int>> unidades{
            {QString::fromUtf8("metros³/hora"), {1, 1}},
            {QString::fromUtf8("metros³/segundo"), {0.0002778, 3}},
            {QString::fromUtf8("galões/minuto"), {4.403, 0}},
            {QString::fromUtf8("galones/minuto"), {4.403, 0}}};
        const auto u = unidades.constFind(textOf(janela, "cmbUnidades").trimmed());
        return u != unidades.cend() && std::abs(*m - std::round(174 * u->first * std::pow(10, u->second)) /
                                                         std::pow(10, u->second)) < 1e-9;
    }
    if (campo == "CompCanalizacao_S" && comparacaoDeSuccao(mensagem))
        return perto(*m, std::abs(em("AlturaS")));
    // The discharge stretches together take the discharge height, each no longer than a length field takes.
    constexpr double comprimentoMaximo = 99999;
    if (campo.startsWith("CompCanalizacao_R") && comparacaoDeRecalque(mensagem)) {
        double soma = 0;
        for (const char* trecho : {"CompCanalizacao_R1", "CompCanalizacao_R2", "CompCanalizacao_R3"})
            if (const std::optional<double> c = numero(textOf(janela, trecho)))
                soma += *c;
        const double altura = std::max(std::abs(em("AlturaRecalque1")), std::abs(em("AlturaRecalque2")));
        return perto(soma, std::abs(em("AlturaRecalque1"))) || perto(soma, std::abs(em("AlturaRecalque2"))) ||
               (perto(*m, comprimentoMaximo) && soma < altura);
    }
    // A length past the longest refused keeps a length the field takes.
    if (campo.startsWith("CompCanalizacao_") &&
        (mensagem.contains("deve estar entre 0 e 99999") || mensagem.contains("debe estar entre 0 y 99999")))
        return *m >= 0 && *m <= comprimentoMaximo;
    // A total head below the suction head becomes the suction head.
    if (campo == "A_M_T" && (mensagem.contains(QString::fromUtf8("ALTURA MANOMÉTRICA TOTAL é MENOR")) ||
                             mensagem.contains(QString::fromUtf8("ALTURA DINÁMICA TOTAL es MENOR"))))
        return perto(*m, em("A_M_S"));
    return std::nullopt;
}

/// What a field that takes `texto` shows once it is left, in its own form: the decimals typed, a comma, no
/// leading zeros, and trailing zeros dropped where the field drops them; none when the field rounds the
/// figure to fewer decimals than were typed.
std::optional<QString> formaDoCampo(const QString& texto, const NumberField::Options& o, int guardadas)
{
    QString t = texto.trimmed().replace('.', ',');
    const bool negativo = t.startsWith('-');
    if (negativo)
        t.remove(0, 1);
    QString inteiros = t.section(',', 0, 0);
    QString casas = t.contains(',') ? t.section(',', 1) : QString();
    if (casas.size() > guardadas)
        return std::nullopt;
    while (inteiros.size() > 1 && inteiros.startsWith('0'))
        inteiros.remove(0, 1);
    if (inteiros.isEmpty())
        inteiros = "0";
    if (o.trimZeros || o.keys == NumberField::Keys::Integer)
        while (casas.endsWith('0'))
            casas.chop(1);
    QString forma = casas.isEmpty() ? inteiros : inteiros + ',' + casas;
    if (casas.isEmpty() && !o.trimZeros && o.keys != NumberField::Keys::Integer)
        forma += ",0";
    const bool zero = significativos(forma).isEmpty();
    if (zero && !o.emptyAs.isEmpty() && !t.contains(','))
        return o.emptyAs;
    return (negativo && !zero ? "-" : "") + forma;
}

/// Whether the figure `texto` typed into a field of options `o` is one that its keys take whole: no separator
/// in a field of whole numbers, no more whole digits than it has room for.
bool cabeNoCampo(const QString& texto, const NumberField::Options& o)
{
    if (o.keys == NumberField::Keys::Integer && (texto.contains(',') || texto.contains('.')))
        return false;
    QString inteiros = normal(texto).remove('-').section(',', 0, 0);
    while (inteiros.size() > 1 && inteiros.startsWith('0'))
        inteiros.remove(0, 1);
    return inteiros.size() <= o.wholeDigits;
}

/// Whether the number field `campo`, which shows `mostrado` for the figure `digitado`, shows that figure: in
/// its own form, rounded half away from zero to the decimals that it keeps.
bool mostraODigitado(const QString& digitado, const QString& mostrado, const NumberField& campo)
{
    const int casas = casasDaParte(campo);
    const std::optional<QString> forma =
        formaDoCampo(arredondadoAsCasas(digitado, casas), campo.options(), casas);
    return forma && *forma == mostrado;
}

/// The fields that hold a figure to the range of the crop or the soil chosen, without a word, and the
/// read-outs that show that range: the root depth, the crop's coefficient, and the soil's infiltration rate,
/// bulk density, field capacity and wilting point. No other field of the windows moves a figure silently.
const QMap<QString, QStringList>& faixasSilenciosas()
{
    static const QMap<QString, QStringList> faixas{
        {"PSR", {"FAIXA_PSR"}}, {"FRC", {"FAIXA_FRC1", "FAIXA_FRC2"}},
        {"VIB", {"FAIXA_VIB"}}, {"DA", {"FAIXA_DA"}},
        {"CC", {"FAIXA_CC"}},   {"PM", {"FAIXA_PM"}}};
    return faixas;
}

/// Whether `mostrado` is an end of the range that the window shows for the field `campo`, which `digitado`
/// lies past: within the rounding of the end as its read-out writes it.
bool extremoMostrado(const QWidget& janela, const QString& campo, double digitado, double mostrado)
{
    static const QRegularExpression numeros(R"(\d+(?:[.,]\d+)?)");
    double menor = std::numeric_limits<double>::infinity();
    double maior = -menor;
    std::vector<std::pair<double, double>> extremos; ///< each end and half its last decimal
    for (const QString& leitura : faixasSilenciosas().value(campo))
        for (const QRegularExpressionMatch& f : numeros.globalMatch(textOf(janela, leitura))) {
            const QString t = f.captured().replace(',', '.');
            const qsizetype ponto = t.indexOf('.');
            extremos.emplace_back(t.toDouble(),
                                  0.5 * std::pow(10.0, ponto < 0 ? 0 : -(t.size() - ponto - 1)));
            menor = std::min(menor, t.toDouble());
            maior = std::max(maior, t.toDouble());
        }
    for (const auto& [extremo, meio] : extremos)
        if (std::abs(mostrado - extremo) <= meio + 1e-9 &&
            ((extremo == maior && digitado > mostrado) || (extremo == menor && digitado < mostrado)))
            return true;
    return false;
}

/// Whether the field `campo`, which showed `mostrado` for the figure `digitado` with no message, shows an end
/// of the crop's or the soil's range that the figure lies past, as those ranges move a figure without a word:
/// the end that the window shows, and a figure a step inside it shows as typed. No other field moves a figure
/// silently. The field is given the figure typed again.
bool limiteDaFaixa(QWidget& janela, const QString& campo, const QString& digitado, const QString& mostrado)
{
    const auto* numerico = janela.findChild<NumberField*>(campo);
    const std::optional<double> d = numero(digitado);
    const std::optional<double> m = numero(mostrado);
    if (!numerico || !d || !m || *d == *m || !faixasSilenciosas().contains(campo) ||
        !extremoMostrado(janela, campo, *d, *m))
        return false;
    int casas = 0;
    if (numerico->options().keys != NumberField::Keys::Integer) {
        const QString t = normal(mostrado);
        casas = t.contains(',') ? static_cast<int>(t.size() - t.indexOf(',') - 1) : 0;
        casas = std::min(casas + 1, casasDaParte(*numerico));
    }
    const double passo = std::pow(10.0, -casas);
    const QString dentro = normal(QString::number(*m + (*d > *m ? -passo : passo), 'f', casas));
    type(janela, campo, dentro);
    const bool limite = mostraODigitado(dentro, textOf(janela, campo), *numerico);
    type(janela, campo, digitado);
    return limite;
}

/// Whether `mostrado` is the count of lateral positions that a sprinkler design's area gives, which a count
/// of laterals at once typed above it shows in its place: a design cannot work more laterals than it has
/// positions for.
bool posicoesDaArea(const QWidget& janela, const QString& campo, const QString& digitado,
                    const QString& mostrado)
{
    const auto* irrigacao = dynamic_cast<const irrigation::aspersao::Irrigacao*>(&janela);
    if (campo != "NLL" || !irrigacao)
        return false;
    const irrigation::EntradasAspersao& e = irrigacao->entradas();
    if (!(e.micro() ? e.microaspersor.has_value() : e.aspersor.has_value()))
        return false;
    const auto contagem = irrigation::contarEmissores(e);
    const std::optional<double> d = numero(digitado);
    const std::optional<double> m = numero(mostrado);
    return contagem && d && m && *m == static_cast<double>(contagem->numeroTotalLinhas) && *d > *m;
}

/// Whether the control `nome` of `janela` is an input: a number field, a list or an option.
bool entrada(const QWidget& janela, const QString& nome)
{
    const QWidget* controle = janela.findChild<QWidget*>(nome);
    const auto* botao = qobject_cast<const QAbstractButton*>(controle);
    return qobject_cast<const QLineEdit*>(controle) || qobject_cast<const QComboBox*>(controle) ||
           (botao && botao->isCheckable());
}

/// Whether a message is a question that the window asks before it leaves a design, or as the user enters a
/// field (whether a suction head is zero).
bool pergunta(const QString& mensagem)
{
    return mensagem.contains("Deseja salvar") || mensagem.contains("Desea salvar") ||
           mensagem.contains("Sucção é ZERO?") || mensagem.contains("Succión es realmente CERO?") ||
           mensagem == "[file dialog]";
}

/// Whether `mensagem` is an opening's notice of the line that it takes otherwise than the file holds it,
/// which ends with that line, `N: "text"`: a line of `linhas` (numbered from 1) among `proprias`, holding its
/// text.
bool avisoDaLinha(const QString& mensagem, const QStringList& linhas, const QStringList& proprias)
{
    static const QRegularExpression fim(R"re((?:^|\s)(\d+): "([^\n]*)"(?: → [^\n]*)?\s*$)re");
    const QRegularExpressionMatch m = fim.match(mensagem);
    if (!m.hasMatch() || !proprias.contains(m.captured(1)))
        return false;
    const qsizetype linha = m.captured(1).toLongLong() - 1;
    return linha >= 0 && linha < linhas.size() && m.captured(2) == linhas[linha].left(60);
}

/// Whether the figures of `emCm` are those of `naUnidade`, a root depth or its range shown in `unidade`, in
/// centimetres, to the decimals that the two show. The factors are the crop tables' own: a foot is 1/0.03281
/// cm, an inch 2.54 cm, a millimetre a tenth.
bool mesmaProfundidade(const QString& naUnidade, const QString& unidade, const QString& emCm)
{
    static const QMap<QString, double> cmPor{
        {"mm", 0.1}, {"pol", 2.54}, {"pulg", 2.54}, {"pés", 1 / 0.03281}, {"pies", 1 / 0.03281}};
    if (!cmPor.contains(unidade))
        return false;
    static const QRegularExpression numeros(R"(\d+(?:[.,]\d+)?)");
    const auto figuras = [](const QString& texto) {
        QList<std::pair<double, double>> lista; ///< each figure and half its last decimal
        for (const QRegularExpressionMatch& m : numeros.globalMatch(texto)) {
            const QString t = m.captured().replace(',', '.');
            const qsizetype ponto = t.indexOf('.');
            lista << std::pair(t.toDouble(), 0.5 * std::pow(10.0, ponto < 0 ? 0 : -(t.size() - ponto - 1)));
        }
        return lista;
    };
    const auto a = figuras(naUnidade);
    const auto b = figuras(emCm);
    if (a.isEmpty() || a.size() != b.size())
        return false;
    const double fator = cmPor.value(unidade);
    for (qsizetype i = 0; i < a.size(); ++i)
        if (std::abs(a[i].first * fator - b[i].first) > a[i].second * fator + b[i].second + 1e-9)
            return false;
    return true;
}

/// A difference where the file has no line for what the control shows, each with its reason.
bool conhecida(const Desenho& desenho, const Snapshot& salvo, const QString& diferenca)
{
    const bool cinza = diferenca.contains(" (off):");
    const QString nome =
        diferenca.section(QRegularExpression("[:#[]"), 0, 0).remove(QRegularExpression(" \\(off\\)$"));
    // A design or selection file has no line for the pumps accepted: its opening lists them anew.
    if (diferenca.startsWith("Grade_Selecao[") && diferenca.section(']', 0, 0).endsWith(",0"))
        return true;
    // Nor for the row of a fittings list marked to be deleted or grouped, which is a view of the list.
    static const QRegularExpression marca(R"(^Grade_(S|R[123]|SUC|LA|LP|LL)\[\d+,0\])");
    if (marca.match(diferenca).hasMatch())
        return true;
    // The file holds the area's sides, and the total opens as their product: a total typed, whose sides its
    // field derived, shows again only as far as their product gives it.
    if (nome == "V_AreaTotal") {
        const std::optional<double> total = numero(salvo.value("V_AreaTotal"));
        const std::optional<double> largura = numero(salvo.value("V_Largura"));
        const std::optional<double> comprimento = numero(salvo.value("V_Comprimento"));
        return total && largura && comprimento &&
               std::abs(*total - *largura * *comprimento) > 1e-9 * std::max(1.0, std::abs(*total));
    }
    // A pipe and a fitting being picked, before they are set on a line, are no part of the design: the
    // lines' material, class, gauge, fitting and count pickers.
    static const QStringList escolhendo{"REL_CONEXOES_IR", "V_Multi", "C_Bitola", "C_Bitola_MM",
                                        "cmbMaterial",     "cmbPN",   "Diam_POL"};
    if (desenho.janela != Janela::Selecao && escolhendo.contains(nome))
        return true;
    // Which stretch the sprinkler's pipe page shows is a view, which an opening starts at the suction: the
    // captions that name it.
    // The available pressure, at the end of the delivery side, is greyed while the suction is shown.
    static const QStringList trecho{"P_BIT", "P_Conexao", "P_material"};
    static const QStringList pressao{"Pressao_DISP", "UnidadePressao"};
    if (desenho.janela != Janela::Selecao && desenho.janela != Janela::Gotejo &&
        (trecho.contains(nome) || (cinza && pressao.contains(nome))))
        return true;
    // A well's file has no line for the site, which the window keeps from the system before it.
    static const QStringList local{"V_Estado", "V_Municipio"};
    if (desenho.janela == Janela::Selecao && salvo.value("Sistema").startsWith("Motobomba Subm") &&
        local.contains(nome))
        return true;
    // A drip file has no line for the wind, the source and the water, which its calculation does not take.
    static const QStringList gotejo{"Ventos", "TipoFonte", "Agua", "AvisoCA"};
    if (desenho.janela != Janela::Gotejo)
        return false;
    if (gotejo.contains(nome))
        return true;
    // It keeps the root depth in centimetres, and has no line for the unit it was shown in: the depth, its
    // crop's range and the summary's row of the depth open in centimetres, the same depth.
    const QString unidade = salvo.value("CmdUN_PSR").trimmed();
    if (unidade == "cm")
        return false;
    const QString antes = diferenca.section(": ", 1).section(" -> ", 0, 0);
    const QString depois = diferenca.section(" -> ", 1);
    static const QStringList textos{"CmdUN_PSR", "P_PSR"};
    static const QStringList figuras{"PSR", "FAIXA_PSR"};
    if (textos.contains(nome))
        return QString(antes).replace(unidade, "cm") == depois;
    if (figuras.contains(nome))
        return mesmaProfundidade(antes, unidade, depois);
    static const QRegularExpression celula(R"(^(Grade_Resumo\w*)\[(\d+),(\d+)\])");
    const QRegularExpressionMatch m = celula.match(diferenca);
    if (!m.hasMatch() ||
        salvo.value(QString("%1[%2,1]").arg(m.captured(1), m.captured(2))).trimmed() != unidade)
        return false;
    return m.captured(3) == "1" ? depois.trimmed() == "cm" : mesmaProfundidade(antes, unidade, depois);
}

/// Whether the control `nome` shows a result of the design's run: its pumps, its summaries, the pipes the run
/// sized (the drip pipes only while their lock, `travada`, is off), the drip system's flow.
bool resultado(const Desenho& desenho, const QString& nome, bool travada)
{
    // The drip file stores the sectors, and the pipes set by hand (the lock on), which reopen as saved
    // whatever the last run was; the pipes that a run sized are a result.
    static const QStringList resultados{"Grade_Selecao", "Grade_Resumo", "Pontos_Operacao", "Aviso_SUC_OK"};
    static const QStringList gotejo{"V_Vazao_TUB"};
    if (desenho.janela == Janela::Gotejo && nome.startsWith("Grade_MAT_DIA"))
        return !travada;
    return std::ranges::any_of(resultados, [&](const QString& r) { return nome.startsWith(r); }) ||
           (desenho.janela == Janela::Gotejo && gotejo.contains(nome));
}

/// The index of the drip file's line of the system's flow: after the in-line tube's eight lines, or after the
/// on-line dripper's and its tube's thirteen.
qsizetype linhaVazaoGotejo(const QWidget& janela)
{
    return textOf(janela, "TIPO_GOTEJADOR") == "Externo" ? 50 : 45;
}

/// Whether the line `indice` of a design file holds a result of its run: the drip system's flow, which its
/// opening reads and does not use, and its sectors, which its opening's run sizes again for the area.
bool linhaDeResultado(const Desenho& desenho, const QWidget& janela, qsizetype indice)
{
    if (desenho.janela != Janela::Gotejo)
        return false;
    const qsizetype vazao = linhaVazaoGotejo(janela);
    return indice == vazao || indice == vazao + 2 || indice == vazao + 3;
}

/// Whether two texts show the same figure to the fewer decimals of the two: "6,2" and "6,23", "0,000" and
/// "0,00".
bool mesmaAteAsCasas(const QString& comUnidadeA, const QString& comUnidadeB)
{
    // A summary's cell names its unit after the figure: "1232,000 litros/hora".
    const QString a = comUnidadeA.trimmed().section(' ', 0, 0);
    const QString b = comUnidadeB.trimmed().section(' ', 0, 0);
    const std::optional<double> x = numero(a);
    const std::optional<double> y = numero(b);
    if (!x || !y)
        return false;
    const auto casas = [](const QString& t) {
        const QString n = QString(t).trimmed().replace('.', ',');
        return n.contains(',') ? static_cast<int>(n.size() - n.indexOf(',') - 1) : 0;
    };
    const double escala = std::pow(10.0, std::min(casas(a), casas(b)));
    return std::abs(std::round(*x * escala) - std::round(*y * escala)) < 0.5;
}

/// Whether the difference `diferenca` is the system's flow shown to other decimals: the read-out, whose
/// buttons set its decimals, or the summary's row of that flow, which the next run draws to the same
/// decimals.
bool vazaoDoSistema(const Snapshot& antes, const QString& diferenca)
{
    const QString nome = diferenca.section(QRegularExpression("[:#[]"), 0, 0);
    const QString a = diferenca.section(": ", 1).section(" -> ", 0, 0);
    const QString b = diferenca.section(" -> ", 1);
    if (!mesmaAteAsCasas(a, b))
        return false;
    return nome == "V_Vazao_TUB" ||
           (nome.startsWith("Grade_Resumo") && mesmaAteAsCasas(a, antes.value("V_Vazao_TUB")));
}

/// Whether a question offers to move the flow into the range of the pumps for its solids.
bool perguntaDeSolidos(const QString& mensagem)
{
    return mensagem.contains("altere esta vazão?") || mensagem.contains("altere este caudal?");
}

/// The file `arquivo` as a text editor leaves it, drawn by `sorte`: its line ends turned to a line feed, or
/// kept; blanks around its figures; blank lines after its last line, or its last line end dropped, or the
/// whole file saved again as UTF-8 with its byte-order mark. Whether it was so re-encoded.
bool editar(const QString& arquivo, quint64 sorte)
{
    QStringList linhas = must(readLines(arquivo));
    if (sorte % 2)
        for (QString& linha : linhas)
            if (numero(linha))
                linha = (sorte % 4 == 1 ? " " : "\t") + linha + "  ";
    QByteArray conteudo = encodeLines(linhas);
    if (sorte / 4 % 2)
        conteudo.replace("\r\n", "\n");
    // The endings after which a file still reads as written.
    static const std::vector<const char*> finais = [] {
        std::vector<const char*> lidos;
        for (const auto& [final, le] : finaisDeEditor)
            if (le)
                lidos.push_back(final);
        return lidos;
    }();
    std::mt19937_64 fim(sorte);
    const std::size_t final = fim() % (finais.size() + 2);
    const bool reescrito = final == finais.size() + 1;
    if (final < finais.size())
        conteudo += finais[final];
    else if (final == finais.size())
        conteudo.chop(conteudo.endsWith("\r\n") ? 2 : 1);
    else
        conteudo = "\xEF\xBB\xBF" + decodeLines(conteudo).join("\r\n").toUtf8() + "\r\n";
    must(writeFile(arquivo, conteudo));
    return reescrito;
}

/// The names of the controls that the user sees in `janela`, greyed or not: those of another system's or
/// mode's pages, hidden, hold what that system's file has no line for.
QSet<QString> mostrados(const QWidget& janela)
{
    QSet<QString> nomes;
    for (const QWidget* controle : janela.findChildren<QWidget*>())
        if (!controle->objectName().isEmpty() && visivel(janela, *controle))
            nomes.insert(controle->objectName());
    return nomes;
}

/// The well's yield of a calculated well's design in which it was typed, else none.
std::optional<double> pocoComVazao(const QWidget& janela)
{
    const auto* sistema = janela.findChild<QComboBox*>("Sistema");
    const auto* modo = janela.findChild<QComboBox*>("Selecao");
    if (!sistema || !modo || sistema->currentIndex() != 2 || modo->currentIndex() != 0)
        return std::nullopt;
    const std::optional<double> vazao = numero(textOf(janela, "Vazao_Poco"));
    return vazao && *vazao > 0 ? vazao : std::nullopt;
}

struct IdaEVolta : Propriedade {};
struct ComoDigitado : Propriedade {};
struct DigitadoELido : Propriedade {};

} // namespace

// (a) A saved design, the program restarted and the file opened, is the design that was saved: every
// control shows what it showed, the opening asks nothing and says nothing that the design's own run did not
// say, a second save asks only what the first asked and writes the same bytes, and closing asks nothing.
TEST_P(IdaEVolta, ASavedDesignOpensAsItWasSaved)
{
    const Desenho& desenho = GetParam();
    verificar(
        10,
        [&](quint64 semente, const QList<Passo>& dados, Plano& plano) {
            QStringList achados;
            try {
                QWidget* janela = &comecar(semente, 1, dados, plano, 10, 25, true);
                const Idioma idioma = plano.idioma;
                QStringList ditoNaCorrida;
                bool calculou = false;
                QStringList noUltimoPasso;
                bool fimDaCorrida = false;
                const auto depois = [&](const Passo& passo, const Efeito& efeito) {
                    if (efeito.feito)
                        noUltimoPasso = efeito.mensagens;
                    if (passo.tipo == Passo::Calcular && efeito.feito) {
                        ditoNaCorrida = efeito.mensagens;
                        fimDaCorrida = std::ranges::none_of(
                            efeito.mensagens, [](const QString& m) { return !m.startsWith('['); });
                        // A drip run may stop at a notice of its own, which leaves the results of the run
                        // before it on show.
                        // A count of sectors changed at the notice that no pump serves the sectors sizes the
                        // pipes only, and leaves the pumps to the next run.
                        if (const auto* gotejo = dynamic_cast<const irrigation::gotejo::Gotejo*>(janela))
                            fimDaCorrida =
                                gotejo->resultado() && !gotejo->parou() && gotejo->resultado()->bombas;
                        calculou = true;
                    }
                };
                percorrer(*janela, plano, depois);
                // Whether what the window shows is what its inputs give: the last step that did something was
                // a run that reached its end, or a pump accepted after it.
                const auto emDiaAgora = [&] {
                    bool emDia = false;
                    for (const Passo& passo : plano.passos)
                        if (passo.feito && passo.tipo == Passo::Calcular)
                            emDia = fimDaCorrida;
                        else if (passo.feito && passo.tipo != Passo::Bomba)
                            emDia = false;
                    return emDia;
                };
                // Most finished designs that end up to date (but those of one seed in four, and those saved
                // as they were finished) have a figure of theirs typed again a little off after their last
                // run: saved out of date, with inputs that still run to their end, whose file opened and run
                // anew shows what the saved design's own run shows. The step joins the plan, which a replay
                // takes as it stands. A field on another page turns to it, whose leaving may move the design
                // with a word (a flow above a well's yield) though the field itself takes nothing: the design
                // is out of date all the same.
                bool desviado = false;
                if (dados.isEmpty() && plano.conclui && semente % 4 != 1 && semente % 10 != 1 &&
                    emDiaAgora()) {
                    // A design's width, laterals and plants drop its emitter: its lengths and heights are
                    // typed off.
                    static const QStringList deProjeto{"V_Comprimento", "V_Distancia_Bomba_Area",
                                                       "V_Cota_Max", "V_Distancia_Bomba_Captacao",
                                                       "V_Cota_Min"};
                    QList<const Passo*> figuras;
                    // A field that the design greys now (a well's bottom, once the flow is above its yield)
                    // is left as it is.
                    const auto alcancado = [&](const QString& campo) {
                        const auto* controle = janela->findChild<QWidget*>(campo);
                        return controle && alcancavel(*janela, *controle);
                    };
                    for (qsizetype i = 0; i < plano.passosConclusao; ++i)
                        if (plano.passos[i].tipo == Passo::Digitar && plano.passos[i].feito &&
                            numero(plano.passos[i].texto) && alcancado(plano.passos[i].controle) &&
                            (desenho.janela == Janela::Selecao ||
                             deProjeto.contains(plano.passos[i].controle)))
                            figuras << &plano.passos[i];
                    if (!figuras.isEmpty()) {
                        const Passo& digitado = *figuras[static_cast<int>(semente / 4 % figuras.size())];
                        // One more in its last digit: "62" gives "63", "3,45" gives "3,46".
                        const QString texto = normal(digitado.texto);
                        const qsizetype casas =
                            texto.contains(',') ? texto.size() - texto.indexOf(',') - 1 : 0;
                        const double outro = *numero(texto) + std::pow(10.0, -static_cast<double>(casas));
                        Passo passo{Passo::Digitar, digitado.controle,
                                    QString::number(outro, 'f', static_cast<int>(casas)).replace('.', ',')};
                        passo.numero = static_cast<int>(plano.passos.size() + 1);
                        depois(passo, executar(*janela, desenho, passo));
                        plano.passos << passo;
                        desviado = true;
                        cobertura_.contar("a finished design typed off after its last run");
                    }
                }
                contarNoFim(*janela, plano);
                // The decimals that the flow read-out's buttons set are a view of the window, which the file
                // has no line for: the flow read-out, and the drip's flow line, are compared to the fewer.
                const bool casasDaVazao = std::ranges::any_of(plano.passos, [](const Passo& p) {
                    return p.feito && p.tipo == Passo::Botao &&
                           (p.controle == "cmdAumentar" || p.controle == "cmdDiminuir");
                });
                bool emDia = emDiaAgora() && !desviado;
                // The service mode's tuning of the selection is the session's, which the file has no line
                // for: a design that a tuned selection served opens with the usual one.
                static const QStringList ajustes{"mnuSelecionada", "mnuAcrescimo", "mnuAMT", "mnuTolerancia"};
                const bool ajustado = std::ranges::any_of(plano.passos, [](const Passo& p) {
                    return p.feito && p.tipo == Passo::Menu && ajustes.contains(p.controle);
                });
                if (ajustado) {
                    emDia = false;
                    cobertura_.contar("a selection tuned in service mode");
                }
                const QString arquivo =
                    path(QString("ida_%1.%2").arg(semente).arg(extensao(desenho, idioma)));
                mensagens.clear();
                if (!salvar(*janela, arquivo)) {
                    achados << "the save wrote no file: " + mensagens.join(" | ");
                    throw std::runtime_error("no file");
                }
                QStringList naPrimeira = mensagens;
                naPrimeira.removeAll("[file dialog]");
                // A question that a save asks came at the step before it, as the user entered a field.
                for (const QString& m : naPrimeira)
                    if (pergunta(m) && !noUltimoPasso.contains(m))
                        achados << "(a) the save asks: " + m.simplified();
                const Snapshot salvo = snapshotOf(*janela, Enabling::Recorded);
                const QSet<QString> vistos = mostrados(*janela);
                // What a run of the saved design says and shows: the file is written, and this program ends
                // before it is opened.
                Snapshot corrido;
                bool corridoTerminou = false;
                {
                    Passo calculo{Passo::Calcular};
                    ditoNaCorrida = executar(*janela, desenho, calculo).mensagens;
                    corrido = snapshotOf(*janela);
                    corridoTerminou = terminou(*janela);
                }

                if (!start())
                    throw std::runtime_error("the program did not restart");
                speak(idioma);
                responder();
                janela = &abrir(desenho);
                mensagens.clear();
                // One file in three is opened after a text editor has been over it.
                const QByteArray salvos = bytes(arquivo);
                const bool reescrito = semente % 3 == 1 && editar(arquivo, semente / 3);
                // A drip opening asks the sector count again, and proposes the one saved.
                aceitas.clear();
                const Snapshot novo = snapshotOf(*janela);
                abrirArquivo(*janela, arquivo);
                QStringList naAbertura = mensagens;
                naAbertura.removeAll("[file dialog]");
                // A file saved again as UTF-8 opens as it was, or is refused with a message that shows no
                // byte of its mark as a letter, and leaves the window as it was. The file as it was saved
                // then opens, and is compared.
                if (reescrito && !janela->windowTitle().contains(QFileInfo(arquivo).fileName())) {
                    cobertura_.contar("a file saved as UTF-8 refused");
                    if (naAbertura.isEmpty())
                        achados << "(a) a file saved as UTF-8 neither opens nor says why";
                    for (const QString& m : naAbertura)
                        if (m.contains(QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF")))
                            achados << "(a) the opening of a file saved as UTF-8 says: " + m.simplified();
                    for (const QString& d : differences(novo, snapshotOf(*janela)))
                        achados << "(a) the refused file changed " + d;
                    must(writeFile(arquivo, salvos));
                    mensagens.clear();
                    aceitas.clear();
                    abrirArquivo(*janela, arquivo);
                    naAbertura = mensagens;
                    naAbertura.removeAll("[file dialog]");
                }
                // A flow that the opening's run, asked, moves into the range of the pumps for its solids
                // changes the design: the flow shows the range's end, and the second save writes it.
                // A flow above the selection's greatest or the well's yield is lowered to it by the opening's
                // run, with its message, as a run of the saved design lowers it.
                const bool vazaoMovida =
                    std::ranges::any_of(aceitas, perguntaDeSolidos) ||
                    std::ranges::any_of(naAbertura, [](const QString& m) {
                        return m == "[AvisoVAZMAIOR]" || selecao::textos::vazaoAcimaDoPoco.matches(m);
                    });
                QList<std::pair<QString, QString>> reescritas; ///< inputs the opening gives another figure
                if (vazaoMovida)
                    emDia = false;
                if (calculou && !ajustado && desenho.janela != Janela::Aspersao &&
                    desenho.janela != Janela::Microaspersao) {
                    mensagens.clear();
                    calcular(*janela, desenho);
                    for (const QString& m : mensagens)
                        if (!ditoNaCorrida.contains(m))
                            achados << "(a) the reopened design's run says: " + m.simplified();
                }
                // An opening says only what the saved design's own run says; a drip opening runs up to the
                // sectors, with the notices of that run; a sprinkler opening turns to the selection page,
                // which asks for the emitter of a design that has none marked before any run.
                static const QStringList setores{"[Mensagem_Gotejador]", "[SelecaoSetores]",
                                                 "[MENSAGEM_INTERVALO_SUPERIOR]", "[Mensagem_Nao_Setores]"};
                static const QStringList semEmissor{
                    QString::fromUtf8("É preciso informar o Aspersor ou Micro-Aspersor."),
                    "Es preciso informar el Aspersor o Microaspersor"};
                const bool paginaDeSelecao =
                    (desenho.janela == Janela::Aspersao || desenho.janela == Janela::Microaspersao) &&
                    !emissorMarcado(*janela);
                for (const QString& m : naAbertura)
                    if (pergunta(m) || (!ditoNaCorrida.contains(m) &&
                                        !(desenho.janela == Janela::Gotejo && setores.contains(m)) &&
                                        !(paginaDeSelecao && semEmissor.contains(m))))
                        achados << "(a) the opening says: " + m.simplified();
                const Snapshot reaberto = snapshotOf(*janela, Enabling::Recorded);
                const bool travada = salvo.value("B_ONOFF") == "checked";
                for (const QString& d : differences(salvo, reaberto)) {
                    // A greyed control is compared as the others, its greying too.
                    const QString nome = d.section(QRegularExpression("[:#[]"), 0, 0)
                                             .remove(QRegularExpression(" \\(off\\)$"));
                    // The greying of a button or a caption follows what is picked in a list, a view.
                    if (d.contains(" (off):") && !entrada(*janela, nome))
                        continue;
                    if (!emDia && resultado(desenho, nome, travada))
                        continue;
                    // A drip design saved out of date opens through a run that offers the sectors that its
                    // inputs allow, the saved count first where they still allow it, and takes the one
                    // chosen.
                    if (!emDia && desenho.janela == Janela::Gotejo &&
                        (nome == "Num_Setores" || nome == "Dim_Setores") &&
                        naAbertura.contains("[SelecaoSetores]"))
                        continue;
                    if (vazaoMovida && nome == "Vazao")
                        continue;
                    if (casasDaVazao && vazaoDoSistema(salvo, d))
                        continue;
                    // A count of laterals typed after the last run is capped, as the design is read, by the
                    // positions that its area gives: the file is written again with the count shown.
                    if (!emDia && nome == "NLL" &&
                        numero(textOf(*janela, "NLL")) < numero(salvo.value("NLL"))) {
                        reescritas << std::pair(salvo.value("NLL").trimmed(),
                                                textOf(*janela, "NLL").trimmed());
                        continue;
                    }
                    if (vistos.contains(nome) && !conhecida(desenho, salvo, d))
                        achados << "(a) reopened " + d;
                }
                if (!janela->windowTitle().contains(QFileInfo(arquivo).fileName()))
                    achados << "(a) the window's title is " + janela->windowTitle();

                const QString outro =
                    path(QString("volta_%1.%2").arg(semente).arg(extensao(desenho, idioma)));
                // One second save in four goes onto a file that is there, which the save asks to replace.
                const QByteArray antigo = semente % 4 == 3 ? QByteArray("outro arquivo\r\n") : QByteArray();
                mensagens.clear();
                aceitas.clear();
                bool gravou = salvar(*janela, outro, antigo);
                QStringList naSegunda = mensagens;
                naSegunda.removeAll("[file dialog]");
                if (!antigo.isEmpty()) {
                    const QString substituir = words::substituirArquivo(idioma).arg(outro);
                    if (!naSegunda.removeOne(substituir))
                        achados << "(a) a save onto a file that is there asks nothing";
                    cobertura_.contar(aceitas.contains(substituir) ? "a file replaced"
                                                                   : "a replace declined");
                    if (!aceitas.contains(substituir)) {
                        // Declined: the file stays as it was, and a save once it is gone writes it.
                        if (gravou || bytes(outro) != antigo)
                            achados << "(a) a declined replace wrote the file";
                        if (janela->windowTitle().contains(QFileInfo(outro).fileName()))
                            achados << "(a) a declined replace names the file in the title";
                        mensagens.clear();
                        gravou = salvar(*janela, outro);
                        naSegunda = mensagens;
                        naSegunda.removeAll("[file dialog]");
                    }
                }
                if (!gravou) {
                    achados << "(a) the second save wrote no file";
                } else {
                    // The same question at the same step as the first save is the design's own.
                    for (const QString& m : naSegunda)
                        if (!naPrimeira.removeOne(m))
                            achados << "(a) the second save says: " + m.simplified();
                    if (bytes(outro) != salvos) {
                        const QStringList a = decodeLines(salvos);
                        const QStringList b = must(readLines(outro));
                        // The flow moved into its range is written on its one line: the line that held the
                        // flow saved holds the flow shown.
                        bool vazaoEscrita = !vazaoMovida;
                        const std::optional<double> vazaoSalva = numero(salvo.value("Vazao"));
                        const std::optional<double> vazaoMostrada =
                            vazaoMovida ? numero(textOf(*janela, "Vazao")) : std::nullopt;
                        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
                            if (a.value(i) != b.value(i) && !vazaoEscrita && vazaoSalva &&
                                numero(a.value(i)) == vazaoSalva && numero(b.value(i)) == vazaoMostrada)
                                vazaoEscrita = true;
                            else if (a.value(i) != b.value(i) &&
                                     !(!emDia && linhaDeResultado(desenho, *janela, i)) &&
                                     !(casasDaVazao && linhaDeResultado(desenho, *janela, i) &&
                                       mesmaAteAsCasas(a.value(i), b.value(i))) &&
                                     !reescritas.contains(
                                         std::pair(a.value(i).trimmed(), b.value(i).trimmed())))
                                achados << QString("(a) saved again, line %1: \"%2\" -> \"%3\"")
                                               .arg(i + 1)
                                               .arg(a.value(i), b.value(i));
                        if (a == b)
                            achados << "(a) saved again, the same lines in other bytes";
                    }
                }
                // The window closes by its button, by its file menu, or by a change of language, which
                // closes the design windows once the user agrees.
                mensagens.clear();
                aceitas.clear();
                const Idioma outroIdioma = idioma == Idioma::Portugues ? Idioma::Espanhol : Idioma::Portugues;
                const QString nomeDaJanela = janela->objectName();
                if (semente % 3 == 0) {
                    click(*janela, "cmdFechar");
                } else if (semente % 3 == 1) {
                    trigger(*janela, "mnuFechar");
                    cobertura_.contar("closed by the file menu");
                } else {
                    speak(outroIdioma);
                    const bool aceitou = !aceitas.isEmpty();
                    cobertura_.contar(aceitou ? "closed by a change of language"
                                              : "a change of language declined");
                    if (mensagens.isEmpty() || !mensagens.takeFirst().contains("dioma"))
                        achados << "(a) a change of language with a design open asks nothing";
                    const char* marcada =
                        (aceitou ? outroIdioma : idioma) == Idioma::Espanhol ? "mnuEspanhol" : "mnuPortugues";
                    if (!child<QAction>(principal(), marcada)->isChecked())
                        achados << QString("(a) the language %1 is not the one in force")
                                       .arg(aceitou ? "chosen" : "kept");
                    if (!aceitou)
                        click(*janela, "cmdFechar");
                }
                for (const QString& m : mensagens)
                    achados << "(a) closing asks: " + m.simplified();
                if (principal().findChild<QWidget*>(nomeDaJanela))
                    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                if (principal().findChild<QWidget*>(nomeDaJanela))
                    achados << "(a) the window stays open";
                // The file has no line for the results of a run before the last change, which the window
                // kept showing: the saved design, opened in a program started anew and run as the saved one
                // was, shows what that run showed. A tuned selection is not run again.
                if (!emDia && calculou && !ajustado) {
                    if (!start())
                        throw std::runtime_error("the program did not restart");
                    speak(idioma);
                    responder();
                    janela = &abrir(desenho);
                    must(writeFile(arquivo, salvos));
                    abrirArquivo(*janela, arquivo);
                    Passo calculo{Passo::Calcular};
                    for (const QString& m : executar(*janela, desenho, calculo).mensagens)
                        if (!ditoNaCorrida.contains(m))
                            achados << "(a) reopened and run, the design's run says: " + m.simplified();
                    if (terminou(*janela) != corridoTerminou)
                        achados << QString("(a) the saved design's run %1, reopened and run it %2")
                                       .arg(corridoTerminou ? "ended" : "stopped",
                                            corridoTerminou ? "stops" : "ends");
                    // A run that stops leaves the results of other inputs on show, which the file has no line
                    // for.
                    if (corridoTerminou)
                        cobertura_.contar("results compared after a run of the reopened design");
                    for (const QString& d :
                         corridoTerminou ? differences(corrido, snapshotOf(*janela)) : QStringList()) {
                        const QString nome = d.section(QRegularExpression("[:#[]"), 0, 0);
                        if (resultado(desenho, nome, travada) && vistos.contains(nome) &&
                            !conhecida(desenho, corrido, d) && !(vazaoMovida && nome == "Vazao") &&
                            !(casasDaVazao && vazaoDoSistema(corrido, d)))
                            achados << "(a) reopened and run " + d;
                    }
                }
            } catch (const std::exception& falha) {
                achados << QString("stopped: ") + falha.what();
            }
            return achados;
        },
        // A design saved out of date, reopened and run, is compared with the saved design's own run.
        classesDe(desenho) << Classe{"results compared after a run of the reopened design", 0.1});
}

// (b) A figure that a field takes shows as it was typed once the field is left, in the field's own form, and
// no line of the saved file holds a figure with the tail of a binary fraction or a conversion. A figure
// corrected by a rule says so.
TEST_P(ComoDigitado, AFigureAFieldTakesShowsAndIsWrittenAsTyped)
{
    const Desenho& desenho = GetParam();
    verificar(
        12,
        [&](quint64 semente, const QList<Passo>& dados, Plano& plano) {
            QStringList achados;
            try {
                QWidget* janela = &comecar(semente, 2, dados, plano, 10, 25, true);
                const Idioma idioma = plano.idioma;
                QStringList digitados;
                QStringList comparados; ///< each figure compared, with its field
                const auto julgar = [&](const Passo& passo, const Efeito& efeito) {
                    if (passo.tipo != Passo::Digitar || !efeito.feito)
                        return;
                    // The keys of a number field drop a letter; a field emptied, or not yet left, shows no
                    // figure of its own.
                    const QString digitado = QString(passo.texto).remove('a');
                    digitados << normal(digitado);
                    // A figure with more decimals than its field keeps is written as the field rounds it.
                    if (const auto* numerico = janela->findChild<NumberField*>(passo.controle))
                        digitados << normal(arredondadoAsCasas(digitado, casasDaParte(*numerico)));
                    if (efeito.pendente || digitado.isEmpty())
                        return;
                    // A side of the area being entered empties the area until the side is left.
                    if (const QWidget* foco = QApplication::focusWidget();
                        passo.controle == "V_AreaTotal" && efeito.mostrado.isEmpty() && foco &&
                        (foco->objectName() == "V_Largura" || foco->objectName() == "V_Comprimento"))
                        return;
                    const auto* campo = janela->findChild<NumberField*>(passo.controle);
                    const std::optional<QString> forma =
                        formaDoCampo(arredondadoAsCasas(digitado, casasDaParte(*campo)), campo->options(),
                                     casasDaParte(*campo));
                    QString inteiros = normal(digitado).remove('-').section(',', 0, 0);
                    while (inteiros.size() > 1 && inteiros.startsWith('0'))
                        inteiros.remove(0, 1);
                    if (inteiros.size() > campo->options().wholeDigits)
                        return; // a figure longer than the field takes, whose keys typing refuses
                    const bool igual = mostraODigitado(digitado, efeito.mostrado, *campo);
                    comparados << QString("\"%1\" in %2").arg(digitado, passo.controle);
                    // A figure that brought a message may show the limit that the message names, or the
                    // figure that the message's rule puts in its place; never the figure typed in another
                    // form.
                    // A figure refused, with its message, gives the field back as it stood.
                    const bool corrigida =
                        (!efeito.mensagens.isEmpty() && efeito.mostrado == efeito.antes) ||
                        std::ranges::any_of(efeito.mensagens, [&](const QString& m) {
                            return figuraDaCorrecao(*janela, passo.controle, m, efeito.mostrado)
                                .value_or(nomeiaAFigura(m, efeito.mostrado));
                        });
                    // Else the field shows the figure typed, or what its own rules put in its place without
                    // a word, whatever another field's pending edit says meanwhile: the end of the crop's or
                    // the soil's range that the figure lies past, the figure that the field gives a 0, the
                    // lateral positions of the area: one that shows another, the figure before or none, says
                    // nothing of why.
                    // (The range's end is tried by typing a figure a step inside it: only where it is
                    // needed.)
                    const bool semPalavra =
                        !igual && (efeito.mensagens.isEmpty() || !corrigida) &&
                        (posicoesDaArea(*janela, passo.controle, digitado, efeito.mostrado) ||
                         zeroDaParte(passo.controle, digitado, efeito.mostrado) ||
                         limiteDaFaixa(*janela, passo.controle, digitado, efeito.mostrado));
                    if (!efeito.mensagens.isEmpty() && !igual && !corrigida && !semPalavra)
                        achados << QString("(b) step %1: \"%2\" typed in %3 shows \"%4\" with its message")
                                       .arg(passo.numero)
                                       .arg(digitado, passo.controle, efeito.mostrado);
                    else if (efeito.mensagens.isEmpty() && !igual && !semPalavra)
                        achados << QString("(b) step %1: \"%2\" typed in %3 shows \"%4\"%5")
                                       .arg(passo.numero)
                                       .arg(digitado, passo.controle, efeito.mostrado,
                                            forma ? ", not \"" + *forma + '"' : QString());
                };
                percorrer(*janela, plano, julgar);
                // A run whose plan compares fewer than three figures types more, into fields drawn as the
                // plan's are, after its last step.
                std::mt19937_64 mais(semente * 15485863 + static_cast<quint64>(desenho.janela));
                for (int i = 0; i < 12 && comparados.size() < 3; ++i) {
                    Passo passo{Passo::Digitar};
                    passo.sorte = static_cast<quint32>(mais());
                    passo.numero = -1;
                    const Efeito efeito = executar(*janela, desenho, passo);
                    plano.passos << passo;
                    if (passo.tipo == Passo::Digitar)
                        julgar(passo, efeito);
                }
                std::cout << "(b) " << desenho.nome << " seed " << semente << ": compared "
                          << comparados.size() << " figures of " << digitados.size()
                          << " typed: " << comparados.join(", ").toStdString() << std::endl;
                if (comparados.size() < 3)
                    achados << QString("(b) %1 figures typed, %2 compared: fewer than three")
                                   .arg(digitados.size())
                                   .arg(comparados.size());
                contarNoFim(*janela, plano);
                const QString arquivo =
                    path(QString("digitado_%1.%2").arg(semente).arg(extensao(desenho, idioma)));
                if (!salvar(*janela, arquivo))
                    throw std::runtime_error("the save wrote no file");
                const QStringList linhas = must(readLines(arquivo));
                // A micro-sprinkler pipe row ("Tubulação", its gauge, its pieces, its equivalent length)
                // counts its pieces in metres, its line's length whatever the height unit: the file's one
                // figure that is no unit's display of a typed one.
                const auto pecasDoTuboMicro = [&](qsizetype i) {
                    return i >= 2 && (linhas[i - 2] == QString::fromUtf8("Tubulação") ||
                                      linhas[i - 2] == QString::fromUtf8("Tubería"));
                };
                for (qsizetype i = 0; i < linhas.size(); ++i)
                    if (residuoBinario(linhas[i], digitados) && !pecasDoTuboMicro(i))
                        achados << QString("(b) line %1 holds \"%2\"").arg(i + 1).arg(linhas[i]);
                // The drip system's flow is written as its read-out shows it, in the unit shown. The sample's
                // flows are products of short decimals, whose every digit a residue check takes as a figure.
                if (desenho.janela == Janela::Gotejo && !textOf(*janela, "V_Vazao_TUB").trimmed().isEmpty()) {
                    const QString mostrada = textOf(*janela, "V_Vazao_TUB").trimmed();
                    const qsizetype linha = linhaVazaoGotejo(*janela);
                    if (normal(linhas.value(linha)) != normal(mostrada))
                        achados << QString("(b) line %1 holds the system's flow as \"%2\", shown \"%3\"")
                                       .arg(linha + 1)
                                       .arg(linhas.value(linha), mostrada);
                }
            } catch (const std::exception& falha) {
                achados << QString("stopped: ") + falha.what();
            }
            return achados;
        },
        classesDe(desenho));
}

// (c) A figure written into the line (or the lines) of a field in a saved file opens to what typing it into
// the field gives: the same figure shown, the same messages, every other control alike. Each seed says what
// it compared, and a seed that compares nothing fails.
TEST_P(DigitadoELido, AFigureReadEndsAsTheSameFigureTyped)
{
    const Desenho& desenho = GetParam();
    verificar(
        9,
        [&](quint64 semente, const QList<Passo>& dados, Plano& plano) {
            QStringList achados;
            QStringList porque; ///< why each field tried was not compared
            try {
                QWidget* janela = &comecar(semente, 3, dados, plano, 2, 6, false);
                const Idioma idioma = plano.idioma;
                std::mt19937_64 sorte(semente * 104729 + static_cast<quint64>(desenho.janela));
                percorrer(*janela, plano);
                contarNoFim(*janela, plano);

                const QString ext = extensao(desenho, idioma);
                const QString a = path(QString("a_%1.%2").arg(semente).arg(ext));
                if (!salvar(*janela, a))
                    throw std::runtime_error("the save wrote no file");
                // The design as its file opens, saved again: what an opening corrects (a flow above the
                // well's, which the opening's run takes down) is corrected in both files compared.
                abrirArquivo(*janela, a);
                if (!salvar(*janela, a))
                    throw std::runtime_error("the second save wrote no file");
                const QStringList linhasA = must(readLines(a));

                QStringList campos = camposNumericos(*janela);
                std::shuffle(campos.begin(), campos.end(), sorte);
                // The fields that no run before has typed are tried first: a run that reaches a field left
                // untyped types it, or another one left untyped, so that a field that many runs reach is
                // typed whichever seeds they are. PROPERTY_FIELD, which a finding names, replays a seed on
                // its field.
                std::ranges::stable_partition(
                    campos, [&](const QString& campo) { return !cobertura_.trabalhados.contains(campo); });
                if (const QString primeiro = qEnvironmentVariable("PROPERTY_FIELD");
                    campos.removeAll(primeiro))
                    campos.prepend(primeiro);
                // A well's design, its yield typed, tries the flow and the well's yield first: a file may
                // hold a flow above the yield, which typing it leaves until the discharge tab is turned to.
                const std::optional<double> vazaoDoPoco = pocoComVazao(*janela);
                if (vazaoDoPoco)
                    for (const char* campo : {"Vazao_Poco", "Vazao"})
                        if (campos.removeAll(campo))
                            campos.prepend(campo);
                QStringList anterior = linhasA;
                bool comparou = false;
                for (const QString& campo : campos) {
                    // The file holds the area's sides, not the total that they make.
                    if (campo == "V_AreaTotal") {
                        porque << campo + " is held as the sides it makes";
                        continue;
                    }
                    // A width typed drops the marked emitter, judged against the old laterals; the file's
                    // width line is read with the emitter its file marks, which its opening does not judge
                    // again.
                    if (campo == "V_Largura" && desenho.janela != Janela::Gotejo &&
                        std::ranges::any_of(cellsOf(*janela, "GradeAspersor"), [](const QStringList& linha) {
                            return linha.value(0).trimmed() == "X";
                        })) {
                        porque
                            << campo +
                                   " drops the marked emitter as it is typed, which its line alone does not";
                        continue;
                    }
                    // The lines that a figure typed into the field changes and holds.
                    QList<qsizetype> linhasDoCampo;
                    QStringList
                        linhasMarca; ///< the first file, with the lines that the field's figure changed
                    QStringList marcas{"3",   "7",   "2",  "1,5", "15", "40",
                                       "150", "0,5", "25", "0,3", "1",  "600"};
                    bool alcanca = true;
                    bool tomou = false;
                    for (const QString& marca : marcas) {
                        mensagens.clear();
                        try {
                            turnTabsTo(*janela, campo);
                            digitar(*janela, campo, marca);
                        } catch (const std::exception&) {
                            alcanca = false; // hidden or greyed in this design
                            break;
                        }
                        cobertura_.trabalhados.insert(campo);
                        // A trial figure that the field's keys take shows as typed, or as the limit of the
                        // field's range that it lies past, or a message says why not.
                        const auto* numerico = janela->findChild<NumberField*>(campo);
                        if (mensagens.isEmpty() && numerico && cabeNoCampo(marca, numerico->options()) &&
                            !mostraODigitado(marca, textOf(*janela, campo), *numerico) &&
                            !posicoesDaArea(*janela, campo, marca, textOf(*janela, campo)) &&
                            !limiteDaFaixa(*janela, campo, marca, textOf(*janela, campo))) {
                            achados << QString(
                                           "(c) \"%1\" typed in %2 (PROPERTY_FIELD=%2) shows \"%3\" with no "
                                           "message")
                                           .arg(marca, campo, textOf(*janela, campo));
                            break;
                        }
                        if (!mensagens.isEmpty() || normal(textOf(*janela, campo)) != normal(marca))
                            continue;
                        tomou = true;
                        const QString b = path(QString("b_%1.%2").arg(semente).arg(ext));
                        if (!salvar(*janela, b))
                            break;
                        const QStringList linhasB = must(readLines(b));
                        if (linhasB.size() != anterior.size()) {
                            anterior = linhasB;
                            continue;
                        }
                        for (qsizetype i = 0; i < anterior.size(); ++i)
                            if (anterior[i] != linhasB[i] && numero(linhasB[i]) == numero(marca))
                                linhasDoCampo << i;
                        linhasMarca = linhasB;
                        for (qsizetype i = 0; i < anterior.size(); ++i)
                            if (anterior[i] == linhasB[i])
                                linhasMarca[i] = linhasA[i];
                        anterior = linhasB;
                        if (!linhasDoCampo.isEmpty())
                            break;
                    }
                    // A figure that moves another line too (a length raised to a height) leaves that line
                    // where it is when a smaller figure follows: the lines that follow it are the field's
                    // own.
                    if (linhasDoCampo.size() > 1) {
                        mensagens.clear();
                        digitar(*janela, campo, "0,1");
                        const QString b = path(QString("b_%1.%2").arg(semente).arg(ext));
                        if (mensagens.isEmpty() && salvar(*janela, b)) {
                            const QStringList linhasB = must(readLines(b));
                            std::ranges::stable_partition(linhasDoCampo, [&](qsizetype i) {
                                return linhasB.size() == anterior.size() && numero(linhasB[i]) == 0.1;
                            });
                        }
                    }
                    if (linhasDoCampo.isEmpty()) {
                        porque << campo + (!alcanca ? " is not reached"
                                           : !tomou ? " takes none of the trial figures"
                                                    : " is held in no line of its own");
                        continue;
                    }
                    QString escrita = figura(sorte, *janela->findChild<NumberField*>(campo));
                    // A typed bore of 0 gives the stretch back the gauge the window showed before, which a
                    // file that holds a typed bore has no line for: another figure is drawn.
                    for (int i = 0; i < 20 && campo.startsWith("Bitola_") && parseNumber(escrita) == 0; ++i)
                        escrita = figura(sorte, *janela->findChild<NumberField*>(campo));
                    if (campo.startsWith("Bitola_") && parseNumber(escrita) == 0)
                        escrita = "50";
                    // A line is no keystroke: more whole digits than the field has room for, which typing
                    // cuts, refuse the file at their line, as a letter does. Another figure is drawn.
                    const auto demais = [&] {
                        QString inteiros = normal(escrita).remove('-').section(',', 0, 0);
                        while (inteiros.size() > 1 && inteiros.startsWith('0'))
                            inteiros.remove(0, 1);
                        return inteiros.size() >
                               janela->findChild<NumberField*>(campo)->options().wholeDigits;
                    };
                    for (int i = 0; i < 20 && demais(); ++i)
                        escrita = figura(sorte, *janela->findChild<NumberField*>(campo));
                    if (demais()) {
                        porque << campo + " draws no figure that its field has room for";
                        continue;
                    }
                    // In a well's design the flow is most often drawn above the well's yield, and the yield
                    // below the flow.
                    if (vazaoDoPoco && campo == "Vazao" && sorte() % 4 != 0)
                        escrita =
                            normal(QString::number(*vazaoDoPoco + 0.1 * double(1 + sorte() % 80), 'f', 1));
                    if (vazaoDoPoco && campo == "Vazao_Poco" && sorte() % 4 != 0)
                        if (const std::optional<double> v = numero(textOf(*janela, "Vazao")); v && *v > 0.2)
                            escrita = normal(QString::number(*v * double(20 + sorte() % 75) / 100, 'f', 1));
                    // A suction length is most often drawn shorter than the suction height, which its check
                    // raises to the height.
                    if (campo == "CompCanalizacao_S" && sorte() % 3 != 0)
                        if (const std::optional<double> h = numero(textOf(*janela, "AlturaS"));
                            h && std::abs(*h) > 0.2)
                            escrita = normal(
                                QString::number(std::abs(*h) * double(10 + sorte() % 80) / 100, 'f', 2));
                    // One seed in four types a figure a step from the one the field shows, which a narrow
                    // range (a crop's coefficient) holds as typed, where the figures drawn lie mostly past
                    // it; one in eight types 0, which many fields take for another figure (hours, an
                    // interval, a count). A selection file's 0 is the figure of a new selection, which its
                    // opening passes over so that a selection left untyped reopens as saved: the selection's
                    // fields draw no 0.
                    const std::uint64_t outra = vazaoDoPoco || campo.startsWith("Bitola_") ? 8 : sorte() % 8;
                    const bool aUmPasso = outra < 2;
                    if (outra == 2 && desenho.janela != Janela::Selecao)
                        escrita = "0";

                    // Typed, into the design of the first file; what its opening says, the second opening
                    // says too.
                    mensagens.clear();
                    abrirArquivo(*janela, a);
                    anterior = linhasA;
                    const QStringList aoAbrir = mensagens;
                    mensagens.clear();
                    QString antes;
                    try {
                        turnTabsTo(*janela, campo);
                        antes = textOf(*janela, campo);
                        if (const std::optional<double> v = numero(antes); aUmPasso && v && *v >= 0) {
                            const QString t = normal(antes);
                            const int casas = t.contains(',') ? int(t.size() - t.indexOf(',') - 1) : 0;
                            const double passo = std::pow(10.0, -casas);
                            const double perto = *v >= passo && sorte() % 2 == 0 ? *v - passo : *v + passo;
                            escrita = normal(QString::number(perto, 'f', casas));
                        }
                        digitar(*janela, campo, escrita);
                    } catch (const std::exception& motivo) {
                        porque << campo + " has no use in the first file's design";
                        continue;
                    }
                    plano.passos << Passo{Passo::Digitar, campo, escrita, 0, -1, true};
                    QStringList digitando = mensagens;
                    // A figure refused as it is typed, with its message, leaves the field as it was, which a
                    // line that holds the figure cannot tell: its opening says so and keeps a new design's.
                    // A field left out after its figure was typed gives the next one the first file's design.
                    const auto deixar = [&](const QString& motivo) {
                        porque << campo + motivo;
                        mensagens.clear();
                        abrirArquivo(*janela, a);
                        anterior = linhasA;
                    };
                    if (!digitando.isEmpty() && textOf(*janela, campo) == antes &&
                        normal(antes) != normal(escrita)) {
                        deixar(" refuses the figure as it is typed and keeps what it held");
                        continue;
                    }
                    // A discharge length shorter than its height is corrected as it is typed, and read as it
                    // stands: an opening skips the discharge checks.
                    if (std::ranges::any_of(digitando, comparacaoDeRecalque)) {
                        deixar(" is compared with its height as it is typed only");
                        continue;
                    }
                    // The design typed, as the program's own save writes it: the lines that the figure moves
                    // besides the field's own (a suction length as long as the height, a stretch lengthened
                    // to its height) hold what that save holds.
                    const QString d = path(QString("d_%1.%2").arg(semente).arg(ext));
                    if (!salvar(*janela, d)) {
                        deixar(" leaves a design that its save does not write");
                        continue;
                    }
                    const QStringList linhasD = must(readLines(d));
                    // What a run of the design typed says, which a run that the opening starts may say too.
                    mensagens.clear();
                    Passo calculo{Passo::Calcular};
                    executar(*janela, desenho, calculo);
                    const Snapshot digitado = snapshotOf(*janela);
                    const QStringList naCorrida = mensagens;

                    // Written into that file, with the lines that name what the field's figure is (a bore
                    // typed in place of a gauge) and those that the figure moves as that save writes them
                    // (a pipe row that takes its length from the field), and opened. A drip design's
                    // sectors are the run's, which the opening's own run chooses again.
                    QStringList linhasC = linhasA;
                    for (qsizetype i = 0; i < linhasC.size(); ++i)
                        if (linhasMarca[i] != linhasA[i] && !numero(linhasMarca[i]))
                            linhasC[i] = linhasMarca[i];
                    if (desenho.janela != Janela::Gotejo && linhasD.size() == linhasA.size())
                        for (qsizetype i = 0; i < linhasC.size(); ++i)
                            if (linhasD[i] != linhasA[i] && numero(linhasD[i]) && !linhasDoCampo.contains(i))
                                linhasC[i] = linhasD[i];
                    QStringList onde;
                    for (const qsizetype linha : linhasDoCampo) {
                        // The field's own line, the first of them, holds the figure as typed; another holds
                        // what the save gives.
                        if (linha == linhasDoCampo.first() || linhasD.size() != linhasA.size()) {
                            linhasC[linha] = QString(escrita).replace(',', '.');
                            onde << QString::number(linha + 1);
                        } else {
                            linhasC[linha] = linhasD[linha];
                        }
                    }
                    const QString c = path(QString("c_%1.%2").arg(semente).arg(ext));
                    must(writeLines(c, linhasC));
                    mensagens.clear();
                    abrirArquivo(*janela, c);
                    QStringList lendo = mensagens;
                    for (const QString& m : aoAbrir)
                        lendo.removeOne(m);
                    for (QStringList* lista : {&lendo, &digitando})
                        lista->removeIf([](const QString& m) { return m == "[file dialog]"; });
                    // The run of the design typed may move it from its file (a flow taken down to the
                    // greatest), which the opening then offers to save: a question of that file, not of the
                    // lines read.
                    lendo.removeIf([&](const QString& m) { return pergunta(m) && m.contains(d); });
                    const Snapshot lido = snapshotOf(*janela);
                    const QString prefixo = QString("(c) \"%1\" in %2 (line %3, PROPERTY_FIELD=%2): ")
                                                .arg(escrita, campo, onde.join(", "));
                    comparou = true;
                    std::cout << "(c) " << GetParam().nome << " seed " << semente << ": \""
                              << escrita.toStdString() << "\" in " << campo.toStdString() << ", line "
                              << onde.join(", ").toStdString() << std::endl;
                    QStringList diferentes;
                    if (!janela->windowTitle().contains(QFileInfo(c).fileName()))
                        diferentes << prefixo + "the file is not opened: " + lendo.join(" | ");
                    // A field that drops a figure's trailing zeros ("985,30" typed shows "985,3") takes the
                    // file's line as the same figure; the zeros it keeps are the forms the program gives it
                    // (a city's "77,0").
                    const auto* numerico = janela->findChild<NumberField*>(campo);
                    const bool semZeros = numerico && numerico->options().trimZeros;
                    // A question as the user enters a field (whether a suction head is zero) comes as the
                    // user works, and no opening asks it. Every other message of either is compared.
                    digitando.removeIf(perguntaAoEntrar);
                    // A suction length typed shorter than the suction height is raised to the height with
                    // the suction check's message; an opening reads the length before the height, which
                    // raises it with a word of its own, or none. The field shows the height in both, as the
                    // comparison of the controls below holds it to: one message of the opening stands in
                    // for the check's.
                    bool emLugarDaSuccao =
                        campo == "CompCanalizacao_S" && digitando.removeIf(comparacaoDeSuccao) > 0;
                    const auto paraASuccao = [&](const QString& m) {
                        return emLugarDaSuccao && (comparacaoDeSuccao(m) || avisoDaLinha(m, linhasC, onde));
                    };
                    // The inputs: a run that the opening starts fills the results, the drip sectors among
                    // them.
                    if (semZeros ? normal(lido.value(campo)) != normal(digitado.value(campo))
                                 : lido.value(campo) != digitado.value(campo))
                        diferentes << prefixo + "typed shows \"" + digitado.value(campo) + "\", read \"" +
                                          lido.value(campo) + '"';
                    static const QStringList setores{"Num_Setores", "Dim_Setores"};
                    for (const QString& d : differences(digitado, lido)) {
                        const QString valores = d.section(": ", 1);
                        if (semZeros && d.startsWith(campo + ':') &&
                            normal(valores.section(" -> ", 0, 0)) == normal(valores.section(" -> ", 1)))
                            continue;
                        const QString nome = d.section(QRegularExpression("[:#[]"), 0, 0);
                        const bool setor = desenho.janela == Janela::Gotejo && setores.contains(nome);
                        if (entrada(*janela, nome) && !resultado(desenho, nome, false) && !setor &&
                            !conhecida(desenho, digitado, d))
                            diferentes << prefixo + "typed -> read " + d;
                    }
                    // A field's own rules correct a figure typed with no word (a crop's range, hours of 0),
                    // where an opening tells the line it takes otherwise: a notice that names the field's
                    // own line, as written, stands for nothing else when the field and every other input
                    // end as typing left them.
                    const auto dito = [&](const QString& m) {
                        return diferentes.isEmpty() && avisoDaLinha(m, linhasC, onde);
                    };
                    // A check says on opening what it says as the figure is typed, followed by the field's
                    // own line.
                    for (QString& m : lendo)
                        if (const qsizetype fim = m.lastIndexOf("\n\n");
                            fim > 0 && avisoDaLinha(m, linhasC, onde) && digitando.contains(m.left(fim)))
                            m = m.left(fim);
                    for (const QString& m : digitando)
                        if (!lendo.contains(m))
                            achados << prefixo + "only typing says: " + m.simplified();
                    // The sectors that a drip file saved are those its run offered for the figures
                    // saved: where the figure typed changes what the run offers, the opening tells the
                    // sectors' line, as its run chooses them again.
                    const auto setoresDaCorrida = [&](const QString& m) {
                        namespace g = irrigation::gotejo;
                        return desenho.janela == Janela::Gotejo &&
                               (m.startsWith(g::setoresNaoOferecidos(Idioma::Portugues)) ||
                                m.startsWith(g::setoresNaoOferecidos(Idioma::Espanhol))) &&
                               QRegularExpression("\\n\\n(48|49|53|54): \"").match(m).hasMatch();
                    };
                    for (const QString& m : lendo)
                        if (!digitando.contains(m) && !naCorrida.contains(m) && !dito(m) &&
                            !setoresDaCorrida(m) &&
                            !(paraASuccao(m) && std::exchange(emLugarDaSuccao, false)))
                            achados << prefixo + "only reading says: " + m.simplified();
                    achados << diferentes;
                    break;
                }
                if (!comparou)
                    achados << "(c) compared nothing: " + porque.join("; ");
            } catch (const std::exception& falha) {
                achados << QString("stopped: ") + falha.what();
            }
            return achados;
        },
        // The test types one number field a seed into the design its few steps build; the lists, options,
        // menus, buttons and texts that those steps seldom reach are worked over the longer plans of (a)
        // and (b).
        classesDe(desenho, true), Trabalho::Campos);
}

INSTANTIATE_TEST_SUITE_P(Janelas, IdaEVolta, ::testing::ValuesIn(desenhos),
                         [](const auto& info) { return std::string(info.param.nome); });
INSTANTIATE_TEST_SUITE_P(Janelas, ComoDigitado, ::testing::ValuesIn(desenhos),
                         [](const auto& info) { return std::string(info.param.nome); });
INSTANTIATE_TEST_SUITE_P(Janelas, DigitadoELido, ::testing::ValuesIn(desenhos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace zirn::test::propriedades
