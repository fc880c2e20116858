// The player lookup's result and the suggestions offered while the player types a Riot ID.
#pragma once

#include "records/kept_game.h"
#include "scouting/scout_cards.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

namespace tovlin::model {

struct Lookup {
    struct Suggestion {
        QString riotId;  // "name#tag"
        QString region;

        // The riot id and the region joined by "|".
        [[nodiscard]] QString id() const { return riotId + QLatin1Char('|') + region; }
        bool operator==(const Suggestion&) const = default;
    };

    QString riotId;
    scouting::PlayerCard card;
    bool found = false;
    QString region;
    bool failed = false;  // OP.GG could not be asked (not found is `found` false alone)
    bool operator==(const Lookup&) const = default;
};

// The candidates of `first`, then `second`, whose name part (before the first "#") begins
// with the typed text, blanks around it trimmed and case and diacritics ignored; a riot id
// already taken (in any letter case) is skipped; at most `limit`. Empty typed text: nothing.
[[nodiscard]] std::vector<Lookup::Suggestion> lookupSuggestions(const QString& typed,
                                                                const std::vector<Lookup::Suggestion>& first,
                                                                const std::vector<Lookup::Suggestion>& second,
                                                                std::size_t limit);

// The riot ids of the other players in the games the player took part in, newest game
// first, each once (letter case ignored, the first spelling kept); people without a game
// name or tag line are left out.
[[nodiscard]] QStringList metRiotIds(const std::vector<records::Players::KeptGame>& games, const QString& puuid);

}  // namespace tovlin::model

template <>
struct std::hash<tovlin::model::Lookup::Suggestion> {
    std::size_t operator()(const tovlin::model::Lookup::Suggestion& s) const noexcept { return qHash(s.id()); }
};
