// The round's loads of the champions page against the static-data and OP.GG stand-ins: the
// page ask with its timed retry, the tabs' keyed loads, the matchup guide's pause, and what
// leaving the page forgets; and the build page's detail and lane summary.
#include "shell/protocol/page_duties.h"

#include "foundation/l10n.h"
#include "shell/builders/champions_page.h"
#include "shell/commands/command_dispatch.h"

#include "model/champ_select_seam.h"
#include "model/champion_page_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/static_data_seam.h"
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
    // The slash in front makes the whole file name match, and the folder before it is ignored, so
    // reads in either language count together.
    for (const QString& path : server.requests()) n += path.endsWith(QLatin1Char('/') + q(file)) ? 1 : 0;
    return n;
}

int toolCalls(const FakeMcpServer& mcp, const char* tool) {
    int n = 0;
    for (const auto& call : mcp.toolCalls()) n += call.message["params"]["name"] == tool ? 1 : 0;
    return n;
}

// The order of the members matters: m refers into the rig and duties is built from m, so the rig
// has to be made first. No client is connected, so what loads here comes from the rig's own
// servers.
struct ChampionPageLoads : testing::Test {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withClient = false}};
    TovlinModel& m = rig.model();
    PageDuties duties{m};

    void SetUp() override {
        // Runs the load to its end before a test begins, so that no test races it. The champions
        // page is opened below because a round on another page makes no page ask.
        ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
        ASSERT_TRUE(m.staticData().game());
        m.navigation().showPage(view::Page::champions);
    }
    // One turn of the duties in their order: before the build, after it, after the snapshot. The
    // loads a round starts run on afterwards, so a test that needs a result waits with spinUntil.
    void round() {
        duties.beforeBuild();
        duties.afterBuild(view::ViewState{});
        duties.afterSnapshot(view::ViewState{});
    }
    // A page of the champion with a detail, as its load stores it.
    void pageOf(std::int64_t id) {
        // Writes the page straight into the model in the current language, so tests of the tabs
        // need not wait for its load. The detail holds just the id, and pageAsk is not touched.
        gamedata::ChampionDetail detail;
        detail.id = static_cast<int>(id);
        model::test::ChampionPageSeam::loaded(m.championPage()).set(model::ChampionPageData{id, m.settings().lang(), detail, {}, {}});
    }
};

TEST_F(ChampionPageLoads, OneAskPerChampionAndLanguageAndAMissingPageIsAskedAgainEveryTenSeconds) {
    m.championPage().chooseChampion(aatrox);
    round();
    ASSERT_TRUE(m.championPage().pageAsk());
    EXPECT_EQ(m.championPage().pageAsk()->key, q("266@en"));
    const TaskHandle first = m.championPage().pageTask();
    ASSERT_FALSE(first.isEmpty());
    round();
    EXPECT_EQ(m.championPage().pageTask(), first) << "nothing more while the ask is pending";

    ASSERT_TRUE(spinUntil([&] { return m.championPage().pageAsk()->done; }));
    // A page is stored even when its detail is missing; the empty detail is what makes the ask due
    // again.
    ASSERT_TRUE(m.championPage().loaded());
    EXPECT_FALSE(m.championPage().loaded()->detail) << "the static data have no detail of his";
    EXPECT_TRUE(m.championPage().askNeedsRetry(*m.championPage().pageAsk()));
    EXPECT_EQ(detailReads(rig.staticData.server, "Aatrox.json"), 1);

    const milliseconds longest{5000};
    // The answer is capped by the limit passed in: the retry is ten seconds off, so the limit's
    // five come back. After seven seconds three are left, which is sooner, so the answer becomes
    // three.
    EXPECT_EQ(duties.nextDue(longest), longest);
    rig.advance(milliseconds(7000));
    EXPECT_EQ(duties.nextDue(longest), milliseconds(3000)) << "the sender wakes when the retry falls due";
    // Holding the old ask keeps it alive, so its address cannot be reused by a new one and
    // comparing the pointers tells the two apart.
    const std::shared_ptr<model::ChampionPage::PageAsk> asked = m.championPage().pageAsk();
    round();
    EXPECT_EQ(m.championPage().pageAsk(), asked) << "not yet ten seconds";

    // 7 + 3 gives ten seconds exactly, which is enough. The new ask has the same key as the old
    // one, so it is known by its pointer and its task.
    rig.advance(milliseconds(3000));
    round();
    ASSERT_NE(m.championPage().pageAsk(), asked);
    EXPECT_EQ(m.championPage().pageAsk()->key, q("266@en"));
    EXPECT_NE(m.championPage().pageTask(), first);
    ASSERT_TRUE(spinUntil([&] { return m.championPage().pageAsk()->done; }));
    EXPECT_EQ(detailReads(rig.staticData.server, "Aatrox.json"), 2);

    // A page that came with its detail is not asked again.
    m.championPage().chooseChampion(annie);
    round();
    ASSERT_TRUE(spinUntil([&] { return m.championPage().pageAsk()->done; }));
    ASSERT_TRUE(m.championPage().loaded());
    EXPECT_EQ(m.championPage().loaded()->id, annie);
    EXPECT_TRUE(m.championPage().loaded()->detail);
    EXPECT_FALSE(m.championPage().askNeedsRetry(*m.championPage().pageAsk()));
    const std::shared_ptr<model::ChampionPage::PageAsk> answered = m.championPage().pageAsk();
    // Twice the retry time passes, yet a page with its detail has nothing due: nextDue gives back
    // the limit and the ask stays the same object.
    rig.advance(milliseconds(20000));
    EXPECT_EQ(duties.nextDue(longest), longest);
    round();
    EXPECT_EQ(m.championPage().pageAsk(), answered);
}

// A champion whose data did not come says so, with Retry, and Retry asks again at once.
TEST_F(ChampionPageLoads, AFailedPageSaysSoAndRetryAsksAgain) {
    m.championPage().chooseChampion(aatrox);
    round();
    ASSERT_TRUE(spinUntil([&] { return m.championPage().pageAsk()->done; }));
    EXPECT_TRUE(m.championPage().pageFailed());
    view::Champions shown = championsPage(m);
    EXPECT_FALSE(shown.page);
    EXPECT_EQ(shown.pending, L10n::text(L10n::Key::champPageFailed, Lang::en).toStdString());
    EXPECT_EQ(shown.retry, std::string("Retry"));
    // No round runs between these switches. The failure belongs to the held ask and its language,
    // so it vanishes under Hungarian and is back once English returns.
    m.settings().setLang(Lang::hu);
    EXPECT_FALSE(m.championPage().pageFailed()) << "the ask was for English";

    m.settings().setLang(Lang::en);
    EXPECT_TRUE(m.championPage().pageFailed());
    const std::shared_ptr<model::ChampionPage::PageAsk> asked = m.championPage().pageAsk();
    // Retry clears the failure at once, so the page stops offering it. The new ask comes with the
    // next round, without the clock having moved.
    EXPECT_EQ(Dispatch::execute(commands::Retry{}, m), std::nullopt);
    EXPECT_FALSE(m.championPage().pageFailed());
    EXPECT_EQ(championsPage(m).retry, std::nullopt);
    round();
    ASSERT_NE(m.championPage().pageAsk(), asked) << "asked again before the ten seconds";
    ASSERT_TRUE(spinUntil([&] { return m.championPage().pageAsk()->done; }));
    EXPECT_EQ(detailReads(rig.staticData.server, "Aatrox.json"), 2);
    EXPECT_TRUE(m.championPage().pageFailed());

    // A page that loads shows no failure.
    m.championPage().chooseChampion(annie);
    round();
    ASSERT_TRUE(spinUntil([&] { return m.championPage().pageAsk()->done; }));
    EXPECT_FALSE(m.championPage().pageFailed());
    EXPECT_TRUE(championsPage(m).page);
    EXPECT_EQ(championsPage(m).retry, std::nullopt);
}

TEST_F(ChampionPageLoads, ANewLanguageAsksAtOnceAndCancelsTheOldLoad) {
    round();
    ASSERT_TRUE(m.championPage().chosen()) << "the shown champion becomes the chosen one";
    m.championPage().chooseChampion(annie);
    round();
    ASSERT_EQ(m.championPage().pageAsk()->key, q("1@en"));
    // Kept here because pageTask() gives the new load's handle after the next round, and the old
    // one could then no longer be checked for having been cancelled.
    const TaskHandle english = m.championPage().pageTask();

    m.settings().setLang(Lang::hu);
    round();
    EXPECT_EQ(m.championPage().pageAsk()->key, q("1@hu"));
    EXPECT_TRUE(english.isCancelled());
    ASSERT_TRUE(spinUntil([&] { return m.championPage().pageAsk()->done; }));
    ASSERT_TRUE(m.championPage().loaded());
    EXPECT_EQ(m.championPage().loaded()->lang, Lang::hu);
    EXPECT_TRUE(m.championPage().loaded()->detail);
}

TEST_F(ChampionPageLoads, OffThePageTheAskStaysAndNothingIsAsked) {
    m.championPage().chooseChampion(annie);
    round();
    const std::shared_ptr<model::ChampionPage::PageAsk> asked = m.championPage().pageAsk();
    m.navigation().showPage(view::Page::live);
    // The choice changes while another page is shown. The ask for Annie stays the current one and
    // her load is not cancelled, so it can still finish.
    m.championPage().chooseChampion(pageDutiesChampionAhri);
    round();
    EXPECT_EQ(m.championPage().pageAsk(), asked);
    EXPECT_FALSE(m.championPage().pageTask().isCancelled());
}

TEST_F(ChampionPageLoads, TheRecordsSkinsAndAugmentsTabsLoadForTheShownChampion) {
    m.championPage().chooseChampion(annie);
    round();  // the page ask
    pageOf(annie);
    m.championPage().chooseTab(3);
    round();
    // The records are keyed by champion alone, the augments further down by champion and language.
    EXPECT_EQ(m.championPage().recordsLoad().key(), annie);
    EXPECT_FALSE(m.championPage().skinsLoad().key());
    const TaskHandle records = m.championPage().recordsLoad().task();
    round();
    EXPECT_EQ(m.championPage().recordsLoad().task(), records) << "the same champion loads nothing again";

    m.championPage().chooseTab(2);
    round();
    EXPECT_FALSE(m.championPage().recordsLoad().key()) << "leaving the tab forgets it";
    EXPECT_EQ(m.championPage().skinsLoad().key(), annie);
    // Without a client the load still comes to an end instead of hanging, and it leaves the
    // inventory empty.
    ASSERT_TRUE(spinUntil([&] { return m.championPage().skinsLoad().task().isFinished(); }));
    EXPECT_TRUE(m.championPage().inventory().empty()) << "no client: no skins";

    model::test::ChampionPageSeam::aram(m.championPage()).set(true);
    m.championPage().chooseTab(5);
    round();
    EXPECT_EQ(m.championPage().augmentsLoad().key(), q("1@en"));
    EXPECT_FALSE(m.championPage().skinsLoad().key());

    // Held already for that champion and language: the key moves but nothing loads.
    m.championPage().chooseTab(1);
    round();
    EXPECT_FALSE(m.championPage().augmentsLoad().key());
    // The ranks and the item changes are both put in place, and the ranks' empty list counts as an
    // answer. So the key is set for the tab's champion, while the task handle stays empty because
    // nothing was started.
    model::test::ChampionPageSeam::augmentRanks(m.championPage()).set(model::ChampionPage::AugmentRanks{annie, Lang::en, std::vector<opgg::AramAugment>{}});
    model::test::ChampionPageSeam::itemChanges(m.championPage()).set(std::optional<model::ChampionPage::ItemChanges>(model::ChampionPage::ItemChanges{q("25.24"), {}}));
    m.championPage().chooseTab(5);
    round();
    EXPECT_EQ(m.championPage().augmentsLoad().key(), q("1@en"));
    EXPECT_TRUE(m.championPage().augmentsLoad().task().isEmpty());

    // Without a page in the settings' language no tab loads.
    m.settings().setLang(Lang::hu);
    // The stored page is English and does not match the Hungarian setting, so the tab counts as
    // having no page and its key is cleared.
    round();
    EXPECT_FALSE(m.championPage().augmentsLoad().key());
}

TEST_F(ChampionPageLoads, LeavingThePageForgetsTheFailedLoadsAndKeepsTheOthers) {
    m.championPage().chooseChampion(annie);
    // An unset second value stands for a failed load, here for the build and for the augment
    // ranks. The partners' empty list is a real answer with no rows, so it is kept. That
    // difference decides what leaving the page drops.
    model::test::ChampionPageSeam::built(m.championPage()).set(model::ChampionPage::KeyedBuild{q("1@mid@en"), std::nullopt});
    model::test::ChampionPageSeam::partners(m.championPage()).set(model::ChampionPage::KeyedSynergies{q("1@mid@top@en"), std::vector<league::Synergy>{}});
    model::test::ChampionPageSeam::augmentRanks(m.championPage()).set(model::ChampionPage::AugmentRanks{annie, Lang::en, std::nullopt});
    model::test::ChampionPageSeam::itemChanges(m.championPage()).set(std::optional<model::ChampionPage::ItemChanges>(model::ChampionPage::ItemChanges{q("25.24"), {}}));
    model::test::ChampionPageSeam::skin(m.championPage()).set(2);
    // A round on the page comes first, to show that the clearing is due to leaving and not to the
    // round itself.
    round();
    EXPECT_TRUE(m.championPage().built()) << "still on the page";
    EXPECT_EQ(m.championPage().skin(), 2);

    m.navigation().showPage(view::Page::profile);
    round();
    EXPECT_FALSE(m.championPage().built()) << "a failed build is asked again on return";
    EXPECT_FALSE(m.championPage().augmentRanks());
    EXPECT_TRUE(m.championPage().partners()) << "loaded data stay for a later return";
    EXPECT_TRUE(m.championPage().itemChanges());
    EXPECT_EQ(m.championPage().skin(), std::nullopt);
}

// The matchups tab of Annie in mid with a loaded build whose counters name three opponents.
struct MatchupGuideLoads : ChampionPageLoads {
    void SetUp() override {
        ChampionPageLoads::SetUp();
        opgg::MetaChampion annieMid;
        annieMid.name = q("Annie");
        annieMid.pickRate = 5.0;
        // Annie is listed in mid alone, and the build key has to come out with that lane,
        // 1@mid@en, before a build is stored under it below.
        model::test::setLanes(m, {{q("mid"), {annieMid}}});
        m.championPage().chooseChampion(annie);
        round();
        pageOf(annie);
        m.championPage().chooseTab(3);
        ASSERT_EQ(m.championPage().championBuildKey(), q("1@mid@en"));
        league::Build build;
        build.champion = q("annie");
        build.position = q("mid");
        // Wins are half the games for each: 150 of 300, 100 of 200, 50 of 100. With equal win
        // rates, preferring Ahri cannot come from a better rate.
        for (const auto& [id, name, games] : {std::tuple{pageDutiesChampionAhri, "Ahri", 300}, std::tuple{pageDutiesChampionZed, "Zed", 200},
                                              std::tuple{std::int64_t{84}, "Akali", 100}}) {
            league::Counter c;
            c.championId = id;
            c.name = q(name);
            c.games = games;
            c.wins = games / 2;
            build.counters.push_back(c);
        }
        model::test::ChampionPageSeam::built(m.championPage()).set(model::ChampionPage::KeyedBuild{q("1@mid@en"), std::pair{build, model::BuildDisplay{}}});
        const std::string guide = tovlin::test::fixture(q("opgg/matchup_ahri_zed.json")).toStdString();
        // guide is captured by value because the handler outlives SetUp. It answers each tool call
        // with the same text, whichever opponent was asked for, so the tests tell opponents apart
        // by key and not by content.
        rig.mcp.onTool([guide](const json::Json& message) {
            return FakeMcpServer::toolText(message["id"].get<std::int64_t>(), guide);
        });
    }
};

TEST_F(MatchupGuideLoads, TheDefaultOpponentLoadsAtOnceAndItsCountersBecomeTheTable) {
    // No opponent was chosen, so the default one is taken without a pause: the test clock does not
    // move in this test.
    round();
    EXPECT_EQ(m.championPage().guideLoad().key(), q("1@mid@en@103")) << "the opponent with the most games";
    ASSERT_TRUE(spinUntil([&] { return m.championPage().guide().has_value(); }));
    EXPECT_EQ(m.championPage().guide()->key, q("1@mid@en@103"));
    EXPECT_EQ(toolCalls(rig.mcp, "lol_get_lane_matchup_guide"), 1);
    round();
    EXPECT_EQ(toolCalls(rig.mcp, "lol_get_lane_matchup_guide"), 1) << "held for its key";
    ASSERT_TRUE(m.championPage().guide()->value);
    ASSERT_FALSE(m.championPage().guide()->value->first.counters.empty());
    ASSERT_TRUE(m.championPage().guideTable());
    EXPECT_EQ(m.championPage().guideTable()->key, q("1@mid@en")) << "kept under the build's key";
    EXPECT_EQ(m.championPage().guideTable()->rows, m.championPage().guide()->value->first.counters);
}

TEST_F(MatchupGuideLoads, QuickOpponentChoicesCostOneLoadAfterTheLastPause) {
    // On the test clock the choices fall at 0, 100 and 200 ms. A new choice restarts the pause, so
    // the single call is due at 500 ms, 300 after the last choice. Counted from the first choice
    // it would have come at 300.
    m.championPage().chooseOpponent(pageDutiesChampionAhri);
    round();
    rig.advance(milliseconds(100));
    m.championPage().chooseOpponent(pageDutiesChampionZed);
    round();
    const TaskHandle second = m.championPage().guideLoad().task();
    rig.advance(milliseconds(100));
    m.championPage().chooseOpponent(84);
    round();
    EXPECT_TRUE(second.isCancelled());
    EXPECT_EQ(m.championPage().guideLoad().key(), q("1@mid@en@84"));

    // At 499 ms the pause has one millisecond to go. The events are drained so that a timer firing
    // too early would show up as a call.
    rig.advance(milliseconds(299));
    tovlin::test::drainEvents();
    EXPECT_EQ(toolCalls(rig.mcp, "lol_get_lane_matchup_guide"), 0) << "still pausing";
    rig.advance(milliseconds(1));
    ASSERT_TRUE(spinUntil([&] { return m.championPage().guideLoad().task().isFinished(); }));
    EXPECT_EQ(toolCalls(rig.mcp, "lol_get_lane_matchup_guide"), 1);
    ASSERT_TRUE(m.championPage().guide());
    EXPECT_EQ(m.championPage().guide()->key, q("1@mid@en@84"));
}

TEST_F(ChampionPageLoads, TheBuildPageLoadsThePicksDetailAndTheLaneSummary) {
    m.navigation().showPage(view::Page::live);
    model::test::runningOf(m).set(true);
    model::test::phaseOf(m).set(model::phases::champSelect);
    model::test::editMatch(m).unsupported.set(false);
    // The step is set by hand, with the client marked as running, in champion select and in a
    // supported match. Even so nothing loads until there is a build.
    m.navigation().setManualStep(view::Step::build);
    round();
    EXPECT_FALSE(m.championPage().buildDetailLoad().key()) << "no build shown";
    EXPECT_FALSE(m.championPage().buildKeptLoad().key());

    client::MyPick pick{annie, q("mid"), 1, 1, false};
    // pick and buildPick get the same value, and the build below names the same champion and lane,
    // so the build agrees with the current pick.
    model::test::editMatch(m).pick.set(pick);
    model::test::editMatch(m).buildPick = pick;
    league::Build build;
    build.champion = q("annie");
    build.position = q("mid");
    model::test::editMatch(m).build.set(build);
    round();
    // The detail is keyed by champion and language, the lane summary by lane alone.
    EXPECT_EQ(m.championPage().buildDetailLoad().key(), q("1@en"));
    EXPECT_EQ(m.championPage().buildKeptLoad().key(), q("mid"));
    ASSERT_TRUE(spinUntil([&] { return m.championPage().buildDetail() && m.championPage().buildKept(); }));
    EXPECT_EQ(m.championPage().buildDetail()->id, annie);
    EXPECT_TRUE(m.championPage().buildDetail()->detail);
    EXPECT_EQ(m.championPage().buildKept()->lane, q("mid"));

    // Off the build page the detail's key stays as it was; the lane summary's goes.
    m.navigation().setManualStep(view::Step::lobby);
    round();
    EXPECT_EQ(m.championPage().buildDetailLoad().key(), q("1@en"));
    EXPECT_FALSE(m.championPage().buildKeptLoad().key());
}

}  // namespace
}  // namespace tovlin::shell
