// The round's loads of the champions page against the static-data and OP.GG stand-ins: the
// page ask with its timed retry, the tabs' keyed loads, the matchup guide's pause, and what
// leaving the page forgets; and the build page's detail and lane summary.
#include "shell/page_duties.h"

#include "model/model_rig.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using model::TovlinModel;
using std::chrono::milliseconds;
using tovlin::test::FakeMcpServer;
using tovlin::test::spinUntil;
using tovlin::test::q;

constexpr std::int64_t annie = 1;  // the static data hold her detail in both languages
constexpr std::int64_t aatrox = 266;  // listed, but his detail is missing
constexpr std::int64_t pageDutiesChampionAhri = 103;
constexpr std::int64_t pageDutiesChampionZed = 238;

// How often the static data were asked for a champion's detail file.
int detailReads(const tovlin::test::FakeStaticData& server, const char* file) {
    int n = 0;
    for (const QString& path : server.requests()) n += path.endsWith(QLatin1Char('/') + q(file)) ? 1 : 0;
    return n;
}

int toolCalls(const FakeMcpServer& mcp, const char* tool) {
    int n = 0;
    for (const auto& call : mcp.toolCalls()) n += call.message["params"]["name"] == tool ? 1 : 0;
    return n;
}

struct ChampionPageLoads : testing::Test {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withClient = false}};
    TovlinModel& m = rig.model();
    PageDuties duties{m};

    void SetUp() override {
        ASSERT_TRUE(tovlin::test::runTask(m.loadGameData()));
        ASSERT_TRUE(m.game.get());
        m.page.set(view::Page::champions);
    }
    void round() {
        duties.beforeBuild();
        duties.afterBuild(view::ViewState{});
        duties.afterSnapshot(view::ViewState{});
    }
    // A page of the champion with a detail, as its load stores it.
    void pageOf(std::int64_t id) {
        gamedata::ChampionDetail detail;
        detail.id = static_cast<int>(id);
        m.championPage.set(model::ChampionPageData{id, m.settings().lang(), detail, {}, {}});
    }
};

TEST_F(ChampionPageLoads, OneAskPerChampionAndLanguageAndAMissingPageIsAskedAgainEveryTenSeconds) {
    m.champion.set(aatrox);
    round();
    ASSERT_TRUE(duties.pageAsk());
    EXPECT_EQ(duties.pageAsk()->key, q("266@en"));
    const TaskHandle first = duties.pageTask();
    ASSERT_FALSE(first.isEmpty());
    round();
    EXPECT_EQ(duties.pageTask(), first) << "nothing more while the ask is pending";

    ASSERT_TRUE(spinUntil([&] { return duties.pageAsk()->done; }));
    ASSERT_TRUE(m.championPage.get());
    EXPECT_FALSE(m.championPage.get()->detail) << "the static data have no detail of his";
    EXPECT_TRUE(askNeedsRetry(m, *duties.pageAsk()));
    EXPECT_EQ(detailReads(rig.staticData.server, "Aatrox.json"), 1);

    const milliseconds longest{5000};
    EXPECT_EQ(duties.nextDue(longest), longest);
    rig.advance(milliseconds(7000));
    EXPECT_EQ(duties.nextDue(longest), milliseconds(3000)) << "the sender wakes when the retry falls due";
    const std::shared_ptr<PageAsk> asked = duties.pageAsk();
    round();
    EXPECT_EQ(duties.pageAsk(), asked) << "not yet ten seconds";

    rig.advance(milliseconds(3000));
    round();
    ASSERT_NE(duties.pageAsk(), asked);
    EXPECT_EQ(duties.pageAsk()->key, q("266@en"));
    EXPECT_NE(duties.pageTask(), first);
    ASSERT_TRUE(spinUntil([&] { return duties.pageAsk()->done; }));
    EXPECT_EQ(detailReads(rig.staticData.server, "Aatrox.json"), 2);

    // A page that came with its detail is not asked again.
    m.champion.set(annie);
    round();
    ASSERT_TRUE(spinUntil([&] { return duties.pageAsk()->done; }));
    ASSERT_TRUE(m.championPage.get());
    EXPECT_EQ(m.championPage.get()->id, annie);
    EXPECT_TRUE(m.championPage.get()->detail);
    EXPECT_FALSE(askNeedsRetry(m, *duties.pageAsk()));
    const std::shared_ptr<PageAsk> answered = duties.pageAsk();
    rig.advance(milliseconds(20000));
    EXPECT_EQ(duties.nextDue(longest), longest);
    round();
    EXPECT_EQ(duties.pageAsk(), answered);
}

TEST_F(ChampionPageLoads, ANewLanguageAsksAtOnceAndCancelsTheOldLoad) {
    round();
    ASSERT_TRUE(m.champion.get()) << "the shown champion becomes the chosen one";
    m.champion.set(annie);
    round();
    ASSERT_EQ(duties.pageAsk()->key, q("1@en"));
    const TaskHandle english = duties.pageTask();

    m.settings().setLang(Lang::hu);
    round();
    EXPECT_EQ(duties.pageAsk()->key, q("1@hu"));
    EXPECT_TRUE(english.isCancelled());
    ASSERT_TRUE(spinUntil([&] { return duties.pageAsk()->done; }));
    ASSERT_TRUE(m.championPage.get());
    EXPECT_EQ(m.championPage.get()->lang, Lang::hu);
    EXPECT_TRUE(m.championPage.get()->detail);
}

TEST_F(ChampionPageLoads, OffThePageTheAskStaysAndNothingIsAsked) {
    m.champion.set(annie);
    round();
    const std::shared_ptr<PageAsk> asked = duties.pageAsk();
    m.page.set(view::Page::live);
    m.champion.set(pageDutiesChampionAhri);
    round();
    EXPECT_EQ(duties.pageAsk(), asked);
    EXPECT_FALSE(duties.pageTask().isCancelled());
}

TEST_F(ChampionPageLoads, TheRecordsSkinsAndAugmentsTabsLoadForTheShownChampion) {
    m.champion.set(annie);
    round();  // the page ask
    pageOf(annie);
    m.championTab.set(3);
    round();
    EXPECT_EQ(duties.recordsLoad().key(), annie);
    EXPECT_FALSE(duties.skinsLoad().key());
    const TaskHandle records = duties.recordsLoad().task();
    round();
    EXPECT_EQ(duties.recordsLoad().task(), records) << "the same champion loads nothing again";

    m.championTab.set(2);
    round();
    EXPECT_FALSE(duties.recordsLoad().key()) << "leaving the tab forgets it";
    EXPECT_EQ(duties.skinsLoad().key(), annie);
    ASSERT_TRUE(spinUntil([&] { return duties.skinsLoad().task().isFinished(); }));
    EXPECT_TRUE(m.championInventory->empty()) << "no client: no skins";

    m.championAram.set(true);
    m.championTab.set(5);
    round();
    EXPECT_EQ(duties.augmentsLoad().key(), q("1@en"));
    EXPECT_FALSE(duties.skinsLoad().key());

    // Held already for that champion and language: the key moves but nothing loads.
    m.championTab.set(1);
    round();
    EXPECT_FALSE(duties.augmentsLoad().key());
    m.championAugmentRanks.set(TovlinModel::AugmentRanks{annie, Lang::en, std::vector<opgg::AramAugment>{}});
    m.championItemChanges.set(std::optional<TovlinModel::ItemChanges>(TovlinModel::ItemChanges{q("25.24"), {}}));
    m.championTab.set(5);
    round();
    EXPECT_EQ(duties.augmentsLoad().key(), q("1@en"));
    EXPECT_TRUE(duties.augmentsLoad().task().isEmpty());

    // Without a page in the settings' language no tab loads.
    m.settings().setLang(Lang::hu);
    round();
    EXPECT_FALSE(duties.augmentsLoad().key());
}

TEST_F(ChampionPageLoads, LeavingThePageForgetsTheFailedLoadsAndKeepsTheOthers) {
    m.champion.set(annie);
    m.championBuilt.set(TovlinModel::KeyedBuild{q("1@mid@en"), std::nullopt});
    m.championPartners.set(TovlinModel::KeyedSynergies{q("1@mid@top@en"), std::vector<league::Synergy>{}});
    m.championAugmentRanks.set(TovlinModel::AugmentRanks{annie, Lang::en, std::nullopt});
    m.championItemChanges.set(std::optional<TovlinModel::ItemChanges>(TovlinModel::ItemChanges{q("25.24"), {}}));
    m.championSkin.set(2);
    round();
    EXPECT_TRUE(m.championBuilt.get()) << "still on the page";
    EXPECT_EQ(m.championSkin.get(), 2);

    m.page.set(view::Page::profile);
    round();
    EXPECT_FALSE(m.championBuilt.get()) << "a failed build is asked again on return";
    EXPECT_FALSE(m.championAugmentRanks.get());
    EXPECT_TRUE(m.championPartners.get()) << "loaded data stay for a later return";
    EXPECT_TRUE(m.championItemChanges.get());
    EXPECT_EQ(m.championSkin.get(), std::nullopt);
}

// The matchups tab of Annie in mid with a loaded build whose counters name three opponents.
struct MatchupGuideLoads : ChampionPageLoads {
    void SetUp() override {
        ChampionPageLoads::SetUp();
        opgg::MetaChampion annieMid;
        annieMid.name = q("Annie");
        annieMid.pickRate = 5.0;
        m.lanes.set({{q("mid"), {annieMid}}});
        m.champion.set(annie);
        round();
        pageOf(annie);
        m.championTab.set(3);
        ASSERT_EQ(m.championBuildKey(), q("1@mid@en"));
        league::Build build;
        build.champion = q("annie");
        build.position = q("mid");
        for (const auto& [id, name, games] : {std::tuple{pageDutiesChampionAhri, "Ahri", 300}, std::tuple{pageDutiesChampionZed, "Zed", 200},
                                              std::tuple{std::int64_t{84}, "Akali", 100}}) {
            league::Counter c;
            c.championId = id;
            c.name = q(name);
            c.games = games;
            c.wins = games / 2;
            build.counters.push_back(c);
        }
        m.championBuilt.set(TovlinModel::KeyedBuild{q("1@mid@en"), std::pair{build, model::BuildDisplay{}}});
        const std::string guide = tovlin::test::fixture(q("opgg/matchup_ahri_zed.json")).toStdString();
        rig.mcp.onTool([guide](const json::Json& message) {
            return FakeMcpServer::toolText(message["id"].get<std::int64_t>(), guide);
        });
    }
};

TEST_F(MatchupGuideLoads, TheDefaultOpponentLoadsAtOnceAndItsCountersBecomeTheTable) {
    round();
    EXPECT_EQ(duties.guideLoad().key(), q("1@mid@en@103")) << "the opponent with the most games";
    ASSERT_TRUE(spinUntil([&] { return m.championGuide.get().has_value(); }));
    EXPECT_EQ(m.championGuide.get()->key, q("1@mid@en@103"));
    EXPECT_EQ(toolCalls(rig.mcp, "lol_get_lane_matchup_guide"), 1);
    round();
    EXPECT_EQ(toolCalls(rig.mcp, "lol_get_lane_matchup_guide"), 1) << "held for its key";
    ASSERT_TRUE(m.championGuide.get()->value);
    ASSERT_FALSE(m.championGuide.get()->value->first.counters.empty());
    ASSERT_TRUE(m.championGuideTable.get());
    EXPECT_EQ(m.championGuideTable.get()->key, q("1@mid@en")) << "kept under the build's key";
    EXPECT_EQ(m.championGuideTable.get()->rows, m.championGuide.get()->value->first.counters);
}

TEST_F(MatchupGuideLoads, QuickOpponentChoicesCostOneLoadAfterTheLastPause) {
    m.championOpponent.set(pageDutiesChampionAhri);
    round();
    rig.advance(milliseconds(100));
    m.championOpponent.set(pageDutiesChampionZed);
    round();
    const TaskHandle second = duties.guideLoad().task();
    rig.advance(milliseconds(100));
    m.championOpponent.set(84);
    round();
    EXPECT_TRUE(second.isCancelled());
    EXPECT_EQ(duties.guideLoad().key(), q("1@mid@en@84"));

    rig.advance(milliseconds(299));
    tovlin::test::drainEvents();
    EXPECT_EQ(toolCalls(rig.mcp, "lol_get_lane_matchup_guide"), 0) << "still pausing";
    rig.advance(milliseconds(1));
    ASSERT_TRUE(spinUntil([&] { return duties.guideLoad().task().isFinished(); }));
    EXPECT_EQ(toolCalls(rig.mcp, "lol_get_lane_matchup_guide"), 1);
    ASSERT_TRUE(m.championGuide.get());
    EXPECT_EQ(m.championGuide.get()->key, q("1@mid@en@84"));
}

TEST_F(ChampionPageLoads, TheBuildPageLoadsThePicksDetailAndTheLaneSummary) {
    m.page.set(view::Page::live);
    m.clientRunning.set(true);
    m.phase.set(model::phases::champSelect);
    m.current().unsupported.set(false);
    m.manualStep.set(view::Step::build);
    round();
    EXPECT_FALSE(duties.buildDetailLoad().key()) << "no build shown";
    EXPECT_FALSE(duties.buildKeptLoad().key());

    client::MyPick pick{annie, q("mid"), 1, 1, false};
    m.current().pick.set(pick);
    m.current().buildPick = pick;
    league::Build build;
    build.champion = q("annie");
    build.position = q("mid");
    m.current().build.set(build);
    round();
    EXPECT_EQ(duties.buildDetailLoad().key(), q("1@en"));
    EXPECT_EQ(duties.buildKeptLoad().key(), q("mid"));
    ASSERT_TRUE(spinUntil([&] { return m.buildDetail.get() && m.buildKept.get(); }));
    EXPECT_EQ(m.buildDetail.get()->id, annie);
    EXPECT_TRUE(m.buildDetail.get()->detail);
    EXPECT_EQ(m.buildKept.get()->lane, q("mid"));

    // Off the build page the detail's key stays as it was; the lane summary's goes.
    m.manualStep.set(view::Step::lobby);
    round();
    EXPECT_EQ(duties.buildDetailLoad().key(), q("1@en"));
    EXPECT_FALSE(duties.buildKeptLoad().key());
}

}  // namespace
}  // namespace tovlin::shell
