#include "app/command_line.h"

#include "program_run.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

TEST(CoachCheckMode, ChosenByItsOptionExtraArgumentsIgnored) {
    const auto mode = [](QStringList args) {
        args.prepend(QStringLiteral("tovlin"));
        return modeFor(args);
    };
    EXPECT_TRUE(std::holds_alternative<CoachCheckMode>(mode({QStringLiteral("--coach-check")})));
    EXPECT_TRUE(std::holds_alternative<CoachCheckMode>(mode({QStringLiteral("--coach-check"), QStringLiteral("x")})));
}

TEST(CoachCheckMode, TheProgramPrintsItsOneLineAndEndsWithZero) {
    // Private folders: no static data in the cache, so the tool says so (and never fetches).
    const auto run = tovlin::test::runProgram({QStringLiteral("--coach-check")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QByteArray("no Data Dragon on disk\n"));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
}

}  // namespace
}  // namespace tovlin::app
