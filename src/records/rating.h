// The rating of a finished game: a 0-100 score per area against the game's other players,
// medians over earlier games, review facts, focus areas, and progress over recent games.
#pragma once

#include "records/match_detail.h"
#include "records/rating_area.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tovlin::records::Review {

struct Vision {
    std::int64_t wards = 0;  // Control Wards bought
    double perMinute = 0;
    bool operator==(const Vision&) const = default;
};

// One review fact; the fields of its kind are set, the others stay empty.
struct Fact {
    enum class Kind { cs, lane, earlyDeaths, deaths, vision, objectives };
    Kind kind = Kind::cs;
    std::int64_t minute = 0;                 // cs
    std::int64_t mine = 0;                   // cs: the player's CS; deaths: the player's deaths
    std::optional<double> median;            // cs, deaths, vision
    std::optional<std::int64_t> opponentCs;  // cs
    std::int64_t gold = 0, cs = 0;           // lane: differences at 15:00
    std::vector<std::int64_t> kills;         // lane: the lane opponent's early kills
    std::vector<double> times;               // earlyDeaths
    Vision vision;                           // vision
    std::optional<Vision> opponentVision;    // vision
    std::int64_t of = 0;                     // objectives: takes without the player

    [[nodiscard]] Rating::Area area() const;
    bool operator==(const Fact&) const = default;
};

[[nodiscard]] Vision visionOf(const MatchDetail::Line& line, double minutes);
[[nodiscard]] std::vector<Fact> facts(const MatchDetail& detail, const std::vector<MatchDetail>& earlier);

}  // namespace tovlin::records::Review

namespace tovlin::records::Rating {

struct Row {
    Area area = Area::laning;
    std::int64_t score = 0;
    std::optional<std::int64_t> median;
    bool operator==(const Row&) const = default;
};

struct Card {
    std::vector<Row> rows;
    std::int64_t games = 0;
    std::int64_t place = 1;
    std::optional<std::int64_t> bestOurs;
    std::optional<std::int64_t> bestTheirs;
    std::vector<Area> focus;
    std::vector<Review::Fact> facts;
    bool operator==(const Card&) const = default;
};

struct Progress {
    struct Focus {
        Area area = Area::laning;
        std::int64_t games = 0;
        bool operator==(const Focus&) const = default;
    };
    std::map<Area, std::vector<std::optional<std::int64_t>>> scores;
    std::vector<Focus> focus;
    std::map<Area, std::vector<bool>> focused;
    bool operator==(const Progress&) const = default;
};

// The game's length in minutes, at least 1.
[[nodiscard]] double minutesOf(const MatchDetail& detail);
[[nodiscard]] std::optional<double> measure(Area area, const MatchDetail::Line& line, const MatchDetail& detail);
[[nodiscard]] std::optional<std::int64_t> areaScore(Area area, const MatchDetail::Line& line, const MatchDetail& detail);
[[nodiscard]] std::optional<double> average(const MatchDetail::Line& line, const MatchDetail& detail);
[[nodiscard]] std::optional<std::int64_t> areaMedian(Area area, const std::map<Area, std::vector<std::optional<std::int64_t>>>& scores);
// Nothing when no line is the player's.
[[nodiscard]] std::optional<Card> gameCard(const MatchDetail& detail, const std::vector<MatchDetail>& earlier, bool aram);
// `details` newest first; the series run from the oldest game to the newest.
[[nodiscard]] Progress recentProgress(const std::vector<MatchDetail>& details, bool aram);

}  // namespace tovlin::records::Rating
