/*
 * Loads the build for a champion pick against a fake OP.GG server and a fake client, and checks
 * which source ends up shown: a fresh answer, a copy saved on disk, the client's own recommended
 * runes, or a failure text. A load starts a task and returns at once, so the tests spin until the
 * state in Match has changed. After a failure that task may stay alive through a retry wait, which
 * ends when the rig's clock is advanced. The second fixture builds on the first and adds saved
 * answers in patch folders.
 */
#include "draft_stand_ins.h"
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "model_rig.h"

#include "foundation/l10n.h"
#include "model/client_connection_seam.h"
#include "model/pick_build.h"
#include "opgg/cache_key.h"
#include "opgg/champion_analysis.h"
#include "opgg/champion_key.h"
#include "model/champ_select_seam.h"
#include "support/champion_ids.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;
using tovlin::test::spinUntil;
using namespace tovlin::test::champions;

const QByteArray pickBuildPagesPath = "/lol-perks/v1/recommended-pages/champion/103/position/MIDDLE/map/11";

// One full page for the middle lane, as the client recommends it.
const QByteArray midPage =
    R"([{"position":"MIDDLE","primaryPerkStyleId":8100,"secondaryPerkStyleId":8200,)"
    R"("perks":[{"id":8112},{"id":8143},{"id":8138},{"id":8135},{"id":8226},{"id":8210},)"
    R"({"id":5008},{"id":5008},{"id":5001}],"summonerSpellIds":[4,14]}])";

// Puts the model in a state where a load can succeed: Ahri known, a client connected, the mode
// read as ranked and OP.GG answering. A case then changes the part it is about.
class PickBuildLoad : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        auto data = std::make_shared<gamedata::GameData>(model->gameData());
        data->version = QStringLiteral("16.16.1");
        gamedata::GameData::Champion c;
        c.alias = c.name = c.english = QStringLiteral("Ahri");
        data->champions[ahri] = c;
        // Online and just tried: no static-data load replaces these champions while a case runs.
        data->online = true;
        test::gameTried(*model) = model->clock->now();
        test::setGameData(*model, data);
        client = *model->connection().discover()();
        test::clientOf(*model) = client;
        // A set value means the session's mode has been read. Without one the load has to ask the
        // client first, as AnUnreadSessionModeAsksTheClient shows.
        match().unsupported.set(false);
        match().queueMode.set(QStringLiteral("ranked"));
        const std::string text = tovlin::test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")).toStdString();
        // opggDown is read when a request arrives, not when the handler is set, so a case can flip
        // it after SetUp. The text is captured by value because it is a local of SetUp and the
        // handler outlives it.
        rig.mcp.onTool([this, text](const json::Json& m) {
            return FakeMcpServer::toolText(m["id"].get<std::int64_t>(), opggDown ? "failed" : text, opggDown);
        });
    }

    Match& match() { return test::editMatch(*model); }
    // Starts the load and returns while its task still runs, so the caller has to spin before it
    // checks results. The position is the short lane name, "mid", not the "MIDDLE" of the client's
    // page path.
    void load(std::int64_t id, const char* position, bool locked) {
        client::MyPick pick;
        pick.championId = id;
        pick.position = QString::fromLatin1(position);
        pick.locked = locked;
        model->pickBuild().loadBuild(pick, client);
    }
    // The task can end later than its result shows: after a failure in champion select the message
    // is set while the task still waits to retry.
    bool settled() { return !match().buildTask.task().isRunning(); }
    QString text(L10n::Key key) const { return L10n::text(key, Lang::en); }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
    client::LCUClient client;
    bool opggDown = false;
};

TEST_F(PickBuildLoad, StoresAndShowsTheOpggBuild) {
    tovlin::test::LogCapture logs;
    // The load is timed on the model's "now", which stands still here (not the machine's pace).
    model->functions.now = [] { return Date::fromUnix(1'750'000'000.0); };
    test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
    // Not locked, hence "(hover)" in the log line below. With the clock held at one instant, end
    // minus start is 0, which gives "0.0s".
    load(ahri, "mid", false);
    EXPECT_TRUE(match().loading.get());
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    ASSERT_TRUE(match().build.get());
    EXPECT_EQ(match().build.get(), match().meta.get());
    EXPECT_EQ(match().mode.get(), QStringLiteral("ranked"));
    EXPECT_FALSE(match().loading.get());
    EXPECT_EQ(match().message.get(), std::nullopt);
    EXPECT_FALSE(match().proFallback.get());
    EXPECT_TRUE(match().buildPick.has_value());
    EXPECT_TRUE(logs.contains("build Ahri mid ranked (hover) in 0.0s")) << ::testing::PrintToString(logs.messages());
}

// One failing load per phase and auto-apply setting. In champion select the setting picks the
// text: noDataApplyLater when on, noDataRetrying when off. In progress the text is noDataRetrying
// even with the setting on.
TEST_F(PickBuildLoad, FailureTextAndRetryByPhase) {
    struct Case {
        const char* phase;
        bool autoApply;
        L10n::Key key;
        bool retry;
    };
    const Case cases[] = {
        {"Lobby", true, L10n::Key::noData, false},
        {"ReadyCheck", false, L10n::Key::noData, false},
        {"ChampSelect", true, L10n::Key::noDataApplyLater, true},
        {"ChampSelect", false, L10n::Key::noDataRetrying, true},
        {"InProgress", true, L10n::Key::noDataRetrying, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phase) + (c.autoApply ? " auto" : ""));
        // The cases share one model and load the same pick. A key left over stands for a pick
        // already loaded, and a message left over would end the spin below at once.
        match().loadedKey.reset();
        match().buildPick.reset();
        match().build.set(std::nullopt);
        match().message.set(std::nullopt);
        opggDown = true;
        rig.client->route("GET", pickBuildPagesPath, HttpAnswer::json(R"({"message":"none"})", 404));
        rig.settings->setAutoApply(c.autoApply);
        test::phaseOf(*model).set(QString::fromLatin1(c.phase));
        model->pickBuild().loadBuild(std::nullopt, client);
        load(ahri, "mid", true);
        ASSERT_TRUE(spinUntil([&] { return match().message.get().has_value(); }));
        EXPECT_EQ(match().message.get(), text(c.key));
        EXPECT_FALSE(match().loading.get());
        if (c.retry) {
            // The message is already shown while the task waits for its retry, and the key stays
            // for that time. Ten seconds on the rig's clock end the wait; the task then finishes
            // and drops the key. Without a retry the key outlives the task, so the failed pick
            // still counts as loaded.
            EXPECT_TRUE(match().buildTask.task().isRunning());
            EXPECT_TRUE(match().loadedKey.has_value());
            rig.advance(std::chrono::seconds(10));
            ASSERT_TRUE(spinUntil([&] { return settled(); }));
            EXPECT_EQ(match().loadedKey, std::nullopt);  // the next read loads again
        } else {
            ASSERT_TRUE(spinUntil([&] { return settled(); }));
            EXPECT_TRUE(match().loadedKey.has_value());
        }
    }
}

// A game's worth of retries while OP.GG is down: the client's 404 for the pick's recommended
// pages is asked once; another pick is a new question.
TEST_F(PickBuildLoad, ARecommendedPages404IsNotAskedAgainByTheRetries) {
    opggDown = true;
    rig.client->route("GET", pickBuildPagesPath, HttpAnswer::json(R"({"message":"none"})", 404));
    test::phaseOf(*model).set(QStringLiteral("InProgress"));
    for (int retry = 0; retry < 12; ++retry) {
        SCOPED_TRACE(retry);
        load(ahri, "mid", true);
        // Both conditions matter from the second round on: the message of the round before may
        // still be set, and the cleared loading mark shows that this round's attempt is over.
        ASSERT_TRUE(spinUntil([&] { return match().message.get().has_value() && !match().loading.get(); }));
        rig.advance(std::chrono::seconds(10));
        ASSERT_TRUE(spinUntil([&] { return settled(); }));
    }
    // One request for twelve loads: the 404 is remembered from one task to the next. It is tied to
    // the pick, so the same champion in the top lane sends its own request.
    EXPECT_EQ(rig.requestsTo(pickBuildPagesPath), 1);
    const QByteArray topPages = "/lol-perks/v1/recommended-pages/champion/103/position/TOP/map/11";
    rig.client->route("GET", topPages, HttpAnswer::json(R"({"message":"none"})", 404));
    load(ahri, "top", true);
    ASSERT_TRUE(spinUntil([&] { return rig.requestsTo(topPages) == 1; }));
}

TEST_F(PickBuildLoad, TheClientsOwnRunesStandInWhenOpggFails) {
    tovlin::test::LogCapture logs;
    opggDown = true;
    rig.client->route("GET", pickBuildPagesPath, HttpAnswer::json(midPage));
    test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
    load(ahri, "mid", true);
    ASSERT_TRUE(spinUntil([&] { return match().build.get().has_value(); }));
    EXPECT_TRUE(match().build.get()->fromRiot);
    EXPECT_EQ(match().build.get()->perkIds.front(), 8112);
    EXPECT_EQ(match().message.get(), std::nullopt);  // a build is shown: no failure text
    EXPECT_EQ(logs.startingWith("build failed for Ahri: ").size(), 1u);
    EXPECT_TRUE(logs.contains("build Ahri mid ranked: the client's own runes instead"))
        << ::testing::PrintToString(logs.messages());

    // Reloading the same pick keeps the stand-in shown and looks for no other one.
    rig.advance(std::chrono::seconds(10));
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    // Counted before the reload and compared after it, so the check holds however many reads the
    // first load made.
    const int pageReads = rig.requestsTo(pickBuildPagesPath);
    load(ahri, "mid", true);
    EXPECT_TRUE(match().loading.get());
    EXPECT_TRUE(match().build.get()->fromRiot);
    ASSERT_TRUE(spinUntil([&] { return !match().loading.get(); }));
    EXPECT_EQ(rig.requestsTo(pickBuildPagesPath), pageReads);
    EXPECT_TRUE(match().build.get()->fromRiot);
}

TEST_F(PickBuildLoad, WithoutStaticDataOrModeNothingIsAsked) {
    tovlin::test::LogCapture logs;
    test::phaseOf(*model).set(QStringLiteral("Lobby"));
    // 999 is in no champion table, so there is no name to ask OP.GG with, and the log falls back
    // to "#999".
    load(999, "mid", true);
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    EXPECT_EQ(logs.startingWith("build failed for #999: ").size(), 1u);
    EXPECT_EQ(match().message.get(), text(L10n::Key::noData));

    // Drops the first pick before the second half. The log is cleared too, so the later check for
    // "build" lines covers the missing mode alone, which ends without a logged failure.
    model->pickBuild().loadBuild(std::nullopt, client);
    logs.clear();
    match().queueMode.set(std::nullopt);
    load(ahri, "mid", true);
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    EXPECT_EQ(match().message.get(), text(L10n::Key::unsupportedMode));
    EXPECT_EQ(match().mode.get(), std::nullopt);
    EXPECT_TRUE(logs.startingWith("build").empty());
    EXPECT_TRUE(rig.mcp.toolCalls().empty());
}

TEST_F(PickBuildLoad, ACancelledLoadWritesNothing) {
    tovlin::test::LogCapture logs;
    // Cancelled while OP.GG works on the request: the answer comes back to a cancelled load.
    const std::string text = tovlin::test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")).toStdString();
    // The handle is copied before the cancel, so the test can wait for exactly that task to
    // finish. It is empty until the handler has run, hence the isEmpty check in the spin.
    TaskHandle task;
    rig.mcp.onTool([&](const json::Json& m) {
        task = match().buildTask.task();
        match().buildTask.cancel();
        // The answer is the same good one as in the success case, so a missing build afterwards is
        // due to the cancel and not to bad data.
        return FakeMcpServer::toolText(m["id"].get<std::int64_t>(), text);
    });
    load(ahri, "mid", true);
    ASSERT_TRUE(spinUntil([&] { return !task.isEmpty() && task.isFinished(); }));
    EXPECT_TRUE(match().loading.get());  // the load that replaces it owns the mark
    EXPECT_EQ(match().build.get(), std::nullopt);
    EXPECT_EQ(match().meta.get(), std::nullopt);
    EXPECT_TRUE(logs.startingWith("build").empty());
}

TEST_F(PickBuildLoad, AnUnreadSessionModeAsksTheClient) {
    match().unsupported.set(std::nullopt);
    // The load asks for the session and gets a 404. It then ends with noData, asks OP.GG nothing
    // and leaves no key behind, so the pick does not count as loaded.
    rig.answer("/lol-gameflow/v1/session", R"({"message":"none"})", 404);
    load(ahri, "mid", true);
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    EXPECT_EQ(match().message.get(), text(L10n::Key::noData));
    EXPECT_EQ(match().loadedKey, std::nullopt);
    EXPECT_TRUE(rig.mcp.toolCalls().empty());
}

}  // namespace
}  // namespace tovlin::model

namespace tovlin::model {
namespace {

// Ahri's pick rates are 0.20 in mid, 0.35 in support and 0.50 in top, so top wins; with top
// erased, 0.35 beats 0.20. "mid" is also the fallback for an unknown id and for a champion in no
// list.
TEST_F(PickBuildLoad, MainLaneIsTheListWithTheHighestPickRate) {
    opgg::MetaChampion listed;
    listed.name = QStringLiteral("Ahri");
    opgg::LaneTables tables;
    listed.pickRate = 0.20;
    tables[QStringLiteral("mid")] = {listed};
    listed.pickRate = 0.35;
    tables[QStringLiteral("support")] = {listed};
    listed.pickRate = 0.50;
    // The entry in front has no name, so Ahri must be found by name and not taken from the head of
    // the list.
    tables[QStringLiteral("top")] = {opgg::MetaChampion{}, listed};
    test::setLanes(*model, tables);
    EXPECT_EQ(model->pickBuild().mainLane(ahri), QStringLiteral("top"));
    tables.erase(QStringLiteral("top"));
    test::setLanes(*model, tables);
    EXPECT_EQ(model->pickBuild().mainLane(ahri), QStringLiteral("support"));
    EXPECT_EQ(model->pickBuild().mainLane(999), QStringLiteral("mid"));  // no static data
    test::setLanes(*model, {});
    EXPECT_EQ(model->pickBuild().mainLane(ahri), QStringLiteral("mid"));  // in no list
}

TEST_F(PickBuildLoad, AnOpggRefreshReloadsTheShownPickQuietly) {
    load(ahri, "mid", true);
    ASSERT_TRUE(spinUntil([&] { return settled() && match().build.get(); }));
    // Set to an empty key so that its reset can be seen: the refresh clears it.
    match().lastSides = Match::SidesKey{};
    const TaskHandle before = match().buildTask.task();

    // Another champion hovered: the lane meta is read again, the build is not.
    client::MyPick other = *match().pick.get();
    other.championId = 157;
    match().pick.set(other);
    ASSERT_TRUE(tovlin::test::runTask(model->pickBuild().opggRefreshed(test::heldMatch(*model))));
    EXPECT_EQ(match().lastSides, std::nullopt);
    EXPECT_TRUE(match().buildTask.task() == before);

    // The shown pick: a reload with the refresh flag, without the loading mark.
    other.championId = ahri;
    match().pick.set(other);
    // Once something is applied, a refresh may renew the meta but must not swap the build that the
    // apply state belongs to.
    match().applyState.set(ApplyState::of(ApplyState::Kind::applied));
    const std::optional<league::Build> shown = match().build.get();
    ASSERT_TRUE(tovlin::test::runTask(model->pickBuild().opggRefreshed(test::heldMatch(*model))));
    EXPECT_FALSE(match().buildTask.task() == before);
    EXPECT_FALSE(match().loading.get());
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    // Something was applied: the shown build and the apply state stay.
    EXPECT_EQ(match().build.get(), shown);
    EXPECT_EQ(match().applyState.get(), ApplyState::of(ApplyState::Kind::applied));
    EXPECT_TRUE(match().meta.get());
}

}  // namespace
}  // namespace tovlin::model

namespace tovlin::model {
namespace {

// An analysis answer of Ahri in the middle lane whose rune page rests on `games` games.
std::string analysisOf(int games) {
    // Takes the stock answer and rewrites the first row that has the marker: for 40 it becomes
    // ",40,20,0.3)", for 1000 ",1000,500,0.3)". Without the marker the text comes back unchanged,
    // whatever the argument.
    std::string text = test::analysisText("MID", {});
    const std::string full = ",1000,510,0.3)";
    const auto at = text.find(full);
    if (at != std::string::npos)
        text.replace(at, full.size(), "," + std::to_string(games) + "," + std::to_string(games / 2) + ",0.3)");
    return text;
}

// Adds saved answers on disk. The patch is set before a copy is written, since it names the folder
// of the current patch; the other folder, "1.1.1", plays the earlier one.
class PickBuildCopies : public PickBuildLoad {
protected:
    void SetUp() override {
        PickBuildLoad::SetUp();
        rig.opgg->setPatch(model->gameData().version);  // as the data load does
        ASSERT_TRUE(rig.opgg->cache().patch().has_value());
        patch = *rig.opgg->cache().patch();
    }

    // Keeps `text` as the disk copy of Ahri's middle-lane analysis in a patch folder, written
    // `age` ago.
    void keepCopy(const QString& folder, const std::string& text, std::chrono::hours age = std::chrono::hours(0)) {
        const DiskCache& disk = *rig.opgg->cache().disk();
        // The file name is the cache key of the tool and arguments that a ranked mid load of Ahri
        // uses. With another argument the key would differ and the load would not find the copy.
        const QString name = folder + QLatin1Char('/') +
                             opgg::cacheKey(opgg::analysisTool, opgg::analysisArguments(opgg::championKey(QStringLiteral("Ahri")).text(),
                                                                                        QStringLiteral("mid"), QStringLiteral("ranked"),
                                                                                        std::nullopt)) +
                             QStringLiteral(".txt");
        ASSERT_TRUE(disk.write(QByteArray::fromStdString(text), name));
        QFile file(disk.root() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Sets the file's modification time back by the age asked for: 48 hours makes the copy
        // stale, the default of 0 leaves it fresh. Qt needs the file open to change its times.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-std::chrono::seconds(age).count()),
                                     QFileDevice::FileModificationTime));
    }

    QString patch;
    const QString earlier = QStringLiteral("1.1.1");
};

TEST_F(PickBuildCopies, OnlyAThinOpggBuildAsksForTheEarlierPatch) {
    keepCopy(earlier, analysisOf(1000));
    struct Case {
        int games;
        bool fromRiot;
        bool asks;
    };
    // The numbers mark the bounds: 0 games does not count as thin, 1 and 99 do, and 100 is enough.
    // A build from the client asks for nothing even at 50.
    const Case cases[] = {
        {0, false, false}, {1, false, true}, {99, false, true}, {100, false, false}, {50, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.games) + (c.fromRiot ? " from the client" : ""));
        league::Build build;
        build.champion = QStringLiteral("Ahri");
        build.position = QStringLiteral("mid");
        build.games = c.games;
        build.fromRiot = c.fromRiot;
        const auto saved = tovlin::test::runTask(model->pickBuild().thinBuildFallback(build, QStringLiteral("ranked")));
        // Two optionals are nested: the outer one tells whether the task gave a result, the inner
        // one whether there is an earlier build to offer.
        ASSERT_TRUE(saved.has_value());
        ASSERT_EQ(saved->has_value(), c.asks);
        if (c.asks) {
            EXPECT_EQ((*saved)->games, 1000);
            EXPECT_EQ((*saved)->patch, earlier);
        }
    }
    // An earlier copy that is thin itself is no alternative.
    keepCopy(earlier, analysisOf(60));
    // The 60-game copy has replaced the 1000-game one under the same name. It has more games than
    // the 40 here but is below 100, so it is not offered.
    league::Build thin;
    thin.champion = QStringLiteral("Ahri");
    thin.position = QStringLiteral("mid");
    thin.games = 40;
    const auto none = tovlin::test::runTask(model->pickBuild().thinBuildFallback(thin, QStringLiteral("ranked")));
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->has_value());
}

TEST_F(PickBuildCopies, AThinBuildIsShownWithTheEarlierPatchOffered) {
    keepCopy(earlier, analysisOf(1000));
    // 40 games lie between 1 and 99, so the load goes on to look for the earlier patch and finds
    // the 1000-game copy.
    test::serveTools(rig.mcp, [](const std::string& tool, const json::Json&) -> std::optional<std::string> {
        if (tool != test::analysisTool) return std::nullopt;
        return analysisOf(40);
    });
    test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
    load(ahri, "mid", true);
    ASSERT_TRUE(spinUntil([&] { return settled(); }));
    ASSERT_TRUE(match().meta.get());
    EXPECT_EQ(match().meta.get()->games, 40);
    EXPECT_EQ(match().build.get(), match().meta.get()) << "the fresh build stays the one shown";
    ASSERT_TRUE(match().previous.get());
    EXPECT_EQ(match().previous.get()->games, 1000);
    EXPECT_EQ(match().previous.get()->patch, earlier);
}

TEST_F(PickBuildCopies, TheCopySavedForThisPatchStandsInWhenOpggFails) {
    // A day-old copy whose background refresh already failed: the next ask goes to OP.GG.
    keepCopy(patch, analysisOf(800), std::chrono::hours(48));
    opggDown = true;
    int refreshed = 0;
    // The signal also comes when a background refresh fails, as it does here with OP.GG down.
    QObject::connect(&rig.opgg->cache(), &opgg::ToolCache::refreshed, [&] { ++refreshed; });
    const auto first = tovlin::test::runTask(
        rig.opgg->build(opgg::championKey(QStringLiteral("Ahri")), QStringLiteral("mid"), QStringLiteral("ranked")));
    ASSERT_TRUE(first.has_value()) << "the stale copy answers at once";
    // The load below has to start after this point. Before it, the stale copy would answer at once
    // and the failure path would not be reached.
    ASSERT_TRUE(spinUntil([&] { return refreshed == 1; }));

    tovlin::test::LogCapture logs;
    test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
    const int pageReads = rig.requestsTo(pickBuildPagesPath);
    load(ahri, "mid", true);
    ASSERT_TRUE(spinUntil([&] { return match().build.get().has_value(); }));
    const league::Build shown = *match().build.get();
    EXPECT_FALSE(shown.fromRiot);
    // savedAt marks the build as a saved copy, and fromRiot being false tells it from the client's
    // runes. The 800 games are those of the copy written above.
    ASSERT_TRUE(shown.savedAt.has_value());
    EXPECT_EQ(shown.games, 800);
    EXPECT_EQ(match().meta.get(), shown);
    EXPECT_EQ(match().message.get(), std::nullopt);
    EXPECT_EQ(rig.requestsTo(pickBuildPagesPath), pageReads) << "the client's runes are not asked for";
    EXPECT_EQ(logs.startingWith("build failed for Ahri: ").size(), 1u);
    EXPECT_EQ(logs.startingWith("build Ahri mid ranked: the copy saved ").size(), 1u)
        << ::testing::PrintToString(logs.messages());
}

}  // namespace
}  // namespace tovlin::model
