// The progress and champion pool tabs of the profile page.
#pragma once

#include "view/view_state_challenge_card.h"
#include "view/view_state_common.h"
#include "view/view_state_overview.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

struct Progress {
    // Being nested, it is what Tile means inside Progress, and not view::Tile, which has a label,
    // a value and a sub.
    struct Tile {
        std::string title;
        std::string latest;
        std::string sub;
        // An empty entry holds its place: for 7, nothing, 9 the size is 3 and the 9 stays at index
        // 2. Dropping the gap would move it to index 1.
        std::vector<std::optional<std::int64_t>> scores;
        // Unset is not the same as 0; reading it with value_or(0) would turn a missing median into
        // a real figure.
        std::optional<std::int64_t> median;
        std::string spoken;
        TOVLIN_RECORD(title, latest, sub, scores, median, spoken)
        bool operator==(const Tile&) const = default;
    };
    struct Focus {
        std::string title;
        std::string count;
        std::optional<std::string> options;
        TOVLIN_RECORD(title, count, options)
        bool operator==(const Focus&) const = default;
    };
    struct Record {
        Champ champion;
        std::string text;
        TOVLIN_RECORD(champion, text)
        bool operator==(const Record&) const = default;
    };

    std::string positionTitle;
    std::vector<Labeled> positions;
    std::string position;
    std::string window;
    std::string count;
    std::optional<std::string> empty;
    std::vector<Tile> tiles;
    std::string challengeTitle;
    // Not optional, unlike the texts around it, so a card is present even in a default record or
    // while empty is set.
    ChallengeCard challenge;
    std::string focusTitle;
    std::vector<Focus> focus;
    std::optional<std::string> focusNone;
    std::string recordTitle;
    std::vector<Record> records;
    LP lp;
    TOVLIN_RECORD(positionTitle, positions, position, window, count, empty, tiles, challengeTitle, challenge, focusTitle,
                  focus, focusNone, recordTitle, records, lp)
    bool operator==(const Progress&) const = default;
};

struct Pool {
    struct Row {
        Champ champion;
        std::optional<std::int64_t> tier;
        std::optional<std::string> tierText;
        std::string line;
        std::optional<std::string> rate;
        std::optional<std::string> tone;
        std::string words;
        std::optional<std::string> moved;
        // Three states: unset, false and true. Testing the optional itself is true for a stored
        // false as well, so check that it is set first and then read the value.
        std::optional<bool> up;
        std::optional<std::string> movedHelp;
        TOVLIN_RECORD(champion, tier, tierText, line, rate, tone, words, moved, up, movedHelp)
        bool operator==(const Row&) const = default;
    };
    // tier is a plain number here and optional in Row, so a Learn left at its defaults reads as
    // tier 0 and not as one without a tier.
    struct Learn {
        Champ champion;
        std::int64_t tier = 0;
        std::string tierText;
        TOVLIN_RECORD(champion, tier, tierText)
        bool operator==(const Learn&) const = default;
    };
    // Both lists sit under one title but hold different types; either can be empty without the
    // other, and learnTitle is present whether or not learn has entries.
    struct Lane {
        std::string title;
        std::vector<Row> rows;
        std::string learnTitle;
        std::vector<Learn> learn;
        TOVLIN_RECORD(title, rows, learnTitle, learn)
        bool operator==(const Lane&) const = default;
    };

    std::vector<Lane> lanes;
    std::optional<std::string> empty;
    std::optional<std::string> ghost;
    std::optional<std::string> note;
    TOVLIN_RECORD(lanes, empty, ghost, note)
    bool operator==(const Pool&) const = default;
};

}  // namespace tovlin::view
