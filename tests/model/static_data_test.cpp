#include "model_rig.h"

#include "model/client_connection_seam.h"
#include "model/feature_services.h"
#include "model/load_error.h"
#include "model/static_data.h"
#include "model/static_data_reads.h"
#include "model/static_data_seam.h"
#include "support/http_server.h"
#include "support/caught.h"
#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace tovlin::model {
namespace {

using tovlin::test::runTask;
using tovlin::test::q;

// The static data built alone: the services bundle over stand-ins, the model's reads from
// plain fields.
class StaticDataStandIn final : public StaticDataReads {
public:
    [[nodiscard]] QString phase() const override { return phaseNow; }
    [[nodiscard]] std::optional<std::set<std::int64_t>> ownedChampions() const override { return std::nullopt; }
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return games; }
    std::vector<client::RecentGame> games;
    // Only the id is filled in; the rest of the row keeps its defaults.
    [[nodiscard]] ChampionRow championRow(std::int64_t championId) const override {
        ChampionRow row;
        row.championId = championId;
        return row;
    }

    QString phaseNow;
};

struct StaticDataAlone : test::FeatureServices {
    // The locale alone is not enough: the version stays empty when a load fails with no data
    // before it, so both together show that data was installed.
    [[nodiscard]] bool loaded(const QString& locale) const {
        return feature->gameData().locale == locale && !feature->gameData().version.isEmpty();
    }
    // The load under way, as registered.
    [[nodiscard]] auto& load() { return test::StaticDataSeam::gameLoad(*feature); }

    // Must stay declared before `feature`, whose constructor is handed this object. The reverse
    // order of destruction also keeps it alive until the feature is gone.
    StaticDataStandIn reads;
    // Held by pointer so that a test can destroy the feature while a load is under way and the
    // services live on.
    std::unique_ptr<StaticData> feature = std::make_unique<StaticData>(services(), reads);
};

const QString versionsPath = QStringLiteral("api/versions.json");

TEST(StaticDataAlone, AFailedLoadIsTriedAgainOnlyAfterItsPauseAndThenInstalls) {
    StaticDataAlone a;
    a.staticData.server.setStatus(versionsPath, -1);
    // True says only that the wait ended. The failure does not reach the caller, so the outcome is
    // read from the data and the registration.
    ASSERT_TRUE(runTask(a.feature->loadGameData()));
    ASSERT_TRUE(a.feature->gameData().version.isEmpty());
    EXPECT_FALSE(a.load()) << "a failed load is no longer registered";
    a.staticData.server.clearStatus(versionsPath);
    const int asked = a.staticData.server.requestCount(versionsPath);

    // The pause is tested at its edge: after exactly gameRetryEmpty no request goes out, and one
    // millisecond later the next call loads.
    a.clock.advance(a.timing.gameRetryEmpty);
    ASSERT_TRUE(runTask(a.feature->loadGameData()));
    EXPECT_EQ(a.staticData.server.requestCount(versionsPath), asked) << "the pause is not over";
    EXPECT_TRUE(a.feature->gameData().version.isEmpty());

    a.clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(runTask(a.feature->loadGameData()));
    EXPECT_TRUE(a.loaded(q("en_US")));
    EXPECT_EQ(a.opgg.cache().patch(), q("15.24.1"));
}

// A failed load that leaves no data says so and asks again by itself once its pause is over,
// until data is there.
TEST(StaticDataAlone, AFailedLoadWithoutDataIsToldAndTriedAgainByItself) {
    StaticDataAlone a;
    a.staticData.server.setStatus(versionsPath, -1);
    ASSERT_TRUE(runTask(a.feature->loadGameData()));
    EXPECT_TRUE(a.feature->gameDataFailed());
    const int asked = a.staticData.server.requestCount(versionsPath);

    a.clock.advance(a.timing.gameRetryEmpty);
    // Gives a retry that came due too early the chance to run; without this the unchanged count
    // would prove nothing.
    tovlin::test::drainEvents();
    EXPECT_EQ(a.staticData.server.requestCount(versionsPath), asked) << "the pause is not over";
    a.clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.staticData.server.requestCount(versionsPath) > asked; }));
    // The request is counted before the load has ended. Waiting for the registration to clear
    // makes sure the outcome checked next is that of the second failure.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !a.load(); }));
    EXPECT_TRUE(a.feature->gameDataFailed()) << "still down";

    a.staticData.server.clearStatus(versionsPath);
    // Counted afresh, because the retry above has already raised the number past `asked`.
    const int again = a.staticData.server.requestCount(versionsPath);
    a.clock.advance(a.timing.gameRetryEmpty + std::chrono::milliseconds(1));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.loaded(q("en_US")); }));
    EXPECT_GT(a.staticData.server.requestCount(versionsPath), again);
    EXPECT_FALSE(a.feature->gameDataFailed());
}

TEST(StaticDataAlone, ALanguageChosenDuringARefreshOutlivesTheRefreshEndingLater) {
    StaticDataAlone a;
    ASSERT_TRUE(runTask(a.feature->loadGameData()));
    ASSERT_TRUE(a.loaded(q("en_US")));
    // The slow answer and the restored one carry the same body, so the two loads differ in timing
    // and language, not in version.
    const QByteArray versions = a.staticData.server.file(versionsPath);
    tovlin::test::HttpAnswer slow = tovlin::test::HttpAnswer::json(versions);
    slow.delayMs = 800;
    a.staticData.server.setAnswer(versionsPath, slow);
    const int asked = a.staticData.server.requestCount(versionsPath);

    // The English refresh starts in the background and is held up.
    a.clock.advance(a.timing.gameRefresh + std::chrono::milliseconds(1));
    // With data already there the call returns without waiting for the refresh, which is why the
    // load is still registered on the next line.
    ASSERT_TRUE(runTask(a.feature->loadGameData()));
    ASSERT_TRUE(a.load());
    // The handle is copied because the Hungarian load takes over the registration; without the
    // copy the test could not wait for the English refresh.
    const TaskHandle refresh = a.load()->task;
    // The refresh must have reached the server before the quick answer is put back, or it would be
    // answered quickly as well and would not end last.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.staticData.server.requestCount(versionsPath) > asked; }));
    a.staticData.server.setAnswer(versionsPath, tovlin::test::HttpAnswer::json(versions));

    // The other language's data is there, so the Hungarian load starts at once and is awaited.
    a.settings->setLang(Lang::hu);
    ASSERT_TRUE(runTask(a.feature->loadGameData()));
    EXPECT_TRUE(a.loaded(q("hu_HU")));
    // Only once the refresh has ended can it be seen that it did not overwrite the Hungarian data.
    ASSERT_TRUE(runTask(refresh.finished()));
    EXPECT_TRUE(a.loaded(q("hu_HU"))) << "the English refresh is dropped";
    EXPECT_FALSE(a.load());
}

// The load resumes after the feature is gone and must not touch it (the sanitizer build shows
// a touch); nothing of what it loaded lands anywhere.
TEST(StaticDataAlone, ALoadOutlivingTheFeatureEndsWithoutTouchingIt) {
    StaticDataAlone a;
    const std::optional<QString> patch = a.opgg.cache().patch();
    QCoro::Task<> waiting = a.feature->loadGameData();  // nothing loaded yet: it waits for the load
    ASSERT_TRUE(a.load());
    // Copied before the reset, since load() reaches through the feature and cannot be called
    // afterwards.
    const TaskHandle load = a.load()->task;
    a.feature.reset();
    // The caller that was waiting must also come to an end, not hang on a feature that is gone.
    ASSERT_TRUE(runTask(std::move(waiting)));
    ASSERT_TRUE(runTask(load.finished()));
    EXPECT_EQ(a.opgg.cache().patch(), patch) << "no patch from a load whose feature is gone";
}

TEST(ModelStaticData, ALoadForALanguageNoLongerChosenIsDropped) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    ASSERT_EQ(rig.settings->lang(), Lang::en);
    // Compared as a pointer below: equality means that the very same data object is still
    // installed, not merely equal contents.
    const auto before = m.staticData().game();

    // The Hungarian load ends after the switch to English while an English load is registered.
    test::gameLoad(m) = test::StaticDataSeam::GameLoad{q("en_US"), TaskHandle()};
    ASSERT_TRUE(runTask(test::StaticDataSeam::runGameDataLoad(m.staticData(), q("hu_HU"))));
    EXPECT_EQ(m.staticData().game(), before);
    EXPECT_EQ(rig.opgg->cache().patch(), q("15.24.1"));  // the patch is set all the same
    ASSERT_TRUE(test::gameLoad(m));
    EXPECT_EQ(test::gameLoad(m)->locale, q("en_US"));

    // Its own registration is cleared; the English data is installed.
    ASSERT_TRUE(runTask(test::StaticDataSeam::runGameDataLoad(m.staticData(), q("en_US"))));
    EXPECT_EQ(m.gameData().locale, q("en_US"));
    EXPECT_EQ(m.gameData().version, q("15.24.1"));
    EXPECT_FALSE(test::gameLoad(m));
}

TEST(ModelStaticData, AFailedLoadKeepsTheDataAndANewerRegistration) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    // Stopped before the load is run, so that it fails on its request and takes the error path.
    rig.staticData.server.stop();
    tovlin::test::LogCapture logs;
    const auto before = m.staticData().game();
    // An empty handle is enough: no task runs behind this registration, and the test depends only
    // on its locale differing from that of the load run below.
    test::gameLoad(m) = test::StaticDataSeam::GameLoad{q("en_US"), TaskHandle()};
    ASSERT_TRUE(runTask(test::StaticDataSeam::runGameDataLoad(m.staticData(), q("hu_HU"))));
    EXPECT_EQ(logs.startingWith("Data Dragon unavailable: ").size(), 1u);
    EXPECT_EQ(m.staticData().game(), before);
    ASSERT_TRUE(test::gameLoad(m));
    EXPECT_EQ(test::gameLoad(m)->locale, q("en_US"));
}

TEST(ModelStaticData, SessionModeOrNoClient) {
    const QByteArray path = "/lol-gameflow/v1/session";
    struct Case {
        const char* what;
        const char* body;  // none: no client connection
        int status;
        std::optional<QString> mode;  // none with `fails`
        bool fails;
    };
    const Case cases[] = {
        {"ranked solo", R"({"map":{"id":11},"gameData":{"queue":{"id":420,"gameMode":"CLASSIC"}}})", 200, q("ranked"), false},
        {"aram", R"({"map":{"id":12},"gameData":{"queue":{"id":450,"gameMode":"ARAM"}}})", 200, q("aram"), false},
        {"no game session", R"({"message":"No active delegate"})", 404, std::nullopt, true},
        {"null", "null", 200, std::nullopt, true},
        {"not a session", R"({"map":[]})", 200, std::nullopt, true},
        {"no client", nullptr, 200, std::nullopt, true},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, so that no client connection or answer carries over into the
        // "no client" case.
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        if (c.body) {
            test::clientOf(m) = rig.lcuClient();
            rig.answer(path, c.body, c.status);
        }
        if (c.fails) {
            // A 404, a null body, a body of the wrong shape and a lacking connection all have to
            // surface as the same kind of error.
            const std::optional<LoadError> error = tovlin::test::thrownBy<LoadError>(m.staticData().sessionGameMode());
            ASSERT_TRUE(error) << c.what;
            EXPECT_EQ(error->kind, LoadError::Kind::noClient) << c.what;
        } else {
            // The outer optional comes from runTask and is empty without a result; the inner one
            // is the mode. Comparing both layers keeps a task without a result apart from one that
            // found no mode.
            EXPECT_EQ(runTask(m.staticData().sessionGameMode()), std::optional<std::optional<QString>>(c.mode)) << c.what;
        }
    }
}

}  // namespace
}  // namespace tovlin::model
