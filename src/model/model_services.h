// What the model's feature objects share: the change hub their observed values mark, the clock
// and waits, and the outside services. The model builds it once; each feature keeps it by value
// (it holds only references, to members of the model that outlive the features).
#pragma once

#include "client/lcu_client.h"
#include "foundation/clock.h"
#include "foundation/observed.h"
#include "gamedata/data_dragon.h"
#include "model/model_timing.h"
#include "opgg/opgg_client.h"
#include "records/match_store.h"

#include <optional>

namespace tovlin::settings {
class AppSettings;
}

namespace tovlin::model {

struct Services {
    ChangeHub& hub;
    // The clock pointer itself, so a clock replaced after construction is the one read.
    Clock* const& clock;
    const ModelTiming& timing;
    settings::AppSettings& settings;
    opgg::OPGGClient& opgg;
    const gamedata::DataDragon& dataDragon;
    const std::optional<records::MatchStore>& store;
    // The League client while one is connected.
    const std::optional<client::LCUClient>& client;
};

}  // namespace tovlin::model
