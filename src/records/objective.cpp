// Dragon tallies, respawn rules, structure names and captions of the objective timers.
#include "records/objective.h"

#include "foundation/checked_number.h"
#include "foundation/l10n.h"

#include <cmath>
#include <map>
#include <set>

namespace tovlin::records {
namespace {

// Derives the countdowns of a running game from its event log and turns them into text. timers
// scans the log for kills, adds a fixed number of game seconds to each and emits an entry while it
// still matters; structure reads team and lane out of building names for it. labelParts and label
// then format an entry against the clock. Nothing is remembered between readings, so each call
// rebuilds the list from the whole log.
constexpr double firstDragon = 300, dragonRespawn = 300, elderRespawn = 360, elderBuff = 150;
constexpr double firstBaron = 1200, baronRespawn = 360, baronBuff = 180;
constexpr double heraldSpawn = 900, heraldLeaves = 1185;
constexpr double inhibitorRebuilt = 300, nexusTurretRebuilt = 180;

// These spellings must match what LiveClient::teamOf returns, because they share the tally keys
// with it and sideOf compares teams as plain strings.
const QString order = QStringLiteral("ORDER");
const QString chaos = QStringLiteral("CHAOS");

using Tally = std::map<QString, int>;

bool hasSoul(const Tally& tally) {
    for (const auto& [team, count] : tally) {
        // Testing for exactly 4 is enough, since timers never grows a tally that already has a
        // soul.
        if (count == 4) return true;
    }
    return false;
}

std::optional<bool> sideOf(const std::optional<QString>& of, const std::optional<QString>& team) {
    // An unknown team on either side stays unknown instead of becoming "theirs"; label then leaves
    // the side out.
    if (!of || !team) return std::nullopt;
    return *of == *team;
}

Objective make(Objective::Kind kind, Objective::State state, double at, std::optional<bool> ours = std::nullopt,
               QString lane = {}) {
    // The time is forced to 0 for up, so two such entries compare equal whatever time was passed.
    return Objective{kind, std::move(lane), state, state == Objective::State::up ? 0 : at, ours};
}

Objective spawnsOrUp(Objective::Kind kind, double at, double now) {
    // The moment itself already counts as up: with a spawn at 300, a clock of 300 no longer shows
    // a countdown.
    return now < at ? make(kind, Objective::State::spawns, at) : make(kind, Objective::State::up, 0);
}

}  // namespace

std::vector<Objective> Objective::timers(const std::vector<LiveClient::Event>& events,
                                         const std::vector<LiveClient::Player>& players,
                                         const std::optional<QString>& team, double now) {
    // The pointers refer into events. The log has to be in time order, because back() is taken as
    // the latest kill.
    std::vector<const LiveClient::Event*> dragons, barons;
    bool heraldKilled = false;
    for (const auto& e : events) {
        if (e.name == QLatin1String("DragonKill")) dragons.push_back(&e);
        else if (e.name == QLatin1String("BaronKill")) barons.push_back(&e);
        else if (e.name == QLatin1String("HeraldKill")) heraldKilled = true;
    }
    const auto isElder = [](const LiveClient::Event* e) { return e->dragonType == QLatin1String("Elder"); };

    // Every history of elemental dragons the log allows, merged when equal.
    std::set<Tally> tallies{Tally{}};
    for (const auto* kill : dragons) {
        if (isElder(kill)) continue;
        std::vector<QString> candidates;
        // A known killer extends each history in one way; an unknown one splits it into a history
        // for either team.
        if (const auto t = LiveClient::teamOf(kill->killer, players)) candidates = {*t};
        else candidates = {order, chaos};
        std::set<Tally> next;
        for (const Tally& tally : tallies) {
            // No elemental dragon follows a soul, so a history that already has one is
            // contradicted by this kill and dropped. Say ORDER has 3, an unknown killer takes the
            // fourth and ORDER the fifth: the history with 4 falls away, and 3-1 becomes 4-1, a
            // certain soul.
            if (hasSoul(tally)) continue;
            for (const QString& c : candidates) {
                Tally grown = tally;
                ++grown[c];
                next.insert(std::move(grown));
            }
        }
        tallies = std::move(next);
    }
    std::set<bool> soul;
    // The set holds true, false or both, depending on what the remaining histories agree on. It is
    // empty if the log contradicted them all.
    for (const Tally& tally : tallies) soul.insert(hasSoul(tally));

    std::vector<Objective> out;
    if (dragons.empty()) {
        out.push_back(spawnsOrUp(Kind::dragon, firstDragon, now));
    } else {
        const double last = dragons.back()->time;
        // The next dragon is announced only when it is certain. If the histories disagree or none
        // is left, neither branch runs and no dragon timer appears.
        if (isElder(dragons.back()) || soul == std::set<bool>{true})
            out.push_back(spawnsOrUp(Kind::elder, last + elderRespawn, now));
        else if (soul == std::set<bool>{false})
            out.push_back(spawnsOrUp(Kind::dragon, last + dragonRespawn, now));
        for (auto it = dragons.rbegin(); it != dragons.rend(); ++it) {
            if (!isElder(*it)) continue;
            const double ends = (*it)->time + elderBuff;
            if (now < ends)
                out.push_back(make(Kind::elderBuff, State::ends, ends, sideOf(LiveClient::teamOf((*it)->killer, players), team)));
            // Only the newest elder kill matters, as an older one would have ended sooner.
            break;
        }
    }

    const double baronAt = barons.empty() ? firstBaron : barons.back()->time + baronRespawn;
    out.push_back(spawnsOrUp(Kind::baron, baronAt, now));
    // The buff is shorter than the respawn, so both timers can run together: a kill at 1500 gives
    // a buff until 1680 and a respawn at 1860.
    if (!barons.empty() && now < barons.back()->time + baronBuff)
        out.push_back(make(Kind::baronBuff, State::ends, barons.back()->time + baronBuff,
                           sideOf(LiveClient::teamOf(barons.back()->killer, players), team)));

    // One kill removes the herald for good. Otherwise it counts down to 900, then to its
    // departure, and vanishes from the list at 1185.
    if (!heraldKilled && now < heraldLeaves)
        out.push_back(now < heraldSpawn ? make(Kind::herald, State::spawns, heraldSpawn)
                                        : make(Kind::herald, State::leaves, heraldLeaves));

    for (const auto& e : events) {
        // Written as a negated less-than so that a time that is not a number skips the event too.
        if (e.name != QLatin1String("InhibKilled") || !e.inhibitor || !(now < e.time + inhibitorRebuilt)) continue;
        bool rebuilt = false;
        for (const auto& back : events) {
            // Only a respawn after this kill cancels it. With kills at 1500 and 1900 and a return
            // at 1800, the second kill keeps its timer.
            if (back.name == QLatin1String("InhibRespawned") && back.inhibitorBack == e.inhibitor && back.time > e.time)
                rebuilt = true;
        }
        if (rebuilt) continue;
        const Structure s = structure(*e.inhibitor);
        // Here ours means the fallen building belonged to the player's team, whereas for the buffs
        // it means that team made the kill.
        out.push_back(make(Kind::inhibitor, State::rebuilt, e.time + inhibitorRebuilt, sideOf(s.team, team), s.lane));
    }

    for (const auto& e : events) {
        if (e.name != QLatin1String("TurretKilled") || !e.turret || !(now < e.time + nexusTurretRebuilt)) continue;
        const Structure s = structure(*e.turret);
        if (s.nexus)
            out.push_back(make(Kind::nexusTurret, State::rebuilt, e.time + nexusTurretRebuilt, sideOf(s.team, team)));
    }
    return out;
}

Objective::Structure Objective::structure(const QString& name) {
    const QStringList pieces = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    Structure s;
    // The team piece of the newer names: "TOrder" or "TChaos", and in later logs "T100" or "T200".
    const auto newTeam = [&pieces]() -> std::optional<QString> {
        // This size check also covers the reads of pieces[2] and pieces[3] below, which happen
        // only when a team was found.
        if (pieces.size() < 4) return std::nullopt;
        if (pieces[1] == QLatin1String("TOrder") || pieces[1] == QLatin1String("T100")) return order;
        if (pieces[1] == QLatin1String("TChaos") || pieces[1] == QLatin1String("T200")) return chaos;
        return std::nullopt;
    }();
    if (newTeam) {
        s.team = newTeam;
        static const std::map<QString, QString> lanes = {{QStringLiteral("L0"), QStringLiteral("bot")},
                                                         {QStringLiteral("L1"), QStringLiteral("mid")},
                                                         {QStringLiteral("L2"), QStringLiteral("top")}};
        const auto it = lanes.find(pieces[2]);
        if (it != lanes.end()) s.lane = it->second;
        // For example, "Turret_TOrder_L1_P4_1" gives ORDER, mid and a nexus turret.
        s.nexus = pieces[2] == QLatin1String("L1") && (pieces[3] == QLatin1String("P4") || pieces[3] == QLatin1String("P5"));
        return s;
    }
    if (name.contains(QLatin1String("_T1_"))) s.team = order;
    else if (name.contains(QLatin1String("_T2_"))) s.team = chaos;
    if (!pieces.isEmpty() && !pieces.back().isEmpty()) {
        // In the older names the first letter of the last piece is the lane, so "Barracks_T1_L1"
        // is top, although L1 means mid in the newer names. Another letter leaves the lane empty.
        const QChar first = pieces.back().front();
        if (first == QLatin1Char('L')) s.lane = QStringLiteral("top");
        else if (first == QLatin1Char('C')) s.lane = QStringLiteral("mid");
        else if (first == QLatin1Char('R')) s.lane = QStringLiteral("bot");
    }
    s.nexus = name.contains(QLatin1String("_C_01_")) || name.contains(QLatin1String("_C_02_"));
    return s;
}

QString Objective::timerText(double at, double now) {
    // Rounding up keeps the text from showing 0:00 early: 60.8 seconds left read as "1:01".
    const auto seconds = truncatedInteger(std::ceil(at - now));
    // Without a usable integer, an unknown or hugely distant time shows dashes, and one far in the
    // past shows zero.
    if (!seconds) return std::isnan(at - now) || at - now > 0 ? QStringLiteral("--:--") : QStringLiteral("0:00");
    const std::int64_t s = std::max<std::int64_t>(*seconds, 0);
    return QString::asprintf("%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
}

Objective::LabelParts Objective::labelParts(const Objective& objective, Lang lang, double now) {
    using L10n::Key;
    LabelParts parts;
    switch (objective.kind) {
    case Kind::dragon: parts.name = L10n::text(Key::matchDragon, lang); break;
    case Kind::elder: parts.name = L10n::text(Key::objElder, lang); break;
    case Kind::baron: parts.name = L10n::text(Key::objBaron, lang); break;
    case Kind::herald: parts.name = L10n::text(Key::objHerald, lang); break;
    case Kind::nexusTurret: parts.name = L10n::text(Key::objNexusTurret, lang); break;
    case Kind::baronBuff: parts.name = L10n::text(Key::objBaronBuff, lang); break;
    case Kind::elderBuff: parts.name = L10n::text(Key::objElderBuff, lang); break;
    case Kind::inhibitor: {
        QString lane;
        if (objective.lane == QLatin1String("top")) lane = QStringLiteral("Top");
        else if (objective.lane == QLatin1String("mid")) lane = QStringLiteral("Mid");
        else if (objective.lane == QLatin1String("bot")) lane = QStringLiteral("Bot");
        // Trimming removes a space at either end that an empty lane may leave in the text.
        parts.name = L10n::text(Key::objInhibitor, lang, {lane}).trimmed();
        break;
    }
    }
    parts.ours = objective.ours;
    switch (objective.state) {
    case State::spawns:
    case State::rebuilt:
    case State::ends: parts.time = timerText(objective.at, now); break;
    case State::leaves: parts.time = L10n::text(Key::objLeaves, lang, {timerText(objective.at, now)}); break;
    case State::up: parts.time = L10n::text(Key::objUp, lang); break;
    }
    return parts;
}

QString Objective::label(const Objective& objective, Lang lang, double now) {
    const LabelParts parts = labelParts(objective, lang, now);
    QString text = parts.name;
    // Tests whether the side is known, not whether it is ours; the value itself picks the word.
    if (parts.ours)
        text += QStringLiteral(" (") + L10n::text(*parts.ours ? L10n::Key::recOurs : L10n::Key::recTheirs, lang) +
                QLatin1Char(')');
    return text + QLatin1Char(' ') + parts.time;
}

}  // namespace tovlin::records
