// The four columns of the panel's widest band (matchups, runes, skill order, build), shared by
// the build step, the game step and the hero view.
#pragma once

namespace tovlin::ui {

// With w = min(width, the width cap) − 119 (the panel's padding, the three gaps and the scroll
// bar): the matchups, runes, skill order and build columns take 15, 25, 32 and 28 % of w,
// rounded down; the skill order holds 32 levels when ⌊(skills − 80) ÷ 18⌋ reaches 32 (80: its
// label column and padding, 18 a level), else 24. For the widest band only (from
// `breakpoints::panel::widestFrom`); below it each step has columns of its own.
struct ColumnShares {
    double matchups = 0;
    double runes = 0;
    double skills = 0;
    double build = 0;
    int levels = 24;
    bool operator==(const ColumnShares&) const = default;
};
[[nodiscard]] ColumnShares columnShares(double width);

}  // namespace tovlin::ui
