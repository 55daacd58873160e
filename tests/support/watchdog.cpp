#include "support/watchdog.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <iostream>
#include <map>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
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

/// Each frame as the function and line that it stands in, where the debugger's tools can tell them.
std::string describe(void* const* stack, int count)
{
    std::map<std::string, std::vector<std::pair<int, std::uintptr_t>>> byModule;
    std::vector<std::string> lines(static_cast<std::size_t>(count));
    char** symbols = backtrace_symbols(stack, count);
    for (int i = 0; i < count; ++i) {
        lines[static_cast<std::size_t>(i)] = symbols ? symbols[i] : "?";
        Dl_info info{};
        if (dladdr(stack[i], &info) && info.dli_fname)
            byModule[info.dli_fname].emplace_back(i, reinterpret_cast<std::uintptr_t>(stack[i]) -
                                                         reinterpret_cast<std::uintptr_t>(info.dli_fbase) -
                                                         1);
    }
    std::free(symbols);
    for (const auto& [module, offsets] : byModule) {
        std::string command = "addr2line -Cfpe '" + module + "'";
        for (const auto& [i, offset] : offsets) {
            char hex[32];
            std::snprintf(hex, sizeof hex, " 0x%jx", static_cast<std::uintmax_t>(offset));
            command += hex;
        }
        if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
            char line[4096];
            for (const auto& [i, offset] : offsets) {
                if (!std::fgets(line, sizeof line, pipe))
                    break;
                std::string text = line;
                if (!text.empty() && text.back() == '\n')
                    text.pop_back();
                if (text.rfind("??", 0) != 0)
                    lines[static_cast<std::size_t>(i)] = text;
            }
            pclose(pipe);
        }
    }
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "  #" + std::to_string(i) + ' ' + lines[static_cast<std::size_t>(i)] + '\n';
    return text;
}

/// What the watching thread reads: never destroyed, as the thread runs until the program ends.
struct Watch {
    std::chrono::seconds limit;
    pthread_t main;
    std::mutex mutex;
    std::string test = "(before the first test)";
};

Watch* watch = nullptr;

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
        beat();
    }
};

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
        std::cerr << "\n[  HUNG    ] " << test << ": nothing happened for " << watch->limit.count()
                  << " s; the main thread stands in\n"
                  << (frameCount.load() > 0 ? describe(frames, frameCount.load())
                                            : std::string("  (its frames could not be taken)\n"))
                  << std::flush;
        std::abort();
    }
}

} // namespace

void startWatchdog(std::chrono::seconds limit)
{
    bool set = false;
    if (const int seconds = qEnvironmentVariableIntValue("ZIRN_TEST_HANG_SECONDS", &set); set)
        limit = std::chrono::seconds(seconds);
    if (limit.count() <= 0 || watch)
        return;
    watch = new Watch{limit, pthread_self()};
    // Loads the unwinder now: its first call may allocate, which a signal handler must not.
    void* warm[1];
    (void)backtrace(warm, 1);
    std::signal(SIGUSR2, takeFrames);
    QCoreApplication::instance()->installEventFilter(new Heartbeat(QCoreApplication::instance()));
    testing::UnitTest::GetInstance()->listeners().Append(new Tests); // owned by the test framework
    std::thread(watchForHangs).detach();
}

} // namespace zirn::test
