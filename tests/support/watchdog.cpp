#include "support/watchdog.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <iostream>
#include <map>
#include <mutex>
#include <pthread.h>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zirn::test {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> lastBeat{Clock::now().time_since_epoch().count()};

void beat()
{
    lastBeat.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

// The main thread's frames, taken by the main thread itself in its signal handler.
constexpr int maxFrames = 64;
void* frames[maxFrames];
std::atomic<int> frameCount{-1};

void takeFrames(int)
{
    frameCount.store(backtrace(frames, maxFrames));
}

/// Each frame as the function, file and line that it stands in, with the functions inlined into it, where
/// the module carries its line tables (the tests' own code does); else the function and its module.
std::string describe(void* const* stack, int count)
{
    std::map<std::string, std::vector<std::pair<int, std::uintptr_t>>> byModule;
    std::vector<std::string> lines(static_cast<std::size_t>(count));
    char** symbols = backtrace_symbols(stack, count);
    for (int i = 0; i < count; ++i) {
        lines[static_cast<std::size_t>(i)] = symbols ? symbols[i] : "?";
        Dl_info info{};
        // A frame's address is the one its call returns to, one past the call: the call's own is one less.
        if (dladdr(stack[i], &info) && info.dli_fname)
            byModule[info.dli_fname].emplace_back(i, reinterpret_cast<std::uintptr_t>(stack[i]) -
                                                         reinterpret_cast<std::uintptr_t>(info.dli_fbase) -
                                                         1);
    }
    std::free(symbols);
    for (const auto& [module, offsets] : byModule) {
        // -a starts each frame's answer with its address; -i adds a line for each function inlined there.
        std::string command = "addr2line -aCfpie '" + module + "'";
        for (const auto& [i, offset] : offsets) {
            char hex[32];
            std::snprintf(hex, sizeof hex, " 0x%jx", static_cast<std::uintmax_t>(offset));
            command += hex;
        }
        std::vector<std::string> answers;
        if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
            char line[4096];
            while (std::fgets(line, sizeof line, pipe)) {
                std::string text = line;
                if (!text.empty() && text.back() == '\n')
                    text.pop_back();
                if (text.rfind("0x", 0) == 0)
                    answers.push_back(text.substr(std::min(text.find(": "), text.size() - 2) + 2));
                else if (!answers.empty())
                    answers.back() += "\n       " + text.substr(text.find_first_not_of(' '));
            }
            pclose(pipe);
        }
        const std::string name = module.substr(module.find_last_of('/') + 1);
        for (std::size_t k = 0; k < offsets.size() && k < answers.size(); ++k) {
            std::string& out = lines[static_cast<std::size_t>(offsets[k].first)];
            const std::string& answer = answers[k];
            if (answer.rfind("??", 0) == 0)
                continue; // nothing known of it: the frame as the system names it
            // Where the module has no line tables, the tool gives no line, and at times the file of another
            // module's code.
            const std::size_t at = answer.find(" at ");
            const std::string where = at == std::string::npos ? std::string() : answer.substr(at + 4);
            if (at != std::string::npos && (where.ends_with(":?") || where.ends_with(":0")))
                out = answer.substr(0, at) + " (in " + name + "; its code has no line tables)";
            else
                out = answer;
        }
    }
    std::string text;
    // The first frame is the handler that took them.
    for (int i = 1; i < count; ++i)
        text += "  #" + std::to_string(i) + ' ' + lines[static_cast<std::size_t>(i)] + '\n';
    return text;
}

/// The tests that hung in earlier starts of the program, as it passes them on to the next one.
constexpr const char* hungVariable = "ZIRN_TEST_HUNG";

/// What the watching thread reads: never destroyed, as the thread runs until the program ends.
struct Watch {
    std::chrono::seconds limit;
    pthread_t main;
    std::vector<std::string> arguments;
    std::vector<std::string> hung; ///< in earlier starts of the program
    std::mutex mutex;
    std::string test;                ///< the test under way, empty before the first
    std::set<std::string> started{}; ///< every test started in this start of the program
};

Watch* watch = nullptr;

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        if (to > from)
            parts.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

std::string joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

class Heartbeat : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent*) override
    {
        beat();
        return false;
    }
};

class Tests : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& info) override
    {
        const std::lock_guard lock(watch->mutex);
        watch->test = std::string(info.test_suite_name()) + '.' + info.name();
        watch->started.insert(watch->test);
        beat();
    }
};

/// The tests that this start of the program was to run and has not started, in their order.
std::vector<std::string> testsLeft()
{
    std::vector<std::string> left;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    const std::lock_guard lock(watch->mutex);
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *tests.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& info = *suite.GetTestInfo(j);
            const std::string name = std::string(suite.name()) + '.' + info.name();
            if (info.should_run() && !watch->started.contains(name))
                left.push_back(name);
        }
    }
    return left;
}

/// Starts the program anew in this process on the tests `left`, passing on those that hung; returns only
/// when it could not.
void runAgain(const std::vector<std::string>& left, const std::vector<std::string>& hung)
{
    std::vector<std::string> arguments;
    for (const std::string& a : watch->arguments)
        if (a.rfind("--gtest_filter=", 0) != 0)
            arguments.push_back(a);
    arguments.push_back("--gtest_filter=" + joined(left, ":"));
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv(hungVariable, joined(hung, ":").c_str(), 1);
    std::cout << std::flush;
    std::cerr << std::flush;
    std::fflush(nullptr);
    execv("/proc/self/exe", argv.data());
}

[[noreturn]] void watchForHangs()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const Clock::time_point last{Clock::duration(lastBeat.load(std::memory_order_relaxed))};
        if (Clock::now() - last < watch->limit)
            continue;
        std::string test;
        {
            const std::lock_guard lock(watch->mutex);
            test = watch->test;
        }
        pthread_kill(watch->main, SIGUSR2);
        for (int i = 0; i < 40 && frameCount.load() < 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::cerr << "\n[  HUNG    ] " << (test.empty() ? std::string("(before the first test)") : test)
                  << ": nothing happened for " << watch->limit.count() << " s; the main thread stands in\n"
                  << (frameCount.load() > 0 ? describe(frames, frameCount.load())
                                            : std::string("  (its frames could not be taken)\n"))
                  << std::flush;
        std::vector<std::string> hung = watch->hung;
        hung.push_back(test.empty() ? "(before the first test)" : test);
        // A hang before the first test would hang again in every new start.
        const std::vector<std::string> left = test.empty() ? std::vector<std::string>() : testsLeft();
        if (!left.empty()) {
            std::cerr << "[  HUNG    ] " << test << " failed; the " << left.size()
                      << " tests left run in a new start of the program" << std::endl;
            runAgain(left, hung);
            std::cerr << "[  HUNG    ] the program could not be started again: " << std::strerror(errno)
                      << '\n';
        }
        if (!left.empty() || !test.empty())
            std::cerr << "[  HUNG    ] never run: " << (left.empty() ? "none" : joined(left, ", ")) << '\n';
        std::cerr << "[  HUNG    ] " << hung.size() << " hung: " << joined(hung, ", ") << std::endl;
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

void startWatchdog(std::chrono::seconds limit, std::vector<std::string> arguments)
{
    bool set = false;
    if (const int seconds = qEnvironmentVariableIntValue("ZIRN_TEST_HANG_SECONDS", &set); set)
        limit = std::chrono::seconds(seconds);
    // The tests' own programs started by a test know nothing of the hangs before.
    const char* hung = std::getenv(hungVariable);
    std::vector<std::string> before = split(hung ? hung : "", ':');
    unsetenv(hungVariable);
    if (watch)
        return;
    watch = new Watch{limit, pthread_self(), std::move(arguments), std::move(before)};
    if (limit.count() <= 0)
        return;
    // Loads the unwinder now: its first call may allocate, which a signal handler must not.
    void* warm[1];
    (void)backtrace(warm, 1);
    std::signal(SIGUSR2, takeFrames);
    QCoreApplication::instance()->installEventFilter(new Heartbeat(QCoreApplication::instance()));
    testing::UnitTest::GetInstance()->listeners().Append(new Tests); // owned by the test framework
    std::thread(watchForHangs).detach();
}

int resultWithHangs(int result)
{
    if (!watch || watch->hung.empty())
        return result;
    std::cerr << "[  HUNG    ] " << watch->hung.size()
              << " hung in an earlier start of the program, their frames "
              << "above: " << joined(watch->hung, ", ") << std::endl;
    return EXIT_FAILURE;
}

} // namespace zirn::test
