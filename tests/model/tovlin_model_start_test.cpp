// Start-up, the settings reaction, the warm-up and the static-data load, against the
// static-data and OP.GG stand-ins on the fake clock.
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection.h"
#include "model/gameflow_seam.h"
#include "model/model_seam.h"
#include "model/pick_build.h"
#include "model/static_data_seam.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;

const std::string laneMetaTool = "lol_list_lane_meta_champions";

// The lane meta answered from the fixture after `failures` failed calls (tool errors, each
// logged as it is read); counts its calls.
void serveLaneMeta(test::ModelRig& rig, int failures, int& calls) {
    rig.mcp.onTool([failures, &calls](const json::Json& message) {
        // Other tools get a plain answer before the counter is reached, so `calls` counts
        // lane-meta calls alone.
        if (message["params"]["name"].get<std::string>() != laneMetaTool)
            return tovlin::test::FakeMcpServer::toolText(message["id"].get<std::int64_t>(), "ok");
        // The count rises before the comparison: with `failures` at 2, calls 1 and 2 fail and call
        // 3 gets the fixture; with 0 the first call already succeeds.
        if (++calls <= failures)
            return tovlin::test::FakeMcpServer::toolText(message["id"].get<std::int64_t>(), "unavailable", true);
        const QByteArray text = tovlin::test::fixture(QStringLiteral("opgg/lane_meta.txt"));
        return tovlin::test::FakeMcpServer::toolText(message["id"].get<std::int64_t>(), text.toStdString());
    });
}

// Matches by substring, so `hu_HU` catches whatever is fetched under that locale, while
// `versions.json` serves as the mark of one load, since a load from the service asks for it once.
int requestsFor(const test::ModelRig& rig, const QString& part) {
    int n = 0;
    for (const QString& path : rig.staticData.server.requests())
        if (path.contains(part)) ++n;
    return n;
}

// The version is checked besides the locale because an empty version is how these tests recognise
// that no data has been installed.
bool loaded(const TovlinModel& m, const QString& locale) {
    return m.gameData().locale == locale && !m.gameData().version.isEmpty();
}

// Whatever start() sets going must exist once after two calls, so each count below is an exact
// number and not a lower bound.
TEST(ModelStart, SecondStartDoesNothing) {
    test::ModelRig rig;
    int calls = 0;
    serveLaneMeta(rig, 0, calls);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    m.start();
    m.start();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !log.startingWith("warm-up done in ").empty(); }));
    // One more round of the loop gives a second warm-up, had one been started, the chance to show
    // up before the counts are read.
    tovlin::test::drainEvents();
    // A second start that registered its observations again would show here as more than three.
    EXPECT_EQ(test::settingsObservationOf(m).size(), 3u);
    EXPECT_TRUE(m.connection().pollWanted());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rig.mcp.initializeCount(), 1);
    EXPECT_EQ(log.startingWith("warm-up done in ").size(), 1u);
    EXPECT_EQ(requestsFor(rig, QStringLiteral("versions.json")), 1);
    EXPECT_TRUE(loaded(m, QStringLiteral("en_US")));
    EXPECT_EQ(m.staticData().lanes().size(), 5u);
}

// With two failures the asks fall at 0 s, 30 s and 60 s of fake time, and the third one fills the
// lanes and ends the loop.
TEST(ModelStart, WarmUpLogsAndAsksForTheLaneMetaEveryThirtySecondsWhileEmpty) {
    test::ModelRig rig;
    int calls = 0;
    serveLaneMeta(rig, 2, calls);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    m.start();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !log.startingWith("warm-up done in ").empty(); }));
    // The fake clock stands still while the loads run on the loopback.
    EXPECT_TRUE(log.contains("warm-up done in 0.0s, lanes: 0"));
    EXPECT_EQ(calls, 1);

    // The wait is bracketed to the millisecond: nothing may happen at 29.999 s, and the last
    // millisecond must bring the call.
    rig.advance(29999ms);
    tovlin::test::drainEvents();
    EXPECT_EQ(calls, 1);
    rig.advance(1ms);
    // `calls` rises when the server takes the request, which is before the model has read the
    // answer; that is why a further wait on the log follows before the clock moves again.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return calls == 2; }));
    EXPECT_TRUE(m.staticData().lanes().empty());

    // The next wait starts once the failed answer is read (its line is logged; the waiters
    // resume at the next turn), on the stopped fake clock: due exactly 30 s later.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return log.startingWith("OP.GG " + laneMetaTool).size() == 2; }));
    ASSERT_TRUE(tovlin::test::settle()) << "the answer's pool work has ended and the next wait is scheduled";
    rig.advance(29999ms);
    tovlin::test::drainEvents();
    EXPECT_EQ(calls, 2);
    rig.advance(1ms);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.staticData().lanes().size() == 5u; }));
    EXPECT_EQ(calls, 3);
    // Lanes known: the loop has ended and asks no more; the retries wrote no line.
    rig.advance(60s);
    // Sixty seconds would cover two more waits, so an unchanged count means that the loop is over
    // and not just between two asks.
    tovlin::test::drainEvents();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.startingWith("warm-up done in ").size(), 1u);
}

// Every champion-select event asks for the lane meta; after a failed read the asks within the
// retry delay are answered from the tables there are, without a call.
TEST(ModelStart, AFailedLaneMetaReadIsNotRepeatedBeforeTheRetryDelay) {
    test::ModelRig rig;
    int calls = 0;
    serveLaneMeta(rig, 1, calls);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    m.start();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !log.startingWith("warm-up done in ").empty(); }));
    ASSERT_EQ(calls, 1);
    // The clock does not move between these asks, so all three fall inside the retry delay; each
    // task still has to finish, as a caller must not be left waiting for the delay.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tovlin::test::runTask(m.staticData().refreshLanes()));
    EXPECT_EQ(calls, 1);
    // The delay is ten seconds, tested from both sides: at 9.999 s there is still no call, and one
    // millisecond later the call goes out.
    rig.advance(9999ms);
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().refreshLanes()));
    EXPECT_EQ(calls, 1);
    rig.advance(1ms);
    // The warm-up's own next ask is due at 30 s, so at 10 s the second call can come only from
    // this refresh. It is past the single failure and gets the fixture.
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().refreshLanes()));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(m.staticData().lanes().size(), 5u);
}

TEST(ModelStart, WarmUpEndsWithTheModel) {
    test::ModelRig rig;
    int calls = 0;
    // A hundred failures keep the lanes empty for the whole test, so the warm-up is still waiting
    // to ask again when the model goes.
    serveLaneMeta(rig, 100, calls);
    tovlin::test::LogCapture log;
    rig.model().start();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !log.startingWith("warm-up done in ").empty(); }));
    rig.dropModel();
    // Moves the clock to the moment at which the next ask would have been due.
    rig.advance(30s);
    tovlin::test::drainEvents();
    EXPECT_EQ(calls, 1);
    // The wait itself must be gone from the clock. A timer left behind would later resume work for
    // a model that no longer exists.
    EXPECT_EQ(rig.clock.pendingTimers(), 0u);
}

TEST(ModelGameData, LanguageSwitchWhileTheFirstLoadRunsWaitsForItThenThirtySeconds) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    // The task runs up to its first wait as soon as it is called, so the load is already
    // registered when the next line looks for it.
    QCoro::Task<> first = m.staticData().loadGameData();  // the English load starts and runs
    ASSERT_TRUE(test::gameLoad(m).has_value());
    rig.settings->setLang(Lang::hu);
    // This call neither starts a Hungarian load beside the running one nor returns early; it
    // finishes when the English load has ended.
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    // It waited for the English load, whose data no longer fits the language.
    EXPECT_FALSE(test::gameLoad(m).has_value());
    // The English result was dropped and not installed, so the model still has no data at all, and
    // this is what brings the thirty-second wait into play.
    EXPECT_TRUE(m.gameData().version.isEmpty());
    EXPECT_EQ(requestsFor(rig, QStringLiteral("hu_HU")), 0);
    // The first caller must finish as well, although the data of its load was thrown away.
    ASSERT_TRUE(tovlin::test::runTask(std::move(first)));

    rig.advance(30s);  // not more than 30 s yet
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    EXPECT_EQ(requestsFor(rig, QStringLiteral("hu_HU")), 0);
    // The limit is "more than 30 s": at 30.000 s the ask above did nothing, at 30.001 s this one
    // loads. The clock stood still during the first load, so the sum is exact.
    rig.advance(1ms);
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    EXPECT_TRUE(loaded(m, QStringLiteral("hu_HU")));
}

// Differs from the case above in that English data is already installed: the thirty-second wait
// does not apply, and the caller gets the new language before its task ends.
TEST(ModelGameData, LanguageSwitchWithDataLoadedLoadsAtOnceAndWaits) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    ASSERT_TRUE(loaded(m, QStringLiteral("en_US")));
    rig.settings->setLang(Lang::hu);
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    EXPECT_TRUE(loaded(m, QStringLiteral("hu_HU")));
    EXPECT_FALSE(test::gameLoad(m).has_value());
}

TEST(ModelGameData, ConcurrentCallersShareOneLoad) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    QCoro::Task<> a = m.staticData().loadGameData();
    QCoro::Task<> b = m.staticData().loadGameData();
    // The second caller is run first on purpose. Had the first been finished beforehand, the data
    // would be there whether or not the second one waited.
    ASSERT_TRUE(tovlin::test::runTask(std::move(b)));
    EXPECT_TRUE(loaded(m, QStringLiteral("en_US")));  // the second caller waited too
    ASSERT_TRUE(tovlin::test::runTask(std::move(a)));
    EXPECT_EQ(requestsFor(rig, QStringLiteral("versions.json")), 1);
}

TEST(ModelGameData, OnlineDataIsRefreshedAfterSixHoursOutsideChampionSelectAndTheGame) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    ASSERT_TRUE(m.gameData().online);
    rig.advance(6h);
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    EXPECT_FALSE(test::gameLoad(m).has_value()) << "exactly six hours is not more than six hours";
    // From here on the data is 6 h and 1 ms old and stays so through the loop, because the clock
    // is not moved again. The phase alone decides whether a refresh starts.
    rig.advance(1ms);
    for (const char* busy : {"ChampSelect", "GameStart", "InProgress", "Reconnect"}) {
        test::phaseOf(m).set(QString::fromLatin1(busy));
        ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
        EXPECT_FALSE(test::gameLoad(m).has_value()) << busy;
    }
    // The four blocked asks sent nothing; the one request is that of the first load.
    EXPECT_EQ(requestsFor(rig, QStringLiteral("versions.json")), 1);

    test::phaseOf(m).set(QStringLiteral("EndOfGame"));
    // This task ends while the load is still registered, unlike the first load, which its caller
    // had to wait for.
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    // Returned at once; the refresh runs in the background and the old data stays meanwhile.
    EXPECT_TRUE(test::gameLoad(m).has_value());
    EXPECT_TRUE(loaded(m, QStringLiteral("en_US")));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !test::gameLoad(m).has_value(); }));
    EXPECT_EQ(requestsFor(rig, QStringLiteral("versions.json")), 2);
}

TEST(ModelGameData, SavedCopyIsRetriedAtMostEverySixtySecondsInTheBackground) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    // The service goes away; the refresh after six hours finds only the saved copy.
    rig.staticData.server.stop();
    // One millisecond past six hours, so the next ask is due for a refresh, which can no longer
    // reach the service.
    rig.advance(6h + 1ms);
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !test::gameLoad(m).has_value(); }));
    ASSERT_TRUE(loaded(m, QStringLiteral("en_US")));
    // `online` is what tells the saved copy from fresh data; it also shortens the next retry from
    // six hours to one minute.
    ASSERT_FALSE(m.gameData().online);

    // The minute is bracketed like the six hours: nothing at exactly 60 s, a background try one
    // millisecond later.
    rig.advance(60s);
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    EXPECT_FALSE(test::gameLoad(m).has_value());
    rig.advance(1ms);
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    EXPECT_TRUE(test::gameLoad(m).has_value());
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !test::gameLoad(m).has_value(); }));
    // The retry failed too, since the server is still stopped, and the data stays usable all the
    // same.
    EXPECT_TRUE(loaded(m, QStringLiteral("en_US")));
}

TEST(ModelGameData, FailedLoadIsLoggedAndRetriedAfterThirtySeconds) {
    test::ModelRig rig;
    // Stopped before the model has loaded anything, so there is no saved copy to fall back on and
    // the load fails outright.
    rig.staticData.server.stop();
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    EXPECT_EQ(log.startingWith("Data Dragon unavailable: ").size(), 1u);
    EXPECT_TRUE(m.gameData().version.isEmpty());
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    // The second ask came at the same fake time and returned without another try, so no further
    // line was written.
    EXPECT_EQ(log.startingWith("Data Dragon unavailable: ").size(), 1u);
    rig.advance(30001ms);
    ASSERT_TRUE(tovlin::test::runTask(m.staticData().loadGameData()));
    EXPECT_EQ(log.startingWith("Data Dragon unavailable: ").size(), 2u);
}

TEST(ModelSettings, FlashKeyAloneReloadsNothingWhileTheLanguageReloadsTheData) {
    test::ModelRig rig;
    int calls = 0;
    serveLaneMeta(rig, 0, calls);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    m.start();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !log.startingWith("warm-up done in ").empty(); }));
    ASSERT_TRUE(test::seenSettingsOf(m).has_value());
    // Set by hand as a probe: the reaction to a new language clears it, and the reaction to the
    // flash key must leave it alone.
    test::editMatch(m).lastSides = Match::SidesKey{};
    const int before = rig.staticData.server.requestCount();

    rig.settings->setFlashKey(client::FlashKey::f);
    tovlin::test::drainEvents();
    EXPECT_EQ(test::seenSettingsOf(m)->flash, client::FlashKey::f);
    EXPECT_TRUE(m.current().lastSides.has_value());
    EXPECT_EQ(rig.staticData.server.requestCount(), before);

    rig.settings->setLang(Lang::hu);
    // Checked without turning the loop: the reaction clears the sides and records the new settings
    // within setLang itself. Only the data load that follows needs the loop.
    EXPECT_FALSE(m.current().lastSides.has_value());
    EXPECT_EQ(test::seenSettingsOf(m)->lang, Lang::hu);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return loaded(m, QStringLiteral("hu_HU")); }));
}

TEST(ModelSettings, ReactionEndsWithTheModel) {
    test::ModelRig rig;
    int calls = 0;
    serveLaneMeta(rig, 0, calls);
    tovlin::test::LogCapture log;
    rig.model().start();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !log.startingWith("warm-up done in ").empty(); }));
    tovlin::test::drainEvents();
    rig.dropModel();
    const int before = rig.staticData.server.requestCount();
    // The settings belong to the rig and outlive the model, so a surviving observation would run
    // its reaction on a destroyed object here.
    rig.settings->setLang(Lang::hu);
    rig.settings->setProBuild(true);
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.staticData.server.requestCount(), before);
}

TEST(ModelSettings, LoadBuildExtrasResetsTheExtrasOfTheBuildPick) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    // Taken by reference, so what loadExtras changes in the current match can be read through
    // `match` afterwards.
    Match& match = test::editMatch(m);
    match.allyTips.set({QStringLiteral("tip")});
    m.pickBuild().loadExtras();  // no build pick: nothing changes
    EXPECT_EQ(match.allyTips->size(), 1u);
    EXPECT_TRUE(match.extrasTask.task().isEmpty());

    client::MyPick pick;
    pick.championId = 103;
    pick.position = QStringLiteral("mid");
    match.buildPick = pick;
    match.augmentsFailed.set(true);
    m.pickBuild().loadExtras();
    // Read right after the call: the old tips and the failure flag are reset at once, before the
    // newly started task has brought anything in.
    EXPECT_TRUE(match.allyTips->empty());
    EXPECT_FALSE(match.augmentsFailed.get());
    EXPECT_FALSE(match.extrasTask.task().isEmpty());
}

}  // namespace
}  // namespace tovlin::model
