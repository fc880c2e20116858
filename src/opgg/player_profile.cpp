/*
 * Turns OP.GG reply texts into a player's standing, champion counts, jungle habits and game sides.
 * Each parser wraps the text in a Reader, which decodes it once and then walks from the data
 * record down by key. Tiers are mapped to one integer scale, so that games of different tiers can
 * be averaged and the mean turned back into a tier and division. A missing part mostly leaves its
 * own field unset or drops its own entry; a missing summoner record gives no profile at all.
 */
#include "opgg/player_profile.h"

#include "foundation/checked_number.h"
#include "opgg/compact_text.h"

#include <set>

namespace tovlin::opgg {
namespace {

// The order is the scale: a tier's position gives its score. Positions 0 to 6 have four divisions
// each, 7 to 9 have none.
const char* const tiers[] = {"IRON", "BRONZE", "SILVER", "GOLD", "PLATINUM", "EMERALD", "DIAMOND", "MASTER", "GRANDMASTER", "CHALLENGER"};

std::optional<int> tierIndex(const QString& tier) {
    for (int i = 0; i < 10; ++i)
        if (tier == QLatin1String(tiers[i])) return i;
    return std::nullopt;
}

using compact::Fields;
using Rec = std::optional<Fields>;

// A decoded reply with lookups by key. The lookups take an optional record, so they can be chained
// without a check at each level.
struct Reader {
    compact::Reply reply;
    Rec data;

    explicit Reader(const QString& text) : reply(compact::read(text)) {
        data = record(compact::record(reply.body, reply.classes), "data");
    }
    [[nodiscard]] Rec record(const Rec& r, const char* key) const {
        return compact::record(compact::field(r, QString::fromLatin1(key)), reply.classes);
    }
    [[nodiscard]] std::vector<Fields> records(const Rec& r, const char* key) const {
        std::vector<Fields> out;
        // Items that do not decode as a record are left out, so the result can be shorter than the
        // list.
        for (const QString& item : compact::list(compact::field(r, QString::fromLatin1(key))))
            if (auto f = compact::record(item, reply.classes)) out.push_back(std::move(*f));
        return out;
    }
};

std::optional<QString> text(const Rec& r, const char* key) { return compact::string(compact::field(r, QString::fromLatin1(key))); }
std::optional<std::int64_t> integer(const Rec& r, const char* key) {
    return compact::integer(compact::field(r, QString::fromLatin1(key)));
}

}  // namespace

std::optional<QString> romanDivision(std::int64_t division) {
    switch (division) {
    case 1: return QStringLiteral("I");
    case 2: return QStringLiteral("II");
    case 3: return QStringLiteral("III");
    case 4: return QStringLiteral("IV");
    default: return std::nullopt;
    }
}

std::optional<int> tierScore(const QString& tier, const std::optional<QString>& division) {
    const auto index = tierIndex(tier);
    if (!index) return std::nullopt;
    // The tiers without divisions follow DIAMOND I (27) one point apart: MASTER is at position 7,
    // so 21 + 7 = 28.
    if (*index >= 7) return 21 + *index;
    int part = 0;
    if (division == QLatin1String("I")) part = 3;
    else if (division == QLatin1String("II")) part = 2;
    else if (division == QLatin1String("III")) part = 1;
    // GOLD II is 3 * 4 + 2 = 14. A missing or unknown division counts as IV, with part 0.
    return *index * 4 + part;
}

std::optional<LeagueEntry> LeagueEntry::average(const std::vector<int>& scores) {
    if (scores.empty()) return std::nullopt;
    double sum = 0;
    for (int s : scores) sum += s;
    const int s = static_cast<int>(roundedInteger(sum / static_cast<double>(scores.size())).value_or(0));
    LeagueEntry e;
    e.queueType = QStringLiteral("RANKED_SOLO_5x5");
    // Undoes tierScore: 14, 15 and 15 average 14.67, rounded to 15; 15 / 4 = 3 is GOLD and 15 % 4
    // = 3 is "I". The clamp to 0 keeps a negative score from indexing before the array.
    if (s < 28) {
        e.tier = QString::fromLatin1(tiers[std::max(0, s) / 4]);
        static const char* const divisions[] = {"IV", "III", "II", "I"};
        e.rank = QString::fromLatin1(divisions[std::max(0, s) % 4]);
    } else {
        // These tiers have no division, so rank stays unset; scores above 30 also end as
        // CHALLENGER.
        e.tier = QString::fromLatin1(s == 28 ? "MASTER" : s == 29 ? "GRANDMASTER" : "CHALLENGER");
    }
    return e;
}

std::optional<OPGGProfile> OPGGProfile::parseSummonerProfile(const QString& replyText) {
    const Reader r(replyText);
    const Rec s = r.record(r.data, "summoner");
    if (!s) return std::nullopt;
    OPGGProfile p;

    for (const Fields& entry : r.records(s, "league_stats")) {
        const Rec e = entry;
        if (text(e, "game_type") != QLatin1String("SOLORANKED")) continue;
        const Rec t = r.record(e, "tier_info");
        const auto tier = text(t, "tier");
        if (t && tier) {
            LeagueEntry l;
            l.queueType = QStringLiteral("RANKED_SOLO_5x5");
            l.tier = tier;
            if (auto d = integer(t, "division")) l.rank = romanDivision(*d);
            l.leaguePoints = integer(t, "lp");
            l.wins = integer(e, "win");
            l.losses = integer(e, "lose");
            // Compares the raw field text, so a value other than true, or a missing one, gives
            // false and not an unset flag.
            l.hotStreak = compact::field(e, QStringLiteral("is_hot_streak")) == QStringLiteral("true");
            p.rank = l;
        }
        // The first solo queue entry decides: if it has no tier, the rank stays unset and later
        // entries are not tried.
        break;
    }

    const Rec most = r.record(s, "most_champions");
    p.rankedGames = integer(most, "play").value_or(0);
    for (const Fields& item : r.records(most, "champion_stats")) {
        const Rec c = item;
        const auto id = integer(c, "id");
        const auto play = integer(c, "play");
        // Only the id and the game count are required; the other counters fall back to 0.
        if (!id || !play) continue;
        auto v = [&](const char* key) { return integer(c, key).value_or(0); };
        p.champions.push_back(Champion{*id, *play, v("win"), v("kill"), v("death"), v("assist"),
                                       v("minion_kill") + v("neutral_minion_kill"), v("gold_earned"),
                                       v("damage_dealt_to_champions"), v("game_length_second"), v("vision_wards_bought_in_game")});
    }

    for (const Fields& item : r.records(r.record(s, "ranked_most_champions"), "my_champion_stats")) {
        const Rec c = item;
        const auto id = integer(c, "id");
        const auto play = integer(c, "play");
        const Rec e = r.record(c, "extend");
        const auto monsters = integer(e, "enemy_jungle_monster_kill");
        const auto cs10 = integer(e, "jungle_cs_10_minute");
        const auto invades = integer(e, "invade_play");
        const auto crabs = integer(e, "initial_crab_kill");
        // Stricter than the champions above: an entry lacking one counter is dropped, so a 0 in
        // Jungle is a 0 from the reply. For a repeated id the last entry wins.
        if (!id || !play || !e || !monsters || !cs10 || !invades || !crabs) continue;
        p.jungle.insert_or_assign(*id, Jungle{*play, *monsters, *cs10, *invades, *crabs});
    }

    p.level = integer(s, "level");

    for (const Fields& item : r.records(s, "recent_champion_stats")) {
        const Rec c = item;
        const auto play = integer(c, "play");
        if (!integer(c, "id") || !play || *play <= 0) continue;
        // Sums over champions: 3 games with 2 wins and 2 games with 1 win give 5 games and 3 wins.
        p.recent.games += *play;
        p.recent.wins += integer(c, "win").value_or(0);
    }

    const Rec player = r.record(s, "player");
    const auto nickname = text(player, "nickname");
    // The team is looked up only for a player with a nickname, and the first key present wins, in
    // the order listed.
    if (nickname && !nickname->isEmpty()) {
        p.pro = nickname;
        const Rec team = r.record(r.record(player, "current_pro_team"), "pro_team");
        for (const char* key : {"short_name", "acronym", "name"})
            if (auto name = text(team, key)) {
                p.proTeam = name;
                break;
            }
    }
    return p;
}

std::optional<LeagueEntry> OPGGProfile::parseMatchesTier(const QString& replyText) {
    const Reader r(replyText);
    std::vector<int> scores;
    for (const Fields& game : r.records(r.data, "game_history")) {
        const Rec g = game;
        if (text(g, "game_type") != QLatin1String("SOLORANKED")) continue;
        const Rec a = r.record(g, "average_tier_info");
        const auto tier = text(a, "tier");
        if (!a || !tier) continue;
        const auto index = tierIndex(*tier);
        if (!index) continue;
        if (*index >= 7) {
            scores.push_back(21 + *index);
            continue;
        }
        const auto d = integer(a, "division");
        // Here the division is a number, 1 being the highest: EMERALD 2 gives 5 * 4 + (4 - 2) =
        // 22, as tierScore does for "II". A missing division or one above 4 counts as 4; one below
        // 1 counts as 1.
        const int part = (!d || *d > 4) ? 0 : 4 - static_cast<int>(std::max<std::int64_t>(*d, 1));
        scores.push_back(*index * 4 + part);
    }
    if (scores.size() < 5) return std::nullopt;
    // Keeps the first ten in reply order, so 12 scores lose their last two. Skipped games do not
    // use up a place.
    if (scores.size() > 10) scores.resize(10);
    return LeagueEntry::average(scores);
}

std::map<QString, QString> OPGGProfile::gameHistory(const QString& replyText) {
    const Reader r(replyText);
    std::map<QString, QString> sides;
    for (const Fields& game : r.records(r.data, "game_history")) {
        const Rec g = game;
        const auto raw = compact::field(g, QStringLiteral("id"));
        if (!raw) continue;
        // An id that is not a string is kept as its raw text, so numeric ids work as keys too.
        const QString id = compact::string(raw).value_or(*raw);
        if (id == QLatin1String("null")) continue;
        std::set<QString> teams;
        for (const Fields& participant : r.records(g, "participants"))
            if (auto key = text(participant, "team_key")) teams.insert(*key);
        // The side is known only when the listed participants share one team key; with none or
        // several, the game is left out.
        if (teams.size() == 1) sides.insert_or_assign(id, *teams.begin());
    }
    return sides;
}

}  // namespace tovlin::opgg
