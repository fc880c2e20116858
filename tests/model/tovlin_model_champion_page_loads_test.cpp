// The champion page's keys and data loads against the static-data, OP.GG and League client
// stand-ins: what each key names, what each load stores, and what a stale or cancelled load
// leaves alone.
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "model_rig.h"
#include "model/champ_select_seam.h"
#include "model/champion_page_seam.h"
#include "model/client_connection_seam.h"

#include "foundation/formatters.h"
#include "model/navigation.h"
#include "support/champion_ids.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/qt_print.h"
#include "support/text_literals.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::model::test {
namespace {

using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;
using tovlin::test::runTask;
using tovlin::test::spinUntil;
using tovlin::test::latin1;
using namespace tovlin::test::champions;

// These paths serve both to hold a file back and to count its requests, so they have to match what
// the loader asks for, version and locale folder included.
const QString annieNow = latin1("cdn/15.24.1/data/en_US/champion/Annie.json");
const QString anniePrevious = latin1("cdn/15.23.1/data/en_US/champion/Annie.json");
const QString previousItems = latin1("cdn/15.23.1/data/en_US/item.json");

// Sets just the name, which ties the row to a champion, and the pick rate, which orders the
// champion's lanes.
opgg::MetaChampion championPageLoadsMeta(const char* name, double pickRate) {
    opgg::MetaChampion championPageLoadsRow;
    championPageLoadsRow.name = latin1(name);
    championPageLoadsRow.pickRate = pickRate;
    return championPageLoadsRow;
}

// The name is the id in digits, and the rate is 0.5 in all rows: 200 games give 100 wins. Rows
// therefore differ in id and games alone, and a choice between them cannot come from the win rate.
league::Counter championPageLoadsRow(std::int64_t id, std::int64_t games) {
    return league::Counter{id, QString::number(id), games, games / 2, 0.5};
}

// Answers the champion analysis with Ahri's mid build and the ARAM augments with their fixture;
// `fail` makes every tool call fail, `delayMs` holds every answer.
void championPageLoadsAnswerTools(FakeMcpServer& mcp, bool fail = false, int delayMs = 0) {
    // Captured by value, since the handler is called long after this function has returned.
    mcp.onTool([fail, delayMs](const json::Json& message) {
        const std::string tool = message["params"]["name"].get<std::string>();
        // Any tool other than the augment list gets the analysis of Ahri in mid, even if another
        // champion or lane was asked for. Tests that load Lux or top can check the key but not the
        // content.
        const std::string text = tool == "lol_list_aram_augments"
                                     ? tovlin::test::fixture(latin1("opgg/augments.txt")).toStdString()
                                     : tovlin::test::fixture(latin1("opgg/analysis_ahri_mid.txt")).toStdString();
        HttpAnswer answer = FakeMcpServer::toolText(message["id"].get<std::int64_t>(), fail ? "failed" : text, fail);
        answer.delayMs = delayMs;
        return answer;
    });
}

// Holds the static-data file for `ms` before answering it as the fixtures do (404 when absent).
void holdFile(ModelRig& rig, const QString& path, int ms) {
    // The fixture's body is read before the answer is replaced. An empty body means the file is
    // absent, and the delayed answer has to stay a 404 for the loader to see the same outcome,
    // only later.
    const QByteArray body = rig.staticData.server.file(path);
    HttpAnswer answer = HttpAnswer::json(body, body.isEmpty() ? 404 : 200);
    answer.delayMs = ms;
    rig.staticData.server.setAnswer(path, answer);
}

// Waits in this order: first the task, then work still running on the thread pool, then the events
// that work has posted to this thread. Without the last two a late result could arrive after the
// checks. An ASSERT in here ends this helper, not the calling test.
void settle(const TaskHandle& task) {
    ASSERT_TRUE(spinUntil([&] { return task.isFinished(); }));
    QThreadPool::globalInstance()->waitForDone();
    tovlin::test::drainEvents();
}

// Ahri, Zed, Dr. Mundo and Lux; Ahri is listed on mid (picked most) and top.
struct PageKeys : testing::Test {
    ModelRig rig;
    TovlinModel& m = rig.model();

    void SetUp() override {
        // Built by hand instead of loaded, so the key tests need no request and know exactly which
        // champions exist.
        auto data = std::make_shared<gamedata::GameData>(rig.staticData.dragon);
        data->version = latin1("15.24.1");
        for (const auto& [id, name] : {std::pair{ahri, "Ahri"}, std::pair{zed, "Zed"}, std::pair{mundo, "DrMundo"},
                                       std::pair{lux, "Lux"}}) {
            gamedata::GameData::Champion c;
            c.alias = c.name = c.english = latin1(name);
            data->champions[static_cast<int>(id)] = c;
        }
        data->online = true;
        test::gameTried(m) = m.clock->now();
        test::setGameData(m, data);
        // Ahri's pick rate of 5.0 in mid against 1.0 on top makes mid her first lane. Zed, Dr.
        // Mundo and Lux have no lane entry, which the cases without a lane depend on.
        test::setLanes(m, {{latin1("mid"), {championPageLoadsMeta("Ahri", 5.0)}}, {latin1("top"), {championPageLoadsMeta("Ahri", 1.0)}}});
        // The build and partner keys exist only while the champions page is shown, so the tests
        // have to start on it.
        m.navigation().showPage(view::Page::champions);
        showPage(ahri, Lang::en);
    }
    // Puts a finished page in place without running a load. With detail set to false it is a page
    // whose load found no detail file, which is not the same as no page at all.
    void showPage(std::int64_t id, Lang lang, bool detail = true) {
        m.championPage().chooseChampion(id);
        model::test::ChampionPageSeam::loaded(m.championPage()).set(ChampionPageData{id, lang, detail ? std::optional(gamedata::ChampionDetail{}) : std::nullopt,
                                            {}, QString()});
    }
};

TEST_F(PageKeys, BuildLaneAndPartnerKeysFollowTheModeTabLanguageAndLoadedPage) {
    struct Case {
        const char* name;
        std::function<void(PageKeys&)> setup;
        // A build key is the champion id, the lane and the language: Ahri, 103, in mid in English
        // gives 103@mid@en. An empty value means that nothing is to be loaded.
        std::optional<QString> build;
        // The lane is worked out from the lane entries and the mode alone, so it stays set in
        // cases where the page gives no key.
        std::optional<QString> lane;
        // A partner key has the partner's lane between the own lane and the language, as in
        // 103@mid@top@en.
        std::optional<QString> partners;
    };
    using F = PageKeys;
    const std::optional<QString> none;
    // Of the ranked tabs used here, 1 and 3 ask for a build and 4 asks for partners, while 0 asks
    // for neither.
    const std::vector<Case> cases{
        {"ranked build tab", [](F& f) { f.m.championPage().chooseTab(1); }, latin1("103@mid@en"), latin1("mid"), none},
        {"ranked matchups tab on the chosen role",
         [](F& f) {
             f.m.championPage().chooseTab(3);
             f.m.championPage().chooseRole(latin1("top"));
         },
         latin1("103@top@en"), latin1("top"), none},
        {"a role without an entry falls back to the first",
         [](F& f) {
             f.m.championPage().chooseTab(1);
             // Ahri has no support entry, so the choice is passed over in favour of mid, her most
             // picked lane.
             f.m.championPage().chooseRole(latin1("support"));
         },
         latin1("103@mid@en"), latin1("mid"), none},
        {"ranked abilities tab", [](F& f) { f.m.championPage().chooseTab(0); }, none, latin1("mid"), none},
        {"ARAM on any tab, synergies too",
         [](F& f) {
             // ARAM has no partners by lane, so even tab 4 asks for the build there and the
             // partner key stays empty.
             model::test::ChampionPageSeam::aram(f.m.championPage()).set(true);
             f.m.championPage().chooseTab(4);
         },
         latin1("103@aram@en"), latin1("aram"), none},
        {"ranked synergies tab", [](F& f) { f.m.championPage().chooseTab(4); }, none, latin1("mid"), latin1("103@mid@top@en")},
        {"synergies with a chosen partner",
         [](F& f) {
             f.m.championPage().chooseTab(4);
             f.m.championPage().choosePartner(latin1("adc"));
         },
         none, latin1("mid"), latin1("103@mid@adc@en")},
        {"synergies with a partner the lane does not offer",
         [](F& f) {
             f.m.championPage().chooseTab(4);
             // Mid is Ahri's own lane and cannot be her partner's too, so the key goes back to
             // top, the same partner as without a choice.
             f.m.championPage().choosePartner(latin1("mid"));
         },
         none, latin1("mid"), latin1("103@mid@top@en")},
        {"Hungarian page and settings",
         [](F& f) {
             // The settings and the loaded page have to change together: the key needs both in one
             // language, as the next case shows.
             f.rig.settings->setLang(Lang::hu);
             f.showPage(ahri, Lang::hu);
             f.m.championPage().chooseTab(1);
         },
         latin1("103@mid@hu"), latin1("mid"), none},
        {"the page in the other language",
         [](F& f) {
             // The settings are still English, so a page loaded in Hungarian counts as not loaded
             // yet and gives no build key.
             f.showPage(ahri, Lang::hu);
             f.m.championPage().chooseTab(1);
         },
         none, latin1("mid"), none},
        {"the page without a detail, build tab",
         [](F& f) {
             // The page is there but has no detail, and a build is not asked for on top of it. The
             // next case shows the same for partners.
             f.showPage(ahri, Lang::en, false);
             f.m.championPage().chooseTab(1);
         },
         none, latin1("mid"), none},
        {"the page without a detail, synergies tab",
         [](F& f) {
             f.showPage(ahri, Lang::en, false);
             f.m.championPage().chooseTab(4);
         },
         none, latin1("mid"), none},
        {"another champion's page",
         [](F& f) {
             // Ahri is still the chosen champion while the stored page is Zed's, as happens
             // between a choice and the end of its load.
             model::test::ChampionPageSeam::loaded(f.m.championPage()).set(ChampionPageData{zed, Lang::en, gamedata::ChampionDetail{}, {}, QString()});
             f.m.championPage().chooseTab(1);
         },
         none, latin1("mid"), none},
        {"off the champions page",
         [](F& f) {
             f.m.navigation().showPage(view::Page::live);
             f.m.championPage().chooseTab(1);
         },
         none, latin1("mid"), none},
        {"no lane entry in ranked",
         [](F& f) {
             // Zed has no lane entry, and a ranked key cannot be made without a lane.
             f.showPage(zed, Lang::en);
             f.m.championPage().chooseTab(1);
         },
         none, none, none},
        {"no lane entry in ARAM",
         [](F& f) {
             f.showPage(zed, Lang::en);
             // ARAM needs no lane entry, so Zed gets a key here although he had none in ranked. No
             // tab is chosen, since the build key does not depend on it in ARAM.
             model::test::ChampionPageSeam::aram(f.m.championPage()).set(true);
         },
         latin1("238@aram@en"), latin1("aram"), none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so the language, the mode, the partner and the page go back
        // to their start values before each setup. A language left Hungarian, for example, would
        // take the build key from all the English cases after it.
        rig.settings->setLang(Lang::en);
        model::test::ChampionPageSeam::aram(m.championPage()).set(false);
        model::test::ChampionPageSeam::partner(m.championPage()).set(std::nullopt);
        m.navigation().showPage(view::Page::champions);
        showPage(ahri, Lang::en);
        c.setup(*this);
        EXPECT_EQ(m.championPage().championBuildKey(), c.build);
        EXPECT_EQ(m.championPage().championBuildLane(*m.championPage().shownChampion()), c.lane);
        EXPECT_EQ(m.championPage().championPartnersKey(), c.partners);
    }
}

TEST_F(PageKeys, ChosenMatchupAndGuideKeyComeFromTheLoadedBuildAndItsTable) {
    league::Build build;
    build.position = latin1("mid");
    // Dr. Mundo and Lux tie at 300 games. The counters come before the easy matchups, so without a
    // choice Dr. Mundo wins the tie and Zed, with 200, is behind both.
    build.counters = {championPageLoadsRow(zed, 200), championPageLoadsRow(mundo, 300)};
    build.easyMatchups = {championPageLoadsRow(lux, 300)};
    const QString key = latin1("103@mid@en");
    struct Case {
        const char* name;
        std::function<void(TovlinModel&)> setup;
        std::optional<std::int64_t> opponent;  // the chosen row's champion
        std::int64_t games = 0;                 // and its games
        // A guide key is the build key with the opponent's id added, as in 103@mid@en@36 for Dr.
        // Mundo.
        std::optional<QString> guide;
    };
    const std::vector<Case> cases{
        {"the most games, the first of a tie", [](TovlinModel&) {}, mundo, 300, latin1("103@mid@en@36")},
        {"the chosen opponent", [](TovlinModel& m) { m.championPage().chooseOpponent(zed); }, zed, 200, latin1("103@mid@en@238")},
        {"the fetched table of this build comes first",
         [&](TovlinModel& m) {
             m.championPage().chooseOpponent(zed);
             // Zed now has two rows, 200 games in the build and 999 in the fetched table. The
             // table's key equals the build's, so its row is the one found.
             model::test::ChampionPageSeam::guideTable(m.championPage()).set(ChampionPage::KeyedCounters{key, {championPageLoadsRow(zed, 999)}});
         },
         zed, 999, latin1("103@mid@en@238")},
        {"a table of another build is left out",
         [](TovlinModel& m) {
             m.championPage().chooseOpponent(zed);
             // This table belongs to the build for top. Its 999 games would be numbers of another
             // lane, so the row of the mid build with 200 games stays.
             model::test::ChampionPageSeam::guideTable(m.championPage()).set(ChampionPage::KeyedCounters{latin1("103@top@en"), {championPageLoadsRow(zed, 999)}});
         },
         zed, 200, latin1("103@mid@en@238")},
        {"an opponent no championPageLoadsRow has", [](TovlinModel& m) { m.championPage().chooseOpponent(5); }, std::nullopt, 0, std::nullopt},
        {"the build tab", [](TovlinModel& m) { m.championPage().chooseTab(1); }, std::nullopt, 0, std::nullopt},
        {"a build loaded for another key",
         [&](TovlinModel& m) {
             // The content is the same good build, but its key names top while the page asks for
             // mid, so there is no matchup to choose from.
             model::test::ChampionPageSeam::built(m.championPage()).set(ChampionPage::KeyedBuild{latin1("103@top@en"), std::pair{build, BuildDisplay{}}});
         },
         std::nullopt, 0, std::nullopt},
        {"a failed build load",
         [&](TovlinModel& m) { model::test::ChampionPageSeam::built(m.championPage()).set(ChampionPage::KeyedBuild{key, std::nullopt}); }, std::nullopt, 0,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The matchup and its guide exist on tab 3 only, so it is chosen again after the case that
        // leaves for the build tab. The opponent, the table and the build are reset too, because
        // the cases share one model.
        m.championPage().chooseTab(3);
        model::test::ChampionPageSeam::opponent(m.championPage()).set(std::nullopt);
        model::test::ChampionPageSeam::guideTable(m.championPage()).set(std::nullopt);
        model::test::ChampionPageSeam::built(m.championPage()).set(ChampionPage::KeyedBuild{key, std::pair{build, BuildDisplay{}}});
        c.setup(m);
        const std::optional<league::Counter> chosen = m.championPage().chosenMatchup();
        EXPECT_EQ(chosen ? std::optional(chosen->championId) : std::nullopt, c.opponent);
        // Without a chosen row there are no games to compare; the check above has already told
        // whether a row was expected.
        if (chosen) {
            EXPECT_EQ(chosen->games, c.games);
        }
        EXPECT_EQ(m.championPage().championGuideKey(), c.guide);
    }
}

TEST_F(PageKeys, SelectPositionInChampionSelectOnly) {
    const auto pick = [](const char* position) { return client::MyPick{ahri, latin1(position)}; };
    struct Case {
        const char* name;
        const char* phase;
        // The build pick, where there is one, goes before the plain pick: with top here and mid
        // there the answer is top.
        std::optional<client::MyPick> buildPick;
        std::optional<client::MyPick> pick;
        std::optional<QString> buildLane;  // the loaded build's position
        std::optional<QString> expected;
    };
    // The loaded build's lane is used only to replace "all". In the case without a pick the build
    // says mid and still nothing is returned, and outside champion select the picks are not looked
    // at.
    const std::vector<Case> cases{
        {"the build pick's lane first", "ChampSelect", pick("top"), pick("mid"), std::nullopt, latin1("top")},
        {"else the pick's", "ChampSelect", std::nullopt, pick("mid"), std::nullopt, latin1("mid")},
        {"no pick", "ChampSelect", std::nullopt, std::nullopt, latin1("mid"), std::nullopt},
        {"\"all\" before the build is loaded", "ChampSelect", pick("all"), std::nullopt, std::nullopt, std::nullopt},
        {"\"all\" takes the loaded build's lane", "ChampSelect", pick("all"), std::nullopt, latin1("jungle"), latin1("jungle")},
        {"outside champion select", "InProgress", pick("top"), pick("top"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::phaseOf(m).set(latin1(c.phase));
        Match& match = test::editMatch(m);
        match.buildPick = c.buildPick;
        match.pick.set(c.pick);
        // Without a lane in the case the empty build is set all the same, which clears the one
        // left by the case before.
        std::optional<league::Build> build;
        if (c.buildLane) {
            build.emplace();
            build->position = *c.buildLane;
        }
        match.build.set(build);
        EXPECT_EQ(m.championPage().championSelectPosition(), c.expected);
    }
}

TEST_F(PageKeys, ABuildIsStoredUnderItsKeyAndShownOnlyWhileTheKeyHolds) {
    // The build tab is what gives the page the key 103@mid@en that the first load below is stored
    // under.
    m.championPage().chooseTab(1);
    championPageLoadsAnswerTools(rig.mcp);
    // The key is handed in beside the champion and the lane and is stored as given. The load does
    // not compare it with the page; that happens when the build is read.
    ASSERT_TRUE(runTask(m.championPage().loadChampionPageBuild(latin1("103@mid@en"), ahri, latin1("mid"))));
    ASSERT_TRUE(m.championPage().built());
    EXPECT_EQ(m.championPage().built()->key, latin1("103@mid@en"));
    ASSERT_TRUE(m.championPage().built()->value);
    // Tells the shown build from the stored one: built() is whatever was loaded last,
    // championPageBuild() gives it only if its key is the page's current key.
    EXPECT_TRUE(m.championPage().championPageBuild());

    // The abilities tab has no key; the build stays for a return to it.
    m.championPage().chooseTab(0);
    EXPECT_FALSE(m.championPage().championPageBuild());
    m.championPage().chooseTab(1);
    // The build is there again without another load, because changing the tab left the stored one
    // alone.
    EXPECT_TRUE(m.championPage().championPageBuild());

    // A late load for a key the page has left is held, not shown.
    ASSERT_TRUE(runTask(m.championPage().loadChampionPageBuild(latin1("103@top@en"), ahri, latin1("top"))));
    // The late result has replaced the build for mid, so now neither is shown: one is gone, and
    // the other has a key that the page does not ask for.
    EXPECT_EQ(m.championPage().built()->key, latin1("103@top@en"));
    EXPECT_FALSE(m.championPage().championPageBuild());

    championPageLoadsAnswerTools(rig.mcp, true);
    ASSERT_TRUE(runTask(m.championPage().loadChampionPageBuild(latin1("99@mid@en"), lux, latin1("mid"))));
    ASSERT_TRUE(m.championPage().built());
    // The failure takes the place of the earlier build and keeps its own key, so it can be told
    // from a build that was never asked for.
    EXPECT_EQ(m.championPage().built()->key, latin1("99@mid@en"));
    EXPECT_FALSE(m.championPage().built()->value);  // a failed load keeps its key
}

TEST_F(PageKeys, ForgettingClearsOnlyTheFailedLoads) {
    // These are loads that succeeded, some with an empty list. An empty list is a result and has
    // to survive the forgetting, unlike a missing value.
    const ChampionPage::KeyedGuide guide{latin1("g"), std::pair{opgg::Matchup{}, std::nullopt}};
    const ChampionPage::KeyedSynergies partners{latin1("p"), std::vector<league::Synergy>{}};
    const ChampionPage::AugmentRanks augments{ahri, Lang::en, std::vector<opgg::AramAugment>{}};
    // Item changes have no key, so their states are kept in two nested optionals: the outer one
    // says that a load was made, the inner one that it succeeded.
    const std::optional<ChampionPage::ItemChanges> items = ChampionPage::ItemChanges{latin1("25.24"), {}};

    model::test::ChampionPageSeam::built(m.championPage()).set(ChampionPage::KeyedBuild{latin1("b"), std::nullopt});
    model::test::ChampionPageSeam::guide(m.championPage()).set(ChampionPage::KeyedGuide{latin1("g"), std::nullopt});
    model::test::ChampionPageSeam::partners(m.championPage()).set(ChampionPage::KeyedSynergies{latin1("p"), std::nullopt});
    model::test::ChampionPageSeam::augmentRanks(m.championPage()).set(ChampionPage::AugmentRanks{ahri, Lang::en, std::nullopt});
    // An empty inner value is set here, which means a failed load. Passing std::nullopt would
    // clear the outer value and mean that no load was made.
    model::test::ChampionPageSeam::itemChanges(m.championPage()).set(std::optional<ChampionPage::ItemChanges>());
    m.championPage().forgetFailedChampionLoads();
    // The failed entries are gone as a whole, key included, so the state is the same as before the
    // first load and a new try is possible.
    EXPECT_FALSE(m.championPage().built());
    EXPECT_FALSE(m.championPage().guide());
    EXPECT_FALSE(m.championPage().partners());
    EXPECT_FALSE(m.championPage().augmentRanks());
    EXPECT_FALSE(m.championPage().itemChanges());

    const ChampionPage::KeyedBuild built{latin1("b"), std::pair{league::Build{}, BuildDisplay{}}};
    model::test::ChampionPageSeam::built(m.championPage()).set(built);
    model::test::ChampionPageSeam::guide(m.championPage()).set(guide);
    model::test::ChampionPageSeam::partners(m.championPage()).set(partners);
    model::test::ChampionPageSeam::augmentRanks(m.championPage()).set(augments);
    model::test::ChampionPageSeam::itemChanges(m.championPage()).set(items);
    m.championPage().forgetFailedChampionLoads();
    // Compares whole values, so a kept entry has to come through with its key and content
    // unchanged.
    EXPECT_EQ(m.championPage().built(), built);
    EXPECT_EQ(m.championPage().guide(), guide);
    EXPECT_EQ(m.championPage().partners(), partners);
    EXPECT_EQ(m.championPage().augmentRanks(), augments);
    EXPECT_EQ(m.championPage().itemChanges(), items);
}

// The fixtures' static data: Annie has her own file in 15.24.1 and 15.23.1, Aatrox has none.
struct PageLoads : testing::Test {
    ModelRig rig;
    TovlinModel& m = rig.model();

    // Starts the load as a task and hands it the task's context, through which the load learns
    // that it was cancelled. The direct calls in other tests pass no context.
    TaskHandle startPage(std::int64_t id) {
        return TaskHandle::start(latin1("page"), &m, [this, id](TaskContext context) { return m.championPage().loadChampionPage(id, context); });
    }
};

TEST_F(PageLoads, ThePageIsStoredFirstAndThenWithItsPatchChanges) {
    std::vector<ChampionPageData> stored;
    // Notes a copy of the page at each change, since loaded() itself shows the last state only.
    // The pointer is followed unchecked, which holds as long as the loads store pages and do not
    // clear them.
    const Connection seen = model::test::ChampionPageSeam::loaded(m.championPage()).onChange([&] { stored.push_back(*m.championPage().loaded()); });
    ASSERT_TRUE(runTask(m.championPage().loadChampionPage(annie)));
    // The detail is stored at once so that the page can be shown, and the comparison with the
    // previous version follows as a second store with the same detail.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].id, annie);
    EXPECT_EQ(stored[0].lang, Lang::en);
    ASSERT_TRUE(stored[0].detail);
    EXPECT_TRUE(stored[0].changes.empty());
    EXPECT_TRUE(stored[0].patch.isEmpty());
    EXPECT_EQ(stored[1].detail, stored[0].detail);
    EXPECT_FALSE(stored[1].changes.empty());
    // The label is that of the current version, 15.24.1, and not of the 15.23.1 it is compared
    // with.
    EXPECT_EQ(stored[1].patch, latin1("25.24"));

    // Without a detail the page holds the champion with none, and no changes are asked.
    ASSERT_TRUE(runTask(m.championPage().loadChampionPage(aatrox)));
    ASSERT_TRUE(m.championPage().loaded());
    EXPECT_EQ(m.championPage().loaded()->id, aatrox);
    EXPECT_FALSE(m.championPage().loaded()->detail);
    // Two to the power of 40 has only zeros in its lower 32 bits, so cut down to an int key it
    // would become champion 0. The page has to keep the full id and no detail.
    ASSERT_TRUE(runTask(m.championPage().loadChampionPage(std::int64_t{1} << 40)));  // beyond any champion id
    EXPECT_EQ(m.championPage().loaded()->id, std::int64_t{1} << 40);
    EXPECT_FALSE(m.championPage().loaded()->detail);

    rig.settings->setLang(Lang::hu);
    ASSERT_TRUE(runTask(m.championPage().loadChampionPage(annie)));
    ASSERT_TRUE(m.championPage().loaded());
    EXPECT_EQ(m.championPage().loaded()->lang, Lang::hu);
    // The page load has also brought the static data into the new language; nothing else in this
    // test asks for it.
    EXPECT_EQ(m.gameData().locale, latin1("hu_HU"));
    ASSERT_TRUE(m.championPage().loaded()->detail);
    EXPECT_NE(m.championPage().loaded()->detail, stored[0].detail);  // the Hungarian file
}

TEST_F(PageLoads, AResultFromStaticDataOfAnotherLanguageIsDropped) {
    // The delay leaves time to exchange the static data while the request is on its way.
    holdFile(rig, annieNow, 300);
    const TaskHandle task = startPage(annie);
    // The exchange has to wait until the file was asked for. Made earlier, it would be part of the
    // load's start rather than a change during it.
    ASSERT_TRUE(spinUntil([&] { return rig.staticData.server.requestCount(annieNow) == 1; }));
    // A copy with another locale and everything else the same, so the language is the one possible
    // reason for dropping the result.
    auto other = std::make_shared<gamedata::GameData>(m.gameData());
    other->locale = latin1("hu_HU");
    test::setGameData(m, other);
    settle(task);
    // Nothing is stored, not even a page without a detail: that would claim that Annie has no
    // file.
    EXPECT_FALSE(m.championPage().loaded());
}

TEST(PageLoadsStale, PatchChangesLandOnlyOnTheSameChampionsPageInTheSameLanguage) {
    const ChampionPageData aatroxPage{aatrox, Lang::en, std::nullopt, {}, QString()};
    struct Case {
        const char* name;
        // Gets the page as first stored and returns what takes its place while the patch changes
        // are still loading; an empty value clears the page.
        std::function<std::optional<ChampionPageData>(const ChampionPageData& first)> meanwhile;
    };
    const std::vector<Case> cases{
        {"another champion's page was stored", [&](const ChampionPageData&) { return std::optional(aatroxPage); }},
        {"the page was stored in the other language",
         [](const ChampionPageData& first) {
             ChampionPageData hu = first;
             hu.lang = Lang::hu;
             return std::optional(hu);
         }},
        {"the page was cleared", [](const ChampionPageData&) { return std::optional<ChampionPageData>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRig rig;  // an empty static-data cache, so the held file is asked for
        TovlinModel& m = rig.model();
        // Holds the previous version's file and not the current one, so the first store happens at
        // once and the second waits.
        holdFile(rig, anniePrevious, 300);
        const TaskHandle task = TaskHandle::start(
            latin1("page"), &m, [&m](TaskContext context) { return m.championPage().loadChampionPage(annie, context); });
        ASSERT_TRUE(spinUntil([&] { return m.championPage().loaded().has_value(); }));
        // Makes sure that the change is made between the two stores, before the patch changes have
        // landed.
        ASSERT_TRUE(m.championPage().loaded()->changes.empty());
        const std::optional<ChampionPageData> put = c.meanwhile(*m.championPage().loaded());
        model::test::ChampionPageSeam::loaded(m.championPage()).set(put);
        settle(task);
        // The previous file was asked for, so the changes did arrive and were turned away. Without
        // this check the test would also pass if no comparison had been made.
        EXPECT_EQ(rig.staticData.server.requestCount(anniePrevious), 1);
        // What was put in between stays as it was, the cleared page included: late changes must
        // not bring a page back.
        EXPECT_EQ(m.championPage().loaded(), put);
    }
}

TEST_F(PageLoads, ACancelledFirstChampionLeavesOnlyTheSecondsData) {
    // Aatrox has no file among the fixtures, so after the delay the answer is a 404. Uncancelled,
    // that load would store a page without a detail.
    holdFile(rig, latin1("cdn/15.24.1/data/en_US/champion/Aatrox.json"), 300);
    std::vector<std::int64_t> stored;
    const Connection seen = model::test::ChampionPageSeam::loaded(m.championPage()).onChange([&] {
        // A change may also clear the page, so the id is read only if there is one.
        if (m.championPage().loaded()) stored.push_back(m.championPage().loaded()->id);
    });
    TaskSlot slot;
    slot.replace(startPage(aatrox));
    // The first handle is kept because the slot holds only the second task after the next replace,
    // and the test has to wait for both.
    const TaskHandle first = slot.task();
    // The first load has to be under way with its request sent; otherwise the test would show a
    // task that never began.
    ASSERT_TRUE(spinUntil([&] { return rig.staticData.server.requestCount(latin1("cdn/15.24.1/data/en_US/champion/Aatrox.json")) == 1; }));
    slot.replace(startPage(annie));
    settle(slot.task());
    // Waits for the held answer as well, so a late store by the first load would be seen in the
    // list below.
    settle(first);
    // Annie appears twice because her page is stored first with the detail and then with the patch
    // changes. Aatrox does not appear at all.
    EXPECT_EQ(stored, (std::vector<std::int64_t>{annie, annie}));
    ASSERT_TRUE(m.championPage().loaded());
    EXPECT_FALSE(m.championPage().loaded()->changes.empty());
}

TEST_F(PageLoads, CancelledLoadsStoreNothing) {
    championPageLoadsAnswerTools(rig.mcp);
    // With a connected client and good answers the inventory load would have a skin to store, so
    // an unchanged inventory is due to the cancelling.
    clientOf(m) = rig.lcuClient();
    rig.answer("/lol-summoner/v1/current-summoner", R"({"summonerId": 42})");
    rig.answer("/lol-champions/v1/inventories/42/champions/1/skins", R"([{"id": 1000}])");
    // The inventory starts with one made-up skin. An empty start could not show whether a
    // cancelled load clears the old skins.
    const std::map<std::int64_t, client::LCUClient::InventorySkin> held{{7, client::LCUClient::InventorySkin{}}};
    model::test::ChampionPageSeam::inventory(m.championPage()).set(held);
    using Load = std::function<QCoro::Task<>(TovlinModel&, TaskContext)>;
    // The loads are called one after another on the same model, so a value stored by one of them
    // would also fail the checks of those after it.
    const std::vector<std::pair<const char*, Load>> loads{
        {"page", [](TovlinModel& t, TaskContext c) { return t.championPage().loadChampionPage(annie, c); }},
        {"build detail", [](TovlinModel& t, TaskContext c) { return t.championPage().loadBuildDetail(annie, c); }},
        {"lane summary", [](TovlinModel& t, TaskContext c) { return t.championPage().loadBuildKept(latin1("mid"), c); }},
        {"build", [](TovlinModel& t, TaskContext c) { return t.championPage().loadChampionPageBuild(latin1("1@mid@en"), annie, latin1("mid"), c); }},
        {"augments", [](TovlinModel& t, TaskContext c) { return t.championPage().loadChampionAugments(annie, true, c); }},
        {"records", [](TovlinModel& t, TaskContext c) { return t.championPage().loadChampionRecords(annie, c); }},
        {"inventory", [](TovlinModel& t, TaskContext c) { return t.championPage().loadChampionInventory(annie, c); }},
    };
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        CancelToken token;
        // Cancelled before the load starts, so the load has to check its context before storing
        // and cannot count on being stopped along the way.
        token.cancel();
        ASSERT_TRUE(runTask(load(m, TaskContext(token, &m))));
        // The load may leave work on the thread pool behind; its events are delivered before the
        // checks so that a late store would be noticed.
        QThreadPool::globalInstance()->waitForDone();
        tovlin::test::drainEvents();
        EXPECT_FALSE(m.championPage().loaded());
        EXPECT_FALSE(m.championPage().buildDetail());
        EXPECT_FALSE(m.championPage().buildKept());
        EXPECT_FALSE(m.championPage().built());
        EXPECT_FALSE(m.championPage().augmentRanks());
        EXPECT_FALSE(m.championPage().itemChanges());
        EXPECT_FALSE(m.championPage().records());
        EXPECT_EQ(m.championPage().inventory(), held);
    }
}

TEST_F(PageLoads, AugmentsAndItemChangesInTheirThreeStatesAndTheItemChangesOnce) {
    championPageLoadsAnswerTools(rig.mcp);
    // The comparison of items needs a previous version, which comes with the loaded static data.
    // It has to be there before the first call.
    ASSERT_TRUE(runTask(m.staticData().loadGameData()));
    const std::shared_ptr<const gamedata::GameData> loaded = m.staticData().game();
    ASSERT_EQ(loaded->previous, latin1("15.23.1"));

    // Without the augments flag only the item changes load.
    ASSERT_TRUE(runTask(m.championPage().loadChampionAugments(annie, false)));
    EXPECT_FALSE(m.championPage().augmentRanks());
    ASSERT_TRUE(m.championPage().itemChanges() && *m.championPage().itemChanges());
    EXPECT_EQ((*m.championPage().itemChanges())->patch, latin1("25.24"));
    // Kept as a copy to show later that calls in between have not replaced it, and that a fresh
    // load gives the same result.
    const auto items = m.championPage().itemChanges();

    ASSERT_TRUE(runTask(m.championPage().loadChampionAugments(ahri, true)));
    ASSERT_TRUE(m.championPage().augmentRanks());
    EXPECT_EQ(m.championPage().augmentRanks()->id, ahri);
    EXPECT_EQ(m.championPage().augmentRanks()->lang, Lang::en);
    ASSERT_TRUE(m.championPage().augmentRanks()->value);
    EXPECT_EQ(m.championPage().augmentRanks()->value->size(), 3u);

    // Loaded once: without a previous version a new load would fail, but none is made.
    auto latest = std::make_shared<gamedata::GameData>(*loaded);
    latest->previous.reset();
    // Taking the previous version away turns any further load of the item changes into a failure,
    // so an unchanged value proves that none was made.
    test::setGameData(m, latest);
    EXPECT_FALSE(runTask(m.championPage().itemChangesIfMissing()).value_or(std::nullopt));
    ASSERT_TRUE(runTask(m.championPage().loadChampionAugments(aatrox, true)));
    // The augments belong to a champion and are loaded anew for Aatrox, while the item changes
    // belong to the patch and stay for all champions.
    EXPECT_EQ(m.championPage().itemChanges(), items);
    EXPECT_EQ(m.championPage().augmentRanks()->id, aatrox);

    // Failed loads are held as failed until forgotten.
    model::test::ChampionPageSeam::itemChanges(m.championPage()).set(std::nullopt);
    championPageLoadsAnswerTools(rig.mcp, true);
    ASSERT_TRUE(runTask(m.championPage().loadChampionAugments(mundo, true)));
    ASSERT_TRUE(m.championPage().augmentRanks());
    EXPECT_EQ(m.championPage().augmentRanks()->id, mundo);
    EXPECT_FALSE(m.championPage().augmentRanks()->value);
    ASSERT_TRUE(m.championPage().itemChanges());
    // The outer value is set and the inner one is empty: tried and failed, unlike the cleared
    // state before the call.
    EXPECT_FALSE(*m.championPage().itemChanges());
    m.championPage().forgetFailedChampionLoads();
    EXPECT_FALSE(m.championPage().augmentRanks());
    EXPECT_FALSE(m.championPage().itemChanges());

    // With the previous version back and the failures forgotten, both loads are made again, and
    // the items equal the first result.
    test::setGameData(m, loaded);
    championPageLoadsAnswerTools(rig.mcp);
    ASSERT_TRUE(runTask(m.championPage().loadChampionAugments(ahri, true)));
    EXPECT_EQ(m.championPage().itemChanges(), items);
    ASSERT_TRUE(m.championPage().augmentRanks() && m.championPage().augmentRanks()->value);
}

TEST_F(PageLoads, ItemChangesNotAskedForAreNotMarkedFailed) {
    // The delay keeps the augments on their way long enough for the item changes to be cleared in
    // the meantime.
    championPageLoadsAnswerTools(rig.mcp, false, 300);
    ASSERT_TRUE(runTask(m.staticData().loadGameData()));
    // The item changes are already there when the load starts, so it asks for the augments alone.
    model::test::ChampionPageSeam::itemChanges(m.championPage()).set(std::optional(ChampionPage::ItemChanges{latin1("25.24"), {}}));
    const TaskHandle task = TaskHandle::start(
        latin1("augments"), &m, [this](TaskContext context) { return m.championPage().loadChampionAugments(ahri, true, context); });
    model::test::ChampionPageSeam::itemChanges(m.championPage()).set(std::nullopt);  // left the page while the augments load
    settle(task);
    // The value stays cleared. Storing a failure for something that was not asked for would keep
    // the next call from loading it, since it would count as tried.
    EXPECT_FALSE(m.championPage().itemChanges());
    ASSERT_TRUE(m.championPage().augmentRanks());
    EXPECT_TRUE(m.championPage().augmentRanks()->value);
}

TEST_F(PageLoads, BuildDetailRecordsLaneSummaryAndInventory) {
    ASSERT_TRUE(runTask(m.championPage().loadBuildDetail(annie)));
    ASSERT_TRUE(m.championPage().buildDetail());
    EXPECT_EQ(m.championPage().buildDetail()->id, annie);
    EXPECT_EQ(m.championPage().buildDetail()->lang, Lang::en);
    EXPECT_TRUE(m.championPage().buildDetail()->detail);
    ASSERT_TRUE(runTask(m.championPage().loadBuildDetail(aatrox)));
    // A champion without a file still gets an entry with its id and language, so the answer "no
    // detail" is told apart from a load that was not made.
    EXPECT_EQ(m.championPage().buildDetail(), (ChampionPage::BuildDetail{aatrox, Lang::en, std::nullopt}));

    ASSERT_TRUE(runTask(m.championPage().loadBuildKept(latin1("mid"))));
    EXPECT_EQ(m.championPage().buildKept(), (ChampionPage::BuildKept{latin1("mid"), std::nullopt, {}}));  // no stored games
    ASSERT_TRUE(runTask(m.championPage().loadChampionRecords(annie)));
    EXPECT_EQ(m.championPage().records(), (ChampionPage::ChampionRecords{annie, {}}));

    // No client connection: no skins.
    model::test::ChampionPageSeam::inventory(m.championPage()).set({{7, client::LCUClient::InventorySkin{}}});
    ASSERT_TRUE(runTask(m.championPage().loadChampionInventory(aatrox)));
    EXPECT_TRUE(m.championPage().inventory().empty());

    clientOf(m) = rig.lcuClient();
    // The skins are asked for by summoner, so this id, 42, has to be the one in the inventory
    // paths below.
    rig.answer("/lol-summoner/v1/current-summoner", R"({"summonerId": 42})");
    rig.answer("/lol-champions/v1/inventories/42/champions/266/skins", R"([{"id": 266000}, {"id": 266001}])");
    ASSERT_TRUE(runTask(m.championPage().loadChampionInventory(aatrox)));
    EXPECT_EQ(m.championPage().inventory().size(), 2u);
    // The load before has left Aatrox's two skins. After the error the inventory is empty, so they
    // are not taken for Annie's.
    rig.answer("/lol-champions/v1/inventories/42/champions/1/skins", "{}", 500);
    ASSERT_TRUE(runTask(m.championPage().loadChampionInventory(annie)));
    EXPECT_TRUE(m.championPage().inventory().empty());
}

}  // namespace
}  // namespace tovlin::model::test
