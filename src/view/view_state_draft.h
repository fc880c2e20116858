// Champion select (an ARAM one's too): both teams, the ban and pick cards, counters, swaps.
#pragma once

#include "view/view_state_build.h"
#include "view/view_state_build_parts.h"
#include "view/view_state_lists.h"
#include "view/view_state_match.h"
#include "view/view_state_team.h"

#include <map>

namespace tovlin::view {

// The one-line build of the locked pick: the champion, its caption and the applied mark; only
// `loading` while the build has not come.
struct Chosen {
    std::string champion;
    std::optional<std::string> icon;
    std::string caption;
    std::optional<std::string> applied;
    std::optional<std::string> loading;
    TOVLIN_RECORD(champion, icon, caption, applied, loading)
    bool operator==(const Chosen&) const = default;
};

// The ban card or the pick card.
struct Card {
    std::string title;
    Line status;
    bool bold = false;  // the status line is set bold
    bool done = false;
    std::vector<Row> rows;
    bool clickable = false;
    std::optional<std::string> note;
    std::optional<std::int64_t> selected;
    std::optional<Editor> search;
    std::vector<std::string> heads;  // the titles of the wide rows' rate columns
    std::optional<Chosen> chosen;    // the pick card once the pick is locked in
    TOVLIN_RECORD(title, status, bold, done, rows, clickable, note, selected, search, heads, chosen)
    bool operator==(const Card&) const = default;
};

struct Swaps {
    // A swap request received or sent; `kind` names the client's swap collection.
    struct Row {
        std::string kind;
        std::int64_t id = 0;
        bool incoming = false;
        std::string text;
        std::optional<std::string> outcome;
        TOVLIN_RECORD(kind, id, incoming, text, outcome)
        bool operator==(const Row&) const = default;
    };

    std::vector<Row> rows;
    std::string menu;
    std::string accept;
    std::string decline;
    std::optional<std::string> failed;
    bool busy = false;
    TOVLIN_RECORD(rows, menu, accept, decline, failed, busy)
    bool operator==(const Swaps&) const = default;
};

// The champion the build area is about, with its caption, while its build loads too.
struct PickHead {
    std::string champion;
    std::optional<std::string> icon;
    std::vector<std::string> caption;
    TOVLIN_RECORD(champion, icon, caption)
    bool operator==(const PickHead&) const = default;
};

struct Draft {
    std::string title;
    std::optional<std::string> picksLeft;
    bool banPhase = false;
    bool banTurn = false;
    bool pickTurn = false;
    bool declaring = false;
    Team ours;
    Team theirs;
    std::optional<ScalingCard> scaling;  // none without our team's scaling
    std::optional<Card> ban;
    Card pick;
    std::optional<List> counters;
    std::optional<List> mine;
    List meta;
    std::optional<Build> build;
    std::optional<Apply> apply;
    std::optional<Runes> runes;
    std::optional<std::string> side;
    std::optional<Swaps> swaps;
    std::optional<Matchup> matchup;
    std::optional<LaneRow> lane;  // the narrow column's one-line matchup
    std::optional<Line> pending;
    std::optional<Matchups> hard;
    std::optional<PickHead> head;
    OnlyTrue loading;  // the pick's build is on its way, without a failure
    // The player has no pick action (an ARAM champion is handed out): a champion on his seat
    // is no pick of his.
    OnlyTrue noPickAction;
    std::map<std::string, Item> abilities;  // the pick's abilities keyed "Q", "W", "E", "R"
    TOVLIN_RECORD(title, picksLeft, banPhase, banTurn, pickTurn, declaring, ours, theirs, scaling, ban, pick, counters,
                  mine, meta, build, apply, runes, side, swaps, matchup, lane, pending, hard, head, loading,
                  noPickAction, abilities)
    bool operator==(const Draft&) const = default;
};

}  // namespace tovlin::view
