// Every width at which a view changes its arrangement, in points of the width it lays out
// (the window's, the panel's or the page's), and the heights of the room levels. A "From"
// width is the first one of the larger form, a "Below" width the first one no longer in the
// smaller form. The layout functions take their numbers from here and nowhere else.
#pragma once

namespace tovlin::ui::breakpoints {

namespace window {
// The icon rail shows from this window width on.
inline constexpr double railFrom = 1100;
}  // namespace window

namespace panel {
// Width class 0 (narrow) below, 1 from here.
inline constexpr double narrowBelow = 1036;
// A narrow panel is very narrow below this.
inline constexpr double veryNarrowBelow = 900;
// Width class 2 from here: the widest columns, the four-column split.
inline constexpr double widestFrom = 1856;
// Content, art and columns stop growing at this width.
inline constexpr double widthCap = 2496;
// The lobby's side column stacks while the panel less its padding is under one of these.
inline constexpr double lobbyStackedWithPlanBelow = 1132;
inline constexpr double lobbyStackedBelow = 756;
// The home step's cards side by side.
inline constexpr double homeSideBySideFrom = 1100;
}  // namespace panel

namespace draft {
// The widest draft columns, the third middle block and the scaling card beside the columns.
inline constexpr double widestFrom = 2236;
// The suggestion rows' wide form.
inline constexpr double wideRowsFrom = 1280;
// The swap rows' wide form.
inline constexpr double wideSwapRowsFrom = 600;
}  // namespace draft

namespace game {
// The game step's second column (on a narrow panel).
inline constexpr double twoColumnsFrom = 756;
}  // namespace game

namespace champions {
// The browser beside the page, the wide champion page.
inline constexpr double wideFrom = 700;
// The browser's wide grid (and its view option).
inline constexpr double gridFrom = 1856;
// The broader list column.
inline constexpr double broadColumnFrom = 2400;
// The abilities' text beside the stage, by the content width beside the browser.
inline constexpr double abilityTextBesideFrom = 844;
}  // namespace champions

namespace coach {
inline constexpr double twoColumnsFrom = 1100;
// The pattern rows' full form.
inline constexpr double wideRowsFrom = 600;
}  // namespace coach

namespace profile {
// The tab strip's regular size.
inline constexpr double regularTabsFrom = 700;
// The overview's, the pool's and a found player's cards side by side.
inline constexpr double sideBySideFrom = 1100;
// The wide match list, the recent games always on the overview.
inline constexpr double wideFrom = 1856;
}  // namespace profile

namespace matches {
// The season card's cards, and the progress page's cards beside its LP curve.
inline constexpr double cardsSideBySideFrom = 1100;
// The rating card (at least 620) beside the 440 column of focus and notes, 16 apart.
inline constexpr double ratingSideBySideFrom = 620 + 16 + 440;
// The damage card (at least 760) beside the 460 rune card, 16 apart.
inline constexpr double damageSideBySideFrom = 760 + 16 + 460;
// The gold column (at least 320) beside the 260 map, 18 apart.
inline constexpr double goldBesideMapFrom = 320 + 18 + 260;
}  // namespace matches

// The room levels by the height: the most room (0) from `roomyFrom`, then 1 and 2, else 3.
namespace room {
inline constexpr double roomyFrom = 1000;
inline constexpr double compactFrom = 880;
inline constexpr double rowFrom = 720;
}  // namespace room

// The build step's room levels by the height left under its notices, in width class 2 and in
// the others.
namespace buildRoom {
inline constexpr double widestRoomyFrom = 760;
inline constexpr double widestTightFrom = 680;
inline constexpr double roomyFrom = 720;
inline constexpr double tightFrom = 640;
}  // namespace buildRoom

}  // namespace tovlin::ui::breakpoints
