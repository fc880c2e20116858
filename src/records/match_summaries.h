// Summaries for the screens: graded champions of a lane, champions the player might like,
// the season card and the summary above the LP curve.
#pragma once

#include "gamedata/game_data.h"
#include "opgg/meta_parsers.h"
#include "records/match_stats.h"
#include "records/rank_points.h"

#include <QTimeZone>

#include <optional>
#include <vector>

namespace tovlin::records::MatchStats {

enum class Tier { s, a, b, c, d };

struct Tiered {
    Champion champion;
    std::optional<Tier> tier;  // none with 4 games or fewer
    bool operator==(const Tiered&) const = default;
};

struct Fit {
    std::int64_t id = 0;    // the suggested champion
    std::int64_t like = 0;  // the player's champion it resembles
    opgg::MetaChampion meta;
    bool operator==(const Fit&) const = default;
};

struct Season {
    struct Month {
        std::int64_t month = 0;  // 1 to 12
        std::int64_t wins = 0, losses = 0;
        bool operator==(const Month&) const = default;
    };
    struct Lane {
        QString lane;
        std::int64_t games = 0;
        bool operator==(const Lane&) const = default;
    };
    std::int64_t year = 0;
    std::int64_t games = 0, wins = 0;
    double kda = 0;
    std::vector<Month> months;
    std::optional<Month> best;
    std::vector<Lane> lanes;
    std::vector<Champion> champions;  // at most 5
    std::int64_t streak = 0;
    bool operator==(const Season&) const = default;
};

struct LPSummary {
    std::int64_t todayGames = 0, todayLP = 0;
    std::optional<Date> bestDay;  // the start of that day
    std::int64_t bestLP = 0;
    std::optional<Date> since;
    bool operator==(const LPSummary&) const = default;
};

// (wins + 2.5) / (games + 5)
[[nodiscard]] double smoothedWinRate(const Champion& champion);
[[nodiscard]] std::vector<Tiered> champions(const std::vector<client::RecentGame>& games, const QString& position);
// Nothing when no liked champion (5 games, smoothed rate 0.5) is known to the static data.
[[nodiscard]] std::optional<std::vector<Fit>> fits(const std::vector<client::RecentGame>& games, const QString& position,
                                                   const std::vector<opgg::MetaChampion>& meta, const gamedata::GameData& data);
// The latest year's card in the zone's calendar; nothing without a dated game.
[[nodiscard]] std::optional<Season> season(const std::vector<client::RecentGame>& games, const QTimeZone& zone);
// `points` in time order.
[[nodiscard]] LPSummary summarizeLP(const std::vector<LPPoint>& points, Date now, const QTimeZone& zone);

}  // namespace tovlin::records::MatchStats
