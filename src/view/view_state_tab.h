// One tab of a tab bar: its key, its shown title and whether it can be chosen.
#pragma once

#include "foundation/json_record.h"

#include <string>

namespace tovlin::view {

struct Tab {
    std::string key;
    std::string title;
    bool enabled = false;
    TOVLIN_RECORD(key, title, enabled)
    bool operator==(const Tab&) const = default;
};

}  // namespace tovlin::view
