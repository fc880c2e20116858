// Counted games, per-game values, versus rows, chart points, line-ups and champion records.
#include "records/match_stats.h"

#include <algorithm>

namespace tovlin::records::MatchStats {
namespace {

double ratio(const KDA& k) {
    return static_cast<double>(k.kills + k.assists) / static_cast<double>(std::max<std::int64_t>(k.deaths, 1));
}

}  // namespace

const std::set<std::int64_t>& countedQueues() {
    static const std::set<std::int64_t> queues = {400, 420, 430, 440, 490, 700};
    return queues;
}

bool isCounted(const client::RecentGame& game) {
    return !game.practice && game.queueId && countedQueues().contains(*game.queueId);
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
            if (length == 0 || piece == 2) return std::nullopt;
            ++piece;
            length = 0;
        } else if (u >= u'0' && u <= u'9' && length < longestNumber) {
            numbers[piece] = numbers[piece] * 10 + (u - u'0');
            ++length;
        } else {
            return std::nullopt;
        }
    }
    if (piece != 2 || length == 0) return std::nullopt;
    return KDA{numbers[0], numbers[1], numbers[2]};
}

std::optional<std::array<double, 4>> gameValues(const client::RecentGame& game) {
    if (game.duration <= 0) return std::nullopt;
    const auto k = kdaParts(game.kda);
    if (!k) return std::nullopt;
    return std::array<double, 4>{static_cast<double>(game.cs) / (static_cast<double>(game.duration) / 60.0),
                                 static_cast<double>(k->deaths), static_cast<double>(k->kills + k->assists), ratio(*k)};
}

std::optional<VersusRows> versus(const client::RecentGame& game, const std::vector<client::RecentGame>& games,
                                 std::size_t window) {
    if (!game.gameId) return std::nullopt;
    const auto at =
        std::find_if(games.begin(), games.end(), [&](const client::RecentGame& g) { return g.gameId == game.gameId; });
    if (at == games.end()) return std::nullopt;
    const auto mine = gameValues(game);
    if (!mine || !isCounted(game)) return std::nullopt;
    std::vector<std::array<double, 4>> used;
    for (auto it = at + 1; it != games.end() && used.size() < window; ++it) {
        if (!isCounted(*it) || it->position != game.position) continue;
        if (const auto v = gameValues(*it)) used.push_back(*v);
    }
    if (used.size() < 5) return std::nullopt;
    VersusRows out;
    out.count = static_cast<std::int64_t>(used.size());
    for (std::size_t k = 0; k < 4; ++k) {
        std::vector<double> values;
        for (const auto& v : used) values.push_back(v[k]);
        out.rows.push_back(Versus{static_cast<Versus::Kind>(k), (*mine)[k], median(values).value_or(0)});
    }
    return out;
}

std::vector<Point> points(const std::vector<client::RecentGame>& games, std::size_t limit) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < games.size() && i < limit; ++i) {
        const client::RecentGame& g = games[i];
        const auto k = kdaParts(g.kda);
        if (!k || g.duration <= 0) continue;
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
        if (line.team == me->team) {
            out.ours.push_back(line.championId);
            teamKills += line.kills;
        } else {
            out.theirs.push_back(line.championId);
        }
    }
    if (out.ours.size() != 5) return std::nullopt;
    out.me = me->championId;
    if (teamKills >= 1) out.kp = static_cast<double>(me->kills + me->assists) / static_cast<double>(teamKills);
    return out;
}

std::map<QString, std::vector<const client::RecentGame*>> countedByPosition(const std::vector<client::RecentGame>& games) {
    std::map<QString, std::vector<const client::RecentGame*>> out;
    for (const client::RecentGame& g : games) {
        if (isCounted(g) && g.position != QLatin1String("all")) out[g.position].push_back(&g);
    }
    return out;
}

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

std::vector<Champion> championStats(const std::vector<const client::RecentGame*>& games) {
    // Per champion, in the order of the games: the ratios add up as championSummary adds them.
    struct Sum {
        Champion champion;
        double ratios = 0;
        int readable = 0;
    };
    std::map<std::int64_t, Sum> sums;
    for (const client::RecentGame* g : games) {
        Sum& sum = sums[g->championId];
        ++sum.champion.games;
        if (g->win) ++sum.champion.wins;
        if (const auto k = kdaParts(g->kda)) {
            sum.ratios += ratio(*k);
            ++sum.readable;
        }
    }
    std::vector<Champion> out;
    out.reserve(sums.size());
    for (auto& [id, sum] : sums) {
        sum.champion.id = id;
        sum.champion.kda = sum.readable ? sum.ratios / sum.readable : 0;
        out.push_back(sum.champion);
    }
    std::sort(out.begin(), out.end(), [](const Champion& a, const Champion& b) {
        if (a.games != b.games) return a.games > b.games;
        if (a.wins != b.wins) return a.wins > b.wins;
        return a.id < b.id;
    });
    return out;
}

std::vector<Champion> championStats(const std::vector<client::RecentGame>& games) {
    std::vector<const client::RecentGame*> all;
    all.reserve(games.size());
    for (const client::RecentGame& g : games) all.push_back(&g);
    return championStats(all);
}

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
        row.kda = QStringLiteral("%1/%2/%3").arg(me->kills).arg(me->deaths).arg(me->assists);
        row.position = QStringLiteral("all");
        rows.push_back(std::move(row));
    }
    return championStats(rows);
}

}  // namespace tovlin::records::MatchStats
