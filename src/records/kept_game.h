// A stored game as the player lookup reads it: when it was played and who took part. The
// store fills it; the scout cards read it.
#pragma once

#include "foundation/date.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::records::Players {

struct KeptGame {
    struct Person {
        QString puuid;
        QString gameName;
        QString tagLine;
        std::optional<std::int64_t> team;
        std::optional<bool> win;
        bool operator==(const Person&) const = default;
    };
    std::optional<Date> played;
    std::vector<Person> people;
    bool operator==(const KeptGame&) const = default;
};

}  // namespace tovlin::records::Players
