// The measure of one rating area in a game as a short line: the lane differences at 15:00,
// the farm rate, the kill participation, the damage share, the deaths, the vision rate with
// the Control Wards, and the damage to buildings and monsters.
#pragma once

#include "foundation/lang.h"
#include "records/match_detail.h"
#include "records/rating_area.h"

#include <QString>

namespace tovlin::shell {

[[nodiscard]] QString ratingMeasure(records::Rating::Area area, const records::MatchDetail::Line& me,
                                    const records::MatchDetail& detail, Lang lang);

}  // namespace tovlin::shell
