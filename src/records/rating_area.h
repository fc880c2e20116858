// The rated areas of a game.
#pragma once

#include "foundation/json_record.h"

#include <array>

namespace tovlin::Rating {

enum class Area { laning, farming, fighting, damage, survival, vision, objectives };

inline constexpr std::array<Area, 7> allAreas = {
    Area::laning, Area::farming, Area::fighting, Area::damage, Area::survival, Area::vision, Area::objectives,
};

}  // namespace tovlin::Rating

TOVLIN_ENUM_WORDS(tovlin::Rating::Area,
                  {tovlin::Rating::Area::laning, "laning"},
                  {tovlin::Rating::Area::farming, "farming"},
                  {tovlin::Rating::Area::fighting, "fighting"},
                  {tovlin::Rating::Area::damage, "damage"},
                  {tovlin::Rating::Area::survival, "survival"},
                  {tovlin::Rating::Area::vision, "vision"},
                  {tovlin::Rating::Area::objectives, "objectives"});
