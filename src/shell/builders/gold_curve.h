// The gold curve of an opened game: the team gold difference by minute, the player's kill and
// death spots, the epic monsters of both sides, the legend and the lane duel.
#pragma once

#include "foundation/lang.h"
#include "records/match_detail.h"
#include "view/view_state_open_game.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The epic monster a client objective word names ("dragon", "baron", "herald", "grubs",
// "atakhan"); none for anything else. The first of those words found decides.
[[nodiscard]] std::optional<QString> epicKind(const QString& objective);
// The death and kill marks with their counts.
[[nodiscard]] std::vector<view::Labeled> marksLegend(const records::MatchDetail& detail, Lang lang);
// `team` is the player's team and `hasMe` whether the detail has the player's line.
[[nodiscard]] view::GoldCurve goldCurve(const model::TovlinModel& model, const records::MatchDetail& detail, int team,
                                        bool hasMe);

}  // namespace tovlin::shell
