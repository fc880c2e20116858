/*
 * Translates a symbol name into the character that draws it, by searching a constant table
 * compiled into the program. A view asks glyph for the text and draws it in the font named by
 * family; rows exposes the same table for reading through. The table is immutable, so calls share
 * no changing state and may come in any order.
 */
#include "ui/icon_table.h"

#include <array>

namespace tovlin::ui {

namespace {

// Sorted by symbol name. The font has one style only: an outlined and a filled symbol of the
// same idea share a glyph and are told apart by colour. Symbols whose fill tells them apart
// and that the font has only in the other fill are drawn by their views (ChangeSymbol).
constexpr std::array<SymbolGlyph, 66> table{{
    {"ant.fill", "pest_control", 0xf0fa},
    {"archivebox", "archive", 0xe149},
    {"arrow.down", "arrow_downward", 0xe5db},
    {"arrow.down.circle", "arrow_circle_down", 0xf181},
    {"arrow.down.right", "south_east", 0xf1e4},
    {"arrow.down.right.and.arrow.up.left", "fullscreen_exit", 0xe5d1},
    {"arrow.left.arrow.right", "swap_horiz", 0xe8d4},
    {"arrow.turn.down.right", "subdirectory_arrow_right", 0xe5da},
    {"arrow.up", "arrow_upward", 0xe5d8},
    {"arrow.up.arrow.down", "swap_vert", 0xe8d5},
    {"arrow.up.left.and.arrow.down.right", "fullscreen", 0xe5d0},
    {"bolt.fill", "bolt", 0xea0b},
    {"building.columns", "account_balance", 0xe84f},
    {"chart.bar.fill", "bar_chart", 0xe26b},
    {"checkmark", "check", 0xe5ca},
    {"checkmark.circle.fill", "check_circle", 0xe86c},
    {"chevron.down", "expand_more", 0xe5cf},
    {"chevron.left", "chevron_left", 0xe5cb},
    {"chevron.right", "chevron_right", 0xe5cc},
    {"circle", "radio_button_unchecked", 0xe836},
    {"circle.fill", "circle", 0xef4a},
    {"clock", "schedule", 0xe8b5},
    {"crown", "emoji_events", 0xea23},
    {"crown.fill", "emoji_events", 0xea23},
    {"dot.radiowaves.left.and.right", "sensors", 0xe51e},
    {"exclamationmark", "priority_high", 0xe645},
    {"exclamationmark.circle", "error_outline", 0xe001},
    {"exclamationmark.triangle", "report_problem", 0xe8b2},
    {"exclamationmark.triangle.fill", "warning", 0xe002},
    {"externaldrive.badge.exclamationmark", "sd_card_alert", 0xf057},
    {"eye", "visibility", 0xe8f4},
    {"eye.fill", "visibility", 0xe8f4},
    {"eye.slash", "visibility_off", 0xe8f5},
    {"film", "movie", 0xe02c},
    {"flag.checkered", "sports_score", 0xf06e},
    {"flame", "whatshot", 0xe80e},
    {"flame.fill", "local_fire_department", 0xef55},
    {"gearshape", "settings", 0xe8b8},
    {"hand.raised", "pan_tool", 0xe925},
    {"info.circle", "info_outline", 0xe88f},
    {"lightbulb", "lightbulb", 0xe0f0},
    {"link", "link", 0xe157},
    {"list.number", "format_list_numbered", 0xe242},
    {"lizard", "local_fire_department", 0xef55},
    {"lizard.fill", "local_fire_department", 0xef55},
    {"magnifyingglass", "search", 0xe8b6},
    {"nosign", "block", 0xe14b},
    {"pause.fill", "pause", 0xe034},
    {"person.2", "people", 0xe7fb},
    {"person.crop.circle", "account_circle", 0xe853},
    {"pin", "push_pin", 0xf10d},
    {"pin.fill", "push_pin", 0xf10d},
    {"play.fill", "play_arrow", 0xe037},
    {"play.rectangle", "ondemand_video", 0xe63a},
    {"play.rectangle.fill", "smart_display", 0xf06a},
    {"scissors", "content_cut", 0xe14e},
    {"scope", "gps_fixed", 0xe1b3},
    {"shield.lefthalf.filled", "shield", 0xe9e0},
    {"sparkle", "flare", 0xe3e4},
    {"sparkles", "auto_awesome", 0xe65f},
    {"star.fill", "star", 0xe838},
    {"target", "gps_fixed", 0xe1b3},
    {"trash", "delete", 0xe872},
    {"xmark", "close", 0xe5cd},
    {"xmark.circle", "highlight_off", 0xe888},
    {"xmark.circle.fill", "cancel", 0xe5c9},
}};

}  // namespace

// The span points into static storage, so it stays valid for the whole run. Rows are unique by
// symbol but not by codepoint: "eye" and "eye.fill" both carry 0xe8f4, so a codepoint cannot be
// mapped back to one symbol. The array's size is written out, so a new row needs the count raised
// with it.
std::span<const SymbolGlyph> IconTable::rows() { return table; }

// The match is exact and case-sensitive: "pin.fill" is found, "Pin.fill" gives an empty text.
QString IconTable::glyph(const QString& symbol) {
    const QByteArray name = symbol.toUtf8();
    // A linear scan that does not depend on the table being sorted; the order serves the reader. A
    // name that is absent costs a pass over all 66 rows.
    for (const SymbolGlyph& row : table) {
        if (name == row.symbol) {
            // fromUcs4 wants a pointer to UTF-32 data, hence the local copy and the length of 1.
            // The table's codepoints all lie below 0x10000, so the resulting QString holds a
            // single UTF-16 unit; a codepoint above that would take two.
            const char32_t c = row.codepoint;
            return QString::fromUcs4(&c, 1);
        }
    }
    return {};
}

}  // namespace tovlin::ui
