// The damage tab of an opened game: what the player dealt and took by damage type before and
// after resistances, each enemy's resistances with the share of the player's damage they
// blocked, and the player's runes against the player's median.
#pragma once

#include "model/model_pages.h"
#include "records/match_detail.h"
#include "view/view_state_game_tabs.h"

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::DamageTab damageTab(const model::TovlinModel& model, const model::OpenExtras& extras,
                                        const records::MatchDetail& detail, const records::MatchDetail::Line& me);

}  // namespace tovlin::shell
