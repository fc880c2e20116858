// The candidate builds of the pick (meta, Master+, leaderboard, against the lane opponent or
// another enemy, own games, second position, previous patch) and the title of the one shown.
#pragma once

#include "model/model_types.h"
#include "view/view_state_common.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

struct BuildRow {
    QString key;
    QString title;
    QString sub;
    std::optional<double> rate;
    std::int64_t games = 0;
    bool on = false;
    bool faded = false;
    QString help;
    view::BuildRow::Kind kind = view::BuildRow::Kind::pick;
    std::optional<QString> note;
    std::optional<QStringList> players;
    bool operator==(const BuildRow&) const = default;
};

// Ranked, and the shown build is not the client's own suggestion.
[[nodiscard]] bool buildChoicesOffered(const model::TovlinModel& model);
// The enemy seats with a champion other than the lane opponent, in strip order.
[[nodiscard]] std::vector<model::StripSlot> foeSlots(const model::TovlinModel& model);
// Empty without the meta build.
[[nodiscard]] std::vector<BuildRow> buildRows(const model::TovlinModel& model);

}  // namespace tovlin::shell
