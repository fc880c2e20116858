/*
 * Checks what a click on reconnect does by running the call to its end against the rig's fake
 * client and counting the requests that arrive. Two phases are in play: the one the model holds,
 * set to Reconnect for every test, and the one the client reports when the click asks again, set
 * by each test. The POST goes out only if the client still reports Reconnect, and a flag on the
 * connection turns away a second click while one is under way.
 */
#include "model_rig.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/static_data.h"
#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

const QByteArray reconnectPath = "/lol-gameflow/v1/reconnect";

class Reconnect : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        // The model gets its client by running discovery against the rig, which has to come before
        // any click. The successful answer routed below is the default, and a test can replace it
        // by routing the same path again.
        test::clientOf(*model) = *model->connection().discover()();
        test::phaseOf(*model).set(QStringLiteral("Reconnect"));
        rig.client->route("POST", reconnectPath, tovlin::test::HttpAnswer::noContent());
    }
    std::optional<bool> click() { return tovlin::test::runTask(model->connection().reconnect()); }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
};

TEST_F(Reconnect, SentWhileTheClientStillWaits) {
    tovlin::test::LogCapture log;
    rig.setPhase(QStringLiteral("Reconnect"));
    EXPECT_EQ(click(), true);
    EXPECT_EQ(rig.requestsTo(reconnectPath), 1);
    EXPECT_TRUE(log.contains("reconnecting on a click"));
    EXPECT_FALSE(model->connection().reconnecting());
}

TEST_F(Reconnect, RefusedOnceTheClientLeftThePhase) {
    tovlin::test::LogCapture log;
    rig.setPhase(QStringLiteral("InProgress"));
    EXPECT_EQ(click(), false);
    // One phase request and no POST show that the refusal rests on the client's fresh answer,
    // since the phase held by the model is still Reconnect.
    EXPECT_EQ(rig.requestsTo("/lol-gameflow/v1/gameflow-phase"), 1);
    EXPECT_EQ(rig.requestsTo(reconnectPath), 0);
    EXPECT_TRUE(log.contains("reconnect refused: the client left the Reconnect phase (InProgress)"));
}

TEST_F(Reconnect, FailedRequestAndSecondClick) {
    tovlin::test::LogCapture log;
    rig.setPhase(QStringLiteral("Reconnect"));
    rig.client->route("POST", reconnectPath, tovlin::test::HttpAnswer::json(R"({"message":"busy"})", 500));
    EXPECT_EQ(click(), false);
    EXPECT_EQ(log.startingWith("reconnect failed: League client HTTP 500").size(), 1u);
    EXPECT_FALSE(model->connection().reconnecting());

    test::ClientConnectionSeam::reconnecting(model->connection()).set(true);  // a click still under way
    // Drops the requests of the first click, so an empty list speaks for the second one: it
    // returns false before even asking for the phase.
    rig.client->clearRequests();
    EXPECT_EQ(click(), false);
    EXPECT_TRUE(rig.client->requests().empty());
}

// The number given becomes the suffix of the file name, as in Ahri_7.jpg, and an id that no
// champion has gives no info.
TEST_F(Reconnect, ChampionArt) {
    EXPECT_TRUE(model->staticData().loadingArtURL(QStringLiteral("Ahri"), 0).toString().endsWith(QStringLiteral("/cdn/img/champion/loading/Ahri_0.jpg")));
    EXPECT_TRUE(model->staticData().splashURL(QStringLiteral("Ahri"), 7).toString().endsWith(QStringLiteral("/cdn/img/champion/splash/Ahri_7.jpg")));
    EXPECT_EQ(model->staticData().championInfo(-5), std::nullopt);
}

}  // namespace
}  // namespace tovlin::model
