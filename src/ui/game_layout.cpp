/*
 * Computes the game step's sizes from the panel's width and height. arrange first lets gameLayout
 * settle the column count, since wide sizes its card by that count, then merges the results of
 * gameLayout, columnWidths and wide into one GameArrangement. The GameLayout methods forward to
 * these functions, some repacking the result as a map under the field names. Nothing is stored
 * between calls.
 */
#include "ui/game_layout.h"

#include "ui/breakpoints.h"
#include "ui/column_shares.h"

#include <algorithm>
#include <cmath>

namespace tovlin::ui {

namespace game_layout {

namespace {

namespace bp = breakpoints::panel;

// Counts whole steps of 18 in `room`. The clamp comes before the cast because converting a double
// outside int's range is undefined; the result may be negative, so callers raise it to 0.
int floorRows(double room) {
    const double rows = std::floor(room / 18);
    return std::isfinite(rows) ? static_cast<int>(std::clamp(rows, -1.0e6, 1.0e6)) : 0;
}

}  // namespace

Columns gameLayout(bool railless, double width) {
    if (railless || width < bp::narrowBelow) {
        const int columns = width < breakpoints::game::twoColumnsFrom ? 1 : 2;
        // At width 900 there are two columns of (900 − 61) / 2 = 419.5, leaving 347.5 for the
        // cells: size 19.
        const double column = columns == 1 ? width - 32 : (width - 32 - 28 - 1) / 2;
        return {columns, std::max(0, std::min(floorRows(column - 72), 24)), 0};
    }
    // At width 1200, 446 / 18 gives 24; the limit of 25 is reached at 1204.
    if (width < bp::widestFrom) return {3, std::max(0, std::min(floorRows(width - 754), 25)), 0};
    return {4, 32, std::min(width, bp::widthCap) - 841};
}

Widths columnWidths(double width) {
    if (width >= bp::widestFrom) {
        const ColumnShares s = columnShares(width);
        return {s.matchups, s.runes, s.skills, s.build, s.levels};
    }
    // Two columns have a fixed width and the other two stay 0. At width 1200 the rows are 438 /
    // 18, rounded down to 24.
    return {272, 0, 0, 320, std::max(0, std::min(floorRows(width - 762), 24))};
}

Wide wide(int columns, double height, double pairedTop, int lanePairs) {
    Wide wide;
    wide.cardWidth = columns >= 4 ? 780 : 450;
    // The 780 card has room for 37 and is held to 32; the 450 card gets 19.
    wide.gridRows = std::max(0, std::min(floorRows(wide.cardWidth - 32 - 72), columns >= 4 ? 32 : 28));
    wide.cardHeight = std::max(height - pairedTop - 16, 360.0);
    // std::max hands back a NaN first argument, so the floor of 360 above does not catch it.
    if (!std::isfinite(wide.cardHeight)) wide.cardHeight = 360;
    // At least one pair is assumed, which avoids dividing by zero. A card height of 784 with 5
    // pairs gives 750 / 5 − 10 = 140.
    wide.rowHeight = std::min(std::max((wide.cardHeight - 34) / std::max(lanePairs, 1) - 10, 96.0), 160.0);
    return wide;
}

int laneItemCell(double room) {
    // Six gaps of 3 and the extra 4 come off before dividing by seven: a room of 162 gives a cell
    // of 20.
    const double cell = std::floor((room - 6 * 3 - 4) / 7);
    return std::isfinite(cell) ? static_cast<int>(std::clamp(cell, 14.0, 28.0)) : 28;
}

LaneFooter laneFooter(double inner, double scoreWidth) {
    // The footer's spacing (8 twice) and the least gap (6) between the K/D/A and the slots.
    const double room = inner - scoreWidth - 6 - 2 * 8;
    // The finite check is needed because laneItemCell answers 28 for a room that is not finite,
    // which would pass as a fit. With inner 240 and scoreWidth 60 the room is 158 and the cell 19,
    // so the footer stacks and the cell, sized from 240, is capped at 28.
    if (std::isfinite(room) && std::floor((room - 6 * 3 - 4) / 7) >= 20) return {false, laneItemCell(room)};
    return {true, laneItemCell(inner)};
}

GameArrangement arrange(bool railless, double width, double height, double pairedTop, int lanePairs) {
    const Columns c = gameLayout(railless, width);
    const Widths w = columnWidths(width);
    const Wide wideCard = wide(c.columns, height, pairedTop, lanePairs);
    GameArrangement a;
    a.columns = c.columns;
    a.cellSize = c.cellSize;
    a.spareWidth = c.spareWidth;
    a.w0 = w.w0;
    a.w1 = w.w1;
    a.w2 = w.w2;
    a.w3 = w.w3;
    a.rows = w.rows;
    a.cardWidth = wideCard.cardWidth;
    a.gridRows = wideCard.gridRows;
    a.cardHeight = wideCard.cardHeight;
    a.rowHeight = wideCard.rowHeight;
    return a;
}

}  // namespace game_layout

double GameLayout::widthCap() const { return breakpoints::panel::widthCap; }

GameArrangement GameLayout::arrange(bool railless, double width, double height, double pairedTop,
                                    int lanePairs) const {
    return game_layout::arrange(railless, width, height, pairedTop, lanePairs);
}

QVariantMap GameLayout::columns(bool railless, double width) const {
    const game_layout::Columns c = game_layout::gameLayout(railless, width);
    return {{QStringLiteral("columns"), c.columns}, {QStringLiteral("cellSize"), c.cellSize},
            {QStringLiteral("spareWidth"), c.spareWidth}};
}

QVariantMap GameLayout::widths(double width) const {
    const game_layout::Widths w = game_layout::columnWidths(width);
    return {{QStringLiteral("w0"), w.w0}, {QStringLiteral("w1"), w.w1}, {QStringLiteral("w2"), w.w2},
            {QStringLiteral("w3"), w.w3}, {QStringLiteral("rows"), w.rows}};
}

QVariantMap GameLayout::wide(int columns, double height, double pairedTop, int lanePairs) const {
    const game_layout::Wide w = game_layout::wide(columns, height, pairedTop, lanePairs);
    return {{QStringLiteral("cardWidth"), w.cardWidth},
            {QStringLiteral("gridRows"), w.gridRows},
            {QStringLiteral("cardHeight"), w.cardHeight},
            {QStringLiteral("rowHeight"), w.rowHeight}};
}

int GameLayout::laneItemCell(double room) const { return game_layout::laneItemCell(room); }

QVariantMap GameLayout::laneFooter(double inner, double scoreWidth) const {
    const game_layout::LaneFooter f = game_layout::laneFooter(inner, scoreWidth);
    return {{QStringLiteral("stacked"), f.stacked}, {QStringLiteral("cell"), f.cell}};
}

}  // namespace tovlin::ui
