// Reads a command line's `do` word and fields into a typed command.
#pragma once

#include "shell/commands/command.h"
#include "shell/commands/raw_line.h"

namespace tovlin::shell {

// Throws BadMessage: "unknown command" for an absent or unknown `do` word, a fixed text for a
// few sub-commands, otherwise "<do>: bad or missing <what>" for the first field that fails
// its check. Reads only the fields the command names; a text that is too long, a number out
// of range or a word outside its set counts as missing and is never corrected.
[[nodiscard]] Command decodeCommand(const RawLine& raw);

}  // namespace tovlin::shell
