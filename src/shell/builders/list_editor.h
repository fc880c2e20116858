// The in-place editor of the pick lists and the ban list, the ban-list section of the lobby,
// and the checks the shell bridge asks before it runs a list command. A pick list is named by
// its lane word; the ban list has no lane and keeps its search text under "ban".
#pragma once

#include "model/champion_row.h"
#include "view/view_state_lists.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// Editing is offered: live in the lobby step with the lobby plan shown; a lane must be a
// lobby lane, the ban list needs a lobby without quick-play slots.
[[nodiscard]] bool listOffered(const model::TovlinModel& model, const std::optional<QString>& lane);

struct ListCandidates {
    std::vector<model::ChampionRow> found;
    std::optional<model::ChampionRow> target;  // what Return adds
};
[[nodiscard]] ListCandidates listCandidates(const model::TovlinModel& model, const std::optional<QString>& lane);

// A pick list takes a champion not on it while it holds at most 4, owned when the owned set is
// known; the ban list takes any champion not on it.
[[nodiscard]] bool listCanAdd(const model::TovlinModel& model, std::int64_t championId,
                              const std::optional<QString>& lane);

[[nodiscard]] view::Editor listEditor(const model::TovlinModel& model, const std::optional<QString>& lane,
                                      const std::vector<view::Row>& rows);
[[nodiscard]] view::List banListSection(const model::TovlinModel& model);

}  // namespace tovlin::shell
