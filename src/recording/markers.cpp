/*
 * Turns game events into markers on the video's timeline and groups markers into highlight ranges.
 * markers() classifies an event with kindOf, shifts its time by the offset and, for objectives,
 * works out which side took it. highlights() filters that output, sorts it by time and merges
 * ranges that touch. The ally flag links the two steps, since it decides whether a dragon, baron
 * or herald is highlighted.
 */
#include "recording/markers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <set>

namespace tovlin::recording {

namespace {

using Kind = Marker::Kind;

struct Names {
    QStringList names;
    [[nodiscard]] bool mine(const std::optional<QString>& name) const {
        // Blank names are refused, so an event without a real name can't match a player whose own
        // name field is blank.
        return name && !name->isEmpty() && names.contains(*name);
    }
};

Names namesOf(const GamePlayer& me) {
    Names n;
    for (const auto* name : {&me.riotId, &me.summonerName, &me.riotIdGameName})
        if (*name) n.names.push_back(**name);
    return n;
}

// Champion kills and multikills count only when the player is known and involved; objectives yield
// a kind even without a player. For a champion kill the killer is tested first, then the victim,
// then the assisters.
std::optional<Kind> kindOf(const GameEvent& event, const std::optional<Names>& me) {
    if (event.name == QLatin1String("ChampionKill")) {
        if (!me) return std::nullopt;
        if (me->mine(event.killer)) return Kind::kill;
        if (me->mine(event.victim)) return Kind::death;
        if (event.assisters)
            for (const QString& assister : *event.assisters)
                if (me->mine(assister)) return Kind::assist;
        return std::nullopt;
    }
    if (event.name == QLatin1String("Multikill")) {
        if (me && me->mine(event.killer)) return Kind::multikill;
        return std::nullopt;
    }
    if (event.name == QLatin1String("DragonKill")) return Kind::dragon;
    if (event.name == QLatin1String("BaronKill")) return Kind::baron;
    if (event.name == QLatin1String("HeraldKill")) return Kind::herald;
    if (event.name == QLatin1String("TurretKilled")) return Kind::turret;
    return std::nullopt;
}

bool isObjective(Kind kind) { return kind == Kind::dragon || kind == Kind::baron || kind == Kind::herald || kind == Kind::turret; }

// Seconds of video shown before the moment, used by highlights() for the start of a range.
double leadOf(Kind kind) {
    switch (kind) {
        case Kind::death: return 20;
        case Kind::kill:
        case Kind::assist:
        case Kind::multikill: return 10;
        default: return 15;
    }
}

bool highlighted(const Marker& marker) {
    switch (marker.kind) {
        case Kind::kill:
        case Kind::death:
        case Kind::assist:
        case Kind::multikill: return true;
        case Kind::dragon:
        case Kind::baron:
        // Comparing the optional with true leaves out both enemy objectives and those whose team
        // is unknown.
        case Kind::herald: return marker.ally == true;
        case Kind::turret: return false;
    }
    return false;
}

}  // namespace

std::optional<QString> teamOf(const std::optional<QString>& name, const std::vector<GamePlayer>& players) {
    if (!name || name->isEmpty()) return std::nullopt;
    // The set collapses repeated teams. Two players sharing a game name on opposite teams leave
    // two entries, and the name then counts as undecided.
    std::set<QString> teams;
    for (const GamePlayer& p : players) {
        const bool carries = p.riotIdGameName == name || p.riotId == name || p.summonerName == name;
        if (carries && p.team) teams.insert(*p.team);
    }
    if (teams.size() != 1) return std::nullopt;
    return *teams.begin();
}

// A structure's name tells whose it was, so the result is the opposite side: a "TChaos" turret was
// taken by ORDER.
QString structureTeam(const QString& structure) {
    if (structure.contains(QLatin1String("TChaos"))) return QStringLiteral("ORDER");
    if (structure.contains(QLatin1String("_T2_"))) return QStringLiteral("ORDER");
    if (structure.contains(QLatin1String("TOrder"))) return QStringLiteral("CHAOS");
    if (structure.contains(QLatin1String("_T1_"))) return QStringLiteral("CHAOS");
    return {};
}

std::vector<Marker> markers(const std::vector<GameEvent>& events, const std::optional<GamePlayer>& me,
                            const std::vector<GamePlayer>& players, double offset) {
    std::optional<Names> mine;
    if (me) mine = namesOf(*me);
    std::vector<Marker> result;
    for (const GameEvent& event : events) {
        const auto kind = kindOf(event, mine);
        if (!kind) continue;
        const double time = offset + event.time;
        // With an offset of -30, an event at clock 20 lands at -10, before the video begins, and
        // is dropped.
        if (std::isnan(time) || time < 0) continue;
        Marker marker{*kind, time, event.time, std::nullopt};
        if (isObjective(*kind)) {
            std::optional<QString> taker = teamOf(event.killer, players);
            // A killer that isn't a listed player has no team, so the fallen turret's name decides
            // instead.
            if (!taker && event.turret) {
                const QString team = structureTeam(*event.turret);
                if (!team.isEmpty()) taker = team;
            }
            if (taker && me && me->team) marker.ally = *taker == *me->team;
        }
        result.push_back(marker);
    }
    return result;
}

std::vector<Highlight> highlights(const std::vector<Marker>& markers, std::optional<double> duration) {
    std::vector<Marker> kept;
    std::copy_if(markers.begin(), markers.end(), std::back_inserter(kept), highlighted);
    // The merging below looks only at the last range and therefore needs time order; the stable
    // sort keeps simultaneous markers in event order.
    std::stable_sort(kept.begin(), kept.end(), [](const Marker& a, const Marker& b) { return a.time < b.time; });
    std::vector<Highlight> result;
    for (const Marker& marker : kept) {
        const double start = std::max(marker.time - leadOf(marker.kind), 0.0);
        // The range runs 5 s past the moment, but not beyond the video's end when the duration is
        // known.
        const double end = duration ? std::min(marker.time + 5, *duration) : marker.time + 5;
        // Touching ranges merge too. A kill at 100 spans 90 to 105; a death at 120 starts at 100,
        // so it joins and the range becomes 90 to 125. The start stays that of the first marker.
        if (!result.empty() && start <= result.back().end) {
            result.back().markers.push_back(marker);
            result.back().end = std::max(result.back().end, end);
        } else {
            result.push_back(Highlight{start, end, {marker}});
        }
    }
    return result;
}

}  // namespace tovlin::recording
