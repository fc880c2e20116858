// Records of an opened game: the end card, the number tiles, the coach block with the
// review's moments, the replay control, the comparison with the player's median, the gold
// curve with the lane duel, the map, both team tables, the tab bar with the rating and damage
// tabs, and the parts of the opened game its recording fills.
#pragma once

#include "view/view_state_band.h"
#include "view/view_state_common.h"
#include "view/view_state_game_tabs.h"
#include "view/view_state_recording.h"
#include "view/view_state_tab.h"

namespace tovlin::view {

struct Duel {
    struct Row {
        std::int64_t minute = 0;
        std::int64_t cs = 0;
        std::int64_t gold = 0;
        std::int64_t xp = 0;
        std::vector<std::string> text;  // cs, gold and xp as signed texts
        TOVLIN_RECORD(minute, cs, gold, xp, text)
        bool operator==(const Row&) const = default;
    };

    std::string title;
    std::optional<Champ> opponent;
    std::vector<std::string> labels;
    std::vector<Row> rows;
    TOVLIN_RECORD(title, opponent, labels, rows)
    bool operator==(const Duel&) const = default;
};

struct GoldCurve {
    struct Point {
        std::int64_t minute = 0;
        std::int64_t diff = 0;
        TOVLIN_RECORD(minute, diff)
        bool operator==(const Point&) const = default;
    };
    struct Spot {
        double time = 0;  // seconds of game
        double x = 0;
        double y = 0;
        TOVLIN_RECORD(time, x, y)
        bool operator==(const Spot&) const = default;
    };
    struct Epic {
        double time = 0;
        std::string kind;  // "dragon", "baron", "herald", "grubs" or "atakhan"
        bool ours = false;
        TOVLIN_RECORD(time, kind, ours)
        bool operator==(const Epic&) const = default;
    };

    std::string title;
    std::string last;
    std::int64_t lastDiff = 0;
    std::vector<Point> points;
    std::vector<Spot> kills;
    std::vector<Spot> deaths;
    std::vector<Epic> epics;
    std::vector<Labeled> legend;
    std::string note;
    std::optional<Duel> duel;
    std::optional<std::string> hint;  // a click on the curve jumps into the recording
    TOVLIN_RECORD(title, last, lastDiff, points, kills, deaths, epics, legend, note, duel, hint)
    bool operator==(const GoldCurve&) const = default;
};

struct Coach {
    struct Moment {
        std::string time;  // game clock, "m:ss"
        std::string what;
        std::string better;
        std::optional<double> at;  // seconds of the recording's video
        std::optional<std::string> help;  // hover help of a moment that plays
        TOVLIN_RECORD(time, what, better, at, help)
        bool operator==(const Moment&) const = default;
    };
    struct Review {
        std::string verdict;
        bool win = false;
        std::string momentsTitle;
        std::vector<Moment> moments;
        std::string missedTitle;
        std::vector<std::string> missed;
        std::string nextTitle;
        std::vector<std::string> next;
        std::string footer;
        std::optional<std::string> usage;
        TOVLIN_RECORD(verdict, win, momentsTitle, moments, missedTitle, missed, nextTitle, next, footer, usage)
        bool operator==(const Review&) const = default;
    };

    std::string button;
    bool enabled = false;
    bool working = false;
    std::optional<std::string> line;
    OnlyTrue note;  // the line is a note (what goes with the review), smaller
    std::optional<std::string> failure;
    std::optional<Review> review;
    TOVLIN_RECORD(button, enabled, working, line, note, failure, review)
    bool operator==(const Coach&) const = default;
};

struct GameEnd {
    std::string result;
    bool win = false;
    std::string line;
    std::string duration;
    std::optional<std::string> lp;
    std::optional<bool> up;
    std::optional<std::string> queue;
    Champ champion;
    std::optional<std::string> art;  // the champion's splash in the favourite skin
    std::vector<Icon> items;
    TOVLIN_RECORD(result, win, line, duration, lp, up, queue, champion, art, items)
    bool operator==(const GameEnd&) const = default;
};

struct Tile {
    std::string label;
    std::string value;
    std::optional<std::string> sub;
    TOVLIN_RECORD(label, value, sub)
    bool operator==(const Tile&) const = default;
};

struct Replay {
    std::string state;  // the client's word, as it came
    std::optional<std::string> action;  // "watch" or "download"
    std::optional<std::string> button;
    std::optional<std::int64_t> progress;  // whole percent
    std::optional<std::string> text;
    OnlyTrue disabled;  // shown, not to be clicked (a preview)
    TOVLIN_RECORD(state, action, button, progress, text, disabled)
    bool operator==(const Replay&) const = default;
};

struct Versus {
    struct Cell {
        std::string title;
        std::string now;
        std::string median;
        std::optional<bool> up;
        std::optional<bool> better;
        TOVLIN_RECORD(title, now, median, up, better)
        bool operator==(const Cell&) const = default;
    };

    std::string title;
    std::string sub;
    std::vector<Cell> cells;
    TOVLIN_RECORD(title, sub, cells)
    bool operator==(const Versus&) const = default;
};

struct GameMap {
    std::string title;
    std::optional<std::string> image;
    std::vector<Labeled> legend;
    std::string kill;   // the word of a kill marker's help
    std::string death;  // the word of a death marker's help
    TOVLIN_RECORD(title, image, legend, kill, death)
    bool operator==(const GameMap&) const = default;
};

struct MatchTeam {
    struct Line {
        Champ champion;
        std::int64_t level = 0;
        std::string name;
        bool me = false;
        std::vector<std::int64_t> kda;
        std::int64_t damage = 0;
        std::string damageText;
        bool top = false;
        std::string gold;
        std::string cs;
        std::int64_t vision = 0;
        std::vector<Icon> items;
        TOVLIN_RECORD(champion, level, name, me, kda, damage, damageText, top, gold, cs, vision, items)
        bool operator==(const Line&) const = default;
    };

    std::vector<Line> lines;
    std::vector<Labeled> help;
    std::optional<std::string> title;
    std::optional<std::string> result;
    std::optional<bool> win;
    TOVLIN_RECORD(lines, help, title, result, win)
    bool operator==(const MatchTeam&) const = default;
};

struct OpenGame {
    std::int64_t game = 0;
    // While the detail loads: the waiting mark's spoken name.
    std::optional<std::string> loading;
    // The failure line once the load gave nothing.
    std::optional<view::Line> pending;
    std::optional<GameEnd> end;
    std::optional<Coach> coach;
    std::optional<Replay> replay;
    std::optional<Versus> versus;
    std::optional<GoldCurve> gold;
    std::optional<std::string> noTimeline;
    std::optional<GameMap> map;
    std::vector<MatchTeam> teams;
    std::vector<Tile> tiles;
    std::vector<Tab> tabs;
    std::optional<std::string> tab;
    std::optional<view::Line> tabLine;
    std::optional<RatingTab> rating;
    std::optional<DamageTab> damage;
    std::vector<Highlight> highlights;
    bool playable = false;
    TOVLIN_RECORD(game, loading, pending, end, coach, replay, versus, gold, noTimeline, map, teams, tiles, tabs, tab,
                  tabLine, rating, damage, highlights, playable)
    bool operator==(const OpenGame&) const = default;
};

}  // namespace tovlin::view
