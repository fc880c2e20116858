// The coach's overview of one position: patterns with their counts, focus, goal, the words a
// model wrote for it, and the answer record of a question.
#pragma once

#include "coach/challenge.h"
#include "coach/review.h"
#include "foundation/date.h"
#include "foundation/json_record.h"
#include "records/rating_area.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace tovlin::coach {

struct Pattern {
    enum class Kind { earlyGanked, earlySolo, csDrop, laneBehind, matchup, focus, strength };
    Kind kind = Kind::focus;
    records::Rating::Area area = records::Rating::Area::laning;
    std::vector<long long> games;  // oldest first; 0 for a game without id
    std::vector<long long> hits;
    std::optional<int> champion;  // matchup: the lane opponent's champion
    std::optional<int> median;    // strength
    std::optional<double> before, after;  // csDrop: CS a minute before and after 15:00
    std::optional<int> gold15, cs10;      // mean differences to the lane opponent over the hits
    bool few = false;                     // a matchup over 2 to 4 games
    TOVLIN_RECORD(kind, area, games, hits, champion, median, before, after, gold15, cs10, few)
    bool operator==(const Pattern&) const = default;
};

struct Goal {
    records::Rating::Area area = records::Rating::Area::laning;
    int target = 0;
    TOVLIN_RECORD(area, target)
    bool operator==(const Goal&) const = default;
};

struct Words {
    QString lead;
    std::vector<QString> lines;
    QString focus;
    TOVLIN_RECORD(lead, lines, focus)
    bool operator==(const Words&) const = default;
};

struct Overview {
    Date made;
    QString account;
    QString position;
    std::vector<long long> games;  // oldest first
    std::optional<Date> first, last;
    std::vector<Pattern> patterns;
    std::optional<records::Rating::Area> focus;
    std::optional<Goal> goal;
    std::optional<Words> words;
    std::optional<QString> writer;  // "apple" or "claude"
    std::optional<Usage> usage;
    std::optional<Challenge> challenge;
    std::optional<bool> stopped;
    TOVLIN_RECORD(made, account, position, games, first, last, patterns, focus, goal, words, writer, usage, challenge,
                  stopped)
    bool operator==(const Overview&) const = default;
};

struct Answer {
    std::vector<QString> paragraphs;
    TOVLIN_RECORD(paragraphs)
    bool operator==(const Answer&) const = default;
};

// When the next overview comes: after this many counted games, or from a day on.
struct NextGames {
    int games = 0;
    bool operator==(const NextGames&) const = default;
};
struct NextDay {
    Date day;
    bool operator==(const NextDay&) const = default;
};
using Next = std::variant<NextGames, NextDay>;

}  // namespace tovlin::coach

TOVLIN_ENUM_WORDS(tovlin::coach::Pattern::Kind, {tovlin::coach::Pattern::Kind::earlyGanked, "earlyGanked"},
                  {tovlin::coach::Pattern::Kind::earlySolo, "earlySolo"},
                  {tovlin::coach::Pattern::Kind::csDrop, "csDrop"},
                  {tovlin::coach::Pattern::Kind::laneBehind, "laneBehind"},
                  {tovlin::coach::Pattern::Kind::matchup, "matchup"},
                  {tovlin::coach::Pattern::Kind::focus, "focus"},
                  {tovlin::coach::Pattern::Kind::strength, "strength"});
