// The lane matchup against the likely lane opponent: OP.GG's guide facts and tip, the win rate
// against him from the build's counters, the tips against the enemy, the enemy bot laner.
#pragma once

#include "foundation/lang.h"
#include "opgg/build_ops.h"
#include "view/view_state_match.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The label of an OP.GG play-style word; none for the empty word.
[[nodiscard]] std::optional<QString> playStyleLabel(const QString& word, Lang lang);

struct WinRateAgainst {
    QString text;
    QString rate;
    opgg::Sample::Tone tone = opgg::Sample::Tone::muted;
};
[[nodiscard]] WinRateAgainst winRateAgainstText(std::int64_t games, std::int64_t wins, Lang lang);

// None without a counter target.
[[nodiscard]] std::optional<view::Matchup> matchupSection(const model::TovlinModel& model);

}  // namespace tovlin::shell
