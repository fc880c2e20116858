// The analysed record of one finished game, as far as the static-data readers use it: one
// line per participant with its statistics.
#pragma once

#include <QString>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace tovlin {

struct MatchDetail {
    struct Line {
        int id = 0;          // participant id
        int team = 0;        // team id
        int championId = 0;
        int level = 0;       // champion level at the end
        std::vector<int> items;  // item ids, empty slots (0) included
        bool me = false;     // the player's own line
        // Every numeric statistic under the match-history key names ("magicalDamageTaken",
        // "perk0", "perk0Var1", ...).
        std::map<QString, double> stats;

        [[nodiscard]] std::optional<double> stat(const QString& key) const {
            const auto it = stats.find(key);
            if (it == stats.end()) return std::nullopt;
            return it->second;
        }
        friend bool operator==(const Line&, const Line&) = default;
    };

    std::vector<Line> lines;

    // The first line marked as the player's own.
    [[nodiscard]] const Line* myLine() const {
        const auto it = std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.me; });
        return it == lines.end() ? nullptr : &*it;
    }
};

// Mean of the elements at (n - 1) / 2 and n / 2 of the sorted values; 0 for no values.
[[nodiscard]] inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return (values[(n - 1) / 2] + values[n / 2]) / 2.0;
}

}  // namespace tovlin
