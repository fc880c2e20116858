// What the player lookup reads of the rest of the model: the client's region, the player's own
// Riot ID and the account whose stored games it reads. The model implements it over itself.
#pragma once

#include "model/lookup.h"

#include <QString>

#include <optional>

namespace tovlin::model {

class PlayerLookupReads {
public:
    virtual ~PlayerLookupReads() = default;

    // The client's region; none before it was read.
    [[nodiscard]] virtual std::optional<QString> clientRegion() const = 0;
    // The player's own Riot ID in the lookup's region, while a profile with one is loaded.
    [[nodiscard]] virtual std::optional<Lookup::Suggestion> ownRiotId() const = 0;
    [[nodiscard]] virtual std::optional<QString> currentAccount() const = 0;
};

}  // namespace tovlin::model
