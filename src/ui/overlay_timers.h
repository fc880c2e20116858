// What the overlay's timers card shows: the objective timers with the game clock, then the lane
// and team gold difference; in layout mode fixed sample rows of the same size.
#pragma once

#include "foundation/lang.h"
#include "records/live_client.h"
#include "records/objective.h"

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::ui {

struct OverlayGoldRow {
    QString label;
    std::int64_t diff = 0;  // ours minus theirs
    std::int64_t total = 0;  // everybody compared, the bar's scale
    bool operator==(const OverlayGoldRow&) const = default;
};

// The lane row when a lane opponent was found, then the side row; none without a difference.
[[nodiscard]] std::vector<OverlayGoldRow> overlayGoldRows(const model::TovlinModel& model);

// The card for QML: {heading, clock, goldHeading, goldPadding, showTimers, showGold,
// objectives [{kind, name, side, time}], gold [{label, diff, total, text}]}.
[[nodiscard]] QVariantMap timersCard(const model::TovlinModel& model, bool sample);

}  // namespace tovlin::ui
