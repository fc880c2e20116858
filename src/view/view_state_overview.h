// The overview and season tabs of the profile page and the LP block they share with the
// progress tab.
#pragma once

#include "view/view_state_common.h"
#include "view/view_state_home.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

// One champion line of a most-played list (also a looked-up player's season champions).
struct Played {
    Champ champion;
    std::string line;
    // Compared exactly, like the other members: two shares that differ only in the last bit make
    // the records unequal, and a NaN makes a record unequal even to itself.
    double share = 0;
    // The list names the fields by hand, while the defaulted comparison takes in each member on
    // its own; a new field therefore has to be added here as well as declared.
    TOVLIN_RECORD(champion, line, share)
    bool operator==(const Played&) const = default;
};

// Overview and Progress each hold one by value, so a change to one tab's block does not reach the
// other's.
struct LP {
    // One of the three figures over all saved points: its title over its value.
    struct Figure {
        std::string key;
        std::string title;
        std::string value;
        TOVLIN_RECORD(key, title, value)
        bool operator==(const Figure&) const = default;
    };
    struct Point {
        std::int64_t value = 0;
        bool win = false;
        TOVLIN_RECORD(value, win)
        bool operator==(const Point&) const = default;
    };
    struct Rule {
        std::int64_t value = 0;
        std::string name;
        TOVLIN_RECORD(value, name)
        bool operator==(const Rule&) const = default;
    };
    struct Day {
        std::int64_t index = 0;
        std::string text;
        TOVLIN_RECORD(index, text)
        bool operator==(const Day&) const = default;
    };

    std::string title;
    std::string now;
    std::optional<std::string> line;
    std::vector<Point> points;
    std::optional<std::string> footnote;
    std::vector<Figure> boxes;
    // A text and not a flag: it tests true as soon as it is set, even to an empty string. Nothing
    // here ties it to points, so both can be filled at once.
    std::optional<std::string> empty;
    std::vector<Labeled> windows;
    std::string window;
    std::optional<std::string> lp;
    std::optional<std::string> shownEmpty;
    // lo and hi both start at 0, so a block left at its defaults spans nothing; code that divides
    // by hi - lo has to handle that zero first.
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    std::vector<Rule> rules;
    std::optional<std::string> last;
    std::vector<Day> days;
    std::optional<std::string> spoken;
    TOVLIN_RECORD(title, now, line, points, footnote, boxes, empty, windows, window, lp, shownEmpty, lo, hi, rules, last,
                  days, spoken)
    bool operator==(const LP&) const = default;
};

struct Overview {
    std::string playedTitle;
    std::vector<Played> played;
    std::optional<std::string> playedEmpty;
    Recent recent;
    bool recentAlways = false;
    LP lp;
    TOVLIN_RECORD(playedTitle, played, playedEmpty, recent, recentAlways, lp)
    bool operator==(const Overview&) const = default;
};

struct Season {
    // The counts and the text are stored side by side and neither is worked out from the other
    // here: raising wins from 4 to 5 leaves text as it was.
    struct Month {
        std::string name;
        std::int64_t wins = 0;
        std::int64_t losses = 0;
        std::string text;
        TOVLIN_RECORD(name, wins, losses, text)
        bool operator==(const Month&) const = default;
    };
    struct Lane {
        std::string title;
        double share = 0;
        std::string text;
        std::string games;
        TOVLIN_RECORD(title, share, text, games)
        bool operator==(const Lane&) const = default;
    };
    struct Card {
        std::int64_t place = 0;
        Champ champion;
        std::string record;
        std::optional<std::string> art;
        TOVLIN_RECORD(place, champion, record, art)
        bool operator==(const Card&) const = default;
    };
    struct Top {
        std::string label;
        Champ champion;
        std::string record;
        std::vector<Labeled> stats;
        std::optional<std::string> art;
        TOVLIN_RECORD(label, champion, record, stats, art)
        bool operator==(const Top&) const = default;
    };

    std::string title;
    std::string sub;
    std::optional<std::string> empty;
    std::optional<Top> top;
    std::string monthsTitle;
    std::vector<Month> months;
    std::string bestTitle;
    // A copy of its own and not a reference into months, so a later change to that vector does not
    // reach it.
    std::optional<Month> best;
    // Can be unset while best is set, or the other way round; test each on its own, since reading
    // an empty optional with * is undefined.
    std::optional<double> bestShare;
    std::string streak;
    std::string lanesTitle;
    std::vector<Lane> lanes;
    std::string championsTitle;
    std::vector<Card> champions;
    TOVLIN_RECORD(title, sub, empty, top, monthsTitle, months, bestTitle, best, bestShare, streak, lanesTitle, lanes,
                  championsTitle, champions)
    bool operator==(const Season&) const = default;
};

}  // namespace tovlin::view
