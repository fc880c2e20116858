// The rank rules of the four abilities and the level-up hint.
#include "records/live_client.h"

#include <algorithm>

namespace tovlin::records {
namespace {

using Skills = ActivePlayer::Skills;

const QString Q = QStringLiteral("Q"), W = QStringLiteral("W"), E = QStringLiteral("E"), R = QStringLiteral("R");
const QString jayce = QStringLiteral("JAYCE"), udyr = QStringLiteral("UDYR");

// An absent key counts as rank 0, so callers need not fill the map.
std::int64_t rankOf(const Skills& skills, const QString& key) {
    const auto it = skills.find(key);
    return it == skills.end() ? 0 : it->second;
}

// The ranks without the free R rank.
Skills withoutFreeRank(Skills skills, const QString& champion) {
    // The check for a positive rank keeps R from going to -1 before the free rank has shown up.
    if (ActivePlayer::freeUltimateChampions().contains(champion) && rankOf(skills, R) > 0) skills[R] -= 1;
    return skills;
}

}  // namespace

const std::set<QString>& ActivePlayer::freeUltimateChampions() {
    static const std::set<QString> champions = {QStringLiteral("ELISE"), QStringLiteral("JAYCE"), QStringLiteral("KARMA"),
                                                QStringLiteral("NIDALEE")};
    return champions;
}

std::int64_t ActivePlayer::pointsSpent(const Skills& skills, const QString& champion) {
    std::int64_t sum = 0;
    for (const auto& [key, rank] : skills) sum += rank;
    // The free rank costs no point: for ELISE, Q at 1 and R at 1 sum to 2 but count as 1 point
    // spent.
    if (freeUltimateChampions().contains(champion) && rankOf(skills, R) > 0) sum -= 1;
    return sum;
}

// The rank is the one to be reached, not the current one, and must exclude a free R rank. Basic
// abilities allow (level + 1) / 2, up to the cap: rank 2 needs level 3 and rank 5 needs level 9.
bool ActivePlayer::canLevel(const QString& skill, std::int64_t rank, std::int64_t level, const QString& champion) {
    if (skill == Q || skill == W || skill == E || (champion == udyr && skill == R)) {
        const std::int64_t cap = champion == jayce || champion == udyr ? 6 : 5;
        return rank <= std::min((level + 1) / 2, cap);
    }
    if (skill == R) {
        if (champion == jayce) return false;
        // One rank each from levels 6, 11 and 16, so level 10 allows 1 and level 11 allows 2.
        const std::int64_t allowed = (level >= 6 ? 1 : 0) + (level >= 11 ? 1 : 0) + (level >= 16 ? 1 : 0);
        return rank <= allowed;
    }
    return false;
}

// Tries three choices in turn: an R that the order has due by now, the first entry of the order
// not yet met, then the abilities the order names most often. Nothing is returned when no point is
// unspent or no ability can be levelled.
std::optional<QString> ActivePlayer::skillToLevel(const std::vector<QString>& order, const Skills& skills, std::int64_t level,
                                    const QString& champion) {
    if (pointsSpent(skills, champion) >= level) return std::nullopt;
    const Skills current = withoutFreeRank(skills, champion);

    std::int64_t ultimates = 0;
    for (std::size_t i = 0; i < order.size() && static_cast<std::int64_t>(i) < level; ++i) {
        if (order[i] == R) ++ultimates;
    }
    if (rankOf(current, R) < ultimates && canLevel(R, rankOf(current, R) + 1, level, champion)) return R;

    std::map<QString, std::int64_t> seen;
    for (const QString& key : order) {
        // The nth occurrence of a key asks for rank n. With the order Q, W, Q and both abilities
        // at rank 1, the second Q asks for rank 2 and is chosen from level 3 on.
        const std::int64_t count = ++seen[key];
        const std::int64_t rank = rankOf(current, key);
        if (rank < count && canLevel(key, rank + 1, level, champion)) return key;
    }

    std::vector<QString> candidates = champion == udyr ? std::vector<QString>{Q, W, E, R} : std::vector<QString>{Q, W, E};
    const auto occurrences = [&](const QString& key) { return std::count(order.begin(), order.end(), key); };
    // Ties keep the Q, W, E order. R is then put in front unless it is already a candidate, as it
    // is for UDYR.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const QString& a, const QString& b) { return occurrences(a) > occurrences(b); });
    if (std::find(candidates.begin(), candidates.end(), R) == candidates.end()) candidates.insert(candidates.begin(), R);
    for (const QString& key : candidates) {
        if (canLevel(key, rankOf(current, key) + 1, level, champion)) return key;
    }
    return std::nullopt;
}

std::vector<QString> ActivePlayer::skillPlan(const std::vector<QString>& order, const std::vector<QString>& full,
                               const Skills& skills, std::int64_t level, const QString& champion) {
    // The free rank is removed because it took no level and must not fill a place in the plan.
    Skills copy = withoutFreeRank(skills, champion);
    std::vector<QString> taken;
    for (const QString& key : full) {
        // Keeps only as many entries of the full order as the player has ranks; ranks it does not
        // explain are added afterwards.
        if (rankOf(copy, key) > 0) {
            taken.push_back(key);
            copy[key] -= 1;
        }
    }
    for (const QString& key : {Q, W, E, R}) {
        for (std::int64_t i = 0; i < rankOf(copy, key); ++i) taken.push_back(key);
    }

    std::vector<QString> plan;
    std::map<QString, std::int64_t> counters;
    while (!taken.empty()) {
        const std::int64_t next = static_cast<std::int64_t>(plan.size()) + 1;
        // Takes the first ability allowed at this level rather than simply the front one, so an R
        // listed too early waits while later entries move ahead.
        const auto fit = std::find_if(taken.begin(), taken.end(), [&](const QString& key) {
            return canLevel(key, counters[key] + 1, next, champion);
        });
        if (fit == taken.end()) {
            // When nothing fits, the rest is appended as it stands; without this exit the loop
            // would never empty the list.
            plan.insert(plan.end(), taken.begin(), taken.end());
            break;
        }
        counters[*fit] += 1;
        plan.push_back(*fit);
        taken.erase(fit);
    }

    // Starts from the unreduced ranks, since skillToLevel removes the free rank itself.
    Skills map = skills;
    while (plan.size() < 18) {
        // The level used is never below the player's own, so points still unspent are planned with
        // the ranks already open.
        const std::int64_t at = std::max<std::int64_t>(level, static_cast<std::int64_t>(plan.size()) + 1);
        const auto key = skillToLevel(order, map, at, champion);
        // An empty entry is added when there is no choice, so the plan still grows and the loop
        // ends.
        plan.push_back(key.value_or(QString()));
        if (key) map[*key] += 1;
    }
    if (plan.size() > 18) plan.resize(18);
    return plan;
}

}  // namespace tovlin::records
