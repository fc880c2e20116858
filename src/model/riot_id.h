// A typed name#tag Riot ID and a region, checked before any lookup.
#pragma once

#include <QString>

#include <optional>

namespace tovlin::model {

struct RiotId {
    QString name, tag, region;
    bool operator==(const RiotId&) const = default;
};

// The trimmed name and tag and the region, or nothing when the text holds a line break or a
// control, format or unassigned character, has no "#", an empty part, a name over 16
// characters or 32 scalars, a tag over 5 characters or 10 scalars, or a region not in the list.
[[nodiscard]] std::optional<RiotId> parseRiotId(const QString& text, const QString& region);

}  // namespace tovlin::model
