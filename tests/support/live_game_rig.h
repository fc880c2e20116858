// A model in a game, on a stand-in of the game's live data interface.
#pragma once

#include "model/model_rig.h"
#include "support/fake_live_client.h"

#include <functional>
#include <memory>

namespace tovlin::model::test {

class LiveGameRig {
public:
    // `feed` sets what the game answers; then the model is in progress with the client running
    // and the game known to be supported.
    explicit LiveGameRig(const std::function<void(tovlin::test::FakeLiveClient&)>& feed);

    // The endpoints the model polls.
    static constexpr const char* endpoints[] = {"activeplayer", "playerlist", "eventdata", "gamestats"};

    // One poll of the live data, which must end.
    void poll();
    // The endpoint answers 404.
    void silence(const char* endpoint);
    void silenceAll();
    // The endpoint answers what the game holds again.
    void restore(const char* endpoint);

    tovlin::test::FakeLiveClient game;
    std::unique_ptr<ModelRig> rig;
    TovlinModel* model = nullptr;
};

}  // namespace tovlin::model::test
