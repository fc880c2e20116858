// One finished game seen from the player's side: a line per player, the team gold
// difference, kill and death spots, objectives, the lane opponent and the lane duels.
// Computed from the match-history records, never stored.
#pragma once

#include "records/match_records.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tovlin::records {

struct MatchDetail {

    enum class DeathKind { solo, ganked, collapse };

    struct Line {
        int id = 0;  // participant id
        int team = 0;
        int championId = 0;
        std::optional<QString> name;
        QString position;  // a lane word or "all"
        std::int64_t kills = 0, deaths = 0, assists = 0;
        std::int64_t damage = 0;  // to champions
        std::int64_t gold = 0;
        std::int64_t cs = 0;
        std::int64_t vision = 0;
        int level = 0;
        std::vector<int> items;  // slots 0 to 6, each when above 0
        bool win = false;
        bool me = false;
        // Every numeric statistic under the match-history key names.
        std::map<QString, double> stats;
        std::optional<std::int64_t> cs10, cs15, gold15;

        [[nodiscard]] std::optional<double> stat(const QString& key) const {
            const auto it = stats.find(key);
            if (it == stats.end()) return std::nullopt;
            return it->second;
        }
        friend bool operator==(const Line&, const Line&) = default;

        // Nothing without participant id or champion id.
        [[nodiscard]] static std::optional<Line> from(const history::Game::Participant& participant,
                                                      const std::map<std::int64_t, std::optional<history::Game::Identity::Player>>& identities,
                                                      const std::optional<QString>& puuid);
    };

    struct Spot {
        double x = 0, y = 0;  // 0 to 1, y growing downwards
        double time = 0;      // s
        std::optional<std::int64_t> by;
        std::int64_t assists = 0;
        std::optional<DeathKind> kind;  // deaths only
        friend bool operator==(const Spot&, const Spot&) = default;
    };

    struct Gold {
        std::int64_t minute = 0;
        std::int64_t diff = 0;  // the player's team minus the other
        friend bool operator==(const Gold&, const Gold&) = default;
    };

    struct Duel {
        std::int64_t minute = 0;  // 10 or 15
        std::int64_t cs = 0, gold = 0, xp = 0;  // the player minus the lane opponent
        friend bool operator==(const Duel&, const Duel&) = default;
    };

    struct Objective {
        double time = 0;
        QString kind;  // the client's monster or building word
        std::int64_t team = 0;
        bool with = false;
        friend bool operator==(const Objective&, const Objective&) = default;
    };

    std::vector<Line> lines;
    std::optional<std::int64_t> map;
    std::vector<Gold> gold;
    std::vector<Spot> deaths;
    std::vector<Spot> kills;
    std::vector<Objective> objectives;
    std::optional<std::int64_t> opponent;
    std::vector<Duel> duels;
    double duration = 0;
    std::vector<std::int64_t> laneKills;

    friend bool operator==(const MatchDetail&, const MatchDetail&) = default;

    // The first line marked as the player's own.
    [[nodiscard]] const Line* myLine() const {
        const auto it = std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.me; });
        return it == lines.end() ? nullptr : &*it;
    }

    // The analysis; nothing when no participant gives a line. Without a puuid the first line
    // of `championId` is the player's.
    [[nodiscard]] static std::optional<MatchDetail> from(const history::Game& game, const std::optional<history::Timeline>& timeline,
                                                         const std::optional<QString>& puuid, std::int64_t championId);
    // The same from the stored texts; a timeline that does not decode counts as none.
    [[nodiscard]] static std::optional<MatchDetail> fromTexts(const QByteArray& game,
                                                              const std::optional<QByteArray>& timeline,
                                                              const std::optional<QString>& puuid,
                                                              std::int64_t championId);

    [[nodiscard]] static std::optional<DeathKind> deathKind(const history::Timeline::Frame::Event& death, const Line& me,
                                                            const std::vector<Line>& lines,
                                                            const std::vector<const history::Timeline::Frame::Event*>& kills);
    // The team gold difference at a time in minutes, between the frames.
    [[nodiscard]] static double goldDiff(const MatchDetail& detail, double minutes);
};

// Mean of the elements at (n - 1) / 2 and n / 2 of the sorted values; nothing for no values.
[[nodiscard]] inline std::optional<double> median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return (values[(n - 1) / 2] + values[n / 2]) / 2.0;
}

}  // namespace tovlin::records
