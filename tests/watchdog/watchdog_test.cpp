#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The watchdog of the tests' main, on a program whose tests hang on purpose: each hung test fails, named with
// the frames it stands in at their lines, and the tests after it still run, each once.

namespace {

struct Ended {
    int exitCode = -1;
    QString out;
    QString err;
};

Ended runHangs(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZIRN_TEST_HANG_SECONDS", "1");
    environment.insert("ZIRN_HANG_ON_PURPOSE", "1");
    environment.remove("ZIRN_TEST_HUNG");
    program.setProcessEnvironment(environment);
    program.start(HANGS_PROGRAM, arguments);
    EXPECT_TRUE(program.waitForFinished(60'000)) << "the hanging program did not end";
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

/// The line of the hanging program's source that holds `marker`, from 1.
int lineOf(const char* marker)
{
    QFile source(HANGS_SOURCE);
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(source.readAll()).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(marker))
            return static_cast<int>(i + 1);
    return -1;
}

/// How many times the test `name` ended passed.
qsizetype passed(const Ended& run, const QString& name)
{
    return run.out.count("[       OK ] " + name + " (");
}

TEST(Watchdog, EachHungTestFailsWithItsLinesAndTheOthersStillRun)
{
    const Ended run = runHangs({});
    const QString all = run.out + run.err;
    EXPECT_EQ(run.exitCode, 1) << all.toStdString();
    for (const char* test : {"Hangs.Here", "Hangs.Again"})
        EXPECT_TRUE(run.err.contains(QString("[  HUNG    ] %1: nothing happened for 1 s").arg(test))) << test;
    // The frames name the waiting function at the line it waits on, and the test that called it.
    const QString here = QString("hangs.cpp:%1").arg(lineOf("// the hang"));
    const QString caller = QString("hangs.cpp:%1").arg(lineOf("// the hang's caller") - 1);
    for (const auto& [function, line] :
         {std::pair("waitForever", here), std::pair("Hangs_Here_Test::TestBody", caller)})
        EXPECT_TRUE(QRegularExpression(QString("\\b%1\\S* at \\S*/tests/watchdog/").arg(function) +
                                       QRegularExpression::escape(line) + "\\b")
                        .match(run.err)
                        .hasMatch())
            << function << " at " << line.toStdString() << '\n'
            << run.err.toStdString();
    // A frame of a module with no line tables is named by its function alone, never after another file.
    EXPECT_TRUE(
        run.err.contains("testing::Test::Run() (in test_watchdog_hangs; its code has no line tables)"))
        << run.err.toStdString();
    // Every other test ran once, those after a hang too.
    for (const char* test : {"Hangs.Before", "Hangs.Between", "Hangs.After"})
        EXPECT_EQ(passed(run, test), 1) << test << '\n' << all.toStdString();
    EXPECT_TRUE(
        run.err.contains("[  HUNG    ] 2 hung in an earlier start of the program, their frames above: "
                         "Hangs.Here, Hangs.Again"))
        << run.err.toStdString();
}

TEST(Watchdog, AHangInTheLastTestEndsTheProgramFailed)
{
    const Ended run = runHangs({"--gtest_filter=Hangs.Before:Hangs.Here"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(passed(run, "Hangs.Before"), 1);
    EXPECT_TRUE(run.err.contains("[  HUNG    ] never run: none")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("[  HUNG    ] 1 hung: Hangs.Here")) << run.err.toStdString();
}

} // namespace
