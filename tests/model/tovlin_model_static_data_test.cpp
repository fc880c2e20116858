/*
 * Runs the model's data load and its game-mode lookup directly, one step below the calls the rest
 * of the model uses. The load tests put a registration into `gameLoad` by hand, run a load for one
 * locale to its end and look at which data and which registration remain. A load clears only the
 * registration of its own locale, and its data is installed only if that locale still fits the
 * chosen language.
 */
#include "model_rig.h"

#include "model/client_connection_seam.h"
#include "model/load_error.h"
#include "support/caught.h"
#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using tovlin::test::runTask;
using tovlin::test::q;

TEST(ModelStaticData, ALoadForALanguageNoLongerChosenIsDropped) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    ASSERT_EQ(rig.settings->lang(), Lang::en);
    const auto before = m.game.get();

    // The Hungarian load ends after the switch to English while an English load is registered.
    m.gameLoad = TovlinModel::GameLoad{q("en_US"), TaskHandle()};
    // Called with an explicit locale because loadGameData takes none and could not be made to load
    // Hungarian while English is chosen.
    ASSERT_TRUE(runTask(m.runGameDataLoad(q("hu_HU"))));
    EXPECT_EQ(m.game.get(), before);
    EXPECT_EQ(rig.opgg->cache().patch(), q("15.24.1"));  // the patch is set all the same
    ASSERT_TRUE(m.gameLoad);
    EXPECT_EQ(m.gameLoad->locale, q("en_US"));

    // Its own registration is cleared; the English data is installed.
    ASSERT_TRUE(runTask(m.runGameDataLoad(q("en_US"))));
    EXPECT_EQ(m.gameData().locale, q("en_US"));
    EXPECT_EQ(m.gameData().version, q("15.24.1"));
    EXPECT_FALSE(m.gameLoad);
}

TEST(ModelStaticData, AFailedLoadKeepsTheDataAndANewerRegistration) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    rig.staticData.server.stop();
    tovlin::test::LogCapture logs;
    const auto before = m.game.get();
    m.gameLoad = TovlinModel::GameLoad{q("en_US"), TaskHandle()};
    ASSERT_TRUE(runTask(m.runGameDataLoad(q("hu_HU"))));
    EXPECT_EQ(logs.startingWith("Data Dragon unavailable: ").size(), 1u);
    EXPECT_EQ(m.game.get(), before);
    // The registration must survive the failure of another locale's load; without it a later ask
    // would take the English load for finished.
    ASSERT_TRUE(m.gameLoad);
    EXPECT_EQ(m.gameLoad->locale, q("en_US"));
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
    // Each case gets its own rig, so a client set in one row cannot reach the last one, which
    // depends on having none.
    for (const Case& c : cases) {
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        if (c.body) {
            test::clientOf(m) = rig.lcuClient();
            rig.answer(path, c.body, c.status);
        }
        if (c.fails) {
            const std::optional<LoadError> error = tovlin::test::thrownBy<LoadError>(m.sessionGameMode());
            ASSERT_TRUE(error) << c.what;
            // Four causes end in the same kind of error: an error status, a JSON null, a body of
            // the wrong shape and a missing client.
            EXPECT_EQ(error->kind, LoadError::Kind::noClient) << c.what;
        } else {
            // The outer optional tells whether the task finished, the inner one is the mode it
            // returned; both have to be right.
            EXPECT_EQ(runTask(m.sessionGameMode()), std::optional<std::optional<QString>>(c.mode)) << c.what;
        }
    }
}

}  // namespace
}  // namespace tovlin::model
