// The player's coaching challenge: reach a score in one area in the games after a given one.
#pragma once

#include "foundation/json_record.h"
#include "records/rating_area.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::coach {

struct Challenge {
    records::Rating::Area area = records::Rating::Area::laning;
    std::int64_t target = 0;             // the score to reach
    std::int64_t start = 0;              // games after this game id count
    std::optional<QString> account;

    TOVLIN_RECORD(area, target, start, account)

    bool operator==(const Challenge&) const = default;
};

}  // namespace tovlin::coach
