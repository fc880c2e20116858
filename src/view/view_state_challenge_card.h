// A five-game challenge as a card: running with its dots and progress, or suggested with its
// start button.
#pragma once

#include "foundation/json_record.h"

#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

struct ChallengeCard {
    std::optional<std::string> headline;
    std::vector<std::optional<bool>> dots;  // a game not played yet is null
    std::optional<std::string> progress;
    std::optional<std::string> line;
    std::optional<std::string> counts;
    std::optional<std::string> stop;
    std::optional<std::string> start;
    std::optional<std::string> none;
    TOVLIN_RECORD(headline, dots, progress, line, counts, stop, start, none)
    bool operator==(const ChallengeCard&) const = default;
};

}  // namespace tovlin::view
