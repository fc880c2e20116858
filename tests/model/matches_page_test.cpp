// The match list on its own: a services bundle over stand-ins and a read interface that
// answers from a few fields, without the model.
#include "model/feature_services.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "recent_game.h"

#include "opgg/opgg_client.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

// What the match list reads of the rest of the model, held in plain fields.
class MatchesReads final : public MatchesPageReads {
public:
    // The tests get by without champion names, so only the game data comes from outside; the other
    // fields have defaults that a test overwrites as it needs.
    explicit MatchesReads(std::shared_ptr<const gamedata::GameData> data) : data(std::move(data)) {}

    [[nodiscard]] view::Page page() const override { return shownPage; }
    [[nodiscard]] ProfileTab profileTab() const override { return tab; }
    [[nodiscard]] bool lookupShown() const override { return lookup; }
    [[nodiscard]] bool unsupported() const override { return false; }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return own; }
    [[nodiscard]] const std::optional<GameEnd>& gameEnd() const override { return end; }
    [[nodiscard]] const std::vector<client::RecentGame>& storedMatches() const override { return stored; }
    // A new revision at every read: nothing the match list memoises outlives a change of a field.
    [[nodiscard]] std::uint64_t gamesRevision() const override { return ++revision; }
    [[nodiscard]] std::optional<QString> currentAccount() const override { return account; }
    [[nodiscard]] int lpKept() const override { return lp; }
    [[nodiscard]] int detailsKept() const override { return 0; }
    [[nodiscard]] int erasures() const override { return 0; }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return data; }
    [[nodiscard]] QString championName(std::int64_t) const override { return QString(); }
    [[nodiscard]] const ModelFunctions& functions() const override { return none; }
    [[nodiscard]] std::optional<coach::Challenge> challenge() const override { return std::nullopt; }
    [[nodiscard]] const std::vector<bool>& challengeResults() const override { return results; }

    void showProfileMatches() override {
        lookup = false;
        tab = ProfileTab::matches;
        shownPage = view::Page::profile;
    }
    // Each opening is appended, so a test sees which games were opened by themselves and how
    // often.
    void markAutoOpened(std::int64_t gameId) override { autoOpened.push_back(gameId); }
    void takeStoredReview(std::int64_t) override {}
    // Gives no detail, so a game that is opened ends up as failed instead of loading for ever.
    QCoro::Task<DetailTexts> readGameDetail(std::int64_t, client::LCUClient) override { co_return std::nullopt; }
    QCoro::Task<records::RuneOutcomes::Descriptions> runeTexts(records::MatchDetail) override { co_return {}; }
    QCoro::Task<std::vector<records::MatchDetail>> loadCoachGamesAround(client::RecentGame, int) override {
        co_return {};
    }
    // Records the lane of each load, which lets a test count the loads, and returns no games, so
    // the progress is worked out from an empty list. The position is taken by value, as a
    // coroutine may outlive its caller's string.
    QCoro::Task<std::vector<records::MatchDetail>> loadPositionGames(QString position, int) override {
        positions.push_back(position);
        co_return {};
    }
    QCoro::Task<bool> playReplay(std::int64_t, bool) override { co_return false; }
    std::optional<TaskHandle> startGameReview(std::int64_t, coach::Facts,
                                              std::function<QCoro::Task<coach::Analysis>()>) override {
        return std::nullopt;
    }

    // The defaults show another page and the overview tab, so nothing that depends on the matches
    // or progress tab starts until a test switches there.
    view::Page shownPage = view::Page::live;
    ProfileTab tab = ProfileTab::overview;
    bool lookup = false;
    std::optional<client::Profile> own;
    std::optional<GameEnd> end;
    std::vector<client::RecentGame> stored;
    std::optional<QString> account;
    // mutable because gamesRevision is const and still counts up.
    mutable std::uint64_t revision = 0;
    int lp = 0;
    std::shared_ptr<const gamedata::GameData> data;
    ModelFunctions none;
    std::vector<bool> results;
    std::vector<std::int64_t> autoOpened;
    std::vector<QString> positions;
};

// The match list over the bundle, with everything the bundle refers to.
struct MatchesAlone : FeatureServices {
    // The page gets the bundle's services and the reads, so the base and reads must exist before
    // it. Keep reads declared above page: members are built in that order, whatever the
    // initialiser list says.
    MatchesAlone() : reads(std::make_shared<const gamedata::GameData>(staticData.dragon)), page(services(), reads) {}

    MatchesReads reads;
    MatchesPage page;
};

TEST(MatchesPageAlone, FiltersAndTheCoachSelection) {
    MatchesAlone a;
    MatchesPage& p = a.page;
    const MatchesView fresh = p.view();
    EXPECT_EQ(fresh.detailTab, MatchesView::DetailTab::overview);
    EXPECT_TRUE(fresh.lpWeek);

    struct Case {
        const char* name;
        // Changes a default view, so each case has exactly one filter set and a wrong result
        // points to that filter.
        std::function<void(MatchesView&)> view;
        client::RecentGame game;
        bool passes;
    };
    // The position is compared with its letter case: "MID" does not pass a filter for "mid". Where
    // a game is built from its id alone the other values come from the helper's defaults, among
    // them a win, which is why losses only rejects recentGame(1).
    const std::vector<Case> cases{
        {"position matches exactly", [](MatchesView& v) { v.position = QStringLiteral("mid"); }, recentGame(1, 420, 86, true, "MID"),
         false},
        {"the same position", [](MatchesView& v) { v.position = QStringLiteral("mid"); }, recentGame(1, 420, 86, true, "mid"), true},
        {"losses only, a win", [](MatchesView& v) { v.lossesOnly = true; }, recentGame(1), false},
        {"losses only, a loss", [](MatchesView& v) { v.lossesOnly = true; }, recentGame(1, 420, 86, false), true},
        {"another champion", [](MatchesView& v) { v.champion = 103; }, recentGame(1), false},
        {"another queue", [](MatchesView& v) { v.queue = MatchesView::QueueFilter::aram; }, recentGame(1), false},
    };
    for (const Case& c : cases) {
        // The view is passed as an argument, so these cases leave the page's own filters untouched
        // for the steps after the loop.
        MatchesView view;
        c.view(view);
        EXPECT_EQ(p.passesMatchFilters(c.game, view), c.passes) << c.name;
    }

    // The coach's selection keeps only its games, and a listed game clears it with the filters.
    a.reads.stored = {recentGame(4), recentGame(5), recentGame(std::nullopt)};
    p.filterLosses(true);
    p.showOnly({5});
    EXPECT_FALSE(p.view().lossesOnly) << "the coach's games show unfiltered";
    const std::vector<client::RecentGame> shown = p.filteredGames();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].gameId, 5);
    // A filter is set on top of the selection {5}, and game 4 is outside that selection. Showing 4
    // therefore has to clear both, or the opened game would be missing from the list.
    p.filterPosition(QStringLiteral("mid"));
    p.showMatch(4);
    EXPECT_FALSE(p.only());
    EXPECT_FALSE(p.view().position);
    EXPECT_EQ(p.view().open, 4);
    // All three stored games are back, the one without an id included.
    EXPECT_EQ(p.filteredGames().size(), 3u);
}

TEST(MatchesPageAlone, TheStoredListComesBeforeTheProfilesGames) {
    MatchesAlone a;
    MatchesPage& p = a.page;
    EXPECT_TRUE(p.recentGames().empty());
    // 0 stands for no game at all, as the function does not return an optional here.
    EXPECT_EQ(p.newestGameId(), 0);

    client::Profile own;
    own.puuid = QStringLiteral("me");
    own.games = {recentGame(9), recentGame(8)};
    a.reads.own = own;
    // With nothing stored the profile's own games are used, and the first in the list counts as
    // the newest.
    EXPECT_EQ(p.newestGameId(), 9);

    a.reads.stored = {recentGame(20)};
    // The account differs from the profile's puuid "me", so the key below shows which of the two
    // it is made from.
    a.reads.account = QStringLiteral("stored");
    EXPECT_EQ(p.newestGameId(), 20);
    EXPECT_EQ(p.lpKey(), QStringLiteral("0|me")) << "the LP key names the profile";
}

TEST(MatchesPageAlone, AGameAskedForOpensOnlyOnTheMatchesTabOnceListed) {
    MatchesAlone a;
    MatchesPage& p = a.page;
    a.reads.stored = {recentGame(7)};
    // Game 7 is a win by default, so this filter would hide it. It stays set until the game opens,
    // where the clearing can be seen.
    p.filterLosses(true);

    p.openLater(8);  // not listed
    // Page and tab are now right, which leaves the missing list entry as the only thing that holds
    // game 8 back.
    a.reads.showProfileMatches();
    p.applyPendingOpenGame();
    EXPECT_EQ(p.pendingGame(), 8) << "it waits for the list";
    EXPECT_FALSE(p.view().open);

    a.reads.tab = ProfileTab::overview;
    // The new request takes the place of the waiting one: 7 is pending from here on, and 8 is
    // never opened.
    p.openGame(7);
    EXPECT_EQ(a.reads.tab, ProfileTab::matches) << "opening shows the matches tab";
    a.reads.lookup = true;
    p.applyPendingOpenGame();
    EXPECT_EQ(p.pendingGame(), 7) << "not while a lookup shows";

    a.reads.lookup = false;
    // Listed, on the matches tab and with no lookup in the way: the same call that did nothing
    // before now opens the game and drops the request.
    p.applyPendingOpenGame();
    EXPECT_FALSE(p.pendingGame());
    EXPECT_EQ(p.view().open, 7);
    EXPECT_FALSE(p.view().lossesOnly) << "the filters are cleared so the game is listed";
    EXPECT_EQ(a.reads.autoOpened, std::vector<std::int64_t>{7});
    // Without a store or a client the detail load gives nothing.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return p.view().failed; }));
    EXPECT_FALSE(p.view().detail);
}

TEST(MatchesPageAlone, FollowStartsTheProgressOncePerKeyAndTheExtrasOffTheOverviewTab) {
    MatchesAlone a;
    MatchesPage& p = a.page;
    client::Profile own;
    own.puuid = QStringLiteral("me");
    a.reads.own = own;

    // Still on the live page, so following must start neither of the two loads.
    p.follow();
    EXPECT_TRUE(p.progressTask().isEmpty()) << "the progress tab does not show";
    EXPECT_FALSE(p.extrasLoad().key());

    a.reads.shownPage = view::Page::profile;
    a.reads.tab = ProfileTab::progress;
    p.follow();
    // The key begins with the lane and ends with the profile's puuid. With no games and no lane
    // chosen, the lane is adc.
    EXPECT_EQ(p.view().progressAt, QStringLiteral("adc/0/0|me"));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return p.view().progress.has_value(); }));
    EXPECT_EQ(a.reads.positions, std::vector<QString>{QStringLiteral("adc")});
    // An empty answer still makes a progress, with a count of 0, so having a value means loaded
    // and not that there were games.
    EXPECT_EQ(p.view().progress->count, 0);
    // Kept for comparison: a load started anew would leave another handle in the page.
    const TaskHandle first = p.progressTask();
    p.follow();
    EXPECT_EQ(p.progressTask(), first) << "the same key starts nothing";

    p.chooseProgressLane(QStringLiteral("mid"));
    // The chosen lane takes effect in the next follow, which sees a changed key and starts a
    // second load.
    p.follow();
    EXPECT_NE(p.progressTask(), first);
    // Two loads in all, adc and mid; the follow with the unchanged key added none.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.reads.positions.size() == 2; }));
    EXPECT_EQ(a.reads.positions.back(), QStringLiteral("mid"));

    a.reads.tab = ProfileTab::matches;
    p.follow();
    // With the key gone, coming back to the tab counts as a new key.
    EXPECT_FALSE(p.view().progressAt) << "leaving the tab forgets the key";

    a.reads.stored = {recentGame(3)};
    p.openMatch(3);
    // The opened game shows its overview first, the tab a fresh view starts with.
    p.follow();
    EXPECT_FALSE(p.extrasLoad().key()) << "the overview tab loads no extras";
    p.chooseDetailTab(MatchesView::DetailTab::rating);
    p.follow();
    // The key starts with the id of the open game, so another game would give another key.
    EXPECT_EQ(p.extrasLoad().key(), QStringLiteral("3@en"));
}

}  // namespace
}  // namespace tovlin::model::test
