/*
 * Checks the progress tab: the score tiles of each area, the possible focus, the lane opponents
 * and the texts that count games. The fixture writes a ready-made progress record into the matches
 * view, and progressTab() turns it into what is shown. The game count, the scores and the
 * opponents are given separately, so a test can combine them freely without storing any games.
 */
#include "shell/builders/progress_tab.h"

#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "profile_games.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using Area = records::Rating::Area;
using Scores = std::vector<std::optional<std::int64_t>>;

class ProgressTab : public ::testing::Test {
protected:
    // Starts from the current view and replaces only the progress parts. The lane is written
    // twice, as the chosen lane and as the lane the record belongs to, so that the two agree.
    // Omitted arguments clear the earlier scores and opponents.
    void keep(const QString& lane, std::int64_t count, records::Rating::Progress progress = {},
              std::vector<records::MatchStats::Champion> matchups = {}) {
        model::MatchesView v = m.model().matchesPage().view();
        v.progressLane = lane;
        v.progress = model::ProgressKept{lane, count, std::move(progress), std::move(matchups)};
        model::test::MatchesPageSeam::view(m.model().matchesPage()).set(v);
    }
    test::ProfileModel m;
};

TEST_F(ProgressTab, Tiles) {
    struct Case {
        const char* name;
        Scores scores;
        std::string latest, sub, spoken;
        std::optional<std::int64_t> median;
    };
    // A median needs five scores, and a gap isn't one: 70, 55 and 60 leave two to go. With six
    // scores it is the mean of the middle two, (60 + 70) / 2 = 65.
    const std::vector<Case> cases{
        {"a gap", {70, std::nullopt, 55, 60}, "60", "2 more games for your median", "Vision: 70, 55, 60", std::nullopt},
        {"five scores", {40, 50, 60, 70, 80}, "80", "your median: 60", "Vision: 40, 50, 60, 70, 80", 60},
        {"six scores", {40, 50, 60, 70, 80, 90}, "90", "your median: 65", "Vision: 40, 50, 60, 70, 80, 90", 65},
        {"none", {}, "\u2013", "5 more games for your median", "Vision: ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const view::Progress::Tile tile = progressTile(Area::vision, c.scores, Lang::en);
        EXPECT_EQ(tile.title, "Vision");
        EXPECT_EQ(tile.latest, c.latest);
        EXPECT_EQ(tile.sub, c.sub);
        EXPECT_EQ(tile.spoken, c.spoken);
        EXPECT_EQ(tile.median, c.median);
        // The tile keeps the gap in its place although the spoken text skips it.
        EXPECT_EQ(tile.scores, c.scores);
    }
    EXPECT_EQ(json::encodeText(progressTile(Area::laning, {70, std::nullopt, 55}, Lang::en).scores), "[70,null,55]");
}

TEST_F(ProgressTab, NothingKept) {
    const view::Progress tab = progressTab(m.model());
    // The position shown when no lane has been chosen.
    EXPECT_EQ(tab.position, "adc");
    // The five positions only.
    ASSERT_EQ(tab.positions.size(), 5u);
    EXPECT_EQ(tab.positions.front().key, "top");
    EXPECT_EQ(tab.positions.back().key, "support");
    EXPECT_EQ(tab.window, "last 20 games (now 0)");
    EXPECT_EQ(tab.count, "5 more games for your median");
    EXPECT_TRUE(tab.empty);
    EXPECT_TRUE(tab.tiles.empty());
    EXPECT_TRUE(tab.records.empty());
    EXPECT_FALSE(tab.focusNone);
    // No games: no focus card and no opponents card, the challenge card and the LP card stay.
    EXPECT_EQ(tab.focusTitle, "");
    EXPECT_EQ(tab.recordTitle, "");
    EXPECT_EQ(tab.challengeTitle, "Challenge");
    EXPECT_EQ(tab.challenge.none, "A challenge needs 5 opened games in this position first.");
    EXPECT_TRUE(tab.lp.empty);
}

TEST_F(ProgressTab, CountsFocusAndOpponents) {
    records::Rating::Progress progress;
    progress.scores[Area::laning] = {50, 60};
    progress.focus = {{Area::fighting, 3}, {Area::vision, 2}};
    std::vector<records::MatchStats::Champion> matchups;
    // Makes ten opponents: Zed with 4 wins in 5 games, then nine unknown ids with 1 win in 2.
    for (std::int64_t i = 0; i < 10; ++i) matchups.push_back({i == 0 ? 238 : 1000 + i, i == 0 ? 5 : 2, i == 0 ? 4 : 1, 2.0});
    keep(QStringLiteral("mid"), 4, progress, matchups);
    view::Progress tab = progressTab(m.model());
    EXPECT_EQ(tab.position, "mid");
    // The count of 4 passed to keep() decides this text, not the two laning scores.
    EXPECT_EQ(tab.count, "1 more game for your median");
    EXPECT_FALSE(tab.empty);
    EXPECT_EQ(tab.focusTitle, "Possible focus");
    EXPECT_EQ(tab.recordTitle, "Your lane opponents");
    // Each area gets its tile even without scores, so the indexes below stay fixed.
    ASSERT_EQ(tab.tiles.size(), 7u);
    EXPECT_EQ(tab.tiles[0].latest, "60");
    EXPECT_EQ(tab.tiles[1].latest, "\u2013");  // farming has no entry
    ASSERT_EQ(tab.focus.size(), 2u);
    EXPECT_EQ(json::encodeText(tab.focus[0]), R"({"count":"a focus candidate in 3 of 4 games","title":"Fighting"})");
    EXPECT_EQ(tab.focus[1].options, "Possible focus: a Control Ward on each back \u00b7 a ward before Dragon");
    // Ten opponents were given, and the list stops at eight.
    ASSERT_EQ(tab.records.size(), 8u);
    EXPECT_EQ(json::encodeText(tab.records[0]),
              R"({"champion":{"icon":"https://ddragon.test/cdn/14.1.1/img/champion/Zed.png","id":238,"name":"Zed"},)"
              R"("text":"5 games · 80%"})");
    // Two games are too few for a rate, so the text says so instead of showing 50%.
    EXPECT_EQ(tab.records[1].text, "2 games \u00b7 few games");

    // An empty focus with games present gives the "no area" text, unlike a position without games,
    // which has no focus card.
    progress.focus.clear();
    keep(QStringLiteral("mid"), 20, progress);
    tab = progressTab(m.model());
    // With all 20 games there, the window drops its "now" part.
    EXPECT_EQ(tab.window, "last 20 games");
    EXPECT_EQ(tab.count, "20 games");
    EXPECT_EQ(tab.focusNone, "No area was a focus candidate in at least every second game here.");

    keep(QStringLiteral("aram"), 6, progress);
    tab = progressTab(m.model());
    // Four of the seven areas remain for this lane, and Fighting moves to the front.
    ASSERT_EQ(tab.tiles.size(), 4u);
    EXPECT_EQ(tab.tiles[0].title, "Fighting");
    EXPECT_EQ(tab.tiles[3].title, "Objectives");

    // A loaded position without games shows neither card either.
    keep(QStringLiteral("top"), 0, {});
    tab = progressTab(m.model());
    EXPECT_TRUE(tab.empty);
    EXPECT_EQ(tab.focusTitle, "");
    EXPECT_EQ(tab.recordTitle, "");
}

}  // namespace
}  // namespace tovlin::shell
