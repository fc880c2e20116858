// Champion lists: the meta list, pick lists, ban list, counters and a list's editor.
#pragma once

#include "view/view_state_common.h"

namespace tovlin::view {

// A rank-change badge.
struct Moved {
    std::string text;
    Tint tint = Tint::mist;
    std::string help;
    TOVLIN_RECORD(text, tint, help)
    bool operator==(const Moved&) const = default;
};

// One champion of a list; the tone fields hold tone words.
struct Row {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> icon;
    std::string detail;
    std::optional<std::string> caption;
    std::optional<std::string> mastery;
    std::optional<std::int64_t> tier;
    std::optional<std::int64_t> place;
    bool dim = false;
    std::optional<std::vector<bool>> form;
    std::optional<std::string> rate;
    std::optional<std::string> tone;
    std::optional<std::string> pick;
    std::optional<std::string> detailTone;
    std::optional<std::string> synergy;
    std::optional<std::string> rare;
    std::optional<Moved> moved;
    std::optional<bool> faint;
    std::optional<std::string> help;
    std::optional<std::string> toneHelp;
    std::optional<double> winRate;   // the rates of `rate` and `pick` as fractions
    std::optional<double> pickRate;
    std::optional<std::string> share;  // the pick rate as a bare percent
    std::optional<bool> selected;    // the pick list row of the lobby's pick
    TOVLIN_RECORD(id, name, icon, detail, caption, mastery, tier, place, dim, form, rate, tone, pick,
                  detailTone, synergy, rare, moved, faint, help, toneHelp, winRate, pickRate, share, selected)
    bool operator==(const Row&) const = default;
};

struct Usual {
    std::string title;
    std::vector<Champ> champions;
    TOVLIN_RECORD(title, champions)
    bool operator==(const Usual&) const = default;
};

// The search field and edit actions of a pick list or the ban list.
struct Editor {
    std::string search;
    std::string placeholder;
    std::string label;
    std::vector<Row> found;
    std::optional<std::int64_t> target;
    std::optional<std::string> returnHint;
    std::optional<std::string> noMatch;
    std::optional<std::string> full;
    std::vector<Labeled> moves;
    std::vector<std::string> removes;
    TOVLIN_RECORD(search, placeholder, label, found, target, returnHint, noMatch, full, moves, removes)
    bool operator==(const Editor&) const = default;
};

// One titled list of champion rows.
struct List {
    std::optional<std::string> lane;
    std::string title;
    std::vector<Row> rows;
    std::optional<std::string> note;
    std::optional<Editor> editor;
    std::optional<bool> lanePicker;
    std::optional<Usual> usual;
    std::optional<std::string> notice;
    std::optional<std::string> empty;  // the note of an editable list while it holds nothing
    std::optional<std::string> spare;  // the ban list's note on its spares, while it has some
    TOVLIN_RECORD(lane, title, rows, note, editor, lanePicker, usual, notice, empty, spare)
    bool operator==(const List&) const = default;
};

}  // namespace tovlin::view
