// Lane pairs of a running game and lane and team differences of a per-player value.
#include "records/live_client.h"

#include "league/lane_names.h"

namespace tovlin::records {
namespace {

// The callers take the result "all" to mean that the lane is not known.
QString laneOf(const LiveClient::Player& p) { return league::normalizedPosition(p.position.value_or(QString())); }

// Compares optionals, so two players without a team count as being on the same one.
bool sameTeam(const LiveClient::Player& p, const LiveClient::Player& me) { return p.team == me.team; }

const char* const laneOrder[] = {"top", "jungle", "mid", "adc", "support"};

}  // namespace

// True when each player has a known lane of their own. Five players on four distinct lanes fail
// the size check; an empty list passes.
bool LiveClient::positionsKnown(const std::vector<Player>& players) {
    std::set<QString> lanes;
    for (const Player& p : players) {
        const QString lane = laneOf(p);
        if (lane == QLatin1String("all")) return false;
        lanes.insert(lane);
    }
    return lanes.size() == players.size();
}

// `lane` must be in normalized form. The first match in each list is taken, and one side may stay
// empty; only when both are does the pair drop out.
std::optional<LanePair> LiveClient::lanePair(const QString& lane, const std::vector<Player>& ours,
                                             const std::vector<Player>& theirs) {
    const auto first = [&](const std::vector<Player>& list) -> std::optional<Player> {
        for (const Player& p : list) {
            if (league::normalizedPosition(p.position.value_or(QString()).toLower()) == lane) return p;
        }
        return std::nullopt;
    };
    LanePair pair{lane, first(ours), first(theirs)};
    if (!pair.ours && !pair.theirs) return std::nullopt;
    return pair;
}

// Pairs by lane in the order of laneOrder when both teams' lanes are known. Otherwise players are
// paired by their place in the list and the lane name stays empty.
std::vector<LanePair> LiveClient::lanePairs(const std::vector<Player>& players, const Player& me) {
    std::vector<Player> ours, theirs;
    for (const Player& p : players) (sameTeam(p, me) ? ours : theirs).push_back(p);
    std::vector<LanePair> out;
    if (positionsKnown(ours) && positionsKnown(theirs)) {
        for (const char* lane : laneOrder) {
            if (auto pair = lanePair(QString::fromLatin1(lane), ours, theirs)) out.push_back(std::move(*pair));
        }
        return out;
    }
    // Runs to the longer list, so five against four gives five pairs, the last without an
    // opponent.
    const std::size_t n = std::max(ours.size(), theirs.size());
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(LanePair{QString(), i < ours.size() ? std::optional<Player>(ours[i]) : std::nullopt,
                               i < theirs.size() ? std::optional<Player>(theirs[i]) : std::nullopt});
    }
    return out;
}

// `same` picks the side of `me` or the other one. `lanes` is read only with `byLane`, which is why
// the team sums can pass an empty set.
std::int64_t LiveClient::laneSum(bool same, bool byLane, const std::vector<Player>& players, const Player& me,
                                 const std::set<QString>& lanes, const PlayerValue& value) {
    std::int64_t sum = 0;
    for (const Player& p : players) {
        if (sameTeam(p, me) != same) continue;
        if (byLane && !lanes.contains(laneOf(p))) continue;
        sum += value(p);
    }
    return sum;
}

// Positive means the side of `me` is ahead. The value of `me` counts only if `players` contains
// that player too.
LiveClient::Difference LiveClient::laneAndTeamDifference(const std::vector<Player>& players, const Player& me,
                                                         const PlayerValue& value) {
    const QString own = laneOf(me);
    // The two bottom players are measured as one lane: adc 3000 and support 2000 against 2800 and
    // 1500 gives a lane difference of 700 for either of them.
    const std::set<QString> lanes = own == QLatin1String("adc") || own == QLatin1String("support")
                                        ? std::set<QString>{QStringLiteral("adc"), QStringLiteral("support")}
                                        : std::set<QString>{own};
    Difference out;
    // Without an enemy in the lane the difference is not set, since comparing with a sum of 0
    // would look like a huge lead.
    const bool enemyInLane = std::any_of(players.begin(), players.end(), [&](const Player& p) {
        return !sameTeam(p, me) && lanes.contains(laneOf(p));
    });
    if (own != QLatin1String("all") && enemyInLane)
        out.lane = laneSum(true, true, players, me, lanes, value) - laneSum(false, true, players, me, lanes, value);
    out.team = laneSum(true, false, players, me, {}, value) - laneSum(false, false, players, me, {}, value);
    return out;
}

}  // namespace tovlin::records
