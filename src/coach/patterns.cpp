/*
 * Counts recurring patterns over a window of games and derives a focus area and a goal from them.
 * The window comes in newest first and is reversed before counting, because the rating series run
 * oldest first and are matched to games by index alone. Most candidates are a sample of games with
 * a test, counted in one shared way, then filtered, ranked and cut to five. The focus is read from
 * the top of that list, so the patterns must be found and sorted before it is chosen.
 */
#include "coach/patterns.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace tovlin::coach {

namespace {

using Kind = Pattern::Kind;
using Area = records::Rating::Area;

long long idOf(const Game& g) { return g.row.gameId.value_or(0); }

// The pointer leads into the detail's own duels and lasts only as long as they do. It is null when
// no entry has exactly this minute.
const records::MatchDetail::Duel* laneEntry(const records::MatchDetail& d, int minute) {
    const auto it = std::find_if(d.duels.begin(), d.duels.end(), [&](const auto& e) { return e.minute == minute; });
    return it == d.duels.end() ? nullptr : &*it;
}

// Games and hits keep the order of the sample. The lane differences are averaged over the hits
// only, and each over those with an entry at its minute, so gold and CS may rest on different
// numbers of games.
Pattern makePattern(Kind kind, Area area, const std::vector<const Game*>& sample,
                    const std::function<bool(const Game&)>& hit) {
    Pattern p;
    p.kind = kind;
    p.area = area;
    std::vector<int> gold, cs;
    for (const Game* g : sample) {
        p.games.push_back(idOf(*g));
        if (!hit(*g)) continue;
        p.hits.push_back(idOf(*g));
        if (const auto* e = laneEntry(g->detail, 15)) gold.push_back(static_cast<int>(e->gold));
        if (const auto* e = laneEntry(g->detail, 10)) cs.push_back(static_cast<int>(e->cs));
    }
    p.gold15 = roundedMean(gold);
    p.cs10 = roundedMean(cs);
    return p;
}

// Times are in seconds and the limit is strict: a death at 599 counts, one at 600 does not.
bool earlyDeath(const Game& g, records::MatchDetail::DeathKind kind) {
    return std::any_of(g.detail.deaths.begin(), g.detail.deaths.end(),
                       [&](const auto& d) { return d.time < 600 && d.kind == kind; });
}

// Guards the unchecked dereferences in byLaneOpponent: both the opponent's id and a line with that
// id must be there.
bool hasOpponentLine(const Game& g) { return g.detail.opponent && lineWithId(g.detail, *g.detail.opponent); }

}  // namespace

// A game of 1500 s with 120 CS at 15:00 and 180 at the end gives 120 / 15 = 8.0 before and 60 / 10
// = 6.0 after. A duration of 900 or less gives none, which keeps the second divisor above zero.
std::optional<std::pair<double, double>> csRates(const records::MatchDetail& detail) {
    const auto* me = detail.myLine();
    if (!me || !me->cs15 || !(detail.duration > 900)) return std::nullopt;
    const double before = *me->cs15 / 15.0;
    const double after = (me->cs - *me->cs15) / ((detail.duration - 900) / 60.0);
    return std::pair{before, after};
}

// Halves round away from zero: -3 and -2 average -2.5 and give -3. No values give none rather than
// 0, which would read as an even lane.
std::optional<int> roundedMean(const std::vector<int>& values) {
    if (values.empty()) return std::nullopt;
    double sum = 0;
    for (int v : values) sum += v;
    return static_cast<int>(std::round(sum / static_cast<double>(values.size())));
}

std::map<int, std::vector<Game>> byLaneOpponent(const std::vector<Game>& games) {
    std::map<int, std::vector<Game>> out;
    for (const Game& g : games)
        if (hasOpponentLine(g)) out[static_cast<int>(lineWithId(g.detail, *g.detail.opponent)->championId)].push_back(g);
    return out;
}

// Largest group first, and the lower champion id on equal sizes, so the result does not depend on
// the incoming order.
GameGroups sortGroups(GameGroups groups) {
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        if (a.second.size() != b.second.size()) return a.second.size() > b.second.size();
        return a.first < b.first;
    });
    return groups;
}

// Ranks by share of games hit, then by number of hits: 6 of 10 comes before 3 of 5. Full ties keep
// their order, and the divisor of at least 1 covers a pattern without games.
void sortPatterns(std::vector<Pattern>& patterns) {
    auto rate = [](const Pattern& p) {
        return static_cast<double>(p.hits.size()) / static_cast<double>(std::max<std::size_t>(p.games.size(), 1));
    };
    std::stable_sort(patterns.begin(), patterns.end(), [&](const Pattern& a, const Pattern& b) {
        if (rate(a) != rate(b)) return rate(a) > rate(b);
        return a.hits.size() > b.hits.size();
    });
}

std::vector<Pattern> findPatterns(const std::vector<Game>& games, const records::Rating::Progress& progress) {
    // Oldest first from here on; index i in this list is index i in the rating series. The
    // pointers lead into games, which must not change meanwhile.
    std::vector<const Game*> ordered;
    for (auto it = games.rbegin(); it != games.rend(); ++it) ordered.push_back(&*it);
    auto where = [&](const std::function<bool(const Game&)>& test) {
        std::vector<const Game*> out;
        for (const Game* g : ordered)
            if (test(*g)) out.push_back(g);
        return out;
    };

    std::vector<Pattern> candidates;
    // A game without a gold series is left out of the sample, so it counts neither as a hit nor as
    // a miss.
    const auto timed = where([](const Game& g) { return !g.detail.gold.empty(); });
    candidates.push_back(makePattern(Kind::earlyGanked, Area::survival, timed,
                                     [](const Game& g) { return earlyDeath(g, records::MatchDetail::DeathKind::ganked); }));
    candidates.push_back(makePattern(Kind::earlySolo, Area::survival, timed,
                                     [](const Game& g) { return earlyDeath(g, records::MatchDetail::DeathKind::solo); }));
    // The test dereferences the entry unchecked, which holds because the sample only takes games
    // that have one at 15.
    candidates.push_back(makePattern(Kind::laneBehind, Area::laning,
                                     where([](const Game& g) { return laneEntry(g.detail, 15) != nullptr; }),
                                     [](const Game& g) { return laneEntry(g.detail, 15)->gold < 0; }));

    // More than 1200 s leaves over five minutes after 15:00 to measure. With cs15 required as
    // well, csRates has a result for each game of this sample.
    const auto longGames = where([](const Game& g) {
        const auto* me = g.detail.myLine();
        return g.detail.duration > 1200 && me && me->cs15 && me->position != QLatin1String("support");
    });
    // The drop must be greater than half a CS a minute: from 8.0 to 7.5 is no hit, to 7.4 is one.
    Pattern drop = makePattern(Kind::csDrop, Area::farming, longGames, [](const Game& g) {
        const auto rates = csRates(g.detail);
        return rates && rates->second < rates->first - 0.5;
    });
    {
        const std::set<long long> hitIds(drop.hits.begin(), drop.hits.end());
        double before = 0, after = 0;
        int n = 0;
        for (const Game* g : longGames) {
            if (!hitIds.contains(idOf(*g))) continue;
            if (const auto rates = csRates(g->detail)) {
                before += rates->first;
                after += rates->second;
                ++n;
            }
        }
        if (n > 0) {
            drop.before = before / n;
            drop.after = after / n;
        }
    }
    candidates.push_back(drop);

    std::vector<Game> withOpponent;
    for (const Game* g : ordered)
        if (hasOpponentLine(*g)) withOpponent.push_back(*g);
    const auto grouped = byLaneOpponent(withOpponent);
    std::vector<Pattern> fewMatchups;
    // The sample points into these groups, which live until the loop ends. Their order also puts
    // the matchup with the most games at the front of fewMatchups.
    for (const auto& [champion, group] : sortGroups(GameGroups(grouped.begin(), grouped.end()))) {
        std::vector<const Game*> sample;
        for (const Game& g : group) sample.push_back(&g);
        Pattern p = makePattern(Kind::matchup, Area::laning, sample, [](const Game& g) {
            const auto* me = g.detail.myLine();
            return me && !me->win;
        });
        p.champion = champion;
        // Stricter than the general filter below: a matchup lost in exactly half its games, such
        // as 2 of 4, is dropped.
        if (2 * p.hits.size() <= p.games.size()) continue;
        if (p.games.size() >= 5) {
            candidates.push_back(p);
        } else if (p.games.size() >= 2) {
            // Kept aside, as the minimum of 5 games below would remove it.
            p.few = true;
            fewMatchups.push_back(p);
        }
    }

    for (const auto& [area, count] : progress.focus) {
        (void)count;
        // The flags of the series are turned into game ids by index, so that the shared counting
        // can test a game by itself. The bounds check covers series and windows of different
        // lengths.
        std::set<long long> hitIds;
        const auto it = progress.focused.find(area);
        if (it != progress.focused.end())
            for (std::size_t i = 0; i < it->second.size() && i < ordered.size(); ++i)
                if (it->second[i]) hitIds.insert(idOf(*ordered[i]));
        candidates.push_back(makePattern(Kind::focus, area, ordered,
                                         [&](const Game& g) { return hitIds.contains(idOf(g)); }));
    }

    // At least 5 games, one hit and half the games hit: 5 of 10 stays, 4 of 9 goes.
    std::vector<Pattern> list;
    for (const Pattern& p : candidates)
        if (p.games.size() >= 5 && !p.hits.empty() && 2 * p.hits.size() >= p.games.size()) list.push_back(p);
    sortPatterns(list);
    std::set<Area> coveredAreas;
    for (const Pattern& p : list)
        if (p.kind != Kind::focus) coveredAreas.insert(p.area);
    // A focus pattern gives way when another kind already covers its area. This runs before the
    // cut to five, so the freed place goes to the next pattern.
    std::erase_if(list, [&](const Pattern& p) { return p.kind == Kind::focus && coveredAreas.contains(p.area); });
    if (list.size() > 5) list.resize(5);

    // The strength is the area with the highest median among those without a single flagged game;
    // on equal medians the earlier area stays.
    std::optional<Area> strong;
    int strongMedian = 0;
    for (const Area area : records::Rating::allAreas) {
        const auto f = progress.focused.find(area);
        if (f != progress.focused.end() && std::find(f->second.begin(), f->second.end(), true) != f->second.end())
            continue;
        const auto m = records::Rating::areaMedian(area, progress.scores);
        if (m && (!strong || *m > strongMedian)) {
            strong = area;
            strongMedian = static_cast<int>(*m);
        }
    }
    if (strong) {
        Pattern p;
        p.kind = Kind::strength;
        p.area = *strong;
        p.median = strongMedian;
        const auto& scores = progress.scores.at(*strong);
        // Only games with a score in this area are listed, so the count in the text can be smaller
        // than the window.
        for (std::size_t i = 0; i < scores.size() && i < ordered.size(); ++i)
            if (scores[i]) p.games.push_back(idOf(*ordered[i]));
        // The strength takes the place of the lowest ranked pattern when the list is full. The
        // small matchup comes after it and gets in only if room is left: four patterns and a
        // strength already make five.
        if (list.size() == 5) list.pop_back();
        list.push_back(p);
    }
    if (!fewMatchups.empty()) list.push_back(fewMatchups.front());
    if (list.size() > 5) list.resize(5);
    return list;
}

// The focus is the first pattern that is neither a strength nor a small matchup; without one there
// is no goal either. The target is the focus area's own median. If it has none, the goal falls to
// the area weakestArea returns, so focus and goal may name different areas.
std::pair<std::optional<records::Rating::Area>, std::optional<Goal>> chooseFocus(const std::vector<Pattern>& patterns,
                                                                        const records::Rating::Progress& progress) {
    const auto it = std::find_if(patterns.begin(), patterns.end(),
                                 [](const Pattern& p) { return p.kind != Kind::strength && !p.few; });
    if (it == patterns.end()) return {};
    const Area focus = it->area;
    if (const auto m = records::Rating::areaMedian(focus, progress.scores)) return {focus, Goal{focus, static_cast<int>(*m)}};
    std::vector<Area> preferred;
    for (const auto& [area, count] : progress.focus) preferred.push_back(area);
    const auto [area, value] = weakestArea(progress.scores, preferred);
    if (!area) return {focus, std::nullopt};
    return {focus, Goal{*area, static_cast<int>(value)}};
}

Overview buildOverview(const std::vector<Game>& games, const records::Rating::Progress& progress, const QString& account,
                       const QString& position, Date made) {
    Overview o;
    o.made = made;
    o.account = account;
    o.position = position;
    o.patterns = findPatterns(games, progress);
    std::tie(o.focus, o.goal) = chooseFocus(o.patterns, progress);
    if (!o.focus) o.goal.reset();
    // Ids are stored oldest first, like those of the patterns. The dates are found by comparison,
    // so games without a time are passed over.
    for (auto it = games.rbegin(); it != games.rend(); ++it) {
        o.games.push_back(idOf(*it));
        if (const auto& p = it->row.played) {
            if (!o.first || *p < *o.first) o.first = *p;
            if (!o.last || *p > *o.last) o.last = *p;
        }
    }
    return o;
}

// The details keep the newest-first order of the window.
Overview buildOverview(const std::vector<Game>& games, const QString& account, const QString& position, Date made) {
    std::vector<records::MatchDetail> details;
    for (const Game& g : games) details.push_back(g.detail);
    return buildOverview(games, records::Rating::recentProgress(details, false), account, position, made);
}

std::vector<client::RecentGame> positionGames(const std::vector<client::RecentGame>& games, const QString& position) {
    std::vector<client::RecentGame> out;
    for (const client::RecentGame& g : games)
        if (isCountedGame(g) && g.position == position) out.push_back(g);
    return out;
}

}  // namespace tovlin::coach
