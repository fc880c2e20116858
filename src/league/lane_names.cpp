/*
 * Translates position words to and from the five lanes and estimates who plays where. The lane
 * index ties the parts together: it picks the client's word and the column of a LaneRow.
 * positionOdds weighs the ways of giving the players different lanes, and likeliestForLane reads
 * one column of such rows.
 */
#include "league/lane_names.h"

#include <array>

namespace tovlin::league::lane {

std::optional<std::size_t> indexOf(const QString& name) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == name) return i;
    return std::nullopt;
}

}  // namespace tovlin::league::lane

namespace tovlin::league {

QString normalizedPosition(const QString& name) {
    const QString n = name.toLower();
    if (n == QLatin1String("top")) return lane::top;
    if (n == QLatin1String("jungle")) return lane::jungle;
    if (n == QLatin1String("middle") || n == QLatin1String("mid")) return lane::mid;
    if (n == QLatin1String("bottom") || n == QLatin1String("adc")) return lane::adc;
    if (n == QLatin1String("utility") || n == QLatin1String("support")) return lane::support;
    return lane::all;
}

QString lcuPositionName(const QString& laneName) {
    // Must keep the sequence of lane::order, because the lane's index picks the word.
    static const std::array<const char*, 5> words{"TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"};
    if (const auto i = lane::indexOf(laneName)) return QLatin1String(words[*i]);
    return QStringLiteral("NONE");
}

namespace {

// Smaller values are raised to this, so a zero makes an assignment unlikely but not impossible.
constexpr double oddsFloor = 0.01;

// Tries the free lanes for one player, then recurses to the next; the bits of taken mark the lanes
// in use. A complete assignment adds the product of its values to the total and to each player's
// cell, which makes 120 assignments for five players.
void assign(const std::vector<std::array<double, 5>>& floored, std::size_t player, unsigned taken,
            std::array<std::size_t, 5>& lanes, double weight, std::vector<LaneRow>& result, double& total) {
    if (player == floored.size()) {
        total += weight;
        for (std::size_t p = 0; p < floored.size(); ++p) result[p][lanes[p]] += weight;
        return;
    }
    for (std::size_t l = 0; l < 5; ++l) {
        if (taken & (1u << l)) continue;
        lanes[player] = l;
        assign(floored, player + 1, taken | (1u << l), lanes, weight * floored[player][l], result, total);
    }
}

}  // namespace

std::vector<LaneRow> positionOdds(const std::vector<LaneRow>& rows) {
    std::vector<LaneRow> result(rows.size(), LaneRow(5, 0.0));
    // Six or more players cannot all have different lanes, so their rows stay zero.
    if (rows.empty() || rows.size() > 5) return result;
    std::vector<std::array<double, 5>> floored;
    for (const auto& row : rows) {
        std::array<double, 5> f{};
        for (std::size_t l = 0; l < 5; ++l) {
            const double v = row.size() == 5 ? row[l] : 0.0;
            f[l] = v <= oddsFloor ? oddsFloor : v;
        }
        floored.push_back(f);
    }
    double total = 0;
    std::array<std::size_t, 5> lanes{};
    assign(floored, 0, 0, lanes, 1.0, result, total);
    // Each assignment adds its weight once to every row and once to the total, so each divided row
    // sums to 1 apart from rounding.
    if (total > 0)
        for (auto& row : result)
            for (auto& v : row) v /= total;
    return result;
}

std::optional<std::size_t> likeliestForLane(const std::vector<LaneRow>& rows, const QString& laneName) {
    const auto l = lane::indexOf(laneName);
    if (!l || rows.empty()) return std::nullopt;
    std::optional<std::size_t> kept;
    double best = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() <= *l) continue;
        // The strict comparison keeps the earlier player on a tie.
        if (!kept || rows[i][*l] > best) {
            kept = i;
            best = rows[i][*l];
        }
    }
    if (!kept || best < 0.3) return std::nullopt;
    return kept;
}

}  // namespace tovlin::league
