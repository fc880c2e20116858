// Statistics over the player's stored games: counted games, per-game values against the
// median of recent games, chart points, line-ups, lane-opponent records, day labels and the
// lobby's break hints.
#pragma once

#include "client/recent_games.h"
#include "foundation/date.h"
#include "foundation/lang.h"
#include "records/match_detail.h"

#include <QString>
#include <QTimeZone>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace tovlin::records::MatchStats {

// The queues whose games count, in one list for the set and the per-game check.
inline constexpr std::array<std::int64_t, 6> countedQueueIds = {400, 420, 430, 440, 490, 700};

[[nodiscard]] const std::set<std::int64_t>& countedQueues();
// Inline, as the summaries ask it of every stored game: a scan of six ids.
[[nodiscard]] inline bool isCounted(const client::RecentGame& game) {
    if (game.practice || !game.queueId) return false;
    for (const std::int64_t id : countedQueueIds)
        if (id == *game.queueId) return true;
    return false;
}

struct KDA {
    std::int64_t kills = 0, deaths = 0, assists = 0;
    bool operator==(const KDA&) const = default;
};
[[nodiscard]] std::optional<KDA> kdaParts(const QString& text);

// cs per minute, deaths, takedowns, KDA ratio; nothing without duration or a readable KDA.
[[nodiscard]] std::optional<std::array<double, 4>> gameValues(const client::RecentGame& game);

struct Versus {
    enum class Kind { csPerMin, deaths, takedowns, kda };
    Kind kind = Kind::csPerMin;
    double now = 0;
    double median = 0;
    bool operator==(const Versus&) const = default;
};
struct VersusRows {
    std::int64_t count = 0;
    std::vector<Versus> rows;
    bool operator==(const VersusRows&) const = default;
};
// The game against the older counted games of its position in `games` (newest first).
[[nodiscard]] std::optional<VersusRows> versus(const client::RecentGame& game, const std::vector<client::RecentGame>& games,
                                               std::size_t window);

struct Point {
    std::int64_t index = 0;
    double csPerMin = 0;
    std::int64_t deaths = 0;
    double kda = 0;
    bool operator==(const Point&) const = default;
};
[[nodiscard]] std::vector<Point> points(const std::vector<client::RecentGame>& games, std::size_t limit);

struct Lineup {
    std::vector<std::int64_t> ours;
    std::vector<std::int64_t> theirs;
    std::int64_t me = 0;
    std::optional<double> kp;
    bool operator==(const Lineup&) const = default;
};
[[nodiscard]] std::optional<Lineup> lineup(const std::vector<MatchDetail::Line>& lines);

// The counted games of each position (not "all"), in the order of `games`, which they point into.
[[nodiscard]] std::map<QString, std::vector<const client::RecentGame*>> countedByPosition(
    const std::vector<client::RecentGame>& games);

struct Champion {
    std::int64_t id = 0;
    std::int64_t games = 0;
    std::int64_t wins = 0;
    double kda = 0;
    bool operator==(const Champion&) const = default;
};
[[nodiscard]] Champion championSummary(std::int64_t championId, const std::vector<client::RecentGame>& games);
// One record per champion, by games, then wins (both highest first), then id.
[[nodiscard]] std::vector<Champion> championStats(const std::vector<client::RecentGame>& games);
[[nodiscard]] std::vector<Champion> championStats(const std::vector<const client::RecentGame*>& games);
[[nodiscard]] std::vector<Champion> matchups(const std::vector<MatchDetail>& details);

// "today 10:05", "yesterday", a weekday, or a date, in the zone's calendar.
[[nodiscard]] QString dayLabel(Date played, Date now, Lang lang, const QTimeZone& zone);

}  // namespace tovlin::records::MatchStats

namespace tovlin::records::BreakHint {

struct Line {
    enum class Kind { playTime, longDay, streak };
    Kind kind = Kind::playTime;
    std::int64_t seconds = 0;  // playTime, longDay
    double after = 0;          // streak
    std::int64_t games = 0;
    double otherwise = 0;
    bool operator==(const Line&) const = default;
};

// What the losing-streak rule reads of the recent games, apart from the clock: when the three
// newest ranked games are losses, the third one's start, and the streak line the whole history
// gives then (none with fewer than ten games after three losses in two hours).
struct Streak {
    std::optional<Date> thirdLoss;
    std::optional<Line> line;
};

// The seconds played in `games`, practice games left out.
[[nodiscard]] std::int64_t playedSeconds(const std::vector<client::RecentGame>& games);
[[nodiscard]] Streak streakOf(const std::vector<client::RecentGame>& recent);
// The lines for `played` seconds today and the history's `streak`, at `now`.
[[nodiscard]] std::vector<Line> lines(std::int64_t played, const Streak& streak, Date now);
// `today` are the games played since the start of the day; `recent` all recent games.
[[nodiscard]] std::vector<Line> lines(const std::vector<client::RecentGame>& today, const std::vector<client::RecentGame>& recent,
                                      Date now);

}  // namespace tovlin::records::BreakHint
