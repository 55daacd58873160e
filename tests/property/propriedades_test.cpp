#include "base/line_file.h"
#include "frame/number_field.h"
#include "irrigation/drip/arquivo.h"
#include "irrigation/sprinkler/arquivo.h"
#include "property/passos.h"
#include "selection/arquivo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <iostream>

// What holds for every state the random user reaches in the selection and the two design windows: a saved
// design opens again as it was; a figure a field takes shows and is written as it was typed; a figure
// written into a file opens as typing it ends.

namespace zirn::test::propriedades {

namespace {

const Desenho desenhos[]{
    {"Selecao", Janela::Selecao, "SSCommand1", "SelecaoSR"},
    {"Aspersao", Janela::Aspersao, "SSCommand2", "Irrigacao"},
    {"Microaspersao", Janela::Microaspersao, "SSCommand4", "Irrigacao"},
    {"Gotejo", Janela::Gotejo, "SSCommand3", "Gotejo"},
};

QString extensao(const Desenho& desenho, Idioma idioma)
{
    switch (desenho.janela) {
    case Janela::Selecao:
        return selecao::extensaoArquivo(idioma);
    case Janela::Aspersao:
    case Janela::Microaspersao:
        return irrigation::aspersao::extensaoArquivo(idioma);
    case Janela::Gotejo:
        return irrigation::gotejo::extensaoArquivo(idioma);
    }
    return {};
}

QByteArray bytes(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::optional<double> numero(const QString& texto)
{
    bool ok = false;
    const double valor = QString(texto).trimmed().replace(',', '.').toDouble(&ok);
    return ok ? std::optional(valor) : std::nullopt;
}

/// A figure written with the tail that a binary fraction leaves: "0.699999999999999", "2.0000000000001".
bool residuoBinario(const QString& linha)
{
    static const QRegularExpression residuo(R"(^\s*-?\d+\.\d*(9{6,}|0{6,})\d{0,3}\s*$)");
    return residuo.match(linha).hasMatch();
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

/// Whether a message says what a design lacks, which an opening may say as a run does.
bool sobreOQueFalta(const QString& mensagem)
{
    return mensagem.contains("preciso informar", Qt::CaseInsensitive) ||
           mensagem.contains("preciso selecionar", Qt::CaseInsensitive) ||
           mensagem.contains("preciso seleccionar", Qt::CaseInsensitive);
}

/// A difference that the files' form gives: a total area typed comes back as the product of the sides it
/// made, to their two decimals; a drip file keeps the root depth in centimetres, which its crop shows again,
/// and has no line for the wind, the source and the water, which its calculation does not take. What is being
/// picked and is no part of the design is not kept either: a fitting and its count before they are added, a
/// pipe before it is set on a line, and the model, nozzle and spacing that list the emitters before one is
/// taken. A design file holds each figure in full, in the unit of its line, and no text: a figure typed with
/// zeros after its last decimal, or a city's figure shown to a table's decimals, opens as the same figure in
/// its own decimals. The selection's file holds its fields' texts.
bool conhecida(const Desenho& desenho, const Snapshot& salvo, const QString& diferenca, const QWidget& janela)
{
    const QString nome = diferenca.section(QRegularExpression("[:#[]"), 0, 0);
    if (desenho.janela != Janela::Selecao && janela.findChild<NumberField*>(nome)) {
        const QString valores = diferenca.section(": ", 1);
        if (normal(valores.section(" -> ", 0, 0)) == normal(valores.section(" -> ", 1)))
            return true;
    }
    static const QStringList sempre{"V_AreaTotal", "REL_CONEXOES_IR", "V_Multi", "C_Bitola",
                                    "C_Bitola_MM", "cmbMaterial",     "cmbPN",   "Diam_POL"};
    if (sempre.contains(nome))
        return true;
    static const QStringList listagem{"Op_Anel",      "Op_Conico",     "Op_Quadrado",  "Op_Triangulo",
                                      "ASPERSOR",     "MICROASPERSOR", "Gotejador",    "Desc_Aspersor",
                                      "Pressao_SERV", "Quadro1",       "GradeAspersor"};
    if (desenho.janela != Janela::Selecao && salvo.value("GradeAspersor_Escolhido").startsWith("0 x") &&
        listagem.contains(nome))
        return true;
    // A well's file has no line for the site, which the window keeps from the system before it.
    static const QStringList local{"V_Estado", "V_Municipio"};
    if (desenho.janela == Janela::Selecao && salvo.value("Sistema").startsWith("Motobomba Subm") &&
        local.contains(nome))
        return true;
    static const QStringList gotejo{"Ventos", "TipoFonte", "Agua", "AvisoCA"};
    static const QStringList profundidade{"CmdUN_PSR", "PSR", "FAIXA_PSR", "P_PSR"};
    return desenho.janela == Janela::Gotejo &&
           (gotejo.contains(nome) || (salvo.value("CmdUN_PSR") != "cm" && profundidade.contains(nome)));
}

/// The names of the controls that the user reaches in `janela`: those of another system's or mode's pages,
/// hidden, hold what that system's file has no line for.
QSet<QString> alcancados(const QWidget& janela)
{
    QSet<QString> nomes;
    for (const QWidget* controle : janela.findChildren<QWidget*>())
        if (!controle->objectName().isEmpty() && alcancavel(janela, *controle))
            nomes.insert(controle->objectName());
    return nomes;
}

struct Propriedade : Usuario, ::testing::WithParamInterface<Desenho> {
    /// The language of the seed, spoken, and the window opened.
    /// The program started in the seed's language with its window open, and the run's plan of `passosMin` to
    /// `passosMax` steps drawn from the seed, or the steps `dados` when there are any.
    QWidget& comecar(quint64 semente, const QList<Passo>& dados, Plano& plano, int passosMin, int passosMax,
                     bool calculos)
    {
        if (!start())
            throw std::runtime_error("the program did not start");
        std::mt19937_64 sorte(semente * 7919 + static_cast<quint64>(GetParam().janela));
        const Idioma idioma = sorte() % 2 ? Idioma::Espanhol : Idioma::Portugues;
        speak(idioma);
        responder();
        QWidget& janela = abrir(GetParam());
        plano = planejar(semente, janela, GetParam(), passosMin, passosMax, calculos);
        if (!dados.isEmpty())
            plano.passos = dados;
        plano.idioma = idioma;
        return janela;
    }

    /// A run of the seed, over the steps `dados` in place of the seed's own when there are any.
    using Rodada = std::function<QStringList(quint64 semente, const QList<Passo>& dados, Plano& plano)>;

    /// Runs `rodada` over the seeds, and reports each failing one with its steps. PROPERTY_STEPS (steps as a
    /// failing run prints them) replays a run cut down; PROPERTY_SHRINK=1 cuts a failing run down to the
    /// fewest steps that still show its first finding.
    void verificar(int padrao, const Rodada& rodada)
    {
        const QList<Passo> dados = passosDe(QString::fromUtf8(qgetenv("PROPERTY_STEPS")));
        for (const quint64 semente : sementes(padrao)) {
            Plano plano;
            QStringList achados = rodada(semente, dados, plano);
            if (!achados.isEmpty() && qgetenv("PROPERTY_SHRINK") == "1")
                encolher(semente, rodada, plano, achados);
            relatar(plano, achados);
        }
    }

    /// Leaves out one step after another, each as the run took it, while the run still shows a finding of
    /// the kind of its first.
    void encolher(quint64 semente, const Rodada& rodada, Plano& plano, QStringList& achados)
    {
        const auto tipo = [](const QString& achado) {
            return QString(achado).remove(QRegularExpression(R"([-\d.,]+)")).section(" -> ", 0, 0);
        };
        const QString procurado = tipo(achados.first());
        QList<Passo> passos = plano.passos;
        passos.removeIf([](const Passo& p) { return p.numero < 0; }); // drawn after the plan, each run anew
        for (qsizetype i = 0; i < passos.size();) {
            QList<Passo> menos = passos;
            menos.removeAt(i);
            Plano outro;
            const QStringList outros = menos.isEmpty() ? QStringList() : rodada(semente, menos, outro);
            if (std::ranges::any_of(outros, [&](const QString& a) { return tipo(a) == procurado; })) {
                passos = menos;
                plano = outro;
                achados = outros;
            } else {
                ++i;
            }
        }
    }

    void relatar(const Plano& plano, const QStringList& achados)
    {
        if (achados.isEmpty())
            return;
        QStringList passos;
        for (const Passo& passo : plano.passos)
            if (passo.numero >= 0)
                passos << passo.codigo();
        ADD_FAILURE() << ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() << "/"
                      << GetParam().nome << ", replay with PROPERTY_SEED=" << plano.semente
                      << " PROPERTY_TRACE=1 PROPERTY_STEPS='" << passos.join(';').toStdString() << "'\n"
                      << plano.descricao().toStdString() << "\nfound:\n  "
                      << achados.join("\n  ").toStdString();
    }
};

struct IdaEVolta : Propriedade {};
struct ComoDigitado : Propriedade {};
struct DigitadoELido : Propriedade {};

} // namespace

// (a) A saved design, the program restarted and the file opened, is the design that was saved: every
// control shows what it showed, the opening says nothing that the design's own run did not say, closing
// asks nothing, and a second save writes the same bytes.
TEST_P(IdaEVolta, ASavedDesignOpensAsItWasSaved)
{
    const Desenho& desenho = GetParam();
    verificar(10, [&](quint64 semente, const QList<Passo>& dados, Plano& plano) {
        QStringList achados;
        try {
            QWidget* janela = &comecar(semente, dados, plano, 10, 25, true);
            const Idioma idioma = plano.idioma;
            QStringList ditoNaCorrida;
            bool calculou = false;
            for (Passo& passo : plano.passos) {
                const Efeito efeito = executar(*janela, desenho, passo);
                if (passo.tipo == Passo::Calcular && efeito.feito) {
                    ditoNaCorrida = efeito.mensagens;
                    calculou = true;
                }
            }
            const QString arquivo = path(QString("ida_%1.%2").arg(semente).arg(extensao(desenho, idioma)));
            mensagens.clear();
            if (!salvar(*janela, arquivo)) {
                achados << "the save wrote no file: " + mensagens.join(" | ");
                throw std::runtime_error("no file");
            }
            const Snapshot salvo = snapshotOf(*janela);
            const QSet<QString> vistos = alcancados(*janela);
            // What a run of the saved design says, when the user made none since the last change: the file is
            // written, and this program ends before it is opened.
            if (!calculou) {
                Passo calculo{Passo::Calcular};
                ditoNaCorrida = executar(*janela, desenho, calculo).mensagens;
            }

            if (!start())
                throw std::runtime_error("the program did not restart");
            speak(idioma);
            responder();
            janela = &abrir(desenho);
            mensagens.clear();
            abrirArquivo(*janela, arquivo);
            if (calculou && desenho.janela != Janela::Aspersao && desenho.janela != Janela::Microaspersao)
                calcular(*janela, desenho);
            QStringList naAbertura = mensagens;
            naAbertura.removeAll("[file dialog]");
            for (const QString& m : naAbertura)
                if (!ditoNaCorrida.contains(m) && !sobreOQueFalta(m) && !pergunta(m))
                    achados << "(a) the opening says: " + m.simplified();
            for (const QString& d : differences(salvo, snapshotOf(*janela)))
                if (vistos.contains(d.section(QRegularExpression("[:#[]"), 0, 0)) &&
                    !conhecida(desenho, salvo, d, *janela))
                    achados << "(a) reopened " + d;
            if (!janela->windowTitle().contains(QFileInfo(arquivo).fileName()))
                achados << "(a) the window's title is " + janela->windowTitle();

            const QString outro = path(QString("volta_%1.%2").arg(semente).arg(extensao(desenho, idioma)));
            mensagens.clear();
            if (!salvar(*janela, outro))
                achados << "(a) the second save wrote no file";
            else if (bytes(outro) != bytes(arquivo)) {
                const QStringList a = must(readLines(arquivo));
                const QStringList b = must(readLines(outro));
                for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
                    if (a.value(i) != b.value(i))
                        achados << QString("(a) saved again, line %1: \"%2\" -> \"%3\"")
                                       .arg(i + 1)
                                       .arg(a.value(i), b.value(i));
            }
            mensagens.clear();
            click(*janela, "cmdFechar");
            for (const QString& m : mensagens)
                achados << "(a) closing asks: " + m.simplified();
        } catch (const std::exception& falha) {
            achados << QString("stopped: ") + falha.what();
        }
        return achados;
    });
}

// (b) A figure that a field takes shows as it was typed once the field is left, and no line of the saved
// file holds a figure with the tail of a binary fraction. A figure corrected by a rule says so.
TEST_P(ComoDigitado, AFigureAFieldTakesShowsAndIsWrittenAsTyped)
{
    const Desenho& desenho = GetParam();
    verificar(12, [&](quint64 semente, const QList<Passo>& dados, Plano& plano) {
        QStringList achados;
        try {
            QWidget* janela = &comecar(semente, dados, plano, 10, 25, true);
            const Idioma idioma = plano.idioma;
            for (qsizetype i = 0; i < plano.passos.size(); ++i) {
                Passo& passo = plano.passos[i];
                const Efeito efeito = executar(*janela, desenho, passo);
                if (passo.tipo != Passo::Digitar || !efeito.feito || !efeito.mensagens.isEmpty())
                    continue;
                const QString digitado = normal(passo.texto);
                const QString mostrado = normal(efeito.mostrado);
                if (digitado == mostrado)
                    continue;
                const std::optional<double> d = numero(digitado);
                const std::optional<double> m = numero(mostrado);
                if (!m)
                    achados
                        << QString("(b) step %1: %2 shows \"%3\"").arg(i + 1).arg(passo.controle, mostrado);
                // A figure that shows only just otherwise is one the field did not keep; a far one is a
                // rule's silent correction (an empty field's figure, a limit).
                else if (d && std::abs(*d - *m) <= 2e-3 * std::max(1.0, std::abs(*d)))
                    achados << QString("(b) step %1: \"%2\" typed in %3 shows \"%4\"")
                                   .arg(i + 1)
                                   .arg(passo.texto, passo.controle, efeito.mostrado);
            }
            const QString arquivo =
                path(QString("digitado_%1.%2").arg(semente).arg(extensao(desenho, idioma)));
            if (!salvar(*janela, arquivo))
                throw std::runtime_error("the save wrote no file");
            const QStringList linhas = must(readLines(arquivo));
            for (qsizetype i = 0; i < linhas.size(); ++i)
                if (residuoBinario(linhas[i]))
                    achados << QString("(b) line %1 holds \"%2\"").arg(i + 1).arg(linhas[i]);
        } catch (const std::exception& falha) {
            achados << QString("stopped: ") + falha.what();
        }
        return achados;
    });
}

namespace {

/// Fields whose rule compares them with another: the flows and depths of a well.
bool comparaOutro(const Desenho& desenho, const QString& campo)
{
    static const QStringList poco{"Vazao", "Vazao_Poco", "V_PP", "V_PB", "V_NE", "V_ND"};
    return desenho.janela == Janela::Selecao && poco.contains(campo);
}

/// A message of a rule that compares two fields: a pipe shorter than its height, a well's depths and flows.
bool comparacao(const QString& mensagem)
{
    static const char* const trechos[] = {"MENOR QUE a Altura",         "MENOR QUE a (Altura",
                                          "MENOR que la Altura",        "MENOR que la (Altura",
                                          "profundidade da bomba",      "profundidad de la bomba",
                                          "profundidade do poço menos", "profundidad del pozo menos",
                                          "maior que a vazão do poço",  "mayor que el caudal del pozo"};
    return std::ranges::any_of(trechos, [&](const char* t) { return mensagem.contains(QString(t)); });
}

} // namespace

// (c) A figure written into the line of a field in a saved file opens to what typing it into the field
// gives: the same figure shown, the same messages, every other control alike.
TEST_P(DigitadoELido, AFigureReadEndsAsTheSameFigureTyped)
{
    const Desenho& desenho = GetParam();
    verificar(9, [&](quint64 semente, const QList<Passo>& dados, Plano& plano) {
        QStringList achados;
        try {
            QWidget* janela = &comecar(semente, dados, plano, 2, 6, false);
            const Idioma idioma = plano.idioma;
            std::mt19937_64 sorte(semente * 104729 + static_cast<quint64>(desenho.janela));
            for (Passo& passo : plano.passos)
                executar(*janela, desenho, passo);

            const QString ext = extensao(desenho, idioma);
            const QString a = path(QString("a_%1.%2").arg(semente).arg(ext));
            if (!salvar(*janela, a))
                throw std::runtime_error("the save wrote no file");
            const QStringList linhasA = must(readLines(a));

            // A field that takes a figure here, and its line: the one that a figure typed changes and holds.
            QStringList campos = camposNumericos(*janela);
            std::shuffle(campos.begin(), campos.end(), sorte);
            QString campo;
            qsizetype linha = -1;
            QStringList anterior = linhasA;
            QStringList linhasMarca; ///< the first file, with the lines that the field's figure changed
            for (const QString& candidato : campos) {
                if (comparaOutro(desenho, candidato))
                    continue;
                for (const char* marca : {"3", "7", "2", "1,5", "15", "40", "150", "0,5"}) {
                    mensagens.clear();
                    try {
                        turnTabsTo(*janela, candidato);
                        type(*janela, candidato, marca);
                    } catch (const std::exception&) {
                        break; // hidden or greyed in this design
                    }
                    if (!mensagens.isEmpty() || normal(textOf(*janela, candidato)) != normal(marca)) {
                        if (rastrear())
                            std::cerr << "  " << candidato.toStdString() << " takes no " << marca << '\n';
                        continue;
                    }
                    const QString b = path(QString("b_%1.%2").arg(semente).arg(ext));
                    if (!salvar(*janela, b))
                        break;
                    const QStringList linhasB = must(readLines(b));
                    if (linhasB.size() != anterior.size()) {
                        anterior = linhasB;
                        break;
                    }
                    // A line that follows the field (a total head that takes the suction's) leaves the field
                    // no line of its own to tell.
                    int linhas = 0;
                    for (qsizetype i = 0; i < anterior.size(); ++i)
                        if (anterior[i] != linhasB[i] && numero(linhasB[i]) == numero(marca)) {
                            linha = i;
                            ++linhas;
                        }
                    linhasMarca = linhasB;
                    for (qsizetype i = 0; i < anterior.size(); ++i)
                        if (anterior[i] == linhasB[i])
                            linhasMarca[i] = linhasA[i];
                    anterior = linhasB;
                    if (linhas > 1)
                        linha = -1;
                    if (rastrear())
                        std::cerr << "  " << candidato.toStdString() << " holds " << marca << " in " << linhas
                                  << " lines\n";
                    break;
                }
                if (linha >= 0) {
                    campo = candidato;
                    break;
                }
            }
            if (linha < 0)
                throw std::runtime_error("no field holds its figure in its line here");
            const QString escrita = figura(sorte, *janela->findChild<NumberField*>(campo));
            plano.passos << Passo{Passo::Digitar, campo, escrita, 0, -1};
            // A typed bore of 0 gives the stretch back the gauge the window showed before, which a file that
            // holds a typed bore has no line for.
            if (campo.startsWith("Bitola_") && parseNumber(escrita) == 0)
                return achados;

            // Typed, into the design of the first file; what its opening says, the second opening says too.
            mensagens.clear();
            abrirArquivo(*janela, a);
            const QStringList aoAbrir = mensagens;
            mensagens.clear();
            try {
                turnTabsTo(*janela, campo);
                type(*janela, campo, escrita);
            } catch (const std::exception& motivo) {
                // The first file's design, as it opens, has no use for the field.
                if (rastrear())
                    std::cerr << "  " << motivo.what() << '\n';
                return achados;
            }
            QStringList digitando = mensagens;
            const Snapshot digitado = snapshotOf(*janela);
            // What a run of the design typed says, which a run that the opening starts may say too.
            mensagens.clear();
            Passo calculo{Passo::Calcular};
            executar(*janela, desenho, calculo);
            const QStringList naCorrida = mensagens;

            // Written into that file, with the lines that name what the field's figure is (a bore typed in
            // place of a gauge), and opened.
            QStringList linhasC = linhasA;
            for (qsizetype i = 0; i < linhasC.size(); ++i)
                if (linhasMarca[i] != linhasA[i] && !numero(linhasMarca[i]))
                    linhasC[i] = linhasMarca[i];
            linhasC[linha] = QString(escrita).replace(',', '.');
            const QString c = path(QString("c_%1.%2").arg(semente).arg(ext));
            must(writeLines(c, linhasC));
            mensagens.clear();
            abrirArquivo(*janela, c);
            QStringList lendo = mensagens;
            for (const QString& m : aoAbrir)
                lendo.removeOne(m);
            for (QStringList* lista : {&lendo, &digitando})
                lista->removeIf([](const QString& m) { return pergunta(m) || sobreOQueFalta(m); });
            if (std::ranges::any_of(digitando, comparacao)) {
                if (rastrear())
                    std::cerr << "  " << campo.toStdString() << " is compared with another field\n";
                return achados;
            }
            const Snapshot lido = snapshotOf(*janela);
            const QString prefixo =
                QString("(c) \"%1\" in %2 (line %3): ").arg(escrita, campo).arg(linha + 1);
            if (!janela->windowTitle().contains(QFileInfo(c).fileName()))
                achados << prefixo + "the file is not opened: " + lendo.join(" | ");
            // A field that drops a figure's trailing zeros ("985,30" typed shows "985,3") takes the file's
            // line as the same figure; the zeros it keeps are the forms the program gives it (a city's
            // "77,0").
            const auto* numero = janela->findChild<NumberField*>(campo);
            const bool semZeros = numero && numero->options().trimZeros;
            const bool comoNumero = desenho.janela != Janela::Selecao || semZeros;
            if (comoNumero ? normal(lido.value(campo)) != normal(digitado.value(campo))
                           : lido.value(campo) != digitado.value(campo))
                achados << prefixo + "typed shows \"" + digitado.value(campo) + "\", read \"" +
                               lido.value(campo) + '"';
            for (const QString& m : digitando)
                if (!lendo.contains(m))
                    achados << prefixo + "only typing says: " + m.simplified();
            for (const QString& m : lendo)
                if (!digitando.contains(m) && !naCorrida.contains(m))
                    achados << prefixo + "only reading says: " + m.simplified();
            // The inputs: a run that the opening starts fills the results.
            for (const QString& d : differences(digitado, lido)) {
                const QString valores = d.section(": ", 1);
                if (semZeros && d.startsWith(campo + ':') &&
                    normal(valores.section(" -> ", 0, 0)) == normal(valores.section(" -> ", 1)))
                    continue;
                if (entrada(*janela, d.section(QRegularExpression("[:#[]"), 0, 0)) &&
                    !(comoNumero && conhecida(desenho, digitado, d, *janela)))
                    achados << prefixo + "typed -> read " + d;
            }
        } catch (const std::exception& falha) {
            achados << QString("stopped: ") + falha.what();
        }
        return achados;
    });
}

INSTANTIATE_TEST_SUITE_P(Janelas, IdaEVolta, ::testing::ValuesIn(desenhos),
                         [](const auto& info) { return std::string(info.param.nome); });
INSTANTIATE_TEST_SUITE_P(Janelas, ComoDigitado, ::testing::ValuesIn(desenhos),
                         [](const auto& info) { return std::string(info.param.nome); });
INSTANTIATE_TEST_SUITE_P(Janelas, DigitadoELido, ::testing::ValuesIn(desenhos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace zirn::test::propriedades
