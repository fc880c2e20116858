// What the build page lets the shell do with the pick's build: the build-choice keys it may send
// now, and the note shown when the build is a saved copy or the client's own suggestion.
#pragma once

#include <QString>

#include <optional>
#include <set>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The keys of the choosable build rows ("meta", "pro", "otp", "against", "role", "previous"),
// "own:<n>" for each own game and "foe:<id>" for each enemy but the one shown; empty when no
// build choice is offered.
[[nodiscard]] std::set<QString> choosableBuildKeys(const model::TovlinModel& model);

// The note under the pick's build: a saved copy with its age in hours, or the client's own
// runes; none for a fresh build.
[[nodiscard]] std::optional<QString> buildFreshnessNote(const model::TovlinModel& model);

}  // namespace tovlin::shell
