// The lane meta of a champion as the pick-list rows show it.
#pragma once

#include "foundation/lang.h"
#include "opgg/meta_parsers.h"

#include <QString>

#include <optional>

namespace tovlin::model {

// "Mid · 52.3% · 850 games"; from 1000 games on the pick rate instead ("Mid · 52.3% · 7%
// pick rate"); without a meta entry the "rare" text with the lane ("rare · Mid").
[[nodiscard]] QString joinedLocalized(const std::optional<opgg::MetaChampion>& meta, const QString& lane, Lang lang);

}  // namespace tovlin::model
