// The LP block of the overview and progress tabs: the ranked LP history of one queue as one
// point per game, in a day or week window, with its line, boxes, division rules and day labels.
#pragma once

#include "client/profile.h"
#include "client/recent_games.h"
#include "foundation/date.h"
#include "foundation/lang.h"
#include "records/store_records.h"
#include "view/view_state_overview.h"

#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// Tier and division of an LP-scale value ("Gold II", "Master").
[[nodiscard]] QString tierDivisionText(std::int64_t value, Lang lang);
// Abbreviated month and day ("Mar 4", "márc. 4.").
[[nodiscard]] QString lpDayText(Date date, const QTimeZone& zone, Lang lang);

struct LPChartInput {
    const std::vector<records::store::LP>& records;
    const std::vector<client::RecentGame>& games;
    const std::optional<client::Profile::Rank>& rank;  // the profile's solo rank
    bool week = true;
    Date now;
    const QTimeZone& zone;
    Lang lang = Lang::en;
};

// Solo/Duo, or Flex when only Flex records are kept; without the window switch.
[[nodiscard]] view::LP lpChart(const LPChartInput& in);
// The chart of the kept LP records with the day and week switch while points are stored.
[[nodiscard]] view::LP lpBlock(const model::TovlinModel& model);

}  // namespace tovlin::shell
