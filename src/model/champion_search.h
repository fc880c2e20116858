// The champion search of the ban and pick cards and of the list editor.
#pragma once

#include "model/champion_row.h"

#include <QString>

#include <vector>

namespace tovlin::model {

class TovlinModel;

// The champions matching the typed text, as rows (at most eight).
[[nodiscard]] std::vector<ChampionRow> searchRows(const TovlinModel& model, const QString& text);

}  // namespace tovlin::model
