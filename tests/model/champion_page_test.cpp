// The champion page on its own: a services bundle over stand-ins and a read interface that
// answers from a few fields, without the model.
#include "model/champion_page.h"
#include "model/champion_page_seam.h"
#include "model/feature_services.h"
#include "model/match.h"

#include "opgg/opgg_client.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::model::test {
namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// What the page reads of the rest of the model, held in plain fields.
class Reads final : public ChampionPageReads {
public:
    Reads(ChangeHub* hub, std::shared_ptr<const gamedata::GameData> data)
        : current(std::make_shared<Match>(hub)), data(std::move(data)) {}

    [[nodiscard]] view::Page page() const override { return shownPage; }
    [[nodiscard]] QString phase() const override { return QString(); }
    [[nodiscard]] const Match& match() const override { return *current; }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return data; }
    // Counts the calls and leaves data alone, which the constructor has already set, so gameLoads
    // tells the tests how often the page asked.
    QCoro::Task<> loadGameData() override {
        ++gameLoads;
        co_return;
    }
    // The search text is ignored: whatever order byName holds is what the page sees as the order
    // by name.
    [[nodiscard]] std::vector<int> championIdsMatching(const QString&) const override { return byName; }
    [[nodiscard]] std::vector<std::pair<QString, opgg::MetaChampion>> championMetaLanes(std::int64_t) const override {
        return {};
    }
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return games; }
    std::vector<client::RecentGame> games;
    [[nodiscard]] std::optional<QString> currentAccount() const override { return std::nullopt; }
    QCoro::Task<CoachGamesSummary> recentCoachGames(QString) override { co_return CoachGamesSummary{}; }
    [[nodiscard]] bool opensLinks() const override { return false; }

    view::Page shownPage = view::Page::champions;
    std::shared_ptr<Match> current;
    std::shared_ptr<const gamedata::GameData> data;
    std::vector<int> byName;
    int gameLoads = 0;
};

// The page over the bundle, with everything the bundle refers to.
struct Alone : FeatureServices {
    Alone() : reads(&hub, std::make_shared<const gamedata::GameData>(staticData.dragon)), page(services(), reads) {}

    // reads has to stand before page: members are built in this order and torn down in reverse, so
    // the object the page refers to outlives it. hub and staticData come from the base, which is
    // built before both.
    Reads reads;
    ChampionPage page;
};

TEST(ChampionPageAlone, NewChampionClearsWhatBelongedToTheOldOne) {
    Alone a;
    ChampionPage& p = a.page;
    p.chooseChampion(103, q("mid"));
    p.chooseOpponent(238);
    p.chooseSkin(4);
    EXPECT_EQ(p.skinShown(), 4);
    EXPECT_FALSE(p.browse().table) << "a lane shows the page, not the table";

    p.chooseChampion(103);  // the same one again keeps everything
    EXPECT_EQ(p.role(), q("mid"));
    EXPECT_EQ(p.opponent(), 238);
    EXPECT_EQ(p.skin(), 4);

    // The skin belongs to the champion and not to the role, so it survives this change.
    p.chooseRole(q("top"));  // another role: its opponents differ
    EXPECT_EQ(p.role(), q("top"));
    EXPECT_FALSE(p.opponent());
    EXPECT_EQ(p.skin(), 4);

    // The role change above has already cleared the opponent. A new one is set so that the check
    // after the next line tests the champion change itself.
    p.chooseOpponent(84);
    p.chooseChampion(266);
    EXPECT_FALSE(p.role());
    EXPECT_FALSE(p.opponent());
    EXPECT_FALSE(p.skin());
    EXPECT_FALSE(p.skinShown());
}

TEST(ChampionPageAlone, ModeChangeLeavesNoTabTheModeLacks) {
    struct Case {
        bool wasAram;
        int tab;
        bool aram;
        int expected;
    };
    // A tab that the new mode lacks falls back to tab 1, and one that both modes have keeps its
    // number.
    const std::vector<Case> cases{
        {false, 3, true, 1},  // matchups has no ARAM form
        {false, 4, true, 1},  // nor synergies
        {false, 2, true, 2},  // skins stay
        {true, 5, false, 1},  // augments are ARAM only
        {true, 2, false, 2},
        {true, 5, true, 5},  // the same mode changes nothing
    };
    for (const Case& c : cases) {
        Alone a;
        // The starting mode is set directly, so that chooseAram below is the one mode change under
        // test. It comes before the tab because tab 5 belongs to ARAM.
        ChampionPageSeam::aram(a.page).set(c.wasAram);
        a.page.chooseTab(c.tab);
        a.page.chooseAram(c.aram);
        EXPECT_EQ(a.page.tab(), c.expected) << c.wasAram << " tab " << c.tab << " to " << c.aram;
        EXPECT_EQ(a.page.aram(), c.aram);
    }
}

TEST(ChampionPageAlone, ChoicesMarkTheSharedHub) {
    Alone a;
    EXPECT_FALSE(a.hub.isPending());
    a.page.chooseTab(2);
    EXPECT_TRUE(a.hub.isPending());
    int rounds = 0;
    // The change from chooseTab is still pending here, so the one round counted below covers it
    // together with the two choices that follow.
    QObject::connect(&a.hub, &ChangeHub::changed, [&] { ++rounds; });
    a.page.setSearch(q("ah"));
    a.page.browseGrid();
    // The round is delivered through the event loop, so rounds stays 0 until the spin runs it.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rounds > 0; }));
    EXPECT_EQ(rounds, 1) << "one round for a burst";
}

TEST(ChampionPageAlone, PageAskWithoutDataIsMadeAgainAfterTheRetryDelay) {
    Alone a;
    a.reads.byName = {266, 103};
    // Empty means there is nothing to retry, unlike a zero duration, which means a retry is due
    // now.
    EXPECT_FALSE(a.page.retryDue());

    a.page.follow(true);  // no champion chosen: the first by name is shown and kept
    EXPECT_EQ(a.page.chosen(), 266);
    ASSERT_TRUE(a.page.pageAsk());
    EXPECT_EQ(a.page.pageAsk()->key, q("266@en"));
    // The static data stand-in serves no detail, so the load returns without one.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.page.pageAsk()->done; }));
    EXPECT_EQ(a.reads.gameLoads, 1);
    EXPECT_FALSE(a.page.loaded() && a.page.loaded()->detail);
    EXPECT_TRUE(a.page.askNeedsRetry(*a.page.pageAsk()));
    // The fake clock stands still until it is advanced, so the full delay is left however long the
    // spin took.
    EXPECT_EQ(a.page.retryDue(), a.timing.retryDelay);

    const auto first = a.page.pageAsk();
    a.page.follow(true);
    EXPECT_EQ(a.page.pageAsk(), first) << "not before the delay";
    // Moving the clock makes the retry due but does not start it; the next follow(true) makes the
    // new ask.
    a.clock.advance(a.timing.retryDelay);
    EXPECT_EQ(a.page.retryDue(), Clock::Duration{0});
    a.page.follow(true);
    ASSERT_TRUE(a.page.pageAsk());
    EXPECT_NE(a.page.pageAsk(), first);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.page.pageAsk()->done; }));
    EXPECT_EQ(a.reads.gameLoads, 2);
}

TEST(ChampionPageAlone, LeavingThePageForgetsFailedLoadsAndTheSkin) {
    Alone a;
    // A key with no value beside it stands for a load that was made and failed. The partners below
    // have a key and an empty list, which counts as loaded. follow(false) drops the first kind, so
    // that a return to the page can ask again, and keeps the second.
    ChampionPageSeam::built(a.page).set(ChampionPage::KeyedBuild{q("1@mid@en"), std::nullopt});
    ChampionPageSeam::guide(a.page).set(ChampionPage::KeyedGuide{q("1@mid@en@2"), std::nullopt});
    ChampionPageSeam::partners(a.page).set(ChampionPage::KeyedSynergies{q("1@mid@top@en"), std::vector<league::Synergy>{}});
    ChampionPageSeam::itemChanges(a.page).set(std::optional<ChampionPage::ItemChanges>());
    a.page.chooseSkin(3);

    a.page.follow(false);
    EXPECT_FALSE(a.page.built()) << "a failed build is asked again";
    EXPECT_FALSE(a.page.guide());
    EXPECT_TRUE(a.page.partners()) << "a loaded (empty) list stays";
    EXPECT_FALSE(a.page.itemChanges());
    EXPECT_FALSE(a.page.skin());
    EXPECT_EQ(a.page.skinShown(), 3) << "only the chosen skin is dropped";
    EXPECT_FALSE(a.page.pageAsk()) << "nothing is asked off the page";
}

TEST(ChampionPageAlone, ErasingTheStoreForgetsTheStoredLoads) {
    Alone a;
    // Both are given a value first, so that the checks below show forgetStored clearing something.
    // The seam sets them without a store or a load taking part.
    ChampionPageSeam::buildKept(a.page).set(ChampionPage::BuildKept{q("mid"), std::nullopt, {}});
    ChampionPageSeam::records(a.page).set(ChampionPage::ChampionRecords{103, {}});
    a.page.forgetStored();
    EXPECT_FALSE(a.page.buildKept());
    EXPECT_FALSE(a.page.records());
}

}  // namespace
}  // namespace tovlin::model::test
