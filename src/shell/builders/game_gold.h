// The gold card of the game page: item gold of the own lane, of the bottom lane two against
// two, and of the whole team, against the other side.
#pragma once

#include "view/view_state_game.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

struct GoldRow {
    QString label;
    std::int64_t diff = 0;   // our item gold minus theirs
    std::int64_t total = 0;  // both sides together
    bool operator==(const GoldRow&) const = default;
};

// Own lane (both players known), bottom lane (for a bot laner with a lane comparison), team;
// empty without the local player or a gold comparison.
[[nodiscard]] std::vector<GoldRow> laneGoldRows(const model::TovlinModel& model);
// None without rows.
[[nodiscard]] std::optional<view::Gold> goldCard(const model::TovlinModel& model);

}  // namespace tovlin::shell
