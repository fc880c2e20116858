// Area measures and scores, game cards, review facts and progress.
#include "records/rating.h"

#include "foundation/checked_number.h"

#include <algorithm>
#include <cmath>

namespace tovlin::records {
namespace {

using Line = MatchDetail::Line;
using Rating::Area;

// The first line marked as the player's, paired with each earlier detail.
struct Pair {
    // Borrowed pointer: earlierPairs takes these addresses from the caller's vector, so that
    // vector must outlive the pairs and stay unchanged while they are used.
    const Line* line;
    const MatchDetail* detail;
};

std::vector<Pair> earlierPairs(const std::vector<MatchDetail>& earlier) {
    std::vector<Pair> pairs;
    for (const MatchDetail& d : earlier) {
        if (const Line* me = d.myLine()) pairs.push_back(Pair{me, &d});
    }
    return pairs;
}

// The first line on the other team with the same position is taken. The position "all" stands for
// a game without lanes and gives no opponent, so laning stays unmeasured there.
const Line* laneOpponent(const Line& line, const MatchDetail& detail) {
    if (line.position == QLatin1String("all")) return nullptr;
    for (const Line& other : detail.lines) {
        if (other.team != line.team && other.position == line.position) return &other;
    }
    return nullptr;
}

const Line* lineWithId(const MatchDetail& detail, std::optional<std::int64_t> id) {
    if (!id) return nullptr;
    for (const Line& line : detail.lines) {
        if (line.id == *id) return &line;
    }
    return nullptr;
}

// Fewer than five values give no median, so a score is not held against a handful of games.
std::optional<std::int64_t> truncatedMedian(const std::vector<double>& values) {
    if (values.size() < 5) return std::nullopt;
    const auto m = median(values);
    return m ? truncatedInteger(*m) : std::nullopt;
}

// Median and quartiles of the earlier values: none below 5 values; quartiles from 10.
struct Spread {
    std::optional<double> median;
    std::optional<double> low, high;
};

Spread spreadOf(std::vector<double> values) {
    Spread s;
    if (values.size() < 5) return s;
    s.median = median(values);
    if (values.size() >= 10) {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        // The indexes round down: with 10 sorted values they are 9 / 4 = 2 and 30 / 4 = 7, with 12
        // values 2 and 9.
        s.low = values[(n - 1) / 4];
        s.high = values[3 * n / 4];
    }
    return s;
}

}  // namespace

// Early deaths and deaths share the survival area, so gameCard must drop duplicates when it turns
// facts into focus areas. The last return is reached only for a value outside the enumerators.
Rating::Area Review::Fact::area() const {
    switch (kind) {
    case Kind::cs: return Area::farming;
    case Kind::lane: return Area::laning;
    case Kind::earlyDeaths:
    case Kind::deaths: return Area::survival;
    case Kind::vision: return Area::vision;
    case Kind::objectives: return Area::objectives;
    }
    return Area::farming;
}

// Divides by minutes, so callers pass a result of minutesOf, which is at least 1. A missing ward
// statistic counts as zero wards.
Review::Vision Review::visionOf(const Line& line, double minutes) {
    return Vision{truncatedInteger(line.stat(QStringLiteral("visionWardsBoughtInGame")).value_or(0)).value_or(0),
                  static_cast<double>(line.vision) / minutes};
}

// Each check compares the player with earlier games, the lane opponent or a fixed limit, and adds
// its fact independently of the others. The order of the checks matters: gameCard keeps it when
// two focus areas have equal scores.
std::vector<Review::Fact> Review::facts(const MatchDetail& detail, const std::vector<MatchDetail>& earlier) {
    std::vector<Fact> out;
    const Line* me = detail.myLine();
    if (!me) return out;
    const auto pairs = earlierPairs(earlier);
    const Line* opponent = lineWithId(detail, detail.opponent);

    // Both minutes are checked separately, so one game can yield two cs facts. A minute without a
    // value for the player is skipped.
    for (const std::int64_t minute : {10, 15}) {
        const auto field = [minute](const Line& l) { return minute == 10 ? l.cs10 : l.cs15; };
        const auto mine = field(*me);
        if (!mine) continue;
        std::vector<double> values;
        for (const Pair& p : pairs) {
            if (const auto v = field(*p.line)) values.push_back(static_cast<double>(*v));
        }
        const Spread s = spreadOf(values);
        const std::optional<std::int64_t> theirs = opponent ? field(*opponent) : std::nullopt;
        bool made = false;
        if (s.median) {
            // Between five and nine earlier values there is no quartile, and 90% of the median
            // serves instead: a median of 100 gives 90, so 85 CS makes the fact and 95 does not.
            const double threshold = s.low ? *s.low : 0.9 * *s.median;
            made = threshold > static_cast<double>(*mine);
        }
        // Trailing the opponent by 15 CS is enough without any history, so this fact can appear
        // with an empty median.
        if (theirs && *theirs - *mine >= 15) made = true;
        if (!made) continue;
        Fact f;
        f.kind = Fact::Kind::cs;
        f.minute = minute;
        f.mine = *mine;
        f.median = s.median;
        f.opponentCs = theirs;
        out.push_back(std::move(f));
    }

    // Needs the gold of both players at 15 minutes; a deficit of exactly 500 already counts.
    // Missing CS on either side is taken as 0 in the difference.
    if (opponent && me->gold15 && opponent->gold15 && *me->gold15 - *opponent->gold15 <= -500) {
        Fact f;
        f.kind = Fact::Kind::lane;
        f.gold = *me->gold15 - *opponent->gold15;
        f.cs = me->cs15.value_or(0) - opponent->cs15.value_or(0);
        f.kills = detail.laneKills;
        out.push_back(std::move(f));
    }

    std::vector<double> early;
    for (const auto& death : detail.deaths) {
        if (death.time < 600) early.push_back(death.time);
    }
    // One early death is not reported; two are needed, and a death at exactly 600 does not count
    // as early.
    if (early.size() >= 2) {
        Fact f;
        f.kind = Fact::Kind::earlyDeaths;
        f.times = std::move(early);
        out.push_back(std::move(f));
    }

    {
        std::vector<double> values;
        for (const Pair& p : pairs) values.push_back(static_cast<double>(p.line->deaths));
        const Spread s = spreadOf(values);
        if (s.median) {
            // Without quartiles the limit is the median plus 2. The comparison is strict: a median
            // of 4 gives a limit of 6, so 6 deaths pass and 7 make the fact.
            const double limit = s.high ? *s.high : *s.median + 2;
            if (limit < static_cast<double>(me->deaths)) {
                Fact f;
                f.kind = Fact::Kind::deaths;
                f.mine = me->deaths;
                f.median = s.median;
                out.push_back(std::move(f));
            }
        }
    }

    {
        const double minutes = Rating::minutesOf(detail);
        const Vision mine = visionOf(*me, minutes);
        std::vector<double> values;
        // Each earlier game is divided by its own length, which keeps short and long games
        // comparable.
        for (const Pair& p : pairs) values.push_back(static_cast<double>(p.line->vision) / Rating::minutesOf(*p.detail));
        const Spread s = spreadOf(values);
        // Buying no wards makes the fact by itself, even with no earlier games. Otherwise the
        // vision per minute must fall below the low quartile, or below 80% of the median when
        // there are too few games for quartiles.
        bool made = mine.wards == 0;
        if (s.median) {
            const double limit = s.low ? *s.low : 0.8 * *s.median;
            made = made || mine.perMinute < limit;
        }
        if (made) {
            Fact f;
            f.kind = Fact::Kind::vision;
            f.vision = mine;
            f.median = s.median;
            if (opponent) f.opponentVision = visionOf(*opponent, minutes);
            out.push_back(std::move(f));
        }
    }

    std::int64_t takes = 0;
    bool present = false;
    for (const auto& o : detail.objectives) {
        if (o.team != me->team) continue;
        if (!o.kind.contains(QLatin1String("DRAGON")) && !o.kind.contains(QLatin1String("HERALD")) &&
            !o.kind.contains(QLatin1String("BARON")))
            continue;
        ++takes;
        // A single take with the player present is enough to suppress the fact, whatever the
        // number of takes.
        present = present || o.with;
    }
    if (takes >= 2 && !present) {
        Fact f;
        f.kind = Fact::Kind::objectives;
        f.of = takes;
        out.push_back(std::move(f));
    }
    return out;
}

double Rating::minutesOf(const MatchDetail& detail) {
    const double minutes = detail.duration / 60.0;
    // The floor of 1 keeps very short or zero durations from inflating the per-minute values or
    // dividing by zero.
    return minutes > 1 ? minutes : 1;
}

// Returns a raw value in which higher is better for each area, as areaScore relies on that
// direction. Nothing, rather than 0, means the area cannot be measured, and areaScore then leaves
// the line out of the comparison.
std::optional<double> Rating::measure(Area area, const Line& line, const MatchDetail& detail) {
    switch (area) {
    case Area::laning: {
        const Line* opponent = laneOpponent(line, detail);
        if (!opponent || !line.gold15 || !opponent->gold15) return std::nullopt;
        return static_cast<double>(*line.gold15 - *opponent->gold15);
    }
    case Area::farming: return static_cast<double>(line.cs) / minutesOf(detail);
    case Area::fighting: {
        std::int64_t kills = 0;
        for (const Line& l : detail.lines) {
            if (l.team == line.team) kills += l.kills;
        }
        // A team without kills has no share to divide. With 20 team kills, 5 kills and 7 assists
        // give 12 / 20 = 0.6.
        if (kills <= 0) return std::nullopt;
        return static_cast<double>(line.kills + line.assists) / static_cast<double>(kills);
    }
    case Area::damage: {
        std::int64_t damage = 0;
        for (const Line& l : detail.lines) {
            if (l.team == line.team) damage += l.damage;
        }
        if (damage <= 0) return std::nullopt;
        return static_cast<double>(line.damage) / static_cast<double>(damage);
    }
    // Negated so that fewer deaths compare as the higher value.
    case Area::survival: return -static_cast<double>(line.deaths);
    case Area::vision: return static_cast<double>(line.vision) / minutesOf(detail);
    case Area::objectives: return line.stat(QStringLiteral("damageDealtToObjectives"));
    }
    return std::nullopt;
}

// The score is the percentage of the other measurable players, on both teams, whom this line
// beats, with a tie worth half. With nine others, six lower and one equal, it is 100 * 6.5 / 9,
// rounded to 72.
std::optional<std::int64_t> Rating::areaScore(Area area, const Line& line, const MatchDetail& detail) {
    const auto v = measure(area, line, detail);
    if (!v) return std::nullopt;
    double t = 0;
    int n = 0;
    for (const Line& other : detail.lines) {
        if (other.id == line.id) continue;
        const auto w = measure(area, other, detail);
        if (!w) continue;
        ++n;
        if (*w < *v) t += 1;
        else if (*w == *v) t += 0.5;
    }
    // With nobody to compare against there is no score; this also prevents a division by zero.
    if (n == 0) return std::nullopt;
    return roundedInteger(100.0 * t / n);
}

// Areas without a score are left out of both the sum and the divisor, so they do not pull the
// average down.
std::optional<double> Rating::average(const Line& line, const MatchDetail& detail) {
    double sum = 0;
    int n = 0;
    for (const Area area : allAreas) {
        if (const auto s = areaScore(area, line, detail)) {
            sum += static_cast<double>(*s);
            ++n;
        }
    }
    if (n == 0) return std::nullopt;
    return sum / n;
}

std::optional<std::int64_t> Rating::areaMedian(Area area,
                                               const std::map<Area, std::vector<std::optional<std::int64_t>>>& scores) {
    const auto it = scores.find(area);
    if (it == scores.end()) return std::nullopt;
    std::vector<double> values;
    for (const auto& s : it->second) {
        // Games without a score drop out before the minimum of five is checked, so five games with
        // one gap give no median.
        if (s) values.push_back(static_cast<double>(*s));
    }
    return truncatedMedian(values);
}

std::optional<Rating::Card> Rating::gameCard(const MatchDetail& detail, const std::vector<MatchDetail>& earlier,
                                             bool aram) {
    const Line* me = detail.myLine();
    if (!me) return std::nullopt;
    const auto pairs = earlierPairs(earlier);
    Card card;
    card.games = static_cast<std::int64_t>(pairs.size());
    for (const Area area : allAreas) {
        const auto score = areaScore(area, *me, detail);
        if (!score) continue;
        std::vector<double> before;
        for (const Pair& p : pairs) {
            // The earlier score is computed against the players of that earlier game, not against
            // those of the current one.
            if (const auto s = areaScore(area, *p.line, *p.detail)) before.push_back(static_cast<double>(*s));
        }
        card.rows.push_back(Row{area, *score, truncatedMedian(before)});
    }

    const double mine = average(*me, detail).value_or(0);
    std::optional<double> bestOurs, bestTheirs;
    for (const Line& line : detail.lines) {
        const auto avg = average(line, detail);
        if (!avg) continue;
        // Only strictly higher averages push the place down from its initial 1, so tied players
        // share a place and the player's own line does not count against itself.
        if (*avg > mine) ++card.place;
        auto& best = line.team == me->team ? bestOurs : bestTheirs;
        auto& id = line.team == me->team ? card.bestOurs : card.bestTheirs;
        // The strict comparison keeps the first line when averages are equal. The player's own
        // line can be the best of the team.
        if (!best || *avg > *best) {
            best = avg;
            id = line.id;
        }
    }

    // These areas may still have rows and scores on the card; they are only kept out of the focus.
    std::vector<Area> excluded;
    if (aram) excluded = {Area::laning, Area::farming, Area::vision, Area::objectives};
    else if (me->position == QLatin1String("all")) excluded = {Area::laning, Area::vision, Area::objectives};
    const auto isExcluded = [&](Area a) { return std::find(excluded.begin(), excluded.end(), a) != excluded.end(); };

    card.facts = Review::facts(detail, earlier);
    if (!excluded.empty()) {
        std::erase_if(card.facts, [](const Review::Fact& f) { return f.kind == Review::Fact::Kind::earlyDeaths; });
    }

    const auto scoreOf = [&](Area a) -> std::int64_t {
        for (const Row& r : card.rows) {
            if (r.area == a) return r.score;
        }
        // An area without a row sorts behind those with low scores.
        return 100;
    };
    const auto hasRow = [&](Area a) {
        return std::any_of(card.rows.begin(), card.rows.end(), [a](const Row& r) { return r.area == a; });
    };
    std::vector<Area> focus;
    for (const auto& fact : card.facts) {
        const Area a = fact.area();
        if (std::find(focus.begin(), focus.end(), a) != focus.end() || isExcluded(a)) continue;
        // A fact alone does not make a focus: an area scoring 50 or more is passed over. An area
        // with no row cannot be cleared this way and stays in.
        if (hasRow(a) && scoreOf(a) >= 50) continue;
        focus.push_back(a);
    }
    // Weakest area first, before the cut to two; equal scores keep the order of the facts.
    std::stable_sort(focus.begin(), focus.end(), [&](Area a, Area b) { return scoreOf(a) < scoreOf(b); });
    if (focus.size() > 2) focus.resize(2);
    card.focus = std::move(focus);
    return card;
}

Rating::Progress Rating::recentProgress(const std::vector<MatchDetail>& details, bool aram) {
    Progress progress;
    const std::size_t n = details.size();
    std::vector<std::optional<Card>> cards;
    // Counts down from the last index, so cards run oldest to newest. The test precedes the
    // decrement, which ends the loop at 0 without the unsigned index wrapping inside the body.
    // With three games, game 2 has no earlier ones and game 0 gets games 1 and 2.
    for (std::size_t k = n; k-- > 0;) {
        const std::vector<MatchDetail> earlier(details.begin() + static_cast<std::ptrdiff_t>(k) + 1, details.end());
        cards.push_back(gameCard(details[k], earlier, aram));
    }
    for (const Area area : allAreas) {
        auto& series = progress.scores[area];
        auto& focused = progress.focused[area];
        std::int64_t e = 0;
        for (const auto& card : cards) {
            std::optional<std::int64_t> score;
            bool inFocus = false;
            if (card) {
                for (const Row& r : card->rows) {
                    if (r.area == area) score = r.score;
                }
                inFocus = std::find(card->focus.begin(), card->focus.end(), area) != card->focus.end();
            }
            // Games without a card or score still add an entry, which keeps the series of all
            // areas the same length and aligned by game.
            series.push_back(score);
            focused.push_back(inFocus);
            if (inFocus) ++e;
        }
        // The area must be in focus in at least half of all games, including those without a card:
        // 3 of 5, or 2 of 4. The e >= 1 test matters for an empty list, where 0 >= 0 would hold.
        if (e >= 1 && 2 * static_cast<std::size_t>(e) >= n) progress.focus.push_back(Progress::Focus{area, e});
    }
    std::stable_sort(progress.focus.begin(), progress.focus.end(),
                     [](const Progress::Focus& a, const Progress::Focus& b) { return a.games > b.games; });
    return progress;
}

}  // namespace tovlin::records
