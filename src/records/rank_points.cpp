// Rank points in both directions and the LP series.
#include "records/rank_points.h"

#include <algorithm>
#include <array>

namespace tovlin::records::MatchStats {
namespace {

// Maps ranks onto one number line and back, and builds the LP series on it. Each tier spans 400
// points and each division 100, so the seven tiers end at 2800, where apexBase begins. lpChanges
// and lpCurve subtract such values, which keeps a change correct across a promotion. The position
// in these arrays is the value, so their order must run from lowest to highest.
const std::array<const char*, 7> tiers = {"IRON", "BRONZE", "SILVER", "GOLD", "PLATINUM", "EMERALD", "DIAMOND"};
const std::array<const char*, 4> divisions = {"IV", "III", "II", "I"};
constexpr std::int64_t apexBase = 2800;

}  // namespace

std::int64_t rankPoints(const client::Profile::Rank& rank) {
    if (rank.tier == QLatin1String("MASTER") || rank.tier == QLatin1String("GRANDMASTER") ||
        rank.tier == QLatin1String("CHALLENGER"))
        return apexBase + rank.lp;
    // Unknown tier or division names count as the lowest. GOLD II with 45 LP gives 3 * 400 + 2 *
    // 100 + 45 = 1445.
    std::int64_t base = 0;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (rank.tier == QLatin1String(tiers[i])) base = static_cast<std::int64_t>(i) * 400;
    }
    std::int64_t division = 0;
    for (std::size_t i = 0; i < divisions.size(); ++i) {
        if (rank.division == QLatin1String(divisions[i])) division = static_cast<std::int64_t>(i);
    }
    return base + 100 * division + rank.lp;
}

client::Profile::Rank rankFromPoints(std::int64_t points) {
    client::Profile::Rank rank;
    if (points >= apexBase) {
        // The three top tiers share one scale, so the points cannot tell them apart and MASTER
        // stands for all.
        rank.tier = QStringLiteral("MASTER");
        rank.lp = points - apexBase;
        return rank;
    }
    // Negative points become IRON IV with 0 LP. Together with the return above this keeps m / 400
    // between 0 and 6.
    const std::int64_t m = std::max<std::int64_t>(points, 0);
    rank.tier = QString::fromLatin1(tiers[static_cast<std::size_t>(m / 400)]);
    rank.division = QString::fromLatin1(divisions[static_cast<std::size_t>((m % 400) / 100)]);
    rank.lp = m % 100;
    return rank;
}

std::map<std::int64_t, std::int64_t> lpChanges(const std::vector<store::LP>& records) {
    std::map<std::int64_t, std::int64_t> out;
    for (const auto& r : records) {
        // A change needs both ranks, and emplace keeps the first record of a repeated game.
        if (r.before && r.after) out.emplace(r.gameId, rankPoints(*r.after) - rankPoints(*r.before));
    }
    return out;
}

std::vector<LPPoint> lpCurve(const std::vector<store::LP>& records, std::int64_t queueId,
                             const std::vector<client::RecentGame>& games) {
    std::map<std::int64_t, const client::RecentGame*> byId;
    for (const client::RecentGame& g : games) {
        if (g.gameId) byId.emplace(*g.gameId, &g);
    }
    std::vector<LPPoint> out;
    for (const auto& r : records) {
        if (r.queueId != queueId || !r.after) continue;
        const auto it = byId.find(r.gameId);
        // The date comes from the game, so a record without a dated game gives no point.
        if (it == byId.end() || !it->second->played) continue;
        const std::int64_t value = rankPoints(*r.after);
        std::optional<std::int64_t> change;
        // Without a rank before the game the point stays, with an empty change.
        if (r.before) change = value - rankPoints(*r.before);
        out.push_back(LPPoint{*it->second->played, value, change, it->second->win});
    }
    // summarizeLP relies on this time order.
    std::stable_sort(out.begin(), out.end(), [](const LPPoint& a, const LPPoint& b) { return a.date < b.date; });
    return out;
}

}  // namespace tovlin::records::MatchStats
