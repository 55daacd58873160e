#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

// A test program that hangs on purpose, for the watchdog's own test: the tests between and after the hangs
// must still run. It hangs only when ZIRN_HANG_ON_PURPOSE is set.

namespace {

bool hangs()
{
    return std::getenv("ZIRN_HANG_ON_PURPOSE") != nullptr;
}

/// Waits for what never comes, as a dialog that nobody answers does, with no event reaching the program.
[[gnu::noinline]] void waitForever()
{
    for (volatile bool waiting = hangs(); waiting;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the hang
}

} // namespace

TEST(Hangs, Before)
{
    SUCCEED();
}

TEST(Hangs, Here)
{
    waitForever();
    FAIL() << "the wait ended"; // the hang's caller
}

TEST(Hangs, Between)
{
    SUCCEED();
}

TEST(Hangs, Again)
{
    waitForever();
}

TEST(Hangs, After)
{
    SUCCEED();
}
