#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zirn::test {

/// Fails a test that stops making progress, long before ctest's timeout ends the program without a word: when
/// no event has reached the application and no test has started for `limit`, it tells the test that hangs and
/// the frames the main thread stands in, each with its function, file and line, and then starts the program
/// anew, as `arguments` started it, on the tests that had not run yet, so that one hang costs one test. The
/// program then ends failed, naming every test that hung. ZIRN_TEST_HANG_SECONDS sets the limit; 0 turns it
/// off. Started once, by the tests' main, after the application; `arguments` are the program's as it was
/// started, before the test framework took its own.
void startWatchdog(std::chrono::seconds limit, std::vector<std::string> arguments);

/// What the tests' main returns: `result`, or a failure where a test hung in an earlier start of the program,
/// whose names it tells once more.
int resultWithHangs(int result);

} // namespace zirn::test
