// Records of a game opened from the match list: its gold curve with the lane duel, its coach
// block with the review's moments, and the parts of the opened game its recording fills.
// The opened game's other parts (teams, tiles, tabs, replay, map, versus) come with its builder.
#pragma once

#include "view/view_state_common.h"
#include "view/view_state_recording.h"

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
        TOVLIN_RECORD(time, what, better, at)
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
    std::optional<std::string> failure;
    std::optional<Review> review;
    TOVLIN_RECORD(button, enabled, working, line, failure, review)
    bool operator==(const Coach&) const = default;
};

// The end-of-game card; its fields come with the opened game's builder.
struct GameEnd {
    template <class Self, class V>
    static void visitFields(Self&, V&&) {}
    bool operator==(const GameEnd&) const = default;
};

struct OpenGame {
    std::int64_t game = 0;
    std::optional<GameEnd> end;
    std::optional<Coach> coach;
    std::optional<GoldCurve> gold;
    std::vector<Highlight> highlights;
    bool playable = false;
    TOVLIN_RECORD(game, end, coach, gold, highlights, playable)
    bool operator==(const OpenGame&) const = default;
};

}  // namespace tovlin::view
