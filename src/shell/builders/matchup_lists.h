// The hard and easy matchups of a build: three champions each with their win rate and games.
#pragma once

#include "foundation/l10n.h"
#include "league/build.h"
#include "view/view_state_build_parts.h"

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The champion (OP.GG's name when the static data lacks it), the rate of wins over games, the tone.
[[nodiscard]] view::Matchups::Row counterRow(const model::TovlinModel& model, const league::Counter& counter);
// The first three counters under the key's title; none for an empty list.
[[nodiscard]] std::optional<view::Matchups> counterList(const model::TovlinModel& model, L10n::Key title,
                                                        const std::vector<league::Counter>& counters);

}  // namespace tovlin::shell
