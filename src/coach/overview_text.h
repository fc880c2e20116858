// What a model is given to word an overview: its prompt, schema and facts text; and when the
// next overview is due.
#pragma once

#include "coach/game_facts.h"
#include "coach/overview.h"
#include "foundation/lang.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::coach {

[[nodiscard]] QString overviewSystemPrompt(Lang lang);
[[nodiscard]] json::Json overviewSchema();
[[nodiscard]] QString areaName(records::Rating::Area area);  // "Laning", ...
[[nodiscard]] QString patternLine(const Pattern& pattern, const NameLookup& championName);
[[nodiscard]] QString overviewFacts(const Overview& overview, const std::optional<Overview>& previous,
                                    const NameLookup& championName);
[[nodiscard]] int newGameCount(const Overview& overview, const std::vector<long long>& ids);
[[nodiscard]] bool overviewDue(const std::optional<Overview>& newest, const std::vector<long long>& ids, Date now);
[[nodiscard]] std::optional<Next> nextOverview(const std::optional<Overview>& newest, const std::vector<long long>& ids);
// A failure text that means the tool is not signed in.
[[nodiscard]] bool isLoggedOut(const QString& text);

}  // namespace tovlin::coach
