/*
 * Checks how one recent game becomes the texts and flags of a match row, and how the line-up and
 * number helpers word their parts. The fixture's tests start from a shared baseline game, change
 * the fields under test and build the row from a model that is new for each test. Model state such
 * as the open game, the day zone and the clock is set before the row is built, since the builder
 * reads it at that moment. The last test uses its own model over a store, because LP changes and
 * kill share need saved records.
 */
#include "shell/builders/match_row.h"

#include "model/coach_seam.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/static_data_seam.h"
#include "model/stored_games_seam.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/shell_texts.h"
#include "shell_test_model.h"
#include "support/fixtures.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;

// The numbers are easy to check by hand: 7/2/9 gives (7 + 9) / 2 = 8.0, and 1805 seconds are
// 30:05. Item 424242 has no name in the test data, so it shows the fallback. Tests below rely on
// id 77 and on the date staying unset, so a change here moves their expected values.
client::RecentGame matchRowGame() {
    client::RecentGame g;
    g.championId = 103;
    g.win = true;
    g.kda = QStringLiteral("7/2/9");
    g.position = QStringLiteral("mid");
    g.queueId = 420;
    g.gameId = 77;
    g.duration = 1805;
    g.cs = 200;
    g.items = {6655, 424242};
    return g;
}

class MatchRow : public ::testing::Test {
protected:
    // The default is a set optional holding false, which closes the row whatever the model says.
    // Only std::nullopt hands the choice to the model's open game.
    view::MatchRow row(const client::RecentGame& g, std::optional<bool> open = false) {
        return matchRow(m.model(), g, open);
    }
    test::ShellModel m;
};

TEST_F(MatchRow, FieldsOfAGame) {
    const view::MatchRow r = row(matchRowGame());
    EXPECT_EQ(r.game, 77);
    EXPECT_EQ(r.champion.name, "Ahri");
    EXPECT_EQ(r.result, "Win");
    EXPECT_TRUE(r.win);
    EXPECT_EQ(r.position, "Mid");
    EXPECT_EQ(r.queue, "Solo/Duo");
    EXPECT_EQ(r.kda, (std::vector<std::int64_t>{7, 2, 9}));
    EXPECT_EQ(r.ratio, "KDA 8.0");
    EXPECT_EQ(r.cs, "200 CS");
    EXPECT_EQ(r.csRate, "6.6/min");  // 200 over 30.08 minutes
    EXPECT_EQ(r.duration, "30:05");
    // Stops the test here on a wrong size, because the next lines index into the list.
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(json::encodeText(r.items[0]), R"({"icon":"https://cdn.test/item/6655.png","id":6655,"name":"Item 6655"})");
    EXPECT_EQ(json::encodeText(r.items[1]), R"({"id":424242,"name":"#424242"})");
    EXPECT_FALSE(r.when);  // no date
    EXPECT_FALSE(r.lineup || r.kp || r.kpHelp || r.lp || r.lpUp || r.recording);
}

// Each case replaces four fields of the baseline. With no deaths the sum is divided by one, so
// 3/0/4 gives 7.0 and 0/0/0 gives 0.0. A score that isn't three numbers yields neither parts nor
// ratio. Queue 450 drops the position even though the game has one, and a negative length reads as
// 0:00.
TEST_F(MatchRow, ScoresPositionsQueuesAndLengths) {
    struct Case {
        const char* name;
        const char* kda;
        const char* position;
        std::optional<std::int64_t> queue;
        std::int64_t duration;
        std::optional<std::vector<std::int64_t>> parts;
        std::optional<std::string> ratio;
        std::optional<std::string> positionText;
        std::string queueText;
        std::string durationText;
    };
    const std::vector<Case> cases{
        {"all zero", "0/0/0", "top", 440, 59, std::vector<std::int64_t>{0, 0, 0}, "KDA 0.0", "Top", "Flex", "0:59"},
        {"no deaths", "3/0/4", "support", 400, 600, std::vector<std::int64_t>{3, 0, 4}, "KDA 7.0", "Support", "Draft",
         "10:00"},
        {"unreadable", "3/x/4", "all", std::nullopt, 1805, std::nullopt, std::nullopt, std::nullopt, "Other mode",
         "30:05"},
        {"two parts", "3/4", "", 860, 61, std::nullopt, std::nullopt, "Any", "Other mode", "1:01"},
        {"aram", "1/2/3", "mid", 450, 900, std::vector<std::int64_t>{1, 2, 3}, "KDA 2.0", std::nullopt, "ARAM", "15:00"},
        {"a negative length", "1/2/3", "mid", 420, -65, std::vector<std::int64_t>{1, 2, 3}, "KDA 2.0", "Mid", "Solo/Duo",
         "0:00"},
    };
    for (const Case& c : cases) {
        client::RecentGame g = matchRowGame();
        g.kda = QString::fromUtf8(c.kda);
        g.position = QString::fromUtf8(c.position);
        g.queueId = c.queue;
        g.duration = c.duration;
        const view::MatchRow r = row(g);
        EXPECT_EQ(r.kda, c.parts) << c.name;
        EXPECT_EQ(r.ratio, c.ratio) << c.name;
        EXPECT_EQ(r.position, c.positionText) << c.name;
        EXPECT_EQ(r.queue, c.queueText) << c.name;
        // This follows whether the game has a queue id, not whether the id has a name: 860 reads
        // "Other mode" and still counts as set, while a missing id gives the same text and false.
        EXPECT_EQ(r.queueNamed.value, c.queue.has_value()) << c.name;
        EXPECT_EQ(r.duration, c.durationText) << c.name;
    }
}

// The model's open game is 77, the baseline's id, so an explicit false has to win over it and
// std::nullopt has to pick it up. A game without an id never matches the open one, and its row
// carries 0 as the id.
TEST_F(MatchRow, OpenFollowsTheArgumentElseTheOpenGame) {
    model::MatchesView view;
    view.open = 77;
    model::test::MatchesPageSeam::view(m.model().matchesPage()).set(view);
    EXPECT_FALSE(row(matchRowGame(), false).open);
    EXPECT_TRUE(row(matchRowGame(), std::nullopt).open);
    client::RecentGame noId = matchRowGame();
    noId.gameId.reset();
    EXPECT_FALSE(row(noId, std::nullopt).open);
    EXPECT_EQ(row(noId).game, 0);
}

// Both the zone and the clock are pinned, so the result doesn't depend on the machine. Taking
// 86400 seconds from 18:00 on 10 March gives 18:00 on 9 March, the day before in UTC.
TEST_F(MatchRow, WhenAgainstTheModelsDay) {
    const QTimeZone utc = QTimeZone::utc();
    model::test::CoachSeam::dayZone(m.model().coach()) = utc;
    const Date now = Date::fromDateTime(QDateTime(QDate(2026, 3, 10), QTime(18, 0), utc));
    m.model().functions.now = [now] { return now; };
    client::RecentGame g = matchRowGame();
    g.played = Date{now.sinceReference - 86400};
    EXPECT_EQ(row(g).when, wire(L10n::text(Key::matchYesterday, Lang::en)));
}

TEST_F(MatchRow, LineupTexts) {
    records::MatchStats::Lineup l;
    l.ours = {103, 1};
    l.theirs = {238};
    l.me = 103;
    const view::MatchRow::Lineup out = lineup(m.model(), l);
    ASSERT_EQ(out.ours.size(), 2u);
    // Champion 1 isn't in the test data, so its number stands in for the name and there is no
    // icon. The spoken text uses the same fallback.
    EXPECT_EQ(out.ours[1].name, "#1");
    EXPECT_FALSE(out.ours[1].icon);
    EXPECT_EQ(out.me, 103);
    EXPECT_EQ(out.spoken, "Your team: Ahri, #1. The enemy: Zed. Your champion: Ahri.");
    EXPECT_EQ(out.help, wire(L10n::text(Key::matchTeamsHelp, Lang::en)));
}

// 200 in 1800 seconds is 200 / 30 = 6.67, rounded to 6.7. The decimal sign follows the language
// passed in, a comma for Hungarian.
TEST_F(MatchRow, ProfileTexts) {
    EXPECT_EQ(perMinuteText(200, 1800, Lang::en), QStringLiteral("6.7"));
    EXPECT_EQ(perMinuteText(200, 1800, Lang::hu), QStringLiteral("6,7"));
    EXPECT_EQ(perMinuteText(5, 30, Lang::en), QStringLiteral("5.0"));  // under a minute divides by one
    EXPECT_EQ(oneDecimalText(4, Lang::en), QStringLiteral("4.0"));
    EXPECT_EQ(oneDecimalText(2.5, Lang::hu), QStringLiteral("2,5"));
}

// The line-up and LP change come from the store's kept games.
TEST(MatchRowStored, LineupKillShareAndLP) {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = true, .withClient = false}};
    model::test::setGameData(rig.model(), test::smallGameData(rig.dir.file(QStringLiteral("ddragon"))));
    // The same id the LP records below are saved under.
    model::test::StoredGamesSeam::account(rig.model().storedGames()).set(QStringLiteral("puuid-1"));
    // Tier and division stay fixed, so the LP difference alone decides the expected text.
    const auto rank = [](std::int64_t lp) {
        return client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), lp, 10, 10};
    };
    // Each record holds the rank before and then after the game: 58 to 40 is a loss of 18, 40 to
    // 40 no change, and 40 to 1262 a gain of 1,222. Game 4 gets details but no LP record.
    ASSERT_TRUE(rig.store->saveLP({1, 420, rank(58), rank(40)}, QStringLiteral("puuid-1")));
    ASSERT_TRUE(rig.store->saveLP({2, 420, rank(40), rank(40)}, QStringLiteral("puuid-1")));
    ASSERT_TRUE(rig.store->saveLP({3, 420, rank(40), rank(1262)}, QStringLiteral("puuid-1")));
    ASSERT_TRUE(rig.store->saveDetails(4, tovlin::test::fixture(QStringLiteral("records/game.json")), QByteArray()));

    struct Case {
        // Holds a game id; the function of the same name is hidden only inside this struct.
        std::int64_t matchRowGame;
        std::optional<std::string> lp;
        std::optional<bool> up;
    };
    // The loss is written with the minus sign U+2212, not a hyphen, and large gains get a
    // thousands separator. A change of zero still has a text but no direction, while a game
    // without a record has neither.
    for (const Case& c : {Case{1, "\u221218 LP", false}, Case{2, "0 LP", std::nullopt}, Case{3, "+1,222 LP", true},
                          Case{4, std::nullopt, std::nullopt}}) {
        client::RecentGame g = matchRowGame();
        g.gameId = c.matchRowGame;
        g.championId = 86;
        const view::MatchRow r = matchRow(rig.model(), g, false);
        EXPECT_EQ(r.lp, c.lp) << c.matchRowGame;
        EXPECT_EQ(r.lpUp, c.up) << c.matchRowGame;
    }

    client::RecentGame g = matchRowGame();
    g.gameId = 4;
    g.championId = 86;
    const view::MatchRow r = matchRow(rig.model(), g, false);
    ASSERT_TRUE(r.lineup);
    EXPECT_EQ(r.lineup->ours.size(), 5u);
    EXPECT_EQ(r.lineup->theirs.size(), 5u);
    EXPECT_EQ(r.lineup->me, 86);
    ASSERT_TRUE(r.kp);
    // Only the shape of the text is checked, so the exact share in the fixture game isn't pinned
    // here.
    EXPECT_TRUE(r.kp->starts_with("KP ") && r.kp->ends_with("%")) << *r.kp;
    EXPECT_EQ(r.kpHelp, wire(L10n::text(Key::matchKPHelp, Lang::en)));
}

}  // namespace
}  // namespace tovlin::shell
