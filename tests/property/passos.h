#pragma once

#include "app/running_program.h"
#include "frame/number_field.h"
#include "support/snapshot.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <random>

// A seeded random user of the three design windows: a plan of steps drawn from the seed before any is taken
// (figures typed into number fields, entries chosen, options ticked, an emitter taken, runs), which the
// window then works through. The same seed draws the same plan, and a plan runs alike every time, so a
// failing run is replayed from its seed, or from the plan with steps left out.

namespace zirn::test::propriedades {

enum class Janela { Selecao, Aspersao, Microaspersao, Gotejo };

struct Desenho {
    const char* nome;
    Janela janela;
    const char* tile;
    const char* objeto;
};

inline void PrintTo(const Desenho& desenho, std::ostream* os)
{
    *os << desenho.nome;
}

struct Passo {
    enum Tipo {
        Digitar,
        Escolher,
        Marcar,
        Emissor,
        Calcular,
        Bomba,
        Menu,
        Conexao,
        Botao,
        Escrever,
        Celula
    } tipo;
    QString controle;   ///< none: one drawn when the step is taken, among those that can be worked
    QString texto;      ///< the figure typed, the entry chosen, the material of a fitting
    quint32 sorte = 0;  ///< which entry or row, of those there are when the step is taken
    int numero = 0;     ///< its place in the seed's plan, from 1; below 0, drawn after the plan
    bool feito = false; ///< whether the step did something when it was last taken
    /// How a figure typed leaves its field: by Enter, by Tab, by a click into another field, or not at all,
    /// the edit pending when the next step runs, turns a page or saves.
    enum Saida { Enter, Tab, Clique, Pendente } saida = Enter;
    QString descricao() const;
    /// The step as PROPERTY_STEPS takes it: "type|field|figure" (then "|tab", "|click" or "|pending" for a
    /// field not left by Enter), "choose|list|entry", "click|button",
    /// "take|grid|row", "calculate" or "calculate|sector draw", "pump|grid|row", "menu|action",
    /// "fitting|button|material|count", "press|button", "write|field|text", "cell|grid|row".
    QString codigo() const;
};

/// The steps that `codigo` wrote, separated by ";".
QList<Passo> passosDe(const QString& codigos);

struct Plano {
    quint64 semente = 0;
    Idioma idioma = Idioma::Portugues;
    QList<Passo> passos;
    bool conclui = false;    ///< whether the plan starts with a design that runs to its end
    int passosConclusao = 0; ///< how many of its first steps build that design
    QString descricao() const;
};

/// How often the runs of a test reached each class of state, and which controls they worked among those
/// that they could reach.
struct Cobertura {
    QMap<QString, int> classes;
    QSet<QString> trabalhados;
    QSet<QString> alcancados;
    QSet<QString> campos;                ///< the number fields among those reached
    QMap<QString, int> rodadasAlcancado; ///< in how many runs each control was reached
    QSet<QString> naRodada;              ///< the controls that the run under way reached
    int rodadas = 0;
    void contar(const QString& classe) { ++classes[classe]; }
    /// Adds the reachable controls of `janela` to those the runs could have worked.
    void alcancar(const QWidget& janela);
    /// Starts counting another run.
    void novaRodada();
    /// The controls that the runs must have worked: those reached in a quarter of the runs or more, which
    /// a set of seeds works whichever seeds it holds. One that a run reaches by a rare path (a button that
    /// only a grouping of equal fittings enables) is counted, not owed.
    QSet<QString> devidos();
    QString relatorio() const;
};

/// The seeds of a run: PROPERTY_SEED alone, else PROPERTY_SEEDS of them (`padrao` when unset) from
/// PROPERTY_FIRST_SEED, or from 1.
QList<quint64> sementes(int padrao);
/// PROPERTY_TRACE=1: every step to standard error.
bool rastrear();

/// What a step did: the messages it brought, and for a figure typed, what the field shows after it.
struct Efeito {
    bool feito = false;
    QStringList mensagens;
    QString mostrado;
    QString antes;         ///< for a figure typed, what its field showed before
    QStringList mudancas;  ///< what choosing the entry already in force changed
    bool emVigor = false;  ///< whether the entry chosen was the one in force
    bool pendente = false; ///< a figure typed whose field was not left: `mostrado` is its text as keyed
};

/// The decimals that the number field `campo` keeps of a figure typed, as the windows' rules give them,
/// written here rather than read from the field: every decimal typed in the selection window (but a typed
/// bore's five); five in the
/// sprinkler and drip windows, rounded half away from zero, but the dripper spacing's two; none in a field
/// of whole numbers.
int casasDaParte(const NumberField& campo);

/// A figure typed `texto` rounded half away from zero to `casas` decimals, on its digits as written
/// ("2,345675" to five gives "2,34568"), or as it is where it has no more.
QString arredondadoAsCasas(const QString& texto, int casas);

/// A figure for a number field, as a user types it: inside the usual ranges, at their edges, past them,
/// with as many decimals as the field keeps or, at times, more, a comma or a point.
QString figura(std::mt19937_64& sorte, const NumberField& campo);

/// The same figure written alike: a comma, no trailing zeros of decimals, no trailing comma.
QString normal(QString texto);

/// The random user, with the program it works and the window it works on.
struct Usuario : RunningProgram {
    QStringList mensagens;           ///< every message box and question since the list was last emptied
    QString arquivoPedido;           ///< the answer of the next file dialog
    quint32 sorteDialogo = 0;        ///< which sector count, which fitting count the next dialogs take
    quint32 setoresOferecidos = 0;   ///< the sector counts offered in the step so far
    bool emPasso = false;            ///< whether a step is being taken, or an opening or a save runs
    bool servico = false;            ///< whether the run is in service mode, whose tuning menu steps take
    Cobertura* cobertura = nullptr;  ///< when set, what each step works and reaches
    std::mt19937_64 respostas;       ///< draws the answers to the questions of a run
    QMap<QString, bool> respondidas; ///< each question's answer in this run: Yes when true
    QStringList aceitas;             ///< the questions answered Yes since the list was last emptied

    /// Answers every dialog: a file dialog with `arquivoPedido` (cancelled when there is none), "Deseja
    /// salvar" with No (within a step, at times Yes or Cancel), another question with Yes or No, drawn from
    /// `respostas` once a run and given alike each time it is asked again (within a step, at times Cancel), a
    /// notice with OK, a sector count with one drawn by the step (an opening's run takes the count the
    /// dialog proposes), a figure asked for with one drawn by the step; keeps the texts of message boxes.
    void responder();
    /// A new run's answers: those of the seed `semente`, none given yet.
    void novasRespostas(quint64 semente);
    QWidget& abrir(const Desenho& desenho);
    /// The plan of `semente` for the window `janela` as it stands, open in its language; `sal` tells one
    /// test's plans from another's. Half of the plans or more first build a design that runs to its end.
    Plano planejar(quint64 semente, quint64 sal, QWidget& janela, const Desenho& desenho, int passosMin,
                   int passosMax, bool calcula);
    /// The steps of a design of the sample catalogue that runs to its end, with a pump accepted: figures
    /// drawn from ranges for which the sample has emitters and pumps; the seed picks the selection's system
    /// and mode. `cadaUnidade`: the drip designs show their flows in each unit in turn.
    QList<Passo> concluir(quint64 semente, std::mt19937_64& sorte, QWidget& janela, const Desenho& desenho,
                          bool cadaUnidade = false);
    /// Takes the step; one drawn among the controls that can be worked now is given its control and figure.
    /// A drawn step that finds nothing to do is drawn again, of another kind.
    Efeito executar(QWidget& janela, const Desenho& desenho, Passo& passo);
    void calcular(QWidget& janela, const Desenho& desenho);
    /// Clicks into the number field, as a user does before typing: a question that its entry asks is answered
    /// before a key is typed. Then types the figure and leaves the field as `saida` says.
    void digitar(QWidget& janela, const QString& campo, const QString& texto,
                 Passo::Saida saida = Passo::Enter);
    /// Saves through the window's Save button into `arquivo`, where a file of the bytes `antigo` is when
    /// they are given; false when no file came, or the old one stays.
    bool salvar(QWidget& janela, const QString& arquivo, const QByteArray& antigo = {});
    void abrirArquivo(QWidget& janela, const QString& arquivo);
};

/// The number fields of `janela` that a user can type into, by name.
QStringList camposNumericos(const QWidget& janela);
/// Whether a user reaches `controle` now: shown, or on a tab that can be turned to, and not greyed.
bool alcancavel(const QWidget& janela, const QWidget& controle);
/// Whether the user sees `controle` now, greyed or not: shown, or on a tab that can be turned to.
bool visivel(const QWidget& janela, const QWidget& controle);
/// The steps of a plan that did something, as PROPERTY_STEPS takes them.
QString codigos(const QList<Passo>& passos);

} // namespace zirn::test::propriedades
