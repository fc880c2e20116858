// Counted games, per-game values, versus rows, chart points, line-ups and champion records.
#include "records/match_stats.h"

#include <algorithm>
#include <array>

namespace tovlin::records::MatchStats {
namespace {

// Deaths count as at least one, which avoids a division by zero: 5/0/7 gives 12, the same as
// 5/1/7, and 5/2/7 gives 6.
double ratio(const KDA& k) {
    return static_cast<double>(k.kills + k.assists) / static_cast<double>(std::max<std::int64_t>(k.deaths, 1));
}

}  // namespace

// The set is built from countedQueueIds on the first call and lives until the program ends, so the
// reference may be kept. isCounted scans the same array, so the two agree.
const std::set<std::int64_t>& countedQueues() {
    static const std::set<std::int64_t> queues(countedQueueIds.begin(), countedQueueIds.end());
    return queues;
}

std::optional<KDA> kdaParts(const QString& text) {
    // Three pieces of plain digits between two "/", each below a billion so that sums stay
    // exact; anything else (empty pieces, signs, blanks, a fourth piece) is no score.
    constexpr qsizetype longestNumber = 9;
    std::int64_t numbers[3] = {};
    std::size_t piece = 0;
    qsizetype length = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'/') {
            // Refusing a third "/" also keeps `piece` within the three numbers. An empty piece, as
            // in "3//4", ends here too.
            if (length == 0 || piece == 2) return std::nullopt;
            ++piece;
            length = 0;
        } else if (u >= u'0' && u <= u'9' && length < longestNumber) {
            // A tenth digit fails the length test above and makes the whole text unreadable, so
            // this never exceeds 999999999. Leading zeros are accepted but use up digits.
            numbers[piece] = numbers[piece] * 10 + (u - u'0');
            ++length;
        } else {
            return std::nullopt;
        }
    }
    // No "/" follows the last piece, so it is checked here: "3/4" stops at piece 1, and "3/4/"
    // leaves the third piece empty.
    if (piece != 2 || length == 0) return std::nullopt;
    return KDA{numbers[0], numbers[1], numbers[2]};
}

std::optional<std::array<double, 4>> gameValues(const client::RecentGame& game) {
    if (game.duration <= 0) return std::nullopt;
    const auto k = kdaParts(game.kda);
    if (!k) return std::nullopt;
    // The order must stay that of Versus::Kind, as versus turns the index into the kind. With 210
    // cs in a duration of 1800, the first value is 210 / 30 = 7.
    return std::array<double, 4>{static_cast<double>(game.cs) / (static_cast<double>(game.duration) / 60.0),
                                 static_cast<double>(k->deaths), static_cast<double>(k->kills + k->assists), ratio(*k)};
}

std::optional<VersusRows> versus(const client::RecentGame& game, const std::vector<client::RecentGame>& games,
                                 std::size_t window) {
    // Two empty optionals compare equal, so without this check a game with no id would match the
    // first listed game with none.
    if (!game.gameId) return std::nullopt;
    const auto at =
        std::find_if(games.begin(), games.end(), [&](const client::RecentGame& g) { return g.gameId == game.gameId; });
    if (at == games.end()) return std::nullopt;
    const auto mine = gameValues(game);
    if (!mine || !isCounted(game)) return std::nullopt;
    std::vector<std::array<double, 4>> used;
    // The list is newest first, so starting after the game's own place compares it with older
    // games only. The window limits the games used, not those looked at; skipped games take no
    // room in it.
    for (auto it = at + 1; it != games.end() && used.size() < window; ++it) {
        if (!isCounted(*it) || it->position != game.position) continue;
        if (const auto v = gameValues(*it)) used.push_back(*v);
    }
    // A window below five therefore gives no rows at all.
    if (used.size() < 5) return std::nullopt;
    VersusRows out;
    out.count = static_cast<std::int64_t>(used.size());
    for (std::size_t k = 0; k < 4; ++k) {
        std::vector<double> values;
        for (const auto& v : used) values.push_back(v[k]);
        // One column of the used games goes into each median, with the game's own value beside it.
        out.rows.push_back(Versus{static_cast<Versus::Kind>(k), (*mine)[k], median(values).value_or(0)});
    }
    return out;
}

std::vector<Point> points(const std::vector<client::RecentGame>& games, std::size_t limit) {
    std::vector<Point> out;
    // The limit counts games looked at, not points made: with a limit of 20 and three unreadable
    // games among them, 17 points come out. Queues are not checked here.
    for (std::size_t i = 0; i < games.size() && i < limit; ++i) {
        const client::RecentGame& g = games[i];
        const auto k = kdaParts(g.kda);
        if (!k || g.duration <= 0) continue;
        // The index is the place in the result, so skipped games leave no gaps in the numbering.
        out.push_back(Point{static_cast<std::int64_t>(out.size()),
                            static_cast<double>(g.cs) / (static_cast<double>(g.duration) / 60.0), k->deaths, ratio(*k)});
    }
    return out;
}

std::optional<Lineup> lineup(const std::vector<MatchDetail::Line>& lines) {
    if (lines.size() != 10) return std::nullopt;
    const auto me = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.me; });
    if (me == lines.end()) return std::nullopt;
    Lineup out;
    std::int64_t teamKills = 0;
    for (const auto& line : lines) {
        // The player's own line passes through here too, so `ours` contains the player and
        // teamKills includes the player's kills.
        if (line.team == me->team) {
            out.ours.push_back(line.championId);
            teamKills += line.kills;
        } else {
            out.theirs.push_back(line.championId);
        }
    }
    // With ten lines in total, five on this side also means five in `theirs`.
    if (out.ours.size() != 5) return std::nullopt;
    out.me = me->championId;
    // A team without kills leaves kp empty instead of dividing by zero. Otherwise 4 kills and 8
    // assists out of 20 team kills give 0.6.
    if (teamKills >= 1) out.kp = static_cast<double>(me->kills + me->assists) / static_cast<double>(teamKills);
    return out;
}

// The pointers hold only while `games` is neither changed nor destroyed.
std::map<QString, std::vector<const client::RecentGame*>> countedByPosition(const std::vector<client::RecentGame>& games) {
    std::map<QString, std::vector<const client::RecentGame*>> out;
    // The lists of the last few positions met, by the text's data: games read together share
    // one text per lane, so a lane is looked up in the map only once.
    struct Seen {
        const QChar* data = nullptr;
        qsizetype size = 0;
        std::vector<const client::RecentGame*>* games = nullptr;  // none for "all"
    };
    std::array<Seen, 8> seen{};
    std::size_t next = 0;
    for (const client::RecentGame& g : games) {
        if (!isCounted(g)) continue;
        const QChar* data = g.position.constData();
        const qsizetype size = g.position.size();
        // Equal text in another buffer merely misses here and reaches the same list through the
        // map, so a miss costs time but not correctness.
        const auto known = std::find_if(seen.begin(), seen.end(),
                                        [&](const Seen& s) { return s.data == data && s.size == size; });
        std::vector<const client::RecentGame*>* list = nullptr;
        // An unused slot has null data and no list; taken as a hit, it would drop the game as if
        // its position were "all".
        if (known != seen.end() && known->data) {
            list = known->games;
        } else {
            if (g.position != QLatin1String("all")) list = &out[g.position];
            // Map nodes do not move when others are added, so the remembered list pointer stays
            // good. "all" is remembered with a null list, which skips its games below.
            seen[next] = Seen{data, size, list};
            // The slots are reused in a ring: a ninth different text overwrites the first.
            next = (next + 1) % seen.size();
        }
        if (list) list->push_back(&g);
    }
    return out;
}

// The games are not checked against championId; the caller passes the right ones. Games with an
// unreadable score still count as games and wins, but not in the average. That average is the mean
// of the ratios, not the ratio of the totals: 2/1/0 and 8/4/8 give (2 + 4) / 2 = 3.
Champion championSummary(std::int64_t championId, const std::vector<client::RecentGame>& games) {
    Champion c{championId, static_cast<std::int64_t>(games.size()), 0, 0};
    double sum = 0;
    int readable = 0;
    for (const client::RecentGame& g : games) {
        if (g.win) ++c.wins;
        if (const auto k = kdaParts(g.kda)) {
            sum += ratio(*k);
            ++readable;
        }
    }
    c.kda = readable ? sum / readable : 0;
    return c;
}

namespace {

// Per champion, in the order of the games: the ratios add up as championSummary adds them.
// Champions are found by id in a table for the usual ids, in a map for any other.
template <class Games, class Game>
std::vector<Champion> championStatsOf(const Games& games, Game&& game) {
    struct Sum {
        Champion champion;
        double ratios = 0;
        int readable = 0;
    };
    constexpr std::int64_t tableIds = 2048;
    std::vector<Sum> sums;
    // Each entry is a place in `sums`, or -1 while the champion has not been met.
    std::vector<std::int32_t> byId(tableIds, -1);
    std::map<std::int64_t, std::size_t> otherIds;
    for (const auto& entry : games) {
        const client::RecentGame& g = game(entry);
        std::size_t at = 0;
        if (g.championId >= 0 && g.championId < tableIds) {
            std::int32_t& slot = byId[static_cast<std::size_t>(g.championId)];
            if (slot < 0) {
                // The size is taken before the new record is added, so it is that record's place.
                // `slot` refers into byId, which does not grow.
                slot = static_cast<std::int32_t>(sums.size());
                sums.emplace_back().champion.id = g.championId;
            }
            at = static_cast<std::size_t>(slot);
        } else {
            const auto [it, added] = otherIds.try_emplace(g.championId, sums.size());
            if (added) sums.emplace_back().champion.id = g.championId;
            at = it->second;
        }
        // Taken only after any insertion, since growing `sums` would invalidate an earlier
        // reference.
        Sum& sum = sums[at];
        ++sum.champion.games;
        if (g.win) ++sum.champion.wins;
        if (const auto k = kdaParts(g.kda)) {
            sum.ratios += ratio(*k);
            ++sum.readable;
        }
    }
    std::vector<Champion> out;
    out.reserve(sums.size());
    for (Sum& sum : sums) {
        sum.champion.kda = sum.readable ? sum.ratios / sum.readable : 0;
        out.push_back(sum.champion);
    }
    // Each id occurs once, so the last comparison settles every tie and the order does not depend
    // on the sort being stable.
    std::sort(out.begin(), out.end(), [](const Champion& a, const Champion& b) {
        if (a.games != b.games) return a.games > b.games;
        if (a.wins != b.wins) return a.wins > b.wins;
        return a.id < b.id;
    });
    return out;
}

}  // namespace

std::vector<Champion> championStats(const std::vector<const client::RecentGame*>& games) {
    return championStatsOf(games, [](const client::RecentGame* g) -> const client::RecentGame& { return *g; });
}

std::vector<Champion> championStats(const std::vector<client::RecentGame>& games) {
    return championStatsOf(games, [](const client::RecentGame& g) -> const client::RecentGame& { return g; });
}

// Each usable detail becomes a row with the opponent's champion but the player's own result and
// score, so the wins in a record are the player's wins against that champion.
std::vector<Champion> matchups(const std::vector<MatchDetail>& details) {
    std::vector<client::RecentGame> rows;
    for (const MatchDetail& d : details) {
        const MatchDetail::Line* me = d.myLine();
        const MatchDetail::Line* opponent = nullptr;
        if (d.opponent) {
            for (const auto& line : d.lines) {
                if (line.id == *d.opponent) {
                    opponent = &line;
                    break;
                }
            }
        }
        if (!me || !opponent) continue;
        client::RecentGame row;
        row.championId = opponent->championId;
        row.win = me->win;
        // The score goes through text because championStats reads it back with kdaParts.
        row.kda = QStringLiteral("%1/%2/%3").arg(me->kills).arg(me->deaths).arg(me->assists);
        row.position = QStringLiteral("all");
        rows.push_back(std::move(row));
    }
    return championStats(rows);
}

}  // namespace tovlin::records::MatchStats
