// The client's state of one game's replay file.
#pragma once

#include "foundation/json_record.h"

#include <QString>

#include <optional>

namespace tovlin::client {

struct ReplayState {
    std::optional<QString> state;  // "downloading", "checking", …
    std::optional<double> downloadProgress;
    TOVLIN_RECORD(state, downloadProgress)
    bool operator==(const ReplayState&) const = default;
};

}  // namespace tovlin::client
