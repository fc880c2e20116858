#include "support/live_game_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "support/coro_test.h"
#include "model/live_game.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {

LiveGameRig::LiveGameRig(const std::function<void(tovlin::test::FakeLiveClient&)>& feed) {
    // Started before its port is read for the options.
    EXPECT_TRUE(game.start());
    ModelRigOptions options;
    options.livePort = game.port();
    rig = std::make_unique<ModelRig>(options);
    model = &rig->model();
    feed(game);
    test::phaseOf(*model).set(QStringLiteral("InProgress"));
    runningOf(*model).set(true);
    editMatch(*model).unsupported.set(false);
}

void LiveGameRig::poll() { EXPECT_TRUE(tovlin::test::runTask(model->liveGame().poll())); }

void LiveGameRig::silence(const char* endpoint) {
    game.override(endpoint, tovlin::test::HttpAnswer::json("{}", 404));
}

void LiveGameRig::silenceAll() {
    // Goes through the same list the header publishes, so an endpoint added there is silenced too.
    for (const char* e : endpoints) silence(e);
}

void LiveGameRig::restore(const char* endpoint) { game.override(endpoint, std::nullopt); }

}  // namespace tovlin::model::test
