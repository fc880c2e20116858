/*
 * Turns one analysed game into an English fact sheet, then derives from it what an answer may
 * quote. `gameFactsWithNames` finds the player's line, splits the lines into two teams and adds
 * section after section with the help of `statLine`, `mapArea` and `deathLine`; duels, gold,
 * deaths, kills and objectives are left out when there is no data. The finished text goes through
 * `check::heldNumbers`, so its wording and number formats decide which values count as held. Event
 * times and minute marks are taken from the detail instead. The line pointers used on the way
 * point into `detail`, which must not change meanwhile.
 */
#include "coach/game_facts.h"
#include "coach/fact_text.h"

#include "coach/number_reading.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tovlin::coach {

namespace {

QString names(const std::vector<int>& ids, const NameLookup& lookup) {
    QStringList out;
    for (const int id : ids) out << lookup(id);
    return out.join(QStringLiteral(", "));
}

}  // namespace

// Minutes aren't carried into hours and seconds get two digits: 754.9 becomes "12:34", 3700
// becomes "61:40". The colon matters, because `heldNumbers` passes over both halves of such a
// time.
QString clock(double seconds) {
    const auto whole = static_cast<long long>(std::trunc(seconds));
    return QString::asprintf("%lld:%02lld", whole / 60, whole % 60);
}

QString perMinute(double count, int decimals, double minutes) {
    // The precision goes into the format first: one decimal makes "%.1f/min", so 186 over 30
    // minutes reads "6.2/min".
    const QByteArray format = "%." + QByteArray::number(decimals) + "f/min";
    return QString::asprintf(format.constData(), count / minutes);
}

QString statLine(const records::MatchDetail::Line& line, const records::MatchDetail& detail, const NameLookup& championName,
                 double minutes) {
    // Summed over the line's own team, not the player's, so an enemy's participation is measured
    // against enemy kills.
    long long teamKills = 0;
    for (const auto& l : detail.lines)
        if (l.team == line.team) teamKills += l.kills;
    const int k = line.kills, d = line.deaths, a = line.assists;
    QString s = championName(line.championId);
    s += QStringLiteral(" (") + (line.position == QLatin1String("all") ? QStringLiteral("?") : line.position);
    s += QStringLiteral(") lvl ") + num(line.level);
    s += QStringLiteral(", ") + num(k) + QLatin1Char('/') + num(d) + QLatin1Char('/') + num(a) + QLatin1Char(' ');
    // A line without deaths divides by 1: 7/0/6 gives a KDA of 13.0.
    s += QStringLiteral("(KDA ") + QString::asprintf("%.1f", static_cast<double>(k + a) / std::max(d, 1)) +
         QStringLiteral(", ");
    // Integer division cuts the share: 13 kills and assists out of 30 team kills give 43%. A team
    // without kills divides by 1.
    s += QStringLiteral("kill participation ") + num((k + a) * 100LL / std::max(teamKills, 1LL)) +
         QStringLiteral("%), ");
    s += QStringLiteral("CS ") + num(line.cs) + QStringLiteral(" (") + perMinute(line.cs, 1, minutes) +
         QStringLiteral("), gold ");
    s += num(line.gold) + QStringLiteral(" (") + perMinute(line.gold, 0, minutes) + QStringLiteral("), damage ");
    s += num(line.damage) + QStringLiteral(" (") + perMinute(line.damage, 0, minutes) + QStringLiteral("), ");
    s += QStringLiteral("vision ") + num(line.vision) + QStringLiteral(" (") + perMinute(line.vision, 1, minutes) +
         QLatin1Char(')');
    return s;
}

// The first match wins, so the order matters: bases come before lanes, whose strips run into the
// same corners, and mid comes before river, because the two bands cross at the centre. What is
// left is jungle. For team 100, x 0.05 and y 0.4 give gx 0.05 and gy 0.6: top lane, and the sum
// 0.65 is below 1, so own side.
QString mapArea(int team, double x, double y) {
    // Turns y over, which puts team 100's base at the origin and the other base at (1, 1).
    const double gx = x, gy = 1 - y;
    if ((gx < 0.18 && gy < 0.18) || (gx > 0.82 && gy > 0.82)) {
        const bool own = team == 100 ? gx < 0.5 : gx >= 0.5;
        return own ? QStringLiteral("in own base") : QStringLiteral("in enemy base");
    }
    // The line gx + gy = 1 divides the halves. Both comparisons are strict, so a point exactly on
    // it is the enemy side for either team.
    const bool ownSide = team == 100 ? gx + gy < 1 : gx + gy > 1;
    const QString side = ownSide ? QStringLiteral("own side") : QStringLiteral("enemy side");
    if (gx < 0.12 || gy > 0.88) return QStringLiteral("top lane, ") + side;
    if (gx > 0.88 || gy < 0.12) return QStringLiteral("bot lane, ") + side;
    // Mid follows the diagonal from base to base, the river the one across it: x 0.25 and y 0.25
    // give gx + gy = 1, hence river.
    if (std::abs(gx - gy) < 0.08) return QStringLiteral("mid lane, ") + side;
    if (std::abs(gx + gy - 1) < 0.07) return QStringLiteral("river");
    return ownSide ? QStringLiteral("own jungle") : QStringLiteral("enemy jungle");
}

QString deathLine(const records::MatchDetail::Spot& death, const std::map<std::int64_t, const records::MatchDetail::Line*>& byId,
                  const NameLookup& championName, const records::MatchDetail::Line& me) {
    // Stays when the death names no killer, and also when the killer's id has no line in `byId`.
    QString killer = QStringLiteral("a turret or monster");
    if (death.by) {
        const auto it = byId.find(*death.by);
        if (it != byId.end()) killer = championName(it->second->championId);
    }
    QString s = QStringLiteral("- ") + clock(death.time) + QStringLiteral(" killed by ") + killer;
    if (death.assists >= 1) s += QStringLiteral(" (+") + num(death.assists) + QStringLiteral(" assisting)");
    s += QStringLiteral(", ") + mapArea(me.team, death.x, death.y);
    if (death.kind) {
        // Indexed by the value of `kind`, so the words must keep the order of that enum, and a new
        // kind needs its word here.
        static const char* words[] = {"solo", "ganked", "collapse"};
        s += QStringLiteral(", ") + QLatin1String(words[static_cast<int>(*death.kind)]);
    }
    return s;
}

Facts gameFactsWithNames(const client::RecentGame& row, const records::MatchDetail& detail,
                         const std::optional<QString>& queueName, const NameLookup& championName,
                         const NameLookup& itemName) {
    // The sheet is told from this line's view; without it there is none, only an empty Facts.
    const records::MatchDetail::Line* me = detail.myLine();
    if (!me) return {};
    // At least one minute, so the rates of a very short game neither divide by zero nor blow up:
    // 30 s count as 1 minute.
    const double minutes = std::max(row.duration / 60.0, 1.0);
    // `ours` includes the player's own line, so the team's damage below does too.
    std::vector<const records::MatchDetail::Line*> ours, theirs;
    for (const auto& l : detail.lines) (l.team == me->team ? ours : theirs).push_back(&l);
    const records::MatchDetail::Line* opponent = nullptr;
    // The position "all" is treated as no lane: such a game gets no opponent and no opponent
    // section. Otherwise the first enemy at the same position is taken.
    if (me->position != QLatin1String("all"))
        for (const auto* l : theirs)
            if (l->position == me->position) {
                opponent = l;
                break;
            }
    long long teamDamage = 0;
    for (const auto* l : ours) teamDamage += l->damage;
    // Keeps the damage share from dividing by zero when the team has no damage.
    teamDamage = std::max(teamDamage, 1LL);

    QStringList lines;
    lines << QStringLiteral("Game: ") + queueName.value_or(QStringLiteral("unknown queue")) + QStringLiteral(", ") +
                 (row.win ? QStringLiteral("WIN") : QStringLiteral("LOSS")) + QStringLiteral(", ") +
                 clock(row.duration) + QLatin1Char('.');
    lines << QStringLiteral("Player: ") + statLine(*me, detail, championName, minutes) + QStringLiteral("; ") +
                 num(me->damage * 100LL / teamDamage) + QStringLiteral("% of the team's damage. Final items: ") +
                 names(me->items, itemName) + QLatin1Char('.');
    if (opponent)
        lines << QStringLiteral("Lane opponent: ") + statLine(*opponent, detail, championName, minutes) +
                     QStringLiteral(". Items: ") + names(opponent->items, itemName) + QLatin1Char('.');
    if (!detail.duels.empty()) {
        QStringList entries;
        // The apostrophe marks a minute for the number reader: in "10': CS 12" the 10 isn't held
        // as a value, while the 12 is.
        for (const auto& d : detail.duels)
            entries << num(d.minute) + QStringLiteral("': CS ") + num(d.cs) + QStringLiteral(", gold ") + num(d.gold) +
                           QStringLiteral(", XP ") + num(d.xp);
        lines << QStringLiteral("Lane duel (player minus lane opponent): ") + entries.join(QStringLiteral("; "));
    }
    auto members = [&](const std::vector<const records::MatchDetail::Line*>& team) {
        QStringList out;
        for (const auto* l : team) out << QStringLiteral("- ") + statLine(*l, detail, championName, minutes);
        return out.join(QLatin1Char('\n'));
    };
    lines << QStringLiteral("Player's team (") + (me->win ? QStringLiteral("won") : QStringLiteral("lost")) +
                 QStringLiteral("):\n") + members(ours);
    lines << QStringLiteral("Enemy team:\n") + members(theirs);

    std::vector<records::MatchDetail::Gold> kept;
    // Thins the samples to minutes divisible by three plus the last entry: minutes 0 to 31 leave
    // 0, 3 and so on up to 30, then 31. An earlier entry with the same minute as the last one is
    // dropped, so that minute isn't listed twice.
    for (std::size_t i = 0; i < detail.gold.size(); ++i) {
        const auto& g = detail.gold[i];
        const bool last = i + 1 == detail.gold.size();
        if (last || (g.minute % 3 == 0 && g.minute != detail.gold.back().minute)) kept.push_back(g);
    }
    if (!kept.empty()) {
        QStringList entries;
        for (const auto& g : kept) entries << num(g.minute) + QStringLiteral("': ") + num(g.diff);
        lines << QStringLiteral("Team gold difference (player's team minus enemy), by minute: ") +
                     entries.join(QStringLiteral(", "));
    }
    if (!detail.deaths.empty()) {
        // The two counts overlap: deaths at 540, 700 and 960 s give 1 before 10:00 and 2 before
        // 15:00. A death at exactly 600 s isn't before 10:00.
        const auto before = [&](double t) {
            return std::count_if(detail.deaths.begin(), detail.deaths.end(), [&](const auto& s) { return s.time < t; });
        };
        std::map<std::int64_t, const records::MatchDetail::Line*> byId;
        for (const auto& l : detail.lines) byId[l.id] = &l;
        QStringList deathLines;
        for (const auto& d : detail.deaths) deathLines << deathLine(d, byId, championName, *me);
        lines << QStringLiteral("Player's deaths: ") + num(before(600)) + QStringLiteral(" before 10:00, ") +
                     num(before(900)) + QStringLiteral(" before 15:00 ") +
                     QStringLiteral("(solo: no one assisted the killer; ganked: before 14:00 a jungler, mid or "
                                    "support of another lane among the killers; ") +
                     QStringLiteral("collapse: 2+ allies died within 30 s nearby):\n") +
                     deathLines.join(QLatin1Char('\n'));
    }
    if (!detail.kills.empty()) {
        QStringList killLines;
        for (const auto& k : detail.kills)
            killLines << QStringLiteral("- ") + clock(k.time) + QStringLiteral(" a kill, ") + mapArea(me->team, k.x, k.y);
        lines << QStringLiteral("Player's kills:\n") + killLines.join(QLatin1Char('\n'));
    }
    if (!detail.objectives.empty()) {
        QStringList objectiveLines;
        for (const auto& o : detail.objectives)
            objectiveLines << QStringLiteral("- ") + clock(o.time) + QLatin1Char(' ') + o.kind + QStringLiteral(" by ") +
                                  (o.team == me->team ? QStringLiteral("player's team") : QStringLiteral("enemy"));
        lines << QStringLiteral("Objectives:\n") + objectiveLines.join(QLatin1Char('\n'));
    }

    Facts facts;
    facts.text = lines.join(QLatin1Char('\n'));
    // Read back from the finished text, so a number added to the sheet becomes quotable without
    // further work here. Signs get lost: a gold difference of -450 is held as 450.
    facts.numbers = check::heldNumbers(facts.text);
    // Deaths, kills and objectives are appended as three runs, so the whole list need not be in
    // time order.
    for (const auto& d : detail.deaths) facts.events.push_back(d.time);
    for (const auto& k : detail.kills) facts.events.push_back(k.time);
    for (const auto& o : detail.objectives) facts.events.push_back(o.time);
    // Only the gold minutes that the sheet prints, not the thinned-out ones. A minute that also
    // has a duel appears twice.
    for (const auto& g : kept) facts.minutes.push_back(g.minute);
    for (const auto& d : detail.duels) facts.minutes.push_back(d.minute);
    facts.duration = row.duration;
    for (const auto& l : detail.lines) facts.championIds.push_back(l.championId);
    return facts;
}

}  // namespace tovlin::coach
