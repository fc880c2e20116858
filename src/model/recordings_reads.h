// What the recordings read of the rest of the model: the mode it runs in, the phase, the
// replaceable functions and the recent games. The model implements it over itself.
#pragma once

#include "client/recent_games.h"

#include <QString>

#include <vector>

namespace tovlin::model {

struct ModelFunctions;

class RecordingsReads {
public:
    virtual ~RecordingsReads() = default;

    // The shell's own notices are counted (not the windowed interface's).
    [[nodiscard]] virtual bool shellNotices() const = 0;
    [[nodiscard]] virtual bool preview() const = 0;
    [[nodiscard]] virtual bool nativeParts() const = 0;
    [[nodiscard]] virtual QString phase() const = 0;
    // Read at each use, so a function replaced after construction is the one called.
    [[nodiscard]] virtual const ModelFunctions& functions() const = 0;
    [[nodiscard]] virtual const std::vector<client::RecentGame>& recentGames() const = 0;
};

}  // namespace tovlin::model
