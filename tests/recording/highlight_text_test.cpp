/*
 * Checks the texts and times derived from markers and highlights: labels in two languages, clock
 * text, the video position behind a clock text, and when clips are offered. The functions keep no
 * state between calls, so the cases stand alone.
 */
#include "recording/highlight_text.h"

#include <gtest/gtest.h>

namespace tovlin::recording {
namespace {

using Kind = Marker::Kind;

// Two kills in one highlight give the word "Kill" once. With the flag false the dragon is left out
// of the label. A marker whose ally value is open gets no "(us)" or "(them)".
TEST(HighlightText, MarkerAndHighlightLabels) {
    const Highlight window{0, 30, {{Kind::kill, 10, 20, std::nullopt}, {Kind::kill, 12, 22, std::nullopt}, {Kind::dragon, 20, 30, true}}};
    EXPECT_EQ(highlightLabel(window, true, Lang::en), QStringLiteral("Kill + Dragon (us)"));
    EXPECT_EQ(highlightLabel(window, false, Lang::en), QStringLiteral("Kill"));
    EXPECT_EQ(markerLabel({Kind::turret, 1, 1, false}, Lang::en), QStringLiteral("Turret (them)"));
    EXPECT_EQ(markerLabel({Kind::herald, 1, 1, std::nullopt}, Lang::en), QStringLiteral("Rift Herald"));
    EXPECT_EQ(markerLabel({Kind::baron, 1, 1, true}, Lang::hu), QStringLiteral("Baron (mi)"));
}

// Minutes run on past an hour: 3725 s is 62 minutes and 5 seconds. Fractions are cut, not rounded,
// and negative times become 0:00.
TEST(HighlightText, ClockOfWholeSeconds) {
    const struct {
        double time;
        const char* text;
    } cases[] = {{65, "1:05"}, {3725, "62:05"}, {59.9, "0:59"}, {0, "0:00"}, {-3, "0:00"}};
    for (const auto& c : cases) EXPECT_EQ(clockText(c.time), QString::fromUtf8(c.text)) << c.time;
}

// The first marker links game time to video time, here 20 − 10 = 10 s, and the position lies 10 s
// ahead of the moment. So "12:34" gives 754 + 10 − 10 = 754. Without markers there is no link and
// no position.
TEST(HighlightText, TheVideoPositionOfAReviewMoment) {
    Sidecar sidecar;
    sidecar.markers = {{Kind::kill, 20, 10, std::nullopt}};
    const struct {
        const char* clock;
        bool markers;
        std::optional<double> at;
    } cases[] = {
        {"0:05", true, 5},         // 0 + 5 + (20 - 10) - 10
        {"12:34", true, 754},
        {"0:03", true, 3},
        {"1:02:03", true, std::nullopt},
        {"soon", true, std::nullopt},
        {"::1:x:2", true, 62},     // empty and unreadable pieces are dropped
        {"12:34", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        EXPECT_EQ(momentPosition(QString::fromUtf8(c.clock), c.markers ? sidecar : Sidecar{}), c.at);
    }
    Sidecar early;
    early.markers = {{Kind::kill, 5, 10, std::nullopt}};
    // The offset is 5 − 10 = −5, so the sum is 8 − 5 − 10 = −7, which is raised to 0.
    EXPECT_EQ(momentPosition(QStringLiteral("0:08"), early), 0.0);  // never before the start
}

// The first flag must be true, the second false, and the phase must not be "InProgress"; one wrong
// value is enough to withhold the clip.
TEST(HighlightText, ClipsAreOfferedOutsideGamesAndPreviews) {
    EXPECT_TRUE(clipOffered(true, false, QStringLiteral("EndOfGame")));
    EXPECT_FALSE(clipOffered(true, false, QStringLiteral("InProgress")));
    EXPECT_FALSE(clipOffered(true, true, QStringLiteral("Lobby")));
    EXPECT_FALSE(clipOffered(false, false, QStringLiteral("Lobby")));
}

}  // namespace
}  // namespace tovlin::recording
