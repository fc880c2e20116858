#include "shell/builders/matchup_section.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

// The mark compares the rate itself with 0.515 and 0.485; the colour is the tone of the rate in
// per mille, so the two may differ just inside the bounds.
TEST(LaneVerdict, MarkFromTheRateAndToneFromItsPerMille) {
    struct Case {
        std::int64_t games, wins;
        const char* text;
        opgg::Sample::Tone tone;
        std::optional<QString> games_;
    };
    using T = opgg::Sample::Tone;
    const std::vector<Case> cases{
        {2000, 1030, "\u25B2 51.5%", T::positive, {}},
        {2000, 970, "\u25BC 48.5%", T::negative, {}},
        {2000, 1000, "= 50.0%", T::neutral, {}},
        {20000, 10296, "= 51.5%", T::positive, {}},  // 0.5148: below 0.515, per mille 515
        {20000, 10290, "= 51.4%", T::neutral, {}},   // 0.5145: per mille 514, halves to even
        {20000, 9710, "= 48.6%", T::neutral, {}},    // 0.4855: per mille 486
        {20000, 9702, "= 48.5%", T::negative, {}},   // 0.4851: above 0.485, per mille 485
        {800, 412, "\u25B2 51.5%", T::muted, QStringLiteral("800 games")},
        {1200, 618, "\u25B2 51.5%", T::positive, {}},
        // No games: no mark and nothing divided by zero.
        {0, 0, "0.0%", T::muted, QStringLiteral("0 games")},
    };
    for (const Case& c : cases) {
        const LaneVerdict v = laneVerdictLine(QStringLiteral("Zed"), c.games, c.wins, QStringLiteral("Ahri"), Lang::en);
        EXPECT_EQ(v.text, QString::fromUtf8(c.text)) << c.games << "/" << c.wins;
        EXPECT_EQ(v.tone, c.tone) << c.games << "/" << c.wins;
        EXPECT_EQ(v.games, c.games_) << c.games << "/" << c.wins;
    }
    EXPECT_EQ(laneVerdictLine(QStringLiteral("Zed"), 1200, 618, QStringLiteral("Ahri"), Lang::en).help,
              QStringLiteral("Ahri's win rate against Zed in this lane: 51.5% · 1,200 games (OP.GG)."));
}

}  // namespace
}  // namespace tovlin::shell
