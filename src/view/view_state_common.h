// Leaf records shared by the pages of the snapshot tree, and the words that reach the wire.
#pragma once

#include "view/only_true.h"

#include "foundation/json_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

// Colour role of lines, facts, chips and rows; written as its word.
enum class Tint { mist, haze, quiet, lumen, signal, alert };

// State of one skill-order cell; travels as its word in `view::Key::state`.
enum class GridCell { plan, done, now, later };

// Kind of a candidate build row; travels as its word in `view::Choice::kind`.
struct BuildRow {
    enum class Kind { pick, own, foes };
};

// Entries of the shell's menu, in menu order; each travels as the key of a `Labeled`.
enum class MenuEntry { open, champions, cardLayout, settings };

}  // namespace tovlin::view

TOVLIN_ENUM_WORDS(tovlin::view::Tint, {tovlin::view::Tint::mist, "mist"}, {tovlin::view::Tint::haze, "haze"},
                  {tovlin::view::Tint::quiet, "quiet"}, {tovlin::view::Tint::lumen, "lumen"},
                  {tovlin::view::Tint::signal, "signal"}, {tovlin::view::Tint::alert, "alert"});
TOVLIN_ENUM_WORDS(tovlin::view::GridCell, {tovlin::view::GridCell::plan, "plan"}, {tovlin::view::GridCell::done, "done"},
                  {tovlin::view::GridCell::now, "now"}, {tovlin::view::GridCell::later, "later"});
TOVLIN_ENUM_WORDS(tovlin::view::BuildRow::Kind, {tovlin::view::BuildRow::Kind::pick, "pick"},
                  {tovlin::view::BuildRow::Kind::own, "own"}, {tovlin::view::BuildRow::Kind::foes, "foes"});
TOVLIN_ENUM_WORDS(tovlin::view::MenuEntry, {tovlin::view::MenuEntry::open, "open"},
                  {tovlin::view::MenuEntry::champions, "champions"},
                  {tovlin::view::MenuEntry::cardLayout, "cardLayout"}, {tovlin::view::MenuEntry::settings, "settings"});

namespace tovlin::view {

// The word of a wire enumeration, for the string fields that carry it.
template <json::WordEnum E>
[[nodiscard]] std::string wireWord(E value) {
    return std::string(json::enumWord(value));
}

// The value of a word by exact, case-sensitive match; nothing for any other text.
template <json::WordEnum E>
[[nodiscard]] std::optional<E> fromWireWord(std::string_view word) {
    return json::enumFromWord<E>(word);
}


// A machine key with its shown label (tabs, options, menu entries, fixed labels).
struct Labeled {
    std::string key;
    std::string title;
    TOVLIN_RECORD(key, title)
    bool operator==(const Labeled&) const = default;
};

// One status line with its colour role.
struct Line {
    std::string text;
    Tint tint = Tint::mist;
    std::optional<bool> mark;
    std::optional<std::string> busy;
    TOVLIN_RECORD(text, tint, mark, busy)
    bool operator==(const Line&) const = default;
};

// A champion as shown.
struct Champ {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> icon;
    TOVLIN_RECORD(id, name, icon)
    bool operator==(const Champ&) const = default;
};

// Where a choice comes from and how well it does; `tone` is a tone word.
struct Source {
    std::string text;
    std::string rate;
    std::string tone;
    TOVLIN_RECORD(text, rate, tone)
    bool operator==(const Source&) const = default;
};

// An item, rune or summoner spell as the static data describes it.
struct Item {
    std::string name;
    std::string text;
    std::optional<std::string> icon;
    std::optional<std::string> detail;
    std::optional<Source> source;
    TOVLIN_RECORD(name, text, icon, detail, source)
    bool operator==(const Item&) const = default;
};

}  // namespace tovlin::view
