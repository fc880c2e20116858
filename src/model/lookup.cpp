/*
 * Builds riot id lists for the player lookup: one from typed text matched against two candidate
 * lists, one from the people met in kept games. Both compare ids by a lower-case key in a set
 * while the result keeps the original spelling, so the first spelling reached wins. The order of
 * the input therefore decides which entry survives.
 */
#include "model/lookup.h"

#include "foundation/orderings.h"
#include "gamedata/text_order.h"
#include "model/typed_text.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace tovlin::model {
namespace {

// The first non-empty piece between "#" signs; the whole id when there is none.
QString namePart(const QString& riotId) {
    // The loop returns on its first pass: "Ann#EUW" gives "Ann" and "#EUW" gives "EUW". An id that
    // is empty or only "#" signs has no pieces and comes back whole.
    for (const QString& piece : riotId.split(QLatin1Char('#'), Qt::SkipEmptyParts)) return piece;
    return riotId;
}

}  // namespace

std::vector<Lookup::Suggestion> lookupSuggestions(const QString& typed, const std::vector<Lookup::Suggestion>& first,
                                                  const std::vector<Lookup::Suggestion>& second, std::size_t limit) {
    std::vector<Lookup::Suggestion> out;
    const QString prefix = gamedata::foldText(trimmedBlanks(typed));
    // A zero limit must leave here, since the size is compared only after a push and would never
    // equal 0.
    if (prefix.isEmpty() || limit == 0) return out;
    QSet<QString> taken;
    for (const auto* list : {&first, &second}) {
        for (const Lookup::Suggestion& candidate : *list) {
            if (!gamedata::foldText(namePart(candidate.riotId)).startsWith(prefix)) continue;
            // The key leaves out the region, so the same riot id in a second region is dropped
            // too.
            const QString key = candidate.riotId.toLower();
            if (taken.contains(key)) continue;
            taken.insert(key);
            out.push_back(candidate);
            if (out.size() == limit) return out;
        }
    }
    return out;
}

QStringList metRiotIds(const std::vector<records::Players::KeptGame>& games, const QString& puuid) {
    struct Played {
        std::optional<Date> played;
        // Points into the caller's games, so the sort moves small entries and copies no game.
        const records::Players::KeptGame* game;
    };
    std::vector<Played> withPlayer;
    for (const auto& game : games) {
        const bool mine = std::any_of(game.people.begin(), game.people.end(),
                                      [&](const auto& person) { return person.puuid == puuid; });
        if (mine) withPlayer.push_back({game.played, &game});
    }
    // Sorting before the duplicates are dropped makes the spelling from the newest game the one
    // kept.
    order::byPlayedNewestFirst(withPlayer);
    QStringList out;
    QSet<QString> seen;
    for (const Played& p : withPlayer) {
        for (const auto& person : p.game->people) {
            if (person.puuid == puuid || person.gameName.isEmpty() || person.tagLine.isEmpty()) continue;
            QString riotId = person.gameName + QLatin1Char('#') + person.tagLine;
            const QString key = riotId.toLower();
            if (seen.contains(key)) continue;
            seen.insert(key);
            out.push_back(std::move(riotId));
        }
    }
    return out;
}

}  // namespace tovlin::model
