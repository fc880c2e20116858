/*
 * Splits the capped panel width into four columns, each rounded down so that together they never
 * exceed the room.
 */
#include "ui/column_shares.h"

#include "ui/breakpoints.h"

#include <algorithm>
#include <cmath>

namespace tovlin::ui {

namespace {

constexpr double sharesPadding = 119;
constexpr double skillLabels = 80;
constexpr double levelWidth = 18;

}  // namespace

ColumnShares columnShares(double width) {
    const double w = std::min(width, breakpoints::panel::widthCap) - sharesPadding;
    ColumnShares c;
    c.matchups = std::floor(0.15 * w);
    c.runes = std::floor(0.25 * w);
    c.skills = std::floor(0.32 * w);
    c.build = std::floor(0.28 * w);
    // A skills column of 656 gives (656 − 80) ÷ 18 = 32, so 32 levels; 655 falls back to 24.
    c.levels = std::floor((c.skills - skillLabels) / levelWidth) >= 32 ? 32 : 24;
    return c;
}

}  // namespace tovlin::ui
