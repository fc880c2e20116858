/*
 * Builds what the scout view shows for the players of a game, from live data, looked-up profiles
 * and kept games. A live player becomes a seat, seats are put in display order, and a seat joined
 * with what is known of that player becomes a card. Tags, jungle figures and the average standing
 * are then read from cards, and tags are turned into written or spoken text. Premade groups and
 * met records are worked out apart from the cards, and card() does not fill in the premade fields.
 * The functions share no state and work on their arguments alone.
 */
#include "scouting/scout_cards.h"

#include "foundation/l10n.h"
#include "league/lane_names.h"

#include <algorithm>

namespace tovlin::scouting {

std::optional<QString> PlayerCard::gameName() const {
    if (state == State::hidden || !riotId) return std::nullopt;
    // The name is the part before the first #; an id that starts with # gives none.
    const QString name = riotId->section(QLatin1Char('#'), 0, 0);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

QString PlayerCard::spokenTag(const players::Tag& tag, Lang lang) {
    if (tag.kind != players::Tag::Kind::met) return players::tagText(tag, lang);
    QStringList parts;
    const players::Met& m = tag.met;
    // The losses are derived: 5 games with 3 wins pass on 3 and 2.
    if (m.with >= 1) parts << L10n::text(L10n::Key::tagMetSpokenWith, lang, {m.withWins, m.with - m.withWins});
    if (m.against >= 1) parts << L10n::text(L10n::Key::tagMetSpokenAgainst, lang, {m.againstWins, m.against - m.againstWins});
    return L10n::text(L10n::Key::tagMetSpoken, lang, {parts.join(QStringLiteral("; "))});
}

}  // namespace tovlin::scouting

namespace tovlin::scouting::players {

PlayerCard card(const Seat& seat, const std::optional<Known>& known) {
    PlayerCard c;
    if (seat.gameName && seat.tagLine) {
        c.riotId = *seat.gameName + QLatin1Char('#') + *seat.tagLine;
        // With nothing known yet, a default Known stands in; it has neither a profile nor a
        // failure, so the card ends as loading. A profile takes precedence over profileFailed.
        const Known k = known.value_or(Known{});
        c.profile = k.profile;
        if (k.profile) c.rank = k.profile->rank;
        c.met = k.met;
        c.state = k.profile ? PlayerCard::State::data : k.profileFailed ? PlayerCard::State::noData : PlayerCard::State::loading;
    } else {
        // Without both parts of the riot ID a bot has no data, while a person is hidden, which
        // makes tags() return nothing and averageRank() pass the card over.
        c.state = seat.bot ? PlayerCard::State::noData : PlayerCard::State::hidden;
    }
    c.ours = seat.ours;
    c.cell = seat.cell;
    c.championId = seat.championId;
    c.lane = seat.lane;
    return c;
}

std::vector<Tag> tags(const PlayerCard& card, const std::set<std::int64_t>& banned) {
    std::vector<Tag> out;
    if (card.state == PlayerCard::State::hidden || !card.riotId) return out;
    const auto& p = card.profile;
    // Points into the card's own profile, so it is valid for the whole call; null when the
    // champion is not picked or not in the profile.
    const opgg::OPGGProfile::Champion* c = nullptr;
    if (p && card.championId)
        for (const auto& entry : p->champions)
            if (entry.id == *card.championId) {
                c = &entry;
                break;
            }
    if (p && p->pro) out.push_back(Tag{Tag::Kind::pro, *p->pro, p->proTeam, {}});
    // At least half of the ranked games, in whole numbers: 12 of 24 passes, 11 of 24 does not.
    if (c && p->rankedGames >= 1 && 2 * c->games >= p->rankedGames) out.push_back(Tag::of(Tag::Kind::otp));
    if (card.rank && card.rank->hotStreak == true) out.push_back(Tag::of(Tag::Kind::hotStreak));
    if (p && !p->champions.empty()) {
        const auto most = std::max_element(p->champions.begin(), p->champions.end(),
                                           [](const auto& a, const auto& b) { return a.games < b.games; });  // first of equals
        // Tests the most played champion of the profile, not the one picked now.
        if (banned.count(most->id)) out.push_back(Tag::of(Tag::Kind::mainBanned));
    }
    if (card.rank && card.rank->wins && card.rank->losses) {
        const std::int64_t total = *card.rank->wins + *card.rank->losses;
        // The minimum of 20 also rules out a division by zero. 12 wins of 20 is 0.60 and passes;
        // 11 of 20 is 0.55 and does not.
        if (total >= 20 && static_cast<double>(*card.rank->wins) / static_cast<double>(total) >= 0.58)
            out.push_back(Tag::of(Tag::Kind::highWinRate));
    }
    // Sixty per cent without rounding: 6 wins in 10 games compares 30 with 30 and passes.
    if (c && c->games >= 10 && 5 * c->wins >= 3 * c->games) out.push_back(Tag::of(Tag::Kind::greatWith));
    // Put in front before the cut to four, so the met record survives and the tags added last are
    // dropped.
    if (card.met) out.insert(out.begin(), Tag{Tag::Kind::met, {}, {}, *card.met});
    if (out.size() > 4) out.resize(4);
    return out;
}

// Joins seats by union-find: two seats of one team that share at least two games get one root, and
// membership carries over. If A and B share two games and B and C share two, all three are one
// group even when A and C share none.
Groups premadeGroups(const std::vector<std::pair<bool, std::map<QString, QString>>>& seats) {
    const std::size_t n = seats.size();
    std::vector<std::size_t> parent(n);
    for (std::size_t i = 0; i < n; ++i) parent[i] = i;
    auto root = [&](std::size_t i) {
        while (parent[i] != i) i = parent[i];
        return i;
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (seats[i].first != seats[j].first) continue;
            int shared = 0;
            for (const auto& [game, team] : seats[i].second) {
                const auto other = seats[j].second.find(game);
                // Both must have been on the same side; a game played against each other does not
                // count.
                if (other != seats[j].second.end() && other->second == team) ++shared;
            }
            if (shared >= 2) parent[root(j)] = root(i);
        }
    Groups g;
    g.numbers.assign(n, std::nullopt);
    std::map<std::size_t, int> numberOfRoot;
    std::vector<std::size_t> order;
    // Own seats come first, so the lower group numbers go to the user's team.
    for (bool ours : {true, false})
        for (std::size_t i = 0; i < n; ++i)
            if (seats[i].first == ours) order.push_back(i);
    for (std::size_t i : order) {
        const std::size_t r = root(i);
        std::vector<std::size_t> members;
        for (std::size_t k = 0; k < n; ++k)
            if (root(k) == r) members.push_back(k);
        if (members.size() < 2) continue;
        auto it = numberOfRoot.find(r);
        if (it == numberOfRoot.end()) {
            // Counts game and side pairs held by two or more members. If A and B share games 1 and
            // 2, and B and C share games 3 and 4, the group has 4 games together.
            std::map<QString, int> holders;
            for (std::size_t k : members)
                for (const auto& [game, team] : seats[k].second) ++holders[game + QLatin1Char('|') + team];
            int together = 0;
            for (const auto& [text, count] : holders)
                if (count >= 2) ++together;
            g.games.push_back(together);
            // The number is the size after the push, so group k has its count at games[k - 1].
            it = numberOfRoot.emplace(r, static_cast<int>(g.games.size())).first;
        }
        g.numbers[i] = it->second;
    }
    return g;
}

std::map<QString, Met> metRecords(const std::vector<records::Players::KeptGame>& games,
                                  const std::set<QString>& riotIds, const QString& ownPuuid) {
    std::vector<const records::Players::KeptGame*> kept;
    for (const records::Players::KeptGame& g : games)
        if (std::any_of(g.people.begin(), g.people.end(), [&](const auto& p) { return p.puuid == ownPuuid; })) kept.push_back(&g);
    // Newest first and undated games last, because the name lookup below stops at its first hit.
    std::stable_sort(kept.begin(), kept.end(), [](const records::Players::KeptGame* a, const records::Players::KeptGame* b) {
        const double x = a->played ? a->played->sinceReference : -1e300;
        const double y = b->played ? b->played->sinceReference : -1e300;
        return x > y;
    });
    auto named = [](const records::Players::KeptGame::Person& p) { return !p.gameName.isEmpty() && !p.tagLine.isEmpty(); };
    std::map<QString, Met> out;
    for (const QString& riotId : riotIds) {
        // A riot ID can change while the puuid stays, so the newest game showing the name gives
        // the puuid. Counting by puuid then includes games played under an earlier name.
        QString puuid;
        bool found = false;
        for (const records::Players::KeptGame* g : kept) {
            for (const auto& p : g->people)
                if (named(p) && p.gameName + QLatin1Char('#') + p.tagLine == riotId) {
                    puuid = p.puuid;
                    found = true;
                    break;
                }
            if (found) break;
        }
        if (!found || puuid.isEmpty() || puuid == ownPuuid) continue;
        Met m;
        for (const records::Players::KeptGame* g : kept) {
            const records::Players::KeptGame::Person* them = nullptr;
            const records::Players::KeptGame::Person* me = nullptr;
            for (const auto& p : g->people) {
                if (!them && p.puuid == puuid && named(p)) them = &p;
                if (!me && p.puuid == ownPuuid) me = &p;
            }
            // Unless both sides are known, the game cannot be placed as with or against and is
            // left out.
            if (!them || !me || !them->team || !me->team) continue;
            const bool won = me->win == true;
            if (*them->team == *me->team) {
                ++m.with;
                if (won) ++m.withWins;
            } else {
                ++m.against;
                if (won) ++m.againstWins;
            }
        }
        if (m.with + m.against >= 1) out.emplace(riotId, m);
    }
    return out;
}

bool isOtherQueue(std::optional<std::int64_t> queueId) {
    // An unknown queue gives false, the same as the three listed ones.
    return queueId && *queueId != 420 && *queueId != 1700 && *queueId != 1710;
}

Seat liveSeat(const LivePlayer& player, bool ours, std::optional<std::int64_t> championId) {
    Seat s;
    if (player.isBot == true) {
        // Bots get no name, and a riot ID counts with both parts filled; card() tells nameless
        // seats apart by this flag.
        s.bot = true;
    } else if (player.riotIdGameName && player.riotIdTagLine && !player.riotIdGameName->isEmpty() && !player.riotIdTagLine->isEmpty()) {
        s.gameName = player.riotIdGameName;
        s.tagLine = player.riotIdTagLine;
    }
    s.lane = league::normalizedPosition(player.position.value_or(QString()));
    s.ours = ours;
    s.championId = championId;
    return s;
}

std::vector<Seat> orderedSeats(const std::vector<Seat>& seats, const QString& myLane, const std::set<std::int64_t>& opponentChampions) {
    std::set<QString> lanes = {myLane};
    // The two bottom-lane roles face each other as a pair, so either one brings up both opposing
    // seats.
    if (myLane == QLatin1String("adc") || myLane == QLatin1String("support")) lanes = {QStringLiteral("adc"), QStringLiteral("support")};
    // Among opponents, those on the user's lane or with a listed champion come first, then the
    // jungler, then the rest. Own seats share one value, so they keep their input order behind the
    // opponents.
    auto priority = [&](const Seat& s) {
        if (s.ours) return 0;
        if ((myLane != QLatin1String("all") && lanes.count(s.lane)) || (s.championId && opponentChampions.count(*s.championId))) return 0;
        if (s.lane == QLatin1String("jungle")) return 1;
        return 2;
    };
    std::vector<std::size_t> order(seats.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (seats[a].ours != seats[b].ours) return !seats[a].ours;
        return priority(seats[a]) < priority(seats[b]);
    });
    std::vector<Seat> out;
    for (std::size_t i : order) out.push_back(seats[i]);
    return out;
}

std::optional<std::optional<JunglerStats>> junglerStats(const PlayerCard& card) {
    if (card.ours || card.lane != QLatin1String("jungle") || card.state != PlayerCard::State::data || !card.riotId) return std::nullopt;
    // The type matters: returning a plain nullopt in its place would empty the outer optional and
    // say "not an enemy jungler" instead of "too little to tell".
    const std::optional<JunglerStats> empty;
    if (!card.championId || !card.profile) return empty;
    const auto it = card.profile->jungle.find(*card.championId);
    if (it == card.profile->jungle.end() || it->second.games < 5) return empty;
    const auto& j = it->second;
    // The floor of five games rules out a zero divisor. Totals become per-game values: 40 over 10
    // games gives 4.0.
    const double g = static_cast<double>(j.games);
    return std::optional<JunglerStats>(JunglerStats{static_cast<double>(j.enemyJungleMonsters) / g, static_cast<double>(j.jungleCS10) / g,
                                                    static_cast<double>(j.invadeGames) / g, static_cast<double>(j.firstCrab) / g, j.games});
}

std::pair<std::optional<opgg::LeagueEntry>, int> averageRank(const std::vector<PlayerCard>& cards,
                                                             const std::optional<opgg::LeagueEntry>& extra) {
    std::vector<std::optional<opgg::LeagueEntry>> entries;
    for (const auto& c : cards)
        if (c.state != PlayerCard::State::hidden) entries.push_back(c.rank);
    entries.push_back(extra);
    std::vector<int> scores;
    for (const auto& e : entries)
        if (e && e->tier)
            if (auto s = opgg::tierScore(*e->tier, e->rank)) scores.push_back(*s);
    // Returning here keeps an empty list from average(). The count below covers just the standings
    // that gave a score, not the number of cards.
    if (scores.empty()) return {std::nullopt, 0};
    return {opgg::LeagueEntry::average(scores), static_cast<int>(scores.size())};
}

QString tagText(const Tag& tag, Lang lang) {
    switch (tag.kind) {
    case Tag::Kind::pro: return QStringLiteral("PRO ") + tag.name + (tag.team ? QStringLiteral(" · ") + *tag.team : QString());
    case Tag::Kind::met: {
        QStringList parts;
        if (tag.met.with >= 1) parts << L10n::text(L10n::Key::tagMetWith, lang, {tag.met.withWins, tag.met.with - tag.met.withWins});
        if (tag.met.against >= 1)
            parts << L10n::text(L10n::Key::tagMetAgainst, lang, {tag.met.againstWins, tag.met.against - tag.met.againstWins});
        QString text = parts.join(QStringLiteral(" · "));
        // A met tag without games gives an empty text, which has no first character to raise.
        if (!text.isEmpty()) text[0] = text[0].toUpper();
        return text;
    }
    case Tag::Kind::otp: return QStringLiteral("OTP");
    case Tag::Kind::hotStreak: return L10n::text(L10n::Key::tagHotStreak, lang);
    case Tag::Kind::mainBanned: return L10n::text(L10n::Key::tagMainBanned, lang);
    case Tag::Kind::highWinRate: return L10n::text(L10n::Key::tagHighWinRate, lang);
    case Tag::Kind::greatWith: return L10n::text(L10n::Key::tagGreatWith, lang);
    }
    return {};
}

}  // namespace tovlin::scouting::players
