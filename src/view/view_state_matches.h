// The matches tab of the profile page: the filter bar, the trends, the champion chips, the rows
// and the opened game with the recordings' blocks.
#pragma once

#include "view/view_state_common.h"
#include "view/view_state_match_row.h"
#include "view/view_state_open_game.h"
#include "view/view_state_recording.h"

#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

// Value records for the matches tab, gathered by `Matches`, which holds the filter bar, trends and
// chips by value and therefore comes after them. Its defaulted equality reaches through every
// nested record, and lists compare in order, so the same chips in another order make the tab
// unequal.
struct MatchFilters {
    std::vector<Labeled> queues;
    std::string queue;
    std::string positionTitle;
    std::vector<Labeled> positions;
    std::string position;
    std::string losses;
    bool lossesOnly = false;
    std::string count;
    // Absent is distinct from a default `Champ`, whose id is 0.
    std::optional<Champ> champion;
    std::optional<std::string> coach;
    TOVLIN_RECORD(queues, queue, positionTitle, positions, position, losses, lossesOnly, count, champion, coach)
    bool operator==(const MatchFilters&) const = default;
};

struct Trend {
    std::string title;
    std::string now;
    std::optional<std::string> change;
    // Absent, true and false are three separate states; check for a value before reading it.
    std::optional<bool> good;
    // Compared as exact doubles, in order. A NaN here would make the record unequal even to its
    // own copy.
    std::vector<double> values;
    std::string help;
    TOVLIN_RECORD(title, now, change, good, values, help)
    bool operator==(const Trend&) const = default;
};

struct Chip {
    Champ champion;
    std::string games;
    std::string rate;
    bool win = false;
    std::string help;
    bool on = false;
    TOVLIN_RECORD(champion, games, rate, win, help, on)
    bool operator==(const Chip&) const = default;
};

struct Matches {
    std::string hint;
    MatchFilters filters;
    std::vector<MatchRow> rows;
    // The opened game itself, while `MatchRow::open` is only a flag on a row; nothing in these
    // records ties the two, so they have to be filled consistently.
    std::optional<OpenGame> open;
    std::vector<Trend> trends;
    std::string championsTitle;
    std::vector<Chip> champions;
    std::string pick;
    std::optional<Player> player;
    std::optional<RecordingsFull> full;
    std::optional<Loose> loose;
    TOVLIN_RECORD(hint, filters, rows, open, trends, championsTitle, champions, pick, player, full, loose)
    bool operator==(const Matches&) const = default;
};

}  // namespace tovlin::view
