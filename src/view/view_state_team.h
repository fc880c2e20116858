// One team in champion select: bans, seats with their players, and the team's signals.
#pragma once

#include "view/view_state_common.h"

namespace tovlin::view {

// A swap the local player can offer to a seat.
struct Offer {
    std::string kind;  // "position-swaps", "pick-order-swaps" or "champion-swaps"
    std::int64_t id = 0;
    std::string title;
    TOVLIN_RECORD(kind, id, title)
    bool operator==(const Offer&) const = default;
};

// One scouting tag of a player.
struct Tag {
    std::string text;
    bool good = false;
    std::string spoken;
    TOVLIN_RECORD(text, good, spoken)
    bool operator==(const Tag&) const = default;
};

struct Premade {
    std::int64_t group = 0;
    std::string label;
    TOVLIN_RECORD(group, label)
    bool operator==(const Premade&) const = default;
};

// The lane verdict of a seat's champion against its opponent.
struct Verdict {
    Champ opponent;
    std::string text;
    std::string tone;
    std::optional<std::string> games;
    std::string help;
    TOVLIN_RECORD(opponent, text, tone, games, help)
    bool operator==(const Verdict&) const = default;
};

// A seat champion's statistics in ARAM: the win rate in its tone, the games, the tier chip.
struct SlotStats {
    std::string rate;
    std::string tone;
    std::string games;
    std::int64_t tier = 0;
    std::string tierText;
    TOVLIN_RECORD(rate, tone, games, tier, tierText)
    bool operator==(const SlotStats&) const = default;
};

// One seat.
struct Slot {
    std::int64_t cell = 0;
    std::int64_t champion = 0;
    std::string name;
    std::optional<std::string> icon;
    bool mine = false;
    bool opponent = false;
    bool locked = false;
    bool picking = false;  // no champion shown yet and choosing one now
    std::vector<Line> captions;
    std::optional<Verdict> verdict;
    std::vector<std::string> splash;
    std::optional<std::string> player;
    std::optional<std::int64_t> place;
    std::optional<std::string> placeText;
    std::vector<Offer> offers;
    std::vector<Tag> tags;
    std::optional<Premade> premade;
    std::optional<SlotStats> stats;  // our side in ARAM
    TOVLIN_RECORD(cell, champion, name, icon, mine, opponent, locked, picking, captions, verdict, splash, player, place,
                  placeText, offers, tags, premade, stats)
    bool operator==(const Slot&) const = default;
};

// The lobby scouting summary, and its labelled facts: the team's average rank (when known)
// and who played together (the groups one a line, or the text for none).
struct Scout {
    std::string title;
    std::string line;
    std::string help;
    std::string short_;  // key "short"
    std::optional<std::string> average;
    std::string averageLabel;
    std::string together;
    std::string togetherLabel;
    template <class Self, class V>
    static void visitFields(Self& self, V&& v) {
        v("title", self.title);
        v("line", self.line);
        v("help", self.help);
        v("short", self.short_);
        v("average", self.average);
        v("averageLabel", self.averageLabel);
        v("together", self.together);
        v("togetherLabel", self.togetherLabel);
    }
    bool operator==(const Scout&) const = default;
};

// A team's strength over game length.
struct Scaling {
    struct Phase {
        std::string name;
        std::int64_t step = 0;
        TOVLIN_RECORD(name, step)
        bool operator==(const Phase&) const = default;
    };

    std::string title;
    std::vector<Phase> phases;
    std::vector<std::string> legend;  // early, mid, late, whatever the team's steps
    std::optional<std::string> missing;
    std::string help;
    std::optional<std::string> same;
    TOVLIN_RECORD(title, phases, legend, missing, help, same)
    bool operator==(const Scaling&) const = default;
};

// The scaling card beside the draft's columns: both teams' curves, and the tip while in
// champion select.
struct ScalingCard {
    Scaling ours;
    std::optional<Scaling> theirs;
    std::optional<std::string> tip;
    TOVLIN_RECORD(ours, theirs, tip)
    bool operator==(const ScalingCard&) const = default;
};

struct Team {
    struct Damage {
        std::string label;
        std::optional<std::string> based;
        std::string split;
        std::int64_t magic = 0;
        std::int64_t mixed = 0;
        std::int64_t physical = 0;
        std::string help;
        TOVLIN_RECORD(label, based, split, magic, mixed, physical, help)
        bool operator==(const Damage&) const = default;
    };
    // The profile's damage label and its based-on note, without the team's signals.
    struct Note {
        std::string label;
        std::optional<std::string> based;
        TOVLIN_RECORD(label, based)
        bool operator==(const Note&) const = default;
    };

    std::string title;
    std::vector<Champ> bans;
    std::vector<Slot> slots;
    std::vector<Line> facts;
    std::optional<Scaling> scaling;
    std::optional<std::string> tip;
    std::optional<Scout> scout;
    std::optional<Damage> damage;
    std::optional<Note> note;
    bool signals = false;
    // Our team's hints on what it lacks, whether or not the facts hold them; none when it
    // lacks nothing.
    std::optional<std::vector<std::string>> hints;
    TOVLIN_RECORD(title, bans, slots, facts, scaling, tip, scout, damage, note, signals, hints)
    bool operator==(const Team&) const = default;
};

}  // namespace tovlin::view
