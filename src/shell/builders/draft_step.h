// The draft page of champion select, an ARAM one's too (where the panel does not show the ARAM
// page): headline, turn states, both teams, the ban and pick cards with suggestions and search,
// counters, pool and meta lists, the pick's build with its apply block, the side line, swaps,
// the lane matchup and the hard matchups.
#pragma once

#include "model/champion_row.h"
#include "view/view_state_draft.h"

#include <optional>
#include <string>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// A ban or pick suggestion: the row with the select or lock-in label on the player's turn.
[[nodiscard]] view::Row suggestionRow(const model::TovlinModel& model, const model::ChampionRow& row, bool ban);
// Pick rows, marked for the pick while the pick card is shown.
[[nodiscard]] std::vector<view::Row> suggestionRows(const model::TovlinModel& model,
                                                    const std::vector<model::ChampionRow>& rows);
// The row's tone help with `text` added on a new line.
[[nodiscard]] view::Row appendToneHelp(view::Row row, const std::optional<std::string>& text);
[[nodiscard]] view::Editor draftSearchEditor(const model::TovlinModel& model, bool ban);
[[nodiscard]] view::Draft draftPage(const model::TovlinModel& model);

}  // namespace tovlin::shell
