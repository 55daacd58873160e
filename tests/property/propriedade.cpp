/*
 * Drives one random run of a design window from a seed and judges many such runs together. For
 * each seed, verificar calls the test's own function, which is expected to go through comecar
 * (program, window, plan), percorrer (the steps) and contarNoFim (the state before a save), and to
 * return its findings as texts. An empty list means the seed passed; otherwise the plan may be cut
 * down by encolher and is then reported by relatar. The fixture object serves all the seeds of a
 * test, so cobertura_ adds up over them, while the flags and findings of a single run are reset
 * before each one.
 */
#include "property/propriedade.h"

#include "irrigation/drip/arquivo.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/arquivo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "selection/arquivo.h"
#include "selection/ui/resultado_selecao.h"
#include "selection/ui/selecao_sr.h"

#include <QComboBox>
#include <QDir>

namespace zirn::test::propriedades {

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

// A file that can't be opened gives an empty array, so a comparison of bytes can't tell a missing
// file from an empty one.
QByteArray bytes(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a comma or a point as the decimal mark: " 3,45 " gives 3.45. Empty text, letters or a
// second mark ("1.232,5" becomes "1.232.5") give no value rather than 0, so callers can tell a
// typed zero from no figure.
std::optional<double> numero(const QString& texto)
{
    bool ok = false;
    const double valor = QString(texto).trimmed().replace(',', '.').toDouble(&ok);
    return ok ? std::optional(valor) : std::nullopt;
}

bool bombaAceita(const QWidget& janela)
{
    if (!janela.findChild<QWidget*>("Grade_Selecao"))
        return false;
    return std::ranges::any_of(cellsOf(janela, "Grade_Selecao"),
                               [](const QStringList& linha) { return linha.value(0).trimmed() == "X"; });
}

// Goes by the grid of the chosen emitter having a row, not by a mark in a list; a window without
// that grid counts as having none.
bool emissorMarcado(const QWidget& janela)
{
    return janela.findChild<QWidget*>("GradeAspersor_Escolhido") &&
           !cellsOf(janela, "GradeAspersor_Escolhido").isEmpty();
}

// The names must match, letter for letter, those passed to contar: verificar looks them up by
// text, and a name that is never counted reads as 0 runs and fails under the default seeds.
QList<Classe> classesDe(const Desenho& desenho, bool curtas)
{
    QList<Classe> classes{{"a finished run with a pump accepted", 0.5}};
    if (!curtas)
        classes << Classe{"a unit changed after a figure was typed", 0.1}
                << Classe{"saved after a run that stopped", 0.05}
                << Classe{"saved with a pump accepted", 0.1};
    if (desenho.janela == Janela::Selecao) {
        for (const char* c : {"system 1", "system 2", "system 3", "mode 1", "mode 2"})
            classes << Classe{c, 0.05};
    } else {
        classes << Classe{"an emitter marked when saved", 0.15};
    }
    return classes;
}

// Sums the binomial terms for 0 to `vezes` successes. Each term is built from logarithms, as the
// factorials of a few hundred runs would overflow a double. For 0 of 20 runs at a share of 0.05 it
// gives 0.95^20, about 0.36.
double chanceDeAte(int vezes, int rodadas, double parte)
{
    // The two ends are answered apart because the sum would take the logarithm of 0 there, and 0
    // times its infinity is not a number.
    if (parte <= 0)
        return 1;
    if (parte >= 1)
        return vezes >= rodadas ? 1 : 0;
    double soma = 0;
    for (int k = 0; k <= vezes && k <= rodadas; ++k)
        soma += std::exp(std::lgamma(rodadas + 1.0) - std::lgamma(k + 1.0) - std::lgamma(rodadas - k + 1.0) +
                         k * std::log(parte) + (rodadas - k) * std::log1p(-parte));
    return soma;
}

QWidget& Propriedade::comecar(quint64 semente, quint64 sal, const QList<Passo>& dados, Plano& plano,
                              int passosMin, int passosMax, bool calculos)
{
    if (rastrear())
        std::cerr << "seed " << semente << '\n';
    if (!start())
        throw std::runtime_error("the program did not start");
    // The window's index is added so that one seed draws differently in each window. This
    // generator only picks the language; the plan is drawn by planejar.
    std::mt19937_64 sorte(semente * 7919 + static_cast<quint64>(GetParam().janela));
    const Idioma idioma = sorte() % 2 ? Idioma::Espanhol : Idioma::Portugues;
    speak(idioma);
    responder();
    // One selection run in five is a service technician's, who tunes the selection.
    servico = GetParam().janela == Janela::Selecao && semente % 5 == 4;
    // The answer to the dialog is registered before the menu action that brings it up, and allSeen
    // then confirms that it was used.
    if (servico) {
        dialogs.expect("CodigoSenha", [](QWidget& dialogo) { type(dialogo, "Codigo", "8162"); });
        trigger(principal(), "mnuCodigo");
        if (!dialogs.allSeen())
            throw std::runtime_error("service mode was not entered");
    }
    QWidget& janela = abrir(GetParam());
    plano = planejar(semente, sal, janela, GetParam(), passosMin, passosMax, calculos);
    // Given steps replace the drawn ones only after the plan is made, so its other fields still
    // come from the seed. With passosConclusao at 0, percorrer never takes a given step for the
    // end of the finishing design.
    if (!dados.isEmpty()) {
        plano.passos = dados;
        plano.passosConclusao = 0;
    }
    plano.idioma = idioma;
    novasRespostas(semente);
    unidadeDepoisDeDigitar_ = false;
    calculou_ = false;
    parou_ = false;
    cobertura = &cobertura_;
    cobertura_.novaRodada();
    return janela;
}

void Propriedade::percorrer(QWidget& janela, Plano& plano,
                            const std::function<void(Passo&, const Efeito&)>& depois)
{
    static const QStringList unidades{"cmbUnidades",     "cmbUnidadeAltura", "Temperatura", "UnidadePressao",
                                      "UnidadePressao1", "UnidadePressao2",  "CmdUN_PSR"};
    bool digitou = false;
    for (qsizetype i = 0; i < plano.passos.size(); ++i) {
        // Held by reference: executar writes into the step the control and figure it drew and
        // whether it did something, and encolher and relatar read them from the plan later.
        Passo& passo = plano.passos[i];
        const Efeito efeito = executar(janela, GetParam(), passo);
        for (const QString& m : efeito.mudancas)
            achadosDosPassos_ << QString("step %1: %2").arg(passo.numero).arg(m);
        if (efeito.feito && passo.tipo == Passo::Digitar)
            digitou = true;
        // Counts only a real change of unit: a figure was typed earlier in the run, and the entry
        // chosen was not the one already in force.
        if (efeito.feito && passo.tipo == Passo::Escolher && digitou && !efeito.emVigor &&
            unidades.contains(passo.controle))
            unidadeDepoisDeDigitar_ = true;
        // calculou_ stays set once a run was made, while parou_ is overwritten by each one, so it
        // tells of the last.
        if (efeito.feito && passo.tipo == Passo::Calcular) {
            calculou_ = true;
            parou_ = corridaParou(janela);
        }
        // Checked right after the last finishing step (with 12 of them, at i = 11), since later
        // steps may change the design and lose the accepted pump.
        if (plano.conclui && i + 1 == plano.passosConclusao && bombaAceita(janela))
            cobertura_.contar("a finished run with a pump accepted");
        if (depois)
            depois(passo, efeito);
    }
}

// The order of the tests matters: each pointer is checked before the next one is reached through
// it. Results whose inputs differ from the present ones count as a stop, even when they list
// pumps.
bool Propriedade::corridaParou(const QWidget& janela)
{
    // A sprinkler run that stops leaves the last whole run's results on show, of other inputs.
    if (const auto* irrigacao = dynamic_cast<const irrigation::aspersao::Irrigacao*>(&janela))
        return !irrigacao->calculo() || !irrigacao->calculo()->bombas ||
               irrigacao->calculo()->bombas->listadas.empty() ||
               irrigacao->calculadas() != irrigacao->entradas();
    // A selection that lists no pump for the inputs on show.
    const auto* selecao = dynamic_cast<const selecao::SelecaoSR*>(&janela);
    const auto* resultado = janela.findChild<const selecao::ResultadoSelecaoView*>();
    // False for a window that is neither a sprinkler nor a selection window. A drip window
    // therefore never counts as stopped here, and terminou and mostraParada ask it directly before
    // they turn to this method.
    return selecao && resultado &&
           (selecao->calculadas() != selecao->entradas() || resultado->listadas().empty());
}

bool Propriedade::terminou(const QWidget& janela)
{
    if (const auto* gotejo = dynamic_cast<const irrigation::gotejo::Gotejo*>(&janela))
        return gotejo->resultado() && !gotejo->parou() && gotejo->resultado()->bombas;
    return !corridaParou(janela);
}

bool Propriedade::mostraParada(const QWidget& janela) const
{
    // A drip run stops at a page turn too, and the window keeps the stop until a run ends.
    if (const auto* gotejo = dynamic_cast<const irrigation::gotejo::Gotejo*>(&janela))
        return gotejo->parou();
    return calculou_ && parou_;
}

void Propriedade::contarNoFim(const QWidget& janela, const Plano&)
{
    if (unidadeDepoisDeDigitar_)
        cobertura_.contar("a unit changed after a figure was typed");
    if (mostraParada(janela))
        cobertura_.contar("saved after a run that stopped");
    // The lists count from 0 and the class names from 1, so the first entry counts as "system 1".
    // A list with nothing chosen (-1) counts as "system 0", which no class asks for.
    if (GetParam().janela == Janela::Selecao) {
        if (const auto* sistema = janela.findChild<QComboBox*>("Sistema"))
            cobertura_.contar(QString("system %1").arg(sistema->currentIndex() + 1));
        if (const auto* modo = janela.findChild<QComboBox*>("Selecao"))
            cobertura_.contar(QString("mode %1").arg(modo->currentIndex() + 1));
    } else if (emissorMarcado(janela)) {
        cobertura_.contar("an emitter marked when saved");
    }
    if (bombaAceita(janela))
        cobertura_.contar("saved with a pump accepted");
}

void Propriedade::verificar(int padrao, const Rodada& rodada, const QList<Classe>& classes, Trabalho trabalho)
{
    const QList<Passo> dados = passosDe(QString::fromUtf8(qgetenv("PROPERTY_STEPS")));
    const QList<quint64> lista = sementes(padrao);
    // The run's findings with those of its steps.
    const Rodada comPassos = [&](quint64 semente, const QList<Passo>& passos, Plano& plano) {
        // Done before every run, the replays of encolher included, so that no file or program of
        // one run reaches the next. The steps' findings go after those of the test, whose first
        // finding is thus the one that encolher looks for.
        esvaziar();
        achadosDosPassos_.clear();
        QStringList achados = rodada(semente, passos, plano);
        return achados << achadosDosPassos_;
    };
    for (const quint64 semente : lista) {
        Plano plano;
        QStringList achados = comPassos(semente, dados, plano);
        if (!achados.isEmpty() && qgetenv("PROPERTY_SHRINK") == "1")
            encolher(semente, comPassos, plano, achados);
        relatar(plano, achados);
    }
    cobertura = nullptr;
    const std::string nome =
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "/" +
        GetParam().nome;
    std::cout << "coverage of " << nome << ": " << cobertura_.relatorio().toStdString() << std::endl;
    // The stated shares hold for the default seeds only, so a single variable set, or steps given,
    // switches to the looser check by chance.
    const bool padroes = qEnvironmentVariableIsEmpty("PROPERTY_SEED") &&
                         qEnvironmentVariableIsEmpty("PROPERTY_SEEDS") &&
                         qEnvironmentVariableIsEmpty("PROPERTY_FIRST_SEED") && dados.isEmpty();
    // The default seeds reach each class at least as often as the test states; any other set of twenty seeds
    // or more is no less likely to reach it than that share allows, but one time in a thousand.
    const int rodadas = cobertura_.rodadas;
    for (const Classe& classe : classes) {
        const int vezes = cobertura_.classes.value(classe.nome);
        if (padroes) {
            // Rounded up, so a positive share asks for at least one run: 0.05 of 10 runs is 0.5
            // and asks for 1, 0.15 of 12 is 1.8 and asks for 2.
            EXPECT_GE(vezes, std::ceil(classe.minimo * rodadas))
                << nome << ": \"" << classe.nome.toStdString() << "\" reached in " << vezes << " of "
                << rodadas << " runs, where the test states at least " << classe.minimo * 100 << " %";
        } else if (lista.size() >= 20) {
            // For a share of 0.5 over 20 runs, 3 reached has a chance of about 0.0013 and passes,
            // while 2 has about 0.0002 and fails. Fewer than 20 seeds that are not the default
            // ones are not judged.
            EXPECT_GE(chanceDeAte(vezes, rodadas, classe.minimo), 1e-3)
                << nome << ": \"" << classe.nome.toStdString() << "\" reached in " << vezes << " of "
                << rodadas << " runs, fewer than a share of " << classe.minimo * 100
                << " % gives but one time in a thousand";
        }
    }
    if (lista.size() >= 100 && trabalho != Trabalho::Nenhum) {
        QSet<QString> devidos = cobertura_.devidos();
        if (trabalho == Trabalho::Campos)
            devidos &= cobertura_.campos;
        // Sorted because a set has no fixed order, and the same failure should print the same
        // text.
        QStringList faltam = (devidos - cobertura_.trabalhados).values();
        faltam.sort();
        EXPECT_TRUE(faltam.isEmpty())
            << nome << ": reached and never worked: " << faltam.join(' ').toStdString();
    }
}

void Propriedade::esvaziar()
{
    // The program ends first, and the deletions it left queued are carried out, before its files
    // are removed from under it.
    aplicacao.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QDir pasta(root.path());
    // Hidden entries are asked for so that none survives into the next run. Without NoDotAndDotDot
    // the list would hold "." and "..", and the loop would delete the folder itself and its
    // parent.
    for (const QFileInfo& f : pasta.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden))
        if (f.isDir())
            QDir(f.filePath()).removeRecursively();
        else
            QFile::remove(f.filePath());
}

void Propriedade::encolher(quint64 semente, const Rodada& rodada, Plano& plano, QStringList& achados)
{
    // Figures are taken out so that a finding is known again when its numbers differ: "step 12:
    // ..." and "step 7: ..." count as the same one.
    const auto tipo = [](const QString& achado) {
        return QString(achado).remove(QRegularExpression(R"([-\d.,]+)")).section(" -> ", 0, 0);
    };
    const QString procurado = tipo(achados.first());
    QList<Passo> passos;
    for (const Passo& p : plano.passos)
        if (p.feito && p.numero >= 0) // a step drawn after the plan is drawn anew each run
            passos << p;
    // Tries each step once, from the first: when the finding survives without it, the step is
    // dropped and i stays, as the next step has moved into its place. A plan of n steps thus costs
    // at most n runs.
    for (qsizetype i = 0; i < passos.size();) {
        QList<Passo> menos = passos;
        menos.removeAt(i);
        Plano outro;
        // An empty list is not run, because comecar would take it as no steps given and play the
        // seed's whole plan. The last step left is therefore kept.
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

void Propriedade::relatar(const Plano& plano, const QStringList& achados)
{
    if (achados.isEmpty())
        return;
    // Records the failure without ending the test, so the seeds that follow still run. The seed is
    // printed beside the steps because it also sets the language, the service mode and the answers
    // to questions.
    ADD_FAILURE() << ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() << "/"
                  << GetParam().nome << ", replay with PROPERTY_SEED=" << plano.semente
                  << " PROPERTY_TRACE=1 PROPERTY_STEPS='" << codigos(plano.passos).toStdString() << "'\n"
                  << plano.descricao().toStdString() << "\nfound:\n  " << achados.join("\n  ").toStdString();
}

} // namespace zirn::test::propriedades
