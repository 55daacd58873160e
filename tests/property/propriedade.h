#pragma once

#include "property/passos.h"

#include <QRegularExpression>

#include <functional>
#include <iostream>

// What the property tests share: the windows, a run started from a seed, the seeds run one after another
// with each failing one reported by its steps, and the coverage of the runs, printed and checked.

namespace zirn::test::propriedades {

inline const Desenho desenhos[]{
    {"Selecao", Janela::Selecao, "SSCommand1", "SelecaoSR"},
    {"Aspersao", Janela::Aspersao, "SSCommand2", "Irrigacao"},
    {"Microaspersao", Janela::Microaspersao, "SSCommand4", "Irrigacao"},
    {"Gotejo", Janela::Gotejo, "SSCommand3", "Gotejo"},
};

QString extensao(const Desenho& desenho, Idioma idioma);
QByteArray bytes(const QString& arquivo);
std::optional<double> numero(const QString& texto);

/// Whether a pump of the design's list is accepted (marked).
bool bombaAceita(const QWidget& janela);
/// Whether an emitter row is marked.
bool emissorMarcado(const QWidget& janela);

/// Which reached controls a long run must have worked: all of them, the number fields, or none.
enum class Trabalho { Todos, Campos, Nenhum };

/// A class of state and the least share of the default seeds' runs that reach it.
struct Classe {
    QString nome;
    double minimo;
};

struct Propriedade : Usuario, ::testing::WithParamInterface<Desenho> {
    /// The program started in the seed's language with its window open, and the run's plan of `passosMin` to
    /// `passosMax` steps drawn from the seed and the test's `sal`, or the steps `dados` when there are any.
    QWidget& comecar(quint64 semente, quint64 sal, const QList<Passo>& dados, Plano& plano, int passosMin,
                     int passosMax, bool calculos);

    /// Takes the plan's steps, and counts the classes of state that they reach.
    void percorrer(QWidget& janela, Plano& plano,
                   const std::function<void(Passo&, const Efeito&)>& depois = {});

    /// Counts the classes of state of the design as it is about to be saved.
    void contarNoFim(const QWidget& janela, const Plano& plano);

    /// A run of the seed, over the steps `dados` in place of the seed's own when there are any.
    using Rodada = std::function<QStringList(quint64 semente, const QList<Passo>& dados, Plano& plano)>;

    /// Runs `rodada` over the seeds, and reports each failing one with its steps. PROPERTY_STEPS (steps as a
    /// failing run prints them) replays a run cut down; PROPERTY_SHRINK=1 cuts a failing run down to the
    /// fewest steps that still show its first finding. Then prints the coverage, and fails when the default
    /// seeds reach a class of `classes` less often than it states, or when a run of 100 seeds or more leaves
    /// a control of those `trabalho` names that it reached unworked.
    void verificar(int padrao, const Rodada& rodada, const QList<Classe>& classes,
                   Trabalho trabalho = Trabalho::Todos);

    /// Whether the window shows a run that stopped: the drip window's stop, which a page turn's run brings
    /// too, or the last run of the others stopped before it listed a pump.
    bool mostraParada(const QWidget& janela) const;
    /// Whether the run just taken in `janela` stopped before it listed a pump: it left the results of other
    /// inputs on show, or none.
    static bool corridaParou(const QWidget& janela);
    /// Whether the run just taken in `janela` reached its end, the pumps listed.
    static bool terminou(const QWidget& janela);

    /// Ends the program of the run before and empties the working folder: every seed starts as a new user,
    /// alone as in a longer run.
    void esvaziar();
    void encolher(quint64 semente, const Rodada& rodada, Plano& plano, QStringList& achados);
    void relatar(const Plano& plano, const QStringList& achados);

    Cobertura cobertura_;
    bool unidadeDepoisDeDigitar_ = false;
    bool calculou_ = false;        ///< whether a step of the run ran the design
    bool parou_ = false;           ///< whether the last run of the design stopped
    QStringList achadosDosPassos_; ///< what the steps of a run found as they were taken
};

/// The chance that `rodadas` runs, each reaching a class with the chance `parte`, reach it `vezes` times or
/// fewer.
double chanceDeAte(int vezes, int rodadas, double parte);

/// The classes that a window's runs reach; short runs (a few steps before the save) state fewer.
QList<Classe> classesDe(const Desenho& desenho, bool curtas = false);

} // namespace zirn::test::propriedades
