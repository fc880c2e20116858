// exit() while the guard lives (the X connection lost under a running window) ends the process
// at once with its status, from whatever thread: what was registered to run at exit before the
// guard, as the static objects are, never runs. Without a guard the exit is the ordinary one.
#include "app/exit_in_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tovlin::app {
namespace {

// Stands for a static object's destructor; ends the process itself, so the instrumented
// build's leak check does not run after it.
void tornDown() {
    std::fputs("torn down\n", stderr);
    std::fflush(stderr);
    std::_Exit(3);
}

TEST(ExitInLoopGuard, AnExitFromAnotherThreadEndsAtOnceWithItsStatus) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            (void)std::atexit(&tornDown);
            const ExitInLoopGuard guard;
            std::thread([] { std::exit(7); }).detach();
            for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        },
        ::testing::ExitedWithCode(7), ::testing::Not(::testing::HasSubstr("torn down")));
}

TEST(ExitInLoopGuard, OnceTheGuardHasGoneTheExitIsTheOrdinaryOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            (void)std::atexit(&tornDown);
            { const ExitInLoopGuard guard; }
            std::exit(7);
        },
        ::testing::ExitedWithCode(3), ::testing::HasSubstr("torn down"));
}

}  // namespace
}  // namespace tovlin::app
