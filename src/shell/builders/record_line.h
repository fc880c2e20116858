// The player's own texts beside a champion: the focus title of a rating area and the record
// line of his games with the champion and against an opponent.
#pragma once

#include "foundation/lang.h"
#include "records/match_stats.h"
#include "records/rating_area.h"

#include <QString>

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "Possible focus · Vision: …"; nothing after the colon for fighting and damage.
[[nodiscard]] QString focusTitle(records::Rating::Area area, Lang lang);
// "Your record · Ahri: 12 games · 58%", then " · vs Zed: …" with an opponent record; none
// without an own record.
[[nodiscard]] std::optional<QString> championRecordLine(const model::TovlinModel& model,
                                                        const std::optional<records::MatchStats::Champion>& own,
                                                        const std::optional<records::MatchStats::Champion>& opponent);

}  // namespace tovlin::shell
