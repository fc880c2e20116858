// The skills block of the game page: what to do with the next skill point, the start row,
// the level-by-level grid with its legend.
#pragma once

#include "model/build_display.h"
#include "view/view_state_game.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

struct NextSkillTexts {
    std::optional<QString> points;
    std::optional<QString> then;
    std::optional<QString> next;
    bool operator==(const NextSkillTexts&) const = default;
};

[[nodiscard]] NextSkillTexts nextSkillText(const model::TovlinModel& model);
// The start row: with live data and a sequence, its first three steps by the grid's rule;
// otherwise the given keys as planned.
[[nodiscard]] std::vector<view::Key> skillStartCells(const model::TovlinModel& model, const std::vector<QString>& keys);
// The block for the build in play.
[[nodiscard]] view::Skills skillsBlock(const model::TovlinModel& model, const model::BuildDisplay& display);

}  // namespace tovlin::shell
