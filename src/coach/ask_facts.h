// What a question to the coach goes with: its prompt, the answer's schema and the facts of the
// coach window.
#pragma once

#include "coach/game_facts.h"
#include "coach/game_input.h"
#include "coach/overview.h"
#include "foundation/lang.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::coach {

[[nodiscard]] json::Json answerSchema();
[[nodiscard]] QString askSystemPrompt(Lang lang);
// The window newest first.
[[nodiscard]] QString askFacts(const std::vector<Game>& games, const std::optional<Overview>& overview,
                               const NameLookup& championName);
[[nodiscard]] QString askSummary(const std::vector<Game>& games);

}  // namespace tovlin::coach
