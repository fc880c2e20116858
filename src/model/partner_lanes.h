// The partner lanes the synergy tab offers for a lane.
#pragma once

#include <QString>

#include <vector>

namespace tovlin::model {

// The lane's duo partner first ("adc" and "support" pair with each other), then the other
// lanes of top, jungle, mid, adc, support in that order, without the lane itself. Never empty.
[[nodiscard]] std::vector<QString> partnerLaneOrder(const QString& lane);

}  // namespace tovlin::model
