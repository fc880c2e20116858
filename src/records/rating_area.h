// The rated areas of a game.
#pragma once

#include "foundation/json_record.h"

#include <array>

namespace tovlin::records::Rating {

enum class Area { laning, farming, fighting, damage, survival, vision, objectives };

// Loops over the areas use this list, so its order sets the order of card rows and of equally
// frequent focus areas. An enumerator missing here would get no score, and the array size must
// grow with it.
inline constexpr std::array<Area, 7> allAreas = {
    Area::laning, Area::farming, Area::fighting, Area::damage, Area::survival, Area::vision, Area::objectives,
};

}  // namespace tovlin::records::Rating

TOVLIN_ENUM_WORDS(tovlin::records::Rating::Area,
                  {tovlin::records::Rating::Area::laning, "laning"},
                  {tovlin::records::Rating::Area::farming, "farming"},
                  {tovlin::records::Rating::Area::fighting, "fighting"},
                  {tovlin::records::Rating::Area::damage, "damage"},
                  {tovlin::records::Rating::Area::survival, "survival"},
                  {tovlin::records::Rating::Area::vision, "vision"},
                  {tovlin::records::Rating::Area::objectives, "objectives"});
