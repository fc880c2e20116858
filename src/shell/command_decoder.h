// Reads a command line's `do` word and fields into a typed command.
#pragma once

#include "shell/command.h"
#include "shell/raw_line.h"

namespace tovlin::shell {

// Throws BadMessage: "unknown command" for an absent or unknown `do` word, a fixed text for a
// few sub-commands, otherwise "<do>: bad or missing <what>" for the first field that fails
// its check. Reads only the fields the command names; a text that is too long, a number out
// of range or a word outside its set counts as missing and is never corrected.
[[nodiscard]] Command decodeCommand(const RawLine& raw);

// A name#tag Riot ID and a region as typed: the trimmed name and tag and the region, or
// nothing when the text holds a line break or a control, format or unassigned character,
// has no "#", an empty part, a name over 16 characters or 32 scalars, a tag over 5
// characters or 10 scalars, or a region not in the list.
struct RiotId {
    QString name, tag, region;
    bool operator==(const RiotId&) const = default;
};
[[nodiscard]] std::optional<RiotId> parseRiotId(const QString& text, const QString& region);

}  // namespace tovlin::shell
