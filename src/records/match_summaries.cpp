// Graded champions, champion fits, the season card and the LP summary.
#include "records/match_summaries.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace tovlin::records::MatchStats {
namespace {

// Turns a player's recent games and LP points into data ready to show. champions grades one lane
// by smoothed win rate, and fits starts from that graded list to pick similar champions out of the
// meta rows. season and summarizeLP place events on calendar days through dayOf, so the zone
// passed in decides which day, month or year a game belongs to. The functions share no state
// between calls.
constexpr std::int64_t apex = 2800;

// Bounds are inclusive and tested from the top, so they must stay in descending order. Three wins
// in 5 games smooth to 5.5 / 10 = 0.55 and get a.
Tier gradeOf(double rate) {
    if (rate >= 0.58) return Tier::s;
    if (rate >= 0.53) return Tier::a;
    if (rate >= 0.48) return Tier::b;
    if (rate >= 0.43) return Tier::c;
    return Tier::d;
}

QDate dayOf(Date date, const QTimeZone& zone) { return date.toDateTime().toTimeZone(zone).date(); }

Date startOf(const QDate& day, const QTimeZone& zone) { return Date::fromDateTime(QDateTime(day, QTime(0, 0), zone)); }

}  // namespace

double smoothedWinRate(const Champion& c) {
    // The 5 added games with 2.5 wins pull small samples towards 0.5 and keep the divisor above
    // zero. A 5-0 record gives 7.5 / 10 = 0.75 instead of 1.
    return (static_cast<double>(c.wins) + 2.5) / (static_cast<double>(c.games) + 5);
}

std::vector<Tiered> champions(const std::vector<client::RecentGame>& games, const QString& position) {
    std::vector<const client::RecentGame*> kept;
    for (const client::RecentGame& g : games) {
        if (isCounted(g) && g.position == position) kept.push_back(&g);
    }
    const auto summary = championStats(kept);
    std::vector<Champion> graded, rest;
    // Only graded is sorted below, so rest keeps the order championStats returned.
    for (const Champion& c : summary) (c.games > 4 ? graded : rest).push_back(c);
    std::stable_sort(graded.begin(), graded.end(), [](const Champion& a, const Champion& b) {
        const double ra = smoothedWinRate(a), rb = smoothedWinRate(b);
        // Equal rates put the larger sample first: 5 of 10 and 10 of 20 both smooth to 0.5, and
        // the 20 games win. The id settles what is left, so the order does not depend on the
        // input.
        if (ra != rb) return ra > rb;
        if (a.games != b.games) return a.games > b.games;
        return a.id < b.id;
    });
    std::vector<Tiered> out;
    for (const Champion& c : graded) out.push_back(Tiered{c, gradeOf(smoothedWinRate(c))});
    for (const Champion& c : rest) out.push_back(Tiered{c, std::nullopt});
    return out;
}

std::optional<std::vector<Fit>> fits(const std::vector<client::RecentGame>& games, const QString& position,
                                     const std::vector<opgg::MetaChampion>& meta, const gamedata::GameData& data) {
    const auto graded = champions(games, position);
    std::vector<std::pair<std::int64_t, const gamedata::GameData::Champion*>> liked;
    std::vector<std::int64_t> played;
    for (const Tiered& t : graded) {
        if (!t.tier) continue;
        // Recorded before the rate test, so a graded champion with poor results is not suggested
        // either. Champions without a tier stay open as suggestions.
        played.push_back(t.champion.id);
        if (smoothedWinRate(t.champion) < 0.5) continue;
        const auto id = static_cast<int>(t.champion.id);
        // The static data is looked up by int, so an id that changes in the narrowing is dropped
        // rather than matched to another champion.
        if (id != t.champion.id) continue;
        if (const gamedata::GameData::Champion* c = data.champion(id)) liked.emplace_back(t.champion.id, c);
    }
    // No liked champion gives nullopt, while liked champions without a similar meta row give an
    // empty list.
    if (liked.empty()) return std::nullopt;

    struct Candidate {
        Fit fit;
        std::int64_t distance;
    };
    std::vector<Candidate> candidates;
    for (const opgg::MetaChampion& row : meta) {
        const std::optional<int> found =
            data.championIdByName(row.name, {{gamedata::ChampionName::english, gamedata::NameMatch::exact}});
        if (!found) continue;
        const int championId = *found;
        const gamedata::GameData::Champion* champion = data.champion(championId);
        if (!champion || std::find(played.begin(), played.end(), championId) != played.end()) continue;
        const gamedata::ChampionInfo& info = champion->info;
        std::optional<std::pair<std::int64_t, std::int64_t>> nearest;  // distance, liked id
        for (const auto& [likedId, likedChampion] : liked) {
            const gamedata::ChampionInfo& other = likedChampion->info;
            // Only the first tag counts, and a champion without tags matches nothing.
            if (info.tags.isEmpty() || other.tags.isEmpty() || info.tags.front() != other.tags.front()) continue;
            // Both must lean the same way between attack and magic. A tie counts as the attack
            // side, so 5/5 can pair with 8/3 but not with 3/8.
            if ((info.attack < info.magic) != (other.attack < other.magic)) continue;
            // Sum of the three rating gaps: attack, defense and magic of 8, 4, 3 against 6, 5, 3
            // give 2 + 1 + 0 = 3.
            const std::int64_t distance = std::abs(info.attack - other.attack) + std::abs(info.defense - other.defense) +
                                          std::abs(info.magic - other.magic);
            // The strict comparison keeps the earlier champion on a tie, and liked follows the
            // graded order, so that is the one with the better standing.
            if (!nearest || distance < nearest->first) nearest = std::pair{distance, likedId};
        }
        if (nearest) candidates.push_back(Candidate{Fit{championId, nearest->second, row}, nearest->first});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.fit.meta.tier != b.fit.meta.tier) return a.fit.meta.tier < b.fit.meta.tier;
        return a.fit.meta.rank < b.fit.meta.rank;
    });
    std::vector<Fit> out;
    for (std::size_t i = 0; i < candidates.size() && i < 5; ++i) out.push_back(candidates[i].fit);
    return out;
}

std::optional<Season> season(const std::vector<client::RecentGame>& games, const QTimeZone& zone) {
    std::optional<Date> latest;
    for (const client::RecentGame& g : games) {
        if (g.played && (!latest || *g.played > *latest)) latest = g.played;
    }
    if (!latest) return std::nullopt;
    Season s;
    // The year comes from the newest game, not from today's date, so an old history still gets a
    // card.
    s.year = dayOf(*latest, zone).year();
    std::vector<const client::RecentGame*> year;
    for (const client::RecentGame& g : games) {
        if (g.played && dayOf(*g.played, zone).year() == s.year) year.push_back(&g);
    }
    // The streak below needs time order. Both dereferences rely on the filter above, which kept
    // only games with a date.
    std::stable_sort(year.begin(), year.end(),
                     [](const client::RecentGame* a, const client::RecentGame* b) { return *a->played < *b->played; });
    s.games = static_cast<std::int64_t>(year.size());
    std::map<int, Season::Month> months;
    std::map<QString, std::int64_t> lanes;
    double kdaSum = 0;
    int readable = 0;
    std::int64_t run = 0;
    for (const client::RecentGame* g : year) {
        if (g->win) ++s.wins;
        const int month = dayOf(*g->played, zone).month();
        Season::Month& m = months[month];
        m.month = month;
        (g->win ? m.wins : m.losses) += 1;
        if (const auto k = kdaParts(g->kda)) {
            // Each game's ratio is averaged, not the pooled totals, and zero deaths count as one.
            // Games with 10 from 0 deaths and 6 from 3 deaths give (10 + 2) / 2 = 6.
            kdaSum += static_cast<double>(k->kills + k->assists) / static_cast<double>(std::max<std::int64_t>(k->deaths, 1));
            ++readable;
        }
        // A loss resets the run while s.streak keeps the maximum, so win, win, loss, win gives 2.
        run = g->win ? run + 1 : 0;
        s.streak = std::max(s.streak, run);
        if (isCounted(*g) && g->position != QLatin1String("all")) ++lanes[g->position];
    }
    s.kda = readable ? kdaSum / readable : 0;
    for (const auto& [number, m] : months) {
        s.months.push_back(m);
        const std::int64_t n = m.wins + m.losses;
        // Months with 4 games or fewer are listed but cannot become the best one.
        if (n <= 4) continue;
        if (!s.best) {
            s.best = m;
            continue;
        }
        const std::int64_t bestN = s.best->wins + s.best->losses;
        // Compared as cross products: exact for whole numbers.
        const std::int64_t mine = m.wins * bestN, theirs = s.best->wins * n;
        // On equal rates the month with more games wins: 6 of 10 against 3 of 5 compares 30 with
        // 30, then 10 with 5. If the games are equal too, the earlier month stays, as the map runs
        // in ascending order.
        if (mine > theirs || (mine == theirs && n > bestN)) s.best = m;
    }
    for (const auto& [lane, count] : lanes) s.lanes.push_back(Season::Lane{lane, count});
    std::stable_sort(s.lanes.begin(), s.lanes.end(), [](const Season::Lane& a, const Season::Lane& b) {
        if (a.games != b.games) return a.games > b.games;
        return a.lane < b.lane;
    });
    s.champions = championStats(year);
    if (s.champions.size() > 5) s.champions.resize(5);
    return s;
}

LPSummary summarizeLP(const std::vector<LPPoint>& points, Date now, const QTimeZone& zone) {
    LPSummary out;
    const QDate today = dayOf(now, zone);
    std::map<QDate, std::int64_t> days;
    for (const LPPoint& p : points) {
        const QDate day = dayOf(p.date, zone);
        if (day == today) {
            ++out.todayGames;
            // A point without a known change still counts as a game and adds 0 LP.
            out.todayLP += p.change.value_or(0);
        }
        days[day] += p.change.value_or(0);
    }
    std::optional<std::pair<QDate, std::int64_t>> best;
    for (const auto& [day, sum] : days) {
        if (!best || sum >= best->second) best = std::pair{day, sum};  // later days win ties
    }
    // A best day needs a net gain of at least 1 LP; otherwise bestDay stays empty and bestLP stays
    // 0.
    if (best && best->second >= 1) {
        out.bestDay = startOf(best->first, zone);
        out.bestLP = best->second;
    }
    if (!points.empty()) {
        const std::int64_t v = points.back().value;
        const auto inBand = [v](std::int64_t value) {
            // From apex upwards everything is one band; below it a band is one division of 100
            // points. So 1210 and 1290 share a band, and 1300 starts the next.
            if (value >= apex && v >= apex) return true;
            return value < apex && v < apex && value / 100 == v / 100;
        };
        // Walks back from the newest point and stops at the first one outside its band, so an
        // earlier visit to the same band is ignored. Values 1210, 1190, 1230, 1250 give the date
        // of 1230.
        std::size_t first = points.size() - 1;
        while (first > 0 && inBand(points[first - 1].value)) --first;
        out.since = points[first].date;
    }
    return out;
}

}  // namespace tovlin::records::MatchStats
