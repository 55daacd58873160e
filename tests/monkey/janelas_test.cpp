#include "app/aplicacao.h"
#include "curves/ui/graficos_p.h"
#include "editors/ui/editores.h"
#include "frame/look.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "monkey/monkey.h"
#include "monkey/projetos.h"
#include "selection/ui/selecao_sr.h"
#include "support/program.h"
#include "tools/ui/calc_perdas.h"
#include "tools/ui/conversor.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// Every window under the seeded random user. MONKEY_SEED and MONKEY_EVENTS replay or lengthen a run.

namespace zirn::test {

namespace {

constexpr int eventsInCi = 400;

/// A folder for the file dialogs: a whole design of each kind in each language, a file that is empty and one
/// of random bytes, and the projects that the run saves.
QDir monkeyFolder(const QString& path, std::mt19937_64& random)
{
    QDir().mkpath(path);
    static const SampleData sample;
    writeSampleDesigns(QDir(path), sample);
    QFile(path + "/vazio.sp5").open(QIODevice::WriteOnly);
    QFile junk(path + "/lixo.ip5");
    if (junk.open(QIODevice::WriteOnly))
        for (int i = 0; i < 3000; ++i)
            junk.putChar(static_cast<char>(random()));
    return QDir(path);
}

using Make = std::function<QWidget*(EstadoPrograma&)>;

/// Works one window until the events are spent; a window that the user closes opens again, in either
/// language.
void work(const Make& make)
{
    Program program;
    const MonkeyOptions options = monkeyOptions(eventsInCi);
    std::mt19937_64 random(options.seed);
    std::unique_ptr<QWidget> window;
    Monkey monkey(options, monkeyFolder(program.path("monkey"), random), [&](Monkey& m) -> QWidget* {
        if (window && window->isVisible())
            return window.get();
        if (window)
            window.release()->deleteLater();
        program.estado.idioma = m.chance(50) ? Idioma::Portugues : Idioma::Espanhol;
        applyStockLanguage(program.estado.idioma);
        window.reset(make(program.estado));
        window->resize(1020, 620);
        window->show();
        window->activateWindow();
        return window.get();
    });
    monkey.run();
    // As a window inside the main one goes: hidden first, so that a field with the focus commits its text
    // while the window still lives.
    if (window)
        window->hide();
}

template <class R>
std::vector<R> rows(EstadoPrograma& estado)
{
    auto rows = editores::descricao<R>().carregar(estado.database);
    return rows ? *rows : std::vector<R>{};
}

/// Opens one of the editors, at random, and runs it to its end.
template <class R>
void edit(Monkey& m, QWidget* parent, EstadoPrograma& estado)
{
    using namespace editores;
    const UnidadesIniciais unidades{.pes = m.chance(50), .vazao = static_cast<VazaoInicial>(m.pick(3))};
    const std::vector<R> table = rows<R>(estado);
    const int how = m.pick(4);
    if constexpr (std::is_same_v<R, Gotejador>) {
        if (how < 2 && !table.empty())
            return (void)editarGotejadores(parent, estado,
                                           table[m.pick(static_cast<int>(table.size()))].modelo, unidades);
    } else if constexpr (requires { R{}.id; }) {
        if (how < 2 && !table.empty())
            return (void)editarRegistro<R>(parent, estado, table[m.pick(static_cast<int>(table.size()))].id,
                                           unidades);
    }
    if constexpr (!std::is_same_v<R, Cultura>)
        if (how == 3 && editores::descricao<R>().restauracao)
            return (void)restaurarTabela<R>(parent, estado);
    (void)novoRegistro<R>(parent, estado, unidades);
}

} // namespace

TEST(MonkeyLooks, FindsANumberThatIsNoneWhereverItIsShown)
{
    const struct {
        QString text;
        bool bad;
    } cases[]{{"1,5", false},     {"Informação", false}, {"Inferior", false}, {"Infiltração", false},
              {"nan", true},      {"-nan", true},        {"inf", true},       {"-Inf m", true},
              {"NaN m³/h", true}, {"∞", true},           {"12,5 inf", true},  {"Lim.Inf.", false}};
    for (const auto& c : cases) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(c.text));
        window.show();
        EXPECT_EQ(!Monkey::badTexts().isEmpty(), c.bad) << c.text;
    }
    // A cell scrolled out of view counts too.
    QTableWidget grid(200, 1);
    grid.setItem(199, 0, new QTableWidgetItem("nan"));
    grid.show();
    EXPECT_EQ(Monkey::badTexts().size(), 1) << Monkey::badTexts().join('\n');
}

TEST(Monkey, SelecaoSR)
{
    work([](EstadoPrograma& estado) { return new selecao::SelecaoSR(estado); });
}

TEST(Monkey, GraficosP)
{
    work([](EstadoPrograma& estado) { return new curves::GraficosP(estado); });
}

TEST(Monkey, Aspersao)
{
    work([](EstadoPrograma& estado) {
        return new irrigation::aspersao::Irrigacao(estado, irrigation::Sistema::Aspersao);
    });
}

TEST(Monkey, Microaspersao)
{
    work([](EstadoPrograma& estado) {
        return new irrigation::aspersao::Irrigacao(estado, irrigation::Sistema::Microaspersao);
    });
}

TEST(Monkey, Gotejo)
{
    work([](EstadoPrograma& estado) { return new irrigation::gotejo::Gotejo(estado); });
}

TEST(Monkey, Conversor)
{
    work([](EstadoPrograma& estado) { return new tools::Conversor(estado); });
}

TEST(Monkey, CalcPerdas)
{
    work([](EstadoPrograma& estado) { return new tools::CalcPerdas(estado.idioma); });
}

TEST(Monkey, Editores)
{
    Program program;
    const MonkeyOptions options = monkeyOptions(eventsInCi);
    std::mt19937_64 random(options.seed);
    QWidget host;
    host.resize(1020, 620);
    host.show();
    Monkey monkey(options, monkeyFolder(program.path("monkey"), random), [&](Monkey& m) -> QWidget* {
        EstadoPrograma& estado = program.estado;
        estado.idioma = m.chance(50) ? Idioma::Portugues : Idioma::Espanhol;
        applyStockLanguage(estado.idioma);
        switch (m.pick(6)) {
        case 0:
            edit<Aspersor>(m, &host, estado);
            break;
        case 1:
            edit<MicroAspersor>(m, &host, estado);
            break;
        case 2:
            edit<Gotejador>(m, &host, estado);
            break;
        case 3:
            edit<TuboGotejador>(m, &host, estado);
            break;
        case 4:
            edit<TuboLateral>(m, &host, estado);
            break;
        default:
            edit<Cultura>(m, &host, estado);
        }
        return nullptr;
    });
    monkey.run();
}

TEST(Monkey, Principal)
{
    QTemporaryDir root;
    const Folders folders(root.path());
    // The print dialogs start in the home folder: here, the run's own.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", root.path().toLocal8Bit());
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", home); });
    FakeDesktop desktop;
    const MonkeyOptions options = monkeyOptions(eventsInCi);
    std::mt19937_64 random(options.seed);
    std::unique_ptr<Aplicacao> aplicacao;
    Monkey monkey(options, monkeyFolder(root.filePath("monkey"), random), [&](Monkey&) -> QWidget* {
        if (aplicacao && aplicacao->principal() && aplicacao->principal()->isVisible())
            return aplicacao->principal();
        // The user left the program: he starts it again, on the same working folder.
        aplicacao = std::make_unique<Aplicacao>();
        if (!aplicacao->start(folders, desktop, {builtSampleFolder(), {}, 1024}))
            return nullptr;
        if (!QTest::qWaitFor([&] { return aplicacao->principal() != nullptr; }))
            return nullptr;
        Principal& principal = *aplicacao->principal();
        principal.showNormal();
        principal.resize(1024, 720);
        principal.activateWindow();
        return &principal;
    });
    monkey.run();
}

} // namespace zirn::test
