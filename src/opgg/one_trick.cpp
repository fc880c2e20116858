/*
 * Derives a build from the ranked games of players who specialise in one champion.
 * leaderboardPlayers and gameHistory read the service's compact replies; aggregate filters the
 * games by champion and position and counts what was used most; applyingOTP lays the result over a
 * base build. Players are linked to their games only by index, so the lists given to aggregate
 * must be in the order of the players later given to countedPlayers. The functions share no state
 * and depend only on their arguments.
 */
#include "opgg/one_trick.h"

#include "league/lane_names.h"
#include "opgg/build_ops.h"
#include "opgg/compact_text.h"

#include <algorithm>
#include <set>

namespace tovlin::opgg::otp {
namespace {

// Strips spaces and tabs but not line breaks, which QString::trimmed would also remove. A string
// of blanks alone becomes empty.
QString trimmedHorizontal(const QString& s) {
    qsizetype from = 0;
    qsizetype to = s.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (from < to && blank(s[from])) ++from;
    while (to > from && blank(s[to - 1])) --to;
    return s.mid(from, to - from);
}

// Entries that are not integers are left out, so the result can be shorter than the list;
// aggregate therefore checks that two spells remain.
std::vector<std::int64_t> integers(const QStringList& items) {
    std::vector<std::int64_t> out;
    for (const QString& item : items)
        if (auto v = compact::integer(item)) out.push_back(*v);
    return out;
}

std::optional<Game> gameOf(const compact::Fields& entry, const compact::Classes& classes) {
    std::optional<compact::Fields> own;
    int records = 0;
    for (const QString& item : compact::list(compact::field(entry, QStringLiteral("participants")))) {
        if (auto p = compact::record(item, classes)) {
            ++records;
            own = std::move(p);
        }
    }
    // The record is taken as the player's own, which holds only if it is the sole one. With none
    // or several the game is dropped.
    if (records != 1) return std::nullopt;
    Game g;
    const auto queue = compact::string(compact::field(entry, QStringLiteral("game_type")));
    const auto champion = compact::integer(compact::field(own, QStringLiteral("champion_id")));
    const auto position = compact::string(compact::field(own, QStringLiteral("position")));
    const auto rune = compact::record(compact::field(own, QStringLiteral("rune")), classes);
    const auto stats = compact::record(compact::field(own, QStringLiteral("stats")), classes);
    const auto result = compact::string(compact::field(stats, QStringLiteral("result")));
    // These fields are required. Items, spells and rune ids may be missing and leave the game
    // usable for the other counts.
    if (!queue || !champion || !position || !rune || !stats || !result) return std::nullopt;
    // Any other result drops the game, so each one kept is either a win or a loss.
    if (*result != QLatin1String("WIN") && *result != QLatin1String("LOSE")) return std::nullopt;
    g.queue = *queue;
    g.championId = *champion;
    g.position = league::normalizedPosition(*position);
    g.win = *result == QLatin1String("WIN");
    g.items = integers(compact::list(compact::field(own, QStringLiteral("items"))));
    // This item sits in a field of its own; appending it lets aggregate classify it like the rest.
    if (auto bound = compact::integer(compact::field(own, QStringLiteral("role_bound_item")))) g.items.push_back(*bound);
    g.spells = integers(compact::list(compact::field(own, QStringLiteral("spells"))));
    g.primaryStyleId = compact::integer(compact::field(rune, QStringLiteral("primary_page_id"))).value_or(0);
    // 0 marks a missing keystone, and aggregate leaves such a game out of the rune counts.
    g.keystone = compact::integer(compact::field(rune, QStringLiteral("primary_rune_id"))).value_or(0);
    g.subStyleId = compact::integer(compact::field(rune, QStringLiteral("secondary_page_id"))).value_or(0);
    return g;
}

// Distinct values by count, highest first; equal counts by first occurrence.
template <class T>
std::vector<std::pair<T, int>> ranked(const std::vector<T>& values) {
    // A linear search needs only ==, so this also works for pairs and for the local Runes struct,
    // which have no hash here.
    std::vector<std::pair<T, int>> counts;
    for (const T& v : values) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == v; });
        if (it == counts.end())
            counts.emplace_back(v, 1);
        else
            ++it->second;
    }
    // The sort must be stable to keep first occurrence as the tie-break: 7,3,3,7,9 gives 7 twice,
    // 3 twice, 9 once, in that order.
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return counts;
}

}  // namespace

std::vector<RiotId> leaderboardPlayers(const QString& text, int limit) {
    const compact::Reply reply = compact::read(text);
    const auto body = compact::record(reply.body, reply.classes);
    std::vector<RiotId> players;
    for (const QString& item : compact::list(compact::field(body, QStringLiteral("leaderboard")))) {
        // The limit counts accepted players, so skipped entries do not use up places. Zero or less
        // returns nobody.
        if (static_cast<int>(players.size()) >= limit) break;
        const auto entry = compact::record(item, reply.classes);
        if (!entry) continue;
        const auto summoner = compact::record(compact::field(entry, QStringLiteral("summoner")), reply.classes);
        const auto name = compact::string(compact::field(summoner, QStringLiteral("game_name")));
        const auto tag = compact::string(compact::field(summoner, QStringLiteral("tagline")));
        if (!name || !tag) continue;
        RiotId id{trimmedHorizontal(*name), trimmedHorizontal(*tag)};
        // Tested after trimming, so a name or tag of blanks alone is rejected too.
        if (!id.name.isEmpty() && !id.tag.isEmpty()) players.push_back(std::move(id));
    }
    return players;
}

std::vector<Game> gameHistory(const QString& text) {
    const compact::Reply reply = compact::read(text);
    const auto body = compact::record(reply.body, reply.classes);
    const auto data = compact::record(compact::field(body, QStringLiteral("data")), reply.classes);
    std::vector<Game> games;
    for (const QString& item : compact::list(compact::field(data, QStringLiteral("game_history")))) {
        const auto entry = compact::record(item, reply.classes);
        if (!entry) continue;
        // A game that gameOf cannot read fully is skipped without affecting the others.
        if (auto g = gameOf(*entry, reply.classes)) games.push_back(std::move(*g));
    }
    return games;
}

// `position` must be in the normalised form, because gameOf stores it that way and the comparison
// is exact. Every matching game weighs the same, so a player with more games has more influence.
Aggregate aggregate(const std::vector<std::vector<Game>>& lists, std::int64_t championId, const QString& position,
                    const ItemKind& kind) {
    Aggregate a;
    // Sets an empty list, so that "no player counted" differs from an aggregate without this
    // information.
    a.counted.emplace();
    std::vector<std::int64_t> finished;
    std::vector<std::int64_t> boots;
    std::vector<std::pair<std::int64_t, std::int64_t>> spellPairs;
    struct Runes {
        std::int64_t keystone, primary, sub;
        bool operator==(const Runes&) const = default;
    };
    std::vector<Runes> runes;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Pointers into `lists`, valid because the lists are not changed here.
        std::vector<const Game*> kept;
        for (const Game& g : lists[i])
            if ((g.queue == QLatin1String("SOLORANKED") || g.queue == QLatin1String("FLEXRANKED")) && g.championId == championId &&
                g.position == position)
                kept.push_back(&g);
        if (kept.empty()) continue;
        ++a.players;
        // The index in `lists`, not a running number: if only lists 0 and 2 have matching games,
        // this holds 0 and 2 while `players` is 2.
        a.counted->push_back(static_cast<std::int64_t>(i));
        a.games += static_cast<std::int64_t>(kept.size());
        for (const Game* g : kept) {
            if (g->win) ++a.wins;
            std::vector<std::int64_t> seen;
            bool bootsTaken = false;
            for (std::int64_t item : g->items) {
                // Without a classifier every item counts as other, and both core items and boots
                // stay unset.
                const Kind k = kind ? kind(item) : Kind::other();
                // Compared by the classified id, so a finished item counts once per game even if
                // it appears twice or in two forms with the same base.
                if (k.type == Kind::Type::finished && std::find(seen.begin(), seen.end(), k.id) == seen.end()) {
                    seen.push_back(k.id);
                    finished.push_back(k.id);
                } else if (k.type == Kind::Type::boots && !bootsTaken) {
                    bootsTaken = true;
                    boots.push_back(k.id);
                }
            }
            // The smaller id goes first, so 4,14 and 14,4 count as the same pair.
            if (g->spells.size() == 2) spellPairs.emplace_back(std::min(g->spells[0], g->spells[1]), std::max(g->spells[0], g->spells[1]));
            if (g->keystone > 0) runes.push_back(Runes{g->keystone, g->primaryStyleId, g->subStyleId});
        }
    }
    for (const auto& [id, n] : ranked(finished)) {
        if (a.coreItemIds.size() == 6) break;
        a.coreItemIds.push_back(id);
    }
    if (const auto b = ranked(boots); !b.empty()) a.bootsId = b.front().first;
    if (const auto s = ranked(spellPairs); !s.empty()) a.spellIds = {s.front().first.first, s.front().first.second};
    std::vector<std::int64_t> keystones;
    for (const Runes& r : runes) keystones.push_back(r.keystone);
    // The keystone is chosen first, then the most frequent pair of styles among its games. With
    // keystone A in three games with three different style pairs, and B in two games with one
    // pair, A wins, although B's full combination occurs most often.
    if (const auto k = ranked(keystones); !k.empty()) {
        a.keystone = k.front().first;
        a.keystoneGames = k.front().second;
        std::vector<Runes> withIt;
        for (const Runes& r : runes)
            if (r.keystone == *a.keystone) withIt.push_back(r);
        const auto trees = ranked(withIt);
        // A ranked keystone occurs in at least one entry of `runes`, so `trees` is not empty.
        a.primaryStyleId = trees.front().first.primary;
        a.subStyleId = trees.front().first.sub;
    }
    return a;
}

// `players` must be in the order of the lists given to aggregate. An index outside it is ignored.
std::vector<RiotId> countedPlayers(const Aggregate& aggregate, const std::vector<RiotId>& players) {
    std::vector<RiotId> out;
    if (!aggregate.counted) return out;
    for (std::int64_t i : *aggregate.counted)
        if (i >= 0 && static_cast<std::size_t>(i) < players.size()) out.push_back(players[static_cast<std::size_t>(i)]);
    return out;
}

// Returns the item on the component path that is built directly from 1001: if X needs Y and Y
// needs 1001, the answer for X is Y. Upgrades of the same boots are thus counted together. Item
// 1001 itself gives nothing unless its own components lead there.
std::optional<std::int64_t> bootsItem(std::int64_t id, const gamedata::GameData& game) {
    std::set<std::int64_t> visited;
    // Depth first over the components, each item once.
    std::function<std::optional<std::int64_t>(std::int64_t)> visit = [&](std::int64_t item) -> std::optional<std::int64_t> {
        // The set ends cycles in the item data, and its size bounds the search at 256 items.
        if (!visited.insert(item).second || visited.size() > 256) return std::nullopt;
        const auto parts = game.itemParts.find(static_cast<int>(item));
        if (parts == game.itemParts.end()) return std::nullopt;
        if (std::find(parts->second.begin(), parts->second.end(), 1001) != parts->second.end()) return item;
        for (int part : parts->second)
            if (auto b = visit(part)) return b;
        return std::nullopt;
    };
    // The item tables are keyed by int, so a wider id must be refused before the cast in `visit`
    // could change its value.
    if (id < INT32_MIN || id > INT32_MAX) return std::nullopt;
    return visit(id);
}

Kind itemKind(std::int64_t id, const gamedata::GameData& game) {
    // Boots are tested first, on the id as given; otherwise completed boots could be classed as
    // finished items and fill a core slot.
    if (auto b = bootsItem(id, game)) return Kind::boots(*b);
    if (id < INT32_MIN || id > INT32_MAX) return Kind::other();
    int base = static_cast<int>(id);
    // A variant is replaced by its base, and the returned Kind carries that id, which lets
    // aggregate count the variants together.
    if (auto it = game.itemBases.find(base); it != game.itemBases.end()) base = it->second;
    const auto parts = game.itemParts.find(base);
    // Finished means both built from components and listed in itemEnds; an item without components
    // falls to other.
    if (parts != game.itemParts.end() && !parts->second.empty() && game.itemEnds.count(base)) return Kind::finished(base);
    return Kind::other();
}

// Core items and boots come from the aggregate even when it has none, while spells fall back to
// the base unless there are exactly two. Runes stay those of the base as a set, because the
// aggregate knows a keystone and two styles but no full list of perks.
league::Build applyingOTP(const Aggregate& aggregate, const league::Build& base) {
    league::Build b = baseInformation(base);
    b.coreItemIds = aggregate.coreItemIds;
    b.bootsId = aggregate.bootsId;
    b.spellIds = aggregate.spellIds.size() == 2 ? aggregate.spellIds : base.spellIds;
    b.primaryStyleId = base.primaryStyleId;
    b.subStyleId = base.subStyleId;
    b.perkIds = base.perkIds;
    return b;
}

}  // namespace tovlin::opgg::otp
