// The live page while a game runs: timers, skills, items, gold, players in lane pairs.
#pragma once

#include "view/view_state_build.h"
#include "view/view_state_match.h"
#include "view/view_state_team.h"

namespace tovlin::view {

// One objective with its timer.
struct Timer {
    std::string kind;
    std::string text;
    TOVLIN_RECORD(kind, text)
    bool operator==(const Timer&) const = default;
};

// One cell of the skill order; `state` holds a GridCell word.
struct Key {
    std::string key;
    std::string state;
    TOVLIN_RECORD(key, state)
    bool operator==(const Key&) const = default;
};

struct Order {
    std::string title;
    std::optional<std::string> loading;
    std::string startLabel;
    std::vector<Key> start;
    std::string maxLabel;
    std::vector<std::string> max;
    std::vector<Key> grid;
    std::vector<Labeled> legend;
    // The short label of the max order in a header.
    std::string maxShort;
    TOVLIN_RECORD(title, loading, startLabel, start, maxLabel, max, grid, legend, maxShort)
    bool operator==(const Order&) const = default;
};

struct Skills {
    std::string lead;  // "plan", "loading", "start", "levelUp" or "next"
    std::optional<std::string> points;
    std::optional<std::string> levelUp;
    std::optional<std::string> levelUpText;
    std::optional<std::string> then;
    std::optional<std::string> next;
    std::optional<Order> order;
    TOVLIN_RECORD(lead, points, levelUp, levelUpText, then, next, order)
    bool operator==(const Skills&) const = default;
};

struct Items {
    struct Core {
        Item item;
        bool owned = false;
        bool next = false;
        TOVLIN_RECORD(item, owned, next)
        bool operator==(const Core&) const = default;
    };
    // One component of the next item: the gold it still costs (0 when held), that cost as a
    // text, and whether the gold in hand covers it.
    struct Part {
        Item item;
        std::int64_t cost = 0;
        std::string text;
        bool affordable = false;
        TOVLIN_RECORD(item, cost, text, affordable)
        bool operator==(const Part&) const = default;
    };

    std::string starterTitle;
    std::vector<Item> starter;
    std::string title;
    std::vector<Core> core;
    std::optional<std::string> next;
    std::vector<Part> parts;
    TOVLIN_RECORD(starterTitle, starter, title, core, next, parts)
    bool operator==(const Items&) const = default;
};

struct Facts {
    std::string title;
    // The lead line: its bold label, then its note in the secondary colour.
    std::optional<std::string> label;
    std::optional<std::string> labelNote;
    std::vector<Line> lines;
    TOVLIN_RECORD(title, label, labelNote, lines)
    bool operator==(const Facts&) const = default;
};

struct Gold {
    struct Row {
        std::string label;
        std::string text;
        std::int64_t diff = 0;
        std::int64_t total = 0;
        TOVLIN_RECORD(label, text, diff, total)
        bool operator==(const Row&) const = default;
    };

    std::string title;
    std::string sub;
    std::vector<Row> rows;
    std::string foot;
    TOVLIN_RECORD(title, sub, rows, foot)
    bool operator==(const Gold&) const = default;
};

// One player in a lane pair; `items` are the slots in order, an empty slot written as null.
// `gameName` and `rank` come from the player's scouting card; `rank` (the rank text, "…"
// while the card loads) is absent without a card or for a hidden one.
struct Side {
    Champ champion;
    std::optional<std::int64_t> level;
    std::optional<std::string> art;
    std::optional<std::string> line;
    Tint tint = Tint::mist;
    bool mine = false;
    bool opponent = false;
    std::optional<Premade> premade;
    std::optional<Tag> tag;
    std::optional<std::string> jungler;
    std::string kda;
    std::string cs;
    std::vector<std::optional<Item>> items;
    std::string spoken;
    std::optional<std::string> gameName;
    std::optional<std::string> rank;
    TOVLIN_RECORD(champion, level, art, line, tint, mine, opponent, premade, tag, jungler, kda, cs, items, spoken,
                  gameName, rank)
    bool operator==(const Side&) const = default;
};

// One lane pair; every field may be absent.
struct Lane {
    std::optional<std::string> lane;
    std::optional<std::string> text;
    std::optional<std::int64_t> diff;
    std::optional<std::int64_t> total;
    std::optional<Side> ours;
    std::optional<Side> theirs;
    TOVLIN_RECORD(lane, text, diff, total, ours, theirs)
    bool operator==(const Lane&) const = default;
};

struct Players {
    std::string title;
    std::string caption;
    std::string laneGold;
    std::vector<Lane> rows;
    TOVLIN_RECORD(title, caption, laneGold, rows)
    bool operator==(const Players&) const = default;
};

struct Game {
    std::optional<Champ> champion;
    std::string caption;
    // The overlay build card's line under the name: the level, then the shown build's position.
    std::string cardCaption;
    // The wide build card's line under the name: the level, the position, then the creep score.
    std::string wideCaption;
    std::string objectivesTitle;
    std::vector<Timer> objectives;
    std::optional<std::string> notice;
    std::optional<Line> pending;
    std::optional<Build> build;
    std::optional<Skills> skills;
    std::optional<Items> items;
    std::optional<Matchup> matchup;
    std::optional<Facts> enemy;
    std::optional<Gold> gold;
    std::optional<std::string> respawn;
    std::optional<Players> players;
    // The enemies of the match's scouting cards, for the loading screen.
    std::vector<Side> enemies;
    std::string cards;
    std::optional<std::string> permission;
    std::optional<std::string> reconnect;
    std::optional<Honor> honor;
    TOVLIN_RECORD(champion, caption, cardCaption, wideCaption, objectivesTitle, objectives, notice, pending, build, skills, items, matchup,
                  enemy, gold, respawn, players, enemies, cards, permission, reconnect, honor)
    bool operator==(const Game&) const = default;
};

}  // namespace tovlin::view
