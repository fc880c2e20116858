// The player search form: its labels, the region codes and the suggestions of the typed text.
#pragma once

#include "view/view_state_common.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tovlin::view {

struct Search {
    struct Suggestion {
        std::string riotId;
        std::string region;
        TOVLIN_RECORD(riotId, region)
        bool operator==(const Suggestion&) const = default;
    };

    std::string title;
    std::string name;
    // The name field's placeholder without the rail.
    std::string nameShort;
    std::string tag;
    std::string regionLabel;
    std::vector<std::string> regions;
    std::string region;
    bool busy = false;
    std::int64_t nameMax = 0;
    std::int64_t tagMax = 0;
    std::vector<Suggestion> suggestions;
    std::string typed;
    TOVLIN_RECORD(title, name, nameShort, tag, regionLabel, regions, region, busy, nameMax, tagMax, suggestions, typed)
    bool operator==(const Search&) const = default;
};

}  // namespace tovlin::view
