// The progress tab: its position and key, the computation from the stored games, and the
// challenge it suggests.
#include "model/gameflow_seam.h"
#include "model_rig.h"
#include "model/champ_select_seam.h"
#include "model/player_lookup_seam.h"

#include "model/coach_seam.h"
#include "model/main_positions.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/navigation.h"
#include "model/stored_games_seam.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::model {
namespace {

using records::Rating::Area;
using tovlin::test::runTask;
using tovlin::test::q;

const QString progressAccount = q("me-puuid");  // the fixture game's mid player (Ahri against Zed)

// The played time falls by one second for each step of the id, so row 1001 is dated one second
// before row 1000, and a missing id counts as 0 and gets the latest date. Lists built from these
// rows therefore don't run from newest to oldest just because their ids fall. The default queue
// 420 is one that counts towards the main position; a case passes another queue to get a game that
// doesn't.
client::RecentGame progressRow(std::optional<std::int64_t> id, const char* position, std::optional<std::int64_t> queue = 420) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = 103;
    g.queueId = queue;
    g.position = q(position);
    g.played = Date::fromUnix(1'750'000'000.0 - static_cast<double>(id.value_or(0)));
    g.duration = 1920;
    return g;
}

TEST(MainPositions, CountedGamesByCountAtMostTwo) {
    // It has the counted queue and a real position, so only the practice flag can keep it out of
    // the count in the last case.
    client::RecentGame practice = progressRow(1, "top");
    practice.practice = true;
    const struct {
        const char* what;
        std::vector<client::RecentGame> games;
        // The order matters as well as the content: the position with more games comes first.
        std::vector<QString> main;
    } cases[] = {
        {"no games", {}, {}},
        {"most played first", {progressRow(1, "top"), progressRow(2, "mid"), progressRow(3, "mid")}, {q("mid"), q("top")}},
        {"at most two", {progressRow(1, "top"), progressRow(2, "mid"), progressRow(3, "mid"), progressRow(4, "adc"), progressRow(5, "adc"), progressRow(6, "adc")},
         {q("adc"), q("mid")}},
        {"equal counts: by the position word", {progressRow(1, "support"), progressRow(2, "jungle"), progressRow(3, "jungle"), progressRow(4, "support")},
         {q("jungle"), q("support")}},
        {"equal counts, the later word played last", {progressRow(1, "mid"), progressRow(2, "adc"), progressRow(3, "mid"), progressRow(4, "adc")},
         {q("adc"), q("mid")}},
        {"only counted games with a position",
         {practice, progressRow(2, "top", 450), progressRow(3, "top", std::nullopt), progressRow(4, "top", 830), progressRow(5, "all"), progressRow(6, "mid")},
         {q("mid")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case has four rows for top, with queues 450, none and 830 and the practice
        // flag, against a single mid row. If even one of those filters failed, top would turn up
        // in the answer beside mid. The word "all" on row 5 is no position, although its queue
        // counts.
        EXPECT_EQ(mainPositions(c.games), c.main);
    }
}

// The key reads lane/game id/number|puuid, as in mid/7041/3|p-1. The game id is that of the first
// game in the list, the number is the one set through lpKept, and the tail is the profile's puuid.
// Missing parts become 0 or an empty tail, so the separators stay in place.
TEST(ProgressTab, LaneAndKey) {
    client::Profile profile;
    profile.name = q("Me#EUW");
    profile.puuid = q("p-1");
    const struct {
        const char* what;
        std::function<void(TovlinModel&)> given;
        const char* lane;
        const char* key;
    } cases[] = {
        {"no games and no profile", [](TovlinModel&) {}, "adc", "adc/0/0|"},
        {"the main position of the recent games",
         [&](TovlinModel& m) {
             // Mid has two of the three games and becomes the lane. The id in the key is 7041
             // because that row stands first, although its played time is the earliest of the
             // three.
             test::profileOf(m).set(profile);
             test::StoredGamesSeam::lpKept(m.storedGames()).set(3);
             test::StoredGamesSeam::games(m.storedGames())
                 .set({progressRow(7041, "mid"), progressRow(7040, "top"), progressRow(7039, "mid")});
         },
         "mid", "mid/7041/3|p-1"},
        {"the chosen lane wins",
         [&](TovlinModel& m) {
             // The one stored game would make mid the lane, so aram in the answer can only come
             // from the chosen lane. With no profile set the key ends right after the bar.
             test::StoredGamesSeam::games(m.storedGames()).set({progressRow(7041, "mid")});
             test::MatchesPageSeam::view(m.matchesPage()).mutate([](MatchesView& v) { v.progressLane = q("aram"); });
         },
         "aram", "aram/7041/0|"},
        {"no counted game: adc; a newest game without an id counts as 0",
         [&](TovlinModel& m) {
             // The first row has a queue that doesn't count and the second has no real position,
             // so no main position is left and the lane falls back to adc. The id 5 of the second
             // row isn't used in place of the missing one: the key holds 0.
             test::StoredGamesSeam::games(m.storedGames())
                 .set({progressRow(std::nullopt, "mid", 450), progressRow(5, "all")});
         },
         "adc", "adc/0/0|"},
        {"the profile's games without stored ones",
         [&](TovlinModel& m) {
             // The change is made on a copy because the other cases share the captured profile.
             // The stored games stay unset here, so both the lane and the id 12 come from the
             // profile's own list.
             client::Profile p = profile;
             p.games = {progressRow(12, "support")};
             test::profileOf(m).set(p);
         },
         "support", "support/12/0|p-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a rig of its own, so a lane, profile or game list set by one case can't
        // reach the next.
        test::ModelRig rig(test::ModelRigOptions{.withStore = false, .withClient = false});
        TovlinModel& m = rig.model();
        c.given(m);
        EXPECT_EQ(m.matchesPage().shownProgressLane(), q(c.lane));
        EXPECT_EQ(m.matchesPage().matchesPageKey(), q(c.key));
    }
}

TEST(ProgressTab, ShownOnlyOnTheProgressTabOfALoadedProfile) {
    // Brings the model to the one state in which the tab shows; each case then makes a single
    // change to it, so a false answer is due to that change alone. An empty profile is enough,
    // since only its presence counts.
    const auto shown = [](TovlinModel& m) {
        test::profileOf(m).set(client::Profile{});
        m.navigation().showPage(view::Page::profile);
        m.navigation().showProfileTab(ProfileTab::progress);
    };
    const struct {
        const char* what;
        // The unsupported mark has three states: unset, false and true. Only true hides the tab,
        // so a check for a mere value would wrongly hide it in the last case.
        std::function<void(TovlinModel&)> change;
        bool shown;
    } cases[] = {
        {"the progress tab", [](TovlinModel&) {}, true},
        {"another tab", [](TovlinModel& m) { m.navigation().showProfileTab(ProfileTab::matches); }, false},
        {"another page", [](TovlinModel& m) { m.navigation().showPage(view::Page::coach); }, false},
        {"no profile", [](TovlinModel& m) { test::profileOf(m).set(std::nullopt); }, false},
        {"a lookup shown", [](TovlinModel& m) { test::PlayerLookupSeam::show(m.playerLookup(), Lookup{}); }, false},
        {"an unsupported match", [](TovlinModel& m) { test::editMatch(m).unsupported.set(true); }, false},
        {"a match not known to be unsupported", [](TovlinModel& m) { test::editMatch(m).unsupported.set(false); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ModelRig rig(test::ModelRigOptions{.withStore = false, .withClient = false});
        TovlinModel& m = rig.model();
        shown(m);
        c.change(m);
        EXPECT_EQ(m.matchesPage().progressShown(), c.shown);
    }
}

// Stored mid games and ARAM games, all of them the fixture game against Zed.
struct ProgressCompute : testing::Test {
    test::ModelRig rig{test::ModelRigOptions{.withClient = false}};
    TovlinModel& m = rig.model();

    // The details are saved for all 27 rows before the list is merged from the store. Every row
    // has the same fixture game and timeline behind it, so the games differ only in id, position,
    // queue and played time, and counts in the tests follow from the number of rows alone.
    void SetUp() override {
        test::StoredGamesSeam::account(m.storedGames()).set(progressAccount);
        std::vector<client::RecentGame> rows;
        for (int i = 0; i < 24; ++i) rows.push_back(progressRow(1000 + i, "mid"));
        for (int i = 0; i < 3; ++i) rows.push_back(progressRow(2000 + i, "all", 450));
        for (const client::RecentGame& g : rows) {
            // Taking the value of the id without a check is fine here because both loops above
            // give each row one.
            ASSERT_TRUE(rig.store->saveDetails(*g.gameId, tovlin::test::fixture(q("records/game.json")),
                                               tovlin::test::fixture(q("records/timeline.json"))));
        }
        test::StoredGamesSeam::games(m.storedGames()).set(rig.store->mergedRecentGames(rows, progressAccount));
    }
};

TEST_F(ProgressCompute, ALaneKeepsTheLastTwentyGamesAndTheLaneOpponents) {
    ASSERT_TRUE(runTask(m.matchesPage().computeProgress(q("mid"))));
    const std::optional<ProgressKept>& kept = m.matchesPage().view().progress;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->lane, q("mid"));
    // There are 24 mid games in the store, so the limit of twenty cuts off four. The scores hold
    // one entry per kept game, and an entry may be empty, which is why the last one is checked for
    // a value of its own.
    EXPECT_EQ(kept->count, 20);
    EXPECT_EQ(kept->progress.scores.at(Area::laning).size(), 20u);
    EXPECT_TRUE(kept->progress.scores.at(Area::laning).back().has_value());
    // All the games have the same lane opponent, champion 238 (Zed), so they gather in one matchup
    // that counts twenty games instead of making twenty matchups of one.
    ASSERT_EQ(kept->matchups.size(), 1u);
    EXPECT_EQ(kept->matchups.front().id, 238);
    EXPECT_EQ(kept->matchups.front().games, 20);
}

TEST_F(ProgressCompute, AramIsRatedAsAramAndKeepsNoMatchups) {
    ASSERT_TRUE(runTask(m.matchesPage().computeProgress(q("aram"))));
    const std::optional<ProgressKept>& kept = m.matchesPage().view().progress;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->lane, q("aram"));
    EXPECT_EQ(kept->count, 3);
    // The expected rating is built from the same three stored games, loaded with the same limit of
    // twenty, and rated with the ARAM flag set.
    const auto details = runTask(m.storedGames().loadPositionGames(q("aram"), 20));
    ASSERT_TRUE(details);
    const records::Rating::Progress rated = records::Rating::recentProgress(*details, true);
    // If the flag made no difference for these games, the comparison below would pass even when
    // the computation ignored ARAM, so the two ratings must differ first.
    ASSERT_NE(rated, records::Rating::recentProgress(*details, false)) << "the games tell the flag apart";
    EXPECT_EQ(kept->progress, rated);
    EXPECT_TRUE(kept->matchups.empty()) << "the games have a lane opponent, ARAM keeps none";
    // Only the chosen lane changes here and nothing is computed again. The answer goes by the lane
    // stored with the kept progress, so it stays true until another result replaces it.
    test::MatchesPageSeam::view(m.matchesPage()).mutate([](MatchesView& v) { v.progressLane = q("mid"); });
    EXPECT_TRUE(m.matchesPage().progressIsAram()) << "the kept progress is still ARAM's";
}

TEST_F(ProgressCompute, ACancelledComputationStoresNothing) {
    // A result for another lane stands in the view beforehand; it would be lost both if the
    // cancelled run stored its own result and if it cleared the view.
    ProgressKept earlier;
    earlier.lane = q("top");
    test::MatchesPageSeam::view(m.matchesPage()).mutate([&](MatchesView& v) { v.progress = earlier; });
    TaskHandle task = TaskHandle::start(
        q("progress"), &m, [this](TaskContext context) { return m.matchesPage().computeProgress(q("mid"), context); });
    // The task has to be under way when it is cancelled. Had it already finished, the cancel would
    // come too late to have an effect.
    ASSERT_TRUE(task.isRunning()) << "the stored games are read off the main thread";
    task.cancel();
    // The view is compared only after the task has ended, because a late write would otherwise
    // slip past the check.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return task.isFinished(); }));
    EXPECT_EQ(m.matchesPage().view().progress, earlier);
}

// A kept mid progress: vision is the focus candidate, damage has the lowest median.
ProgressKept keptProgress(const char* lane) {
    ProgressKept kept;
    kept.lane = q(lane);
    kept.count = 6;
    // Six scores in a row starting at the base: 50 to 55 for vision, with 52 and 53 in the middle.
    // The offer carries 52, the lower of the two, and for damage, 20 to 25, it carries 22.
    const auto series = [](std::int64_t base) {
        std::vector<std::optional<std::int64_t>> s;
        for (std::int64_t k = 0; k < 6; ++k) s.push_back(base + k);
        return s;
    };
    kept.progress.scores = {{Area::vision, series(50)}, {Area::damage, series(20)}, {Area::fighting, series(70)}};
    kept.progress.focus = {{Area::vision, 4}};
    return kept;
}

TEST(ProgressTab, ChallengeOffer) {
    using Offer = std::optional<std::pair<Area, std::int64_t>>;
    // Its area is farming, which has no scores in the kept progress, so it can't be mistaken for
    // an offer.
    const coach::Challenge current{Area::farming, 30, 0, std::nullopt};
    ProgressKept fewScores = keptProgress("mid");
    // Four scores are too few for a median, while the six of the kept progress are enough. The
    // focus is cleared too, which leaves the lowest median as the only source for an offer.
    fewScores.progress.scores = {{Area::damage, {10, 20, 30, 40}}};
    fewScores.progress.focus.clear();
    ProgressKept noFocus = keptProgress("mid");
    noFocus.progress.focus.clear();
    const struct {
        const char* what;
        std::optional<ProgressKept> kept;
        std::optional<std::vector<bool>> results;  // none: no challenge
        std::optional<QString> lane;
        Offer offer;
    } cases[] = {
        {"no kept progress", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"the focus candidate with its median", keptProgress("mid"), std::nullopt, std::nullopt, std::pair{Area::vision, 52}},
        {"without a candidate the lowest median", noFocus, std::nullopt, std::nullopt, std::pair{Area::damage, 22}},
        {"no median yet", fewScores, std::nullopt, std::nullopt, std::nullopt},
        {"an undecided challenge runs", keptProgress("mid"), std::vector<bool>{true, false}, std::nullopt, std::nullopt},
        {"a challenge decided by three failures", keptProgress("mid"), std::vector<bool>{false, false, false},
         std::nullopt, std::pair{Area::vision, 52}},
        {"ARAM's kept progress", keptProgress("aram"), std::nullopt, std::nullopt, std::nullopt},
        {"the ARAM lane chosen", keptProgress("mid"), std::nullopt, q("aram"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ModelRig rig(test::ModelRigOptions{.withStore = false, .withClient = false});
        TovlinModel& m = rig.model();
        // ARAM rules out an offer in two ways, through the lane of the kept progress and through
        // the chosen lane, so both are set in the same change.
        test::MatchesPageSeam::view(m.matchesPage()).mutate([&](MatchesView& v) {
            v.progress = c.kept;
            v.progressLane = c.lane;
        });
        // A challenge needs both halves: the challenge itself in the settings and its results in
        // the coach. Cases without results leave both untouched, which stands for no challenge.
        if (c.results) {
            rig.settings->setChallenge(current);
            test::CoachSeam::challengeResults(m.coach()).set(*c.results);
        }
        // Comparing the size with three is enough for the cases listed: one success and one
        // failure leave the challenge open, and three failures decide it. Once it is decided, a
        // new one is offered again.
        EXPECT_EQ(m.matchesPage().challengeRunning(), c.results && c.results->size() < 3);
        EXPECT_EQ(m.matchesPage().challengeOffer(), c.offer);
    }
}

}  // namespace
}  // namespace tovlin::model
