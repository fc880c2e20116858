/*
 * Checks how command-line words turn into a Mode. Each test puts words behind a program path,
 * passes the list to modeFor and looks at which alternative of the variant comes back. Enough
 * words must give the tool's mode with defaults filled in; too few must give none of the three
 * tool modes.
 */
#include "app/command_line.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

// The program path fills slot 0, as in argv, so the words under test start at index 1.
QStringList toolCommandLineArgs(const std::vector<const char*>& words) {
    QStringList out{QStringLiteral("/usr/bin/tovlin")};
    for (const char* w : words) out << QString::fromUtf8(w);
    return out;
}

// An empty result means that the variant holds another alternative.
template <class M>
std::optional<M> as(const Mode& mode) {
    if (const auto* m = std::get_if<M>(&mode)) return *m;
    return std::nullopt;
}

TEST(ToolCommandLine, TestArgumentsAndTheirDefaults) {
    const auto q = [](const char* s) { return QString::fromUtf8(s); };
    struct Case {
        std::vector<const char*> words;
        BuildPrintoutArguments wanted;
    };
    // Missing words become all, ranked, Lang::en and false. The keywords match exactly: fr and HU
    // both fall back to Lang::en, and Pro leaves the flag false where pro sets it. A sixth word
    // such as x is ignored.
    const std::vector<Case> cases = {
        {{"--test", "Ahri"}, {q("Ahri"), q("all"), q("ranked"), Lang::en, false}},
        {{"--test", "Ahri", "mid", "ranked", "hu", "pro"}, {q("Ahri"), q("mid"), q("ranked"), Lang::hu, true}},
        {{"--test", "Ahri", "mid", "aram", "fr", "pro"}, {q("Ahri"), q("mid"), q("aram"), Lang::en, true}},
        {{"--test", "Ahri", "mid", "ranked", "hu", "Pro"}, {q("Ahri"), q("mid"), q("ranked"), Lang::hu, false}},
        {{"--test", "Ahri", "mid", "ranked", "HU", "pro", "x"}, {q("Ahri"), q("mid"), q("ranked"), Lang::en, true}},
    };
    for (const auto& c : cases) {
        const auto mode = as<TestMode>(modeFor(toolCommandLineArgs(c.words)));
        ASSERT_TRUE(mode) << toolCommandLineArgs(c.words).join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(mode->arguments, c.wanted);
    }
}

// The region is kept as typed here, so euw stays in lower case. Without a region --otp takes EUNE.
TEST(ToolCommandLine, PlayerAndOneTrick) {
    EXPECT_EQ(as<PlayerMode>(modeFor(toolCommandLineArgs({"--player", "Name#TAG", "euw", "more"})))->arguments,
              (PlayerLookupArguments{QStringLiteral("Name#TAG"), QStringLiteral("euw")}));
    EXPECT_EQ(as<OtpMode>(modeFor(toolCommandLineArgs({"--otp", "Ahri", "mid"})))->arguments,
              (OneTrickArguments{QStringLiteral("Ahri"), QStringLiteral("mid"), QStringLiteral("EUNE")}));
    EXPECT_EQ(as<OtpMode>(modeFor(toolCommandLineArgs({"--otp", "Ahri", "mid", "KR"})))->arguments,
              (OneTrickArguments{QStringLiteral("Ahri"), QStringLiteral("mid"), QStringLiteral("KR")}));
}

TEST(ToolCommandLine, MissingArgumentsAreNoTool) {
    // Each list is one word short of what its tool needs.
    for (const auto& words : {toolCommandLineArgs({"--test"}), toolCommandLineArgs({"--player", "Name#TAG"}), toolCommandLineArgs({"--otp", "Ahri"})}) {
        const Mode mode = modeFor(words);
        EXPECT_FALSE(std::holds_alternative<TestMode>(mode) || std::holds_alternative<PlayerMode>(mode) ||
                     std::holds_alternative<OtpMode>(mode))
            << words.join(QLatin1Char(' ')).toStdString();
    }
}

}  // namespace
}  // namespace tovlin::app
