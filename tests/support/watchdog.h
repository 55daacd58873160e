#pragma once

#include <chrono>

namespace zirn::test {

/// Fails a test that stops making progress, long before ctest's timeout ends the program without a word: when
/// no event has reached the application and no test has started for `limit`, it tells the test that hangs and
/// the frames the main thread stands in, and aborts. ZIRN_TEST_HANG_SECONDS sets the limit; 0 turns it off.
/// Started once, by the tests' main, after the application.
void startWatchdog(std::chrono::seconds limit);

} // namespace zirn::test
