/*
 * Checks how the program's arguments choose its mode, and how the events mode reads its optional
 * number of seconds. Each case goes through args(), which puts a program path in front, since
 * modeFor expects the full argument list.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

QStringList args(std::initializer_list<const char*> words) {
    QStringList out{QStringLiteral("/usr/bin/tovlin")};
    for (const char* w : words) out << QString::fromUtf8(w);
    return out;
}

TEST(CommandLine, ChoosesTheMode) {
    EXPECT_TRUE(std::holds_alternative<WindowedMode>(modeFor(args({}))));
    EXPECT_TRUE(std::holds_alternative<ProbeMode>(modeFor(args({"--probe", "anything"}))));
    EXPECT_TRUE(std::holds_alternative<PreviewMode>(modeFor(args({"--preview", "lobby"}))));
    EXPECT_TRUE(std::holds_alternative<UsageError>(modeFor(args({"--help"}))));
    EXPECT_TRUE(std::holds_alternative<UsageError>(modeFor(args({"-x"}))));
    EXPECT_TRUE(std::holds_alternative<UsageError>(modeFor(args({"--Probe"}))));
    EXPECT_TRUE(std::holds_alternative<WindowedMode>(modeFor(args({"file.txt"}))));

    struct Case {
        std::initializer_list<const char*> words;
        std::int64_t seconds;
    };
    // Only the first word after the option counts: "15", "30" gives 15. A single sign is accepted,
    // so "+7" is 7 and "-3" stays negative. A missing, empty, padded, malformed or overflowing
    // number falls back to 60.
    for (const auto& c : {Case{{"--events"}, 60}, Case{{"--events", "15"}, 15}, Case{{"--events", "1x"}, 60},
                          Case{{"--events", "15", "30"}, 15}, Case{{"--events", "+7"}, 7}, Case{{"--events", "-3"}, -3},
                          Case{{"--events", " 5"}, 60}, Case{{"--events", ""}, 60}, Case{{"--events", "+-5"}, 60},
                          Case{{"--events", "99999999999999999999"}, 60}, Case{{"--events", "5\n"}, 60},
                          Case{{"--events", "5 "}, 60}}) {
        const auto mode = modeFor(args(c.words));
        ASSERT_TRUE(std::holds_alternative<EventsMode>(mode));
        // A failure names the word under test, or the option itself when it stands alone.
        EXPECT_EQ(std::get<EventsMode>(mode).seconds, c.seconds) << *(c.words.begin() + (c.words.size() > 1 ? 1 : 0));
    }
}

}  // namespace
}  // namespace tovlin::app
