// A command given as its `do` word and its fields as QVariant values (from the views), read
// with the same type rules and decoded by the same decoder as a shell command line.
#pragma once

#include "shell/commands/command.h"

#include <QString>
#include <QVariantMap>

namespace tovlin::shell {

// Throws BadMessage with the text a command line with these fields would get: "wrong type:
// <key>" for a known key with a value of another type, "not a JSON object" for a list or map
// under an unknown key, then the decoder's refusals. A null or invalid value reads as absent;
// a whole number (also one given as a fraction, as JSON writes it) within ±2^53 reads as an
// integer, and a number that is not finite as absent. The keys "t" and "do" in `fields` are
// not read.
[[nodiscard]] Command commandOf(const QString& name, const QVariantMap& fields);

}  // namespace tovlin::shell
